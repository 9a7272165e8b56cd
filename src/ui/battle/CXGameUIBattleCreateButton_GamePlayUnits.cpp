// Game-play events on single units: new-unit buffs and super armour, reinforcements at low base health
// and the guard release.
#include "ui/battle/GamePlayEvents.h"

#include "battle/core/CXPlayer.h"
#include "constants/LayoutConstants.h"
#include "stage/CXGameUIStage.h"
#include "stage/StageUnitCodes.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gameplay {

namespace {

using Button = CXGameUIBattleCreateButton;

// Ground height for created units. A unit that flies is placed at c_fGroundY - m_fAir, so a
// smaller y is higher up.
constexpr float c_fGroundY = 1728.0f;

// Either kind being non-zero makes a guard. The buff and armour events skip guards, and once
// OnMoveGuardRelease has cleared the kinds the same unit counts as an ordinary one.
bool IsGuard(const CXPlayer& u) { return u.m_iProduceKind2 != 0 || u.m_iProduceKind != 0; }

// Takes the running counter first and its limit second. Callers here start at 1, because a counter
// of 0 means not frozen, as the test in OnMoveSuperArmor shows.
void SetFreeze(CXPlayer& u, int a, int b) {
    u.m_iFreezeTick = a;
    u.m_iFreezeTickMax = b;
}

// The wait for unit type w8, as a producer waits (its cool-down writes have no use for an event).
void WaitForUnit(XGamePlayContext& c) {
    Button& e = c.e;
    const int id = static_cast<int>(c.W8());
    for (Button* b : EnemyUnitButtons(c.scene)) {
        // The first producer that matches and has count left decides the result, since the body
        // returns on both outcomes.
        if (b == &e || b->m_iTypeBase != ID_GROUP_BASE_ENEMY01 || !IsProducer(*b) || b->m_iID != id) continue;
        // A producer whose limited count is used up no longer blocks; the search goes on and may
        // end at the live units below.
        if (!b->m_bCountLimit || b->m_vIndexSaved.z == 0) continue;
        // With w13 at 2 and a count of 5 the wait goes on; once the count has come down to 2 it
        // ends. A w13 of 0 or less waits for as long as the producer has count left.
        if (c.W13() <= 0 || c.W13() < b->m_vIndexSaved.z) return;
        c.W8() = 0;
        if (c.W12() > 0) {
            e.m_iStartTick = static_cast<int>(c.W12() + static_cast<float>(e.m_iTick));
            c.W12() = 0;
        }
        return;
    }
    // No producer is left to wait for, but a living unit of the type still holds the event.
    for (CXPlayer* u : c.LiveUnits(9))
        if (u->m_iType == id) return;
    // Calls that find neither producer nor unit are counted, and they need not follow one another.
    // The first 29 keep a positive w8 waiting; the 30th gives up and clears it.
    const int old = e.m_iRetryCount++;
    if (old < 29 && c.W8() > 0) return;
    if (c.W8() > 0) c.W8() = 0;
    if (c.W12() > 0) {
        e.m_iStartTick = static_cast<int>(c.W12() + static_cast<float>(e.m_iTick));
        if (c.W8() == -1)
            c.W8() = -2;
        else if (c.W8() == -2)
            c.W8() = -1;
    }
}

// Freeze and protection frames of the three guard kinds 26, 27, 28.
constexpr int c_iGuardHoldFrames[] = {270, 240, 210};

} // namespace

// Buffs ordinary enemy units as they appear between the start and end ticks. Units already on the
// field when the window opens are past tick 3 and get nothing.
void OnMoveUnitBuff(XGamePlayContext& c) {
    Button& e = c.e;
    if (e.m_iStartTick == 0 || e.m_iEndTick == 0 || c.t < e.m_iStartTick) return;
    if (c.t > e.m_iEndTick) {
        End(e);
        return;
    }
    for (CXPlayer* u : c.LiveUnits(9)) {
        // The test is for exactly tick 3, so that the additions below are not piled up on a unit
        // call after call.
        if (IsGuard(*u) || u->m_iCurTick != 3) continue;
        if (c.W14() != 0) u->m_fLV = static_cast<int64_t>(static_cast<double>(u->m_fLV) + c.W14());
        if (c.W15() != 0) {
            // w15 is a percentage added to both rates: 20 turns a rate of 1.0 into 1.2.
            u->m_fHPRate += 0.01f * c.W15();
            u->m_fAPRate += 0.01f * c.W15();
        }
        if (c.W16() != 0) ApplyStageColorCode(*u, c.W16(), c.stage);
        if (c.W12() != 0) {
            // In double: 64-bit HP above 2^24 would drift in float.
            u->m_fHPMax = static_cast<int64_t>(static_cast<double>(u->m_fHPMax) * (1.0 + static_cast<double>(c.W12())));
            // Current HP has to follow the new maximum, or the unit would enter the field looking
            // damaged.
            u->m_fHP = u->m_fHPMax;
        }
        // w13 is added as it stands, so 0.2 here raises the attack rate as much as 20 does in w15.
        if (c.W13() != 0) u->m_fAPRate += c.W13();
    }
}

// Works in two phases: before the end tick new units receive armour, after it the armour is taken
// off and the event ends. On the end tick itself neither phase runs.
void OnMoveSuperArmor(XGamePlayContext& c) {
    Button& e = c.e;
    if (e.m_iStartTick == 0 || e.m_iEndTick == 0 || c.t < e.m_iStartTick) return;
    CXObj* base = c.PlayerBase();
    if (!IsLive(base)) return;
    const std::vector<CXPlayer*> units = c.LiveUnits(9);
    // R allows the removal phase. It holds at once when w5 is 0; otherwise an armoured unit must
    // stand within w5 of the player base along x. It is worked out again on each call, so past its
    // end tick the event stays open until that happens.
    bool R = c.W5() == 0;
    for (CXPlayer* u : units)
        if (!R && u->m_bNoHitMotion && std::fabs(u->m_vTransform.x - base->m_vTransform.x) < c.W5()) R = true;
    const int armor = static_cast<int>(c.W11());
    for (CXPlayer* u : units) {
        if (IsGuard(*u)) continue;
        if (u->m_iCurTick == 3 && c.t < e.m_iEndTick && (armor == 1 || armor == 2)) {
            // Armour code 1 is stored as invincibility 1 and code 2 as 4; other codes grant
            // nothing.
            u->m_iInvincible = armor == 1 ? 1 : 4;
            u->m_bNoHitMotion = 1;
        }
        // Units in a special state, frozen or protected are passed over, because their flags may
        // belong to that other effect.
        if (R && c.t > e.m_iEndTick && u->m_bNoHitMotion && u->m_iSpecialState == 0 && u->m_iFreezeTick == 0 &&
            u->m_bProtect == 0) {
            u->m_iInvincible = 0;
            u->m_bNoHitMotion = 0;
        }
    }
    if (R && c.t > e.m_iEndTick) EndFully(e);
}

// Runs its checks in a fixed order: the producer it depends on, the wait for a unit type, the base
// health, then the creation. A check that fails by returning leaves the event open for the next
// call, except for a lost producer, which ends it.
void OnMoveReinforce(XGamePlayContext& c) {
    Button& e = c.e;
    const XBattleGAS& sideGAS = c.Side(e.m_iTypeBase);
    if (sideGAS.IsHalted() || e.m_iStartTick == 0) return;
    // w11 names a unit id whose producer must still be in the enemy base's list. Without it the
    // reinforcement is cancelled.
    if (c.W11() != 0) {
        const int dep = static_cast<int>(c.W11());
        bool bFound = false;
        for (Button* b : EnemyUnitButtons(c.scene))
            if (b->m_iTypeBase == ID_GROUP_BASE_ENEMY01 && IsProducer(*b) && b->m_iID == dep) bFound = true;
        if (!bFound) {
            e.m_iID = 0;
            End(e);
            return;
        }
    }
    // Even the call that clears w8 returns here, so creation starts on a later call at the
    // earliest.
    if (c.W8() != 0) {
        WaitForUnit(c);
        return;
    }
    auto* B = ObjCast<CXPlayer>(c.Base(e.m_iTypeBase));
    // m_iStartTick is used as the base health threshold here, not as a time.
    if (!B || !IsBaseBelow(c.EnemyBase(), static_cast<float>(e.m_iStartTick))) return;
    const int kind = e.m_iKind;
    if ((kind == 24 || kind == 25) && c.W5() != 0) SetProtect(c.EnemyBase(), 1, static_cast<int>(c.W5()));
    // With no units to create, a kind 24 or 25 event still protects the base before it ends.
    if (e.m_iCount < 1) {
        End(e);
        return;
    }
    const bool bGuard = kind >= 26 && kind <= 28;
    for (int i = 0; i < e.m_iCount; ++i) {
        // m_iEndTick carries the type to create. A failed creation stops the loop, yet the event
        // ends all the same with the units made so far.
        auto* u = ObjCast<CXPlayer>(c.Create(e.m_iEndTick));
        if (!u) break;
        u->SetMotion(1);
        u->m_vTransform = PVRTVec3(B->m_vTransform.x, c_fGroundY, 600.0f + c_vBattleBand.x + static_cast<float>(std::rand() % static_cast<int>(c_vBattleBand.y)));
        u->m_XRenderDESC.bFlip = 1;
        u->m_iSideIndex = u->m_iVSPlayerIndex = 1;
        u->SetLanding();
        u->OnResetParam();
        u->m_iBaseRecord = B->m_iBaseRecord;
        u->m_iUnitFamily = e.m_iUnitFamily;
        u->SetTargetBase();
        // Units from a flying base start at its height. A unit that flies itself has its y
        // overwritten just below, so that test must come second.
        if (B->m_iFly != 0) {
            u->m_fAirStart[0] = 0;
            u->m_fAirStart[1] = -1.0f;
            u->m_vTransform.y -= B->m_fAir;
        }
        if (u->m_iFly != 0) u->m_vTransform.y = c_fGroundY - u->m_fAir;
        u->m_bBoosted = 1;
        u->m_fHPRate = u->m_fAPRate = 1.0f;
        // These are the defaults for plain units; the branches for kind 25 and the guards
        // overwrite rates, freeze and protection, so they have to stay after this point.
        SetFreeze(*u, 1, 180);
        SetProtect(u, 1, 180);
        u->m_iHitState = 0;
        if (kind == 25) {
            u->m_fHPRate = u->m_fAPRate = 0;
            SetFreeze(*u, 1, 90);
            SetProtect(u, 1, 90);
        } else if (bGuard) {
            const int g = kind - 26;
            // The event's own kind is rewritten here, which is why the loop works from the copies
            // kind and bGuard: otherwise the second unit would miss this branch. Kind 27 gives g =
            // 1, produce kind 56 and 240 frames of hold.
            e.m_iKind = 55 + g;
            // A negative w5 is a hold time, not a range: -300 stores a hold of 300 and sets the
            // range to 700. Later units of the group find w5 at 700 and take the hold from the
            // event.
            if (c.W5() < 0) {
                e.m_iGuardHold = static_cast<int>(-c.W5());
                c.W5() = 700;
            } else if (c.W5() == 0) {
                c.W5() = 700;
            }
            u->m_iProduceKind = 55 + g;
            if (kind == 26) u->m_fHPRate = u->m_fAPRate = 0.5f;
            u->m_fGuardRange = c.W5();
            u->m_iSpawnTag = e.m_iHoldTick;
            if (c.W7() != 0) u->m_vTransform.z = 600.0f + c.W7();
            if (e.m_iGuardHold != 0) u->m_iGuardHold = e.m_iGuardHold;
            // A negative hold tick makes the guard keep its position for that many ticks, so -120
            // gives 120.
            if (e.m_iHoldTick < 0 && !u->m_bNoHoldBack) {
                u->m_bHoldPosition = 1;
                u->m_iHoldPositionTick = -e.m_iHoldTick;
            }
            u->m_bGuardUnit = 1;
            u->m_fGuardPowerMax = 100.0f;
            SetFreeze(*u, 1, c_iGuardHoldFrames[g]);
            SetProtect(u, 1, c_iGuardHoldFrames[g]);
        }
        if (c.W15() != 0) ApplyStageUnitSize(*u, c.W15());
        if (c.W16() != 0) ApplyStageColorCode(*u, c.W16(), c.stage);
        // The group comes into play one unit every 5 frames.
        if (!u->m_bEmotion) {
            u->m_iEmotion = 2;
            u->m_bEmotion = 1;
            u->m_iEmotionTick = 5 * i;
        }
        u->m_iAppearDelay = 5 * i;
        // The first unit is in play immediately; the others stay hidden and inactive until their
        // delay has run. The third, i = 2, waits 10 frames.
        if (i >= 1) u->m_bArrived = u->m_bActive = u->m_bVisible = 0;
    }
    End(e);
}

// Turns guards back into ordinary units during the window after the start tick, up to and
// including the end tick. m_iAttackRank counts the units released.
void OnMoveGuardRelease(XGamePlayContext& c) {
    Button& e = c.e;
    if (e.m_iStartTick == 0 || e.m_iEndTick == 0) return;
    if (c.t > e.m_iStartTick && c.t <= e.m_iEndTick) {
        const int sel = static_cast<int>(c.W6());
        for (CXPlayer* u : c.LiveUnits(9)) {
            const PVRTVec3& p = u->m_vStageParams;
            // Units that carry stage parameters of their own keep their guard kinds.
            if (p.x != 0 || p.y != 0 || p.z != 0) continue;
            bool bChanged = false;
            // w6 selects what is cleared: 0 both kinds, 1 m_iProduceKind, 2 m_iProduceKind2.
            if (sel == 0 && (u->m_iProduceKind2 != 0 || u->m_iProduceKind != 0)) {
                u->m_iProduceKind2 = u->m_iProduceKind = 0;
                bChanged = true;
            } else if (sel == 1 && u->m_iProduceKind != 0) {
                u->m_iProduceKind = 0;
                bChanged = true;
            } else if (sel == 2 && u->m_iProduceKind2 != 0) {
                u->m_iProduceKind2 = 0;
                bChanged = true;
            }
            if (bChanged) {
                u->m_iGuardLink = 0;
                u->m_iSpawnTag = 0;
                ++e.m_iAttackRank;
            }
            if (c.W5() != 0 && e.m_iAttackRank >= static_cast<int>(c.W5())) {
                // Once w5 units are released the end is moved to just before now, so the test
                // after the loop closes the event in this same call.
                e.m_iEndTick = c.t - 1;
                break;
            }
        }
    }
    if (c.t > e.m_iEndTick) {
        c.W5() = c.W6() = c.W7() = 0;
        EndFully(e);
    }
}

} // namespace gameplay
