// Hit reactions to heroes 46-57 and 59-62: they share motions 13-19 and differ on 10-12.
#include "battle/damage/reactions/XHitRows.h"

namespace {

using namespace hit_reaction;
using namespace hit_reaction::rows;

// Motions 13-19: the frame-5 knock-down, the recoil with its sound (62: its own) and the plain rest.
constexpr std::array<XHitRow, 7> Tail(int iRecoilSound, int iLimit, float fVolume) {
    return {
        ComboKnock(Std(13, 7, 1, 40), 5),
        Recoil(Pre(Std(14, 7, 1, 21), iRecoilSound, iLimit, fVolume), 12, -15, -1, 1),
        Std(15, 7, 1, 6),
        Std(16, 7, 1, 6),
        Grab(17),
        Std(18, 7, 1, 17),
        Knock(8),
    };
}
constexpr auto kTail = Tail(21, 0, 0.5f);

// The knock-down one in five, on the attacker's frames 15-17 only.
constexpr XHitRow kLate10 = At35(Std(10, 7, 0, 21), 20, 15, 17);

// 47, 53 and 57; 54 without the late knock-down on 10, 48 as 54 with 30 on 11, 52 with the guard break on 11.
constexpr std::array<XHitRow, 3> Rows47(bool bLate10, int iKnock11, uint32_t guard11) {
    return {
        bLate10 ? kLate10 : Std(10, 7, 0, 21),
        With(At35(Std(11, 7, 0, 17), iKnock11), guard11),
        With(Std(12, 7, 1, 21), FINISHER),
    };
}
constexpr auto kRows47 = Join(Rows47(true, 20, 0), kTail);
constexpr auto kRows48 = Join(Rows47(false, 30, 0), kTail);
constexpr auto kRows52 = Join(Rows47(true, 20, GUARDBREAK), kTail);
constexpr auto kRows54 = Join(Rows47(false, 20, 0), kTail);

// The grab of the attacker's frame 4; on other frames a blow that knocks down one in five.
constexpr XHitRow kGrab4 = GrabOnFrame(At35(Std(12, 7, 0, 17), 20), 4);

// 60, and 56 as 60 without its effects.
constexpr std::array<XHitRow, 3> Rows60(bool bFx) {
    return {
        Std(10, 7, 0, 21, bFx ? FxB(26, 27) : XHitFx{}),
        With(At35(Std(11, 7, 0, 17, bFx ? FxB(26, 27) : XHitFx{}), 20), GUARDBREAK),
        kGrab4,
    };
}
constexpr auto kRows56 = Join(Rows60(false), kTail);
constexpr auto kRows60 = Join(Rows60(true), kTail);

// 55 freezes on 11, 59 shocks there: the plain branch knocks down one in five, four in five on frame 44.
constexpr XHitRow kShock11 = At35(Std(11, 7, 0, 17), 20, -1, -1, 80);
constexpr std::array<XHitRow, 3> Rows55(Block b11) {
    XHitRow r11 = kShock11;
    r11.block = b11;
    if (b11 == FREEZE) r11.iKnockAt44 = 0;
    return {Std(10, 7, 0, 21), r11, At35(Std(12, 7, 0, 17), 20)};
}
constexpr auto kRows55 = Join(Rows55(FREEZE), kTail);
constexpr auto kRows59 = Join(Rows55(SHOCK), kTail);

constexpr auto kRows46 = Join(
    std::array<XHitRow, 3>{
        Std(10, 7, 0, 21),
        With(At35(Std(11, 7, 0, 17), 20), LEAVE39 | BURN46),
        At35(Std(12, 7, 0, 17), 20),
    },
    kTail);
constexpr auto kRows49 = Join(
    std::array<XHitRow, 3>{
        Std(10, 7, 0, 21),
        With(At35(Std(11, 7, 0, 17), 20), GUARDBREAK),
        At35(Std(12, 7, 0, 17), 30),
    },
    kTail);
constexpr auto kRows50 =
    Join(std::array<XHitRow, 3>{kLate10, At35(Std(11, 7, 0, 17), 20, -1, -1, 80), kGrab4}, kTail);
constexpr auto kRows51 = Join(
    std::array<XHitRow, 3>{
        Std(10, 7, 0, 21, FxB(22, 25)),
        Std(11, 7, 0, 21, FxB(22, 27)),
        [] {
            XHitRow r = With(At35(Std(12, 7, 0, 17, FxB(22, 27)), 20, -1, -1, 80), GUARDBREAK);
            r.block = SHOCK;
            return r;
        }(),
    },
    kTail);

// 61 has no case for 12; 62 plays sound 16 (three copies, full volume) on 10 and before the recoil.
constexpr std::array<XHitRow, 9> Rows61(int iSound, int iLimit, float fVolume) {
    const auto t = Tail(iSound, iLimit, fVolume);
    return {
        Sound(Std(10, 7, 0, iSound), iLimit, fVolume), At35(Std(11, 7, 0, 17), 20), t[0], t[1], t[2], t[3], t[4], t[5],
        t[6],
    };
}
constexpr auto kRows61 = Rows61(21, 0, 0.5f);
constexpr auto kRows62 = Rows61(16, 3, 1.0f);

HERO_MEMBER(46, ON, kRows46, 46)
HERO_MEMBER(47, ON, kRows47, 47)
HERO_MEMBER(48, ON, kRows48, 48)
HERO_MEMBER(49, ON, kRows49, 49)
HERO_MEMBER(50, ON, kRows50, 50)
HERO_MEMBER(51, ON, kRows51, 51)
HERO_MEMBER(52, ON, kRows52, 52)
HERO_MEMBER(53, ON, kRows47, 53)
HERO_MEMBER(54, ON, kRows54, 54)
HERO_MEMBER(55, ON, kRows55, 55)
HERO_MEMBER(56, ON, kRows56, 56)
HERO_MEMBER(57, ON, kRows47, 57)
HERO_MEMBER(59, ON, kRows59, 59)
HERO_MEMBER(60, ON, kRows60, 60)
HERO_MEMBER(61, ON, kRows61, 61)
HERO_MEMBER(62, ON, kRows62, 62)

} // namespace

HERO_HIT(46) HERO_HIT(47) HERO_HIT(48) HERO_HIT(49) HERO_HIT(50) HERO_HIT(51) HERO_HIT(52) HERO_HIT(53) HERO_HIT(54)
HERO_HIT(55) HERO_HIT(56) HERO_HIT(57) HERO_HIT(59) HERO_HIT(60) HERO_HIT(61) HERO_HIT(62)
