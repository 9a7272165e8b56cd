// The buy-or-raise action on fixture records: prices, shortages, offers, caps, reports and what the
// record files hold afterwards.
#include "PanelFixture.h"

#include "platform/SaveMarks.h"
#include "platform/SaveWriter.h"
#include "shell/CXRenderBattleUI.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

using namespace minishop_test;

namespace {

class BuyTest : public PanelTest {
protected:
    BuyTest() {
        for (int t : {1, 2, 19, 23}) Texts(t, 240);
        Game().fGems = 1000;
        Game().fGold = 100000;
        Scene().m_iMiniShopUnitTab = 0;
        host->m_pXGameUIShop->m_iTab = 0;
    }
    ~BuyTest() override { ClearPopUps(); }

    XPlayerLevelIO& Hero(int id) { return IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][id - 108]; }
    XPlayerLevelIO& Unit(int block, int n) { return IO().m_pXFileIOGameExt->m_pClass->m_XUnits[block][n]; }
    CXGameUIShop& Shop() { return *host->m_pXGameUIShop; }
    // One press of action button `button` on the selected id and power-up page.
    void Press(int selected, int page = 0, int button = 359) {
        Scene().m_iSelectedID = selected;
        Scene().m_bOpenPowerUp = page;
        if (!m_pAction || m_pAction->m_iID != button) m_pAction = &Button(button);
        m_pAction->OnPressBuy(1);
    }
    std::vector<const CXGameUIPopUp*> PopUps() const { return {host->m_listPopUpAdd.begin(), host->m_listPopUpAdd.end()}; }
    void ClearPopUps() {
        for (CXGameUIPopUp* p : host->m_listPopUpAdd) delete p;
        host->m_listPopUpAdd.clear();
    }
    void Progress(int64_t p) { Game().fStage[Params().m_iCampaignSlot] = p; }
    // The game and extended game records as the files hold them.
    void Reload() {
        ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
        IO().m_pXFileIOGame->OnLoad();
        IO().m_pXFileIOGameExt->OnLoad();
        IO().m_pXFileIOGameEquip->OnLoad();
        IO().m_pXFileIOBattleShip->OnLoad();
    }
    MiniShop* m_pAction = nullptr;
};

TEST_F(BuyTest, HeroBuyThenLevelAreChargedAndSaved) {
    Progress(10);
    Hero(109).bOpen = 0;
    Press(109);
    // Type 2 builds 300 (x = 1): 30 x 1.15 = 34 gems.
    EXPECT_EQ(Hero(109).bOpen, 1);
    Press(109);
    Reload();
    EXPECT_EQ(Game().fGems, 1000 - 34);
    EXPECT_EQ(Hero(109).bOpen, 1);
    EXPECT_EQ(Hero(109).fUnitLV, 1);
    // The level-up: (1 + 1) x 500 at level 0 is 1000 gold.
    EXPECT_EQ(Game().fGold, 100000 - 1000);
    ASSERT_NE(Scene().m_pXGameUIStage, nullptr);
    EXPECT_EQ(Scene().m_pXGameUIStage->m_iStageLobbyTutorial, 1);
}

TEST_F(BuyTest, ShortagesOpenTheShopAndChangeNothing) {
    Progress(10);
    Hero(112).bOpen = 0;
    Game().fGems = 20;
    Press(112);
    EXPECT_EQ(Shop().m_iTab, 1);
    EXPECT_EQ(Hero(112).bOpen, 0);
    EXPECT_EQ(Game().fGems, 20);
    Shop().m_iTab = 0;
    Hero(112).bOpen = 1;
    Game().fGold = 500; // 500 short of the 1000 of the level-up
    Press(112);
    EXPECT_EQ(Shop().m_iTab, 2);
    EXPECT_EQ(Hero(112).fUnitLV, 0);
    EXPECT_EQ(Game().fGold, 500);
}

TEST_F(BuyTest, LockedHeroOffersItsPackOnceThenTellsItsStage) {
    Progress(5); // hero 120 opens at stage 6
    Hero(120).bOpen = 0;
    Press(120);
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(PopUps()[0]->m_iType, 6);
    EXPECT_EQ(PopUps()[0]->m_iID, 31);
    EXPECT_EQ(Shop().m_iGameBuyOffer, 120);
    ClearPopUps();
    Press(120);
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(PopUps()[0]->m_iType, 3);
    EXPECT_EQ(PopUps()[0]->m_strText, "t15.41");
    EXPECT_EQ(Hero(120).bOpen, 0);
}

TEST_F(BuyTest, HeroPagesRulesAndCaps) {
    Progress(40);
    struct Case {
        const char* name;
        int hero, page;
        int64_t before; // the page's level (value for pages 18, 19) before
        int64_t after, gems, gold;
    } const cases[] = {
        {"skill at 29 raised once", 109, 2, 29, 30, -1, 0},
        {"skill at 30 stays", 109, 2, 30, 30, 0, 0},
        {"hit points", 109, 1, 0, 1, 0, -1},
        {"blocking", 109, 17, 3, 4, 0, -1},
        {"page 18 bought once", 109, 18, 0, 100, -1, 0},
        {"page 18 not twice", 109, 18, 100, 100, 0, 0},
        {"hero 125 has no page 18", 125, 18, 0, 0, 0, 0},
        {"hero 125 has no page 19", 125, 19, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Game().fGems = 1000;
        Game().fGold = 100000;
        Hero(c.hero).bOpen = 1;
        Hero(c.hero).XPartsLevel[c.page - 1].fLV = c.before;
        Press(c.hero, c.page);
        EXPECT_EQ(Hero(c.hero).XPartsLevel[c.page - 1].fLV, c.after) << c.name;
        if (c.gems >= 0) {
            EXPECT_EQ(Game().fGems, 1000 - c.gems) << c.name;
        } else {
            EXPECT_LT(Game().fGems, 1000) << c.name;
        }
        if (c.gold >= 0) {
            EXPECT_EQ(Game().fGold, 100000 - c.gold) << c.name;
        } else {
            EXPECT_LT(Game().fGold, 100000) << c.name;
        }
    }
}

TEST_F(BuyTest, CappedMainLevelShowsTheCapOnceUnlessMarkedMax) {
    Progress(40);
    Hero(109).bOpen = 1;
    Hero(109).fUnitLV = 57; // stored past the cap of 50
    Press(109);
    EXPECT_EQ(Hero(109).fUnitLV, 49);
    EXPECT_EQ(Game().fGold, 100000);
    // The cap marks the pressed button: nothing more is said.
    EXPECT_TRUE(PopUps().empty());
    Hero(109).fUnitLV = 19;
    Progress(9); // the level stands at its open cap, below 49
    Press(109);
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(PopUps()[0]->m_strText, "t15.40");
    EXPECT_EQ(Hero(109).fUnitLV, 19);
}

TEST_F(BuyTest, LinkedHeroPageMovesTheSelection) {
    Hero(147).bOpen = 1;
    Hero(152).bOpen = 0;
    MiniShop& linked = Button(152);
    Scene().m_vMiniShopHeroes.push_back(&linked);
    Press(147, 20);
    EXPECT_EQ(Scene().m_iSelectedID, 152);
    EXPECT_EQ(Scene().m_iMiniShopSelectHero, 152);
    EXPECT_EQ(Scene().m_bOpenPowerUp, 0);
    EXPECT_EQ(Scene().m_pMiniShopSelect, &linked);
    EXPECT_EQ(Game().fGems, 1000);
    Scene().m_vMiniShopHeroes.clear();
}

TEST_F(BuyTest, DroidAndBugPagesAndTheUntouchedMainLevel) {
    Unit(3, 0).bOpen = 1; // droid 393 owned
    Unit(3, 0).XPartsLevel[0].fLV = 7;
    Press(393, 1);
    EXPECT_EQ(Unit(3, 0).XPartsLevel[0].fLV, 8);
    EXPECT_EQ(Game().fGems, 1000 - 729);
    Press(393, 1); // at the cap of 9 less one
    EXPECT_EQ(Unit(3, 0).XPartsLevel[0].fLV, 8);
    EXPECT_EQ(Game().fGems, 1000 - 729);

    Game().fGems = 1000;
    Unit(4, 0).bOpen = 1; // bug 406 on page 2: 132 x 1.4
    Press(406, 2);
    EXPECT_EQ(Game().fGems, 1000 - 184);

    // No cap is given for the main level of these units: a stored level stays as it is.
    Unit(3, 1).bOpen = 1;
    Unit(3, 1).fUnitLV = 4;
    Press(394, 0);
    EXPECT_EQ(Unit(3, 1).fUnitLV, 4);
    // Devils past the 16 of the devil tables do nothing.
    Unit(5, 17).bOpen = 1;
    Unit(5, 17).XPartsLevel[0].fLV = 2;
    Game().fStage[Params().m_iCampaignSlot] = 300;
    Press(436, 1);
    EXPECT_EQ(Unit(5, 17).XPartsLevel[0].fLV, 2);
    EXPECT_EQ(Game().fGems, 1000 - 184);
}

TEST_F(BuyTest, ToolsBuyRaiseAndCapOfZero) {
    Progress(10);
    XPlayerLevelIO& tool = Game().XUnitsB[187 - 184];
    tool.bOpen = 0;
    Press(187, 0, 360);
    EXPECT_EQ(tool.bOpen, 1);
    EXPECT_EQ(tool.fUnitLV, 1);
    EXPECT_EQ(Game().fGems, 1000 - 37);
    // Tool 184 has no levels: its stored value stays.
    XPlayerLevelIO& none = Game().XUnitsB[0];
    none.bOpen = 1;
    none.fUnitLV = 3;
    Press(184, 0, 360);
    EXPECT_EQ(none.fUnitLV, 3);
    EXPECT_EQ(Game().fGold, 100000);
}

TEST_F(BuyTest, BattleShipPartOfferThenBuyAndChosen) {
    CXFileIOBattleShip& ship = *IO().m_pXFileIOBattleShip->m_pClass;
    ship.m_XBattleShips[9].bOpen = 0;
    ship.m_XBattleShips[9].fUnitLV = 0;
    Press(232, 0, 361);
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(PopUps()[0]->m_iType, 6);
    EXPECT_EQ(PopUps()[0]->m_iID, 30);
    EXPECT_EQ(ship.m_XBattleShips[9].bOpen, 0);
    Press(232, 0, 361);
    // Bases build 600 (x = 2): 30 x 1.25^2 = 46 gems.
    Reload();
    EXPECT_EQ(ship.m_XBattleShips[9].bOpen, 1);
    EXPECT_EQ(ship.iBattleShip, 9);
    EXPECT_EQ(ship.m_XBattleShips[9].fUnitLV, 1);
    EXPECT_EQ(Game().fGems, 1000 - 46);
}

TEST_F(BuyTest, PartsWithoutLevelsKeepTheirStoredValue) {
    CXFileIOBattleShip& ship = *IO().m_pXFileIOBattleShip->m_pClass;
    ship.m_XBattleShips[13].bOpen = 1; // part 236: cap 0
    ship.m_XBattleShips[13].fUnitLV = 5;
    Press(236, 0, 361);
    EXPECT_EQ(ship.m_XBattleShips[13].fUnitLV, 5);
    // Battleship part 239 lies past the part table: it takes the cap the detail panel shows (300).
    ship.m_XBattleShips[16].bOpen = 1;
    ship.m_XBattleShips[16].fUnitLV = 40;
    Game().fGold = 10000000;
    Press(239, 0, 361);
    EXPECT_EQ(ship.m_XBattleShips[16].fUnitLV, 41);
    // Battleship stats have no cap: nothing is raised or overwritten.
    ship.m_XBattleShips[0].XPartsLevel[0].fLV = 6;
    Press(241, 0, 361);
    EXPECT_EQ(ship.m_XBattleShips[0].XPartsLevel[0].fLV, 6);
}

TEST_F(BuyTest, DefenceItemsStageLockAndRewardedAd) {
    XGameTableEntry& d302 = Game().XTableB[302 - 296];
    d302.iKey = 0;
    Progress(98);
    Press(302, 0, 362);
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(PopUps()[0]->m_strText, "t15.41");
    EXPECT_EQ(d302.fValue, 0);
    Progress(99);
    Press(302, 0, 362);
    EXPECT_EQ(d302.fValue, 1);
    EXPECT_EQ(d302.iKey, 1);
    EXPECT_LT(Game().fGems, 1000);
    // Item 299 has no stat row: the press asks for the ad and grants nothing yet.
    XGameTableEntry& d299 = Game().XTableB[299 - 296];
    const int64_t gems = Game().fGems;
    MiniShop& selected = Button(299);
    Scene().m_pMiniShopSelect = &selected;
    Press(299, 0, 362);
    EXPECT_EQ(d299.fValue, 0);
    EXPECT_EQ(Game().fGems, gems);
    EXPECT_EQ(selected.m_iRewardedAdID, 299);
    EXPECT_EQ(Scene().m_pMiniShopSelect, m_pAction);
}

TEST_F(BuyTest, FactoryItemNoticeInBattleAndStillBought) {
    Scene().m_iGameStartTick = 5;
    XGameTableEntry& item = Game().XTableA[259 - 259];
    Press(259, 0, 363);
    EXPECT_EQ(item.fValue, 1);
    EXPECT_EQ(item.iKey, 1);
    // 10 x 1.5 = 15 gems.
    EXPECT_EQ(Game().fGems, 1000 - 15);
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(PopUps()[0]->m_strToast, "t3.7");
    Press(259, 0, 363);
    EXPECT_EQ(PopUps().size(), 1u); // once per battle
}

TEST_F(BuyTest, SuitTakenFreeThenRaisedForGoldAndStone) {
    CXFileIOGameEquip& equip = *IO().m_pXFileIOGameEquip->m_pClass;
    XEquipEntry& suit = equip.m_XEquipA[0][0];
    suit = XEquipEntry{};
    suit.iExtra[1] = 1; // unlocked
    Game().fStone = 100;
    Press(100145, 0, 364);
    EXPECT_EQ(suit.iKey, 1);
    EXPECT_EQ(suit.fValue, 0);
    EXPECT_EQ(Game().fGold, 100000);
    Press(100145, 0, 364);
    Reload();
    EXPECT_EQ(equip.m_XEquipA[0][0].fValue, 1);
    EXPECT_EQ(Game().fGold, 100000 - 20000);
    EXPECT_EQ(Game().fStone, 60);
}

// A costume chosen for the selected hero reaches the file at every save, also at saves with no reload
// between them, which copy only what was written since the last.
TEST_F(BuyTest, ACostumeChosenForTheSelectedHeroReachesTheFileAtEverySave) {
    Scene().m_iMiniShopSelectHero = 108;
    Button(359).m_bUnlocked = 1;
    // Read without marking the record: only the game's own writes may mark it.
    const auto worn = [&] {
        const CXFileIOGameExt& ext = *IO().m_pXFileIOGameExt->m_pClass;
        return ext.m_XUnits[0][0].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV;
    };
    Press(120001); // bought, and worn
    EXPECT_EQ(worn(), 1);
    for (const int id : {120000, 120001, 120000}) {
        Press(id);
        ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
    }
    Reload();
    EXPECT_EQ(worn(), 0);
    Press(120001);
    Reload();
    EXPECT_EQ(worn(), 1);
}

// Each lobby writer of the extension record in one session, with no reload between: the save after each
// press copies only the blocks marked since the record was read, so a writer that skipped its mark would
// leave its value out of the file (debug builds stop at that save). Each writes a field in a block no earlier
// step marked, so no other writer's mark covers for it.
TEST_F(BuyTest, EachWriterOfTheExtensionRecordReachesTheFileAtTheNextSave) {
    Progress(40);
    Button(359).m_bUnlocked = 1;
    // Read without marking the record: only the game's own writes may mark it.
    const CXFileIOGameExt& ext = *IO().m_pXFileIOGameExt->m_pClass;
    const auto marked = [&](const void* field) {
        uint64_t whole = 0;
        std::vector<size_t> blocks;
        EXPECT_TRUE(plat::files::GetWriteMarks(&ext, sizeof ext, whole, blocks)) << "the record is tracked";
        const size_t at = size_t(static_cast<const unsigned char*>(field) - reinterpret_cast<const unsigned char*>(&ext));
        return std::find(blocks.begin(), blocks.end(), at / plat::files::kMarkBlock) != blocks.end();
    };
    const auto fileHoldsTheRecord = [&] {
        EXPECT_TRUE(plat::files::SaveWriter::Get().Wait());
        const std::vector<unsigned char> file = save.Read("xfileio_gameext.xpp");
        return file.size() == sizeof ext && std::memcmp(file.data(), &ext, sizeof ext) == 0;
    };
    // A session's first save writes the record whole; only after it does a save copy the marked blocks alone,
    // so every row below runs behind one.
    ASSERT_TRUE(IO().m_pXFileIOGameExt->OnSave());
    ASSERT_TRUE(fileHoldsTheRecord());
    const auto& heroes = ext.m_XUnits[0];
    const auto& deck = ext.m_XBattleSlot[0];
    const struct {
        const char* writer;
        const void* field;
        std::function<int64_t()> value;
        std::function<void()> press;
    } writers[] = {
        {"a costume bought and worn", &heroes[0].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV,
         [&] { return heroes[0].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV; },
         [&] {
             Scene().m_iMiniShopSelectHero = 108;
             Press(120001);
         }},
        {"the first owned hero's level raised", &heroes[17].fUnitLV, [&] { return heroes[17].fUnitLV; }, [&] { Press(125); }},
        {"a hero bought", &heroes[30].bOpen, [&] { return int64_t(heroes[30].bOpen); }, [&] { Press(138); }},
        // The deck rows' builder closes the new save's empty main slots and saves nothing itself: the next
        // save takes them. It marks the deck block for every deck writer after it, so it runs after the buy
        // (which, with rows built, takes a deck slot too).
        {"the lobby's first frame building the deck rows", &deck[1].bOpen, [&] { return int64_t(deck[1].bOpen); },
         [&] {
             Frame();
             ASSERT_EQ(Scene().m_vMiniShopDeck.size(), 8u);
             ASSERT_TRUE(IO().m_pXFileIOGameExt->OnSave());
         }},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.writer);
        ASSERT_FALSE(marked(w.field)) << "its block was marked before it wrote";
        const int64_t before = w.value();
        w.press();
        EXPECT_NE(w.value(), before) << "written";
        EXPECT_TRUE(fileHoldsTheRecord()) << "its value in the file";
    }
}

TEST_F(BuyTest, MechanicStopsAtNine) {
    CXFileIOGameEquip& equip = *IO().m_pXFileIOGameEquip->m_pClass;
    XEquipEntry& mech = equip.m_XEquipA[1][0];
    mech.iKey = 1;
    mech.fValue = 9;
    Press(140000, 0, 364);
    EXPECT_EQ(mech.fValue, 9);
    EXPECT_EQ(Game().fGold, 100000);
    mech.fValue = 3;
    Press(140000, 0, 364);
    EXPECT_EQ(mech.fValue, 4);
    EXPECT_EQ(Game().fGold, 100000 - 10);
}

} // namespace
