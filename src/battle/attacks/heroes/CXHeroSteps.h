// Steps the looping and shooting heroes (14, 16, 18 to 25) share: the frame loop with its count and sound,
// the counted-run follow-up, the attack-distance clears, the hop latches, sounds at a volume and the
// flying debris pieces.
#pragma once

#include "battle/attacks/XAttackScript.h"

// A frame loop over frames iFirst..iLast: the first tick of iFirst turns a count of 0 into iCount (else
// lowers it, not below 0), the first tick of iLast steps back to iFirst while the count is not 0.
struct XHeroLoop {
    int iFirst, iLast, iCount;
    int iSound = -1;          // played now when the count becomes iCount
    bool bNeedNoNext = false; // counts and steps back only while no follow-up attack is queued
    bool bNoteStart = false;  // a new run notes the start x
};

class CXHeroSteps {
public:
    // The loop's count on iFirst, its step back on iLast, and the clear on iLast's last tick once the
    // count is 0 (or on any frame: LoopClear).
    static bool LoopCount(XScriptCtx& c, const XHeroLoop& l);
    static bool LoopBack(XScriptCtx& c, const XHeroLoop& l);
    static bool LoopEnd(XScriptCtx& c, const XHeroLoop& l);
    static bool LoopClear(XScriptCtx& c, const XScriptEvent& e);
    template <const XHeroLoop& L> static bool Count(XScriptCtx& c, const XScriptEvent&) { return LoopCount(c, L); }
    template <const XHeroLoop& L> static bool Back(XScriptCtx& c, const XScriptEvent&) { return LoopBack(c, L); }
    template <const XHeroLoop& L> static bool End(XScriptCtx& c, const XScriptEvent&) { return LoopEnd(c, L); }

    // Every a-th finished run (a = runs before it) queues motion 12 and the count starts again; the latch
    // of the attack is cleared.
    static bool RunCount(XScriptCtx& c, const XScriptEvent& e);
    // The attack-distance choice: a = 1 all three words, else the second and third; b = 1 also its object.
    static bool ClearDistance(XScriptCtx& c, const XScriptEvent& e);
    // SetPlayWave(a, frame b, tick 0, at most c copies, d times the effect volume).
    static bool WaveVolume(XScriptCtx& c, const XScriptEvent& e);
    // SetPlayWave(a, frame b, 0, 3, -1): for rows with more than two sounds.
    static bool Wave(XScriptCtx& c, const XScriptEvent& e);
    static bool JumpX0(XScriptCtx& c, const XScriptEvent& e);        // vJumpDelta.x = 0
    static bool Jump(XScriptCtx& c, const XScriptEvent& e);          // vJumpDelta = (a s, b)
    static bool HitType(XScriptCtx& c, const XScriptEvent& e);       // own hit kind = a
    // Once a run: hit kind 0, the hold-until-landing latch on, the frame count a.
    static bool HoldOnce(XScriptCtx& c, const XScriptEvent& e);
    static bool HoldClear(XScriptCtx& c, const XScriptEvent& e);     // hit kind 0, latch off
    static bool NoteStart(XScriptCtx& c, const XScriptEvent& e);     // m_fMoveStartX = own x
    static bool FollowJump(XScriptCtx& c, const XScriptEvent& e);    // moves with the jump, attack action on

    // The reach test: notes the gap to the target's box; true when it is inside the reach
    // of the motion (the gap left in m_fRecoilDistance), false (and 0 noted) otherwise.
    static bool ReachGap(XScriptCtx& c);
    // The effect volume of the sound player (1 without a world).
    static float EffectVolume(const CXPlayer& u);

    // Debris pieces thrown backward and up ("Enemy21_Boom02"): draws x, y, then the depth drift when
    // bDrift, then the spin.
    static void Debris(XScriptCtx& c, CXFx& fx, bool bDrift);
    static void DebrisDrift(XScriptCtx& c, CXFx& fx) { Debris(c, fx, true); }
    static void DebrisFlat(XScriptCtx& c, CXFx& fx) { Debris(c, fx, false); }
    // The effect row of those pieces (they strike): where they start, their scale, and whether they drift.
    static constexpr XFxRow DebrisRow(PVRTVec3 vOffset, float fScale, bool bDrift) {
        return XFxRow{
            .iMotion = 26,
            .vOffset = vOffset,
            .fScale = fScale,
            .bFrameHold = 1,
            .bMotionEnd = 0,
            .szName = "Enemy21_Boom02",
            .bAttack = 1,
            .fnCustom = bDrift ? DebrisDrift : DebrisFlat,
        };
    }
    // The first tick of a charge or dash: a dodge (chance iDodge), a target already knocked up that an AI
    // unit on the ground does not chase (it stands; bPause: the before-attack pause cleared too), else the
    // dash's one-time start (bRise: it lifts off at 30 on this tick). False when the tick ends.
    static bool DashStart(XScriptCtx& c, int iDodge, bool bRise, bool bPause);
    // The draw modules of a dash struck into a straight flight: one record of the part pair (x, y).
    static void StruckModules(CXPlayer& u, float x, float y);
    // A charge's struck states: 7 and 8 ride the knock-back with the struck picture (x, y), 6 stops and drops
    // the picture. False for any other state, which the charge handles itself.
    static bool ChargeStruck(CXPlayer& u, float x, float y);
    // The rain and blast shots leave no blast when removed.
    static void NoReleaseBlast(XScriptCtx& c, CXShoot& shot);
};
