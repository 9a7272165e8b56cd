// The hero window: the shared window protocol (open, load, close), the selection on opening, the card
// list's limits, drags and scroll-to, the deck checks that refuse a close, and the guided deck step.
#include "UnitsFixture.h"

#include "render/CXSystemFiles.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "ui/lobby/units/HeroWindowAccess.h"

#include <cmath>

using units_test::UnitsTest;

namespace {

class HeroWindowTest : public UnitsTest {};

std::string TextOf(int slot, int line) { return CXSystemBasic::GetSystemFiles()->GetGameUIFileTXT(slot, line); }

} // namespace

TEST_F(HeroWindowTest, OpensLoadsItsSheetsAndTextsAndClosesByButtonOrBackKey) {
    for (bool back : {false, true}) {
        CXGameUIScene& s = NewLobby();
        s.m_bOpenHero = 1;
        Step();
        EXPECT_EQ(s.m_bOpenHero, 2);
        Step();
        EXPECT_EQ(s.m_bOpenHero, 3); // loads queued: the window waits for them
        for (int i = 0; i < 30 && s.m_bOpenHero < 5; ++i) Step();
        ASSERT_GE(s.m_bOpenHero, 5);
        for (int sheet : {66, 67, 68, 32, 33})
            EXPECT_NE(s.m_pXSpriteUI[sheet], nullptr) << sheet;
        EXPECT_EQ(TextOf(65, 0), "Aldo");
        EXPECT_FALSE(TextOf(63, 0).empty());
        EXPECT_EQ(s.m_piMiniShopSortOrder[0] != 0, true); // sorted once loaded
        const int open = s.m_bOpenHero;
        Step();
        EXPECT_EQ(s.m_bOpenHero, open + 1);
        CXRenderBattleUI* host = CXSystems::GetBattleUI();
        ASSERT_NE(host, nullptr);
        host->m_iCloseRequest = 1; // a costume window's close request dies with the hero window
        if (back) {
            Back();
            Step();
        } else {
            TapClose();
        }
        EXPECT_EQ(s.m_bOpenHero, 0) << back;
        EXPECT_EQ(host->m_iCloseRequest, 0);
        EXPECT_TRUE(TextOf(65, 0).empty());
        EXPECT_TRUE(TextOf(63, 0).empty());
        EXPECT_TRUE(TextOf(64, 42).empty());
        EXPECT_TRUE(s.m_vLoadMenu.empty());
        EXPECT_EQ(s.m_bLoadMenuText, 0);
    }
}

TEST_F(HeroWindowTest, OtherQueuedJobsSkipTheLoadStepAndTheSortWaitsForThem) {
    CXGameUIScene& s = NewLobby();
    s.m_bOpenHero = 1;
    Step();
    for (int slot : {40, 41, 42, 43, 44, 45}) {
        auto* job = new CXSpriteLoading;
        job->strName = "context01";
        job->iKind = 2;
        job->iID = slot;
        job->iCount = 1;
        s.m_vLoadMenu.push_back(job);
    }
    s.m_bLoadMenuText = 1;
    s.m_piMiniShopSortOrder[0] = 0;
    Step();
    EXPECT_EQ(s.m_bOpenHero, 3);
    EXPECT_EQ(s.m_pXSpriteUI[66], nullptr); // the window's own loads were not queued
    EXPECT_EQ(s.m_piMiniShopSortOrder[0], 0);
    while (s.m_bOpenHero == 3) Step();
    EXPECT_NE(s.m_piMiniShopSortOrder[0], 0);
    EXPECT_TRUE(TextOf(65, 0).empty());
}

TEST_F(HeroWindowTest, OpeningBringsTheSelectionIntoTheTabsRange) {
    struct Case {
        int tab, selected, expected;
    };
    for (const Case c : {Case{0, 200, 169}, Case{0, 100, 108}, Case{1, 500, 394}, Case{3, 300, 419}}) {
        CXGameUIScene& s = NewLobby();
        s.m_iMiniShopUnitTab = c.tab;
        s.m_iSelectedID = c.selected;
        s.m_bOpenHero = 1;
        s.OnMoveMainMenuHero();
        EXPECT_EQ(s.m_iSelectedID, c.expected) << c.selected;
    }
}

TEST_F(HeroWindowTest, TheCardListScrollsByDragsWithinItsLimits) {
    CXGameUIScene& s = OpenHeroWindow();
    ShowCards(s, 6);
    MoveInList(300, -20);
    EXPECT_EQ(s.m_vMainMenuUnitScroll[0].y, 0); // six cards fit: the list rests at 0
    ShowCards(s, 10);
    MoveInList(300, -3); // gained 4.95: no drag
    EXPECT_EQ(s.m_vMainMenuUnitScroll[0].y, 0);
    MoveInList(300, -4); // gained 6.6: the list moves three times that
    EXPECT_FLOAT_EQ(s.m_vMainMenuUnitScroll[0].y, -19.8f);
    EXPECT_FLOAT_EQ(CXGameUISingletons::ms_pSingleton->m_vMainMenuUnitScrollSaved[0][1], -19.8f);
    for (int i = 0; i < 10; ++i) MoveInList(300, -20);
    EXPECT_FLOAT_EQ(s.m_vMainMenuUnitScroll[0].y, 22.5f - 90 * 2); // four rows: two below the window
    MoveInList(300, 100);
    MoveInList(300, 100);
    EXPECT_EQ(s.m_vMainMenuUnitScroll[0].y, 0);
}

// The hero list (tab 0) and the devil list (tab 3) each come back where they were left; the other list,
// not moved, stays at the top, and so do the lists that are not kept. The lobby builds no devil cards, so
// the devil list is lent the twelve hero cards shown (its entries are not owned).
TEST_F(HeroWindowTest, ARebuiltSceneRestoresTheHeroAndDevilListsWhereTheyWereLeft) {
    SetProgress(299); // the devils are open
    auto showTwelve = [](CXGameUIScene& s, int tab) {
        ShowCards(s, 12);
        if (tab == 3) s.m_vMiniShopUnits[3] = s.m_vMiniShopUnits[0];
    };
    for (int tab : {0, 3}) {
        CXGameUIScene& s = OpenHeroWindow(tab);
        showTwelve(s, tab);
        for (int i = 0; i < 3; ++i)
            MoveInList(300, -20);
        const float left = s.m_vMainMenuUnitScroll[tab].y;
        ASSERT_LT(left, 0) << tab;
        CXGameUIScene& rebuilt = NewLobby();
        EXPECT_FLOAT_EQ(rebuilt.m_vMainMenuUnitScroll[tab].y, left) << tab;
        EXPECT_EQ(rebuilt.m_vMainMenuUnitScroll[3 - tab].y, 0) << tab;
        EXPECT_EQ(rebuilt.m_vMainMenuUnitScroll[1].y, 0) << tab;
        // Dragged back to the top, so that the next tab's list is the only one moved.
        CXGameUIScene& again = OpenHeroWindow(tab);
        showTwelve(again, tab);
        for (int i = 0; i < 3; ++i)
            MoveInList(300, 100);
        ASSERT_EQ(again.m_vMainMenuUnitScroll[tab].y, 0) << tab;
    }
}

TEST_F(HeroWindowTest, ScrollToAnEntryEasesInAndATouchStopsIt) {
    CXGameUIScene& s = OpenHeroWindow();
    ShowCards(s, 12);
    s.m_iMiniShopScrollRequest = 1;
    s.m_iMiniShopScrollTarget = 7;
    Step();
    EXPECT_FLOAT_EQ(s.m_vMainMenuUnitScroll[0].y, -33.75f); // half the way to 22.5 - 90
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(s.m_iMiniShopScrollRequest, 0);
    EXPECT_NEAR(s.m_vMainMenuUnitScroll[0].y, -67.5f, 1.0f);

    s.m_vMainMenuUnitScroll[0].y = 0;
    s.m_iMiniShopScrollRequest = 1;
    s.m_iMiniShopScrollTarget = 7;
    Step();
    Touch(TOUCH_PHASE_BEGAN, 200, 300);
    Step();
    const float stopped = s.m_vMainMenuUnitScroll[0].y;
    EXPECT_EQ(s.m_iMiniShopScrollRequest, 0);
    Step();
    EXPECT_EQ(s.m_vMainMenuUnitScroll[0].y, stopped);
}

TEST_F(HeroWindowTest, NoHeroOwnedRefusesTheCloseWithAlertsAndAPopUpPerDeckBehind) {
    SetProgress(3);
    OwnHeroes(0);
    CXGameUIScene& s = OpenHeroWindow();
    TapClose();
    EXPECT_GE(s.m_bOpenHero, 1);
    EXPECT_EQ(PopUps(), 2); // both extra decks are behind the main deck
    EXPECT_EQ(s.m_iMiniShopAlertTick != 0, true);
    ASSERT_FALSE(s.m_vMiniShopDeck.empty());
    ASSERT_FALSE(s.m_vMiniShopNewDeck.empty());
    for (const CXGameUIBattleMiniShop* b : s.m_vMiniShopDeck)
        EXPECT_EQ(b->m_iAlertEmpty != 0, b->m_bOpen == 0) << b->m_iID;
    for (const CXGameUIBattleMiniShop* b : s.m_vMiniShopNewDeck) EXPECT_EQ(b->m_iAlertEmpty, 0);
    // Owning a hero lets it close; the saves happen then.
    DrainPopUps();
    OwnHeroes(1);
    TapClose();
    EXPECT_EQ(s.m_bOpenHero, 0);
}

TEST_F(HeroWindowTest, ALockedFamilyTabRestoresTheSavedTabFirst) {
    SetProgress(3);
    OwnHeroes(1);
    CXGameUIScene& s = OpenHeroWindow(1);
    TapClose();
    EXPECT_GE(s.m_bOpenHero, 1);
    EXPECT_EQ(s.m_iMiniShopUnitTab, 0);
    EXPECT_EQ(Params().m_iMainMenuUnitTabPending, 0);
    EXPECT_EQ(PopUps(), 0);
    TapClose();
    EXPECT_EQ(s.m_bOpenHero, 0);
}

TEST_F(HeroWindowTest, AnUnownedFamilyFlagsOnlyTheFirstExtraDeckInFront) {
    SetProgress(199); // bugs unlocked, none owned
    OwnHeroes(1);
    CXGameUIScene& s = OpenHeroWindow(2);
    for (auto* b : s.m_vMiniShopNewDeck) b->m_iNewDeck = 0;
    for (auto* b : s.m_vMiniShopDeck) b->m_iNewDeck = 1;
    for (auto* b : s.m_vMiniShopNewDeck02) b->m_iNewDeck = 2;
    TapClose();
    EXPECT_GE(s.m_bOpenHero, 1);
    EXPECT_EQ(PopUps(), 0);
    ASSERT_FALSE(s.m_vMiniShopNewDeck.empty());
    ASSERT_FALSE(s.m_vMiniShopNewDeck02.empty());
    for (const CXGameUIBattleMiniShop* b : s.m_vMiniShopNewDeck) EXPECT_EQ(b->m_iAlertEmpty != 0, b->m_bOpen == 0);
    for (const CXGameUIBattleMiniShop* b : s.m_vMiniShopNewDeck02) EXPECT_EQ(b->m_iAlertEmpty, 0);
}

TEST_F(HeroWindowTest, InBattleOrWithTheSkipWordTheChecksNeverRun) {
    SetProgress(3);
    OwnHeroes(0);
    for (bool battle : {true, false}) {
        CXGameUIScene& s = OpenHeroWindow();
        if (battle) {
            s.m_iGameStartTick = 5;
            s.m_bUIPause = 1;
            PauseTap(20, 43);
        } else {
            CXGameUISingletons::ms_pSingleton->m_iGameUISkipDeckCheck = 1;
            TapClose();
        }
        EXPECT_EQ(s.m_bOpenHero, 0) << battle;
        EXPECT_EQ(PopUps(), 0);
    }
}

TEST_F(HeroWindowTest, TheGuidedDeckStepStartsAtEightOwnedHeroes) {
    OwnHeroes(7);
    CXGameUIScene& s = OpenHeroWindow();
    Step();
    EXPECT_EQ(hero_window::OptionsEntry(hero_window::c_iGuidedDeckEntry), 0);
    OwnHeroes(8);
    Step();
    EXPECT_EQ(hero_window::OptionsEntry(hero_window::c_iGuidedDeckEntry), 1);
    // While guided the list no longer scrolls; the window never lowers the step.
    ShowCards(s, 12);
    MoveInList(300, -20);
    EXPECT_EQ(s.m_vMainMenuUnitScroll[0].y, 0);
    TapClose();
    EXPECT_EQ(s.m_bOpenHero, 0);
    EXPECT_EQ(hero_window::OptionsEntry(hero_window::c_iGuidedDeckEntry), 1);
}

TEST_F(HeroWindowTest, ClosingSavesTheDeckRecordToDisk) {
    OwnHeroes(1);
    CXGameUIScene& s = OpenHeroWindow();
    // The deck rows write their slots as they run; the close saves what they hold.
    s.m_vMiniShopDeck[3]->m_iPlayerID = 47;
    s.m_vMiniShopDeck[3]->m_bOpen = 1;
    TapClose();
    ASSERT_EQ(s.m_bOpenHero, 0);
    GameExt().m_XBattleSlot[0][3] = XBattleSlotExt{};
    ReloadFromDisk();
    EXPECT_EQ(GameExt().m_XBattleSlot[0][3].iType, 47);
}
