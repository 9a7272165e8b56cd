// A box taking a hit: automatic base items, guard, caps, barricade, hit window, defence points, reactions
// by kind and side, destruction with its debris shot, item drop and battle-resource reward.
#include "battle/objects/CXBox.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "platform/Log.h"
#include "render/CXRenderCamera.h"
#include "render/CXSurface.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "shell/CXMusic.h"
#include "state/SaturatingAdd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// With m_bHitDebris clear, these kinds lose no HP in OnGetMsgHit and show no particles. With it
// set, they can also throw a debris shot and release an item when destroyed. The defence kind
// belongs here as well as to the capped and kept kinds, so a change to this list reaches both
// behaviours.
bool IsKindDebris(int k) {
    return k == CXBox::ID_TYPE_BOX_PLAIN || k == CXBox::ID_TYPE_BOX_ITEM_SPRITE || k == CXBox::ID_TYPE_BOX_ITEM_SHEET ||
           k == CXBox::ID_TYPE_BOX_DEFENCE;
}

// Heavy kinds shake harder (size 10 against 5) and are the ones sent through OnHitSideRules, which
// can cancel a hit after its particles have been made. A kind in neither list just plays a wave.
bool IsKindHeavy(int k) {
    return k == CXBox::ID_TYPE_BOX_MOVING || k == CXBox::ID_TYPE_BOX_SCALED || k == CXBox::ID_TYPE_BOX_BASE;
}

// The attacks that set the bases' item-effect words, by object name (the name ids are the names' own).
constexpr const char* kNuclearExp = "Shoot_ID_SPRITE_NUCLEARBOMB_Exp";
constexpr const char* kLightning = "Shoot-ID_SPRITE_LIGHTNING";
constexpr const char* kEnemyLightning = "eShoot-ID_SPRITE_LIGHTNING";
constexpr const char* kAirFighter = "Shoot_Item_AirFighter";
constexpr const char* kFxShoot12 = "Fx_ID_SPRITE_SHOOT12";

// Depth over which pieces are scattered in z. A collide box without depth borrows its width, and
// the result stops at 30: z 0 with x 120 gives 30, z 12 gives 12.
int DepthSpread(const PVRTVec3& c) {
    return static_cast<int>(std::min(c.z != 0 ? c.z : c.x, 30.0f));
}

// One switch of a part rule: slots from..to shown or hidden.
struct XSlotSet {
    // Both ends are inclusive. ApplyRule clips iTo to the module count, so a set may name slots
    // that a smaller sheet does not have.
    int iFrom, iTo, bShow;
};
// A rule acts when its condition slot is present and shown.
struct XPartsRule {
    int iCond; // -1: no rule
    XSlotSet sets[3];
    int nSets;
};
// One row covers a range of types. The low and zero rules are chosen by the HP percentage after
// the hit, while the twenty rule runs once per box, guarded by m_bPartsDestroyed.
struct XPartsRow {
    int iFirst, iLast;  // type id range, inclusive
    XPartsRule low[2];  // 0 < p < 45; breaks when a rule switched
    XPartsRule zero[2]; // p <= 0
    int bTwenty;        // p <= 20 once: break and the rule below
    XPartsRule twenty;
    int bHideRest; // at 20 %: hide slots 2..count-1
};

constexpr XPartsRule kNone{-1, {}, 0};
constexpr XPartsRule Rule(int c, XSlotSet a, XSlotSet b) {
    return {c, {a, b}, 2};
}
constexpr XPartsRule Rule(int c, XSlotSet a, XSlotSet b, XSlotSet d) {
    return {c, {a, b, d}, 3};
}
constexpr XSlotSet Hide(int a, int b) {
    return {a, b, 0};
}
constexpr XSlotSet Show(int a, int b) {
    return {a, b, 1};
}

// The condition slot is also the slot being hidden, so the rule disarms itself: later hits in the
// same HP band find slot 0 hidden, switch nothing and cause no second break effect. The other low
// rules in the table work the same way, and kBack10 reverses the swap at zero HP.
const XPartsRule kSwap01 = Rule(0, Hide(0, 0), Show(1, 1));
const XPartsRule kBack10 = Rule(1, Hide(1, 1), Show(0, 0));

// The ranges must not overlap, because FindPartsRow returns the first match. Where a row's twenty
// rule tests slot 3 or 7, that slot is shown by its low rule, so the low rule has to run first.
const XPartsRow kPartsRows[] = {
    {493, 495, {kSwap01, kNone}, {kBack10, kNone}, 0, kNone, 0},
    {496, 496, {Rule(0, Hide(0, 2), Show(3, 5)), kNone}, {Rule(3, Show(0, 2), Hide(3, 5)), kNone}, 0, kNone, 0},
    {497, 497, {Rule(0, Hide(0, 0), Show(1, 1), Hide(2, 2)), kNone}, {kBack10, kNone}, 0, kNone, 0},
    {498, 500, {kSwap01, kNone}, {kBack10, kNone}, 0, kNone, 0},
    {501, 501, {kNone, kNone}, {Rule(0, Hide(0, 0), Show(1, 1)), kNone}, 0, kNone, 0},
    {541,
     542,
     {Rule(2, Hide(0, 2), Show(3, 5)), kNone},
     {Rule(5, Show(0, 2), Hide(3, 5)), kNone},
     1,
     Rule(3, Show(0, 0), Hide(3, 3)),
     0},
    {543,
     543,
     {Rule(6, Hide(0, 6), Show(7, 13)), kNone},
     {Rule(13, Show(0, 6), Hide(7, 13)), kNone},
     1,
     Rule(7, Show(0, 0), Hide(7, 7)),
     0},
    {544,
     544,
     {Rule(0, Hide(0, 0), Show(1, 1), Hide(4, 5)), kNone},
     {Rule(1, Hide(1, 1), Show(0, 0), Hide(2, 5)), kNone},
     0,
     kNone,
     0},
    {545, 545, {kSwap01, kNone}, {kBack10, kNone}, 0, kNone, 0},
    {546, 546, {kSwap01, kNone}, {kBack10, kNone}, 1, kNone, 1},
    {547, 547, {kSwap01, Rule(2, Hide(2, 2), Show(3, 3))}, {kBack10, Rule(3, Hide(3, 3), Show(2, 2))}, 1, kNone, 0},
    {548, 548, {kSwap01, kNone}, {kBack10, kNone}, 1, kNone, 1},
    {550,
     552,
     {Rule(2, Hide(0, 2), Show(3, 5)), kNone},
     {Rule(5, Show(0, 2), Hide(3, 5)), kNone},
     1,
     Rule(3, Show(0, 0), Hide(3, 3)),
     0},
};

// Returns null for a type without a row, such as 520 or 549. The caller then leaves the slots
// alone but may still play a forced break effect.
const XPartsRow* FindPartsRow(int iType) {
    for (const XPartsRow& r : kPartsRows)
        if (iType >= r.iFirst && iType <= r.iLast) return &r;
    return nullptr;
}

// A slot without a bitmap counts as hidden even when it is not disabled, so a rule cannot fire on
// a part that was never loaded.
bool IsSlotShown(const CXObj* o, int i) {
    return i >= 0 && i < o->m_iModuleCount && o->m_pXModule[i].pBitmap && !o->m_pXModule[i].bDisable;
}

// Applies a rule when its condition holds; true when it switched.
bool ApplyRule(CXObj* o, const XPartsRule& r) {
    // The filler rule kNone has condition -1 and stops here, which lets each row carry a fixed
    // pair of rules.
    if (r.iCond < 0 || !IsSlotShown(o, r.iCond)) return false;
    // Sets are applied in order, so where two ranges overlap the later one decides.
    for (int k = 0; k < r.nSets; ++k)
        for (int i = r.sets[k].iFrom; i <= r.sets[k].iTo && i < o->m_iModuleCount; ++i)
            o->m_pXModule[i].bDisable = r.sets[k].bShow ? 0 : 1;
    return true;
}

} // namespace

// The hit window of the actor core is its reaction record: a hit opens it (iHit 1) for iHitTicks frames and
// counts in iHitCount, and the record's own step closes it. The hit blink is its flash tick, the hit sound
// phase its first short counter.
void CXBox::OnGetMsgHit(int iMsg, CXObj* pAttacker) {
    // The order of the steps matters: item use and the immunity exits come before any damage is
    // worked out, caps come before defence points, and HP changes last. Each early return drops
    // everything after it, so a hit refused near the top causes no shake, particles or sound from
    // the code below.
    if (!pAttacker) return;
    XBattleWorld* w = GetWorld();
    XAttackDamage damage, blank;
    auto* att = ObjCast<CXPlayer>(pAttacker);
    const int ag = pAttacker->m_iGroup;
    CXPlayer* pUnit = nullptr;
    // pUnit is the unit behind the hit: the attacker itself for groups 7, 9 and 10, the owner of
    // the shot for 11 and 12. It stays null when the attacker is no CXPlayer or the shot has no
    // owner.
    if (ag == 7 || ag == 9 || ag == 10)
        pUnit = att;
    else if ((ag == 11 || ag == 12) && att)
        pUnit = att->GetOwner();

    // An item that fires uses up the whole hit. The test sees the HP from before this hit, so a
    // hit from 40 % down to 25 % does not trigger a 30 % item; the next hit does, and then costs
    // no HP.
    if (OnHitAutoItems()) return;
    // Placed ahead of the exits below, so an invincible box makes this call even when the hit
    // itself is then ignored.
    if (att && !att->m_bNoCounter && m_bInvincible) SetDamagedShoot(pAttacker);
    if (m_fHPBarTick != 0) return;
    // While iBaseEnergy is 1 or 2, box 0 ignores every hit except the group 11 lightning, which is
    // recognised by its object name.
    if (m_iBoxIndex == 0 && w) {
        const bool bLightning = ag == 11 && pAttacker->GetCompareName(kEnemyLightning);
        if (!bLightning && (w->iBaseEnergy == 1 || w->iBaseEnergy == 2)) return;
    }

    // Starts the counter without restarting a running one. OnHitSideRules picks its sound from
    // this value, so it has to be at least 1 by then.
    if (m_iHitCountTick == 0) m_iHitCountTick = 1;
    damage.iMessage = iMsg;
    damage.pAttacker = pAttacker;
    IsDamaged(pAttacker, damage);
    // From here on the working value is the local fAP. The record keeps the figure from IsDamaged
    // until the heavy branch writes the reduced one back.
    float fAP = damage.fAP;
    // One hit may take at most 10 % of maximum HP, or 2.5 % behind a barricade, which has by then
    // already cut the damage to 5 %. With 10000 maximum HP, 3000 damage becomes 1000 unprotected;
    // behind a barricade it becomes 150, under the cap of 250. A maximum of 0 means no cap.
    if (m_iBoxType == ID_TYPE_BOX_BASE || m_iBoxType == ID_TYPE_BOX_DEFENCE) {
        const int bBarricade = SetBoxDefenseBarricadeAP(fAP, this, m_iSideGroup, m_vTransform);
        const float fCap = static_cast<float>(static_cast<double>(m_fHPMax) * (bBarricade ? 0.025 : 0.1));
        if (fCap != 0 && fAP > fCap) fAP = fCap;
    }
    // An invincible box goes on with zero damage so that its reactions still play, and leaves
    // further down before the flash and the HP change. With m_bPowerState5 set it skips the
    // reactions too.
    if (m_bInvincible) {
        fAP = 0;
        if (m_bPowerState5) return;
    }
    int bDefenceBroken = 0;
    // Hits without damage neither count nor open the window.
    if (fAP != 0) {
        XMotionDamage& window = m_XMotionDamage;
        ++window.iHitCount;
        window.iHitTicks = 5;
        // A hit inside a running window is counted and sets the ticks back to 5, but does no
        // damage. A stream of fast hits therefore costs HP once per window, not once per hit.
        if (window.iHit != 0) {
            fAP = 0;
        } else {
            window.iHit = 1;
            // Defence points absorb damage first and pass on the excess. With 300 points, 100
            // damage leaves 200 and costs no HP; with 50 points, 80 damage breaks the defence and
            // 30 goes on to HP.
            if (m_fDP != 0) {
                const double dp = static_cast<double>(m_fDP) - fAP;
                fAP = std::max(0.0f, fAP - static_cast<float>(m_fDP));
                // A remainder under one point counts as broken, since storing it as a whole number
                // would give 0 without raising the break flag: 100 points against 99.5 damage
                // breaks the defence.
                if (dp < 1) {
                    m_fDP = 0;
                    bDefenceBroken = 1;
                } else {
                    m_fDP = static_cast<int64_t>(dp);
                }
            }
        }
    }

    int bParticles = 0, bChanged = 0;
    if (m_iBoxType == ID_TYPE_BOX_MECHANIC) {
        if (pUnit) {
            // For a shot, att is the shot and pUnit its owner, so the flag is read from the shot.
            // The doubling also applies to the box's own loss: 200 damage becomes 400, and the
            // unit is given 120.
            if (att && att->m_bHitDown == 2) fAP *= 2;
            pUnit->m_fMechanicHitAP = 0.3f * fAP;
            plat::LogDebug("2. fAP, box-mechanic, %.2f", pUnit->m_fMechanicHitAP);
        }
        SetPlayWave(6, -1, 0, 3, -1);
    } else {
        // The effect words are set even when the damage has dropped to zero, for example inside a
        // running hit window.
        if (m_iBoxType == ID_TYPE_BOX_BASE) OnHitBaseWords(pAttacker);
        if (IsKindDebris(m_iBoxType)) {
            // With the flag clear the hit costs nothing and shows no particles, yet it still
            // reaches the flash and the parts check below.
            if (!m_bHitDebris) {
                fAP = 0;
            } else {
                if (m_bHitShake) {
                    m_iShakeTick = 1;
                    m_iShakeSize = 5;
                }
                SetParticleMotionHit(bChanged, pAttacker, blank);
                bParticles = 1;
            }
        } else if (IsKindHeavy(m_iBoxType)) {
            // The shake has to be started before the two calls below, because SetParticleMotionHit
            // and OnHitSideRules may both reset it to 0.
            m_iShakeTick = 1;
            m_iShakeSize = 10;
            SetParticleMotionHit(bChanged, pAttacker, blank);
            bParticles = 1;
            damage.fAP = fAP;
            // A result of 1 ends the hit with HP untouched, although shake and particles may
            // already have started.
            if (OnHitSideRules(pAttacker, damage, fAP)) return;
        } else {
            SetPlayWave(6, -1, 0, 3, -1);
        }
    }

    // Damage falls to a tenth when SetAttackChangeState has set bChanged and the attacker is
    // itself in its hit window: 500 becomes 50.
    if (bParticles && att && att->m_XMotionDamage.iHit != 0 && bChanged) fAP *= 0.1f;
    // A drawn attack that reaches the box breaks its guard for this hit, as on a unit.
    if ((ag == 9 || ag == 10) && att && att->SetDrawAttackEnableDistance(this, 0) && m_fHitChance != 0)
        m_fGuardBreak = 100;
    if (m_bInvincible) return;

    m_iHitFlashTick = 1;
    // In double: a float loses whole points above 2^24.
    m_fHP = static_cast<int64_t>(static_cast<double>(m_fHP) - static_cast<double>(fAP));
    // Runs after the subtraction, so the parts follow the new HP, and before OnHitDestroyed sets
    // it to 0. HP may be negative here.
    SetBoxDestroyPartsHP(bDefenceBroken);
    if (m_fHP > 0) return;
    OnHitDestroyed(pAttacker, pUnit);
}

// Only base boxes use items, and at most one fires per call. A return of 1 tells OnGetMsgHit to
// drop the hit.
int CXBox::OnHitAutoItems() {
    if (m_iBoxType != ID_TYPE_BOX_BASE) return 0;
    XBattleWorld* w = GetWorld();
    // Item lists are indexed by side: group 10 is list 0, group 9 is list 1. Any other group has
    // no list and gives up here.
    const int side = m_iSideGroup == 10 ? 0 : (m_iSideGroup == 9 ? 1 : -1);
    if (!w || side < 0) return 0;
    const double hp = static_cast<double>(m_fHP), full = static_cast<double>(m_fHPMax);
    const size_t n = w->vSideItems[side].size();
    for (size_t i = 0; i < n && i < w->vSideItems[side].size(); ++i) {
        XBattleWorld::XSideItem& it = w->vSideItems[side][i];
        if (it.bUsed) continue;
        // Kind 7 fires at 30 % HP or less, kind 15 at its own fRate. With 2000 full HP, kind 7
        // fires from 600 down, and kind 15 with fRate 0.5 from 1000 down.
        const bool bFire = (it.iKind == 7 && hp <= 0.3 * full) || (it.iKind == 15 && hp <= it.fRate * full);
        if (!bFire) continue;
        // The handler gets a copy, and the entry is looked up again by index afterwards, because a
        // handler that changes the vector would leave the reference it dangling. The item is
        // marked used even when no handler is set.
        XBattleWorld::XSideItem run = it;
        if (w->fnMoveSideItem) w->fnMoveSideItem(side, run);
        if (i < w->vSideItems[side].size()) w->vSideItems[side][i].bUsed = 1;
        return 1;
    }
    return 0;
}

// Raises a word in this box's row of m_XBattleGAS, depending on who hit it. Names alone do not
// decide: the nuclear explosion has the same name in groups 11 and 12, and the group selects the
// branch. The index check keeps the access within rows 0 to 5.
void CXBox::OnHitBaseWords(CXObj* pAttacker) {
    XBattleWorld* w = GetWorld();
    if (!w || m_iBoxIndex < 0 || m_iBoxIndex > 5) return;
    float* gas = w->m_XBattleGAS[m_iBoxIndex];
    const int g = pAttacker->m_iGroup;
    const auto Is = [&](const char* n) { return pAttacker->GetCompareName(n) != 0; };
    CXRenderCamera* cam = m_pXRenderCamera;
    if ((g == 12 && Is(kNuclearExp)) || (g == 13 && Is(kFxShoot12))) {
        gas[XBattleWorld::GAS_NUCLEAR] = 1;
    } else if (g == 12 && Is(kLightning)) {
        gas[XBattleWorld::GAS_LIGHTNING] = 1;
        // A camera that is already shaking is left alone, so repeated lightning does not restart
        // the shake or the vibration.
        if (cam && cam->m_iShakeTick == 0) {
            cam->SetCamShake(10, PVRTVec3(30, 15, 0));
            cam->SetDeviceVibrate(0.2f);
        }
    } else if ((g == 11 || g == 12) && Is(kAirFighter)) {
        gas[XBattleWorld::GAS_AIRFIGHTER] = 1;
    } else if (g == 11 && Is(kNuclearExp)) {
        gas[XBattleWorld::GAS_NUCLEAR] = 1;
        if (m_iBoxIndex == 0 && !w->bTipShown && w->m_iTipTick == 0) {
            w->bTipShown = 1;
            w->RaiseHint(6);
        }
    } else if (g == 11 && Is(kEnemyLightning)) {
        gas[XBattleWorld::GAS_LIGHTNING] = 1;
        // The hint is raised while the counter is 0, 1 or 2, so it stops once three have been
        // counted. It also waits until no other tip is shown or ticking. The new count is then
        // handed to fnSaveOptionsExt if one is set.
        if (m_iBoxIndex == 0 && w->iLightningTips <= 2 && !w->bTipShown && w->m_iTipTick == 0) {
            w->bTipShown = 1;
            w->RaiseHint(6);
            ++w->iLightningTips;
            if (w->fnSaveOptionsExt) w->fnSaveOptionsExt();
        }
    }
}

// Returns 1 when the hit must not cost HP, 0 when it goes on. Boxes of a group other than 9 or 10
// pass both side blocks and just get the sound at the end.
int CXBox::OnHitSideRules(CXObj* pAttacker, const XAttackDamage& damage, float& fAP) {
    XBattleWorld* w = GetWorld();
    if (!w) return 0;
    if (m_iSideGroup == 9) {
        const int m = w->iGameMode, st = w->iStageType;
        // Modes 3, 4 and 7 drop every hit on a group 9 heavy box. Modes 0 and 6 do so for stage
        // types 1, 5 and 10, and for type 12 unless iStage12Switch is set and the box is drawn.
        bool bDrop = m == 3 || m == 4 || m == 7;
        if ((m == 0 || m == 6) && (st == 1 || st == 5 || st == 10)) bDrop = true;
        if ((m == 0 || m == 6) && st == 12 && !(w->iStage12Switch && m_bDraw)) bDrop = true;
        if (bDrop) return 1;
        // Once the game is over, the shake started by the caller and the side's hit tick are
        // cleared, so the base comes to rest. The group 10 branch does the same on stage clear.
        if (w->iGameOver != 0) {
            m_iShakeTick = 0;
            w->m_iEnemyBaseHitTick = 0;
            return 1;
        }
        // The scene's hit window of the side: a running window is not started again.
        if (w->m_iEnemyBaseHitTick == 0) w->m_iEnemyBaseHitTick = 1;
        const auto* s = ObjCast<const CXShoot>(pAttacker);
        const auto* b = ObjCast<const CXBox>(pAttacker);
        // Shots marked m_bNoDamageNumber and boxes with m_bBaseActive hit without a number.
        if (!(s && s->m_bNoDamageNumber) && !(b && b->m_bBaseActive)) {
            // The const record is copied so that the number shows the damage left after cap, hit
            // window and defence points.
            XAttackDamage shown = damage;
            shown.fAP = fAP;
            OnCreateID(damage.bCritical ? ID_CREATE_FX_FONT_CRITICAL : ID_CREATE_FX_FONT_DAMAGE, &shown);
        }
    } else if (m_iSideGroup == 10) {
        if (w->iStageClear != 0) {
            m_iShakeTick = 0;
            w->bPlayerBaseHit = 0;
            w->m_iBaseHitTick = 0;
            return 1;
        }
        w->bPlayerBaseHit = 1;
        if (w->m_iBaseHitTick == 0) w->m_iBaseHitTick = 1;
    }
    // Indexed by the hit counter; 0 means silence. Ticks 1, 3, 5, 7 and 9 play waves 6, 11, 21, 40
    // and 42, so hits at different moments of one count sound different.
    static const int kTickWave[10] = {0, 6, 0, 11, 0, 21, 0, 40, 0, 42};
    if (m_iHitCountTick >= 1 && m_iHitCountTick <= 9 && kTickWave[m_iHitCountTick] != 0) {
        const float v = CXMusic::ms_pSingleton ? CXMusic::ms_pSingleton->m_fVolumeFx * 0.5f : 0.5f;
        SetPlayWave(kTickWave[m_iHitCountTick], -1, 0, 0, v);
    }
    return 0;
}

// Called once HP is 0 or less. Debris and item come first, then the score, and removal last,
// because the earlier steps still read this box's position, sprite and scale.
void CXBox::OnHitDestroyed(CXObj* pAttacker, CXPlayer* pUnit) {
    XBattleWorld* w = GetWorld();
    m_fHP = 0;
    m_iShakeTick = 0;
    m_vDrawOffset = PVRTVec3();
    if (IsKindDebris(m_iBoxType) && m_bHitDebris) {
        const int g = pAttacker->m_iGroup;
        auto* att = ObjCast<CXPlayer>(pAttacker);
        CXPlayer* pDestroyer = nullptr;
        // The side falls back to 10 when no unit can be traced. A shot counts for its owner's
        // group, and a group 7 box for its own side group; in that last case there is no
        // destroyer.
        int side = 10;
        if (g == 9 || g == 10) {
            pDestroyer = att;
            side = g;
        } else if (g == 11 || g == 12) {
            pDestroyer = att ? att->GetOwner() : nullptr;
            side = pDestroyer ? pDestroyer->m_iGroup : 10;
        } else if (g == 7) {
            const auto* b = ObjCast<const CXBox>(pAttacker);
            side = b ? b->m_iSideGroup : 10;
        }
        CreateDebrisShot(pAttacker, pDestroyer, side);
        ReleaseItem(pAttacker, pDestroyer);
    }
    if (m_iBoxType == ID_TYPE_BOX_BASE && w && w->iGameMode == 5 && w->iStageClear == 0 && w->iGameOver == 0) {
        const int g = pAttacker->m_iGroup;
        const auto* att = ObjCast<const CXPlayer>(pAttacker);
        // Mode 5's score (the parameter block's, which its result shows) counts 1000 for the base.
        if (g == 9 || g == 10 || ((g == 11 || g == 12) && att && att->GetOwner()))
            w->m_iModeCounter[5] = SaturatingAdd(static_cast<int64_t>(w->m_iModeCounter[5]), int64_t{1000});
    }
    (void)pUnit;
    // A base or defence object is destroyed in two stages. The first time, m_iDisappearTick is 0
    // and it is hidden but kept; once the tick is set, a further destruction takes this branch and
    // sends the removal without paying the reward again.
    const bool bKept = m_iBoxType == ID_TYPE_BOX_BASE || m_iBoxType == ID_TYPE_BOX_DEFENCE;
    if (!bKept || m_iDisappearTick != 0) {
        OnSendMessage(MSG_REMOVE, pAttacker);
        return;
    }
    // First destruction of a base or defence object: hidden and released, but kept in the world.
    m_bEnable = m_bDraw = m_bVisible = 0;
    m_iDisappearTick = m_iCurTick;
    // Must be set before MSG_REMOVE goes out below, since it marks that removal as one that keeps
    // the object.
    m_bKeepOnRemove = 1;
    EarnBattleGAS();
    OnSendMessage(MSG_REMOVE, pAttacker);
}

void CXBox::EarnBattleGAS() {
    XBattleWorld* w = GetWorld();
    if (!w) return;
    // The reward goes to the opposing side: a destroyed group 9 box pays row 0, any other pays row
    // 1.
    const int r = m_iSideGroup == 9 ? 0 : 1; // the side that receives
    const int64_t level = r == 0 ? w->m_fEarnLVPlayer : w->m_fEarnLVEnemy;
    const float bonus = r == 0 ? w->m_fEarnRatePlayer : w->m_fEarnRateEnemy;
    // Grows with stage and level. At level 3, stage 0 gives 6 and stage 2 gives 2 * 11 * 3 = 66.
    const float rate = 2.0f * (1 + 5 * static_cast<float>(w->m_iBattleSelectedStage)) * static_cast<float>(level);
    float earn = XBattleWorld::GetEarnBattleGAS(static_cast<float>(m_fHPMax), rate);
    // This is the receiver's own base, not the destroyed box. Without one, level 0 is used and the
    // limit is the full capacity.
    const auto* first = ObjCast<const CXBox>((r == 0 ? w->pPlayerBase : w->pEnemyBase).Get());
    const float lvl = first ? static_cast<float>(first->m_iBoxLevel) : 0;
    const float cap = w->m_XBattleGAS[r][XBattleWorld::GAS_CAPACITY];
    // The limit shrinks by 7 % of capacity per base level, down to a floor of 15 %: level 5 gives
    // 65 %, level 13 would give 9 % and gets 15 %.
    const float limit = std::max(0.15f, 1 - 0.07f * lvl) * cap;
    // Earnings above the limit are not kept as they are. They are replaced by the limit plus what
    // the earning function returns for the limit itself.
    if (earn > limit) earn = limit + XBattleWorld::GetEarnBattleGAS(limit, rate);
    // The bonus is a percentage, so 200 with a bonus of 25 becomes 250. It is added after the
    // limit, which leaves the clamp to 1..2000 as the last bound.
    if (bonus != 0) earn += earn * bonus * 0.01f;
    earn = std::clamp(earn, 1.0f, 2000.0f);
    // A full first row ends the payout for the whole side, even if its other rows have room.
    if (w->m_XBattleGAS[r][XBattleWorld::GAS_AMOUNT] >= cap) return;
    // The same amount goes to every second row, 0, 2, 4 or 1, 3, 5, each held to its own capacity.
    for (int i = r; i < 6; i += 2) {
        float* g = w->m_XBattleGAS[i];
        g[XBattleWorld::GAS_AMOUNT] = std::min(g[XBattleWorld::GAS_AMOUNT] + earn, g[XBattleWorld::GAS_CAPACITY]);
    }
}

// Turns the destroyed box into a shot that uses the box's own sprite. Type 444 throws one
// regardless of m_bThrowDebris; the other types need that flag.
void CXBox::CreateDebrisShot(CXObj* pAttacker, CXPlayer* pDestroyer, int iSide) {
    const bool bHydrant = m_iType == 444;
    if (!bHydrant && !m_bThrowDebris) return;
    auto* s = ObjCast<CXShoot>(CreateObject(iSide == 9 ? 426 : 425));
    if (!s) return;
    s->SetXSprite(m_pXSprite, m_pBitmap);
    s->SetMotion(GetMotion() + 1);
    // The shot starts at ground height, whatever the box's own y.
    s->m_vTransform = PVRTVec3(m_vTransform.x, c_fGround, m_vTransform.z);
    s->m_vScale = m_vScale;
    s->m_bBlockShoot = 1;
    s->m_iHitType = 2;
    s->m_iShooterGroup = iSide;
    s->m_iShootMotion = 10;
    s->m_bAttackDown = 1;
    s->m_bAttackRush = 1;
    s->m_bAreaCheck = 0;
    s->m_bReleaseSpark = 0;
    s->m_bAnimationEnd = 0;
    s->m_vRotateDelta.z = 0;
    // ResetTargetAP reads this: a shot whose creator group is 7 can do no more than 0.1 % of a
    // box's maximum HP.
    s->m_iCreatorGroup = m_iGroup;
    s->SetFlip(pAttacker->IsFlip());
    if (bHydrant) {
        s->m_fAP = 10;
        s->m_fHP = static_cast<int64_t>(CXShoot::GetBattleShootRateHP(10, 1));
        s->m_iLifeTick = 300;
        s->m_bAnimationHold = 0;
        s->m_bReleaseFX = 1;
        s->m_iHitFilter = 1;
        s->m_vParallax = m_vParallax;
        s->SetName("Shoot_FireHydrant");
    } else {
        const auto* a = ObjCast<const CXPlayer>(pAttacker);
        const int g = pAttacker->m_iGroup;
        const bool bFromShotOrBox = g == 7 || g == 11 || g == 12;
        // Shots and boxes pass on their own AP, while a direct hit by a unit uses the box's
        // maximum HP, as does an AP of 0. The debris gets 5 % of it: a 4000 HP box struck directly
        // throws a shot with 200 AP.
        int64_t base = (a && bFromShotOrBox) ? a->m_fAP : 0;
        if (base == 0) base = m_fHPMax;
        s->m_fAP = static_cast<int64_t>(0.05 * static_cast<double>(base));
        s->m_fHP = static_cast<int64_t>(CXShoot::GetBattleShootRateHP(static_cast<float>(s->m_fAP), 1));
        s->m_iLifeTick = 0;
        s->m_bAnimationHold = 1;
        s->m_bReleaseFX = 0;
        s->m_iTypeSwap = s->GetMotion();
        s->m_XMotionDamage.vJump = PVRTVec3(pAttacker->IsFlip() ? -16.0f : 16.0f, -15, 0);
        s->SetName("Shoot_CollideBottom");
    }
    // Without a destroyer no owner is set here, and m_iShooterGroup alone carries the side.
    if (pDestroyer) {
        s->SetOwner(pDestroyer);
        s->SetShootTargetHierarchy();
    }
}

void CXBox::ReleaseItem(CXObj* pAttacker, CXPlayer* pDestroyer) {
    XBattleWorld* w = GetWorld();
    const float k = m_vScale.x;
    if (m_iBoxType == ID_TYPE_BOX_ITEM_SPRITE) {
        // No sprite for m_iTypeSwap means no drop; the box is still removed by the caller.
        VXSPRITE* sprite = w ? w->FindItemSprite(m_iTypeSwap) : nullptr;
        if (!sprite) return;
        CXFx* fx = CreateEffect();
        if (!fx) return;
        const float dir = IsFlip() ? -1.0f : 1.0f;
        fx->Create2D(sprite);
        fx->SetMotion(m_iItemMotion);
        fx->m_vTransform = m_vTransform + PVRTVec3(45 * k * dir, -125 * k, -0.15f);
        fx->m_vScale = m_vItemScale;
        fx->m_bHoldLastFrame = 1;
        fx->m_bDeleteAnimationEnd = 0;
        fx->m_bEnable = 1;
        fx->m_bGroundCollide = 1;
        fx->m_iDeleteTick = 0;
        fx->m_iDropLife = 6000;
        fx->SetFlight(PVRTVec3(7 * dir, -7, 0));
        fx->m_bFaceMove = 0;
        fx->m_iTypeSwap = m_iTypeSwap;
        fx->m_iDropTargetGroup = m_iDropTargetGroup;
        // The last name set wins: a drop life overrides a drop value, which overrides the plain
        // item name.
        fx->SetName("BoxItem_Item01");
        if (m_iDropValue != 0) fx->SetName("Enemy21_Boom03");
        if (m_iDropLife != 0) fx->SetName("BoxItem_Weapon01");
        if (CXObj* o = fx->OnCreateID(ID_CREATE_FX_SHADOW, nullptr)) o->m_vScale = fx->m_vScale;
        return;
    }
    if (m_iBoxType != ID_TYPE_BOX_ITEM_SHEET || pAttacker->m_iGroup == 7) return;
    // Drop group 9 makes the box ignore its destroyer.
    if (m_iDropTargetGroup == 9) pDestroyer = nullptr;
    // A group 9 destroyer gets no object in the world. Its item is reported as an index from 0 to
    // 12: type 660 gives 6, types above 666 give 12 and types below 654 give 0.
    if (pDestroyer && pDestroyer->m_iGroup == 9) {
        const int k2 = m_iTypeSwap < 654 ? 0 : std::min(m_iTypeSwap, 666) - 654;
        if (w && w->fnSetEnemyItems) w->fnSetEnemyItems(k2);
        return;
    }
    auto* item = ObjCast<CXPlayer>(CreateObject(m_iTypeSwap));
    if (!item) return;
    float dir = IsFlip() ? -1.0f : 1.0f;
    // The item starts on the side of the box away from its destroyer; without one, the box's own
    // flip decides.
    if (pDestroyer) dir = pDestroyer->m_vTransform.x <= m_vTransform.x ? 1.0f : -1.0f;
    item->m_bFaceMove = 0;
    item->m_vTransform = m_vTransform + PVRTVec3(45 * k * dir, -125 * k, -0.15f);
    item->m_vScale = PVRTVec3(1, 1, 1);
    item->m_XMotionDamage.vJump = PVRTVec3(IsFlip() ? -7.0f : 7.0f, -7, 0);
}

// Looks for a living, enabled type 499 box of the same side that stands in front of the victim.
// Returns 1 when it has reduced fAP, which also makes the caller use the lower cap.
int CXBox::SetBoxDefenseBarricadeAP(float& fAP, CXObj* pVictim, int iSide, PVRTVec3 vPos) {
    CXObjManager* m = pVictim ? pVictim->m_pXObjManager : nullptr;
    if (!m || (iSide != 9 && iSide != 10)) return 0;
    const std::vector<CXObj*> snapshot = m->m_listObj[7];
    for (CXObj* o : snapshot) {
        auto* b = ObjCast<CXBox>(o);
        if (!b || b == pVictim || !b->m_bEnable || b->m_fHP == 0 || b->m_iType != 499 || b->m_iSideGroup != iSide)
            continue;
        const float dx = b->m_vTransform.x - vPos.x;
        // Front is +x for side 10 and -x for side 9. A side 10 victim at x 1000 is covered by a
        // barricade at 1800, but not by one at 900 or 2300.
        const bool bFront = iSide == 10 ? dx > 0 : dx < 0;
        if (!bFront || std::fabs(dx) > 1200 || std::fabs(b->m_vTransform.y - vPos.y) > 300) continue;
        // The search ends at the first match, so several barricades do not multiply: 400 damage
        // becomes 20 however many stand there.
        fAP *= 0.05f;
        return 1;
    }
    return 0;
}

// bForceEffect plays the break effect even when no slot switched. A box without modules leaves at
// once, forced or not.
void CXBox::SetBoxDestroyPartsHP(int bForceEffect) {
    if (!m_pXModule || m_iModuleCount <= 0) return;
    const XPartsRow* row = (m_iType >= 493 && m_iType <= 552) ? FindPartsRow(m_iType) : nullptr;
    bool bBreak = false;
    if (row) {
        // With a maximum HP of 0 the raw HP stands in for the percentage, which avoids the
        // division.
        const double p = m_fHPMax != 0 ? static_cast<double>(m_fHP) * 100 / static_cast<double>(m_fHPMax)
                                       : static_cast<double>(m_fHP);
        if (p > 0 && p < 45) {
            bool bSwitched = false;
            // ApplyRule stands on the left of the or, so the second rule is still tried after the
            // first has switched.
            for (const XPartsRule& r : row->low)
                bSwitched = ApplyRule(this, r) || bSwitched;
            bBreak = bBreak || bSwitched;
        }
        if (p <= 0)
            for (const XPartsRule& r : row->zero)
                ApplyRule(this, r);
        // Also reached at zero HP when the box skipped the earlier bands. For type 550, a drop
        // from 60 % to 10 % runs the low rule, which shows slot 3, and then the twenty rule, which
        // hides it again, all in one call with one break effect.
        if (p <= 20 && row->bTwenty && !m_bPartsDestroyed) {
            m_bPartsDestroyed = 1;
            bBreak = true;
            ApplyRule(this, row->twenty);
            if (row->bHideRest && m_iModuleCount >= 3)
                for (int i = 2; i < m_iModuleCount; ++i)
                    m_pXModule[i].bDisable = 1;
        }
    }
    if (bBreak || bForceEffect) PlayBreakEffect();
}

// Scatters up to 50 puffs over the collide box, centred on the position. An effect that cannot be
// created is skipped, so the cloud gets thinner but the loop goes on.
void CXBox::PlayBreakEffect() {
    SetPlayWave(49, -1, 0, 3, -1);
    CreateDebris(20, true);
    const float w = m_vCollide.x, h = m_vCollide.y;
    for (int i = 0; i < 50; ++i) {
        CXFx* fx = CreateEffect();
        if (!fx) continue;
        const float px = m_vTransform.x - w / 2 + static_cast<float>(RandMod(static_cast<int>(w)));
        const float py = m_vTransform.y - h / 2 + static_cast<float>(RandMod(static_cast<int>(h)));
        fx->m_vTransform = PVRTVec3(px, py, m_vTransform.z - 0.15f);
        // Two separate draws select one of four looks, and the size and rise speed below go with
        // the look. When both succeed, the scale runs from 0.525 to 1.425 and the speed from -2.5
        // to -7.
        const bool a = CXSurface::IsRandom(100, 60);
        const bool b = CXSurface::IsRandom(100, 80);
        float sc, vy;
        if (a && b) {
            fx->Create2D(604);
            fx->SetMotion(0);
            sc = 1.5f * (0.35f + 0.1f * static_cast<float>(std::rand() % 7));
            vy = -static_cast<float>(std::rand() % 10 + 5) * 0.5f;
        } else if (a) {
            fx->Create2D(604);
            fx->SetMotion(3);
            sc = 0.5f;
            vy = -static_cast<float>(std::rand() % 10 + 5) * 0.5f;
        } else if (b) {
            fx->Create2D(604);
            fx->SetMotion(1);
            sc = 1.5f * (0.4f + 0.1f * static_cast<float>(std::rand() % 7));
            vy = -static_cast<float>(std::rand() % 6 + 3) * 0.5f;
        } else {
            fx->Create2D(628);
            fx->SetMotion(2);
            sc = 0.4f + 0.1f * static_cast<float>(std::rand() % 7);
            vy = -static_cast<float>(std::rand() % 6 + 3);
        }
        fx->m_vScale = PVRTVec3(sc, sc, sc);
        fx->m_vMoveDelta.y = vy;
        fx->m_iDeleteTick = 0;
        fx->m_bDeleteAlpha = 1;
    }
}

// Handles the attacker's side of the contact first, then the box's pieces. bChanged is passed on
// to SetAttackChangeState and read back by OnGetMsgHit to cut the damage.
void CXBox::SetParticleMotionHit(int& bChanged, CXObj* pAttacker, XAttackDamage& /*damage*/) {
    if (!pAttacker) return;
    auto* att = ObjCast<CXPlayer>(pAttacker);
    const int g = pAttacker->m_iGroup;
    if (att && (g == 7 || g == 9 || g == 10)) att->SetAttackChangeState(bChanged, this, 0);
    CXPlayer* owner = nullptr;
    int iMotion = 0;
    if (att && (g == 9 || g == 10)) {
        owner = att;
        iMotion = att->GetMotion();
    } else if (const auto* s = ObjCast<const CXShoot>(pAttacker); s && s->GetOwner()) {
        owner = s->GetOwner();
        // For a shot the motion that launched it is used, because the attack lookup below is made
        // on the owner.
        iMotion = s->m_iShootMotion;
    }
    // A reach that is already non-zero is left alone, so later contacts do not recompute it while
    // it stands.
    if (owner && owner->m_pXStatePlayer && owner->IsAnimationAttack(iMotion) && owner->m_fAttackReachLeft == 0) {
        const XAttack* rec = owner->m_pXStatePlayer->GetAttack(owner->GetAttackID(iMotion));
        if (rec && rec->iFinishAttack == 3) {
            const float d = std::fabs(owner->m_vTransform.x - m_vTransform.x);
            // The distance is stored first and replaced by the remaining reach when the box is
            // within range: with fMaxDist 500, a distance of 320 leaves 180 and sets pose 28,
            // while 600 stays 600 and leaves the pose alone.
            owner->m_fAttackReachLeft = d;
            if (d < rec->fMaxDist) {
                owner->m_fAttackReachLeft = rec->fMaxDist - d;
                owner->m_iPoseKind = 28;
            }
        }
    }
    const XBattleWorld* w = GetWorld();
    if (IsKindDebris(m_iBoxType) && m_bHitDebris) {
        if (m_iType == 495) {
            PVRTVec4 blood;
            if (w) w->GetPlayerBloodColor(15, blood);
            if (m_iHitCountTick % 2 == 0)
                if (CXFx* fx = CreateOwnPiece(-1, 0, 0)) {
                    fx->Create2D(603);
                    fx->SetMotion(0);
                    fx->SetName("FX_PARTICLE05_01");
                    fx->m_vScale = m_vScale;
                    fx->m_XRenderDESC.vColor = blood;
                    fx->SetDeleteAlpha(2);
                }
            if (m_iCurTick % 2 == 0)
                if (CXFx* fx = CreateOwnPiece(-1, 0, 0)) {
                    fx->Create2D(603);
                    fx->SetMotion(3);
                    fx->m_vScale = m_vScale * 0.8f;
                    fx->SetDeleteAlpha(2);
                }
            return;
        }
        CreateOwnPiece(m_iType == 501 ? 15 : m_iDebrisMotion + 3, 0, 0);
        CreateDebrisPiece();
        return;
    }
    if (m_iBoxType != ID_TYPE_BOX_BASE) return;
    const bool bCounted = g == 7 || (g >= 9 && g <= 12);
    if (bCounted) {
        // Takes back the shake that OnGetMsgHit has just started.
        if (m_bNoShake) m_iShakeTick = 0;
        ++m_iHitFxCount;
        // The first five counted hits make pieces. From the sixth on the box is marked full and
        // nothing more is created, which bounds the number of effects under rapid fire.
        if (m_iHitFxCount > 5) {
            m_bHitFxFull = 1;
            return;
        }
    }
    if (bCounted && m_iType == 544) {
        if (CXFx* fx = CreateOwnPiece(25, 0, c_fGround - static_cast<float>(std::rand() % 60)))
            CreateSmokePuffs(fx->m_vTransform);
        return;
    }
    const int iLimit = m_iType == 546 ? 13 : (m_iType == 545 ? 8 : 5);
    if (CXFx* fx = CreateOwnPiece(25, iLimit, 0)) {
        fx->SetName("Enemy27_Boom01");
        CreateSmokePuffs(fx->m_vTransform);
    }
    CreateDebrisPiece();
}

// iMotion below 0 leaves the sprite to the caller, iFrameLimit 0 allows all frames, and fY 0 means
// a random height, so a fixed height of exactly 0 cannot be asked for. May return null.
CXFx* CXBox::CreateOwnPiece(int iMotion, int iFrameLimit, float fY) {
    CXFx* fx = CreateEffect();
    if (!fx) return nullptr;
    const float s = IsFlip() ? -1.0f : 1.0f;
    const float k = m_vScale.x;
    const int w = static_cast<int>(m_vCollide.x), h = static_cast<int>(m_vCollide.y);
    const int c = DepthSpread(m_vCollide);
    if (iMotion >= 0) {
        fx->SetXSprite(m_pXSprite, m_pBitmap);
        fx->SetMotion(iMotion);
        const int n = iFrameLimit > 0 ? iFrameLimit : fx->m_iFrameCount;
        // A random starting frame keeps pieces of the same motion from looking alike.
        fx->SetFrame(RandMod(n));
    }
    // A zero extent gives offset 0 instead of a division by zero.
    const float x = m_vTransform.x + s * (0.5f * static_cast<float>(w) - static_cast<float>(RandMod(w))) * k;
    float y = m_vTransform.y + static_cast<float>(std::rand() % 60 - 30 - h / 2) * k;
    if (fY != 0) y = fY;
    const float z = m_vTransform.z - 0.15f + k * (static_cast<float>(RandMod(c)) - 0.5f * static_cast<float>(c));
    fx->m_vTransform = PVRTVec3(x, y, z);
    const PVRTVec3 base = m_vFXOffset.x != 0 ? m_vFXOffset : m_vScale.Get();
    const float add = static_cast<float>(std::rand() % 10 + 1) * 0.01f;
    // The scale follows the box up to 0.7: a box scale of 0.5 gives 0.35, and 2 still gives 0.7.
    // The random addition is between 0.01 and 0.10.
    const float f = std::min(0.7f, 0.7f * k);
    fx->m_vScale = PVRTVec3(base.x * f + add, base.y * f + add, base.z * f + add);
    // Pieces fly against the box's facing, at 4 to 11 sideways, and get a y speed of -11 to -15.
    const float vx = -s * static_cast<float>(4 + std::rand() % 8), vy = -static_cast<float>(11 + std::rand() % 5);
    fx->SetFlight(PVRTVec3(vx, vy, static_cast<float>(std::rand() % 8 - 4)));
    SetOwnPieceEnd(fx);
    return fx;
}

void CXBox::SetOwnPieceEnd(CXFx* fx) const {
    if (CXSurface::IsRandom(100, 30)) {
        (std::rand() % 2 ? fx->m_vRotateDelta.x : fx->m_vRotateDelta.y) = static_cast<float>(std::rand() % 50);
    } else {
        fx->m_vRotateDelta.z = static_cast<float>(std::rand() % 60 - 30);
        // A roll of exactly 0 would leave the piece without spin, so it gets m_bRotatePath
        // instead.
        if (fx->m_vRotateDelta.z == 0) fx->m_bRotatePath = 1;
    }
    fx->m_iDeleteTick = 30;
    fx->m_bEnable = 1;
    fx->SetFlip(IsFlip());
    fx->m_bHoldLastFrame = 1;
    fx->m_bCollideLanding = 1;
    fx->m_bDeleteAlpha = 1;
    fx->SetDeleteAlpha(19);
}

// Unlike CreateOwnPiece this takes its look from sprite 621, and spreads x and y over the whole
// collide box without applying the box scale.
void CXBox::CreateDebrisPiece() {
    CXFx* fx = CreateEffect();
    if (!fx) return;
    const float s = IsFlip() ? -1.0f : 1.0f;
    const float k = m_vScale.x;
    const int w = static_cast<int>(m_vCollide.x), h = static_cast<int>(m_vCollide.y);
    const int c = DepthSpread(m_vCollide);
    fx->Create2D(621);
    fx->SetMotion(std::rand() % 3);
    const float x = m_vTransform.x - 0.5f * static_cast<float>(w) + static_cast<float>(RandMod(w));
    const float y = m_vTransform.y - 0.5f * static_cast<float>(h) + static_cast<float>(RandMod(h));
    const float z = m_vTransform.z - 0.15f + k * (static_cast<float>(RandMod(c)) - 0.5f * static_cast<float>(c));
    fx->m_vTransform = PVRTVec3(x, y, z);
    const float sc = std::min(0.7f, 0.7f * k) + 0.003f * static_cast<float>(std::rand() % 100);
    fx->m_vScale = PVRTVec3(sc, sc, sc);
    fx->SetFlip(std::rand() % 2);
    const float vx = -s * static_cast<float>(4 + std::rand() % 8), vy = -static_cast<float>(6 + std::rand() % 5);
    fx->SetFlight(PVRTVec3(vx, vy, static_cast<float>(std::rand() % 8 - 4)));
    SetRestingPiece(fx);
    if (CXSurface::IsRandom(100, 30))
        (std::rand() % 2 ? fx->m_vRotateDelta.x : fx->m_vRotateDelta.y) = static_cast<float>(std::rand() % 50);
    else
        fx->m_vRotateDelta.z = static_cast<float>(std::rand() % 50);
    // Some pieces jump to their last frame; the max keeps the index at 0 when the sprite has no
    // frames.
    if (CXSurface::IsRandom(100, 50)) fx->SetFrame(std::max(0, fx->m_iFrameCount - 1));
}

// Makes two puffs at one point: a large slow one (scale 0.42 to 1.14, speed -0.5 to -1.4) and a
// small quick one (0.175 to 0.475, -2.5 to -7), both times fScale for the size.
void CXBox::CreateSmokePuffs(const PVRTVec3& vAt, float fScale) {
    for (int i = 0; i < 2; ++i) {
        CXFx* fx = CreateEffect();
        if (!fx) continue;
        fx->Create2D(604);
        fx->SetMotion(i == 0 ? 0 : 3);
        fx->m_vTransform = vAt;
        const float sc = fScale * (i == 0 ? 1.2f : 0.5f) * (0.35f + 0.1f * static_cast<float>(std::rand() % 7));
        fx->m_vScale = PVRTVec3(sc, sc, sc);
        fx->m_vMoveDelta.y = -static_cast<float>(std::rand() % 10 + 5) * (i == 0 ? 0.1f : 0.5f);
        fx->m_iDeleteTick = 0;
        fx->m_bDeleteAlpha = 1;
    }
}

// Applies its limits from narrow to general. With 50000 maximum HP, a shot created by group 7 does
// at most 50 and any other attack at most 5000; an m_fDamageMax of 1200 would lower that to 1200,
// and 0 there means no fixed limit.
void CXBox::ResetTargetAP(float& fAP, CXObj* pAttacker, XAttackDamage* /*pDamage*/) {
    const double full = static_cast<double>(m_fHPMax);
    if (const auto* a = ObjCast<const CXPlayer>(pAttacker); a && a->IsGroupShoot() && a->m_iCreatorGroup == 7)
        fAP = static_cast<float>(std::min<double>(fAP, full * 0.001));
    if (fAP != 0) fAP = static_cast<float>(std::min<double>(fAP, full * 0.1));
    if (m_fDamageMax != 0) fAP = std::min(fAP, m_fDamageMax);
}
