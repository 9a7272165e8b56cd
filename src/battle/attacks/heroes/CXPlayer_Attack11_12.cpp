// Heroes 11 and 12: 11 throws knives that fly level, strikes from a hop, grabs and hops; 12 fights with the
// later heroes' move set, its own two strikes and the second jump of its rising jump attack.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/heroes/CXFighterSteps.h"
#include "battle/attacks/heroes/CXGrapplerSteps.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/CXLaterHeroMoves.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXShoot.h"

namespace {

using namespace grappler_moves;

// ---- Hero 11 ----

// The knife is not aimed: it climbs toward a target's box instead.
constexpr XShotRow kKnifeHigh = F::LevelShot({250, 150, 0}, "Hero01_Shoot01", -1, 2, F::ClimbToBox);
constexpr XShotRow kKnifeLow = F::LevelShot({200, 80, 0}, "Hero01_Shoot01", -1, 2, F::ClimbToBox);
constexpr XFighterThrow kHurl11{.dx = 240, .dy = 220, .iMotion = 36, .vx = 10, .vy = -10};

// 18, first tick: a fresh small hop.
bool Hop(XScriptCtx& c, const XScriptEvent&) {
    XMotionDamage& d = c.u.m_XMotionDamage;
    d.iJumpTick = 0;
    d.fJumpGravity = d.fGravityStep = d.fJumpStartY = 0;
    d.vJump = PVRTVec3(0, -12, 0);
    return true;
}

// 12, 14 knife throws: the dodge test always ends frame 0's first tick
constexpr XScriptEvent kKnife[] = {
    {.iFrame = 0, .fn = G::DodgeAndEnd, .a = 10, .b = 0},
    {.iFrame = 2, .fn = R::StepShot, .pShot = &kKnifeHigh},
};
constexpr XScriptEvent kLowKnife[] = {
    {.iFrame = 0, .fn = G::DodgeAndEnd, .a = 10, .b = 0},
    {.iFrame = 2, .fn = R::StepShot, .pShot = &kKnifeLow},
};
// 13 hop strike: up at frame 5, the frame after it waits for the landing
constexpr XScriptEvent kHopStrike[] = {
    {.iFrame = 0, .fn = B::Approach, .a = 90},
    {.iFrame = 4, .fn = F::HopReset, .a = 1},
    {.iFrame = 5, .fn = F::HopRise, .a = -23, .b = 6},
    {.iFrame = 5, .eWhen = W::Every, .fn = F::HopHold, .a = 8},
    {.iFrame = 8, .eWhen = W::Every, .fn = G::LandWait, .a = 9, .b = 1, .c = 1},
    {.iFrame = 9, .fn = B::Reach},
    {.iFrame = 9, .eWhen = W::End, .fn = H::HoldClear},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// 18 hop forward
constexpr XScriptEvent kHop[] = {
    {.iFrame = 0, .fn = Hop},
    {.iFrame = 0, .eWhen = W::Every, .fn = M::MoveX, .a = 12, .iLastFrame = 2},
    {.iFrame = 3, .eWhen = W::Every, .fn = M::MoveX, .a = 6, .iLastFrame = 4},
};

constexpr XMotionRow kMotions11[] = {
    {10, S::S, {{1, 2}}, kStrike<kList11_12>},
    {11, S::D, {{0, 2}}, kStrike<kList19>},
    {12, S::S, {{18, 2}}, kKnife},
    {13, S::S, {{18, 2}}, kHopStrike},
    {14, S::S, {{18, 2}}, kLowKnife},
    {15, S::S, {{11, 2}}, kJumpKick<-25>},
    {16, S::S, {{11, 2}}, kRisingKick<-25>},
    {17, S::S, {{11, 2}}, kHurl<61, 2, kHurl11, 250, 100>},
    {18, S::S, {{11, 3}}, kHop},
    {19, S::D0, {{11, 1}}, kLowKick<>},
    later_moves::c_BackWalk,
    c_Guard30,
    c_Guard31,
};

constexpr XAttackScript kScript11{
    .iOwnType = 11,
    .bGrabOnContact = true,
    .pJump = &c_JumpFollowUpC,
    .motions = kMotions11,
};

// ---- Hero 12 ----

constexpr XScriptEvent kLanding[] = {{.eWhen = W::Every, .fn = G::LandingFollowUp}};
// Only the rising jump attack jumps again.
constexpr XScriptEvent kSecondJump12[] = {{.eWhen = W::Every, .fn = G::SecondJump, .a = 14, .b = 0}};

constexpr XMotionRow kMotions12[] = {
    {5, S::None, {}, kLanding},
    {8, S::None, {}, kSecondJump12},
    {9, S::None, {}, kSecondJump12},
    {10, S::S, {{1, 4}}, kStrike<kList11_12>},
    {11, S::D, {{12, 2}}, kStrike<kList19>},
    later_moves::c_SpinDash,
};

constexpr XAttackScript kScript12{
    .iOwnType = 12,
    .bGrabOnContact = true,
    .motions = kMotions12,
    .shared = later_moves::c_Rows,
};

} // namespace

const XAttackScript& GetHeroScript11() {
    return kScript11;
}

const XAttackScript& GetHeroScript12() {
    return kScript12;
}

void CXPlayer::SetPlayerAttack11(int iCheck) {
    CXAttackRunner::Run(*this, kScript11, iCheck);
}

void CXPlayer::SetPlayerAttack12(int iCheck) {
    CXAttackRunner::Run(*this, kScript12, iCheck);
}
