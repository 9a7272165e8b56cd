// The move set the later heroes share (hero 12 and heroes 46 to 62): forward roll, rising and jump attacks,
// grab and throw, dash attack, the back-walk counter, the guards and the spin dash. A script takes the set
// in through XAttackScript::shared and overrides it row by row with rows of its own; a hero whose back-walk
// has a stand reset of its own writes its motion-28 row as that reset followed by BackWalkCounter.
#pragma once

#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/XAttackScript.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/XKickRows.h"

class CXLaterHeroMoves {
public:
    // m_fMoveStartX and the follow-up cleared (a = 1: the attack action on too).
    static bool FreshStart(XScriptCtx& c, const XScriptEvent& e);
    // AvoidEnableShootUnit(target, a, b) asked; a dodge it starts does not end the tick.
    static bool Dodge(XScriptCtx& c, const XScriptEvent& e);
    static bool MoveX(XScriptCtx& c, const XScriptEvent& e); // m_vMoveDelta.x = a s
    // The jump of a rising attack: a queued jump attack of this motion plays on; else, unless steered, the
    // hero jumps forward (motion 8 at (10 s, -25)) with the motion queued, and the tick ends.
    static bool RiseStart(XScriptCtx& c, const XScriptEvent& e);
    // The jump itself (also the air attacks of heroes 10 and 12).
    static void JumpStart(XScriptCtx& c);
    // Back within a body heights (a < 0, as a margin) of the standing line: the landing motion 5.
    static bool LandNear(XScriptCtx& c, const XScriptEvent& e);
    // While still rising the frame stays the last one (m_iFrameCount = a + 1); falling, the next frame.
    static bool RiseHold(XScriptCtx& c, const XScriptEvent& e);
    // m_vMoveDelta = the jump velocity, on frame a and later.
    static bool FlyFrom(XScriptCtx& c, const XScriptEvent& e);
    // Block D that also clears the jump's depth speed.
    static bool JumpApproachFlat(XScriptCtx& c, const XScriptEvent& e);
    // The guards' slow-down: a horizontal jump speed keeps 70 % (run on the second tick of frame 0).
    static bool GuardSlow(XScriptCtx& c, const XScriptEvent& e);
    // Motion 28, after the stand reset: now and then the spin dash 12 against a target in a hit motion.
    static bool BackWalkCounter(XScriptCtx& c, const XScriptEvent& e);
};

// The rows, as data a hero's table can hold by value.
namespace later_moves {

using namespace hero_rows;
using M = CXLaterHeroMoves;

// 13 forward roll: a hop over the ground at 24 a tick, up 80 at frame 2 and down again at 5.
inline constexpr XScriptEvent kRoll[] = {
    {.iFrame = 0, .fn = M::FreshStart},
    {.iFrame = 0, .fn = M::Dodge, .a = 10, .b = 1},
    {.iFrame = 1, .eWhen = W::Every, .fn = M::MoveX, .a = 24},
    {.iFrame = 2, .fn = R::StepMove, .a = 0, .b = -80},
    {.iFrame = 2, .eWhen = W::Every, .fn = M::MoveX, .a = 24, .iLastFrame = 4},
    {.iFrame = 5, .fn = R::StepMove, .a = 0, .b = 80},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// 14 rising jump attack: frame 2 lasts until the hero is back near its line, frame 4 while it still rises.
inline constexpr XScriptEvent kRise[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = M::RiseStart},
    {.iFrame = 2, .fn = R::StepFrameCount, .a = 3},
    {.iFrame = 2, .eWhen = W::Every, .fn = M::LandNear, .a = -0.7f},
    {.iFrame = 4, .eWhen = W::Every, .fn = M::RiseHold, .a = 4},
    {.eWhen = W::Every, .fn = M::FlyFrom, .a = 0},
};
// 15 jump attack forward
inline constexpr XScriptEvent kJumpForward[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = M::JumpApproachFlat, .a = 8, .b = 10, .c = -25, .d = 1},
    {.iFrame = 2, .fn = B::Reach, .a = 1},
    {.eWhen = W::Every, .fn = H::FollowJump},
};
// 16 jump attack upward
inline constexpr XScriptEvent kJumpUp[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = M::JumpApproachFlat, .a = 4, .b = 0, .c = -25},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// 17 grab and throw: held in motion 62 on frames 0 to 3, thrown 220 ahead and 170 up at frame 4.
inline constexpr XScriptEvent kGrabThrow[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart, .b = 1},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Hold, .a = 62, .b = 0, .iLastFrame = 3},
    {.iFrame = 4, .fn = B::Throw, .a = 220, .b = 170},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 220, .b = 170},
};
// 19 dash attack
inline constexpr XScriptEvent kDash[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::Approach},
    {.iFrame = 1, .eWhen = W::Every, .fn = M::MoveX, .a = 10},
    {.eWhen = W::Every, .fn = R::StepAttackAction, .a = 1},
};
inline constexpr XScriptEvent kBackWalk[] = {{.eWhen = W::Every, .fn = M::BackWalkCounter}};
inline constexpr int kGuardGround[] = {11, 12, 0};
inline constexpr int kGuardAir[] = {19, 0};
inline constexpr XScriptEvent kGuard30[] = {
    {.iFrame = 0, .eWhen = W::Mask, .fn = M::GuardSlow, .iTicks = 0b10},
    {.eWhen = W::Every, .fn = B::Counter, .pList = kGuardGround},
};
inline constexpr XScriptEvent kGuard31[] = {
    {.iFrame = 0, .eWhen = W::Mask, .fn = M::GuardSlow, .iTicks = 0b10},
    {.eWhen = W::Every, .fn = B::Counter, .pList = kGuardAir},
};

// 12 spin dash: up 100 at frame 3, frames 4 to 7 three times at 28 a tick, 14 on frame 8, down at 9.
inline constexpr XHeroLoop kSpinLoop{.iFirst = 4, .iLast = 7, .iCount = 2};
inline constexpr XScriptEvent kSpinDash[] = {
    {.iFrame = 0, .fn = M::FreshStart, .a = 1},
    {.iFrame = 0, .fn = M::Dodge, .a = 10, .b = 1},
    {.iFrame = 1, .fn = R::StepMove, .iLastFrame = 2},
    {.iFrame = 1, .fn = M::Dodge, .a = 10, .b = 1, .iLastFrame = 2},
    {.iFrame = 3, .fn = R::StepMove, .a = 0, .b = -100},
    {.iFrame = 3, .eWhen = W::Every, .fn = M::MoveX, .a = 28},
    {.iFrame = 4, .eWhen = W::Every, .fn = R::StepMove, .a = 28, .iLastFrame = 7},
    {.iFrame = 4, .fn = H::Count<kSpinLoop>},
    {.iFrame = 7, .fn = H::Back<kSpinLoop>},
    {.iFrame = 7, .eWhen = W::End, .fn = H::End<kSpinLoop>},
    {.iFrame = 8, .fn = H::LoopClear},
    {.iFrame = 8, .eWhen = W::Every, .fn = M::MoveX, .a = 14},
    {.iFrame = 9, .fn = R::StepMove, .a = 0, .b = 100},
    {.eWhen = W::Every, .fn = M::FlyFrom, .a = 10},
};

inline constexpr XMotionRow c_SpinDash{12, S::S, {{18, 3}}, kSpinDash};
inline constexpr XMotionRow c_BackWalk{28, S::None, {}, kBackWalk};
inline constexpr XMotionRow c_Rows[] = {
    {13, S::S, {{22, 1}, {12, 3}}, kRoll},
    {14, S::D, {}, kRise},
    {15, S::S, {{11, 3}}, kJumpForward},
    {16, S::S, {{11, 2}}, kJumpUp},
    {17, S::S, {{22, 4}}, kGrabThrow},
    {19, S::D0, {{11, 1}}, kDash},
    c_BackWalk,
    {30, S::None, {}, kGuard30},
    {31, S::None, {}, kGuard31},
};

// The script of a hero on this set (46 to 62): its own rows over the set, the jump follow-up of set B, and
// (bClipClear) the drawn attack's clip cleared on an attack motion's first tick.
constexpr XAttackScript Script(int iOwnType, std::span<const XMotionRow> motions, bool bClipClear = false) {
    return {.iOwnType = iOwnType, .bClipClear = bClipClear, .pJump = &c_JumpFollowUpB, .motions = motions,
            .shared = c_Rows};
}

} // namespace later_moves
