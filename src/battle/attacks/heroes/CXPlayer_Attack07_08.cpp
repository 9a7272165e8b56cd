// Heroes 07 (also its enemy-side copies 207 and 208) and 08, the grapplers: each holds a caught unit for
// several frames, pummels it and throws or tumbles it away; 07 also dashes and rushes, 08 hops back with
// its catch, leaps, turns round and flurries.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/heroes/CXFighterSteps.h"
#include "battle/attacks/heroes/CXGrapplerSteps.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/CXLaterHeroMoves.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"

namespace {

using namespace grappler_moves;

// ---- Hero 07 ----

// 12 dash: a leap at frame 2, then forward at 28 a tick through frame 3 until it has gone 600 or lasted
// 61 ticks, and a leap back.
bool Dash07(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    CXPlayer* t = c.pTarget;
    const int f = c.iFrame;
    const bool bFirst = c.iTick == 0;
    const bool bSteered = u.IsControlPlayer() != 0;
    if (f == 0 && bFirst) {
        u.m_fMoveStartX = 0;
        u.m_iChargeTick = 0;
        u.m_bAttackEntry = 1;
        u.m_iNextMotion = 0;
        if (u.AvoidEnableShootUnit(t, 10, 1) || u.m_iFloor == 1) return false;
        // A target already knocked into the air is not chased from the ground.
        if (!bSteered && t && t->IsGroupPlayer() && t->GetMotion() == 36 && !u.IsJumpingAir(0)) {
            u.OnResetParam();
            u.m_iAttackPause = 0;
            u.SetMotion(1);
            return false;
        }
        if (u.m_fMoveStartX == 0) {
            u.m_iHitMotionPending = 0;
            u.m_XMotionDamage.Reset();
            u.m_iChargeTick = 1;
            u.m_fMoveStartX = u.m_vTransform.x;
            u.m_bAttackEntry = 1;
        }
    }
    if (f == 1 && bFirst) u.m_vMoveDelta.y = 0;
    if (f == 2 && bFirst) u.m_vMoveDelta.y = -70;
    if (f == 3) {
        if (bFirst) u.m_iFrameCount = 4;
        if (B::IsDashOver(u)) {
            if (!bSteered && t) B::Reach(c, XScriptEvent{});
            B::LeapBack(c);
        }
        u.m_vMoveDelta = PVRTVec3(28 * c.s, 0, 0);
    }
    if (f >= 4) u.m_vMoveDelta = u.m_XMotionDamage.vJump;
    if (u.m_iChargeTick != 0) ++u.m_iChargeTick;
    return true;
}

constexpr int kList07a[] = {11, 13, 12, 0};
constexpr int kList07b[] = {19, 12, 0};
constexpr int kHit1[] = {1, 0};
constexpr XRushLoop kRush07{.iFirst = 1, .iLast = 6, .iCount = 6, .iRecord = 3, .iDrain = 2, .iDrainAbove = 4};
constexpr XHeroLoop kPummel07{.iFirst = 1, .iLast = 2, .iCount = 6};
constexpr XFighterThrow kTumble14{.dx = 150, .dy = 150, .iMotion = 44, .vx = 7, .vy = -12, .bHit = false,
                                  .bToss = true, .iMotionNext = 7};
constexpr XFighterThrow kTumble18{.dx = 100, .dy = 190, .iMotion = 44, .vx = 7, .vy = -5, .bHit = false,
                                  .bToss = true, .iMotionNext = 7};
constexpr XFighterThrow kHurl17{.dx = 150, .dy = 100, .iMotion = 45, .vx = 10, .vy = -10};

// 14 and 18: grab, pummel (frame 1 seven times, a hit each pass) in motion kHold, then away by T; the grab
// kept at (kKeepX, kKeepY) until then.
template <int kHold, const XFighterThrow& T, int kKeepX, int kKeepY>
constexpr XScriptEvent kPummelThrow[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Hold, .a = kHold, .b = 0, .pList = kHit1, .iLastFrame = 2},
    {.iFrame = 1, .fn = H::Count<kPummel07>},
    {.iFrame = 2, .fn = H::Back<kPummel07>},
    {.iFrame = 2, .eWhen = W::End, .fn = H::End<kPummel07>},
    {.iFrame = 3, .fn = F::ThrowBy<T>},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = kKeepX, .b = kKeepY},
};

constexpr XScriptEvent kDash07[] = {{.eWhen = W::Every, .fn = Dash07}};
// 13 rush: frames 1 to 6 up to seven times
constexpr XScriptEvent kRush[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = R::StepAvoidShot, .a = 10, .b = 1},
    {.iFrame = 0, .fn = B::Approach},
    {.iFrame = 1, .fn = G::Count<kRush07>},
    {.iFrame = 6, .fn = G::Back<kRush07>},
    {.iFrame = 6, .eWhen = W::End, .fn = G::RushEnd},
    {.iFrame = 7, .fn = H::LoopClear},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};

constexpr XMotionRow kMotions07[] = {
    {10, S::S, {{14, 2}}, kStrike<kList07a>},
    {11, S::D, {{1, 1}}, kStrike<kList07b>},
    {12, S::S, {{12, 2}}, kDash07},
    {13, S::S, {{9, 1}}, kRush},
    {14, S::S, {{16, 1}, {16, 3}}, kPummelThrow<51, kTumble14, 150, 150>},
    {15, S::S, {{12, 1}}, kJumpKick<-22>},
    {16, S::S, {{14, 2}}, kRisingKick<-22>},
    {17, S::S, {{11, 3}}, kHurl<52, 2, kHurl17, 150, 100>},
    {18, S::S, {{2, 1}, {2, 3}}, kPummelThrow<53, kTumble18, 100, 190>},
    {19, S::D0, {{12, 1}}, kLowKick<>},
    later_moves::c_BackWalk,
    {30, S::None, {}, kGuard<kList07a>},
    {31, S::None, {}, kGuard<kList07b>},
};

constexpr XAttackScript kScript07{
    .iOwnType = 7,
    .bGrabOnContact = true,
    .pJump = &c_JumpFollowUpC,
    .motions = kMotions07,
    .iHitResetFrame = 1,
};

// ---- Hero 08 ----

constexpr XRushLoop kFlurry08{.iFirst = 1, .iLast = 4, .iCount = 3, .iRecord = 2, .iDrain = 1, .iDrainAbove = 2};
constexpr XHeroLoop kHop08{.iFirst = 5, .iLast = 8, .iCount = 8};
constexpr XFighterThrow kSlam13{.dx = 150, .dy = 150, .iMotion = 45, .vx = 11, .vy = -11, .bHit = false};
constexpr XFighterThrow kSlam14{.dx = 150, .dy = 10, .iMotion = 45, .vx = 10, .vy = -10, .bHit = false};

// 13, first tick of frame 3: the hero hops back with its catch. The hop comes down long before the nine
// passes of frames 5 to 8 are over: its landing is taken inside the attack (the latch m_bAttackOnce at 2,
// which also stops the hop's drift), or it would end the grab with the unit still held.
bool HopBack13(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    u.m_iAttackHoldTick = 2;
    u.m_bJumpMove = 1;
    u.m_iGrabStage = 9;
    u.m_XMotionDamage.vJump.x = -12 * c.s;
    u.m_XMotionDamage.vJump.y = -25;
    return true;
}
// 13, frame 5: nothing held, the hop ends in the stand.
bool EmptyHop(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    if (u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get()) return true;
    u.SetMotion(1);
    u.m_iGrabStage = 0;
    return false;
}
// 14, first tick of frame 3: a shorter hop back.
bool HopBack14(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_bJumpMove = 1;
    c.u.m_XMotionDamage.vJump.x = -7 * c.s;
    c.u.m_XMotionDamage.vJump.y = -14;
    return true;
}
bool MoveWithJumpX(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_vMoveDelta.x = c.u.m_XMotionDamage.vJump.x;
    return true;
}

// 12 flurry: frames 1 to 4 up to four times
constexpr XScriptEvent kFlurry[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = R::StepAvoidShot, .a = 10, .b = 1},
    {.iFrame = 0, .fn = B::Approach},
    {.iFrame = 1, .fn = G::Count<kFlurry08>},
    {.iFrame = 4, .fn = G::Back<kFlurry08>},
    {.iFrame = 4, .eWhen = W::End, .fn = G::RushEnd},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// 13 grab, hop back, nine passes over frames 5 to 8, slam
constexpr XScriptEvent kHopSlam[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart},
    {.iFrame = 0, .eWhen = W::Every, .fn = R::StepSoundNow, .a = 0},
    {.eWhen = W::Every, .fn = H::Wave, .a = 13, .b = 9},
    {.iFrame = 3, .fn = HopBack13},
    {.iFrame = 5, .eWhen = W::Every, .fn = EmptyHop},
    {.iFrame = 5, .fn = H::Count<kHop08>},
    {.iFrame = 8, .fn = H::Back<kHop08>},
    {.iFrame = 8, .eWhen = W::End, .fn = H::End<kHop08>},
    {.iFrame = 9, .fn = H::LoopClear},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Hold, .a = 54, .b = 0, .iLastFrame = 7},
    {.iFrame = 8, .eWhen = W::Every, .fn = B::Hold, .a = 54, .b = 0, .d = 1},
    {.iFrame = 9, .eWhen = W::Every, .fn = B::Hold, .a = 54, .b = 0},
    {.iFrame = 10, .fn = G::CrunchHit},
    {.iFrame = 10, .eWhen = W::End, .fn = F::ThrowBy<kSlam13>},
    {.iFrame = 0, .eWhen = W::Every, .fn = MoveWithJumpX, .iLastFrame = 8},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 150, .b = 150},
};
// 14 grab, leap back, slam on landing
constexpr XScriptEvent kLeapSlam[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart},
    {.iFrame = 0, .eWhen = W::Every, .fn = R::StepSoundNow, .a = 0},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Hold, .a = 55, .b = 0, .iLastFrame = 4},
    {.iFrame = 3, .fn = HopBack14},
    {.iFrame = 4, .eWhen = W::Every, .fn = G::LandWait, .a = 5, .b = 2, .d = 1},
    {.iFrame = 5, .fn = G::CrunchHit},
    {.iFrame = 5, .eWhen = W::End, .fn = F::ThrowBy<kSlam14>},
    {.iFrame = 6, .eWhen = W::End, .fn = H::HoldClear},
    {.eWhen = W::Every, .fn = MoveWithJumpX},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 150, .b = 10},
};

constexpr XMotionRow kMotions08[] = {
    {10, S::S, {{1, 2}}, kStrike<kList11_12>},
    {11, S::D, {{0, 1}}, kStrike<kList19>},
    {12, S::S, {{9, 2}, {9, 4}}, kFlurry},
    {13, S::S, {{9, 5}, {9, 7}}, kHopSlam},
    {14, S::S, {{13, 5}}, kLeapSlam},
    {15, S::S, {{11, 1}}, kJumpKick<-25>},
    {16, S::S, {{11, 1}}, kRisingKick<-25>},
    {17, S::S, {{13, 6}}, kCrunchHurl<56, 6, kSlam14, 150, 10>},
    {18, S::S, {{13, 6}}, kTurnHurlBack},
    {19, S::D0, {{11, 1}}, kLowKick<>},
    later_moves::c_BackWalk,
    c_Guard30,
    c_Guard31,
};

constexpr XAttackScript kScript08{
    .iOwnType = 8,
    .bGrabOnContact = true,
    .pJump = &c_JumpFollowUpC,
    .motions = kMotions08,
};

} // namespace

const XAttackScript& GetHeroScript07() {
    return kScript07;
}

const XAttackScript& GetHeroScript08() {
    return kScript08;
}

void CXPlayer::SetPlayerAttack07(int iCheck) {
    CXAttackRunner::Run(*this, kScript07, iCheck);
}

void CXPlayer::SetPlayerAttack08(int iCheck) {
    CXAttackRunner::Run(*this, kScript08, iCheck);
}
