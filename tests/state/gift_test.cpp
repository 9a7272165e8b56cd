/*
 * Feeds gift texts to CXNetwork::OnDownloadGameGiftData and checks the saved records, the list of
 * waiting gifts, the message boxes and the calls noted by RecordingLinks. GiftText writes a
 * complete text from a few named fields, so a test sets only the amounts it is about. Merge hands
 * the text over and reloads the records, so the assertions after it see what reached the files.
 * Counted amounts are added to what the records already hold, which is why tests set starting
 * values first and the loops reset them between rows.
 */
#include "RecordingLinks.h"
#include "StateFixture.h"

#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "net/CXNetwork.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// A gift text in the save-text order: numbers, the nickname, decks, unit tables, item tables, PVP.
struct GiftText {
    int64_t iState = 0, fStage = 0, fGold = 0, fGems = 0, fStone = 0, fBuyGold = 0, fBuyGems = 0, fExt104 = 0;
    int64_t iSpeedA = 0, iSpeedB = 0, bDeck2 = 0, bDeck3 = 0, fWin = 0, fLose = 0;
    int64_t iTier = 0, fRating = 0, fRatingMax = 0;
    std::map<int, std::pair<int64_t, int64_t>> units, ships, unitsB; // index -> (open, level)
    std::map<int, int64_t> unitPart3;                                // hero index -> level of upgrade 3
    std::map<int, std::pair<int64_t, int64_t>> tableA, equipB;       // index -> (key, value)

    // The values carry no labels, so position alone tells them apart, and one number too many or
    // too few shifts all that follow. The counts are 13 numbers after the name, 3 after the
    // nickname, 24 decks, 500 hero blocks, 100 ship blocks, five tables of 64 pairs and 9 closing
    // numbers.
    std::string Text() const {
        std::string t = "giftuser\n";
        auto n = [&](int64_t v) { t += std::to_string(v) + ", "; };
        for (int64_t v : {iState, fStage, fGold, fGems, fStone, fBuyGold, fBuyGems, fExt104, iSpeedA, iSpeedB, bDeck2,
                          bDeck3, int64_t(3)})
            n(v);
        t += "Santa\n";
        for (int64_t v : {fWin, fLose, int64_t(0)})
            n(v);
        for (int i = 0; i < 24; ++i)
            t += "(0, -1,), ";
        // A block is 22 numbers: open, level and 20 upgrade levels. An index missing from the map
        // is written as zeros, which keeps the later blocks in place.
        auto unitTable = [&](const std::map<int, std::pair<int64_t, int64_t>>& m, int count, bool hero) {
            for (int i = 0; i < count; ++i) {
                auto it = m.find(i);
                n(it == m.end() ? 0 : it->second.first);
                n(it == m.end() ? 0 : it->second.second);
                for (int p = 0; p < 20; ++p) {
                    auto part = unitPart3.find(i);
                    // A hero's upgrade 3 is looked up apart from its open and level values, so it
                    // can be given alone. Ships write 0 here even when the index matches.
                    n(hero && p == 3 && part != unitPart3.end() ? part->second : 0);
                }
            }
        };
        unitTable(units, 500, true);
        unitTable(ships, 100, false);
        // With tableA[20] = {1, 250}, twenty "(0, 0,), " entries come first and then "(1, 250,),
        // ".
        auto pairs = [&](const std::map<int, std::pair<int64_t, int64_t>>& m) {
            for (int i = 0; i < 64; ++i) {
                auto it = m.find(i);
                t += "(" + std::to_string(it == m.end() ? 0 : it->second.first) + ", " +
                     std::to_string(it == m.end() ? 0 : it->second.second) + ",), ";
            }
        };
        pairs(unitsB);
        pairs(tableA);
        // The two tables that cannot be set still need their 64 zero pairs each, or equipB would
        // stand in the wrong place.
        pairs({});
        pairs({});
        pairs(equipB);
        for (int64_t v :
             {int64_t(0), int64_t(0), int64_t(0), int64_t(0), int64_t(0), int64_t(0), iTier, fRating, fRatingMax})
            n(v);
        return t;
    }
};

struct GiftTest : ::testing::Test {
    StateRecords records;
    RecordingLinks links;
    std::unique_ptr<CXGameUIParams> params = std::make_unique<CXGameUIParams>();
    std::unique_ptr<CXGameUISingletons> data = std::make_unique<CXGameUISingletons>();

    // Tests change records in memory before this call without saving them. The download works on
    // those same records, and its own save carries the starting values through the reload.
    void Merge(const GiftText& gift, int source = CXNetwork::ID_GIFT_SOURCE_USER) {
        CXNetwork::OnDownloadGameGiftData(gift.Text(), source);
        records.Reload(); // only what was saved counts
    }
};

TEST_F(GiftTest, CurrenciesPositiveAsGiftsOthersAtOnce) {
    records.Game().fGold = 300;
    records.Game().fGems = 20;
    GiftText gift;
    gift.fGold = 1000;
    gift.fGems = -500;
    gift.fStone = 7;
    Merge(gift, CXNetwork::ID_GIFT_SOURCE_PVP);
    EXPECT_EQ(records.Game().fGold, 300); // until the gift is collected
    // 20 - 500 = -480: a negative amount may take the balance below zero.
    EXPECT_EQ(records.Game().fGems, -480);
    EXPECT_EQ(records.Game().fStone, 0);
    // Gold and stone wait here in text order; the negative gems make no entry.
    ASSERT_EQ(data->m_vGameUIGift.size(), 2u);
    EXPECT_EQ(data->m_vGameUIGift[0]->iCurrency, XGameUIGift::ID_GOLD);
    EXPECT_EQ(data->m_vGameUIGift[0]->fAmount, 1000);
    EXPECT_EQ(data->m_vGameUIGift[0]->iSource, 10);
    EXPECT_EQ(data->m_vGameUIGift[1]->iCurrency, XGameUIGift::ID_STONE);
    EXPECT_EQ(data->m_vGameUIGift[1]->fAmount, 7);
    EXPECT_EQ(records.Options().bVIP, 0);
    EXPECT_FALSE(links.Called("ResetViewBattle")); // currencies alone keep the view
}

TEST_F(GiftTest, VipThresholds) {
    // Each row sets a single amount. 49999 gold is not enough and 60000 is, while 500 gems, 50000
    // in fBuyGold or one iSpeedA each suffice alone.
    const struct {
        int64_t gold, gems, buyGold, speedA;
        int vip;
    } cases[] = {{49999, 0, 0, 0, 0}, {60000, 0, 0, 0, 1}, {0, 500, 0, 0, 1}, {0, 0, 50000, 0, 1}, {0, 0, 0, 1, 1}};
    for (const auto& c : cases) {
        // VIP granted in one row is saved and reloaded, so without this reset it would carry over
        // into the next.
        records.Options().bVIP = 0;
        data->m_bGameVIP = 0;
        data->m_bGameFlaggedPlayer = 1;
        GiftText gift;
        gift.fGold = c.gold, gift.fGems = c.gems, gift.fBuyGold = c.buyGold, gift.iSpeedA = c.speedA;
        Merge(gift);
        EXPECT_EQ(records.Options().bVIP, c.vip) << c.gold << " " << c.gems << " " << c.buyGold;
        EXPECT_EQ(data->m_bGameVIP, c.vip);
        // Starts at 1 in each row and is cleared exactly when VIP is granted.
        EXPECT_EQ(data->m_bGameFlaggedPlayer, 1 - c.vip);
    }
}

TEST_F(GiftTest, CountedValuesAreAdded) {
    records.Game().fStage[0] = 5;
    records.GameExt().m_XUnits[0][17].fUnitLV = 4;
    records.Options().fBuyGems = 100;
    records.OptionsExt().Word(CXFileIOOptionsExt::OFS_PVPRATING) = 450;
    GiftText gift;
    gift.fStage = -9; // raised back to 0
    gift.fBuyGems = -300;
    gift.fExt104 = 2;
    gift.iSpeedB = 1;
    gift.bDeck3 = 1;
    gift.fWin = 3;
    gift.fLose = 1;
    gift.fRating = 100;
    gift.fRatingMax = 40;
    gift.units[17] = {0, 2};
    // 499 is the last hero block and the ships follow directly, so a miscounted block would show
    // up in these two entries.
    gift.units[499] = {1, 1};
    gift.unitPart3[17] = 6;
    gift.ships[2] = {1, 3};
    gift.unitsB[1] = {0, 5};
    gift.tableA[20] = {1, 250};
    gift.equipB[3] = {1, 9};
    Merge(gift);
    EXPECT_EQ(records.Game().fStage[0], 0);
    // 100 - 300 = -200, which is held at 0.
    EXPECT_EQ(records.Options().fBuyGems, 0);
    CXFileIOOptionsExt& x = records.OptionsExt();
    // A gift of 2 comes to 6 over these three words together; the split between them is not
    // checked.
    EXPECT_EQ(x.Word(104) + x.Word(224) + x.Word(264), 6);
    EXPECT_EQ(x.Word(CXFileIOOptionsExt::OFS_SPEEDPACKB), 1);
    EXPECT_EQ(x.Word(CXFileIOOptionsExt::OFS_SPEEDOPTION), 2);
    EXPECT_EQ(x.Word(CXFileIOOptionsExt::OFS_DECK3), 1);
    // The gift sets only bDeck3, yet the second deck is opened with it.
    EXPECT_EQ(x.Word(CXFileIOOptionsExt::OFS_DECK2), 1);
    EXPECT_EQ(x.Word(CXFileIOOptionsExt::OFS_DECK2COUNT), 3);
    EXPECT_EQ(x.Word(CXFileIOOptionsExt::OFS_PVPWIN), 3);
    EXPECT_EQ(x.Word(CXFileIOOptionsExt::OFS_PVPLOSE), 1);
    EXPECT_EQ(x.Word(CXFileIOOptionsExt::OFS_PVPRATING), 550);
    // The gift's 40 is added to the old maximum of 0; the new rating of 550 does not raise it.
    EXPECT_EQ(x.Word(CXFileIOOptionsExt::OFS_PVPRATINGMAX), 40);
    EXPECT_EQ(x.Word(CXFileIOOptionsExt::OFS_PVPTIER), 500); // floor rating of the new rating's tier
    EXPECT_EQ(records.GameExt().m_XUnits[0][17].fUnitLV, 6);
    EXPECT_EQ(records.GameExt().m_XUnits[0][17].bOpen, 1); // a new record has it open; 1 + 0
    EXPECT_EQ(records.GameExt().m_XUnits[0][17].XPartsLevel[3].fLV, 6);
    EXPECT_EQ(records.GameExt().m_XUnits[0][499].bOpen, 1);
    EXPECT_EQ(records.BattleShip().m_XBattleShips[2].fUnitLV, 3);
    EXPECT_EQ(records.Game().XUnitsB[1].fUnitLV, 5);
    EXPECT_EQ(records.Game().XTableA[20].fValue, 250);
    // The last pair table of the text lands in row 1 of m_XEquipA.
    EXPECT_EQ(records.Equip().m_XEquipA[1][3].fValue, 9);
    EXPECT_TRUE(links.Called("ResetViewBattle")); // a battleship changed
}

TEST_F(GiftTest, RestoreNumbers) {
    // The pack is the shown number plus 11, at most 52. 3 gives 14 and 30 gives 41; -2 is raised
    // to 1 first and gives 12; 1500 would give 1511 but stops at 52, while the box still shows
    // 1,500.
    const struct {
        int64_t state;
        int pack;
        int64_t gems, gold;
        const char* shown;
    } cases[] = {{3, 14, 500, 0, "3"}, {-2, 12, 300, 0, "1"}, {30, 41, 0, 0, "30"}, {1500, 52, 0, 0, "1,500"}};
    for (const auto& c : cases) {
        // Cleared in the file as well, since the gems granted by the previous row were saved
        // there.
        records.Game().fGems = records.Game().fGold = 0;
        records.io->m_pXFileIOGame->OnSave();
        // Drops the previous row's calls, so that ResetViewBattle below has to come from this one.
        links.calls.clear();
        GiftText gift;
        gift.iState = c.state;
        plat::LogCapture log;
        Merge(gift);
        ASSERT_FALSE(plat::MessageBox::GetShown().empty());
        EXPECT_EQ(plat::MessageBox::GetShown().back().title, "BRI-VEN");
        EXPECT_EQ(plat::MessageBox::GetShown().back().text, std::string("Restored Game Pack: ") + c.shown) << c.state;
        EXPECT_EQ(records.Game().fGems, c.gems) << c.state;
        EXPECT_EQ(records.Game().fGold, c.gold) << c.state;
        EXPECT_TRUE(links.Called("SetBuyPlayer " + std::to_string(c.pack)));
        EXPECT_TRUE(links.Called("SetBuySuits " + std::to_string(c.pack)));
        EXPECT_TRUE(links.Called("ResetViewBattle"));
        EXPECT_EQ(records.Options().bVIP, 1);
        // Packs past the goods table are refused with a log line instead of read past it.
        EXPECT_EQ(log.Contains("has no goods"), c.pack >= 42) << c.state;
    }
}

TEST_F(GiftTest, TextsWithoutTokensChangeNothing) {
    for (const char* text : {"", " ,;\n\t()", "\r\n"}) {
        CXNetwork::OnDownloadGameGiftData(text, 0);
        EXPECT_TRUE(data->m_vGameUIGift.empty());
        EXPECT_TRUE(links.calls.empty());
    }
    // A cut text adds what it names and nothing more.
    CXNetwork::OnDownloadGameGiftData("user 0, 0, 25, 3", 0);
    records.Reload();
    // After the name come iState 0, fStage 0, fGold 25 and fGems 3, so entry 0 is the gold and
    // entry 1 the gems.
    ASSERT_EQ(data->m_vGameUIGift.size(), 2u);
    EXPECT_EQ(data->m_vGameUIGift[1]->fAmount, 3);
    // The text ends before any unit table, so the open flag still reads 1.
    EXPECT_EQ(records.Game().XUnitsB[0].bOpen, 1);
}

// Served amounts are anything a damaged or hostile gift text holds: every sum holds at its type's limit.
TEST_F(GiftTest, AmountsAtTheLimitsHoldThereInsteadOfWrapping) {
    constexpr int64_t kMax = INT64_MAX, kMin = INT64_MIN;
    records.Game().fGems = -20;
    records.Game().fStage[0] = 5;
    records.Options().fBuyGold = 100;
    records.Options().fBuyGems = 100;
    records.OptionsExt().Word(CXFileIOOptionsExt::OFS_PVPWIN) = 9;
    records.GameExt().m_XUnits[0][3].fUnitLV = 4;
    GiftText gift;
    gift.fGems = kMin; // taken away at once, below 0 as a negative gift may
    gift.fStage = kMax;
    gift.fBuyGold = kMax;
    gift.fBuyGems = kMin; // raised back to 0
    gift.fWin = kMax;
    gift.units[3] = {int64_t(INT32_MAX) + 5, kMax}; // the open word is 32 bits wide
    gift.tableA[2] = {INT32_MAX, kMax};
    Merge(gift);
    // -20 plus INT64_MIN is below the range, so the sum stays at INT64_MIN.
    EXPECT_EQ(records.Game().fGems, kMin);
    EXPECT_EQ(records.Game().fStage[0], kMax);
    EXPECT_EQ(records.Options().fBuyGold, kMax);
    EXPECT_EQ(records.Options().fBuyGems, 0);
    EXPECT_EQ(records.OptionsExt().Word(CXFileIOOptionsExt::OFS_PVPWIN), kMax);
    EXPECT_EQ(records.GameExt().m_XUnits[0][3].fUnitLV, kMax);
    // Cutting INT32_MAX + 5 down to 32 bits would give a negative number, so the value has to be
    // limited before it is stored.
    EXPECT_EQ(records.GameExt().m_XUnits[0][3].bOpen, INT32_MAX);
    // A second gift on the held values stays there.
    Merge(gift);
    // The starting values are now the limits themselves, read back from the files. Wrapping would
    // turn INT64_MIN + INT64_MIN into 0.
    EXPECT_EQ(records.Game().fGems, kMin);
    // In 32 bits, INT32_MAX + INT32_MAX would wrap to -2.
    EXPECT_EQ(records.Game().XTableA[2].iKey, INT32_MAX);
    EXPECT_EQ(records.Game().XTableA[2].fValue, kMax);
    EXPECT_EQ(records.GameExt().m_XUnits[0][3].fUnitLV, kMax);
}

} // namespace
