// The damage test of one hit and the small helpers of the damage path.
#include "battle/core/CXPlayer.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXShoot.h"
#include "platform/Log.h"
#include "render/CXSurface.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUIPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Lying motions in which only some attacks reach the unit.
bool IsLyingForHit(int m) {
    switch (m) {
    case 29:
    case 35:
    case 36:
    case 39:
    case 40:
    case 44:
    case 45:
    case 134:
    case 137:
    case 149: return true;
    default: return false;
    }
}

// These two limits only decide whether the cut is logged; the cut itself uses the 500 written in
// GetDistanceCut.
constexpr float c_fReduceDistanceAP = 500.0f;
constexpr float c_fReduceDistanceShoot = 500.0f;

// Beyond 500 the damage loses 0.1% a unit of distance, at most 30%.
float GetDistanceCut(float fDistance, float fAP) {
    if (fDistance <= 500.0f) return 0;
    // Damage 200 at distance 700 loses 40; from distance 800 on it loses the full 60. The damage
    // must not be negative, because std::clamp needs its upper bound at or above the lower one.
    return std::clamp((fDistance - 500.0f) * fAP * 0.001f, 0.0f, 0.3f * fAP);
}

} // namespace

// Finds who answers for a hit. For groups 11 and 12 that is the owner, which can be null, and
// group 13 counts only when bEffects is set.
CXPlayer* CXPlayer::GetHitSource(CXObj* pAttacker, int bEffects) {
    auto* a = ObjCast<CXPlayer>(pAttacker);
    if (!a) return nullptr;
    switch (a->m_iGroup) {
    case 7:
    case 9:
    case 10: return a;
    case 13: return bEffects ? a : nullptr;
    case 11:
    case 12: return a->GetOwner();
    default: return nullptr;
    }
}

// Returns 1 if the hit counts, with the amount in R.fAP, and 0 if it is refused. The lying rules
// run first, then the base damage, the critical and spread rolls, the distance cut and the rules
// by attacker group. Flags on both units change along the way, so calling it twice for one hit is
// not neutral.
int CXPlayer::IsDamaged(CXObj* pAttacker, XAttackDamage& R) {
    auto* A = ObjCast<CXPlayer>(pAttacker);
    if (!A) return 0;
    // Deferred damage: the sender stored the amount, nothing else counts.
    if (R.iMessage == 2 && m_fDamagedAPDelay != 0) {
        // The amount was stored by the deferring motions near the end of this method, with its
        // rolls and cut already applied, so it must not go through them again.
        R.fAP = m_fDamagedAPDelay;
        return 1;
    }
    const bool bUnitA = A->IsGroupPlayer();
    if (A->m_iAttackDownHit != 0) {
        R.bDownHit = 1;
    } else if (IsGroupPlayer() && IsLyingForHit(GetMotion())) {
        if (!bUnitA) {
            // Something other than a unit reaches a lying unit only through bAirLaunch, and the
            // flag is used up by that one hit.
            if (!m_XMotionDamage.bAirLaunch) return 0;
            m_XMotionDamage.bAirLaunch = 0;
            R.bDownHit = 1;
            m_bShowHPBar = 1;
        } else {
            bool bRefused = false;
            if (A->IsAttackDownMotionDisable(A->GetMotion()) == 0) {
                R.bDownHit = 1;
            } else {
                const int am = A->GetMotion();
                const bool bAir = IsJumpingAir(0) != 0;
                bool bLands = false;
                if (am == 19) {
                    bLands = true;
                } else if (am == 10) {
                    const int t = A->m_iType;
                    // Motion 10 lands for the listed types, for a victim in the air, or for a low
                    // attacker: one on the ground with a body height of at most 80.
                    bLands = t == 2 || t == 124 || t == 143 || t == 145 || t == 169 || t == 230 || bAir ||
                             (A->m_vTransform.y >= c_fGround - A->m_fAir && A->m_vCollide.y <= 80);
                } else {
                    bLands = bAir;
                }
                if (bLands)
                    R.bDownHit = 1;
                else
                    bRefused = true;
            }
            // Clearing bAirLaunch here also takes away the exception below, so a refused attack
            // stays refused for a unit above weight 200.
            if (m_fWeight > 200) {
                R.bDownHit = 0;
                m_XMotionDamage.bAirLaunch = 0;
            }
            // An air launch overrides a refusal once.
            if (m_XMotionDamage.bAirLaunch) {
                m_XMotionDamage.bAirLaunch = 0;
                R.bDownHit = 1;
                m_bShowHPBar = 1;
            } else if (bRefused) {
                return 0;
            }
        }
    }

    // Base damage and source.
    CXPlayer* S = nullptr;
    float fCriticalRate = 0;
    // Turned off where there is no source unit to roll with; the amount is then final except for
    // the group rules at the end.
    bool bRoll = true;
    switch (A->m_iGroup) {
    case 7:
    case 13:
        R.fAP = static_cast<float>(A->m_fAP);
        S = A;
        break;
    case 9:
    case 10:
        S = A;
        if (m_XMotionDamage.bAirLaunch) m_bShowHPBar = 1;
        break;
    case 11:
    case 12: {
        S = A->GetOwner();
        auto* shot = ObjCast<CXShoot>(A);
        // A critical rate on the shot itself goes before the owner's, which is read later only if
        // this is still 0.
        if (A->m_fCritical != 0) fCriticalRate = A->m_fCritical;
        // The shot's HP cost is paid by every hit that takes its own damage.
        auto payCost = [&] {
            if (!shot || shot->m_fHPCostPerDamage == 0) return;
            // The cost ends when the HP would drop below 0: HP 5 with cost 3 goes to 2, then to 0
            // with the cost cleared. The cost is cut to a whole number first.
            A->m_fHP -= static_cast<int64_t>(shot->m_fHPCostPerDamage);
            if (A->m_fHP < 0) {
                A->m_fHP = 0;
                shot->m_fHPCostPerDamage = 0;
            }
        };
        auto useRate = [&] {
            // Against the matching group the HP rate works once; later hits fall back to the flat
            // m_fAP. It must therefore run after the amount has been worked out.
            if (shot && shot->m_iHPRateGroup == m_iGroup) A->m_fAttackRate = 0;
        };
        // Such a shot returns at once, without critical, spread, distance cut or the closing group
        // rules. A rate of 0.1 against a maximum HP of 2000 gives 200.
        if (A->m_iAttackDownHit != 0 && A->m_fAP != 0) {
            R.fAP =
                A->m_fAttackRate != 0 ? A->m_fAttackRate * static_cast<float>(m_fHPMax) : static_cast<float>(A->m_fAP);
            useRate();
            payCost();
            return 1;
        }
        if (!S && A->m_fAP != 0) {
            R.fAP = static_cast<float>(A->m_fAP);
            if (A->m_fAttackRate != 0) {
                R.fAP = A->m_fAttackRate * static_cast<float>(m_fHPMax);
                if (shot && shot->m_bAddFlatAP) R.fAP += static_cast<float>(A->m_fAP);
                useRate();
            }
            payCost();
            plat::LogDebug("Shoot: AttackDamage.fAP, (%.2f)", R.fAP);
        }
        if (!S) bRoll = false;
        break;
    }
    default: bRoll = false; break;
    }

    if (bRoll && S) {
        // No damage passes once either the victim or the source unit has no HP, even if a shot is
        // still flying.
        if (m_fHP == 0 || S->m_fHP == 0) return 0;
        // Critical chance first, then the damage roll: both draw from the one generator in this order.
        if (fCriticalRate == 0) fCriticalRate = S->m_fCritical;
        if (fCriticalRate != 0 && CXSurface::IsRandom(100, fCriticalRate)) R.bCritical = 1;
        const XBattleWorld* w = GetWorld();
        const int iMode = w ? w->iGameMode : 0;
        // The object manager's unit-limit words of the last update: the counts run anew while objects move.
        const CXObjManager* om = m_pXObjManager;
        const bool bEnemyFull = om && om->m_bEnemyUnitsFull;
        const bool bPlayerFull = om && om->m_bPlayerUnitsFull;
        if (S->m_bAlwaysCritical || S->m_fAPRate >= 2.0f ||
            ((iMode == 3 || iMode == 4 || iMode == 7) && m_iGroup == 10 && bEnemyFull) ||
            (iMode == 0 && m_iGroup == 9 && bPlayerFull))
            R.bCritical = 1;

        R.fAP = static_cast<float>(S->m_fAP);
        if (S->m_pXStatePlayer) {
            // 0 stands for no value found, in which case the source's plain m_fAP set above
            // remains.
            float m = 0;
            if (A->IsGroupPlayer())
                m = CXGameUIPlayer::GetAbilitiesAP(S, -1);
            else if (A->IsGroupShoot())
                m = A->m_fAP != 0 ? static_cast<float>(A->m_fAP) : CXGameUIPlayer::GetAbilitiesAP(S, -1);
            else if (A->m_iGroup == 7 && (A->m_iBoxKind == 53 || A->m_iBoxKind == 54 || A->m_iBoxKind == 56))
                m = CXGameUIPlayer::GetAbilitiesAP(S, -1);
            if (S->m_pAttackType) {
                float b = 0;
                if (m_iGroup == 7)
                    b = S->m_pAttackType[0];
                else if (IsGroupPlayer() && m_iDefenceType == 0)
                    b = S->m_pAttackType[1];
                else if (IsGroupPlayer() && m_iDefenceType == 1)
                    b = S->m_pAttackType[2];
                // The rate is added on top: 100 with 0.5 becomes 150. The floor of 0.1 keeps a
                // strong negative rate from reaching 0, which the test below would take for no
                // value.
                if (b != 0) m = std::max(m + m * b, 0.1f);
            }
            // A thrown unit hitting its own group deals a tenth of its HP, but this holds only if
            // its m_fAP is 0; otherwise m_fAP replaces it below.
            if (S->m_bThrown && S->m_iGroup == m_iGroup) m = 0.1f * static_cast<float>(S->m_fHP);
            if (m != 0) {
                R.fAP = m;
                if (S->m_bThrown && S->m_fAP != 0) R.fAP = static_cast<float>(S->m_fAP);
            }
        }

        const float g = S->m_fAPRateMin, h = S->m_fAPRateMax;
        if (g != 0 && h != 0) {
            const float W = (h - g) * 100.0f;
            const float B = R.fAP;
            // A spread below one step would be a modulo by 0: it counts as 1 (the draw still happens).
            const int iW = std::max(1, static_cast<int>(W));
            // With rates 0.75 and 1.25 and a base of 200 there are 50 steps, so the roll runs from
            // 150 to 248.
            const float roll = B * g + B * (static_cast<float>(std::rand() % iW) * 0.01f);
            if (std::trunc(roll) == std::trunc(g * B))
                R.bDamageMin = 1;
            else if (std::trunc(roll) == std::trunc(h * B))
                R.bDamageMax = 1;
            if (A->IsGroupShoot()) {
                // State 1 lets a roll below the base miss and moves to 2, in which no roll misses.
                // The shot returns to 1 only after its last hit was a different unit.
                if (A->m_bEnableTargetMiss == 2 && A->m_pLastHit.Get() && A->m_pLastHit.Get() != this)
                    A->m_bEnableTargetMiss = 1;
                if (A->m_bEnableTargetMiss == 1 && roll < B) {
                    R.fAP = 0;
                    A->m_bEnableTargetMiss = 2;
                    R.bMiss = 1;
                    plat::LogDebug("m_bEnableTargetMiss ");
                    return 0;
                }
            }
            R.fAP = roll;
        }

        if (R.bCritical) {
            // A critical hit drops the minimum and maximum marks, then doubles the rolled amount.
            // This comes before the distance cut: 100 becomes 200 and, at distance 650, loses 30
            // to end at 170.
            R.bDamageMin = R.bDamageMax = 0;
            m_bCriticalReceived = 1;
            R.fAP *= 2;
        }
        if (A->m_iGroup == 7 || A->IsGroupPlayer()) {
            const float d = std::fabs(S->m_vTransform.x - m_vTransform.x);
            const float cut = GetDistanceCut(d, R.fAP);
            if (d > c_fReduceDistanceAP)
                plat::LogDebug("2. c_fReduceDistanceAP, %.2f, %.2f, %.2f, %.2f", d, cut, R.fAP, R.fAP - cut);
            R.fAP -= cut;
        } else if (A->IsGroupShoot()) {
            // Measured from the shooter, not from the shot, so a far-flying shot loses damage even
            // when it strikes at close range.
            const float d = std::fabs(S->m_vTransform.x - m_vTransform.x);
            const float cut = GetDistanceCut(d, R.fAP);
            if (d > c_fReduceDistanceShoot)
                plat::LogDebug("3. c_fReduceDistanceShoot, %.2f, %.2f, %.2f, %.2f", d, cut, R.fAP, R.fAP - cut);
            R.fAP -= cut;
        }
    }

    // Final rules by the attacker's group.
    const int am = A->GetMotion();
    if ((A->m_iGroup == 7 || bUnitA) && A->m_iCreateType == 3) {
        // Attackers of create type 3 do no damage to a unit that is attacking, in motions 32 to
        // 62, or still counting m_iHitObjectTick.
        if (IsAnimationAttack(-1) || (GetMotion() >= 32 && GetMotion() <= 62) || m_iHitObjectTick != 0) {
            R.fAP = 0;
            return 0;
        }
    } else if (bUnitA) {
        if ((am >= 160 && am <= 163) || am == 499 || (am >= 501 && am <= 504)) {
            // In these motions the hit still returns 1 but with damage 0; the amount waits in
            // m_fDamagedAPDelay until a call with message 2 fetches it.
            m_fDamagedAPDelay = R.fAP;
            R.fAP = 0;
        }
    } else if (A->IsGroupShoot()) {
        auto* shot = ObjCast<CXShoot>(A);
        const int iPierce = shot ? shot->m_iHitType : 0;
        if (A->m_bShootMark) {
            m_pLastHit.Reset();
            // A marked shot leaves no trace as last hit and skips the pierce test, which refuses
            // shots of hit type 2 and up while the pierce tick runs.
            R.bShootLinked = 1;
        } else if (iPierce >= 2 && m_iHitPierceTick != 0) {
            R.fAP = 0;
            return 0;
        } else if (m_iGroup != A->m_iGroup) {
            m_pLastHit = A;
        }
    }
    return 1;
}

void CXPlayer::SetDamagedShoot(CXObj* pAttacker) {
    auto* A = ObjCast<CXPlayer>(pAttacker);
    if (!A) return;
    if (A->IsGroupPlayer()) {
        int bBounced = 0;
        // Without a victim the facing test is skipped, so the attacker bounces or hops by its own
        // type and motion alone.
        A->SetAttackChangeState(bBounced, nullptr, 0);
    } else if (A->IsGroupShoot()) {
        // Kind 1 is an armour kind, so IsAttackInvincible reports it from here on.
        m_iInvincible = 1;
        auto* shot = ObjCast<CXShoot>(A);
        // Done before MSG_HIT, so the shot handles the message with its new HP. Shots of hit type
        // 2 and up keep the HP they have.
        if (!shot || shot->m_iHitType <= 1) A->m_fHP = m_fHPMax;
        A->OnSendMessage(MSG_HIT, this);
    }
}

// m_bHPFloor gives protection in any motion. 502 is not in the list, although IsDamaged defers
// damage for an attacker in it.
int CXPlayer::IsAnimationInvincible() const {
    switch (GetMotion()) {
    case 120:
    case 160:
    case 171:
    case 172:
    case 395:
    case 499:
    case 500:
    case 501:
    case 503:
    case 504:
    case 508:
    case 509:
    case 510: return 1;
    default: return m_bHPFloor ? 1 : 0;
    }
}

// On a match it returns the current frame and puts the frame to draw in iFrame: type 49 in motion
// 11 at frame 25 returns 25 with iFrame 19. Otherwise it returns 0 and leaves iFrame alone. The
// start frames are above 0, so a match is never mistaken for none.
int CXPlayer::IsDisableAttackEnableDistanceFrame(int& iFrame) const {
    struct Row {
        int iType, iMotion, iFrom, iDraw;
    };
    static const Row kRows[] = {{49, 11, 23, 19}, {51, 12, 50, 16}, {56, 11, 18, 13}, {60, 11, 22, 13}};
    for (const Row& r : kRows)
        if (m_iType == r.iType && GetMotion() == r.iMotion && GetFrame() >= r.iFrom) {
            iFrame = r.iDraw;
            return GetFrame();
        }
    return 0;
}

void CXPlayer::ResetAttack() {
    m_vAttackBox[0] = PVRTVec4();
    m_vAttackBox[1] = PVRTVec4();
}
