// The shop's queries that the UI host's answers use.
#include "ui/lobby/CXGameUIShop.h"

#include "state/CXGameUIParams.h"
#include "platform/Clock.h"
#include "state/CXGameUISingletons.h"

#include <algorithm>
#include <iterator>

void CXGameUIShop::Set(int tab) {
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) data->ResetAcknowledged();
    m_iTab = tab;
}

// A value of 9 passes here but not in IsNewGameVersion, which starts at 10. Without parameters
// both answer no.
int CXGameUIShop::IsPlayGameVersion() {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    return params && params->m_iGameVersion[1] > 8 ? 1 : 0;
}

// The two ranges leave out 125, which is not among the single ids either and gives 0.
int CXGameUIShop::IsGameBuyEventUnits(int id) {
    static const int kSingles[] = {108, 110, 111, 113, 155, 156, 158, 159, 163, 167};
    if ((id >= 120 && id <= 124) || (id >= 126 && id <= 132)) return 1;
    return std::find(std::begin(kSingles), std::end(kSingles), id) != std::end(kSingles) ? 1 : 0;
}

// Keys up to 12 are looked up as 0, key 15 as 3. The result is a position in the table, or 7 when
// the value is not there.
int CXGameUIShop::GetGameEventIndexID(int key) {
    const int p = key > 12 ? key - 12 : 0;
    for (int i = 0; i < 7; ++i)
        if (c_iGameEventPackIndex[i] == p) return i;
    return 7;
}

bool CXGameUIShop::IsNewGameVersion() {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    return params && params->m_iGameVersion[1] > 9;
}

// As in std::tm, the month counts from 0 and the year from 1900. If the conversion fails, the
// outputs keep their old values.
void CXGameUIShop::GetSystemMDay(int* month, int* day, int* year) {
    std::tm local{};
    if (!plat::clock::LocalTime(plat::clock::Time(), local)) return;
    if (month) *month = local.tm_mon;
    if (day) *day = local.tm_mday;
    if (year) *year = local.tm_year;
}
