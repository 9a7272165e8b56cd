// The kicks, grab and low kick that the fighter and grappler heroes share (01 to 17 and their enemy copies),
// and the short names all hero tables are written with. A kick with a combo list chains the follow-up from
// it at the end of its frame kComboFrame.
#pragma once

#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/heroes/CXFighterSteps.h"
#include "battle/attacks/heroes/CXHeroSteps.h"

#include <array>
#include <cstddef>

namespace hero_rows {

using R = CXAttackRunner;
using B = CXFighterBlocks;
using F = CXFighterSteps;
using H = CXHeroSteps;
using W = EScriptWhen;
using S = EScriptSetUp;

constexpr bool HasList(const int* pList) {
    return pList != nullptr;
}

// A kick's events, with the combo (when there is a list) ahead of its last event, the move of every tick.
template <const int* kCombo, int kComboFrame, std::size_t N>
constexpr auto Kick(const XScriptEvent (&ev)[N]) {
    std::array<XScriptEvent, HasList(kCombo) ? N + 1 : N> t{};
    for (std::size_t i = 0; i + 1 < N; ++i)
        t[i] = ev[i];
    if constexpr (HasList(kCombo))
        t[N - 1] = {.iFrame = kComboFrame, .eWhen = W::End, .fn = CXFighterBlocks::Combo, .pList = kCombo};
    t.back() = ev[N - 1];
    return t;
}

// 15 jump kick: leaps forward (jump motion 8 at 10 and kRise), reach test in the air at frame 2, flies with
// its jump.
template <int kRise, const int* kCombo = nullptr, int kComboFrame = 0>
inline constexpr auto kJumpKick = Kick<kCombo, kComboFrame>({
    {.iFrame = 0, .eWhen = W::Every, .fn = CXFighterBlocks::Restart},
    {.iFrame = 0, .fn = CXFighterBlocks::JumpApproach, .a = 8, .b = 10, .c = kRise, .d = 1},
    {.iFrame = 2, .fn = CXFighterBlocks::Reach, .a = 1},
    {.eWhen = W::Every, .fn = CXHeroSteps::FollowJump},
});
// 16 rising kick (jump motion 4 straight up at kRise)
template <int kRise, const int* kCombo = nullptr, int kComboFrame = 0>
inline constexpr auto kRisingKick = Kick<kCombo, kComboFrame>({
    {.iFrame = 0, .eWhen = W::Every, .fn = CXFighterBlocks::Restart},
    {.iFrame = 0, .fn = CXFighterBlocks::JumpApproach, .a = 4, .b = 0, .c = kRise},
    {.eWhen = W::Every, .fn = CXAttackRunner::StepAttackAction},
});
// 19 low kick
template <const int* kCombo = nullptr, int kComboFrame = 0>
inline constexpr auto kLowKick = Kick<kCombo, kComboFrame>({
    {.iFrame = 0, .eWhen = W::Every, .fn = CXFighterBlocks::Restart},
    {.iFrame = 0, .fn = CXFighterBlocks::Approach},
    {.eWhen = W::Every, .fn = CXAttackRunner::StepAttackAction, .a = 1},
});
// 17 grab and slam
inline constexpr XScriptEvent kGrabSlam[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = CXFighterBlocks::Restart},
    {.eWhen = W::Every, .fn = CXFighterBlocks::GrabStart},
    {.iFrame = 0, .eWhen = W::Every, .fn = CXFighterBlocks::Hold, .a = 37, .b = 0, .iLastFrame = 4},
    {.iFrame = 5, .fn = CXFighterBlocks::Throw, .a = 250, .b = 100},
    {.eWhen = W::Every, .fn = CXFighterBlocks::GrabKeep, .a = 250, .b = 100},
};

} // namespace hero_rows
