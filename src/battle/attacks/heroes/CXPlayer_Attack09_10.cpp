// Heroes 09 and 10: 09 fights with running strikes that keep their impact frame a moment longer when they
// connect and with two grabs; 10 adds jump strikes that jump a second time toward a target that moved
// away, an air catch that carries its catch down, and back flips.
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

// 10, 11 strikes behind the entry gate.

// ---- Hero 09 ----

constexpr int kHit4[] = {4, 0};
constexpr XHeroLoop kPummel09{.iFirst = 1, .iLast = 4, .iCount = 6};
constexpr XFighterThrow kTumble17{.dx = 150, .dy = 150, .iMotion = 44, .vx = 7, .vy = -12, .bHit = false,
                                  .bToss = true, .iMotionNext = 7};

// 12 running strike: forward on frames 5 to 7, the impact frame 8 held after a hit
constexpr XScriptEvent kRunStrike[] = {
    {.iFrame = 0, .fn = G::StrikeStart},
    {.iFrame = 5, .eWhen = W::Every, .fn = M::MoveX, .a = 20},
    {.iFrame = 6, .eWhen = W::Every, .fn = M::MoveX, .a = 22, .iLastFrame = 7},
    {.iFrame = 8, .eWhen = W::Every, .fn = G::ImpactHold},
    {.eWhen = W::Every, .fn = G::TurnAtFrameEnd},
};
// 13, 14 quick strikes: forward on frames 0 and 1, the impact frame 2 held after a hit
constexpr XScriptEvent kQuickStrike[] = {
    {.iFrame = 0, .fn = G::StrikeStart},
    {.iFrame = 0, .eWhen = W::Every, .fn = M::MoveX, .a = 20, .iLastFrame = 1},
    {.iFrame = 2, .eWhen = W::Every, .fn = G::ImpactHold},
    {.eWhen = W::Every, .fn = G::TurnAtFrameEnd},
};
// 17 grab, pummel (frames 1 to 4 seven times, a hit at 4 each pass) behind the hero, tumble
constexpr XScriptEvent kPummelTumble[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart},
    {.iFrame = 0, .eWhen = W::Every, .fn = R::StepSoundNow, .a = 0},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Hold, .a = 58, .b = 0, .d = 1, .pList = kHit4, .iLastFrame = 4},
    {.iFrame = 1, .fn = H::Count<kPummel09>},
    {.iFrame = 4, .fn = H::Back<kPummel09>},
    {.iFrame = 4, .eWhen = W::End, .fn = H::End<kPummel09>},
    {.iFrame = 5, .fn = F::ThrowBy<kTumble17>},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 150, .b = 150},
};

constexpr XMotionRow kMotions09[] = {
    {10, S::S, {{1, 2}}, kStrike<kList11_12>},
    {11, S::D, {{0, 2}}, kStrike<kList19>},
    {12, S::D, {{0, 1}, {1, 8}}, kRunStrike},
    {13, S::D, {{0, 2}}, kQuickStrike},
    {14, S::D, {{0, 2}}, kQuickStrike},
    {15, S::S, {{11, 2}}, kJumpKick<-25>},
    {16, S::S, {{11, 2}}, kRisingKick<-25>},
    {17, S::S, {{13, 4}}, kPummelTumble},
    {18, S::S, {{13, 6}}, kTurnHurlBack},
    {19, S::D0, {{11, 1}}, kLowKick<>},
    later_moves::c_BackWalk,
    c_Guard30,
    c_Guard31,
};

constexpr XAttackScript kScript09{
    .iOwnType = 9,
    .bGrabOnContact = true,
    .pJump = &c_JumpFollowUpC,
    .motions = kMotions09,
};

// ---- Hero 10 ----

constexpr XFighterThrow kHurl17{.dx = 220, .dy = 10, .iMotion = 45, .vx = 10, .vy = -10, .bHit = false};
// The air catch's throw: the grab is released straight above the hero.
constexpr XFighterThrow kCatchThrow{.dx = 200, .dy = 50, .iMotion = 36, .vx = 10, .vy = -10, .bHit = false,
                                    .bOwnRelease = true, .rx = 0, .ry = 100};

// 13, frame 5: back near its line the jump strike lands.
bool StrikeLand(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    if (c.iTick == 0) u.m_iFrameCount = 6;
    if (u.IsJumpingAir(-0.7f * u.m_vCollide.y)) return true;
    u.SetAnimationFullFrameNext();
    u.m_iAirCountLast = 0;
    u.m_iFrameStep = 1;
    u.m_iAirCount = 0;
    return true;
}

// 14 air catch, frames 0 and 5 to 9: the start (low in the air it goes straight to the catch frame), the
// catch, the hit record cleared after it and the drop with the catch.
bool AirCatch(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const bool bFirst = c.iTick == 0;
    const bool bHeld = u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get() != nullptr;
    switch (c.iFrame) {
    case 0:
        if (!bFirst) break;
        if (u.m_iMotionJumpAttack == 14) {
            u.m_iMotionJumpAttack = 0;
        } else if (u.IsJumpingAir(0) && !u.IsJumpingAir(-1.3f * u.m_vCollide.y)) {
            u.SetFrame(5);
            u.ResetAnimationTick();
            u.m_bFrameRestart = 1;
        } else if (!u.IsControlPlayer()) {
            M::JumpStart(c);
            return false;
        }
        break;
    case 5:
        if (bFirst) u.m_iFrameCount = 6;
        if (bHeld) {
            u.SetAnimationFullFrameNext();
        } else if (!u.IsJumpingAir(-0.5f * u.m_vCollide.y)) {
            u.SetMotion(5);
            u.m_iFrameCount -= 1;
            u.SetAnimationFullFrame();
            return false;
        }
        break;
    case 6:
        if (bFirst) {
            XMotionDamage& d = u.m_XMotionDamage;
            const int32_t iAvoid = d.iAvoid, iDown = d.iDownTime;
            d.Reset();
            d.iAvoid = iAvoid;
            d.iDownTime = iDown;
            u.m_iHitMotionPending = 0;
        }
        break;
    default: break;
    }
    return true;
}
bool Drop(XScriptCtx& c, const XScriptEvent& e) {
    c.u.m_vMoveDelta.y = e.a;
    return true;
}
bool FaceMove(XScriptCtx& c, const XScriptEvent& e) {
    c.u.m_bFaceMove = static_cast<int>(e.a);
    return true;
}

// 12 leaping strike: up 60 at frame 1, down 30 at frames 2 and 3, the impact frame 8 held after a hit
constexpr XScriptEvent kLeapStrike[] = {
    {.iFrame = 0, .fn = G::StrikeStart},
    {.iFrame = 1, .fn = R::StepMove, .a = 0, .b = -60},
    {.iFrame = 1, .eWhen = W::Every, .fn = M::MoveX, .a = 25},
    {.iFrame = 2, .fn = R::StepMove, .a = 0, .b = 30, .iLastFrame = 3},
    {.iFrame = 2, .eWhen = W::Every, .fn = M::MoveX, .a = 15, .iLastFrame = 5},
    {.iFrame = 8, .eWhen = W::Every, .fn = G::ImpactHold},
    {.eWhen = W::Every, .fn = G::TurnAtFrameEnd},
};
// 13 jump strike: jumps first, lands at frame 5
constexpr XScriptEvent kJumpStrike[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = M::RiseStart},
    {.iFrame = 5, .eWhen = W::Every, .fn = StrikeLand},
    {.eWhen = W::Every, .fn = G::TurnAtFrameEnd},
};
// 14 air catch: held in motion 59 on frames 6 to 10, struck at 11 and thrown at its end
constexpr XScriptEvent kAirCatch[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = AirCatch},
    {.iFrame = 6, .eWhen = W::Every, .fn = B::Hold, .a = 59, .b = 6, .iLastFrame = 10},
    {.iFrame = 9, .eWhen = W::Every, .fn = G::LandWait, .a = 10, .b = 1},
    {.iFrame = 9, .eWhen = W::Every, .fn = Drop, .a = 20},
    {.iFrame = 10, .eWhen = W::End, .fn = H::HoldClear},
    {.eWhen = W::Every, .fn = H::Wave, .a = 13, .b = 11},
    {.iFrame = 11, .fn = F::HitHeld},
    {.iFrame = 11, .eWhen = W::End, .fn = F::ThrowBy<kCatchThrow>},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 200, .b = 50},
};
// 18 back flips: backward at 15 a tick, up 60 at frames 1 and 5, down 30 at 3, 4, 6 and 7
constexpr XScriptEvent kBackFlips[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 1, .eWhen = W::Every, .fn = M::MoveX, .a = -15, .iLastFrame = 6},
    {.iFrame = 1, .fn = R::StepMove, .a = -30, .b = -60},
    {.iFrame = 3, .fn = R::StepMove, .a = -15, .b = 30, .iLastFrame = 4},
    {.iFrame = 5, .fn = R::StepMove, .a = -15, .b = -60},
    {.iFrame = 6, .fn = R::StepMove, .a = -15, .b = 30},
    {.iFrame = 1, .eWhen = W::Every, .fn = FaceMove, .a = 0, .iLastFrame = 6},
    {.iFrame = 7, .fn = R::StepMove, .a = 0, .b = 30},
    {.iFrame = 7, .fn = FaceMove, .a = 1},
    {.eWhen = W::Every, .fn = R::StepAttackAction, .a = 1},
};
// 19 dash kick
constexpr XScriptEvent kDashKick[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::Approach},
    {.iFrame = 1, .eWhen = W::Every, .fn = M::MoveX, .a = 10, .iLastFrame = 2},
    {.iFrame = 3, .eWhen = W::Every, .fn = M::MoveX, .a = 15},
    {.iFrame = 4, .eWhen = W::Every, .fn = M::MoveX, .a = 10},
    {.eWhen = W::Every, .fn = R::StepAttackAction, .a = 1},
};
constexpr XScriptEvent kLanding[] = {{.eWhen = W::Every, .fn = G::LandingFollowUp}};
constexpr XScriptEvent kSecondJump10[] = {{.eWhen = W::Every, .fn = G::SecondJump, .a = 13, .b = 14}};

constexpr XMotionRow kMotions10[] = {
    {5, S::None, {}, kLanding},
    {8, S::None, {}, kSecondJump10},
    {9, S::None, {}, kSecondJump10},
    {10, S::S, {{1, 2}}, kStrike<kList11_12>},
    {11, S::D, {{0, 2}}, kStrike<kList19>},
    {12, S::D, {{0, 1}, {1, 8}}, kLeapStrike},
    {13, S::D, {{0, 1}, {1, 4}}, kJumpStrike},
    {14, S::S, {{0, 1}, {2, 6}}, kAirCatch},
    {15, S::S, {{11, 1}}, kJumpKick<-25>},
    {16, S::S, {{11, 1}}, kRisingKick<-25>},
    {17, S::S, {{13, 2}}, kCrunchHurl<60, 1, kHurl17, 150, 150>},
    {18, S::D0, {{0, 1}}, kBackFlips},
    {19, S::D0, {{11, 3}}, kDashKick},
    later_moves::c_BackWalk,
    c_Guard30,
    c_Guard31,
};

constexpr XAttackScript kScript10{
    .iOwnType = 10,
    .bGrabOnContact = true,
    .motions = kMotions10,
};

} // namespace

const XAttackScript& GetHeroScript09() {
    return kScript09;
}

const XAttackScript& GetHeroScript10() {
    return kScript10;
}

void CXPlayer::SetPlayerAttack09(int iCheck) {
    CXAttackRunner::Run(*this, kScript09, iCheck);
}

void CXPlayer::SetPlayerAttack10(int iCheck) {
    CXAttackRunner::Run(*this, kScript10, iCheck);
}
