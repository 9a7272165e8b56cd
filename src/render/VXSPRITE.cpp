// Set-up of free-standing sprite records.
#include "render/VXSPRITE.h"

#include <cstring>

// Fills records by clearing bytes or setting fields; pointers held before are overwritten without
// being freed, so release what they own first.
void VXSPRITEFRAME::Reset() {
    std::memset(this, 0, sizeof(*this));
}

void VXSPRITE::Set(_MyBitmap* bitmap, int key) {
    iID = -1;
    nSprCount = 0;
    pBitmap = bitmap;
    iCurFrame = 0;
    iKey = key;
}

void VXSPRITE::SetDefaults() {
    std::memset(this, 0, sizeof(*this));
    iID = -1;
    iAlignScale = 100;
}
