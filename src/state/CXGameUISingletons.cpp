// The data singleton's life, gift list, object-name lookup and lobby flags.
#include "state/CXGameUISingletons.h"

#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/GameRecords.h"

#include "platform/Log.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Sets up and tears down the run-time data object, decides which lobby badges and windows show,
// and turns request ids into record indexes. Construction publishes the instance before filling
// the name table that lookups read. The lobby calls read the save records and leave their answer
// in integer flags. The gift list holds raw pointers, which this object owns.
constexpr int kNoNation = 221;
}

CXGameUISingletons::CXGameUISingletons() {
    ms_pSingleton = this;
    for (XGameUploadDatas& player : m_tGamePVPPlayer)
        player.iNation = kNoNation;
    SetObjectNameTable();
}

CXGameUISingletons::~CXGameUISingletons() {
    ReleaseGameUIGift();
}

// Clearing right after the deletes leaves no dangling pointers, so the destructor can run this
// again after an earlier call.
void CXGameUISingletons::ReleaseGameUIGift() {
    plat::LogDebug("ReleaseGameUIGift, %d", static_cast<int>(m_vGameUIGift.size()));
    for (XGameUIGift* gift : m_vGameUIGift)
        delete gift;
    m_vGameUIGift.clear();
}

int CXGameUISingletons::GetObjectNameID(const std::string& name) {
    if (name.empty() || m_mapObjectNameID.empty()) return 0;
    // Indexing enters an unknown name with id 0, which no branch of the battle code uses.
    return m_mapObjectNameID[name];
}

void CXGameUISingletons::SetGameAlertIcon() {
    CXFileIO* io = GetXFileIO();
    if (!io) return;
    const CXFileIOOptionsExt* options = io->m_pXFileIOOptionsExt->GetClass();
    // While this word is 0 the alert flags keep their former values.
    if (options->Word(OFS_OPTIONSEXT_SERVER_START) == 0) return;
    m_bGameAlertIcon = 0;
    if (io->m_pXFileIOGameExt->GetClass()->m_XUnits[0][14].bOpen == 0) {
        const int before = m_iGameAlertCount++;
        if (before < 0) m_bGameAlertIcon = 1;
    }
    m_bGameAlertIcon03 = 0;
    m_bGameAlertIcon04 = 0;
    m_bGameAlertIcon02 = 0;
}

void CXGameUISingletons::SetGameMainMenuOpen() {
    const int r = std::rand() % 100;
    int64_t progress = 0;
    if (CXFileIO* io = GetXFileIO()) {
        const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
        const int slot = params ? params->m_iCampaignSlot : 0;
        if (slot >= 0 && slot < 8) progress = io->m_pXFileIOGame->GetClass()->m_XGameIO.fStage[slot];
    }
    struct Roll {
        int below;
        int CXGameUISingletons::*flag;
        int64_t needs;
    };
    static constexpr Roll kRolls[] = {
        {20, &CXGameUISingletons::m_bGameMainMenuOpen339, 2},
        {35, &CXGameUISingletons::m_bGameMainMenuOpen338, 2},
        {50, &CXGameUISingletons::m_bGameMainMenuOpen357, 8},
        {65, &CXGameUISingletons::m_bGameMainMenuOpen341, 8},
    };
    // Only the first row whose limit lies above r is tried. With r = 40 that is the third:
    // progress 9 opens 357, while progress 8 clears the flag again and falls through to the
    // general one. From 65 up no row matches.
    for (const Roll& roll : kRolls) {
        if (r >= roll.below) continue;
        this->*roll.flag = 1;
        if (progress > roll.needs) return;
        this->*roll.flag = 0;
        break;
    }
    m_bGameMainMenuOpen = 1;
}

int CXGameUISingletons::GetPVPPlayerRecord(int requestID) {
    // Requests 26, 28 and 30 are the opponents, 27 and 29 the allies.
    return std::clamp(requestID, 26, 30) - 25;
}

int CXGameUISingletons::GetArcadePlayerRecord(int requestID) {
    // Ids past the sixteen arcade records stay on the last one instead of writing past them.
    return std::min(std::max(0, requestID - 32), ID_ARCADE_PLAYERS - 1);
}

XGameUploadDatas& CXGameUISingletons::GetArcadeOpponent() {
    // Adding 8 before the second remainder keeps a negative count in range: count 7 gives 0, count
    // -3 gives 6.
    const int n = ((m_iGameArcadePlayCount + 1) % 8 + 8) % 8;
    return m_tGameArcadePlayer[n];
}
