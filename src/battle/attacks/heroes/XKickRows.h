// The kicks, grab and low kick that several fighter heroes share (14, 15, 16, 17 and their enemy copies).
#pragma once

#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/heroes/CXHeroSteps.h"

namespace hero_rows {

using W = EScriptWhen;

// 15 jump kick: leaps forward, reach test in the air at frame 2, flies with its jump.
inline constexpr XScriptEvent kJumpKick[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = CXFighterBlocks::Restart},
    {.iFrame = 0, .fn = CXFighterBlocks::JumpApproach, .a = 8, .b = 10, .c = -22, .d = 1},
    {.iFrame = 2, .fn = CXFighterBlocks::Reach, .a = 1},
    {.eWhen = W::Every, .fn = CXHeroSteps::FollowJump},
};
// 16 rising kick
inline constexpr XScriptEvent kRisingKick[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = CXFighterBlocks::Restart},
    {.iFrame = 0, .fn = CXFighterBlocks::JumpApproach, .a = 4, .b = 0, .c = -22},
    {.eWhen = W::Every, .fn = CXAttackRunner::StepAttackAction},
};
// 17 grab and slam
inline constexpr XScriptEvent kGrabSlam[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = CXFighterBlocks::Restart},
    {.eWhen = W::Every, .fn = CXFighterBlocks::GrabStart},
    {.iFrame = 0, .eWhen = W::Every, .fn = CXFighterBlocks::Hold, .a = 37, .b = 0, .iLastFrame = 4},
    {.iFrame = 5, .fn = CXFighterBlocks::Throw, .a = 250, .b = 100},
    {.eWhen = W::Every, .fn = CXFighterBlocks::GrabKeep, .a = 250, .b = 100},
};
// 19 low kick
inline constexpr XScriptEvent kLowKick[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = CXFighterBlocks::Restart},
    {.iFrame = 0, .fn = CXFighterBlocks::Approach},
    {.eWhen = W::Every, .fn = CXAttackRunner::StepAttackAction, .a = 1},
};

} // namespace hero_rows
