// The lobby buttons a scene builds on its first frame: which exist by progress and mode, the grids, the
// saved-deck repair and the first selection.
#include "ButtonsFixture.h"

#include "state/CXFileIOBattleShip.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <cstdlib>

using scene_test::ButtonsTest;

namespace {

using MiniShop = CXGameUIBattleMiniShop;

// Runs the lobby through one frame per case and then reads the button lists it left behind. The
// constructor clears saved decks and hero ownership, a test places what it needs, and Lobby()
// writes progress and mode and rebuilds the scene. Find() and Ids() then look into the resulting
// lists by button id. Heroes, deck slots and requests must therefore be set before Lobby() is
// called, because the checks see only what that first frame made of them.
class LobbyButtonsTest : public ButtonsTest {
protected:
    LobbyButtonsTest() {
        // Empty decks and no owned hero, so each test places what it shows.
        for (auto& deck : GameExt().m_XBattleSlot)
            for (XBattleSlotExt& slot : deck) slot = {0, -1, 0};
        for (auto& block : GameExt().m_XUnits)
            for (XPlayerLevelIO& unit : block) unit.bOpen = 0;
    }
    // A lobby scene through its first frame (logic and drawing).
    CXGameUIScene& Lobby(int64_t progress, int mode = 0) {
        // Progress and mode go in before the rebuild, since the first frame decides from them
        // which buttons exist.
        Game().fStage[Params().m_iCampaignSlot] = progress;
        Params().m_iGameMode = mode;
        CXGameUIScene& s = RebuildScene();
        Frame();
        return s;
    }
    // Skips null entries and gives the first match, or null when no button has the id, so a test
    // can also check for absence.
    static const MiniShop* Find(const std::vector<MiniShop*>& list, int id) {
        for (const MiniShop* b : list)
            if (b && b->m_iID == id) return b;
        return nullptr;
    }
    // Keeps list order, which the tests on grid order rely on. Unlike Find(), it needs a list
    // without null entries.
    static std::vector<int> Ids(const std::vector<MiniShop*>& list) {
        std::vector<int> ids;
        for (const MiniShop* b : list) ids.push_back(b->m_iID);
        return ids;
    }
    // Being a member, it is ready before the test body runs and outlives every Frame() call, which
    // also draws.
    testing_support::HeadlessGL gl;
};

TEST_F(LobbyButtonsTest, EntriesByCampaignProgressAndMode) {
    struct Case {
        int64_t progress;
        int mode;
        bool has331, open352, has392;
    };
    // The rows sit on both sides of the steps: 9 against 10 isolates entry 392, and the last row
    // changes only the mode, which takes 392 away again.
    const Case cases[] = {
        {0, 0, false, false, false},
        {9, 0, true, true, false},
        {10, 0, true, true, true},
        {10, 1, true, true, false},
    };
    for (const Case& c : cases) {
        CXGameUIScene& s = Lobby(c.progress, c.mode);
        const std::string name = "progress " + std::to_string(c.progress) + " mode " + std::to_string(c.mode);
        EXPECT_EQ(Find(s.m_vMiniShopLobby, 331) != nullptr, c.has331) << name;
        EXPECT_EQ(Find(s.m_vMiniShopLobby, 333) != nullptr, c.has331) << name; // the arcade comes with versus
        const MiniShop* hint = Find(s.m_vMiniShopLobby, 352);
        // Button 352 exists in every case and only its flags change. The assert ends the test here
        // because the next lines read through the pointer.
        ASSERT_NE(hint, nullptr) << name;
        EXPECT_EQ(hint->m_bUnlocked, c.open352 ? 1 : 0) << name;
        EXPECT_EQ(hint->m_bActive, c.open352 ? 1 : 0) << name;
        EXPECT_EQ(Find(s.m_vMiniShopVersion, 392) != nullptr, c.has392) << name;
        // With 331 and 333 the list holds 18 + 4 = 22 buttons, without them 16 + 4 = 20, so an
        // extra or missing entry shows up even if its id is not checked.
        EXPECT_EQ(s.m_vMiniShopLobby.size(), (c.has331 ? 18u : 16u) + 4u) << name;
    }
    // 392 stays locked while the server's version number is 8 or below.
    const MiniShop* entry = Lobby(10).m_vMiniShopVersion.front();
    // The expected value comes from the shop's own version test, so this check holds on either
    // side of the limit.
    EXPECT_EQ(entry->m_bActive, CXGameUIShop::IsPlayGameVersion());
}

TEST_F(LobbyButtonsTest, TableValuesOfMenuAndLobbyButtons) {
    CXGameUIScene& s = Lobby(1);
    EXPECT_EQ(s.m_vMiniShopMenu.size(), 19u);
    EXPECT_EQ(Find(s.m_vMiniShopMenu, 374), nullptr);
    const MiniShop& shop = *Find(s.m_vMiniShopMenu, 372);
    EXPECT_FLOAT_EQ(shop.m_vPos.x, 1020);
    EXPECT_FLOAT_EQ(shop.m_vScale.x, 0.8f);
    EXPECT_EQ(shop.m_iSpriteSlot, 12);
    EXPECT_EQ(shop.m_XRenderDESC.iCurFrame, 1);
    EXPECT_EQ(shop.m_bSelectable, 0);
    const MiniShop& first = *Find(s.m_vMiniShopLobby, 327);
    EXPECT_FLOAT_EQ(first.m_vPos.x, 180);
    EXPECT_FLOAT_EQ(first.m_vPosBase.z, 78); // pass 11's common target
    EXPECT_EQ(first.m_iItemNo, 2);
    const MiniShop& shown = *Find(s.m_vMiniShopLobby, 380);
    EXPECT_EQ(shown.m_bActive, 0);
    EXPECT_FLOAT_EQ(shown.m_vScaleBase.x, 1.5f);
    EXPECT_EQ(Ids(s.m_vMiniShopLobby).back(), 385);
}

TEST_F(LobbyButtonsTest, HeroToolAndItemGrids) {
    CXGameUIScene& s = Lobby(1);
    ASSERT_EQ(s.m_vMiniShopHeroes.size(), 36u);
    // Compares pointers, so the first unit list must hold the very same button objects in the same
    // order, not equal copies.
    EXPECT_EQ(s.m_vMiniShopUnits[0], s.m_vMiniShopHeroes);
    const std::vector<int> heroes = Ids(s.m_vMiniShopHeroes);
    EXPECT_EQ(std::vector<int>(heroes.begin(), heroes.begin() + 5), (std::vector<int>{108, 110, 111, 113, 120}));
    // Index 4 landing in column 1, row 1 fits rows of three: 4 % 3 = 1 and 4 / 3 = 1.
    const MiniShop& fifth = *s.m_vMiniShopHeroes[4]; // k = 4: column 1, row 1
    EXPECT_FLOAT_EQ(fifth.m_vPosBase.x, 153);
    EXPECT_FLOAT_EQ(fifth.m_vPosBase.y, 235);
    const MiniShop& locked = *Find(s.m_vMiniShopHeroes, 170);
    EXPECT_EQ(locked.m_bUnlocked, 0);
    EXPECT_EQ(locked.m_XRenderDESC.iBlend, 2);
    EXPECT_EQ(locked.m_iGroup, -1);

    // Tools: the open ones by their fixed places, then 198..221 locked and numbered from 6 on.
    struct Tool {
        int id, place;
    };
    // Places do not follow id order among the open tools: 190 has place 4 but 197 has place 3.
    // From 198 on the place is id - 192, so 221 gets 29.
    for (const Tool t : {Tool{187, 0}, Tool{190, 4}, Tool{197, 3}, Tool{198, 6}, Tool{199, 7}, Tool{221, 29}}) {
        const MiniShop* b = Find(s.m_vMiniShopTools, t.id);
        ASSERT_NE(b, nullptr) << t.id;
        EXPECT_EQ(b->m_iNumber, t.place) << t.id;
        EXPECT_EQ(b->m_bUnlocked, t.id >= 198 ? 0 : 1) << t.id;
        // Five columns, 120 apart: place 29 is column 4, so x = 133 + 480 = 613.
        EXPECT_FLOAT_EQ(b->m_vPosBase.x, 133.0f + static_cast<float>(t.place % 5) * 120) << t.id;
    }
    // These ids get no button at all, unlike the locked tools, which are in the list with
    // m_bUnlocked 0.
    for (int absent : {184, 185, 186, 191, 192, 193, 194, 196}) EXPECT_EQ(Find(s.m_vMiniShopTools, absent), nullptr) << absent;
    EXPECT_EQ(Find(s.m_vMiniShopTools, 198)->m_iItemNo, 14);
    EXPECT_EQ(Find(s.m_vMiniShopTools, 198)->m_XRenderDESC.iCurMotion, 6);

    // Factory items: the locked ones from q 20 are numbered after the 14 open ones; defence items by table.
    EXPECT_EQ(s.m_vMiniShopFactory.size(), 30u);
    EXPECT_EQ(Find(s.m_vMiniShopFactory, 278)->m_iNumber, 6);  // q 19
    // The 14 open items take numbers 0 to 13, so the first locked one gets 14 although its q is
    // 20.
    EXPECT_EQ(Find(s.m_vMiniShopFactory, 279)->m_iNumber, 14); // q 20, locked
    EXPECT_EQ(Find(s.m_vMiniShopFactory, 279)->m_bUnlocked, 0);
    EXPECT_EQ(Find(s.m_vMiniShopFactory, 265)->m_iItemNo, 9);
    EXPECT_EQ(Find(s.m_vMiniShopDefense, 302)->m_iNumber, 3);
    EXPECT_EQ(Find(s.m_vMiniShopDefense, 304)->m_iItemNo, 7);
    EXPECT_EQ(Find(s.m_vMiniShopDefense, 299)->m_bUnlocked, 0);
    EXPECT_EQ(Find(s.m_vMiniShopDefense, 310)->m_iNumber, 14);
    EXPECT_EQ(s.m_vMiniShopPairs.size(), 84u);
    EXPECT_FLOAT_EQ(s.m_vMiniShopPairs[3]->m_vPosBase.y, 310);
}

TEST_F(LobbyButtonsTest, OpenBasesComeFirstInTheBaseGrid) {
    CXGameUIScene& s = Lobby(1);
    const std::vector<int> ids = Ids(s.m_vMiniShopBattleShip);
    ASSERT_EQ(ids.size(), 17u);
    // 229 stands before 226 and 227, so a grid position cannot be worked out from the id; index 4
    // below is base 226.
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 6), (std::vector<int>{223, 224, 225, 229, 226, 227}));
    const MiniShop& fourth = *s.m_vMiniShopBattleShip[3];
    EXPECT_FLOAT_EQ(fourth.m_vPosBase.x, 163);
    EXPECT_FLOAT_EQ(fourth.m_vPosBase.y, 235);
    EXPECT_FLOAT_EQ(s.m_vMiniShopBattleShip[4]->m_fPrice, 1000000);
}

TEST_F(LobbyButtonsTest, DuplicateDeckUnitsKeepTheirFirstSlot) {
    // A hero's index is its unit type minus 45, so 20 goes with unit 65 and 22 with unit 67.
    Hero(20).bOpen = 1; // unit 65
    Hero(22).bOpen = 1; // unit 67
    DeckSlot(0, 1, 65);
    DeckSlot(0, 5, 65);
    DeckSlot(0, 2, 67);
    DeckSlot(1, 0, 67); // also active in new deck 1
    DeckSlot(1, 3, 50);
    DeckSlot(1, 6, 50); // new decks are repaired without the owned test
    CXGameUIScene& s = Lobby(1);
    // The repair changes the saved deck itself, not just the buttons: slot 1 keeps unit 65, while
    // the later copy in slot 5 is emptied and closed.
    EXPECT_EQ(GameExt().m_XBattleSlot[0][1].iType, 65);
    EXPECT_EQ(GameExt().m_XBattleSlot[0][5].iType, -1);
    EXPECT_EQ(GameExt().m_XBattleSlot[0][5].bOpen, 0);
    EXPECT_EQ(s.m_vMiniShopDeck[1]->m_iPlayerID, 65);
    EXPECT_EQ(s.m_vMiniShopDeck[1]->m_bOpen, 1);
    EXPECT_EQ(s.m_vMiniShopDeck[2]->m_iPlayerID, -1); // given way to new deck 1
    EXPECT_EQ(GameExt().m_XBattleSlot[0][2].bOpen, 0);
    EXPECT_EQ(s.m_vMiniShopNewDeck[0]->m_iPlayerID, 67);
    EXPECT_EQ(GameExt().m_XBattleSlot[1][6].iType, -1);
    // An empty main slot suggests its hero unless it is owned; the shown slot stays closed.
    EXPECT_EQ(s.m_vMiniShopDeck[0]->m_iPlayerID, 62);
    EXPECT_EQ(s.m_vMiniShopDeck[4]->m_iPlayerID, 64);
    // Slot 3 would suggest 67, but Hero(22) is owned, so it stays empty while slots 0 and 4 show
    // 62 and 64.
    EXPECT_EQ(s.m_vMiniShopDeck[3]->m_iPlayerID, -1); // hero 67 is owned
    EXPECT_EQ(s.m_vMiniShopDeck[0]->m_bOpen, 0);
    EXPECT_FLOAT_EQ(s.m_fDeckLeftX, 210);
    EXPECT_FLOAT_EQ(s.m_fDeckRightX, 959);
    EXPECT_EQ(s.m_vMiniShopNewDeck02[7]->m_iID, 40015);
    EXPECT_EQ(s.m_vMiniShopNewDeck02[7]->m_iGroup, 9);
}

TEST_F(LobbyButtonsTest, FirstSelectionIsTheStrongestOwnedDeckHero) {
    // With nothing owned the selection falls back to 108, the first button of the hero grid.
    EXPECT_EQ(Lobby(1).m_XSelection[0].iSelectedID, 108); // no owned hero in an active slot
    Hero(3).bOpen = 1;
    Hero(9).bOpen = 1;
    DeckSlot(0, 0, 48);
    DeckSlot(0, 4, 54);
    DeckSlot(0, 6, 54, 0); // a closed slot does not count
    CXGameUIScene& s = Lobby(1);
    // Unit 54 is hero 9 and wins from slot 4 over unit 48 in slot 0, so slot order does not
    // decide. Its button id is 108 + 9 = 117.
    EXPECT_EQ(s.GetSelectedBestLVID(0), 9);
    EXPECT_EQ(s.m_XSelection[0].iSelectedID, 117);
    EXPECT_EQ(s.m_XSelection[3].iSelectedCopy, 428);
    EXPECT_EQ(s.m_iSelectedID, 117);
    // Base buttons start at id 223, so the saved base index is added to that.
    EXPECT_EQ(s.m_XSelection[5].iSelectedID, IO().m_pXFileIOBattleShip->m_pClass->iBattleShip + 223);
}

TEST_F(LobbyButtonsTest, PendingBaseWindowRequestOpensTheBases) {
    // Set before the scene is built, because the first frame uses up the request and resets it to
    // 0.
    CXGameUISingletons::ms_pSingleton->m_bOpenBattleShipRequest = 1;
    CXGameUIScene& s = Lobby(1);
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_bOpenBattleShipRequest, 0);
    EXPECT_EQ(s.m_bOpenBattleShip, 1);
    EXPECT_EQ(s.m_iSelectedID, 225);
    // Slot 5 is the selection entry that holds the base, as in the test above.
    EXPECT_EQ(s.m_iMiniShopSelectSlot, 5);
}

} // namespace
