// The fighter enemies: 111 (grappler with an air grab), 112 (chained homing shots and a jumping shot),
// 114 (also hero copy 34, lobbed missiles), 115 (air grab and slam, jumps back out of guards) and 122
// (also hero copy 33, twin shots with a launch effect).
#include "battle/attacks/enemies/XEnemyScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XAttackDamage.h"
#include "battle/objects/CXShoot.h"
#include "render/CXSurface.h"

#include <cstdlib>

namespace {

using namespace enemy_rows;

// Whole numbers from 0 to n - 1, as a float; n must not be 0. Rand(30) * 0.1f therefore runs from
// 0 to 2.9 in steps of 0.1.
float Rand(int n) {
    return static_cast<float>(std::rand() % n);
}

// ---- 06: type 111
// 17: leaps at the target, catches it in the air and slams it down.
constexpr XThrowRow k06Slam{110, 0, 36, 20, 25, 8, 0, 130, true, {5, -5}};
// Frame 0 leaps, frame 1 tries the catch, and frame 4 throws. The hold covers frames 0 to 3 and
// stops where the throw takes over. The pair 0, 130 of GrabKeep also stands in k06Slam; k06Toss
// and k10Slam share a pair with their GrabKeep too, so change both places together.
constexpr XScriptEvent k06AirGrab[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::JumpApproach, .a = 8, .b = 5, .c = -22, .d = 1},
    {.iFrame = 1, .eWhen = W::Every, .fn = E::AirCatch},
    {.iFrame = 2, .eWhen = W::Every, .fn = R::StepMove, .a = 5},
    {.iFrame = 3, .eWhen = W::Every, .fn = R::StepMove, .a = 5},
    {.iFrame = 4, .eWhen = W::Every, .fn = R::StepMove, .a = 5},
    {.iFrame = 0, .eWhen = W::Every, .fn = E::Hold, .a = 50, .b = 1},
    {.iFrame = 1, .eWhen = W::Every, .fn = E::Hold, .a = 50, .b = 1},
    {.iFrame = 2, .eWhen = W::Every, .fn = E::Hold, .a = 50, .b = 1},
    {.iFrame = 3, .eWhen = W::Every, .fn = E::Hold, .a = 50, .b = 1},
    {.iFrame = 4, .fn = E::Throw, .pThrow = &k06Slam},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 0, .b = 130},
};
constexpr XThrowRow k06Toss{315, 145, 36, 10, -10, 2, 315, 145};
constexpr XScriptEvent k06Grab[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart, .b = 1},
    {.iFrame = 0, .eWhen = W::Every, .fn = E::Hold, .a = 38, .b = 1},
    {.iFrame = 1, .eWhen = W::Every, .fn = E::Hold, .a = 38, .b = 1},
    {.iFrame = 2, .eWhen = W::Every, .fn = E::Hold, .a = 38, .b = 1},
    {.iFrame = 3, .fn = E::Throw, .pThrow = &k06Toss},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 315, .b = 145},
};
// The air grab sits in motion 17, and motions 8 and 9 take kAirGrab17 to go with it. k10 has its
// air grab in motion 18 and takes kAirGrab18, so moving the grab means changing those rows too.
constexpr XMotionRow k06[] = {
    Row(5, kJumpTick3),
    Row(8, kAirGrab17),
    Row(9, kAirGrab17),
    {10, S::S, {{67, 0}}, {}},
    {15, S::S, {{11, 2}}, kJumpKick15},
    {16, S::S, {{11, 1}}, kJumpKick16},
    {17, S::S, {{14, 3}}, k06AirGrab},
    {18, S::S, {{11, 3}}, k06Grab},
    {19, S::D0, {{11, 1}}, kCounter19},
    Row(30, kGuardCounter),
    Row(31, kGuardCounter),
};

// ---- 07: type 112
// Three shots in a chain: the front one homes on the target, each other one on the shot ahead of it.
constexpr XEnemyShotRow kChain{
    .vSpeed = {25, 0},
    .iLife = 60,
    .iRate = 3,
    .szName = "Enemy07_Shoot01",
    .iHitType = 1,
    .iBreakType = 1,
    .bHoming = 1,
};
// Builds the chain from the front backwards, since each later shot needs a pointer to the one made
// before it. CreateShot fills in the common values of kChain; place, size and link are then
// written over them.
bool ChainShots(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    CXShoot* prev = nullptr;
    for (int i = 0; i < 3; ++i) {
        CXShoot* p = CXEnemyBlocks::CreateShot(c, kChain);
        // If no shot can be made the volley just ends: the ones already made stay linked, and the
        // chain is shorter.
        if (!p) return true;
        // For a unit of scale 1 the shots start 260, 180 and 100 ahead. c.s turns the offset to
        // the facing side, and sx widens the spacing with the unit.
        p->m_vTransform.x = u.m_vTransform.x + c.s * (260.0f - 80.0f * static_cast<float>(i)) * sx;
        p->m_vTransform.y = u.m_vTransform.y - 50 * sx;
        const float k = 0.1f * static_cast<float>(i);
        // At unit scale 1 the sizes are 1.2, 1.1 and 1.0. The step of 0.1 is not scaled, so at
        // scale 0.5 they are 0.6, 0.5 and 0.4.
        p->m_vScale = u.m_vScale * 1.2f - PVRTVec3(k, k, k);
        if (prev) {
            // The link to the shot ahead goes in after the hierarchy, which drops the missile link of a
            // shot whose parent has no target (a shot never has one).
            p->SetOwner(prev);
            p->SetShootTargetHierarchy();
            p->m_ppTarget[CXPlayer::ID_TARGET_MISSILE] = prev;
            p->m_fTraceTurn = 0.25f;
            p->m_bTraceArrive = 0;
            p->m_iTraceTick = 0;
        }
        prev = p;
    }
    return true;
}
constexpr XScriptEvent k07Volley[] = {
    {.iFrame = 5, .fn = R::StepSoundNow, .a = 0},
    {.iFrame = 5, .fn = ChainShots},
};
// 12: a hop with two shots down at the ground, then a second hop that ends the motion on landing.
constexpr XEnemyShotRow kHopShot{
    .vOffset = {120, 70, 0},
    .fScale = 0.8f,
    .vSpeed = {30, 20},
    .iLife = 60,
    .iRate = 2,
    .szName = "Hero18_Shoot01",
    .fMoveLength = 1000,
    .iBreakType = 1,
};
bool JumpMove(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_bJumpMove = 1;
    return true;
}
// The event's a is a float and is cut to an int. k07Hop passes 1 on frames 3 to 7, and SecondHop
// puts the state back to 0 at frame 8.
bool HitKind(XScriptCtx& c, const XScriptEvent& e) {
    c.u.m_XMotionDamage.iJumpState = static_cast<int>(e.a);
    return true;
}
bool SecondHop(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    XMotionDamage& d = u.m_XMotionDamage;
    // The hold tick works as a latch: it must be 0 for the jump to start and is set to 1 at once,
    // so coming back to this frame does not start another. HopEnd sets it back to 0.
    if (c.iTick == 0 && u.m_iAttackHoldTick == 0) {
        d.iJumpState = 0;
        u.m_iAttackHoldTick = 1;
        d.fJumpGravity = 0;
        d.vJump.x = 0;
        d.fGravityStep = 3;
        d.fJumpStartY = 0;
        d.vJump.y = -10;
        d.vJump.z = 0;
        u.m_iFrameCount = 9;
    }
    // Outside the test, so the control's sideways move is taken over on every tick of the frame;
    // vJump.x was cleared when the hop began and gives no sideways speed of its own.
    u.m_vMoveDelta.x = u.m_fControlMoveX;
    return true;
}
bool HopEnd(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_XMotionDamage.iJumpState = 0;
    c.u.m_iAttackHoldTick = 0;
    c.u.m_bJumpMove = 0;
    return true;
}
// The leap begins at frame 0, shots leave at frames 4 and 6, each with its sound, the second hop
// starts at frame 8, and HopEnd clears the jump state at the end of frame 11.
constexpr XScriptEvent k07Hop[] = {
    {.eWhen = W::Every, .fn = JumpMove},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::JumpApproach, .a = 4, .b = 0, .c = -22, .d = 1},
    {.iFrame = 3, .eWhen = W::Every, .fn = HitKind, .a = 1},
    {.iFrame = 4, .eWhen = W::Every, .fn = HitKind, .a = 1},
    {.iFrame = 5, .eWhen = W::Every, .fn = HitKind, .a = 1},
    {.iFrame = 6, .eWhen = W::Every, .fn = HitKind, .a = 1},
    {.iFrame = 7, .eWhen = W::Every, .fn = HitKind, .a = 1},
    {.iFrame = 4, .fn = R::StepSoundNow, .a = 0},
    {.iFrame = 4, .fn = E::StepShot, .pEnemyShot = &kHopShot},
    {.iFrame = 6, .fn = R::StepSoundNow, .a = 0},
    {.iFrame = 6, .fn = E::StepShot, .pEnemyShot = &kHopShot},
    {.iFrame = 8, .eWhen = W::Every, .fn = SecondHop},
    {.iFrame = 11, .eWhen = W::End, .fn = HopEnd},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
    {.eWhen = W::Every, .fn = E::GuardCounter},
};
constexpr XScriptEvent k07Walk[] = {{.eWhen = W::Every, .fn = E::Pace, .a = 0.4f, .b = 1.2f, .c = 1, .d = 5}};
constexpr XScriptEvent k07Rise[] = {{.eWhen = W::Every, .fn = E::JumpQueued, .a = 4}};
constexpr XScriptEvent k07Fall[] = {{.eWhen = W::Every, .fn = E::JumpQueued, .a = 1, .b = 1}};
constexpr XScriptEvent k07Counter[] = {{.eWhen = W::Every, .fn = R::StepAttackAction, .a = 1}};
// Motions 10 and 12 name no waves because k07Volley and k07Hop play their sounds themselves, on
// the frames that shoot. A wave added here would come on top of those.
constexpr XMotionRow k07[] = {
    Row(2, k07Walk),
    Row(3, k07Walk),
    Row(4, k07Rise),
    Row(5, k07Fall),
    Row(8, kJump),
    {10, S::S, {}, k07Volley},
    {12, S::S, {}, k07Hop},
    {19, S::D0, {{11, 1}}, k07Counter},
    Row(30, kGuardCounterLast),
    Row(31, kGuardCounterLast),
};

// ---- 09: type 114 and hero copy 34
// A lobbed missile: it lifts on an arc before it homes. Draws: x offset, lift wave, lift angle.
void LobDraws(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    // Puts the shot 50 to 199 ahead, times the unit's scale, in place of the x of 0 in kLob.
    // std::rand is one shared sequence, so reordering the three draws changes which value each of
    // them gets.
    shot.m_vTransform.x = u.m_vTransform.x + c.s * (Rand(150) + 50) * u.m_vScale.x;
    shot.m_fTraceMissileDir = c.s;
    shot.m_fLaunchAngleScale = -1 + Rand(30) * 0.1f;
    shot.m_fLaunchAngle = Rand(90) + 90;
    shot.m_fTraceMissileY = shot.m_vTransform.y;
    shot.m_bMissile = 1;
    shot.m_bMissileDrop = 1;
    shot.m_iMissileEndTick = 80;
    shot.m_iActiveTick = 30;
    shot.m_fMissileTurn = 0.05f;
    // A target with no HP left is not linked here, so a missile is not sent after a unit that is
    // already down.
    if (c.pTarget && c.pTarget->m_fHP != 0) shot.m_ppTarget[CXPlayer::ID_TARGET_MISSILE] = c.pTarget;
    shot.m_iCreateType = u.m_iCreateType;
    shot.m_bColoredAlpha = 1;
    shot.m_iCreateAppear = 3;
    shot.m_iCreateAppearTick = 3;
}
constexpr XEnemyShotRow kLob{
    .vOffset = {0, 70, 0},
    .fScale = 0.7f,
    .vSpeed = {25, 0},
    .iLife = 110,
    .iRate = 4,
    .szName = "Enemy09_Shoot01",
    .bRotateDelta = 1,
    .iHitMotion = -1,
    .fMoveLength = 1000,
    .bLengthScaled = false,
    .bDeactiveHit = 0,
    .fnCustom = LobDraws,
};
// The b of each Sound row repeats its iFrame (12, 2 and 4), and k10Kick16 does the same with 1, so
// a sound moved to another frame needs both numbers changed. The shots are spread over frames 2 to
// 5 by four rows that share kLob.
constexpr XScriptEvent k09Lob[] = {
    {.iFrame = 12, .eWhen = W::Every, .fn = E::Sound, .a = 14, .b = 12, .c = 3},
    {.iFrame = 2, .eWhen = W::Every, .fn = E::Sound, .a = 15, .b = 2, .c = 0, .d = 0.7f},
    {.iFrame = 2, .eWhen = W::Every, .fn = E::StepShot, .pEnemyShot = &kLob},
    {.iFrame = 3, .eWhen = W::Every, .fn = E::StepShot, .pEnemyShot = &kLob},
    {.iFrame = 4, .eWhen = W::Every, .fn = E::Sound, .a = 15, .b = 4, .c = 0, .d = 0.7f},
    {.iFrame = 4, .eWhen = W::Every, .fn = E::StepShot, .pEnemyShot = &kLob},
    {.iFrame = 5, .eWhen = W::Every, .fn = E::StepShot, .pEnemyShot = &kLob},
};
constexpr XMotionRow k09[] = {
    Row(5, kJumpTick3),
    Row(8, kAirGrab17),
    Row(9, kAirGrab17),
    {10, S::S, {{9, 0}, {9, 3}}, k09Lob},
    {15, S::S, {{11, 2}}, kJumpKick15},
    {16, S::S, {{11, 1}}, kJumpKick16},
    {19, S::D0, {{11, 1}}, kCounter19},
};

// ---- 10: type 115
constexpr XScriptEvent k10Jump5[] = {{.eWhen = W::Every, .fn = E::AirGrabJump115}};
constexpr XScriptEvent k10Blow[] = {
    {.eWhen = W::Every, .fn = E::Voice, .a = 79},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
constexpr XScriptEvent k10Kick15[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::JumpApproach, .a = 8, .b = 10, .c = -22, .d = 1},
    {.iFrame = 2, .fn = E::BackOff, .a = 1},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
    {.eWhen = W::Every, .fn = E::FollowJump},
};
constexpr XScriptEvent k10Kick16[] = {
    {.iFrame = 1, .eWhen = W::Every, .fn = E::Sound, .a = 15, .b = 1, .c = 0, .d = 0.7f},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::JumpApproach, .a = 4, .b = 0, .c = -22},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
constexpr XThrowRow k10Slam{150, 0, 45, 20, 25, 8, 150, 0, true, {12, -9}, 1};
// Like k06AirGrab but two frames shorter: the catch is at frame 1, the hold covers frames 0 and 1,
// and the throw comes at frame 2, with no StepMove.
constexpr XScriptEvent k10AirGrab[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::JumpApproach, .a = 8, .b = 5, .c = -22, .d = 1},
    {.iFrame = 1, .eWhen = W::Every, .fn = E::AirCatch},
    {.iFrame = 0, .eWhen = W::Every, .fn = E::Hold, .a = 42, .b = 1},
    {.iFrame = 1, .eWhen = W::Every, .fn = E::Hold, .a = 42, .b = 1},
    {.iFrame = 2, .fn = E::Throw, .pThrow = &k10Slam},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 150, .b = 0},
};
constexpr XScriptEvent k10Counter[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::Approach},
    {.eWhen = W::Every, .fn = R::StepAttackAction, .a = 1},
    {.eWhen = W::Every, .fn = E::GuardCounter, .a = 2},
};
constexpr XScriptEvent k10Guard[] = {{.eWhen = W::Every, .fn = E::GuardCounter, .a = 1, .b = 1}};
constexpr XMotionRow k10[] = {
    Row(5, k10Jump5),
    Row(8, kAirGrab18),
    Row(9, kAirGrab18),
    {10, S::S, {{9, 1}, {11, 7}}, k10Blow},
    {15, S::S, {{9, 0}, {12, 1}}, k10Kick15},
    {16, S::S, {}, k10Kick16},
    {18, S::S, {{14, 2}}, k10AirGrab},
    {19, S::D0, {{10, 2}}, k10Counter},
    Row(30, k10Guard),
    Row(31, k10Guard),
};

// ---- 17: type 122 and hero copy 33
// Twin shots, one ahead and one behind, each with its launch effect; either may be the second kind.
void TwinShotSetUp(XScriptCtx& c, CXShoot& shot) {
    // Drawn once for each shot, so the front and the back one can turn out to be different kinds.
    if (CXSurface::IsRandom(100, 40)) shot.SetName("Enemy17_Shoot02");
    // Its own AP and HP, kept for the ground shot that a fallen second kind leaves.
    shot.m_fMinAP = static_cast<float>(shot.m_fAP);
    shot.m_fRideHP = static_cast<float>(shot.m_fHP);
    XAttackDamage d;
    d.pAttacker = &shot;
    // The effect is optional: if none is created, the shot still keeps all that was set above. The
    // shot, not the unit, is passed as the attacker.
    if (CXObj* fx = c.u.OnCreateID(0, &d)) {
        fx->m_vScale = PVRTVec3(1.4f, 1, 1);
        if (auto* p = ObjCast<CXPlayer>(fx)) p->m_vScaleKeep = PVRTVec3(1.4f, 1, 1);
    }
}
constexpr XEnemyShotRow kTwinFront{
    .vOffset = {100, 195, 0},
    .vSpeed = {25, 4},
    .iLife = 80,
    .bFrameHold = 1,
    .iRate = 2,
    .szName = "Enemy17_Shoot01",
    .bCollide = 1,
    .iHitType = 1,
    .bRotateDelta = 1,
    .iHitMotion = -1,
    .fMoveLength = 1500,
    .bLengthScaled = false,
    .iBreakType = 1,
    .fnCustom = TwinShotSetUp,
};
// A copy of kTwinFront made at compile time with only the offset changed: 100 behind instead of
// ahead, and 230 in place of 195. Edits to the speed, life or range above reach both shots.
constexpr XEnemyShotRow kTwinBack = [] {
    XEnemyShotRow r = kTwinFront;
    r.vOffset = {-100, 230, 0};
    return r;
}();
constexpr XScriptEvent k17Twin[] = {
    {.eWhen = W::Every, .fn = E::Voice, .a = 82},
    {.iFrame = 11, .fn = R::StepSoundNow, .a = 51},
    {.iFrame = 11, .fn = E::StepShot, .pEnemyShot = &kTwinFront},
    {.iFrame = 11, .fn = E::StepShot, .pEnemyShot = &kTwinBack},
};
constexpr XMotionRow k17[] = {
    Row(5, kJumpTick3),
    Row(8, kAirGrab17),
    Row(9, kAirGrab17),
    {10, S::S, {{66, 5}}, k17Twin},
    {11, S::S, {{66, 5}}, {}},
    {15, S::S, {{11, 2}}, kJumpKick15},
    {16, S::S, {{11, 1}}, kJumpKick16},
    {19, S::D0, {{11, 1}}, kCounter19},
};

// Rows stand in the order of kNumbers below: 6, 7, 9, 10, 17. Script 8 is not among them, so
// script 9 is kScripts[2], the row of type 114.
constexpr XAttackScript kScripts[] = {
    {.iOwnType = 111, .bGrabOnContact = true, .motions = k06},
    {.iOwnType = 112, .motions = k07},
    {.iOwnType = 114, .motions = k09},
    {.iOwnType = 115, .motions = k10},
    {.iOwnType = 122, .motions = k17},
};

} // namespace

const XAttackScript& GetEnemyScriptFighter(int iNumber) {
    static constexpr int kNumbers[] = {6, 7, 9, 10, 17};
    return ScriptOfNumber(kScripts, kNumbers, iNumber);
}

ENEMY_SCRIPT_MEMBER(SetEnemyAttack06, kScripts[0])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack07, kScripts[1])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack09, kScripts[2])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack10, kScripts[3])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack17, kScripts[4])

const XAttackScript* GetEnemyScript(int iNumber) {
    // The numbers listed here must agree with the kNumbers list of each getter. One added only
    // there goes to the default search and misses its table; one added only here asks a table that
    // has no row for it.
    switch (iNumber) {
    case 1: case 2: case 3: case 8: case 11: case 16: case 19: return &GetEnemyScriptClose(iNumber);
    case 4: case 5: case 12: case 13: case 14: case 15: case 21: return &GetEnemyScriptShoot(iNumber);
    case 6: case 7: case 9: case 10: case 17: return &GetEnemyScriptFighter(iNumber);
    case 22: return &GetEnemyScript22();
    case 23: return &GetEnemyScript23();
    case 24: return &GetEnemyScript24();
    case 25: case 26: return GetEnemyScriptGunner(iNumber);
    case 27: case 28: case 29: case 30: case 31: case 32: return GetEnemyScriptDasher(iNumber);
    default:
        // The remaining getters are asked in turn and the first to return a row wins, so their
        // order matters if two know the same number. Numbers 18 and 20, for example, get this far.
        // The last answer is passed on untested, null included.
        if (const XAttackScript* p = GetEnemyScriptBrawl(iNumber)) return p;
        if (const XAttackScript* p = GetEnemyScriptShootLater(iNumber)) return p;
        if (const XAttackScript* p = GetEnemyScriptMortar(iNumber)) return p;
        if (const XAttackScript* p = GetEnemyScriptHeroStyle(iNumber)) return p;
        return GetEnemyScriptLater(iNumber);
    }
}
