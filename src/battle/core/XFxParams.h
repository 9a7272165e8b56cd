// The settings that a creation event gives a new effect object; the effect class reads them as it starts.
#pragma once

#include "render/PVRTVec.h"

#include <string>

struct XFxParams {
    int iLifeTick = 0;      // 0 = no life limit
    int bHoldLastFrame = 0; // at the end of its motion the effect holds the last frame (else it restarts)
    int bEndWithMotion = 1; // the effect ends when its motion ends
    int iDeleteAlpha = 0;   // fade mode of SetDeleteAlpha (0 = none)
    int bAnimationOff = 0;  // the motion does not step
    int bJitter = 0;        // the scale jitter was applied
    std::string strText;    // the text of a number or label effect
    float fFontSize = 0;
    float fFontSizeBase = 0;
    int iFontMotion = 0; // 1 pop, 2 grow
    int iFontID = 0;     // -999 bold outlined system font, -1000 outlined
    PVRTVec3 vFontColor;
    PVRTVec3 vMove;  // per-tick movement
    float fSpin = 0; // degrees per tick
};
