// The arcade end screen: the continue offer after a loss (the first battle of a run, the price, the
// answer and the count-down) and the score table after a win.
#include "PvPFixture.h"

#include "state/CXFileIOGame.h"
#include "ui/battle/CXGameUIPopUp.h"

#include <string>
#include <vector>

namespace {

// A loss is entered through m_iGameOverFrame and a win through m_iGameResultFrame, both written by
// hand, so no case has to play a battle to its end.
class ArcadeTest : public pvp_test::PvPTest {
protected:
    void SetUp() override {
        PvPTest::SetUp();
        P().m_iGameMode = ID_BATTLEMODE_ARCADE;
        P().m_iBasesPerSide = 1;
        Participant(0, "me", 0);
        Participant(1, "champion", 0);
    }
    // A lost arcade battle, battle `plays` of its run, at the frame the game over hands on.
    void LoseBattle(int plays, int64_t gold) {
        Data().m_iGameArcadePlayCount = plays;
        Game().fGold = gold;
        // The settlement credits half of this, so each loss below expects 40 on top of the gold it
        // started with.
        World().m_fGetGold = 80;
        // Frame 1 settles the loss, so the run's count and both gold amounts have to be in place
        // before it. The jump to 120 then skips the wait, and the caller's next Frame takes the
        // arcade step.
        S().m_iGameOverFrame = 1;
        Frame(); // the settlement of frame 1
        S().m_iGameOverFrame = 120;
    }
    // Finds the continue question by its id, 20, and skips empty slots in the list. Null means
    // that no question is open, which the tests use as a result of its own.
    CXGameUIPopUp* ContinueQuestion() {
        for (CXGameUIPopUp* p : host->host->m_vecPopUp)
            if (p && p->m_iID == 20) return p;
        return nullptr;
    }
};

TEST_F(ArcadeTest, FirstBattleOfARunEndsTheRunWithoutAnOffer) {
    LoseBattle(1, 500);
    Frame();
    EXPECT_EQ(P().m_iReturnArcade, 1);
    EXPECT_EQ(Data().m_iGameArcadePlayCount, 0);
    EXPECT_EQ(S().m_bGameOverSet, 1);
    EXPECT_EQ(ContinueQuestion(), nullptr);
    EXPECT_EQ(Game().fGold, 500 + 40) << "half the battle's gold";
}

TEST_F(ArcadeTest, TheOfferNeedsAHundredGoldAndYesBuysTheContinue) {
    LoseBattle(4, 99);
    Frame();
    EXPECT_EQ(S().m_bArcadeContinueEnd, 1) << "99 gold: no offer";
    EXPECT_EQ(Data().m_iGameArcadePlayCount, 0);

    Fresh();
    LoseBattle(4, 100);
    // The offer opens at frame 30, so 32 frames are enough to have it in the list.
    Frames(32);
    CXGameUIPopUp* question = ContinueQuestion();
    ASSERT_NE(question, nullptr) << "offered at frame 30";
    EXPECT_EQ(P().m_iReturnArcade, 0);
    // Result 1 is the yes. OnCheckPopUp hands it on without a touch, and the run's count and gold
    // are checked one frame later.
    question->m_iResult = 1;
    host->host->OnCheckPopUp();
    EXPECT_EQ(S().m_bArcadeContinueTaken, 1);
    Frame();
    EXPECT_EQ(Data().m_bGamePopUp20, 1);
    EXPECT_EQ(Data().m_iGameArcadePlayCount, 3) << "the lost battle is offered again";
    EXPECT_EQ(P().m_iReturnArcade, 1);
    // 100 gold less the price of 100, plus half of the 80 won in the battle.
    EXPECT_EQ(Game().fGold, 0 + 40);
}

TEST_F(ArcadeTest, UnansweredOfferCountsDownAndEndsTheRun) {
    LoseBattle(4, 100);
    // The same call gives an empty text twice and then "9", so each TextAt moves the screen on by
    // a frame. These lines can't be merged or reordered.
    EXPECT_EQ(TextAt(568, 200), ""); // frame 0
    EXPECT_EQ(TextAt(568, 200), ""); // frame 1
    EXPECT_EQ(TextAt(568, 200), "9");
    while (S().m_iArcadeResultFrame < 540) Frame();
    // From 9 at the start to 0 at frame 540 is nine steps, or 60 frames for each number.
    EXPECT_EQ(TextAt(568, 200), "0");
    ASSERT_NE(ContinueQuestion(), nullptr);
    EXPECT_EQ(TextAt(568, 100), "CONTINUE?");
    while (S().m_iArcadeResultFrame < 660) Frame();
    Frames(2);
    // Frame runs only OBM_ListAddProc on the host, so its messages are processed by hand before
    // the question is looked for.
    host->host->OBM_MessageProc();
    EXPECT_EQ(ContinueQuestion(), nullptr) << "gone at 660";
    EXPECT_EQ(Data().m_iGameArcadePlayCount, 0);
    EXPECT_EQ(P().m_iReturnArcade, 1);
}

TEST_F(ArcadeTest, ScoreTableOfAWin) {
    // Time gives 100 points for each second under 100, vitality 300 for each percent of base HP,
    // and the bonus is a third of their sum, cut to a whole number. At 95 s and 40 % that is 500
    // and 12,000, and 12,500 / 3 gives 4,166. The total is the reward in gold or gems, not the
    // points.
    const struct {
        const char* name;
        int seconds;
        int64_t hp;
        int gold, gems;
        const char *time, *vital, *bonus, *total;
    } cases[] = {
        {"95 s at 40 %", 95, 400, 700, 0, "500", "12,000", "4,166", "700"},
        {"past 100 s", 130, 1000, 0, 25, "0", "30,000", "10,000", "25"},
        {"a dead base counts 0", 10, -50, 700, 0, "9,000", "0", "3,000", "700"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Only the current HP changes; the maximum stays 1000, so 400 is 40 %.
        AddPlayerBase(1000)->m_fHP = c.hp;
        P().m_iBattlePVPReward = c.gold;
        P().m_iBattleRewardGems = c.gems;
        // The 59 extra frames must not count: 95 * 60 + 59 = 5759 frames are still 95 whole
        // seconds.
        S().m_iBattleTimeFrame = c.seconds * 60 + 59;
        S().m_iStageClearFrame = 1;
        S().m_bGameResultSet = 1;
        S().m_iGameResultFrame = 1;
        EXPECT_EQ(TextAt(696, 210), c.time);
        EXPECT_EQ(TextAt(696, 255), c.vital);
        EXPECT_EQ(TextAt(696, 300), c.bonus);
        EXPECT_EQ(TextAt(696, 367.5f), c.total);
        EXPECT_EQ(TextAt(440, 367.5f), "TOTAL");
    }
}

TEST_F(ArcadeTest, WonScreenLeavesByATouchAfterSixtyFramesOrByItself) {
    AddPlayerBase();
    P().m_iBattlePVPReward = 100;
    S().m_iStageClearFrame = 1;
    S().m_bGameResultSet = 1;
    S().m_iGameResultFrame = 1;
    Frames(10);
    Tap(568, 400);
    EXPECT_EQ(P().m_iReturnArcade, 0) << "too early";
    while (S().m_iArcadeResultFrame <= 61) Frame();
    Tap(568, 400);
    EXPECT_EQ(P().m_iReturnArcade, 1);
    EXPECT_EQ(View().IsNextView(), 1);

    Fresh();
    AddPlayerBase();
    S().m_iStageClearFrame = 1;
    S().m_bGameResultSet = 1;
    S().m_iGameResultFrame = 1;
    // With no touch at all the screen is still there after 600 frames and has left by 602.
    Frames(600);
    EXPECT_EQ(P().m_iReturnArcade, 0);
    Frames(2);
    EXPECT_EQ(P().m_iReturnArcade, 1);
}

} // namespace
