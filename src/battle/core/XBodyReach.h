// A cheap bound on the body-box test of two actors: every world body box of an actor spans, along x,
// within its x plus or minus the reach below (either facing, any sign of the box numbers), so a pair
// farther apart than their two reaches cannot touch. The room added covers float rounding of the box
// corners, so the bound never rejects a pair the full test would accept.
#pragma once

#include "battle/core/CXPlayer.h"
#include "render/VXSPRITE.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

// Also bounds the attack boxes, laid out by the same rule.
template <size_t N>
inline float BodyReachX(const PVRTVec4 (&boxes)[N]) {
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

// The frame an actor shows (null when its motion or frame is out of its sheet). Inline, as the scans ask it
// of every candidate through the body extent below.
inline const VXSPRITEFRAME* CurrentFrameOf(const CXPlayer& p) {
    const VXSPRITE* s = p.m_pXSprite;
    if (!s || !s->pMotion) return nullptr;
    const int m = p.GetMotion(), f = p.GetFrame();
    if (m < 0 || m >= s->nSprCount) return nullptr;
    const VXSPRITEMOTION& mo = s->pMotion[m];
    if (!mo.pFrame || f < 0 || f >= mo.nFrameCount) return nullptr;
    return &mo.pFrame[f];
}

// GetBoxCollide(-1): the widest right edge of the body boxes of the frame shown, scaled. Scaling by |sx| keeps
// the order of the edges, so the widest edge scaled is the widest scaled edge; an empty edge (0) never
// widens it, and a scale that is not a number leaves it at 0 as the comparison would.
inline float BodyExtentX(const CXPlayer& p) {
    if (p.IsDeactive()) return 0;
    const VXSPRITEFRAME* f = CurrentFrameOf(p);
    if (!f) return 0;
    const int m = std::max({std::abs(f->rcBoxRight[2]), std::abs(f->rcBoxRight[3]), std::abs(f->rcBoxRight[4])});
    const float e = std::fabs(p.m_vScale.x) * static_cast<float>(m);
    return e > 0 ? e : 0;
}

// A bound of BodyExtentX over every frame of the motion shown (its frame may change, its bound holds), or a
// negative number when the motion carries no bound. Cheaper than the extent: no frame is read.
inline float BodyExtentBoundX(const CXPlayer& p) {
    if (p.IsDeactive()) return 0;
    const VXSPRITE* s = p.m_pXSprite;
    if (!s || !s->pMotion) return 0;
    const int m = p.GetMotion();
    if (m < 0 || m >= s->nSprCount) return 0;
    const VXSPRITEMOTION& mo = s->pMotion[m];
    if (!mo.pFrame) return 0;
    if (mo.iBodyEdgeBound <= 0) return -1;
    return std::fabs(p.m_vScale.x) * static_cast<float>(mo.iBodyEdgeBound - 1);
}

// Whether an actor at x2 whose body edge reaches at most fReach toward x1 stays farther than fLimit from x1
// along x, whatever the edge: the room covers float rounding of the edge and of the distance.
inline bool IsFartherThanX(float x1, float x2, float fReach, float fLimit) {
    const float fRoom = 1.0f + 1e-4f * (std::fabs(x1) + std::fabs(x2) + fReach + std::fabs(fLimit));
    return std::fabs(x2 - x1) > fLimit + fReach + fRoom;
}

// Whether the behind test (SetTargetBackwardSide without the frame offset) of o by p, with p's body radius
// fRadius, surely answers "not behind": it answers behind only for a candidate on p's back side while the
// radius sum is not negative (neither radius is where neither scale is), so a candidate ahead is left out of
// it, and of its own radius, which reads its frame.
inline bool IsAheadOfBehindTest(const CXPlayer& p, const CXPlayer& o, float fRadius) {
    const float dx = p.m_vTransform.x - o.m_vTransform.x;
    return (p.IsFlip() ? dx >= 0 : dx <= 0) && fRadius >= 0 && o.m_vScale.x >= 0;
}

// Types that turn while they walk or attack: the behind test answers "not behind" whatever the other.
inline bool IsNeverBehind(const CXPlayer& p) {
    const int m = p.GetMotion();
    const int t = p.m_iType;
    return (((t >= 187 && t <= 191) || t == 114) && (m == 1 || m == 10)) ||
           (t == 21 && (m == 1 || (m >= 10 && m <= 12)));
}

// Where the behind test puts a candidate behind a unit of group 9 or 10: on its back side (that of larger x
// when it is flipped), beyond fRadii times the sum of the two radii (3 or 4 by its group and facing).
struct XBehindSide {
    bool bLarger = false;
    float fRadii = 0;
};

inline XBehindSide BehindSideOf(const CXPlayer& p) {
    const bool bFlip = p.IsFlip() != 0;
    return {bFlip, (p.m_iGroup == 9) != bFlip ? 3.0f : 4.0f};
}
