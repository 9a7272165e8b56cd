// The shared steps of the item effects of both sides: the side's words, the objects an effect creates,
// the unit refresh and the floating texts.
#pragma once

#include "render/PVRTVec.h"

#include <cstdint>
#include <vector>

class CXObj;
class CXPlayer;
class CXFx;
class CXBox;
class CXShoot;
class CXGameUIItem;

namespace item_fx {

// What differs between the player's and the enemy's use of one item type.
struct XSide {
    int iSide;          // 0 player, 1 enemy
    int iOwnGroup;      // own units
    int iFoeGroup;      // the opponent's units
    int iFoeShots;      // the opponent's shots
    int iOwnBases[3];   // the own sides, in the order their first base is looked for
    int iFoeBases[3];
    int iShotType;      // 425 player shots, 426 enemy shots
    bool bTexts;        // floating texts and their sounds (player only)
    const char* szPrefix; // "" or "e": enemy shot names and log lines
};
const XSide& PlayerSide();
const XSide& EnemySide();

// One created effect: sprite (an append sprite, or a battle sheet), motion, scale, offsets, lifetime, fade,
// name and sound.
struct XFxRow {
    int iSprite;       // append sprite id; a battle sheet when bSheet; 0: the caller sets the sprite
    bool bSheet;
    int iMotion;
    float fScale;      // absolute, or a factor of the unit's scale when bUnitScale
    bool bUnitScale;
    float fUp;         // offset up, in unit heights
    float fDepth;      // depth offset
    int iLife;         // frames (0: ends with its animation)
    int iFade;         // 19: fades in and out
    const char* szName; // null: unnamed
    int iWave;         // sound played on the effect (SetPlayWave 36, -1, 0, 3, -1), 0 none
    bool bKept;        // follows the unit
};
enum EFx {
    FX_HEAL_ICON,
    FX_RAGE_ICON,
    FX_AURA,
    FX_RAGE_FLOAT,
    FX_SHIELD_BUBBLE,
    FX_ICE_FAN_SHIELD,
    FX_ICE_BLOCK,
    FX_ICE_FAN_FREEZE,
    FX_SPIRIT_FACE,
    FX_GHOST,
    FX_SURPRISE,
    FX_STIM_AURA,
    FX_BASE_SHIELD_ICON,
    FX_COUNT
};
const XFxRow& FxRow(int fx);
// Makes an effect of a row on an object (position, target, owner and follow link, scale, offsets).
CXFx* MakeFx(int fx, CXPlayer* on);
// The size factors and height offset of a shield bubble by unit type.
struct XBubbleSize {
    PVRTVec3 vFactor;
    float fUpH;   // offset up in unit heights
    float fExtra; // further up in points
};
XBubbleSize BubbleSize(int unitType);

// Units of a group that take part (a snapshot; removed, finished and HP-less objects skipped).
std::vector<CXPlayer*> Units(int group);
// Effects of a name id whose target is in a group (-1 any) or is one object.
std::vector<CXFx*> EffectsNamed(int nameID, int group, const CXObj* target = nullptr);

// The hit-stun counter cleared, a frozen unit's thaw request, a guard of kind 60 cleared.
void Refresh(CXPlayer* p);
// A frozen unit thawed by a shield or freeze payment: its ice block goes and shatters.
void Thaw(CXFx* ice);
// The rising text over a unit while the item manager's budget allows; counts the unit either way.
// Returns whether it was shown.
bool FloatText(CXPlayer* p, int table, int line, float size = 48);
// HP x factor held within 0..full (double: 64-bit HP above 2^24 keeps its digits).
int64_t ScaledHP(int64_t hp, int64_t full, double add, double factor);

// The camera follows an object: target and main slot 0, zoom reset, a camera step.
void CameraFollow(CXObj* obj);
// The first existing base of a list of sides.
CXBox* FirstBase(const int (&sides)[3]);
// A base glows: phase 0 and the glow pair.
void Glow(CXPlayer* p, int frames);
// rand() mod w, w below 1 counting as 1 (the draw stays).
int RandMod(int w);

} // namespace item_fx
