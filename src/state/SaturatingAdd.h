// Arithmetic on the save records' and servers' numbers that holds at the type's limits instead of wrapping.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

// value + amount, held at the limits of T. Saved and served amounts can be anything a damaged record
// holds, so no addition of one to a counter may overflow. A negative amount takes the value no lower
// than floor (a value already below floor stays where it is): counters that only damaged input could
// make negative pass floor 0.
template <std::signed_integral T, std::signed_integral A>
constexpr T SaturatingAdd(T value, A amount, T floor = std::numeric_limits<T>::min()) {
    T sum;
    if (__builtin_add_overflow(value, amount, &sum))
        sum = amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    if (amount < 0 && sum < floor) sum = std::min(value, floor);
    return sum;
}

// A float as int64, held at the limits (NaN gives 0): a level or rating from outside can lift a value past
// the range, where a plain conversion is undefined.
inline int64_t SaturatingInt64(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 0x1p63f) return std::numeric_limits<int64_t>::max();
    if (f < -0x1p63f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(f);
}
