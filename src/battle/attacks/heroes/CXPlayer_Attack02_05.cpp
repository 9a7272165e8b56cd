// Heroes 02 (also its enemy-side copies 198 to 200) and 05, stance fighters: two stance attacks that turn
// into counters, a shot that climbs toward a target's box, and two grabs; 02 also dives and pummels, 05
// hops and slides as hero 01 does.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/heroes/CXFighterSteps.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/attacks/heroes/XKickRows.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXShoot.h"

namespace {

using namespace hero_rows;

// Hero 02's shot sleeps through its first tick.
void Sleeper(XScriptCtx& c, CXShoot& shot) {
    // c.s carries the facing as a sign: with s = -1 the shot moves by -20 in x. Only x is written,
    // so the y part stays as it was.
    shot.m_vMoveDelta.x = 20 * c.s;
    shot.m_iStartTick = 1;
}

// The shots climb toward a target's box instead of being aimed.
constexpr XShotRow kShot02 = F::LevelShot({120, 120, 0}, "Hero02_Shoot01", 12, 2, F::ClimbToBox, Sleeper);
// No Sleeper is passed here, so the speed of 20 and the start tick of 1 apply to hero 02's shot
// and not to this one.
constexpr XShotRow kShot05 = F::LevelShot({120, 105, 0}, "Hero05_Shoot01", 12, 2, F::ClimbToBox);

// ---- Hero 02 ----

constexpr int kStance10[] = {13, 11, 12, 0};
// Shared by stance 11 and guard motion 31, so an edit changes the answers of both. The 0 ends the
// list.
constexpr int kStance11[] = {13, 14, 19, 0};
// The hit frames for the Hold row of kPummel02. All three lie inside the loop's frames 1 to 9, so
// three passes give 3 x 3 = 9 hits; a frame outside the loop would not repeat with it.
constexpr int kHit17[] = {3, 6, 9, 0};
// iCount is the number of repeats after the first pass: 8 gives nine passes, or 9 x 4 = 36 frames.
// kDive writes the frames 1 and 4 again in its Count and Back rows, so the bounds must be changed
// in both places.
constexpr XHeroLoop kDiveLoop{.iFirst = 1, .iLast = 4, .iCount = 8};
// Two repeats make three passes of nine frames, 27 in all. The Count row sits at frame 1 and the
// Back and End rows at frame 9 of kPummel02, and they have to move along with these bounds.
constexpr XHeroLoop kPummelLoop{.iFirst = 1, .iLast = 9, .iCount = 2};
// dx and dy repeat the 200 and 100 of the GrabKeep row in kPummel02. Keep the two pairs equal, so
// that the toss uses the same offset as the hold.
constexpr XFighterThrow kToss02{.dx = 200, .dy = 100, .iMotion = 7, .vx = 7, .vy = -7, .bHit = false, .bToss = true};

// A stance: a counter from the list at any frame end, unless the under-unit attack answered first.
constexpr XScriptEvent kStance02a[] = {
    {.iFrame = 0, .fn = R::StepUnderUnit},
    {.eWhen = W::Every, .fn = B::Counter, .pList = kStance10},
};
// Differs from kStance02a in its list alone: 13 is in both, while 14 and 19 take the place of 11
// and 12.
constexpr XScriptEvent kStance02b[] = {
    {.iFrame = 0, .fn = R::StepUnderUnit},
    {.eWhen = W::Every, .fn = B::Counter, .pList = kStance11},
};
// 12 shot
constexpr XScriptEvent kShot02Events[] = {
    {.iFrame = 6, .fn = R::StepShot, .pShot = &kShot02},
};
// 13 strike
constexpr XScriptEvent kStrike[] = {
    {.iFrame = 0, .fn = R::StepAvoidShot, .a = 10, .b = 1},
};
// 14 strike with approach
constexpr XScriptEvent kStrikeApproach[] = {
    {.iFrame = 0, .fn = R::StepAvoidShot, .a = 10, .b = 1},
    {.iFrame = 0, .fn = F::ApproachExact},
};
// 15 jump attack
constexpr XScriptEvent kJumpAttack02[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::JumpApproach, .a = 8, .b = 5, .c = -22},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// 16 diving kick: frames 1 to 4 nine times, straight down and forward
constexpr XScriptEvent kDive[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::JumpApproach, .a = 4, .b = 0, .c = -22, .d = 1},
    {.iFrame = 1, .fn = H::Count<kDiveLoop>},
    {.iFrame = 4, .fn = H::Back<kDiveLoop>},
    {.iFrame = 4, .fn = B::Reach, .a = 1},
    {.eWhen = W::Every, .fn = H::Jump, .a = 0, .b = 0},
    {.eWhen = W::Every, .fn = R::StepMove, .a = 17, .b = 18},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// 17 grab, pummel (frames 1 to 9 three times, three hits a pass), toss
constexpr XScriptEvent kPummel02[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart},
    {.eWhen = W::Every, .fn = H::Wave, .a = 17, .b = 9},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Hold, .a = 46, .b = 0, .c = 1, .pList = kHit17, .iLastFrame = 9},
    {.iFrame = 1, .fn = H::Count<kPummelLoop>},
    {.iFrame = 9, .fn = H::Back<kPummelLoop>},
    {.iFrame = 9, .eWhen = W::End, .fn = H::End<kPummelLoop>},
    {.iFrame = 10, .fn = F::ThrowBy<kToss02>},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 200, .b = 100},
};
// 18 grab, throw
constexpr XScriptEvent kGrabThrow02[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart},
    {.eWhen = W::Every, .fn = H::WaveVolume, .a = 15, .b = 3, .c = 0, .d = 0.7f},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Hold, .a = 47, .b = 0, .iLastFrame = 2},
    {.iFrame = 3, .fn = B::Throw, .a = 270, .b = 125},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 270, .b = 125},
};
// 19 dash punch
constexpr XScriptEvent kDashPunch02[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::Approach},
    {.iFrame = 1, .eWhen = W::Every, .fn = R::StepMove, .a = 15},
    {.iFrame = 2, .eWhen = W::Every, .fn = R::StepMove, .a = 10},
    {.iFrame = 3, .eWhen = W::Every, .fn = R::StepMove, .a = 5},
    {.eWhen = W::Every, .fn = R::StepAttackAction, .a = 1},
};
// Uses the list of stance 10 itself, not a copy, so motion 30 answers with the same attacks as the
// stance. It has no StepUnderUnit row, which leaves the counter as its only step.
constexpr XScriptEvent kGuard02a[] = {{.eWhen = W::Every, .fn = B::Counter, .pList = kStance10}};
constexpr XScriptEvent kGuard02b[] = {{.eWhen = W::Every, .fn = B::Counter, .pList = kStance11}};

// The two counter lists lead to 11, 12, 13, 14 and 19, and kJump02 names 15 and 16. No table of
// hero 02 has a Combo row, so its attacks chain to nothing by themselves, unlike those of hero 01.
constexpr XMotionRow kMotions02[] = {
    {10, S::S, {{1, 3}}, kStance02a},
    {11, S::D, {{12, 3}}, kStance02b},
    {12, S::S, {{25, 6}}, kShot02Events},
    {13, S::S, {{29, 6}}, kStrike},
    {14, S::S, {{12, 3}}, kStrikeApproach},
    {15, S::S, {{14, 1}}, kJumpAttack02},
    {16, S::S, {{10, 1}}, kDive},
    {17, S::S, {{17, 3}, {17, 6}}, kPummel02},
    {18, S::S, {}, kGrabThrow02},
    {19, S::D0, {{14, 1}}, kDashPunch02},
    {30, S::None, {}, kGuard02a},
    {31, S::None, {}, kGuard02b},
};

// The values are given by position, so the order of the fields in XJumpFollowUp matters. Three
// neighbouring false values mean that a reordered field would still compile and silently change
// the meaning. The inner list names the jump attack 15 and the diving kick 16 and ends with 0.
constexpr XJumpFollowUp kJump02{400, {15, 16, 0}, false, false, false, 400, true};

// Hero 02 points at its own jump row, so its air attacks can be tuned without touching heroes 01
// and 05. Those two also leave iHitResetFrame at its default, while it is set to 1 here.
constexpr XAttackScript kScript02{
    .iOwnType = 2,
    .bGrabOnContact = true,
    .pJump = &kJump02,
    .motions = kMotions02,
    .iHitResetFrame = 1,
};

// ---- Hero 05 ----

constexpr int kStance05a[] = {11, 13, 12, 0};
// Stance 11 and guard motion 31 both read this list, so they cannot drift apart.
constexpr int kStance05b[] = {19, 13, 14, 0};

// The frame 0 step comes first because a step that returns false ends the tick, and the counter
// row is then not reached. From frame 1 on, the counter is the only row left to run.
constexpr XScriptEvent kStance05x[] = {
    {.iFrame = 0, .fn = R::StepUnderUnit},
    {.eWhen = W::Every, .fn = B::Counter, .pList = kStance05a},
};
constexpr XScriptEvent kStance05y[] = {
    {.iFrame = 0, .fn = R::StepUnderUnit},
    {.eWhen = W::Every, .fn = B::Counter, .pList = kStance05b},
};
// 12 shot
constexpr XScriptEvent kShot05Events[] = {
    {.iFrame = 0, .fn = R::StepAvoidShot, .a = 10, .b = 0},
    {.iFrame = 5, .fn = R::StepShot, .pShot = &kShot05},
};
// 13 hop strike: the motion ends after frame 3 when the hop rises there
constexpr XScriptEvent kHop05[] = {
    {.iFrame = 0, .fn = B::Approach, .a = 90},
    {.iFrame = 2, .fn = F::HopReset, .a = 1},
    {.iFrame = 3, .fn = F::HopRise, .a = -23, .b = 4},
    {.iFrame = 3, .eWhen = W::Every, .fn = F::HopHold, .a = 8},
    {.iFrame = 6, .fn = B::Reach},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// 14 rising slide: frames 4 to 7 seven times
constexpr XScriptEvent kSlide05[] = {
    {.iFrame = 0, .fn = F::ClearFollowUp},
    {.iFrame = 0, .fn = R::StepAvoidShot, .a = 10, .b = 1},
    {.iFrame = 1, .fn = R::StepMove, .a = 0, .b = -30},
    {.iFrame = 2, .fn = R::StepMove},
    {.fn = B::Loop, .a = 4, .b = 7, .c = 6},
    {.iFrame = 4, .eWhen = W::Every, .fn = R::StepMove, .a = 10, .iLastFrame = 7},
    {.iFrame = 7, .fn = F::SlideGap, .a = 4},
    {.iFrame = 9, .fn = R::StepMove, .a = 0, .b = 30},
    {.iFrame = 10, .eWhen = W::Every, .fn = F::SlideDrop},
    {.iFrame = 10, .fn = B::Front},
};
// 18 grab, long throw carried forward
constexpr XScriptEvent kGrabThrow05[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Hold, .a = 43, .b = 0, .iLastFrame = 6},
    {.iFrame = 2, .eWhen = W::Every, .fn = R::StepMove, .a = 10, .iLastFrame = 5},
    {.iFrame = 7, .fn = B::Throw, .a = 315, .b = 145},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 315, .b = 145},
};
// Motion 30 takes its list from stance 10, and motion 31 below takes its list from stance 11.
constexpr XScriptEvent kGuard05a[] = {{.eWhen = W::Every, .fn = B::Counter, .pList = kStance05a}};
constexpr XScriptEvent kGuard05b[] = {{.eWhen = W::Every, .fn = B::Counter, .pList = kStance05b}};

// The kGrabSlam in row 17 is not hero 01's table of that name, which is local to its own file, so
// an edit there leaves this grab as it is. The kicks 15, 16 and 19 are given no combo list,
// whereas hero 01 passes one to each.
constexpr XMotionRow kMotions05[] = {
    {10, S::S, {{0, 2}}, kStance05x},
    {11, S::D, {{1, 1}}, kStance05y},
    {12, S::S, {{18, 5}}, kShot05Events},
    {13, S::S, {{18, 2}}, kHop05},
    {14, S::S, {{9, 1}, {10, 4}}, kSlide05},
    {15, S::S, {{11, 2}}, kJumpKick<-22>},
    {16, S::S, {{11, 1}}, kRisingKick<-22>},
    {17, S::S, {{11, 4}}, kGrabSlam},
    {18, S::S, {{11, 2}, {11, 7}}, kGrabThrow05},
    {19, S::D0, {{11, 1}}, kLowKick<>},
    {30, S::None, {}, kGuard05a},
    {31, S::None, {}, kGuard05b},
};

// The motion numbers match those of hero 02, but they lead to different tables: 16 is the dive
// there and a rising kick here.
constexpr XAttackScript kScript05{
    .iOwnType = 5,
    .bGrabOnContact = true,
    .pJump = &c_JumpFollowUpD,
    .motions = kMotions05,
};

} // namespace

// Returns the same object that SetPlayerAttack02 runs, not a copy, so both see the same tables.
const XAttackScript& GetHeroScript02() {
    return kScript02;
}

const XAttackScript& GetHeroScript05() {
    return kScript05;
}

// Both scripts of this file have the same type and the same motion numbers. Passing the wrong one
// would compile and play the other hero's attacks. iCheck goes through unchanged.
void CXPlayer::SetPlayerAttack02(int iCheck) {
    CXAttackRunner::Run(*this, kScript02, iCheck);
}

void CXPlayer::SetPlayerAttack05(int iCheck) {
    CXAttackRunner::Run(*this, kScript05, iCheck);
}
