// The gift window's store step: the data singleton's gift list into the gift record.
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
#include "state/XGameUIGift.h"
#include "ui/battle/CXGameUIPopUp.h"

#include <cstring>

namespace {

constexpr size_t kSlotBytes = 96;

// Title lines (text table 1) of the gift sources 0..11; -1 none.
int TitleLine(int source) {
    static const int kLines[12] = {15, 72, 73, 74, 52, 16, 19, 20, 23, 46, 16, 47};
    return source >= 0 && source < 12 ? kLines[source] : -1;
}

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

} // namespace

bool CXGameUIScene::StoreGameGift(CXGameUIScene* window) {
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!data || data->m_vGameUIGift.empty() || !io || !io->m_pXFileIOGameGift) return true;
    io->m_pXFileIOGameGift->OnLoad();
    uint8_t* slots = reinterpret_cast<uint8_t*>(io->m_pXFileIOGameGift->m_pClass);
    const auto used = [&](int i) {
        int32_t u;
        std::memcpy(&u, slots + kSlotBytes * i, 4);
        return u != 0;
    };
    int count = 0;
    for (int i = 0; i < c_iGiftSlots; ++i)
        count += used(i) ? 1 : 0;
    if (window && window->m_iGameServerGift == 0) {
        if (window->m_iGameServerGiftOpenDelay == 0) window->m_iGameServerGiftOpenDelay = 1;
        if (window->m_bGameServerGiftQuiet) window->m_iGameServerGiftOpenDelay = window->m_bGameServerGiftQuiet = 0;
    }
    bool saved = true;
    if (count + static_cast<int>(data->m_vGameUIGift.size()) > c_iGiftSlots) {
        // No room: every gift is granted at once.
        Notice(Text(1, 10));
        XGameIO& game = io->m_pXFileIOGame->m_pClass->m_XGameIO;
        for (const XGameUIGift* gift : data->m_vGameUIGift) {
            if (!gift->bUsed || gift->iCurrency < 0 || gift->iCurrency > 2) continue;
            static const int kCaption[3] = {11, 12, 13};
            Notice(Text(1, TitleLine(gift->iSource)) + "\n" + Text(1, kCaption[gift->iCurrency]) +
                   CXSystemFiles::GetComma(gift->fAmount) + "\n" + Text(1, 18));
            int64_t& currency = gift->iCurrency == 0 ? game.fGold : gift->iCurrency == 1 ? game.fGems : game.fStone;
            currency += gift->fAmount;
            saved = io->m_pXFileIOGame->OnSave() && saved;
            saved =
                (gift->iCurrency == 2 ? io->m_pXFileIOGameEquip->OnSave() : io->m_pXFileIOGameExt->OnSave()) && saved;
        }
    } else {
        size_t next = 0;
        for (int i = 0; i < c_iGiftSlots; ++i) {
            if (used(i)) continue;
            while (next < data->m_vGameUIGift.size() &&
                   (!data->m_vGameUIGift[next]->bUsed || data->m_vGameUIGift[next]->bStored))
                ++next;
            if (next >= data->m_vGameUIGift.size()) break;
            XGameUIGift* gift = data->m_vGameUIGift[next];
            std::memcpy(slots + kSlotBytes * i, gift, kSlotBytes);
            gift->bStored = 1;
            const int32_t one = 1;
            std::memcpy(slots + kSlotBytes * i, &one, 4);
            std::memcpy(slots + kSlotBytes * i + offsetof(XGameUIGift, bNew), &one, 4);
            plat::Log("XFileIO->m_pXFileIOGameGift, %d", i);
        }
    }
    saved = io->m_pXFileIOGameGift->OnSave() && saved;
    data->ReleaseGameUIGift();
    if (CXNetwork* network = CXEngine::GetNetwork()) network->OnPost(135, nullptr);
    return saved;
}
