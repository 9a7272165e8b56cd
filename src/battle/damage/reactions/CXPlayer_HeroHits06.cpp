// Hit reactions to heroes 06-16, and to enemies 127 and 128, which fight as heroes 13 and 14.
#include "battle/damage/reactions/XHitRows.h"

namespace {

using namespace hit_reaction;
using namespace hit_reaction::rows;

// Each row carries its own motion number, so 14 and 18 can stand ahead of 15. This hero also has
// rows for 20 and 21.
constexpr XHitRow kRows06[] = {
    Std(10, 7, 0, 16, FxA(23, 220, -200, 26, 270, 150)),
    Std(11, 7, 0, 17, FxA(23, 138, -200, 27, 188, 150)),
    Std(12, 7, 0, 68, FxB(23, 26)),
    Std(13, 12, 1, 40, FxB(23, 27)),
    Grab(14, GRAB_AIR),
    Grab(18, GRAB_AIR),
    Std(15, 7, 1, 6, FxA(23, 170, -90, 27, 220, 40)),
    Std(16, 7, 1, 6, FxA(23, 170, -90, 27, 220, 40)),
    Grab(17),
    Knock(8, FxA(23, 150, -90, 27, 200, 40)),
    Std(20, 12, 1, 17, FxB(23, 26)),
    Std(21, 12, 1, 17, FxB(23, 26)),
};
// Types 207 and 208 are dispatched to this member too, with the check argument 0, so a change to
// these rows reaches them as well.
constexpr XHitRow kRows07[] = {
    Std(10, 7, 0, 16), Std(11, 7, 0, 17), Pre(Std(12, 7, 1, 21), 16), With(Std(13, 7, 1, 8), EVEN),
    Grab(14),          Grab(17),          Grab(18),                    Std(15, 7, 1, 6),
    Std(16, 7, 1, 6),  Knock(8),
};
constexpr XHitRow kRows08[] = {
    Std(10, 7, 0, 16), Std(11, 7, 0, 17), With(Std(12, 7, 1, 8), EVEN), Grab(13), Grab(14), Grab(17), Grab(18),
    Std(15, 7, 1, 6),  Std(16, 7, 1, 6),  Knock(8),
};
constexpr XHitRow kRows09[] = {
    Std(10, 7, 0, 16),
    Std(11, 7, 0, 17),
    With(Std(12, 7, 1, 8), EVEN),
    With(Std(13, 7, 1, 8), EVEN),
    With(Std(14, 7, 1, 8), EVEN),
    Std(15, 7, 1, 6),
    Std(16, 7, 1, 6),
    Grab(17),
    Grab(18),
    Knock(8),
};
// Motion 14's release always falls.
constexpr XHitRow kRows10[] = {
    Std(10, 7, 0, 16),  Std(11, 7, 0, 17), With(Std(12, 7, 1, 8), EVEN), With(Std(13, 7, 1, 8), EVEN),
    With(Grab(14), GRAB_FALL), Std(15, 7, 1, 6), Std(16, 7, 1, 6), Grab(17), Std(18, 7, 0, 17), Knock(8),
};
// 11 and 12 share motions 10, 11, 13 and 15-19; 12 plays 12 and 14 with the air flag and adds FINISHER and
// the recoil.
constexpr std::array<XHitRow, 9> Rows11(bool b12) {
    // The array has nine rows in both variants, so a row added for one hero needs a counterpart
    // for the other. Motion 19 is joined on afterwards.
    return {
        Std(10, 7, 0, 16),
        Std(11, 7, 0, 17),
        b12 ? With(Std(12, 7, 1, 21), FINISHER) : Std(12, 7, 0, 21),
        ComboKnock(Std(13, 7, 1, 40), 5),
        b12 ? Recoil(Pre(Std(14, 7, 1, 21), 16), 12, -15) : Std(14, 7, 0, 21),
        Std(15, 7, 1, 6),
        Std(16, 7, 1, 6),
        Grab(17),
        Std(18, 7, 1, 17),
    };
}
constexpr auto kRows11 = Join(Rows11(false), std::array<XHitRow, 1>{Knock(8)});
constexpr auto kRows12 = Join(Rows11(true), std::array<XHitRow, 1>{Knock(8)});

// Motions 13-16 and 19 of heroes 13, 14 and 16: no roll; 15 and 16 with sound 6.
constexpr std::array<XHitRow, 5> kQuiet13 = {Plain(13), Plain(14, 12), Plain(15, 7, 1, 6), Plain(16, 7, 1, 6),
                                             Knock(8)};

// Hero 13 and enemy 127: the enemy plays its sound where the hero plays 68. Motion 11 recoils on the
// attacker's frame 3, takes only its target's refusal on frame 8 and hops back there.
constexpr std::array<XHitRow, 3> Rows13(int iSound) {
    // The recoil belongs to frame 3 and the gate below to frame 8, so the two are set separately
    // on one row.
    XHitRow r11 = Recoil(Pre(Std(11, 7, 1, iSound), -1), 6, -10, 3);
    r11.iGateFrame = 8;
    // Or-ed in, so the flags that Std and the wrappers gave the row survive.
    r11.flags |= HOP;
    r11.hop = XRecoil{5, -3, -1, 0};
    // iSound reaches motions 11 and 12 only; motion 10 keeps sound 16 for the hero and the enemy
    // alike.
    return {Std(10, 7, 0, 16, Fx(FLASH13)), r11, Pre(Std(12, 7, 1, iSound, Fx(BURST13)), 16)};
}
// Three rows and the five quiet ones make eight: motions 10-16 and 19. There is no row for 17 or
// 18.
constexpr auto kRows13 = Join(Rows13(68), kQuiet13);
constexpr auto kRowsEnemy22 = Join(Rows13(21), kQuiet13);

// Enemy 128 uses this same array, so an edit here changes the reactions to both attackers.
constexpr auto kRows14 = Join(
    std::array<XHitRow, 4>{
        With(Std(10, 7, 0, 6, FxA(23, 130, -160, 25, 180, 110, FX_NO_SPIN)), ENDING),
        Std(11, 7, 0, 42, FxB(23, 25, FX_NO_SPIN)),
        Std(12, 7, 0, 42, FxB(23, 25, FX_NO_SPIN)),
        Grab(17),
    },
    kQuiet13);
// Does not join kQuiet13, because 15 and 16 leave the sound at its default here where the shared
// rows pass 6.
constexpr XHitRow kRows15[] = {
    With(Std(10, 8, 0, 16, FxA(27, 130, -190, 26, 180, 110)), ENDING | YZ0),
    Std(11, 10, 0, 17, FxB(27, 25)),
    With(Std(12, 7, 0, 17, FxB(27, 25)), GUARDBREAK),
    Plain(13),
    Plain(14, 12),
    Plain(15, 7, 1),
    Plain(16, 7, 1),
    Grab(18, GRAB_AIR),
    Knock(8),
};
constexpr auto kRows16 = Join(
    std::array<XHitRow, 4>{
        Std(10, 7, 0, 6, FxB(26, 27)),
        With(Std(11, 7, 0, 42, FxB(26, 27)), GUARDBREAK),
        Std(12, 7, 0, 16, FxB(26, 25)),
        Grab(17),
    },
    kQuiet13);

// The number is given twice because the first is pasted into names and keeps its leading zero,
// while the second is an integer id. As integers, 08 and 09 would be invalid octal literals.
// Further ids may follow, as 152 and 154 do for hero 15, whose dispatch rows ask for the check.
HERO_MEMBER(06, ON, kRows06, 6)
HERO_MEMBER(07, ON, kRows07, 7)
HERO_MEMBER(08, ON, kRows08, 8)
HERO_MEMBER(09, ON, kRows09, 9)
HERO_MEMBER(10, ON, kRows10, 10)
HERO_MEMBER(11, ON, kRows11, 11)
HERO_MEMBER(12, ON, kRows12, 12)
HERO_MEMBER(13, ON, kRows13, 13)
HERO_MEMBER(14, FIXED, kRows14, 14)
HERO_MEMBER(15, FIXED, kRows15, 15, 152, 154)
HERO_MEMBER(16, FIXED, kRows16, 16)
// The enemies that fight as heroes 13 and 14 react as those heroes' victims do.
constexpr int16_t kIdsEnemy22[] = {127};
// The 22 is the member's number, not the unit's: the dispatch maps types 120-127 to enemy members
// 15-22, so type 127 lands on 22.
constexpr XHitMember kEnemy22 = Member(kIdsEnemy22, ON, kRowsEnemy22, 0);
constexpr int16_t kIdsEnemy23[] = {128};
constexpr XHitMember kEnemy23 = Member(kIdsEnemy23, FIXED, kRows14, 0);

} // namespace

// These expand to the member functions whose addresses the dispatch tables take. Each number needs
// its kHero or kEnemy constant above.
HERO_HIT(06) HERO_HIT(07) HERO_HIT(08) HERO_HIT(09) HERO_HIT(10) HERO_HIT(11) HERO_HIT(12) HERO_HIT(13) HERO_HIT(14)
HERO_HIT(15) HERO_HIT(16) ENEMY_HIT(22) ENEMY_HIT(23)
