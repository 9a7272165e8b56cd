// The PVP lobby's rules: the shared tier table, league groups, caps and arrows, masks, win-rate bands,
// labels, streak bonuses, the stakes and the nickname store.
#include "ui/battle/SceneFixture.h"

#include "stage/CXGameUIStage.h"
#include "stage/PVPTierTable.h"
#include "state/CXFileIODeviceID.h"
#include "ui/lobby/pvp/PVPLobby.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace pvp_lobby;

namespace {

// Ties each row's index to the lookup by score: both the plain and the warned floor must give the
// row itself, and one point below the floor the row beneath. A changed floor therefore has to stay
// above the previous row's warned floor.
TEST(PVPTierTable, FloorsWarnedFloorsAndGold) {
    for (int t = 0; t < pvp_tiers::c_iTierCount; ++t) {
        const pvp_tiers::XPVPTier& row = pvp_tiers::c_XPVPTiers[t];
        EXPECT_EQ(CXGameUIStage::GetCurrentTierLv(row.iFloor), t);
        EXPECT_EQ(CXGameUIStage::GetCurrentTierLv(row.iFloorWarned), t);
        if (t > 0) {
            EXPECT_EQ(CXGameUIStage::GetCurrentTierLv(row.iFloor - 1), t - 1);
        }
    }
    EXPECT_EQ(pvp_tiers::DemotionLine(0), 0);
    EXPECT_EQ(pvp_tiers::DemotionLine(1), 470);
    EXPECT_EQ(pvp_tiers::DemotionLine(6), 3190);
    EXPECT_EQ(pvp_tiers::TierUpGold(2), 300);
    EXPECT_EQ(pvp_tiers::TierUpGold(6), 1500);
    // 6 is the last tier that pays. 7 is a special league's number without a row in the table, so
    // the answer has to be 0.
    EXPECT_EQ(pvp_tiers::TierUpGold(7), 0);
    // The special leagues have no tier row: no floor, and the player's own tier's points.
    for (int league : {7, 8, 9, 10, 11}) {
        EXPECT_EQ(pvp_tiers::LeagueFloor(league), 0) << league;
        // The second argument picks the row here: tier 3 gives 22 for each of these leagues, the
        // same win that the stakes below start from in league 3.
        EXPECT_EQ(pvp_tiers::LeagueRow(league, 3).iWin, 22) << league;
        EXPECT_STREQ(LeagueLabel(league), league == 7 ? "1,500m" : "? ? ?");
    }
    EXPECT_EQ(pvp_tiers::LeagueFloor(5), 2600);
    EXPECT_STREQ(LeagueLabel(0), "600m");
}

TEST(PVPLobbyRules, LeagueGroups) {
    const struct {
        int league, group;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {8, 0}, {9, 1}, {10, 2}, {7, -1}, {12, -1}};
    for (const auto& c : cases) EXPECT_EQ(LeagueGroup(c.league), c.group) << c.league;
    // The fixed seed makes league 11's random group repeatable. The twenty draws check the range 0
    // to 2, not that each group turns up.
    std::srand(3);
    for (int i = 0; i < 20; ++i) {
        const int g = LeagueGroup(11);
        EXPECT_TRUE(g >= 0 && g <= 2) << g;
    }
}

// Progress caps the league in two stages. Below 14 nothing above 2 is left; from 14 the ordinary
// leagues pass, while a special one falls to 4 until progress reaches 99. A league already under
// the cap, such as 0, is not raised.
TEST(PVPLobbyRules, LeagueCapsByProgress) {
    const struct {
        int league;
        int at13, at14, at98, at99;
    } cases[] = {
        {2, 2, 2, 2, 2}, {3, 2, 3, 3, 3}, {6, 2, 6, 6, 6}, {8, 2, 4, 4, 8}, {11, 2, 4, 4, 11}, {0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CappedLeague(c.league, 13), c.at13) << c.league;
        EXPECT_EQ(CappedLeague(c.league, 14), c.at14) << c.league;
        EXPECT_EQ(CappedLeague(c.league, 98), c.at98) << c.league;
        EXPECT_EQ(CappedLeague(c.league, 99), c.at99) << c.league;
    }
}

// The arrows walk a ring of 0 to 6. From special league 9 they enter the ring at its ends, 0 to
// the right and 6 to the left, rather than going on to 10 or 8.
TEST(PVPLobbyRules, ArrowsWrapAndLeaveTheSpecialLeagues) {
    EXPECT_EQ(NextLeague(0, -1), 6);
    EXPECT_EQ(NextLeague(6, 1), 0);
    EXPECT_EQ(NextLeague(3, 1), 4);
    EXPECT_EQ(NextLeague(9, 1), 0);
    EXPECT_EQ(NextLeague(9, -1), 6);
}

TEST(PVPLobbyRules, MasksAndWinRates) {
    const struct {
        int64_t points;
        const char* mask;
    } masks[] = {{0, "?"}, {9, "?"}, {10, "??"}, {99, "??"}, {100, "???"}, {999, "???"}, {1000, "?,???"},
                 {9999, "?,???"}, {10000, "??,???"}, {12345, "??,???"}, {500000, "??,???"}};
    // The mask shows only how many digits the points have, and stops growing at five: 500000 looks
    // like 12345.
    for (const auto& m : masks) EXPECT_EQ(MaskedPoints(m.points), m.mask) << m.points;
    // No games played must give 0, not a division by zero.
    EXPECT_FLOAT_EQ(WinRate(0, 0), 0);
    EXPECT_FLOAT_EQ(WinRate(1, 0), 100);
    EXPECT_FLOAT_EQ(WinRate(3, 1), 75);
    // The second argument is the league, whose band limits the shown rate: league 3 turns 90 into
    // 70 and 10 into 52.
    EXPECT_FLOAT_EQ(ClampWinRate(90, 3), 70);
    EXPECT_FLOAT_EQ(ClampWinRate(10, 3), 52);
    EXPECT_FLOAT_EQ(ClampWinRate(85, 6), 85);
    EXPECT_FLOAT_EQ(ClampWinRate(34.9f, 0), 35);
    EXPECT_FLOAT_EQ(ClampWinRate(90, 8), 90) << "special leagues are not clamped";
}

// The full bonus applies when the second and third arguments are equal. For a streak of 4, one
// tier above gives 12.5, half of 25; two above or one below gives nothing.
TEST(PVPLobbyRules, StreakBonusOfTheRewardLine) {
    EXPECT_FLOAT_EQ(StreakBonus(1, 3, 3), 0);
    EXPECT_FLOAT_EQ(StreakBonus(2, 3, 3), 10);
    EXPECT_FLOAT_EQ(StreakBonus(9, 3, 3), 50);
    EXPECT_FLOAT_EQ(StreakBonus(4, 4, 3), 12.5f) << "one tier above: half";
    EXPECT_FLOAT_EQ(StreakBonus(4, 5, 3), 0);
    EXPECT_FLOAT_EQ(StreakBonus(4, 2, 3), 0);
}

// In the cases d is tier minus league. The win adds up from parts: streak 3 against a stronger
// opponent at d = 0 is 22 + 5 + 12 = 39. At d = 1 the streak bonus is halved and rounded down, 15
// becoming 7, and -1 stands for no bonus. Unlike the reward line, d < 0 still earns the streak
// bonus.
TEST(PVPLobbyRules, Stakes) {
    const struct {
        int league, tier, streak;
        int64_t P, Q;
        int won, lost, bonus;
    } cases[] = {
        {3, 3, 0, 1600, 1600, 22, -22, -1},  // d = 0, even
        {3, 3, 0, 1600, 1700, 27, -22, -1},  // stronger opponent: +5 won
        {3, 3, 0, 1600, 1500, 22, -27, -1},  // weaker opponent: 5 more lost
        {3, 3, 2, 1600, 1600, 32, -22, 10},  // streaks 2, 3, 4+
        {3, 3, 3, 1600, 1700, 39, -22, 12},
        {3, 3, 9, 1600, 1600, 37, -22, 15},
        {4, 3, 2, 1600, 1600, 30, -22, 10},  // d < 0: the league's own row
        {2, 3, 0, 1600, 1700, 10, -30, -1},  // d = 1: 10 / 1, no opponent bonus
        {2, 3, 2, 1600, 1600, 15, -30, 5},
        {2, 3, 4, 1600, 1600, 17, -30, 7},
        {1, 3, 4, 1600, 1600, 5, -60, -1},   // d = 2: no streak bonus
        {8, 2, 0, 1100, 1100, 25, -20, -1},  // special league: the player's tier row
        {11, 6, 2, 3300, 3400, 25, -35, 10},
    };
    for (const auto& c : cases) {
        const XStakes k = GetStakes(c.league, c.tier, c.streak, c.P, c.Q);
        EXPECT_EQ(k.iWon, c.won) << c.league << " " << c.tier << " " << c.streak;
        EXPECT_EQ(k.iLost, c.lost) << c.league << " " << c.tier << " " << c.streak;
        EXPECT_EQ(k.iStreakBonus, c.bonus) << c.league << " " << c.tier << " " << c.streak;
    }
}

class PVPNicknameTest : public scene_test::SceneTest {};

TEST_F(PVPNicknameTest, StoredWhole127BytesAtACharacterBoundary) {
    CXFileIODeviceID& d = *IO().m_pXFileIODeviceID->GetClass();
    SetNickname("Neo");
    EXPECT_EQ(GetNickname(), "Neo");
    SetNickname("");
    EXPECT_EQ(GetNickname(), "Neo") << "an empty text keeps the nickname";
    // 42 three-byte characters and 14 more: 140 bytes, cut to 126 (the 43rd character would pass 127).
    std::string long_name;
    for (int i = 0; i < 42; ++i) long_name += "\xea\xb0\x80";
    long_name += std::string(14, 'a');
    // The extra character in front makes 43 three-byte characters. The last of them would end at
    // byte 129, so the cut has to fall back to 42 * 3 = 126.
    SetNickname(std::string("\xea\xb0\x80") + long_name);
    EXPECT_EQ(GetNickname().size(), 126u);
    EXPECT_EQ(d.strNickname[126], '\0');
    EXPECT_EQ(d.strNickname[127], '\0');
    // One-byte characters can fill the limit exactly, so here nothing is lost to a character
    // boundary.
    SetNickname(std::string(135, 'b'));
    EXPECT_EQ(GetNickname(), std::string(127, 'b'));
}

} // namespace
