// By-offset access to the raw save records: a record's memory image is its file image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace record {

template <class T> int64_t Get64(const T& rec, size_t byte) {
    static_assert(sizeof(T) >= 8);
    int64_t v = 0;
    if (byte + 8 <= sizeof(T)) std::memcpy(&v, reinterpret_cast<const unsigned char*>(&rec) + byte, 8);
    return v;
}
template <class T> void Set64(T& rec, size_t byte, int64_t v) {
    if (byte + 8 <= sizeof(T)) std::memcpy(reinterpret_cast<unsigned char*>(&rec) + byte, &v, 8);
}
template <class T> int32_t Get32(const T& rec, size_t byte) {
    int32_t v = 0;
    if (byte + 4 <= sizeof(T)) std::memcpy(&v, reinterpret_cast<const unsigned char*>(&rec) + byte, 4);
    return v;
}
template <class T> void Set32(T& rec, size_t byte, int32_t v) {
    if (byte + 4 <= sizeof(T)) std::memcpy(reinterpret_cast<unsigned char*>(&rec) + byte, &v, 4);
}
template <class T> float GetFloat(const T& rec, size_t byte) {
    float v = 0;
    if (byte + 4 <= sizeof(T)) std::memcpy(&v, reinterpret_cast<const unsigned char*>(&rec) + byte, 4);
    return v;
}

} // namespace record
