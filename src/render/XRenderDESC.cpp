// The part list of a draw descriptor.
#include "render/XRenderDESC.h"

// Grows the part array by exactly one per append and copies the old parts over, so pointers into
// it go stale; Release frees it and leaves an empty list ready for new appends.
void XRenderDESC::AppendModule(PVRTVec2 srcPos, _MyBitmap* bitmap, XPartsModule* /*part*/) {
    auto* parts = new XPartsModule[iPartsModuleCount + 1];
    for (int i = 0; i < iPartsModuleCount; ++i)
        parts[i] = pPartsModule[i];
    parts[iPartsModuleCount].vSrcPos = srcPos;
    parts[iPartsModuleCount].pBitmap = bitmap;
    delete[] pPartsModule;
    pPartsModule = parts;
    ++iPartsModuleCount;
}

void XRenderDESC::Release() {
    delete[] pPartsModule;
    pPartsModule = nullptr;
    iPartsModuleCount = 0;
}
