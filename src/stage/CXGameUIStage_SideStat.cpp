// The per-side base stat levels the bases, the production buttons and the scene read.
#include "stage/CXGameUIStage.h"

#include "shell/RecordBytes.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/GameRecords.h"

#include <iterator>

namespace {

// Levels pass through a float on their way (above 2^24 they lose their low digits).
int64_t ThroughFloat(int64_t v) {
    return static_cast<int64_t>(static_cast<float>(v));
}

// Stats of side 0 taken from the chosen battleship's record, and the 64-bit word of it each reads.
constexpr struct { int stat, word; } kBattleShipStats[] = {{0, 0}, {1, 5}, {2, 7}, {8, 9}, {10, 11}, {14, 15}};

} // namespace

void CXGameUIStage::SetBaseStatLV() {
    CXFileIO* io = GetXFileIO();
    XSideStat* side = m_XSideStat[0];
    if (io && io->m_pXFileIOGame) {
        const XGameIO& game = io->m_pXFileIOGame->GetClass()->m_XGameIO;
        for (int i = 0; i < 14; ++i)
            side[i].fLV = ThroughFloat(game.XUnitsB[i].fUnitLV);
    }
    if (io && io->m_pXFileIOBattleShip) {
        const CXFileIOBattleShip& ships = *io->m_pXFileIOBattleShip->GetClass();
        const int index = ships.iBattleShip;
        if (index >= 0 && index < static_cast<int>(std::size(ships.m_XBattleShips))) {
            const XPlayerLevelIO& ship = ships.m_XBattleShips[index];
            side[0].iKind = index;
            for (const auto& s : kBattleShipStats)
                side[s.stat].fLV = ThroughFloat(record::Get64(ship, 8 * static_cast<size_t>(s.word)));
        }
    }
    if (CXGameUIParams* params = CXGameUIParams::ms_pSingleton) params->m_bSideStatSet = 1;
}
