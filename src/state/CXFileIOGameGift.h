// The gift record of the lobby's gift window ("xfileio_gamegift"): 50 gift slots and, in the reserved
// tail, the bookkeeping that makes a grant land exactly once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// One stored gift (the first 96 bytes of XGameUIGift have the same layout).
struct XGameGiftSlot {
    int32_t bUsed = 0;
    int32_t iReserved04 = 0;
    int32_t iCurrency = 0; // 0 gold, 1 gems, 2 stones
    int32_t iReserved12 = 0;
    int64_t fAmount = 0;
    int32_t iSource = 0;
    int32_t bNew = 0; // from storing until the window is next closed
    uint8_t XReserved32[64]{};
};
static_assert(sizeof(XGameGiftSlot) == 96);
static_assert(offsetof(XGameGiftSlot, fAmount) == 16 && offsetof(XGameGiftSlot, bNew) == 28);

// Grants on their way, saved with the record that marks their source used. bValid is 1 once the block
// has been written by this layout; a record of an older layout holds 0 there and nothing is pending.
struct XGameGiftBook {
    int32_t bValid = 0;
    int32_t bRewardOpen = 0; // the rewards window holds an uncollected reward
    int32_t iRewardKind = 0;
    int32_t iReserved12 = 0;
    int64_t fRewardAmount = 0;
    int64_t fDailyClaimed = 0; // daily claims counted so far
    int32_t bSeasonReward = 0;
    int32_t iSeasonOldTier = 0;
};
static_assert(sizeof(XGameGiftBook) == 40);

class CXFileIOGameGift {
public:
    static constexpr int c_iSlots = 50;
    XGameGiftSlot m_XSlots[c_iSlots];
    XGameGiftBook m_XBook{.bValid = 1}; // a record made by this layout starts valid
    uint8_t m_XReserved[1304]{};
};

static_assert(sizeof(CXFileIOGameGift) == 6144);
static_assert(offsetof(CXFileIOGameGift, m_XBook) == 4800);
static_assert(offsetof(CXFileIOGameGift, m_XBook) + offsetof(XGameGiftBook, fRewardAmount) == 4816);
static_assert(offsetof(CXFileIOGameGift, m_XBook) + offsetof(XGameGiftBook, fDailyClaimed) == 4824);
static_assert(offsetof(CXFileIOGameGift, m_XBook) + offsetof(XGameGiftBook, bSeasonReward) == 4832);
static_assert(offsetof(CXFileIOGameGift, m_XBook) + offsetof(XGameGiftBook, iSeasonOldTier) == 4836);
static_assert(std::has_unique_object_representations_v<CXFileIOGameGift>);
