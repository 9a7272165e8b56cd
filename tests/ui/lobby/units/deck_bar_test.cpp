// The deck bar in the hero window: clear and sort act on the deck in front, a lobby clear reaches the
// disk, the pause menu's clear only disables with its notice once a battle; and the window's drawing.
#include "UnitsFixture.h"

#include "render/CXRender2D.h"
#include "stage/CXGameUIScript.h"
#include "ui/battle/SceneRecords.h"

#include <cmath>

using units_test::UnitsTest;
using Slot = CXGameUIBattleMiniShop;

namespace {

class DeckBarTest : public UnitsTest {
protected:
    void TapClear() { Tap(113, 572); }
    void TapSort() { Tap(48, 572); }
    // The main deck filled from slot 0 with owned heroes in the given order.
    void FillMainDeck(CXGameUIScene& s, std::initializer_list<int> heroes) {
        int k = 0;
        for (int h : heroes) {
            Slot* b = s.m_vMiniShopDeck[k++];
            b->m_iPlayerID = 45 + h;
            b->m_bOpen = 1;
        }
    }
};

} // namespace

TEST_F(DeckBarTest, ClearInTheLobbyEmptiesTheFrontDeckAndSavesIt) {
    OwnHeroes(7); // eight would start the guided deck step
    CXGameUIScene& s = OpenHeroWindow();
    FillMainDeck(s, {0, 1, 2, 3});
    Step();
    TapClear();
    for (int k = 0; k < 8; ++k) {
        const Slot& b = *s.m_vMiniShopDeck[k];
        EXPECT_EQ(b.m_bOpen, 0);
        EXPECT_EQ(b.m_iPlayerID, 45 + k);
        EXPECT_FLOAT_EQ(b.m_vPosBase.x, 210.0f + 107.0f * static_cast<float>(k));
    }
    // The new decks behind were left alone; the cleared records are on disk, not only in memory.
    for (const Slot* b : s.m_vMiniShopNewDeck) EXPECT_EQ(b->m_iNewDeck, 1);
    ReloadFromDisk();
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(GameExt().m_XBattleSlot[0][k].bOpen, 1) << k;
        EXPECT_EQ(GameExt().m_XBattleSlot[0][k].iType, -1) << k;
    }
}

TEST_F(DeckBarTest, AClearedDeckStaysClearedThroughTheFramesTheCloseAndARestart) {
    OwnHeroes(7); // eight would start the guided deck step
    CXGameUIScene& s = OpenHeroWindow();
    FillMainDeck(s, {0, 1, 2, 3});
    Step();
    TapClear();
    // The deck rows write their slots every frame; a bought hero finds no room in the cleared deck.
    for (int i = 0; i < 5; ++i) Step();
    for (int k = 0; k < 8; ++k) EXPECT_EQ(GameExt().m_XBattleSlot[0][k].iType, -1) << k;
    GameExt().m_XUnits[0][5].bOpen = 1;
    s.SetBuyPlayerBattleSlotHeroes(5, 1);
    Step();
    for (const Slot* b : s.m_vMiniShopDeck) EXPECT_FALSE(b->m_bOpen != 0 && b->m_iPlayerID == 50) << b->m_iID;
    TapClose();
    ASSERT_EQ(s.m_bOpenHero, 0);
    for (int i = 0; i < 3; ++i) Step();
    ReloadFromDisk();
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(GameExt().m_XBattleSlot[0][k].bOpen, 1) << k;
        EXPECT_EQ(GameExt().m_XBattleSlot[0][k].iType, -1) << k;
    }
    // The next lobby frees the emptied slots again, and a hero put in one is written as usual.
    CXGameUIScene& next = OpenHeroWindow();
    for (const Slot* b : next.m_vMiniShopDeck) EXPECT_EQ(b->m_bOpen, 0) << b->m_iID;
    EXPECT_EQ(next.SetBuyPlayerBattleSlotHeroes(6, 1), 1);
    Step();
    int held = 0;
    for (int k = 0; k < 8; ++k)
        if (GameExt().m_XBattleSlot[0][k].bOpen == 1 && GameExt().m_XBattleSlot[0][k].iType == 51) ++held;
    EXPECT_EQ(held, 1);
}

TEST_F(DeckBarTest, ClearOnAFamilyTabLeavesTheMainDeck) {
    OwnHeroes(7); // eight would start the guided deck step
    SetProgress(199); // droids unlocked
    CXGameUIScene& s = OpenHeroWindow(1);
    FillMainDeck(s, {0, 1});
    TapClear();
    EXPECT_EQ(s.m_vMiniShopDeck[0]->m_bOpen, 1);
    EXPECT_EQ(s.m_vMiniShopDeck[1]->m_iPlayerID, 46);
}

TEST_F(DeckBarTest, ClearInThePauseMenuOnlyDisablesAndNoticesOnceABattle) {
    OwnHeroes(7); // eight would start the guided deck step
    CXGameUIScene& s = OpenHeroWindow();
    FillMainDeck(s, {2, 3});
    Step();
    s.m_bUIPause = 1;
    const XBattleSlotExt before = GameExt().m_XBattleSlot[0][0];
    TapClear();
    EXPECT_EQ(s.m_vMiniShopDeck[0]->m_bOpen, 0);
    EXPECT_EQ(s.m_vMiniShopDeck[0]->m_iPlayerID, 47);
    EXPECT_EQ(s.m_vMiniShopDeck[1]->m_iPlayerID, 48);
    EXPECT_EQ(GameExt().m_XBattleSlot[0][0].iType, before.iType);
    EXPECT_EQ(Script().m_iDeckLockNotice, 1);
    EXPECT_EQ(PopUps(), 1);
    DrainPopUps();
    TapClear();
    EXPECT_EQ(Script().m_iDeckLockNotice, 1);
    EXPECT_EQ(PopUps(), 0);
}

TEST_F(DeckBarTest, SortOrdersOnlyTheDeckInFront) {
    OwnHeroes(7); // eight would start the guided deck step
    CXGameUIScene& s = OpenHeroWindow();
    FillMainDeck(s, {3, 1, 2});
    s.m_vMiniShopDeck[1]->m_bOpen = 0; // inactive: after every active slot
    for (int k = 0; k < 3; ++k) {
        Slot* b = s.m_vMiniShopNewDeck[k];
        b->m_iPlayerID = 48 - k;
        b->m_bOpen = 1;
    }
    const std::vector<Slot*> behind = s.m_vMiniShopNewDeck;
    TapSort();
    EXPECT_NE(s.m_iMiniShopDeckSortTick, 0);
    // Without a stat table every unit costs 0: active slots keep their order, the inactive and empty ones follow.
    EXPECT_EQ(s.m_vMiniShopDeck[0]->m_iPlayerID, 48);
    EXPECT_EQ(s.m_vMiniShopDeck[1]->m_iPlayerID, 47);
    EXPECT_EQ(s.m_vMiniShopDeck[2]->m_iPlayerID, 46);
    for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(s.m_vMiniShopDeck[k]->m_vPosBase.x, 210.0f + 107.0f * static_cast<float>(k));
    EXPECT_EQ(s.m_vMiniShopNewDeck, behind); // page 1 is not sorted
}

TEST_F(DeckBarTest, TheLobbyIntroductionStepHidesAndLocksTheBar) {
    OwnHeroes(7); // eight would start the guided deck step
    CXGameUIScene& s = OpenHeroWindow();
    FillMainDeck(s, {0});
    hero_window::SetOptionsEntry(hero_window::c_iLobbyIntroEntry, 1);
    TapClear();
    EXPECT_EQ(s.m_vMiniShopDeck[0]->m_bOpen, 1);
    const auto drawn = DrawnSprites([&] { s.OnDrawBattleSlot(); });
    EXPECT_EQ(Count(drawn, s.m_pXSpriteUI[32], 20, 7), 0);
    hero_window::SetOptionsEntry(hero_window::c_iLobbyIntroEntry, 2);
    EXPECT_EQ(Count(DrawnSprites([&] { s.OnDrawBattleSlot(); }), s.m_pXSpriteUI[32], 20, 7), 2);
}

TEST_F(DeckBarTest, OpenedFromTheBattlePauseTheBattleDeckAndTheSavedDeckStayInStep) {
    OwnHeroes(7); // eight would start the guided deck step
    for (int k = 0; k < 3; ++k) GameExt().m_XBattleSlot[0][k] = XBattleSlotExt{1, 45 + k, 0};
    // The lobby's deck rows have written their slots before the battle took its copy.
    CXGameUIScene& s = OpenHeroWindow();
    TapClose();
    ASSERT_EQ(s.m_bOpenHero, 0);
    scene_records::CopyBattleDeckSlots(Params(), 0);
    s.m_iGameStartTick = 5;
    s.SetUIPause();
    s.m_bOpenHero = 1;
    s.m_iMainMenuHeroFromBattle = 1;
    for (int i = 0; i < 20; ++i) PauseFrame();
    ASSERT_GE(s.m_bOpenHero, 5);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(Params().m_XBattleDeckSlot[0][k].iType, GameExt().m_XBattleSlot[0][k].iType) << k;
        EXPECT_EQ(Params().m_XBattleDeckSlot[0][k].bOpen, GameExt().m_XBattleSlot[0][k].bOpen) << k;
    }
    PauseTap(20, 43);
    EXPECT_EQ(s.m_bOpenHero, 0);
    EXPECT_EQ(s.m_iMainMenuHeroFromBattle, 0);
    EXPECT_EQ(s.m_bUIPause, 0);
}

class HeroDrawTest : public UnitsTest {};

TEST_F(HeroDrawTest, TheTopEdgeShowsOnlyWhileTheListIsScrolled) {
    CXGameUIScene& s = OpenHeroWindow();
    VXSPRITE* sheet = s.m_pXSpriteUI[32];
    EXPECT_EQ(Count(DrawnSprites([&] { s.OnDrawMainMenuHero(); }), sheet, 0, 3), 0);
    EXPECT_EQ(Count(DrawnSprites([&] { s.OnDrawMainMenuHero(); }), sheet, 0, 2), 1);
    s.m_vMainMenuUnitScroll[0].y = -10;
    EXPECT_EQ(Count(DrawnSprites([&] { s.OnDrawMainMenuHero(); }), sheet, 0, 3), 1);
}

TEST_F(HeroDrawTest, TheLockShadeCoversOnlyLockedFamilyTabs) {
    SetProgress(199); // droids and bugs unlocked, devils not
    CXGameUIScene& s = OpenHeroWindow();
    for (int tab : {0, 1, 2, 3}) {
        s.m_iMiniShopUnitTab = tab;
        EXPECT_EQ(Count(DrawnSprites([&] { s.OnDrawMainMenuHero(); }), s.m_pXSpriteUI[22], 17, 0), tab == 3 ? 1 : 0) << tab;
    }
}

TEST_F(HeroDrawTest, TheGuidedOverlayShowsOnTheHeroTabOnly) {
    CXGameUIScene& s = OpenHeroWindow();
    hero_window::SetOptionsEntry(hero_window::c_iGuidedDeckEntry, 1);
    for (int tab : {0, 1}) {
        s.m_iMiniShopUnitTab = tab;
        m_texts.clear();
        const auto drawn = DrawnSprites([&] { s.OnDrawMainMenuHero(); });
        EXPECT_EQ(Count(drawn, s.m_pXSpriteUI[17], 43, 2), tab == 0 ? 1 : 0) << tab;
        // The close button is drawn again over the shade.
        EXPECT_EQ(Count(drawn, s.m_pXSpriteUI[68], 3, 0), tab == 0 ? 2 : 1) << tab;
    }
}

TEST_F(HeroDrawTest, TheOneTimeHintRuns301FramesThenIsSaved) {
    CXGameUIScene& s = OpenHeroWindow();
    hero_window::SetOptionsEntry(hero_window::c_iLobbyIntroEntry, 1);
    s.m_iMiniShopHintTick = 0;
    for (int i = 0; i < 300; ++i) s.OnDrawMainMenuHero();
    EXPECT_EQ(hero_window::OptionsEntry(hero_window::c_iLobbyIntroEntry), 1);
    s.OnDrawMainMenuHero();
    EXPECT_EQ(hero_window::OptionsEntry(hero_window::c_iLobbyIntroEntry), 2);
    ReloadFromDisk();
    EXPECT_EQ(hero_window::OptionsEntry(hero_window::c_iLobbyIntroEntry), 2);
}

TEST_F(HeroDrawTest, CampaignHintsFollowProgressStepAndTheOpenFrames) {
    CXGameUIScene& s = OpenHeroWindow();
    Params().m_iGameMode = 0;
    SetProgress(2);
    s.m_iLobbyTutorialStep = 6;
    s.m_pMiniShopSelect = nullptr;
    const std::string hint = CXSystemBasic::GetSystemFiles()->GetGameUIFileTXT(15, 46);
    for (int open : {29, 30}) {
        s.m_bOpenHero = open;
        m_texts.clear();
        const auto drawn = DrawnSprites([&] { s.OnDrawMainMenuHero(); });
        EXPECT_EQ(Count(drawn, s.m_pXSpriteUI[17], 21, 3), open >= 30 ? 1 : 0) << open;
        EXPECT_EQ(Drawn(hint), open >= 30) << open;
    }
    // Step 8 with the stage's hint flag down: the close button is pointed at while the counter runs.
    s.m_iLobbyTutorialStep = 8;
    Stage().m_bHintFlag = 0;
    Stage().m_iLobbyHintCount = 1;
    for (int i = 0; i < 95; ++i) s.OnDrawMainMenuHero();
    EXPECT_EQ(Stage().m_iLobbyHintCount, 91); // counted up to 90 + 1, then no longer shown
}

// A cleared entry that a hero joins and leaves again is an ordinary free slot: the clear's mark (taken and
// empty until the next lobby) ends once the entry is active.
TEST_F(DeckBarTest, AClearedEntryJoinedAndLeftAgainFreesItsSlot) {
    OwnHeroes(7); // eight would start the guided deck step
    CXGameUIScene& s = OpenHeroWindow();
    FillMainDeck(s, {0, 1, 2, 3});
    Step();
    TapClear();
    for (const Slot* b : s.m_vMiniShopDeck) ASSERT_EQ(b->m_bOpen, 0) << b->m_iID;
    // Hero 108 (unit 45) picked in the list, then its panel's deck button pressed twice.
    Slot* card = nullptr;
    for (Slot* h : s.m_vMiniShopHeroes)
        if (h && h->m_iID == 108) card = h;
    ASSERT_NE(card, nullptr);
    Tap(card->m_vPos.x, card->m_vPos.y);
    ASSERT_EQ(s.m_iMiniShopSelectHero, 108);
    PVRTVec4 box;
    CXRender2D::GetCollideBox(s.LoadSpriteGameBattle(32), 9, 3, PVRTVec3(0.5f, 0.5f, 1), box, 0);
    const float x = 345 + box.x + box.z / 2, y = 118 + box.y + box.w / 2;
    Tap(x, y);
    Step();
    Slot* e = nullptr;
    for (Slot* b : s.m_vMiniShopDeck)
        if (b->m_iPlayerID == 45 && b->m_bOpen) e = b;
    ASSERT_NE(e, nullptr) << "the hero joined a cleared entry";
    const int k = e->m_iSlotIndex;
    ASSERT_GE(k, 0);
    Tap(x, y);
    Step();
    ASSERT_EQ(e->m_bOpen, 0);
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(GameExt().m_XBattleSlot[0][k].bOpen, 0) << "free again, as any entry a hero left";
    EXPECT_EQ(GameExt().m_XBattleSlot[0][k].iType, -1);
}
