/*
 * Walks the gift list and the record's slots side by side to store waiting gifts, or pays them out
 * as currency when room is not assured, with bStored keeping a gift from being handled twice.
 */
#include "state/GiftRecordStore.h"

#include "platform/Log.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameGift.h"
#include "state/SaturatingAdd.h"
#include "state/XGameUIGift.h"

bool StoreGiftsInRecord(std::vector<XGameUIGift*>& gifts, CXFileIOGameGift& record, XGameIO& game,
                        std::vector<XGameUIGift>& granted) {
    int used = 0;
    for (const XGameGiftSlot& slot : record.m_XSlots)
        used += slot.bUsed ? 1 : 0;
    const auto pending = [](const XGameUIGift* g) { return g && g->bUsed && !g->bStored; };
    // The whole list counts, including null and already stored entries, so the slot loop below
    // cannot run out of slots.
    if (used + static_cast<int>(gifts.size()) > CXFileIOGameGift::c_iSlots) {
        for (XGameUIGift* g : gifts) {
            if (!pending(g)) continue;
            int64_t* currency = g->iCurrency == XGameUIGift::ID_GOLD    ? &game.fGold
                                : g->iCurrency == XGameUIGift::ID_GEMS  ? &game.fGems
                                : g->iCurrency == XGameUIGift::ID_STONE ? &game.fStone
                                                                        : nullptr;
            // Set before the currency test, so a dropped gift is not picked up by a later call.
            g->bStored = 1;
            if (!currency) continue;
            *currency = SaturatingAdd(*currency, g->fAmount);
            granted.push_back(*g);
        }
        plat::Log("StoreGiftsInRecord: no room for %zu gifts; granted at once", gifts.size());
        return true;
    }
    size_t next = 0;
    for (int i = 0; i < CXFileIOGameGift::c_iSlots; ++i) {
        XGameGiftSlot& slot = record.m_XSlots[i];
        if (slot.bUsed) continue;
        // next is not advanced after a store; the gift's new bStored makes this loop step past it.
        while (next < gifts.size() && !pending(gifts[next]))
            ++next;
        if (next >= gifts.size()) break;
        XGameUIGift& gift = *gifts[next];
        // Clears what an earlier gift left in fields not set below.
        slot = XGameGiftSlot{};
        slot.iCurrency = gift.iCurrency;
        slot.fAmount = gift.fAmount;
        slot.iSource = gift.iSource;
        slot.bUsed = 1;
        slot.bNew = 1;
        gift.bStored = 1;
        plat::LogDebug("XFileIO->m_pXFileIOGameGift, %d", i);
    }
    return false;
}
