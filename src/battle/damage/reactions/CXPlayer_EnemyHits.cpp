// Hit reactions to enemies that use only plain blocks, the forwarders to hero members, and the jump-back
// test of the enemy attack patterns.
#include "battle/damage/reactions/XHitRows.h"

#include <algorithm>
#include <initializer_list>

namespace {

using namespace hit_reaction;
using namespace hit_reaction::rows;

// A plain row with the third argument of Plain fixed at 0 and the flags laid on top. The first
// argument is the attacker's motion, and a sound of -1 means none.
constexpr XHitRow Std(int m, float k, uint32_t flags = 0, int sound = -1) {
    return With(Plain(m, k, 0, sound), flags);
}

// Rows shared by several members: members with one body share their rows.
constexpr XHitRow kPlain10[] = {Std(10, 7)};
// This differs from kPlain10 by its second row, which also answers motion 11.
constexpr XHitRow kPlain01[] = {Std(10, 7), Std(11, 7)};
constexpr XHitRow kShot56[] = {Std(10, 6, SHOT_TARGET)};
// The kBody11, kBody14 and kBody15 tables share the motion 15 row and differ only in motion 10:
// plain, with SHOT_TARGET, or with sound 40. kBody41 is the last of these without motion 15.
constexpr XHitRow kBody11[] = {Std(15, 7), Std(10, 6)};
constexpr XHitRow kBody14[] = {Std(15, 7), Std(10, 6, SHOT_TARGET)};
constexpr XHitRow kBody15[] = {Std(15, 7), Std(10, 6, 0, 40)};
constexpr XHitRow kBody41[] = {Std(10, 6, 0, 40)};
constexpr XHitRow kBody21[] = {Std(11, 7, 0, 17), Sound(Std(10, 6, SHOT_TARGET, 13), 3, 1)};
constexpr XHitRow kLow[] = {Low()};
constexpr XHitRow kLow71[] = {Low(10, SHOT_TARGET)};
constexpr XHitRow kLow72[] = {Low(10, CHANGE16)};

// Each entry gives the member number, the check mode, the row table and then the enemy types it
// answers. The first type is the member number plus 105, as in 01 and 106 or 139 and 244; further
// types follow no such rule. A table is shared by every member naming it, so a row edited for one
// enemy changes the others; give an enemy its own table when only it should differ.
ENEMY_MEMBER(01, FIXED, kPlain01, 106)
ENEMY_MEMBER(28, ON, kPlain01, 133, 179)
ENEMY_MEMBER(32, ON, kBody11, 137, 193)
ENEMY_MEMBER(02, FIXED, kPlain10, 107)
ENEMY_MEMBER(03, FIXED, kPlain10, 108)
ENEMY_MEMBER(05, FIXED, kPlain10, 110)
ENEMY_MEMBER(55, FIXED, kPlain10, 160)
ENEMY_MEMBER(57, FIXED, kPlain10, 162)
ENEMY_MEMBER(58, FIXED, kPlain10, 163)
ENEMY_MEMBER(64, FIXED, kPlain10, 169)
ENEMY_MEMBER(66, FIXED, kPlain10, 171)
ENEMY_MEMBER(81, FIXED, kPlain10, 186)
ENEMY_MEMBER(33, FIXED, kPlain10, 138, 139)
ENEMY_MEMBER(67, ON, kPlain10, 172)
ENEMY_MEMBER(56, FIXED, kShot56, 161)
ENEMY_MEMBER(11, FIXED, kBody11, 116)
ENEMY_MEMBER(12, FIXED, kBody11, 117)
ENEMY_MEMBER(13, FIXED, kBody11, 118, 153, 180)
ENEMY_MEMBER(37, ON, kBody11, 142, 151)
ENEMY_MEMBER(38, ON, kBody11, 143)
ENEMY_MEMBER(39, ON, kBody11, 144)
ENEMY_MEMBER(125, ON, kBody11, 230)
ENEMY_MEMBER(126, ON, kBody11, 231, 232, 233, 234, 235, 236)
ENEMY_MEMBER(132, ON, kBody11, 237, 238, 239, 240, 241, 243)
ENEMY_MEMBER(137, ON, kBody11, 242)
ENEMY_MEMBER(139, ON, kBody11, 244, 245, 246, 247)
ENEMY_MEMBER(14, FIXED, kBody14, 119, 150)
ENEMY_MEMBER(15, ON, kBody15, 120, 140)
ENEMY_MEMBER(41, ON, kBody41, 146)
ENEMY_MEMBER(42, ON, kBody41, 147)
ENEMY_MEMBER(21, ON, kBody21, 126)
ENEMY_MEMBER(59, FIXED, kLow, 164)
ENEMY_MEMBER(62, FIXED, kLow, 167)
ENEMY_MEMBER(68, FIXED, kLow, 173)
ENEMY_MEMBER(71, FIXED, kLow71, 176)
ENEMY_MEMBER(72, FIXED, kLow72, 177)

bool AnyOf(int v, std::initializer_list<int> l) {
    // A linear search, enough for the short type lists of the forwarders. Type 196 is found in the
    // list of SetEnemyHit90 and goes on to SetPlayerHit01, while 198 is not and leaves m untouched
    // there.
    return std::find(l.begin(), l.end(), v) != l.end();
}

// Both ends belong to the range, so In(t, 24, 27) covers 24, 25, 26 and 27.
bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

} // namespace

// Every member in the table list above has its ENEMY_HIT here, outside the unnamed namespace. A
// new enemy needs an entry in both lists.
ENEMY_HIT(01) ENEMY_HIT(02) ENEMY_HIT(03) ENEMY_HIT(05) ENEMY_HIT(11) ENEMY_HIT(12) ENEMY_HIT(13) ENEMY_HIT(14)
ENEMY_HIT(15) ENEMY_HIT(21) ENEMY_HIT(33) ENEMY_HIT(37) ENEMY_HIT(38) ENEMY_HIT(39) ENEMY_HIT(41) ENEMY_HIT(42)
ENEMY_HIT(55) ENEMY_HIT(56) ENEMY_HIT(57) ENEMY_HIT(58) ENEMY_HIT(59) ENEMY_HIT(62) ENEMY_HIT(64) ENEMY_HIT(66)
ENEMY_HIT(67) ENEMY_HIT(68) ENEMY_HIT(71) ENEMY_HIT(72) ENEMY_HIT(81) ENEMY_HIT(125) ENEMY_HIT(126) ENEMY_HIT(132)
ENEMY_HIT(137) ENEMY_HIT(139) ENEMY_HIT(28) ENEMY_HIT(32)

// Forwarders to hero members for the hero-shaped enemy types; the dispatch calls the hero members itself.
#define ENEMY_FORWARD(n, hero, ...)                                                                                  \
    void CXPlayer::SetEnemyHit##n(CXObj* a, CXShoot* s, float d, int& m, int /*c*/) {                               \
        const auto* p = ObjCast<const CXPlayer>(a);                                                            \
        if (p && AnyOf(p->m_iType, {__VA_ARGS__})) SetPlayerHit##hero(a, s, d, m, 0);                                \
    }
ENEMY_FORWARD(90, 01, 195, 196, 197)
ENEMY_FORWARD(93, 02, 198, 199, 200)
ENEMY_FORWARD(96, 03, 201, 202)
ENEMY_FORWARD(98, 04, 203, 204, 209)
ENEMY_FORWARD(100, 06, 205, 206)
ENEMY_FORWARD(102, 07, 207, 208)
#undef ENEMY_FORWARD

int CXPlayer::IsEnableStateJumpBack() {
    // A chain of refusals: a single match ends the test with 0, and only a unit that passes them
    // all may jump back. The tests look at this unit alone and take no target.
    if (m_bBoss || m_bBoss2) return 0;
    if (IsEnableUnderUnit()) return 0;
    if (m_fHoldRange != 0 || m_bNoJumpBack || m_iInfected != 0) return 0;
    // Weight 100 still passes; only heavier units are held back.
    if (m_fWeight > 100) return 0;
    if (m_iPlayerType == 1 || m_iPlayerType == 2) return 0;
    const int t = m_iType;
    // These types never jump back, whatever their state. The ranges include their ends: 114 is
    // refused, while 115 is in no entry and passes.
    if (t == 18 || t == 19 || t == 22 || In(t, 24, 27) || t == 30 || t == 36 || t == 38 || In(t, 106, 114) ||
        t == 120 || t == 121 || t == 123 || t == 126 || t == 130 || t == 131 || t == 137 || t == 140 ||
        In(t, 142, 149) || t == 151 || In(t, 155, 163) || t == 174 || t == 182 || t == 184 || t == 193 ||
        In(t, 230, 247))
        return 0;
    return 1;
}
