// Steps the close-combat heroes 01 to 06 share beyond the fighter blocks: the hop, the slide's gap and
// drop, the approach to an attack's own reach, the tosses and throws of a held unit, the charge queued
// from a back-walk, and the loops that follow a held button while the player steers.
#pragma once

#include "battle/attacks/XAttackScript.h"

// How a held unit leaves the grab: offset (forward, up) from the hero, its motion and flight velocity
// (forward, vertical); a hit message first, a toss (no hit, it jumps away facing the hero), a high throw
// (its motion ends after its frame, it faces the hero and bounces by vBounce on landing).
struct XFighterThrow {
    float dx, dy;
    int iMotion;
    float vx, vy;
    int iHitType = 2;
    bool bHit = true;
    bool bToss = false;
    bool bHigh = false;
    float bx = 0, by = 0; // high throw: landing bounce (forward, vertical)
    int bHitHold = 0;     // high throw: its flight motion holds until it lands
    int iMotionNext = 0;  // the held unit's motion after its flight (0 none)
    // The grab is released at (rx, ry) (forward, up) in place of the throw's offset.
    bool bOwnRelease = false;
    float rx = 0, ry = 0;
};

// The jump follow-up of the close-combat heroes: motions 5 and 8 as set B without the steered skip, and no
// follow-up in motion 9; D also has the tick-3 wait of motion 5.
inline constexpr XJumpFollowUp c_JumpFollowUpC{300, {15, 16, 0}, false, false, false};
inline constexpr XJumpFollowUp c_JumpFollowUpD{300, {15, 16, 0}, true, false, false};

class CXFighterSteps {
public:
    // The hop's clean jump state (a = 1: the start x noted too).
    static bool HopReset(XScriptCtx& c, const XScriptEvent& e);
    // A hop that has not risen yet rises at a (b not 0: the motion then ends after b frames).
    static bool HopRise(XScriptCtx& c, const XScriptEvent& e);
    // Forward at a; the frame holds while the hop rises and moves on once it falls.
    static bool HopHold(XScriptCtx& c, const XScriptEvent& e);
    static bool ClearFollowUp(XScriptCtx& c, const XScriptEvent& e);
    // Once its loop is spent: the distance slid, at most the range of stat attack record a.
    static bool SlideGap(XScriptCtx& c, const XScriptEvent& e);
    // While still in the air: down at 30.
    static bool SlideDrop(XScriptCtx& c, const XScriptEvent& e);
    // C with the attack's own reach, no minimum.
    static bool ApproachExact(XScriptCtx& c, const XScriptEvent& e);
    // The held unit leaves the grab by the row, and the grab is released at the row's offset.
    static bool Throw(XScriptCtx& c, const XFighterThrow& t);
    template <const XFighterThrow& T> static bool ThrowBy(XScriptCtx& c, const XScriptEvent&) { return Throw(c, T); }
    // The held unit takes a hit message and the grab-hit reset (the hit of a throw that comes later).
    static bool HitHeld(XScriptCtx& c, const XScriptEvent& e);
    // Motion 28: the charge 12 queued now and then against a target in a hit motion between half and the
    // whole range of stat attack record 2 (a = 1: the own hit record is cleared too; b = 1: the charge's
    // tick count is kept).
    static bool BackWalkCharge(XScriptCtx& c, const XScriptEvent& e);
    // Frame 1 of a jumping grab: a miss falls in motion 5; a catch plays sound a now (a < 0: the lift and
    // sound of the long throw).
    static bool AirGrab(XScriptCtx& c, const XScriptEvent& e);

    // The level shot of the close-combat heroes (a knife, a dart): 25 a tick straight ahead, one hit, gone
    // after 600 (times the scale) or on its hit; iShootMotion -1 the unit's motion.
    static constexpr XShotRow LevelShot(PVRTVec3 vOffset, const char* szName, int iShootMotion, int iAim,
                                        void (*fnAfter)(XScriptCtx&, CXShoot&) = nullptr,
                                        void (*fnCustom)(XScriptCtx&, CXShoot&) = nullptr) {
        return XShotRow{.vOffset = vOffset, .fSpeed = 25, .iSpeedRand = 0, .fRise = 0, .iRiseRand = 0,
                        .iHitRate = 1, .szName = szName, .fMoveLength = 600, .bReleaseFXMove = 1,
                        .iShootMotion = iShootMotion, .bDeactiveHit = 1, .iAim = iAim, .fnCustom = fnCustom,
                        .fnAfter = fnAfter};
    }
    // A step of a shot row: the shot climbs toward a target's box instead of being aimed.
    static void ClimbToBox(XScriptCtx& c, CXShoot& shot);

    // The held state of a joystick button (0 attack, 1 skill, 2 jump) for the unit the player steers; 0
    // for any other unit.
    static bool IsButtonHeld(const CXPlayer& u, int iButton);
    // The range of a stat attack record; 0 without it.
    static float GetRecordRange(const CXPlayer& u, int iRecord);
    // The straight distance to the target in x and y.
    static float TargetDistance(const XScriptCtx& c);
};
