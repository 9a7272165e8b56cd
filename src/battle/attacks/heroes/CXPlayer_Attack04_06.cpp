// Heroes 04 (also its enemy-side copies 203, 204 and 209) and 06 (copies 205 and 206), air fighters: their
// jumps turn into grabs when they touch a unit, 04 jumps a second time toward a far target and dashes
// through the air, and both throw a held unit in a high arc from their jumping grabs.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/heroes/CXFighterSteps.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/attacks/heroes/XKickRows.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXShoot.h"
#include "render/CXSurface.h"
#include "render/CXTransform.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace hero_rows;

void StartQueued(CXPlayer& u) {
    const int m = u.m_iMotionJumpAttack;
    u.SetMotion(m);
    u.m_iMotionJumpAttack = 0;
}

// Queues an air attack (0 when its attack may not be used); the tick ends.
bool Queue(CXPlayer& u, int iMotion) {
    u.m_iMotionJumpAttack = u.IsEnableAttackCount(iMotion) ? iMotion : 0;
    return false;
}

// Hero 04's second jump, toward the target (8) or away from it when it is behind (9).
void AirJump(XScriptCtx& c) {
    CXPlayer& u = c.u;
    XMotionDamage& d = u.m_XMotionDamage;
    const bool bBehind = c.s * (c.pTarget->m_vTransform.x - u.m_vTransform.x) < 0;
    u.SetMotion(bBehind ? 9 : 8);
    d.iJumpTick = 0;
    d.fJumpGravity = d.fGravityStep = d.fJumpStartY = 0;
    d.vJump.x = (bBehind ? -4.0f : 4.0f) * c.s;
    d.vJump.y = -22;
    u.SetPlayWave(9, -1, 0, 3, -1);
    u.m_iFrameStepTick = 0;
    u.ResetAnimationTick();
    d.iJumpTick = 1;
    ++u.m_bJumpHigh;
    u.m_iAttackPause = 0;
    u.m_fMoveStartX = u.m_vTransform.x;
    u.m_iMotionJumpAttack = 12;
}

// Hero 04's jumps (motions 5, 8 and 9): a touch queues the jumping grab, a queued grab that found nothing
// falls into a kick, and the air dash first jumps again toward a far target.
bool Jump04(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const XMotionDamage& d = u.m_XMotionDamage;
    if (u.IsControlPlayer() || d.iJumpTick < 3) return true;
    int& q = u.m_iMotionJumpAttack;
    const bool bContact = u.m_bUnitContact != 0;
    const bool bRising = d.vJump.y < 0, bFalling = d.vJump.y > 0;
    const bool bAirJumped = u.m_bJumpHigh > 0;
    const float dist = F::TargetDistance(c);
    if (c.iMotion == 5) {
        if ((q == 15 || q == 16) && bContact) return Queue(u, 18);
        if (q == 18) {
            if (bFalling && d.iJumpTick > 5) return Queue(u, 16);
            if (!bContact) return true;
        }
        if (q == 0 && bContact) return Queue(u, 18);
        if (c.pTarget && dist < 200 && q != 0) {
            StartQueued(u);
        } else if (bFalling) {
            if (c.pTarget && d.iJumpTick > 4 && dist > 300)
                q = 0;
            else if (d.iJumpTick >= 4 && q != 0)
                StartQueued(u);
        }
        return true;
    }
    if (q == 0 || q == 15 || q == 16) {
        if (bRising) return true;
        if (bContact) return Queue(u, 18);
    }
    if (q == 12 && bRising && !bAirJumped) return true;
    if (q == 18) {
        if (bFalling && d.iJumpTick > 5) return Queue(u, 15);
        if (!bContact) return true;
    }
    if (!c.pTarget) {
        if (bFalling && q != 0) StartQueued(u);
        return true;
    }
    if (dist < 100 && q != 0 && !(q == 12 && !bAirJumped)) {
        StartQueued(u);
        return true;
    }
    if (dist > 200 && q == 12 && !bAirJumped) {
        // The air dash waits for the end of a frame to jump again; it is neither dropped nor started first.
        if (bFalling && c.bFrameEnd) AirJump(c);
        return true;
    }
    if (bFalling) {
        if (d.iJumpTick > 4 && dist > 300)
            q = 0;
        else if (q != 0)
            StartQueued(u);
    }
    return true;
}

// Hero 06's jumps (motions 5, 8 and 9): a touch turns the jump into the up-throw grab 14 or the long throw
// 18 by a draw, and a grab still queued late in the fall becomes a kick.
bool Jump06(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const XMotionDamage& d = u.m_XMotionDamage;
    if (u.IsControlPlayer() || d.iJumpTick < 3) return true;
    int& q = u.m_iMotionJumpAttack;
    const bool bContact = u.m_bUnitContact != 0;
    const bool bFalling = d.vJump.y > 0;
    const bool bLanding = c.iMotion == 5;
    if (q == 0 || q == 15 || q == 16) {
        if (!bLanding && d.vJump.y < 0) return true;
        if (bContact) return Queue(u, CXSurface::IsRandom(100, bLanding ? 50.0f : 20.0f) ? 14 : 18);
    }
    if (q == 14 || q == 18) {
        if (bFalling && d.iJumpTick > 5) return Queue(u, bLanding ? 16 : 15);
        if (!bContact) return true;
    }
    const float dist = F::TargetDistance(c);
    if (c.pTarget && dist < 400 && q != 0) {
        StartQueued(u);
    } else if (bFalling) {
        if (c.pTarget && d.iJumpTick > 3 && dist > 400)
            q = 0;
        else if (q != 0)
            StartQueued(u);
    }
    return true;
}

// D that leaves the attack action as it is (the air dash counts as under way from its jump on).
bool JumpApproachKeep(XScriptCtx& c, const XScriptEvent& e) {
    const int keep = c.u.m_bAttackEntry;
    if (B::JumpApproach(c, e)) return true;
    c.u.m_bAttackEntry = keep;
    return false;
}

// 12, frame 1: the dash frame holds until it has fallen for a while.
bool DashFall(XScriptCtx& c, const XScriptEvent&) {
    const XMotionDamage& d = c.u.m_XMotionDamage;
    if (d.vJump.y > 0 && d.iJumpTick > 15) c.u.SetAnimationFullFrameNext();
    return true;
}

bool MoveWithJump(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_vMoveDelta = c.u.m_XMotionDamage.vJump;
    return true;
}

// 13, frame 9: back to frame 2 while passes remain; an AI hero stops at once at a far target, a steered
// hero that does not hold the skill button drains the count on every tick.
bool SpinBack(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    int& n = u.m_iAttackLoopCount;
    if (u.IsControlPlayer()) {
        if (c.iTick == 0 && n > 0) u.m_iFrameStepOnce = -7;
        if (!F::IsButtonHeld(u, 1) && n > 2) --n;
        return true;
    }
    if (c.iTick != 0 || n <= 0) return true;
    u.m_iFrameStepOnce = -7;
    if (!c.pTarget || F::TargetDistance(c) > F::GetRecordRange(u, 3)) {
        n = 0;
        u.m_iFrameStepOnce = 0;
    }
    return true;
}

// A ride on the jump while still in the air.
bool DropInAir(XScriptCtx& c, const XScriptEvent& e) {
    if (c.u.IsJumpingAir(0)) c.u.m_vMoveDelta = PVRTVec3(0, e.a, 0);
    return true;
}

constexpr XShotRow kShot04 = F::LevelShot({147, 147, 0}, "Hero04_Shoot01", 12, 1);

// ---- Hero 04 ----

constexpr int kCombo13_10[] = {13, 10, 0};
constexpr int kCombo13_19[] = {13, 19, 0};
constexpr int kCombo11_13_19[] = {11, 13, 19, 0};
constexpr int kCombo11_19[] = {11, 19, 0};
constexpr int kGuard04a[] = {11, 0};
constexpr int kGuard04b[] = {19, 13, 0};
constexpr XHeroLoop kSpinLoop{.iFirst = 2, .iLast = 9, .iCount = 3};
constexpr XFighterThrow kSpike{.dx = 150, .dy = 50, .iMotion = 44, .vx = 25, .vy = 10, .iHitType = 8,
                               .bHigh = true, .bx = 10, .by = -5};
constexpr XFighterThrow kLong04{.dx = 150, .dy = 0, .iMotion = 45, .vx = 20, .vy = 25, .iHitType = 8,
                                .bHigh = true, .bx = 12, .by = -9, .bHitHold = 1};

// 5, 8, 9 jumps
constexpr XScriptEvent kJumps04[] = {{.eWhen = W::Every, .fn = Jump04}};
// 10 shot
constexpr XScriptEvent kShot[] = {
    {.iFrame = 3, .fn = R::StepShot, .pShot = &kShot04},
    {.iFrame = 4, .eWhen = W::End, .fn = B::Combo, .a = 1, .pList = kCombo13_10},
};
// 11 dash punch
constexpr XScriptEvent kDashPunch04[] = {
    {.iFrame = 0, .fn = R::StepUnderUnit},
    {.iFrame = 3, .eWhen = W::End, .fn = B::Combo, .pList = kCombo13_19},
};
// 12 air dash
constexpr XScriptEvent kAirDash[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = JumpApproachKeep, .a = 8, .b = 10, .c = -22, .d = 1},
    {.iFrame = 1, .fn = R::StepFrameCount, .a = 2},
    {.iFrame = 1, .eWhen = W::Every, .fn = DashFall},
    {.iFrame = 2, .fn = B::Reach, .a = 1},
    {.iFrame = 8, .eWhen = W::End, .fn = B::Combo, .pList = kCombo11_13_19},
    {.eWhen = W::Every, .fn = MoveWithJump},
};
// 13 spin flurry: frames 2 to 9 up to four times
constexpr XScriptEvent kSpin[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = R::StepAvoidShot, .a = 10, .b = 1},
    {.iFrame = 0, .fn = B::Approach},
    {.iFrame = 2, .fn = H::Count<kSpinLoop>},
    {.iFrame = 9, .eWhen = W::Every, .fn = SpinBack},
    {.iFrame = 9, .eWhen = W::End, .fn = H::End<kSpinLoop>},
    {.iFrame = 11, .fn = H::LoopClear},
    {.iFrame = 11, .eWhen = W::End, .fn = B::Combo, .pList = kCombo11_19},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// 14 spinning drill: up, along (frames 8 to 11 seven times) and down
constexpr XScriptEvent kDrill[] = {
    {.iFrame = 0, .fn = F::ClearFollowUp},
    {.iFrame = 0, .fn = R::StepAvoidShot, .a = 10, .b = 1},
    {.eWhen = W::Every, .fn = H::Wave, .a = 9, .b = 11},
    {.iFrame = 4, .fn = R::StepMove, .a = 0, .b = -30},
    {.iFrame = 7, .fn = R::StepMove, .a = 0, .b = -30},
    {.iFrame = 13, .fn = R::StepMove, .a = 0, .b = -30},
    {.iFrame = 5, .fn = R::StepMove},
    {.iFrame = 14, .fn = R::StepMove},
    {.iFrame = 6, .fn = R::StepMove, .a = 0, .b = 30},
    {.iFrame = 15, .fn = R::StepMove, .a = 0, .b = 30},
    {.fn = B::Loop, .a = 8, .b = 11, .c = 6},
    {.iFrame = 8, .eWhen = W::Every, .fn = R::StepMove, .a = 10, .iLastFrame = 11},
    {.iFrame = 11, .fn = F::SlideGap, .a = 4},
    {.iFrame = 12, .fn = H::LoopClear},
    {.iFrame = 12, .fn = R::StepMove, .a = 0, .b = 30},
    {.iFrame = 16, .eWhen = W::Every, .fn = DropInAir, .a = 30},
    {.iFrame = 16, .fn = B::Front},
    {.iFrame = 16, .eWhen = W::End, .fn = B::Combo, .pList = kCombo11_13_19},
};
// 17 grab, spike throw
constexpr XScriptEvent kSpikeThrow[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Hold, .a = 42, .b = 0, .iLastFrame = 1},
    {.iFrame = 2, .fn = F::ThrowBy<kSpike>},
    {.iFrame = 5, .eWhen = W::End, .fn = B::Combo, .pList = kCombo11_13_19},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 150, .b = 50},
};
// 18 jumping grab, long throw
constexpr XScriptEvent kLongThrow04[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::JumpApproach, .a = 8, .b = 5, .c = -22, .d = 1},
    {.iFrame = 1, .eWhen = W::Every, .fn = F::AirGrab, .a = -1},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Hold, .a = 42, .b = 0, .iLastFrame = 1},
    {.iFrame = 2, .fn = F::ThrowBy<kLong04>},
    {.iFrame = 5, .eWhen = W::End, .fn = B::Combo, .pList = kCombo11_13_19},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 150, .b = 0},
};
constexpr XScriptEvent kGuard04x[] = {{.eWhen = W::Every, .fn = B::Counter, .pList = kGuard04a}};
constexpr XScriptEvent kGuard04y[] = {{.eWhen = W::Every, .fn = B::Counter, .pList = kGuard04b}};

constexpr XMotionRow kMotions04[] = {
    {5, S::None, {}, kJumps04},
    {8, S::None, {}, kJumps04},
    {9, S::None, {}, kJumps04},
    {10, S::S, {{9, 1}}, kShot},
    {11, S::D, {{0, 1}}, kDashPunch04},
    {12, S::S, {{8, 1}}, kAirDash},
    {13, S::S, {{1, 2}}, kSpin},
    {14, S::S, {{1, 2}, {9, 9}}, kDrill},
    {15, S::S, {{0, 1}}, kJumpKick<-22, kCombo11_13_19, 2>},
    {16, S::S, {{0, 1}}, kRisingKick<-22, kCombo11_13_19, 4>},
    {17, S::S, {{0, 2}}, kSpikeThrow},
    {18, S::S, {{0, 2}}, kLongThrow04},
    {19, S::D0, {{0, 2}}, kLowKick<kCombo11_13_19, 5>},
    {30, S::None, {}, kGuard04x},
    {31, S::None, {}, kGuard04y},
};

constexpr XAttackScript kScript04{
    .iOwnType = 4,
    .bGrabOnContact = true,
    .motions = kMotions04,
    .bHitHoldWait = true,
};

// ---- Hero 06 ----

// 13, frames 9 and 10: the distance flown, noted once.
bool KickGap(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    if (u.m_fRecoilDistance == 0)
        u.m_fRecoilDistance = std::min(std::fabs(u.m_vTransform.x - u.m_fMoveStartX), F::GetRecordRange(u, 3));
    return true;
}

// 14, frame 2: the landing frame holds the motion until the hero is down.
bool GrabLanding(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    if (c.iTick == 0 && u.m_iAttackHoldTick == 0) {
        u.m_iAttackHoldTick = 1;
        u.m_iFrameCount = 3;
    }
    if (!u.IsJumpingAir(0)) u.SetAnimationFullFrameNext();
    return true;
}

// 14, the end of frame 5: the own hit kind and latch clear before the held unit goes up.
bool UpThrowClear(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_XMotionDamage.iJumpState = 0;
    c.u.m_iAttackHoldTick = 0;
    return true;
}

// 17, frame 1: the catch is heard.
bool CatchSound(XScriptCtx& c, const XScriptEvent&) {
    if (c.u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get()) c.u.SetPlayWave(12, -1, 0, 0, 0.5f * H::EffectVolume(c.u));
    return true;
}

void NoFrameDelay(XScriptCtx&, CXShoot& shot) {
    shot.m_fMotionDelay = 0;
}

constexpr XShotRow kShot06 = F::LevelShot({150, 105, 0}, "Hero06_Shoot01", 12, 1, NoFrameDelay);

constexpr int kCombo13_12[] = {13, 12, 0};
constexpr int kGuard06a[] = {11, 20, 12, 0};
constexpr int kGuard06b[] = {19, 13, 21, 12, 0};
constexpr XFighterThrow kSlam06{.dx = 200, .dy = 100, .iMotion = 45, .vx = 10, .vy = -10};
constexpr XFighterThrow kLong06{.dx = 110, .dy = 0, .iMotion = 36, .vx = 20, .vy = 25, .iHitType = 8,
                                .bHigh = true, .bx = 5, .by = -5};
constexpr XFighterThrow kUpThrow{.dx = 0, .dy = 130, .iMotion = 36, .vx = -10, .vy = -10, .bHit = false};

constexpr XScriptEvent kJumps06[] = {{.eWhen = W::Every, .fn = Jump06}};
// 10 punch, 11 dash punch
constexpr XScriptEvent kPunch06[] = {
    {.iFrame = 0, .fn = R::StepUnderUnit},
    {.iFrame = 5, .eWhen = W::End, .fn = B::Combo, .pList = kCombo13_12},
};
// 12 shot
constexpr XScriptEvent kShot06Events[] = {
    {.iFrame = 0, .fn = R::StepAvoidShot, .a = 10, .b = 0},
    {.iFrame = 6, .fn = R::StepShot, .pShot = &kShot06},
    {.iFrame = 7, .eWhen = W::End, .fn = B::Combo, .a = 1, .pList = kCombo13_12},
};
// 13 flying kick: up and forward, a short hop, then the strike
constexpr XScriptEvent kFlyingKick[] = {
    {.iFrame = 0, .fn = R::StepAvoidShot, .a = 10, .b = 1},
    {.iFrame = 0, .fn = H::NoteStart},
    {.iFrame = 7, .fn = F::HopReset},
    {.iFrame = 2, .eWhen = W::Every, .fn = R::StepMove, .a = 3, .b = -8, .iLastFrame = 7},
    {.iFrame = 8, .fn = F::HopRise, .a = -14},
    {.iFrame = 9, .fn = KickGap, .iLastFrame = 10},
    {.iFrame = 11, .fn = B::Front},
    {.iFrame = 8, .eWhen = W::Every, .fn = R::StepMove, .a = 3, .iLastFrame = 11},
    // Run at every end of frame 11, as every other chain runs at its motion's last frame.
    {.iFrame = 11, .eWhen = W::End, .fn = B::Combo, .pList = kCombo13_12},
};
// 14 jumping grab, up-throw
constexpr XScriptEvent kUpGrab[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::JumpApproach, .a = 8, .b = 5, .c = -23, .d = 1},
    {.iFrame = 1, .eWhen = W::Every, .fn = F::AirGrab, .a = 2},
    {.iFrame = 2, .eWhen = W::Every, .fn = GrabLanding},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Hold, .a = 48, .b = 0, .iLastFrame = 4},
    {.iFrame = 5, .fn = F::HitHeld},
    {.iFrame = 5, .eWhen = W::End, .fn = UpThrowClear},
    {.iFrame = 5, .eWhen = W::End, .fn = F::ThrowBy<kUpThrow>},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 0, .b = 130},
};
// 17 grab, slam
constexpr XScriptEvent kSlam[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart},
    {.iFrame = 1, .fn = CatchSound},
    {.iFrame = 1, .eWhen = W::Every, .fn = B::Hold, .a = 49, .b = 1, .iLastFrame = 4},
    {.iFrame = 5, .fn = F::ThrowBy<kSlam06>},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 200, .b = 100},
};
// 18 jumping grab, long throw
constexpr XScriptEvent kLongThrow06[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::JumpApproach, .a = 8, .b = 5, .c = -23, .d = 1},
    {.iFrame = 1, .eWhen = W::Every, .fn = F::AirGrab, .a = -1},
    {.iFrame = 2, .eWhen = W::Every, .fn = R::StepMove, .a = 5, .iLastFrame = 4},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Hold, .a = 50, .b = 0, .iLastFrame = 3},
    {.iFrame = 4, .fn = F::ThrowBy<kLong06>},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 0, .b = 130},
};
// 20, 21 hopping strike
constexpr XScriptEvent kHopStrike[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::Approach, .a = 90},
    {.iFrame = 2, .fn = F::HopReset},
    {.iFrame = 3, .fn = F::HopRise, .a = -10},
    {.iFrame = 3, .eWhen = W::Every, .fn = R::StepMove, .a = 10, .iLastFrame = 4},
    {.iFrame = 5, .eWhen = W::Every, .fn = R::StepMove, .a = 5},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// 28 back-walk that turns into the shot
constexpr XScriptEvent kBackWalk06[] = {{.eWhen = W::Every, .fn = F::BackWalkCharge}};
constexpr XScriptEvent kGuard06x[] = {{.eWhen = W::Every, .fn = B::Counter, .pList = kGuard06a}};
constexpr XScriptEvent kGuard06y[] = {{.eWhen = W::Every, .fn = B::Counter, .pList = kGuard06b}};

constexpr XMotionRow kMotions06[] = {
    {5, S::None, {}, kJumps06},
    {8, S::None, {}, kJumps06},
    {9, S::None, {}, kJumps06},
    {10, S::S, {{1, 3}}, kPunch06},
    {11, S::D, {{11, 2}}, kPunch06},
    {12, S::S, {{18, 3}}, kShot06Events},
    {13, S::S, {{18, 7}}, kFlyingKick},
    {14, S::S, {{16, 5}}, kUpGrab},
    {15, S::S, {{11, 2}}, kJumpKick<-23, kCombo13_12, 4>},
    {16, S::S, {{11, 2}}, kRisingKick<-23, kCombo13_12, 4>},
    {17, S::S, {{6, 3}}, kSlam},
    {18, S::S, {{14, 3}}, kLongThrow06},
    {19, S::D0, {{11, 2}, {11, 8}}, kLowKick<kCombo13_12, 10>},
    {20, S::S, {{14, 3}}, kHopStrike},
    {21, S::S, {{14, 3}}, kHopStrike},
    {28, S::None, {}, kBackWalk06},
    {30, S::None, {}, kGuard06x},
    {31, S::None, {}, kGuard06y},
};

constexpr XAttackScript kScript06{
    .iOwnType = 6,
    .bGrabOnContact = true,
    .motions = kMotions06,
    .iHitResetFrame = 3,
};

} // namespace

const XAttackScript& GetHeroScript04() {
    return kScript04;
}

const XAttackScript& GetHeroScript06() {
    return kScript06;
}

void CXPlayer::SetPlayerAttack04(int iCheck) {
    CXAttackRunner::Run(*this, kScript04, iCheck);
}

void CXPlayer::SetPlayerAttack06(int iCheck) {
    CXAttackRunner::Run(*this, kScript06, iCheck);
}
