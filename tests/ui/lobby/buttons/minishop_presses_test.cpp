// Presses of the lobby menu buttons: each row's condition and refusal, the battle start, versus, the
// pause commands and the stage-select toggle.
#include "MiniShopFixture.h"

#include "shell/CXRenderBattleUI.h"
#include "shell/CXViewEntry.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/lobby/buttons/MiniShopMove.h"
#include "ui/lobby/pvp/PVPLobby.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <cstring>
#include <functional>
#include <vector>

using namespace minishop_test;

namespace {

class PressTest : public MiniShopTest {
protected:
    PressTest() {
        for (int t : {1, 19, 23, 33}) Texts(t, 120);
        CXEngine::GetCurrentView();
    }
    ~PressTest() override { ClearPopUps(); }
    void Press(int id) { Button(id).OnPressMenu(1); }
    std::vector<const CXGameUIPopUp*> PopUps() const { return {host->m_listPopUpAdd.begin(), host->m_listPopUpAdd.end()}; }
    void ClearPopUps() {
        for (CXGameUIPopUp* p : host->m_listPopUpAdd) delete p;
        host->m_listPopUpAdd.clear();
    }
    void Progress(int64_t p) { Game().fStage[Params().m_iCampaignSlot] = p; }
    void Guide(int64_t g) { Ext().Word(minishop_move::OFS_GUIDE_STEP) = g; }
    CXFileIOGameExt& GameExt() { return *IO().m_pXFileIOGameExt->m_pClass; }
};

TEST_F(PressTest, GuideStepGatesTheWindowButtons) {
    struct Case {
        int id;
        int CXGameUIScene::*open;
    } const cases[] = {{349, &CXGameUIScene::m_iGameServerGift}, {358, &CXGameUIScene::m_iGameMenuQuest}};
    for (const Case& c : cases) {
        Guide(0);
        Press(c.id);
        EXPECT_EQ(Scene().*c.open, 0) << c.id;
        Guide(1);
        Press(c.id);
        EXPECT_EQ(Scene().*c.open, 1) << c.id;
    }
    Guide(0);
    Press(328); // the settings open before the first battle too
    EXPECT_EQ(Scene().m_bOpenSettings, 1);
}

TEST_F(PressTest, UpgradeScreensOpenOnceSomethingOfTheirsIsOwned) {
    Params().m_iGameMode = 0;
    Guide(1);
    Progress(2);
    for (auto& e : Game().XTableA) e = XGameTableEntry{};
    Press(338);
    EXPECT_EQ(Scene().m_bOpenBooster, 0);
    Game().XTableA[3].iKey = 1;
    Game().XTableA[3].fValue = 2;
    Scene().m_XSelection[7].iSelectedID = 262;
    Scene().m_iSelectedID = 108;
    Scene().m_iMiniShopScreen = 0;
    Press(338);
    EXPECT_EQ(Scene().m_bOpenBooster, 1);
    EXPECT_EQ(Scene().m_iMiniShopScreen, 1);
    EXPECT_EQ(Scene().m_iSelectedID, 262);
    EXPECT_EQ(Scene().m_iMiniShopKeptSelectID, 108);
    // The labs wait while the booster screen is open.
    Press(339);
    EXPECT_EQ(Scene().m_bOpenLabs, 0);

    // Past progress 8 with the guide set the battleship screen opens without a part (once the booster
    // screen is shut).
    Scene().m_bOpenBooster = 0;
    for (auto& p : IO().m_pXFileIOBattleShip->m_pClass->m_XBattleShips) p.bOpen = 0;
    Progress(8);
    Press(341);
    EXPECT_EQ(Scene().m_bOpenBattleShip, 0);
    Progress(9);
    Press(341);
    EXPECT_EQ(Scene().m_bOpenBattleShip, 1);
    EXPECT_EQ(Scene().m_iMiniShopScreen, 5);
}

// A press on a shut page neither opens it nor says anything; one stage further on the guide opens it. Without
// the guide a page opens on an item of its own only: every other page's items owned leave it shut.
TEST_F(PressTest, AShutUpgradePageRefusesSilently) {
    XGameIO& game = Game();
    auto heroes = GameExt().m_XUnits[0];
    auto& ship = IO().m_pXFileIOBattleShip->m_pClass->m_XBattleShips;
    struct Case {
        int id;
        int CXGameUIScene::*open;
        int64_t shutUpTo;
        std::function<void(int)> own; // owns (1) or drops (0) one item of the page
    } const cases[] = {
        {338, &CXGameUIScene::m_bOpenBooster, 2, [&](int o) { game.XTableA[3] = {o, 0, o, 0}; }},
        {339, &CXGameUIScene::m_bOpenLabs, 2, [&](int o) { game.XUnitsB[5].bOpen = game.XUnitsB[5].fUnitLV = o; }},
        {340, &CXGameUIScene::m_bOpenHero, 0, [&](int o) { heroes[3].bOpen = o; }},
        {341, &CXGameUIScene::m_bOpenBattleShip, 8, [&](int o) { ship[7].bOpen = o; }},
        {357, &CXGameUIScene::m_bOpenDefense, 8, [&](int o) { game.XTableB[3] = {o, 0, o, 0}; }},
    };
    Params().m_iGameMode = 0;
    for (auto& e : game.XTableA) e = XGameTableEntry{};
    for (auto& e : game.XTableB) e = XGameTableEntry{};
    for (auto& u : game.XUnitsB) u.bOpen = 0;
    for (auto& u : heroes) u.bOpen = 0;
    for (auto& p : ship) p.bOpen = 0;
    Guide(1);
    for (const Case& c : cases) {
        Scene().m_bOpenBooster = 0;
        Progress(c.shutUpTo);
        Press(c.id);
        EXPECT_EQ(Scene().*c.open, 0) << c.id;
        EXPECT_TRUE(PopUps().empty()) << c.id << " answered a shut press";
        Progress(c.shutUpTo + 1);
        Press(c.id);
        EXPECT_EQ(Scene().*c.open, 1) << c.id;
        Scene().*c.open = 0;
    }
    Guide(0);
    for (const Case& c : cases) {
        for (const Case& other : cases) other.own(&other != &c);
        Scene().m_bOpenBooster = 0;
        Press(c.id);
        EXPECT_EQ(Scene().*c.open, 0) << c.id << " opened on the other pages' items";
        EXPECT_TRUE(PopUps().empty()) << c.id;
        c.own(1);
        Press(c.id);
        EXPECT_EQ(Scene().*c.open, 1) << c.id << " stayed shut with its own item";
        Scene().*c.open = 0;
    }
}

TEST_F(PressTest, CampaignStartOfTheNewestStageStaysInTheView) {
    Guide(0);
    Progress(0);
    Params().m_iCurrentStage = 0;
    view.m_iNextViewID = 0;
    view.m_bFade = 0;
    view.m_iFadeTick = 7;
    Press(332);
    EXPECT_EQ(view.m_iNextViewID, 0);
    EXPECT_EQ(Scene().m_iGameStartTick, 1); // the battle loads here
    EXPECT_EQ(view.m_bFade, 1) << "the fade-in runs again";
    EXPECT_EQ(view.m_iFadeMode, 0);
    EXPECT_EQ(view.m_iFadeTick, 0);
    EXPECT_EQ(Ext().Word(minishop_move::OFS_GUIDE_STEP), 1);
    EXPECT_EQ(GameExt().m_XBattleSlot[0][0].iType, 62);
    EXPECT_EQ(GameExt().m_XBattleSlot[0][0].bOpen, 1);
}

TEST_F(PressTest, CampaignStartOfAnOlderStageRebuildsTheView) {
    Guide(1);
    Progress(5);
    IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][0].bOpen = 1;
    GameExt().m_XBattleSlot[0][0] = XBattleSlotExt{};
    GameExt().m_XBattleSlot[0][0].bOpen = 1;
    GameExt().m_XBattleSlot[0][0].iType = 45;
    Params().m_iCurrentStage = 2;
    // A battle loaded in this view before took the black cover off the view's fades.
    view.m_bFadeRect = 0;
    view.m_bFade = 0;
    Press(332);
    EXPECT_EQ(view.m_iNextViewID, 1);
    EXPECT_EQ(Params().m_iBattleStartRequest, 1);
    EXPECT_EQ(Scene().m_iGameStartTick, 0);
    EXPECT_EQ(Params().m_iGameMode, 0);
    // The fade-out runs under the black cover and the switch comes once it is complete.
    EXPECT_EQ(view.m_bFadeRect, 1);
    for (int i = 0; i < 200 && view.m_bChangeView == 0; ++i) {
        view.OnState();
        ++view.m_iCurTick;
    }
    EXPECT_EQ(view.m_bChangeView, 1);
    EXPECT_EQ(view.m_bFadeRect, 1) << "the switch happens behind black";
}

TEST_F(PressTest, VersusStartTakesModeOneOrTwo) {
    for (int arcade = 0; arcade < 2; ++arcade) {
        Guide(1);
        Progress(0);
        Scene().m_iVersusMatchBase = 3;
        Scene().m_bArcadeChoice = arcade;
        Params().m_iBasesPerSide = 0;
        Press(332);
        EXPECT_EQ(Params().m_iGameMode, arcade ? 2 : 1);
        EXPECT_EQ(Params().m_iBasesPerSide, 3);
        EXPECT_EQ(Scene().m_iVersusMatchBase, 0);
        EXPECT_EQ(view.m_iNextViewID, 1);
        view.m_iNextViewID = 0;
    }
}

TEST_F(PressTest, EmptyDeckGivesTheAlertAndNoStart) {
    Guide(1);
    Progress(5);
    for (auto& u : GameExt().m_XUnits[0]) u.bOpen = 0;
    for (auto& deck : GameExt().m_XBattleSlot) std::fill(std::begin(deck), std::end(deck), XBattleSlotExt{});
    Scene().m_iVersusMatchBase = 2;
    Params().m_iCurrentStage = 1;
    Press(332);
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(PopUps()[0]->m_strToast, "t23.9");
    EXPECT_EQ(Scene().m_iVersusMatchBase, 0);
    EXPECT_EQ(view.m_iNextViewID, 0);
    EXPECT_EQ(Params().m_iBattleStartRequest, 0);
}

TEST_F(PressTest, VersusButtonByDownloadStateAndProgress) {
    Guide(1);
    struct Case {
        int state;
        int64_t progress;
        const char* text; // the toast or the message shown; null: nothing
        int open;
    } const cases[] = {
        {3, 20, nullptr, 0}, {2, 20, "t1.71", 0}, {1, 20, "t1.70", 0}, {0, 13, "t19.22", 0}, {0, 14, nullptr, 1},
    };
    for (const Case& c : cases) {
        ClearPopUps();
        Scene().m_bOpenPVP = 0;
        Params().m_iPVPState = c.state;
        Progress(c.progress);
        Ext().Word(minishop_move::OFS_PVP_TIPS) = 3; // no tips
        Scene().m_iBattleVSmodeMatch = 0;
        Params().m_XGameVSPlayer[2][0].iLV = 5; // last search's opponent
        Press(331);
        EXPECT_EQ(Scene().m_bOpenPVP, c.open) << c.state << " " << c.progress;
        // Opening starts a new search: every side switched on, the old opponents gone.
        EXPECT_EQ(Scene().m_iBattleVSmodeMatch, c.open) << c.state;
        EXPECT_EQ(Scene().m_iBattleVSmodeSlot[5], c.open) << c.state;
        EXPECT_EQ(Params().m_XGameVSPlayer[2][0].iLV, c.open ? 0 : 5) << c.state;
        if (c.text) {
            ASSERT_EQ(PopUps().size(), 1u) << c.state;
            const CXGameUIPopUp* p = PopUps()[0];
            EXPECT_TRUE(p->m_strToast == c.text || p->m_strTitle == c.text) << c.state;
        } else {
            EXPECT_TRUE(PopUps().empty()) << c.state;
        }
    }
}

TEST_F(PressTest, VersusTipsShownThreeTimes) {
    Guide(1);
    Progress(20);
    Params().m_iPVPState = 0;
    Ext().Word(minishop_move::OFS_PVP_TIPS) = 2;
    Press(331);
    EXPECT_EQ(PopUps().size(), 2u);
    EXPECT_EQ(Ext().Word(minishop_move::OFS_PVP_TIPS), 3);
    EXPECT_EQ(Ext().Word(minishop_move::OFS_PVP_FIRST_OPEN), 1);
    ClearPopUps();
    Scene().m_bOpenPVP = 0;
    Press(331);
    EXPECT_TRUE(PopUps().empty());
}

TEST_F(PressTest, PauseCommandsOnlyInThePauseMenu) {
    Scene().m_bUIPause = 0;
    Press(343);
    Press(344);
    EXPECT_TRUE(PopUps().empty());
    Scene().m_bUIPause = 1;
    Press(343);
    Press(344);
    ASSERT_EQ(PopUps().size(), 2u);
    EXPECT_EQ(PopUps()[0]->m_iType, 4);
    EXPECT_EQ(PopUps()[0]->m_iID, 5);
    EXPECT_EQ(PopUps()[0]->m_strText, "t1.58");
    EXPECT_EQ(PopUps()[1]->m_iID, 4);
    EXPECT_EQ(PopUps()[1]->m_strText, "t1.59");
    // In a versus battle the question is the caption.
    ClearPopUps();
    Params().m_iGameMode = 1;
    Press(343);
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(PopUps()[0]->m_strTitle, "t1.58");
    EXPECT_TRUE(PopUps()[0]->m_strText.empty());
    Press(345);
    EXPECT_EQ(Scene().m_bUIPause, 0);
}

TEST_F(PressTest, StageSelectToggleShowsTheArrowsAndRestoresTheChoice) {
    Guide(1);
    MiniShop& arrow = Button(379);
    arrow.m_bVisible = 0;
    Scene().m_vMiniShopLobby.push_back(&arrow);
    Ext().Word(minishop_move::OFS_STAGE_ROUTE) = 0;
    Ext().Word(minishop_move::OFS_STAGE_CHOICE) = 7;
    Ext().Word(minishop_move::OFS_LOBBY_HINT) = 2;
    MiniShop& b = Button(352);
    Scene().m_vMiniShopLobby.push_back(&b);
    b.OnPressMenu(1);
    EXPECT_EQ(b.m_iToggle, 1);
    EXPECT_EQ(arrow.m_bVisible, 1);
    EXPECT_EQ(Params().m_iCurrentStage, 7);
    // While the panel is open the button counts as active: no lobby pop-up is offered over it.
    EXPECT_TRUE(Scene().IsActiveMiniShop(352));
    b.OnPressMenu(1);
    EXPECT_EQ(b.m_iToggle, 0);
    EXPECT_EQ(arrow.m_bVisible, 0);
    EXPECT_FALSE(Scene().IsActiveMiniShop(352));
    Scene().m_vMiniShopLobby.clear();
    // In the pause menu it does nothing.
    Scene().m_bUIPause = 1;
    b.OnPressMenu(1);
    EXPECT_EQ(b.m_iToggle, 0);
}

TEST_F(PressTest, ShopButtonOpensTheBattleShop) {
    Params().m_iGameVersion[1] = 9;
    MiniShop& b = Button(327);
    b.m_iBuyCount = 0;
    b.OnPressMenu(1);
    EXPECT_EQ(host->m_pXGameUIShop->m_iTab, 4);
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_bSeenShop, 1);
    host->m_pXGameUIShop->m_iTab = 0;
    b.m_iBuyCount = 2;
    b.OnPressMenu(1);
    EXPECT_EQ(host->m_pXGameUIShop->m_iTab, 0);
}

// The offer's shop button (392) opens the shop in a campaign battle's frames 30 to 299 and pauses it; in the
// lobby it takes no press, so the gift button under it does.
TEST_F(PressTest, OfferButtonOpensTheShopOnlyInABattle) {
    Params().m_iGameVersion[1] = 9;
    Params().m_iGameMode = 0;
    Params().m_iStageType = 0;
    Scene().m_pXGameUIStage->m_XStageQuest.iType = 29;
    MiniShop& b = Button(392);
    b.m_iBuyCount = 1;
    const struct {
        int tick;
        bool opens;
    } cases[] = {{0, false}, {29, false}, {120, true}, {300, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tick);
        Scene().m_iGameStartTick = c.tick;
        Scene().m_iShopOfferTimer = 100; // the lobby's offer counter does not gate the press
        Scene().m_bUIPause = 0;
        host->m_pXGameUIShop->m_iTab = 0;
        b.OnPressMenu(1);
        EXPECT_EQ(host->m_pXGameUIShop->m_iTab, c.opens ? 4 : 0);
        EXPECT_EQ(Scene().m_bUIPause, c.opens ? 1 : 0);
        EXPECT_EQ(Scene().m_iGameStartTick, c.opens ? 300 : c.tick);
    }
}

} // namespace

// The combat button acts only outside the pause menu and with the date-check word set: it opens the combat
// lobby, and once START has armed the battle it starts it instead.
TEST_F(PressTest, CombatButtonOpensTheLobbyThenStartsTheArmedBattle) {
    Guide(1);
    Ext().Word(pvp_lobby::OFS_DATE_CHECK) = 0;
    Press(335);
    EXPECT_EQ(Scene().m_bOpenCombat, 0) << "no date check: inert";
    Ext().Word(pvp_lobby::OFS_DATE_CHECK) = 1;
    Scene().m_bUIPause = 1;
    Press(335);
    EXPECT_EQ(Scene().m_bOpenCombat, 0) << "inert in the pause menu";
    Scene().m_bUIPause = 0;
    Press(335);
    EXPECT_EQ(Scene().m_bOpenCombat, 1);
    Scene().m_bOpenCombat = 0;
    Params().m_iBattleCombatReady = 1;
    Press(335);
    EXPECT_EQ(Scene().m_bOpenCombat, 0) << "an armed battle is started, not reopened";
    EXPECT_EQ(Params().m_iBattleCombatReady, 0);
}
