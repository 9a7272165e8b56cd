// By-offset access to the raw save records: a record's memory image is its file image.
#pragma once

#include "platform/SaveMarks.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace record {

// The value of type V at a byte offset; 0 when it does not lie inside the record.
template <class V, class T> V Get(const T& rec, size_t byte) {
    V v{};
    if (byte + sizeof(V) <= sizeof(T)) std::memcpy(&v, reinterpret_cast<const unsigned char*>(&rec) + byte, sizeof(V));
    return v;
}
// Writes v at a byte offset; nothing when it does not lie inside the record.
// A write the record's own tables do not see: marked here for the record's save.
template <class V, class T> void Put(T& rec, size_t byte, V v) {
    if (byte + sizeof(V) > sizeof(T)) return;
    unsigned char* at = reinterpret_cast<unsigned char*>(&rec) + byte;
    plat::files::MarkWrites(at, sizeof(V));
    std::memcpy(at, &v, sizeof(V));
}

template <class T> int64_t Get64(const T& rec, size_t byte) {
    return Get<int64_t>(rec, byte);
}
template <class T> int32_t Get32(const T& rec, size_t byte) {
    return Get<int32_t>(rec, byte);
}
template <class T> void Set64(T& rec, size_t byte, int64_t v) {
    Put<int64_t>(rec, byte, v);
}
template <class T> void Set32(T& rec, size_t byte, int32_t v) {
    Put<int32_t>(rec, byte, v);
}

} // namespace record
