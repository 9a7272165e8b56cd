// The victim's side of a hit once its damage is known: whether it reacts, the reaction choice, the guard,
// armour taking the reaction back, the hit particles and events, and the switch into the reaction motion.
#include "battle/core/CXPlayer.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/damage/XDamageFx.h"
#include "battle/damage/XGuardStart.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXShoot.h"
#include "platform/Log.h"
#include "render/CXSurface.h"
#include "render/CXTransform.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUISingletons.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

int GetNameID(const CXObj* p) {
    auto* s = CXGameUISingletons::ms_pSingleton;
    return p && s ? s->GetObjectNameID(p->m_szName) : 0;
}

// Matches eight values, 267, 270 and so on up to 288. 270 passes because 270 - 261 = 9 divides by
// 3, while 271 leaves 1 and fails.
bool IsCarriedAttackLate(int m) {
    return m >= 267 && m <= 288 && (m - 261) % 3 == 0;
}

bool IsBox53Motion(const CXPlayer* a) {
    const int m = a->GetMotion();
    return a->m_iGroup == 7 && a->m_iBoxKind == 53 && (m == 2 || m == 3 || m == 10 || m == 11);
}

// Together with IsReactionMotion this splits motions 32 to 62 with no overlap and no gap. A victim
// already in one of these motions has its newly chosen reaction dropped in step 16.
bool IsGrabRelatedMotion(int m) {
    return m == 37 || m == 38 || (m >= 41 && m <= 43) || (m >= 46 && m <= 62);
}

bool IsReactionMotion(int m) {
    return (m >= 32 && m <= 36) || m == 39 || m == 40 || m == 44 || m == 45;
}

// A match makes the guard roll of step 18 start as won, whatever the victim's guard rate. A
// critical hit or a reaction of 39 or 40 still cancels it there.
bool IsGuardBossCode(int c) {
    static const int kCodes[] = {-1470, -1170, -870, -570, -270, -2,   870,  1170,  1470,
                                 1770,  2970,  3030, 5970, 6030, 8970, 9030, 12030, 26981};
    if (c >= 26971 && c <= 26979) return true;
    for (int k : kCodes)
        if (c == k) return true;
    return false;
}

// Scratch state of one hit motion, shared by its steps.
struct XHitMotion {
    CXPlayer* A = nullptr;
    CXPlayer* S = nullptr;
    // +1 pushes the victim to the right and -1 to the left. The 0 that an exact overlap gives is
    // replaced in step 2, before any step uses it.
    float dir = -1;
    float dx = 0;
    // A positive value is the motion to switch to, 0 means no reaction, and a negative value makes
    // step 16 wipe the damage as well.
    int res = 0;
    // GUARDED does not by itself mean that a guard motion is playing. Its one reader is step 20,
    // where it keeps m_iAttackMotion from being cleared, so several exits set it although the
    // guard did not start.
    bool PIERCE = false, GRAB = false, STANDING = false, GUARDED = false, THROWN = false;
};

} // namespace

// R is both input and output: the suit shield, the armour cut and a negative reaction lower R.fAP,
// and those cuts stay even when the reaction is refused. The steps leave early at many points, so
// a side effect placed above a return also happens for hits that end there.
void CXPlayer::OnMotionHit(CXObj* pAttacker, XAttackDamage& R) {
    XHitMotion h;
    h.A = ObjCast<CXPlayer>(pAttacker);
    CXPlayer* A = h.A;
    if (!A) return;
    XBattleWorld* w = GetWorld();
    const int iMode = w ? w->iGameMode : 0;

    // 1. What a refused reaction writes back.
    const XMotionDamage savedMD = m_XMotionDamage;
    const int savedPending = m_iHitMotionPending;
    const PVRTVec3 savedPos = m_vTransform, savedDelta = m_vMoveDelta;
    // Only these four values are rolled back. Ticks, flags, shield HP and R keep whatever the
    // steps before the refusal wrote to them.
    auto restore = [&] {
        m_XMotionDamage = savedMD;
        m_iHitMotionPending = savedPending;
        m_vTransform = savedPos;
        m_vMoveDelta = savedDelta;
    };

    // 2. Source and direction.
    h.S = GetHitSource(A, 0);
    CXPlayer* S = h.S;
    if (S) {
        h.dx = m_vTransform.x - S->m_vTransform.x;
        // A victim at x = 500 hit from x = 300 has dx = 200 and dir = +1, so it is driven away
        // from the source.
        h.dir = h.dx > 0 ? 1.0f : h.dx < 0 ? -1.0f : 0.0f;
    }
    // With no source, or with both at the same x, facing decides: a flipped victim gets +1, an
    // unflipped one -1. dx stays 0, so the guard later leaves the facing alone.
    if (h.dir == 0 || !S) h.dir = IsFlip() ? 1.0f : -1.0f;
    // This is judged on the incoming damage, before the shield and armour cuts below. The
    // comparison is strict: 100 damage against 100 HP is not NONLETHAL. A true value also implies
    // that S is not null, which the next test relies on.
    const bool NONLETHAL = S && S->IsGroupPlayer() && static_cast<double>(R.fAP) < static_cast<double>(m_fHP);
    if (NONLETHAL && S->m_iRageTick != 0 && m_iRageTick == 0 && m_iPowerTick != 0)
        m_iPowerTick = m_iReflectTick = m_iReflectHoldTick = 0;

    // 3. By the attacker's group.
    CXPlayer* S2 = nullptr;
    int scratch = 0;
    if (A->IsGroupPlayer()) {
        // Runs ahead of the item shield test, so the attacker's state change happens even when the
        // shield ends the hit.
        A->SetAttackChangeState(scratch, this, 0);
        if (m_bItemShield) return;
        if (m_bIced && m_iHitCountTick == 1 && w && w->fnPlayWave) w->fnPlayWave(41, -1, 0, -1.0f);
        // The hit that meets this flag uses it up, turns m_bInvincible on and gets no reaction.
        // Later hits then run into LOCK in step 8, and m_bInvincibleOnHitUsed prevents a second
        // grant.
        if (m_bInvincibleOnHit && !m_bInvincibleOnHitUsed) {
            m_bInvincible = 1;
            m_bInvincibleOnHit = 0;
            m_bInvincibleOnHitUsed = 1;
            return;
        }
    } else if (A->IsGroupShoot()) {
        if (m_iPowerTick != 0) {
            m_iInvincible = 1;
            if (m_bSkipEmptyHit) return;
        }
        if (m_bItemShield && IsPlayerHitShootAbility(A) == 0) return;
        // The tick is started only from 0, so a further hit does not restart a count already
        // running. The same pattern is used for the other hit ticks below.
        if (m_iHitShootTick == 0) m_iHitShootTick = 1;
        // S2 is set only for shots, so the S2 tests in step 7 also check it for null.
        S2 = A->GetOwner();
    } else if (A->m_iGroup == 7) {
        A->SetAttackChangeState(scratch, this, 0);
        if (m_bItemShield) return;
    }

    // 4. Side bookkeeping.
    auto bossCode = [&] {
        if (m_iBossCode == -1) {
            if (m_iAIPauseTick == 0) m_iAIPauseTick = 90;
        } else if (m_iBossCode == 3060 || m_iBossCode == 6060 || m_iBossCode == 26970) {
            m_pBossLink.Reset();
            m_bBoss = m_bBoss2 = 0;
        }
    };
    if (m_iGroup == 10) {
        if (w && w->iStageClear != 0) return;
        if (iMode == 0) {
            if (NONLETHAL && w && w->fnCreateItemsStage) w->fnCreateItemsStage(this, 1);
            if (m_bBoss || m_bBoss2) bossCode();
            SetXItemsEnd();
        }
    } else if (m_iGroup == 9 && (iMode == 0 || iMode == 6)) {
        // A listed unit in motion 10, 11 or 12 ignores the hit unless the attacker has both a
        // matching type and a matching motion. Type 545 in motion 22 gets through; type 548 in
        // motion 22 does not.
        if (w && w->iStageType == 10 && m_fHP != 0) {
            bool bListed = false;
            for (const CXObjLink& l : w->vProtectedUnits)
                bListed = bListed || l.Get() == this;
            const int vm = GetMotion(), am = A->GetMotion();
            const bool bBaseA = (A->m_iType >= 541 && A->m_iType <= 547) || (A->m_iType >= 550 && A->m_iType <= 552);
            const bool bBaseMotion = am == 10 || am == 11 || am == 12 || am == 22 || am == 23 || am == 24;
            if (bListed && (vm == 10 || vm == 11 || vm == 12) && !(bBaseA && bBaseMotion)) return;
        }
        if (iMode == 0) {
            if (NONLETHAL && w && w->fnCreateItemsStage) w->fnCreateItemsStage(this, 1);
            if (m_bBoss || m_bBoss2) {
                if (!m_iReflectTick && !m_bShowHPBar) {
                    m_bShowHPBar = 1;
                    m_iHPBarStyle = 270;
                    float rate = 0;
                    // The type range is tested before the boss flag, so a boss of type 190 gets
                    // 0.65 and not 0.55. A unit that matches neither case keeps style 270 and no
                    // scale is written.
                    if (m_iType >= 187 && m_iType <= 192)
                        rate = 0.65f;
                    else if (m_bBoss || m_iUnitGrade >= 3000)
                        rate = 0.55f;
                    if (rate != 0) {
                        m_iHPBarStyle = 1;
                        m_fHPBarScale = rate;
                        m_vHPBarScale = PVRTVec2(rate, rate);
                        // For a height of 200 the offset is -250, or -230 when m_fAir is not 0.
                        m_fHPBarOffsetY = -1.25f * m_vCollide.y + (m_fAir != 0 ? 0.1f * m_vCollide.y : 0);
                    }
                }
                // Must follow the HP bar block: bossCode can clear m_bBoss, which the choice of
                // rate above still reads.
                bossCode();
            }
            SetXItemsEnd();
        }
    } else if (m_iGroup == 9 && iMode == 3) {
        if ((m_bBoss || m_bBoss2) && m_vTransform.x <= 4000) bossCode();
    }

    // 5. Suit shield: it takes the blow, and only what its HP cannot hold reaches the unit.
    if (CXPlayer* shield = GetSuitsShield()) {
        // Kept in a local because the next line overwrites the shield's HP while the one after
        // still needs the old value. With 300 held and 500 damage, the shield drops to 0 and 200
        // goes on to the unit; with 120 damage, the shield keeps 180 and the unit takes 0. The hit
        // goes on to the later steps even at 0.
        const double held = static_cast<double>(shield->m_fHP);
        shield->m_fHP = std::max<int64_t>(static_cast<int64_t>(held - R.fAP), 0);
        R.fAP = static_cast<float>(std::max(static_cast<double>(R.fAP) - held, 0.0));
    }

    // 6. Stage rule 6: the unit never reacts.
    if (A->m_iCreateType != 11 && A->m_iCreateType != 12 && m_iStageHitRule == 6) {
        if (A->IsGroupShoot() || (A->IsGroupPlayer() && (IsCarriedAttackLate(A->GetMotion()) || A->m_iCreateType == 3)))
            if (m_iHitObjectTick == 0) m_iHitObjectTick = 1;
        return;
    }

    // 7. PIERCE, EXEMPT, THROWN.
    auto resist = [&] { return m_pXStatePlayer && CXSurface::IsRandom(100, m_pXStatePlayer->fGuardAttackHP * 0.1f); };
    const bool bS2Box53 = S2 && S2->m_iGroup == 7 && S2->m_iBoxKind == 53;
    h.PIERCE = (A->IsGroupShoot() && A->m_iReflectTick != 0) || (IsBox53Motion(A) && !resist()) ||
               (bS2Box53 && !resist()) || (S2 && S2->m_iInvincible == 5);
    // Uses the box and owner conditions of PIERCE but leaves out the resist roll: a victim that
    // resists is not pierced, yet its armour still does not cut the damage. A shot that pierces
    // only through its own m_iReflectTick is not exempt.
    const bool EXEMPT = IsBox53Motion(A) || bS2Box53 || (S2 && S2->m_iInvincible == 5);
    if (h.PIERCE) {
        m_bShowHPBar = 1;
        m_iRebirthCount = 0;
    }
    h.THROWN = A->m_bThrown != 0;

    // 8. Lock state.
    int ARMOUR = IsAttackInvincible();
    // The lock's test runs on armour too: it is what marks the armour pierced for the cut below.
    const bool bLockTest = IsDisableHitMotion(A) != 0;
    // Reads the stored lock test because a direct call here would be skipped by the short circuit
    // whenever ARMOUR is already set.
    const bool LOCK = ARMOUR != 0 || bLockTest || m_iReleaseTick != 0 || m_bInvincible != 0;
    const bool NOREACT = LOCK || m_iPlayerType == 2;
    // Set after LOCK has been worked out, so guard armour can cut damage but does not count as a
    // lock. In step 9, values 4 and 5 work only while the attacker is less than three collision
    // widths away: 100 damage becomes 2 if the armour is pierced, otherwise 0.
    if (ARMOUR == 0 && m_bGuard && m_iGuardArmour != 0) ARMOUR = m_iGuardArmour;
    const int COLOR = (m_iPlayerType == 2 || m_iColorCode == 0) ? 2 : m_iColorCode;

    // 9. Armour cut.
    if (!EXEMPT && (ARMOUR == 4 || ARMOUR == 5) && std::fabs(A->m_vTransform.x - m_vTransform.x) < 3 * m_vCollide.x)
        R.fAP = m_bArmourPierced ? R.fAP * 0.02f : 0;

    // 10.
    if (GetMotion() == 39 || GetMotion() == 40) return;

    // 11. A guard or a lock lets only a status, burn or shock reaction through.
    if (m_bGuard || NOREACT) {
        int iOut = 0;
        SetParticleMotionHit(iOut, A, R);
        if (m_iReleaseTick != 0) {
            if (m_iHitObjectTick == 0) m_iHitObjectTick = 1;
            if (m_iHitObjectTick2 == 0) m_iHitObjectTick2 = 1;
        }
    }
    if (m_bGuard || LOCK) {
        SetPlayerHits(A, h.dir, h.res);
        SetPlayerHitShoot(A, h.dir, h.res);
        // A negative result stands for no new motion, so the current one is judged instead.
        // Without m_bStatusHit or a motion of 39 or 40 the hit is refused, and restore undoes what
        // the two calls wrote to the saved values. A hit that passes goes on with this h.res still
        // set.
        const int m = h.res < 0 ? GetMotion() : h.res;
        if (!m_bStatusHit && m != 39 && m != 40) {
            restore();
            return;
        }
    }

    // 12. Sub-kind rules.
    switch (m_iCreateType) {
    case 6:
    case 8:
    case 10:
    case 11:
        if (A->GetMotion() >= 217 && A->GetMotion() <= 221 && m_iHitShootTick == 0) {
            m_iHitShootTick = 1;
            m_bAIStop = 1;
        }
        return;
    case 3:
    case 5: return;
    // These two kinds skip the motion ranges checked under default, but still meet the protection
    // tests of step 13.
    case 2:
    case 7: break;
    default: {
        const int vm = GetMotion();
        if (IsAnimationInvincible() || (vm >= 217 && vm <= 221) || (vm >= 259 && vm <= 288)) return;
        break;
    }
    }

    // 13. Protection.
    if (IsAnimationInvincible() || m_bNoHitReaction) return;
    if (m_iReflectTick && m_bSkipEmptyHit) return;
    // PIERCE gets past this test and the m_bResetMotionDamage one at the end of the step, but none
    // of the other protections here.
    if (m_iReflectHoldTick && m_iDeadCount && !h.PIERCE) return;
    if (m_ppTarget[ID_TARGET_SHIELD].Get()) return;
    if (m_bHulkMode || m_iRageTick) return;
    if (m_bInvincibleSuits != 0) {
        m_bInvincibleSuits += 5;
        if (m_bInvincibleSuits > m_iInvincibleSuitsLimit) {
            m_iInvincibleSuitsLimit = m_iInvincibleSuitsState = m_bInvincibleSuits = 0;
            if (IsResetAPRate(m_bInvincibleSuits) == 1) m_fAPRate = 0;
        }
        return;
    }
    if (m_bShadowSuits != 0) {
        // The old count is compared, so the hit that ends the suit is still absorbed. With a limit
        // of 3 and a count of 1, two hits raise it to 3 and the third clears all three fields.
        const int before = m_bShadowSuits++;
        if (before >= m_iShadowSuitsLimit) m_iShadowSuitsLimit = m_iShadowSuitsState = m_bShadowSuits = 0;
        return;
    }
    if (m_iBusterSuitsState == 2 || m_iBusterSuitsState == 3) return;
    if (m_bResetMotionDamage && !h.PIERCE) return;

    // 14. Reaction trigger.
    if (!A->m_bAttackReaction) {
        // This decides for attackers without a full reaction. A player in one of the nine motions
        // goes straight on. Other players, and shots, need m_bAttackReactionSoft, and the first
        // such hit only sets m_bReactSoft; a later one passes. Attackers that are neither player
        // nor shot need no soft flag but also spend their first hit on setting it.
        const int am = A->GetMotion();
        const bool bNine = am == 86 || am == 88 || am == 90 || am == 103 || am == 109 || am == 111 || am == 113 ||
                           am == 115 || am == 120;
        if (A->IsGroupShoot() || (A->IsGroupPlayer() && !bNine)) {
            if (!A->m_bAttackReactionSoft) return;
            if (!m_bReactSoft) {
                m_bReactSoft = 1;
                return;
            }
        } else if (!A->IsGroupPlayer()) {
            if (!m_bReactSoft) {
                m_bReactSoft = 1;
                return;
            }
        }
    }

    // 15. Reset and attacker extras.
    m_XMotionDamage.fHold = 0;
    m_XMotionDamage.vMove[0] = m_XMotionDamage.vMove[1] = 0;
    m_fJumpCarry = m_fJumpAccel = m_fJumpAccel2 = 0;
    m_iHitAttackMotion = 0;
    m_iAttackerMotion = A->GetMotion();
    bool REFRESH = false;
    if (A->IsGroupPlayer()) {
        if (A->m_iCreateType == 3) {
            if (m_iHitObjectTick == 0) m_iHitObjectTick = 1;
            if (m_iHitObjectTick2 == 0) m_iHitObjectTick2 = 1;
        }
        if (IsCarriedAttackLate(A->GetMotion())) {
            // Create types 11 and 12 go on to a reaction here even when the stage shot guard or
            // the enchant is active; for other attackers in these motions either of the two ends
            // the hit.
            if (A->m_iCreateType == 11 || A->m_iCreateType == 12) {
                m_iHitObjectTick = 1;
            } else if (m_iStageShotGuard == 2 || m_XEnchant.e10.bEnable) {
                m_iHitObjectTick = 1;
                plat::LogDebug("((CXPlayer*)pTarget)->IsAnimationAttackShoot() ");
                return;
            }
        }
        if (A->m_iRageTick != 0 && IsGroupPlayer()) {
            if ((w ? w->iShieldFx[m_iGroup == 9 ? 1 : 0] : 0) == 0) {
                REFRESH = true;
                if (m_iReflectHoldTick != 0 && m_iReflectHoldTick < m_iReflectHoldTicks - 1)
                    m_iReflectHoldTick = m_iReflectHoldTicks - 1;
            }
        }
    } else if (A->IsGroupShoot()) {
        m_iAttackerMotion = 0;
        auto* shot = ObjCast<CXShoot>(A);
        if (shot && shot->m_iHitType >= 2 && m_iHitPierceTick != 0) return;
        if (A->m_iCreateType == 11 || A->m_iCreateType == 12 || A->m_iCreateType == 3) {
            m_iHitObjectTick = m_iHitObjectTick2 = 1;
        } else {
            const int id = GetNameID(A);
            if (m_iStageShotGuard == 2) {
                m_iHitObjectTick = 1;
                // Under the stage shot guard or the enchant, only shots with name ID 67 or 68 go
                // on. The tick is set before the return, so a stopped shot is still recorded as a
                // hit.
                if (id != 67 && id != 68) return;
            }
            if (m_XEnchant.e10.bEnable) {
                m_iHitObjectTick = 1;
                if (id != 67 && id != 68) return;
            }
        }
        if (m_iHitFlashTick == 1) m_pLinkObj.Reset();
        // All three components must be exactly 0. STANDING later turns jump state 1 or 3 into 4.
        if (A->m_vMoveDelta.x == 0 && A->m_vMoveDelta.y == 0 && A->m_vMoveDelta.z == 0) {
            m_bShowHPBar = 1;
            h.STANDING = true;
        }
    } else if (A->m_iGroup == 7) {
        m_iAttackerMotion = 0;
    }
    if (w && IsGroupPlayer()) {
        const int own = m_iGroup == 9 ? 1 : 0, other = 1 - own;
        const float* o = w->m_XBattleGAS[own];
        const float* t = w->m_XBattleGAS[other];
        const CXObjManager* om = m_pXObjManager;
        // Looks at the opposing side: a victim in group 9 has own = 1 and so checks the player
        // units, any other victim checks the enemy units.
        const bool bOtherFull = om && (own == 1 ? om->m_bPlayerUnitsFull : om->m_bEnemyUnitsFull);
        if (w->iShieldFx[own] == 0 && (o[8] != 0 || o[9] != 0 || t[11] != 0 || bOtherFull || h.PIERCE) && o[11] == 0)
            REFRESH = true;
    }
    // Only a hold already running is set back to its full length; a hold of 0 is not started.
    if (REFRESH && m_iReflectHoldTick != 0) m_iReflectHoldTick = m_iReflectHoldTicks;

    // 16. Reaction choice.
    m_iJumpCount = 0;
    // With bKeepReaction set no new choice is made, and any positive h.res left over from step 11
    // is cleared below.
    if (!m_XMotionDamage.bKeepReaction) {
        // The three calls share h.res, so their order matters: a later one sees, and may replace,
        // what an earlier one chose.
        SetPlayerHits(A, h.dir, h.res);
        SetPlayerHitShoot(A, h.dir, h.res);
        SetPlayerHitDown(A, h.dir, h.res);
        if (h.STANDING && (m_XMotionDamage.iJumpState == 1 || m_XMotionDamage.iJumpState == 3))
            m_XMotionDamage.iJumpState = 4;
    }
    if (h.res < 0) {
        // A negative result cancels the damage as well as the reaction. R.fAP is what tells the
        // caller.
        R.fAP = 0;
        h.res = 0;
    } else if (h.res > 0) {
        if (m_XMotionDamage.bKeepReaction)
            h.res = 0;
        else if (int g = 0; A->IsAnimationAttackGrab(h.res, g)) {
            // A grab clears the reaction but sets GRAB, so step 19 still plays the hit effects
            // without switching the motion here.
            h.res = 0;
            h.GRAB = true;
        } else if (!IsReactionMotion(h.res) || IsGrabRelatedMotion(GetMotion())) {
            h.res = 0;
        }
    }
    // 17.
    SetPlayerHitBasic(A, h.dir, h.res);

    // 18. The guard.
    if (A->m_bAttackReaction && h.res != 0 && m_fGuardPower != 0) {
        // With a knock back rate of 1.5, GF is held at 1.1. A push of 10 then becomes 7.7 on the
        // ground and 6.05 in the air, where the vertical part shrinks by the same factor.
        const float GF = std::clamp(m_fKnockBackRate, 0.6f, 1.1f);
        PVRTVec3& kb = m_XMotionDamage.vJump;
        // Turns the victim towards the source and makes the push point away from it. The push is
        // corrected only when the facing changes.
        auto face = [&] {
            if (!S) return;
            if (h.dx > 0 && !IsFlip()) {
                SetFlip(1);
                if (kb.x < 0) kb.x = -kb.x;
            } else if (h.dx < 0 && IsFlip()) {
                SetFlip(0);
                if (kb.x > 0) kb.x = -kb.x;
            }
        };
        auto scale = [&] {
            if (IsJumpingAir(0)) {
                kb.x *= 0.55f * GF;
                kb.y *= 0.55f * GF;
            } else {
                kb.x *= 0.7f * GF;
            }
        };
        const int vm = GetMotion();
        // A guard is already playing, so no roll is made. The first hit turns and scales; later
        // hits scale only in motion 30, and motion 31 keeps its push as given.
        if (vm == 30 || vm == 31) {
            if (m_XMotionDamage.iHit <= 1) {
                face();
                scale();
            } else if (vm == 30) {
                scale();
            }
            // After more than 30 loops and more than 5 hits, a flat push weaker than 10 is
            // dropped, so the guarding unit stops sliding.
            if (m_iGuardLoops > 30 && m_XMotionDamage.iHitCount > 5 && kb.y == 0 && std::fabs(kb.x) < 10) kb.x = 0;
        } else if ((vm >= 1 && vm <= 21) || vm == 28) {
            // The guard roll.
            bool G1 = IsGuardBossCode(m_iBossCode);
            if (!m_bGuard && !(vm >= 10 && vm <= 21 && m_bAttackNoGuard)) {
                // With an m_fGuard of 40 and no override the chance is 20, or 40 if
                // m_bSkipEmptyHit is set. With m_bGuardQuarter, motions 1, 2, 3 and 28 reduce 20
                // to 2. A lost roll does not undo a G1 already won by boss code.
                float c = m_fGuardRateOverride != 0 ? m_fGuardRateOverride : m_fGuard;
                if (!m_bSkipEmptyHit) c *= 0.5f;
                if (m_bGuardQuarter && (vm == 1 || vm == 2 || vm == 3 || vm == 28)) c *= 0.1f;
                if (CXSurface::IsRandom(100, c)) G1 = true;
            }
            if (A->IsGroupShoot() && A->m_iReflectTick != 0 && CXSurface::IsRandom(100, A->m_fGuardCritical))
                m_bCriticalHit = 1;
            const bool CRIT = m_bForceCritical || m_bCriticalHit;
            // Comes after the roll and the boss code so that a critical overrules both.
            if (CRIT) G1 = false;
            if (m_bForceCritical && !R.bCritical) {
                R.SetCritical();
                R.bDamageMax = 0;
                m_bCriticalReceived = 1;
            }
            // Wrapped in a lambda called on the spot, so each return leaves only the guard
            // attempt. Step 19 must still run to play the effects and switch the motion.
            [&] {
                if (m_bStatusHit) {
                    m_bGuard = 0;
                    return;
                }
                // Reactions 39 and 40 cannot be guarded: the roll is cancelled and an open guard
                // is dropped before Start sees either.
                if (h.res == 39 || h.res == 40) {
                    G1 = false;
                    m_bGuard = 0;
                }
                if (guard_start::Start(*this, G1)) return;
                if ((m_bGuard && !CRIT) || (CRIT && m_fHitDamage > static_cast<float>(m_fHP))) return;
                if (m_fGuard != 0 && A->IsGroupPlayer() && A->IsAnimationAttackToBackWalk(-1))
                    m_fDamagedRate = 0.5f;
                // PIERCE comes first and skips the roll, so a piercing hit always has TAKE set.
                // Otherwise fReduce must be 0 and the roll on m_fGuard must succeed.
                const bool TAKE = h.PIERCE || (m_XMotionDamage.fReduce == 0 && CXSurface::IsRandom(100, m_fGuard));
                if (IsAttackInvincible() != 0 || !TAKE) return;
                if (m_iStun != 0) {
                    h.GUARDED = true;
                    return;
                }
                // Smaller y is higher. A unit with an m_fAir of 200 is treated as grounded once it
                // is at least 199 above c_fGround, so hovering at its own height does not count as
                // a jump.
                const bool bAir = IsJumpingAir(0) && !(m_fAir != 0 && m_vTransform.y <= c_fGround - m_fAir + 1);
                // True when the source is more than half of m_fAir above or below the victim, for
                // example more than 100 for an m_fAir of 200.
                const bool HIGH = S && m_fAir != 0 && std::fabs(S->m_vTransform.y - m_vTransform.y) > 0.5f * m_fAir;
                if (bAir) {
                    if (m_fGuardBottom == 0) {
                        h.GUARDED = true;
                        return;
                    }
                    SetMotion(31);
                } else {
                    // Motion 30 is used for attacks from another height and for those that are not
                    // low. Motion 31 covers low attacks and the air, and needs m_fGuardBottom;
                    // without it no guard motion starts and h.res is left for step 19 to judge.
                    if (HIGH || (!A->IsAnimationAttackBottom(m_iHitAttackMotion) && m_iBoxCollideType != 2)) {
                        SetMotion(30);
                    } else if (m_fGuardBottom == 0) {
                        h.GUARDED = true;
                        return;
                    } else {
                        SetMotion(31);
                        plat::LogDebug("m_XMotionDamage.iHit, %d", m_XMotionDamage.iHit);
                    }
                    kb.y = 0;
                }
                if (!m_bGuard) {
                    m_iNoGuardTick = 0;
                    guard_start::Open(*this);
                }
                // The motion is read back rather than assumed, so the push is scaled and the hold
                // flags are set only if a guard motion is really playing.
                if (GetMotion() != 30 && GetMotion() != 31) {
                    h.GUARDED = true;
                    return;
                }
                face();
                if (GetMotion() == 30 && S && S->IsGroupShoot() && m_bGuardQuarter && m_fGuardRateOverride != 0)
                    kb.x *= 0.5f;
                scale();
                m_bGuardTurn = 0;
                m_bGuardHold = 1;
                m_XActionStep.Reset();
                const bool BOX53 = (A->m_iGroup == 7 && A->m_iBoxKind == 53) ||
                                   (A->IsGroupShoot() && S && S->m_iGroup == 7 && S->m_iBoxKind == 53);
                if (BOX53 && !m_bGuardBoxHit) {
                    m_bGuardBoxHit = 1;
                    m_iGuardBoxTick = 60;
                }
                h.GUARDED = true;
            }();
        }
    }

    // 19. Outcome.
    const bool bHadRes = h.res != 0;
    bool bToolPos = false;
    if (h.res != 0) {
        const int vm = GetMotion();
        // Motions 30 to 62 are let through even with the guard open, which includes the guard
        // motions 30 and 31. In any other motion an open guard or armour takes the reaction back.
        if (!(vm >= 30 && vm <= 62) && (m_bGuard || IsAttackInvincible() != 0)) {
            restore();
            h.res = 0;
            h.GUARDED = true;
        } else {
            SetDeletePartsModuleFx(h.res, savedPos);
        }
    }
    float pdir = h.dir;
    if (h.GRAB) {
        bToolPos = true;
        pdir = A->IsFlip() ? -1.0f : 1.0f;
    }
    if (bHadRes || h.GRAB) {
        const bool bVersion = w ? w->IsPlayGameVersion() != 0 : true;
        if (bVersion && !(m_bSkipEmptyHit && R.fAP == 0 && m_iReflectTick != 0 && m_iHitCountTick != 0)) {
            // A grab's sparks fly from the grabbing hand, not from the victim's centre.
            PVRTVec3 P;
            if (bToolPos) A->SetParticlePosFromTools(P);
            const float W = m_vCollide.x, H = m_vCollide.y, sx = m_vScale.x;
            auto particle = [&](int iMotion, PVRTVec3 pos) -> CXPlayer* {
                CXPlayer* fx = CreateFx(619, 603, iMotion, pos);
                if (!fx) return nullptr;
                const float r = static_cast<float>(std::rand() % 10 + 1) * 0.01f;
                fx->m_vScale = m_vScale * 0.5f + PVRTVec3(r, r, r);
                fx->m_iColorCode = fx->m_iColorCodeBase = COLOR;
                fx->SetFlip(IsFlip());
                if (auto* f = ObjCast<CXFx>(fx)) f->SetDeleteAlpha(COLOR);
                return fx;
            };
            if (m_iHitCountTick % 2 == 0) {
                const int n = std::max(1, A->GetAttackHitCountParticle());
                // Kept at 1 or more because it is a divisor: a width below 1 would become 0 and
                // make the modulo undefined.
                const int iW = std::max(1, static_cast<int>(W));
                for (int i = 0; i < n; ++i) {
                    PVRTVec3 pos;
                    // With W = 100, pdir = 1 and a scale of 1, the offset runs from +50 down to
                    // -49, so the sparks spread over the whole body width.
                    pos.x = m_vTransform.x + pdir * (0.5f * W - static_cast<float>(std::rand() % iW)) * sx + P.x;
                    pos.y = m_vTransform.y + (static_cast<float>(std::rand() % 60 - 30) - 0.5f * H) * sx + P.y;
                    pos.z = m_vTransform.z - 0.15f + static_cast<float>(std::rand() % 20 - 10) * sx + P.z;
                    if (CXPlayer* fx = particle(0, pos)) {
                        damage_fx::SetLife(fx, 0, 1, 0, 1);
                        fx->SetName("FX_PARTICLE05_01");
                        const float vx = pdir * static_cast<float>(std::rand() % 8 + 4);
                        // Gives -15 to -11, which is upwards, while the sideways speed is 4 to 11
                        // along pdir.
                        const float vy = static_cast<float>(std::rand() % 5 - 15);
                        const float vz = static_cast<float>(std::rand() % 3 - 1) * 0.8f;
                        damage_fx::SetVelocity(fx, PVRTVec3(vx, vy, vz));
                        fx->m_bRotateDelta = 1;
                    }
                }
            }
            if (m_iFrameStepTick % 2 == 0) {
                const PVRTVec3 pos(m_vTransform.x + P.x, m_vTransform.y - 0.5f * H * sx + P.y,
                                   m_vTransform.z - 0.15f + static_cast<float>(std::rand() % 20 - 10) * sx + P.z);
                if (CXPlayer* fx = particle(3, pos)) damage_fx::SetLife(fx, 0, 1, 1, 1);
            }
            XAttackDamage ev;
            ev.vHitOffset = P;
            if (A->IsGroupShoot()) {
                OnCreateID(ID_CREATE_FX_HIT_SHOOT, &ev);
                if (A->m_fHP > A->m_fAP) OnCreateID(ID_CREATE_FX_BLOOD, &ev);
            } else if (A->m_iGroup == 7 && A->m_iBoxKind == 53) {
                OnCreateID(ID_CREATE_FX_HIT_SHOOT, &ev);
            }
            const int r = h.res;
            // Motions 34, 35, 36, 44 and 45 raise two hit events, 32 and 33 one. Anything else,
            // including a reaction taken back to 0, raises one only if the victim was neither
            // thrown at nor grabbed.
            if (r == 35 || r == 36 || r == 44 || r == 45 || r == 34) {
                OnCreateID(ID_CREATE_FX_HIT, &ev);
                OnCreateID(ID_CREATE_FX_HIT + 1, &ev);
            } else if (r == 32 || r == 33) {
                OnCreateID(ID_CREATE_FX_HIT, &ev);
            } else if (!h.THROWN && !bToolPos) {
                OnCreateID(ID_CREATE_FX_HIT, &ev);
            }
        }
        // A guarded hit can arrive here with h.res still set, so motions 30 and 31 are left out;
        // otherwise the reaction would replace the guard that step 18 just started.
        if (h.res != 0 && GetMotion() != 30 && GetMotion() != 31) {
            SetMotion(h.res);
            m_iInvincible = 0;
            if (m_bDownVariant != 0) {
                // The variant serves once as the frame count of the new motion and is then
                // cleared, so the next reaction does not reuse it.
                m_iFrameCount = m_bDownVariant;
                m_bDownVariant = 0;
            }
        }
    }
    // 20.
    if (!h.GUARDED) m_iAttackMotion = 0;
}
