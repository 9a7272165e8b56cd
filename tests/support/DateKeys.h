// This day's, week's and season's resets counted as done in a save: keys of the day after the real one,
// so that a reply of today's server finds nothing to reset.
#pragma once

#include "state/CXFileIOOptionsExt.h"

#include <cstdint>
#include <ctime>

namespace testing_support {

inline void SetResetsDone(CXFileIOOptionsExt& ext) {
    const int64_t day = int64_t(std::time(nullptr)) / 86400 + 1, week = (day + 3) / 7;
    ext.Word(152) = day;
    ext.Word(176) = week;
    ext.Word(192) = week / 4;
}

} // namespace testing_support
