// Steps of the later heroes' shared move set.
#include "battle/attacks/heroes/CXLaterHeroMoves.h"

#include "battle/attacks/heroes/CXFighterSteps.h"
#include "battle/core/CXPlayer.h"

// Supplies steps for the shared move set's rows; a step returns true to let the tick go on and
// false to end it. A rising attack passes through here twice: RiseStart first has JumpStart queue
// the motion in m_iMotionJumpAttack and switch to motion 8, and when the queued motion runs again,
// RiseStart clears the match and lets it play. RiseHold, FlyFrom and GuardSlow all work on the
// jump velocity in m_XMotionDamage.vJump.
bool CXLaterHeroMoves::FreshStart(XScriptCtx& c, const XScriptEvent& e) {
    c.u.m_fMoveStartX = 0;
    c.u.m_iNextMotion = 0;
    if (e.a != 0) c.u.m_bAttackEntry = 1;
    return true;
}

bool CXLaterHeroMoves::Dodge(XScriptCtx& c, const XScriptEvent& e) {
    c.u.AvoidEnableShootUnit(c.pTarget, e.a, static_cast<int>(e.b));
    return true;
}

bool CXLaterHeroMoves::MoveX(XScriptCtx& c, const XScriptEvent& e) {
    c.u.m_vMoveDelta.x = e.a * c.s;
    return true;
}

void CXLaterHeroMoves::JumpStart(XScriptCtx& c) {
    CXPlayer& u = c.u;
    // The reset comes first so that it cannot undo the words set below.
    u.OnResetParam();
    u.m_iAttackPause = 0;
    u.m_fMoveStartX = u.m_vTransform.x;
    u.m_iMotionJumpAttack = c.iMotion;
    u.SetMotion(8);
    u.m_XMotionDamage.vJump = PVRTVec3(10 * c.s, -25, 0);
}

bool CXLaterHeroMoves::RiseStart(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    if (u.m_iMotionJumpAttack == c.iMotion) {
        u.m_iMotionJumpAttack = 0;
        return true;
    }
    // The player's hero plays the attack where it stands.
    if (u.IsControlPlayer()) return true;
    JumpStart(c);
    return false;
}

bool CXLaterHeroMoves::LandNear(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    if (u.IsJumpingAir(e.a * u.m_vCollide.y)) return true;
    u.m_iFrameStep = 1;
    u.m_iAirCount = u.m_iAirCountLast = 0;
    u.SetMotion(5);
    return true;
}

bool CXLaterHeroMoves::RiseHold(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    // Negative y is upward. With a = 4 the count is held at 5, so frame 4 stays the last; at speed
    // 0 the falling branch already runs.
    if (u.m_XMotionDamage.vJump.y < 0)
        u.m_iFrameCount = static_cast<int>(e.a) + 1;
    else
        u.SetAnimationFullFrameNext();
    return true;
}

bool CXLaterHeroMoves::FlyFrom(XScriptCtx& c, const XScriptEvent& e) {
    if (c.iFrame >= static_cast<int>(e.a)) c.u.m_vMoveDelta = c.u.m_XMotionDamage.vJump;
    return true;
}

bool CXLaterHeroMoves::JumpApproachFlat(XScriptCtx& c, const XScriptEvent& e) {
    if (CXFighterBlocks::JumpApproach(c, e)) return true;
    // Reached only when JumpApproach ended the tick; otherwise the velocity is left alone.
    c.u.m_XMotionDamage.vJump.z = 0;
    return false;
}

// A speed of 10 becomes 7, and each further run would cut it again, so the guard rows limit it to
// one tick.
bool CXLaterHeroMoves::GuardSlow(XScriptCtx& c, const XScriptEvent&) {
    float& vx = c.u.m_XMotionDamage.vJump.x;
    if (vx != 0) vx *= 0.7f;
    return true;
}

bool CXLaterHeroMoves::BackWalkCounter(XScriptCtx& c, const XScriptEvent&) {
    // The whole hit record goes, the charge count stays.
    return CXFighterSteps::BackWalkCharge(c, XScriptEvent{.a = 1, .b = 1});
}
