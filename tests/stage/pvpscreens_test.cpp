// The PVP victory and defeat screens: when they leave, what a touch does, and what they show.
#include "PvPFixture.h"

#include "render/CXSystemFilesText.h"

namespace {

class PvPScreensTest : public pvp_test::PvPTest {
protected:
    void SetUp() override {
        PvPTest::SetUp();
        Battle(2, 400, 0, 120);
    }
    // A won battle on its result screen, settled from score 1200.
    void WonScreen(int winStreak) {
        Standing(1200, 2, 1000);
        Play().m_iGamePvPWinCount = winStreak - 1;
        P().m_iPVPOpponentScore = 2000;
        Won();
        S().m_iGameResultFrame = 1;
        S().SetGameClearPVP();
    }
    // A lost battle's game over at the frame the screen starts (the settlement of frame 1 done).
    void LostScreen() {
        Standing(1200, 2, 1000);
        Lost();
        Frame();
        S().m_iGameOverFrame = 60;
    }
    int LeftAtCounter(int limit) {
        for (int i = 0; i < limit && !View().IsNextView(); ++i) Frame();
        return View().IsNextView() ? S().m_iEnemyBaseCountDown : -1;
    }
};

TEST_F(PvPScreensTest, WonScreenLeavesAt211LostAt121) {
    WonScreen(1);
    EXPECT_EQ(LeftAtCounter(400), 211);
    EXPECT_EQ(P().m_iBasesPerSide, 0) << "through the battle restart";

    Fresh();
    LostScreen();
    EXPECT_EQ(LeftAtCounter(400), 121);
    EXPECT_EQ(S().m_bGameOverSet, 1) << "the loss settled on leaving";
}

TEST_F(PvPScreensTest, TouchLeavesOnlyFromCounter59) {
    WonScreen(1);
    Frames(20);
    Tap(568, 320);
    EXPECT_EQ(View().IsNextView(), 0);
    while (S().m_iEnemyBaseCountDown < 60) Frame();
    Tap(568, 320);
    EXPECT_EQ(View().IsNextView(), 1);
    EXPECT_LT(S().m_iEnemyBaseCountDown, 100);
}

TEST_F(PvPScreensTest, VictoryShowsTheScoreAndTwoOrThreePanels) {
    // First win: two panels at 568 -/+ 120; 1200 + 25 + 5 (a stronger opponent).
    WonScreen(1);
    DrawnFrame();
    const float y = 320 + 100;
    EXPECT_TRUE(Drawn("+30", 448 + 30, y + 55));
    EXPECT_TRUE(Drawn("1,200", 448 + 5, y + 103));
    EXPECT_TRUE(Drawn("1,230", 448 + 35, y + 103));
    EXPECT_GT(P().m_iBattlePVPReward, 400) << "the top row's bonus";
    EXPECT_TRUE(Drawn("+" + CXSystemFilesText::GetComma(P().m_iBattlePVPReward), 688, y + 55)) << "the reward panel";
    EXPECT_FALSE(Drawn("2", 768, y - 17));

    // Third win in a row: three panels at 568 - 200 + 200 k, the streak and its bonus in the third.
    Fresh();
    WonScreen(3);
    DrawnFrame();
    EXPECT_TRUE(Drawn("+40", 368 + 30, y + 55)) << "25 + 10 + 5";
    EXPECT_TRUE(Drawn("3", 768, y - 17));
}

TEST_F(PvPScreensTest, DefeatShowsTheLossAndTheConsolationGold) {
    Play().m_iGamePvPLoseCount = 0;
    P().m_iPVPOpponentScore = 0;
    const int64_t gold = Game().fGold;
    LostScreen();
    EXPECT_EQ(Game().fGold, gold + 120) << "the loss gold credited once";
    Frames(3);
    DrawnFrame();
    EXPECT_TRUE(Drawn("-25", 568 + 65, 340)) << "1200 - 20 - 5";
    EXPECT_TRUE(Drawn("+120", 568 + 5, 435));
}

} // namespace
