// In-memory sprite records: a sprite's motions, their frames and the frames' modules.
#pragma once

struct _MyBitmap;

struct VXSPRITEMODULE {
    int iSrcX1, iSrcY1, iSrcX2, iSrcY2;
    int iDstX, iDstY;
    int iRotate;
    int iTiltX, iTiltY;
    int iSkew;
    int bFlipV, bFlipH;
    int iCode;
    int iScaleW, iScaleH; // percent added to 100
    int iPivotX, iPivotY;
};

struct VXSPRITEFRAME {
    int iOffsetX, iOffsetY;
    int iMirror;
    int iRotate;
    int iSkew;
    int iModuleStart, iModuleEnd;
    int iPivotX, iPivotY;
    int iScale;
    int iExtra;
    // Slot 6 of left/right also carries the x/y tilt, slot 7 of left the delay percent.
    int rcBoxLeft[8], rcBoxTop[8], rcBoxRight[8], rcBoxBottom[8];
    int nModuleCount;
    VXSPRITEMODULE* pModule;

    void Reset();
};

struct VXSPRITEMOTION {
    int nFrameCount;
    float fDelay;
    VXSPRITEFRAME* pFrame;
    // The widest |right edge| of body boxes 2-4 over the motion's frames, plus one, as the loader read
    // them; 0 when not known (a motion made by hand). It travels with the frames, as borrowers share both.
    int iBodyEdgeBound = 0;
    // The widest |right - left| of body boxes 2-4 over the frames, plus one; 0 when not known.
    int iBodyWidthBound = 0;
};

struct VXSPRITE {
    int iID;
    VXSPRITEMOTION* pMotion;
    int nSprCount;
    _MyBitmap* pBitmap;
    int iCurFrame;
    int iAlignScale;
    int iKey;
    int bLoaded;
    int bKeepBitmap;
    int iShare; // 0 owns motions and bitmap, 1 borrows both, 2 borrows motions and shares the texture
    char* pFileName;

    // A free-standing record; the other fields keep their values, so start from a zeroed record.
    void Set(_MyBitmap* bitmap, int key);
    // The bank's defaults: id -1, nothing loaded, align 100.
    void SetDefaults();
};
