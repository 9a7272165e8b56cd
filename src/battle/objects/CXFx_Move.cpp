// Effect movement: slide, spin, facing, curves, accelerations, delayed velocities, following the master and
// the placements on the master's sprite tool points (shadows, shields, dash shadows).
#include "battle/objects/CXFx.h"

#include "battle/objects/XJumpStep.h"
#include "render/CXTransform.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <cmath>

namespace {

// Angles in this code are kept in degrees, while std::sin takes radians, so each angle is
// multiplied by this first.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// The frame record of an object's current motion and frame, both clamped to the sprite's counts.
const VXSPRITEFRAME* ClampedFrame(const CXObj* o, int iFrame) {
    // The count check must come before the clamp below: with a count of 0 the upper bound would be
    // -1, under the lower one, which std::clamp does not allow.
    if (!o || !o->m_pXSprite || !o->m_pXSprite->pMotion || o->m_pXSprite->nSprCount <= 0) return nullptr;
    const VXSPRITEMOTION& mo = o->m_pXSprite->pMotion[std::clamp(o->GetMotion(), 0, o->m_pXSprite->nSprCount - 1)];
    if (!mo.pFrame || mo.nFrameCount <= 0) return nullptr;
    return &mo.pFrame[std::clamp(iFrame, 0, mo.nFrameCount - 1)];
}

// Dash shadow of unit 47 (type 630) by the master's frame: x offset, and the scale factor (0 = keep).
struct XDashRow {
    float fOffset;
    float fScale;
};
constexpr XDashRow kDash47[] = {
    {970, 0},   {782, 0},  {654, 0},     {560, 0},     {451, 0},     {262, 0},      {247, 0.9f},   {187, 0.8f},
    {66, 0.7f}, {0, 0.6f}, {-210, 0.5f}, {-668, 0.7f}, {-880, 0.7f}, {-1222, 0.8f}, {-1327, 1.0f}, {-1487, 1.0f},
}; // master frames 3..18; frame 19 removes the shadow

// "Fx_Particle02_02" under units 17 and 129 in motion 13, by master frame: offset times base scale x, and the
// scale factor (0 = hidden).
struct XDash17Row {
    float fOffset;
    float fScale;
};
constexpr XDash17Row kDash17[] = {
    {67, 1}, {98, 1}, {142, 1}, {160, 1}, {190, 0.95f}, {220, 0.9f}, {250, 0.8f},
}; // frames 0..6; 7..20 hidden; 21..24 below
constexpr XDash17Row kDash17Late[] = {{95, 0.8f}, {75, 0.9f}, {75, 1}, {45, 1}};

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

} // namespace

// The host slot wins over the master slot, which is read only when the first holds no CXPlayer.
CXPlayer* CXFx::GetMaster() const {
    if (CXPlayer* p = m_ppTarget[ID_TARGET_HOST].As<CXPlayer>()) return p;
    return m_ppTarget[ID_TARGET_MASTER].As<CXPlayer>();
}

// Both slots have to be cleared, because GetMaster falls back from one to the other. With no
// master, OnMove stops before the follow and placement steps.
void CXFx::DropMaster() {
    m_ppTarget[ID_TARGET_MASTER].Reset();
    m_ppTarget[ID_TARGET_HOST].Reset();
}

void CXFx::OnMove() {
    // 1. Slide.
    bool bRest;
    if (m_fSlideSpeed != 0) {
        // The slide loses a fifth of its speed per pass, so 10 goes to 8, then 6.4, and comes to
        // rest after about 31 passes. The speed itself is unsigned; the direction is worked out
        // anew from the flip and m_bFaceMove.
        m_fSlideSpeed *= 0.8f;
        float v = IsFlip() ? -m_fSlideSpeed : m_fSlideSpeed;
        if (!m_bFaceMove) v = -v;
        m_vMoveDelta.x = v;
        bRest = m_fSlideSpeed <= 0.01f;
    } else {
        // Without a slide, the effect rests once it has landed and its bouncing is over.
        // SetJumpCount clears m_bJumpCount on the last landing.
        bRest = m_bCollideLanding && !m_bJumpCount;
    }
    // Resting clears the velocity before the later steps run, so a curve, an acceleration or a
    // tick switch can still set a new one in the same pass.
    if (bRest) SetSlideRest();
    // 2. Behaviour by kind.
    OnMoveTarget();
    // 3. Spin.
    if (m_vRotateDelta.x != 0) m_vRotate.x += m_vRotateDelta.x;
    if (m_vRotateDelta.y != 0) m_vRotate.y += m_vRotateDelta.y;
    if (m_vRotateDelta.z != 0) m_vRotate.z += m_vRotateDelta.z;
    // 4. Facing.
    if (m_vMoveDelta.x != 0 && m_bFaceMove) SetFlip(m_vMoveDelta.x < 0 ? 1 : 0);
    // 5.
    OnCurve();
    OnRotateDelta();
    // 6. Tick switch.
    OnMoveTickDelta();
    // 7.
    OnMoveJumpDamaged();
    // This comes before OnMoveFollow, which then overwrites the position on each followed axis, so
    // the master's position wins there over the effect's own movement.
    AddMoveDelta();
    OnVector();
    // 8. to 12. only with a master.
    CXPlayer* m = GetMaster();
    if (!m) return;
    OnMoveFollow(m);
    // The test is strict, so a value of 30 fires at tick 31. Clearing the tick makes the switch
    // happen once, and 0 means that none is pending.
    if (m_iTargetDeltaTick != 0 && m_iCurTick > m_iTargetDeltaTick) {
        m_vMoveDelta = m_vTargetDelta;
        m_iTargetDeltaTick = 0;
    }
    // Shares m_vTargetDelta with the switch above but takes a tenth of it, so a speed of 20
    // becomes 2. If both are due in the same pass, this one wins.
    if (m_iTargetDeltaSlowTick != 0 && m_iCurTick > m_iTargetDeltaSlowTick) {
        m_vMoveDelta = m_vTargetDelta * 0.1f;
        m_iTargetDeltaSlowTick = 0;
    }
    OnMovePlaceType(m);
    // The placement by type can send MSG_REMOVE for this effect, so its state and its master are
    // checked again before the placement by name uses them.
    if (IsDeactive() || !GetMaster()) return;
    OnMovePlaceName(GetMaster());
}

void CXFx::SetSlideRest() {
    m_fSlideSpeed = 0;
    m_iJumpCount = 0;
    m_vMoveDelta = PVRTVec3();
    // Rest can be reported on many passes in a row. The test for 0 keeps the tick of the first
    // one.
    if (m_bKeepDisappearTick && m_iDisappearTick == 0) m_iDisappearTick = m_iCurTick;
}

float CXFx::GetFollowSign() const {
    if (m_bFollowTargetNoFlip || m_vFollowTarget.x == 0) return 1.0f;
    return IsFlip() ? -1.0f : 1.0f;
}

// The components of m_vFollowTarget are switches: x, y and z each tie one axis to the master, and
// w also copies its flip, but only when x is followed.
void CXFx::OnMoveFollow(CXPlayer* m) {
    const PVRTVec4& f = m_vFollowTarget;
    if (f.x != 0 && f.w != 0) SetFlip(m->IsFlip());
    // Read after the flip is copied, so that the offset lands on the master's current side. With
    // the master at x 500 and an offset of 40, a flipped effect stands at 460.
    const float s = GetFollowSign();
    if (f.z != 0) m_vTransform.z = m->m_vTransform.z + m_vLinkOffset.z;
    if (f.x != 0) m_vTransform.x = m->m_vTransform.x + m_vLinkOffset.x * s;
    if (f.y != 0) m_vTransform.y = m->m_vTransform.y + m_vLinkOffset.y;
}

void CXFx::OnMoveTickDelta() {
    // The tick is not cleared, so from then on the velocity is set again on each pass while the
    // effect is drawn. Clearing the acceleration keeps OnRotateDelta from building up speed again.
    if (!m_bDraw || m_iTickDelta == 0 || m_iCurTick < m_iTickDelta) return;
    m_vMoveDelta = m_vTickDelta;
    m_vDeltaAccel = PVRTVec3();
}

void CXFx::SetTargetDelta(PVRTVec3 vDelta, int iTick, int iSlowTick) {
    m_vTargetDelta = vDelta;
    m_iTargetDeltaTick = iTick;
    m_iTargetDeltaSlowTick = iSlowTick;
}

// Drives the vertical speed along a sine, first the rise by m_fJumpAngle, then the fall by
// m_fFallAngle. An angle of 0 means that phase is off. Negative y is up.
void CXFx::OnCurve() {
    if (!m_bJump) return;
    const float a = m_fJumpStep != 0 ? m_fJumpStep : 19.0f;
    if (m_fJumpAngle != 0) {
        const float d = std::sin(m_fJumpAngle * kDegToRad);
        if (d >= 0) {
            if (m_fJumpAngle < 90)
                m_fJumpSpeed += m_fJumpSpeedUp;
            else
                m_fJumpSpeed -= m_fJumpSpeedDown;
        } else {
            // The sine turns negative once the rise has passed 180 degrees. The fall block below
            // then takes over in this same pass and replaces the y velocity computed here.
            m_fFallAngle = 180;
        }
        m_fJumpSpeed = std::min(m_fJumpSpeed, 45.0f);
        m_vMoveDelta.y = m_fJumpSpeed * -d;
        // With the default step of 19 the angle grows by 22.8 a pass. Starting from 1 it reaches
        // 183.4 on the ninth pass, which begins the fall.
        m_fJumpAngle += a * 1.2f;
    }
    if (m_fFallAngle != 0) {
        // The fall starts from speed 0, whatever was left of the rise.
        if (CXTransform::IsEpsilonCompare(m_fFallAngle, 180)) m_fJumpSpeed = 0;
        m_fJumpAngle = 0;
        m_fJumpSpeed += m_fFallAngle < 270 ? 3.0f : 3.5f;
        m_fJumpSpeed = std::min(m_fJumpSpeed, 35.0f);
        // The angle is held at 270, where the sine factor is 1, so the fall eases in and then runs
        // at full speed. With a step of 19 the second pass has speed 6 at 199 degrees, giving
        // about 1.95.
        m_vMoveDelta.y = m_fJumpSpeed * std::sin(-std::min(m_fFallAngle, 270.0f) * kDegToRad);
        m_fFallAngle += a;
    }
}

void CXFx::OnRotateDelta() {
    if (!m_bDraw || (m_vDeltaAccel.x == 0 && m_vDeltaAccel.y == 0 && m_vDeltaAccel.z == 0)) return;
    // The speed past its limit (a limit of 0 is none) is held at it.
    auto limited = [](float acc, float lim, float sp) {
        // With acceleration 2 and limit 10, a speed of 11 is set back to 10. The limit must lie
        // ahead in the direction of the acceleration, otherwise it is taken at once.
        return lim != 0 && ((acc > 0 && sp > lim) || (acc < 0 && sp < lim)) ? lim : sp;
    };
    m_vDeltaSpeed += m_vDeltaAccel;
    m_vDeltaSpeed.x = limited(m_vDeltaAccel.x, m_vDeltaLimit.x, m_vDeltaSpeed.x);
    m_vDeltaSpeed.y = limited(m_vDeltaAccel.y, m_vDeltaLimit.y, m_vDeltaSpeed.y);
    // An axis without acceleration keeps the velocity other steps gave it. The z speed is summed
    // up but not passed on to the movement.
    if (m_vDeltaAccel.x != 0) m_vMoveDelta.x = m_vDeltaSpeed.x;
    if (m_vDeltaAccel.y != 0) m_vMoveDelta.y = m_vDeltaSpeed.y;
}

void CXFx::OnMoveJumpDamaged() {
    if (!m_bJump) return;
    StepJumpDamaged(m_XMotionDamage, m_vMoveDelta, 5, true);
}

// Starts the next, weaker bounce, or ends the bouncing and hands the remaining x speed to the
// slide in OnMove.
void CXFx::SetJumpCount() {
    if (std::fabs(m_vMoveDelta.y) < 1.1920929e-7f) m_vMoveDelta.y = 0;
    if (!m_bJumpCount) return;
    const int iOld = m_iJumpCount;
    const int n = iOld + 1;
    m_iJumpCount = n;
    m_vRotateDelta = PVRTVec3();
    // The count before this landing is compared, so a maximum of 2 gives two bounces and the third
    // call ends them.
    if (iOld >= m_iJumpCountMax) {
        m_bJumpCount = 0;
        m_iJumpCount = 0;
        m_vMoveDelta = PVRTVec3();
        // m_vJumpSpeed.x holds the size of the last bounce's x speed. It is needed here because
        // the velocity has just been cleared.
        m_fSlideSpeed = std::fabs(m_vJumpSpeed.x);
        return;
    }
    m_fDirection = IsFlip() ? -1.0f : 1.0f;
    if (!m_bFaceMove) m_fDirection = -m_fDirection;
    // Starts at 1 because OnCurve takes 0 as no rise.
    m_fJumpAngle = 1;
    const float h = m_vJumpFactor.y;
    // With a height factor of 4, the first bounce gets speed 20 and step 5, the second speed 10
    // and step 10. Later bounces are thus both slower and shorter.
    m_fJumpSpeed = h * 5 / static_cast<float>(n);
    m_fJumpStep = (20 / h) * static_cast<float>(n);
    // The divisor is 1, 1.5, 2 and so on, so a move speed of 12 gives 12, 8 and 6. A weight above
    // 100 divides it further, 250 by 2.5.
    float vx = m_fMoveSpeed * m_fDirection / (0.5f * static_cast<float>(n) + 0.5f);
    if (m_fWeight > 100) {
        vx /= std::max(1.0f, m_fWeight / 100);
        if (std::fabs(vx) < 0.01f) vx = 0;
    }
    m_vMoveDelta.x = vx;
    m_vJumpSpeed.x = std::fabs(vx);
    m_fAP /= 2;
}

// ---- Tool-point placements ----
// A frame's tool point is its pivot (the frame offset is always 0 once loaded).

void CXFx::SetShadowPosFromTools(PVRTVec2 vAdd) {
    CXPlayer* m = GetMaster();
    const VXSPRITEFRAME* fr = m ? ClampedFrame(m, m->GetFrame()) : nullptr;
    if (!fr) return;
    const float s = GetFollowSign();
    const float mir = fr->iMirror != 0 ? -1.0f : 1.0f;
    // Adds to the x that OnMoveFollow has set in this pass. If x were not followed, the offset
    // would pile up from pass to pass.
    m_vTransform.x += s * (vAdd.x + static_cast<float>(fr->iPivotX)) * mir * m->m_vScale.x;
    m_fShadowOffsetY = (vAdd.y + static_cast<float>(fr->iPivotY)) * m->m_vScale.y;
    // Overwrites the draw flag, so a caller that wants to force showing or hiding must set it
    // after this call.
    m_bDraw = fr->nModuleCount > 1 ? 1 : 0;
}

// Places the effect by the reference object's pivot, measured from that object's frame 0, so frame
// 0 itself causes no shift. The reference is pOther if given, else the master; the side still
// comes from this effect's own flip.
void CXFx::SetShieldPosFromTools(PVRTVec2 vAdd, CXObj* pOther) {
    CXObj* ref = pOther ? pOther : static_cast<CXObj*>(GetMaster());
    const VXSPRITEFRAME* fr = ref ? ClampedFrame(ref, ref->GetFrame()) : nullptr;
    const VXSPRITEFRAME* f0 = ref ? ClampedFrame(ref, 0) : nullptr;
    if (!fr || !f0) return;
    const float s = GetFollowSign();
    const float mir = fr->iMirror != 0 ? -1.0f : 1.0f;
    // The rotation state is cleared first, so that a frame without rotation does not keep the tilt
    // of an earlier one.
    m_XRenderDESC.bRotatePivot = 0;
    m_XRenderDESC.vPivotOffset.y = 0;
    m_vRotate.z = 0;
    m_vTransform.x += s * (vAdd.x + static_cast<float>(fr->iPivotX - f0->iPivotX)) * mir * ref->m_vScale.x;
    m_vTransform.y += (vAdd.y + static_cast<float>(fr->iPivotY - f0->iPivotY)) * ref->m_vScale.y;
    if (fr->iRotate != 0) {
        m_XRenderDESC.bRotatePivot = 1;
        m_XRenderDESC.vPivotOffset.y = ref->m_vCollide.y / 2;
        m_vRotate.z = static_cast<float>(fr->iRotate) * mir;
    }
    m_bDraw = fr->nModuleCount > 1 ? 1 : 0;
}

// ---- Per-type placement ----

void CXFx::OnMovePlaceType(CXPlayer* m) {
    if (m_iType == 622) {
        OnMoveShadow(m);
    } else if (m_iType == 630) {
        // Overrides the y taken from the master, so the dash shadow stays at ground level while
        // the master is in the air.
        m_vTransform.y = m_vLinkOffset.y + c_fGround;
        m_fShadowOffsetY = 0;
        if (!m->IsGroupPlayer() || m->m_iType != 47) return;
        if (m->GetMotion() != 11) {
            OnSendMessage(MSG_REMOVE, this);
            return;
        }
        const int f = m->GetFrame();
        if (f == 19) {
            OnSendMessage(MSG_REMOVE, this);
            return;
        }
        if (f < 3 || f > 18) return;
        // Master frame 9 gives row 6, an offset of 247 and a scale factor of 0.9. For an unflipped
        // master of scale 1 the shadow then stands 247 to the left.
        const XDashRow& r = kDash47[f - 3];
        const float s = m->IsFlip() ? 1.0f : -1.0f;
        m_vLinkOffset.x = r.fOffset * s * m->m_vScale.x;
        m_vTransform.x = m->m_vTransform.x + m_vLinkOffset.x;
        // Scaled from the base, not from the current scale, so repeated passes do not compound.
        if (r.fScale != 0) m_vScale.x = m_vScaleBase.x * r.fScale;
    }
}

void CXFx::OnMoveShadow(CXPlayer* m) {
    m_vTransform.y = m_vLinkOffset.y + c_fGround;
    m_fShadowOffsetY = 0;
    const int g = m->m_iGroup, mo = m->GetMotion(), fr = m->GetFrame(), t = m->m_iType;
    if (g == 11 || g == 12) {
        if ((m->GetCompareName("Shoot-ID_SPRITE_ZOMBIEBOMB") || m->GetCompareName("eShoot-ID_SPRITE_ZOMBIEBOMB")) &&
            mo == 2)
            m_bDraw = 0;
        return;
    }
    if (g == 13) {
        if (m->GetCompareName("Fx_ID_SPRITE_SHOOT12")) m_bDraw = (mo == 4 || mo == 5) ? 0 : 1;
        return;
    }
    if (g == 7) {
        if (InRange(t, 595, 597) && InRange(mo, 10, 12)) SetShadowPosFromTools(PVRTVec2());
        return;
    }
    if (g != 9 && g != 10) return;
    SetMotion(0);
    // A master at or above its raised floor gets its shadow on that floor, with its own motion and
    // a narrower, taller shape. Otherwise the ground position set at the top stays.
    if (m->m_iFloor == 1 && m->m_vTransform.y <= m->m_fFloorY) {
        SetMotion(2);
        m_vTransform.y = m->m_fFloorY + m_vLinkOffset.y;
        m_vScale = m_vScaleBase;
        m_vScale.x *= 0.7f;
        m_vScale.y *= 1.3f;
    }
    if (m->IsAnimationGrab(-1)) SetShadowPosFromTools(PVRTVec2());
    if (t == 43 || t == 58 || t == 136 || t == 185) {
        SetShadowPosFromTools(PVRTVec2());
    } else if (t == 46) {
        if (mo == 11) {
            SetShadowPosFromTools(PVRTVec2());
            // Must follow the placement, which sets the draw flag from the frame's module count.
            if (InRange(fr, 10, 22)) m_bDraw = 0;
        } else if (mo == 10) {
            SetShadowPosFromTools(PVRTVec2());
        }
    } else if ((InRange(t, 47, 57) || InRange(t, 59, 62)) && InRange(mo, 10, 12)) {
        SetShadowPosFromTools(PVRTVec2());
    } else if (t == 114 && mo == 10) {
        SetShadowPosFromTools(PVRTVec2());
    } else if (t == 119) {
        m_bDraw = mo != 10 ? 1 : 0;
    } else if (t == 17 || t == 129) {
        if (mo == 13)
            OnMoveDashShadow17(m);
        else
            m_vScale = m_vScaleBase;
    }
}

void CXFx::OnMoveDashShadow17(CXPlayer* m) {
    const int fr = m->GetFrame();
    if (GetCompareName("Fx_Particle02")) {
        SetShadowPosFromTools(PVRTVec2());
        m_bDraw = 1;
        float k = 1;
        switch (fr) {
        case 0:
        case 25: k = 0.6f; break;
        case 1:
        case 24: k = 0.7f; break;
        case 2:
        case 23: k = 0.8f; break;
        case 3:
        case 22: k = 0.9f; break;
        default: break;
        }
        // The factor shrinks the shadow towards both ends of the dash: frames 0 and 25 give 1.2
        // times the base scale, frames 4 to 21 twice the base.
        m_vScale = m_vScaleBase * (2 * k);
        return;
    }
    if (!GetCompareName("Fx_Particle02_02")) return;
    m_bDraw = 1;
    m_vScale = m_vScaleBase;
    m_vTransform.x = m->m_vTransform.x;
    const float d = m->IsFlip() ? -1.0f : 1.0f;
    const XDash17Row* r = nullptr;
    if (fr >= 0 && fr <= 6)
        r = &kDash17[fr];
    else if (fr >= 21 && fr <= 24)
        r = &kDash17Late[fr - 21];
    if (r) {
        // On frame 5 with a base scale of 2, the shadow stands 440 from the master, to the left if
        // the master is flipped, at 0.9 of its base scale.
        m_vTransform.x = m->m_vTransform.x + d * r->fOffset * m_vScaleBase.x;
        m_vScale = m_vScaleBase * r->fScale;
    } else if (fr >= 7 && fr <= 20) {
        m_bDraw = 0;
    } else if (fr == 25 && m_iFrameCount > 0 && GetFrame() >= m_iFrameCount - 1) {
        OnSendMessage(MSG_REMOVE, this);
    }
}

// ---- Per-name placement ----

namespace {

// The shield's rule by master type: the motions in which it sits on the tool point, the frames of those
// motions in which it is hidden, and what it does in other motions.
enum ShieldElse { SHOWN, NOTHING };
struct XShieldRow {
    // Unused places are 0, which FindShieldRow skips, so type 0 cannot be matched.
    int iTypes[14];
    int iMotionLo, iMotionHi;
    int iHideLo, iHideHi; // hidden while the frame lies in this range (lo > hi: never)
    ShieldElse eElse;
};
// The first row that holds a type wins. Types 33, 44, 46 and 764 are handled in OnMoveShield
// before the lookup, so a row for them would have no effect.
const XShieldRow kShield[] = {
    {{1, 14, 19, 26, 28, 29}, 11, 11, 1, 0, SHOWN},
    {{10, 12, 13, 15, 778, 779}, 10, 11, 1, 0, SHOWN},
    {{16, 25, 27, 30, 32, 35, 36, 37, 38, 39, 40, 41, 42, 43}, 10, 12, 1, 0, SHOWN},
    {{17, 129}, 13, 13, 8, 19, NOTHING},
    {{45, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 59, 60}, 10, 12, 1, 0, NOTHING},
    {{61, 62}, 10, 12, 1, 0, NOTHING},
    {{758, 759, 768, 769}, 10, 10, 1, 0, NOTHING},
};

const XShieldRow* FindShieldRow(int t) {
    for (const XShieldRow& r : kShield)
        for (int v : r.iTypes)
            if (v != 0 && v == t) return &r;
    return nullptr;
}

} // namespace

void CXFx::OnMoveShield(CXPlayer* m) {
    const int t = m->m_iType, mo = m->GetMotion(), fr = m->GetFrame();
    auto onTool = [this] { SetShieldPosFromTools(PVRTVec2(), nullptr); };
    if (t == 33) {
        m_bDraw = (mo == 11 || mo == 12) ? 0 : 1;
    } else if (t == 764) {
        m_bDraw = (mo == 10 || mo == 11) ? 0 : 1;
    } else if (t == 44) {
        if (mo == 10) {
            onTool();
        } else if (mo == 11) {
            onTool();
            if (fr > 8) m_bDraw = 0;
        } else {
            m_bDraw = 1;
        }
    } else if (t == 46) {
        if (mo == 11) {
            onTool();
            if (InRange(fr, 10, 22)) m_bDraw = 0;
        } else if (mo == 10) {
            onTool();
        }
    } else if (const XShieldRow* r = FindShieldRow(t)) {
        if (InRange(mo, r->iMotionLo, r->iMotionHi)) {
            onTool();
            if (InRange(fr, r->iHideLo, r->iHideHi)) m_bDraw = 0;
        } else if (r->eElse == SHOWN) {
            m_bDraw = 1;
        }
    }
    CXPlayer* box = m->m_ppTarget[ID_TARGET_BOX].As<CXPlayer>();
    // Runs after the rule for the master's type: the shift from the box is added to the one
    // already made, while its draw flag and rotation replace the earlier ones.
    if (box && InRange(box->m_iType, 595, 597) && InRange(box->GetMotion(), 10, 12))
        SetShieldPosFromTools(PVRTVec2(), box);
}

void CXFx::OnMovePlaceName(CXPlayer* m) {
    switch (GetNameID()) {
    case NAME_SHIELD_PARTICLE12: OnMoveShield(m); break;
    case NAME_ICE_FLYINGFAN:
        if (m->IsDeactive()) {
            OnSendMessage(MSG_REMOVE, this);
            DropMaster();
        }
        break;
    case NAME_SPIRIT_FACE: {
        if (m->IsDeactive()) {
            OnSendMessage(MSG_REMOVE, this);
            DropMaster();
            break;
        }
        SetMotion(m->GetMotion());
        // The inner maximum keeps the upper bound at 0 or more when the effect has no frames.
        SetFrame(std::clamp(m->GetFrame(), 0, std::max(m_iFrameCount - 1, 0)));
        m_bAnimationEnable = 0;
        m_vScale.x -= 0.1f;
        m_vScale.y -= 0.1f;
        // The width alone decides the end: from 1.45 it drops below 1 on the fifth pass, and the
        // effect is removed. The height is merely held at 1.
        if (m_vScale.x < 1) {
            m_vScale.x = 1;
            OnSendMessage(MSG_REMOVE, this);
        } else if (m_vScale.y < 1) {
            m_vScale.y = 1;
        }
        break;
    }
    case NAME_FX_VEHICLE:
        // Waits until the master has no vertical jump speed left, then hands it this effect's
        // sprite, type, drop values and stat row. Removing the effect afterwards makes this happen
        // once.
        if (m->m_XMotionDamage.vJump.y != 0) break;
        m->SetXSprite(m_pXSprite, m_pBitmap);
        m->SetMotion(1);
        m->m_iPoseKind = 1;
        m->m_iDropValue = m_iDropValue;
        m->m_iDropLife = m_iDropLife;
        // The old type must be saved before the next line overwrites it.
        m->m_iTypeSwap = m->m_iType;
        m->m_iType = m_iTypeSwap;
        m->m_pXStatePlayer = m_pXStatePlayer;
        m->CreateAttackAction();
        // Without a stat row the unit keeps its speeds and scale.
        if (const XStatePlayer* row = m_pXStatePlayer) {
            m->m_fSpeedWalk = row->fSpeed;
            m->m_fSpeedRun = row->fRun;
            m->m_vScale = PVRTVec3(row->fScale, row->fScale, row->fScale);
        }
        OnSendMessage(MSG_REMOVE, this);
        DropMaster();
        break;
    case NAME_GUARDRELEASE:
        if (m->GetMotion() != 30 && m->GetMotion() != 31) {
            OnSendMessage(MSG_REMOVE, this);
            DropMaster();
        }
        break;
    case NAME_CAM_SELECTED: {
        PVRTVec3 off;
        m->SetHitPosFromTools(off);
        m_vTransform.x += off.x;
        // Hidden in the same motion and frames of unit 46 as its shadow and shield.
        if (m->m_iType == 46) m_bDraw = (m->GetMotion() == 11 && InRange(m->GetFrame(), 10, 22)) ? 0 : 1;
        break;
    }
    default: break;
    }
}
