// Defaults of a new game record.
#include "state/CXFileIOGame.h"

#include "platform/Clock.h"

#include <cstdlib>

CXFileIOGame::CXFileIOGame() {
    // The C generator is process-wide: constructing another record restarts the std::rand sequence
    // for its other users too.
    std::srand(plat::clock::RandomSeed());
    m_XGameIO.iPlayerUnit = 12;
    m_XGameIO.XUnits[0].bOpen = 1;
    m_XGameIO.XUnits[12].bOpen = 1;
    for (int i = 0; i < 3; ++i)
        m_XGameIO.XUnitsB[i].bOpen = 1;
}
