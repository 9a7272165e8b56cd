// One pending gift of the data singleton's gift list, as the gift window stores it in its slots.
#pragma once

#include <cstddef>
#include <cstdint>

struct XGameUIGift {
    enum { ID_GOLD = 0, ID_GEMS = 1, ID_STONE = 2 };

    int32_t bUsed = 0; // 1 while the record holds a gift
    int32_t iReserved04 = 0;
    int32_t iCurrency = 0; // ID_GOLD, ID_GEMS or ID_STONE
    int32_t iReserved12 = 0;
    int64_t fAmount = 0;
    int32_t iSource = 0;
    int32_t bNew = 0;
    int32_t iReserved32[16] = {};
    int32_t bStored = 0; // 1 once copied into the gift file
    int32_t iReserved100[11] = {};

    XGameUIGift() = default;
    XGameUIGift(int currency, int64_t amount, int source)
        : bUsed(1), iCurrency(currency), fAmount(amount), iSource(source) {}
};
static_assert(sizeof(XGameUIGift) == 144);
static_assert(offsetof(XGameUIGift, fAmount) == 16 && offsetof(XGameUIGift, bStored) == 96);
