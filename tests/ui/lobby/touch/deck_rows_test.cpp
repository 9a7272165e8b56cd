// Deck rows, the hero panel and selection over the demo player's lobby.
#include "TouchFixture.h"

#include "render/CXRender2D.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "ui/lobby/buttons/MiniShopMove.h"

using namespace touch_test;
using namespace minishop_move;

namespace {

class DeckRowsTest : public TouchTest {
protected:
    DeckRowsTest() { LoadDemoSave(); }
    PVRTVec2 At(const MiniShop& b) const { return PVRTVec2(b.m_vPos.x, b.m_vPos.y); }
    PVRTVec2 DeckButton() {
        PVRTVec4 box;
        CXRender2D::GetCollideBox(Scene().LoadSpriteGameBattle(32), 9, 3, PVRTVec3(0.5f, 0.5f, 1), box, 0);
        return PVRTVec2(345 + box.x + box.z / 2, 118 + box.y + box.w / 2);
    }
    size_t PopUps() const { return host->m_listPopUpAdd.size() + host->m_vecPopUp.size(); }
    void SelectFirstHero() {
        MiniShop* hero = Find(Scene().m_vMiniShopHeroes, 108);
        ASSERT_NE(hero, nullptr);
        Tap(At(*hero));
        ASSERT_EQ(Scene().m_iMiniShopSelectHero, 108);
    }
};

TEST_F(DeckRowsTest, NeighboursTradeWithinTenAndDragsStopAtTheEndSlots) {
    CXGameUIScene& s = Lobby();
    MiniShop* dragged = AtSlot(s.m_vMiniShopDeck, 0);
    MiniShop* next = AtSlot(s.m_vMiniShopDeck, 1);
    struct Case {
        float gap;
        bool trades;
    } const cases[] = {{11, false}, {9, true}};
    for (const Case& c : cases) {
        CXGameUIScene::XMiniShopDrag& drag = s.m_XMiniShopDeckTouch.XDrag[0];
        const PVRTVec3 home = next->m_vPos;
        drag.iID = dragged->m_iID;
        drag.vStart = dragged->m_vPos;
        drag.vPos = PVRTVec3(home.x - c.gap, home.y, 0);
        LobbyFrame();
        EXPECT_EQ(next->m_vPosBase.x != home.x, c.trades) << c.gap;
        EXPECT_EQ(next->m_bShake, 1);
        if (c.trades) {
            EXPECT_FLOAT_EQ(next->m_vPosBase.x, 210);
            EXPECT_FLOAT_EQ(drag.vStart.x, home.x);
        }
    }
    s.m_XMiniShopDeckTouch = {};
    LobbyFrame();
    // Beyond the last slot and before the first.
    for (const float end : {1100.0f, 50.0f}) {
        MiniShop* e = AtSlot(s.m_vMiniShopDeck, 3);
        const PVRTVec2 from = At(*e);
        const PVRTVec2 p = Hold(from, PVRTVec2(end, from.y), std::fabs(end - from.x) / 30);
        EXPECT_FLOAT_EQ(e->m_vPosBase.x, end > 500 ? s.m_fDeckRightX : s.m_fDeckLeftX);
        Touch(4, PVRTVec2(e->m_vPos.x, e->m_vPos.y), p);
        LobbyFrame();
        EXPECT_EQ(s.m_XMiniShopDeckTouch.XDrag[0].iID, 0);
    }
}

TEST_F(DeckRowsTest, SwipesWithThreeRowsRotateDepthsPlacesAndDragStates) {
    Ext().Word(OFS_ROW2_UNLOCK) = 1;
    Ext().Word(OFS_SWIPE_UNLOCK) = 1;
    Ext().Word(OFS_NEWDECK_GUIDE) = 1; // the guided deck step running: the swipe ends it
    CXGameUIScene& s = Lobby();
    const PVRTVec3 main0 = s.m_vMiniShopDeck.front()->m_vPosBase;
    const PVRTVec3 row1 = s.m_vMiniShopNewDeck.front()->m_vPosBase;
    Drag(PVRTVec2(main0.x, main0.y), PVRTVec2(main0.x, main0.y - 40), 20);
    EXPECT_EQ(s.m_vMiniShopDeck.front()->m_iMoveStep == -28 || s.m_vMiniShopDeck.front()->m_iNewDeck == 2, true);
    for (int i = 0; i < 20; ++i) LobbyFrame();
    EXPECT_EQ(s.m_vMiniShopDeck.front()->m_iNewDeck, 2);
    EXPECT_EQ(s.m_vMiniShopNewDeck.front()->m_iNewDeck, 0);
    EXPECT_EQ(s.m_vMiniShopNewDeck02.front()->m_iNewDeck, 1);
    EXPECT_FLOAT_EQ(s.m_vMiniShopDeck.front()->m_vPosBase.x, main0.x - 20);
    EXPECT_FLOAT_EQ(s.m_vMiniShopDeck.front()->m_vPosBase.y, main0.y - 20);
    EXPECT_FLOAT_EQ(s.m_vMiniShopNewDeck.front()->m_vPosBase.x, row1.x + 10);
    // The swipe leaves 5; the selected entry's draw step goes on counting it each drawn frame.
    EXPECT_GE(s.m_vMiniShopDeck.front()->m_iDragState, 5);
    EXPECT_GE(s.m_vMiniShopNewDeck.front()->m_iDragState, 5);
    EXPECT_EQ(s.m_vMiniShopNewDeck02.front()->m_iDragState, 0);
    EXPECT_EQ(Ext().Word(OFS_NEWDECK_GUIDE), 3);
}

TEST_F(DeckRowsTest, StillReleaseOnAnEmptySlotSelectsNothingAndSaves) {
    CXGameUIScene& s = Lobby();
    MiniShop* e = AtSlot(s.m_vMiniShopDeck, 4);
    e->m_iPlayerID = -1;
    e->m_bOpen = 0;
    const int selected = s.m_iSelectedID;
    Tap(At(*e));
    EXPECT_EQ(s.m_iSelectedID, selected);
    ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
    Slots()[0][4] = XBattleSlotExt{1, 99, 0};
    IO().m_pXFileIOGameExt->OnLoad();
    EXPECT_EQ(Slots()[0][4].iType, -1);
    EXPECT_EQ(Slots()[0][4].bOpen, 0);
}

TEST_F(DeckRowsTest, HeroPanelDeckFullBlinksAndModeRulesRefuse) {
    CXGameUIScene& s = Lobby();
    SelectFirstHero();
    // Hero 108 taken out leaves one free slot; a second owned hero fills it, a third finds the deck full.
    MiniShop* holder = FindUnit(s.m_vMiniShopDeck, 45);
    ASSERT_NE(holder, nullptr);
    Tap(DeckButton());
    ASSERT_EQ(holder->m_iPlayerID, -1);
    for (auto& row : {s.m_vMiniShopNewDeck, s.m_vMiniShopNewDeck02})
        for (MiniShop* e : row) e->m_bOpen = 1; // the back rows hold no room either
    Tap(DeckButton());
    EXPECT_EQ(holder->m_iPlayerID, 45);
    MiniShop* other = nullptr;
    for (MiniShop* h : s.m_vMiniShopHeroes)
        if (!other && h->m_iID >= 116 && h->m_iID <= 169) other = h;
    ASSERT_NE(other, nullptr);
    IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][other->m_iID - 108].bOpen = 1;
    s.m_iMiniShopSelectHero = other->m_iID;
    s.m_pMiniShopSelect = nullptr;
    other->m_vPos = other->m_vPosBase = PVRTVec3(63, 145, 0); // in view
    Tap(DeckButton());
    EXPECT_EQ(s.m_bMiniShopDeckFull, 1);
    // Started at 1; the draw step counts a running blink on.
    for (const MiniShop* e : s.m_vMiniShopDeck) EXPECT_NE(e->m_iBlinkTick, 0);
    // Mode 2 refuses a hero that is not a hero master: a message, no change.
    s.m_iMiniShopSelectHero = 108;
    Params().m_iGameMode = 2;
    const size_t popUps = PopUps();
    const int open = holder->m_bOpen;
    Tap(DeckButton());
    if (!CXGameUIStage::IsPlayerTypeHeroMaster(1)) {
        EXPECT_EQ(holder->m_bOpen, open);
        EXPECT_EQ(PopUps(), popUps + 1);
    }
}

TEST_F(DeckRowsTest, PauseMenuSelectionNeedsTheNewDeckAndKeepsOrClearsTheEffectFlags) {
    CXGameUIScene& s = Lobby();
    MiniShop* hero = Find(s.m_vMiniShopHeroes, 108);
    ASSERT_NE(hero, nullptr);
    CXGameUIStage& stage = Stage();
    // Pressing the selected hero again keeps the flags; another hero clears them.
    hero->OnPressHero(false);
    stage.m_iStageLobbyTutorial = stage.m_iStageLobbyTutorialTick = 3;
    hero->OnPressHero(false);
    EXPECT_EQ(stage.m_iStageLobbyTutorial, 3);
    ASSERT_GE(s.m_vMiniShopHeroes.size(), 2u);
    MiniShop* second = s.m_vMiniShopHeroes[1];
    second->OnPressHero(false);
    EXPECT_EQ(stage.m_iStageLobbyTutorial, 0);
    EXPECT_EQ(stage.m_iStageLobbyTutorialTick, 0);
    EXPECT_EQ(s.m_iSelectedID, second->m_iID);
    // In the pause menu with another tab on show, a hero in no new-deck row gets notice (3, 1).
    s.m_iMiniShopUnitTab = 1;
    const size_t popUps = PopUps();
    hero->OnPressHero(true);
    EXPECT_EQ(s.m_iSelectedID, second->m_iID);
    EXPECT_EQ(PopUps(), popUps + 1);
    MiniShop* slot = s.m_vMiniShopNewDeck.front();
    slot->m_iNewDeck = 0;
    slot->m_bOpen = 1;
    slot->m_iPlayerID = 45;
    hero->OnPressHero(true);
    EXPECT_EQ(s.m_iSelectedID, 108);
}

} // namespace

namespace {

TEST_F(DeckRowsTest, OpeningThePauseDropsADragUnderWay) {
    CXGameUIScene& s = Lobby();
    MiniShop* e = AtSlot(s.m_vMiniShopDeck, 3);
    const PVRTVec2 from = At(*e);
    Hold(from, PVRTVec2(from.x - 100, from.y), 20);
    ASSERT_EQ(s.m_XMiniShopDeckTouch.XDrag[0].iID, e->m_iID);
    ASSERT_NE(s.m_XMiniShopDeckTouch.fMoved, 0);
    s.SetUIPause();
    EXPECT_EQ(s.m_XMiniShopDeckTouch.XDrag[0].iID, 0);
    EXPECT_EQ(s.m_XMiniShopDeckTouch.fMoved, 0);
    EXPECT_EQ(s.m_XMiniShopDeckTouch.fSwipe, 0);
    EXPECT_EQ(s.m_bUIPause, 1);
}

TEST_F(DeckRowsTest, FirstDragShowsTheDeckTutorialAndThePauseMenuKeepsLoadedSlotsOpen) {
    Ext().Word(OFS_NEWDECK_GUIDE) = 0;
    CXGameUIScene& s = Lobby(false); // the deck rows alone, as the fixture runs them
    MiniShop* e = AtSlot(s.m_vMiniShopDeck, 3);
    Touch(1, At(*e), At(*e));
    Frame(); // the lobby itself, then the deck row alone, so that the pop-up stays queued
    e->OnTransform();
    ASSERT_EQ(host->m_listPopUpAdd.size(), 1u);
    EXPECT_EQ(host->m_listPopUpAdd.front()->m_iID, 42);
    Mouse().Release();
    // In the pause menu a slot whose unit is loaded in the battle is saved open, whatever its face says.
    s.m_XMiniShopDeckTouch = {};
    s.m_bUIPause = 1;
    e->m_bOpen = 0;
    const int h = e->m_iPlayerID - 45;
    Params().m_XGameVSPlayer[0][h].iLV = 1;
    Params().m_XGameVSPlayer[0][h].UnitID() = h + 1;
    e->OnTransform();
    EXPECT_EQ(Slots()[0][3].bOpen, 1);
    Params().m_XGameVSPlayer[0][h].UnitID() = h + 2;
    e->OnTransform();
    EXPECT_EQ(Slots()[0][3].bOpen, 0);
}

TEST_F(DeckRowsTest, DeckTutorialStepSevenAdvancesOnTheDeckButton) {
    CXGameUIScene& s = Lobby();
    SelectFirstHero();
    Game().fStage[Params().m_iCampaignSlot] = 1;
    s.m_iLobbyTutorialStep = 6;
    MiniShop* holder = FindUnit(s.m_vMiniShopDeck, 45);
    const int open = holder->m_bOpen;
    Tap(DeckButton()); // step 6 ignores the click
    EXPECT_EQ(holder->m_bOpen, open);
    s.m_iLobbyTutorialStep = 7;
    Tap(DeckButton());
    EXPECT_EQ(s.m_iLobbyTutorialStep, 8);
    EXPECT_EQ(Stage().m_bTutorialFlag, 1);
    EXPECT_NE(holder->m_bOpen, open);
}

} // namespace
