// The gift record of the lobby's gift window ("xfileio_gamegift").
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

class CXFileIOGameGift {
public:
    uint8_t m_XHeader[268]{};
    uint8_t m_XGifts[19][192]{};
    uint8_t m_XBlock[192]{};
    uint8_t m_XGiftsB[19][96]{};
    uint8_t m_XTail[212]{};
};

static_assert(sizeof(CXFileIOGameGift) == 6144);
static_assert(offsetof(CXFileIOGameGift, m_XGifts) == 268 && offsetof(CXFileIOGameGift, m_XBlock) == 3916);
static_assert(offsetof(CXFileIOGameGift, m_XGiftsB) == 4108 && offsetof(CXFileIOGameGift, m_XTail) == 5932);
static_assert(std::has_unique_object_representations_v<CXFileIOGameGift>);
