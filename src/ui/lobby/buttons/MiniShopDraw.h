// Shared state and steps of one button's draw call (the face files and the label stage use them).
#pragma once

#include "render/CXRender2D.h"
#include "render/PVRTVec.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include <string>

struct CXGameUIBattleMiniShop::XDrawContext {
    std::string strDefault;   // text (15, 0): the menu buttons' default caption
    bool bPauseMenu = false;  // asked once at the start of the step
    XRenderDESC desc;         // the working copy of the face descriptor
    PVRTVec3 pos;             // x, y, z
    PVRTVec3 scale;           // the face scale, pressed scaling included
    float s = 1;              // grows to 1.1 while pressed
    bool bOutOfView = false;  // hero entries: their labels are left out
    PVRTVec4 clip;            // the rectangle the labels clip to (zero: none)
    PVRTVec3 labelColour{1, 1, 1};
    float c = 1;              // caption colour of a grey state
    XActionValues action;     // the action buttons' values of the selected entry
};

namespace minishop {

constexpr int kFontNormal = -1000, kFontBold = -999, kFontBoldPlain = -998, kFontPlain = -997;
const PVRTVec3 kWhite(1, 1, 1);

// A descriptor as newly made: the motion and frame given, blend 0, alpha 255.
XRenderDESC FreshDesc(int motion = 0, int frame = 0);
// Blend mode 2 with the colour (v, v, v, 1), or with the colour given.
void Tint(XRenderDESC& desc, float v);
void Tint(XRenderDESC& desc, const PVRTVec4& colour);
// The frame of an animated motion at tick: tick / delay (0 counts as 1) mod the motion's frame count.
int AnimatedFrame(const VXSPRITE* sprite, int motion, long long tick);
void Text(int font, const std::string& text, float x, float y, float size, PVRTVec3 colour, int hAlign, int vAlign);
void Draw(VXSPRITE* sprite, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC desc, PVRTVec3 rot = PVRTVec3());

} // namespace minishop
