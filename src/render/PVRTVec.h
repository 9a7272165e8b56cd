// Small float vectors passed by value everywhere, and the exact-comparison wrappers around them.
#pragma once

#include <cmath>

// Gives two-, three- and four-component float vectors with componentwise arithmetic, and wrapper
// types that add == and !=. The plain vectors have no equality operator, so a comparison wraps the
// left side, as in CXPVRTVec2(a) == b. The length and distance functions are not constexpr because
// they go through std::sqrt. PVRTVec3 is named ahead of its body because PVRTVec2 declares a
// constructor from it.
struct PVRTVec3;

struct PVRTVec2 {
    float x = 0, y = 0;

    constexpr PVRTVec2() = default;
    constexpr PVRTVec2(float x_, float y_) : x(x_), y(y_) {}
    // Drops the depth: the screen point of a world position.
    constexpr explicit PVRTVec2(const PVRTVec3& v);

    constexpr PVRTVec2 operator+(const PVRTVec2& o) const { return {x + o.x, y + o.y}; }
    constexpr PVRTVec2 operator-(const PVRTVec2& o) const { return {x - o.x, y - o.y}; }
    constexpr PVRTVec2 operator-() const { return {-x, -y}; }
    constexpr PVRTVec2 operator*(float s) const { return {x * s, y * s}; }
    // No zero test: a divisor of 0 gives infinities, or NaN for a component that is 0 itself.
    constexpr PVRTVec2 operator/(float s) const { return {x / s, y / s}; }
    // Component by component, not a dot product: (2, 3) * (4, 5) is (8, 15), while dot gives 23.
    constexpr PVRTVec2 operator*(const PVRTVec2& o) const { return {x * o.x, y * o.y}; }
    // The compound forms build the whole result before assigning, so v *= v works, and v /= v.x
    // divides both components by the old x.
    constexpr PVRTVec2& operator+=(const PVRTVec2& o) { return *this = *this + o; }
    constexpr PVRTVec2& operator-=(const PVRTVec2& o) { return *this = *this - o; }
    constexpr PVRTVec2& operator*=(float s) { return *this = *this * s; }
    constexpr PVRTVec2& operator*=(const PVRTVec2& o) { return *this = *this * o; }
    constexpr PVRTVec2& operator/=(float s) { return *this = *this / s; }
    // (3, 4) gives 5. The squares are summed as floats, so a component above about 1.8e19
    // overflows to infinity.
    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float dot(const PVRTVec2& o) const { return x * o.x + y * o.y; }
};

struct PVRTVec3 {
    float x = 0, y = 0, z = 0;

    constexpr PVRTVec3() = default;
    constexpr PVRTVec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Left implicit, so {point, depth} can be passed where a PVRTVec3 is expected.
    constexpr PVRTVec3(const PVRTVec2& v, float z_) : x(v.x), y(v.y), z(z_) {}

    constexpr PVRTVec3 operator+(const PVRTVec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr PVRTVec3 operator-(const PVRTVec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr PVRTVec3 operator-() const { return {-x, -y, -z}; }
    constexpr PVRTVec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr PVRTVec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr PVRTVec3 operator*(const PVRTVec3& o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr PVRTVec3& operator+=(const PVRTVec3& o) { return *this = *this + o; }
    constexpr PVRTVec3& operator-=(const PVRTVec3& o) { return *this = *this - o; }
    constexpr PVRTVec3& operator*=(float s) { return *this = *this * s; }
    constexpr PVRTVec3& operator*=(const PVRTVec3& o) { return *this = *this * o; }
    constexpr PVRTVec3& operator/=(float s) { return *this = *this / s; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float dot(const PVRTVec3& o) const { return x * o.x + y * o.y + z * o.z; }
};

// w takes part in the arithmetic and in length like the other three components; nothing here
// divides by it or treats it as a homogeneous coordinate.
struct PVRTVec4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr PVRTVec4() = default;
    constexpr PVRTVec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr PVRTVec4(const PVRTVec3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

    constexpr PVRTVec4 operator+(const PVRTVec4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr PVRTVec4 operator-(const PVRTVec4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr PVRTVec4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr PVRTVec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr PVRTVec4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr PVRTVec4 operator*(const PVRTVec4& o) const { return {x * o.x, y * o.y, z * o.z, w * o.w}; }
    constexpr PVRTVec4& operator+=(const PVRTVec4& o) { return *this = *this + o; }
    constexpr PVRTVec4& operator-=(const PVRTVec4& o) { return *this = *this - o; }
    constexpr PVRTVec4& operator*=(float s) { return *this = *this * s; }
    constexpr PVRTVec4& operator*=(const PVRTVec4& o) { return *this = *this * o; }
    constexpr PVRTVec4& operator/=(float s) { return *this = *this / s; }
    float length() const { return std::sqrt(x * x + y * y + z * z + w * w); }
};

// Defined down here because it reads v.x and v.y, which needs the full PVRTVec3.
constexpr PVRTVec2::PVRTVec2(const PVRTVec3& v) : x(v.x), y(v.y) {}

// Lets the factor stand on the left; it hands over to the member operator, so both orders give the
// same result.
constexpr PVRTVec2 operator*(float s, const PVRTVec2& v) {
    return v * s;
}
constexpr PVRTVec3 operator*(float s, const PVRTVec3& v) {
    return v * s;
}
constexpr PVRTVec4 operator*(float s, const PVRTVec4& v) {
    return v * s;
}

// Euclidean distance between two points (distances between objects).
inline float Distance(const PVRTVec2& a, const PVRTVec2& b) {
    return (a - b).length();
}
// The sign of the difference is lost in the squares, so a and b can be swapped.
inline float Distance(const PVRTVec3& a, const PVRTVec3& b) {
    return (a - b).length();
}

// Exact float comparison, no tolerance: a NaN component makes two vectors unequal.
struct CXPVRTVec2 {
    float x = 0, y = 0;
    constexpr CXPVRTVec2(float x_, float y_) : x(x_), y(y_) {}
    // Explicit, so a plain vector does not turn into a wrapper unasked.
    constexpr explicit CXPVRTVec2(const PVRTVec2& v) : x(v.x), y(v.y) {}
    // 0 and -0 count as equal, while two neighbouring float values do not.
    constexpr bool operator==(const CXPVRTVec2& o) const { return x == o.x && y == o.y; }
    // Negates == rather than testing each component, so with a NaN it gives true, even for a
    // vector against itself.
    constexpr bool operator!=(const CXPVRTVec2& o) const { return !(*this == o); }
    // Wraps the plain vector and hands over to the == between wrappers; the != below comes back
    // through here.
    constexpr bool operator==(const PVRTVec2& o) const { return *this == CXPVRTVec2(o); }
    constexpr bool operator!=(const PVRTVec2& o) const { return !(*this == o); }
};

// The same rules for three components: points with equal x and y but another depth differ.
struct CXPVRTVec3 {
    float x = 0, y = 0, z = 0;
    constexpr CXPVRTVec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr explicit CXPVRTVec3(const PVRTVec3& v) : x(v.x), y(v.y), z(v.z) {}
    constexpr bool operator==(const CXPVRTVec3& o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr bool operator!=(const CXPVRTVec3& o) const { return !(*this == o); }
    constexpr bool operator==(const PVRTVec3& o) const { return *this == CXPVRTVec3(o); }
    constexpr bool operator!=(const PVRTVec3& o) const { return !(*this == o); }
};

// w must match as well: (1, 2, 3, 0) and (1, 2, 3, 1) differ.
struct CXPVRTVec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr CXPVRTVec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr explicit CXPVRTVec4(const PVRTVec4& v) : x(v.x), y(v.y), z(v.z), w(v.w) {}
    constexpr bool operator==(const CXPVRTVec4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    constexpr bool operator!=(const CXPVRTVec4& o) const { return !(*this == o); }
    constexpr bool operator==(const PVRTVec4& o) const { return *this == CXPVRTVec4(o); }
    constexpr bool operator!=(const PVRTVec4& o) const { return !(*this == o); }
};
