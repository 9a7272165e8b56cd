// The desktop program's application run in the test's own process over the fixture's save folder, with
// a folder for the loopback server: start-up past the title, frame stepping, taps and pictures.
#pragma once

#include "support/DateKeys.h"
#include "shell/ShellFixture.h"

#include "constants/ConstantSettings.h"
#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/HttpClient.h"
#include "platform/Screenshot.h"
#include "shell/CXApplication.h"
#include "shell/CXEngine.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "state/CXFileIO.h"
#include "ui/battle/CXGameUIScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace shell_test {

class InProcessAppTest : public ::testing::Test {
protected:
    void TearDown() override {
        DestroyApplication();
        plat::Director::Get().Reset();
        plat::HttpClient::Get().Shutdown();
        constants::ResetConstantSettings();
        plat::clock::ClearOverride();
    }
    // The demo save; with resetsDone this day's, week's and season's resets count as done, so that no
    // reset's window or gift comes over the lobby whatever the date.
    void CopyDemoSave(bool resetsDone = true) {
        const std::filesystem::path demo = std::filesystem::path(testing_support::PackageDir()).parent_path() / "demo_save";
        for (const auto& f : std::filesystem::directory_iterator(demo))
            std::filesystem::copy_file(f.path(), std::filesystem::path(fixture.save.Path()) / f.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        if (!resetsDone) return;
        CXFileIO records;
        records.m_pXFileIOOptionsExt->OnLoad();
        testing_support::SetResetsDone(*records.m_pXFileIOOptionsExt->GetClass());
        records.OnSaveGroup({CXFileIO::SLOT_OPTIONSEXT});
    }
    // The demo server folder, for the loopback server over www.
    void CopyServerFolder() {
        const std::filesystem::path demo = std::filesystem::path(testing_support::PackageDir()).parent_path() / "server";
        ASSERT_TRUE(std::filesystem::exists(demo / "ad/zezorararavirezivid/game_params.txt")) << demo;
        std::filesystem::copy(demo, www.Path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // Launches the application and taps its title.
    void Start() {
        // Once-a-process counters start as in a new process (the date is asked at the first lobby of a run).
        CXRenderBattleUI::m_iGameDateResetCount = 0;
        CXRenderBattleUI::m_iGameDateResetCountPvP = 0;
        CXRenderBattleUI::m_bLoadGameInitialize = 0;
        app = CreateApplication();
        plat::RunConfig cfg;
        cfg.frames = 1000000;
        // The frames wait for the server's replies: what a test steps towards comes in the same frame
        // on a busy machine as on a quiet one.
        cfg.waitReplies = true;
        ASSERT_TRUE(app->Launch(cfg));
        while (app->GetFramesDrawn() < 41)
            ASSERT_TRUE(app->StepFrame());
        Tap(568, 320);
    }
    // Steps frames until done() holds (up to `frames` more frames and, for replies on a busy machine, at
    // least until the server had thirty seconds).
    bool StepUntil(const std::function<bool()>& done, long frames = 1500) {
        const long limit = app->GetFramesDrawn() + frames;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (app->GetFramesDrawn() < limit || std::chrono::steady_clock::now() < deadline) {
            if (!app->StepFrame()) return false;
            if (done()) return true;
        }
        return false;
    }
    bool Steps(int n) {
        for (int i = 0; i < n; ++i)
            if (!app->StepFrame()) return false;
        return true;
    }
    // A tap at a design point (y down): pressed and released between two frames.
    static void Tap(float x, float y) {
        plat::Touch t;
        t.x = t.prevX = x;
        t.y = t.prevY = plat::Director::Get().GetDesignSize().height - y;
        plat::Director::Get().GetEventDispatcher().DispatchTouches(plat::TouchPhase::Began, {t});
        plat::Director::Get().GetEventDispatcher().DispatchTouches(plat::TouchPhase::Ended, {t});
    }
    static CXGameUIScene* Scene() {
        CXRenderBattleUI* host = CXSystems::GetBattleUI();
        return host ? host->GetScene() : nullptr;
    }
    static CXViewEntry* View() { return CXEngine::GetCurrentView(); }
    static bool InLobby() { return View() && View()->m_iState == 1 && Scene(); }
    // The picture of the frame just drawn, kept in the temporary folder (and in $LOBBY_WINDOW_SHOTS when set).
    void Shot(const std::string& name) {
        EXPECT_TRUE(plat::SaveScreenshot(www.File(name)));
        if (const char* dir = std::getenv("LOBBY_WINDOW_SHOTS")) plat::SaveScreenshot(std::string(dir) + "/" + name);
    }

    ShellFixture fixture;
    testing_support::TempDir www;
    CXApplication* app = nullptr;
};

} // namespace shell_test
