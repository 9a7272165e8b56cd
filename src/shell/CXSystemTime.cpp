// Local time helpers over the injectable clock.
#include "shell/CXSystemTime.h"

#include "platform/Clock.h"

namespace {

// Reads the clock once per call, so all fields a caller takes from one result belong to the same
// instant.
bool Now(std::tm& out) {
    return plat::clock::LocalTime(plat::clock::Time(), out);
}

void Put(int32_t* out, int value) {
    if (out) *out = value;
}

} // namespace

void CXSystemTime::GetHourMin(int32_t* hour, int32_t* minute) {
    std::tm local{};
    if (!Now(local)) return;
    Put(hour, local.tm_hour);
    Put(minute, local.tm_min);
}

const std::tm* CXSystemTime::GetYDay(int32_t* yday, int32_t* year) {
    // Static so that the returned pointer outlives the call. It is filled only after a successful
    // conversion, so a failed call leaves the earlier record intact.
    static std::tm record{};
    std::tm local{};
    if (!Now(local)) return nullptr;
    record = local;
    Put(yday, local.tm_yday);
    Put(year, local.tm_year);
    return &record;
}

void CXSystemTime::GetWeek(int32_t* weekday) {
    std::tm local{};
    if (!Now(local)) return;
    Put(weekday, local.tm_wday);
}
