// A cheap bound on the body-box test of two actors: every world body box of an actor spans, along x,
// within its x plus or minus the reach below (either facing, any sign of the box numbers), so a pair
// farther apart than their two reaches cannot touch. The room added covers float rounding of the box
// corners, so the bound never rejects a pair the full test would accept.
#pragma once

#include "battle/core/CXPlayer.h"

#include <algorithm>
#include <cmath>

inline float GetBodyReachX(const CXPlayer& p) {
    float r = 0;
    for (const PVRTVec4& b : p.m_vBodyBox)
        r = std::max(r, std::fabs(b.x) + std::fabs(b.z));
    return r;
}

inline bool IsBodyApartX(float x1, float r1, float x2, float r2) {
    const float fRoom = 1.0f + 1e-4f * (std::fabs(x1) + std::fabs(x2) + r1 + r2);
    return std::fabs(x2 - x1) > r1 + r2 + fRoom;
}
