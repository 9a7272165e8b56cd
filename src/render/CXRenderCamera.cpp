// The camera's follow step, its world check per game mode, zoom, shake and the hold timers.
#include "render/CXRenderCamera.h"

#include "battle/core/CXObj.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "constants/LayoutConstants.h"
#include "render/CXGeometry.h"
#include "render/CXTransform.h"
#include "state/CXFileIO.h"
#include "state/GameRecords.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Moves the battle camera one step per call and keeps it within limits. OnMoveCamera derives a
// screen anchor from the target and game mode, eases the projection axis shared through
// CXGeometry, steps m_vPos and hands it to OnCheckWorld for clamping. The setters only leave
// requests in fields, such as zoom, shake and rates, which the next step reads. Zero means "off"
// for the tick counters, the fixed x and the follow rate, so a running counter starts at 1.
constexpr float W = CXRenderCamera::c_fScreenW;
constexpr float H = CXRenderCamera::c_fScreenH;

CXPlayer* LiveBase(const CXObjLink& link) {
    // A base with zero health is treated like a missing one, so callers need a single null test.
    CXPlayer* p = link.As<CXPlayer>();
    return (p && p->m_fHP != 0) ? p : nullptr;
}

} // namespace

int CXRenderCamera::GetTargetSlot() const {
    CXObj* t = m_pTarget.Get();
    if (!t) return -1;
    // The lowest matching slot wins if one object sits in several.
    for (int i = 0; i < 3; ++i)
        if (m_pMainCamera[i].Get() == t) return i;
    return -1;
}

bool CXRenderCamera::IsTargetSlot(int iSlot) const {
    CXObj* t = m_pTarget.Get();
    // The test on t matters: without it an empty slot would match an empty target. iSlot is not
    // range checked, so callers must pass 0 to 2.
    return t && m_pMainCamera[iSlot].Get() == t;
}

void CXRenderCamera::SetCamera(CXObj* pObj) {
    m_pTarget = pObj;
    if (!pObj) return;
    // Places the camera at once, without easing: a target at x = 2000 gives a left screen edge of
    // 2000 - 568 = 1432. A null object clears the target and leaves the position as it was.
    m_vPos = PVRTVec3(pObj->m_vTransform.x - W / 2, 1050, pObj->m_vTransform.z);
    m_vScreenAnchor = PVRTVec3(W / 2, c_vCameraFrame.y, pObj->m_vTransform.z);
}

void CXRenderCamera::SetMainCamera(CXObj* pObj, int iSlot) {
    if (iSlot < 0 || iSlot > 2) return;
    m_pMainCamera[iSlot] = pObj;
    if (iSlot == 0 && pObj && pObj->m_iGroup == 10)
        if (auto* p = ObjCast<CXPlayer>(pObj)) p->m_bSaveLevel = 1;
}

void CXRenderCamera::SetCamZoom(PVRTVec3 vZoom, CXObj* pObj) {
    CXObj* t = m_pTarget.Get();
    // Only the object being followed may zoom, so a late request from a former target is dropped.
    if (!t || pObj != t) return;
    // The zoom is an offset: OnMoveCamera adds x and y to the wanted position and z to the
    // projection depth.
    m_vZoom = vZoom;
    m_bZoom = 1;
}

void CXRenderCamera::SetCamZoomDelta(PVRTVec3 vDelta) {
    if (m_pTarget.Get()) m_vZoomDelta = vDelta;
}

void CXRenderCamera::SetCamShake(int iTicks, PVRTVec3 vShake) {
    m_iShakeTicks = iTicks;
    // Counting from 1 makes the shake last exactly iTicks steps when iTicks is at least 1.
    m_iShakeTick = 1;
    m_vShake = vShake;
}

void CXRenderCamera::SetDeviceVibrate(float fSeconds) {
    // Without an options record the default holds: vibration on.
    const CXFileIO* io = GetXFileIO();
    const CXFileIOOptions* options = io && io->m_pXFileIOOptions ? io->m_pXFileIOOptions->GetClass() : nullptr;
    // Either switch, the player's option or the world's, is enough to suppress the vibration.
    if (options && options->bVibrateOff != 0) return;
    if (m_pXWorld && m_pXWorld->bVibrateOff != 0) return;
    if (m_pXWorld && m_pXWorld->fnVibrate) m_pXWorld->fnVibrate(fSeconds);
}

bool CXRenderCamera::GetCameraGroup(int iGroup) const {
    CXObj* t = m_pTarget.Get();
    return t && t->m_iGroup == iGroup;
}

void CXRenderCamera::OnTransform() {
    // Movement goes first because it may set m_iEdgeHoldTick, which the timers then count in the
    // same frame.
    OnMoveCamera();
    HoldTimers();
}

void CXRenderCamera::OnCheck() {
    HoldTimers();
}

void CXRenderCamera::HoldTimers() {
    if (m_iHoldTick != 0) {
        if (m_pXWorld) m_pXWorld->iJoyIdle = 0;
        // Started at 1 with the usual 30 ticks, the hold covers 30 calls and clears the world's
        // iJoyIdle on each. A custom length applies once, then the default returns.
        if (m_iHoldTick++ >= m_iHoldTicks) {
            m_iHoldTick = 0;
            m_iHoldTicks = 30;
        }
    }
    if (m_iLockTick != 0 && m_iLockTick++ >= 30) m_iLockTick = 0;
    if (m_iEdgeHoldTick != 0) {
        if (m_pXWorld) m_pXWorld->iJoyIdle = 0;
        m_iEdgeHoldTick = m_iEdgeHoldTick > 29 ? 0 : m_iEdgeHoldTick + 1;
    }
}

void CXRenderCamera::ResetCamZoom() {
    m_bManualControl = 0;
    m_iManualControlTick = 0;
    m_vTargetOffset = PVRTVec3();
    m_iZoomTick = m_iZoomTicks = 0;
    m_vZoom = PVRTVec3();
    m_vZoomDelta = PVRTVec3();
    m_fObjectRate = 0;
    if (m_pXWorld) m_pXWorld->m_iMapCameraDrag = 0;
    // The slot 2 object goes back to a fixed height, so its y from before the reset is lost.
    if (IsTargetSlot(2)) m_pTarget->m_vTransform.y = 1620;
}

void CXRenderCamera::ResetCamSaved() {
    if (auto* saved = m_pCamSaved.As<CXPlayer>()) {
        saved->m_vColorBlink[0] = saved->m_vColorBlink[1] = saved->m_vColorSaved;
        if (m_pXObjManager) {
            // The walk uses a copy of the list, so it holds up even if the remove message changes
            // the group's own list.
            const std::vector<CXObj*> effects = m_pXObjManager->m_listObj[13];
            for (CXObj* p : effects) {
                auto* fx = ObjCast<CXPlayer>(p);
                if (fx && fx->GetCompareName("Fx_UI_CamSelected") &&
                    fx->m_ppTarget[CXPlayer::ID_TARGET_MASTER].Get() == saved)
                    fx->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
            }
        }
    }
    // Cleared only now, since the colour restore and the effect search above need the saved hero.
    m_pCamSaved.Reset();
    m_bManualControl = 0;
    m_pTouchedPlayer.Reset();
    if (m_pXWorld && m_pXWorld->fnJoystickHandBack) m_pXWorld->fnJoystickHandBack();
    if (m_pXWorld && m_pXWorld->fnResetJoystick) m_pXWorld->fnResetJoystick();
}

void CXRenderCamera::OnMoveCamera() {
    CXObj* T = m_pTarget.Get();
    if (!T) return;
    XBattleWorld* w = m_pXWorld;
    const int iGameMode = w ? w->iGameMode : 0;
    const float P = CXGeometry::GetGameModeProjZ();
    const float Y = CXGeometry::GetGameModeProjY();

    m_vRenderOffset = PVRTVec3();
    m_vScreenAnchor.x = W / 2;
    m_vScreenAnchor.y = H / 2;
    CXPlayer* pPlayerBase = w ? w->pPlayerBase.As<CXPlayer>() : nullptr;
    CXPlayer* pEnemyBase = w ? w->pEnemyBase.As<CXPlayer>() : nullptr;

    // s scales the frame offset by facing, while c and a give the direction and distance of the
    // look-ahead. Slot 0 targets drop the frame offset and use the look-ahead alone.
    const float fFacing = T->IsFlip() ? -1.0f : 1.0f;
    float s = fFacing;
    float c = 0;
    float a = 300;
    float F = Y;
    float fx = 0.05f;
    PVRTVec3 vT = T->m_vTransform;

    if (IsTargetSlot(0)) {
        s = 0;
        switch (T->m_iGroup) {
        case 7: {
            auto* base = ObjCast<CXPlayer>(T);
            if (base && base->m_iSideIndex == 0) {
                c = 1;
                a = 500;
            } else {
                c = 0;
            }
            break;
        }
        case 9: c = -1; break;
        case 10: {
            if (iGameMode == 2) {
                a = 150;
                c = fFacing;
            } else {
                // Here the anchor becomes 568 - 300 = 268, so the target stands left of centre and
                // more of the field shows to its right.
                a = 300;
                c = 1;
            }
            if (m_bManualControl) {
                c = fFacing;
                a = 150;
                // Raises the view along with a steered hero: 100 units above the ground add 70 to
                // the anchor, so the wanted camera y falls by 170 rather than 100.
                F = Y + 0.7f * (c_fGroundY - T->m_vTransform.y);
            }
            PVRTVec3 h;
            if (auto* p = ObjCast<CXPlayer>(T)) p->SetHitPosFromTools(h);
            vT += h;
            break;
        }
        default:
            // Between the two bases the follow rate matches the target's own speed: a move of 8
            // per step gives 0.08 in place of 0.05.
            if (pPlayerBase && pEnemyBase && T->m_vTransform.x > pPlayerBase->m_vTransform.x &&
                T->m_vTransform.x < pEnemyBase->m_vTransform.x && T->m_vMoveDelta.x != 0)
                fx = std::fabs(T->m_vMoveDelta.x * 0.01f);
            break;
        }
    }
    if (IsTargetSlot(2) && m_fScrollSpeed != 0) {
        m_vMoveDelta.x = m_fScrollSpeed;
        // The scroll speed is used up at once, so each value set moves the free camera for one
        // step only.
        m_fScrollSpeed = 0;
    }
    if (IsTargetSlot(2) && w && m_vMoveDelta.x != 0) {
        CXPlayer* pb = LiveBase(w->pPlayerBase);
        CXPlayer* eb = LiveBase(w->pEnemyBase);
        if ((pb && m_vPos.x < pb->m_vTransform.x) || (eb && m_vPos.x > eb->m_vTransform.x)) w->iMapCameraHold = 10;
    }

    // Anchor and desired position.
    m_vScreenAnchor.x = W / 2 + c_vCameraFrame.x * s - a * c;
    m_vScreenAnchor.y = H / 2 + F;
    // m_vPos is the screen's top left corner in the world, so subtracting the anchor puts the
    // target at the anchor. A non-zero m_fFixedX replaces x only.
    m_vDesired.x = m_fFixedX != 0 ? m_fFixedX : vT.x + m_vTargetOffset.x - m_vScreenAnchor.x;
    m_vDesired.y = vT.y + m_vTargetOffset.y - m_vScreenAnchor.y;
    m_vDesired.z = vT.z + m_vTargetOffset.z - m_vScreenAnchor.z;

    if (m_fFixedX != 0) fx = 0.2f;
    const float d = std::fabs(T->m_vTransform.y - m_vPos.y);
    // A medium height gap is followed slowly. With the camera at 1050, a target at 1500 is 450
    // away and gets 0.015; one at 1700 is 650 away and gets 0.05.
    float fy = (d >= 290 && d <= 590) ? 0.015f : 0.05f;
    if (m_vZoom.x != 0 && m_vZoomDelta.x != 0) fx = m_vZoomDelta.x;
    float fTargetY;
    if (m_vZoom.y != 0) {
        fTargetY = m_vDesired.y;
        if (m_vZoomDelta.y != 0) fy = m_vZoomDelta.y;
    } else if (m_vPos.y > 1050) {
        fTargetY = 1050;
        fy = 0.1f;
    } else {
        fTargetY = m_vDesired.y;
    }
    // Comes last so that it overrides the fixed x, speed and zoom rates chosen above.
    if (m_fFollowRateX != 0) fx = m_fFollowRateX;

    float fa = 0.02f;
    if (m_vZoom.z != 0 && m_vZoomDelta.z != 0) {
        fa = m_vZoomDelta.z;
        // The reset clears the zoom in the middle of the step: the depth target below already uses
        // zero, while the rates chosen so far stay in force until the step ends.
        if (m_iZoomTick != 0 && m_iZoomTick++ >= m_iZoomTicks) ResetCamZoom();
    }

    // Projection targets, shake, easing.
    const float zt = P + m_vZoom.z + m_fProjDepthAdd;
    PVRTVec2 vPoint = m_bZoom ? PVRTVec2(m_vProjectedPos.x, m_vProjectedPos.y) : PVRTVec2(c_vProjectionAxis);
    // ResetCamZoom does not clear m_bZoom; it ends here, once the depth target is back at the
    // mode's own value.
    if (m_bZoom && CXTransform::IsEpsilonCompare(zt, P)) m_bZoom = 0;
    if (m_iShakeTick != 0) {
        const int kx = static_cast<int>(m_vShake.x);
        // The test runs on the truncated amount, which keeps the modulo below from dividing by
        // zero. An amount of 80 gives offsets from -80 to 79.
        if (kx != 0) {
            fa = 1;
            vPoint.x += static_cast<float>(std::rand() % (2 * kx) - kx);
        }
        const int ky = static_cast<int>(m_vShake.y);
        if (ky != 0) {
            fa = 1;
            vPoint.y += static_cast<float>(std::rand() % (2 * ky) - ky);
        }
        if (m_iShakeTick++ >= m_iShakeTicks) {
            m_iShakeTick = 0;
            m_iShakeSettleTick = 1;
        }
    } else if (m_iShakeSettleTick != 0) {
        // After a shake, 30 further steps let the axis ease back before CXGeometry is reset.
        if (m_iShakeSettleTick++ >= 30) {
            CXGeometry::Reset();
            m_iShakeSettleTick = 0;
        }
    }
    float ax = 0, ay = 0, az = 0;
    CXTransform::Delta(ax, CXGeometry::PROJ_AXIS_X, vPoint.x, fa);
    CXTransform::Delta(ay, CXGeometry::PROJ_AXIS_Y, vPoint.y, fa);
    CXTransform::Delta(az, CXGeometry::PROJ_AXIS_Z, zt, fa);
    // A zero component in m_vStepOn freezes that axis; here the depth, further down x and y.
    if (m_vStepOn.z == 0) az = 0;
    CXGeometry::PROJ_AXIS_X += ax;
    CXGeometry::PROJ_AXIS_Y += ay;
    CXGeometry::PROJ_AXIS_Z += az;
    if (CXGeometry::PROJ_AXIS_Z < P - 15) CXGeometry::PROJ_AXIS_Z = P - 15;

    // Position steps.
    float hx = 0, vy = 0;
    CXTransform::Delta(hx, m_vPos.x, m_vDesired.x + m_vZoom.x, fx);
    CXTransform::Delta(vy, m_vPos.y, fTargetY + m_vZoom.y, fy);
    if (!m_bCheckWorld && m_fFixedX != 0 && hx < 0.1f) {
        m_fFixedX = 0;
        m_bCheckWorld = 1;
    }
    if (m_fFollowRateX != 0 && hx < 0.1f) m_fFollowRateX = 0;
    if (m_vStepOn.x == 0) hx = 0;
    if (m_vStepOn.y == 0) vy = 0;
    const bool bFree = IsTargetSlot(2);
    // The free camera ignores the horizontal follow step: its x moves only by the delta already
    // stored, such as a drag. Vertical steps of 0.01 or less leave the stored y in place.
    if (bFree) {
        if (std::fabs(vy) > 0.01f) m_vMoveDelta.y = vy;
    } else {
        m_vMoveDelta = PVRTVec3(hx, vy, 0);
    }
    m_vPos.x += m_vMoveDelta.x;
    m_vPos.y += m_vMoveDelta.y;
    // Zeroed after use, otherwise one drag would keep the free camera sliding.
    if (bFree) m_vMoveDelta = PVRTVec3();
    OnCheckWorld();
    // Taken after the clamp so that it matches the final position. F cancels out, leaving the
    // vertical middle of the screen: m_vPos.y = 1050 gives 1370.
    m_vFocus = PVRTVec3(m_vPos.x + m_vScreenAnchor.x + 100, m_vPos.y + m_vScreenAnchor.y - F, P);
}

void CXRenderCamera::OnCheckWorld() {
    if (!m_bCheckWorld) return;
    CXObj* T = m_pTarget.Get();
    XBattleWorld* w = m_pXWorld;
    const int iGameMode = w ? w->iGameMode : 0;
    const int iStageType = w ? w->iStageType : 0;
    const float P = CXGeometry::GetGameModeProjZ();
    const bool bFree = IsTargetSlot(2);
    // Any main slot target widens the limits by 200 per side, making the left one 772.
    const float d = GetTargetSlot() >= 0 ? 200.0f : 0.0f;
    m_bHitLeft = m_bHitRight = 0;

    float fLeft = 972 - d;
    float fRight = 3564 + d + (w ? w->fBattleAreaPosMaxX + w->fBattleAreaPosMaxX2 : 0.0f);
    CXPlayer* B = w ? w->pPlayerBase.As<CXPlayer>() : nullptr;
    // In this stage the limits travel with the target, or with the player's base while it has
    // health. A base at 2000 allows 1700 to 2400, or 1750 to 2550 with bWideFrame.
    if (iGameMode == 0 && iStageType == 12 && T) {
        m_fGuardRight = 0;
        m_bWorldBounds = 1;
        fLeft = T->m_vTransform.x - 300;
        fRight = T->m_vTransform.x + 400;
        if (B && B->m_fHP != 0) {
            if (w->iBattleFrame >= 1 && w->iBattleFrame <= 39 && bFree) {
                m_bWorldBounds = 0;
            } else {
                const float bx = B->m_vTransform.x;
                fLeft = w->bWideFrame ? bx - 250 : bx - 300;
                fRight = w->bWideFrame ? bx + 550 : bx + 400;
                if (bFree) fLeft += 100;
            }
        }
    }
    m_fWorldMinX = fLeft;
    m_fWorldMaxX = fRight;

    if (m_bWorldBounds) {
        float g = 0;
        // The left limit follows the base's advance from its starting x, by at most 300: a base
        // that moved 120 shifts it by 120.
        if (B && B->m_vTransformInit.x != 0) g = std::fmin(B->m_vTransform.x - B->m_vTransformInit.x, 300.0f);
        if (m_vPos.x < fLeft + m_fWorldMarginLeft + g) {
            m_vPos.x = fLeft + m_fWorldMarginLeft + g;
            m_bHitLeft = 1;
        } else if (m_vPos.x > fRight + m_fWorldMarginRight) {
            m_vPos.x = fRight + m_fWorldMarginRight;
            m_bHitRight = 1;
        }
        // Restarted on each step spent at the edge, so the 30 calls of the hold count from the
        // last contact.
        if ((m_bHitLeft || m_bHitRight) && bFree) m_iEdgeHoldTick = 1;
    }

    if (m_vWorldClamp.y != 0) {
        const float fMaxY = CXGeometry::PROJ_AXIS_Z != P ? 1100.0f : 1050.0f;
        if (m_vPos.y < 800)
            m_vPos.y = 800;
        else if (m_vPos.y > fMaxY)
            m_vPos.y = fMaxY;
        // Zero means that no horizontal limit is set, so each use of X tests for it first.
        const float X = CXGeometry::m_fWorldPosX;
        auto pinAbove = [this, X] {
            if (X != 0 && m_vPos.x > X) m_vPos.x = X;
        };
        // Added after the 800 to fMaxY clamp, so the shifted height may lie outside that range.
        auto add = [this] { m_vPos.y += CXGeometry::m_fWorldPosY; };
        bool bStop = false;
        switch (iGameMode) {
        case 0:
            if (iStageType == 1) {
                pinAbove();
                add();
                bStop = true;
            }
            break;
        case 2: add(); break;
        case 3:
            pinAbove();
            add();
            break;
        case 4:
        case 5:
            if (iGameMode == 4 && w && w->bSavedWave) {
                add();
            } else {
                // Here X is a fixed position rather than an upper limit: the camera is pinned to
                // it from both sides.
                if (X != 0) m_vPos.x = X;
                add();
            }
            bStop = true;
            break;
        case 6:
            if (iStageType == 5 || iStageType == 10) {
                pinAbove();
                add();
                bStop = true;
            } else if (iStageType == 12) {
                add();
            }
            break;
        case 7:
            // The outer minimum decides, so X wins if it is below 950.
            if (X != 0) m_vPos.x = std::fmin(std::fmax(m_vPos.x, 950.0f), X);
            add();
            bStop = true;
            break;
        default: break;
        }
        // Modes that set bStop have their final position here; the minimum height and the guard
        // limits below must not move it again.
        if (bStop) return;
    }

    if (m_fMinY != 0 && m_vPos.y < m_fMinY) m_vPos.y = m_fMinY;

    if (m_bWorldBounds) {
        // Runs after the world limits and so has the last word on the left side. A fixed x is
        // exempt, as it may lead beyond the guard.
        if (m_vPos.x < m_fGuardLeft + 350 && m_fFixedX == 0) {
            m_vPos.x = m_fGuardLeft + 350;
            m_bHitLeft = 1;
        }
        if (w && w->bBattleUI && w->bCameraAreaMax) return;
        // With m_fGuardRight = 4000 and d = 200 the limit is 2780.
        if (m_fGuardRight != 0 && m_vPos.x > d + m_fGuardRight - 1420) {
            m_vPos.x = d + m_fGuardRight - 1420;
            m_bHitRight = 1;
            if (bFree) m_iEdgeHoldTick = 1;
        }
    }
}

void CXRenderCamera::ReturnToSaved(const PVRTVec3& pos) {
    if (CXObj* own = m_pCamSaved.Get()) {
        // The saved object is moved before it becomes the target, so following resumes from pos.
        own->m_vTransform = pos;
        m_pTarget = own;
    } else {
        m_pTarget.Reset();
    }
    // Must come after the retarget, because it tests whether the new target is in slot 2 and, if
    // so, replaces its y. With no saved object the move that follows returns at once.
    ResetCamZoom();
    OnMoveCamera();
}
