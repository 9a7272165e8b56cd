// Lobby button construction and the family range of its unit id.
#include "ui/lobby/CXGameUIBattleMiniShop.h"

#include <algorithm>
#include <cstdlib>

CXGameUIBattleMiniShop::CXGameUIBattleMiniShop() : m_pWork(std::make_unique<std::array<int64_t, c_iWorkWords>>()) {
    m_pWork->fill(0);
    m_iBobSpeed = 5 + std::rand() % 5;
    m_iBobDirect = std::rand() % 2 == 0 ? -1 : 1;
}

// Group 10000 with unit id 10005 gives 10001, and group 45 with id 30 gives 45. Only the returned
// value is limited; m_iUnitID keeps what it held.
int CXGameUIBattleMiniShop::GetPlayerID(int group) const {
    switch (group) {
    case 45: return std::clamp(m_iUnitID, 45, 106);
    case 10000:
    case 20000:
    case 30000: return std::clamp(m_iUnitID, group, group + 1);
    default: return m_iUnitID;
    }
}
