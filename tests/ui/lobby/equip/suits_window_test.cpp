// The suits window: opening, loading and closing, stepping through the owned units, the preview tap into the
// hero window, the list's limits, the take-all-off button, the arrows and the deck caption.
#include "EquipFixture.h"

#include "render/CXRender2D.h"
#include "render/CXStateLoader.h"
#include "render/CXSystemFiles.h"
#include "render/VXSPRITE.h"
#include "shell/CXRenderBattleUI.h"
#include "ui/lobby/equip/EquipWindow.h"

#include <memory>
#include <vector>

using equip_test::EquipTest;
using equip_test::kSuit;

namespace {

class SuitsWindowTest : public EquipTest {
protected:
    // A touch that begins on the left (0) or right (1) arrow of a window whose left arrow is at x.
    static void ArrowTouch(float x, int right) { Touch(TOUCH_PHASE_BEGAN, x + 200.0f * static_cast<float>(right), 270); }
    void Arrow(float x, int right) {
        ArrowTouch(x, right);
        Step();
        Touch(TOUCH_PHASE_ENDED, x + 200.0f * static_cast<float>(right), 270);
        Step();
    }
    static std::string TextOf(int slot, int line) { return CXSystemBasic::GetSystemFiles()->GetGameUIFileTXT(slot, line); }
    std::string CaptionAt(float x, float y) const {
        for (const windows_test::DrawnText& t : m_texts)
            if (t.pos.x == x && t.pos.y == y) return t.text;
        return "";
    }
    std::vector<CXGameUIPopUp*> PopUpList() {
        host->OBM_ListAddProc();
        return host->m_vecPopUp;
    }
};

} // namespace

TEST_F(SuitsWindowTest, OpensLoadsItsSheetsAndClosesByButtonOrBackKey) {
    for (bool back : {false, true}) {
        CXGameUIScene& s = NewLobby();
        s.m_bOpenSuits = 1;
        Step();
        EXPECT_EQ(s.m_bOpenSuits, 2);
        EXPECT_EQ(s.m_pXSpriteUI[7], nullptr);
        Step();
        EXPECT_EQ(s.m_bOpenSuits, 3);
        ASSERT_NE(s.m_pXSpriteUI[7], nullptr); // "shoot09", loaded by name
        EXPECT_TRUE(s.m_pXSpriteUI[7]->bLoaded);
        EXPECT_NE(s.m_pXSpriteUI[32], nullptr);
        Step();
        EXPECT_EQ(s.m_bOpenSuits, 4);
        s.m_iMainMenuDeckRowHighlight[0] = 2;
        s.m_iMiniShopUnitTab = 2;
        s.m_XSelection[0].iSelectedCopy = 111;
        if (back) {
            Back();
            Step();
        } else {
            TapClose();
        }
        EXPECT_EQ(s.m_bOpenSuits, 0) << back;
        EXPECT_EQ(s.m_iMainMenuDeckRowHighlight[0], -1);
        EXPECT_EQ(s.m_iMiniShopUnitTab, 0); // the saved tab again
        EXPECT_EQ(s.m_iSelectedID, 111);
        EXPECT_EQ(s.m_pXSpriteUI[7], nullptr); // freed outside a battle
    }
}

TEST_F(SuitsWindowTest, TheCostumeReloadHoldsTheWindowUntilItIsDone) {
    CXGameUIScene& s = NewLobby();
    s.m_bOpenSuits = 1;
    s.m_iMainMenuHoldCount = 1;
    Step();
    EXPECT_EQ(s.m_iMainMenuHoldCount, 2);
    Step();
    EXPECT_EQ(s.m_iMainMenuHoldCount, 0); // 2 frees the costumes and ends the reload
    EXPECT_EQ(s.m_bOpenSuits, 1);
    Step();
    EXPECT_EQ(s.m_bOpenSuits, 2);
}

TEST_F(SuitsWindowTest, StepsThroughTheOwnedHeroesInListOrder) {
    OwnHeroes(0);
    Unit(0, 5).bOpen = 1;
    CXGameUIScene& s = OpenWindow(false);
    s.m_iMiniShopSelectHero = 108;
    // One owned hero: every step in either direction ends on it.
    for (int right : {1, 0}) {
        Arrow(786, right);
        EXPECT_EQ(s.m_iMiniShopSelectHero, 113) << right;
    }
    EXPECT_EQ(s.m_XSelection[0].iSelectedCopy, 113);
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_XLobbySelection[0].iSelectedID, 113);
    // The order is the hero list's, wrapping at its ends.
    Unit(0, 9).bOpen = Unit(0, 40).bOpen = 1;
    std::swap(s.m_piMiniShopSortOrder[9], s.m_piMiniShopSortOrder[61]); // hero 9 last
    Arrow(786, 1);
    EXPECT_EQ(s.m_iMiniShopSelectHero, 148);
    Arrow(786, 1);
    EXPECT_EQ(s.m_iMiniShopSelectHero, 117);
    Arrow(786, 1);
    EXPECT_EQ(s.m_iMiniShopSelectHero, 113);
    Arrow(786, 0);
    EXPECT_EQ(s.m_iMiniShopSelectHero, 117);
}

TEST_F(SuitsWindowTest, FamiliesOfTwoTryThreeTimes) {
    struct Case {
        bool owned0, owned1;
        int start, right, shown;
    };
    const Case cases[] = {
        {false, false, 393, 1, 394}, // the third try's result
        {false, false, 394, 0, 393}, {true, false, 393, 1, 393}, {true, false, 394, 0, 393},
        {false, true, 393, 0, 394},  {true, true, 393, 1, 394},  {true, true, 394, 1, 393},
    };
    for (const Case& c : cases) {
        CXGameUIScene& s = OpenWindow(false, 1);
        Unit(1, 0).bOpen = c.owned0;
        Unit(1, 1).bOpen = c.owned1;
        s.m_XSelection[1].iSelectedID = c.start;
        Arrow(786, c.right);
        EXPECT_EQ(s.m_XSelection[1].iSelectedID, c.shown) << c.owned0 << c.owned1 << " " << c.start << " " << c.right;
        EXPECT_EQ(s.m_iMiniShopFamilySelect[0], c.shown);
    }
}

TEST_F(SuitsWindowTest, ASwipeStepsOnceAndAnArrowInTheSameFrameDecides) {
    OwnHeroes(3);
    CXGameUIScene& s = OpenWindow(false);
    s.m_iMiniShopSelectHero = 109;
    // Right to left: the next hero.
    Swipe(900, 250, -20);
    Step();
    EXPECT_EQ(s.m_iMiniShopSelectHero, 110);
    // Below the threshold nothing.
    Swipe(900, 250, -3);
    Step();
    EXPECT_EQ(s.m_iMiniShopSelectHero, 110);
    // The left arrow and a leftward swipe together: one step back.
    ArrowTouch(786, 0);
    Swipe(900, 250, -20);
    Step();
    EXPECT_EQ(s.m_iMiniShopSelectHero, 109);
    EXPECT_EQ(s.m_bSuitsSlotFull, 0);
}

TEST_F(SuitsWindowTest, ThePreviewTapOpensTheHeroWindowUnlessTheUnitWasStepped) {
    OwnHeroes(3);
    CXGameUIScene& s = OpenWindow(false);
    s.m_iMiniShopSelectHero = 109;
    // The release on the preview comes with a press of the right arrow: the step wins.
    Touch(TOUCH_PHASE_BEGAN, 880, 250);
    Step();
    Touch(TOUCH_PHASE_ENDED, 880, 250);
    ArrowTouch(786, 1);
    Step();
    EXPECT_GE(s.m_bOpenSuits, 4);
    EXPECT_EQ(s.m_bOpenHero, 0);
    EXPECT_EQ(s.m_iMiniShopSelectHero, 110);
    Step();
    Tap(880, 250);
    EXPECT_EQ(s.m_bOpenSuits, 0);
    EXPECT_NE(s.m_bOpenHero, 0);
    EXPECT_EQ(s.m_iSelectedID, 110);
}

TEST_F(SuitsWindowTest, OnlyAUnitPastTheFirstRotatesTheDeckStack) {
    for (int hero : {0, 1}) {
        OwnHeroes(3);
        CXGameUIScene& s = OpenWindow(false);
        ASSERT_FALSE(s.m_vMiniShopNewDeck.empty());
        ASSERT_FALSE(s.m_vMiniShopDeck.empty());
        s.m_vMiniShopNewDeck.front()->m_iPlayerID = 45 + hero;
        s.m_XSelection[0].iSelectedCopy = s.m_iMiniShopSelectHero = 108 + hero;
        const int mainPage = s.m_vMiniShopDeck.front()->m_iNewDeck;
        Tap(880, 250);
        ASSERT_EQ(s.m_bOpenSuits, 0);
        if (hero == 0)
            EXPECT_EQ(s.m_vMiniShopDeck.front()->m_iNewDeck, mainPage);
        else
            EXPECT_NE(s.m_vMiniShopDeck.front()->m_iNewDeck, mainPage);
    }
}

TEST_F(SuitsWindowTest, TheListRestsWithinItsRowsLimits) {
    struct Case {
        int entries;
        float lowest;
    };
    const Case cases[] = {{0, 0}, {6, 0}, {9, -60}, {10, -140}};
    for (const Case& c : cases) {
        CXGameUIScene& s = OpenWindow(false);
        int steps = 0, touches = 0;
        std::vector<std::unique_ptr<windows_test::ProbeEntry>> entries;
        for (int i = 0; i < c.entries; ++i) {
            entries.push_back(std::make_unique<windows_test::ProbeEntry>(&steps, &touches));
            s.m_vMiniShopSuits.push_back(entries.back().get());
        }
        s.m_iMiniShopScreen = 3;
        s.m_vSuitsScroll.y = -1000;
        Step();
        EXPECT_FLOAT_EQ(s.m_vSuitsScroll.y, c.lowest) << c.entries;
        EXPECT_FLOAT_EQ(CXGameUISingletons::ms_pSingleton->m_vSuitsScrollSaved[1], c.lowest);
        EXPECT_EQ(steps, c.entries); // every entry gets its step
        // Off the suits page the offset is left alone.
        s.m_iMiniShopScreen = 0;
        s.m_vSuitsScroll.y = -1000;
        Step();
        EXPECT_FLOAT_EQ(s.m_vSuitsScroll.y, -1000);
        s.m_vMiniShopSuits.clear();
    }
}

TEST_F(SuitsWindowTest, TheListScrollsToAnEntryUntilTheStepIsSmallAndATouchStopsIt) {
    CXGameUIScene& s = OpenWindow(false);
    int steps = 0, touches = 0;
    std::vector<std::unique_ptr<windows_test::ProbeEntry>> entries;
    for (int i = 0; i < 12; ++i) {
        entries.push_back(std::make_unique<windows_test::ProbeEntry>(&steps, &touches));
        s.m_vMiniShopSuits.push_back(entries.back().get());
    }
    s.m_iMiniShopScreen = 3;
    s.m_iSuitsScrollTo = 1;
    s.m_iSuitsScrollToNumber = 9; // the fourth row: 100 - 80 x 3
    Step();
    EXPECT_FLOAT_EQ(s.m_vSuitsScroll.y, -70); // half the way a frame
    for (int i = 0; i < 20 && s.m_iSuitsScrollTo != 0; ++i) Step();
    EXPECT_EQ(s.m_iSuitsScrollTo, 0);
    EXPECT_NEAR(s.m_vSuitsScroll.y, -140, 0.5f);
    // A touch in the list ends a scroll-to at once.
    s.m_vSuitsScroll.y = 0;
    s.m_iSuitsScrollTo = 1;
    Touch(TOUCH_PHASE_BEGAN, 200, 300);
    Step();
    EXPECT_EQ(s.m_iSuitsScrollTo, 0);
    EXPECT_FLOAT_EQ(s.m_vSuitsScroll.y, 0);
    s.m_vMiniShopSuits.clear();
}

TEST_F(SuitsWindowTest, TakeAllOffAsksOnlyWhenASuitIsWornAndClearsEveryWearer) {
    OpenWindow(false);
    Tap(300, 575);
    EXPECT_TRUE(PopUpList().empty());
    Suit(kSuit + 3).iKey = 1;
    Wear(kSuit + 3, 110, 1);
    Wear(kSuit + 4, 393, 0);
    Slots(0, 2)[1] = kSuit + 3;
    Slots(1, 0)[0] = kSuit + 4;
    SaveEquip();
    Step(); // a button takes a new press one frame after its click
    Tap(300, 575);
    const std::vector<CXGameUIPopUp*> list = PopUpList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->m_iType, 4);
    EXPECT_EQ(list[0]->m_iID, 38);
    EXPECT_EQ(list[0]->m_strText, TextOf(0, 15));
    list[0]->m_iResult = 1;
    int result = 0;
    host->SetPopUp(list[0], result);
    ReloadFromDisk();
    EXPECT_EQ(Wearer(Suit(kSuit + 3)), 0);
    EXPECT_EQ(Wearer(Suit(kSuit + 4)), 0);
    EXPECT_EQ(Slots(0, 2)[1], 0);
    EXPECT_EQ(Slots(1, 0)[0], 0);
}

TEST_F(SuitsWindowTest, TheWearerMarkerBringsTheWearer) {
    CXGameUIScene& s = OpenWindow(false, 2);
    Unit(3, 1).bOpen = 1;
    Slots(3, 1)[0] = kSuit + 19;
    Wear(kSuit + 19, 420, 0);
    // Suit ids past the drawn twenty show the wearer of the twentieth.
    s.m_iSelectSuitsID = kSuit + 24;
    s.m_iSelectedID = kSuit + 19;
    ASSERT_FALSE(s.m_vMiniShopMenu.empty());
    s.m_pMiniShopSelect = s.m_vMiniShopMenu.front();
    Tap(615, 169);
    EXPECT_EQ(s.m_iMiniShopUnitTab, 3);
    EXPECT_EQ(s.m_XSelection[3].iSelectedID, 420);
    EXPECT_EQ(Wearer(Suit(kSuit + 19)), 420);
    // Nothing without a wearer.
    s.m_iMiniShopUnitTab = 2;
    Wearer(Suit(kSuit + 19)) = 0;
    Tap(615, 169);
    EXPECT_EQ(s.m_iMiniShopUnitTab, 2);
}

TEST_F(SuitsWindowTest, ArrowsHideForASingleOwnedUnit) {
    struct Case {
        int tab, owned;
        bool arrows;
    };
    const Case cases[] = {{0, 0, true}, {0, 1, false}, {0, 2, true}, {1, 1, false}, {1, 2, true}, {3, 0, true}};
    for (const Case& c : cases) {
        OwnHeroes(c.tab == 0 ? c.owned : 0);
        for (int f = 1; f < 4; ++f)
            for (int n = 0; n < 2; ++n) Unit(f, n).bOpen = f == c.tab && n < c.owned;
        CXGameUIScene& s = OpenWindow(false, c.tab);
        const auto drawn = DrawnSprites([&] { s.OnDrawMainMenuSuits(); });
        EXPECT_EQ(Count(drawn, s.m_pXSpriteUI[68], 3, 1), c.arrows ? 1 : 0) << c.tab << " " << c.owned;
        EXPECT_EQ(Count(drawn, s.m_pXSpriteUI[68], 3, 2), c.arrows ? 1 : 0);
    }
}

TEST_F(SuitsWindowTest, TheDeckCaptionNamesAUnitInADeck) {
    struct Case {
        int tab, group, type, open;
        bool inDeck;
    };
    // New deck 1 counts on any tab; a tab's own deck only while it is the saved tab (heroes here).
    const Case cases[] = {
        {0, 1, 47, 1, true}, {0, 0, 47, 1, true},   {0, 0, 47, 0, false}, {0, 2, 47, 1, false},
        {1, 1, 10001, 1, true}, {1, 3, 10001, 1, false}, {0, 1, 0, 1, false},
    };
    const std::string inDeck = TextOf(15, 20), notInDeck = TextOf(15, 10);
    ASSERT_NE(inDeck, notInDeck);
    for (const Case& c : cases) {
        CXGameUIScene& s = OpenWindow(false, c.tab);
        for (int g : {0, 1, 2, 3})
            for (int k = 0; k < 8; ++k) *hero_window::DeckSlot(g, k) = XBattleSlotExt{0, -1, 0};
        *hero_window::DeckSlot(c.group, 3) = XBattleSlotExt{c.open, c.type, 0};
        if (c.tab == 0)
            s.m_iMiniShopSelectHero = 110;
        else
            s.m_XSelection[c.tab].iSelectedID = 394;
        Step();
        EXPECT_EQ(CaptionAt(890, 370), c.inDeck ? inDeck : notInDeck) << c.tab << " " << c.group << " " << c.type;
    }
}

// A hero wearing the selected suit stands in the wearer marker's square with its middle on the square's, the
// figure standing on its point as the body sheets draw it: lower, its head was cut off.
TEST_F(SuitsWindowTest, TheWearersFigureStandsInTheMiddleOfTheMarker) {
    struct HeroRows { // the demo package's hero rows, which the icon draws by
        HeroRows() { MakeSingleton<CXStateLoader>()->LoadPlayer(); }
        ~HeroRows() { DeleteSingleton<CXStateLoader>(); }
    } rows;
    CXGameUIScene& s = OpenWindow(false, 0);
    ASSERT_NE(s.SetSpriteUI(72, "ui_body01"), nullptr);
    Wear(kSuit + 3, 108, 0);
    s.m_iSelectSuitsID = kSuit + 3;
    static const VXSPRITE* s_sheet;
    static std::vector<float> s_middles;
    s_sheet = s.m_pXSpriteUI[72];
    s_middles.clear();
    CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE* sprite, PVRTVec3 pos, PVRTVec3, PVRTVec3 scale, const XRenderDESC& d) {
        if (sprite != s_sheet || d.iCurMotion < 0 || d.iCurMotion >= sprite->nSprCount) return;
        const VXSPRITEMOTION& m = sprite->pMotion[d.iCurMotion];
        if (m.nFrameCount < 1) return;
        const VXSPRITEFRAME& f = m.pFrame[0];
        s_middles.push_back(pos.y + 0.5f * static_cast<float>(f.rcBoxTop[0] + f.rcBoxBottom[0]) * scale.y);
    };
    Step();
    CXRender2D::m_pfnSpriteWatch = nullptr;
    ASSERT_EQ(s_middles.size(), 1u) << "hero 1's figure from its body sheet";
    EXPECT_NEAR(s_middles[0], 169, 2);
}
