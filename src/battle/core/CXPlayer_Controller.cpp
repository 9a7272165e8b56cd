// Joystick control of the one hero the player steers: stick and buttons become motions and velocities.
#include "battle/core/CXPlayer.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/core/XJoyStickInput.h"
#include "platform/Log.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <cmath>

namespace {

bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

} // namespace

void CXPlayer::OnMoveControl() {
    OnMoveController();
}

void CXPlayer::OnMoveController() {
    const XJoyStickInput* j = m_pXJoyStick;
    if (!j) return;
    const int m = GetMotion();
    if (m_XActionStep.iState == 4 || m_iControlTick != 0 || IsAnimationHit(m)) return;
    if (m_XMotionDamage.iHit != 0 || m_XMotionDamage.iHitCount != 0) return;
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
    const bool bMayRun = !(In(t, 23, 38) && t != 28 && !In(t, 30, 35)) && m_pXStatePlayer &&
                         m_pXStatePlayer->fRun != 0 && !m_bItemAttack;
    const bool bGround = m_iFly ? m_vTransform.y >= GetGroundY() : !IsJumpingAir(0);
    const bool bCycleEnd = GetFrame() >= m_iFrameCount - 1;
    const int iFwd = IsFlip() ? 0 : 1, iBack = IsFlip() ? 1 : 0;
    const bool bLeft = j->IsControllerDirect(0) != 0, bRight = j->IsControllerDirect(1) != 0;
    const XBattleWorld* w = GetWorld();
    const bool bMode2 = w && w->iGameMode == 2;
    auto enemyBehind = [this] {
        if (!m_pXObjManager) return false;
        const int g = m_iGroup == 9 ? 10 : 9;
        for (CXObj* o : m_pXObjManager->m_listObj[g])
            if (!o->IsDeactive() && o->m_vTransform.x < m_vTransform.x) return true;
        return false;
    };
    auto go = [this](int iMotion, float vx) {
        if (GetMotion() != iMotion) SetMotion(iMotion);
        m_vMoveDelta = PVRTVec3(vx, 0, 0);
    };
    const float walk = m_fSpeedWalk, run = m_fSpeedRun;

    // Movement by the stick.
    if (m == 1) {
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
            if (bMode2 && enemyBehind()) {
                SetFlip(1);
                go(28, 0.7f * walk);
            } else {
                SetFlip(0);
                go(2, walk);
            }
        }
    } else if (m == 2) {
        if (j->IsControllerDirect(iFwd)) {
            m_vMoveDelta = PVRTVec3(s * walk, 0, 0);
            if (bCycleEnd && bMayRun && j->iHoldCount > 20) go(3, s * run);
        }
    } else if (m == 3) {
        if (bLeft && !IsFlip()) {
            go(28, -0.7f * walk);
        } else if (bRight && IsFlip()) {
            SetFlip(0);
            go(2, walk);
        } else if (j->IsControllerDirect(iFwd)) {
            m_vMoveDelta = PVRTVec3(s * run, 0, 0);
        }
    } else if (m == 28) {
        if (bLeft) {
            if (IsFlip()) {
                go(2, -walk);
            } else {
                m_vMoveDelta = PVRTVec3(-0.7f * walk, 0, 0);
                if (bCycleEnd && j->iHoldCount > 120 && (enemyBehind() || !m_bAreaPush)) {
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
                if (bCycleEnd && (!bMode2 || j->iHoldCount > 120)) {
                    SetFlip(0);
                    if (bMayRun)
                        go(3, run);
                    else
                        go(2, walk);
                }
            }
        }
    }

    const int mNow = GetMotion();
    // Jump.
    if (j->bButtonDown[2] && !j->bButton[0] && !j->bButton[1] && IsAnimationStandWalk(mNow)) {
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
        } else {
            SetMotion(4);
            m_XMotionDamage.vJump = PVRTVec3(0, -u, 0);
        }
        m_XMotionDamage.vJump.z = 0;
        m_bJumpFlag = 0;
        return;
    }

    const bool bAttackState = mNow == 1 || mNow == 2 || mNow == 3 || mNow == 28 || mNow == 30 || mNow == 31;
    auto startF = [this](int iMotion) {
        if (!IsEnableAttackCount(iMotion)) return false;
        SetMotion(iMotion);
        m_iAttackMotion = iMotion;
        m_iNextMotionFrame = 1;
        m_fAttackForceDist = 0.1f;
        m_vMoveDelta = PVRTVec3();
        return true;
    };
    // The after-delay rule also waits for the after-attack delay of the unit types that the stage flags;
    // the stage's list is not part of the actor, so only the ground test applies here.
    const bool bAfterDelayOk = bGround;
    // Attack button on the ground: the basic attack on a fresh press.
    if (bGround && bAttackState && j->bButton[0]) {
        const bool bStep = In(j->iComboStep[0], 1, 9);
        if (bStep || j->bButtonDown[0]) {
            if (t == 9 && j->IsControllerDirect(3)) {
                startF(19);
            } else if (GetXAttack(GetAttackID(10)) && bAfterDelayOk) {
                if (!(In(t, 23, 27) || t == 36 || t == 37) || m_bAttackBoxes) startF(10);
            }
        }
        return;
    }
    // Skill button on the ground.
    if (bGround && bAttackState && j->bButton[1]) {
        const bool bStep = In(j->iComboStep[1], 1, 9);
        if (bStep || j->bButtonDown[1]) {
            if (j->IsControllerDirect(3) && (In(t, 1, 18) || In(t, 20, 22) || t == 28 || t == 29 || In(t, 31, 34)))
                startF(19);
            else if (GetAttackCount() > 1 && bAfterDelayOk && startF(11) && t == 13) {
                m_iNextMotionFrame = 0;
                m_fAttackForceDist = 0;
            }
        }
        return;
    }
    // Guard follows the stick.
    if (mNow == 30) {
        const bool bDownBack = IsFlip() ? j->IsControllerDirect(5) : j->IsControllerDirect(4);
        if (bDownBack) SetMotion(31);
    } else if (mNow == 31) {
        const bool bDownBack = IsFlip() ? j->IsControllerDirect(5) : j->IsControllerDirect(4);
        if (!bDownBack && j->IsControllerDirect(iBack)) SetMotion(30);
    }
}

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
    if (m_vMoveDelta.x == 0 && m_vMoveDelta.y == 0) {
        m_iControlDirect = IsFlip() ? 0 : 1;
        m_vRotate.y = IsFlip() ? 0.0f : 180.0f;
        return;
    }
    m_iControlDirect = GetDirectFromDelta();
}
