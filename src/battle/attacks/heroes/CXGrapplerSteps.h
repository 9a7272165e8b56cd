// Steps of the grappler heroes 07 to 12 beyond the fighter blocks: the rush and flurry loops that follow
// the attack button of a steered hero, the impact hold of a strike that hit, the strike start, the turn at
// frame ends, the second jump toward a far target, and the crunch of a grab hit.
#pragma once

#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/XAttackScript.h"
#include "battle/attacks/heroes/CXFighterSteps.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/CXLaterHeroMoves.h"
#include "battle/attacks/heroes/XKickRows.h"

// A striking loop over frames iFirst..iLast: iFirst's first tick makes a count of 0 iCount (else lowers
// it); iLast's first tick steps back while it is not 0. An AI hero stops it against a target farther than
// the range of stat attack record iRecord; a steered hero that lets go of the attack button loses iDrain
// passes from a count above iDrainAbove, and the tick ends.
struct XRushLoop {
    int iFirst, iLast, iCount;
    int iRecord;
    int iDrain, iDrainAbove;
};

class CXGrapplerSteps {
public:
    static bool RushCount(XScriptCtx& c, const XRushLoop& l);
    static bool RushBack(XScriptCtx& c, const XRushLoop& l);
    template <const XRushLoop& L> static bool Count(XScriptCtx& c, const XScriptEvent&) { return RushCount(c, L); }
    template <const XRushLoop& L> static bool Back(XScriptCtx& c, const XScriptEvent&) { return RushBack(c, L); }
    // A spent loop lets its last frame through.
    static bool RushEnd(XScriptCtx& c, const XScriptEvent& e);

    // Strike start R0: frames step by one again, the hit sign and hold counter cleared, and the under-unit
    // attack asked (taken, the tick ends).
    static bool StrikeStart(XScriptCtx& c, const XScriptEvent& e);
    // Impact hold H (every tick of the impact frame): a strike that hit keeps the frame four ticks longer.
    static bool ImpactHold(XScriptCtx& c, const XScriptEvent& e);
    // At a frame's end, facing a target that fights this hero, the combo turn.
    static bool TurnAtFrameEnd(XScriptCtx& c, const XScriptEvent& e);
    // Second jump R (motions 8 and 9): a and b the re-jump motions (0 none).
    static bool SecondJump(XScriptCtx& c, const XScriptEvent& e);
    // Motion 5's jump follow-up of set B alone (8 and 9 run their own).
    static bool LandingFollowUp(XScriptCtx& c, const XScriptEvent& e);
    // The crunch: sound 21 now at half the effect volume.
    static bool Crunch(XScriptCtx& c, const XScriptEvent& e);
    // A grab hit on the held unit with the crunch.
    static bool CrunchHit(XScriptCtx& c, const XScriptEvent& e);
    // The wait for the landing at the end of a jump: on the first tick, once a run (the latch m_bAttackOnce
    // at 0 becomes b), the frame is made the last (count a; c = 1: only while the jump speed is not 0);
    // back on the ground the next frame plays (d = 1: the jump speed cleared).
    static bool LandWait(XScriptCtx& c, const XScriptEvent& e);
    // AvoidEnableShootUnit(target, a, b) asked, and the tick ends whatever it answers.
    static bool DodgeAndEnd(XScriptCtx& c, const XScriptEvent& e);
    // The hero turns round.
    static bool TurnRound(XScriptCtx& c, const XScriptEvent& e);
};

// The grapplers' rows; their tables are written with the fighters' short names and these.
namespace grappler_moves {

using namespace hero_rows;
using G = CXGrapplerSteps;
using M = CXLaterHeroMoves;

inline constexpr int kList11_12[] = {11, 12, 0};
inline constexpr int kList19[] = {19, 0};
// 10, 11 strikes behind the entry gate: the under-unit attack first, then now and then a counter from the
// list at a frame end.
template <const int* kList>
inline constexpr XScriptEvent kStrike[] = {
    {.iFrame = 0, .fn = R::StepUnderUnit},
    {.eWhen = W::Every, .fn = B::Counter, .pList = kList},
};
// The guards: the slow-down of the later heroes' set, then the counter from the list.
template <const int* kList>
inline constexpr XScriptEvent kGuard[] = {
    {.iFrame = 0, .eWhen = W::Mask, .fn = CXLaterHeroMoves::GuardSlow, .iTicks = 0b10},
    {.eWhen = W::Every, .fn = B::Counter, .pList = kList},
};

// 17 grab and hurl: held in motion kHold on frames 0 to kLast and thrown by T on the next, the grab kept
// at (kKeepX, kKeepY) until then.
template <int kHold, int kLast, const XFighterThrow& T, int kKeepX, int kKeepY>
inline constexpr XScriptEvent kHurl[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Hold, .a = kHold, .b = 0, .iLastFrame = kLast},
    {.iFrame = kLast + 1, .fn = CXFighterSteps::ThrowBy<T>},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = kKeepX, .b = kKeepY},
};
// The hurl with the catch heard at once and the crunch of a grab hit before the throw.
template <int kHold, int kLast, const XFighterThrow& T, int kKeepX, int kKeepY>
inline constexpr XScriptEvent kCrunchHurl[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart},
    {.iFrame = 0, .eWhen = W::Every, .fn = R::StepSoundNow, .a = 0},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Hold, .a = kHold, .b = 0, .iLastFrame = kLast},
    {.iFrame = kLast + 1, .fn = CXGrapplerSteps::CrunchHit},
    {.iFrame = kLast + 1, .fn = CXFighterSteps::ThrowBy<T>},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = kKeepX, .b = kKeepY},
};

// The guards of heroes 08 to 11.
inline constexpr XMotionRow c_Guard30{30, S::None, {}, kGuard<kList11_12>};
inline constexpr XMotionRow c_Guard31{31, S::None, {}, kGuard<kList19>};

// Motion 18 of heroes 08 and 09: grab, turn round at frame 1 with the catch held in motion 57, and hurl it
// at frame 7 to the side the hero faced first.
inline constexpr XFighterThrow kHurlBack{.dx = -300, .dy = 10, .iMotion = 45, .vx = -9, .vy = -12, .bHit = false};
inline constexpr XScriptEvent kTurnHurlBack[] = {
    {.iFrame = 0, .eWhen = EScriptWhen::Every, .fn = CXFighterBlocks::Restart},
    {.eWhen = EScriptWhen::Every, .fn = CXFighterBlocks::GrabStart},
    {.iFrame = 0, .eWhen = EScriptWhen::Every, .fn = CXAttackRunner::StepSoundNow, .a = 0},
    {.iFrame = 1, .fn = CXGrapplerSteps::TurnRound},
    {.iFrame = 0, .eWhen = EScriptWhen::Every, .fn = CXFighterBlocks::Hold, .a = 57, .b = 0, .iLastFrame = 6},
    {.iFrame = 7, .fn = CXGrapplerSteps::CrunchHit},
    {.iFrame = 7, .fn = CXFighterSteps::ThrowBy<kHurlBack>},
    {.eWhen = EScriptWhen::Every, .fn = CXFighterBlocks::GrabKeep, .a = -300, .b = 10},
};

} // namespace grappler_moves
