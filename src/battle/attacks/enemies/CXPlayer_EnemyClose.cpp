// The close-combat enemies: 106 (a stepping blow and two holds), 107/164, 108, 113, 116 (paced walk),
// 121 (also hero copy 30) and 124 (also hero copy 31, the air grabber). None of them shoots.
#include "battle/attacks/enemies/XEnemyScripts.h"
#include "battle/core/CXPlayer.h"

namespace {

using namespace enemy_rows;

// ---- 01: type 106
constexpr XScriptEvent k01Blow[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::Approach, .a = 90},
    {.iFrame = 2, .eWhen = W::Ticks, .fn = R::StepMove, .a = 10, .iTicks = 1},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// 13: holds a unit up to frame 4; 14: holds anything behind itself.
constexpr XScriptEvent k01Hold13[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = E::Hold, .a = 13},
    {.iFrame = 1, .eWhen = W::Every, .fn = E::Hold, .a = 13},
    {.iFrame = 2, .eWhen = W::Every, .fn = E::Hold, .a = 13},
    {.iFrame = 3, .eWhen = W::Every, .fn = E::Hold, .a = 13},
    {.iFrame = 4, .eWhen = W::Every, .fn = E::Hold, .a = 13},
};
// No frame is named, so the hold runs on every frame of the motion, while k01Hold13 lists frames 0
// to 4 one by one.
constexpr XScriptEvent k01Hold14[] = {{.eWhen = W::Every, .fn = E::Hold, .a = 14, .b = 2}};
constexpr XMotionRow k01[] = {
    Row(5, kJump),
    Row(8, kJump),
    {10, S::S, {{1, 2}}, {}},
    {11, S::S, {{1, 2}}, k01Blow},
    Row(13, k01Hold13),
    Row(14, k01Hold14),
};

// ---- 02: types 107, 164; 03: 108; 08: 113
constexpr XMotionRow k02[] = {Row(5, kJump), Row(8, kJump), {10, S::S, {{0, 2}}, {}}};
// The inner pairs are a wave and the frame it plays at, so {1, 3} is wave 1 at frame 3. Motion 10
// differs from that of k02 in taking kRestartAction instead of an empty event list.
constexpr XMotionRow k03[] = {Row(5, kJump), Row(8, kJump), {10, S::S, {{1, 3}}, kRestartAction}};
constexpr XMotionRow k08[] = {
    Row(5, kJump), Row(8, kJump), {10, S::S, {{14, 6}}, kRestartAction}, Row(30, kDamp), Row(31, kDamp),
};

// ---- 11: type 116, slow first steps and a stepping blow
constexpr XScriptEvent k11Walk[] = {{.eWhen = W::Every, .fn = E::Pace, .a = 0.8f, .b = 1, .c = 0, .d = 3}};
constexpr XScriptEvent k11Run[] = {{.eWhen = W::Every, .fn = E::Pace, .a = 0.6f, .b = 1.2f, .c = 0, .d = 3}};
constexpr XScriptEvent k11Blow[] = {
    {.eWhen = W::Every, .fn = E::Voice, .a = 80},
    {.iFrame = 4, .eWhen = W::Ticks, .fn = R::StepMove, .a = 10, .iTicks = 1},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = E::NoteStartX},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
constexpr XMotionRow k11[] = {
    Row(2, k11Walk), Row(3, k11Run), Row(5, kJump), Row(8, kJump), {10, S::S, {{11, 4}}, k11Blow},
};

// ---- 16: type 121 and hero copy 30
constexpr XScriptEvent k16Blow[] = {{.eWhen = W::Every, .fn = E::Voice, .a = 81}};
constexpr XMotionRow k16[] = {Row(5, kJump), Row(8, kJump), {10, S::S, {{13, 6}}, k16Blow}};

// ---- 19: type 124 and hero copy 31; motion 5 is not its own
constexpr XMotionRow k19[] = {Row(8, kAirGrab18), Row(9, kAirGrab18), {10, S::S, {{37, 8}}, {}}};

// Type 164 has no row of its own in kScripts: it is let into the row of type 107 and plays the k02
// motions.
constexpr int k02Admitted[] = {164};

// The order must match kNumbers in GetEnemyScriptClose and the indexes in the member list at the
// end. Script 8, for instance, is fourth in kNumbers, so it needs kScripts[3], the row of type 113
// with k08.
constexpr XAttackScript kScripts[] = {
    {.iOwnType = 106, .bAlwaysTest = true, .motions = k01},
    {.iOwnType = 107, .admitted = k02Admitted, .bAlwaysTest = true, .motions = k02},
    {.iOwnType = 108, .bAlwaysTest = true, .motions = k03},
    {.iOwnType = 113, .bAlwaysTest = true, .bHitDamping = true, .motions = k08},
    {.iOwnType = 116, .bAlwaysTest = true, .motions = k11},
    {.iOwnType = 121, .bHitDamping = true, .motions = k16},
    {.iOwnType = 124, .motions = k19},
};

} // namespace

// The number has to be one of those in kNumbers. GetEnemyScript calls this for just these seven
// and keeps the address of the result, so it must stay a reference to a row of the static table,
// not a copy.
const XAttackScript& GetEnemyScriptClose(int iNumber) {
    static constexpr int kNumbers[] = {1, 2, 3, 8, 11, 16, 19};
    return ScriptOfNumber(kScripts, kNumbers, iNumber);
}

// These members pick a row by its index, not by its script number, so a row put in the middle of
// kScripts shifts them as well as kNumbers.
ENEMY_SCRIPT_MEMBER(SetEnemyAttack01, kScripts[0])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack02, kScripts[1])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack03, kScripts[2])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack08, kScripts[3])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack11, kScripts[4])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack16, kScripts[5])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack19, kScripts[6])
