// Local calendar fields of the current wall-clock time, for daily and weekly resets.
#pragma once

#include <cstdint>
#include <ctime>

class CXSystemTime {
public:
    // Each out-parameter may be null and is then skipped; when the local conversion fails nothing is written.
    static void GetHourMin(int32_t* hour, int32_t* minute);
    // Day of year from 0 (1 January) and year from 1900. Returns the broken-down record of this call
    // (valid until the next GetYDay), or null when the conversion failed.
    static const std::tm* GetYDay(int32_t* yday, int32_t* year);
    // 0 = Sunday .. 6 = Saturday.
    static void GetWeek(int32_t* weekday);
};
