// The HUD's buttons and panels in a running stage-1 battle of the whole program: auto and speed by
// campaign progress and owned speeds, the timed x3 running out, the speed shop path, the tip panel's
// taps and timeout, and when the app going to the background pauses.
#include "CampaignFixture.h"

#include "platform/Director.h"
#include "shell/CXApplication.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOOptionsExt.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/shop/CXGameUIShop.h"

using campaign_test::CampaignTest;

namespace {

namespace sr = scene_records;

class HUDPlay : public CampaignTest {
protected:
    static XGameIO& Game() { return CXSystemBasic::GetFileIO()->m_pXFileIOGame->GetClass()->m_XGameIO; }
    static int64_t& Word(int offset) { return Ext().Word(offset); }
    // A finger lifts for a frame between presses: a button's record clears after each click.
    void TapAuto() {
        Tap(1104, 33);
        Step();
    }
    void TapSpeed() {
        Tap(1043, 33);
        Step();
    }
    void SetUp() override {
        CampaignTest::SetUp();
        ASSERT_TRUE(StepToHUD());
        Scene()->m_iTutorialStep = 1; // past the drag hint
        Steps(2);
    }
};

TEST_F(HUDPlay, AutoAndSpeedByProgressAndOwnedSpeed) {
    struct Case {
        int64_t progress;
        bool bX2Owned;
        bool bAuto, bSpeed;
    };
    const Case cases[] = {
        {2, false, false, false}, {2, true, false, true}, {3, false, true, false}, {4, false, true, true},
    };
    for (const Case& c : cases) {
        Game().fStage[0] = c.progress;
        Word(sr::OFS_SPEED_X2) = c.bX2Owned ? 1 : 0;
        Word(sr::OFS_GAME_SPEED) = 0;
        EXPECT_EQ(Scene()->IsAutoPlayAvailable(), c.bAuto) << c.progress;
        EXPECT_EQ(Scene()->IsSpeedAvailable(), c.bSpeed) << c.progress << " " << c.bX2Owned;
        const int autoBefore = Scene()->GetAutoPlayOption();
        TapAuto();
        EXPECT_EQ(Scene()->GetAutoPlayOption() != autoBefore, c.bAuto) << "auto reacts, progress " << c.progress;
        EXPECT_EQ(World()->bAutoToggle, Scene()->GetAutoPlayOption()) << "one word for the battle";
        if (Scene()->GetAutoPlayOption()) TapAuto();
        // Drawn only while available.
        Step();
        if (c.bSpeed && c.bX2Owned) {
            TapSpeed();
            EXPECT_EQ(Word(sr::OFS_GAME_SPEED), 1) << "x2 owned: the press cycles";
        }
    }
    // The toggle is saved in the game record.
    Game().fStage[0] = 3;
    TapAuto();
    ASSERT_EQ(Scene()->GetAutoPlayOption(), 1);
    plat::files::SaveWriter::Get().Wait();
    CXFileIOBase<CXFileIOGame>* record = CXSystemBasic::GetFileIO()->m_pXFileIOGame;
    record->OnLoad();
    EXPECT_EQ(sr::GetAutoPlayWord(), 1);
}

TEST_F(HUDPlay, TimedX3RunsOutToSpeedOneThenTwoSpeedsCycle) {
    Game().fStage[0] = 4;
    Word(sr::OFS_SPEED_X2) = 1;
    Word(sr::OFS_SPEED_X3) = 0;
    Word(sr::OFS_SPEED_X3_SECONDS) = 2;
    Word(sr::OFS_GAME_SPEED) = 2;
    ASSERT_TRUE(StepUntil([&] { return Word(sr::OFS_SPEED_X3_SECONDS) == 0; }, 90)) << "one second each 30 frames";
    EXPECT_EQ(Word(sr::OFS_GAME_SPEED), 1);
    EXPECT_DOUBLE_EQ(plat::Director::Get().GetAnimationInterval(), 0.02);
    EXPECT_NE(Scene()->m_iSpeedExpiredTick, 0) << "the speed button blinks";
    EXPECT_EQ(Scene()->m_iSpeedCount, 2);
    // The press while the expiry blinks offers the speed again in the shop.
    TapSpeed();
    EXPECT_NE(Scene()->m_bUIPause, 0); // steps on with each drawn frame
    EXPECT_EQ(CXSystems::GetBattleUI()->m_pXGameUIShop->m_iTab, 4);
    CXSystems::GetBattleUI()->m_pXGameUIShop->Reset();
    Scene()->ResetUIPause();
    Step();
    // After that the button cycles between the two speeds left.
    std::vector<int64_t> speeds;
    for (int i = 0; i < 3; ++i) {
        TapSpeed();
        speeds.push_back(Word(sr::OFS_GAME_SPEED));
    }
    EXPECT_EQ(speeds, (std::vector<int64_t>{0, 1, 0}));
}

TEST_F(HUDPlay, SpeedPressWithoutX2OpensTheShopAndThePause) {
    Game().fStage[0] = 4;
    Word(sr::OFS_SPEED_X2) = Word(sr::OFS_SPEED_X3) = 0;
    Word(sr::OFS_SPEED_X2_SECONDS) = Word(sr::OFS_SPEED_X3_SECONDS) = 0;
    TapSpeed();
    EXPECT_EQ(Word(sr::OFS_GAME_SPEED), 0);
    EXPECT_EQ(CXSystems::GetBattleUI()->m_pXGameUIShop->m_iTab, 4) << "the video-ad page";
    EXPECT_NE(Scene()->m_bUIPause, 0); // steps on with each drawn frame
    EXPECT_DOUBLE_EQ(plat::Director::Get().GetAnimationInterval(), 0.025);
}

TEST_F(HUDPlay, TipPanelTakesNoTapBeforeFrame11AndClosesAt150) {
    CXGameUIScene* s = Scene();
    auto Raise = [s] {
        s->m_iTipTick = 1;
        s->m_iTipClose = 0;
        s->m_iHintKind = 6;
    };
    Raise();
    ASSERT_FALSE(s->GetTipText().empty()) << "hint 6 has its text in the package";
    Steps(3);
    Tap(568, 444);
    EXPECT_EQ(s->m_iTipClose, 0) << "too early for a tap";
    Steps(8);
    Tap(568, 444);
    EXPECT_NE(s->m_iTipClose, 0) << "a tap from frame 11 closes";
    ASSERT_TRUE(StepUntil([s] { return s->m_iTipTick == 0; }, 20));
    EXPECT_EQ(s->m_iHintKind, 0);
    // Left alone it starts closing at frame 150 and is gone 14 frames later.
    Raise();
    ASSERT_TRUE(StepUntil([s] { return s->m_iTipClose != 0; }, 200));
    EXPECT_EQ(s->m_iTipTick, 151);
    ASSERT_TRUE(StepUntil([s] { return s->m_iTipTick == 0; }, 20));
}

TEST_F(HUDPlay, BackgroundPausesOnlyARunningBattle) {
    CXApplication* app = start->app;
    CXGameUIScene* s = Scene();
    CXGameUIStage* stage = Stage();
    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    const Case blocked[] = {
        {"lobby", [s](bool on) { static int kept; if (on) { kept = s->m_iGameStartTick; s->m_iGameStartTick = 0; } else s->m_iGameStartTick = kept; }},
        {"view change", [](bool on) { CXEngine::GetCurrentView()->m_iNextViewID = on ? 1 : 0; }},
        {"stage ended", [stage](bool on) { stage->m_iStageClearFrame = on ? 1 : 0; }},
    };
    for (const Case& c : blocked) {
        c.set(true);
        app->ApplicationDidEnterBackground();
        EXPECT_EQ(s->m_bUIPause, 0) << c.what;
        c.set(false);
        app->ApplicationWillEnterForeground();
    }
    app->ApplicationDidEnterBackground();
    EXPECT_EQ(s->m_bUIPause, 1);
    EXPECT_EQ(s->m_bUIPauseBackground, 1);
    app->ApplicationWillEnterForeground();
    s->ResetUIPause();
    EXPECT_EQ(s->m_bUIPauseBackground, 0);
}

TEST_F(HUDPlay, PauseOverTheResultTutorialKeepsMusicAndSheets) {
    CXGameUIScene* s = Scene();
    for (int n : {12, 32, 33, 68}) s->ReleaseSpriteGameBattle(n);
    s->m_iTutorialStep = 3;
    Stage()->m_iGameResultFrame = 5;
    s->SetUIPause();
    EXPECT_EQ(s->m_bUIPause, 1);
    for (int n : {12, 32, 33, 68}) EXPECT_EQ(s->m_pXSpriteUI[n], nullptr) << n;
    Stage()->m_iGameResultFrame = 0;
    s->ResetUIPause();
    s->SetUIPause();
    for (int n : {12, 32, 33, 68}) EXPECT_NE(s->m_pXSpriteUI[n], nullptr) << n;
    s->ResetUIPause();
}

} // namespace
