// The hero cards' order: strength keys by player type, a strict sort with equal keys in list order, the
// grid layout, the published order of the first 62, the master map; and the base levels to the battle.
#include "UnitsFixture.h"

#include "formats/StatTableWriter.h"
#include "render/CXStateLoader.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIOBattleShip.h"
#include "ui/lobby/units/CXGameHeroesSortList.h"

#include <algorithm>
#include <cstring>

using units_test::UnitsTest;
using Card = CXGameUIBattleMiniShop;

namespace {

// Card ids and hero types differ by 107: card 108 shows type 1, and the tests go back from a card
// to its type with m_iID - 107. A stat table is loaded first, then SetBattleHeroesSort runs on a
// new lobby, and its results are read back from the cards and from the scene's order array.
class HeroOrderTest : public UnitsTest {
protected:
    // Hero types 1..75 with HP + DP given by hp(t) (DP 0).
    template <class F> void LoadHeroRows(F hp) {
        auto* loader = MakeSingleton<CXStateLoader>();
        std::vector<formats::StatRow> rows;
        for (int t = 1; t <= 75; ++t) {
            formats::StatRow r;
            r.row.iID = t;
            r.row.fScale = 1;
            r.row.fHP = hp(t);
            rows.push_back(r);
        }
        // The rows are turned into table bytes and parsed by the loader, so the sort finds its
        // stats in the loader singleton. That singleton lives until the fixture's destructor.
        loader->LoadData(formats::WriteStatTable(rows), 0);
    }
    ~HeroOrderTest() override {
        DeleteSingleton<CXStateLoader>();
        for (Card* c : m_extra) delete c;
    }
    // The factor the test expects on a type's HP + DP. The first match wins, so the order of the
    // checks matters. A soldier of type 5 with HP 95 would have the key 95 * 50 = 4750.
    static float Factor(int t) {
        if (CXGameUIStage::IsPlayerTypeHero(t)) return 50000;
        if (CXGameUIStage::IsPlayerTypeMaster(t)) return 2500;
        if (CXGameUIStage::IsPlayerTypeMechanic(t) || CXGameUIStage::IsPlayerTypeSoldier(t)) return 50;
        if (CXGameUIStage::IsPlayerTypeSlayer(t)) return 10;
        return 1;
    }
    // Cards a test adds to the scene's list. The fixture owns them and deletes them in its
    // destructor.
    std::vector<Card*> m_extra;
};

// The cards in group 0, ordered by the number the sort gave them, so it is meaningful only after
// SetBattleHeroesSort. The scene's list itself is not reordered.
std::vector<const Card*> Placed(const CXGameUIScene& s) {
    std::vector<const Card*> placed;
    for (const Card* c : s.m_vMiniShopUnits[0])
        if (c->m_iGroup == 0) placed.push_back(c);
    std::sort(placed.begin(), placed.end(), [](const Card* a, const Card* b) { return a->m_iNumber < b->m_iNumber; });
    return placed;
}

} // namespace

TEST_F(HeroOrderTest, CardsAreKeyedByTypeFactorSortedAndLaidOutInTheGrid) {
    // HP falls from 99 for type 1 to 25 for type 75, so within one factor the higher type has to
    // come first, against the order of the ids.
    LoadHeroRows([](int t) { return 100.0f - static_cast<float>(t); });
    CXGameUIScene& s = NewLobby();
    s.SetBattleHeroesSort();
    const std::vector<const Card*> placed = Placed(s);
    ASSERT_FALSE(placed.empty());
    for (size_t i = 0; i < placed.size(); ++i) {
        const Card& c = *placed[i];
        EXPECT_EQ(c.m_iNumber, static_cast<int>(i));
        // Three cards to a row, 90 apart: card 4 is in column 1 of row 1, at x 153 and y 235.
        EXPECT_FLOAT_EQ(c.m_vPosBase.x, 63.0f + 90.0f * static_cast<float>(i % 3));
        EXPECT_FLOAT_EQ(c.m_vPos.y, 145.0f + 90.0f * static_cast<float>(i / 3));
        EXPECT_EQ(s.m_piMiniShopSortOrder[i], c.m_iID);
        EXPECT_EQ(c.m_fSortValue, 0); // both sort values are cleared for the next sort
        EXPECT_EQ(c.m_fSortPower, 0);
        if (i == 0) continue;
        const int a = placed[i - 1]->m_iID - 107, b = c.m_iID - 107;
        // Weakest first. Equal keys are allowed here.
        EXPECT_LE((100.0f - a) * Factor(a), (100.0f - b) * Factor(b)) << a << " before " << b;
    }
    // Ids 170..182 take part unkeyed but are never placed.
    for (const Card* c : s.m_vMiniShopUnits[0])
        if (c->m_iID >= 170) {
            EXPECT_EQ(c->m_iGroup, -1);
            EXPECT_EQ(c->m_bVisible, 0);
            EXPECT_EQ(std::count(std::begin(s.m_piMiniShopSortOrder), std::end(s.m_piMiniShopSortOrder), c->m_iID), 0);
        }
}

TEST_F(HeroOrderTest, EqualAndNearlyEqualKeysStayInAStrictOrder) {
    // Keys 1 and 1.00005 are apart: a tolerance would make the order inconsistent.
    std::vector<Card> cards(5);
    const float keys[5] = {5, 1, 1.00005f, 1, 1.00005f};
    std::vector<Card*> list;
    for (int i = 0; i < 5; ++i) {
        cards[i].m_iID = 108 + i;
        cards[i].m_fSortPower = keys[i];
        list.push_back(&cards[i]);
    }
    // The comparator alone leaves equal keys undecided; the stable sort keeps them in list order,
    // so 109 stays before 111 and 110 before 112.
    std::stable_sort(list.begin(), list.end(), CXGameHeroesSortList<Card>());
    std::vector<int> ids;
    for (const Card* c : list) ids.push_back(c->m_iID);
    EXPECT_EQ(ids, (std::vector<int>{109, 111, 110, 112, 108}));
    EXPECT_FALSE(CXGameHeroesSortList<Card>()(nullptr, list[0]));
}

TEST_F(HeroOrderTest, OnlyTheFirst62PlacedCardsArePublished) {
    LoadHeroRows([](int) { return 10.0f; });
    CXGameUIScene& s = NewLobby();
    for (int i = 0; i < 50; ++i) {
        auto* c = new Card();
        // These ids repeat those of cards 108 to 157, so the list holds duplicates and grows past
        // the 62 entries of the published order.
        c->m_iID = 108 + i % 62;
        c->m_iGroup = 0;
        m_extra.push_back(c);
        s.m_vMiniShopUnits[0].push_back(c);
    }
    // No card has the id -5, so entry 61 can match below only if this sort wrote it.
    std::fill(std::begin(s.m_piMiniShopSortOrder), std::end(s.m_piMiniShopSortOrder), -5);
    s.SetBattleHeroesSort();
    const std::vector<const Card*> placed = Placed(s);
    ASSERT_GE(placed.size(), 63u);
    EXPECT_EQ(s.m_piMiniShopSortOrder[61], placed[61]->m_iID);
    // The card after the last published one is still numbered and laid out: 62 is column 2 of row
    // 20, at x 243 and y 1945.
    EXPECT_EQ(placed[62]->m_iNumber, 62);
    EXPECT_FLOAT_EQ(placed[62]->m_vPosBase.x, 63.0f + 90.0f * 2);
    EXPECT_FLOAT_EQ(placed[62]->m_vPosBase.y, 145.0f + 90.0f * 20);
    // The added cards must leave the scene's list before the fixture deletes them, or the scene
    // would keep dangling pointers.
    std::erase_if(s.m_vMiniShopUnits[0], [&](Card* c) { return std::find(m_extra.begin(), m_extra.end(), c) != m_extra.end(); });
}

TEST_F(HeroOrderTest, TheMasterMapIsRefreshedOnlyWhileItHoldsEntries) {
    LoadHeroRows([](int t) { return static_cast<float>(t); });
    CXGameUIScene& s = NewLobby();
    s.SetBattleHeroesSort();
    EXPECT_TRUE(s.m_mapHeroesSort.empty());
    // Key 99 lies outside the card indexes 0 to 61, so it makes the map non-empty without standing
    // for a card.
    s.m_mapHeroesSort[99] = 7;
    s.SetBattleHeroesSort();
    int expected = 0;
    for (const Card* c : Placed(s)) {
        const int t = c->m_iID - 107;
        const bool hero = CXGameUIStage::IsPlayerTypeHero(t) != 0;
        if (!hero && !CXGameUIStage::IsPlayerTypeMaster(t)) {
            // Looked up with count, since operator[] would insert the missing key.
            EXPECT_EQ(s.m_mapHeroesSort.count(c->m_iID - 108), 0u) << t;
            continue;
        }
        EXPECT_EQ(s.m_mapHeroesSort[c->m_iID - 108], hero ? 0 : expected) << t;
        // Heroes are stored as 0 but still use up a position: master, hero, master gives 0, 0, 2.
        ++expected;
    }
    EXPECT_GT(expected, 0);
}

TEST_F(HeroOrderTest, BaseLevelsComeFromTheGameRecordAndFiveFromTheBattleship) {
    CXGameUIScene& s = NewLobby();
    for (int k = 0; k < 14; ++k) Game().XUnitsB[k].fUnitLV = 100 + k;
    CXFileIOBattleShip& ships = *IO().m_pXFileIOBattleShip->m_pClass;
    // Pairs of a level record and the byte offset of its 64-bit value in the battleship object.
    // The offsets depend on that object's layout.
    const std::pair<int, size_t> overrides[] = {{0, 0}, {1, 40}, {2, 56}, {8, 72}, {10, 312}};
    for (const auto& [record, byte] : overrides) {
        const int64_t v = 900 + record;
        std::memcpy(reinterpret_cast<unsigned char*>(&ships) + byte, &v, sizeof v);
    }
    s.SetPlayerBaseLV();
    for (int k = 0; k < 14; ++k) {
        const bool ship = k == 0 || k == 1 || k == 2 || k == 8 || k == 10;
        // The two ranges show the source: record 8 must read 908 from the battleship, record 9
        // must read 109 from the game record.
        EXPECT_EQ(Stage().m_XSideStat[0][k].fLV, ship ? 900 + k : 100 + k) << k;
    }
}

TEST_F(HeroOrderTest, PreviewPlayersOfAFamilyAreMadeOnce) {
    CXGameUIScene& s = NewLobby();
    CXGameUIPlayType& types = *CXGameUIPlayType::ms_pSingleton;
    s.OnLoadShopPlayer(1, 0);
    ASSERT_EQ(types.m_pvShopPlayer[1].size(), 2u); // droids 750 and 751 by default
    s.OnLoadShopPlayer(1, 0);
    EXPECT_EQ(types.m_pvShopPlayer[1].size(), 2u);
    s.OnLoadShopPlayer(2, 1);
    EXPECT_EQ(types.m_pvShopPlayer[2].size(), 1u);
    // Nothing is checked afterwards; the call only has to return.
    s.OnLoadShopPlayer(7, 0); // no such family
}
