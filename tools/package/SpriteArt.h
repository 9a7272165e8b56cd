// The plain generated art of the demo package: a sprite file and its texture for each manifest entry.
#pragma once

#include "PackageManifest.h"
#include "PixelCanvas.h"
#include "formats/SdfWriter.h"

namespace demo {

// Motion ranges of a unit sprite: 0-7 standing, walking, running and jumping; 8-31 and 47-63
// attacks (attack box 0 on frames 2 and 3); 32-46 hits, knock-downs and dying.
constexpr int c_iUnitMotions = 64;
bool IsUnitAttackMotion(int motion);

// Motions and frames per motion of each art kind.
struct ArtShape {
    int motions;
    int frames;
};
ArtShape GetArtShape(EArt art, int motion);
int GetArtMotionCount(EArt art);
const char* GetArtName(EArt art);

formats::SdfFile MakeSpriteFile(const SpriteEntry& entry);
PixelCanvas MakeSpriteTexture(const SpriteEntry& entry);
PixelCanvas MakeTexture(const TextureEntry& entry);

} // namespace demo
