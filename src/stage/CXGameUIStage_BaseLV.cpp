// The base stat levels the scene's economy sets and reads.
#include "stage/CXGameUIStage.h"

#include "state/CXGameUIParams.h"

#include <algorithm>

// Writes one truncated level into all thirteen entries of a side, caps the seventh by game mode,
// and derives a mineral amount from side 0's sixth entry.
void CXGameUIStage::SetGameBaseLV(int iSide, float fLevel) {
    if (iSide < 0 || iSide >= XSideStat::ID_SIDES) return;
    const int mode = CXGameUIParams::ms_pSingleton ? CXGameUIParams::ms_pSingleton->m_iGameMode : 0;
    for (int k = 0; k < 13; ++k)
        m_XSideStat[iSide][k].fLV = static_cast<int64_t>(fLevel);
    int64_t& seventh = m_XSideStat[iSide][6].fLV;
    if (mode == 3 || mode == 7) seventh = std::min<int64_t>(seventh, 1000);
    if (mode == 4) seventh = std::min<int64_t>(seventh, 300);
}

int CXGameUIStage::GetBaseMineralPlayers() const {
    const int64_t n = m_XSideStat[0][5].fLV;
    if (n < -5) return 200;
    const int64_t top = n + 5;
    // Level 0 makes top 5, so the result is 200 + 100 * 15 = 1700; level -5 gives 200.
    return static_cast<int>(200 + 100 * (top * (top + 1) / 2));
}
