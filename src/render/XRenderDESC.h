// The draw descriptor: motion and frame, flip, blend mode and colours, part replacements, texel tweaks.
#pragma once

#include "render/PVRTVec.h"
#include "render/XPartsModule.h"

struct _MyBitmap;

struct XRenderDESC {
    XRenderDESC() = default;

    // Appends one part with that source position and bitmap, alpha 255, the rest 0; part is not read.
    void AppendModule(PVRTVec2 srcPos, _MyBitmap* bitmap, XPartsModule* part);
    // Frees the part array; copies of a descriptor share it, so exactly one owner calls this.
    void Release();

    int iCurMotion = 0;
    int iCurFrame = 0;
    int bFlip = 0;
    int iBlend = 0;
    int iBlendEx = 0; // override blend mode; 0 = none
    float fAlpha = 255;
    int bProjection = 0;
    float fProjectionZ = 0;
    PVRTVec4 vColor;
    PVRTVec4 vColor2; // effect colour of effect selectors 0 and 95
    PVRTVec4 vColor3; // colour of draw code 11: alpha < 0 hides, 0 draws white
    XPartsModule* pPartsModule = nullptr;
    int iPartsModuleCount = 0;
    int iPartsBlend = 0;
    int bPartsOnly = 0;
    _MyBitmap* pBitmap = nullptr; // replaces the sprite's bitmap; not owned
    PVRTVec2 vUVExpand;
    PVRTVec2 vSrcOffset;
    PVRTVec2 vSrcSize;
    int bRotatePivot = 0;
    int bRotateModules = 0;
    PVRTVec2 vPivotOffset;
    PVRTVec2 vProjectionOffset;
    int iEffect = 0;
    int iGeometry = 0; // 0 flat with cosine tilts, 1 rotation in space, other: no frame rotation or tilts
    int iReserved[32] = {};
    int iPass = 0; // 20: draw codes 2000..3999 are skipped
    // 0..1: red, green and blue of every drawn quad are scaled by 1 - this (a dying figure's shade), in
    // its own pass and blend, so a shaded figure batches with the rest; 0 = none.
    float fDarken = 0;
};
