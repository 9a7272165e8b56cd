// The arcade opposition grown from the play count: presence, levels, parts, base, caps, commander,
// the player's rows and the random draws each count makes.
#include "ui/battle/SceneFixture.h"

#include "formats/StatTableWriter.h"
#include "platform/Log.h"
#include "render/CXStateLoader.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIOGameExt.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

using scene_test::SceneTest;

namespace {

bool IsHeroMaster(int h) {
    return (h >= 1 && h <= 17) || (h >= 46 && h <= 57) || (h >= 59 && h <= 62);
}
constexpr int kHeroMasters = 33;

class ArcadeOpponentsTest : public SceneTest {
protected:
    XGameVSPlayer& Hero(int h) { return Params().m_XGameVSPlayer[1][h - 1]; }
    XGameVSPlayer& Base(int i) { return Params().m_XGameBaseLV[1][i]; }
    std::vector<int> Present() {
        std::vector<int> ids;
        for (int h = 1; h <= 62; ++h)
            if (Hero(h).iLV != 0) ids.push_back(h);
        return ids;
    }
    void Generate(int p, unsigned seed = 7) {
        Scene().m_iArcadePlayCountShown = p;
        std::srand(seed);
        plat::LogCapture quiet;
        Scene().ResetBattleArcadeModePlayers();
    }
    // How many rand() calls the generation made: the next value matched against a fresh sequence.
    int DrawsMade(int p, unsigned seed = 7) {
        Generate(p, seed);
        const int next = std::rand();
        std::srand(seed);
        for (int n = 0; n < 5000; ++n)
            if (std::rand() == next) return n;
        return -1;
    }
};

TEST_F(ArcadeOpponentsTest, PlayCountsGrowTheOpposition) {
    struct Case {
        int p;
        int64_t level;     // of every present hero
        bool all;          // every master and hero takes part
        int allParts;      // 1: every part on, 0: only part 16
        int commanderPool; // the commander is among the first present heroes
    };
    const Case cases[] = {{0, 1, false, 0, 1}, {100, 7, true, 1, 13}, {500, 32, true, 1, 33}};
    for (const Case& c : cases) {
        Generate(c.p);
        const std::vector<int> present = Present();
        ASSERT_FALSE(present.empty()) << c.p;
        EXPECT_EQ(present.front(), 1) << c.p;
        if (c.all) {
            EXPECT_EQ(present.size(), static_cast<size_t>(kHeroMasters)) << c.p;
        }
        if (c.p == 0) {
            EXPECT_EQ(present.size(), 1u);
        }
        for (int h : present) {
            EXPECT_TRUE(IsHeroMaster(h)) << h;
            EXPECT_EQ(Hero(h).iLV, c.level) << c.p << " hero " << h;
            EXPECT_EQ(Hero(h).UnitID(), h);
            for (int l = 0; l < 19; ++l)
                EXPECT_EQ(Hero(h).PartLV(l), l == 16 ? 1 : c.allParts) << c.p << " part " << l;
        }
        const int commander = CXGameUISingletons::ms_pSingleton->m_iGameArcadeEnemyInitialID;
        const auto at = std::find(present.begin(), present.end(), commander);
        ASSERT_NE(at, present.end()) << c.p;
        EXPECT_LT(at - present.begin(), c.commanderPool) << c.p;
        if (c.p < 112) {
            EXPECT_EQ(Base(0).iFamily, c.p / 16) << c.p;
        }
    }
}

TEST_F(ArcadeOpponentsTest, SixteenGamesInJoinSomeHeroesAtLevelTwo) {
    int joined = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        Generate(16, seed);
        const std::vector<int> present = Present();
        joined += static_cast<int>(present.size()) - 1;
        for (int h : present)
            EXPECT_EQ(Hero(h).iLV, 2);
        const int commander = CXGameUISingletons::ms_pSingleton->m_iGameArcadeEnemyInitialID;
        const auto at = std::find(present.begin(), present.end(), commander);
        ASSERT_NE(at, present.end());
        EXPECT_LT(at - present.begin(), 3); // E = 3
        for (int h = 1; h <= 62; ++h) Hero(h).iLV = 0;
    }
    // 32 candidates at 16 % over 20 runs: about 100 joins.
    EXPECT_GT(joined, 50);
    EXPECT_LT(joined, 170);
}

TEST_F(ArcadeOpponentsTest, BaseTypeAndCapsAtHighCounts) {
    int nine = 0, six = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        Generate(112, seed);
        const int b = Base(0).iFamily;
        EXPECT_TRUE(b == 9 || b == 6) << b;
        (b == 9 ? nine : six)++;
        EXPECT_EQ(Hero(1).iLV, 8);
    }
    // 60 % of 200 runs: about 120.
    EXPECT_GT(nine, 95);
    EXPECT_LT(nine, 145);

    // p = 600: levels of 38, capped where the stat has a cap.
    Generate(600);
    const int64_t noOptions[14] = {33, 38, 38, 38, 33, 33, 29, 38, 38, 38, 38, 38, 38, 38};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(Base(i).iLV, noOptions[i]) << "stat " << i;
    // A base option table caps stats 3, 11, 12, 13 by whether its entry is zero.
    float options[14] = {};
    options[3] = options[12] = 1;
    Scene().m_pPVPBaseLV = options;
    Generate(600);
    Scene().m_pPVPBaseLV = nullptr;
    EXPECT_EQ(Base(3).iLV, 19);
    EXPECT_EQ(Base(11).iLV, 33);
    EXPECT_EQ(Base(12).iLV, 29);
    EXPECT_EQ(Base(13).iLV, 23);

    Generate(0);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(Base(i).iLV, 1) << "stat " << i;
    EXPECT_EQ(Base(0).iFamily, 0);
}

TEST_F(ArcadeOpponentsTest, RandomDrawsPerPlayCount) {
    // Base type (from 112), a presence draw per hero but the first while c > 0, 21 part draws per
    // hero while p > 0 (parts 17 and 18 twice), the commander.
    const struct {
        int p, draws;
    } cases[] = {{0, 32 + 1}, {16, 32 + 21 * 33 + 1}, {100, 21 * 33 + 1}, {112, 1 + 21 * 33 + 1}, {600, 1 + 21 * 33 + 1}};
    for (const auto& c : cases) {
        for (int h = 1; h <= 62; ++h) Hero(h).iLV = 0;
        EXPECT_EQ(DrawsMade(c.p), c.draws) << c.p;
    }
}

TEST_F(ArcadeOpponentsTest, PlayerRowsKeepOnlyMastersAndHeroes) {
    CXGameUIParams& p = Params();
    auto put = [](XGameVSPlayer& r, int id) {
        r.iLV = 5;
        r.UnitID() = id;
    };
    put(p.m_XGameVSPlayer[0][2], 3);
    put(p.m_XGameVSPlayer[0][17], 18);
    put(p.m_XGameVSPlayer[0][57], 58);
    put(p.m_XGameNewDeck[0][1], 750);
    put(p.m_XGameNewDeck[0][4], 46);
    put(p.m_XGameNewDeck02[0][7], 45);
    put(p.m_XGameNewDeck02[0][0], 62);
    p.m_iBattlePVPReward = 300;
    p.m_iBattleRewardGems = 4;
    CXGameUISingletons::ms_pSingleton->m_tGamePVPPlayer[1].iFamily = 2;
    Generate(20);
    EXPECT_EQ(p.m_XGameVSPlayer[0][2].iLV, 5);
    EXPECT_EQ(p.m_XGameVSPlayer[0][17].iLV, 0);
    EXPECT_EQ(p.m_XGameVSPlayer[0][57].iLV, 0);
    EXPECT_EQ(p.m_XGameNewDeck[0][1].iLV, 0);
    EXPECT_EQ(p.m_XGameNewDeck[0][4].iLV, 5);
    EXPECT_EQ(p.m_XGameNewDeck02[0][7].iLV, 0);
    EXPECT_EQ(p.m_XGameNewDeck02[0][0].iLV, 5);
    EXPECT_EQ(p.m_iBattlePVPReward, 0);
    EXPECT_EQ(p.m_iBattleRewardGems, 0);
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_tGamePVPPlayer[1].iFamily, 0);
    EXPECT_EQ(p.m_bSideStatSet, 1); // the stage's base stats were taken again
}

// The opponent's heroes carry the mineral power-up among their parts: a low play count leaves it off, a
// high one turns it on, and then the opponent's price takes the same fifth off as the player's.
TEST_F(ArcadeOpponentsTest, TheOpponentsMineralPowerUpCutsItsPriceAsThePlayersDoes) {
    using S = CXGameUIStage;
    formats::StatRow hero;
    hero.row.iID = 1;
    hero.row.fScale = 1;
    hero.row.fBuildMineral = 1562.5f;
    MakeSingleton<CXStateLoader>()->LoadData(formats::WriteStatTable({hero}), 0);
    const float full = S::GetUnitMineralPlayers(0);
    ASSERT_EQ(full, 1562.5f);
    Generate(0);
    EXPECT_FLOAT_EQ(S::GetUnitMineralEnemies(0), full);
    Generate(100);
    IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][0].XPartsLevel[XPlayerLevelIO::ID_PARTSMINERAL].fLV = 1;
    EXPECT_FLOAT_EQ(S::GetUnitMineralEnemies(0), 1200) << "a fifth off, rounded down to hundreds";
    EXPECT_FLOAT_EQ(S::GetUnitMineralEnemies(0), S::GetUnitMineralPlayers(0));
    DeleteSingleton<CXStateLoader>();
}

} // namespace
