// Identity and daily operations of the UI host that the game keeps without calling them: the online
// id request, the device-id list match, the VIP daily rewards and the daily mineral count-down.
#include "shell/CXRenderBattleUI.h"

#include "net/CXNetwork.h"
#include "platform/Log.h"
#include "render/CXSystemFiles.h"
#include "shell/CXEngine.h"
#include "shell/CXGameDeviceIDLoader.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/SaturatingAdd.h"
#include "ui/battle/CXGameUIPopUp.h"

#include <cstring>

namespace {

constexpr int c_iVIPGold = 10000;
constexpr int c_iVIPGems = 90;
constexpr int c_iMineralHeroes = 62;

} // namespace

// Sends message 71 with a default-built update; without a network object the request is simply not
// made.
void CXRenderBattleUI::SetOnlineGameID() {
    if (CXNetwork* network = CXEngine::GetNetwork()) {
        const XGameServerUpdate empty;
        network->OnSend(71, &empty);
    }
}

void CXRenderBattleUI::SetLoadDeviceID() {
    MakeSingleton<CXGameDeviceIDLoader>();
}

// Returns 1 only in the call that grants the list's amounts; a missing record, a disabled list, an
// earlier grant and an unlisted id all give 0.
int CXRenderBattleUI::OnNetLoadGameDeviceID() {
    const CXGameDeviceIDLoader* loader = CXGameDeviceIDLoader::ms_pSingleton;
    const XGameDeviceIDLoad* list = loader ? loader->m_pXGameDeviceIDLoad : nullptr;
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!list || list->bEnable != 1 || !io || !io->m_pXFileIODeviceID || !io->m_pXFileIOGame ||
        !io->m_pXFileIOOptionsExt)
        return 0;
    const char* id = io->m_pXFileIODeviceID->m_pClass->strUserID;
    CXFileIOOptionsExt& ext = *io->m_pXFileIOOptionsExt->m_pClass;
    // Applied once; an empty id (none read yet, or a list entry the parser repeated empty) never matches.
    if (ext.Word(16) != 0 || id[0] == '\0') return 0;
    bool listed = false;
    // strncmp stops at the size of the entry's array, so an id filling it without a terminator is
    // not read past its end. Null entries are skipped, and after the first hit the || makes no
    // more comparisons.
    for (const XGameDeviceID* entry : list->vecDeviceID)
        listed = listed || (entry && std::strncmp(entry->strDeviceID, id, sizeof entry->strDeviceID) == 0);
    if (!listed) return 0;
    ext.Word(16) = 1;
    XGameIO& game = io->m_pXFileIOGame->m_pClass->m_XGameIO;
    // The balances are assigned, not added to: with iGold at 2000, a player holding 500 and one
    // holding 9000 both end with 2000.
    game.fGems = list->iGems;
    game.fGold = list->iGold;
    io->m_pXFileIOGame->OnSave();
    io->m_pXFileIOOptionsExt->OnSave();
    plat::LogDebug("OnNetLoadGameDeviceID, %lld %lld", static_cast<long long>(game.fGems),
              static_cast<long long>(game.fGold));
    return 1;
}

void CXRenderBattleUI::SetGameGoldVIPDaily() {
    SetGameVIPDaily(c_iVIPGold, 0);
}

void CXRenderBattleUI::SetGameGemsVIPDaily() {
    SetGameVIPDaily(0, c_iVIPGems);
}

// Serves both daily rewards: the caller passes one amount and 0 for the other.
void CXRenderBattleUI::SetGameVIPDaily(int64_t gold, int64_t gems) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!io || !io->m_pXFileIOGame) return;
    XGameIO& game = io->m_pXFileIOGame->m_pClass->m_XGameIO;
    game.fGold = SaturatingAdd(game.fGold, gold);
    game.fGems = SaturatingAdd(game.fGems, gems);
    io->m_pXFileIOGame->OnSave();
    auto* popUp = new CXGameUIPopUp();
    popUp->m_iType = CXGameUIPopUp::TYPE_OK;
    // A non-zero gold amount picks the gold line, so the gems call, with gold 0 and gems 90, shows
    // "Gems +90".
    const std::string texts[4] = {
        "V.I.P Rewards",
        gold != 0 ? "Gold +" + CXSystemFiles::GetComma(gold) : "Gems +" + CXSystemFiles::GetComma(gems), "", ""};
    popUp->SetMessage(texts, 0);
    OBM_SendAddObjMsg(popUp);
}

void CXRenderBattleUI::SetGamePowerUpMineralDaily() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!io || !io->m_pXFileIOGameExt) return;
    CXFileIOGameExt& ext = *io->m_pXFileIOGameExt->m_pClass;
    bool changed = false;
    for (int i = 0; i < c_iMineralHeroes; ++i) {
        // A reference into the record, so the decrement below is what gets saved. 3 becomes 2, 1
        // becomes 0, and 0 stays, since the test keeps the count from going negative.
        int64_t& days = ext.m_XUnits[0][i].XPartsLevel[XPlayerLevelIO::ID_PARTSMINERAL].fLV;
        if (days > 0) {
            --days;
            changed = true;
        }
    }
    if (changed) io->m_pXFileIOGameExt->OnSave();
}
