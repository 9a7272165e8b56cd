// The drag scroll of the lobby's older list managers: finger drags move the list, a release above the
// dead zone lets it coast, and the offset is held between the list's bounds.
#pragma once

#include "render/PVRTVec.h"

struct XListScroll {
    float fOffset = 0;
    float fHold = 0;     // frames since the last drag; the drag ends after three
    float fVelocity = 0;
    float fCoasting = 0; // 0 or 1

    // One frame over the touch area (x, y, width, height) of a list of `items` rows of `rowHeight`.
    void OnMove(PVRTVec4 area, float rowHeight, int items);
};
