// Pack grants on real save records: heroes, speeds, decks, suits, currencies, discount days, factory
// items, the factory preselection, packs past the tables, and the version queries.
#include "ui/battle/SceneFixture.h"

#include "platform/Log.h"
#include "platform/SaveWriter.h"
#include "state/RecordingLinks.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <cstring>
#include <string>

namespace {

// Runs the shop's grants against the scene's real save records. The accessors return references
// into those records, so a test can set up a state and read the result in the same place, while
// the links note what the shop announces.
class ShopPacksTest : public scene_test::SceneTest {
protected:
    CXGameUIShop& Shop() { return *host->m_pXGameUIShop; }
    CXFileIOGameExt& GameExt() { return *IO().m_pXFileIOGameExt->m_pClass; }
    XPlayerLevelIO& Hero(int record) { return GameExt().m_XUnits[0][record]; }
    // Suit ids start at 100145, so suit 100158 is entry 13.
    XEquipEntry& Suit(int suit) { return IO().m_pXFileIOGameEquip->m_pClass->m_XEquipA[0][suit - 100145]; }
    int64_t& Word(int byte) { return Ext().Word(byte); }
    void ReloadFromDisk() {
        // Writes are queued, so they have to be finished before loading, or the load could bring
        // back the older files.
        plat::files::SaveWriter::Get().Wait();
        IO().OnLoadAll();
    }
    // The pop-ups queued since the last call.
    std::vector<CXGameUIPopUp*> PopUps() {
        // Queued pop-ups move to the shown list here, so this has to run before that list is read.
        host->OBM_ListAddProc();
        return host->m_vecPopUp;
    }
    // Keeps the calls as texts such as "Heroes 7 1", which the tests look up to see whether a unit
    // was announced as new.
    RecordingLinks links;
};

// Offsets into the options words: the two ownership words, which can count above 1, and the chosen
// speed, which is 1 after the double-speed pack and 2 after pack 14.
constexpr int kSpeed3X = CXFileIOOptionsExt::OFS_SPEEDPACKB, kSpeed = CXFileIOOptionsExt::OFS_SPEEDOPTION,
              kSpeed2X = CXFileIOOptionsExt::OFS_SPEEDPACKA;

} // namespace

// Pack 12 depends on what is owned: the first purchase gives double speed alone and the second
// adds triple speed. Pack 14 gives both from nothing, so the words are cleared before it.
TEST_F(ShopPacksTest, SpeedPacks) {
    Shop().SetBuyPlayer(12);
    EXPECT_EQ(Word(kSpeed2X), 1);
    EXPECT_EQ(Word(kSpeed), 1);
    EXPECT_EQ(Word(kSpeed3X), 0);
    Shop().SetBuyPlayer(12); // the second one brings triple speed too
    EXPECT_EQ(Word(kSpeed3X), 1);

    Word(kSpeed2X) = Word(kSpeed3X) = 0;
    Word(kSpeed) = 0;
    Shop().SetBuyPlayer(14);
    EXPECT_EQ(Word(kSpeed2X), 1);
    EXPECT_EQ(Word(kSpeed3X), 1);
    EXPECT_EQ(Word(kSpeed), 2);
}

// The pack covers records 8, 7, 19 and 13. Levels rise to 2 but never drop, so the owned hero
// keeps its 5 while record 7 goes from 0 to 2.
TEST_F(ShopPacksTest, Pack13RaisesToLevelTwoKeepsHigherLevelsAndSaves) {
    Hero(8).fUnitLV = 5;
    Hero(8).bOpen = 1;
    Hero(7).fUnitLV = 0;
    Shop().SetBuyPlayer(13);
    // Loaded again before the checks, so the values below come from the disk and prove that the
    // grant saved itself.
    ReloadFromDisk();
    EXPECT_EQ(Hero(8).fUnitLV, 5);
    for (int record : {7, 19, 13}) {
        SCOPED_TRACE(record);
        EXPECT_EQ(Hero(record).fUnitLV, 2);
        EXPECT_EQ(Hero(record).bOpen, 1);
        EXPECT_TRUE(links.Called("Heroes " + std::to_string(record) + " 1"));
    }
    EXPECT_FALSE(links.Called("Heroes 8 1")); // an owned hero keeps its deck place
    // The costume part goes to all four heroes, including the one already owned at a higher level.
    for (int record : {8, 7, 19, 13}) {
        EXPECT_EQ(Hero(record).XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].GetValueFloat(), 1.0f);
        EXPECT_EQ(Hero(record).XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV, 1);
    }
    EXPECT_EQ(view.m_iSavedNextViewID, 1);
}

TEST_F(ShopPacksTest, Pack36RepairsLevelsOwnsBothSetsAndOpensTheHeroWindow) {
    // A negative level is a broken starting state that the grant has to lift to 0, while the 7 on
    // record 16 is above the pack's level and has to survive.
    Hero(0).fUnitLV = -3;
    Hero(16).fUnitLV = 7;
    Hero(16).bOpen = 1;
    Game().XTableA[2].fValue = 5;
    Shop().Set(4);
    Shop().SetBuyPlayer(36);
    EXPECT_EQ(Hero(0).fUnitLV, 0);
    EXPECT_EQ(Hero(0).bOpen, 1);
    EXPECT_EQ(Hero(23).fUnitLV, 0); // first set only
    EXPECT_EQ(Hero(23).bOpen, 1);
    for (int record : {12, 13, 14, 15, 17, 18, 19, 20, 21, 22}) EXPECT_EQ(Hero(record).fUnitLV, 4) << record;
    EXPECT_EQ(Hero(16).fUnitLV, 7);
    EXPECT_FALSE(links.Called("Heroes 16 1"));
    for (int base : {3, 4, 5, 6, 13}) {
        EXPECT_EQ(Game().XUnitsB[base].bOpen, 1);
        EXPECT_EQ(Game().XUnitsB[base].fUnitLV, 4);
    }
    // Items are added to what is there, not set: 5 + 20 = 25 now, and 45 after the second purchase
    // below.
    EXPECT_EQ(Game().XTableA[2].fValue, 25);
    EXPECT_EQ(Game().XTableA[2].iKey, 1);
    EXPECT_EQ(Game().XTableA[1].fValue, 0);
    EXPECT_EQ(Game().XTableB[7].fValue, 20);
    EXPECT_EQ(Word(CXFileIOOptionsExt::OFS_DECK2), 1);
    EXPECT_EQ(Word(CXFileIOOptionsExt::OFS_DECK3), 1);
    EXPECT_EQ(Word(CXFileIOOptionsExt::OFS_DECK2COUNT), 1);
    EXPECT_EQ(Word(kSpeed2X), 1);
    EXPECT_EQ(Word(kSpeed3X), 1);
    // The first purchase resets the tab from 4 to 0 and asks the scene to open the hero window.
    EXPECT_EQ(Shop().m_iTab, 0);
    EXPECT_EQ(Scene().m_bOpenHero, 1);

    // Owned already: the window is left alone and the counts grow again.
    Scene().m_bOpenHero = 0;
    // The tab goes back to 4 and the flag to 0 so that a second purchase which wrongly opened the
    // window would show. The speed word still grows to 2, as it counts purchases.
    Shop().Set(4);
    Shop().SetBuyPlayer(36);
    EXPECT_EQ(Shop().m_iTab, 4);
    EXPECT_EQ(Scene().m_bOpenHero, 0);
    EXPECT_EQ(Word(kSpeed2X), 2);
    EXPECT_EQ(Game().XTableA[2].fValue, 45);
}

TEST_F(ShopPacksTest, DevilsBasesAndTheDefaultRow) {
    // One of the eight is owned beforehand: it stays open but must not be announced again, unlike
    // the others.
    GameExt().m_XUnits[5][3].bOpen = 1;
    Shop().SetBuyPlayer(15);
    for (int n = 0; n < 8; ++n) EXPECT_EQ(GameExt().m_XUnits[5][n].bOpen, 1);
    EXPECT_FALSE(links.Called("Devils 3 1"));
    EXPECT_TRUE(links.Called("Devils 7 1"));
    ReloadFromDisk();
    EXPECT_EQ(GameExt().m_XUnits[5][0].bOpen, 1); // saved

    // Base 5 is put above the pack's level 2 to show that bases keep a higher level just as heroes
    // do.
    Game().XUnitsB[5].fUnitLV = 9;
    Shop().SetBuyPlayer(22);
    for (int record : {3, 7, 5, 6}) EXPECT_EQ(Hero(record).fUnitLV, 2) << record;
    for (int base : {3, 4, 6, 7, 9, 11, 12}) EXPECT_EQ(Game().XUnitsB[base].fUnitLV, 2) << base;
    EXPECT_EQ(Game().XUnitsB[5].fUnitLV, 9);

    CXFileIOBattleShip& ships = *IO().m_pXFileIOBattleShip->m_pClass;
    // One part starts at 3, above the 2 that the pack gives, so it must stay while parts 0 and
    // mineral rise to 2. The new ship 11 also becomes the chosen one.
    ships.m_XBattleShips[9].XPartsLevel[1].fLV = 3;
    Shop().SetBuyPlayer(28);
    EXPECT_EQ(ships.m_XBattleShips[11].bOpen, 1);
    EXPECT_EQ(ships.m_XBattleShips[11].fUnitLV, 2);
    EXPECT_EQ(ships.iBattleShip, 11);
    EXPECT_EQ(Scene().m_XSelection[5].iSelectedID, 234);
    EXPECT_EQ(ships.m_XBattleShips[9].XPartsLevel[0].fLV, 2);
    EXPECT_EQ(ships.m_XBattleShips[9].XPartsLevel[1].fLV, 3);
    EXPECT_EQ(ships.m_XBattleShips[9].XPartsLevel[XPlayerLevelIO::ID_PARTSMINERAL].fLV, 2);
}

TEST_F(ShopPacksTest, SuitsAndPacksPastTheTables) {
    Shop().SetBuySuits(24);
    EXPECT_EQ(Suit(100158).iKey, 1);
    EXPECT_EQ(Suit(100158).fValue, 1);
    // A suit at 1 goes up to 2, but one already at 6 is left as it is.
    Suit(100155).fValue = 1;
    Shop().SetBuySuits(17);
    EXPECT_EQ(Suit(100155).fValue, 2);
    Suit(100155).fValue = 6;
    Shop().SetBuySuits(17);
    EXPECT_EQ(Suit(100155).fValue, 6);

    // Byte copies of both records, compared after the calls below, so a write through an index
    // past the pack tables is caught wherever in the record it lands.
    std::vector<unsigned char> ext(sizeof(CXFileIOGameExt)), equip(sizeof(CXFileIOGameEquip));
    std::memcpy(ext.data(), &GameExt(), ext.size());
    std::memcpy(equip.data(), IO().m_pXFileIOGameEquip->m_pClass, equip.size());
    for (int pack : {42, 52}) {
        plat::LogCapture log;
        Shop().SetBuyPlayer(pack);
        Shop().SetBuySuits(pack);
        EXPECT_TRUE(log.Contains("past the table")) << pack;
    }
    EXPECT_EQ(std::memcmp(ext.data(), &GameExt(), ext.size()), 0);
    EXPECT_EQ(std::memcmp(equip.data(), IO().m_pXFileIOGameEquip->m_pClass, equip.size()), 0);
}

// The arguments are gold, gems, stones and a notice flag. Each balance takes its own amount, here
// 100 + 10, 7 + 0 and 3 + 45, and all three count-ups start from the old balance, even the gems
// that gained nothing.
TEST_F(ShopPacksTest, GoldGemsAndStonesCountUpAndSumWhole) {
    Game().fGold = 100;
    Game().fGems = 7;
    Game().fStone = 3;
    Shop().GamePackGold(10, 0, 45, 0);
    EXPECT_EQ(Game().fGold, 110);
    EXPECT_EQ(Game().fGems, 7);
    EXPECT_EQ(Game().fStone, 48);
    const int64_t starts[3] = {100, 7, 3};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(Scene().m_XMoneyCountUp[c].bActive, 1);
        EXPECT_EQ(Scene().m_XMoneyCountUp[c].fStart, starts[c]);
        EXPECT_EQ(Scene().m_XMoneyCountUp[c].fStep, 1.0f);
    }
    EXPECT_TRUE(PopUps().empty());

    // This is 2 to the power of 24 plus 1, the first whole number a float can't hold. A sum made
    // in float would end at 16777216 instead of 16777218.
    Game().fGold = 16777217;
    Shop().GamePackGold(1, 90, 0, 1);
    EXPECT_EQ(Game().fGold, 16777218);
    // The larger grant counts up faster: 90 gems give a step of 3, where the 45 stones above kept
    // a step of 1.
    EXPECT_EQ(Scene().m_XMoneyCountUp[1].fStep, 3.0f);
    const std::vector<CXGameUIPopUp*> shown = PopUps();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->m_strTitle, "NOTICE");
    // Searching backwards from position 0 makes this a test of how the text begins.
    EXPECT_EQ(shown[0]->m_strText.rfind("3. ", 0), 0u);
}

TEST_F(ShopPacksTest, DiscountDaysAndFactoryItems) {
    // Starts at 1 to show that the days add up, 1 + 3 = 4, and that the running game's player data
    // gets the same value as the save. The records listed below as skipped must stay at 0.
    Hero(0).XPartsLevel[XPlayerLevelIO::ID_PARTSMINERAL].fLV = 1;
    Shop().GamePackMineral(3, 1);
    EXPECT_EQ(Hero(0).XPartsLevel[XPlayerLevelIO::ID_PARTSMINERAL].fLV, 4);
    EXPECT_EQ(Params().m_XGameVSPlayer[0][0].MineralDown(), 4);
    EXPECT_EQ(Hero(61).XPartsLevel[XPlayerLevelIO::ID_PARTSMINERAL].fLV, 3);
    for (int skipped : {17, 18, 21, 23, 62}) EXPECT_EQ(Hero(skipped).XPartsLevel[XPlayerLevelIO::ID_PARTSMINERAL].fLV, 0) << skipped;
    ASSERT_EQ(PopUps().size(), 1u);

    // The second argument is 0, so no notice is asked for here. Indexes 0, 2, 4, 6 and 10 to 19
    // receive five pieces, and the rest of the 21 must stay untouched.
    Shop().GamePackFactory(5, 0);
    for (int k = 0; k < 21; ++k) {
        const bool granted = k == 0 || k == 2 || k == 4 || k == 6 || (k >= 10 && k <= 19);
        EXPECT_EQ(Game().XTableA[k].fValue, granted ? 5 : 0) << k;
        EXPECT_EQ(Game().XTableA[k].iKey, granted ? 1 : 0) << k;
        EXPECT_EQ(Params().m_XFactoryItems[0][k].bEnable, 0) << k; // not in a battle
    }
}

TEST_F(ShopPacksTest, FactoryPreselectionHonoursTheRestrictionAndTheTutorial) {
    CXGameUIScene& s = Scene();
    // The scene's own buttons are replaced by four known ones, so the order of the search is
    // fixed. Each number is the id less 250, which lets the picked button be recognised: 260 has
    // number 10.
    for (CXGameUIBattleMiniShop* b : s.m_vMiniShopFactory) delete b;
    s.m_vMiniShopFactory.clear();
    for (int id : {259, 260, 261, 262}) {
        auto* b = new CXGameUIBattleMiniShop();
        b->m_iID = id;
        b->m_iNumber = id - 250;
        s.m_vMiniShopFactory.push_back(b);
    }
    Game().XTableA[0].fValue = 2; // 259 owned
    // With 259 owned the search takes 260, under the restriction it passes over that one to 261,
    // and at tutorial step 1003 it picks nothing.
    const struct {
        int restricted, tutorial, picked;
    } cases[] = {{0, 0, 260}, {1, 0, 261}, {0, 1003, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked);
        // Cleared for every case, or a selection left by the previous one could pass for a new
        // pick.
        s.m_iSelectedID = 0;
        s.m_pMiniShopSelect = nullptr;
        Params().m_bRestrictedFactoryItems = c.restricted;
        s.m_iTutorialStep = c.tutorial;
        Shop().SetBuyFactoryItem();
        EXPECT_EQ(s.m_iSelectedID, c.picked);
        if (c.picked == 0) {
            EXPECT_EQ(s.m_pMiniShopSelect, nullptr);
            continue;
        }
        EXPECT_EQ(s.m_XSelection[7].iSelectedID, c.picked);
        ASSERT_NE(s.m_pMiniShopSelect, nullptr);
        EXPECT_EQ(s.m_pMiniShopSelect->m_iNumber, c.picked - 250);
    }
    // Everything owned: nothing changes and the shop reports it.
    s.m_iTutorialStep = 0;
    Params().m_bRestrictedFactoryItems = 0;
    for (int k = 0; k < 4; ++k) Game().XTableA[k].fValue = 1;
    // An arbitrary earlier selection that has to survive, since there is nothing left to pick.
    s.m_iSelectedID = 5;
    Shop().SetBuyFactoryItem();
    EXPECT_EQ(s.m_iSelectedID, 5);
    EXPECT_EQ(Shop().IsBuyFactory(), 1);
}

TEST_F(ShopPacksTest, VersionGatesAndPlayableHeroes) {
    // The two queries open at different codes: 9 is enough for the first, while the second still
    // says no at 9 and yes at 10.
    const struct {
        int code, play, fresh;
    } gates[] = {{0, 0, 0}, {9, 1, 0}, {10, 1, 1}};
    for (const auto& g : gates) {
        Params().m_iGameVersion[1] = g.code;
        EXPECT_EQ(CXGameUIShop::IsPlayGameVersion(), g.play) << g.code;
        EXPECT_EQ(CXGameUIShop::IsNewGameVersion(), g.fresh) << g.code;
    }
    // Hero 13 needs both the ask flag and a high enough code: code 9 without the flag and the flag
    // with code 0 are both refused. Heroes 12 and 61, and the id -1, are playable even at code 0.
    const struct {
        int code, hero, ask, playable;
    } heroes[] = {{0, 13, 0, 0},  {9, 13, 0, 0},  {9, 13, 1, 1}, {0, 13, 1, 0}, {0, 61, 0, 1},
                  {0, 60, 0, 0},  {0, -1, 0, 1},  {0, 12, 0, 1}, {0, 51, 0, 0}, {9, 56, 1, 1}};
    for (const auto& h : heroes) {
        Params().m_iGameVersion[1] = h.code;
        EXPECT_EQ(CXGameUIShop::IsPlayGamePlayer(h.hero, h.ask), h.playable) << h.hero << " " << h.ask << " " << h.code;
    }
}

TEST_F(ShopPacksTest, UnusedGrantsAndCalendarHelpers) {
    // Starting below zero, the hero must end at 2 when asked for level 3, as the stored level is
    // one less than the one passed in. The suit likewise gets 4 for 5.
    Hero(4).fUnitLV = -2;
    Shop().SetBuyPlayerLV(4, 3);
    EXPECT_EQ(Hero(4).fUnitLV, 2);
    EXPECT_EQ(Hero(4).bOpen, 1);
    Shop().SetBuySuitsLV(2, 5);
    EXPECT_EQ(IO().m_pXFileIOGameEquip->m_pClass->m_XEquipA[0][2].fValue, 4);
    // A count below zero must come out as 1 after one grant, where a plain increment would give 0.
    Word(CXFileIOOptionsExt::OFS_DECK2COUNT) = -1;
    Shop().SetBuyPlayerNewDeck();
    EXPECT_EQ(Word(CXFileIOOptionsExt::OFS_DECK2COUNT), 1);

    // Months count from 0 and the last argument marks a leap year, so March 1 is 31 + 28 + 1 = 60,
    // or 61 with the leap day.
    EXPECT_EQ(GetDayOfYear(0, 1, 0), 1);
    EXPECT_EQ(GetDayOfYear(2, 1, 0), 60);
    EXPECT_EQ(GetDayOfYear(2, 1, 1), 61);
    // The year is multiplied by 1000 and the day counted from 0 is added, so January 1 of year 126
    // gives 126000.
    EXPECT_EQ(GetDayOfYearZeroBase(0, 1, 0, 126), 126000);
    EXPECT_EQ(CXGameUIShop::GetStringHMSTime(59), "00:59");
    // 3725 seconds is 3600 + 2 × 60 + 5.
    EXPECT_EQ(CXGameUIShop::GetStringHMSTime(3725), "01:02:05");
}
