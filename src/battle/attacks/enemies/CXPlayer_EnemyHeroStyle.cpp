// Hero-style fighters of the later enemy types (165, 166, 175, also hero copies 28, 29 and 32): jump attacks
// from the ground, a combo reached by a walk, a guard counter and a driving strike; then 168's grab and
// throw and 177's charge.
#include "battle/attacks/enemies/XEnemyScripts.h"
#include "battle/attacks/heroes/CXFighterSteps.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXFx.h"
#include "render/CXSurface.h"
#include "render/VXSPRITE.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace enemy_rows;
using FS = CXFighterSteps;

// ---- shared by scripts 60, 61 and 70

// The jump kick's step back is kept by these target motions (a standing target does not keep it).
constexpr int kKeepNotStanding[] = {28, 30, 31, 34, 35, 36, 39, 40, 44, 45, 0};

// A template so that rows share one list and differ only in which target motions the reach test
// keeps: scripts 60 and 70 pass kKeepNotStanding, script 61 passes nullptr and so has no such
// list.
template <const int* kKeep>
constexpr XScriptEvent kJumpKick[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::JumpApproach, .a = 8, .b = 10, .c = -22, .d = 1},
    {.iFrame = 2, .fn = B::Reach, .a = 1, .pList = kKeep},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
    {.eWhen = W::Every, .fn = E::FollowJump},
};

// Motion 19's walk: the attack's own reach decides whether to walk, and the walk stops at least this far.
bool Approach19(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    // The stored motion number equals this motion once the walk towards it is over; clearing it
    // here lets a later use of the motion start a new approach.
    if (u.m_iApproachMotion == c.iMotion) {
        u.m_iApproachMotion = 0;
        u.m_bAttackEntry = 1;
        return true;
    }
    if (B::WalkToReach(c, B::EReach::Usual)) return true;
    // The event's a is the lower limit for the walk's goal. With a = 180, an attack length of 150
    // is stored as 180, while a length of 210 stays 210.
    u.m_fApproachReach = std::max(u.GetAttackLength(c.iMotion, 0), e.a);
    return false;
}
// kMin reaches Approach19 as the event's a: 180 for script 60, 90 for scripts 61 and 70.
template <int kMin>
constexpr XScriptEvent kCombo19[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = Approach19, .a = kMin},
    {.eWhen = W::Every, .fn = R::StepAttackAction, .a = 1},
};

// Passed to Counter as a bare pointer without a length, so the closing 0 has to stay.
constexpr int kList19[] = {19, 0};
constexpr XScriptEvent kAction[] = {{.eWhen = W::Every, .fn = R::StepAttackAction}};

// ---- 60: type 165 and hero copy 28

// Frame 0: a target beyond 180 is walked to first, whatever the attack's own reach.
bool Approach60(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    if (u.m_iApproachMotion == 10) {
        u.m_iApproachMotion = 0;
        return true;
    }
    // An approach already under way, or contact already noted by one of the two flags, goes
    // straight on to the hop without another walk.
    if (u.m_fApproachReach != 0 || u.m_bAreaBack || u.m_bAttackTouch2) return true;
    // A steered unit is not walked by the script, and without a target there is nothing to walk
    // to; both only mark the attack as entered.
    if (u.IsControlPlayer() || !c.pTarget) {
        u.m_bAttackEntry = 1;
        return false;
    }
    return B::WalkToReach(c, B::EReach::Fixed90, 180);
}
// Repeats the guard of Approach60, because a target present on frame 0 may be gone by frame 6.
bool Reach60(XScriptCtx& c, const XScriptEvent&) {
    if (c.u.IsControlPlayer() || !c.pTarget) {
        c.u.m_bAttackEntry = 1;
        return false;
    }
    return B::Reach(c, XScriptEvent{});
}
constexpr XScriptEvent k60Hop[] = {
    {.eWhen = W::Every, .fn = E::Sound, .a = 15, .b = 2, .c = 0, .d = 0.7f},
    {.iFrame = 0, .fn = Approach60},
    {.iFrame = 2, .fn = FS::HopReset, .a = 1},
    {.iFrame = 3, .fn = FS::HopRise, .a = -15, .b = 4},
    {.iFrame = 3, .eWhen = W::Every, .fn = FS::HopHold, .a = 8},
    {.iFrame = 6, .fn = Reach60},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
    {.eWhen = W::Every, .fn = B::Counter, .pList = kList19},
};

// The frames of the unit's current motion in its sprite; -1 without them.
int SpriteFrames(const CXPlayer& u) {
    const VXSPRITE* s = u.m_pXSprite;
    const int m = u.GetMotion();
    // The motion number is checked against the sprite's own count before it indexes pMotion, since
    // a sprite need not hold each motion the scripts use.
    if (!s || !s->pMotion || m < 0 || m >= s->nSprCount) return -1;
    return s->pMotion[m].nFrameCount;
}
// The guards: now and then the combo 19 as the follow-up; on the guard's last frame the follow-up is
// started and the guard's frames move on.
bool GuardCounter60(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    CXPlayer* t = c.pTarget;
    // bFrameEnd limits the whole step to once per guard frame, so the draw below is made once a
    // frame and not once a tick.
    if (!t || !u.IsAttackEnablePosition(t) || !c.bFrameEnd) return true;
    // The random draw comes first and the distance last. When all three hold but the attack count
    // does not allow 19, the follow-up is set to 0, which also drops one chosen earlier.
    if (CXSurface::IsRandom(100, 10) && t->IsAttackEnableAnimationCombo() &&
        std::fabs(t->m_vTransform.x - u.m_vTransform.x) < B::GetReach(u, 19))
        u.m_iNextMotion = u.IsEnableAttackCount(19) ? 19 : 0;
    const int n = SpriteFrames(u);
    // Frames count from 0: with 6 frames the code below runs on frame 5 only. An unknown count
    // (-1) leaves the guard as it is.
    if (n < 0 || c.iFrame < n - 1) return true;
    if (u.m_iNextMotion != 0) {
        u.m_iAttackMotion = u.m_iNextMotion;
        u.SetAttackFrameRotateY();
    }
    // Set with or without a follow-up, so the guard moves on either way.
    u.m_iFrameStep = 1;
    return true;
}
constexpr XScriptEvent kGuard60[] = {{.eWhen = W::Every, .fn = GuardCounter60}};

// ---- 70: type 175 and hero copy 32

bool Drive70(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    // A chosen follow-up stops the loops and the drive.
    if (u.m_iNextMotion != 0) return false;
    const int f = c.iFrame;
    // A reference to the unit's counter, which the loops of frames 7 to 10 and 12 to 13 both use;
    // that is why frame 11 clears it before the second one starts.
    int& n = u.m_iAttackLoopCount;
    if (f == 7 && c.iTick == 0) {
        if (n == 0) u.m_fMoveStartX = u.m_vTransform.x;
        // The count runs 2, 1, 0 over three passes. Only the first finds 0 and notes the start
        // position, so the later passes keep measuring from where the drive began.
        n = n == 0 ? 2 : std::max(n - 1, 0);
        const XFxRow flash{.iSprite = 602, .iMotion = 5, .fDepth = -0.1f};
        // The effect may not be created, so the pointer is tested before the fade is set.
        if (CXFx* fx = R::CreateFx(c, flash)) fx->m_bDeleteAlpha = 1;
    }
    if (f >= 7 && f <= 10) u.m_vMoveDelta = PVRTVec3(c.s * 13, 0, 0);
    // The step back of 3 leads from frame 10 to frame 7, where the pass began; on frame 13 a step
    // of 1 leads to frame 12. Moving a loop's start frame means changing this number too.
    if (f == 10) E::LoopEnd(c, XScriptEvent{.a = 3});
    if (f == 11 && c.iTick == 0) n = u.m_iFrameStepOnce = 0;
    if (f == 12 && c.iTick == 0) E::LoopStart(c, XScriptEvent{.a = 7});
    if (f == 13) E::LoopEnd(c, XScriptEvent{.a = 1});
    if (f == 16 && c.iTick == 0 && c.pTarget) B::Reach(c, XScriptEvent{.b = 1});
    u.m_bAttackEntry = 1;
    return true;
}
// The last entry has no step; it names frame 16, the last one Drive70 acts on.
constexpr XScriptEvent k70Drive[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = Drive70},
    {.iFrame = 16},
};

// ---- 63: type 168, grab and throw
constexpr XThrowRow k63Throw{200, 100, 45, 10, -10, 2, 200, 100};
// Hold covers frames 0 to 3 through iLastFrame, and the throw follows on frame 4. Shifting one
// means shifting the other, or the hold and the throw overlap or leave a gap.
constexpr XScriptEvent k63Grab[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart, .b = 1},
    {.iFrame = 1, .fn = E::Sound, .a = 12, .b = -1, .c = 0, .d = 0.5f},
    {.iFrame = 0, .eWhen = W::Every, .fn = E::Hold, .a = 49, .b = 1, .iLastFrame = 3},
    {.iFrame = 4, .fn = E::Throw, .pThrow = &k63Throw},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 200, .b = 100},
};
constexpr XScriptEvent k63Jump[] = {{.eWhen = W::Every, .fn = E::Jump, .a = 2, .c = 200, .d = 300}};

// ---- 72: type 177, charge
bool Charge72(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    XMotionDamage& d = u.m_XMotionDamage;
    CXPlayer* t = c.pTarget;
    // The plain charge speed, set first; the jump states below replace it where the unit is in a
    // leap.
    u.m_vMoveDelta = PVRTVec3(c.s * 25, 0, 0);
    u.m_fMotionDelay = 0;
    // States 7 and 8 move by the jump's own vector and 6 stands still. State 0 keeps the charge
    // speed and is the only one in which the end of the charge is tested.
    switch (d.iJumpState) {
    case 7:
    case 8: u.m_vMoveDelta = d.vJump; break;
    case 6: u.m_vMoveDelta = PVRTVec3(); break;
    case 0:
        // A start position of 0 stands for a charge not yet begun, so there is no distance to
        // judge.
        if (u.m_fMoveStartX != 0) {
            // A box whose z or w is 0 counts as empty. Only with both boxes empty does the area
            // flag end the charge.
            auto empty = [](const PVRTVec4& b) { return b.z == 0 || b.w == 0; };
            const bool bHeld = u.m_bAreaBack && empty(u.m_vAttackBox[0]) && empty(u.m_vAttackBox[1]);
            // The count is 1 at the start and raised in the same call, so the 61st call finds 61
            // and ends the charge. At 25 a tick the 600 are covered in 24 ticks, so the tick limit
            // matters for a charge that is slowed down.
            if (std::fabs(u.m_vTransform.x - u.m_fMoveStartX) > 600 || u.m_iChargeTick > 60 || bHeld) {
                if (t) B::Reach(c, XScriptEvent{});
                B::LeapBack(c);
                return false;
            }
        }
        break;
    default: break;
    }
    if (c.iFrame == 0 && c.iTick == 0) {
        // No charge at a target that already lies on the ground.
        if (t && t->IsGroupPlayer() && t->GetMotion() == 36 && !u.IsJumpingAir(0)) {
            u.OnResetParam();
            u.m_iAttackPause = 0;
            u.SetMotion(1);
            return false;
        }
        // The motion can come round to frame 0 again during a charge; this test keeps the start
        // position and the tick count from being set anew.
        if (u.m_fMoveStartX == 0) {
            d.Reset();
            u.m_vMoveDelta.z = 0;
            u.m_bAttackFly = 1;
            u.m_fMoveStartX = u.m_vTransform.x;
            u.m_iChargeTick = 1;
            // Replaces the forward speed set above: the first tick only lifts the unit by 30, and
            // the run starts on the next.
            u.m_vMoveDelta = PVRTVec3(0, -30, 0);
        }
    }
    // Stays at 0 until the charge has begun, so earlier ticks are not counted against the limit.
    if (u.m_iChargeTick != 0) ++u.m_iChargeTick;
    return true;
}
constexpr XScriptEvent k72Charge[] = {{.eWhen = W::Every, .fn = Charge72}};

// Builds the row of motion 10. The span does not own its events, so they must be arrays that
// outlive the row, as the constants above do.
constexpr XMotionRow M10(XScriptSound a, std::span<const XScriptEvent> ev, XScriptSound b = {}) {
    return {10, S::S, {a, b}, ev};
}

constexpr XMotionRow k60[] = {
    Row(5, kJumpTick3),
    Row(8, kJump),
    M10({}, k60Hop),
    {15, S::S, {{11, 2}}, kJumpKick<kKeepNotStanding>},
    {16, S::S, {{11, 1}}, kJumpKick16},
    {19, S::D0, {{11, 1}}, kCombo19<180>},
    Row(30, kGuard60),
    Row(31, kGuard60),
};
constexpr XMotionRow k61[] = {
    Row(5, kJump),
    Row(8, kJump),
    M10({14, 4}, kAction),
    {15, S::S, {{11, 2}}, kJumpKick<nullptr>},
    {16, S::S, {{11, 2}}, kJumpKick16},
    {19, S::D0, {{11, 2}, {11, 8}}, kCombo19<90>},
};
constexpr XMotionRow k70[] = {
    Row(5, kJumpTick3),
    Row(8, kAirGrab17),
    Row(9, kAirGrab17),
    M10({24, 7}, k70Drive),
    {15, S::S, {{11, 2}}, kJumpKick<kKeepNotStanding>},
    {16, S::S, {{11, 1}}, kJumpKick16},
    {19, S::D0, {{11, 1}}, kCombo19<90>},
};
constexpr XMotionRow k63[] = {Row(5, k63Jump), Row(8, kJump), M10({6, 3}, k63Grab)};
constexpr XMotionRow k72[] = {Row(5, kJump), Row(8, kJump), M10({9, 0}, k72Charge, {9, 4})};

struct XHeroStyleRow {
    int iNumber;
    XAttackScript script;
};
constexpr XHeroStyleRow kScripts[] = {
    {60, {.iOwnType = 165, .motions = k60}},
    {61, {.iOwnType = 166, .motions = k61}},
    {70, {.iOwnType = 175, .motions = k70}},
    {63, {.iOwnType = 168, .bAlwaysTest = true, .motions = k63}},
    {72, {.iOwnType = 177, .bAlwaysTest = true, .motions = k72}},
};

// A number without a row gives the first row, script 60; the members below pass only numbers that
// are in the table.
const XAttackScript& Script(int iNumber) {
    for (const XHeroStyleRow& r : kScripts)
        if (r.iNumber == iNumber) return r.script;
    return kScripts[0].script;
}

} // namespace

// Unlike Script, answers nullptr for a number that is not here. The pointer leads into the
// constant table and stays valid for the whole run.
const XAttackScript* GetEnemyScriptHeroStyle(int iNumber) {
    for (const XHeroStyleRow& r : kScripts)
        if (r.iNumber == iNumber) return &r.script;
    return nullptr;
}

// A member added here needs its row in kScripts first, otherwise it would run script 60 without
// any notice.
ENEMY_SCRIPT_MEMBER(SetEnemyAttack60, Script(60))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack61, Script(61))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack63, Script(63))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack70, Script(70))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack72, Script(72))
