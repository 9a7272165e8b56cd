// The demo player's deck under scripted touches: a drag, two swipes, the hero panel's deck button and
// selections, then the record on disk and a second lobby show the same deck.
#include "TouchFixture.h"

#include "render/CXRender2D.h"
#include "render/VXSPRITE.h"
#include "ui/lobby/buttons/MiniShopMove.h"

#include <cstring>
#include <filesystem>

using namespace touch_test;

namespace {

class DemoTouchTest : public TouchTest {
protected:
    void Shot(const char* name) {
        const std::string path = shots.File(name);
        ASSERT_TRUE(plat::SaveScreenshot(path));
        EXPECT_GT(std::filesystem::file_size(path), 100u) << name;
    }
    // The deck button of the selected hero's panel.
    PVRTVec2 DeckButtonCentre() {
        PVRTVec4 box;
        CXRender2D::GetCollideBox(Scene().LoadSpriteGameBattle(32), 9, 3, PVRTVec3(0.5f, 0.5f, 1), box, 0);
        EXPECT_GT(box.z, 0);
        return PVRTVec2(345 + box.x + box.z / 2, 118 + box.y + box.w / 2);
    }
    testing_support::TempDir shots;
};

TEST_F(DemoTouchTest, DragSwipesHeroPanelAndSelectionReachTheSave) {
    LoadDemoSave();
    CXGameUIScene& s = Lobby();
    ASSERT_EQ(s.m_vMiniShopDeck.size(), 8u);
    int before[8];
    for (int k = 0; k < 8; ++k) before[k] = AtSlot(s.m_vMiniShopDeck, k)->m_iPlayerID;
    ASSERT_GE(before[2], 45);

    // Slot 2 onto slot 5: the entries between move one place left.
    Touch(1, PVRTVec2(424, 575), PVRTVec2(424, 575));
    LobbyFrame();
    ASSERT_EQ(s.m_XMiniShopDeckTouch.XDrag[0].iID, 47);
    PVRTVec2 p(424, 575);
    for (float x = 429; x <= 745; x += 5) {
        Touch(2, PVRTVec2(x, 575), p);
        LobbyFrame();
        p = PVRTVec2(x, 575);
        if (x == 604) Shot("drag.png");
    }
    Touch(4, p, p);
    LobbyFrame();
    EXPECT_EQ(s.m_XMiniShopDeckTouch.XDrag[0].iID, 0);
    const int expected[8] = {before[0], before[1], before[3], before[4], before[5], before[2], before[6], before[7]};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(AtSlot(s.m_vMiniShopDeck, k)->m_iPlayerID, expected[k]) << k;
        EXPECT_EQ(Slots()[0][k].iType, expected[k]) << k;
    }

    // A swipe brings new deck 1 to the front; a second swipe the main deck again.
    ASSERT_NE(minishop_move::Word(minishop_move::OFS_NEWDECK_GUIDE), 0);
    Drag(PVRTVec2(210, 575), PVRTVec2(210, 535), 20);
    for (int i = 0; i < 20; ++i) LobbyFrame();
    EXPECT_EQ(s.m_vMiniShopNewDeck.front()->m_iNewDeck, 0);
    EXPECT_EQ(s.m_vMiniShopDeck.front()->m_iNewDeck, 1);
    EXPECT_FLOAT_EQ(s.m_vMiniShopNewDeck.front()->m_vPosBase.x, 210);
    EXPECT_FLOAT_EQ(s.m_vMiniShopDeck.front()->m_vPosBase.y, 565);
    Shot("swiped.png");
    Drag(PVRTVec2(210, 575), PVRTVec2(210, 535), 20);
    for (int i = 0; i < 20; ++i) LobbyFrame();
    EXPECT_EQ(s.m_vMiniShopDeck.front()->m_iNewDeck, 0);
    EXPECT_EQ(s.m_vMiniShopNewDeck.front()->m_iNewDeck, 1);

    // The first hero of the list, tapped, then out of the deck and back in from its panel.
    CXGameUIBattleMiniShop* hero = Find(s.m_vMiniShopHeroes, 108);
    ASSERT_NE(hero, nullptr);
    Tap(PVRTVec2(hero->m_vPos.x, hero->m_vPos.y));
    ASSERT_EQ(s.m_iMiniShopSelectHero, 108);
    EXPECT_EQ(s.m_iSelectedID, 108);
    const PVRTVec2 deckButton = DeckButtonCentre();
    const CXGameUIBattleMiniShop* first = FindUnit(s.m_vMiniShopDeck, 45);
    ASSERT_NE(first, nullptr);
    Tap(deckButton);
    EXPECT_EQ(first->m_iPlayerID, -1);
    EXPECT_EQ(first->m_bOpen, 0);
    Tap(deckButton);
    EXPECT_EQ(first->m_iPlayerID, 45);
    EXPECT_EQ(first->m_bOpen, 1);

    // A still tap on a deck slot selects its hero and asks the hero list to scroll to it.
    const CXGameUIBattleMiniShop* other = AtSlot(s.m_vMiniShopDeck, 1);
    Tap(PVRTVec2(other->m_vPos.x, other->m_vPos.y));
    EXPECT_EQ(s.m_iSelectedID, other->m_iPlayerID + 63);
    EXPECT_EQ(s.m_iMiniShopSelectHero, other->m_iPlayerID + 63);
    Tap(PVRTVec2(first->m_vPos.x, first->m_vPos.y));
    EXPECT_EQ(s.m_iSelectedID, 108);
    // The hero window's list takes the request in that frame: the hero is on the top row, so the list
    // stays at its top and the request is done.
    EXPECT_EQ(s.m_iMiniShopScrollRequest, 0);
    EXPECT_FLOAT_EQ(s.m_vMainMenuUnitScroll[0].y, 0);

    // On disk: the slot tables shown; a new lobby over the reloaded records shows the same deck.
    int shown[8];
    for (int k = 0; k < 8; ++k) shown[k] = AtSlot(s.m_vMiniShopDeck, k)->m_iPlayerID;
    ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
    XBattleSlotExt inMemory[3][8];
    for (int d = 0; d < 3; ++d) std::memcpy(inMemory[d], Slots()[d], sizeof inMemory[d]);
    for (int d = 0; d < 3; ++d) std::fill(Slots()[d].begin(), Slots()[d].end(), XBattleSlotExt{});
    IO().m_pXFileIOGameExt->OnLoad();
    for (int d = 0; d < 3; ++d)
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(Slots()[d][k].iType, inMemory[d][k].iType) << d << "," << k;
            EXPECT_EQ(Slots()[d][k].bOpen, inMemory[d][k].bOpen) << d << "," << k;
        }
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Slots()[0][k].iType, shown[k]) << k;
    IO().OnLoadAll();
    CXGameUIScene& again = Lobby();
    for (int k = 0; k < 8; ++k) EXPECT_EQ(AtSlot(again.m_vMiniShopDeck, k)->m_iPlayerID, shown[k]) << k;
}

} // namespace
