// The vehicle's first frame, frame order, charges, pad input, control and curve jump.
#include "battle/objects/CXVehicle.h"

#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "render/CXStateGlobalLoader.h"
#include "render/CXStateLoader.h"
#include "render/XStatePlayer.h"
#include "shell/CXGames.h"
#include "shell/CXMouse.h"
#include "shell/CXSystems.h"
#include "ui/battle/CXGameUIJoyPad.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr float c_fDegToRad = 3.14159265358979f / 180.0f;

bool IsGroundMotion(int m) { return m == 1 || m == 2 || m == 77 || m == 78; }

bool IsAirMotion(int m) {
    switch (m) {
    case 4: case 5: case 83: case 84: case 262: case 263: case 268: case 269: case 274: case 275: case 280:
    case 281: case 286: case 287: return true;
    default: return false;
    }
}

// A charge period of 0 counts only tick 0, -1 every tick.
bool IsChargeTick(int64_t tick, int period) {
    // Period 0 has to be caught before the remainder below, which would divide by zero. A period
    // of 60 counts ticks 0, 60 and 120.
    if (period == 0) return tick == 0;
    if (period == -1) return true;
    return tick % period == 0;
}

float Sign(float v) { return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f; }

} // namespace

CXVehicle::CXVehicle() = default;
CXVehicle::~CXVehicle() = default;

void CXVehicle::OnTransform() {
    OnTransformMove();
    OnCheck();
    CheckReleaseTargetLink(0);
}

void CXVehicle::OnRender2D() {
    DrawPlainWithDuplicate();
}

void CXVehicle::OnSendMessage(int iMsg, CXObj* pSender) {
    // Hits are ignored; only removal ends a vehicle.
    if (iMsg != MSG_REMOVE || IsDeactive()) return;
    Release();
    CXObj::OnSendMessage(MSG_REMOVE, pSender);
}

void CXVehicle::Initialize() {
    if (m_iCurTick != 0) return;
    const bool bPlayer = m_iGroup == 10;
    // In group 10, type 673 reads state row 1 and passes 728 to Create2D; type 674 reads row 2 and
    // passes 733. Other groups read row 1 and skip Create2D here.
    const int id = bPlayer ? m_iType - 672 : 1;
    std::printf("iStateID %d \n", id);
    const CXStateLoader* tables = CXStateLoader::ms_pSingleton;
    const XStatePlayer* row = tables ? tables->GetXState(0, id) : nullptr;
    if (row) SetParam(row);
    if (bPlayer) {
        if (m_fLV == 0 && row) m_fLV = static_cast<int64_t>(row->fLV);
        SetObjSortCountDepthZ(0);
        Create2D(728 + 5 * (m_iType - 673));
    }
    if (row) {
        if (m_fHPMax == 0) m_fHP = m_fHPMax = static_cast<int64_t>(row->fHP);
        m_fCritical = row->fCritical;
    }
    m_iCollideTypeSaved = m_iCollideType;
    m_vHomePos = m_vTransform;
    m_vJumpStart = m_vTransform;
    m_fMoveHeightSaved = m_fMoveHeight;
    SetMotion(40);
    m_bControlReady = 1;
}

// Input runs first, so a press that sets m_fJumpAngle to 1 reaches OnMoveJump in the same tick,
// and the jump's vertical delta is in place before AddMoveDelta. Charges are counted after the
// input, so one that fills now is usable from the next tick.
void CXVehicle::OnMove() {
    OnMovePlayer();
    OnMoveBase();
    OnAttack();
    OnMoveAnimation();
    OnMoveJump();
    OnMoveHeight();
    OnMoveState();
    AddMoveDelta();
    OnVector();
    OnMoveCheck();

    if (IsChargeTick(m_iCurTick, m_iChargeTick01)) ++m_iCharge01;
    // A full counter stays at its maximum. From 0 at tick 0, with period 60 and maximum 3, it
    // fills on tick 120; a maximum of 0 counts as full at once.
    m_iCharge01 = std::min(m_iCharge01, m_iChargeMax01);
    if (IsChargeTick(m_iCurTick, m_iChargeTick02)) ++m_iCharge02;
    m_iCharge02 = std::min(m_iCharge02, m_iChargeMax02);
    const XBattleWorld* w = GetWorld();
    // The test is for equality, so a flag raised after this tick does not start the exit. Clearing
    // the delta and both angles ends a jump in progress.
    if (w && w->bVehicleExit && m_iCurTick == m_iExitTick) {
        SetMotion(72);
        m_vMoveDelta = PVRTVec3();
        m_fJumpAngle = m_fFallAngle = 0;
    }
}

void CXVehicle::Release() {
    CXPlayer::Release();
}

void CXVehicle::OnMovePlayer() {
    if (m_fHP == 0 || m_iGroup != 10) return;
    OnMoveControl();
}

void CXVehicle::OnMoveControl() {
    const XBattleWorld* w = GetWorld();
    if (w && w->bStopPlayer) return;
    // During an attack stop, input goes on only while m_iFreezeTick is non-zero, so that presses
    // can still be counted below; OnMoveController then returns at its own m_bAttackStop check.
    if (!m_bControlReady || (m_bAttackStop && m_iFreezeTick == 0)) return;
    CXGameUIScene* scene = CXCreateObj::GetScene();
    if (!scene) return;
    CXGameUIJoyPad& pad = scene->m_XGameUIJoyPad;
    const CXMouse* mouse = CXSystems::GetMouse();
    const CXStateGlobalLoader* layout = CXGames::GetStateGlobal();
    if (mouse && layout && layout->m_pXJoyStick) {
        // Areas 0 (the direction pad, halved for buttons 0 and 1) and 2 to 4 (x, y and the radius of the
        // round buttons 2, 3 and 4; area 4 also as the rectangle of buttons 5 and 6).
        const auto& area = layout->m_pXJoyStick->vArea;
        const XJoyStickArea& pad0 = area[0];
        for (int i = 0; i <= 6; ++i) {
            CXGameUIJoyPad::XButton& b = pad.m_XButtons[i];
            if (!b.bHeld) {
                XTouchControl t{};
                int hit = 0;
                if (i == 0)
                    hit = mouse->IsTouched(3, PVRTVec2(pad0.x, pad0.y), PVRTVec2(pad0.w, pad0.h), &t);
                else if (i == 1)
                    hit = mouse->IsTouched(3, PVRTVec2(pad0.x + pad0.w, pad0.y), PVRTVec2(pad0.w, pad0.h), &t);
                else if (i <= 4) {
                    const XJoyStickArea& c = area[i];
                    hit = mouse->IsTouchedEx(1, PVRTVec2(c.x, c.y), c.w, &t);
                    if (i == 4 && hit != 1) {
                        // A square over button 4's circle counts for it as well.
                        const float r = c.w;
                        hit = mouse->IsTouched(1, PVRTVec2(c.x - r, c.y - 3 * r), PVRTVec2(2 * r, 2 * r), &t);
                    }
                } else
                    hit = mouse->IsTouched(1, PVRTVec2(area[4].x, area[4].y), PVRTVec2(area[4].w, area[4].h), &t);
                if (hit == 1) pad.OnPressButton(i, t);
                continue;
            }
            // A held button follows its touch.
            pad.OnFollowButton(i, *mouse);
        }
    }
    // At most one press counts in four frames during a held stand; each counted press shortens it.
    if (m_iFreezeTick != 0) {
        // m_bFlashDuplicate works as a counter: a press sets it to 1, the next three frames make
        // it 2, 3 and 0, and the one after looks for a press again. Several buttons pressed in one
        // frame count once.
        if (m_bFlashDuplicate != 0)
            m_bFlashDuplicate = (m_bFlashDuplicate + 1) % 4;
        else
            for (const CXGameUIJoyPad::XButton& b : pad.m_XButtons)
                if (b.bPressed) {
                    m_bFlashDuplicate = 1;
                    ++m_iFreezeTick;
                    break;
                }
    } else {
        m_bFlashDuplicate = 0;
    }
    OnMoveController();
}

void CXVehicle::OnMoveController() {
    if (m_bAttackStop) return;
    CXGameUIScene* scene = CXCreateObj::GetScene();
    if (!scene) return;
    CXGameUIJoyPad& pad = scene->m_XGameUIJoyPad;
    const auto& B = pad.m_XButtons;
    const int m = GetMotion();
    const bool bGround = IsGroundMotion(m) && m_vMoveDelta.y == 0;
    const bool bFull1 = m_iCharge01 >= m_iChargeMax01, bFull2 = m_iCharge02 >= m_iChargeMax02;
    if (B[2].bPressed && bGround && bFull1) {
        SetMotion(10);
        m_iCharge01 = 0;
    }
    if (B[3].bPressed && bGround && bFull2) {
        SetMotion(11);
        m_iCharge02 = 0;
    }
    const XBattleWorld* w = GetWorld();
    // The motion is read again because the attacks above may have changed it, and 10 and 11 are
    // not ground motions.
    if (B[11].bPressed && IsGroundMotion(GetMotion()) && !(w && w->bVehicleExit)) SetMotion(72);
    // Starts an air attack from a held button. In the fall (motion 5) it starts at once while the
    // fall angle is under 300; in the rise (motion 4) its motion is stored in m_iPoseKind. Either
    // way the charge is spent.
    auto air = [&](const CXGameUIJoyPad::XButton& b, int& charge, bool bFull, int iMotion) {
        if (!b.bHeld || !bFull) return;
        if (GetMotion() == 5 && m_fFallAngle < 300) {
            SetMotion(iMotion);
            charge = 0;
        } else if (GetMotion() == 4) {
            m_iPoseKind = iMotion;
            charge = 0;
        }
    };
    // Fullness is worked out anew, since a ground attack above may just have emptied the counter.
    air(B[2], m_iCharge01, m_iCharge01 >= m_iChargeMax01, 95);
    air(B[3], m_iCharge02, m_iCharge02 >= m_iChargeMax02, 141);
    // Angle 1 is the start mark that OnMoveJump tests for. The side comes from the current
    // sideways move unless one is set already, so a standing start leaves it 0.
    if (B[4].bPressed && m_fFallAngle == 0) {
        const int k = GetMotion();
        if ((IsGroundMotion(k) || k == 65) && m_iBoosterTick == 0 && m_vMoveDelta.y == 0 && m_fJumpAngle == 0) {
            m_fJumpSpeed = 0;
            m_fJumpAngle = 1;
        }
        if (m_fJumpSide == 0) m_fJumpSide = Sign(m_vMoveDelta.x);
    }
    const int k = GetMotion();
    if (IsGroundMotion(k)) {
        pad.m_XAux[3].iWord[1] = 0;
        pad.m_XAux[4].iWord[1] = 0;
        if (m_vMoveDelta.y == 0) {
            if (B[0].bHeld) m_vMoveDelta.x = -m_fMoveHeight;
            if (B[1].bHeld) m_vMoveDelta.x = m_fMoveHeight;
        }
    }
    if (IsAirMotion(k)) {
        if (B[0].bHeld) m_fJumpSide = -1;
        if (B[1].bHeld) m_fJumpSide = 1;
    }
}

// Two angles in degrees drive the curve, each off at 0: m_fJumpAngle for the rise, m_fFallAngle
// from 180 for the fall. Negative y is up. At the default step of 15 the rise runs through angles
// 1, 19, 37 and on to 163; at 181 the sine is negative and the fall begins in the same call.
void CXVehicle::OnMoveJump() {
    if (!m_bJump) return;
    auto fallNow = [this] {
        m_fJumpSide = Sign(m_vMoveDelta.x);
        SetMotion(5);
        m_fJumpStep = 0;
        m_fJumpAngle = 0;
        m_fFallAngle = 180;
    };
    int m = GetMotion();
    if ((m == 1 || m == 2) && m_bBooster && m_iBoosterTick > 45) fallNow();
    const float d = m_fFallStep != 0 ? m_fFallStep : m_fJumpStep != 0 ? m_fJumpStep : m_bJumpRequest ? 22.0f : 15.0f;
    const bool bSide = m_iGroup != 7 && m_iGroup != 8;
    bool bFell = false;
    if (const float a = m_fJumpAngle; a != 0) {
        const float s = std::sin(a * c_fDegToRad);
        m_vMoveDelta.y = -s;
        m = GetMotion();
        if (s >= 0) {
            // A rise with a running booster tick is broken off. The return leaves y at -s for this
            // tick, and the fall moves the vehicle from the next call.
            if (m == 4 && m_iBoosterTick != 0) {
                fallNow();
                return;
            }
            if (m == 4) {
                if (a == 1) m_fJumpSpeed = 10;
            } else if (!IsAnimationGuard(-1) && !IsAnimationAttack(-1)) {
                if (a == 1) m_fJumpSpeed = 10;
                if (bSide && !m_bJumpRequest) SetMotion(4);
            }
            m_fJumpSpeed += a < 90 ? m_fJumpSpeedUp : -m_fJumpSpeedDown;
        } else {
            m_fFallAngle = 180;
        }
        m_fJumpSpeed = std::min(m_fJumpSpeed, 45.0f);
        // The angle is stepped after this test, so it is exactly 1 on a single tick of the rise
        // and object 36 is created once.
        if (GetMotion() == 4 && a == 1) OnCreateID(36, nullptr);
        m_vMoveDelta.y = m_fJumpSpeed * -s;
        m_fJumpAngle += 1.2f * d;
    }
    if (const float f = m_fFallAngle; f != 0) {
        if (f == 180) m_fJumpSpeed = 0;
        m_fJumpAngle = 0;
        if (!IsAnimationGuard(-1) && !IsAnimationAttack(-1) && !m_bJumpTaken && bSide && !m_bJumpRequest) SetMotion(5);
        // At a step of 15 the speed goes 3, 6, 9 and on to 18 at angle 255, then gains 3.5 a tick
        // up to 35. From 270 on the sine stays at -1, so the whole speed goes into the fall.
        m_fJumpSpeed = std::min(m_fJumpSpeed + (f >= 270 ? 3.5f : 3.0f), 35.0f);
        m_vMoveDelta.y = -m_fJumpSpeed * std::sin(std::min(f, 270.0f) * c_fDegToRad);
        m_fFallAngle += d;
        bFell = true;
    }
    if (bFell && (m_iGroup == 9 || m_iGroup == 10) && m_iLaunchState == 5) {
        m_iLaunchState = 0;
        m_bInvincible = 0;
    }
}

int CXVehicle::IsAttackEnable(int iIndex, int& bEnabled) {
    const XAttack* a = m_pXStatePlayer ? m_pXStatePlayer->GetAttack(iIndex) : nullptr;
    // A full HP of 0 counts as 0 %.
    const int64_t p = m_fHPMax != 0 ? std::clamp<int64_t>(m_fHP * 100 / m_fHPMax, 0, 100) : 0;
    const bool bCooling = m_piAttackAction && iIndex >= 0 && iIndex < m_iAttackActionCount &&
                          m_piAttackAction[2 * iIndex + 1] != 0;
    // The lower HP bound is open and the upper one closed: 50 of 200 HP is 25 %, which passes a
    // range of 20 to 25 but not one of 25 to 40. A level one below iLV is enough.
    if (a && m_fLV >= a->iLV - 1 && static_cast<float>(p) > a->fMinHP && static_cast<float>(p) <= a->fMaxHP &&
        !bCooling)
        return 1;
    // A refusal also clears the pending attack motion; on success bEnabled keeps the caller's
    // value.
    bEnabled = 0;
    m_iAttackMotion = 0;
    return 0;
}
