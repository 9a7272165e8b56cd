// Steps of the hovering and carrying heroes (46 to 62): the stand resets that keep them on their hover line,
// the drop to the ground inside an attack and the rise back, the paced walk, ground dust, the weapon blasts
// "Fx_Boom_Weapon", and the carry slam that takes a grabbed unit along a path of poses before it is thrown.
#pragma once

#include "battle/attacks/XAttackScript.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/CXLaterHeroMoves.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <span>

struct VXSPRITE;

// The drop: off the hover line down to the ground for a blow. The unit moves by fStep plus fBase times its
// set-up hover height in that tick; the two attack flags are set when asked for and left as they are else.
struct XHoverDrop {
    float fStep = 0;
    float fBase = 0;
    bool bAttackOnce = true;    // the actor core starts nothing new and no landing while it is set
    bool bAttackLanding = true; // the next landing inside the attack is absorbed
};
// The rise: back on the hover line; with bStep the unit also moves by fStep plus fBase times its hover height.
struct XHoverRise {
    bool bStep = false;
    float fStep = 0;
    float fBase = 0;
};

// An "Fx_Boom_Weapon" blast: it drifts up at fRise, throws out particles for its first iJumpCount ticks (0:
// always) scaled by fBoomRate; with iAwake it waits that many ticks, and bHeld keeps its drift until then.
struct XWeaponBlast {
    int iMotion = 23;
    float fRise = -3;
    int64_t iLife = 90;
    int iJumpCount = 15;
    float fBoomRate = 1.0f;
    int iAwake = 0;
    bool bHeld = false;
};

// One pose of a carried unit: offset (forward, up) from the hero, and the motion and frame it shows.
struct XCarryPose {
    float dx, dy;
    int iMotion, iFrame;
};
// A carry: the pose of each frame from iFirst on.
struct XCarryTable {
    int iFirst;
    std::span<const XCarryPose> poses;
    int Last() const { return iFirst + static_cast<int>(poses.size()) - 1; }
};

class CXHoverSteps {
public:
    static void Drop(CXPlayer& u, const XHoverDrop& d);
    static void Rise(CXPlayer& u, const XHoverRise& r);
    template <const XHoverDrop& D> static bool DropBy(XScriptCtx& c, const XScriptEvent&) {
        Drop(c.u, D);
        return true;
    }
    template <const XHoverRise& R> static bool RiseBy(XScriptCtx& c, const XScriptEvent&) {
        Rise(c.u, R);
        return true;
    }
    // Stand reset: back on the hover line (a = 1: the no-guard word cleared too; b = 1: the part-break flag
    // too, so the next hit may break a part again).
    static bool Hover(XScriptCtx& c, const XScriptEvent& e);
    // Idle clears: a = 1 the no-guard word, b = 1 the part-break flag.
    static bool IdleClear(XScriptCtx& c, const XScriptEvent& e);
    // The paced walk of motions 2 and 3: the walk (or run) speed from its set-up value, 0.9 of it on frames 2
    // and 6 and 1.1 on the others, then the idle clears of both flags.
    static bool PacedWalk(XScriptCtx& c, const XScriptEvent& e);
    // The attack collision's word cleared.
    static bool CollideFlagClear(XScriptCtx& c, const XScriptEvent& e);
    // SetPlayWave(a, frame b, tick c, 3, -1).
    static bool WaveAtTick(XScriptCtx& c, const XScriptEvent& e);

    // A fading ground wave where the body lands: at the frame offset on the ground line, scale 1.
    static void LandingGround(XScriptCtx& c, CXFx& fx);
    // The battle sprite the UI scene holds in entry n (not loaded; null when empty).
    static VXSPRITE* GetBattleSprite(const CXPlayer& u, int n);
    // The frame offset h: where the drawn body stands against frame 0 of the attack motion.
    static PVRTVec3 FrameOffset(CXPlayer& u);
    // Ground dust at (x, ground, z) toward fDir, of size fSize and kind iKind.
    static void Dust(CXPlayer& u, float x, float z, float fDir, float fSize, int iKind);
    // A weapon blast of the hero at p (its owner type and colour words the hero's).
    static CXFx* Blast(XScriptCtx& c, const PVRTVec3& p, const XWeaponBlast& b);

    // The carry slam. The frame of a motion whose reach the approach walks to: the first with an attack
    // box, else the last, 0 for a motion without frames.
    static int GetReachFrame(const CXPlayer& u, int iMotion);
    // Frame 0: the distance choice cleared (not with a = 1); an AI hero then has the restart guard and, on the first tick,
    // the run to the reach (a base or locked target ends the attack). False when the tick ends.
    static bool CarryStart(XScriptCtx& c, const XScriptEvent& e);
    // Nothing held: the attack ends.
    static bool CarryNeedsHeld(XScriptCtx& c, const XScriptEvent& e);
    // The held unit (a unit only) placed in the pose of the current frame.
    static bool Carry(XScriptCtx& c, const XCarryTable& t);
    template <const XCarryTable& T> static bool CarryBy(XScriptCtx& c, const XScriptEvent&) { return Carry(c, T); }
    // A held unit shows a motion and frame of its own sprite without starting it: the motion within the
    // sprite's motions, the frame within that motion's frames (0 for none), its animation stopped.
    static void ShowPose(CXPlayer& h, int iMotion, int iFrame);
    // Whatever is held is let go at the release offset (forward, up) and the grab slot cleared.
    static void LetGo(XScriptCtx& c, float rx, float ry);
    // The forward throw: the held unit (a unit only) a ahead and b up (times the scale) tumbles away in
    // motion 44 at (7 s, -12), back at the depth it had before the grab; whatever is held is let go there.
    static bool ThrowForward(XScriptCtx& c, const XScriptEvent& e);

    // The landing blow of a carry: where the body strikes is fAhead (times the scale) in front of the frame
    // offset, on the ground line.
    static PVRTVec3 StrikePoint(XScriptCtx& c, float fAhead);
    // A fading ground effect (motion 26 of the hero's sprite) at the strike point 204 ahead.
    static void StrikeGround(XScriptCtx& c, CXFx& fx, const PVRTVec3& vScale, int64_t iLife);
    template <int kLife, int kX100, int kY100, int kZ100> static void StrikeGroundBy(XScriptCtx& c, CXFx& fx) {
        StrikeGround(c, fx, PVRTVec3(kX100 / 100.0f, kY100 / 100.0f, kZ100 / 100.0f), kLife);
    }
    // The hero lands for the blow (the drop by its hover height, both attack flags), with the ground effect of
    // pFx and a blast at the strike point 204 ahead.
    static bool StrikeLanding(XScriptCtx& c, const XScriptEvent& e);
    // Ground dust at the strike point a ahead (not scaled), thrown toward the hero.
    static bool StrikeDust(XScriptCtx& c, const XScriptEvent& e);
};

// Rows several of these heroes share, and the short names their tables are written with.
namespace hover_rows {

using namespace hero_rows;
using M = CXLaterHeroMoves;
using V = CXHoverSteps;

// rand() % n as a float, in the order the scripts draw their places.
inline float Rand(int n) {
    return static_cast<float>(std::rand() % n);
}

// A row without set-up or sounds (stand resets, the back-walk).
constexpr XMotionRow Idle(int iMotion, std::span<const XScriptEvent> ev) {
    return {iMotion, EScriptSetUp::None, {}, ev};
}
// A hero's motion table: the stand resets of motions 1 to 3 (stand on the stand, walk on both walks)
// ahead of its own rows.
template <std::size_t N>
constexpr std::array<XMotionRow, N + 3> Motions(std::span<const XScriptEvent> stand,
                                                std::span<const XScriptEvent> walk, const XMotionRow (&rows)[N]) {
    std::array<XMotionRow, N + 3> t{Idle(1, stand), Idle(2, walk), Idle(3, walk)};
    for (std::size_t i = 0; i < N; ++i)
        t[i + 3] = rows[i];
    return t;
}
// Hovering heroes: back on the hover line with both hit words cleared; inside the back-walk the hover line
// and the parts word, then the counter.
inline constexpr XScriptEvent kStandHover[] = {{.eWhen = EScriptWhen::Every, .fn = CXHoverSteps::Hover, .a = 1, .b = 1}};
inline constexpr XScriptEvent kBackWalkHover[] = {
    {.eWhen = EScriptWhen::Every, .fn = CXHoverSteps::Hover, .b = 1},
    {.eWhen = EScriptWhen::Every, .fn = CXLaterHeroMoves::BackWalkCounter},
};
// Ground fighters: both hit words cleared; inside the back-walk the parts word, then the counter.
inline constexpr XScriptEvent kIdleClear[] = {{.eWhen = EScriptWhen::Every, .fn = CXHoverSteps::IdleClear, .a = 1, .b = 1}};
inline constexpr XScriptEvent kBackWalkClear[] = {
    {.eWhen = EScriptWhen::Every, .fn = CXHoverSteps::IdleClear, .b = 1},
    {.eWhen = EScriptWhen::Every, .fn = CXLaterHeroMoves::BackWalkCounter},
};
inline constexpr XScriptEvent kPacedWalk[] = {{.eWhen = EScriptWhen::Every, .fn = CXHoverSteps::PacedWalk}};
// The distance choice: its second and third words on every tick; on frame 0 its object too.
inline constexpr XScriptEvent kKeepDistanceClear = {.eWhen = EScriptWhen::Every, .fn = CXHeroSteps::ClearDistance};
inline constexpr XScriptEvent kDistanceClear = {.iFrame = 0, .fn = CXHeroSteps::ClearDistance, .b = 1};

} // namespace hover_rows
