// One base stat of one battle side: its level, and for stat 0 the kind of the side's base.
#pragma once

#include <cstdint>

struct XSideStat {
    enum { ID_SIDES = 6, ID_STATS = 64, ID_STATS_USED = 15 };

    int64_t fLV = 0;
    int32_t iKind = 0; // read from stat 0 only
};
