// Defaults of a new battleship record: battleship 6 unlocked and selected.
#include "state/CXFileIOBattleShip.h"

CXFileIOBattleShip::CXFileIOBattleShip() {
    m_XBattleShips[START_BATTLESHIP].bOpen = 1;
    iBattleShip = START_BATTLESHIP;
}
