// A value whose writes an index by that value can see. Objects move one another within a frame (blows,
// grabs, carries), so an index made at the frame's start would lose track of them: an index that places
// an object by such a value opens a watch (a serial) on it, and every later write raises, under that
// serial, the largest distance any watched value has gone from where it was placed. Reads are the float
// itself, so the arithmetic on it is the same; every write goes through the assignments below, as no
// plain reference or pointer can be taken to it.
#pragma once

#include "render/PVRTVec.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

// The watches: a ring of serials and their largest moves. A serial that has left the ring (or never was in
// it) is no longer kept, so a write under it is dropped and its index must be made again.
struct XWatchRing {
    static uint32_t OpenWatch();
    // The largest move under a serial; a negative number once the serial is no longer kept, not a number
    // when a write was not a number.
    static float LargestMove(uint32_t uSerial);
    static void Moved(uint32_t uSerial, float fMove);
    // Counts the changes of any largest move (and the watches opened), so a reader can tell cheaply that
    // none has changed since it last looked.
    static uint64_t Changes();
};

template <class T> class XWatched {
public:
    XWatched() = default;
    explicit XWatched(T v) : m_v(v) {}
    // A copy is a plain value: only the index's own object is watched. Not trivially copyable, so it is
    // never passed through a variadic call as raw bytes.
    XWatched(const XWatched& o) : m_v(o.m_v) {}
    XWatched& operator=(const XWatched& o) { return *this = o.m_v; }
    XWatched& operator=(T v) {
        m_v = v;
        if (m_uSerial != 0) XWatchRing::Moved(m_uSerial, Distance(m_v, m_placed));
        return *this;
    }
    operator T() const { return m_v; }
    T operator->() const requires std::is_pointer_v<T> { return m_v; }
    // As the built-in compound forms: the sum is made in the wider type, then converted.
    template <class U> XWatched& operator+=(const U& v) { return *this = static_cast<T>(m_v + v); }
    template <class U> XWatched& operator-=(const U& v) { return *this = static_cast<T>(m_v - v); }
    template <class U> XWatched& operator*=(const U& v) { return *this = static_cast<T>(m_v * v); }
    template <class U> XWatched& operator/=(const U& v) { return *this = static_cast<T>(m_v / v); }

    // Places the value under a serial (0 ends the watch).
    void Watch(uint32_t uSerial) {
        m_uSerial = uSerial;
        m_placed = m_v;
    }

private:
    // A pointer has no distance: any other one is infinitely far, so no bound holds after it.
    static float Distance(T a, T b) {
        if constexpr (std::is_pointer_v<T>)
            return a == b ? 0.0f : std::numeric_limits<float>::infinity();
        else
            return std::fabs(static_cast<float>(a) - static_cast<float>(b));
    }

    T m_v = 0;
    T m_placed = 0;
    uint32_t m_uSerial = 0;
};

using XWatchedFloat = XWatched<float>;

// A position or a scale whose x is watched (y and z are plain: no index sorts by them).
struct XWatchedVec3 {
    XWatchedFloat x;
    float y = 0, z = 0;

    XWatchedVec3() = default;
    XWatchedVec3(const PVRTVec3& v) : x(v.x), y(v.y), z(v.z) {}
    XWatchedVec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    XWatchedVec3& operator=(const PVRTVec3& v) {
        x = v.x;
        y = v.y;
        z = v.z;
        return *this;
    }
    operator PVRTVec3() const { return {x, y, z}; }
    PVRTVec3 Get() const { return {x, y, z}; }

    PVRTVec3 operator+(const PVRTVec3& o) const { return Get() + o; }
    PVRTVec3 operator-(const PVRTVec3& o) const { return Get() - o; }
    PVRTVec3 operator-() const { return -Get(); }
    PVRTVec3 operator*(float s) const { return Get() * s; }
    PVRTVec3 operator/(float s) const { return Get() / s; }
    PVRTVec3 operator*(const PVRTVec3& o) const { return Get() * o; }
    XWatchedVec3& operator+=(const PVRTVec3& o) { return *this = Get() + o; }
    XWatchedVec3& operator-=(const PVRTVec3& o) { return *this = Get() - o; }
    XWatchedVec3& operator*=(float s) { return *this = Get() * s; }
    XWatchedVec3& operator*=(const PVRTVec3& o) { return *this = Get() * o; }
    XWatchedVec3& operator/=(float s) { return *this = Get() / s; }
    float length() const { return Get().length(); }
    float dot(const PVRTVec3& o) const { return Get().dot(o); }
};

inline PVRTVec3 operator*(float s, const XWatchedVec3& v) {
    return v.Get() * s;
}
