// The 64-bit parameter record, stored in "xfileio_gameparamsuint64".
#pragma once

#include <cstdint>
#include <type_traits>

class CXFileIOGameParamsInt64 {
public:
    int64_t m_iValues[64]{};
};

static_assert(sizeof(CXFileIOGameParamsInt64) == 512);
static_assert(std::has_unique_object_representations_v<CXFileIOGameParamsInt64>);
