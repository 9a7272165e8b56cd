// Defaults of a new game-extension record: the starting hero in deck 0.
#include "state/CXFileIOGameExt.h"

#include "platform/Log.h"

CXFileIOGameExt::CXFileIOGameExt() {
    for (XBattleSlotExt& slot : m_XBattleSlot[0]) {
        slot.bOpen = 1;
        slot.iType = -1;
    }
    m_XBattleSlot[0][0].iType = START_HERO;
    m_XUnits[0][START_HERO_RECORD].bOpen = 1;
    plat::LogDebug("0. XBattleSlotExt, %d, %d, %d", m_XBattleSlot[0][0].iType, m_XBattleSlot[0][0].bOpen,
              m_XUnits[0][START_HERO_RECORD].bOpen);
}
