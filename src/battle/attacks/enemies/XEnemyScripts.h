// The tables of the enemy scripts, for the runner's lookup by number, and the rows several of them share.
#pragma once

#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXEnemyBlocks.h"
#include "battle/attacks/CXFighterBlocks.h"

#include <cstddef>

// The table of SetEnemyAttackNN; null while that script is not written.
const XAttackScript* GetEnemyScript(int iNumber);

const XAttackScript& GetEnemyScriptClose(int iNumber);   // 01, 02, 03, 08, 11, 16, 19
const XAttackScript& GetEnemyScriptShoot(int iNumber);   // 04, 05, 12, 13, 14, 15, 21
const XAttackScript& GetEnemyScriptFighter(int iNumber); // 06, 07, 09, 10, 17
const XAttackScript& GetEnemyScript22();                  // hero 13's script with its own sounds
const XAttackScript* GetEnemyScriptBrawl(int iNumber);   // 20, 33, 37 to 44, 50 to 52; null for others
const XAttackScript* GetEnemyScriptLater(int iNumber);   // the later close-combat types; null for others
const XAttackScript& GetEnemyScript23();                  // hero 14's script with its own sounds
const XAttackScript& GetEnemyScript24();                  // hero 17's script with its own sounds
const XAttackScript* GetEnemyScriptGunner(int iNumber);  // 25, 26; null for others
const XAttackScript* GetEnemyScriptDasher(int iNumber);  // 27 to 32; null for others
const XAttackScript* GetEnemyScriptShootLater(int iNumber); // 53, 56, 71, 137, 106 to 108, 110; null for others
const XAttackScript* GetEnemyScriptMortar(int iNumber);     // 82 to 87; null for others
const XAttackScript* GetEnemyScriptHeroStyle(int iNumber);  // 60, 61, 63, 70, 72; null for others
// The special-unit script a type runs when it is wired in (droids 09/10, 203 to 210, 301); null for others.
const XAttackScript* GetSpecialUnitScript(int iType);

// A family's script by number: the numbers name the table's scripts in order; any other number gets the last.
template <std::size_t N>
const XAttackScript& ScriptOfNumber(const XAttackScript (&scripts)[N], const int (&numbers)[N], int iNumber) {
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (numbers[i] == iNumber) return scripts[i];
    return scripts[N - 1];
}

// The CXPlayer member the dispatch calls for a script: one tick of it on the unit.
#define ENEMY_SCRIPT_MEMBER(name, script)                                                                          \
    void CXPlayer::name(int iCheck) {                                                                              \
        CXAttackRunner::Run(*this, script, iCheck);                                                                \
    }

namespace enemy_rows {

using W = EScriptWhen;
using S = EScriptSetUp;
using E = CXEnemyBlocks;
using B = CXFighterBlocks;
using R = CXAttackRunner;

// A motion row without a set-up, with up to two sounds.
constexpr XMotionRow Row(int iMotion, std::span<const XScriptEvent> ev, XScriptSound a = {}, XScriptSound b = {}) {
    return {iMotion, S::None, {a, b}, ev};
}

// Motions 5 and 8: the enemy jump follow-up (and its form that waits on jump tick 3).
inline constexpr XScriptEvent kJump[] = {{.eWhen = W::Every, .fn = E::Jump}};
inline constexpr XScriptEvent kJumpTick3[] = {{.eWhen = W::Every, .fn = E::Jump, .a = 1}};
// Motions 8 and 9: the air-grab follow-up with air attack 17 or 18.
inline constexpr XScriptEvent kAirGrab17[] = {{.eWhen = W::Every, .fn = E::AirGrabJump, .a = 17, .b = 300}};
inline constexpr XScriptEvent kAirGrab18[] = {{.eWhen = W::Every, .fn = E::AirGrabJump, .a = 18, .b = 100}};
// Guard and hit motions whose push-back is damped.
inline constexpr XScriptEvent kDamp[] = {{.iFrame = 0, .eWhen = W::Every, .fn = E::Damp}};
// An attack with the restart check that runs as itself on every other tick.
inline constexpr XScriptEvent kRestartAction[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// The jump-attack starts: 15 leaps forward (and flies with its jump), 16 straight up.
inline constexpr XScriptEvent kJumpKick15[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::JumpApproach, .a = 8, .b = 10, .c = -22, .d = 1},
    {.iFrame = 2, .fn = E::BackOff},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
    {.eWhen = W::Every, .fn = E::FollowJump},
};
inline constexpr XScriptEvent kJumpKick16[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::JumpApproach, .a = 4, .b = 0, .c = -22},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// Motion 19, the counter attack: its walk to the usual reach.
inline constexpr XScriptEvent kCounter19[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::Approach},
    {.eWhen = W::Every, .fn = R::StepAttackAction, .a = 1},
};
// Motion 11 of the gunners and dashers: the dash step, after a walk to the fixed reach 90.
inline constexpr XScriptEvent kDashStep[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::Approach, .a = 90},
    {.iFrame = 2, .fn = R::StepMove, .a = 10},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
inline constexpr XScriptEvent kGuardCounter[] = {{.eWhen = W::Every, .fn = E::GuardCounter}};
inline constexpr XScriptEvent kGuardCounterLast[] = {{.eWhen = W::Every, .fn = E::GuardCounter, .a = 1}};

} // namespace enemy_rows
