// Hit reactions to heroes 17-25, to enemy 129 (whose rows are hero 17's with effects by facing),
// and the forwarders of heroes 26-45.
#include "battle/damage/reactions/XHitRows.h"

#include <algorithm>
#include <initializer_list>

namespace {

using namespace hit_reaction;
using namespace hit_reaction::rows;

// Motions 15, 16, 17 and 19 of heroes 17, 18, 19 and 24 and of enemy 129; fl is the effects' sign rule.
constexpr std::array<XHitRow, 4> Tail17(uint8_t fl) {
    return {
        Plain(15, 7, 1, -1, FxA(25, 150, -170, 26, 200, 165, fl)),
        Plain(16, 7, 1, -1, FxA(25, 150, -170, 26, 200, 165, fl)),
        Grab(17, GRAB_GROUND, 68, FxA(25, 150, -170, 27, 200, 165, fl)),
        Knock(-1, FxA(25, 150, -170, 26, 200, 165, fl)),
    };
}
// Motions 10-13 of hero 17 and enemy 129; the hero breaks the guard on 13 first.
constexpr std::array<XHitRow, 4> Head17(uint8_t fl, uint32_t guard13) {
    return {
        With(Plain(10, 7, 0, 16, FxA(25, 120, -190, 26, 160, 165, fl)), SHOT_TARGET),
        With(Std(11, 7, 0, 17, FxA(25, 150, -170, 26, 200, 165, fl)), SHOT_TARGET),
        Stun(Low(12, SHOT_TARGET, 8, FxB(25, 27)), 30),
        With(Std(13, 7, 0, 17, FxB(25, 27)), SHOT_TARGET | guard13),
    };
}
constexpr auto kTail17 = Tail17(FX_DIR);
constexpr auto kRows17 = Join(Head17(FX_DIR, GUARDBREAK), kTail17);
constexpr auto kRowsEnemy24 = Join(Head17(0, 0), Tail17(0));
constexpr auto kRows18 = Join(
    std::array<XHitRow, 1>{With(Plain(10, 7, 0, 68, FxC(25, 0, 5, 10)), SHOT_TARGET | LAUNCH)}, kTail17);
constexpr auto kRows19 = Join(std::array<XHitRow, 1>{Blk(10, BURN, 21, FxC(25, 0, 1))}, kTail17);
constexpr auto kRows24 =
    Join(std::array<XHitRow, 1>{With(Std(10, 7, 0, 16, FxA(26, 100, -200, 25, 150, 150)), ENDING)}, kTail17);

// Heroes 20, 21, 23 and 25: 23 differs from 20 in the first effect, 21 (and 25) breaks the guard on 11 too.
constexpr std::array<XHitRow, 2> Rows20(int iFxMotion, uint32_t guard11) {
    return {
        With(Plain(10, 7, 0, 21, FxC(iFxMotion, 0, 1)), GUARDBREAK | SHOT_TARGET),
        With(Plain(11, 7, 0, 21, FxC(iFxMotion, 0, 1)), SHOT_TARGET | guard11),
    };
}
constexpr auto kRows20 = Rows20(25, 0);
constexpr auto kRows21 = Rows20(25, GUARDBREAK);
constexpr auto kRows23 = Rows20(26, 0);

// A launch that also knocks down, unless a shield takes the shot.
constexpr XHitRow kRows22[] = {With(Plain(10, 7, 0, 68, FxC(25, 1, 5, 10)), SHOT_TARGET | LAUNCH | LAUNCH_DOWN)};

HERO_MEMBER(17, FIXED, kRows17, 17)
HERO_MEMBER(18, FIXED, kRows18, 18)
HERO_MEMBER(19, FIXED, kRows19, 19)
HERO_MEMBER(22, FIXED, kRows22, 22)
HERO_MEMBER(24, FIXED, kRows24, 24)
constexpr int16_t kIds20[] = {20}, kIds21[] = {21}, kIds23[] = {23}, kIds25[] = {25};
constexpr XHitMember kHero20 = Member(kIds20, FIXED, kRows20, 0, 1);
constexpr XHitMember kHero21 = Member(kIds21, FIXED, kRows21, 0, 1);
constexpr XHitMember kHero23 = Member(kIds23, FIXED, kRows23, 0, 1);
constexpr XHitMember kHero25 = Member(kIds25, FIXED, kRows21, 0, 1);
// Enemy 129 answers only its own id, whatever the check says.
constexpr int16_t kIdsEnemy24[] = {129};
constexpr XHitMember kEnemy24 = Member(kIdsEnemy24, FIXED, kRowsEnemy24, 1);

bool IsType(const CXObj* a, int iType) {
    const auto* p = ObjCast<const CXPlayer>(a);
    return p && p->m_iType == iType;
}

} // namespace

HERO_HIT(17) HERO_HIT(18) HERO_HIT(19) HERO_HIT(20) HERO_HIT(21) HERO_HIT(22) HERO_HIT(23) HERO_HIT(24) HERO_HIT(25)
ENEMY_HIT(24)

// The forwarders of heroes 26-45 to the members the dispatch calls for them directly; nothing calls these.
#define HERO_FORWARD(n, target)                                                                                      \
    void CXPlayer::SetPlayerHit##n(CXObj* a, CXShoot* s, float d, int& m) {                                         \
        if (IsType(a, n)) target(a, s, d, m, 0);                                                                     \
    }
HERO_FORWARD(26, SetEnemyHit24)
HERO_FORWARD(27, SetEnemyHit25)
HERO_FORWARD(28, SetEnemyHit60)
HERO_FORWARD(29, SetEnemyHit61)
HERO_FORWARD(30, SetEnemyHit16)
HERO_FORWARD(31, SetEnemyHit19)
HERO_FORWARD(32, SetEnemyHit70)
HERO_FORWARD(33, SetEnemyHit17)
HERO_FORWARD(34, SetEnemyHit09)
HERO_FORWARD(35, SetEnemyHit18)
HERO_FORWARD(36, SetEnemyHit26)
HERO_FORWARD(37, SetEnemyHit51)
HERO_FORWARD(38, SetEnemyHit32)
HERO_FORWARD(39, SetEnemyHit27)
HERO_FORWARD(40, SetEnemyHit28)
HERO_FORWARD(41, SetEnemyHit29)
HERO_FORWARD(42, SetEnemyHit30)
HERO_FORWARD(43, SetEnemyHit31)
HERO_FORWARD(44, SetEnemyHit105)
HERO_FORWARD(45, SetPlayerHit13)
#undef HERO_FORWARD
