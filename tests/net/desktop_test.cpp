// The library started as the desktop program starts it, against the demo server folder.
#include "shell/InProcessApp.h"

#include "constants/ConstantSettings.h"
#include "net/CXNetwork.h"
#include "platform/Director.h"
#include "platform/HttpClient.h"
#include "platform/Screenshot.h"
#include "shell/CXApplication.h"
#include "shell/CXEngine.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXViewEntry.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameGift.h"
#include "state/CXGameUIParams.h"
#include "tools/gameserver/LoopbackServer.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class DesktopServerTest : public shell_test::InProcessAppTest {
protected:
    // The options-extension record of a player who has started a first battle (with a user id).
    void GuideStepDone(const char* user = nullptr) {
        CXFileIO io;
        io.m_pXFileIOOptionsExt->GetClass()->Word(88) = 1;
        if (user) std::strcpy(io.m_pXFileIODeviceID->GetClass()->strUserID, user);
        io.OnSaveAll();
    }
    void CopyDemoFolder() { CopyServerFolder(); }
    // In the lobby view, its scene built or not.
    static bool InLobby() {
        CXViewEntry* view = CXEngine::GetCurrentView();
        return view && view->m_iState == 1;
    }
    static std::vector<std::string> Targets(gameserver::LoopbackServer& server) {
        std::vector<std::string> out;
        for (const auto& r : server.Requests())
            out.push_back(r.target);
        return out;
    }
    static bool Has(const std::vector<std::string>& targets, const std::string& rel) {
        return std::find(targets.begin(), targets.end(), rel) != targets.end();
    }
};

} // namespace

TEST_F(DesktopServerTest, StartTakesParametersVersionsAndDateFromTheDemoFolder) {
    CopyDemoFolder();
    gameserver::LoopbackServer server(www.Path());
    ASSERT_TRUE(server.Ok());
    const int64_t now = 1799020800 + 5 * 3600;
    ASSERT_TRUE(server.SetClock(now));
    constants::SetSetting(constants::Setting::ServerRoot, server.Root());
    GuideStepDone();
    Start();

    const auto answered = [] {
        CXNetwork* net = CXEngine::GetNetwork();
        if (!net) return false;
        for (int id : {7, 8, 9, 14, 60})
            if (net->m_XRequest[id].bRecv != 1) return false;
        return InLobby();
    };
    ASSERT_TRUE(StepUntil(answered));
    const std::vector<std::string> targets = Targets(server);
    const std::string c = "/ad/zezorararavirezivid/", g = "/gameserver/zezorararavirezivid/";
    for (const std::string& rel : {c + "game_params.txt", c + "game_date/_Date_File.php", c + "game_version.txt",
                                   c + "game_update.txt", c + "game_gift/_GetTimer.php"})
        EXPECT_TRUE(Has(targets, rel)) << rel;
    const CXFileIODeviceID& device = *CXSystemBasic::GetFileIO()->m_pXFileIODeviceID->m_pClass;
    const std::string user = device.strUserID;
    ASSERT_FALSE(user.empty());
    EXPECT_TRUE(Has(targets, c + "game_gift/" + user + ".txt"));
    EXPECT_TRUE(Has(targets, g + "restrictions/" + user + ".txt"));

    const CXGameUIParams& params = *CXGameUIParams::ms_pSingleton;
    EXPECT_EQ(params.m_iGameParams[0], 1000);
    EXPECT_EQ(params.m_iGameParams[14], 120);
    EXPECT_EQ(params.m_iGameVersion[1], 9);
    EXPECT_EQ(params.m_strGameUpdate[1], "market://details?id=com.vodividive.demo");
    CXFileIOOptionsExt& ext = *CXSystemBasic::GetFileIO()->m_pXFileIOOptionsExt->m_pClass;
    EXPECT_EQ(ext.Word(152), now / 86400);
    EXPECT_EQ(ext.Word(648), 20270104);
}

TEST_F(DesktopServerTest, OnAClosedPortTheLobbyIsReachedAsWithoutAConnection) {
    constants::SetSetting(constants::Setting::ServerRoot, "http://127.0.0.1:1/");
    GuideStepDone();
    Start();
    ASSERT_TRUE(StepUntil(InLobby));
    // Give the failed replies time to come back, then some frames more.
    const auto failed = [] {
        CXNetwork* net = CXEngine::GetNetwork();
        return net && net->m_XRequest[8].bSend == 0 && net->m_XRequest[9].bSend == 0;
    };
    ASSERT_TRUE(StepUntil(failed));
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(app->StepFrame());
    EXPECT_TRUE(InLobby());
    CXNetwork* net = CXEngine::GetNetwork();
    for (int id : {7, 8, 9, 14})
        EXPECT_EQ(net->m_XRequest[id].bRecv, 0) << id;
    const CXFileIOOptionsExt& ext = *CXSystemBasic::GetFileIO()->m_pXFileIOOptionsExt->m_pClass;
    EXPECT_EQ(ext.Word(152), 0);
    EXPECT_EQ(ext.Word(648), 0);
    EXPECT_EQ(CXGameUIParams::ms_pSingleton->m_iGameParams[0], 0);
}

TEST_F(DesktopServerTest, TheDemoPlayersGiftLandsInTheGiftRecordOnce) {
    CopyDemoFolder();
    const fs::path gift = fs::path(www.Path()) / "ad/zezorararavirezivid/game_gift/demo-0001.txt";
    ASSERT_TRUE(fs::exists(gift));
    gameserver::LoopbackServer server(www.Path());
    ASSERT_TRUE(server.Ok());
    constants::SetSetting(constants::Setting::ServerRoot, server.Root());
    GuideStepDone("demo-0001");
    Start();
    const auto delivered = [] {
        CXNetwork* net = CXEngine::GetNetwork();
        return net && net->m_XRequest[16].bRecv == 1 && net->m_XRequest[147].bRecv == 1 && InLobby();
    };
    ASSERT_TRUE(StepUntil(delivered));
    EXPECT_FALSE(fs::exists(gift));
    EXPECT_FALSE(fs::exists(fixture.save.File("xfileio_giftjournal")));
    // The gift record's file holds 250 gold and 5 gems, once each; a restart changes nothing.
    const auto count = [] {
        CXFileIO records;
        records.m_pXFileIOGameGift->OnLoad();
        const auto* slots = reinterpret_cast<const uint8_t*>(records.m_pXFileIOGameGift->GetClass());
        int gold = 0, gems = 0;
        for (int i = 0; i < 50; ++i) {
            int32_t used, currency;
            int64_t amount;
            std::memcpy(&used, slots + 96 * i, 4);
            std::memcpy(&currency, slots + 96 * i + 8, 4);
            std::memcpy(&amount, slots + 96 * i + 16, 8);
            if (!used) continue;
            gold += currency == 0 && amount == 250;
            gems += currency == 1 && amount == 5;
        }
        return std::make_pair(gold, gems);
    };
    EXPECT_EQ(count(), std::make_pair(1, 1));
    DestroyApplication();
    plat::Director::Get().Reset();
    Start();
    ASSERT_TRUE(StepUntil([] {
        CXNetwork* net = CXEngine::GetNetwork();
        return net && net->m_XRequest[16].bSend == 0 && net->m_XRequest[8].bRecv == 1 && InLobby();
    }));
    EXPECT_EQ(count(), std::make_pair(1, 1));
}

// The demo player against the demo server: the gift button (349) opens the gift window with the served
// gift, a tap on the gold row moves it into the rewards window and the collect tap adds it to the gold on
// disk, once.
TEST_F(DesktopServerTest, TheGiftButtonOpensTheServedGiftAndItsRowCollectsIt) {
    CopyDemoFolder();
    gameserver::LoopbackServer server(www.Path());
    ASSERT_TRUE(server.Ok());
    constants::SetSetting(constants::Setting::ServerRoot, server.Root());
    CopyDemoSave();
    Start();
    // Every start-up reply in (the date among them decides the day's calendar), the gift stored.
    ASSERT_TRUE(StepUntil([] {
        CXNetwork* net = CXEngine::GetNetwork();
        if (!net || !InLobby() || !Scene()) return false;
        for (int id : {7, 8, 9, 14, 16, 147})
            if (net->m_XRequest[id].bRecv != 1) return false;
        return true;
    }));
    // What the start-up put over the lobby is taken away as a player would: a new day's calendar (its claim
    // collected, then the calendar tapped), the gift window that opened by itself when the gift was stored
    // (its close button), and anything else (the away reward when the server's timer came in before the
    // lobby was built, a notice) with the back key.
    const auto covered = [] {
        const CXGameUIScene* s = Scene();
        const CXRenderBattleUI* host = CXSystems::GetBattleUI();
        return s->IsLobbyWindowOpen() || s->IsShopOpen() || s->m_bUIPause != 0 || s->m_iGameEventDaily != 0 ||
               s->m_iGameVideoDailyWait != 0 || s->m_iGameVideoDaily != 0 ||
               (host && (!host->m_vecPopUp.empty() || !host->m_listPopUpAdd.empty()));
    };
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(app->StepFrame());
    for (int i = 0; i < 40 && covered(); ++i) {
        const CXGameUIScene* s = Scene();
        if (s->m_iGameVideoDaily > 40)
            Tap(568, 480); // the claim's collect
        else if (s->m_iGameEventDaily != 0 && s->m_iGameVideoDailyWait == 0 && s->m_iGameVideoDaily == 0)
            Tap(568, 320); // the calendar after its claim
        else if (s->m_iGameServerGift != 0)
            Tap(975, 70);
        else if (s->m_iGameEventDaily == 0 && s->m_iGameVideoDailyWait == 0 && s->m_iGameVideoDaily == 0)
            if (CXViewEntry* view = CXEngine::GetCurrentView()) view->m_bBackClicked = 1;
        for (int f = 0; f < 20; ++f)
            ASSERT_TRUE(app->StepFrame());
    }
    ASSERT_FALSE(covered());
    // The demo player's shop offer is running, but its shop button (392) shows only in a battle's first
    // seconds: the gift button takes the lobby's tap at once, however far the offer's lobby counter has run.
    const auto gold = [] {
        CXFileIO records;
        records.m_pXFileIOGame->OnLoad();
        return records.m_pXFileIOGame->m_pClass->m_XGameIO.fGold;
    };
    const int64_t before = gold();

    // One tap on the gift button opens its window.
    Tap(70, 100);
    ASSERT_TRUE(app->StepFrame());
    EXPECT_NE(Scene()->m_iGameServerGift, 0);
    ASSERT_TRUE(StepUntil([] { return Scene()->m_iGameServerGift >= 30; }));
    Shot("desktop_gift_window.png");
    // The window's rows follow the used slots: find the gold one.
    const CXFileIOGameGift& gifts = *CXSystemBasic::GetFileIO()->m_pXFileIOGameGift->m_pClass;
    int row = -1;
    for (int i = 0, shown = 0; i < 50 && row < 0; ++i) {
        if (!gifts.m_XSlots[i].bUsed) continue;
        if (gifts.m_XSlots[i].iCurrency == 0 && gifts.m_XSlots[i].fAmount == 250) row = shown;
        ++shown;
    }
    ASSERT_GE(row, 0);
    Tap(855, 260.0f + 102.0f * static_cast<float>(row) - 3);
    ASSERT_TRUE(StepUntil([] { return Scene()->m_iGameRewardType != 0; }));
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(app->StepFrame());
    Shot("desktop_gift_reward.png");
    Tap(568, 480);
    ASSERT_TRUE(StepUntil([] { return Scene()->m_iGameRewardType == 0; }));
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(app->StepFrame());
    EXPECT_EQ(gold(), before + 250);
}

