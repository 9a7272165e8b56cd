// The hit-reaction record inside every actor: the reaction state, its slide and the flight of a unit.
#pragma once

#include "render/PVRTVec.h"

#include <cstdint>

// The flight members carry the names of the movement code: the hit path's knock-back velocity is vJump,
// its hit kind (states 1 to 8 of the damage-motion check) is iJumpState, its fall speed is fJumpGravity.
struct XMotionDamage {
    int32_t iMotion = 0;   // reaction motion set by the guard crush
    int32_t iHit = 0;      // reaction tick: 0 none, 1 when a reaction starts
    int32_t iHitTicks = 0; // tick limit of the reaction (0 none)
    float fReduce = 0;     // slide friction accumulated
    float fReduceStep = 0; // friction added per tick (0.1 when 0)
    int32_t iJumpTick = 0; // frames since the current rise or fall began
    int32_t bDownLanding = 0;
    int32_t iJumpState = 0; // 0 free, 1 and 3 grounded wait, 6 no gravity step, 7 and 8 straight flight
    int32_t iHitCount = 0;  // hits taken in a row; on an attacker, hits its attack has landed
    int32_t iAvoid = 0;
    int32_t bAirLaunch = 0;
    int32_t bKeepReaction = 0;
    PVRTVec3 vJump;          // flight velocity (y < 0 rising)
    PVRTVec3 vKnockBackNext; // velocity applied when the bounce state runs out
    float vMove[2] = {};
    float fHold = 0;
    float fSlide = 0;
    float fJumpGravity = 0; // gravity accumulator: +1 per frame
    float fGravityStep = 0;
    int32_t iJumpMotion = 0; // motion that started the flight
    float fJumpStartY = 0;   // rise speed at the first frame of a rise
    float fFallScale = 0;    // factor on the falling speed (0 = 1)
    int32_t iBounce = 0;     // ground touches of a knocked-down unit
    PVRTVec2 vBounce;        // stored bounce values of the first touch (0 = none)
    int32_t iDownTime = 0;   // frames a knocked-down unit stays down
    int32_t bLieHop = 0;     // the lying state's one small hop has been given

    void Reset() { *this = XMotionDamage(); }
};
