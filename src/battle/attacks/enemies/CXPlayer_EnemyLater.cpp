// Close-combat scripts of the later enemy types: leaps that hold a frame until they land, a dash with
// afterimages, a hop with a front check, blows looped while the target stays near, a bounding run (also
// hero copy 44), a hop strike, plain blows and a ground smash with debris and dust.
#include "battle/attacks/enemies/XEnemyScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXFx.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using namespace enemy_rows;

// Gives 0 to n - 1. n must be above 0, since a remainder by 0 is undefined.
int Rand(int n) {
    return std::rand() % n;
}

// Clears the count together with the pending step back; a count left over would be taken up by the
// next attack that loops, and a step left over would still move the frame.
bool ClearLoop(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_iAttackLoopCount = 0;
    c.u.m_iFrameStepOnce = 0;
    return true;
}

// ---- 54: type 159, frames 14 to 19 once more
constexpr XScriptEvent k54Blow[] = {
    {.iFrame = 14, .fn = E::LoopStart, .a = 1},
    {.iFrame = 19, .eWhen = W::Every, .fn = E::LoopEnd, .a = 5},
    {.iFrame = 23, .fn = ClearLoop},
};

// ---- the leap family, 55 (type 160) and 58/81 (163, 186)
// A leap row: the take-off frames, its speeds, the mid-air frame (hold: the motion waits there for the
// landing) and the last frame.
struct XLeapRow {
    // With -1 in both, the range test in Leap matches no frame, as frames start at 0.
    int iRiseFrom, iRiseTo; // frames of the slow rise before it (-1: none)
    // Leap compares all three entries; a -1 simply never equals a frame.
    int iTakeOff[3];        // -1 ends the list
    float vx, vy;
    int iAir;
    // When set, the motion's frame count is cut to iAir + 1, which makes the mid-air frame its
    // last one.
    bool bHold;
    int iLast;
};
constexpr XLeapRow kLeap55{3, 9, {10, -1, -1}, 10, -15, 11, false, 17};
// Three take-off frames in a row: the jump speed and the gravity are set afresh on 4, 5 and 6, so
// the fall is counted from frame 6.
constexpr XLeapRow kLeap58{-1, -1, {4, 5, 6}, 5, -10, 7, true, 11};

// Runs on each tick of the motion and picks its work by frame and tick. The sideways speed is kept
// in vJump.x from the take-off to the last frame and copied to the movement at the end of each
// call.
bool Leap(XScriptCtx& c, const XLeapRow& r) {
    CXPlayer& u = c.u;
    XMotionDamage& d = u.m_XMotionDamage;
    const int f = c.iFrame;
    if (f == 0 && c.iTick == 0) u.m_fMoveStartX = u.m_vTransform.x;
    // The slow rise acts only on the first two ticks of each frame; a negative y is upwards.
    if (f >= r.iRiseFrom && f <= r.iRiseTo && c.iTick <= 1) {
        u.m_vMoveDelta.y = -2;
        u.m_vMoveDelta.z = 0;
    }
    if (c.iTick == 0)
        for (int t : r.iTakeOff)
            if (t == f) {
                // The gravity built up so far and the start height are cleared before the new jump
                // speed is set, so that nothing of an earlier jump bends this one.
                d.fJumpGravity = 0;
                d.fGravityStep = 3;
                d.fJumpStartY = 0;
                d.vJump = PVRTVec3(c.s * r.vx, r.vy, 0);
            }
    // The hold tick lets this happen once per leap, even if the frame's first tick comes round
    // again while the unit waits. It is cleared at the end of the last frame, ready for the next
    // leap.
    if (f == r.iAir && c.iTick == 0 && u.m_iAttackHoldTick == 0) {
        u.m_iAttackHoldTick = 1;
        // For kLeap58 the count becomes 8, so frame 7 is the last the motion can show until the
        // count is restored.
        if (r.bHold) u.m_iFrameCount = r.iAir + 1;
    }
    if (f == r.iLast) {
        if (c.iTick == 0 && c.pTarget) {
            const XScriptEvent reach{.fn = B::Reach, .b = 1};
            B::Reach(c, reach);
        }
        // Zeroed before the copy below, so the unit stops in this same tick. The jump state is
        // given up only as the frame ends.
        d.vJump.x = 0;
        if (c.bFrameEnd) {
            d.iJumpState = 0;
            u.m_iAttackHoldTick = 0;
        }
    }
    u.m_bAttackEntry = 1;
    u.m_vMoveDelta.x = d.vJump.x;
    return true;
}
// A step in an event table has a fixed signature with no place for a leap row, so each row gets
// its own small function.
bool Leap55(XScriptCtx& c, const XScriptEvent&) {
    return Leap(c, kLeap55);
}
bool Leap58(XScriptCtx& c, const XScriptEvent&) {
    return Leap(c, kLeap58);
}
// An event without a step names the motion's last frame for the sheets made from these tables.
constexpr XScriptEvent k55Leap[] = {{.eWhen = W::Every, .fn = Leap55}, {.iFrame = 17}};
// Used by scripts 58 and 81 alike, through the motion table k58.
constexpr XScriptEvent k58Leap[] = {{.eWhen = W::Every, .fn = Leap58}, {.iFrame = 11}};

// ---- 57: type 162, dash with afterimages
void Afterimage(XScriptCtx& c, CXFx& fx) {
    const CXPlayer& u = c.u;
    // The motion is set before the frame, because the frame is limited by the frame count of the
    // effect's own sprite. The inner max keeps the upper limit at 0 or more when that count is 0,
    // as std::clamp needs a range that is not reversed.
    fx.SetMotion(u.GetMotion());
    fx.SetFrame(std::clamp(u.GetFrame(), 0, std::max(fx.m_iFrameCount - 1, 0)));
    fx.m_XRenderDESC.iBlend = 3;
    fx.m_XRenderDESC.fAlpha = 200;
    fx.SetDeleteAlpha(3);
    // The image stays on the copied frame while it fades instead of playing the motion on.
    fx.m_bAnimation = 0;
}
// The life of 3 matches the fade of 3 set in Afterimage; change both together.
constexpr XFxRow kAfterimage{
    .vOffset = {-10, 0, 0},
    .fDepth = -0.15f,
    .iLife = 3,
    .bFrameHold = 1,
    .bMotionEnd = 0,
    .fnCustom = Afterimage,
};
bool Dash(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    if (c.iFrame < 7 || c.iFrame > 11) return true;
    // The speed is given only on the first two ticks of each dash frame, so how far the dash
    // carries does not grow with longer frames.
    if (c.iTick <= 1) u.m_vMoveDelta = PVRTVec3(c.s * 22, 3, 0);
    // Counts by the unit's running tick and not by the frame's, so the images stay 7 ticks apart
    // across frame changes.
    if (u.m_iCurTick % 7 == 0) R::CreateFx(c, kAfterimage);
    return true;
}
constexpr XScriptEvent k57Dash[] = {
    {.iFrame = 0, .fn = E::NoteStartX},
    {.eWhen = W::Every, .fn = Dash},
    {.iFrame = 15, .fn = B::Reach, .b = 1},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};

// ---- 62: type 167, hop with a front check
bool Hop(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    XMotionDamage& d = u.m_XMotionDamage;
    const int f = c.iFrame;
    // Frames outside 2 to 10 are left untouched, the movement included.
    if (f < 2 || f > 10) return true;
    // Frame 7 wipes the jump, speed and gravity alike, so that frame 8 finds a y of 0 and can give
    // the new push of -10. A y that is no longer 0 by then is kept.
    if (f == 7 && c.iTick == 0) {
        d.iJumpTick = 0;
        d.fJumpGravity = d.fGravityStep = d.fJumpStartY = 0;
        d.vJump = PVRTVec3();
    }
    if (f == 8 && c.iTick == 0 && d.vJump.y == 0) d.vJump.y = -10;
    // The way covered since frame 0, at most the attack's reach. With a reach of 120, a hop of 90
    // stores 90 and one of 150 stores 120. The start position must have been noted before, which
    // the first event of k62Hop does.
    if (f == 9 && c.iTick == 0)
        u.m_fRecoilDistance = std::min(std::fabs(u.m_vTransform.x - u.m_fMoveStartX), B::GetReach(u, c.iMotion));
    if (f == 10 && c.iTick == 0) B::Front(c, XScriptEvent{});
    // Frames 2 to 7 climb by 8 here; from frame 8 this part is 0 and the height is left to the
    // jump push.
    u.m_vMoveDelta.y = f <= 7 ? -8.0f : 0.0f;
    u.m_vMoveDelta.z = 0;
    u.m_vMoveDelta.x = c.s * 3;
    return true;
}
constexpr XScriptEvent k62Hop[] = {
    {.iFrame = 0, .fn = E::NoteStartX},
    {.eWhen = W::Every, .fn = Hop},
    {.iFrame = 10},
};

// ---- the loop family, 65 to 68 (types 170 to 173)
// The loop-end frame: a = the step back, b = the range factor, c: 1 the target must live, 2 only the count
// is cleared when the target leaves, 4 not tested while steered.
bool LoopKeep(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    // The option is a set of bits carried in a float: 3 means 1 and 2 together, so a dead target
    // ends the loop and only the count is cleared at once.
    const int k = static_cast<int>(e.c);
    int& n = u.m_iAttackLoopCount;
    // The step back must lead from this frame to the one with LoopStart: 3 - 3 = 0 for script 65,
    // 9 - 7 = 2 for 66, 6 - 5 = 1 for 67 and 4 - 3 = 1 for 68.
    if (c.iTick == 0 && n != 0) u.m_iFrameStepOnce = -static_cast<int>(e.a);
    CXPlayer* t = c.pTarget;
    // Without a target nothing is tested and the loop simply runs its count out.
    const bool bTested = t && !((k & 4) && u.IsControlPlayer());
    if (bTested) {
        const float R = B::GetReach(u, c.iMotion);
        // The factor widens the range in which the target still counts as near: with a reach of
        // 100 and b = 1.6 the blows go on up to 160.
        const bool bKeep = E::TargetDistance(c) <= e.b * R && (!(k & 1) || t->m_fHP != 0);
        if (!bKeep) {
            n = 0;
            // Drops the step set above at once; with bit 2 it stays until the frame ends, where
            // the line below clears it.
            if (!(k & 2)) u.m_iFrameStepOnce = 0;
        }
    }
    // Once the count is used up no step may remain at the frame's end, or the motion would go back
    // once more.
    if (n == 0 && c.bFrameEnd) u.m_iFrameStepOnce = 0;
    return true;
}
constexpr XScriptEvent k65Blow[] = {
    {.iFrame = 0, .fn = E::LoopStart, .a = 8},
    {.iFrame = 3, .eWhen = W::Every, .fn = LoopKeep, .a = 3, .b = 1.6f, .c = 3},
};
// The loop covers frames 2 to 9. Frame 11 lies behind it, and ClearLoop there leaves no count for
// the next attack.
constexpr XScriptEvent k66Blow[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::Approach},
    {.iFrame = 2, .fn = E::LoopStart, .a = 3},
    {.iFrame = 9, .eWhen = W::Every, .fn = LoopKeep, .a = 7, .b = 1},
    {.iFrame = 11, .fn = ClearLoop},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// With c = 4 a steered unit repeats the blows for the full count, wherever its target is.
constexpr XScriptEvent k67Blow[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::Approach},
    {.iFrame = 1, .fn = E::LoopStart, .a = 6},
    {.iFrame = 6, .eWhen = W::Every, .fn = LoopKeep, .a = 5, .b = 1, .c = 4},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
bool Advance5(XScriptCtx& c, const XScriptEvent&) {
    // The same frames as the loop of k68Blow, so each repeat carries the unit further. Only x is
    // set; the other axes stay as they are.
    if (c.iFrame >= 1 && c.iFrame <= 4) c.u.m_vMoveDelta.x = c.s * 5;
    return true;
}
constexpr XScriptEvent k68Blow[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 1, .fn = E::LoopStart, .a = 3},
    {.iFrame = 4, .eWhen = W::Every, .fn = LoopKeep, .a = 3, .b = 1},
    {.eWhen = W::Every, .fn = Advance5},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};

// ---- 69: type 174
constexpr XScriptEvent k69Blow[] = {{.eWhen = W::Every, .fn = E::Voice, .a = 76}};

// ---- 105: type 210 and hero copy 44, bounding run of three passes
bool Bound(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const int f = c.iFrame;
    // The count tells the three passes apart: 2, 1, 0. Only the first finds 0 and notes the start
    // position.
    int& n = u.m_iAttackLoopCount;
    if (f == 0) {
        if (c.iTick == 0) {
            // A follow-up left from before is dropped as a pass begins; one chosen during the rest
            // of frame 0 then ends this step early.
            u.m_iNextMotion = 0;
            if (n == 0) u.m_fMoveStartX = u.m_vTransform.x;
            n = n == 0 ? 2 : std::max(n - 1, 0);
        } else if (u.m_iNextMotion != 0) {
            return false;
        }
    }
    // The parity of the count shapes the bound: the passes with 2 and 0 move down by 1 a tick, the
    // middle one with 1 rises by 7.
    if (f >= 1 && f <= 8) u.m_vMoveDelta = PVRTVec3(c.s * 10, n % 2 != 0 ? -7.0f : 1.0f, 0);
    // From frame 9 back to frame 0, after the first and second pass; the third has a count of 0
    // and runs on to frame 10. A chosen follow-up also ends the run.
    if (f == 9 && c.iTick == 0 && u.m_iNextMotion == 0 && n != 0) u.m_iFrameStepOnce = -9;
    if (f == 0 || f == 9) u.m_vMoveDelta = PVRTVec3(c.s * 10, 0, 0);
    if (f == 10 && c.iTick == 0) n = u.m_iFrameStepOnce = 0;
    if (f == 11 && c.iTick == 0 && !u.IsControlPlayer() && c.pTarget) {
        CXPlayer* t = c.pTarget;
        // Measured to a point set off from the target's centre by its collision box, so a broad
        // target counts as nearer than its centre.
        const float gap = std::fabs(t->m_vTransform.x + t->GetBoxCollide(-1) * t->GetDeltaY(&u) - u.m_vTransform.x);
        const float reach = B::GetReach(u, c.iMotion);
        // How deep the unit stands inside its own reach: with a reach of 120 and a gap of 80 it is
        // 40, and 0 from the reach outwards.
        u.m_fRecoilDistance = gap < reach ? reach - gap : 0;
        // The product is positive only for a target on the side the unit faces. Motion 28 is the
        // back-walk, which k105Back drives.
        if (gap < reach && c.s * (t->m_vTransform.x - u.m_vTransform.x) > 0) u.m_iNextMotion = 28;
    }
    return true;
}
constexpr XScriptEvent k105Run[] = {{.eWhen = W::Every, .fn = Bound}, {.iFrame = 11}};
// Motion 7: the hit shake's jitter swings on odd and even ticks.
bool Jitter(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const int h = u.m_XMotionDamage.iHit;
    // An offset of 0 is left alone, so a unit that is not shaking does not start to. Otherwise the
    // size is always 1 and only the sign changes.
    if (h >= 1 && h <= 29 && u.m_vDrawOffset.x != 0) u.m_vDrawOffset.x = h % 2 != 0 ? 1.0f : -1.0f;
    return true;
}
constexpr XScriptEvent k105Shake[] = {{.eWhen = W::Every, .fn = Jitter}};
// Drives motion 28 itself, as the row of script 105 has bBackWalk switched off.
bool BackWalkFull(XScriptCtx& c, const XScriptEvent&) {
    c.u.OnMoveAnimationBackWalk(c.pTarget, c.s, 1.0f);
    return true;
}
constexpr XScriptEvent k105Back[] = {{.eWhen = W::Every, .fn = BackWalkFull}};

// ---- 125: type 230, hop strike
constexpr XScriptEvent k125Hop[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = E::NoteStartX},
    {.iFrame = 1, .eWhen = W::Every, .fn = R::StepMove, .a = 15, .b = -15},
    {.iFrame = 2, .eWhen = W::Every, .fn = R::StepMove, .a = 15, .b = -15},
    {.iFrame = 3, .eWhen = W::Every, .fn = R::StepMove, .a = 15},
    {.iFrame = 4, .eWhen = W::Every, .fn = R::StepMove, .a = 15},
    {.iFrame = 5, .eWhen = W::Every, .fn = R::StepMove, .a = 15, .b = 15},
    {.iFrame = 6, .eWhen = W::Every, .fn = R::StepMove, .a = 0, .b = 15},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// ---- 126, 132: plain blows
constexpr XScriptEvent kPlain[] = {{.eWhen = W::Every, .fn = R::StepAttackAction}};

// ---- 139: types 244 to 247, ground smash
bool SmashVoice(XScriptCtx& c, const XScriptEvent&) {
    constexpr int kVoice[] = {77, 78, 75, 76};
    // Type 244 takes 77, 245 takes 78, 246 takes 75 and 247 takes 76. Another type running this
    // script stays silent, and the index never leaves the list.
    const int i = c.u.m_iType - 244;
    if (i < 0 || i > 3) return true;
    return E::Voice(c, XScriptEvent{.a = static_cast<float>(kVoice[i]), .b = 0.7f});
}
// Called for each piece once it is created, and draws its place, size, flight and spin anew, so
// the three pieces of a call differ.
void Debris(XScriptCtx& c, CXFx& fx) {
    const CXPlayer& u = c.u;
    fx.m_bAnimation = 0;
    // Stands still on one of the frames 0 to 4, each a different piece.
    fx.SetFrame(Rand(5));
    // 151 to 250 ahead of the unit and up to 29 above its origin, around the point 200 ahead where
    // Smash raises the dust.
    fx.m_vTransform.x = u.m_vTransform.x + c.s * static_cast<float>(250 - Rand(100));
    fx.m_vTransform.y = u.m_vTransform.y - static_cast<float>(Rand(30));
    // The spread across the body's depth (its width when it has none), at least 1 so that the draw is made.
    float fBody = u.m_vCollide.z != 0 ? u.m_vCollide.z : u.m_vCollide.x;
    const int h = std::max(static_cast<int>(std::min(fBody, 30.0f)), 1);
    // With a depth of 30 or more the pieces lie between 15.15 in front of the unit's z and 13.85
    // behind it, counting smaller z as in front.
    fx.m_vTransform.z = u.m_vTransform.z - 0.15f - static_cast<float>(h) / 2 + static_cast<float>(Rand(h));
    // Adds 0.01 to 0.10, the same on all axes, so the proportions stay.
    const float k = static_cast<float>(Rand(10) + 1) * 0.01f;
    fx.m_vScale = u.m_vScale + PVRTVec3(k, k, k);
    const float jx = static_cast<float>(Rand(8) + 4), jy = static_cast<float>(Rand(5) - 15);
    const float jz = static_cast<float>(Rand(3) - 1) * 0.8f;
    // The flight goes against the facing, back over the unit, at 4 to 11 sideways and 11 to 15
    // upwards.
    fx.SetFlight(PVRTVec3(-c.s * jx, jy, jz));
    // A piece that does not spin turns with its flight instead.
    const int spin = Rand(60) - 30;
    fx.m_vRotateDelta.z = static_cast<float>(spin);
    // The spin is drawn from -30 to 29, so 0 does occur, though only once in 60 draws on average.
    if (spin == 0) fx.m_bRotateDelta = 1;
    fx.m_bGroundCollide = 1;
    fx.m_bDeleteAlpha = 1;
    fx.SetDeleteAlpha(19);
}
constexpr XFxRow kDebris{
    .iMotion = 25,
    .iLife = 30,
    .bFrameHold = 1,
    .bMotionEnd = 0,
    .szName = "Enemy27_Boom01",
    .bAttack = 1,
    .fnCustom = Debris,
};
bool Smash(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    // The event runs on each tick of frame 7, so the number of pieces grows with the length of
    // that frame.
    for (int i = 0; i < 3; ++i)
        R::CreateFx(c, kDebris);
    // Takes the ground height and not the unit's y, so the dust lies on the ground even if the
    // unit is off it.
    const PVRTVec3 p(u.m_vTransform.x + c.s * 200, CXPlayer::c_fGround, u.m_vTransform.z);
    u.SetParticleCollideGround(p, -c.s, 0, 1, 4, 0, 0, 1.5f, PVRTVec3(1.0f, 0.3f, 1.02f));
    return true;
}
constexpr XScriptEvent k139Smash[] = {
    {.eWhen = W::Every, .fn = SmashVoice},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
    {.iFrame = 7, .eWhen = W::Every, .fn = Smash},
};

constexpr XMotionRow M10(XScriptSound a, std::span<const XScriptEvent> ev, XScriptSound b = {}) {
    return {10, S::S, {a, b}, ev};
}

constexpr XMotionRow k54[] = {Row(5, kJump), Row(8, kJump), M10({14, 7}, k54Blow)};
constexpr XMotionRow k55[] = {Row(5, kJump), Row(8, kJump), M10({14, 8}, k55Leap)};
constexpr XMotionRow k57[] = {Row(5, kJump), Row(8, kJump), M10({0, 7}, k57Dash)};
constexpr XMotionRow k58[] = {Row(5, kJump), Row(8, kJump), M10({14, 7}, k58Leap)};
constexpr XMotionRow k62[] = {Row(5, kJump), Row(8, kJump), M10({18, 7}, k62Hop)};
// Motion 10 has no steps of its own here; the row only gives its sound.
constexpr XMotionRow k64[] = {Row(5, kJump), Row(8, kJump), M10({1, 3}, {})};
constexpr XMotionRow k65[] = {Row(5, kJump), Row(8, kJump), M10({37, 0}, k65Blow)};
constexpr XMotionRow k66[] = {Row(5, kJump), Row(8, kJump), M10({10, 2}, k66Blow)};
constexpr XMotionRow k67[] = {Row(5, kJump), Row(8, kJump), M10({9, 1}, k67Blow)};
constexpr XMotionRow k68[] = {Row(5, kJump), Row(8, kJump), M10({9, 2}, k68Blow, {9, 4})};
constexpr XMotionRow k69[] = {
    Row(5, kJump), Row(8, kJump), M10({14, 6}, k69Blow), Row(30, kDamp), Row(31, kDamp),
};
constexpr XMotionRow k105[] = {
    Row(5, kJump), Row(7, k105Shake), Row(8, kJump), M10({1, 1}, k105Run, {1, 5}), Row(28, k105Back),
};
constexpr XMotionRow k125[] = {Row(5, kJump), Row(8, kJump), M10({25, 2}, k125Hop)};
// Shared by scripts 126 and 132, which differ only in the types they admit.
constexpr XMotionRow k126[] = {Row(5, kJump), Row(8, kJump), M10({25, 2}, kPlain)};
constexpr XMotionRow k139[] = {Row(5, kJump), Row(8, kJump), M10({45, 6}, k139Smash)};

constexpr int k126Admitted[] = {232, 233, 234, 235, 236};
constexpr int k132Admitted[] = {238, 239, 240, 241, 243};
// The script's own type is not repeated in such a list: 244 stands in iOwnType, and with these
// three makes up the four types SmashVoice knows.
constexpr int k139Admitted[] = {245, 246, 247};

struct XLaterRow {
    int iNumber;
    XAttackScript script;
};
// The first row is also the answer of Script for a number it does not find, so the order matters
// there.
constexpr XLaterRow kScripts[] = {
    {54, {.iOwnType = 159, .bAlwaysTest = true, .motions = k54}},
    {55, {.iOwnType = 160, .bAlwaysTest = true, .motions = k55}},
    {57, {.iOwnType = 162, .bAlwaysTest = true, .motions = k57}},
    {58, {.iOwnType = 163, .bAlwaysTest = true, .motions = k58}},
    {62, {.iOwnType = 167, .bAlwaysTest = true, .motions = k62}},
    {64, {.iOwnType = 169, .bAlwaysTest = true, .motions = k64}},
    {65, {.iOwnType = 170, .bAlwaysTest = true, .motions = k65}},
    {66, {.iOwnType = 171, .bAlwaysTest = true, .motions = k66}},
    {67, {.iOwnType = 172, .motions = k67}},
    {68, {.iOwnType = 173, .bAlwaysTest = true, .motions = k68}},
    {69, {.iOwnType = 174, .bHitDamping = true, .motions = k69}},
    {81, {.iOwnType = 186, .bAlwaysTest = true, .motions = k58}},
    {105, {.iOwnType = 210, .bBackWalk = false, .motions = k105}},
    {125, {.iOwnType = 230, .motions = k125}},
    {126, {.iOwnType = 231, .admitted = k126Admitted, .motions = k126}},
    {132, {.iOwnType = 237, .admitted = k132Admitted, .motions = k126}},
    {139, {.iOwnType = 244, .admitted = k139Admitted, .motions = k139}},
};

const XAttackScript& Script(int iNumber) {
    for (const XLaterRow& r : kScripts)
        if (r.iNumber == iNumber) return r.script;
    return kScripts[0].script;
}

} // namespace

// The lookup for numbers that may belong elsewhere: nullptr means not in this table, where Script
// would hand out script 54.
const XAttackScript* GetEnemyScriptLater(int iNumber) {
    for (const XLaterRow& r : kScripts)
        if (r.iNumber == iNumber) return &r.script;
    return nullptr;
}

// Each number here must have its row in kScripts, or the member would run script 54 in its place.
ENEMY_SCRIPT_MEMBER(SetEnemyAttack54, Script(54))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack55, Script(55))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack57, Script(57))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack58, Script(58))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack62, Script(62))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack64, Script(64))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack65, Script(65))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack66, Script(66))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack67, Script(67))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack68, Script(68))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack69, Script(69))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack81, Script(81))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack105, Script(105))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack125, Script(125))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack126, Script(126))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack132, Script(132))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack139, Script(139))
