// The combat lobby in the running application over a copy of the demo save, against the loopback server:
// opened by the combat button's open step, difficulty 2 and reward level 1 set by taps on the window's
// controls, START pressed and the battle started by the button's start step. The records on disk keep
// the choices, and the battle is a mode-5 battle whose enemy buttons are the armies the lobby built.
#include "shell/ShellFixture.h"

#include "constants/ConstantSettings.h"
#include "net/CXNetwork.h"
#include "platform/Director.h"
#include "platform/HttpClient.h"
#include "platform/Screenshot.h"
#include "shell/CXApplication.h"
#include "shell/CXEngine.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "tools/gameserver/LoopbackServer.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/combat/CombatLobby.h"
#include "ui/lobby/combat/CombatTables.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using combat_lobby::XControl;

class DesktopCombatLobbyTest : public ::testing::Test {
protected:
    void TearDown() override {
        DestroyApplication();
        plat::Director::Get().Reset();
        plat::HttpClient::Get().Shutdown();
        constants::ResetConstantSettings();
    }
    // The demo save, with this day's, week's and season's resets counted as done so that no reset's
    // window comes over the lobby whatever the date.
    void CopyDemoSave() {
        const fs::path demo = fs::path(testing_support::PackageDir()).parent_path() / "demo_save";
        for (const auto& f : fs::directory_iterator(demo))
            fs::copy_file(f.path(), fs::path(fixture.save.Path()) / f.path().filename(), fs::copy_options::overwrite_existing);
        CXFileIO records;
        records.m_pXFileIOOptionsExt->OnLoad();
        for (int word : {152, 176, 192}) records.m_pXFileIOOptionsExt->GetClass()->Word(word) = 2'000'000'000;
        ASSERT_TRUE(records.OnSaveGroup({CXFileIO::SLOT_OPTIONSEXT}));
    }
    void CopyServerFolder() {
        const fs::path demo = fs::path(testing_support::PackageDir()).parent_path() / "server";
        fs::copy(demo, www.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // No served gift: its window would open over the lobby by itself.
        fs::remove(fs::path(www.Path()) / "ad/zezorararavirezivid/game_gift/demo-0001.txt");
    }
    void Start() {
        app = CreateApplication();
        plat::RunConfig cfg;
        cfg.frames = 1000000;
        ASSERT_TRUE(app->Launch(cfg));
        while (app->GetFramesDrawn() < 41)
            ASSERT_TRUE(app->StepFrame());
        Tap(568, 320);
    }
    bool StepUntil(const std::function<bool()>& done, long frames = 1500) {
        const long limit = app->GetFramesDrawn() + frames;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (app->GetFramesDrawn() < limit || std::chrono::steady_clock::now() < deadline) {
            if (!app->StepFrame()) return false;
            if (done()) return true;
        }
        return false;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(app->StepFrame());
    }
    // A tap at a design point (y down), pressed and released between two frames.
    static void Tap(float x, float y) {
        plat::Touch t;
        t.x = t.prevX = x;
        t.y = t.prevY = plat::Director::Get().GetDesignSize().height - y;
        plat::Director::Get().GetEventDispatcher().DispatchTouches(plat::TouchPhase::Began, {t});
        plat::Director::Get().GetEventDispatcher().DispatchTouches(plat::TouchPhase::Ended, {t});
    }
    // Taps a control until the record word shows the press (a tap can land before the window reads).
    void TapUntil(int control, const std::function<bool()>& done) {
        const XControl& c = combat_lobby::Control(control);
        for (int i = 0; i < 6 && !done(); ++i) {
            Tap(c.vPos.x, c.vPos.y);
            Steps(3);
        }
    }
    static CXGameUIScene* Scene() {
        CXRenderBattleUI* host = CXSystems::GetBattleUI();
        return host ? host->GetScene() : nullptr;
    }
    static CXGameUIParams& Params() { return *CXGameUIParams::ms_pSingleton; }
    static int64_t Word(int offset) { return CXSystemBasic::GetFileIO()->m_pXFileIOOptionsExt->GetClass()->Word(offset); }
    static bool InLobby() {
        CXViewEntry* view = CXEngine::GetCurrentView();
        return view && view->m_iState == 1 && Scene();
    }
    // The set-up done and its request spent.
    static bool SetUpDone() { return Scene()->m_bOpenCombat > 2 && Scene()->m_iBattleVSmodeMatch == 0; }
    void Shot(const std::string& name) {
        EXPECT_TRUE(plat::SaveScreenshot(www.File(name)));
        if (const char* dir = std::getenv("LOBBY_WINDOW_SHOTS")) plat::SaveScreenshot(std::string(dir) + "/" + name);
    }

    shell_test::ShellFixture fixture;
    testing_support::TempDir www;
    CXApplication* app = nullptr;
};

} // namespace

TEST_F(DesktopCombatLobbyTest, TapsSetTheBattleUpAndItStartsInModeFiveWithTheBuiltArmies) {
    CopyDemoSave();
    CopyServerFolder();
    gameserver::LoopbackServer server(www.Path());
    ASSERT_TRUE(server.Ok());
    constants::SetSetting(constants::Setting::ServerRoot, server.Root());
    Start();
    ASSERT_TRUE(StepUntil([] {
        CXNetwork* net = CXEngine::GetNetwork();
        if (!net || !InLobby()) return false;
        for (int id : {7, 8, 9, 14, 60})
            if (net->m_XRequest[id].bRecv != 1) return false;
        return true;
    }));
    // A window the start-up put over the lobby (a notice, the away reward) is closed with the back key.
    Steps(30);
    for (int i = 0; i < 10 && Scene()->IsLobbyWindowOpen(); ++i) {
        CXEngine::GetCurrentView()->m_bBackClicked = 1;
        Steps(20);
    }
    ASSERT_FALSE(Scene()->IsLobbyWindowOpen());

    Scene()->OnOpenUIBattleCombatmode();
    ASSERT_EQ(Scene()->m_bOpenCombat, 1);
    ASSERT_TRUE(StepUntil([] { return Scene()->m_bOpenCombat > 2; }, 60));
    Shot("desktop_combat_lobby_waiting.png");
    ASSERT_TRUE(StepUntil(SetUpDone));
    Steps(5);
    Shot("desktop_combat_lobby_set_up.png");
    EXPECT_NE(Params().m_XGameVSPlayer[1][0].iLV + Params().m_XGameVSPlayer[1][1].iLV, 0) << "side 1 has an army";

    // Difficulty cycles 0, 1, 2 and asks for new opponents each time; the reward level steps by its arrows.
    for (int i = 0; i < 6 && Word(combat_tables::OFS_COMBAT_DIFFICULTY) != 2; ++i) {
        const int64_t d = Word(combat_tables::OFS_COMBAT_DIFFICULTY);
        TapUntil(XControl::ID_DIFFICULTY, [&] { return Word(combat_tables::OFS_COMBAT_DIFFICULTY) != d; });
        ASSERT_NE(Word(combat_tables::OFS_COMBAT_DIFFICULTY), d) << "the difficulty control took no tap";
        ASSERT_TRUE(StepUntil(SetUpDone));
    }
    ASSERT_EQ(Word(combat_tables::OFS_COMBAT_DIFFICULTY), 2);
    for (int i = 0; i < 6 && Word(combat_tables::OFS_COMBAT_REWARD_LEVEL) != 1; ++i) {
        const int64_t r = Word(combat_tables::OFS_COMBAT_REWARD_LEVEL);
        TapUntil(XControl::ID_REWARD_UP, [&] { return Word(combat_tables::OFS_COMBAT_REWARD_LEVEL) != r; });
        ASSERT_NE(Word(combat_tables::OFS_COMBAT_REWARD_LEVEL), r) << "the reward arrow took no tap";
    }
    ASSERT_EQ(Word(combat_tables::OFS_COMBAT_REWARD_LEVEL), 1);
    EXPECT_EQ(Scene()->m_iBattleVSmodeMatch, 0) << "the reward level asks for nothing";
    const int64_t teamSize = Word(combat_tables::OFS_COMBAT_VSMODE);
    Steps(5);
    Shot("desktop_combat_lobby_difficulty_2.png");

    TapUntil(XControl::ID_START, [] { return Params().m_iBattleCombatReady == 1; });
    ASSERT_EQ(Params().m_iBattleCombatReady, 1);
    EXPECT_EQ(Scene()->m_bOpenCombat, 0);
    // The armies START keeps: side 1's deck, record by record.
    std::array<XGameVSPlayer, 62> side1{};
    std::copy(std::begin(Params().m_XGameVSPlayer[1]), std::begin(Params().m_XGameVSPlayer[1]) + 62, side1.begin());
    int armed = 0;
    for (const XGameVSPlayer& r : side1) armed += r.iLV != 0;
    ASSERT_GT(armed, 0);

    // Records reloaded from disk hold the choices.
    {
        CXFileIO records;
        records.m_pXFileIOOptionsExt->OnLoad();
        const CXFileIOOptionsExt& ext = *records.m_pXFileIOOptionsExt->GetClass();
        EXPECT_EQ(ext.Word(combat_tables::OFS_COMBAT_DIFFICULTY), 2);
        EXPECT_EQ(ext.Word(combat_tables::OFS_COMBAT_REWARD_LEVEL), 1);
        EXPECT_EQ(ext.Word(combat_tables::OFS_COMBAT_VSMODE), teamSize);
        EXPECT_GE(teamSize, 1);
    }

    ASSERT_EQ(Scene()->OnStartBattleCombatmode(), 1);
    EXPECT_EQ(Params().m_iGameMode, 5);
    ASSERT_TRUE(StepUntil([] {
        CXViewEntry* view = CXEngine::GetCurrentView();
        return view && Scene() && Scene()->m_iBattleSetUps > 0 && Scene()->m_iBattleLoadStep >= 4;
    }, 600));
    Steps(60);
    Shot("desktop_combat_battle.png");
    EXPECT_EQ(Params().m_iGameMode, 5);
    EXPECT_EQ(Params().m_iBasesPerSide, teamSize);
    // Side 1's unit buttons are the lobby's records: one a record with a level, of the record's family.
    int buttons = 0;
    for (const auto* b : Scene()->m_vBattleUnitEnemy) {
        if (!b || b->m_iTypeBase != 1) continue;
        ++buttons;
        ASSERT_TRUE(b->m_iIndex >= 0 && b->m_iIndex < 62);
        const XGameVSPlayer& r = side1[static_cast<size_t>(b->m_iIndex)];
        EXPECT_NE(r.iLV, 0) << b->m_iIndex;
        EXPECT_EQ(b->m_iUnitFamily, r.iFamily) << b->m_iIndex;
    }
    EXPECT_EQ(buttons, armed);
}
