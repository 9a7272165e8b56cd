// Animated sprite drawing: advances a sprite's running frame by its delays.
#pragma once

#include "render/PVRTVec.h"

struct VXSPRITE;
struct XRenderDESC;

class CXDraw2D {
public:
    // Draws the sprite's running frame of desc's motion (written into desc->iCurFrame) and advances it
    // every trunc(speed x delay) ticks; speed 0 counts as 1.
    static void DrawSpriteAnimation(VXSPRITE* sprite, PVRTVec3 pos, PVRTVec3 rot, PVRTVec3 scale, XRenderDESC* desc,
                                    int tick, float speed);
};
