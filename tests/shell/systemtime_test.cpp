/*
 * Checks the local calendar readings of CXSystemTime and the clock override they rest on. Each
 * test pins the time, and the fixture pins the zone through TZ, so results don't depend on the
 * machine. Both settings are process-wide and are undone after each test.
 */
#include "platform/Clock.h"
#include "shell/CXSystemTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

namespace {

// Pins the clock and the zone for one test.
class LocalTimeTest : public ::testing::Test {
protected:
    void SetUp() override { SetZone("UTC"); }
    void TearDown() override {
        plat::clock::ClearOverride();
        unsetenv("TZ");
        tzset();
    }
    // tzset makes the C library reread TZ; setting the variable alone may leave the old zone in
    // use.
    static void SetZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
};

// 2026-12-31 23:59:59 UTC, a Thursday.
constexpr int64_t kLastSecondOf2026 = 1798761599;

} // namespace

TEST_F(LocalTimeTest, YearTurnsAtLocalMidnight) {
    struct Case {
        int64_t seconds;
        int yday, year, weekday, hour, minute;
    };
    // Fields follow std::tm: yday counts from 0, year from 1900, weekday from Sunday as 0. So 364,
    // 126, 4 is Thursday, the 365th day of 2026.
    const Case cases[] = {
        {kLastSecondOf2026, 364, 126, 4, 23, 59},
        {kLastSecondOf2026 + 1, 0, 127, 5, 0, 0},
        {kLastSecondOf2026 - 2 * 365 * 86400, 365, 124, 2, 23, 59}, // 2024-12-31, a leap year
    };
    for (const Case& c : cases) {
        plat::clock::SetFixedTime(c.seconds);
        int32_t yday = -1, year = -1, weekday = -1, hour = -1, minute = -1;
        EXPECT_NE(CXSystemTime::GetYDay(&yday, &year), nullptr);
        CXSystemTime::GetWeek(&weekday);
        CXSystemTime::GetHourMin(&hour, &minute);
        EXPECT_EQ(yday, c.yday) << c.seconds;
        EXPECT_EQ(year, c.year) << c.seconds;
        EXPECT_EQ(weekday, c.weekday) << c.seconds;
        EXPECT_EQ(hour, c.hour) << c.seconds;
        EXPECT_EQ(minute, c.minute) << c.seconds;
    }
}

TEST_F(LocalTimeTest, NullOutParametersAreSkipped) {
    plat::clock::SetFixedTime(kLastSecondOf2026);
    int32_t year = -1, minute = -1;
    const std::tm* record = CXSystemTime::GetYDay(nullptr, &year);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->tm_yday, 364);
    EXPECT_EQ(year, 126);
    CXSystemTime::GetHourMin(nullptr, &minute);
    EXPECT_EQ(minute, 59);
    CXSystemTime::GetWeek(nullptr);
}

TEST_F(LocalTimeTest, ZoneChangeAppliesToTheNextCall) {
    plat::clock::SetFixedTime(kLastSecondOf2026);
    int32_t yday = -1, hour = -1;
    CXSystemTime::GetYDay(&yday, nullptr);
    EXPECT_EQ(yday, 364);
    // POSIX TZ offsets are west-positive, so JST-9 is nine hours ahead of UTC: 23:59:59 becomes
    // 08:59:59 on January 1, day 0.
    SetZone("JST-9");
    CXSystemTime::GetYDay(&yday, nullptr);
    CXSystemTime::GetHourMin(&hour, nullptr);
    EXPECT_EQ(yday, 0);
    EXPECT_EQ(hour, 8);
}

TEST_F(LocalTimeTest, FailedConversionWritesNothing) {
    if (sizeof(std::time_t) < 8) GTEST_SKIP();
    // No reading can be -7, so finding it afterwards proves nothing was written.
    int32_t yday = -7, weekday = -7;
    // Far past the years a calendar record can hold.
    plat::clock::SetOverride([] { return plat::clock::TimeOfDay{INT64_MAX, 0}; });
    EXPECT_EQ(CXSystemTime::GetYDay(&yday, nullptr), nullptr);
    CXSystemTime::GetWeek(&weekday);
    EXPECT_EQ(yday, -7);
    EXPECT_EQ(weekday, -7);
}

TEST_F(LocalTimeTest, ClockOverrideAndMillis) {
    // Microseconds above a million carry: 100 s plus 2500999 µs is 102.500999 s, and the
    // milliseconds are cut to 102500.
    plat::clock::SetFixedTime(100, 2500999);
    EXPECT_EQ(plat::clock::Time(), 102);
    EXPECT_EQ(plat::clock::GetMillis(), 102500);
    // The step is in microseconds and borrows from the seconds: 102.500999 - 0.6 = 101.900999.
    plat::clock::AdvanceTime(-600000);
    EXPECT_EQ(plat::clock::GetTimeOfDay().seconds, 101);
    EXPECT_EQ(plat::clock::GetTimeOfDay().microseconds, 900999);
    std::tm utc{};
    ASSERT_TRUE(plat::clock::GmTime(kLastSecondOf2026, utc));
    EXPECT_EQ(utc.tm_mon, 11);
    plat::clock::ClearOverride();
    // The real clock is back; it must read later than 2025-12-30 23:59:59 UTC, far above the
    // pinned 101 s.
    EXPECT_GT(plat::clock::Time(), kLastSecondOf2026 - 366 * 86400);
}
