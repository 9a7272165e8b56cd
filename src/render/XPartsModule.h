// One part replacement of a draw descriptor: a module matched by its source position, drawn differently.
#pragma once

#include "render/PVRTVec.h"

struct _MyBitmap;

struct XPartsModule {
    PVRTVec2 vSrcPos;             // matched against a module's source x1, y1 within 0.0001
    _MyBitmap* pBitmap = nullptr; // drawn instead of the sprite's bitmap; not owned
    int iReserved[3] = {};
    int bDisable = 0;
    float fScaleX = 0; // widens about the module centre (0 = none)
    float fScaleY = 0; // grows upwards from the bottom edge (0 = none)
    int iBlend = 0;    // blend mode of the matched module (0 = none), with vColor and fAlpha
    PVRTVec4 vColor;
    float fAlpha = 255;
    PVRTVec2 vSrcReplace;     // replacement source position, with vSrcReplaceSize
    PVRTVec2 vSrcReplaceSize; // width not 0: draw from vSrcReplace with this size, moved by vDstOffset
    int vDstOffset[2] = {};
    int iReservedEx = 0;
};
