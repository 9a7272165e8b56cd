/*
 * Checks that SaturatingAdd stops at the limits of its counter type instead of overflowing, and
 * that an optional floor holds back negative amounts only.
 */
#include "state/SaturatingAdd.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(SaturatingAddTest, HoldsAtTheLimitsAndAtTheFloorForNegativeAmounts) {
    // kNone is the lowest possible value, so as a floor it never takes effect.
    constexpr int64_t kMax = INT64_MAX, kMin = INT64_MIN, kNone = INT64_MIN;
    const struct {
        int64_t value, amount, floor, sum;
    } cases[] = {
        {5, 7, kNone, 12},         {kMax - 1, 5, kNone, kMax}, {kMax, kMax, kNone, kMax}, {kMin + 1, -5, kNone, kMin},
        {kMin, kMin, kNone, kMin}, {kMax, kMin, kNone, -1},    {1000, -300, 0, 700},      {1000, kMin, 0, 0},
        {-50, -10, 0, -50}, // already below the floor: a negative amount leaves it there
        {-50, 10, 0, -40},  // a positive amount is never lifted to the floor
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaturatingAdd(c.value, c.amount, c.floor), c.sum) << c.value << " + " << c.amount;
}

TEST(SaturatingAddTest, NarrowCountersTakeWideAmounts) {
    // The first argument's type sets the limits: 1 plus INT64_MAX stops at INT32_MAX, so the wide
    // amount must not be cut to 32 bits first.
    EXPECT_EQ(SaturatingAdd(int32_t{1}, int64_t{INT64_MAX}), INT32_MAX);
    EXPECT_EQ(SaturatingAdd(int32_t{INT32_MAX}, int32_t{1}), INT32_MAX);
    EXPECT_EQ(SaturatingAdd(int32_t{-1}, int64_t{INT64_MIN}), INT32_MIN);
    EXPECT_EQ(SaturatingAdd(int32_t{3}, int64_t{-2}), 1);
}

} // namespace
