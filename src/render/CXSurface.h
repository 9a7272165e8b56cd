// The fixed 1136 x 640 virtual screen: y-flip between game and engine coordinates, scissor clip, percent dice.
#pragma once

#include "render/PVRTVec.h"
#include "render/tpoint.h"

class CXSurface {
public:
    // Width and height of the virtual screen.
    static PVRTVec2 m_vSize;

    // Game (y down) <-> engine (y up): y := 640 - y. The conversion is its own inverse.
    static void OnLandScape(tpoint* quad);
    static void OnLandScape(float& x, float& y);
    static void OnLandScape(PVRTVec2& point);

    // rect = (x, y, width, height) in game coordinates, y at the top edge. An empty rect does nothing.
    // Clips do not nest: an inner end switches clipping off altogether.
    static void OnBeginClip(const PVRTVec4& rect);
    static void OnEndClip(const PVRTVec4& rect);

    // Percent dice on the C generator: roll (rand() mod range) scaled by min(chance, 1); true when below chance.
    // Writes the rolled value to *value when given; a chance <= 0 returns false without rolling.
    static bool IsRandom(float range, float chance, float* value = nullptr);
    // Band dice: v = fmod(rand(), range); true when low <= v < high.
    static bool IsRandom(float range, float low, float high, float* value);
};
