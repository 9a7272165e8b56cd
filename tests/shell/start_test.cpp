#include "ShellFixture.h"

#include "platform/Director.h"
#include "platform/Log.h"
#include "render/CXFontManager.h"
#include "render/CXSprite.h"
#include "render/CXSpriteLoading.h"
#include "shell/CXApplication.h"
#include "shell/CXEngine.h"
#include "shell/CXGames.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "shell/CXRenderBattleUI.h"
#include "state/CXGameUIParams.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <filesystem>

#include <gtest/gtest.h>

using shell_test::ShellFixture;

namespace {

class FirstStartTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(start.launched); }
    // Steps until frame n has been drawn.
    void StepTo(long n) { ASSERT_TRUE(start.StepTo(n)); }
    void Tap() { shell_test::FirstStart::Tap(); }
    CXFontManager* Fonts() { return CXSystemBasic::GetFontManager(); }
    long StepToRunning(long limit = 200) { return start.StepToRunning(limit); }

    ShellFixture fixture;
    shell_test::FirstStart start; // launched once the fixture's package exists
    CXApplication* app = start.app;
};

} // namespace

TEST_F(FirstStartTest, HandShakeTouchWaitAndRunning) {
    ASSERT_NE(CXEngine::ms_pSingleton, nullptr);
    CXViewEntry* view = CXEngine::GetCurrentView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_iState, 0);
    // The battle half waits for the Java side.
    EXPECT_EQ(CXSystems::GetBattleUI(), nullptr);

    StepTo(4);
    EXPECT_EQ(fixture.java.Count("OnGameDataLoaded"), 0);
    EXPECT_EQ(Fonts()->m_iLoadingFrame, 3);
    StepTo(5); // the view's fifth loading frame: counter 3
    EXPECT_EQ(fixture.java.Count("OnGameDataLoaded", "()V"), 1);
    StepTo(7); // the desktop side answers with SetLoadDatas on a later frame
    EXPECT_EQ(CXEngine::ms_pSingleton->m_bLoadDatas, 1);
    EXPECT_NE(CXSystems::GetBattleUI(), nullptr);

    // A touch before counter 31 is not taken.
    Tap();
    StepTo(20);
    EXPECT_EQ(Fonts()->m_iTouchCount, 0);
    StepTo(40);
    EXPECT_EQ(view->m_iState, 0);
    Tap();
    StepTo(41);
    EXPECT_EQ(Fonts()->m_iTouchCount, 1);
    StepTo(69);
    EXPECT_EQ(fixture.java.Count("OnExecutor"), 0);
    StepTo(70); // 29 frames after the touch
    EXPECT_EQ(fixture.java.Count("OnExecutor"), 1);
    EXPECT_EQ(Fonts()->m_bLoadingRelease, 1);
    StepTo(80);
    EXPECT_EQ(CXEngine::GetCurrentView()->m_iState, 0); // the load queue is still draining
    long running = StepToRunning();
    ASSERT_NE(running, 0);
    EXPECT_EQ(CXEngine::GetCurrentView()->m_iState, 1);
    EXPECT_EQ(CXEngine::ms_pSingleton->m_bLoadingDone, 1);
    // The loading sprites are gone once the first load is done.
    EXPECT_EQ(Fonts()->m_pXSpriteLoading[0], nullptr);
}

// The loading pictures are read and decoded on workers while the first frame is drawn, and taken in the
// second, the frame that has always taken them.
TEST_F(FirstStartTest, TheLoadingPicturesAreReadOnWorkersAFrameAheadOfTheirFrame) {
    plat::LogCapture log(plat::LogLevel::Debug);
    StepTo(1);
    EXPECT_EQ(Fonts()->m_pXSpriteLoading[0], nullptr);
    StepTo(2);
    ASSERT_NE(Fonts()->m_pXSpriteLoading[0], nullptr);
    EXPECT_EQ(Fonts()->m_pXSpriteLoading[0]->bLoaded, 1);
    EXPECT_TRUE(log.Contains("Load ui_loading01.png, decoded on a worker"));
    EXPECT_TRUE(log.Contains("SDF ui_loading01.sdf, parsed on a worker"));
}

TEST_F(FirstStartTest, SecondSetLoadDatasKeepsTheTablesAndSlots) {
    StepTo(7);
    ASSERT_EQ(CXEngine::ms_pSingleton->m_bLoadDatas, 1);
    auto* host = CXSystems::GetBattleUI();
    auto* camera = CXGames::GetRenderCamera();
    plat::LogCapture log;
    native::SetLoadDatas();
    EXPECT_EQ(CXSystems::GetBattleUI(), host);
    EXPECT_EQ(CXGames::GetRenderCamera(), camera);
    EXPECT_TRUE(log.Contains("SetLoadDatas: already done"));
}

TEST_F(FirstStartTest, ClosingWithoutTheExitFrameTakesTheEngineWithTheLayer) {
    StepTo(7);
    ASSERT_NE(CXMusic::ms_pSingleton, nullptr);
    ASSERT_NE(CXSystems::GetBattleUI(), nullptr);
    DestroyApplication();
    EXPECT_EQ(CXEngine::ms_pSingleton, nullptr);
    EXPECT_EQ(CXSystems::ms_pSingleton, nullptr);
    EXPECT_EQ(CXSystemBasic::ms_pSingleton, nullptr);
    EXPECT_EQ(CXMusic::ms_pSingleton, nullptr);
}

TEST_F(FirstStartTest, LoadingCaptionIsDrawnInTheLanguage) {
    StepTo(41);
    Tap();
    StepTo(43);
    // A queued job shows the bar and the caption instead of the cover.
    CXSprite* bank = CXGames::ms_pXSprite;
    ASSERT_NE(bank, nullptr);
    bank->m_pvXSpriteLoading.push_back(new CXSpriteLoading());
    auto inkInCaption = [] {
        int w = 0, h = 0;
        std::vector<unsigned char> px = plat::ReadFramePixels(w, h);
        int ink = 0;
        // The caption's row around y 587, within the centre third.
        for (int y = 575; y < 600; ++y)
            for (int x = 380; x < 760; ++x)
                if (px[(size_t(y) * w + x) * 4] > 200 && px[(size_t(y) * w + x) * 4 + 1] > 200) ++ink;
        return ink;
    };
    StepTo(44);
    int english = inkInCaption();
    EXPECT_GT(english, 50);
    CXGameUIParams::ms_pSingleton->SetLanguageCode(1);
    StepTo(45);
    int korean = inkInCaption();
    EXPECT_GT(korean, 50);
    EXPECT_NE(english, korean);
    delete bank->m_pvXSpriteLoading.back();
    bank->m_pvXSpriteLoading.pop_back();
}

TEST_F(FirstStartTest, BackKeyIsReportedOnceAndNotWhileLoading) {
    auto& dispatcher = plat::Director::Get().GetEventDispatcher();
    StepTo(10);
    dispatcher.DispatchKey(false, plat::kKeyBack);
    EXPECT_EQ(CXEngine::GetCurrentView()->m_bBackClicked, 0);
    StepTo(41);
    Tap();
    ASSERT_NE(StepToRunning(), 0);
    dispatcher.DispatchKey(false, plat::kKeyBack);
    dispatcher.DispatchKey(false, plat::kKeyBack);
    int first = 0, second = 0;
    CXEngine::GetCurrentView()->GetBackClicked(first);
    CXEngine::GetCurrentView()->GetBackClicked(second);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(FirstStartTest, TouchesReachTheStoreThroughTheMainLayer) {
    StepTo(41);
    Tap();
    ASSERT_NE(StepToRunning(), 0);
    CXMouse* mouse = CXSystems::GetMouse();
    ASSERT_NE(mouse, nullptr);
    mouse->Release();
    // The main layer's listener stores each touch flipped to game coordinates; a cancelled touch
    // completes a press like an ended one.
    shell_test::FirstStart::Touch(plat::TouchPhase::Began, 20, 30);
    shell_test::FirstStart::Touch(plat::TouchPhase::Moved, 25, 30);
    shell_test::FirstStart::Touch(plat::TouchPhase::Cancelled, 25, 30);
    ASSERT_EQ(mouse->GetBegan().size(), 1u);
    EXPECT_EQ(mouse->GetMoved().size(), 1u);
    ASSERT_EQ(mouse->GetEnded().size(), 1u);
    EXPECT_EQ(mouse->GetEnded()[0].iPhase, 4);
    CXButton button;
    EXPECT_EQ(mouse->IsButton(&button, {10, 20}, {100, 50}), 1);
}

TEST_F(FirstStartTest, ViewSwitchKeepsTheSpriteBankAndRebuildsTheRest) {
    StepTo(41);
    Tap();
    long running = StepToRunning();
    ASSERT_NE(running, 0);
    CXViewEntry* view = CXEngine::GetCurrentView();
    CXSprite* bank = CXGames::ms_pXSprite;
    // A mark only the old instance carries: the new one may get the same address.
    CXSystems::ms_pSingleton->Create(CXSystems::SLOT_DEBUGUI);
    // Let the new view's fade-in end first, then ask for the next view.
    StepTo(running + 40);
    EXPECT_EQ(view->m_bFade, 0);
    view->m_iNextViewID = 1;
    long asked = app->GetFramesDrawn();
    long switched = 0;
    for (int i = 0; i < 60 && !switched; ++i) {
        ASSERT_TRUE(app->StepFrame());
        if (CXEngine::GetCurrentView() != view) switched = app->GetFramesDrawn();
    }
    ASSERT_NE(switched, 0);
    // D = 30 (the default fade length): the fade-out ends when t > 30, the next frame rebuilds.
    EXPECT_EQ(switched - asked, 33);
    EXPECT_EQ(CXGames::ms_pXSprite, bank);
    ASSERT_NE(CXSystems::ms_pSingleton, nullptr);
    EXPECT_EQ(CXSystems::ms_pSingleton->m_pXRenderDebugTest, nullptr);
    EXPECT_EQ(CXEngine::GetCurrentView()->m_iState, 0);
}

TEST_F(FirstStartTest, WholeStartReachesTheFirstLobbyFrameWithAScreenshot) {
    StepTo(41);
    Tap();
    long running = StepToRunning();
    ASSERT_NE(running, 0);
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->m_iCurTick, 0);
    StepTo(running + 1); // the first lobby frame: the UI host's first update runs the lobby set-up
    EXPECT_EQ(host->m_iCurTick, 1);
    EXPECT_EQ(host->m_pXGameUIShop->m_iSelectID[0], 813);
    EXPECT_EQ(CXRenderBattleUI::m_bLoadGameInitialize, 1);
    EXPECT_EQ(fixture.java.Count("DrawRequestPermissions"), 1);
    // The whole queue ran: the identity steps stored the desktop's device id.
    EXPECT_NE(host->m_pXGameUINetWork, nullptr);
    const std::string shot = fixture.save.File("lobby.png");
    ASSERT_TRUE(plat::SaveScreenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST(EngineTest, InitializeMakesTheSingletonsInOrderAndTheEngineReleasesThemAll) {
    ShellFixture fixture;
    testing_support::HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    plat::LogCapture log;
    auto* engine = MakeSingleton<CXEngine>();
    engine->Initialize();
    const char* order[] = {"CXEngine::Initialize. XSYSTEMFILES", "CXEngine::Initialize. XGAMESERVER",
                           "CXEngine::Initialize. CXGameUIParams", "CXEngine::Initialize. CXGameUISingletons",
                           "CXEngine::Initialize. end"};
    size_t at = 0;
    for (const std::string& line : log.Lines())
        if (at < std::size(order) && line == order[at]) ++at;
    EXPECT_EQ(at, std::size(order));
    // The first view exists, loading, without its battle half.
    ASSERT_NE(CXEngine::GetCurrentView(), nullptr);
    EXPECT_EQ(CXEngine::GetCurrentView()->m_iState, 0);
    EXPECT_EQ(CXSystems::GetBattleUI(), nullptr);
    EXPECT_NE(CXSystems::GetMouse(), nullptr);
    EXPECT_NE(CXSystemBasic::GetFileIO(), nullptr);
    EXPECT_EQ(engine->CreateView(0, 1), 0);
    delete engine;
    EXPECT_EQ(CXSystems::ms_pSingleton, nullptr);
    EXPECT_EQ(CXSystemBasic::ms_pSingleton, nullptr);
    EXPECT_EQ(CXGameUIParams::ms_pSingleton, nullptr);
    EXPECT_EQ(CXEngine::ms_pSingleton, nullptr);
}

// A second start in the same process is a start like the first: it asks for the permissions again.
TEST(SecondStartTest, ASecondStartInOneProcessAsksForThePermissionsAgain) {
    ShellFixture fixture;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const int before = fixture.java.Count("DrawRequestPermissions");
        shell_test::FirstStart start;
        ASSERT_TRUE(start.launched);
        ASSERT_TRUE(start.StepTo(41));
        shell_test::FirstStart::Tap();
        const long running = start.StepToRunning();
        ASSERT_NE(running, 0);
        ASSERT_TRUE(start.StepTo(running + 1));
        EXPECT_EQ(CXRenderBattleUI::m_bLoadGameInitialize, 1);
        EXPECT_EQ(fixture.java.Count("DrawRequestPermissions"), before + 1);
    }
}
