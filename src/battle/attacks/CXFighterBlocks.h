// The blocks the fighter scripts are built from (attack set-up A is the runner's): restart guard, approach
// walk, jump approach, combo chain, frame-end counter, reach test, front check, grab hold, throw, grab start
// and frame loop. Each is a step of the event tables; its parameters are the event's a..d and list.
#pragma once

#include "battle/attacks/XAttackScript.h"

class CXFighterBlocks {
public:
    // B: a restart request clears the frame's ticks and the follow-up, and ends the tick.
    static bool Restart(XScriptCtx& c, const XScriptEvent& e);
    // C: walks to the attack's reach first (a = 90 or another fixed reach: that reach, and a target is needed).
    static bool Approach(XScriptCtx& c, const XScriptEvent& e);
    // D: jumps at the target first: a = jump motion, b = forward speed, c = vertical speed, d = note start x.
    static bool JumpApproach(XScriptCtx& c, const XScriptEvent& e);
    // E: at the motion's end, the follow-up from the list, else a back-off (a = 1: walk only).
    static bool Combo(XScriptCtx& c, const XScriptEvent& e);
    // F: at a frame's end, now and then a counter from the list.
    static bool Counter(XScriptCtx& c, const XScriptEvent& e);
    // G: notes the gap to the target's body and queues the step back (a = 1: only in the air; b = 1: also
    // while the area holds the unit back; the list: the target motions that keep it, in place of the usual).
    static bool Reach(XScriptCtx& c, const XScriptEvent& e);
    // H: a busy target in front queues the back-walk as the follow-up.
    static bool Front(XScriptCtx& c, const XScriptEvent& e);
    // I: holds the grabbed unit: a = its motion, b = how many frames its frame lags the holder's (1 the
    // rule "minus one", 0 the same), c = 1 the own attack boxes kept (a pummel strikes with them), d = 1 it
    // is drawn just behind the holder, not in front; the list's frames are hit frames.
    static bool Hold(XScriptCtx& c, const XScriptEvent& e);
    // J: throws the held unit from the offset (a forward, b up).
    static bool Throw(XScriptCtx& c, const XScriptEvent& e);
    // The end of every grab-motion tick: the grab is released there when it must be lost (offset a, b).
    static bool GrabKeep(XScriptCtx& c, const XScriptEvent& e);
    // K: frame 0 of a grab motion: nothing grabbable or nothing held goes back to the stand (a = 2: the walk
    // closes to the grab's own reach, no minimum; a = 90: to the fixed 90; b = 1: frame 1 tests on every
    // tick, not only its first).
    static bool GrabStart(XScriptCtx& c, const XScriptEvent& e);
    // L: frames a..b repeat; the pass count starts at c.
    static bool Loop(XScriptCtx& c, const XScriptEvent& e);

    // The walk to the reach: the motion's reach kept at least 90, a fixed 90 (only with a target), or the
    // motion's reach as it is. False when the walk started (the tick ends).
    enum class EReach { Usual, Fixed90, Exact };
    static bool WalkToReach(XScriptCtx& c, EReach eReach, float fFixed = 90);
    // The walk or run toward the target (the facing without one) at fSpeed, for the reach of the motion
    // approached; the attack entry and jump drift off.
    static void HeadForTarget(XScriptCtx& c, float fSpeed);
    // The approach of iMotion has arrived: it is cleared and the motion plays on.
    static bool IsApproachOver(CXPlayer& u, int iMotion);
    // No approach starts while one is under way, the area holds the unit back or it already touches.
    static bool IsApproachHeld(const CXPlayer& u);
    // A held unit let down in iMotion: back at its depth from before the grab (within the band), animated,
    // its pending hit motion dropped.
    static void SetDownHeld(CXPlayer& h, int iMotion);
    // The dash ending of the charging heroes: over 600 from the start, 61 ticks, or (an AI unit held by the
    // area) attack boxes without size.
    static bool IsDashOver(const CXPlayer& u);
    // The leap back that ends a dash.
    static void LeapBack(XScriptCtx& c);
    // A dash under way (m_fMoveStartX set) that is over: the reach test unless steered, then the leap back.
    // False when its target is dead (the tick ends).
    static bool DashEnd(XScriptCtx& c);
    // The reach (range) of the attack of a motion; 0 without its record.
    static float GetReach(CXPlayer& u, int iMotion);
    // The held unit when it is a unit (group 9 or 10); null otherwise.
    static CXPlayer* GetHeldUnit(const CXPlayer& u);
    // A grab or throw hit on the held unit: its hit record cleared but for two words, a hit message.
    static void HitHeldUnit(CXPlayer& u, CXPlayer& h);
    // A held or thrown unit's frame inside its motion: never below 0 or past the count (0 when empty).
    static int ClampHeldFrame(const CXPlayer& h, int iFrame);
};
