// Steps shared by the close-combat heroes 01 to 06.
#include "battle/attacks/heroes/CXFighterSteps.h"

#include "battle/attacks/CXEnemyBlocks.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXShoot.h"
#include "battle/core/XJoyStickInput.h"
#include "render/CXSurface.h"
#include "render/CXTransform.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <cmath>

using B = CXFighterBlocks;

// Drives a fighter's hop, slide, approach and throw by writing CXPlayer fields that later steps
// read back, such as the jump speed, the noted start x and the grab slot. The hop needs its order:
// HopReset zeroes vJump.y, which lets HopRise set it once, and HopHold then reads its sign.
// SlideGap in turn measures from the start x that HopReset can note. Throw works on two units,
// placing and launching the held one before the hero lets go.
float CXFighterSteps::GetRecordRange(const CXPlayer& u, int iRecord) {
    const XAttack* a = u.m_pXStatePlayer ? u.m_pXStatePlayer->GetAttack(iRecord) : nullptr;
    return a ? a->fMaxDist : 0.0f;
}

// Without a target the result is 0, the same as standing on it, so a caller that compares
// distances has to check c.pTarget itself, as RushBack and SecondJump do. Offsets of 30 and 40
// give 50.
float CXFighterSteps::TargetDistance(const XScriptCtx& c) {
    if (!c.pTarget) return 0;
    const float dx = c.pTarget->m_vTransform.x - c.u.m_vTransform.x;
    const float dy = c.pTarget->m_vTransform.y - c.u.m_vTransform.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The index is checked before bButton is read. An unsteered unit also gives false, so a caller
// that must tell "let go" from "not steered" asks IsControlPlayer first.
bool CXFighterSteps::IsButtonHeld(const CXPlayer& u, int iButton) {
    return u.IsControlPlayer() && u.m_pXJoyStick && iButton >= 0 && iButton < 3 &&
           u.m_pXJoyStick->bButton[iButton] != 0;
}

bool CXFighterSteps::HopReset(XScriptCtx& c, const XScriptEvent& e) {
    XMotionDamage& d = c.u.m_XMotionDamage;
    d.iJumpTick = 0;
    d.vJump = PVRTVec3();
    d.fJumpGravity = d.fGravityStep = d.fJumpStartY = 0;
    // SlideGap later measures the distance slid from this x.
    if (e.a != 0) c.u.m_fMoveStartX = c.u.m_vTransform.x;
    return true;
}

bool CXFighterSteps::HopRise(XScriptCtx& c, const XScriptEvent& e) {
    float& vy = c.u.m_XMotionDamage.vJump.y;
    // A speed near zero stands for "not risen yet", so repeated calls leave a hop in flight alone.
    if (!CXTransform::IsEpsilonCompare(vy, 0)) return true;
    vy = e.a;
    if (e.b != 0) c.u.m_iFrameCount = static_cast<int>(e.b);
    return true;
}

bool CXFighterSteps::HopHold(XScriptCtx& c, const XScriptEvent& e) {
    // The whole delta is replaced, so y and z are zeroed here; the hop's height comes from vJump
    // instead.
    c.u.m_vMoveDelta = PVRTVec3(e.a * c.s, 0, 0);
    if (c.u.m_XMotionDamage.vJump.y > 0) c.u.SetAnimationFullFrameNext();
    return true;
}

bool CXFighterSteps::ClearFollowUp(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_iNextMotion = 0;
    return true;
}

bool CXFighterSteps::SlideGap(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    // A count other than 0 means passes are still to come, and the distance is not final.
    if (u.m_iAttackLoopCount != 0) return true;
    const float r = GetRecordRange(u, static_cast<int>(e.a));
    // With a start x of 100 and a range of 200, a hero at 250 gets 150 and one at 340 gets 200. A
    // missing record has range 0 and so gives 0.
    u.m_fRecoilDistance = std::min(std::fabs(u.m_vTransform.x - u.m_fMoveStartX), r);
    return true;
}

bool CXFighterSteps::SlideDrop(XScriptCtx& c, const XScriptEvent&) {
    // Positive y is down. The x part is zeroed too, so the hero stops sliding forward while it
    // drops.
    if (c.u.IsJumpingAir(0)) c.u.m_vMoveDelta = PVRTVec3(0, 30, 0);
    return true;
}

bool CXFighterSteps::ApproachExact(XScriptCtx& c, const XScriptEvent&) {
    if (B::IsApproachOver(c.u, c.iMotion)) return true;
    return B::WalkToReach(c, B::EReach::Exact);
}

// The signature is the one LevelShot takes for fnCustom and fnAfter, so a shot row can carry this
// step.
void CXFighterSteps::ClimbToBox(XScriptCtx& c, CXShoot& shot) {
    shot.SetShootBoxClimbExt(&c.u, 1, 0);
}

bool CXFighterSteps::HitHeld(XScriptCtx& c, const XScriptEvent&) {
    if (CXPlayer* h = B::GetHeldUnit(c.u)) B::HitHeldUnit(c.u, *h);
    return true;
}

bool CXFighterSteps::Throw(XScriptCtx& c, const XFighterThrow& t) {
    CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    // Rows give dy as up while y grows downward, hence the minus. Both offsets use the x scale: dx
    // -300 and dy 10 at scale 0.5 with c.s 1 become (-150, -5). The flight speeds below are not
    // scaled, and their vertical part is already in screen direction, so a negative vy rises.
    const PVRTVec3 off(c.s * t.dx * sx, -t.dy * sx, 0);
    if (CXPlayer* h = B::GetHeldUnit(u)) {
        // Rows that follow a separate hit step, such as kHurlBack after CrunchHit, set bHit to
        // false so that the unit is not hit twice.
        if (t.bHit) B::HitHeldUnit(u, *h);
        h->m_vTransform.x = u.m_vTransform.x + off.x;
        h->m_vTransform.y = u.m_vTransform.y + off.y;
        B::SetDownHeld(*h, t.iMotion);
        if (t.bToss) {
            h->m_bJumpMove = 1;
        } else {
            h->m_bThrown = 1;
            h->m_bAttackReaction = 1;
        }
        XMotionDamage& d = h->m_XMotionDamage;
        // The reset has to come before the flight values, which are written into the same record.
        d.Reset();
        d.vJump = PVRTVec3(c.s * t.vx, t.vy, 0);
        // A toss leaves the hit type and hit flag as the reset left them.
        if (!t.bToss) {
            d.iJumpState = t.iHitType;
            d.iHit = 1;
        }
        if (t.bHigh) {
            d.vKnockBackNext = PVRTVec3(c.s * t.bx, t.by, 0);
            // The count is one past the current frame, which makes that frame the last: at frame 3
            // the count becomes 4.
            h->m_iFrameCount = h->GetFrame() + 1;
            if (t.bHitHold) h->m_bHitHold = 1;
        }
        // Tossed and high-thrown units face the hero.
        if (t.bToss || t.bHigh) h->SetFlip(u.IsFlip() ? 0 : 1);
        if (t.iMotionNext != 0) h->m_iNextMotionLand = t.iMotionNext;
    }
    // The release and the emptied slot follow even when no unit was held. AirGrab reads the same
    // slot to tell a catch from a miss.
    u.SetPlayerGrabLost(t.bOwnRelease ? PVRTVec3(c.s * t.rx * sx, -t.ry * sx, 0) : off);
    u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Reset();
    return true;
}

bool CXFighterSteps::BackWalkCharge(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    CXPlayer* t = c.pTarget;
    // The position test also drops a queued attack against a dead target.
    if (!u.IsAttackEnablePosition(t) || !c.bFrameEnd || u.m_iNextMotion != 0) return true;
    const int m = t->GetMotion();
    // Motions 32 to 62, both ends included, are the ones that let the charge be queued.
    if (m < 32 || m > 62) return true;
    const float R = GetRecordRange(u, 2);
    const float d = std::fabs(t->m_vTransform.x - u.m_vTransform.x);
    // Both bounds are exclusive and measured in x alone: a range of 400 admits 201 to 399 but
    // neither 200 nor 400. A missing record gives range 0, which admits no distance.
    if (!(d > 0.5f * R && d < R) || !CXSurface::IsRandom(100, 10)) return true;
    // State left by the back-walk is cleared before the charge is queued, so that motion 12 does
    // not start with old counts, movement or a pending hit motion.
    u.m_fMoveStartX = 0;
    if (e.b == 0) u.m_iChargeTick = 0;
    u.m_iFrameStepOnce = 0;
    u.m_iAttackLoopCount = 0;
    if (e.a != 0) u.m_XMotionDamage.Reset();
    u.m_vMoveDelta = PVRTVec3();
    u.m_iHitMotionPending = 0;
    u.m_iNextMotion = 12;
    u.m_iNextMotionLand = 0;
    return true;
}

bool CXFighterSteps::AirGrab(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    // Two cases go to AirCatch: a negative a, and a grab slot that is still empty.
    if (e.a < 0 || !u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get()) return CXEnemyBlocks::AirCatch(c, e);
    // The tick test keeps the sound from starting again on the frame's later ticks.
    if (c.iTick == 0) u.SetPlayWave(static_cast<int>(e.a), -1, 0, 3, -1);
    return true;
}
