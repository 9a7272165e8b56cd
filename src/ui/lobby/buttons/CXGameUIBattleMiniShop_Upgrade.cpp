// Lobby upgrades carried over to the live battle objects: a raised hero or defence item takes its new
// level, a refill and newly enabled attacks or guard values on the field.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXCreateObj.h"
#include "platform/Log.h"
#include "render/XStatePlayer.h"
#include "shell/CXGames.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameMenuQuest.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/MiniShopAccess.h"

#include <algorithm>
#include <vector>

namespace {

// The short level-up effect over a unit on the field.
void LevelUpEffect(CXPlayer& unit) {
    // Gives up quietly if no effect object comes back; the unit's refill does not depend on it.
    auto* fx = ObjCast<CXPlayer>(CXCreateObj::Set(619));
    if (!fx) return;
    fx->m_pXRenderCamera = unit.m_pXRenderCamera;
    fx->Create2D(621);
    fx->SetMotion(21);
    fx->m_XRenderDESC.iCurMotion = 21;
    // Position and scale are taken from the unit as it stands now, with the effect drawn 1.8 times
    // as large.
    fx->m_vTransform = unit.m_vTransform;
    fx->m_vScale = unit.m_vScale * 1.8f;
    fx->SetOwner(&unit);
    fx->SetTargetSlave();
}

// The produced units of the player side that are hero h, alive and with a stat row.
std::vector<CXPlayer*> UpgradedUnits(int heroId) {
    // The result is a separate list of pointers it does not own, so callers can create effects
    // while walking it. It is empty without an object manager.
    std::vector<CXPlayer*> out;
    CXObjManager* objects = CXGames::GetObjManager();
    if (!objects) return out;
    for (CXObj* o : objects->m_vPlayerUnits) {
        auto* p = ObjCast<CXPlayer>(o);
        // Unit types run one ahead of the record index: hero 108 is type 1 here but record 0 in
        // SetPlayerUpgradeLevelUp. Callers rely on the stat row checked here and use it without a
        // test of their own.
        if (p && p->m_fHP != 0 && p->m_iType == heroId - 107 && p->m_pXStatePlayer) out.push_back(p);
    }
    return out;
}

void Refill(CXPlayer& p) {
    p.m_fHP = p.m_fHPMax;
    p.m_fDP = p.m_fDPMax;
    p.m_bLevelChanged = 1;
    // An inactive unit is refilled as well, only without the effect.
    if (!p.IsDeactive()) LevelUpEffect(p);
}

void EnableAttack(CXPlayer& p, int i) {
    // Each attack takes two entries and the first is its enable flag, so attack 3 is switched on
    // at entry 6. An index outside the unit's attacks is ignored.
    if (p.m_piAttackAction && i >= 0 && i < p.m_iAttackActionCount) p.m_piAttackAction[2 * i] = 1;
}

} // namespace

void CXGameUIBattleMiniShop::SetPlayerUpgradeLevelUp(int heroId) {
    const XPlayerLevelIO* record = minishop::UnitRecord(0, heroId - 108);
    // Without a record the level is 0, and the units on the field are still set to it and
    // refilled.
    const int64_t level = record ? record->fUnitLV : 0;
    for (CXPlayer* p : UpgradedUnits(heroId)) {
        p->m_fLV = level;
        p->m_fHP = p->m_fHPMax;
        p->m_fDP = p->m_fDPMax;
        p->m_bLevelChanged = 1;
        const XStatePlayer& row = *p->m_pXStatePlayer;
        for (int i = 0; i < row.iAttackMax; ++i) {
            const XAttack* a = row.GetAttack(i);
            // An attack opens once the unit reaches its level: with iLV 5, level 4 fails 4 > 4 and
            // level 5 passes 5 > 4. Attacks with iLV 0 are left as they are, and nothing is
            // switched off here.
            if (a && a->iLV != 0 && p->m_fLV > a->iLV - 1) EnableAttack(*p, i);
        }
        if (!p->IsDeactive()) LevelUpEffect(*p);
    }
    if (CXGameUIScene* scene = minishop::Scene()) {
        // The quests advance even when no unit of this hero is on the field, and before the save
        // below so that it includes them.
        scene->SetGameMenuQuestLv(0, 3, 1, 0);
        scene->SetGameMenuQuestLv(1, 3, 1, 0);
    }
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (io && io->m_pXFileIOGameMenuQuest) io->m_pXFileIOGameMenuQuest->OnSave();
}

void CXGameUIBattleMiniShop::SetPlayerHPLevelUp(int heroId) {
    // Only the refill and the effect; the unit's level stays as it is.
    for (CXPlayer* p : UpgradedUnits(heroId)) Refill(*p);
}

void CXGameUIBattleMiniShop::SetPlayerSkillLevelUp(int heroId) {
    const CXGameUIScene* scene = minishop::Scene();
    // The open power-up page picks the skill: 5 gives s = 3 and entry 13 below. Values under 2, or
    // no scene, fall back to s = 0 and entry 10.
    const int s = std::clamp((scene ? scene->m_bOpenPowerUp : 0) - 2, 0, 11);
    for (CXPlayer* p : UpgradedUnits(heroId)) {
        if (p->m_mapAttackID.empty()) continue;
        const int a = p->m_mapAttackID[s + 10];
        // No attack is tied to this skill, so the unit gets no refill either.
        if (a == 0) continue;
        // Entries count attacks from 1 and are held to the row: of 5 attacks, entry 3 gives index
        // 2, entry 9 gives index 4 and a negative entry gives index 0.
        const int count = p->m_pXStatePlayer->iAttackMax;
        // A unit whose row has no attacks has nothing to enable; the refill still happens.
        const int index = a < 0 ? 0 : std::min(a, count) - 1;
        if (count > 0 && index >= 0) {
            EnableAttack(*p, index);
            plat::LogDebug("m_mAttackActionID, %d", index);
        }
        Refill(*p);
    }
}

void CXGameUIBattleMiniShop::SetPlayerBlockingLevelUp(int heroId) {
    for (CXPlayer* p : UpgradedUnits(heroId)) {
        const XStatePlayer& row = *p->m_pXStatePlayer;
        p->m_fGuard = row.fGuard;
        p->m_fGuardBottom = row.fGuardBottom;
        p->m_fGuardAttackCount = row.fGuardAttackCount;
        // Only a guard that is used up is filled again; a partly spent one keeps its value.
        if (p->m_fGuardValue == 0) p->m_fGuardValue = p->m_fGuard;
        Refill(*p);
    }
}

void CXGameUIBattleMiniShop::SetDefenseUpgradeLevelUp(int id) {
    struct XDefenceType {
        int id, type;
    };
    // Links a shop id to the object type it raises on the field. An id not listed leaves type at 0
    // and the call does nothing.
    static constexpr XDefenceType kTypes[] = {{296, 493}, {297, 496}, {298, 498}, {302, 499}, {303, 500}, {304, 439}};
    int type = 0;
    for (const XDefenceType& t : kTypes)
        if (t.id == id) type = t.type;
    if (type == 0) return;
    const XGameIO* game = minishop::Game();
    // The level table starts at id 296, so 303 reads entry 7.
    const int64_t level = game ? game->XTableB[id - 296].iExtra : 0;
    CXObjManager* objects = CXGames::GetObjManager();
    if (!objects) return;
    // A copy, so that the walk is not disturbed by changes of the manager's lists.
    const std::vector<CXObj*> copy = objects->m_listObj[id == 304 ? 13 : 7];
    // Accepts living objects of type t. Group 13 passes as it is, while in group 7 the object must
    // also be a defence box, which keeps other boxes out.
    auto takes = [](const CXPlayer* p, int t) {
        if (!p || p->m_fHP == 0 || p->m_iType != t) return false;
        if (p->m_iGroup == 13) return true;
        const auto* box = ObjCast<const CXBox>(p);
        return p->m_iGroup == 7 && box && box->m_iBoxType == CXBox::ID_TYPE_BOX_DEFENCE;
    };
    auto raise = [level](CXPlayer& p) {
        // An object without a stat row keeps its level and health.
        if (!p.m_pXStatePlayer) return;
        p.m_fLV = level;
        p.m_fHP = p.m_fHPMax;
        p.m_fDP = p.m_fDPMax;
    };
    for (CXObj* o : copy) {
        auto* p = ObjCast<CXPlayer>(o);
        if (takes(p, type)) raise(*p);
    }
    // Item 303 raises a second type too, 501, from the same copied list. Those objects also get a
    // second level 4 above the item's, so level 3 gives 7.
    if (id != 303) return;
    for (CXObj* o : copy) {
        auto* p = ObjCast<CXPlayer>(o);
        if (!takes(p, 501)) continue;
        raise(*p);
        p->m_iLevelSecond = static_cast<int>(level + 4);
    }
}
