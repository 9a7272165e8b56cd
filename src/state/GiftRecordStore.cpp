#include "state/GiftRecordStore.h"

#include "platform/Log.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameGift.h"
#include "state/SaturatingAdd.h"
#include "state/XGameUIGift.h"

int StoreGiftsInRecord(std::vector<XGameUIGift*>& gifts, CXFileIOGameGift& record, XGameIO& game) {
    std::vector<XGameUIGift*> pending;
    for (XGameUIGift* g : gifts)
        if (g && g->bUsed && !g->bStored) pending.push_back(g);
    int free = 0;
    for (const XGameGiftSlot& slot : record.m_XSlots)
        free += slot.bUsed ? 0 : 1;
    if (static_cast<int>(pending.size()) > free) {
        for (XGameUIGift* g : pending) {
            int64_t* currency = g->iCurrency == XGameUIGift::ID_GOLD   ? &game.fGold
                                : g->iCurrency == XGameUIGift::ID_GEMS ? &game.fGems
                                : g->iCurrency == XGameUIGift::ID_STONE ? &game.fStone
                                                                        : nullptr;
            if (currency) *currency = SaturatingAdd(*currency, g->fAmount);
            g->bStored = 1;
        }
        plat::LogWarning("StoreGiftsInRecord: no room for %d gifts; granted at once", static_cast<int>(pending.size()));
        return static_cast<int>(pending.size());
    }
    size_t next = 0;
    for (int i = 0; i < CXFileIOGameGift::c_iSlots && next < pending.size(); ++i) {
        XGameGiftSlot& slot = record.m_XSlots[i];
        if (slot.bUsed) continue;
        slot = XGameGiftSlot{};
        slot.iCurrency = pending[next]->iCurrency;
        slot.fAmount = pending[next]->fAmount;
        slot.iSource = pending[next]->iSource;
        slot.bUsed = 1;
        slot.bNew = 1;
        pending[next]->bStored = 1;
        ++next;
    }
    return static_cast<int>(pending.size());
}
