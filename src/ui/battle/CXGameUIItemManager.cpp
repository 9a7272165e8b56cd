#include "ui/battle/CXGameUIItemManager.h"

#include "state/XPlayerLevelIO.h"

#include <algorithm>
#include <cstdlib>

void CXGameUIItemManager::SetItemSpiritID(int iID, const XPlayerLevelIO* pHeroes) {
    if (m_iSpiritID != 0) return;
    m_iSpiritID = std::max(iID, 0) + 1;
    if (iID >= 1 || !pHeroes) return;
    int n = 0;
    for (int i = 0; i < 12; ++i)
        if (pHeroes[i].bOpen) ++n;
    if (n >= 2) m_iSpiritID = std::rand() % n + 1;
    int m = 0;
    for (int i = 54; i <= 56; ++i)
        if (pHeroes[i].bOpen) ++m;
    if (m >= 2) m_iSpiritID = 9 + std::rand() % 4;
}
