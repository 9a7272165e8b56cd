// Taking an item: the rewards of message 1 by kind, and the pick-up by units that walk into it.
#include "battle/objects/CXItem.h"

#include "battle/core/CXCollide.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "platform/Log.h"
#include "render/CXRenderCamera.h"
#include "render/CXStateLoader.h"
#include "render/CXSystemFiles.h"
#include "render/XStatePlayer.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayer.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/CXGameUIItemCoolTimeManager.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIManager.h"
#include "ui/battle/CXGameUIScene.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Null when there is no UI manager, so callers test the result before they add to the totals.
CXGameUIStage* Stage() {
    CXGameUIManager* m = CXCreateObj::GetUIManager();
    return m ? m->m_pXGameUIStage : nullptr;
}

int NameID(const std::string& s) {
    CXGameUISingletons* n = CXGameUISingletons::ms_pSingleton;
    return n ? n->GetObjectNameID(s) : 0;
}

// An id of 0 counts as unknown; the names are then compared as strings.
bool IsName(const CXObj* p, const char* szName) {
    const int id = NameID(szName);
    return id != 0 ? NameID(p->m_szName) == id : p->m_szName == szName;
}

// The gold pick-up count is the one the death path's crowded gold raises too.
void AddGold(CXGameUIStage* st, XBattleWorld* w, float fAmount) {
    // Without a stage nothing is added, and the world's pick-up count stays put as well. An amount
    // of 100 adds 100 gold and 10 bonus, but raises the count by one.
    if (!st) return;
    st->m_XGameResult.fGetGold += fAmount;
    st->m_XGameResult.fGetBonus += fAmount * 0.1f;
    if (w) ++w->m_iGoldItemCount;
}

float HalfMusicVolume() {
    const CXMusic* m = CXMusic::ms_pSingleton;
    // Without a music object the volume counts as 1, which gives 0.5.
    return 0.5f * (m ? m->m_fVolumeMusic : 1.0f);
}

// Overwrites both fields without comparing, so the last call wins even when its time is shorter.
// Callers rely on this by setting the ordinary time first and the longer one after it.
void SetInvincible(CXPlayer* u, int iTime) {
    u->m_iInvincible = 1;
    u->m_iInvincibleMax = iTime;
}

void SetProtect(CXPlayer* u, int iTime) {
    u->SetProtection(iTime);
}

void SetRecover(CXPlayer* u) {
    // A stop of 20 steps where the unit stands (action-step state 2), unless one runs.
    if (u->m_XActionStep.iCount != 0) return;
    u->m_XActionStep.iState = 2;
    u->m_XActionStep.iCount = 1;
    u->m_XActionStep.iLimit = 20;
}

// An effect of type 619 that belongs to and follows the unit.
CXFx* FollowFx(CXPlayer* pUnit) {
    // Returns null when no effect could be made; callers wrap their whole set-up in that test.
    auto* fx = ObjCast<CXFx>(CXCreateObj::Set(619));
    if (!fx) return nullptr;
    fx->SetOwner(pUnit);
    fx->SetFollowed(pUnit);
    return fx;
}

} // namespace

// MSG_HIT pays the reward and then sends the item MSG_REMOVE through this same method, so both
// ways of ending share one clean-up. A deactivated item drops every message, and messages other
// than these two do nothing.
void CXItem::OnSendMessage(int iMsg, CXObj* pSender) {
    if (IsDeactive()) return;
    if (iMsg == MSG_REMOVE) {
        // The sender is stored before Release runs. The base call names CXObj directly, so CXBox's
        // own handling of the message is passed over.
        m_pReleaseObj = pSender;
        Release();
        CXObj::OnSendMessage(MSG_REMOVE, pSender);
        if (m_iItemTouch) ReturnCamera();
        return;
    }
    if (iMsg != MSG_HIT) return;
    const int k = m_iBoxType;
    // Kinds 1 to 20 are the ones held in the item bar. When side 0 already has an entry of the
    // kind, that entry counts the pick-up and OnTaken is skipped, so no second entry is appended.
    if (k >= 1 && k <= 20) {
        CXGameUIItemManager* items = CXCreateObj::GetItemManager();
        if (CXGameUIItem* e = items ? items->FindItem(0, k) : nullptr) {
            e->AddPickUp();
            // The merged item still lets the camera and its links go: a plain removal would leave the
            // camera following a deleted object.
            OnSendMessage(MSG_REMOVE, pSender);
            return;
        }
    }
    // The reward comes before the removal because OnTaken reads the item's kind, amount, sprite
    // and position.
    OnTaken();
    OnSendMessage(MSG_REMOVE, pSender);
}

// Pays out by kind, with m_fHP serving as the amount for gold, gems, score and gold bags. It does
// not remove the item; OnSendMessage does that afterwards.
void CXItem::OnTaken() {
    const int k = m_iBoxType;
    CXGameUIStage* st = Stage();
    XBattleWorld* w = GetWorld();
    const float v = static_cast<float>(m_fHP);
    switch (k) {
    case ID_TYPE_GOLD: {
        int64_t lv = w ? w->iPlayerLV : 0;
        if (const CXGameUIScene* scene = CXCreateObj::GetScene()) scene->GetChangedModeLV(lv, 1.0f);
        // Each level adds two percent: an amount of 100 at level 10 gives 100 + 100 * 0.02 * 10 =
        // 120.
        AddGold(st, w, v + v * 0.02f * static_cast<float>(lv));
        if (m_iType == 650) CXMusic::OnPlayWave(34, -1, 0, HalfMusicVolume());
        return;
    }
    // Weapons and bullet boxes have already changed the unit in OnTakeWeapon or OnTakeBulletBox
    // before the message arrives, so nothing is left to pay here.
    case ID_TYPE_WEAPONS: plat::LogDebug("ID_TYPE_WEAPONS,"); return;
    case ID_TYPE_BULLETBOX: plat::LogDebug("ID_TYPE_BULLETBOX,"); return;
    case ID_TYPE_GEMS:
        if (st) {
            // The total grows by the amount, the item count by one for the whole pick-up.
            st->m_iGemsTotal += m_fHP;
            if (w) ++w->m_iGemsItemCount;
        }
        return;
    case ID_TYPE_SCORE: {
        auto* fx = ObjCast<CXFx>(CXCreateObj::Set(619));
        if (fx) {
            // The text starts one collision height above the item's position and drifts upward,
            // since y grows downwards.
            fx->m_vTransform = PVRTVec3(m_vTransform.x, m_vTransform.y - m_vCollide.y, m_vTransform.z - 0.5f);
            fx->m_vMoveDelta = PVRTVec3(0, -0.5f, 0);
            fx->SetFont("SCORE +" + std::to_string(static_cast<long long>(std::llround(v))));
            fx->m_iDeleteTick = 30;
            fx->m_vFontColor = PVRTVec3(1, 1, 1);
            fx->m_fFontSize = fx->m_fFontSizeInit = 60;
            fx->m_iFontType = 1;
            fx->m_iFontID = -999;
            fx->SetDeleteAlpha(19);
        }
        if (st) {
            // Fractions are cut from both sums: an amount of 55 adds 55 to the score and 5 to the
            // bonus. The text above is shown even when there is no stage to score in.
            const float s = std::trunc(v);
            st->m_XGameResult.fCurrentScore += s;
            st->m_XGameResult.fGetBonus += std::trunc(v * 0.1f);
        }
        return;
    }
    case ID_TYPE_GOLDBAG: {
        CXMusic::OnPlayWave(34, -1, 0, HalfMusicVolume());
        const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
        const int64_t stage = params ? params->GetCurrentStage() : 0;
        // The stage adds a third of its number in whole coins: a bag of 50 at stage 10 gives 53.
        // The level bonus of plain gold does not apply.
        AddGold(st, w, static_cast<float>(m_fHP + stage / 3));
        return;
    }
    case ID_TYPE_COOLTIME: {
        CXGameUIScene* scene = CXCreateObj::GetScene();
        CXGameUIItemCoolTimeManager* gauges = scene ? scene->m_pXGameUIItemCoolTimeManager : nullptr;
        // Tested before the gauge is created, so none is allocated without a manager to hand it
        // to.
        if (!gauges) return;
        // The card's slot, side, family and unit; the gauge goes to the end of its side's row.
        auto* g = new CXGameUIItemCoolTime();
        g->m_fScale = 0.8f;
        g->m_vScale = PVRTVec2(0.8f, 0.8f);
        g->m_pXSprite = m_pXSprite;
        // The card carries its data in fields that have other names: the target group holds the
        // slot, the hit-shoot group the side, and the attack period below the full time. Code that
        // sets up such a card must fill these same fields.
        g->m_iSlot = m_iTargetGroup;
        g->m_iSide = m_iHitShootGroup;
        g->m_iUnitFamily = m_iBoxParam1;
        g->m_iUnitID = m_iBoxParam2;
        g->m_fTimeRate = 1.0f;
        g->m_fTime = 0;
        g->m_fTimeMax = static_cast<float>(m_iAttackPeriod);
        gauges->AppendGauge(g);
        return;
    }
    default: break;
    }
    if (k < 1 || k > 20) return; // 22, 23-29 and above 35 give nothing
    // These three kinds need a battle sprite loaded: 16 loads number 1, 17 number 3 and 19 number
    // 5. This happens on the first pick-up only while an entry exists, since later ones merge in
    // OnSendMessage.
    if (k == ID_TYPE_METEOR || k == ID_TYPE_LIGHTNING || k == 19)
        if (CXGameUIScene* scene = CXCreateObj::GetScene()) scene->LoadSpriteGameBattle(k == 16 ? 1 : k == 17 ? 3 : 5);
    CXGameUIItemManager* items = CXCreateObj::GetItemManager();
    if (!items) return;
    // From here on kinds 1 to 20 get a new bar entry. It is filled completely before AppendItem
    // receives it.
    auto* e = new CXGameUIItem();
    e->m_pXSprite = m_pXSprite;
    e->m_XSourceCopy = m_XRenderDESC;
    // The copied drawing state may stand on any frame of the item's animation, so the bar's copy
    // goes back to the first.
    e->m_XSourceCopy.iCurFrame = 0;
    e->m_iType = k;
    // Only kinds 1, 2 and 6 carry the item's amount as power. Side 0 below has to match the side
    // FindItem searches in OnSendMessage, or repeated pick-ups would not merge.
    e->m_fPower = (k == 1 || k == 2 || k == 6) ? v : 0;
    e->m_iSide = 0;
    if (k == 9) e->m_fLevel = static_cast<float>(m_fLV);
    if (k == 13) e->m_fParam = 0.5f;
    if (k >= 14) ++e->m_iPickCount;
    items->AppendItem(e);
}

// ---- Pick-up by units ----

int CXItem::IsTakenBy(CXPlayer* u, int bCampaign) const {
    // Decides only whether the unit may take the item and changes nothing; OnAttackCollide has
    // already checked that the unit is alive, enabled and touching.
    const XBattleWorld* pWorld = GetWorld();
    const bool bStands = u->IsAnimationStandWalk(-1) != 0;
    switch (m_iBoxType) {
    case ID_TYPE_WEAPONS: {
        if (!u->m_iItemTouch || !bStands || u->IsJumpingAir(0)) return 0;
        // One weapon at a time: OnTakeWeapon fills the swap and drop fields, so a unit still
        // holding those values is refused, as is one under a power state or item effect.
        if (u->m_iTypeSwap || u->m_iDropValue || u->m_iDropLife || u->m_bPowerState1 || u->m_bPowerState2 ||
            u->m_bItemEffect1 || u->m_bItemEffect2 || u->m_bItemEffect3 || !u->m_bWeaponTake)
            return 0;
        // Outside game mode 0, group 9 may not take weapons dropped for group 9, and takes none at
        // all while iCampaignProgress is 13.
        if (!bCampaign && u->m_iGroup == 9) {
            if (m_iDropTargetGroup == 9) return 0;
            if (pWorld && pWorld->iCampaignProgress == 13) return 0;
        }
        return 1;
    }
    case ID_TYPE_SUPPLYBOX:
        if (!bStands) return 0;
        // In game mode 0 the group named on the box is the one refused; in other modes either
        // group may open it. Unlike weapons, the box does not ask for m_iItemTouch or for feet on
        // the ground.
        return bCampaign && u->m_iGroup == m_iDropTargetGroup ? 0 : 1;
    case ID_TYPE_BULLETBOX:
        if (!u->m_iItemTouch || !bStands || u->IsJumpingAir(0)) return 0;
        if (u->m_bItemEffect1 || u->m_bItemEffect2 || u->m_bItemEffect3) return 0;
        if (!u->m_iDropValue && !u->m_bItemTouchEx) return 0;
        // After an earlier bullet box, a unit holding more than this box offers is refused: 50
        // held against a box of 30 is turned down, 30 against 30 is accepted.
        if (u->m_iItemTouch == ID_TYPE_BULLETBOX && u->m_iDropValue > m_iDropValue) return 0;
        if (!bCampaign && u->m_iGroup == 9 && m_iDropTargetGroup == 9) return 0;
        return 1;
    default: return 1;
    }
}

// Looks for the first unit that touches the item and may take it, then hands over to the take of
// that kind. At most one unit gets the item in a call.
void CXItem::OnAttackCollide() {
    // An item cannot be taken in its first 30 ticks, nor while it is disabled or hidden.
    if (m_iCurTick < 30 || !m_bEnable || !m_bDraw || !m_iItemTouch) return;
    // It must also have come to rest: one that still moves or jumps is passed over until all three
    // speeds are exactly zero.
    if (m_vMoveDelta.x != 0 || m_vMoveDelta.y != 0 || m_XMotionDamage.vJump.y != 0) return;
    CXObjManager* om = m_pXObjManager;
    if (!om) return;
    const XBattleWorld* w = GetWorld();
    const int bCampaign = w && w->iGameMode == 0;
    const float cw = m_vCollide.x, ch = m_vCollide.y;
    // Collision type 2 has its position in the middle of the box, other types at the bottom edge.
    // With y 300 and height 80 the top is 260 or 220.
    const float top = m_iCollideType == 2 ? m_vTransform.y - ch / 2 : m_vTransform.y - ch;
    const PVRTVec4 mine(m_vTransform.x - cw / 2, top, m_vEatSize.x != 0 ? m_vEatSize.x : cw,
                        m_vEatSize.y != 0 ? m_vEatSize.y : ch);
    // Group 10 is searched first, so when units of both groups touch the item, the one in group 10
    // gets it.
    for (int group : {10, 9}) {
        const std::vector<CXObj*> units = om->m_listObj[group]; // a copy: takes queue new objects
        for (CXObj* o : units) {
            auto* u = ObjCast<CXPlayer>(o);
            if (!u || u->m_fHP == 0 || !u->m_bEnable || u->IsDeactive()) continue;
            const PVRTVec4 theirs(u->m_vTransform.x - u->m_vCollide.x / 2, u->m_vTransform.y - u->m_vCollide.y,
                                  u->m_vCollide.x, u->m_vCollide.y);
            if (!CXCollide::IsRect2D(mine, theirs)) continue;
            if (!IsTakenBy(u, bCampaign)) continue;
            switch (m_iBoxType) {
            case ID_TYPE_WEAPONS:
                // A failed weapon take leaves the item lying there and lets the next unit try.
                if (!OnTakeWeapon(u)) continue;
                break;
            case ID_TYPE_SUPPLYBOX: OnTakeSupplyBox(u); break;
            case ID_TYPE_BULLETBOX: OnTakeBulletBox(u); break;
            default: OnSendMessage(MSG_HIT, u); break;
            }
            if (group == 10) CXMusic::OnPlayWave(57, -1, 0, -1.0f);
            return;
        }
    }
}

// Turns the unit into a vehicle's rider for swap types 132 to 135, and otherwise gives it the
// weapon's sprite, type and stat row. Returns 0 only for a missing vehicle row, before the unit
// has been changed.
int CXItem::OnTakeWeapon(CXPlayer* u) {
    const CXStateLoader* tables = CXStateLoader::ms_pSingleton;
    if (m_iTypeSwap >= 132 && m_iTypeSwap <= 135) {
        // Swap types 132 to 135 read stat rows 27 to 30.
        const XStatePlayer* row = tables ? tables->GetXState(1, m_iTypeSwap - 105) : nullptr;
        if (!row) return 0; // a vehicle without its stat row is not mounted
        u->m_vScale = PVRTVec3(row->fScale, row->fScale, row->fScale);
        u->m_bBodyCollide = 0;
        u->m_bNoGrab = 1;
        u->m_bDeathFx = 1;
        u->m_iPlayerType = 1;
        // The unit's own health, maximum and attack are saved here because the vehicle's sums
        // overwrite them further down.
        u->m_fRideHP = static_cast<float>(u->m_fHP);
        u->m_fRideMaxHP = static_cast<float>(u->m_fHPMax);
        u->m_fMinAP = static_cast<float>(u->m_fAP);
        u->SetMotion(1);
        SetInvincible(u, 90);
        u->m_XMotionDamage.vJump.y = -12;
        u->m_vTransform = m_vTransform;
        u->m_XRenderDESC.bFlip = m_XRenderDESC.bFlip;
        XStateAbilities ab;
        const XAttack* atk = row->GetAttack(GetAttackID(10));
        ab.fAP = atk ? static_cast<int64_t>(atk->fAP) : 0;
        ab.fHP = static_cast<int64_t>(row->fHP);
        ab.pXStatePlayer = row;
        ab.fLV = static_cast<int64_t>(static_cast<double>(u->m_fLV) * 0.7);
        // The abilities start from the row's raw values and pass through this call before the sums
        // below read them.
        CXGameUIPlayer::SetAbilities(ab);
        // Unit and vehicle are added and 70 percent is kept: 100 and 50 attack give 105. Health is
        // built from the unit's maximum, so mounting also fills it, however hurt the unit was.
        u->m_fAP = static_cast<int64_t>(static_cast<double>(u->m_fAP + ab.fAP) * 0.7);
        u->m_fHP = u->m_fHPMax = static_cast<int64_t>(static_cast<double>(u->m_fHPMax + ab.fHP) * 0.7);
        plat::LogDebug("item. %lld, %lld, %lld", static_cast<long long>(u->m_fAP), static_cast<long long>(u->m_fHP),
                       static_cast<long long>(u->m_fHPMax));
        // The item is removed at the end of the take, so the vehicle lives on as an effect that
        // follows the rider. It therefore copies the sprite, scale, flip, stat row, swap type and
        // drop values.
        if (CXFx* fx = ObjCast<CXFx>(CXCreateObj::Set(619))) {
            fx->Create2D(m_pXSprite);
            fx->SetMotion(36);
            fx->m_vScale = m_vScale;
            fx->m_vCollide = m_vCollide;
            fx->m_vTransform = PVRTVec3(m_vTransform.x, m_vTransform.y, m_vTransform.z + 0.001f);
            fx->m_XRenderDESC.bFlip = m_XRenderDESC.bFlip;
            fx->SetName("ID_CREATE_FX_VEHICLE");
            fx->m_iDeleteTick = 0;
            fx->m_bDeleteAnimationEnd = 0;
            fx->SetOwner(u);
            fx->SetFollowed(u);
            fx->m_vFollowTarget = PVRTVec4(0, 0, 0, fx->m_vFollowTarget.w);
            fx->m_iTypeSwap = m_iTypeSwap;
            fx->m_pXStatePlayer = row;
            fx->m_iDropValue = m_iDropValue;
            fx->m_iDropLife = m_iDropLife;
        }
    } else {
        u->Create2D(m_pXSprite);
        u->SetMotion(31);
        u->m_iPoseKind = 1;
        // The unit's old type is kept in m_iTypeSwap and must be stored before m_iType is
        // overwritten below.
        u->m_iTypeSwap = u->m_iType;
        u->m_iDropValue = m_iDropValue;
        u->m_iDropLife = m_iDropLife;
        u->m_pXStatePlayer = m_pXStatePlayer;
        u->m_iType = m_iTypeSwap;
        // The old attack action is dropped and its count cleared before a new one is built, and
        // only after the type and stat row have changed.
        u->m_piAttackAction.reset();
        u->m_iAttackActionCount = 0;
        u->CreateAttackAction();
        if (const XStatePlayer* row = u->m_pXStatePlayer) {
            // The values the unit took from its row on its first frame (row words 72, 31, 71, 32, 37).
            u->m_fSpeedRun = u->m_fSpeedRunBase = row->fRun;
            u->m_fHitChance = row->fGuardBottom;
            u->m_fSpeedWalk = u->m_fSpeedWalkBase = row->fSpeed;
            u->m_fGuardAttack = row->fGuardAttack;
            // Fills a value that is still 0 and leaves one already set alone, unlike the speeds
            // and guard values above.
            if (u->m_fDamagedMotion == 0) u->m_fDamagedMotion = row->fGuardBottom;
        }
    }
    SetInvincible(u, 90);
    SetProtect(u, 180);
    u->m_fMechanicReach = 0;
    u->m_bAttackDown = 0;
    // An item with a drop life replaces the shorter times just set: 90 becomes 240 and 180 becomes
    // 480.
    if (m_iDropLife != 0) {
        SetInvincible(u, 240);
        SetProtect(u, 480);
    }
    SetRecover(u);
    // Must come last, as it removes the item whose fields were read above.
    OnSendMessage(MSG_HIT, u);
    return 1;
}

// Refills the unit, may spill new items, and then either removes the box or leaves it to fade. The
// spill depends on the box's name and type, the refill does not.
void CXItem::OnTakeSupplyBox(CXPlayer* u) {
    if (m_iType == 648) {
        SetInvincible(u, 90);
        SetProtect(u, 180);
    } else if (m_iType == 649) {
        SetInvincible(u, 180);
        SetProtect(u, 360);
    }
    // Health and m_fDP go straight to their maximum for every box type; types 648 and 649 differ
    // only in how long the unit is shielded.
    u->m_fHP = u->m_fHPMax;
    u->m_fDP = u->m_fDPMax;
    u->m_iHitFlashTick = 1;
    u->m_iHitFlashKeep = 1;
    u->m_fMechanicReach = 0;
    u->m_bAttackDown = 0;
    u->m_bDropPlaced = 1;
    // A drop life overrides the type's times and also shields units that opened a box of another
    // type.
    if (m_iDropLife != 0) {
        SetProtect(u, 480);
        SetInvincible(u, 240);
    }
    // The opened box may stay on the field for a while; with m_bEnable at 0, OnAttackCollide no
    // longer offers it to units.
    m_bEnable = 0;
    const bool bItem01 = IsName(this, "BoxItem_Item01");
    // Only a supply box in motion 4 spills, and switching to motion 5 keeps it from spilling
    // again.
    if (IsName(this, "BoxItem_Supply01") && GetMotion() == 4) {
        SetMotion(5);
        const float dir = IsFlip() ? -1.0f : 1.0f;
        const int r = std::rand() % 5;
        // Throws one new object up from the box's position. The sideways speed is mirrored for a
        // flipped box: 10 becomes -10. Returns null when the object could not be made.
        auto spill = [&](int iType, float fSpeedX) -> CXPlayer* {
            auto* p = ObjCast<CXPlayer>(CXCreateObj::Set(iType));
            if (!p) return nullptr;
            p->m_vTransform = PVRTVec3(m_vTransform.x, m_vTransform.y, m_vTransform.z - 0.05f);
            p->m_XMotionDamage.vJump = PVRTVec3(fSpeedX * dir, -20, 0);
            p->m_bFaceMove = 0;
            return p;
        };
        if (m_iType == 644) {
            static const int kPairs[5][2] = {{655, 659}, {659, 656}, {655, 658}, {659, 661}, {659, 666}};
            const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
            // Stage 99 always spills the first pair, 655 and 659; elsewhere the draw decides. A
            // draw of 3 throws 659 forward at 10 and 661 backward at 5.
            const int i = params && params->GetCurrentStage() == 99 ? 0 : r;
            spill(kPairs[i][0], 10);
            spill(kPairs[i][1], -5);
        } else if (m_iType == 645) {
            if (auto* p = ObjCast<CXItem>(spill(653, 10))) {
                p->Create2D(758);
                // One draw sets both kind and look: r 2 gives kind 18 with motion 32. The range 16
                // to 20 stays within the kinds that go to the item bar.
                p->m_iBoxType = 16 + r;
                p->SetMotion(30 + r);
            }
        }
    }
    if (!bItem01) SetRecover(u);
    // Read after the SetProtect calls above, so that the flash and burst go only to a unit that is
    // protected now.
    if (u->m_bProtect) {
        if (CXFx* flash = FollowFx(u)) {
            flash->Create2D(621);
            flash->SetMotion(21);
            flash->m_vScale = u->m_vScale * 1.8f;
            flash->m_vTransform = u->m_vTransform;
            flash->m_XRenderDESC.bFlip = u->m_XRenderDESC.bFlip;
            flash->m_vLinkOffset = PVRTVec3(0, 0, 0.1f);
        }
        if (CXFx* burst = FollowFx(u)) {
            if (CXGameUIScene* scene = CXCreateObj::GetScene())
                if (VXSPRITE* s = scene->LoadSpriteGameBattle(84)) burst->Create2D(s);
            burst->SetMotion(0);
            burst->m_vScale = PVRTVec3(0.9f, 0.9f, 0.9f);
            burst->m_vTransform = u->m_vTransform;
            burst->m_vFollowTarget = PVRTVec4(1, 0, 0, 1);
            burst->m_fFollowScale = 0;
            burst->m_fCollideAttack = 0;
            burst->m_vMoveDelta = PVRTVec3(0, -2, 0);
            // Lifts the burst by the unit's collision height, placing it at the top of the unit's
            // box.
            burst->m_vLinkOffset = PVRTVec3(0, -u->m_vCollide.y, -0.5f);
            burst->m_bFollowTargetNoFlip = 1;
            burst->SetDeleteAlpha(19);
            burst->m_iDeleteTick = 30;
            burst->m_bHoldLastFrame = 1;
            burst->m_bDeleteAnimationEnd = 0;
        }
    }
    // This box skips the fade and goes through the normal hit, which pays nothing for its kind and
    // removes it at once.
    if (bItem01) {
        OnSendMessage(MSG_HIT, u);
        return;
    }
    // The opened box stays and fades out.
    m_bHoldLastFrame = 1;
    m_bDeleteAnimationEnd = 0;
    // The life is an absolute tick: opened at tick 100, the box is given 130. No MSG_HIT is sent
    // on this path.
    m_iItemLife = m_iCurTick + 30;
    m_iDeleteAlphaValue = m_iDeleteAlpha = 19;
}

// Adds the box's bullets to those the unit holds, shields it briefly and shows a text and a burst
// on it.
void CXItem::OnTakeBulletBox(CXPlayer* u) {
    u->SetMotion(31);
    // The count is added, not replaced: 30 held and a box of 20 make 50.
    u->m_iDropValue += m_iDropValue;
    // Marks the unit as having taken a bullet box, which switches on the comparison of counts in
    // IsTakenBy for the next one.
    u->m_iItemTouch = ID_TYPE_BULLETBOX;
    SetInvincible(u, 90);
    SetProtect(u, 180);
    SetRecover(u);
    if (CXFx* text = FollowFx(u)) {
        const CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
        text->SetFont(files ? files->GetGameUIFileTXT(10, 32) : std::string());
        // The text starts at the unit, while the burst below starts at the box; both then follow
        // the unit.
        text->m_vTransform = u->m_vTransform;
        text->m_vMoveDelta = PVRTVec3(0, -0.5f, 0);
        text->m_iDeleteTick = 20;
        text->m_fFontSize = 48;
        text->m_fFontSizeInit = 36;
        text->m_vLinkOffset = PVRTVec3(0, -u->m_vCollide.y, -0.5f);
        text->m_vFollowTarget = PVRTVec4(1, 0, 0, text->m_vFollowTarget.w);
        text->m_vFontColor = PVRTVec3(1, 1, 1);
        text->m_iFontType = 1;
        text->m_iFontID = -1000;
        text->SetDeleteAlpha(19);
    }
    if (CXFx* burst = FollowFx(u)) {
        burst->Create2D(601);
        burst->SetMotion(20);
        burst->m_vScale = PVRTVec3(1, 1, 1);
        burst->m_vTransform = m_vTransform;
        burst->m_vLinkOffset = PVRTVec3(0, -200, -0.5f);
        burst->SetName("Fx_Particle03_BulletEatted");
        burst->SetFontTitle("Fx_Particle03_BulletEatted");
        burst->m_iDeleteTick = 20;
        burst->m_bHoldLastFrame = 1;
        burst->m_bDeleteAnimationEnd = 0;
        // The burst carries the number of bullets gained from this box, not the unit's new total.
        burst->m_iDropValue = m_iDropValue;
    }
    // Sent after both effects are set up, because they read the box's position and count and this
    // call removes it.
    OnSendMessage(MSG_HIT, u);
}
