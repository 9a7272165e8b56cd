// Timers of the lobby's offers: seconds left of a period on the device clock.
#pragma once

#include "platform/Clock.h"

#include <algorithm>
#include <cstdint>

class CXGameUINPCManager {
public:
    // start + length - now, limited to 0..length.
    static int GetRemainTime(int64_t start, int64_t length) {
        const int64_t left = start + length - static_cast<int64_t>(plat::clock::Time());
        return static_cast<int>(std::clamp<int64_t>(left, 0, std::max<int64_t>(length, 0)));
    }
};
