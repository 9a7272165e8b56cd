// The shop's queries: version gates, playable heroes, event offers, timers and calendar days.
#include "ui/lobby/shop/CXGameUIShop.h"

#include "state/CXGameUIParams.h"
#include "ui/lobby/shop/ShopFormat.h"

#include <algorithm>
#include <iterator>

namespace {

// Without parameters the code counts as 0, which keeps both version gates below closed.
int ServerGameCode() {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    return params ? params->m_iGameVersion[1] : 0;
}

} // namespace

int CXGameUIShop::IsPlayGameVersion() { return ServerGameCode() > 8 ? 1 : 0; }

// Needs one code more than IsPlayGameVersion: at 9 only that gate is open, from 10 on both are.
int CXGameUIShop::IsNewGameVersion() { return ServerGameCode() > 9 ? 1 : 0; }

int CXGameUIShop::IsPlayGamePlayer(int hero, int ask) {
    // With ask set, an open version gate makes every hero playable and the list below is not
    // consulted.
    if (ask && IsPlayGameVersion()) return 1;
    // The cast turns negative numbers into very large ones, so -1 is answered here just like 61.
    if (static_cast<unsigned>(hero) > 60u) return 1;
    switch (hero) {
    case 13: case 14: case 15: case 16: case 17: case 51: case 56: case 60: return 0;
    default: return 1;
    }
}

int CXGameUIShop::IsGameBuyEventUnits(int id) {
    static const int kSingles[] = {108, 110, 111, 113, 155, 156, 158, 159, 163, 167};
    if ((id >= 120 && id <= 124) || (id >= 126 && id <= 132)) return 1;
    return std::find(std::begin(kSingles), std::end(kSingles), id) != std::end(kSingles) ? 1 : 0;
}

// Key 20 searches for 8, and keys up to 12 search for 0. A result of 7 means not found and is no
// valid index.
int CXGameUIShop::GetGameEventIndexID(int key) {
    const int p = key > 12 ? key - 12 : 0;
    for (int i = 0; i < 7; ++i)
        if (c_iGameEventPackIndex[i] == p) return i;
    return 7;
}

// 75 gives "01:15" and 3661 gives "01:01:01"; zero gives an empty text, not "00:00".
std::string CXGameUIShop::GetStringHMSTime(int seconds) {
    if (seconds == 0) return std::string();
    const int h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (seconds < 3600) return shop_format::Format("%02d:%02d", m, s);
    return shop_format::Format("%02d:%02d:%02d", h, m, s);
}

// month counts the full months before the day, so it is zero-based: month 2, day 1 gives 60, or 61
// in a leap year.
int GetDayOfYear(int month, int day, int leap) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int total = day;
    for (int m = 0; m < std::clamp(month, 0, 12); ++m)
        total += m == 1 && leap ? 29 : kDays[m];
    return total;
}

// Day numbers stay below 1000 for real dates, so the results sort by year and then by day: year 3,
// month 0, day 1 gives 3000.
int GetDayOfYearZeroBase(int month, int day, int leap, int year) {
    return year * 1000 + GetDayOfYear(month, day, leap) - 1;
}
