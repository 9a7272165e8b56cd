// Joystick control of the one hero the player steers: stick and buttons become motions and velocities.
#include "battle/core/CXPlayer.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/core/XJoyStickInput.h"
#include "platform/Log.h"
#include "render/XStatePlayer.h"
#include "render/CXSurface.h"
#include "stage/CXGameUIStage.h"

#include <algorithm>
#include <cmath>

namespace {

// Both ends count, so In(t, 23, 27) accepts 23 and 27 themselves.
bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Restarts one hold count (0 stick, 1 attack, 2 skill, 3 jump) here and in the joystick.
void ResetHold(XJoyStickInput& j, int k) {
    // Indices here are one higher than in iButtonHold: k = 1 clears iButtonHold[0]. TakeStep
    // numbers the same buttons from 0, so ResetHold(j, 1) and TakeStep(j, 1) concern different
    // buttons.
    if (k == 0)
        j.iHoldCount = 0;
    else
        j.iButtonHold[k - 1] = 0;
    j.bHoldReset[k] = 1;
}

void ClearHolds(XJoyStickInput& j) {
    for (int k = 0; k < 4; ++k)
        ResetHold(j, k);
}

// Takes a button's pending request (0 attack, 1 skill).
void TakeStep(XJoyStickInput& j, int k) {
    // Step and request are cleared together, so one tap cannot serve two follow-ups.
    j.iComboStep[k] = 0;
    j.iComboRequest[k][0] = j.iComboRequest[k][1] = 0;
    j.bStepTaken[k] = 1;
}

bool IsStickUp(const XJoyStickInput& j) {
    return j.IsControllerDirect(2) || j.IsControllerDirect(6) || j.IsControllerDirect(7);
}

bool IsStickDown(const XJoyStickInput& j) {
    return j.IsControllerDirect(3) || j.IsControllerDirect(4) || j.IsControllerDirect(5);
}

// The type test bars 23 to 27, 29 and 36 to 38; types 28 and 30 to 35 are let through. A hero must
// also have a state row with a nonzero fRun and no item attack.
bool MayRun(const CXPlayer& p) {
    const int t = p.m_iType;
    return !(In(t, 23, 38) && t != 28 && !In(t, 30, 35)) && p.m_pXStatePlayer && p.m_pXStatePlayer->fRun != 0 &&
           !p.m_bItemAttack;
}

// Smaller y is higher, so a flier at or above the ground line counts as grounded and may start
// ground attacks in mid-air. Others are judged by IsJumpingAir.
bool IsControlGround(const CXPlayer& p) {
    return p.m_iFly ? p.m_vTransform.y <= p.GetGroundY() : !p.IsJumpingAir(0);
}

bool IsZeroJump(const CXPlayer& p) {
    const PVRTVec3& v = p.m_XMotionDamage.vJump;
    return v.x == 0 && v.y == 0 && v.z == 0;
}

} // namespace

// The stick forward along the facing.
bool CXPlayer::IsStickForward(const XJoyStickInput& j) const {
    return j.IsControllerDirect(IsFlip() ? 0 : 1) != 0;
}

// Touching an enemy body, off any platform top, and a target (if any) that may be grabbed.
bool CXPlayer::CanControlGrab(const CXPlayer& p) {
    if (!p.m_bAttackTouch1 || p.m_bAttackTouch2 || p.m_iFloor == 1) return false;
    // Without a CXPlayer target the touch alone is enough; only a target that was found can refuse
    // the grab.
    CXObj* target = p.m_ppTarget[ID_TARGET_TARGET].Get();
    auto* t = ObjCast<CXPlayer>(target);
    return !t || t->IsEnableStateGrabbed(const_cast<CXPlayer*>(&p));
}

// The charge attack of the attack button (after 16 held frames).
int CXPlayer::StartCharge(CXPlayer& p, bool bGround) {
    // A result of 0 means that nothing started, so OnMoveControllerAttack goes on to try a grab or
    // the basic attack. Type 1 gets motion 12, type 3 gets motion 13, and type 4 has no charge
    // here.
    const int t = p.m_iType;
    if (t == 1 || t == 2 || t == 5 || t == 6 || In(t, 8, 12)) return p.StartControlMotion(12, false);
    if (t == 49 || t == 50 || t == 55 || t == 56 || t == 59 || t == 60)
        return p.IsControllerAfterDelay(bGround) ? p.StartControlMotion(12, false) : 0;
    if (t == 3 || t == 7) return p.StartControlMotion(13, true);
    return 0;
}

// The follow-ups that a pending attack request gives the skill button, by type and frame.
int CXPlayer::StartSkillFollowUp(CXPlayer& p, XJoyStickInput&) {
    // The frame is that of the motion now playing, so each follow-up exists only in its first few
    // frames: type 12 has frames 0 to 5, type 9 only 0 to 2. Past its window a type falls through
    // to 0.
    const int t = p.m_iType;
    const int f = p.GetFrame();
    if ((t == 13 || t == 15 || t == 16 || t == 17 || t == 51) && f <= 3) return p.StartControlMotion(12, true);
    if (t == 12 && f < 6) return p.StartControlMotion(13, true);
    if (t == 14 && f <= 3 && p.GetXAttack(p.GetAttackID(12)) && p.IsEnableAttackID(12)) {
        // With no jump velocity, motion 12 starts at once. Otherwise it is only queued in
        // m_iNextMotion, with the same two values that StartControlMotion sets for bF, and the 1
        // tells the caller that the request was used although the motion has not changed.
        if (IsZeroJump(p)) return p.StartControlMotion(12, true);
        p.m_iNextMotion = 12;
        p.m_iNextMotionFrame = 1;
        p.m_fAttackForceDist = 0.1f;
        return 1;
    }
    if (t == 10 && f <= 2) return p.StartControlMotion(18, false);
    if ((t == 11 || t == 1 || t == 2 || t == 5 || t == 6) && f < 4) return p.StartControlMotion(13, true);
    if ((t == 3 || t == 7) && f <= 3) return p.StartControlMotion(12, true);
    if (t == 9 && f < 3) return p.StartControlMotion(13, true);
    return 0;
}


void CXPlayer::OnMoveControl() {
    OnMoveController();
}

// Runs in a fixed order: tap windows, the checks that bar control, stick movement, jump, air
// moves, ground attacks, follow-ups, guard. A stage that takes over returns, so later ones see
// only what earlier ones left. Without a joystick nothing happens.
void CXPlayer::OnMoveController() {
    if (!m_pXJoyStick) return;
    XJoyStickInput& j = *m_pXJoyStick;
    // A fresh press of the attack or skill button opens its tap window: (1, 1) or (2, 1), which the
    // joystick takes up before its next frame and ages; its frames are the step counter read below.
    for (int k = 0; k < 2; ++k)
        if (j.bButtonDown[k]) {
            // Recorded ahead of the early returns below, so a press made while the hero cannot act
            // still opens its window.
            j.iComboRequest[k][0] = k + 1;
            j.iComboRequest[k][1] = 1;
        }
    const int m = GetMotion();
    if (m_XActionStep.iState == 4 || m_iControlTick != 0 || IsAnimationHit(m)) return;
    if (m_XMotionDamage.iHit != 0 || m_XMotionDamage.iHitCount != 0) return;
    // While iJumpState is set, only a hero that is guarding or flying gets past this block, and
    // not even that one in state 5 or with fReduce nonzero.
    if (m_XMotionDamage.iJumpState != 0) {
        if (m_XMotionDamage.iJumpState == 5) return;
        if (m_XMotionDamage.fReduce != 0) {
            plat::LogDebug("m_XMotionDamage.fReduce, %.2f, %.2f", m_XMotionDamage.fReduce, m_vTransform.y);
            return;
        }
        if (!IsAnimationGuard(m) && !m_iFly) return;
    }
    const float s = GetDirect();
    const int t = m_iType;
    const bool bMayRun = MayRun(*this);
    const bool bGround = IsControlGround(*this);
    // True on the last frame of the motion that was playing on entry: with 8 frames, from frame 7
    // on. Turns and runs wait for it so that a step cycle is not cut short.
    const bool bCycleEnd = GetFrame() >= m_iFrameCount - 1;
    const int iFwd = IsFlip() ? 0 : 1, iBack = IsFlip() ? 1 : 0;
    const bool bLeft = j.IsControllerDirect(0) != 0, bRight = j.IsControllerDirect(1) != 0;
    const XBattleWorld* w = GetWorld();
    const bool bMode2 = w && w->iGameMode == 2;
    // Behind means to the left, whatever the facing: with the hero at x 300, an active opponent at
    // 250 counts and one at 300 does not. Groups 9 and 10 oppose each other; any other group is
    // matched against 9.
    auto enemyBehind = [this] {
        if (!m_pXObjManager) return false;
        const int g = m_iGroup == 9 ? 10 : 9;
        for (CXObj* o : m_pXObjManager->m_listObj[g])
            if (!o->IsDeactive() && o->m_vTransform.x < m_vTransform.x) return true;
        return false;
    };
    // SetMotion is skipped when the motion already plays, since this runs again while the stick is
    // held; the velocity is written each time.
    auto go = [this](int iMotion, float vx) {
        if (GetMotion() != iMotion) SetMotion(iMotion);
        m_vMoveDelta = PVRTVec3(vx, 0, 0);
    };
    const float walk = m_fSpeedWalk, run = m_fSpeedRun;

    // Movement by the stick.
    if (m == 1) {
        // Left is tested before right. A hero facing right turns round only if an opponent stands
        // to the left; otherwise it backs away in motion 28 at 0.7 of walking speed, still facing
        // right.
        if (bLeft) {
            if (IsFlip()) {
                go(2, -walk);
            } else if (enemyBehind()) {
                SetFlip(1);
                go(2, -walk);
            } else {
                go(28, -0.7f * walk);
            }
        } else if (bRight) {
            // In game mode 2 an opponent on the left keeps the hero facing left, so moving right
            // becomes a backward step instead of a turn.
            if (bMode2 && enemyBehind()) {
                SetFlip(1);
                go(28, 0.7f * walk);
            } else {
                SetFlip(0);
                go(2, walk);
            }
        }
    } else if (m == 2) {
        if (j.IsControllerDirect(iFwd)) {
            m_vMoveDelta = PVRTVec3(s * walk, 0, 0);
            // Walking becomes running at the end of a cycle once the stick count is at least 21.
            if (bCycleEnd && bMayRun && j.iHoldCount > 20) go(3, s * run);
        }
    } else if (m == 3) {
        if (bLeft && !IsFlip()) {
            go(28, -0.7f * walk);
        } else if (bRight && IsFlip()) {
            SetFlip(0);
            go(2, walk);
        } else if (j.IsControllerDirect(iFwd)) {
            m_vMoveDelta = PVRTVec3(s * run, 0, 0);
        }
    } else if (m == 28) {
        if (bLeft) {
            if (IsFlip()) {
                go(2, -walk);
            } else {
                m_vMoveDelta = PVRTVec3(-0.7f * walk, 0, 0);
                // Backing left turns into walking or running left only after a count above 120, at
                // the end of a cycle, and with an opponent on the left or m_bAreaPush clear.
                if (bCycleEnd && j.iHoldCount > 120 && (enemyBehind() || !m_bAreaPush)) {
                    SetFlip(1);
                    if (bMayRun)
                        go(3, -run);
                    else
                        go(2, -walk);
                }
            }
        } else if (bRight) {
            if (!IsFlip()) {
                go(2, walk);
            } else {
                m_vMoveDelta = PVRTVec3(0.7f * walk, 0, 0);
                // Backing right is less strict: outside game mode 2 the end of the cycle is
                // enough, and only mode 2 also asks for a count above 120.
                if (bCycleEnd && (!bMode2 || j.iHoldCount > 120)) {
                    SetFlip(0);
                    if (bMayRun)
                        go(3, run);
                    else
                        go(2, walk);
                }
            }
        }
    }

    // Read again because the stick may just have changed it: a standing hero that gets stick and
    // jump in the same frame is already walking here and takes a moving jump.
    const int mNow = GetMotion();
    // Jump.
    if (j.bButtonDown[2] && !j.bButton[0] && !j.bButton[1] && IsAnimationStandWalk(mNow)) {
        // Sideways speed follows walking speed, while the rise is held between 20 and 22. Walk 5
        // gives 8.5 sideways and 18.7 upward, raised to 20; walk 6 gives 10.2 and 22.44, cut to
        // 22. Type 18 gets 22 whatever its speed. The rise is stored negative because y grows
        // downward.
        const float jv = 1.7f * walk;
        const float u = t == 18 ? 22.0f : std::clamp(jv * 2.2f, 20.0f, 22.0f);
        OnResetParam();
        m_iAttackDelayInit = 0;
        if (mNow == 2 || mNow == 3) {
            m_vJumpStart.x = m_vTransform.x;
            SetMotion(8);
            m_XMotionDamage.vJump = PVRTVec3(s * jv, -u, 0);
        } else if (mNow == 28) {
            m_vJumpStart.x = m_vTransform.x;
            SetMotion(9);
            m_XMotionDamage.vJump = PVRTVec3(-0.7f * s * jv, -u, 0);
            m_bMoveBackward = 0;
            ResetHold(j, 0);
        } else {
            SetMotion(4);
            m_XMotionDamage.vJump = PVRTVec3(0, -u, 0);
        }
        m_XMotionDamage.vJump.z = 0;
        m_bJumpFlag = 0;
        // Frames held before the jump must not count towards a charge after landing.
        ClearHolds(j);
        return;
    }

    // In the air: air attacks and the air jump; every hold count starts again.
    if (In(mNow, 4, 9)) {
        OnMoveControllerAir(j);
        ClearHolds(j);
        return;
    }
    // A hero in the air in a motion outside 4 to 9 loses its hold counts too; fliers keep theirs.
    if (!m_iFly && IsJumpingAir(0)) ClearHolds(j);

    const bool bAttackState = mNow == 1 || mNow == 2 || mNow == 3 || mNow == 28 || mNow == 30 || mNow == 31;
    if (bAttackState && bGround && j.bCombo) {
        // Attack is looked at before skill, so with both held the attack handler runs, and a
        // pending skill tap is what turns it into a combination. The return comes even if nothing
        // started, which leaves the guard motion as it is for this frame.
        if (j.bButton[0]) {
            OnMoveControllerAttack(j, bGround);
            return;
        }
        if (j.bButton[1]) {
            OnMoveControllerSkill(j, bGround);
            return;
        }
    }
    if (In(mNow, 10, 14) && j.bCombo) {
        OnMoveControllerFollowUp(j);
        // Motion 12 is a charge attack for these types. Clearing the counts after each pass keeps
        // a button that stays held from reaching 16 and repeating the charge while it plays.
        if (mNow == 12 && (t == 9 || t == 10 || t == 12)) ClearHolds(j);
        return;
    }
    // Guard follows the stick.
    const bool bDownBack = IsFlip() ? j.IsControllerDirect(5) : j.IsControllerDirect(4);
    // Motions 30 and 31 swap as the stick moves between straight back and down-back: facing right
    // those are directions 0 and 4, facing left 1 and 5. With neither held the motion stays as it
    // is.
    if (mNow == 30) {
        if (bDownBack) {
            SetMotion(31);
            ResetHold(j, 0);
        }
    } else if (mNow == 31) {
        if (!bDownBack && j.IsControllerDirect(iBack)) {
            SetMotion(30);
            ResetHold(j, 0);
        }
    }
}

// The result 1 means that an attack may start. A running m_iAttackDelayAfter blocks only the types
// that CXGameUIStage names; being off the ground blocks every type.
int CXPlayer::IsControllerAfterDelay(bool bGround) const {
    if (!bGround) return 0;
    if (m_iAttackDelayAfter != 0 && CXGameUIStage::IsPlayerTypeAttackAfterDelay(m_iType)) return 0;
    return 1;
}

// Every ground, follow-up and air attack goes through here. If IsEnableAttackCount refuses, it
// returns 0 and has changed nothing, so a caller may still try something else.
int CXPlayer::StartControlMotion(int iMotion, bool bF) {
    if (!IsEnableAttackCount(iMotion)) return 0;
    // An attack started again over itself asks its script to begin afresh.
    if (GetMotion() == iMotion) m_bAttackRestart = 1;
    // Must follow the comparison above, which needs the old motion.
    SetMotion(iMotion);
    m_iAttackMotion = iMotion;
    if (bF) {
        m_iNextMotionFrame = 1;
        m_fAttackForceDist = 0.1f;
    }
    // Drops the walking speed that the stick may have set earlier in the same frame.
    m_vMoveDelta = PVRTVec3();
    return 1;
}

int CXPlayer::OnMoveControllerAttack(XJoyStickInput& j, bool bGround) {
    const int t = m_iType;
    const int mNow = GetMotion();
    const bool bChargeMotion = mNow == 1 || mNow == 2 || mNow == 3 || mNow == 28 || mNow == 30;
    // 1. A pending skill request.
    if (j.iComboStep[1] != 0) {
        // Used up before the frame is checked, so a request that comes too late is lost rather
        // than kept for a later motion.
        TakeStep(j, 1);
        if (GetFrame() <= 3) {
            if (In(t, 1, 5)) return StartControlMotion(14, false);
            if (t == 6) return StartControlMotion(IsStickUp(j) ? 21 : 20, false);
            if (t == 11) return StartControlMotion(18, false);
            if (t == 17) return StartControlMotion(13, false);
        }
    }
    // 2. Charge.
    if (j.iButtonHold[0] >= 16) {
        // The count restarts even when no charge follows, so the next try needs another 16.
        ResetHold(j, 1);
        if (bChargeMotion) {
            if (StartCharge(*this, bGround)) return 1;
        }
    }
    // 3. Grab.
    if (!In(j.iComboStep[0], 1, 9) && bChargeMotion && CanControlGrab(*this)) {
        const bool bFwd = IsStickForward(j);
        if ((In(t, 1, 6) || In(t, 9, 12) || t == 16 || t == 17) && bFwd) return StartControlMotion(17, false);
        if (t == 7) {
            // Down includes the diagonals and is asked before forward, so down-forward gives
            // motion 14, not 17.
            if (IsStickDown(j)) return StartControlMotion(14, false);
            if (bFwd) return StartControlMotion(17, false);
        }
        if (t == 8) {
            if (IsStickUp(j)) return StartControlMotion(13, false);
            if (IsStickDown(j)) return StartControlMotion(14, false);
            if (bFwd) return StartControlMotion(17, false);
        }
    }
    // 4. The basic attack.
    if (In(j.iComboStep[0], 1, 9) || j.bButtonDown[0]) {
        if (t == 9 && j.IsControllerDirect(3)) return StartControlMotion(19, true);
        if (GetXAttack(GetAttackID(10)) && IsEnableAttackID(10)) {
            if ((In(t, 23, 27) || t == 36 || t == 37) && !m_bAttackBoxes) return 0;
            if (!IsControllerAfterDelay(bGround)) return 0;
            return StartControlMotion(10, true);
        }
        // In effect this serves a hero with no attack record for ID 10: an item attack still plays
        // motion 10, without the delay check.
        if (m_bItemAttack && IsEnableAttackID(10)) return StartControlMotion(10, true);
    }
    return 0;
}

int CXPlayer::OnMoveControllerSkill(XJoyStickInput& j, bool bGround) {
    const int t = m_iType;
    const int mNow = GetMotion();
    const bool bChargeMotion = mNow == 1 || mNow == 2 || mNow == 3 || mNow == 28 || mNow == 30;
    // 1. A pending attack request.
    if (j.iComboStep[0] != 0) {
        TakeStep(j, 0);
        if (StartSkillFollowUp(*this, j)) return 1;
    }
    // 2. Charge.
    if (j.iButtonHold[1] >= 16) {
        ResetHold(j, 2);
        if (bChargeMotion) {
            if (t == 11) return StartControlMotion(14, false);
            if (t == 4) return StartControlMotion(13, true);
        }
    }
    // 3. Grab.
    if (!In(j.iComboStep[1], 1, 9) && CanControlGrab(*this)) {
        if ((In(t, 1, 3) || t == 5 || t == 7 || t == 8 || t == 22) && IsStickForward(j))
            return StartControlMotion(18, false);
    }
    // 4. The skill attack.
    if (In(j.iComboStep[1], 1, 9) || j.bButtonDown[1]) {
        // Straight down claims the press for itself: a type missing from this list gets no attack
        // at all, not even the ordinary motion 11.
        if (j.IsControllerDirect(3)) {
            if (In(t, 1, 18) || In(t, 20, 22) || t == 28 || t == 29 || In(t, 31, 34)) return StartControlMotion(19, true);
        } else if (j.IsControllerDirect(2) && t == 3) {
            return StartControlMotion(18, true);
        } else if (GetXAttack(GetAttackID(11)) && IsEnableAttackID(11) && IsControllerAfterDelay(bGround)) {
            if (!StartControlMotion(11, true)) return 0;
            // Type 13 undoes the two values that StartControlMotion has just set, so this has to
            // come after the call.
            if (t == 13) {
                m_iNextMotionFrame = 0;
                m_fAttackForceDist = 0;
            }
            return 1;
        }
    }
    return 0;
}

int CXPlayer::OnMoveControllerFollowUp(XJoyStickInput& j) {
    const int t = m_iType;
    const int mNow = GetMotion();
    const int f = GetFrame();
    const bool bCycleEnd = f >= m_iFrameCount - 1;
    switch (mNow) {
    case 10:
        // A charge may break into motion 10 at any frame, while in motions 12 to 14 the repeat
        // waits for the last frame.
        if (j.iButtonHold[0] >= 16) {
            ResetHold(j, 1);
            if (StartCharge(*this, IsControlGround(*this))) return 1;
        }
        if (j.bButton[1]) {
            // Type 14 in mid-jump is caught before StartSkillFollowUp: it is sent downward at 10
            // in motion 5, with motion 12 queued, and no frame limit applies.
            if (t == 14 && !IsZeroJump(*this)) {
                SetMotion(5);
                m_XMotionDamage.vJump.y = 10;
                m_iNextMotion = 12;
                m_iNextMotionFrame = 1;
                m_fAttackForceDist = 0.1f;
                return 1;
            }
            return StartSkillFollowUp(*this, j);
        }
        break;
    case 11:
        if (j.iButtonHold[1] >= 16) {
            ResetHold(j, 2);
            if (t == 11) return StartControlMotion(14, false);
            if (t == 4) return StartControlMotion(13, true);
        }
        if (j.bButton[0]) {
            // These mirror the follow-ups for a pending skill request in OnMoveControllerAttack,
            // with types 9 and 10 added; change a shared type in both places.
            if ((In(t, 1, 5) && f <= 3) || (t == 9 && f < 3)) return StartControlMotion(14, false);
            if (t == 6 && f <= 3) return StartControlMotion(IsStickUp(j) ? 21 : 20, false);
            if ((t == 10 && f < 3) || (t == 11 && f < 4)) return StartControlMotion(18, false);
            if (t == 17 && f <= 3) return StartControlMotion(13, false);
        }
        break;
    case 12:
        if (j.iButtonHold[0] >= 16 && bCycleEnd) {
            ResetHold(j, 1);
            return StartCharge(*this, IsControlGround(*this));
        }
        break;
    case 13:
        // Restarts motion 13 over itself, which makes StartControlMotion raise m_bAttackRestart.
        if (j.iButtonHold[1] >= 16 && t == 4 && bCycleEnd) {
            ResetHold(j, 2);
            return StartControlMotion(13, true);
        }
        break;
    case 14:
        if (j.iButtonHold[1] >= 16 && t == 11 && bCycleEnd) {
            ResetHold(j, 2);
            return StartControlMotion(14, false);
        }
        break;
    default: break;
    }
    return 0;
}

int CXPlayer::OnMoveControllerAir(XJoyStickInput& j) {
    const int t = m_iType;
    const float s = GetDirect();
    // High enough: at least half the collide height above the ground line.
    const bool bHigh = m_vTransform.y <= GetGroundY() - 0.5f * m_vCollide.y;
    // Needs m_bJumpHigh at 0, so an air grab and the attacks that follow an air jump exclude each
    // other.
    const bool bTouch = m_bBodyTouchAir && m_bJumpHigh == 0 && m_iFloor != 1;
    const bool bAirJumped = m_bJumpHigh != 0;
    auto airF = [this](int iMotion) {
        if (!StartControlMotion(iMotion, true)) return 0;
        m_iNextMotionAfter63 = 0;
        m_bJumpFlag = 1;
        return 1;
    };
    // Type 9 uses either button for the ordinary air attack, which is why the block for the attack
    // button leaves it out.
    const bool bButton2 = j.bButton[1] || (t == 9 && j.bButton[0]);
    if (j.bButton[0] && t != 9) {
        switch (t) {
        case 4:
            if (bTouch) return StartControlMotion(18, false);
            if (bAirJumped && bHigh) return airF(12);
            break;
        case 6:
            if (bTouch) return StartControlMotion(IsStickDown(j) ? 14 : 18, false);
            break;
        case 10:
            if (bAirJumped && bHigh) return IsStickDown(j) ? StartControlMotion(14, false) : airF(13);
            break;
        case 12:
            if (bAirJumped) return StartControlMotion(14, true);
            break;
        case 18:
            if (bHigh) {
                // Saved before the motion changes, so that the attack carries on with the sideways
                // speed of the jump.
                const float vx = m_XMotionDamage.vJump.x;
                if (!StartControlMotion(12, true)) return 0;
                m_fAttackForceSpeed = vx;
                return 1;
            }
            break;
        case 20:
            if (bTouch) return StartControlMotion(18, false);
            break;
        case 22:
            if (bTouch) return StartControlMotion(17, false);
            break;
        default: break;
        }
    }
    // Also reached when the attack button found nothing above. A jump with no sideways speed gives
    // motion 16, any other gives 15.
    if (bButton2 && bHigh) return StartControlMotion(m_XMotionDamage.vJump.x == 0 ? 16 : 15, true);
    // The air jump.
    if (j.bButtonDown[2] && (t == 4 || t == 10 || t == 12) && bHigh && !bAirJumped) {
        const float side = t == 10 ? 6.0f : 4.0f;
        if (IsStickForward(j)) {
            SetMotion(8);
            m_XMotionDamage.vJump = PVRTVec3(s * side, -22, 0);
        } else if (j.IsControllerDirect(IsFlip() ? 1 : 0)) {
            SetMotion(9);
            m_XMotionDamage.vJump = PVRTVec3(-s * side, -22, 0);
            ResetHold(j, 0);
        } else {
            SetMotion(8);
            m_XMotionDamage.vJump = PVRTVec3(0, -22, 0);
        }
        SetPlayWave(9, -1, 0, 1, 1.0f);
        // The hero may already be in motion 8 or 9, so the animation is set back to its start
        // explicitly.
        SetFrame(0);
        ResetAnimationTick();
        m_iAttackDelayInit = 0;
        m_XMotionDamage.iJumpTick = 0;
        ++m_bJumpHigh;
        return 1;
    }
    return 0;
}

// Applies to heroes of create type 12 outside group 10 whose level has reached that of their state
// row, and only while they have no vertical velocity.
void CXPlayer::OnMoveAIController() {
    const XStatePlayer* r = m_pXStatePlayer;
    if (m_iCreateType != 12 || m_iGroup == 10 || !r || m_fLV < static_cast<int64_t>(r->fLV)) return;
    if (m_vMoveDelta.y != 0) return;
    const int m = GetMotion();
    if ((m == 72 || m == 76) && m_iActionState != 6) {
        // A get-up attack at a target in its reach.
        auto* target = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
        const XAttack* a = GetXAttack(GetAttackID(158));
        if (!target || !a || !IsEnableAttackID(158)) return;
        // Only the sideways distance counts: with fMaxDist 120, a target 100 away is in reach at
        // any height.
        if (std::fabs(target->m_vTransform.x - m_vTransform.x) > a->fMaxDist) return;
        // The bonus is added only to a nonzero rate: 30 with a bonus of 5 makes 35, but 0 stays 0.
        if (!CXSurface::IsRandom(100, a->fRate != 0 ? a->fRate + m_fAttackRateAdd : 0)) return;
        SetFlip(target->m_vTransform.x < m_vTransform.x ? 1 : 0);
        StartControlMotion(158, false);
        return;
    }
    // Leaves motions 32 to 36, 39, 40, 44 and 45.
    if (In(m, 32, 45) && m != 37 && m != 38 && !In(m, 41, 43)) {
        if (!CXSurface::IsRandom(100, r->fGetUp)) return;
        m_bMoveBackward = 1;
        if (!IsAnimationDown(m)) {
            SetMotion(1);
            m_vRotate.y = 180;
        }
    }
}

// Turns the velocity into a direction code by its angle, with y growing downward: (3, -3) is -45
// degrees, up and right, and gives 7. Each window reaches 10 degrees to either side; an angle
// outside them gives 0, as straight left at 180 does. The diagonal and vertical codes differ from
// those of IsControllerDirect, where 5 is a downward direction and here it is up-left.
int CXPlayer::GetDirectFromDelta() const {
    const float a = std::atan2(m_vMoveDelta.y, m_vMoveDelta.x) * 180.0f / 3.14159265f;
    if (a >= -100 && a <= -80) return 6;
    if (a >= -55 && a <= -35) return 7;
    if (a >= -145 && a <= -125) return 5;
    if (std::fabs(a) <= 10) return 1;
    if (a >= 35 && a <= 55) return 8;
    if (a >= 125 && a <= 145) return 10;
    if (a >= 80 && a <= 100) return 9;
    return 0;
}

void CXPlayer::SetControllDirect() {
    // Without movement the angle would come out as 0 and always mean right, so the facing decides
    // instead. The rotation is set only in this case.
    if (m_vMoveDelta.x == 0 && m_vMoveDelta.y == 0) {
        m_iControlDirect = IsFlip() ? 0 : 1;
        m_vRotate.y = IsFlip() ? 0.0f : 180.0f;
        return;
    }
    m_iControlDirect = GetDirectFromDelta();
}
