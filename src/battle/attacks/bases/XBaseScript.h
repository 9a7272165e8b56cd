// The base attack scripts as data: per base type one row of sounds, set-up words, shots and effects, played
// by one step (CXBaseScripts::Run) over the motion and frame the base is in.
#pragma once

#include <cstdint>
#include <span>

class CXPlayer;
class CXShoot;

// A sound at a frame of a motion (SetPlayWave(wave, frame, tick, limit, volume)); fFxShare > 0 plays it at
// that share of the effect volume instead of the default.
struct XBaseSound {
    int iWave;
    int iFrame;
    int iTick = 0;
    int iLimit = 3;
    float fFxShare = 0;
};

enum class EBaseSprite : uint8_t { Own, Sheet85 };
// How a shot is aimed after its recipe: not at all, at the target, or at its upper body.
enum class EBaseAim : uint8_t { None, Target, TargetHigh };

// One effect (type 619 with the base's sprite).
struct XBaseFxRow {
    int iMotion;
    float dx = 0, dy = 0;       // forward-signed, times the base's scale
    float fDepth = 0.15f;
    int64_t iLife = 0;
    int bFrameHold = 1, bMotionEnd = 1;
    int bDeleteAlpha = 1;
    int iFade = 0;              // 0 none, 1 SetInitialAlpha(19) + SetDeleteAlpha(19), 2 SetDeleteAlpha(19)
    int iGroup = 0;             // 0: the factory's group
    bool bFlipOther = false;    // faces the other way
    bool bNoHit = false;        // m_bAttack and m_bLanding cleared
    float dxA = 0;              // x offset grows by dxA x frame
};

// One shot of the shot table. Offsets and speeds are forward-signed; x offset = dxA x frame + dxB.
struct XBaseShotRow {
    int iFirst, iLast;          // frames
    int iFrameStep = 1;         // 2: every second frame
    bool bTwoTicks = true;      // ticks 0 and 1 of each frame (else tick 0 only)
    int iSoundNow = -1;         // a sound played with each shot
    EBaseSprite eSprite = EBaseSprite::Own;
    int iMotion = 22;
    float dxA = 0, dxB = 200, dy = -50;
    bool bOffsetScaled = true;  // the offset is times the base's scale
    float fSpeedX = 50;
    bool bKeepSpeedY = false;   // the shot keeps the vertical speed it was made with
    float fSpeedY = 35;
    int iSlopeFrom = -1;        // >= 0: vertical speed 35 - 6 ((frame + tick - from) mod 5)
    bool bDepthSpread = true;   // depth + sc x (rand() % 60 - 30)
    float fScale = 1;
    float fAPFactor = 1;
    int iRate = 6;
    const char* szName = "Enemy21_Shoot01";
    int64_t iLife = 60;
    int bFrameHold = 1, bMotionEnd = 0;
    int bCollide = 1;
    int bLandingShake = 1;
    int iHitType = 2;
    float fAbilityRate = 5;     // the near rule's rate; 0: the rule is not applied
    EBaseAim eAim = EBaseAim::None;
    bool bGroundBurst = false;  // 543's ground burst: the base's parent, no range, side or near rule
    bool bVariantZero = false;  // m_iShootVariant = 0
    const XBaseFxRow* pFlash = nullptr; // the effect made with each shot
};

// What a motion of a base does: its sounds, whether it raises the attack words (and stops, and doubles the
// force word), and the shot rows it fires.
struct XBaseMotion {
    int iMotion;
    std::span<const XBaseSound> sounds = {};
    bool bSetUp = false;
    bool bStops = false;
    bool bDouble = false;
    std::span<const XBaseShotRow> shots = {};
};

struct XBaseScript {
    int iType;
    int iWalkSound;             // -1: none
    bool bNeedsActive = true;   // 548 runs while inactive
    bool bWalkDust = false;     // 541, 542, 543
    bool bWalkAttack = false;   // 541, 550-552: walking raises the attack words; the double word drops each call
    std::span<const XBaseMotion> motions = {};
};

class CXBaseScripts {
public:
    // The row of a base type (541-552), null for any other.
    static const XBaseScript* Get(int iType);
    // One tick of a base's script.
    static void Run(CXPlayer& b, const XBaseScript& sc);
    // The side a base fires for (9 or 10; 0 when it is not a base box).
    static int GetBaseGroup(const CXPlayer& b);
    // One shot of a row on this tick; null when the factory makes none.
    static CXShoot* CreateShot(CXPlayer& b, const XBaseShotRow& row);
    // The type-specific steps: 545's idle glow, 547's sweep, 549's hold and throw.
    static void RunIdleGlow(CXPlayer& b);
    static void RunSweep(CXPlayer& b);
    static void RunHoldAndThrow(CXPlayer& b);
};
