// The per-side base stat levels the bases, the production buttons and the scene read.
#include "stage/CXGameUIStage.h"

#include "shell/RecordBytes.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayer.h"
#include "state/GameRecords.h"

#include <iterator>

namespace {

// Levels pass through a float on their way (above 2^24 they lose their low digits).
int64_t ThroughFloat(int64_t v) {
    return static_cast<int64_t>(static_cast<float>(v));
}

// Stats of side 0 taken from the chosen battleship's record, and the 64-bit word of it each reads.
constexpr struct { int stat, word; } kBattleShipStats[] = {{0, 0}, {1, 5}, {2, 7}, {8, 9}, {10, 11}, {14, 15}};

// Campaign stage types whose extra enemy sides fight with side 1's levels.
bool IsSideCopyStageType(int t) { return t == 3 || t == 4 || t == 5 || t == 12; }

} // namespace

void CXGameUIStage::OnSetInit() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const int mode = params ? params->m_iGameMode : 0;
    const int type = params ? params->m_iStageType : 0;
    int64_t L = 0;
    if (params) {
        if (mode == ID_BATTLEMODE_ZORUZIRAZOV)
            L = params->m_iWaveZoruzirazovLV;
        else if (mode == ID_BATTLEMODE_WAVE)
            L = params->m_iWaveLV;
        else if (mode == ID_BATTLEMODE_ZOMBIES)
            L = params->m_iZombiesLV;
        else
            L = params->GetCurrentStage();
    }
    bool bOpponents = false, bSide1 = true;
    if (mode == ID_BATTLEMODE_PVP || mode == ID_BATTLEMODE_ARCADE || mode == ID_BATTLEMODE_COMBAT ||
        mode == ID_BATTLEMODE_COMBATBASE)
        bOpponents = true;
    else if (mode == ID_BATTLEMODE_ZOMBIES)
        bOpponents = params && params->m_iZombiesMode[1] != 0;
    else if (mode == ID_BATTLEMODE_CAMPAIGN && (IsSideCopyStageType(type) || type == 10)) {
        bOpponents = true;
        bSide1 = false;
        if (params) params->m_XGameBaseLV[1][0].iFamily = 0;
    }
    if (mode == ID_BATTLEMODE_CAMPAIGN) m_iStageTypeSaved = type;

    m_XSideStat[1][0].iKind = 5;
    float f = static_cast<float>(L) * 0.04f;
    if (L < 29) f *= 0.5f;
    m_fEnemyBaseLevel = f;
    for (int i = 0; i < 14; ++i) m_XSideStat[1][i].fLV = static_cast<int64_t>(f);

    if (bOpponents && params) {
        for (int i = 0; i < 14; ++i)
            for (int k = bSide1 ? 1 : 2; k <= 5; ++k) {
                float v = static_cast<float>(params->m_XGameBaseLV[k][i].iLV);
                CXGameUIPlayer::SetBaseLevelUpMax(v, i);
                m_XSideStat[k][i].fLV = static_cast<int64_t>(v);
            }
        for (int k = 1; k <= 5; ++k) m_XSideStat[k][0].iKind = params->m_XGameBaseLV[k][0].iFamily;
    }
    SetBaseStatLV();
    if (mode == ID_BATTLEMODE_CAMPAIGN && IsSideCopyStageType(type))
        for (int i = 0; i < 14; ++i)
            m_XSideStat[3][i].fLV = m_XSideStat[5][i].fLV = ThroughFloat(m_XSideStat[1][i].fLV);
}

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
