// Frees the scene's own sprites: bitmap by its sharing mode, then the sprite data.
#pragma once

#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"

#include <string>
#include <vector>

namespace scene_sprites {

inline void FreeSprite(VXSPRITE*& sprite) {
    if (!sprite) return;
    CXTextureLoader::FreeMyBitmap(sprite);
    CXSprite::ReleaseSDF(sprite);
    sprite = nullptr;
}

// A sprite over the texture of that name with the id; null (nothing made) when the texture is missing.
inline VXSPRITE* NewSprite(const std::string& name, int id, bool bFrames) {
    _MyBitmap* texture = CXTextureLoader::Load(name, -1);
    if (!texture) return nullptr;
    auto* sprite = new VXSPRITE;
    sprite->SetDefaults();
    sprite->Set(texture, id);
    if (bFrames && CXTextureLoader::SDF(name, sprite, 0, 0)) sprite->bLoaded = 1;
    return sprite;
}

inline void FreeList(std::vector<VXSPRITE*>& list) {
    for (VXSPRITE*& s : list)
        FreeSprite(s);
    list.clear();
}

} // namespace scene_sprites
