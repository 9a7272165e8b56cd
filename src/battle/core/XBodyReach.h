// A cheap bound on the body-box test of two actors: every world body box of an actor spans, along x,
// within its x plus or minus the reach below (either facing, any sign of the box numbers), so a pair
// farther apart than their two reaches cannot touch. The room added covers float rounding of the box
// corners, so the bound never rejects a pair the full test would accept.
#pragma once

#include "battle/core/CXPlayer.h"

#include <algorithm>
#include <cmath>

inline float BodyReachX(const PVRTVec4 (&boxes)[3]) {
    float r = 0;
    for (const PVRTVec4& b : boxes)
        r = std::max(r, std::fabs(b.x) + std::fabs(b.z));
    return r;
}

// Kept with the boxes by SetBoxCollide, so the scans read one word a candidate.
inline float GetBodyReachX(const CXPlayer& p) {
    return p.m_fBodyReachX;
}

inline bool IsBodyApartX(float x1, float r1, float x2, float r2) {
    const float fRoom = 1.0f + 1e-4f * (std::fabs(x1) + std::fabs(x2) + r1 + r2);
    return std::fabs(x2 - x1) > r1 + r2 + fRoom;
}
