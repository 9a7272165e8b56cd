// Steps of the grappler heroes 07 to 12.
#include "battle/attacks/heroes/CXGrapplerSteps.h"

#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/heroes/CXFighterSteps.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/core/CXPlayer.h"

#include <algorithm>

using F = CXFighterSteps;

// Runs the grapplers' rush loops, impact hold, second jump and landing wait as script steps whose
// counters live on CXPlayer between ticks. RushCount fills or lowers the loop count on the first
// frame, RushBack turns a count above 0 into a step back on the last, and RushEnd cancels that
// step once the count is 0. An iCount of 3 therefore gives four passes, with counts 3, 2, 1 and 0.
// StrikeStart has to run before ImpactHold, because it clears the two counters the hold works
// with.
bool CXGrapplerSteps::RushCount(XScriptCtx& c, const XRushLoop& l) {
    int& n = c.u.m_iAttackLoopCount;
    n = n == 0 ? l.iCount : std::max(n - 1, 0);
    return true;
}

bool CXGrapplerSteps::RushBack(XScriptCtx& c, const XRushLoop& l) {
    CXPlayer& u = c.u;
    int& n = u.m_iAttackLoopCount;
    // The step leads from the last frame to the first: frames 2 to 5 give -3. It is written before
    // the button is checked, so letting go drains later passes but does not by itself cancel this
    // one.
    if (n > 0) u.m_iFrameStepOnce = -(l.iLast - l.iFirst);
    if (u.IsControlPlayer()) {
        if (F::IsButtonHeld(u, 0)) return true;
        // With iDrainAbove 2 and iDrain 2, a count of 5 drops to 3 while a count of 2 stays.
        // Nothing clamps here, so iDrain should be at most iDrainAbove + 1 to keep the count from
        // going below 0.
        if (n > l.iDrainAbove) n -= l.iDrain;
        return false;
    }
    if (c.pTarget && F::TargetDistance(c) > F::GetRecordRange(u, l.iRecord)) {
        // The step back was already written above, so it has to be cleared along with the count.
        n = 0;
        u.m_iFrameStepOnce = 0;
    }
    return true;
}

bool CXGrapplerSteps::StrikeStart(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    u.m_iFrameStep = 1;
    // Clearing both keeps a hit from an earlier strike from setting off the hold in ImpactHold.
    u.m_iAirCount = u.m_iAirCountLast = 0;
    // The answer is inverted: an under-unit attack that was taken returns false and ends the tick.
    return !u.AttackEnableUnderUnit(c.pTarget, 0);
}

bool CXGrapplerSteps::ImpactHold(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    int& n = u.m_iAirCountLast;
    // A running hold returns before the arming test below, so it cannot be armed again meanwhile.
    // From 4, the next four ticks lower the count to 0, and the fourth restores the frame step and
    // moves to the next frame.
    if (n > 0) {
        u.ResetAnimationTick();
        u.m_iFrameStep = 0;
        u.m_bFrameRestart = 1;
        if (n-- <= 1) {
            u.m_iFrameStep = 1;
            u.SetFrame(u.GetFrame() + 1);
        }
        return true;
    }
    // The hit sign is used up here, so one hit arms one hold.
    if (c.bFrameEnd && u.m_iAirCount != 0) {
        n = 4;
        u.ResetAnimationTick();
        u.m_iAirCount = 0;
        u.m_bFrameRestart = 1;
    }
    return true;
}

// The position test stands left of bFrameEnd so that it runs on each call and not just at frame
// ends.
bool CXGrapplerSteps::TurnAtFrameEnd(XScriptCtx& c, const XScriptEvent&) {
    // The position test also drops a queued attack against a dead target.
    if (c.u.IsAttackEnablePosition(c.pTarget) && c.bFrameEnd) c.u.SetAttackComboFrameRotateY();
    return true;
}

bool CXGrapplerSteps::SecondJump(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    XMotionDamage& d = u.m_XMotionDamage;
    int& q = u.m_iMotionJumpAttack;
    if (u.IsControlPlayer() || d.iJumpTick < 3) return true;
    // Zero means no queued attack and also an unused a or b, so it is ruled out before the
    // comparison.
    const bool bRejump = q != 0 && (q == static_cast<int>(e.a) || q == static_cast<int>(e.b));
    const bool bFirst = u.m_iAirJumpCount == 0;
    const bool bRising = d.vJump.y < 0, bFalling = d.vJump.y > 0;
    // While rising, the jump is left alone if nothing is queued, if 15 or 16 is queued, or if a
    // re-jump attack still has its second jump to come.
    if (bRising && (q == 0 || q == 15 || q == 16 || (bRejump && bFirst))) return true;
    // Clearing the queue after the start keeps the same attack from starting twice.
    auto start = [&] {
        u.SetMotion(q);
        q = 0;
    };
    const float dist = F::TargetDistance(c);
    // Close to the target the attack starts at once, but a re-jump attack waits here until the
    // second jump has been used.
    if (c.pTarget && dist < 100 && q != 0 && (!bRejump || !bFirst)) {
        start();
        return true;
    }
    if (c.pTarget && dist > 200 && bRejump && bFalling && bFirst) {
        // It waits for a frame end to jump again; it is neither dropped nor started before.
        if (!c.bFrameEnd) return true;
        // Facing right (c.s 1) at x 400, a target at 100 gives -300, which is behind: speed -4 and
        // motion 9.
        const bool bBehind = c.s * (c.pTarget->m_vTransform.x - u.m_vTransform.x) < 0;
        d.vJump.x = (bBehind ? -4.0f : 4.0f) * c.s;
        d.iJumpTick = 0;
        d.fJumpGravity = d.fGravityStep = d.fJumpStartY = 0;
        u.SetMotion(bBehind ? 9 : 8);
        d.vJump.y = -25;
        u.SetPlayWave(9, -1, 0, 3, -1);
        u.SetFrame(0);
        u.ResetAnimationTick();
        d.iJumpTick = 1;
        u.m_iAttackPause = 0;
        u.m_fMoveStartX = u.m_vTransform.x;
        // The raised count makes bFirst false, which stops a third jump. The queued attack is kept
        // for the second one.
        ++u.m_iAirJumpCount;
        return false;
    }
    if (!bFalling) return true;
    if (c.pTarget) {
        // A falling hero drops its attack from tick 5 on when the target is more than 300 away;
        // otherwise it starts it.
        if (d.iJumpTick >= 5 && dist > 300 && q != 0)
            q = 0;
        else if (q != 0)
            start();
    } else if (q != 0) {
        start();
    }
    return true;
}

bool CXGrapplerSteps::LandingFollowUp(XScriptCtx& c, const XScriptEvent&) {
    CXAttackRunner::RunJumpFollowUp(c, c_JumpFollowUpB);
    return true;
}

bool CXGrapplerSteps::Crunch(XScriptCtx& c, const XScriptEvent&) {
    c.u.SetPlayWave(21, -1, 0, 0, 0.5f * CXHeroSteps::EffectVolume(c.u));
    return true;
}

// The sound plays even when no unit is held, since HitHeld then simply does nothing.
bool CXGrapplerSteps::CrunchHit(XScriptCtx& c, const XScriptEvent& e) {
    F::HitHeld(c, e);
    return Crunch(c, e);
}

bool CXGrapplerSteps::DodgeAndEnd(XScriptCtx& c, const XScriptEvent& e) {
    c.u.AvoidEnableShootUnit(c.pTarget, e.a, static_cast<int>(e.b));
    return false;
}

bool CXGrapplerSteps::RushEnd(XScriptCtx& c, const XScriptEvent&) {
    if (c.u.m_iAttackLoopCount == 0) c.u.m_iFrameStepOnce = 0;
    return true;
}

bool CXGrapplerSteps::LandWait(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    const bool bJumping = u.m_XMotionDamage.vJump.y != 0;
    // m_iAttackHoldTick is the latch, so b must not be 0 if the frame count is to be set just
    // once.
    if (c.iTick == 0 && u.m_iAttackHoldTick == 0 && (e.c == 0 || bJumping)) {
        u.m_iAttackHoldTick = static_cast<int>(e.b);
        u.m_iFrameCount = static_cast<int>(e.a);
    }
    if (u.IsJumpingAir(0)) return true;
    u.SetAnimationFullFrameNext();
    // The speed is cleared only on the ground; the airborne case has already returned.
    if (e.d != 0) u.m_XMotionDamage.vJump = PVRTVec3();
    return true;
}

// Only the flip changes and c.s is left as it is. In kTurnHurlBack the throw comes six frames
// later, and its negative dx and vx point back to the side first faced.
bool CXGrapplerSteps::TurnRound(XScriptCtx& c, const XScriptEvent&) {
    c.u.SetFlip(c.u.IsFlip() ? 0 : 1);
    return true;
}
