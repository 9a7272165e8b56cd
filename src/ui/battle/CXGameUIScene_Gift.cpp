// The gift window's store step: the data singleton's gift list into the gift record, committed with
// whatever made the gifts.
#include "ui/battle/CXGameUIScene.h"

#include "net/CXNetwork.h"
#include "render/CXSystemFiles.h"
#include "shell/CXEngine.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/CXGameUISingletons.h"
#include "state/GiftRecordStore.h"
#include "state/XGameUIGift.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/lobby/windows/GiftWindowRules.h"

#include <algorithm>

namespace {

using gift_window::TitleLine;

// A missing file system or a negative line gives an empty string, so callers can pass on a line
// number that was not found without testing it first.
std::string Text(int table, int line) {
    CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    return files && line >= 0 ? files->GetGameUIFileTXT(table, line) : std::string();
}

// Without the singleton or its battle UI the notice is dropped before any pop-up is allocated.
// Otherwise the new pop-up goes to the host by message, and nothing here keeps a pointer to it.
void Notice(const std::string& text) {
    CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
    if (!host) return;
    auto* popUp = new CXGameUIPopUp();
    popUp->m_iType = CXGameUIPopUp::TYPE_OK;
    popUp->SetMessage(text, 0);
    host->OBM_SendAddObjMsg(popUp);
}

// Keeps each slot once, so two gifts of the same currency, or a source that already names the
// slot, add no second entry to the save group.
void AddSlot(std::vector<int32_t>& slots, int32_t slot) {
    if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
}

} // namespace

// The currency indexes a table of three captions, so iCurrency must be 0, 1 or 2 here. One general
// notice comes first, then one for each granted gift.
void CXGameUIScene::ShowGiftGrants(const std::vector<XGameUIGift>& granted) {
    Notice(Text(1, 10));
    static const int kCaption[3] = {11, 12, 13};
    for (const XGameUIGift& gift : granted)
        Notice(Text(1, TitleLine(gift.iSource)) + "\n" + Text(1, kCaption[gift.iCurrency]) +
               CXSystemFiles::GetComma(gift.fAmount) + "\n" + Text(1, 18));
}

void CXGameUIScene::SaveGameGift(CXGameUIScene* window, std::initializer_list<int32_t> sourceSlots) {
    if (CXFileIO* io = CXSystemBasic::GetFileIO()) SaveGameGift(*io, window, sourceSlots);
}

void CXGameUIScene::SaveGameGift(CXFileIO& io, CXGameUIScene* window, std::initializer_list<int32_t> sourceSlots) {
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    if (!data || data->m_vGameUIGift.empty() || !io.m_pXFileIOGameGift || !io.m_pXFileIOGame) {
        // Nothing to store: the source's own change is saved all the same.
        if (sourceSlots.size() != 0) io.OnSaveGroup(sourceSlots);
        return;
    }
    io.m_pXFileIOGameGift->OnLoad();
    // A window whose m_iGameServerGift is still 0 gets an opening delay of at least 1, unless it
    // is marked quiet: then both the delay and the mark are cleared. With no window the
    // singleton's stored flag is set instead.
    if (window && window->m_iGameServerGift == 0) {
        if (window->m_iGameServerGiftOpenDelay == 0) window->m_iGameServerGiftOpenDelay = 1;
        if (window->m_bGameServerGiftQuiet) window->m_iGameServerGiftOpenDelay = window->m_bGameServerGiftQuiet = 0;
    } else if (!window) {
        data->m_bGameUIGiftStored = 1;
    }
    std::vector<int32_t> slots(sourceSlots);
    AddSlot(slots, CXFileIO::SLOT_GAMEGIFT);
    std::vector<XGameUIGift> granted;
    const bool full = StoreGiftsInRecord(data->m_vGameUIGift, *io.m_pXFileIOGameGift->m_pClass,
                                         io.m_pXFileIOGame->m_pClass->m_XGameIO, granted);
    // Each granted gift also changed a balance, so the game slot and its currency's slot must join
    // the same group. Without them the gift record would be saved apart from the amounts it
    // accounts for.
    for (const XGameUIGift& gift : granted) {
        AddSlot(slots, CXFileIO::SLOT_GAME);
        AddSlot(slots, gift.iCurrency == XGameUIGift::ID_STONE ? CXFileIO::SLOT_GAMEEQUIP : CXFileIO::SLOT_GAMEEXT);
    }
    io.OnSaveGroup(slots);
    // The pending list is released only after the group save, and it must be emptied, or the next
    // call would store the same gifts again. The notices below read the separate granted list, so
    // the release does not affect them.
    data->ReleaseGameUIGift();
    if (full) ShowGiftGrants(granted);
    if (CXNetwork* network = CXEngine::GetNetwork()) network->OnPost(135, nullptr);
}
