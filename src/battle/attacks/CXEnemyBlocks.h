// The blocks the enemy scripts share: the enemy jump follow-ups, knock-back damping, voice roll, hold and
// throw steps, the fighter enemies' back-off and guard counter, the walk pace, sounds with their own
// arguments, and the enemy shot recipe. Each is a step of the event tables; its parameters are the
// event's a..d and rows.
#pragma once

#include "battle/attacks/XAttackScript.h"

#include <cstdint>

// An enemy shot: the recipe's fixed steps plus the fields each shot lists; anything a row does not name
// keeps the value a new shot has.
struct XEnemyShotRow {
    PVRTVec3 vOffset{};       // forward and up, times the actor's scale
    float fScale = 1;         // of the actor's scale (all three)
    PVRTVec2 vSpeed{};        // forward (times the facing sign) and down
    int64_t iLife = 0;
    int bFrameHold = 0;
    int bMotionEnd = 0;
    int iRate = 1;            // n of GetBattleShootRateHP
    const char* szName = nullptr;
    int bCollide = 0;         // other shots can hit it
    int bLandingShake = 1;
    int iHitType = 0;
    int bRotateDelta = 0;     // the angle follows the velocity
    int iHitMotion = 1;       // -1: the actor's
    int iHitMotionForce = 1;  // -1: as a new shot has it
    float fMoveLength = 0;    // 0: no limit
    bool bLengthScaled = true; // times the actor's scale
    int bReleaseFX = 1;
    int iBreakType = 0;
    int bDeactiveHit = 1;     // SetShootDeactiveHit with the actor
    int bFacing = 0;          // takes the actor's facing
    int bHoming = 0;          // homes on the actor's live target after 15 ticks
    // The row's own steps after the set-up (its draws, links, aim).
    void (*fnCustom)(XScriptCtx& c, CXShoot& shot) = nullptr;
};

// A throw: offset (forward, up), the victim's motion, its speed (forward, vertical), hit kind and the
// release vector of the grab (forward, up); a slam also bounces it and turns it.
struct XThrowRow {
    float dx, dy;
    int iMotion;
    float vx, vy;
    int iHitType;
    float rx, ry;
    bool bSlam = false;
    PVRTVec2 vBounce{};  // slam: the bounce of its landing (forward, vertical)
    int bHitHold = 0;  // slam: the flight motion holds until it lands
};

class CXEnemyBlocks {
public:
    // Enemy jump follow-up of motions 5 and 8 (a bit 1: in motion 5 tick 3 only starts near the target; a bit
    // 2: a far queue is dropped from any jump tick, not only from 5; b = 1: motion 8 starts the queued attack
    // itself, not 15; c, d: the near and far distances when not 0, else 100 and 200).
    static bool Jump(XScriptCtx& c, const XScriptEvent& e);
    // Air-grab jump follow-up of motions 8 and 9: a = the air attack, b = the near distance.
    static bool AirGrabJump(XScriptCtx& c, const XScriptEvent& e);
    // Enemy 115's motion 5: grabs on contact, a high jump turns into the rising kick.
    static bool AirGrabJump115(XScriptCtx& c, const XScriptEvent& e);
    // A queued jump attack starts from jump tick a (b = 1: only while falling).
    static bool JumpQueued(XScriptCtx& c, const XScriptEvent& e);
    // Guard and hit motions: at tick 1 of frame 0 a push-back is slowed to 0.7 once.
    static bool Damp(XScriptCtx& c, const XScriptEvent& e);
    static void DampKnockBack(XScriptCtx& c);
    // The same by the unit's weight: 0.7 x m_fWeightInv, and nothing for a unit of weight 0.
    static bool WeightedDamp(XScriptCtx& c, const XScriptEvent& e);
    static void DampKnockBackWeighted(XScriptCtx& c);
    // Motion 7: the hit shake's jitter swings to +1 on odd and -1 on even hit ticks (1 to 29).
    static bool Blink(XScriptCtx& c, const XScriptEvent& e);
    // Motion 28: the back-walk at speed factor a.
    static bool BackWalk(XScriptCtx& c, const XScriptEvent& e);
    // Voice a at tick 1 of frame 0, with a 5 % chance drawn on every tick (b: its volume, 0 for 0.5).
    static bool Voice(XScriptCtx& c, const XScriptEvent& e);
    // Sound a at frame b, copy limit c, volume d times the effect volume (d = 0: the default volume).
    static bool Sound(XScriptCtx& c, const XScriptEvent& e);
    // Hold step while a victim is held: a = its motion, b = 0 plain, 1 claiming, 2 behind (any group,
    // nothing cleared), 3 claiming with the actor's attack boxes kept.
    static bool Hold(XScriptCtx& c, const XScriptEvent& e);
    // Throw step of the event's throw row (first tick of the throw frame).
    static bool Throw(XScriptCtx& c, const XScriptEvent& e);
    // Frame 1 of an air grab: a miss falls in motion 5; a catch lifts the actor a little.
    static bool AirCatch(XScriptCtx& c, const XScriptEvent& e);
    // Back-off check in the air (a = 1: a standing target does not send it back either).
    static bool BackOff(XScriptCtx& c, const XScriptEvent& e);
    // Guard counter: a = 0 plain, 1 last-frame form; b = 1: the jump back inside the passed draw;
    // a = 2: only the jump back, with a 30 % draw (enemy 115's counter attack).
    static bool GuardCounter(XScriptCtx& c, const XScriptEvent& e);
    // Walk and run pace: on frames c..d the stat speed times a, on the others times b.
    static bool Pace(XScriptCtx& c, const XScriptEvent& e);
    // m_fMoveStartX = x.
    static bool NoteStartX(XScriptCtx& c, const XScriptEvent& e);
    // m_bBodyPass = a: the unit pushes bodies and no body blocks it.
    static bool BodyPush(XScriptCtx& c, const XScriptEvent& e);
    // m_vMoveDelta.x = the jump velocity's x (jump kicks fly with their jump).
    static bool FollowJump(XScriptCtx& c, const XScriptEvent& e);
    // The event's enemy shot.
    static bool StepShot(XScriptCtx& c, const XScriptEvent& e);
    // A carried victim in its pose of the frame: offset a forward, b up, victim motion c and frame d; it
    // faces away and is drawn just in front of the actor.
    static bool Carry(XScriptCtx& c, const XScriptEvent& e);
    // The same lifted by its own height: b up is the victim's height minus b, and it is drawn behind.
    static bool CarryLift(XScriptCtx& c, const XScriptEvent& e);
    // The toss of a held victim (no hit): the throw row's offset, motion and speed, then the release; a = 1
    // ends the tick.
    static bool Toss(XScriptCtx& c, const XScriptEvent& e);
    // Loop start at tick 0: the loop count becomes a when 0, else one less (not below 0).
    static bool LoopStart(XScriptCtx& c, const XScriptEvent& e);
    // Loop end: at tick 0 a count above 0 steps back a frames; a count of 0 at the frame's end clears both.
    static bool LoopEnd(XScriptCtx& c, const XScriptEvent& e);
    // m_vMoveDelta.x = 0 (a walk that halts).
    static bool HaltX(XScriptCtx& c, const XScriptEvent& e);

    // The enemy shot recipe; null (logged once) when the factory makes no shot.
    static CXShoot* CreateShot(XScriptCtx& c, const XEnemyShotRow& row);
    // The straight-line distance to the target in x and y; 0 without one.
    static float TargetDistance(const XScriptCtx& c);
    // The sound player's effect volume (1 without a world).
    static float EffectVolume(const CXPlayer& u);
};
