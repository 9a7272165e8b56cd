// Hero 03 (also its enemy-side copies 201 and 202), a brawler without shots: a charge of up to 60 ticks,
// a looping punch flurry, a pummelling grab that ends in a toss, and a back-walk that turns into the charge.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/heroes/CXFighterSteps.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/attacks/heroes/XKickRows.h"
#include "battle/core/CXPlayer.h"

namespace {

using namespace hero_rows;

// 12 charge, every tick: forward at 25 until 600 far or 61 ticks, then the hop back.
bool Charge(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    u.m_vMoveDelta = PVRTVec3();
    u.m_bAttackReactionSoft = 1;
    u.m_bAttackReaction = 1;
    u.m_fMotionDelay = 0;
    if (c.iFrame == 0 && c.iTick == 0 && !H::DashStart(c, 10, true, true)) return false;
    u.m_vMoveDelta.x = 25 * c.s;
    if (!H::ChargeStruck(u, 180, 1651) && u.m_XMotionDamage.iJumpState == 0) {
        // A dead target holds the ending off for this tick.
        B::DashEnd(c);
        u.ReleaseModule();
    }
    if (u.m_iChargeTick != 0) ++u.m_iChargeTick;
    return true;
}

// 13 punch flurry: the pass count of frame 0.
// Frame 3's first tick: back to frame 0 while passes remain; a steered hero that lets go of the attack
// button loses two passes at a time, an AI hero stops at a far or dead target.
bool FlurryBack(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    int& n = u.m_iAttackLoopCount;
    if (n > 0) u.m_iFrameStepOnce = -3;
    if (u.IsControlPlayer()) {
        if (!F::IsButtonHeld(u, 0) && n >= 5) n -= 2;
        return true;
    }
    CXPlayer* t = c.pTarget;
    if (t && (t->m_fHP == 0 || F::TargetDistance(c) > 1.6f * F::GetRecordRange(u, 3))) n = 0;
    return true;
}

// 17, the end of frame 9: the hero hops back up unless it is already taking a hit.
bool HopBack(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    XMotionDamage& d = u.m_XMotionDamage;
    if (d.iHit != 0) return true;
    d.iHit = 1;
    d.iJumpTick = 0;
    d.fJumpGravity = d.fGravityStep = d.fJumpStartY = 0;
    d.vJump = PVRTVec3(0, -10, 0);
    u.SetMotion(7);
    return false;
}

constexpr int kCombo13_12[] = {13, 12, 0};
constexpr int kCombo19_12[] = {19, 12, 0};
constexpr int kGuard30[] = {13, 11, 12, 0};
constexpr int kGuard31[] = {19, 14, 12, 0};
constexpr int kHit17[] = {3, 5, 7, 0};
constexpr XHeroLoop kPummelLoop{.iFirst = 3, .iLast = 8, .iCount = 1};
constexpr XHeroLoop kFlurryLoop{.iFirst = 0, .iLast = 3, .iCount = 8};
constexpr XFighterThrow kToss{.dx = 150, .dy = 100, .iMotion = 7, .vx = 7, .vy = -7, .bHit = false, .bToss = true};

// 10 punch
constexpr XScriptEvent kPunch[] = {
    {.iFrame = 0, .fn = R::StepUnderUnit},
    {.iFrame = 3, .eWhen = W::End, .fn = B::Combo, .pList = kCombo13_12},
};
// 11 dash punch
constexpr XScriptEvent kDashPunch[] = {
    {.iFrame = 0, .fn = R::StepUnderUnit},
    {.iFrame = 6, .eWhen = W::End, .fn = B::Combo, .pList = kCombo19_12},
};
// 12 charge
constexpr XScriptEvent kCharge[] = {
    {.eWhen = W::Every, .fn = Charge},
    {.iFrame = 61, .fn = nullptr}, // its frames play one a tick: the motion holds the whole 61 ticks
};
// 13 punch flurry: frames 0 to 3 up to nine times
constexpr XScriptEvent kFlurry[] = {
    {.iFrame = 0, .fn = R::StepAvoidShot, .a = 10, .b = 1},
    {.iFrame = 0, .fn = H::Count<kFlurryLoop>},
    {.iFrame = 3, .fn = FlurryBack},
    {.iFrame = 3, .eWhen = W::End, .fn = H::End<kFlurryLoop>},
};
// 14 heavy blow
constexpr XScriptEvent kHeavy[] = {
    {.iFrame = 0, .fn = B::Approach, .a = 90},
    {.iFrame = 5, .fn = B::Front},
    {.iFrame = 5, .eWhen = W::End, .fn = B::Combo, .pList = kCombo13_12},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// 17 grab, pummel (frames 3 to 8 twice: six hits), toss, hop back
constexpr XScriptEvent kPummel[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart, .a = 2},
    {.eWhen = W::Every, .fn = H::Wave, .a = 16, .b = 7},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Hold, .a = 41, .b = 0, .c = 1, .pList = kHit17, .iLastFrame = 8},
    {.iFrame = 3, .fn = H::Count<kPummelLoop>},
    {.iFrame = 8, .fn = H::Back<kPummelLoop>},
    {.iFrame = 8, .eWhen = W::End, .fn = H::End<kPummelLoop>},
    {.iFrame = 9, .fn = F::ThrowBy<kToss>},
    {.iFrame = 9, .eWhen = W::End, .fn = HopBack},
    {.iFrame = 10, .eWhen = W::End, .fn = B::Combo, .pList = kCombo19_12},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 150, .b = 100},
};
// 18 double blow
constexpr XScriptEvent kDouble[] = {
    {.iFrame = 0, .fn = B::Approach, .a = 90},
    {.iFrame = 7, .fn = B::Front},
    {.iFrame = 7, .eWhen = W::End, .fn = B::Combo, .pList = kCombo19_12},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// 28 back-walk that turns into the charge
constexpr XScriptEvent kBackWalk[] = {
    {.eWhen = W::Every, .fn = F::BackWalkCharge, .a = 1},
};
constexpr XScriptEvent kGuardGround[] = {{.eWhen = W::Every, .fn = B::Counter, .pList = kGuard30}};
constexpr XScriptEvent kGuardAir[] = {{.eWhen = W::Every, .fn = B::Counter, .pList = kGuard31}};

constexpr XMotionRow kMotions[] = {
    {10, S::S, {{0, 1}}, kPunch},
    {11, S::D, {{9, 1}}, kDashPunch},
    {12, S::None, {{9, 0}, {9, 4}}, kCharge},
    {13, S::S, {{37, 0}}, kFlurry},
    {14, S::S, {{9, 2}}, kHeavy},
    {15, S::S, {{0, 2}}, kJumpKick<-22, kCombo19_12, 4>},
    {16, S::S, {{0, 1}}, kRisingKick<-22, kCombo19_12, 3>},
    {17, S::S, {{16, 3}, {16, 5}}, kPummel},
    {18, S::S, {{9, 2}, {0, 6}}, kDouble},
    {19, S::D0, {{0, 2}}, kLowKick<kCombo19_12, 4>},
    {28, S::None, {}, kBackWalk},
    {30, S::None, {}, kGuardGround},
    {31, S::None, {}, kGuardAir},
};

constexpr XAttackScript kScript{
    .iOwnType = 3,
    .bGrabOnContact = true,
    .pJump = &c_JumpFollowUpC,
    .motions = kMotions,
};

} // namespace

const XAttackScript& GetHeroScript03() {
    return kScript;
}

void CXPlayer::SetPlayerAttack03(int iCheck) {
    CXAttackRunner::Run(*this, kScript, iCheck);
}
