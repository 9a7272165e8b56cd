// The away-time reward in the library as the desktop program runs it, against the demo server: the demo
// player's timestamp two hours before the server's timer, every start-up reply in, a battle started and left
// (the view a player gets back to the lobby by), the away window over the rebuilt lobby and its take button:
// 14 gems more and the new timestamp in the records on disk.
#include "support/DateKeys.h"
#include "shell/InProcessApp.h"

#include "constants/ConstantSettings.h"
#include "net/CXNetwork.h"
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
#include "state/CXFileIOGame.h"
#include "state/CXGameUIParams.h"
#include "tools/gameserver/LoopbackServer.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <utility>

namespace {

namespace fs = std::filesystem;

class DesktopAwayTest : public shell_test::InProcessAppTest {
protected:
    static bool InLobby() { return InProcessAppTest::InLobby() && Scene()->m_iGameStartTick == 0; }
    static const CXGameUIBattleMiniShop* Menu(int id) {
        for (const CXGameUIBattleMiniShop* b : Scene()->m_vMiniShopLobby)
            if (b && b->m_iID == id) return b;
        return nullptr;
    }
    // Taps the point where() gives until done() holds; on a loaded machine a tap may pass a button that is
    // still settling in.
    bool TapUntil(const std::function<bool(PVRTVec2&)>& where, const std::function<bool()>& done) {
        for (int i = 0; i < 6; ++i) {
            PVRTVec2 at;
            if (where(at)) Tap(at.x, at.y);
            for (int f = 0; f < 40; ++f) {
                if (!app->StepFrame()) return false;
                if (done()) return true;
            }
        }
        return false;
    }
    bool PressMenu(int id, const std::function<bool()>& done) {
        return TapUntil(
            [id](PVRTVec2& at) {
                const CXGameUIBattleMiniShop* b = Scene() ? Menu(id) : nullptr;
                if (b) at = PVRTVec2(b->m_vPos.x, b->m_vPos.y);
                return b != nullptr;
            },
            done);
    }
    static CXGameUIPopUp* PopUp() {
        CXRenderBattleUI* host = CXSystems::GetBattleUI();
        return host && !host->m_vecPopUp.empty() ? host->m_vecPopUp.back() : nullptr;
    }
    // The gems and the away timestamp in the records on disk.
    static std::pair<int64_t, int64_t> OnDisk() {
        CXFileIO records;
        records.m_pXFileIOGame->OnLoad();
        records.m_pXFileIOGameParamsUint64->OnLoad();
        return {records.m_pXFileIOGame->m_pClass->m_XGameIO.fGems,
                records.m_pXFileIOGameParamsUint64->m_pClass->m_iValues[80 / 8]};
    }
};

} // namespace

TEST_F(DesktopAwayTest, TwoHoursAwayOnTheServerTimerGiveTheAwayWindowOnTheNextLobbyAndTakeSavesFourteenGems) {
    CopyServerFolder();
    CopyDemoSave(false);
    const int64_t now = plat::clock::Time();
    {
        // The last away reward two hours before now; this day's, week's and season's resets counted as done,
        // so no reset's window comes between the taps whatever the date.
        CXFileIO records;
        records.m_pXFileIOOptionsExt->OnLoad();
        records.m_pXFileIOGameParamsUint64->OnLoad();
        testing_support::SetResetsDone(*records.m_pXFileIOOptionsExt->GetClass());
        records.m_pXFileIOGameParamsUint64->m_pClass->m_iValues[80 / 8] = now - 7200;
        records.OnSaveGroup({CXFileIO::SLOT_OPTIONSEXT, CXFileIO::SLOT_GAMEPARAMSUINT64});
    }
    gameserver::LoopbackServer server(www.Path());
    ASSERT_TRUE(server.Ok());
    ASSERT_TRUE(server.SetClock(now));
    constants::SetSetting(constants::Setting::ServerRoot, server.Root());
    Start();

    // The first lobby: the versions and the timer come in while its view loads, after its set-up.
    ASSERT_TRUE(StepUntil([] {
        CXNetwork* net = CXEngine::GetNetwork();
        if (!net || !InLobby()) return false;
        for (int id : {7, 8, 9, 14, 60})
            if (net->m_XRequest[id].bRecv != 1) return false;
        return true;
    }));
    ASSERT_TRUE(Steps(60));
    const CXGameUIParams& params = *CXGameUIParams::ms_pSingleton;
    EXPECT_EQ(params.m_iGameVersion[1], 9);
    EXPECT_GE(params.m_iOfflineTime, 7200);
    EXPECT_LT(params.m_iOfflineTime, 7500);
    const auto [gems, saved] = OnDisk();
    EXPECT_EQ(saved, now - 7200) << "the reading alone saves no timestamp";

    // The window opens only when a view is built. On a busy machine the timer can come in before the first
    // lobby's set-up, and that lobby shows it; else a battle started and left through the pause menu's
    // leave question builds the next one.
    if (Scene()->m_iGameVideoTimer == 0) {
        ASSERT_TRUE(PressMenu(332, [] { return Scene() && Scene()->m_iGameStartTick != 0; }));
        ASSERT_TRUE(StepUntil([] { return View()->m_iState == 1 && Scene() && Scene()->m_iGameStartTick > 60; }));
        ASSERT_TRUE(Steps(30));
        for (int i = 0; i < 6 && Scene()->m_bUIPause == 0; ++i) {
            View()->m_bBackClicked = 1;
            ASSERT_TRUE(Steps(20));
    }
    ASSERT_NE(Scene()->m_bUIPause, 0) << "the back key pauses the battle";
    ASSERT_TRUE(PressMenu(343, [] { return PopUp() != nullptr; }));
    ASSERT_TRUE(Steps(30));
    ASSERT_TRUE(TapUntil(
        [](PVRTVec2& at) {
            CXGameUIPopUp::XButtonPlace yes;
            if (!PopUp() || !PopUp()->GetButtonPlace(0, yes)) return false;
            at = yes.vPos;
            return true;
        },
        [] { return View()->m_iNextViewID != 0 || InLobby(); }));
    }

    // The lobby with the away window on it.
    ASSERT_TRUE(StepUntil([] { return InLobby() && Scene()->m_iGameVideoTimer > 40; }));
    Shot("desktop_away_window.png");
    // Take, beside the video button.
    ASSERT_TRUE(TapUntil(
        [](PVRTVec2& at) {
            at = PVRTVec2(1136 / 2 - 105, 505);
            return true;
        },
        [] { return Scene()->m_iGameVideoTimer == 0; }));
    ASSERT_TRUE(Steps(10));
    const auto [gemsAfter, savedAfter] = OnDisk();
    EXPECT_EQ(gemsAfter, gems + 14);
    EXPECT_GE(savedAfter, now);
    EXPECT_EQ(params.m_iOfflineTime, 0);
}
