// Defaults of a new game record.
#include "state/CXFileIOGame.h"

#include <cstdlib>
#include <ctime>

CXFileIOGame::CXFileIOGame() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    m_XGameIO.iPlayerUnit = 12;
    m_XGameIO.XUnits[0].bOpen = 1;
    m_XGameIO.XUnits[12].bOpen = 1;
    for (int i = 0; i < 3; ++i)
        m_XGameIO.XUnitsB[i].bOpen = 1;
}
