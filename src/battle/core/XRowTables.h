#pragma once
// Compile-time helpers of the battle's row tables.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace row_tables {

// The listed frames as a bit mask (bit f for frame f).
constexpr uint32_t Frames(std::initializer_list<int> l) {
    uint32_t m = 0;
    for (int f : l)
        m |= 1u << f;
    return m;
}

// Two row lists made one, a's rows first.
template <class T, size_t A, size_t B>
constexpr std::array<T, A + B> Join(const std::array<T, A>& a, const std::array<T, B>& b) {
    std::array<T, A + B> r{};
    for (size_t i = 0; i < A; ++i)
        r[i] = a[i];
    for (size_t i = 0; i < B; ++i)
        r[A + i] = b[i];
    return r;
}
template <class T, size_t A, size_t B>
constexpr std::array<T, A + B> Join(const T (&a)[A], const T (&b)[B]) {
    return Join(std::to_array(a), std::to_array(b));
}

} // namespace row_tables
