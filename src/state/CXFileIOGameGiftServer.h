// The server-gift record ("xfileio_gamegiftserver"); its areas belong to the server gift features.
#pragma once

#include <cstdint>
#include <type_traits>

class CXFileIOGameGiftServer {
public:
    uint8_t m_XArea[1024]{};
    uint8_t m_XAreaB[128]{};
};

static_assert(sizeof(CXFileIOGameGiftServer) == 1152);
static_assert(std::has_unique_object_representations_v<CXFileIOGameGiftServer>);
