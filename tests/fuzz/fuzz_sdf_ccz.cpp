// The sprite-file loader on a compressed sprite file of any bytes (a stream that does not inflate is
// read as it is), through the file lookup the game uses.
#include "FuzzSupport.h"
#include "platform/FileUtils.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::files::SetSearchPaths({fuzz::ScratchDir()});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteScratchFile("sprite.sdf.ccz", data, size);
    VXSPRITE sprite;
    sprite.SetDefaults();
    if (CXTextureLoader::SDF("sprite", &sprite, 1, 0)) fuzz::ReadWholeSprite(sprite);
    CXSprite::ReleaseSDFData(sprite);
    return 0;
}
