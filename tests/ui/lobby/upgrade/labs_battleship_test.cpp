// The labs page (its return to the power-up page, the labs tutorial) and the battleship page (the view
// rebuilt only for a changed battleship, the saved battleship reselected).
#include "UpgradeFixture.h"

#include "shell/CXEngine.h"
#include "shell/CXViewEntry.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXGameUISingletons.h"
#include "stage/CXGameUIStage.h"
#include "ui/battle/SceneButtons.h"
#include "ui/lobby/buttons/MiniShopMove.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

using upgrade_test::UpgradeTest;

namespace {

class LabsTest : public UpgradeTest {
protected:
    CXGameUIScene& OpenLabs() {
        CXGameUIScene& s = NewLobby();
        s.m_bOpenLabs = 1;
        RunOpen(s.m_bOpenLabs);
        return s;
    }
};

class BattleShipTest : public UpgradeTest {
protected:
    CXFileIOBattleShip& Ship() { return *IO().m_pXFileIOBattleShip->GetClass(); }
    CXGameUIScene& OpenBattleShip() {
        CXGameUIScene& s = NewLobby();
        s.m_bOpenBattleShip = 1;
        RunOpen(s.m_bOpenBattleShip);
        return s;
    }
    void CloseAndStop() {
        TapClose();
        view.m_iNextViewID = 0; // the rebuild itself is the view's; the test only sees that it was asked for
    }
};

} // namespace

// The hero's further page asks for more base capacity than the base has: the labs open on the capacity
// tool and hand back to that page when they close; labs opened from the lobby close onto the lobby.
TEST_F(LabsTest, TheFurtherPageBeyondTheCapacityOpensTheLabsAndTheirCloseReturnsToIt) {
    OwnHeroes(1);
    GameExt().m_XUnits[0][0].fUnitLV = 1;
    Game().XUnitsB[5].fUnitLV = -6; // the smallest base capacity, 200
    const_cast<XStatePlayer*>(CXStateLoader::ms_pSingleton->GetXState(0, 1))->fBuildMineral = 500;
    CXGameUIScene& s = OpenHeroWindow();
    const int id = 108;
    s.m_iMiniShopSelectHero = s.m_iSelectedID = id;
    Step(); // the selected panel draws the cost
    s.m_iMiniShopScreen = 3;
    minishop_move::XPowerUpCell cells[minishop_move::c_iPowerUpCells];
    const int n = minishop_move::GetPowerUpCells(scene_buttons::StatRow(0, id - 107), cells);
    ASSERT_EQ(cells[n - 2].iButton, 12);
    PVRTVec2 at, size;
    ASSERT_TRUE(lobby_window::ElementRect(s.m_pXSpriteUI[32], 17, 0, PVRTVec3(1, 1, 1), minishop_move::PowerUpCellPos(n - 2), at, size));
    Tap(at.x + size.x / 2, at.y + size.y / 2);
    EXPECT_EQ(s.m_bOpenPowerUp, 0);
    EXPECT_EQ(s.m_iMainMenuLabsReturn, 1);
    EXPECT_EQ(s.m_iSelectedID, 188);
    EXPECT_EQ(s.m_iMiniShopScreen, 0);
    EXPECT_EQ(PopUps(), 1) << "the capacity message";
    DrainPopUps();
    RunOpen(s.m_bOpenLabs);
    EXPECT_FALSE(TextOf49().empty());
    TapClose();
    EXPECT_EQ(s.m_bOpenLabs, 0);
    EXPECT_EQ(s.m_iMainMenuLabsReturn, 0);
    EXPECT_EQ(s.m_bOpenPowerUp, 18);
    EXPECT_EQ(s.m_iMiniShopScreen, 3);
    EXPECT_EQ(s.m_iSelectedID, id);
    EXPECT_TRUE(TextOf49().empty()) << "the tool table lives only while the page is open";
    EXPECT_EQ(s.m_pXSpriteUI[31], nullptr);
    Step(); // the page drawn over the hero window

    CXGameUIScene& lobby = OpenLabs();
    lobby.m_iSelectedID = 188;
    TapClose();
    EXPECT_EQ(lobby.m_bOpenPowerUp, 0);
    EXPECT_EQ(lobby.m_iSelectedID, 188);
}

TEST_F(LabsTest, TheLabTutorialShowsItsBubbleFromFrame30AndClosingStepsBack) {
    struct Case {
        int64_t progress;
        int line;
    };
    for (const Case c : {Case{3, 31}, Case{4, 33}}) {
        CXSystemBasic::GetSystemFiles()->LoadFileTXT("context_tutorial01", 30);
        SetProgress(c.progress);
        CXGameUIScene& s = OpenLabs();
        s.m_iMenuTutorialState = 6;
        const std::string bubble = CXSystemBasic::GetSystemFiles()->GetGameUIFileTXT(30, c.line);
        ASSERT_FALSE(bubble.empty());
        while (s.m_bOpenLabs < 29) Step();
        EXPECT_FALSE(Drawn(bubble));
        Step();
        Step();
        EXPECT_TRUE(Drawn(bubble)) << c.progress;
        TapClose();
        EXPECT_EQ(s.m_iMenuTutorialState, 5);
    }
    // The pointer step ends with the page: 7 becomes 8.
    CXGameUIScene& s = OpenLabs();
    s.m_iMenuTutorialState = 7;
    TapClose();
    EXPECT_EQ(s.m_iMenuTutorialState, 8);
}

TEST_F(LabsTest, OutsideTheTutorialStagesTheStepStays) {
    SetProgress(5);
    CXGameUIScene& s = OpenLabs();
    s.m_iMenuTutorialState = 6;
    TapClose();
    EXPECT_EQ(s.m_iMenuTutorialState, 6);
}

TEST_F(BattleShipTest, TheViewIsRebuiltOnlyForAChangeAndNeverInThePause) {
    struct Case {
        int baseType; // the lobby base's type; 541 + the saved index matches
        int changed, pause;
        bool rebuilt;
    };
    for (const Case c : {Case{541, 0, 0, false}, Case{542, 0, 0, true}, Case{541, 1, 0, true}, Case{542, 1, 1, false}}) {
        Ship().iBattleShip = 0;
        CXGameUIScene& s = OpenBattleShip();
        Base(0).m_iType = c.baseType;
        s.m_bBattleShipRebuild = c.changed;
        s.m_bUIPause = c.pause;
        s.m_iBattleShipMenuPending = 1;
        TapClose();
        EXPECT_EQ(s.m_bOpenBattleShip, 0);
        EXPECT_EQ(view.m_iNextViewID != 0, c.rebuilt) << c.baseType << " " << c.changed << " " << c.pause;
        EXPECT_EQ(s.m_bBattleShipRebuild, c.changed && !c.pause ? 0 : c.changed);
        EXPECT_EQ(s.m_iBattleShipMenuPending, 0);
        EXPECT_EQ(s.m_pXSpriteUI[52], nullptr);
        view.m_iNextViewID = 0;
    }
}

TEST_F(BattleShipTest, ClosingRemembersTheSavedBattleShipForTheNextOpening) {
    Ship().iBattleShip = 2;
    CXGameUIScene& s = OpenBattleShip();
    EXPECT_NE(s.m_pXSpriteUI[52], nullptr);
    EXPECT_NE(s.m_pXSpriteUI[53], nullptr);
    EXPECT_FALSE(CXSystemBasic::GetSystemFiles()->GetGameUIFileTXT(46, 0).empty());
    s.m_XSelection[5].iSelectedID = 229;
    s.m_iMiniShopScreen = 5;
    CloseAndStop();
    EXPECT_EQ(s.m_iMainMenuBattleShipID, 225);
    EXPECT_EQ(s.m_XSelection[5].iSelectedID, 225);
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_XLobbySelection[5].iSelectedID, 225);
    EXPECT_EQ(s.m_iMiniShopScreen, 5) << "the page stays on the battleships";
    EXPECT_TRUE(CXSystemBasic::GetSystemFiles()->GetGameUIFileTXT(46, 0).empty());
    // The lobby's battleship button opens the page on the remembered battleship.
    s.m_iSelectedID = 0;
    Params().m_iGameMode = 1; // outside the campaign the page is always offered
    for (CXGameUIBattleMiniShop* b : s.m_vMiniShopLobby)
        if (b && b->m_iID == 341) b->OnPressMenu(0);
    EXPECT_EQ(s.m_bOpenBattleShip, 1);
    EXPECT_EQ(s.m_iSelectedID, 225);
}
