// Buy and level-up prices, the level caps of heroes and tools, and the paid-day and weekday tests.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "platform/Log.h"
#include "shell/CXSystemTime.h"
#include "state/CXFileIOGame.h"
#include "state/CXGameUIParams.h"
#include "state/XPlayerLevelIO.h"
#include "ui/lobby/buttons/MiniShopAccess.h"

#include <cmath>

// Each row holds two {base, growth} pairs: the first is read by GetBuyHeroCost, the second by
// GetLevelUpHeroCost. Callers pass the row number, so the order of rows must not change.
const XGameBuyUnitCost CXGameUIBattleMiniShop::c_XGameBuyUnitCost[c_iCostRows][2] = {
    {{30, 1.15f}, {500, 1.1f}}, // 0 heroes
    {{30, 1.25f}, {700, 1.3f}}, // 1 bases
    {{30, 1.25f}, {800, 1.3f}}, // 2 tools
    {{10, 1.5f}, {500, 1.1f}},  // 3 boosters
    {{30, 1.17f}, {600, 1.2f}}, // 4 defence items
    {{10, 1.2f}, {500, 1.1f}},  // 5
    {{30, 1.2f}, {500, 1.1f}},  // 6 hero upgrade
    {{30, 1.2f}, {10, 1.1f}},   // 7 hero upgrade
};

// BuyTool divides these by 300 to get its price exponent, so 0 leaves the plain base price of 30.
const int CXGameUIBattleMiniShop::c_iToolsBuild[c_iToolsBuildCount] = {0, 0, 0, 300, 350, 500, 400, 0,
                                                                         0, 0, 0, 350, 0,   450, 0,   0};

// Caps count levels from 0, so 30 allows saved levels 0..29, and 0 means the tool has none.
// BaseLevelCap also reads this table for battleship parts past its own.
const int CXGameUIBattleMiniShop::c_iToolsLevelUpMax[c_iToolsCount] = {
    0,  0,  0,  20, 30, 30, 30, 0,  0,  0,  0,  30, 30,  20, 0,   0,   30, 30, 30,
    30, 30, 30, 30, 30, 30, 30, 30, 30, 0,  0,  0,  0,   300, 0,  400, 0,  550, 0,
};

namespace {

// Applied before the tripling in GetBuyHeroCost, so the three tripled units can reach 18000.
constexpr int64_t c_iBuyCap = 6000;
constexpr int64_t c_iLevelUpCap = 600000;

// Rounds down, to tens from 100 and to hundreds from 1000: 87 stays 87, 457 becomes 450 and 2704
// becomes 2700.
int64_t Rounded(int64_t w) {
    if (w < 100) return w;
    return w <= 999 ? w / 10 * 10 : w / 100 * 100;
}

// The next multiple of ten above the progress: 0..9 open level 10, exactly 10 opens 20, and 37
// opens 40.
int64_t OpenLevel() { return ((minishop::Progress() + 10) / 10) * 10; }

} // namespace

int CXGameUIBattleMiniShop::GetToolsBuild(int index) {
    // Tools from index 16 on have no build value: they read 0, never past the table.
    return index >= 0 && index < c_iToolsBuildCount ? c_iToolsBuild[index] : 0;
}

// The price is base * growth^x, never below the base. In row 0 with x = 5 that is about 60, or 180
// for a tripled unit.
int64_t CXGameUIBattleMiniShop::GetBuyHeroCost(const XGameBuyUnitCost table[][2], int row, float x, int unit) {
    const XGameBuyUnitCost& r = table[row][0];
    const float p = powf(r.fGrowth, x) * static_cast<float>(r.iBase);
    const int64_t v = static_cast<int64_t>(p);
    int64_t w = v > r.iBase ? v : r.iBase;
    if (v > c_iBuyCap) w = c_iBuyCap;
    if (row == 0 && (unit == 23 || unit == 24 || unit == 47)) w *= 3;
    return Rounded(w);
}

// The base is first scaled by k + 1, then grown once per level, and that scaled base is also the
// floor. In row 0 with k = 1, level 0 costs 1000 and level 10 gives 2593, rounded down to 2500.
int64_t CXGameUIBattleMiniShop::GetLevelUpHeroCost(const XGameBuyUnitCost table[][2], int row, float k, int64_t level) {
    const XGameBuyUnitCost& r = table[row][1];
    const int32_t a = static_cast<int32_t>((k + 1.0f) * static_cast<float>(r.iBase));
    const int64_t v = static_cast<int64_t>(std::pow(static_cast<double>(r.fGrowth), static_cast<double>(level)) * a);
    int64_t w = v > a ? v : a;
    if (v > c_iLevelUpCap) w = c_iLevelUpCap;
    return Rounded(w);
}

// A non-zero flag returns the absolute cap and leaves m_bLevelMax alone. Otherwise the flag is
// refreshed and the cap follows lobby progress. An opened hero already past the open level gets
// its level + 1: at level 25 with 20 open the result is 26, which leaves no room to rise.
int64_t CXGameUIBattleMiniShop::GetHeroesLevelUpMax(int unit, int flag) {
    if (flag != 0) return 50;
    m_bLevelMax = 0;
    const int64_t open = OpenLevel();
    const XPlayerLevelIO* record = minishop::UnitRecord(0, unit);
    const int64_t level = record ? record->fUnitLV : 0;
    if (level >= 49) m_bLevelMax = 1;
    const int64_t r = record && record->bOpen != 0 && level >= open ? level + 1 : open;
    return std::min<int64_t>(r, 50);
}

// Same scheme as for heroes, with the cap taken from the table. An index outside the table has a
// cap of 0, which sets m_bLevelMax and returns 0.
int64_t CXGameUIBattleMiniShop::GetToolsLevelUpMax(int index, int flag) {
    const int64_t cap = index >= 0 && index < c_iToolsCount ? c_iToolsLevelUpMax[index] : 0;
    if (flag != 0) return cap;
    m_bLevelMax = 0;
    const int64_t open = OpenLevel();
    const XGameIO* game = minishop::Game();
    const XPlayerLevelIO* tool = game && index >= 0 && index < 128 ? &game->XUnitsB[index] : nullptr;
    const int64_t level = tool ? tool->fUnitLV : 0;
    if (level >= cap - 1) m_bLevelMax = 1;
    const int64_t r = tool && tool->bOpen != 0 && level >= open ? level + 1 : open;
    // Tool 4 ignores lobby progress and can be raised to its table cap from the start.
    if (index == 4) return cap;
    return std::min(r, cap);
}

// Tells whether the stored day has come. No params, a bad index or a stored 0 all count as come,
// and then remain is not written.
int CXGameUIBattleMiniShop::IsGamePaidDay(int index, int* remain) {
    int32_t day = 0, year = 0;
    CXSystemTime::GetYDay(&day, &year);
    // Packs year and day into one number that sorts by date: year 124 and day 31 give 2024031. The
    // stored paid days must use the same form.
    const int today = year * 1000 + day + 1900000;
    const CXGameUIParams* params = minishop::Params();
    if (!params || index < 0 || index >= CXGameUIParams::ID_PAID_DAY_COUNT) return 1;
    const int paid = params->m_iGameMiniShopPaidDay[index];
    if (paid == 0) return 1;
    if (remain) *remain = paid - today;
    return today >= paid ? 1 : 0;
}

// Replaces v by v * v / 60 in whole numbers: 30 becomes 15, and anything from 0 to 7 becomes 0.
// The unsigned product wraps instead of overflowing a signed int.
void CXGameUIBattleMiniShop::GetDrawStageBuy(int& v) {
    const uint32_t u = static_cast<uint32_t>(v);
    v = static_cast<int>(u * u / 60u);
}

// Days 5, 6 and 0 are paid days. On the others, days receives the wait until day 5, so day 2 gives
// 3.
int CXGameUIBattleMiniShop::IsGamePaidWeekly(int& days) {
    int32_t w = 0;
    CXSystemTime::GetWeek(&w);
    plat::LogDebug("CXSystemTime::GetWeek, %d \n", w);
    if (w == 5 || w == 6 || w == 0) {
        days = 0;
        return 1;
    }
    days = 5 - w;
    return 0;
}
