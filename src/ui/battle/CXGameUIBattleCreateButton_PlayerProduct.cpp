// Timed spawn groups of the stage table (kinds 46 to 49): wait for the tick, the anchor and the gates,
// then spawn the group once.
#include "ui/battle/CXGameUIBattleCreateButton.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXCreateObj.h"
#include "constants/LayoutConstants.h"
#include "render/CXStateLoader.h"
#include "render/XStatePlayer.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/CreateButtonAccess.h"

namespace {

using namespace create_button;

// Spawns a whole group of units in one call once its conditions hold, then retires the button.
// OnMoveProduct returns early, without changing state, while a condition fails, so it can be
// called again until the group may come. Kinds 46 and 48 spawn for the player side, 47 and 49 for
// the enemy side. Other buttons of the scene act as gates, which IsHeldByGate reads but does not
// alter. An anchor found on the way becomes the leader of the spawned units.
constexpr float c_fGround = 1728;

CXPlayer* LiveUnit(CXObj* o) {
    auto* u = ObjCast<CXPlayer>(o);
    return u && u->m_fHP > 0 ? u : nullptr;
}

// A kind-73 gate holds the group while its window is open, or after its end while its count of enemy
// units without a guard class, its anchor's age or its release window says so.
bool IsHeldByGate(const CXGameUIBattleCreateButton& gate, int tick) {
    // Both ends are excluded: a window from 100 to 200 holds the ticks 101 to 199, and from 200 on
    // the tests below decide.
    if (tick > gate.m_iStartTick && tick < gate.m_iEndTick) return true;
    // Before the window nothing is held. After it, an x of 0 means the gate has no further
    // condition.
    if (tick < gate.m_iEndTick || gate.m_vPos.x == 0) return false;
    // A negative x keeps the gate shut from the end of its window on.
    if (gate.m_vPos.x < 0) return true;
    const CXObjManager* objects = ObjManager();
    int count = 0;
    const CXPlayer* anchor = nullptr;
    if (objects) {
        for (CXObj* o : objects->m_listObj[9]) {
            const CXPlayer* u = LiveUnit(o);
            if (!u || u->m_iProduceKind2 != 0 || u->m_iProduceKind != 0) continue;
            ++count;
            if (gate.m_vIndexSaved.x != 0 && u->m_iType == static_cast<int>(gate.m_vIndexSaved.x)) anchor = u;
        }
    }
    // The limit itself still passes: with x at 3, three units let the group through and a fourth
    // holds it.
    if (gate.m_vPos.x < static_cast<float>(count)) return true;
    // While the anchor lives, y is the age it must reach before the group may come; with y at 0 it
    // holds for as long as it lives.
    if (anchor && (gate.m_vIndexSaved.y == 0 || gate.m_vIndexSaved.y > static_cast<float>(anchor->m_iCurTick))) return true;
    return gate.m_iWindowTick != 0;
}

} // namespace

void CXGameUIBattleCreateButton::OnMoveProduct() {
    CXBox* base = LiveBase(m_iTypeBase);
    CXGameUIScene* scene = Scene();
    if (m_iState != ID_STATE_LIVE || !base || !scene) return;
    const bool playerGroup = m_iKind == 46 || m_iKind == 48;
    if (m_iKind < 46 || m_iKind > 49) return;
    // A start tick of 0 means switched off, which is also what the end of this method leaves
    // behind.
    if (m_iStartTick == 0 || m_iTick < m_iStartTick) return;
    const CXObjManager* objects = ObjManager();
    // Gives the reference below something to bind to when there is no object manager. It must live
    // as long as camp does.
    const std::vector<CXObj*> none;
    const std::vector<CXObj*>& camp = !objects ? none : playerGroup ? objects->m_vPlayerUnits : objects->m_vEnemyUnits;
    CXPlayer* anchor = nullptr;
    if (m_iKind == 48 || m_iKind == 49) {
        const int id = static_cast<int>(m_vPos.y);
        int count = 0;
        for (CXObj* o : camp) {
            const CXPlayer* u = LiveUnit(o);
            if (!u) continue;
            if (id != 0 && u->m_iType == id) ++count;
            // With no id given, units with a guard class are counted. One that has both marks
            // counts twice, which does no harm as the sum is just compared with 0.
            if (id == 0) count += (u->m_iProduceKind2 != 0) + (u->m_iProduceKind != 0);
        }
        if (count != 0) return;
    } else if (const int id = static_cast<int>(m_vIndexSaved.y)) {
        // The first live match in the list leads. If there is none the group does not wait; it is
        // spawned without an anchor.
        for (CXObj* o : camp)
            if (CXPlayer* u = LiveUnit(o); u && u->m_iType == id) {
                anchor = u;
                break;
            }
    }
    for (const CXGameUIBattleCreateButton* gate : scene->m_vBattleCreateEnemy)
        if (gate->m_iTypeBase == 1 && gate->m_iKind == 73 && gate->m_iStartTick != 0 && gate->m_iEndTick != 0 &&
            IsHeldByGate(*gate, m_iTick))
            return;

    const int group = playerGroup ? 10 : 9;
    for (int n = 0; n < m_iCount; ++n) {
        auto* unit = ObjCast<CXPlayer>(CXCreateObj::SetGroup(m_iID, group));
        // A unit that cannot be made is left out, but its place in the spread stays empty and the
        // group still counts as spawned.
        if (!unit) continue;
        unit->SetMotion(1);
        unit->m_vTransform = PVRTVec3(base->m_vTransform.x, c_fGround, base->m_vTransform.z + m_vPos.z);
        // Whole-number halves: 0, -30, +30, -60, +60, ...
        const float spread = 30.0f * static_cast<float>((n + 1) / 2);
        if (n >= 1) unit->m_vTransform.z += (n % 2) ? -spread : spread;
        unit->SetFlip(0);
        unit->SetLanding();
        unit->OnResetParam();
        unit->m_iUnitFamily = 0;
        unit->m_iBaseRecord = m_iTypeBase;
        unit->SetTargetBase();
        if (base->m_iFly == 1) {
            unit->m_fAirStart[0] = 0;
            unit->m_fAirStart[1] = 1.0f;
            unit->m_vTransform.y -= base->m_fAir;
        }
        // The two heights add up here, unlike in CreatePlayerUnit: base 200 and unit 150 start the
        // unit 350 above the ground.
        if (unit->m_iFly == 1) unit->m_vTransform.y -= unit->m_fAir;
        if (base->m_bItemBoostA || base->m_bItemBoostB) {
            unit->m_bBoostState = 1;
            unit->m_iBoostStateTick = 120;
            unit->m_bProtect = 1;
            unit->m_XAttackRestart[0] = unit->m_XAttackRestart[1] = 0;
            unit->m_XAttackRestart[2] = 1;
            if (const XStatePlayer* row = unit->m_pXStatePlayer)
                for (int k = 0; k < row->iAttackMax; ++k) unit->ResetAttackAction(10 + k);
        }
        unit->m_iFreezeTick = 1;
        unit->m_iFreezeTickMax = 90;
        unit->m_iReflectHoldTick = 1;
        unit->m_iReflectHoldTicks = 90;
        // This mark keeps the unit out of the gates' enemy count, and makes a group of kind 48 or
        // 49 without an id wait while such a unit lives in its camp.
        unit->m_iProduceKind2 = 1;
        unit->m_bGuardUnit = 1;
        if (playerGroup) {
            unit->m_vColor = c_vColorBlack;
            if (m_iID > 105) unit->m_iCopyMode = 9;
        } else if (m_iID <= 105) {
            unit->m_iCopyMode = 10;
            unit->m_vColor = c_vColorDarkRed;
        }
        // With an anchor, 0 is a valid formation offset and must stay; without one it means no
        // range was given, and 700 is used.
        if (m_vPos.x == 0 && !anchor) m_vPos.x = 700;
        unit->m_fGuardRange = m_vPos.x;
        unit->m_iSpawnTag = static_cast<int>(m_vPos.y);
        if (anchor) {
            unit->m_ppTarget[CXPlayer::ID_TARGET_SQUAD] = anchor;
            unit->m_fFormationOffset = m_vPos.x;
        }
    }
    // Either of these two lines alone already stops a second spawn, as both are tested at the top.
    m_iStartTick = 0;
    m_iState = ID_STATE_FINISHED;
}
