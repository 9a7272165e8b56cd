// The PVP settlement: tiers and the standing a run of wins and losses leaves, the ranking rows with their
// portraits and bonuses, and the gifts the loopback server receives.
#include "PvPFixture.h"

#include "state/CXFileIOGame.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using pvp_test::PvPTest;

// A border value belongs to the higher tier: 499 gives 0 and 500 gives 1. Negative scores count as
// tier 0, and tier 6 has no upper end.
TEST(PvPTiers, ScoreToTier) {
    const struct {
        int v, tier;
    } cases[] = {{-1, 0}, {0, 0}, {499, 0}, {500, 1}, {501, 1}, {999, 1}, {1000, 2}, {1999, 3}, {2000, 4},
                 {2599, 4}, {2600, 5}, {3199, 5}, {3200, 6}, {99999, 6}};
    for (const auto& c : cases) EXPECT_EQ(CXGameUIStage::GetCurrentTierLv(c.v), c.tier) << c.v;
}

// Tier and floor are stored beside the score and may disagree with it. A floor of 501 instead of
// 500 marks a warning: the score fell below the line once, and the next loss there demotes.
struct StandingCase {
    const char* name;
    int64_t score, tier, floor;
    int winStreak, loseStreak;
    int64_t opponent;    // the first opponent's score
    const char* results; // W and L in order
    int64_t wantScore, wantTier, wantFloor;
};

// The base gain of a win follows the stored tier, not the score: 470 at tier 1 gains 30, and 5 for
// the stronger opponent, giving 505, while 495 at tier 0 gains 35 and reaches 530.
TEST_F(PvPTest, StandingAfterWinsAndLosses) {
    const StandingCase cases[] = {
        // 990 - 20 x 0.5 - 5 x 0.5, truncated after each step.
        {"third loss against a weaker opponent", 990, 2, 1000, 0, 2, 0, "L", 977, 2, 1000},
        {"first drop below the line warns", 480, 1, 500, 0, 0, 480, "L", 470, 1, 501},
        {"second drop below the line demotes", 480, 1, 500, 0, 0, 480, "LL", 470, 0, 0},
        {"a win clears the warning", 470, 1, 501, 0, 0, 9999, "W", 505, 1, 500},
        {"promotion from 495", 495, 0, 0, 0, 0, 0, "W", 530, 1, 500},
        {"the cap", 99990, 0, 0, 0, 0, 0, "W", 99999, 1, 500},
        {"a loss never goes below zero", 3, 0, 0, 0, 0, 0, "L", 0, 0, 0},
        {"a stronger opponent adds 5", 3300, 6, 3200, 0, 0, 3301, "W", 3315, 6, 3200},
        // Floor one tier ahead: 10 points and the smaller streak bonus (second win in a row: 2).
        {"floor ahead by one", 1200, 1, 1000, 1, 0, 99999, "W", 1212, 1, 1000},
        // Two ahead: 10 / 2 and the streak ends.
        {"floor ahead by two", 1200, 0, 1000, 3, 0, 99999, "W", 1205, 0, 1000},
        {"a loss with the floor ahead by two", 1200, 0, 1000, 0, 3, 0, "L", 1170, 0, 1000},
    };
    for (const StandingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Standing(c.score, c.tier, c.floor);
        Play().m_iGamePvPWinCount = c.winStreak;
        Play().m_iGamePvPLoseCount = c.loseStreak;
        P().m_iPVPOpponentScore = c.opponent;
        for (const char* r = c.results; *r; ++r) {
            if (*r == 'W')
                S().SetPvPClearWin();
            else
                S().SetPvPClearLose();
        }
        EXPECT_EQ(Score(), c.wantScore);
        EXPECT_EQ(Tier(), c.wantTier);
        EXPECT_EQ(Floor(), c.wantFloor);
    }
}

// At tier 6 a win gives 10 points plus the streak bonus, so the six wins lead from 3200 to 3317.
// The medals column is the running total after each win, not the amount added; it stops at 3.
TEST_F(PvPTest, WinStreakBonusesMedalsAndTheNewBestTier) {
    Standing(3200, 6, 3200);
    P().m_iPVPOpponentScore = 0;
    Play().m_iGamePvPSupply = -2;
    const struct {
        int bonus, medals;
    } wins[] = {{0, -2}, {5, 0}, {10, 1}, {12, 2}, {15, 3}, {15, 3}};
    for (const auto& w : wins) {
        const int64_t before = Score();
        S().m_iPVPStreakBonus = 0;
        S().SetPvPClearWin();
        EXPECT_EQ(Score() - before, 10 + w.bonus);
        EXPECT_EQ(S().m_iPVPStreakBonus, w.bonus);
        EXPECT_EQ(Play().m_iGamePvPSupply, w.medals);
        EXPECT_EQ(S().m_iPVPScoreBefore, before);
    }
    EXPECT_EQ(Play().m_iGamePvPWinCount, 6);
    S().SetPvPClearLose();
    EXPECT_EQ(Play().m_iGamePvPWinCount, 0) << "a loss ends the streak";
    EXPECT_EQ(Play().m_iPVPNewBestTierFloor, 0) << "no new tier reached";

    // The loss above ended the streak; a plain win still carries 1990 over 2000. The new floor
    // beats the stored best of 1500, so it goes both to the save and to the play state.
    Standing(1990, 3, 1500);
    Word(OFS_OPTIONSEXT_PVP_BEST_TIER_FLOOR) = 1500;
    S().SetPvPClearWin();
    EXPECT_EQ(Tier(), 4);
    EXPECT_EQ(Word(OFS_OPTIONSEXT_PVP_BEST_TIER_FLOOR), 2000);
    EXPECT_EQ(Play().m_iPVPNewBestTierFloor, 2000);
}

// The held-back 15 points return before the result is applied, and only if the battle frame has
// left 0. A win then gives 500 + 15 + 30 + 5 = 550, a loss 500 + 15 - 15 = 500.
TEST_F(PvPTest, HeldBackLossComesBackOnlyAfterTheBattleRan) {
    Standing(500, 1, 500);
    Word(OFS_OPTIONSEXT_PVP_BEST_SCORE) = 510;
    P().m_iPVPOpponentScore = 99999;
    Play().m_iGamePvPPointsAdjust = -15;
    S().SetPvPClearWin();
    EXPECT_EQ(Score(), 500 + 30 + 5) << "the battle frame is 0: nothing returned";
    Standing(500, 1, 500);
    // The win above made the streak 1; left standing, it would add a streak bonus to the sum
    // expected below.
    Play().m_iGamePvPWinCount = 0;
    Scene().m_iBattleFrame = 100;
    S().SetPvPClearWin();
    EXPECT_EQ(S().m_iPVPScoreBefore, 515);
    EXPECT_EQ(Score(), 515 + 30 + 5);
    // The best rises from 510 to the returned 515 only; the 550 after the win is not in it.
    EXPECT_EQ(Word(OFS_OPTIONSEXT_PVP_BEST_SCORE), 515) << "the returned score is a best";
    Standing(500, 1, 500);
    S().SetPvPClearLose();
    EXPECT_EQ(S().m_iPVPScoreBefore, 515);
    EXPECT_EQ(Score(), 500) << "515 - 15";
}

TEST_F(PvPTest, RowsOfTwoFourAndSixParticipants) {
    for (int n : {2, 4, 6}) {
        SCOPED_TRACE(n);
        Fresh();
        Battle(n, 1000);
        Won();
        S().SetGameClearPVP();
        ASSERT_EQ(S().m_vGameRankingPVP.size(), static_cast<size_t>(n));
        ASSERT_NE(S().m_pGameRankingPVPMy, nullptr);
        EXPECT_EQ(S().m_pGameRankingPVPMy->iSide, 0);
        EXPECT_EQ(S().m_pGameRankingPVPMy->strName, "me");
        for (const CXGameRankingPVP* r : S().m_vGameRankingPVP) {
            EXPECT_EQ(r->bLost, r->iSide % 2) << r->iSide;
            EXPECT_EQ(r->iNation, 10 + r->iSide);
            EXPECT_EQ(r->iLevel, 4);
        }
    }
}

// The loss gold reaches the save, 40 + 250 = 290. The opponent's 1200 stands on its row alone.
TEST_F(PvPTest, LostBattlePaysTheLossGoldAndRowsShowIt) {
    Battle(2, 1000, 0, 250);
    Game().fGold = 40;
    Lost();
    S().SetGameClearPVP();
    EXPECT_EQ(Game().fGold, 290);
    EXPECT_EQ(Row(0)->bLost, 1);
    EXPECT_EQ(Row(0)->iRewardGold, 250);
    EXPECT_EQ(Row(1)->bLost, 0);
    EXPECT_EQ(Row(1)->iRewardGold, 1000 + 200) << "the winning opponent is the top row";
}

// A portrait is kept if its unit is in use in the army or stands in a new deck; otherwise the last
// unit in use replaces it, taken for the player from the second deck.
TEST_F(PvPTest, PortraitsMustBelongToTheParticipantsArmies) {
    Battle(4, 100);
    // Opponent 1: its portrait unit is not in its army; the last army unit in use stands in.
    Participant(1, "red", 0, 7);
    P().m_XGameVSPlayer[1][7].iLV = 0;
    P().m_XGameVSPlayer[1][20].iLV = 3;
    P().m_XGameVSPlayer[1][40].iLV = 3;
    // Opponent 3: an id beyond the 62-record army counts as not in use (its last unit in use is 3).
    Participant(3, "blue", 0, 90);
    // Ally 2: not in its army but in its new deck (unit type = id + 1): kept.
    Participant(2, "ally", 0, 11);
    P().m_XGameVSPlayer[2][11].iLV = 0;
    P().m_XGameNewDeck[2][4].iLV = 1;
    P().m_XGameNewDeck[2][4].iDeck[35] = 12;
    // The player: neither; the second deck's last unit type stands in.
    Participant(0, "me", 0, 30);
    // The first deck's 17 is no match for id 30, which would need 31. Of the two second decks the
    // later one wins, and its 26 is used as it is, not turned into an id.
    P().m_XGameVSPlayer[0][30].iLV = 0;
    P().m_XGameNewDeck[0][0].iLV = 1;
    P().m_XGameNewDeck[0][0].iDeck[35] = 17;
    P().m_XGameNewDeck02[0][2].iLV = 1;
    P().m_XGameNewDeck02[0][2].iDeck[35] = 25;
    P().m_XGameNewDeck02[0][5].iLV = 1;
    P().m_XGameNewDeck02[0][5].iDeck[35] = 26;
    Won();
    S().SetGameClearPVP();
    EXPECT_EQ(Row(1)->iPortraitID, 40);
    EXPECT_EQ(Row(3)->iPortraitID, 3);
    EXPECT_EQ(Row(2)->iPortraitID, 11);
    EXPECT_EQ(Row(0)->iPortraitID, 26);
}

// A winner's kills pay one gold each and one gem per full hundred. The top row's bonus reaches the
// player's reward only if the player holds that row, as in the second battle.
TEST_F(PvPTest, TopRowAndKillBonuses) {
    // The player's row on top: a fifth of the reward plus 2 % per fourth base level, then its kills.
    Battle(4, 1000, 50);
    Game().XUnitsB[3].fUnitLV = 5;
    World().m_iSideKills[0] = 30;
    World().m_iSideKills[2] = 2500; // kills count up to 1000
    World().m_iSideKills[1] = 70;   // the losers' kills give nothing
    Won();
    S().SetGameClearPVP();
    EXPECT_EQ(Sides(), (std::vector<int>{2, 0, 1, 3})) << "kills first";
    // The ally's row is on top: 0.2 x 1000 + 1000, then + 1000 kills; gems 0.2 x 50 + 50, then + 10.
    EXPECT_EQ(Row(2)->iRewardGold, 1200 + 1000);
    EXPECT_EQ(Row(2)->iRewardGems, 60 + 10);
    EXPECT_EQ(P().m_iBattlePVPReward, 1030) << "the player's own reward: only its kills";
    EXPECT_EQ(P().m_iBattleRewardGems, 50);
    EXPECT_EQ(Row(0)->iRewardGold, 1030);
    EXPECT_EQ(Row(3)->iRewardGold, 0);

    Fresh();
    Battle(2, 1000, 50);
    Game().XUnitsB[3].fUnitLV = 5;
    World().m_iSideKills[0] = 120;
    Won();
    S().SetGameClearPVP();
    EXPECT_EQ(Sides(), (std::vector<int>{0, 1}));
    // 1420 in all, the 100 being 2 % for each of five levels. The gems get the fifth but no level
    // share: 50 + 10, and 1 for 120 kills.
    EXPECT_EQ(P().m_iBattlePVPReward, 1000 + 200 + 100 + 120);
    EXPECT_EQ(P().m_iBattleRewardGems, 60 + 1);
    EXPECT_EQ(Row(0)->iRewardGold, P().m_iBattlePVPReward);
    EXPECT_EQ(Row(0)->iRewardGems, 61);
}

// A row's weight is gold + 100 x gems + kills, the kills counting only for winners. Equal weights
// fall back on the kills, then on the order the rows came in: in the last case all four weigh 10,
// so row 3 leads with its 10 kills and the rest keep 0, 1, 2.
TEST(PvPRankingRule, OrdersByKillsThenRewardTheSameWayEveryTime) {
    auto row = [](int side, int64_t kills, int gold, int gems, int lost) {
        auto* r = new CXGameRankingPVP();
        r->iSide = side;
        r->iKillCount = kills;
        r->iRewardGold = gold;
        r->iRewardGems = gems;
        r->bLost = lost;
        return r;
    };
    const struct {
        const char* name;
        std::vector<CXGameRankingPVP*> rows;
        std::vector<int> order;
    } cases[] = {
        {"kills first", {row(0, 0, 0, 0, 0), row(1, 10, 0, 0, 0)}, {1, 0}},
        {"the sums tie: kills ahead", {row(0, 0, 10, 0, 0), row(1, 10, 0, 0, 0)}, {1, 0}},
        {"the losers count no kills", {row(0, 50, 0, 0, 1), row(1, 0, 5, 0, 0)}, {1, 0}},
        {"a gem weighs 100 gold", {row(0, 0, 150, 0, 0), row(1, 0, 0, 2, 0)}, {1, 0}},
        {"equal rows keep their slot order",
         {row(0, 5, 5, 0, 0), row(1, 5, 5, 0, 0), row(2, 5, 5, 0, 0), row(3, 10, 0, 0, 0)},
         {3, 0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sorting twice shows a tie that flips on a second call; the reversed pass shows a result
        // that hangs on the input order.
        for (int pass = 0; pass < 3; ++pass) {
            std::vector<CXGameRankingPVP*> rows = c.rows;
            if (pass == 1) std::reverse(rows.begin(), rows.end());
            CXGameRankingPVP::Sort(rows);
            CXGameRankingPVP::Sort(rows);
            std::vector<int> order;
            for (const CXGameRankingPVP* r : rows) order.push_back(r->iSide);
            // Equal rows keep the order they came in, so reversed input has another result in that
            // one case.
            if (pass != 1 || std::string(c.name) != "equal rows keep their slot order") {
                EXPECT_EQ(order, c.order);
            }
        }
        // The passes sort copies of the pointer list; the rows themselves are freed once, here.
        for (CXGameRankingPVP* r : c.rows) delete r;
    }
}

// The opponent's rating stands 400 above the player's, and the option decides the step a win pays:
// 20, 100 or all 400. The rating restarts at 1000 in each pass, while the saved score keeps adding
// up, 700 + 520 = 1220.
TEST_F(PvPTest, WinRaisesTheOwnServerRatingByTheStrongerOpponent) {
    Battle(2, 100);
    Data().m_tGamePVPPlayer[1].fPVPRating = 1400;
    Data().m_tGamePVPSavedID[0].fPVPRating = 1000;
    Data().m_tGamePVPSavedID[0].uiPVPScore = 700;
    Data().m_tGamePVPSavedID[1].strUserID = "uid_red";
    const struct {
        int64_t option, step;
    } options[] = {{0, 20}, {1, 100}, {2, 400}};
    for (const auto& o : options) {
        SCOPED_TRACE(o.option);
        Word(OFS_OPTIONSEXT_PVP_OPTION) = o.option;
        Data().m_tGamePVPSavedID[0].fPVPRating = 1000;
        Data().m_bGameDataChanged = 0;
        S().ReleaseGameRankingPVP();
        Won();
        S().SetGameClearPVP();
        EXPECT_EQ(Data().m_tGamePVPSavedID[0].fPVPRating, 1000 + o.step);
        EXPECT_EQ(Data().m_bGameDataChanged, 1);
    }
    EXPECT_EQ(Data().m_tGamePVPSavedID[0].uiPVPScore, 700 + 20 + 100 + 400);
}

// The battle is lost, so the winning opponent is the one to be sent a gift, worth whole hundreds
// of the reward: 350 gold gives 3, 99 gives none. Gold and gems go in separate posts, each with
// its own place in the text.
TEST_F(PvPTest, GiftsReachTheLoopbackServer) {
    ASSERT_TRUE(server.Ok());
    const std::string longID(70, 'x');
    const struct {
        const char* name;
        int gold, gems, giftFlag;
        std::string userID;
        std::vector<std::string> bodies; // the gift texts posted, in order
    } cases[] = {
        {"gold 350 posts 3", 350, 0, 1, "uid_red", {"uid_red.txt", "0, 0, 3, 0, 0, "}},
        {"gold and gems post twice", 1000, 250, 1, "uid_red", {"0, 0, 10, 0, 0, ", "0, 0, 0, 2, 0, "}},
        {"gold 99 posts nothing", 99, 0, 1, "uid_red", {}},
        {"no gift flag posts nothing", 1000, 0, 0, "uid_red", {}},
        {"a 70-character id posts nothing", 1000, 0, 1, longID, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        server.Clear();
        Battle(2, c.gold, c.gems);
        Participant(1, "red", 0, 3, c.giftFlag).strUserID = c.userID;
        Lost();
        S().SetGameClearPVP();
        const size_t posts = c.gems != 0 ? 2 : c.bodies.empty() ? 0 : 1;
        std::string bodies;
        size_t gifts = 0;
        // With no post expected it still asks for one, under the small limit of 500, to give a
        // stray post time to show.
        for (const auto& r : Logged(posts == 0 ? 1 : posts, posts == 0 ? 500 : 120000))
            if (r.target.find("game_giftpvp/_Create_File.php") != std::string::npos) {
                ++gifts;
                bodies += r.body;
            }
        EXPECT_EQ(gifts, posts);
        for (const std::string& part : c.bodies) EXPECT_NE(bodies.find(part), std::string::npos) << part;
    }
}

} // namespace
