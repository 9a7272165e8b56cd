// The gift window's store step: the data singleton's gift list into the gift record, committed with
// whatever made the gifts.
#include "ui/battle/CXGameUIScene.h"

#include "net/CXNetwork.h"
#include "platform/Log.h"
#include "render/CXSystemFiles.h"
#include "shell/CXEngine.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/CXGameUISingletons.h"
#include "state/SaturatingAdd.h"
#include "state/XGameUIGift.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/lobby/windows/GiftWindowRules.h"

#include <algorithm>

namespace {

using gift_window::TitleLine;

std::string Text(int table, int line) {
    CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    return files && line >= 0 ? files->GetGameUIFileTXT(table, line) : std::string();
}

void Notice(const std::string& text) {
    CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
    if (!host) return;
    auto* popUp = new CXGameUIPopUp();
    popUp->m_iType = CXGameUIPopUp::TYPE_OK;
    popUp->SetMessage(text, 0);
    host->OBM_SendAddObjMsg(popUp);
}

void AddSlot(std::vector<int32_t>& slots, int32_t slot) {
    if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
}

} // namespace

void CXGameUIScene::StoreGameGift(CXFileIO& store, CXGameUIScene* window, std::vector<int32_t>& changed,
                                  std::vector<std::string>& notices) {
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    CXFileIO* io = &store;
    if (!data || data->m_vGameUIGift.empty() || !io->m_pXFileIOGameGift || !io->m_pXFileIOGame) return;
    io->m_pXFileIOGameGift->OnLoad();
    CXFileIOGameGift& record = *io->m_pXFileIOGameGift->m_pClass;
    int count = 0;
    for (const XGameGiftSlot& slot : record.m_XSlots)
        count += slot.bUsed ? 1 : 0;
    if (window && window->m_iGameServerGift == 0) {
        if (window->m_iGameServerGiftOpenDelay == 0) window->m_iGameServerGiftOpenDelay = 1;
        if (window->m_bGameServerGiftQuiet) window->m_iGameServerGiftOpenDelay = window->m_bGameServerGiftQuiet = 0;
    } else if (!window) {
        data->m_bGameUIGiftStored = 1;
    }
    AddSlot(changed, CXFileIO::SLOT_GAMEGIFT);
    if (count + static_cast<int>(data->m_vGameUIGift.size()) > c_iGiftSlots) {
        // No room: every gift is granted at once, each with its pop-up.
        notices.push_back(Text(1, 10));
        XGameIO& game = io->m_pXFileIOGame->m_pClass->m_XGameIO;
        for (XGameUIGift* gift : data->m_vGameUIGift) {
            if (!gift->bUsed || gift->bStored || gift->iCurrency < 0 || gift->iCurrency > 2) continue;
            static const int kCaption[3] = {11, 12, 13};
            notices.push_back(Text(1, TitleLine(gift->iSource)) + "\n" + Text(1, kCaption[gift->iCurrency]) +
                              CXSystemFiles::GetComma(gift->fAmount) + "\n" + Text(1, 18));
            int64_t& currency = gift->iCurrency == 0 ? game.fGold : gift->iCurrency == 1 ? game.fGems : game.fStone;
            currency = SaturatingAdd(currency, gift->fAmount);
            gift->bStored = 1;
            AddSlot(changed, CXFileIO::SLOT_GAME);
            AddSlot(changed, gift->iCurrency == 2 ? CXFileIO::SLOT_GAMEEQUIP : CXFileIO::SLOT_GAMEEXT);
        }
        return;
    }
    size_t next = 0;
    for (int i = 0; i < c_iGiftSlots; ++i) {
        XGameGiftSlot& slot = record.m_XSlots[i];
        if (slot.bUsed) continue;
        while (next < data->m_vGameUIGift.size() &&
               (!data->m_vGameUIGift[next]->bUsed || data->m_vGameUIGift[next]->bStored))
            ++next;
        if (next >= data->m_vGameUIGift.size()) break;
        XGameUIGift* gift = data->m_vGameUIGift[next];
        slot = XGameGiftSlot{};
        slot.iCurrency = gift->iCurrency;
        slot.fAmount = gift->fAmount;
        slot.iSource = gift->iSource;
        slot.bUsed = 1;
        slot.bNew = 1;
        gift->bStored = 1;
        plat::LogDebug("XFileIO->m_pXFileIOGameGift, %d", i);
    }
}

void CXGameUIScene::SaveGameGift(CXGameUIScene* window, std::initializer_list<int32_t> sourceSlots) {
    if (CXFileIO* io = CXSystemBasic::GetFileIO()) SaveGameGift(*io, window, sourceSlots);
}

void CXGameUIScene::SaveGameGift(CXFileIO& store, CXGameUIScene* window, std::initializer_list<int32_t> sourceSlots) {
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    CXFileIO* io = &store;
    if (!data || data->m_vGameUIGift.empty() || !io->m_pXFileIOGameGift || !io->m_pXFileIOGame) {
        // Nothing to store: the source's own change is saved all the same.
        if (sourceSlots.size() != 0) io->OnSaveGroup(sourceSlots);
        return;
    }
    std::vector<int32_t> slots(sourceSlots);
    std::vector<std::string> notices;
    StoreGameGift(*io, window, slots, notices);
    io->OnSaveGroup(slots);
    data->ReleaseGameUIGift();
    for (const std::string& text : notices)
        Notice(text);
    if (CXNetwork* network = CXEngine::GetNetwork()) network->OnPost(135, nullptr);
}
