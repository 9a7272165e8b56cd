// Motions of the actor: the motion classes, motion starts, frame stepping and the end-of-motion rules.
#include "battle/core/CXPlayer.h"

#include "battle/objects/CXFx.h"

#include "battle/core/XBattleWorld.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool In(int m, int lo, int hi) {
    return m >= lo && m <= hi;
}

// Exact zero is meant: a knock-back counts as over only when its vector is cleared, not when it is
// merely small.
bool IsZero(const PVRTVec3& v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}

} // namespace

// ---- Motion classes ----

int CXPlayer::IsAnimationAttack(int iMotion) {
    const int m = GetMotionOrCurrent(iMotion);
    if (In(m, 10, 21) || m == 86 || m == 88 || m == 90 || m == 92 || In(m, 94, 103) || m == 105 || m == 107 ||
        m == 109 || m == 111 || m == 113 || In(m, 115, 120) || m == 141 || m == 142 || m == 144 || m == 145 ||
        In(m, 154, 156) || In(m, 158, 163) || In(m, 181, 215) || In(m, 217, 221) || In(m, 229, 232))
        return 1;
    // SetMotionObject gives carrying units blocks of six motions from 259 + 6 * k. These values
    // are base + 2 and base + 5 of blocks 0 to 4, such as 267 and 270 for base 265.
    if (m >= 261 && m <= 288 && (m - 261) % 3 == 0) return 1; // 261, 264, ..., 288
    return In(m, 393, 395) || In(m, 410, 412) || m == 442 || In(m, 493, 515) ? 1 : 0;
}

int CXPlayer::IsAnimationHit(int iMotion) const {
    return In(GetMotionOrCurrent(iMotion), 32, 62) ? 1 : 0;
}

int CXPlayer::IsAnimationGuard(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    return m == 30 || m == 31 ? 1 : 0;
}

int CXPlayer::IsAnimationGrab(int iMotion) const {
    // Within 35 to 62 this list and the one in IsAnimationDown share no motion and leave none out,
    // so moving a number means editing both.
    const int m = GetMotionOrCurrent(iMotion);
    return m == 37 || m == 38 || In(m, 41, 43) || In(m, 46, 62) ? 1 : 0;
}

int CXPlayer::IsAnimationDown(int iMotion) const {
    if (!IsGroupPlayer()) return 0;
    const int m = GetMotionOrCurrent(iMotion);
    return m == 35 || m == 36 || m == 39 || m == 40 || m == 44 || m == 45 ? 1 : 0;
}

int CXPlayer::IsAnimationStandWalk(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    return m == 1 || m == 2 || m == 3 || m == 28 ? 1 : 0;
}

int CXPlayer::IsAnimationStandRun(int iMotion) const {
    return In(GetMotionOrCurrent(iMotion), 1, 3) ? 1 : 0;
}

int CXPlayer::IsAnimationJump(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    return m == 4 || m == 5 || m == 83 || m == 84 ? 1 : 0;
}

int CXPlayer::IsAnimationJumpFrontBack(int iMotion) const {
    return In(GetMotionOrCurrent(iMotion), 6, 9) ? 1 : 0;
}

int CXPlayer::IsAnimationAttackAir(int iMotion) const {
    return In(GetMotionOrCurrent(iMotion), 183, 202) ? 1 : 0;
}

int CXPlayer::IsAnimationAttackDash(int iMotion) const {
    return In(GetMotionOrCurrent(iMotion), 154, 156) ? 1 : 0;
}

int CXPlayer::IsAnimationAttackDelay(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    return m == 85 || m == 161 || m == 162 || In(m, 177, 180) || In(m, 203, 205) || In(m, 209, 211) || m == 222 ||
                   m == 223 || m == 229 || m == 231 || m == 283 || m == 284
               ? 1
               : 0;
}

int CXPlayer::IsAnimationAttackWait(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    return In(m, 177, 180) || m == 229 || m == 231 ? 1 : 0;
}

int CXPlayer::IsAnimationGuardCrush(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    return m == 167 || m == 168 ? 1 : 0;
}

int CXPlayer::IsAnimationHitBase(int iMotion) const {
    return In(GetMotionOrCurrent(iMotion), 32, 35) ? 1 : 0;
}

int CXPlayer::IsAnimationHitAir(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    return m == 36 || In(m, 233, 235) ? 1 : 0;
}

int CXPlayer::IsAnimationHitObject(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    return m == 39 || m == 40 || m == 165 ? 1 : 0;
}

int CXPlayer::IsAnimationGetUp(int iMotion) const {
    if (!IsGroupPlayer()) return 0;
    const int m = GetMotionOrCurrent(iMotion);
    return m == 29 || m == 134 || m == 137 || m == 149 ? 1 : 0;
}

int CXPlayer::IsAnimationLieDown() const {
    const int m = GetMotion();
    return In(m, 35, 39) || m == 72 || m == 76 || m == 130 || m == 133 || m == 135 || m == 136 || m == 164 ||
                   m == 165 || In(m, 233, 238) || m == 487 || m == 491 || m == 492
               ? 1
               : 0;
}

int CXPlayer::IsAnimationLanding(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    return m == 65 || m == 85 ? 1 : 0;
}

int CXPlayer::IsAnimationAir(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    return In(m, 79, 82) || In(m, 100, 120) || In(m, 124, 137) || m == 289 || m == 290 || In(m, 293, 316) ||
                   In(m, 410, 412) || In(m, 417, 436) || m == 457 || m == 464 || m == 473 || In(m, 475, 477) ||
                   m == 479 || m == 480 || In(m, 482, 484)
               ? 1
               : 0;
}

int CXPlayer::GetAttackContinueFrameEnd() const {
    const CXPlayer* t = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    if (!t) return 1;
    if (t->IsGroupPlayer() && t->m_fHP <= 0) return 1;
    return t->m_iGroup == 7 && t->m_iBoxKind == 53 ? 1 : 0;
}

// ---- Starting and stepping ----

float CXPlayer::SetMotion(int iMotion) {
    if (iMotion != GetMotion()) m_bMotionStart = 0;
    CXObj::SetMotion(iMotion);
    if (m_fMotionSpeed != 0) m_fMotionDelay *= m_fMotionSpeed;
    return m_fMotionDelay;
}

float CXPlayer::GetFrameTime(int bOverride) const {
    const VXSPRITEFRAME* f = GetCurrentFrame();
    const float d = f ? static_cast<float>(f->rcBoxLeft[7]) : 0.0f;
    const float s = m_fAnimationSpeed;
    // With a frame delay of 300, an animation speed of 200 and a motion delay of 4 this gives 200
    // * 300 / 400 = 150, which ends as 1.5. The lower limit of 100 keeps the divisor from reaching
    // zero.
    const float dd = d != 0 && s != 0 ? std::max(100.0f, s) * d / std::max(100.0f, 100.0f * m_fMotionDelay) : d;
    float c = dd != 0 ? dd : s;
    if (bOverride && m_fAnimationDelay != 0) c = m_fAnimationDelay;
    // The floor of 100 makes the time at least 1. When frame delay, speed and override are all
    // unset, the plain motion delay is returned without that floor.
    return c != 0 ? std::max(100.0f, c) * 0.01f : m_fMotionDelay;
}

int CXPlayer::IsAnimationFrameEnd() const {
    const float t = GetFrameTime(0);
    if (std::trunc(t) <= 1) return 1;
    // Ticks are cut into slots of length t, and a frame ends when the tick enters a new slot. With
    // t = 3, going from tick 1 to 2 compares 3/3 with 2/3, so it ends; from 2 to 3 both sides
    // truncate to 1, so it does not.
    return std::trunc(static_cast<float>(m_iAnimationTick + 1) / t) >
                   std::trunc(static_cast<float>(m_iPrevAnimationTick + 1) / t)
               ? 1
               : 0;
}

void CXPlayer::OnAnimation() {
    if (IsAnimationAttack(-1))
        m_iFrameDirect = 1;
    else
        m_iFrameStep = 1;
    // The tint is picked before OnAnimationPlayer may switch the motion, so a motion started there
    // is tinted on the next call.
    if (IsGroupPlayer() && m_bTintEffectSwitch) m_iTintEffect = In(GetMotion(), 35, 62) ? 4 : m_iTintEffectNormal;
    CXObj::OnAnimation();
    OnAnimationPlayer();
}

void CXPlayer::StartNextMotion() {
    int iNext = m_iNextMotion;
    int iFrame = std::max(m_iNextMotionFrame, 0);
    m_iNextMotion = 0;
    m_iNextMotionFrame = 0;
    // Motion 5 is for the air; a unit that has come down before the queued motion gets its turn
    // takes the stand from frame 0 instead.
    if (iNext == 5 && !IsJumpingDelta()) {
        iNext = 1;
        iFrame = 0;
    }
    SetMotion(iNext);
    SetFrame(iFrame);
}

// Takes the motion out of the slot and starts it. The result tells the caller whether a motion
// took over, so conditions that must hold first stand before this call in the && chains.
int CXPlayer::StartQueued(int& iQueued) {
    if (iQueued == 0) return 0;
    const int m = iQueued;
    iQueued = 0;
    SetMotion(m);
    return 1;
}

void CXPlayer::SetFallCheck() {
    // A fall is started only when no knock-back velocity remains, so a throw still in flight is
    // not overwritten. y grows downward, so 20 points to the ground.
    if (m_XMotionDamage.fReduce != 0 && IsZero(m_XMotionDamage.vJump)) {
        m_vMoveDelta.y = 20;
        m_XMotionDamage.vJump.y = 20;
    }
}

int CXPlayer::IsSteered() const {
    if (m_iPlayerType != 1 && m_iPlayerType != 2) return 0;
    const int t = m_iType;
    return In(t, 47, 50) || In(t, 52, 54) || t == 56 || t == 57 ? 0 : 1;
}

// Runs the rules of one motion per call. The motion, its end, and the air and knock-back flags are
// read once at the top, and each branch returns, so a motion started here meets its own rules on
// the next call. A motion that no branch names simply loops.
void CXPlayer::OnAnimationPlayer() {
    const int m = GetMotion();
    // The end means the frame index has run past the last frame: with 8 frames it is reached at 8,
    // and hold sets the index back to 7. A motion with a count of 0 does not end.
    const bool bEnd = m_iFrameCount > 0 && GetFrame() >= m_iFrameCount;
    const bool bAir = IsJumpingDelta() != 0;
    const bool bNoKB = IsZero(m_XMotionDamage.vJump);
    const bool bAbove = m_vTransform.y < GetGroundY();
    auto hold = [&] { SetFrame(std::max(m_iFrameCount - 1, 0)); };
    auto loop = [&] { SetFrame(0); };
    auto standOrQueued = [&] {
        if (m_iNextMotion != 0)
            StartNextMotion();
        else
            SetMotion(1);
    };
    // A thrown unit's flight motion held until it lands gets its frames back once the flight is over.
    if (m_bHitHold && bNoKB) {
        // The motion number is checked against the sprite because it indexes pMotion. bEnd above
        // still used the held count, so the restored one takes effect on the next call.
        if (m_pXSprite && m_pXSprite->pMotion && m >= 0 && m < m_pXSprite->nSprCount)
            m_iFrameCount = std::max(m_pXSprite->pMotion[m].nFrameCount, 1);
        m_bHitHold = 0;
    }

    // Actors that walk by their animation get a walking velocity when they stand still.
    if (!IsSteered() && m_bBodyCollide && (m == 2 || m == 28)) {
        int& bFlag = m == 2 ? m_bWalkStep : m_bBackWalkStep;
        bFlag = 0;
        const bool bBlocked = m_bAttackTouch1 || m_bAttackTouch2 || (m == 28 && m_bAreaPush);
        if (!bBlocked && m_vMoveDelta.x == 0 && m_vMoveDelta.z == 0) {
            // A recorded walk velocity that now reads zero has been stopped elsewhere. This call
            // only clears the record, and the next one may hand out a new velocity.
            if (!IsZero(m_vWalkDelta)) {
                m_vMoveDelta.x = m_vMoveDelta.z = 0;
                m_vWalkDelta = PVRTVec3();
            } else {
                // At walk speed 2, motion 2 gets 1.4 and motion 28 gets -1.4, mirrored when
                // flipped. This stays under the 0.9 of the walk speed that OnCheckAnimation needs
                // for a turn, so the back walk keeps its facing.
                float v = (m == 2 ? 0.7f : -0.7f) * m_fSpeedWalk;
                if (IsFlip()) v = -v;
                m_vMoveDelta.x = v;
                m_vMoveDelta.y = 0;
                m_vWalkDelta = m_vMoveDelta;
                bFlag = 1;
            }
        }
    }

    if (m == 1) {
        if (m_fHP <= 0) {
            SetMotionLanding(PVRTVec3());
            return;
        }
        // A landing motion waits until the unit is on the ground; a flying unit takes it at any
        // height.
        if (!(bAbove && !m_iFly) && StartQueued(m_iNextMotionLand)) return;
        if (m_iNextMotion != 0) {
            StartNextMotion();
            return;
        }
        if (!(IsSteered() && m_XMotionDamage.iHit != 0)) {
            // The stand reset runs every frame, so it keeps what the attack choice and the contact steps
            // count across frames; cleared here, no attack delay could ever run out.
            const int d0 = m_iAttackDelayInit, d1 = m_iAttackDelayAfter, d2 = m_iAttackPause, d3 = m_bAttackReady;
            const int iChosen = m_iAttackMotion;
            const int t1 = m_bAttackTouch1, t2 = m_bAttackTouch2, a1 = m_bAreaBack, a2 = m_bAreaPush;
            const XActionStep step = m_XActionStep;
            // An approach walk that stalled is given up by the hit-count step, not here.
            const float fReach = m_fApproachReach;
            const int bWalk = m_bApproachWalk, iApproach = m_iApproachMotion;
            // OnResetParam clears more than the stand may lose, so a new value that counts across
            // stand frames has to be saved above and restored below.
            OnResetParam();
            m_fApproachReach = fReach, m_bApproachWalk = bWalk, m_iApproachMotion = iApproach;
            m_iAttackDelayInit = d0, m_iAttackDelayAfter = d1, m_iAttackPause = d2, m_bAttackReady = d3;
            m_bAttackTouch1 = t1, m_bAttackTouch2 = t2, m_bAreaBack = a1, m_bAreaPush = a2;
            m_XActionStep = step;
            m_iAttackMotion = iChosen;
        }
        m_iAttackHoldTick = 0;
        if (m_vMoveDelta.x != 0 || m_vMoveDelta.z != 0) {
            SetMotion(2);
            return;
        }
        if (bEnd) {
            loop();
            if (StartQueued(m_iNextMotionLoop)) return;
            // With the jump flag, SetFallCheck decides on the fall. Otherwise a non-flying unit
            // found above the ground without knock-back is sent down, or it would stand in
            // mid-air.
            if (bAir && m_bJumpFlag) {
                SetFallCheck();
            } else if (!m_iFly && bAbove && bNoKB) {
                m_vMoveDelta.y = 20;
                m_XMotionDamage.vJump.y = 20;
            }
        }
        return;
    }

    if (m == 2 || m == 3 || m == 28) {
        if (m != 28 && m_iNextMotionLand == 28 && !m_bMoveStop && m_bAreaCheck && !bAir) {
            m_iNextMotionLand = 0;
            SetMotion(28);
            return;
        }
        const CXPlayer* t = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
        const XBattleWorld* w = GetWorld();
        const bool bJoy = w && w->pJoyControl.Get() == this;
        if (m != 28 && t && (t->IsGroupPlayer() || t->m_iGroup == 7) && !bJoy) {
            // Walking turns into running at 500, and running into walking below 350. In between,
            // say at 400, the unit keeps what it is doing, so it does not flicker between the two.
            const float dx = std::fabs(t->m_vTransform.x - m_vTransform.x);
            if (m == 3 && dx < 350) {
                SetMotion(2);
                return;
            }
            const CXObj* pLink = m_ppTarget[ID_TARGET_LINK].Get();
            if (m == 2 && dx >= 500 && m_fSpeedRun > 0 &&
                (!pLink || std::fabs(pLink->m_vTransform.x - m_vTransform.x) >= 350)) {
                SetMotion(3);
                return;
            }
        }
        if (m_iNextMotion != 0) {
            StartNextMotion();
            return;
        }
        if (m_vMoveDelta.x == 0 && m_vMoveDelta.z == 0) {
            // A delay of 0 stops at once. Started at 1, it is compared before it counts up, so the
            // fourth call without movement stops the walk.
            if (m_iWalkStopDelay == 0 || m_iWalkStopDelay++ > 3) {
                m_iWalkStopDelay = 0;
                SetMotion(1);
                return;
            }
        }
        if (bEnd) {
            loop();
            StartQueued(m_iNextMotionLoop);
        }
        return;
    }

    if (m == 4 || m == 83) {
        SetPlayWave(m == 4 ? 10 : 0, -1, 0, 1, 1.0f);
        m_bJumpStarted = 1;
        const bool bQueuedAir =
            m == 4 ? (m_iNextMotion == 141 || m_iNextMotion == 95) : (m_iNextMotion == 142 || m_iNextMotion == 96);
        // A queued air attack may cut the jump short once the jump angle is over 110; motions 4
        // and 83 each accept their own pair.
        if (bQueuedAir && m_fJumpAngle > 110) {
            StartNextMotion();
            return;
        }
        if (bEnd) {
            hold();
            if (m == 4 && m_iNextMotionJump != 0) {
                // Clears the override that GetFrameTime prefers when bOverride is set, so it does
                // not carry over into the queued motion.
                m_fAnimationDelay = 0;
                StartQueued(m_iNextMotionJump);
            }
        }
        return;
    }

    if (m == 5) {
        SetPlayWave(10, -1, 0, 1, 1.0f);
        if (!bEnd) return;
        hold();
        const bool bDown = m_fAir != 0 ? m_XMotionDamage.vJump.y == 0 : !bAbove;
        if (!bDown) return;
        if (m_iNextMotionLand != 0) {
            // Landing starts a fresh life state; the reset clears the landing motion itself, so take it first.
            const int iLand = m_iNextMotionLand, iBackWalk = m_iBackWalkStop;
            OnResetParam();
            m_iBackWalkStop = iBackWalk;
            SetMotion(iLand);
            return;
        }
        if (m_iNextMotion == 28)
            StartNextMotion();
        else
            SetMotion(1);
        return;
    }

    if (In(m, 6, 9) || m == 64) {
        if (m != 64) SetPlayWave(12, -1, 0, 1, 1.0f);
        if (bEnd) {
            hold();
            if (!bAir) SetMotion(1);
        }
        return;
    }

    if (In(m, 10, 21) || m == 86 || m == 393) {
        // m_iAttackEndFrame cuts the attack early: at 5 it finishes on frame 6. Zero means the
        // full length.
        bool bFinish = bEnd || (m_iAttackEndFrame != 0 && GetFrame() > m_iAttackEndFrame);
        if (m_bAttackHold && m_iAttackHoldTick != 0 && !bAir && bNoKB) {
            // A held attack times out by its motion delay: with a delay of 2 the limit is 60, so
            // the count of 61 ends it and clears the jump state with it.
            if (++m_iAttackHoldTick > 30 * m_fMotionDelay) {
                m_bAttackHold = 0;
                m_iAttackHoldTick = 0;
                m_bJumpFlag = 0;
                m_XMotionDamage.iJumpState = 0;
                bFinish = true;
            }
        }
        if (!bFinish) return;
        m_iAttackEndFrame = 0;
        if (m_bAttackLoop) {
            loop();
            return;
        }
        hold();
        if (bAir && m_bJumpFlag) SetFallCheck();
        // Only a delay of 0 is started, so one already counting is not set back.
        if (m_iAttackDelayAfter == 0) {
            m_iAttackDelayAfter = 1;
            // The finished attack's armour kind 4 to 6 stays with the actor for its delay.
            const int k = IsAttackInvincible();
            if (k >= 4 && k <= 6) m_iAttackDelayDone = k;
        }
        // Read again after the timeout above, which clears both values. While it is still true and
        // nothing is queued, the attack stays on its last frame.
        const bool bHold = m_bAttackHold && m_iAttackHoldTick != 0;
        // The end of an attack: the motion after it, else the follow-up attack, else the queued
        // non-attack motion (on the ground), else the stand.
        if (m_iMotionAfter != 0) {
            m_iAttackHoldTick = 0;
            StartQueued(m_iMotionAfter);
        } else if (m_iNextMotion != 0) {
            m_iAttackHoldTick = 0;
            StartNextMotion();
        } else if (!bHold) {
            m_iAttackMotion = 0;
            // The order matters: StartQueued empties the slot, so it is reached only when the unit
            // may land. For a unit still in the air the motion stays queued, and the stand branch
            // picks it up later.
            if (m_iNextMotionLand == 0 || (bAbove && !m_iFly) || !StartQueued(m_iNextMotionLand)) SetMotion(1);
        }
        return;
    }

    if (m == 29 || m == 134 || m == 137 || m == 149) {
        if (bEnd) {
            hold();
            standOrQueued();
        }
        return;
    }

    if (m == 30 || m == 31) {
        m_iAttackMotion = 0;
        if (!bEnd) return;
        hold();
        ++m_iGuardLoops;
        if (!bAir) {
            if (m_iNextMotion != 0 && m_fHP > 0) {
                m_iGuardLoops = 0;
                StartNextMotion();
            } else if (bNoKB) {
                const CXPlayer* t = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
                // A running stun keeps the guard up until the target is gone or is a dead unit of
                // the player group.
                if (m_iStun == 0 || !t || (t->IsGroupPlayer() && t->m_fHP <= 0)) {
                    m_bGuard = 0;
                    SetMotion(1);
                }
            }
        } else if ((m_XMotionDamage.fReduce != 0 || m_XMotionDamage.iJumpState < 2) && bNoKB) {
            m_vMoveDelta.y = 20;
            m_XMotionDamage.vJump.y = 20;
        }
        return;
    }

    if (m == 32 || m == 33 || m == 165 || In(m, 238, 248) || In(m, 250, 255) || m == 488 || m == 489) {
        if (!bEnd) return;
        hold();
        const bool bSliding = m_XMotionDamage.vMove[0] != 0 || m_XMotionDamage.vMove[1] != 0;
        if (!bAir && bNoKB && !bSliding) {
            if (m == 48) m_iNextMotion = 0;
            standOrQueued();
            // Set after standOrQueued, since StartNextMotion empties this slot; the stun motion 34
            // then follows.
            if (m_iStun == 1) m_iNextMotion = 34;
        } else if (bAir) {
            SetFallCheck();
        }
        return;
    }

    if (m == 34 || m == 129) {
        // Stage 1 creates the effect once and moves on to stage 2. The motion returns to the stand
        // only after m_iStun has been set back to 0, which this branch does not do.
        if (m_iStun == 1) {
            m_XMotionDamage.Reset();
            OnCreateID(ID_CREATE_FX_STUN, nullptr);
            m_iStun = 2;
        }
        m_iBackWalkStop = 0;
        m_iNextMotion = m_iNextMotionLand = 0;
        if (!bAir && m_iStun == 0 && bNoKB) {
            SetMotion(1);
            return;
        }
        if (bAir && m_XMotionDamage.fReduce != 0 && bNoKB) {
            m_vMoveDelta.y = 20;
            m_XMotionDamage.vJump.y = 20;
            SetMotion(5);
            return;
        }
        if (bEnd) loop();
        return;
    }

    if (m == 35 || m == 36 || In(m, 66, 70) || m == 72 || m == 76 || m == 136 || In(m, 138, 140)) {
        if (m_fHP <= 0) m_XMotionDamage.fSlide = 0;
        if (!bEnd) return;
        if (m_bLieLoop)
            loop();
        else
            hold();
        if (bAir) {
            SetFallCheck();
            return;
        }
        if (!bNoKB) return;
        if (m_fHP <= 0) {
            OnAnimationLieDead();
            return;
        }
        if (m_XMotionDamage.iHit == 0) {
            // With more than one hit tick left, iHit is raised and the unit stays down until it is
            // cleared elsewhere. With 0 or 1 it gets up in this call.
            if (m_XMotionDamage.iHitTicks != 0) m_XMotionDamage.iHit = 1;
            if (m_XMotionDamage.iHitTicks <= 1) {
                OnResetParam();
                GetRebirth();
                if (m_iNextMotion != 0) {
                    StartNextMotion();
                } else {
                    SetMotion(29);
                    if (m_iStun == 1) m_iNextMotion = 34;
                }
            }
        }
        return;
    }

    if (IsAnimationGrab(m)) {
        if (m_bAnimation == 0) {
            // With m_bAnimation at 0 the unit is let go when its target is missing, dead or itself
            // hit. It then falls or stands, depending on its height.
            const CXPlayer* h = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
            if (!h || h->m_fHP <= 0 || h->IsAnimationHit(-1)) {
                m_bAnimation = 1;
                if (m_vTransform.y < GetGroundY()) {
                    SetMotion(5);
                    m_XMotionDamage.vJump.y = 20;
                } else {
                    SetMotion(1);
                }
                if (m_fGrabDepth != 0) m_vTransform.z = m_fGrabDepth;
                return;
            }
        }
        if (!bEnd) return;
        loop();
        if (bAir)
            SetFallCheck();
        else if (bNoKB)
            standOrQueued();
        return;
    }

    if (m == 44 || m == 45) {
        if (!bEnd) return;
        hold();
        // Air recovery: falling, more than four jump ticks in and with a motion queued, the unit
        // is pushed up (-3) and against GetDirect(). StartQueued comes last so that the slot is
        // emptied only when the rest holds.
        if (bAir && m_fHP > 0 && m_vMoveDelta.y > 0 && m_XMotionDamage.iJumpTick > 4 &&
            StartQueued(m_iNextMotionLand)) {
            m_XMotionDamage.vJump = PVRTVec3(7 * -GetDirect(), -3, 0);
            m_XMotionDamage.iJumpTick = 0;
            m_bMoveBackward = 1;
        } else if (bNoKB && !bAir) {
            standOrQueued();
            if (m_iStun == 1) m_iNextMotion = 34;
        }
        return;
    }

    if (m == 63) {
        if (!bEnd) return;
        hold();
        // The climb's follow-up: the attack it chose on the way up, or the jump that frame 10 gives.
        if (const int iNext = m_iNextMotionAfter63; iNext != 0) {
            m_iNextMotionAfter63 = 0;
            SetMotion(iNext);
        }
        return;
    }

    if (m == 65 || m == 85) {
        if (!bEnd) return;
        hold();
        OnResetParam();
        if (m_iNextMotion != 0) {
            StartNextMotion();
            OnResetParam();
        } else if (!m_bStayLanded) {
            SetMotion(1);
        }
        return;
    }

    if (m == 84) {
        if (bEnd) hold();
        return;
    }

    if (m == 164) {
        if (!bEnd) return;
        loop();
        const CXPlayer* t = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
        if (!t || !t->m_ppTarget[ID_TARGET_GRAB].Get()) {
            SetMotion(1);
            m_fFallAngle = 180;
        }
        return;
    }

    if (In(m, 233, 237)) {
        if (!bEnd) return;
        hold();
        const bool bStill = m_vMoveDelta.y == 0 && m_XMotionDamage.vMove[0] == 0 && m_XMotionDamage.vMove[1] == 0;
        // Motions 234 and 235 also wait until iHit is cleared, even when the unit lies still.
        if (!bStill || ((m == 234 || m == 235) && m_XMotionDamage.iHit != 0)) return;
        if (m_iNextMotion != 0) {
            StartNextMotion();
            return;
        }
        SetMotion(1);
        m_fFallAngle = 180;
        if (m != 233 && m_bGetUpFlag) {
            // The stand set above is only a fallback: motion 237 gets up through 149 and 234 to
            // 236 through 29, and the fall angle then goes back from 180 to 0.
            SetMotion(m == 237 ? 149 : 29);
            m_bGetUpFlag = 0;
            m_fFallAngle = 0;
        }
        return;
    }

    if (m == 249) {
        if (m_vMoveDelta.y == 0 && m_XMotionDamage.vMove[0] == 0 && m_XMotionDamage.vMove[1] == 0) standOrQueued();
        return;
    }

    if (bEnd) loop();
}

void CXPlayer::OnCheckAnimation() {
    // Facing follows a clear horizontal velocity.
    const float vx = m_vMoveDelta.x;
    if (m_bMoveBackward && m_XMotionDamage.iHit == 0 && !IsAnimationDown(-1) &&
        !(IsAnimationGuard(-1) && m_bGuardHold) && std::fabs(vx) > 0.01f && std::fabs(vx) > 0.9f * m_fSpeedWalk) {
        SetFlip(vx > 0 ? 0 : 1);
    }
    // Turning brake: a slide left over from before the turn.
    if (IsFlip() != m_XRenderDESCSaved.bFlip && m_vMoveDelta.y == 0 && m_fSpeedReduce != 0) {
        // On a turn, a brake with the same sign as the velocity is dropped, while one against it,
        // or on a still unit, grows by half: 4 becomes 6.
        const bool bAgainst = m_vMoveDelta.x == 0 || (m_fSpeedReduce > 0) != (m_vMoveDelta.x > 0);
        m_fSpeedReduce = bAgainst ? m_fSpeedReduce * 1.5f : 0.0f;
    }
    if (IsAnimationHit(-1)) m_iHitMotionPending = 0;
    // A fighter in its first attack continues a requested combo.
    if (IsGroupPlayer() && GetMotion() == 10 && m_bCombo2 && m_piAttackAction && m_pXStatePlayer) {
        // With two attacks the combo goes to 11. With more, rolls 0 to 59 pick 12 and the rest 11.
        const int n = GetAttackCount();
        if (n > 1) {
            if (n > 2 && std::rand() % 100 < 60) {
                SetMotion(12);
                // The table is addressed in pairs, so this sets the second value of entry 2, at
                // index 5; the count check keeps the write in bounds.
                if (m_iAttackActionCount > 2) m_piAttackAction[2 * 2 + 1] = 1;
            } else {
                SetMotion(11);
                if (m_iAttackActionCount > 1) m_piAttackAction[1 * 2 + 1] = 1;
            }
        }
        m_bCombo2 = 0;
    }
    SetMotionSpeedByGround();
    // A guard broken for 60 steps shows circling stars over the head.
    if (IsAnimationGuard(-1) && m_iGuardBoxTick == 60 && m_bGuardBoxHit == 1) {
        const float h = m_vCollide.y;
        if (CXFx* fx =
                CreateFx(619, 602, 2, PVRTVec3(m_vTransform.x, m_vTransform.y - h, m_vTransform.z - 0.15f))) {
            fx->m_vScale = m_vScale * 0.6f;
            fx->m_iDeleteTick = 240;
            fx->m_bDeleteAnimationEnd = 0;
            fx->SetName("Fx_Particle_Stun02");
            SetFxAttach(fx, PVRTVec3(0, -h, -0.1f));
        }
    }
    // Counts up from 1 and must run after the star test above, which fires only at 1, so the stars
    // appear once. With no tick set the limit is 30.
    if (m_bGuardBoxHit != 0 && ++m_bGuardBoxHit >= (m_iGuardBoxTick != 0 ? m_iGuardBoxTick : 30)) {
        m_bGuardBoxHit = 0;
        m_iGuardBoxTick = 0;
    }
}

void CXPlayer::SetMotionSpeedByGround() {
    const int m = GetMotion();
    if (!m_pXSprite || !m_pXSprite->pMotion || m < 0 || m >= m_pXSprite->nSprCount) return;
    // The delay is taken from the sprite each time, so factors applied on earlier calls do not
    // pile up.
    const float fBase = m_pXSprite->pMotion[m].fDelay;
    // Map boxes of kinds 7 to 18 slow the walk on them (a longer frame time) by their kind.
    constexpr float kBoxFactor[12] = {1.5f, 1, 1, 1, 1, 1.5f, 1.5f, 1, 1.5f, 1, 1, 1.5f};
    float fGround = 1;
    if (const CXPlayer* box = m_ppTarget[ID_TARGET_STAND].As<CXPlayer>(); box && In(box->m_iBoxKind, 7, 18))
        fGround = kBoxFactor[box->m_iBoxKind - 7];
    const bool bCarriedWalk = m_iPartsKind >= 0 && m == 260 + 6 * (m_iPartsKind / 6);
    // On a box of kind 12 (index 5, factor 1.5) with base 4 the delay is 6; walk scaling mode 1
    // divides by 0.7 and gives about 8.6.
    if (m_bWalkScaling && (m == 2 || m == 3 || bCarriedWalk))
        m_fMotionDelay = fGround * fBase / (m_iWalkScalingMode == 1 ? 0.7f : 1.0f);
    const XActorAbility* a = m_pXAbility;
    if (a && a->bAttackSpeed && (m == 87 || m == 89 || In(m, 177, 180) || m == 441 || m == 445))
        m_fMotionDelay = fBase * a->fAttackSpeed;
}

// Rewrites iMotion in place to the carry block of the unit's parts. The result is 1 only for a
// carrying unit asked for a motion that none of the earlier rules took and that is not a hit.
int CXPlayer::SetMotionObject(int& iMotion) {
    if (m_iPartsKind < 0) return 0;
    const int k = m_iPartsKind / 6;
    // Six kinds share one block: kind 13 gives k = 2 and the motions 271 to 276.
    const int base = 259 + 6 * k;
    const int cur = GetMotion();
    const bool bCarried = cur >= base && cur <= base + 5;
    if (cur >= base + 3 && cur <= base + 5 && (iMotion == 1 || iMotion == 65 || iMotion == 85)) {
        iMotion = base;
        return 0;
    }
    if (iMotion == base || iMotion == base + 1 || iMotion == base + 5) return 0;
    if (iMotion == 4 || iMotion == 5 || iMotion == 83 || iMotion == 84) {
        // Jump requests do not interrupt base + 5; otherwise 4 and 83 give base + 3, while 5 and
        // 84 give base + 4.
        if (cur == base + 5)
            iMotion = base + 5;
        else
            iMotion = (iMotion == 4 || iMotion == 83) ? base + 3 : base + 4;
        m_fCarryJumpSpeed = 14;
        return 0;
    }
    if (!bCarried) {
        if ((iMotion == 2 || iMotion == 3) && m_vMoveDelta.y == 0) iMotion = base;
        if (iMotion == 10 || iMotion == 20) iMotion = base + 2;
        return 0;
    }
    if (!IsAnimationHit(iMotion)) return 1;
    if (!m_ppTarget[ID_TARGET_GRAB].Get()) {
        XAttackDamage d;
        d.iParam = iMotion;
        // The drop carries a fifth of the maximum parts HP: 50 gives 10.
        d.fAP = 0.2f * m_fPartsHPMax;
        OnCreateID(ID_CREATE_FX_PARTS_DROP, &d);
    }
    return 0;
}

void CXPlayer::SetMotionDead(int& iMotion) {
    const int k = m_iPartsKind >= 0 ? m_iPartsKind / 6 : -1;
    const bool bStand = iMotion == 1 || In(iMotion, 77, 81) || (k >= 0 && iMotion == 259 + 6 * k);
    // Tick 0 is refused because m_iDeathTick uses 0 for not yet set. The first stand motion after
    // death fixes the time, and later ones keep it.
    if (m_iCurTick < 1 || m_fHP > 0 || !bStand) return;
    if (m_iDeathTick == 0) m_iDeathTick = m_iCurTick;
    m_bAnimationEnable = 0;
}

int CXPlayer::GetAnimationNumerFromDelta() const {
    // y grows downward, so negative results point up: (3, -3) is -45 degrees and gives -1, (0, 5)
    // is 90 and gives 2. Left and right give the same number, and angles between the bands, such
    // as 20, give 0.
    const float a = std::atan2(m_vMoveDelta.y, m_vMoveDelta.x) * 180.0f / 3.14159265f;
    if (a >= -100 && a <= -80) return -2;
    if ((a >= -55 && a <= -35) || (a >= -145 && a <= -125)) return -1;
    if (std::fabs(a) <= 10) return 0;
    if ((a >= 35 && a <= 55) || (a >= 125 && a <= 145)) return 1;
    if (a >= 80 && a <= 100) return 2;
    return 0;
}
