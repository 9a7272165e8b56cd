// Stage 1 played in the whole program, headless, every frame updated and drawn: the enemy base falls
// through the hit path, the win is settled and the result screen's next button opens stage 2 with the
// progress and gold saved; a lost battle retries by its countdown into stage 1 with half the gold.
#include "shell/ShellFixture.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "platform/SaveWriter.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class BattleEndTest : public ::testing::Test {
protected:
    BattleEndTest() {
        CXEngine::ms_fnBeforeFirstView = [] {
            CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
            params->m_iGameMode = 0;
            params->m_iCurrentStage = 0;
            params->m_iBattleStartRequest = 1;
        };
        start = std::make_unique<shell_test::FirstStart>(20000);
    }
    ~BattleEndTest() override {
        start.reset();
        CXEngine::ms_fnBeforeFirstView = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(start->launched);
        ASSERT_TRUE(start->StepTo(41));
        shell_test::FirstStart::Tap();
        ASSERT_NE(start->StepToRunning(400), 0);
        ASSERT_TRUE(StepUntil([] { return Scene() && Scene()->m_bBattleStarted && World()->pEnemyBase.Get(); }, 600));
        std::srand(11);
    }

    static CXGameUIStage* Stage() {
        CXRenderBattleUI* ui = CXSystems::GetBattleUI();
        return ui ? ui->GetStage() : nullptr;
    }
    static CXGameUIScene* Scene() {
        CXRenderBattleUI* ui = CXSystems::GetBattleUI();
        return ui ? ui->GetScene() : nullptr;
    }
    static XBattleWorld* World() {
        CXGames* games = CXSystems::GetGames();
        return games ? &games->m_XBattleWorld : nullptr;
    }
    static XGameIO& Game() { return CXSystemBasic::GetFileIO()->m_pXFileIOGame->GetClass()->m_XGameIO; }
    static CXGameUIParams& Params() { return *CXGameUIParams::ms_pSingleton; }

    // Frames until the condition holds (checked after each); false when it did not within limit.
    template <typename F> bool StepUntil(F cond, int limit) { return start->StepUntil(cond, limit); }
    // Hits a base once a frame, hard, through the hit path until the battle ends.
    bool BeatDown(bool bEnemyBase) {
        return StepUntil(
            [&] {
                XBattleWorld* w = World();
                auto* target = dynamic_cast<CXPlayer*>((bEnemyBase ? w->pEnemyBase : w->pPlayerBase).Get());
                auto* hitter = dynamic_cast<CXPlayer*>((bEnemyBase ? w->pPlayerBase : w->pEnemyBase).Get());
                if (w->iStageClear != 0 || w->iGameOver != 0) return true;
                if (target && hitter) {
                    hitter->m_fAP = 100000000;
                    hitter->m_pXStatePlayer = nullptr; // the damage test takes the plain attack value
                    target->OnSendMessage(CXObj::MSG_HIT, hitter);
                }
                return false;
            },
            900);
    }
    // A press and a release at a game point, a frame apart.
    void Tap(float x, float y) {
        plat::Touch t;
        t.x = t.prevX = x;
        t.y = t.prevY = 640 - y;
        plat::Director::Get().GetEventDispatcher().DispatchTouches(plat::TouchPhase::Began, {t});
        start->app->StepFrame();
        plat::Director::Get().GetEventDispatcher().DispatchTouches(plat::TouchPhase::Ended, {t});
        start->app->StepFrame();
    }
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
    void Screenshot(const char* name) {
        const std::string shot = fixture.save.File(name);
        ASSERT_TRUE(plat::SaveScreenshot(shot));
        EXPECT_GT(std::filesystem::file_size(shot), 0u);
        if (const char* dir = std::getenv("GAME_TEST_SHOTS")) std::filesystem::copy_file(shot, std::string(dir) + "/" + name,
                                                                                    std::filesystem::copy_options::overwrite_existing);
    }

    shell_test::ShellFixture fixture;
    std::unique_ptr<shell_test::FirstStart> start;
};

TEST_F(BattleEndTest, Stage1WonThroughTheResultScreenIntoStage2) {
    const int64_t gold = Game().fGold;
    ASSERT_TRUE(BeatDown(true));
    CXGameUIStage* stage = Stage();
    ASSERT_NE(World()->iStageClear, 0);
    ASSERT_TRUE(StepUntil([&] { return stage->m_bGameResultSet != 0; }, 200));
    EXPECT_EQ(stage->m_iStageClearFrame, 91);
    EXPECT_EQ(Game().fStage[0], 1);
    ASSERT_TRUE(StepUntil([&] { return stage->m_iGameResultDoneFrame != 0 && stage->m_iGameResultButtonFrame != 0; }, 300));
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
