// Frees the scene's own sprites: bitmap by its sharing mode, then the sprite data.
#pragma once

#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"

#include <vector>

namespace scene_sprites {

inline void FreeSprite(VXSPRITE*& sprite) {
    if (!sprite) return;
    CXTextureLoader::FreeMyBitmap(sprite);
    CXSprite::ReleaseSDF(sprite);
    sprite = nullptr;
}

inline void FreeList(std::vector<VXSPRITE*>& list) {
    for (VXSPRITE*& s : list)
        FreeSprite(s);
    list.clear();
}

} // namespace scene_sprites
