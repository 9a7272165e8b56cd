// The one runner of the attack scripts: the entry gate, the standard blocks (hit motions, walk shaping,
// jump follow-up, back walk) and the frame events of the motion that runs, then the shot and effect
// recipes and the steps that many scripts share.
#pragma once

#include "battle/attacks/XAttackScript.h"

#include <cstdint>

struct VXSPRITE;

// The one shot recipe. Every family reads its own shot row into this and MakeShot makes the shot; what a
// family does beyond it (its aim, its rolls, its follow-ups) runs after, on the shot it returns.
struct XShotRecipe {
    enum class EOwner : uint8_t { Shooter, ShooterOwner, None }; // None: no owner, no target hierarchy
    enum class EHP : uint8_t { Rate, ShooterFull, Given };
    enum class EAim : uint8_t { None, Target, Own, Homing };
    // Target: at a live target, Own: SetShootToTarget(); Homing: homes on a live target after 15 ticks.
    enum class EDormant : uint8_t { None, Asleep, Waits, Always };
    // Asleep: inactive when it has a wake tick; Waits: also disabled with its velocity held for the wake
    // tick; Always: that, whatever the wake tick.

    int iType = 0;               // 0: the shooter's side's shot (426 on side 9, else 425)
    int iSoundNow = -1;          // played by the shooter once the shot is made
    int iSheet = -1;             // >= 0: that entry of the scene's battle sprites (none without a world)
    VXSPRITE* pSprite = nullptr; // else this sprite; neither: the shooter's
    int iMotion = 22;
    PVRTVec3 vOffset{};          // forward, up and depth, times the shooter's scale (1 when not bOffsetScaled)
    float fDepth = 0.15f;        // drawn this much in front of the shooter
    bool bOffsetScaled = true;
    bool bDepthSpread = false;   // depth + scale x (rand() % 60 - 30)
    // The speed step: forward s (fSpeed + rand() % iSpeedRand), down fSpeedY, flight fRise - rand() % iRiseRand;
    // fnSpeed in its place draws a row's own numbers.
    float fSpeed = 0;
    int iSpeedRand = 0;
    float fSpeedY = 0;
    float fRise = 0;
    int iRiseRand = 0;
    void (*fnSpeed)(XScriptCtx& c, CXShoot& shot) = nullptr;
    float fScale = 1;            // of the shooter's scale; below 0: the new shot's own
    int64_t iLife = 0;
    int bFrameHold = 0;
    int bMotionEnd = 0;
    float fAPFactor = 1;         // of GetAbilitiesAP(shooter, -1)
    int64_t iAP = -1;            // >= 0: this attack instead
    EHP eHP = EHP::Rate;
    int iHitRate = 1;            // Rate: n of GetBattleShootRateHP
    int64_t iHP = 0;             // Given
    const char* szName = nullptr;
    int bCollide = 1;            // other shots can hit it
    int bLandingShake = 1;       // -1: as a new shot has it
    int iHitType = 0;
    int bRotatePath = 0;         // the sprite's angle follows the velocity
    bool bFacing = false;        // takes the shooter's facing
    bool bShooterTag = false;    // takes the shooter's shot tag
    EOwner eOwner = EOwner::Shooter;
    int iShootMotion = -1;       // -1: the shooter's motion
    int iDownHit = -1;           // -1: the shooter's
    int iHitMotion = 1;          // -1: the shooter's
    int iHitMotionForce = 1;
    int bReleaseFX = 1;
    int bReleaseFXMove = 0;
    float fRange = 0;            // times the shooter's scale when bRangeScaled
    bool bRangeScaled = false;
    int iBreakType = 0;
    EDormant eDormant = EDormant::None;
    int bDeactiveHit = 0;        // SetShootDeactiveHit(shooter)
    EAim eAim = EAim::None;
    void (*fnAfter)(XScriptCtx& c, CXShoot& shot) = nullptr;
};

class CXAttackRunner {
public:
    // The table of a written script by family and number (CXPlayer::SCRIPT_*); null while it is not written.
    static const XAttackScript* GetScript(int iFamily, int iNumber);
    // The frames a script's row of that motion names (the last frame an event or sound uses, plus one);
    // 0 when the script has no row for it.
    static int GetNamedFrameCount(const XAttackScript& script, int iMotion);
    // The row a script plays for a motion: its own, else the move set's; null without either.
    static const XMotionRow* FindRow(const XAttackScript& script, int iMotion);
    // The same for the script a unit type runs.
    static int GetNamedFrameCount(int iType, int iMotion);

    // One tick of a script on its unit; iCheck 0 lets another type borrow it.
    static void Run(CXPlayer& u, const XAttackScript& script, int iCheck);
    // The type test of the entry gate.
    static bool IsAdmitted(const XAttackScript& script, int iType, int iCheck);
    // Whether an event runs on this tick of its motion.
    static bool IsDue(const XScriptCtx& c, const XScriptEvent& e);
    static void SetUp(CXPlayer& u, EScriptSetUp eSetUp);

    // The standard blocks; each answers whether the motion was one of its own.
    // iResetFrame: the frame of motion 32 that resets it; bHoldWait: motion 36 waits on frame 0 while the
    // unit's thrown flight is held.
    static bool RunHitMotion(XScriptCtx& c, bool bDamping = false, int iResetFrame = 2, bool bHoldWait = false);
    static void RunJumpFollowUp(XScriptCtx& c, const XJumpFollowUp& j);
    static void RunWalkShape(CXPlayer& u, const XWalkShape& w);

    // The recipes. A type the factory does not make gives null (logged once) and the step is skipped.
    // MakeShot is the shot recipe itself; CreateShot reads a script's shot row into it.
    static CXShoot* MakeShot(XScriptCtx& c, const XShotRecipe& r);
    static CXShoot* CreateShot(XScriptCtx& c, const XShotRow& row);
    static CXFx* CreateFx(XScriptCtx& c, const XFxRow& row);
    // A type the factory gives nothing for is logged once a type, then skipped quietly.
    static void LogNoObject(int iType);

    // Steps for the event tables.
    static bool StepShot(XScriptCtx& c, const XScriptEvent& e);       // pShot
    static bool StepFx(XScriptCtx& c, const XScriptEvent& e);         // pFx
    static bool StepSoundNow(XScriptCtx& c, const XScriptEvent& e);   // sound a, now
    static bool StepMove(XScriptCtx& c, const XScriptEvent& e);       // m_vMoveDelta = (a s, b, c)
    static bool StepAttackAction(XScriptCtx& c, const XScriptEvent& e); // attack action on (a != 0: the hold-until-landing latch cleared)
    static bool StepFrameCount(XScriptCtx& c, const XScriptEvent& e); // m_iFrameCount = a
    static bool StepUnderUnit(XScriptCtx& c, const XScriptEvent& e);  // AttackEnableUnderUnit(target, a)
    static bool StepAvoidShot(XScriptCtx& c, const XScriptEvent& e);  // AvoidEnableShootUnit(target, a, b)
};
