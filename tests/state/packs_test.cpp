#include "RecordingLinks.h"
#include "StateFixture.h"

#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/SaveWriter.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct PackTest : ::testing::Test {
    StateRecords records;
    RecordingLinks links;
    std::unique_ptr<CXGameUIParams> params = std::make_unique<CXGameUIParams>();
    std::unique_ptr<CXGameUISingletons> data = std::make_unique<CXGameUISingletons>();

    // Delivers a pack, then reads every record back from its file: only what was saved counts.
    void Deliver(int pack, int count = 1) {
        params->m_iPackNumber = pack;
        params->m_iPackCount = count;
        params->OnCompleteInApps();
        records.Reload();
    }
    // The bonus gifts as the saved gift record holds them (the delivery stores them at once).
    std::vector<XGameGiftSlot> Stored() const {
        std::vector<XGameGiftSlot> out;
        for (const XGameGiftSlot& slot : records.io->m_pXFileIOGameGift->GetClass()->m_XSlots)
            if (slot.bUsed) out.push_back(slot);
        return out;
    }
    std::vector<std::pair<int, int64_t>> Gifts() const {
        std::vector<std::pair<int, int64_t>> out;
        for (const XGameGiftSlot& g : Stored()) {
            EXPECT_EQ(g.bNew, 1);
            out.emplace_back(g.iCurrency, g.fAmount);
        }
        EXPECT_TRUE(data->m_vGameUIGift.empty());
        return out;
    }
};

TEST_F(PackTest, CurrencyPacksWithCountEventAndBonus) {
    Deliver(3, 2);
    EXPECT_EQ(records.Game().fGems, 7000);
    EXPECT_EQ(records.Options().fBuyGems, 7000);
    EXPECT_EQ(Gifts(), (std::vector<std::pair<int, int64_t>>{{XGameUIGift::ID_GEMS, 700}}));
    EXPECT_EQ(Stored()[0].iSource, 8);
    EXPECT_TRUE(links.Called("StartGemCounter 0 233"));
    EXPECT_TRUE(links.Called("Upload 137"));
    EXPECT_TRUE(links.Called("RaiseGiftAlert"));
    EXPECT_EQ(records.Options().bVIP, 1); // a currency pack other than 0 and 6

    params->m_iPremiumPackEvent = 1;
    Deliver(3, 2);
    EXPECT_EQ(records.Game().fGems, 7000 + 11000);
    EXPECT_EQ(Stored().back().fAmount, 1100);

    // Gold, a count below 1 raised to 1 and stored, the 100 % bonus and the paid-day source.
    params->m_iPremiumPackEvent = 0;
    params->m_iPackBonus100 = 1;
    params->m_iGameMiniShopPaidDay[CXGameUIParams::ID_PAID_DAY_07] = 1;
    Deliver(7, 0);
    EXPECT_EQ(params->m_iPackCount, 1);
    EXPECT_EQ(records.Game().fGold, 50000);
    EXPECT_EQ(records.Options().fBuyGold, 50000);
    EXPECT_EQ(Stored().back().iCurrency, XGameUIGift::ID_GOLD);
    EXPECT_EQ(Stored().back().fAmount, 50000);
    EXPECT_EQ(Stored().back().iSource, 9);
}

TEST_F(PackTest, VipOnlyForTheLargerPacksOrBigBuyers) {
    Deliver(0);
    Deliver(6);
    EXPECT_EQ(records.Options().bVIP, 0);
    EXPECT_EQ(records.Options().fBuyGems, 100);
    EXPECT_EQ(records.Options().fBuyGold, 10000);
    EXPECT_FALSE(links.Called("SetShopVIP"));
    records.Options().fBuyGold = 50000; // the totals before a delivery count
    Deliver(0);
    EXPECT_EQ(records.Options().bVIP, 1);
    EXPECT_EQ(records.OptionsExt().Word(OFS_OPTIONSEXT_VIP), 1);
    EXPECT_TRUE(links.Called("SetShopVIP"));
}

TEST_F(PackTest, CurrenciesAreAddedAsWholeNumbers) {
    // Past 2^24 a float would lose units; past 2^53 a double would.
    records.Game().fGold = (int64_t(1) << 53) + 1;
    records.Game().fGems = (int64_t(1) << 40) + 3;
    Deliver(11);
    Deliver(5);
    EXPECT_EQ(records.Game().fGold, (int64_t(1) << 53) + 1 + 3000000);
    EXPECT_EQ(records.Game().fGems, (int64_t(1) << 40) + 3 + 30000);
}

// A damaged record can hold any counter at its limit: a pack on top of it stays there, and the
// bought totals too.
TEST_F(PackTest, CountersAtTheirLimitStayThere) {
    records.Game().fGold = INT64_MAX - 10;
    records.Game().fGems = INT64_MAX;
    records.Options().fBuyGold = INT64_MAX - 1;
    Deliver(11);
    Deliver(5, 3);
    EXPECT_EQ(records.Game().fGold, INT64_MAX);
    EXPECT_EQ(records.Game().fGems, INT64_MAX);
    EXPECT_EQ(records.Options().fBuyGold, INT64_MAX);
    EXPECT_EQ(records.Options().fBuyGems, 3 * 30000);
}

TEST_F(PackTest, StarterPackOnce) {
    Deliver(50);
    Deliver(50);
    EXPECT_EQ(records.Game().fGold, 50000);
    EXPECT_EQ(records.Game().fGems, 500);
    for (int entry : {11, 14, 15, 17, 18}) {
        EXPECT_EQ(records.Game().XTableA[entry].iKey, 1);
        EXPECT_EQ(records.Game().XTableA[entry].fValue, 3);
    }
    EXPECT_EQ(records.Game().XTableA[12].iKey, 0);
    EXPECT_EQ(records.OptionsExt().Word(OFS_OPTIONSEXT_STARTER_COUNT), 2);
    EXPECT_EQ(records.OptionsExt().Word(OFS_OPTIONSEXT_STARTER_VALUE), 18000);
    EXPECT_EQ(links.Count("Upload 135"), 1);
    // Steps 3 and 4 are skipped: no totals, no gifts, no pack upload.
    EXPECT_EQ(records.Options().fBuyGold, 0);
    EXPECT_TRUE(Gifts().empty());
    EXPECT_FALSE(links.Called("Upload 137"));
}

TEST_F(PackTest, NegativePackChangesNothingAndUnknownPacksStillSave) {
    Deliver(-1);
    EXPECT_TRUE(links.calls.empty());
    EXPECT_EQ(records.Game().fGems, 0);

    records.Game().fStone = 5; // not saved yet: the unknown pack's common end saves it
    Deliver(99);
    EXPECT_EQ(records.Game().fStone, 5);
    EXPECT_TRUE(links.Called("Upload 137"));
    EXPECT_TRUE(Gifts().empty());
}

TEST_F(PackTest, HeroPacksAndNewDeckOffers) {
    links.popUps = true;
    Deliver(25);
    EXPECT_EQ(records.Game().fGems, 500);
    EXPECT_EQ(records.Game().fGold, 50000);
    EXPECT_TRUE(links.Called("SetBuyPlayer 25"));
    EXPECT_TRUE(links.Called("PopUps pack"));
    EXPECT_EQ(records.OptionsExt().Word(OFS_OPTIONSEXT_HERO_PACK_25), 1);
    EXPECT_EQ(records.Options().bVIP, 1);
    Deliver(36);
    EXPECT_EQ(records.Game().fGems, 500 + 3500);
    EXPECT_EQ(records.OptionsExt().Word(OFS_OPTIONSEXT_HERO_PACK_36), 1);

    links.newDeckOffer = 1;
    records.OptionsExt().Word(CXFileIOOptionsExt::OFS_DECK2COUNT) = 1;
    Deliver(14);
    EXPECT_EQ(records.OptionsExt().Word(CXFileIOOptionsExt::OFS_DECK2COUNT), 3);
    EXPECT_EQ(records.OptionsExt().Word(CXFileIOOptionsExt::OFS_DECK2), 1);
    EXPECT_EQ(records.Game().fGold, 50000 + 350000 + 1000);
    EXPECT_EQ(links.newDeckOffer, 0);
    links.newDeckOffer = 2;
    Deliver(13);
    EXPECT_EQ(records.OptionsExt().Word(CXFileIOOptionsExt::OFS_DECK3), 1);
    EXPECT_EQ(records.Game().fGems, 4000 + 300);
    EXPECT_TRUE(links.Called("ResetNewDeckPosition"));
    EXPECT_EQ(links.Count("PopUps newDeck"), 2);
}

TEST_F(PackTest, OffersPage) {
    plat::clock::SetFixedTime(1700000000);
    CXGameUIPlayType playType;
    links.page = 3;
    links.subPage = 0;
    links.offerKind = 2;
    Deliver(12);
    EXPECT_EQ(records.OptionsExt().Word(CXFileIOOptionsExt::OFS_SPEEDPACKA), 1);
    EXPECT_EQ(records.OptionsExt().Word(CXFileIOOptionsExt::OFS_SPEEDOPTION), 1);
    EXPECT_EQ(records.Game().fGems, 300);
    EXPECT_DOUBLE_EQ(plat::Director::Get().GetAnimationInterval(), 0.02);
    links.offerKind = 3;
    Deliver(12);
    EXPECT_EQ(records.OptionsExt().Word(CXFileIOOptionsExt::OFS_SPEEDPACKB), 1);
    EXPECT_EQ(records.OptionsExt().Word(CXFileIOOptionsExt::OFS_SPEEDOPTION), 2);

    links.subPage = 19;
    Deliver(32);
    Deliver(33);
    links.factoryOpen = true;
    Deliver(39);
    Deliver(43);
    const int64_t* stamps = records.io->m_pXFileIOGameParamsUint64->GetClass()->m_iValues;
    EXPECT_EQ(stamps[ID_PARAMS64_OFFER_FACTORY_30DAY], 1700000000);
    EXPECT_EQ(stamps[ID_PARAMS64_OFFER_GOLD_30DAY], 1700000000);
    EXPECT_EQ(stamps[ID_PARAMS64_OFFER_FACTORY_1DAY], 1700000000);
    EXPECT_EQ(stamps[ID_PARAMS64_OFFER_HALFPRICE_1DAY], 1700000000);
    EXPECT_EQ(stamps[ID_PARAMS64_OFFER_SPEED3_30DAY], 0);
    EXPECT_TRUE(links.Called("GamePackFactory 10 0"));
    EXPECT_TRUE(links.Called("GamePackFactory 7 0"));
    EXPECT_EQ(links.Count("ResetShopAndOpenFactory"), 1);
    EXPECT_TRUE(links.Called("GamePackGold 8000000 6000 7000 0"));
    EXPECT_TRUE(links.Called("GamePackMineral 2 0"));

    // The bug set opens the bug slots not yet open.
    records.GameExt().m_XUnits[4][3].bOpen = 1;
    links.subPage = 34;
    Deliver(40);
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(records.GameExt().m_XUnits[4][slot].bOpen, 1) << slot;
    EXPECT_EQ(records.GameExt().m_XUnits[4][10].bOpen, 0);
    EXPECT_EQ(links.Count("Bugs 3 1"), 0);
    EXPECT_EQ(links.Count("Bugs 9 1"), 1);
    EXPECT_EQ(records.Game().fGold, 10000000);
    plat::clock::ClearOverride();
}

TEST_F(PackTest, SingleItemsOfTheScene) {
    links.page = 1; // packs 38..49 outside the offers page deliver the selected item
    links.selectedItem = 108;
    Deliver(38);
    EXPECT_EQ(records.GameExt().m_XUnits[0][0].bOpen, 1);
    EXPECT_EQ(records.GameExt().m_XUnits[0][0].fUnitLV, 0);
    EXPECT_TRUE(links.Called("Heroes 0 1"));
    Deliver(38);
    EXPECT_EQ(records.GameExt().m_XUnits[0][0].fUnitLV, 1);
    EXPECT_TRUE(links.Called("ShowUnitLevel 108 1"));

    const struct { int item; } others[] = {{184}, {223}, {224}, {275}, {297}, {401}, {414}, {427}, {100146}, {140001}};
    links.inBattle = true;
    for (const auto& o : others) {
        links.selectedItem = o.item;
        Deliver(45);
    }
    EXPECT_EQ(records.Game().XUnitsB[0].fUnitLV, 1); // open in a new record
    EXPECT_EQ(records.BattleShip().m_XBattleShips[1].bOpen, 1);
    EXPECT_EQ(records.BattleShip().iBattleShip, 1);
    EXPECT_EQ(records.BattleShip().m_XBattleShips[0].bOpen, 1);
    EXPECT_EQ(links.Count("ResetRunningBattleShip"), 1); // base record 0; the ships were locked
    EXPECT_EQ(records.Game().XTableA[16].fValue, 15);
    EXPECT_EQ(params->m_XFactoryItems[0][16].bEnable, 1);
    EXPECT_EQ(records.Game().XTableB[1].fValue, 10);
    EXPECT_EQ(params->m_XDefenseItems[0][1].bEnable, 1);
    EXPECT_EQ(records.GameExt().m_XUnits[3][1].bOpen, 1);
    EXPECT_EQ(records.GameExt().m_XUnits[4][1].bOpen, 1);
    EXPECT_EQ(records.GameExt().m_XUnits[5][1].bOpen, 1);
    EXPECT_EQ(records.Equip().m_XEquipA[0][1].iKey, 1);
    EXPECT_EQ(records.Equip().m_XEquipA[1][1].iKey, 1);

    // A costume item sets the selected hero's choice by the id's parity; without a hero nothing.
    links.selectedItem = 120003;
    Deliver(45);
    links.selectedHero = 17;
    Deliver(45);
    EXPECT_EQ(records.GameExt().m_XUnits[0][17].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV, 1);
    links.selectedItem = 120040;
    Deliver(45);
    EXPECT_EQ(records.GameExt().m_XUnits[0][17].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV, 0);

    // Battleship parts of the ship the scene shows (ship 6 is open in a new record).
    links.selectedItem = 243;
    links.shownShip = 6;
    Deliver(45);
    EXPECT_EQ(records.BattleShip().m_XBattleShips[6].XPartsLevel[2].fLV, 1);
    links.shownShip = 300;
    Deliver(45);
}

// A pack's writes into the extension record reach its file when the record was saved before in the run, alone
// and in a group: such saves copy only the blocks the record's writers marked, so a writer that skipped its mark
// would lose the purchase at the next start.
TEST_F(PackTest, ExtensionWritesLandWhenTheRecordWasSavedBefore) {
    using Units = CXFileIOGameExt;
    struct Case {
        const char* what;
        int pack, page, subPage, item, hero;
        std::function<int64_t(const Units&)> read;
        int64_t expected;
    };
    const Case cases[] = {
        {"a costume for the selected hero", 45, 1, -1, 120003, 17,
         [](const Units& e) { return e.m_XUnits[0][17].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV; }, 1},
        {"a hero", 45, 1, -1, 108 + 30, -1, [](const Units& e) { return int64_t(e.m_XUnits[0][30].bOpen); }, 1},
        {"a hero's level", 45, 1, -1, 108 + 30, -1, [](const Units& e) { return e.m_XUnits[0][30].fUnitLV; }, 1},
        {"a droid", 45, 1, -1, 401, -1, [](const Units& e) { return int64_t(e.m_XUnits[3][1].bOpen); }, 1},
        {"a bug", 45, 1, -1, 414, -1, [](const Units& e) { return int64_t(e.m_XUnits[4][1].bOpen); }, 1},
        {"a devil", 45, 1, -1, 427, -1, [](const Units& e) { return int64_t(e.m_XUnits[5][1].bOpen); }, 1},
        {"the droid set", 40, 3, 33, -1, -1, [](const Units& e) { return int64_t(e.m_XUnits[3][9].bOpen); }, 1},
        {"the bug set", 40, 3, 34, -1, -1, [](const Units& e) { return int64_t(e.m_XUnits[4][9].bOpen); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Saved some frames before the purchase: both saves on disk, and what the last read left settled.
        plat::files::SaveWriter::Get().Wait();
        records.io->m_pXFileIOGameExt->OnSave();
        records.io->OnSaveGroup({CXFileIO::SLOT_GAMEEXT});
        plat::files::SaveWriter::Get().Wait();
        links.page = c.page;
        links.subPage = c.subPage;
        links.selectedItem = c.item;
        links.selectedHero = c.hero;
        Deliver(c.pack);
        EXPECT_EQ(c.read(records.GameExt()), c.expected);
    }
}

} // namespace
