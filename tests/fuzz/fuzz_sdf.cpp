// The sprite-file reader on any plain file bytes: read whole without a bitmap, then limited to two
// motions with one (module sources are clamped differently), every record read back each time.
#include "FuzzSupport.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"

#include <climits>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > INT_MAX) return 0;
    _MyBitmap bitmap;
    for (const auto& [pBitmap, maxMotions] : {std::pair<_MyBitmap*, int>{nullptr, 0}, {&bitmap, 2}}) {
        VXSPRITE sprite;
        sprite.SetDefaults();
        sprite.pBitmap = pBitmap;
        if (CXTextureLoader::ParseSDF(data, int(size), &sprite, "fuzz.sdf", maxMotions)) fuzz::ReadWholeSprite(sprite);
        CXSprite::ReleaseSDFData(sprite);
    }
    return 0;
}
