// The drag-and-coast scrolling of the lobby windows' vertical lists (the gift list, the quest lists): one
// frame over the frame's touches, with each list's own area and numbers.
#pragma once

#include "render/PVRTVec.h"
#include "ui/battle/CXGameUIScene.h"

class CXMouse;

namespace list_scroll {

struct XListScrollRule {
    PVRTVec4 vArea;      // x, y, width, height of the touch area
    float fDragFactor;   // speed per point the finger moves
    float fDeadZone;     // a speed at most this moves nothing and ends no coast
    float fRowStep;      // height of a row
    float fTop;          // the highest offset
    bool bMoveEndsCoast; // a move stops a coast still running
};

void Scroll(CXGameUIScene::XListScroll& s, const CXMouse& mouse, int rows, const XListScrollRule& rule);

} // namespace list_scroll
