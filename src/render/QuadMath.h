// Corner arithmetic on quads shared by the sprite and picture drawing.
#pragma once

#include "render/tpoint.h"

#include <cmath>

namespace quad {

inline constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Turns the corners by degrees (clockwise on the y-down screen) about (cx, cy).
inline void Rotate(tpoint& q, float degrees, float cx, float cy) {
    const float a = degrees * kDegToRad;
    const float c = std::cos(a), s = std::sin(a);
    for (tvertex& v : q.v) {
        const float px = v.x - cx, py = v.y - cy;
        v.x = cx + px * c - py * s;
        v.y = cy + px * s + py * c;
    }
}

// A tilt seen flat: the corners' y (or x) pulled towards cy (cx) by the tilt's cosine.
inline void SquashY(tpoint& q, float cosine, float cy) {
    for (tvertex& v : q.v)
        v.y = cy + cosine * (v.y - cy);
}
inline void SquashX(tpoint& q, float cosine, float cx) {
    for (tvertex& v : q.v)
        v.x = cx + cosine * (v.x - cx);
}

} // namespace quad
