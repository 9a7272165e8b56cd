// Stateless contact tests: rectangle overlap, oriented rectangles by separating axes, distances and rings.
#pragma once

#include "render/PVRTVec.h"

class CXObj;

// An oriented rectangle: centre, size, two spare words and the rotation in degrees.
struct XRectOBB {
    float fX = 0, fY = 0, fZ = 0;
    float fWidth = 0, fHeight = 0, fDepth = 0;
    float fReserved[2] = {};
    float fAngle = 0;
};

class CXCollide {
public:
    // Rectangles are (left, top, width, height); edges that only touch overlap; a zero size never does.
    static int IsRect2D(PVRTVec4 a, PVRTVec4 b);
    static int IsRect2D(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2);
    // Oriented overlap; rectangles that only touch are apart.
    static int IsRect2D(const XRectOBB* a, const XRectOBB* b);
    static int IsRectOBB(const CXObj* o1, float x1, float y1, float w1, float h1, const CXObj* o2, float x2, float y2,
                         float w2, float h2);
    static int IsLength2D(PVRTVec2 p, PVRTVec2 q, float fLength);
    static int IsLength3D(PVRTVec3 p, PVRTVec3 q, float fLength);
    static int IsDistance(PVRTVec3 p, PVRTVec3 q, float fMin, float fMax);
    // Inline: the attack scan asks it for every attack of every candidate in view.
    static int IsDistanceX(PVRTVec3 p, PVRTVec3 q, float fMin, float fMax) {
        const float dx = p.x - q.x;
        return Ring(dx * dx, fMin, fMax);
    }

private:
    // A squared distance inside the ring [fMin, fMax); fMin above fMax means "at least fMin"; (0, 0) never.
    static int Ring(float s, float fMin, float fMax) {
        if (fMin == 0 && fMax == 0) return 0;
        if (fMin < fMax) return (fMin * fMin <= s && s < fMax * fMax) ? 1 : 0;
        return s >= fMin * fMin ? 1 : 0;
    }
};
