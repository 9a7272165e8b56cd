// The game-over screen of a lost battle: its phases, the countdown retry with half the battle's gold and
// gems, the lobby exits that credit nothing, each mode's hand-over, the quest question, the event-pack
// request and the showdown requests; the continue operations called directly.
#include "ResultsFixture.h"

#include "constants/ConstantSettings.h"
#include "net/CXNetwork.h"
#include "platform/FrameQueue.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "shell/CXRenderBattleUI.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/GameRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "tools/gameserver/LoopbackServer.h"

#include <filesystem>
#include <fstream>
#include <string>

using namespace results_test;

namespace {

class GameOverTest : public ResultsTest {
protected:
    void Lose() { World().iGameOver = 1; }
    // Frames until the game-over counter reaches n.
    void RunTo(int n) {
        for (int i = 0; i < 2000 && S().m_iGameOverFrame < n; ++i) Frame();
    }
    // The leave step of the frame on which the 91st frame after the retry comes.
    void LeaveNow(CXGameUIStage& s) {
        s.m_iGameOverFrame = 200;
        s.m_bGameOverNext = 1;
        s.m_iGameOverNextFrame = 90;
        s.OnTransform();
        s.OnRender2D();
    }
    // The lobby the view change builds (the parameter block lives on), its event-pack button shown and the
    // shop buttons through their first step; the shop they open from.
    CXGameUIShop* NextLobbyShop() {
        View().m_iNextViewID = 0;
        View().m_bChangeView = 0;
        CXGameUIScene& lobby = Scene();
        lobby.CreateMiniShop();
        m_pEventPack = nullptr;
        for (CXGameUIBattleMiniShop* b : lobby.m_vMiniShopLobby)
            if (b->m_iID == 346) m_pEventPack = b;
        EXPECT_NE(m_pEventPack, nullptr);
        if (!m_pEventPack) return nullptr;
        m_pEventPack->m_bVisible = 1;
        CXGameUIShop* shop = host->host->m_pXGameUIShop;
        EXPECT_NE(shop, nullptr);
        StepLobbyButtons();
        return shop;
    }
    void StepLobbyButtons() {
        for (CXGameUIBattleMiniShop* b : Scene().m_vMiniShopMenu) b->OnTransform();
        m_pEventPack->OnTransform();
    }
    CXGameUIBattleMiniShop* m_pEventPack = nullptr;
};

TEST_F(GameOverTest, CampaignCountdownRetriesAndCreditsHalfTheGoldAndGems) {
    Campaign(3, 3);
    Game().fGold = 1000;
    Game().fGems = 10;
    World().m_fGetGold = 33.9f;
    World().m_iGetGems = 5;
    Lose();
    RunTo(91);
    Tap(568, 525 - 200); // nowhere
    int counted = 3, frames = 0; // the frame reaching 91 and the two of the tap
    while (!S().m_bGameOverNext && frames++ < 1000) {
        Frame();
        ++counted;
        if (counted == 540) {
            EXPECT_EQ(S().m_iCountDown, 0);
        }
    }
    EXPECT_EQ(counted, 600) << "the retry on the 600th counted frame";
    EXPECT_EQ(Game().fGold, 1000);
    int wait = 0;
    while (!S().m_bGameOverSet && wait++ < 200) Frame();
    EXPECT_EQ(wait, 91);
    EXPECT_EQ(Game().fGold, 1016) << "half of 33.9, truncated";
    EXPECT_EQ(Game().fGems, 12);
    EXPECT_EQ(View().m_iNextViewID, 1);
    EXPECT_EQ(P().m_iBattleStartRequest, 1);
    EXPECT_EQ(P().m_iResetBattleRequest, 0);
    EXPECT_EQ(P().m_iCurrentStage, 3) << "the same stage again";
    Game().fGold = -1;
    Reload();
    EXPECT_EQ(Game().fGold, 1016);
}

TEST_F(GameOverTest, ButtonsAreLiveFrom91AndTheLobbyExitsCreditNothing) {
    struct Case {
        PVRTVec2 tap;
        int mainMenu;
    } cases[] = {{{438, 525}, 0}, {{698, 525}, 1}};
    for (const Case& c : cases) {
        Fresh();
        Campaign(3, 3);
        P().m_iMissionStage = 10;
        Game().fGold = 500;
        World().m_fGetGold = 80;
        Lose();
        RunTo(60);
        Tap(c.tap.x, c.tap.y);
        EXPECT_EQ(View().m_iNextViewID, 0) << "not live before 91";
        RunTo(95);
        Tap(c.tap.x, c.tap.y);
        EXPECT_EQ(View().m_iNextViewID, 1);
        EXPECT_EQ(P().m_iMissionStage, 0);
        EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_bGameMainMenuOpen, c.mainMenu);
        Frames(200);
        EXPECT_EQ(Game().fGold, 500) << "nothing credited";
        EXPECT_EQ(S().m_bGameOverSet, 0);
    }
}

TEST_F(GameOverTest, ModeHandOvers) {
    // PVP: the defeat screen owns the input from 60; no button is ever live.
    P().m_iGameMode = ID_BATTLEMODE_PVP;
    Lose();
    RunTo(100);
    Tap(568, 525);
    Frames(700);
    EXPECT_EQ(S().m_bGameOverNext, 0);
    EXPECT_EQ(host->Ext().Word(OFS_OPTIONSEXT_PVP_GAMEOVERS), 1);

    // Arcade: the counter stays at 120.
    Fresh();
    P().m_iGameMode = ID_BATTLEMODE_ARCADE;
    Lose();
    Frames(300);
    EXPECT_EQ(S().m_iGameOverFrame, 120);

    // Combat lost by the unit count: held at 90 for 88 frames.
    Fresh();
    P().m_iGameMode = ID_BATTLEMODE_COMBAT;
    Lose();
    S().m_iCombatGameOverFrame = 1;
    RunTo(90);
    int held = 0;
    while (S().m_iGameOverFrame == 90 && held < 200) {
        Frame();
        ++held;
    }
    EXPECT_EQ(held, 89) << "88 frames held, then the counter moves on";

    // Wave: the countdown's end opens the mode's result screen.
    Fresh();
    P().m_iGameMode = ID_BATTLEMODE_WAVE;
    P().m_iDamagedWave = 321;
    Lose();
    Frames(91 + 600 + 91);
    EXPECT_EQ(S().m_bGameResultSet, 1);
    EXPECT_FLOAT_EQ(S().m_XGameResult.fResultScore, 321);
    EXPECT_EQ(S().m_bGameOverSet, 0);
}

TEST_F(GameOverTest, QuestQuestionAt20AnsweredYesAndNo) {
    for (int answer : {1, 2}) {
        Fresh();
        Campaign(3, 3);
        S().m_XStageQuest.iType = 31;
        Lose();
        RunTo(22);
        int asked = 0;
        for (CXGameUIPopUp* p : host->host->m_vecPopUp) asked += p->m_iID == 11;
        EXPECT_EQ(asked, 1);
        Frames(5);
        EXPECT_EQ(S().m_bGameResultSet, 0) << "waits for the answer";
        host->host->m_iAnswer11 = answer;
        Frame();
        if (answer == 1) {
            EXPECT_EQ(S().m_bGameResultSet, 1);
            EXPECT_EQ(S().m_iAdsStep, 1);
            EXPECT_EQ(host->host->m_iAnswer11, 0);
            EXPECT_EQ(Game().fStage[0], 4) << "the progress moves; the rewards are a replay's";
            EXPECT_EQ(S().m_bResultMainMenu, 1);
        } else {
            Tap(568, 525);
            EXPECT_EQ(S().m_bGameOverNext, 1) << "the buttons are live at once";
        }
    }
}

TEST_F(GameOverTest, EventPackAtEverySecondQualifyingGameOver) {
    P().m_iGameVersion[1] = 9;
    P().m_iGameMode = ID_BATTLEMODE_CAMPAIGN;
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        CXGameUIStage s;
        P().m_iShowEventPack[0] = 0; // the lobby took the window
        LeaveNow(s);
        shown.push_back(P().m_iShowEventPack[0]);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 1, 0}));
    P().m_iGameMode = ID_BATTLEMODE_ZORUZIRAZOV;
    const int counter = P().m_iShowEventPack[1];
    CXGameUIStage s;
    LeaveNow(s);
    EXPECT_EQ(P().m_iShowEventPack[1], counter) << "neither requested nor advanced";
    EXPECT_EQ(P().m_iShowEventPack[0], 0);
}

// The request the game over leaves is the notice the lobby's event-pack button takes: the lobby the
// scene builds next opens the shop on its event page once, by itself.
TEST_F(GameOverTest, TheLobbyAfterAGameOverOpensTheEventPackPage) {
    P().m_iGameVersion[1] = 9;
    P().m_iGameMode = ID_BATTLEMODE_CAMPAIGN;
    P().m_iShowEventPack[1] = 0;
    Lose();
    RunTo(91);
    LeaveNow(S());
    ASSERT_EQ(P().m_iShowEventPack[0], 1);
    CXGameUIShop* shop = NextLobbyShop();
    ASSERT_NE(shop, nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        if (frame > 0) StepLobbyButtons();
        if (frame == 0) {
            EXPECT_EQ(shop->m_iTab, 3) << "the event page opens without a tap";
            EXPECT_EQ(P().m_iShowEventPack[0], 0) << "the notice is taken";
            shop->m_iTab = 0;
        }
    }
    EXPECT_EQ(shop->m_iTab, 0) << "once";
}

// The version code comes from the server, as a session reads it: the countdown retry of a lost campaign
// battle opens the event page in the next lobby only where the server's code is above 8 (the demo
// server's 9), not for a server that says 8.
TEST_F(GameOverTest, TheRetriedGameOverOpensTheEventPageOnlyForANewerServerCode) {
    namespace fs = std::filesystem;
    const fs::path demoServer = fs::path(testing_support::PackageDir()).parent_path() / "server";
    ASSERT_TRUE(fs::exists(demoServer / "ad/zezorararavirezivid/game_version.txt")) << "the build makes the server folder";
    for (const bool newer : {false, true}) {
        SCOPED_TRACE(newer ? "the demo server's code" : "a server that says 8");
        Fresh();
        testing_support::TempDir www;
        fs::copy(demoServer, www.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        if (!newer) std::ofstream(www.File("ad/zezorararavirezivid/game_version.txt"), std::ios::trunc) << "8 8\n#\n";
        gameserver::LoopbackServer server(www.Path());
        ASSERT_TRUE(server.Ok());
        constants::SetSetting(constants::Setting::ServerRoot, server.Root());
        CXNetwork& client = net->Network();
        client.OnSend(8, nullptr);
        for (int i = 0; i < 1000 && client.m_XRequest[8].bRecv != 1; ++i) {
            ASSERT_TRUE(plat::HttpClient::Get().WaitForReplies(120000));
            plat::FrameQueue::Get().Pump();
        }
        ASSERT_EQ(client.m_XRequest[8].bRecv, 1) << "the version text was read";

        P().m_iGameMode = ID_BATTLEMODE_CAMPAIGN;
        Lose();
        RunTo(91);
        Tap(568, 525); // retry
        ASSERT_EQ(S().m_bGameOverNext, 1);
        for (int i = 0; i < 200 && !S().m_bGameOverSet; ++i) Frame();
        ASSERT_EQ(S().m_bGameOverSet, 1);
        ASSERT_EQ(P().m_iBattleStartRequest, 1) << "the same stage again";
        CXGameUIShop* shop = NextLobbyShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->m_iTab, newer ? 3 : 0);

        plat::HttpClient::Get().Shutdown();
        plat::FrameQueue::Get().Reset();
        constants::ResetConstantSettings();
    }
}

// A lost combat battle of either variant leaves its return word, whether the countdown leaves or the
// (undrawn) lobby button is tapped, and the lobby the next view builds opens the combat window again
// through the combat button, once.
TEST_F(GameOverTest, ALostCombatBattleReopensTheCombatWindowInTheNextLobby) {
    struct Case {
        int mode;
        bool tapLobby;
        int32_t CXGameUIParams::*word;
    };
    for (Case c : {Case{ID_BATTLEMODE_COMBAT, false, &CXGameUIParams::m_iReturnCombatEnd},
                   Case{ID_BATTLEMODE_COMBAT, true, &CXGameUIParams::m_iReturnCombat},
                   Case{ID_BATTLEMODE_COMBATBASE, false, &CXGameUIParams::m_iReturnCombatBase}}) {
        SCOPED_TRACE(testing::Message() << c.mode << (c.tapLobby ? " lobby tap" : " countdown"));
        Fresh();
        P().m_iGameMode = c.mode;
        Lose();
        RunTo(91);
        if (c.tapLobby)
            Tap(438, 525);
        else
            LeaveNow(S());
        ASSERT_EQ(P().*c.word, 1);
        EXPECT_TRUE(CombatWindowReopens());
    }
}

TEST_F(GameOverTest, ShowdownSendsSixOrTwoRequestsAndReturnsToItsWindow) {
    P().m_iGameMode = ID_BATTLEMODE_SHOWDOWN;
    P().m_strRankingShowdownEnemy = "rival";
    P().m_iBattleShowdownEnemygold = 70;
    for (auto [my, enemy, sent] : {std::tuple{10, 40, 6}, {40, 10, 2}}) {
        P().m_iRankingShowdown[0] = my;
        P().m_iRankingShowdown[1] = enemy;
        plat::LogCapture log;
        CXGameUIStage s;
        LeaveNow(s);
        EXPECT_EQ(log.Count("Game over, ID_GAMEDB04_P0"), sent);
        EXPECT_TRUE(log.Contains("Game over, ID_GAMEDB04_P06_LV: 70, rival"));
        EXPECT_EQ(P().m_iReturnShowdown, 1);
        EXPECT_EQ(P().m_iResetBattleRequest, 1);
    }
    EXPECT_EQ(net->Network().m_XRequest[121].bSend, 1);
}

TEST_F(GameOverTest, ContinueOperationsCalledDirectly) {
    EXPECT_EQ(S().GetGameOverContinue(), 0) << "the count is never raised";
    host->Ext().Word(OFS_OPTIONSEXT_CONTINUE_ADS_TIME) = static_cast<int64_t>(plat::clock::Time()) - 600;
    S().SetGameOverContinue();
    EXPECT_EQ(S().m_bContinueOpen, 1);
    EXPECT_NEAR(S().m_iContinueAdsRemain, 1200, 2);
    Game().fGems = 25;
    CXPlayer* enemy = AddEnemy(400);
    World().iGameOver = 1;
    S().m_iContinueCount = 1;
    S().SetRenderContinue();
    EXPECT_EQ(Game().fGems, 15);
    EXPECT_EQ(S().m_iGameOverFrame, 0) << "revived";
    EXPECT_EQ(enemy->m_fHP, 1);
    EXPECT_EQ(S().m_iContinueCount, 0);
    EXPECT_EQ(S().m_bContinueOpen, 0);
    Game().fGems = 5;
    S().SetRenderContinue();
    EXPECT_EQ(Game().fGems, 5) << "too few gems open the shop instead";
}

TEST_F(GameOverTest, DrawsTheTitleFrom30AndButtonsFrom91) {
    Campaign(3, 3);
    Lose();
    RunTo(29);
    const draw_test::Pixel before = At(568, 200);
    RunTo(100);
    const draw_test::Pixel after = At(568, 200);
    EXPECT_NE(before, after) << "dimmed with the title";
}

} // namespace
