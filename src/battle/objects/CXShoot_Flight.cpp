// Shot flight: the movement skeleton, the flight kinds run after the hit scan, rotation and aiming.
#include "battle/objects/CXShoot.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "platform/Log.h"
#include "render/CXSurface.h"
#include "render/CXTransform.h"
#include "render/VXSPRITE.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr float c_fDeg = 3.14159265358979f / 180.0f;

float Length2D(const PVRTVec3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

float Length3D(const PVRTVec3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Scales v to length s; a zero vector stays zero instead of turning into NaN.
PVRTVec3 ScaledTo(const PVRTVec3& v, float s, bool b3D) {
    // Without b3D the length ignores z and the result's z is 0: (3, 4, 7) scaled to 10 becomes (6,
    // 8, 0). Callers that need depth must pass true.
    const float l = b3D ? Length3D(v) : Length2D(v);
    if (l == 0) return PVRTVec3(0, 0, b3D ? v.z : 0);
    return PVRTVec3(v.x * s / l, v.y * s / l, b3D ? v.z * s / l : 0);
}

float SignOf(float v) {
    return v < 0 ? -1.0f : 1.0f;
}

// |v| held between lo and hi with v's sign.
float ClampMagnitude(float v, float lo, float hi) {
    // SignOf(0) is positive, so a zero v comes out as +lo rather than 0. Callers that want zero to
    // stay zero must test for it first, and lo must not exceed hi.
    return SignOf(v) * std::clamp(std::fabs(v), lo, hi);
}

// The limit's sign picks the side it guards, and 0 turns it off. A limit of 45 brings 50 down to
// 45 but leaves -80 alone; -45 raises -80 to -45 and leaves 50 alone.
void ClampRotate(float& z, float fLimit) {
    if (fLimit > 0) z = std::min(z, fLimit);
    if (fLimit < 0) z = std::max(z, fLimit);
}

} // namespace

// Keeps the direction in the x-y plane and changes only the speed, so a shot at rest stays at
// rest. Any z movement is dropped.
void CXShoot::SetStraightSpeed(float s) {
    m_vMoveDelta = ScaledTo(m_vMoveDelta, s, false);
}

// The delta is settled before AddMoveDelta runs: OnCurve may write its y, then OnRotateDelta
// overrides the axes that have acceleration. Following a master comes after that, because it
// replaces the position outright instead of adding to it.
void CXShoot::OnMove() {
    SetAttack();
    SetCollide();
    // Each call keeps 80% of the slide speed, so 5 falls below the 0.01 cut-off after 28 calls.
    // The speed must be positive, as a negative one meets the cut-off at once. A bouncing shot
    // with m_bJumpCount clear and no slide speed goes straight to the stop.
    if (m_fSlideSpeed != 0 || (m_bBounce && !m_bJumpCount)) {
        const float fWas = m_fSlideSpeed;
        m_fSlideSpeed *= 0.8f;
        float vx = IsFlip() ? -m_fSlideSpeed : m_fSlideSpeed;
        if (!m_bFaceMove) vx = -vx;
        if (fWas != 0) m_vMoveDelta.x = vx;
        if (m_fSlideSpeed <= 0.01f) {
            m_fSlideSpeed = 0;
            m_iJumpCount = 0;
            m_vMoveDelta = PVRTVec3();
            // Written only while still 0, so a shot that reaches the stop again on later calls
            // does not push the tick back.
            if (m_iDisappearTick == 0) m_iDisappearTick = m_iCurTick;
        }
    }
    OnMoveTarget();
    OnMovedItems();
    if (m_vRotateDelta.x != 0) m_vRotate.x += m_vRotateDelta.x;
    if (m_vRotateDelta.y != 0) m_vRotate.y += m_vRotateDelta.y;
    // Unlike x and y, the z spin needs a drawn shot and can be delayed: it waits for
    // m_iRotateTick, where 0 means no wait.
    if (m_vRotateDelta.z != 0 && m_bDraw && (m_iRotateTick == 0 || m_iCurTick >= m_iRotateTick))
        m_vRotate.z += m_vRotateDelta.z;
    ClampRotate(m_vRotate.z, m_fRotateLimit);
    // A purely vertical move has no side, so an x of 0 leaves the facing as it was. This runs
    // ahead of OnRotateDelta, so a reversal caused by acceleration shows on the next call.
    if (m_vMoveDelta.x != 0 && m_bFaceMove) SetFlip(m_vMoveDelta.x <= 0 ? 1 : 0);
    OnCurve();
    OnRotateDelta();
    OnMoveJumpDamaged();
    AddMoveDelta();

    CXPlayer* pMaster = GetFollowed();
    if (pMaster && (pMaster->m_iGroup == 7 || pMaster->IsGroupPlayer())) {
        // The components of m_vFollowMaster are used as on/off switches for each axis, not as
        // distances; the distances are in m_vLinkOffset.
        if (m_vFollowMaster.z != 0) m_vTransform.z = pMaster->m_vTransform.z + m_vLinkOffset.z;
        if (m_vFollowMaster.x != 0) {
            float fSign = 1;
            if (m_fFollowFlip != 0) {
                SetFlip(pMaster->IsFlip());
                fSign = pMaster->IsFlip() ? -1.0f : 1.0f;
            }
            m_vTransform.x = pMaster->m_vTransform.x + fSign * m_vLinkOffset.x;
            // The offset grows after it was used, so the shot travels relative to its master: an
            // offset of 50 and a step of 8 place it 50 away now and 58 away on the next call.
            m_vLinkOffset.x += std::fabs(m_vMoveDelta.x);
        }
        if (m_vFollowMaster.y != 0) m_vTransform.y = pMaster->m_vTransform.y + m_vLinkOffset.y;
    }

    // Named per-frame trails and frame scripts.
    if (m_szName == "Shoot-Object-Gun-Sniper") {
        if (CXFx* fx = CreateShootFx(582, 6, m_vTransform)) {
            fx->m_vScale = PVRTVec3(0.5f, 0.5f, 0.5f);
            fx->m_iDeleteTick = 1;
            fx->m_bHoldLastFrame = 1;
            fx->SetDeleteAlpha(19);
        }
    } else if (m_szName == "Shoot-Bazooka" || m_szName == "Shoot-Grenade") {
        if (m_iCurTick % 2 == 0)
            if (CXFx* fx = CreateShootFx(582, 6, m_vTransform)) {
                fx->m_iDeleteTick = 10;
                fx->m_bHoldLastFrame = 1;
                fx->SetDeleteAlpha(19);
            }
    } else if (m_szName == "Shoot-Special-Bat") {
        if (m_iGroup == 12 && !m_ppTarget[ID_TARGET_MISSILE].Get() && m_pXObjManager) {
            const std::vector<CXObj*> units = m_pXObjManager->m_listObj[9];
            for (CXObj* o : units) {
                auto* u = ObjCast<CXPlayer>(o);
                // A unit whose own missile slot is filled is passed over, so a link that already
                // exists is not overwritten. A new link is written on both ends, unit to shot and
                // shot to unit.
                if (!u || u->m_fHP == 0 || !u->m_bEnable || !u->m_bBlockShoot || u->m_ppTarget[ID_TARGET_MISSILE].Get())
                    continue;
                if (Length3D(u->m_vTransform - m_vTransform) >= CXSurface::m_vSize.x) continue;
                u->m_ppTarget[ID_TARGET_MISSILE] = this;
                m_ppTarget[ID_TARGET_MISSILE] = u;
                u->SetPlayerMissileTarget();
            }
        }
    } else if (m_szName == "SHOOT-SPHINX-LASER") {
        // Returning here also skips OnBoxLaser, which changes nothing because that method acts on
        // a different name.
        if (!pMaster) return;
        const int m = pMaster->GetMotion();
        if ((m == 2 || m == 3) && pMaster->GetFrame() == 19 && pMaster->m_iFrameStepTick == 0) RemoveSelf(false);
        if (const VXSPRITEFRAME* f = pMaster->GetCurrentFrame()) m_vRotate.z = static_cast<float>(f->iRotate) - 270;
    } else if (m_szName == "Shoot-ID_TYPE_BOX_FIREHYDRANT") {
        const int m = GetMotion();
        // The motions form a chain in two mirrored columns, 2-4-6 and 3-5-7, so m + 2 advances a
        // stage and keeps the side. The first stage ends at tick 199 exactly, the second on its
        // last frame, and the third removes the shot on the following call. The chain advances
        // even if no box or effect could be created.
        if ((m == 2 || m == 3) && m_iCurTick == 199) {
            XBattleWorld* w = GetWorld();
            if (auto* box = w && w->fnCreateObj ? ObjCast<CXPlayer>(w->fnCreateObj(498, -1)) : nullptr) {
                box->m_vTransform = m_vTransform + PVRTVec3(m == 2 ? 200.0f : -200.0f, 0, 0);
                box->m_vScale = m_vScale;
                box->SetMotion(0);
                box->SetFlip(IsFlip());
                box->m_bColoredAlpha = 1;
                box->m_iCreateAppear = 16;
                if (auto* pBox = ObjCast<CXBox>(box)) pBox->m_iBoxType = 14;
            }
            SetMotion(m + 2);
        } else if ((m == 4 || m == 5) && GetFrame() >= m_iFrameCount - 1) {
            if (CXFx* fx = CreateShootFx(-1, m + 2, m_vTransform)) {
                fx->m_vScale = m_vScale;
                fx->m_bDeleteAnimationEnd = 0;
                fx->SetFlip(IsFlip());
            }
            SetMotion(m + 2);
        } else if (m == 6 || m == 7) {
            m_bReleaseFX = 0;
            RemoveSelf(false);
        }
    }
    OnBoxLaser();
}

void CXShoot::OnStraight() {
    if (!m_bLaunchArc) return;
    // The angle loses 10 per call and the arc lasts while it is above 0, so a start of 90 gives
    // eight arc steps, from 80 to 10. As it shrinks, speed shifts from z to y. With a speed of 10
    // and a scale of 1, the first step is about y 1.7 and z 9.8.
    m_fLaunchAngle = std::max(0.0f, m_fLaunchAngle - 10);
    PVRTVec3& v = m_vMoveDelta;
    if (m_fLaunchAngle > 0) {
        const float a = m_fLaunchAngleScale * m_fLaunchAngle * c_fDeg;
        v = PVRTVec3(0, m_fLaunchSpeed * std::cos(a), m_fLaunchSpeed * std::sin(a));
        m_bRotatePath = 0;
        return;
    }
    if (m_iActiveTick == 0) return;
    if (m_iCurTick <= m_iActiveTick) {
        // The arc left x at 0 and damping keeps it there, so x == 0 below means "not launched
        // yet". Once x has been given a speed, the launch branch is not taken again.
        v *= 0.7f;
    } else if (v.x == 0) {
        m_bRotatePath = 1;
        v.x = IsFlip() ? -m_fMoveSpeed : m_fMoveSpeed;
        v.y = m_fJumpSpeed;
    }
}

void CXShoot::OnMissile() {
    if (!m_bMissile || m_bLaunchArc) return;
    const float S = m_fMoveSpeed;
    PVRTVec3& v = m_vMoveDelta;
    auto drop = [&](float vy) {
        m_bRotatePath = 0;
        m_vRotate.z = 0;
        v.y = vy;
        v.x *= 0.8f;
    };
    auto* T = m_ppTarget[ID_TARGET_MISSILE].As<CXPlayer>();
    if (!T) {
        // m_bMissileStraight is a latch: losing the target fixes the speed and applies the drop
        // once, and later calls leave the movement alone.
        if (!m_bMissileStraight) {
            v = ScaledTo(v, S, false);
            if (m_bMissileDrop) drop(20);
            m_bMissileStraight = 1;
        }
        return;
    }
    if (T->m_fHP == 0) {
        // Only the link is cut here. The next call finds no target and takes the branch above,
        // which straightens the flight.
        m_ppTarget[ID_TARGET_MISSILE].Reset();
        plat::LogDebug("CXShoot::OnMissile %.2f %.2f", v.x, v.y);
        return;
    }
    if (!m_bMissileHoming) {
        // Homing waits for m_iActiveTick, or, when that is 0, for the fall to reach 270 degrees.
        // OnCurve drives that angle: with its default step of 19 it goes from 180 to 275 in five
        // calls.
        const bool bStart = m_iActiveTick != 0 ? m_iCurTick > m_iActiveTick : m_fFallAngle >= 270;
        if (m_iActiveTick != 0 && m_iCurTick > m_iActiveTick) m_bEnable = 1;
        if (bStart) {
            // Zero angles make OnCurve idle and a zero direction stops OnTraceMissile. Otherwise
            // they would go on writing the same delta that homing steers.
            m_fJumpAngle = m_fFallAngle = 0;
            m_bMissileHoming = 1;
            m_fTraceMissileDir = 0;
        }
    }
    if (m_iMissileEndTick == 0 || m_iCurTick <= m_iMissileEndTick) {
        if (!m_bMissileHoming) return;
        const PVRTVec3 aim(T->m_vTransform.x + m_vMissileAim.x,
                           T->m_vTransform.y - T->m_vCollide.y / 2 + m_vMissileAim.y,
                           T->m_vTransform.z + m_vMissileAim.z);
        // The wanted velocity is scaled in 3D but z is cleared afterwards, so a target at another
        // depth slows the visible flight. With S at 10, an offset of (30, 40, 0) asks for (6, 8,
        // 0), while (30, 40, 120) asks for only about (2.3, 3.1) in the plane.
        const PVRTVec3 want = ScaledTo(aim - m_vTransform, S, true);
        PVRTVec3 step;
        CXTransform::Delta(step, v, want, m_fMissileTurn);
        v += step;
        v.z = 0;
    } else if (m_bMissileHoming) {
        // Past the end tick, homing is turned off once and the latch is set, so the no-target
        // branch cannot apply its drop a second time if the target is lost later.
        m_bMissileHoming = 0;
        m_bMissileStraight = 1;
        v = ScaledTo(v, S, true);
        if (m_bMissileDrop) drop(10);
    }
}

void CXShoot::OnTraceMissile() {
    if (m_fTraceMissileDir == 0 || m_bMissileHoming || m_bLaunchArc) return;
    const float D = m_fTraceMissileDir;
    PVRTVec3& v = m_vMoveDelta;
    // With no speeds configured, the first tick adopts the delta the shot was created with;
    // otherwise the cruise phase below would overwrite x with 0.
    if (m_iCurTick == 0 && m_fMoveSpeed == 0 && m_fJumpSpeed == 0 && m_fMoveSpeed3 == 0) {
        m_fMoveSpeed = std::fabs(v.x);
        m_fJumpSpeed = v.y;
    }
    if (D <= 0) SetFlip(1);
    m_fLaunchAngle = std::max(0.0f, m_fLaunchAngle - 10);
    if (m_fLaunchAngle > 0) {
        // The random extra is 6, 8, 10, 12 or 14 and is rolled anew on each call, so the launch
        // phase jitters.
        const float s = m_fLaunchSpeed + 2.0f * static_cast<float>(std::rand() % 5 + 3);
        v.x = D * s * std::cos(m_fLaunchAngle * c_fDeg);
        v.y = s * std::sin(m_fLaunchAngleScale * m_fLaunchAngle * c_fDeg);
        v.z = 0;
        return;
    }
    v.x = D * m_fMoveSpeed;
    // The vertical step is a share of the remaining height, so the approach eases out: with 200 to
    // go and a turn of 0.1 the step is 20, then 18.
    v.y = (m_fTraceMissileY - m_vTransform.y) * m_fMissileTurn;
    v.z = 0;
}

void CXShoot::OnTrace() {
    if (!m_bTrace || m_iCurTick < m_iTraceTick) return;
    auto* T = m_ppTarget[ID_TARGET_MISSILE].As<CXPlayer>();
    // A shot without m_bTraceArrive also gives up when the target's shoot slot is empty, but not
    // on tick 0. Both ends of the link are cleared so neither keeps pointing at the other.
    if (T && (T->IsDeactive() || T->m_fHP == 0 ||
              (!m_bTraceArrive && m_iCurTick >= 1 && !T->m_ppTarget[ID_TARGET_SHOOT].Get()))) {
        T->m_ppTarget[ID_TARGET_SHOOT].Reset();
        m_ppTarget[ID_TARGET_MISSILE].Reset();
        T = nullptr;
    }
    if (!T) {
        if (m_bMissileStraight) return;
        // The shot continues in its current direction at no less than 5. Only one with
        // m_bTraceArrive flies on; the others are removed at once.
        const float s = std::max(m_fMoveSpeed != 0 ? m_fMoveSpeed : m_fJumpSpeed, 5.0f);
        SetStraightSpeed(s);
        m_bMissileStraight = 1;
        if (!m_bTraceArrive) RemoveSelf(true);
        return;
    }
    PVRTVec3 step;
    CXTransform::Delta(step, m_vTransform, T->m_vTransform, m_fTraceTurn);
    // A slow step still moves: a non-zero component is at least 1 in size.
    for (float* c : {&step.x, &step.y})
        if (*c != 0 && std::fabs(*c) < 1) *c = SignOf(*c);
    m_vMoveDelta = step;
    if (m_bTraceArrive && Length3D(T->m_vTransform - m_vTransform) < 50) {
        m_bTrace = 0;
        m_vMoveDelta = PVRTVec3();
        m_ppTarget[ID_TARGET_MISSILE].Reset();
        m_ppTarget[ID_TARGET_SHOOT].Reset();
        RemoveSelf(true);
    }
}

void CXShoot::OnTwist() {
    if (!m_bTwist) return;
    m_fTwistAngle += m_fTwistDelta;
    // Not wrapped on purpose: a negative angle's remainder is never above 180, so it never sinks.
    m_vMoveDelta.y = static_cast<int>(m_fTwistAngle) % 360 > 180 ? 5.0f : 0.0f;
    // These are steps per call, not positions on a circle, so the width of the loop depends on
    // m_fTwistDelta as well as on m_fTwistRadius.
    m_vMoveDelta.x = std::cos(m_fTwistAngle * c_fDeg) * m_fTwistRadius;
    m_vMoveDelta.z = std::sin(m_fTwistAngle * c_fDeg) * m_fTwistRadius;
}

// An angle of 0 means its phase is off. The rise advances by 1.2 steps per call and passes to the
// fall once the sine is no longer positive: with the default step, a start of 90 rises through 90,
// 112.8, 135.6 and 158.4, and 181.2 begins the fall within the same call.
void CXShoot::OnCurve() {
    if (!m_bJump) return;
    const float step = m_fJumpStep != 0 ? m_fJumpStep : 19.0f;
    if (m_fJumpAngle != 0) {
        const float s = std::sin(m_fJumpAngle * c_fDeg);
        float v;
        if (s <= 0) {
            m_fFallAngle = 180;
            v = m_fJumpSpeed;
        } else {
            v = m_fJumpAngle < 90 ? m_fJumpSpeed + m_fJumpSpeedUp : m_fJumpSpeed - m_fJumpSpeedDown;
            m_fJumpSpeed = v;
        }
        v = std::min(v, 45.0f);
        m_fJumpSpeed = v;
        m_vMoveDelta.y = -v * s;
        m_fJumpAngle += 1.2f * step;
    }
    if (m_fFallAngle != 0) {
        const float f = m_fFallAngle;
        // The fall starts from rest whatever the rise left over, so its speeds run 3, 6, 9 and so
        // on. The comparison has a tolerance because the angle is a float.
        if (std::fabs(f - 180) < 0.0001f) m_fJumpSpeed = 0;
        m_fJumpAngle = 0;
        const float v = std::min(m_fJumpSpeed + (f >= 270 ? 3.5f : 3.0f), 35.0f);
        m_fJumpSpeed = v;
        // Holding the angle at 270 keeps the sine at 1, so past that point the whole speed, at
        // most 35, points down. The stored angle goes on growing, and OnMissile reads it.
        m_vMoveDelta.y = v * std::sin(-std::min(f, 270.0f) * c_fDeg);
        m_fFallAngle = f + step;
    }
}

void CXShoot::OnRotateDelta() {
    if (!m_bDraw || (m_vAccel.x == 0 && m_vAccel.y == 0 && m_vAccel.z == 0)) return;
    // The limit bounds the speed on the side the acceleration drives it to (0 is none).
    auto limited = [](float a, float speed, float fLimit) {
        if (fLimit == 0) return speed;
        return a > 0 ? std::min(speed, fLimit) : a < 0 ? std::max(speed, fLimit) : speed;
    };
    // The speed builds up in its own field and then replaces the delta, so on an accelerated axis
    // it wins over what OnCurve or the slide wrote. Axes without acceleration keep their delta.
    m_vAccelSpeed += m_vAccel;
    m_vAccelSpeed.x = limited(m_vAccel.x, m_vAccelSpeed.x, m_vAccelLimit.x);
    m_vAccelSpeed.y = limited(m_vAccel.y, m_vAccelSpeed.y, m_vAccelLimit.y);
    if (m_vAccel.x != 0) m_vMoveDelta.x = m_vAccelSpeed.x;
    if (m_vAccel.y != 0) m_vMoveDelta.y = m_vAccelSpeed.y;
}

void CXShoot::OnRotate() {
    if (!m_bDraw) return;
    CXPlayer::OnRotate();
    // Applied after the base call so that whatever angle it leaves still respects the limit.
    ClampRotate(m_vRotate.z, m_fRotateLimit);
}

namespace {

// One beam segment of the laser box by its motion (10..19 as 0..9).
struct XLaserRow {
    float fRotateZ;
    PVRTVec2 vMove;
    PVRTVec2 vCollide; // 0 keeps the segment's 20 x 756
    int bShown;
};

const XLaserRow c_LaserRows[10] = {
    {0, {0, 40}, {20, 540}, 0},    // 0
    {0, {0, 40}, {0, 0}, 0},       // 1
    {0, {54, 0}, {540, 20}, 0},    // 2
    {0, {54, 0}, {864, 20}, 0},    // 3
    {-30, {40, 40}, {20, 648}, 0}, // 4
    {-20, {40, 40}, {0, 0}, 0},    // 5
    {30, {-40, 40}, {20, 648}, 0}, // 6
    {20, {-40, 40}, {0, 0}, 0},    // 7
    {30, {0, 40}, {0, 0}, 1},      // 8
    {-30, {0, 40}, {0, 0}, 1},     // 9
};

} // namespace

void CXShoot::OnBoxLaser() {
    if (m_szName != "ID_TYPE_BOX_LASER-ID_BOX45" || m_iFrameStepTick != 0) return;
    const int m = GetMotion(), f = GetFrame();
    // Both motion ranges lead to the same rows through m % 10. Motion 16 at frame 21 uses row 6:
    // rotated by 30, shifted by (-40, 40), 20 x 648 in size, with a life of 25.
    if (!((m >= 4 && m <= 9 && f == 0) || (m >= 14 && m <= 19 && f == 21))) return;
    XBattleWorld* w = GetWorld();
    auto* seg = w && w->fnCreateObj ? ObjCast<CXShoot>(w->fnCreateObj(426, -1)) : nullptr;
    if (!seg) return;
    seg->SetXSprite(m_pXSprite, m_pBitmap);
    // Motion 20 lies outside both trigger ranges, so a segment cannot spawn further segments.
    seg->SetMotion(20);
    seg->m_vTransform = m_vTransform;
    seg->SetFlip(IsFlip());
    seg->m_vScale = m_vScale;
    seg->m_iHitType = 2;
    seg->m_fAP = 1;
    seg->m_iCreateType = 3;
    seg->m_vCollide = PVRTVec3(20, 756, 0);
    // Segments can be tilted, and this flag makes OnAttack use the oriented test instead of the
    // attack boxes.
    seg->m_bOBBCollide = 1;
    seg->m_bHide = 1;
    seg->m_bDeactive = 1;
    const int r = m % 10;
    seg->m_iLifeTick = (r >= 4 && r <= 7) ? 25 : 30;
    seg->m_bAnimationHold = seg->m_bAnimationEnd = 0;
    seg->m_bReleaseFX = 0;
    seg->m_bJump = 0;
    seg->m_bCollideTile = 0;
    seg->m_bCollideBox = 0;
    seg->m_bBlockShoot = 0;
    const XLaserRow& row = c_LaserRows[r];
    seg->m_vRotate.z = row.fRotateZ;
    seg->m_vTransform.x += row.vMove.x;
    seg->m_vTransform.y += row.vMove.y;
    if (row.vCollide.x != 0) seg->m_vCollide = PVRTVec3(row.vCollide.x, row.vCollide.y, 0);
    if (row.bShown) seg->m_bHide = 0;
}

void CXShoot::SetShootToTarget(CXObj* pTarget, PVRTVec3 vAim, PVRTVec3 vAdd) {
    auto* T = ObjCast<CXPlayer>(pTarget);
    if (!T || T->m_fHP == 0) return;
    const PVRTVec3 d3 = T->m_vTransform - m_vTransform;
    // At least 1, so a target at the same spot does not cause a division by zero.
    float D = std::max(Length2D(d3), 1.0f);
    const float ax = vAim.x, ay = vAim.y != 0 ? vAim.y : -T->m_vCollide.y / 2;
    // An invincible shot keeps its course when the target is within two of its widths, or is a
    // player in a hit animation with a vertical jump. vAdd is still applied.
    const bool bKeep =
        m_bInvincible &&
        (D < 2 * m_vCollide.x || (T->IsGroupPlayer() && T->IsAnimationHit(-1) && T->m_XMotionDamage.vJump.y != 0));
    PVRTVec3& v = m_vMoveDelta;
    if (!bKeep) {
        const float s = std::fabs(v.x);
        const float dx = T->m_vTransform.x + ax - m_vTransform.x, dy = T->m_vTransform.y + ay - m_vTransform.y;
        // The incoming horizontal speed is spread over both axes. With s at 20, D at 200, dx at
        // 160 and dy at 80, the result is (16, 8).
        v.x = dx * s / D;
        v.y = dy * s / D;
        if (D < s && m_fTraceTurn != 0) {
            v.x = dx / m_fTraceTurn;
            v.y = dy / m_fTraceTurn;
            D = m_fTraceTurn;
        }
        if (m_XMotionDamage.vJump.y != 0) {
            const float q = std::max(std::max(D, 0.25f * m_vCollide.x), 1.0f);
            const float a = std::fabs(v.x);
            // A target closer than ten steps leaves no room for a jump, so it is cancelled. The
            // horizontal speed is then held between a quarter and all of its aimed size.
            if (q < 10 * a) m_XMotionDamage.vJump.y = 0;
            v.x = ClampMagnitude(a * (T->m_vTransform.x - m_vTransform.x) / q, 0.25f * a, a);
        }
    }
    v += vAdd;
}

void CXShoot::SetShootToTarget() {
    auto* T = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    if (!T || T->m_fHP == 0) return;
    float ay = -0.75f * T->m_vCollide.y;
    // Zero does not aim at the target's origin: the called overload replaces it with half the
    // collision height. For a height of 100 the aim is -50 here and -75 otherwise.
    if (T->m_iPlayerType == 1 || T->m_iFloor == 1 || T->m_fAir != 0 || m_iFloor == 1) ay = 0;
    SetShootToTarget(T, PVRTVec3(0, ay, 0), PVRTVec3());
}

void CXShoot::SetShootBoxClimbExt(CXObj* pShooter, int bRotate, int bForce) {
    auto* S = ObjCast<CXPlayer>(pShooter);
    auto* T = S ? S->m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>() : nullptr;
    if (!S || !T || (T->IsGroupPlayer() && T->m_fHP == 0)) return;
    float fAimY = 0;
    if (T->IsGroupPlayer()) {
        const bool bAir = T->IsJumpingAir(0) != 0;
        if (!bAir && (T->IsAnimationDown(-1) || T->IsEnableUnderUnit())) {
            fAimY = -0.5f * T->m_vCollide.y;
            bForce = 1;
        } else if (bAir && T->m_fAir != 0) {
            bForce = 1;
        }
    }
    if (T->m_iFloor == 1 && CXSurface::IsRandom(100, 10)) bForce = 1;
    // Unless something above forced it, only a shooter with m_iFloor of 1 gets its shot adjusted.
    if (!bForce && S->m_iFloor != 1) return;
    const float s = std::fabs(m_vMoveDelta.x);
    const float h = S->m_vTransform.y - (T->m_vTransform.y + fAimY);
    const float d = Length2D(T->m_vTransform - S->m_vTransform);
    // The test matters because ClampMagnitude would turn a level shot into one with a tenth of its
    // speed on y. With s at 20, h at 50 and q at 200 the size is 5, within the allowed 2 to 40.
    if (h != 0) {
        const float q = std::max(std::max(d, 0.25f * m_vCollide.x), 1.0f);
        m_vMoveDelta.y = ClampMagnitude(s * h / q, 0.1f * s, 2 * s);
        if (bRotate) m_bRotatePath = 1;
        if (S->m_iFloor == 1) m_fCritical = 90;
    }
    if (m_XMotionDamage.vJump.y != 0) {
        const float q = std::max(std::max(d, 0.2f * m_vCollide.x), 1.0f);
        m_vMoveDelta.x = ClampMagnitude(s * (T->m_vTransform.x - S->m_vTransform.x) / q, 0.1f * s, s);
    }
}

// Signs are discarded, so the result is in degrees from 0 to 90 and says nothing about up, down or
// side. A delta of (-3, -3) gives 45.
float CXShoot::GetJumpUpAngle() const {
    return std::atan2(std::fabs(m_vMoveDelta.y), std::fabs(m_vMoveDelta.x)) / c_fDeg;
}
