// The plain generated art of the demo package: a sprite file and its texture for each manifest entry.
#pragma once

#include "PackageManifest.h"
#include "PixelCanvas.h"
#include "formats/SdfWriter.h"

namespace demo {

// A unit sprite holds every motion id an actor can take (up to 515, the last attack id), since a
// motion past the sprite's count would show the last one. Attack motions carry attack box 0 on
// frames 2 to 4; hits (32-62) push back; lying motions fall over.
constexpr int c_iUnitMotions = 516;
bool IsUnitAttackMotion(int motion);
bool IsUnitHitMotion(int motion);
bool IsUnitLyingMotion(int motion);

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
