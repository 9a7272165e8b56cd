// Hit reactions to enemies with shocks, a burn, freezes, grabs, knock-down rolls, the seventh-hit
// knock-down and critical rolls.
#include "battle/damage/reactions/XHitRows.h"

namespace {

using namespace hit_reaction;
using namespace hit_reaction::rows;

// Shared rows for motions 15 and 16, copied by index into the tables of 06, 10 and 20. An edit
// here reaches all three.
constexpr XHitRow kStd1516[] = {Plain(15, 7, 1, 6), Plain(16, 7, 1, 6)};

// The -1 makes the catch silent, as in the tables of 40 and 63.
constexpr XHitRow kRows04[] = {Grab(11, GRAB_GROUND, -1), With(Plain(10, 7, 0, 16), ROLL)};
constexpr XHitRow kRows06[] = {
    With(Blk(10, ELEC_E, 17), EVEN), kStd1516[0], kStd1516[1], Grab(17, GRAB_AIR), Grab(18), Knock(8),
};
constexpr XHitRow kRows07[] = {Knock(8), With(Plain(12, 7, 0, 42), KIND2), With(Plain(10, 6, 0, 42), KIND2)};
// This has the same block as kRows65 below, but with sound 17 and the EVEN flag.
constexpr XHitRow kRows08[] = {With(Blk(10, ELEC_E, 17), EVEN)};
constexpr XHitRow kRows65[] = {Blk(10, ELEC_E)};
constexpr XHitRow kRows10[] = {
    With(Plain(10, 6, 0, 42), ROLL44), kStd1516[0], kStd1516[1], Grab(18, GRAB_AIR), Knock(8),
};
// 20's grab asks the catch test with the grabber; 40's and 63's catch silently.
constexpr XHitRow kRows20[] = {
    With(Grab(11), GRABBER), Plain(10, 6, 0, 42), kStd1516[0], kStd1516[1], Knock(8),
};
constexpr XHitRow kRows40[] = {Plain(15), Grab(10, GRAB_GROUND, -1)};
constexpr XHitRow kRows63[] = {Grab(10, GRAB_GROUND, -1)};
constexpr XHitRow kRows43[] = {Blk(10, FIRE_L, 21)};
constexpr XHitRow kRows44[] = {Blk(10, KNOCK_A, 40)};
// Members 50 and 69 pass KnockRoll the same pair, 30 and 40, but only 50 carries DOWNGATE and a
// motion 15 row.
constexpr XHitRow kRows50[] = {Plain(15), KnockRoll(With(Plain(10), DOWNGATE), 30, 40)};
constexpr XHitRow kRows69[] = {KnockRoll(Plain(10), 30, 40)};
constexpr XHitRow kRows106[] = {KnockRoll(With(Plain(10), DOWNGATE), 20, 40)};
// Both motions carry the same roll and gate, so keep the two rows in step.
constexpr XHitRow kRows110[] = {KnockRoll(With(Plain(10), DOWNGATE), 1, 2), KnockRoll(With(Plain(11), DOWNGATE), 1, 2)};
// The flags match those of kRows51 in the shared reactions, but this row is tied to frame 2
// instead of frame 0.
constexpr XHitRow kRows53[] = {Frame(With(Plain(10), SHOT_TARGET | LAUNCH51), 2)};
constexpr XHitRow kRows54[] = {Blk(10, CRIT_ROLL)};
constexpr XHitRow kRows80[] = {Plain(11), Blk(10, ICE)};
constexpr XHitRow kRows82[] = {Blk(10, DOWN7), Blk(11, DOWN7)};
// The DOWN7 blocks of kRows82 on the same motions, with SPARK and TICKS120 added. Members 85 and
// 87 use this table, while 82, 83, 84 and 86 use the plain one.
constexpr XHitRow kRows85[] = {With(Blk(10, DOWN7), SPARK | TICKS120), With(Blk(11, DOWN7), SPARK | TICKS120)};

// The first type of each entry is again the member number plus 105: 04 answers 109, and 110
// answers 215 and the types up to 228. Members 106, 107 and 108 keep separate entries although
// they share one table.
ENEMY_MEMBER(04, FIXED, kRows04, 109, 141)
ENEMY_MEMBER(06, ON, kRows06, 111)
ENEMY_MEMBER(07, ON, kRows07, 112)
ENEMY_MEMBER(08, FIXED, kRows08, 113)
ENEMY_MEMBER(65, FIXED, kRows65, 170)
ENEMY_MEMBER(10, ON, kRows10, 115)
ENEMY_MEMBER(20, ON, kRows20, 125)
ENEMY_MEMBER(40, ON, kRows40, 145)
ENEMY_MEMBER(63, FIXED, kRows63, 168)
ENEMY_MEMBER(43, ON, kRows43, 148)
ENEMY_MEMBER(44, ON, kRows44, 149)
ENEMY_MEMBER(50, ON, kRows50, 155)
ENEMY_MEMBER(69, ON, kRows69, 174)
ENEMY_MEMBER(106, ON, kRows106, 211)
ENEMY_MEMBER(107, ON, kRows106, 212)
ENEMY_MEMBER(108, ON, kRows106, 213)
ENEMY_MEMBER(110, ON, kRows110, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228)
ENEMY_MEMBER(53, FIXED, kRows53, 158)
ENEMY_MEMBER(54, FIXED, kRows54, 159)
ENEMY_MEMBER(80, ON, kRows80, 185)
ENEMY_MEMBER(82, FIXED, kRows82, 187)
ENEMY_MEMBER(83, FIXED, kRows82, 188)
ENEMY_MEMBER(84, FIXED, kRows82, 189)
ENEMY_MEMBER(86, FIXED, kRows82, 191)
ENEMY_MEMBER(85, FIXED, kRows85, 190)
ENEMY_MEMBER(87, FIXED, kRows85, 192)

} // namespace

// This list must name the same members as the table list above, though in another order.
ENEMY_HIT(04) ENEMY_HIT(06) ENEMY_HIT(07) ENEMY_HIT(08) ENEMY_HIT(10) ENEMY_HIT(20) ENEMY_HIT(40) ENEMY_HIT(43)
ENEMY_HIT(44) ENEMY_HIT(50) ENEMY_HIT(53) ENEMY_HIT(54) ENEMY_HIT(63) ENEMY_HIT(65) ENEMY_HIT(69) ENEMY_HIT(80)
ENEMY_HIT(82) ENEMY_HIT(83) ENEMY_HIT(84) ENEMY_HIT(85) ENEMY_HIT(86) ENEMY_HIT(87) ENEMY_HIT(106) ENEMY_HIT(107)
ENEMY_HIT(108) ENEMY_HIT(110)
