// Prices, level caps, paid days and weekdays of the lobby buttons.
#include "MiniShopFixture.h"

#include "platform/Clock.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"

#include <cmath>
#include <cstdlib>

using namespace minishop_test;

namespace {

// Bound by reference, so the expected prices below depend on the game's own rows: a changed row
// changes what these tests must expect.
const auto& kTable = MiniShop::c_XGameBuyUnitCost;

// The x that gives a raw buy value just above `raw` on row 0 (30 x 1.15^x).
float XFor(double raw) { return static_cast<float>(std::log((raw + 0.5) / 30.0) / std::log(1.15)); }

// XFor aims half a unit above the raw price, so float error in x cannot drop 456 to 455 before
// rounding. 99 would become 90 if tens rounding reached below 100, and 18000 is 3 x 6000: the
// tripling follows the cap, which would otherwise hold it at 6000.
TEST(MiniShopCostTest, BuyPriceBoundsCapsTriplingAndRounding) {
    struct Case {
        const char* name;
        int row;
        float x;
        int unit;
        int64_t price;
    };
    const Case cases[] = {
        {"x 0: the base, not rounded", 0, 0, 0, 30},
        {"99 stays", 0, XFor(99), 0, 99},
        {"100 stays", 0, XFor(100), 0, 100},
        {"456 to tens", 0, XFor(456), 0, 450},
        {"1234 to hundreds", 0, XFor(1234), 0, 1200},
        {"above 6000 capped", 0, XFor(6200), 0, 6000},
        {"unit 23 tripled after the cap", 0, XFor(6200), 23, 18000},
        {"unit 47 tripled", 0, 0, 47, 90},
        {"tools never triple", 2, 0, 23, 30},
        {"below the base raised to it", 2, -1, 0, 30},
    };
    for (const Case& c : cases) EXPECT_EQ(MiniShop::GetBuyHeroCost(kTable, c.row, c.x, c.unit), c.price) << c.name;
}

TEST(MiniShopCostTest, LevelUpPriceInDoublePrecisionWithItsCap) {
    struct Case {
        int row;
        float k;
        int64_t level, price;
    };
    // In the capped row 500 x 1.1^200 alone is about 9.5e10, far past 32 bits, so the cap has to
    // be applied to a wider value.
    const Case cases[] = {
        {7, 0, 0, 10},        // a = 10
        {0, 1, 200, 600000},  // capped
        {0, 0, 0, 500},       // at least a
        {0, 0, 5, 800},       // 500 x 1.1^5 = 805.25 -> 800
        {4, 1, 10, 7400},     // 1200 x 1.2^10 = 7430.1 -> 7400
        {6, 0.5f, 0, 750},    // a = 750
    };
    for (const Case& c : cases)
        EXPECT_EQ(MiniShop::GetLevelUpHeroCost(kTable, c.row, c.k, c.level), c.price) << c.row << " " << c.level;
}

TEST(MiniShopCostTest, ToolBuildValuesEndAtTheirTable) {
    EXPECT_EQ(MiniShop::GetToolsBuild(3), 300);
    EXPECT_EQ(MiniShop::GetToolsBuild(13), 450);
    // An index outside the table, negative ones included, must give 0.
    for (int index : {16, 21, 37, -1}) EXPECT_EQ(MiniShop::GetToolsBuild(index), 0) << index;
    int v = 120;
    MiniShop::GetDrawStageBuy(v);
    EXPECT_EQ(v, 240);
    // The limit is the next ten strictly above the progress, so 10 already opens 20. Truncating
    // division would turn -5 into 10, hence its own check.
    EXPECT_EQ(MiniShop::GetLevelUpLimit(9), 10);
    EXPECT_EQ(MiniShop::GetLevelUpLimit(10), 20);
    EXPECT_EQ(MiniShop::GetLevelUpLimit(-5), 0);
}

class MiniShopCapTest : public MiniShopTest {
protected:
    XPlayerLevelIO& Hero(int n) { return IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][n]; }
    XPlayerLevelIO& Tool(int n) { return Game().XUnitsB[n]; }
    void SetProgress(int64_t p) { Game().fStage[Params().m_iCampaignSlot] = p; }
};

TEST_F(MiniShopCapTest, HeroAndToolCapsByFlagProgressOwnedAndLevel) {
    MiniShop b;
    struct Case {
        const char* name;
        int64_t progress, level;
        int owned, flag;
        int64_t cap;
        int levelMax;
    };
    // Progress 35 opens level 40; an owned hero already at 40 gets 41, while at 50 the total cap
    // holds. Level 49 is the last one stored under a cap of 50, so it already counts as the top.
    const Case heroes[] = {
        {"the flag", 0, 3, 0, 1, 50, 7},
        {"progress 0", 0, 3, 0, 0, 10, 0},
        {"owned past the open level", 35, 40, 1, 0, 41, 0},
        {"not owned past it", 35, 40, 0, 0, 40, 0},
        {"at the top", 0, 50, 1, 0, 50, 1},
        {"49 counts as the top", 60, 49, 0, 0, 50, 1},
    };
    for (const Case& c : heroes) {
        SetProgress(c.progress);
        Hero(5).fUnitLV = c.level;
        Hero(5).bOpen = c.owned;
        // 7 is a marker: the flag row must leave it alone, the other rows must overwrite it with 0
        // or 1.
        b.m_bLevelMax = 7;
        EXPECT_EQ(b.GetHeroesLevelUpMax(5, c.flag), c.cap) << c.name;
        EXPECT_EQ(b.m_bLevelMax, c.levelMax) << c.name;
    }
    // Tools: index 4 keeps its cap whatever the progress; index 0 has none; index 3 opens by progress.
    SetProgress(90);
    EXPECT_EQ(b.GetToolsLevelUpMax(4, 0), 30);
    EXPECT_EQ(b.GetToolsLevelUpMax(0, 0), 0);
    EXPECT_EQ(b.GetToolsLevelUpMax(0, 1), 0);
    SetProgress(5);
    // Progress 5 opens only 10, but the owned level 19 lifts the cap to 20, where 19 is the last
    // level. Level 2 then has to clear the mark this leaves.
    Tool(3).fUnitLV = 19;
    Tool(3).bOpen = 1;
    EXPECT_EQ(b.GetToolsLevelUpMax(3, 0), 20);
    EXPECT_EQ(b.m_bLevelMax, 1);
    Tool(3).fUnitLV = 2;
    EXPECT_EQ(b.GetToolsLevelUpMax(3, 0), 10);
    EXPECT_EQ(b.m_bLevelMax, 0);
}

TEST_F(MiniShopCapTest, PaidDayAcrossTheNewYearAndWeekdays) {
    // The day number comes from the calendar date, so the zone is fixed before the clock is set.
    setenv("TZ", "UTC", 1);
    constexpr int64_t kDec31 = 1798675200 + 43200; // 2026-12-31 noon: day 364 of 2026
    plat::clock::SetFixedTime(kDec31);
    int32_t* paid = Params().m_iGameMiniShopPaidDay;
    int remain = -99;
    paid[0] = 0;
    EXPECT_EQ(MiniShop::IsGamePaidDay(0, &remain), 1);
    EXPECT_EQ(remain, -99);
    // A stored day is year x 1000 + zero-based day of the year; today's own number already counts
    // as reached.
    paid[0] = 2026364;
    EXPECT_EQ(MiniShop::IsGamePaidDay(0, &remain), 1);
    EXPECT_EQ(remain, 0);
    paid[0] = 2027002; // early January: still ahead
    EXPECT_EQ(MiniShop::IsGamePaidDay(0, &remain), 0);
    // Plain difference of the two codes, 2027002 - 2026364, not a count of days across the new
    // year.
    EXPECT_EQ(remain, 638);
    paid[1] = 2026363;
    EXPECT_EQ(MiniShop::IsGamePaidDay(1, nullptr), 1);

    struct Day {
        int64_t at;
        int result, days;
    };
    // 2026-12-30 is a Wednesday, 2027-01-03 a Sunday, 2027-01-01 a Friday, 2026-12-28 a Monday.
    for (const Day d : {Day{kDec31 - 86400, 0, 2}, Day{kDec31 + 3 * 86400, 1, 0}, Day{kDec31 + 86400, 1, 0},
                        Day{kDec31 - 3 * 86400, 0, 4}}) {
        plat::clock::SetFixedTime(d.at);
        // Starts at -1 so that an expected 0 proves the call wrote it.
        int days = -1;
        EXPECT_EQ(MiniShop::IsGamePaidWeekly(days), d.result) << d.at;
        EXPECT_EQ(days, d.days) << d.at;
    }
    // The fixed time is global and would carry over into later tests.
    plat::clock::ClearOverride();
}

} // namespace
