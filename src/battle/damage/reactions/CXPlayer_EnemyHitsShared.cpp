// Hit reactions to the enemies whose attack patterns heroes 27-44 share: the enemy ids test their id, the
// heroes reach the same members with the check off.
#include "battle/damage/reactions/XHitRows.h"

namespace {

using namespace hit_reaction;
using namespace hit_reaction::rows;

// 60 and 61: 61 plays no sound on motions 15 and 16.
constexpr std::array<XHitRow, 4> Rows60(int iSound1516) {
    return {With(Plain(10, 7, 1, 40), ROLL), Plain(15, 7, 1, iSound1516), Plain(16, 7, 1, iSound1516), Knock(8)};
}
constexpr auto kRows60 = Rows60(6);
constexpr auto kRows61 = Rows60(-1);

constexpr XHitRow kRows09[] = {
    With(Stun(Plain(10, 6, 0, 40), 10), CRIT1), Plain(15, 7, 1, 6), Plain(16, 7, 1, 6), Knock(8),
};
constexpr XHitRow kRows16[] = {With(Plain(10, 6), CRIT1), Plain(15)};
constexpr XHitRow kRows17[] = {
    With(Stun(Plain(10, 6, 0, 40), 10), KIND2),
    With(Stun(Plain(11, 6, 0, 40), 10), KIND2 | CRIT1),
    Plain(15, 7, 1, 6),
    Plain(16, 7, 1, 6),
    Knock(8),
};
// GRAB8: the grab on the attacker's frame 8; on its other frames the blow knocks down one in five.
constexpr XHitRow kRows18[] = {
    With(Plain(10, 6), KIND2 | CRIT1),
    GrabOnFrame(At35(Std(11, 7, 0, 17), 20), 8),
};
constexpr XHitRow kRows19[] = {Blk(10, ELEC_S, 17), Plain(15, 7, 0, 6), Plain(16, 7, 1, 6), Knock(8)};
constexpr XHitRow kRows70[] = {Blk(10, ELEC_E), Plain(15, 7, 1, 6), Plain(16, 7, 1, 6), Knock(8)};
constexpr XHitRow kRows25[] = {
    With(Sound(Stun(Knock(13, {}, 10), 30), 3, 1), SHOT_TARGET),
    Plain(11, 7, 0, 8),
};
constexpr XHitRow kRows26[] = {With(Knock(-1, {}, 10), SHOT_TARGET), Plain(11)};
// Type 178 knocks down on its frame 9.
constexpr XHitRow kRows27[] = {
    [] {
        XHitRow r = At35(Plain(10), 100, 9, 9);
        r.iKnockType = 178;
        return r;
    }(),
    Plain(11),
};
constexpr XHitRow kRows29[] = {Pre(With(Knock(-1, {}, 10), RUSH), 16), Plain(11)};
constexpr XHitRow kRows31[] = {Blk(10, FIRE), Knock(-1, {}, 11)};
constexpr XHitRow kRows51[] = {Frame(With(Plain(10, 7, 0, 16), SHOT_TARGET | LAUNCH51), 0), Plain(11)};
constexpr XHitRow kRows105[] = {Knock(-1, {}, 10)};

ENEMY_MEMBER(09, ON, kRows09, 114)
ENEMY_MEMBER(16, ON, kRows16, 121)
ENEMY_MEMBER(17, ON, kRows17, 122)
ENEMY_MEMBER(18, ON, kRows18, 123)
ENEMY_MEMBER(19, ON, kRows19, 124)
ENEMY_MEMBER(25, ON, kRows25, 130)
ENEMY_MEMBER(26, ON, kRows26, 131)
ENEMY_MEMBER(27, ON, kRows27, 132, 178)
ENEMY_MEMBER(29, ON, kRows29, 134, 182)
ENEMY_MEMBER(30, ON, kRows29, 135, 183)
ENEMY_MEMBER(31, ON, kRows31, 136)
ENEMY_MEMBER(51, ON, kRows51, 156)
ENEMY_MEMBER(52, ON, kRows51, 157)
ENEMY_MEMBER(60, ON, kRows60, 165)
ENEMY_MEMBER(61, ON, kRows61, 166)
ENEMY_MEMBER(70, ON, kRows70, 175)
ENEMY_MEMBER(105, ON, kRows105, 210)

} // namespace

ENEMY_HIT(09) ENEMY_HIT(16) ENEMY_HIT(17) ENEMY_HIT(18) ENEMY_HIT(19) ENEMY_HIT(25) ENEMY_HIT(26) ENEMY_HIT(27)
ENEMY_HIT(29) ENEMY_HIT(30) ENEMY_HIT(31) ENEMY_HIT(51) ENEMY_HIT(52) ENEMY_HIT(60) ENEMY_HIT(61) ENEMY_HIT(70)
ENEMY_HIT(105)
