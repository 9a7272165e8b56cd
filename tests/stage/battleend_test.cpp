// Stage 1 played in the whole program, headless, every frame updated and drawn: the enemy base falls
// through the hit path, the win is settled and the result screen's next button opens stage 2 with the
// progress and gold saved; a lost battle retries by its countdown into stage 1 with half the gold.
#include "ui/battle/CampaignFixture.h"

#include "state/CXFileIOGame.h"

namespace {

class BattleEndTest : public campaign_test::CampaignTest {
protected:
    static XGameIO& Game() { return CXSystemBasic::GetFileIO()->m_pXFileIOGame->GetClass()->m_XGameIO; }
    // The game record as the game wrote it.
    XGameIO OnDisk() {
        plat::files::SaveWriter::Get().Wait();
        CXFileIOBase<CXFileIOGame>* record = CXSystemBasic::GetFileIO()->m_pXFileIOGame;
        const XGameIO live = record->GetClass()->m_XGameIO;
        record->OnLoad();
        XGameIO disk = record->GetClass()->m_XGameIO;
        record->GetClass()->m_XGameIO = live;
        return disk;
    }
};

TEST_F(BattleEndTest, Stage1WonThroughTheResultScreenIntoStage2) {
    const int64_t gold = Game().fGold;
    ASSERT_TRUE(BeatDown(true));
    CXGameUIStage* stage = Stage();
    ASSERT_NE(World()->iStageClear, 0);
    ASSERT_TRUE(StepUntil([&] { return stage->m_bGameResultSet != 0; }, 200));
    EXPECT_EQ(stage->m_iStageClearFrame, 91);
    EXPECT_EQ(Game().fStage[0], 1);
    // The first clear's quest reward panel holds the screen's input until it closes (421 frames at most).
    ASSERT_TRUE(StepUntil([&] { return stage->m_iGameResultDoneFrame != 0 && stage->m_iGameResultButtonFrame != 0; }, 600));
    EXPECT_EQ(stage->IsStageQuestRewardPending(), 0);
    start->app->StepFrame();
    EXPECT_EQ(stage->m_XGameResult.iShowGold, stage->m_XGameResult.iResultGold) << "rolled up";
    Screenshot("stage1_result.png");
    const int64_t credited = stage->m_XGameResult.iResultGold;
    EXPECT_GE(credited, gold + 100) << "at least the first clear's 100 gold";
    Tap(698, 525);
    CXViewEntry* before = CXEngine::GetCurrentView();
    EXPECT_EQ(before->IsNextView(), 1);
    ASSERT_TRUE(StepUntil([&] { return CXEngine::GetCurrentView() != before; }, 300)) << "the view is rebuilt";
    ASSERT_TRUE(StepUntil([&] { return Scene() && Scene()->m_bBattleStarted; }, 600));
    EXPECT_EQ(Params().m_iCurrentStage, 1) << "stage 2";
    EXPECT_EQ(Params().m_iGameMode, 0);
    EXPECT_EQ(Stage()->m_iStageIndex, 1);
    const XGameIO disk = OnDisk();
    EXPECT_EQ(disk.fStage[0], 1);
    EXPECT_EQ(disk.fGold, credited);
}

TEST_F(BattleEndTest, Stage1LostRetriesByItsCountdownWithHalfTheGold) {
    const int64_t gold = Game().fGold;
    World()->m_fGetGold = 61;
    ASSERT_TRUE(BeatDown(false));
    CXGameUIStage* stage = Stage();
    ASSERT_NE(World()->iGameOver, 0);
    ASSERT_TRUE(StepUntil([&] { return stage->m_iGameOverFrame >= 100; }, 200));
    Screenshot("stage1_gameover.png");
    EXPECT_EQ(stage->m_iCountDown, 9);
    ASSERT_TRUE(StepUntil([&] { return stage->m_bGameOverNext != 0; }, 700));
    EXPECT_EQ(Game().fGold, gold) << "nothing before the leave step";
    ASSERT_TRUE(StepUntil([&] { return stage->m_bGameOverSet != 0; }, 120));
    EXPECT_EQ(Game().fGold, gold + 30);
    CXViewEntry* before = CXEngine::GetCurrentView();
    ASSERT_TRUE(StepUntil([&] { return CXEngine::GetCurrentView() != before; }, 300));
    ASSERT_TRUE(StepUntil([&] { return Scene() && Scene()->m_bBattleStarted; }, 600));
    EXPECT_EQ(Params().m_iCurrentStage, 0) << "stage 1 again";
    EXPECT_EQ(Game().fStage[0], 0);
    EXPECT_EQ(OnDisk().fGold, gold + 30);
}

} // namespace
