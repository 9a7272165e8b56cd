// Attack scripts as data: a script is a table of motion rows, each a list of frame events; one runner
// (CXAttackRunner) plays the row of the motion that runs on every logic tick.
#pragma once

#include "render/PVRTVec.h"

#include <cstdint>
#include <span>

class CXPlayer;
class CXShoot;
class CXFx;

// What one tick of a script works on; made fresh by the runner for every call.
struct XScriptCtx {
    CXPlayer& u;
    float s;           // facing sign: +1 facing +x, -1 facing -x
    CXPlayer* pTarget; // the attack target (slot 0), null without one
    int iMotion;
    // The frame, its tick and whether it ends, as the tick began: a step that moves the frame on does not
    // fire the next frame's events in the same tick.
    int iFrame = 0;
    int iTick = 0;
    bool bFrameEnd = false;
};

struct XScriptEvent;
struct XEnemyShotRow;
struct XThrowRow;
// A step of an event; false ends the script's tick (nothing after it runs).
using XScriptStep = bool (*)(XScriptCtx& c, const XScriptEvent& e);

// When an event runs within its frame.
enum class EScriptWhen : uint8_t {
    First, // the first tick of the frame (once a pass)
    Every, // every tick of the frame
    End,   // the frame's last tick
    Ticks, // ticks 0 .. iTicks of the frame
    Mask,  // the ticks whose bit is set in iTicks (bit 0 the first tick)
};

// A shot of the shot recipe. The defaults are those of the model volley; a row gives what differs.
struct XShotRow {
    int iMotion = 22;
    PVRTVec3 vOffset{};      // forward, up and depth offsets, times the unit's scale
    float fDepth = 0.15f;    // drawn this much in front of the unit
    float fSpeed = 43;       // forward speed, plus rand() % iSpeedRand when that is not 0
    int iSpeedRand = 7;
    float fRise = -5;        // vertical speed, minus rand() % iRiseRand when that is not 0
    int iRiseRand = 4;
    int64_t iLife = 40;
    int bFrameHold = 0;
    int bMotionEnd = 0;
    float fAPFactor = 1;     // of GetAbilitiesAP(unit, -1)
    int iHitRate = 6;        // n of GetBattleShootRateHP
    const char* szName = "Hero20_Shoot02";
    int iHitType = 0;
    float fMoveLength = 2000; // times the unit's scale
    int bReleaseFXMove = 0;
    int iShootMotion = -1;   // -1: the unit's motion
    int bDeactiveHit = 0;    // SetShootDeactiveHit(unit) after the set-up
    // Aim: 0 the recipe's aim at the unit's target, 1 the shot's own aim (SetShootToTarget()), 2 none.
    int iAim = 0;
    // Draws of a row that rolls its own numbers (speed, spread), in place of the speed steps.
    void (*fnCustom)(XScriptCtx& c, CXShoot& shot) = nullptr;
    float fScale = 1;        // of the unit's scale
    int bRotateDelta = 1;    // the sprite's angle follows the velocity
    int iBreakType = 1;      // the shot's m_iGhostKind: 1 a falling copy when the item rule takes it, 2 kept off by shields
    // Steps of a row after the aim (a late draw, a dormant set-up, its own aim).
    void (*fnAfter)(XScriptCtx& c, CXShoot& shot) = nullptr;
};

// An effect of the effect recipe.
struct XFxRow {
    int iType = 619;
    int iSprite = -1;        // -1: the unit's own sprite
    int iMotion = 0;
    PVRTVec3 vOffset{};      // forward, up, depth (lowered by fDepth)
    float fDepth = 0.15f;
    float fScale = 1;        // of the unit's scale
    PVRTVec3 vMove{};        // forward-signed velocity
    int64_t iLife = 0;
    int bFrameHold = 0;
    int bMotionEnd = 1;
    int iDeleteAlpha = -1;   // -1: no fade set
    const char* szName = nullptr;
    int bFollow = 0;         // follows the unit (slot 9)
    int bAttack = 0;
    void (*fnCustom)(XScriptCtx& c, CXFx& fx) = nullptr;
    int iGroup = 0;          // 0: the factory's group for the type
};

// One frame event: where and when it runs, and what: a block with its parameters, a shot or effect row,
// or a small named step.
struct XScriptEvent {
    int iFrame = -1; // -1: any frame
    EScriptWhen eWhen = EScriptWhen::First;
    XScriptStep fn = nullptr;
    float a = 0, b = 0, c = 0, d = 0;
    const int* pList = nullptr; // candidate motions, 0-terminated
    const XShotRow* pShot = nullptr;
    const XFxRow* pFx = nullptr;
    int iTicks = 0; // EScriptWhen::Ticks: the last tick; EScriptWhen::Mask: the tick bits
    const XEnemyShotRow* pEnemyShot = nullptr;
    const XThrowRow* pThrow = nullptr;
    int iLastFrame = -1; // not -1: the event runs on every frame from iFrame to this one
};

// The per-tick set-up of an attack motion: S standard, D dash, D0 dash standing still.
enum class EScriptSetUp : uint8_t { None, S, D, D0 };

struct XScriptSound {
    int iWave = -1; // -1: none
    int iFrame = 0;
};

struct XMotionRow {
    int iMotion;
    EScriptSetUp eSetUp;
    XScriptSound sounds[2];
    std::span<const XScriptEvent> events;
};

// The jump follow-up of motions 5, 8 and 9: drop distance, motions that wait for the fall, the tick-3 wait
// of motion 5, whether steered units skip 8 and 9, and whether motion 9 has it.
struct XJumpFollowUp {
    float fDrop;
    int iWait[3];
    bool bTick3Wait;
    bool bSteeredSkip;
    bool bMotion9;
    float fNear = 200;        // a queued attack starts at once within this distance
    bool bDropFrom3 = false;  // motion 5 drops a far queue from jump tick 3 on (not 5)
};
inline constexpr XJumpFollowUp c_JumpFollowUpA{200, {10, 15, 16}, true, false, false};
inline constexpr XJumpFollowUp c_JumpFollowUpB{300, {15, 16, 0}, false, true, true};

// Walk shaping of motions 2 and 3: on the listed frames both speeds take the factor.
struct XWalkShape {
    float fFactor;
    int iFrames[4]; // -1 ends the list
};

struct XAttackScript {
    int iOwnType;
    std::span<const int> admitted = {}; // further types the type test lets through
    bool bAlwaysTest = false;        // scripts without argument (and enemy scripts 23, 24)
    bool bHitMotions = true;
    bool bGrabOnContact = false;     // motions 1 and 2 start a grab when walking into a grabbable unit
    bool bBackWalk = true;
    bool bClipClear = false;         // the drawn attack's clip is cleared on an attack motion's first tick
    int iMotionMax = 45;
    bool bHitDamping = false;        // the push-back of hit motions 32/33 is damped once (enemy scripts)
    const XJumpFollowUp* pJump = nullptr;
    const XWalkShape* pWalk = nullptr;
    std::span<const XMotionRow> motions = {};
    int iHitResetFrame = 2;          // the frame of motion 32 that resets the hit motion
    bool bHitHoldWait = false;       // motion 36's frame 0 waits while the unit's flight is held
    // A move set the script takes in: its rows run for the motions the script has no row of its own for.
    std::span<const XMotionRow> shared = {};
    // Hit motions 32/33 damp their push-back by the unit's weight (0.7 x 100 / weight, none at weight 0).
    bool bWeightedDamping = false;
    // Scripts that also run on an inactive unit, and events that run in every motion before the motion's row.
    bool bNeedsActive = true;
    std::span<const XScriptEvent> everyMotion = {};
};
