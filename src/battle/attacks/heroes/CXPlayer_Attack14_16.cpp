// Heroes 14 and 16, fighters of the early campaign: the shared kicks, grab and low kick, hero 14's leaping
// stomp, hop with a fan of shots and running volley, hero 16's double shot, melee attack and flying charge;
// enemy 128 fights as hero 14 with its own sounds.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/attacks/heroes/XKickRows.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXShoot.h"
#include "render/VXSPRITE.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace hero_rows;

bool IsAny(int m, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), m) != list.end();
}

// ---- Hero 14 ----

// Motion 10, frame 7: held while the leap rises, on with the whole motion once it falls.
bool StompFall(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    if (u.m_XMotionDamage.vJump.y <= 0) return true;
    const VXSPRITE* spr = u.m_pXSprite;
    if (spr && spr->pMotion && c.iMotion < spr->nSprCount) u.m_iFrameCount = spr->pMotion[c.iMotion].nFrameCount;
    u.SetAnimationFullFrameNext();
    return true;
}

bool StompImpact(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const PVRTVec3 p(u.m_vTransform.x + 220 * c.s * u.m_vScale.x, u.m_vTransform.y, u.m_vTransform.z);
    u.SetParticleCollideGround(p, -c.s, 0, 0, 3, 0, 1, 1, PVRTVec3(1, 1, 1));
    return true;
}

// Motion 10, frame 17: the reach test on the ground as well, with no stop-flag test and a standing target
// not spared.
bool StompReach(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    CXPlayer* t = c.pTarget;
    if (!t || u.IsControlPlayer() || !H::ReachGap(c)) return true;
    if (c.s * (t->m_vTransform.x - u.m_vTransform.x) <= 0) return true;
    if (t->IsGroupPlayer() && IsAny(t->GetMotion(), {28, 30, 31, 34, 35, 36, 39, 40, 44, 45})) return true;
    u.m_iNextMotionLand = 28;
    return true;
}

// Motion 11, frame 1: a hop straight up at a far target that is not attacking, else a small hop back.
bool HopJump(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    CXPlayer* t = c.pTarget;
    const bool bUp = !u.IsControlPlayer() && t && t->IsGroupPlayer() && !t->IsAnimationAttack(-1) &&
                     std::fabs(t->m_vTransform.x - u.m_vTransform.x) > 5 * u.m_vCollide.x;
    u.m_XMotionDamage.vJump.x = c.s * (bUp ? 0.0f : -3.0f);
    u.m_XMotionDamage.vJump.y = -23;
    return true;
}

// The fan flies forward and down at three slopes.
template <int I> void FanSpeed(XScriptCtx& c, CXShoot& shot) {
    shot.m_vMoveDelta = PVRTVec3(25 * c.s, static_cast<float>(10 + 10 * I), 0);
}

constexpr XShotRow Fan(void (*fn)(XScriptCtx&, CXShoot&)) {
    return XShotRow{.vOffset = {100, 100, 0}, .iHitRate = 6, .szName = "Hero14_Shoot02", .iHitType = 1,
                    .fMoveLength = 1000, .bDeactiveHit = 1, .iAim = 2, .fnCustom = fn, .iBreakType = 0};
}
constexpr XShotRow kFan[] = {Fan(FanSpeed<0>), Fan(FanSpeed<1>), Fan(FanSpeed<2>)};

constexpr XShotRow Volley(int iMotion, float dx, float dy, float fScale, int n, const char* szName) {
    return XShotRow{.iMotion = iMotion, .vOffset = {dx, dy, 0}, .fSpeed = 40, .iSpeedRand = 0, .fRise = 0,
                    .iRiseRand = 0, .iHitRate = n, .szName = szName, .iHitType = 2, .fMoveLength = 1000,
                    .bDeactiveHit = 1, .iAim = 2, .fScale = fScale, .bRotateDelta = 0, .iBreakType = 0};
}
constexpr XShotRow kVolley[] = {
    Volley(22, 100, 50, 1.1f, 2, "Hero14_Shoot02"),  // V1
    Volley(22, 100, 250, 1.1f, 2, "Hero14_Shoot02"), // V2
    Volley(24, 150, 150, 0.8f, 1, nullptr),          // V3 has no name
};

bool Shots(XScriptCtx& c, const XScriptEvent& e) {
    c.u.SetPlayWave(static_cast<int>(e.a), -1, 0, 3, -1);
    for (int i = 0; i < static_cast<int>(e.b); ++i)
        R::CreateShot(c, e.pShot[i]);
    return true;
}

constexpr int kCounter11[] = {11, 0};
constexpr int kCounter19[] = {19, 0};

// 10 leaping stomp
constexpr XScriptEvent kStomp[] = {
    {.iFrame = 0, .fn = R::StepUnderUnit, .a = 10},
    {.iFrame = 0, .fn = H::NoteStart},
    {.iFrame = 1, .fn = H::Jump, .a = 7, .b = -18},
    {.iFrame = 7, .fn = R::StepFrameCount, .a = 8},
    {.iFrame = 7, .eWhen = W::Every, .fn = StompFall},
    {.iFrame = 11, .fn = H::HitType, .a = 1},
    {.iFrame = 12, .fn = H::HoldOnce, .a = 13},
    {.iFrame = 13, .fn = StompImpact},
    {.iFrame = 17, .fn = StompReach},
    {.iFrame = 17, .eWhen = W::End, .fn = H::HoldClear},
    {.eWhen = W::Every, .fn = H::FollowJump},
    {.eWhen = W::Every, .fn = B::Counter, .pList = kCounter11},
};
// 11 hop with a fan of shots on frames 6 and 8
constexpr XScriptEvent kHop[] = {
    {.iFrame = 0, .fn = R::StepUnderUnit, .a = 0},
    {.iFrame = 1, .fn = HopJump},
    {.iFrame = 5, .eWhen = W::Every, .fn = H::HitType, .a = 1},
    {.iFrame = 6, .eWhen = W::Every, .fn = H::HitType, .a = 1},
    {.iFrame = 7, .eWhen = W::Every, .fn = H::HitType, .a = 1},
    {.iFrame = 8, .eWhen = W::Every, .fn = H::HitType, .a = 1},
    {.iFrame = 6, .fn = Shots, .a = 0, .b = 3, .pShot = kFan},
    {.iFrame = 8, .fn = Shots, .a = 0, .b = 3, .pShot = kFan},
    {.iFrame = 10, .fn = H::HoldOnce, .a = 11},
    {.iFrame = 13, .eWhen = W::End, .fn = H::HoldClear},
    {.eWhen = W::Every, .fn = H::FollowJump},
    {.eWhen = W::Every, .fn = B::Counter, .pList = kCounter19},
};
// 12 running volley
constexpr XScriptEvent kRun[] = {
    {.iFrame = 1, .eWhen = W::Every, .fn = R::StepMove, .a = 3},
    {.iFrame = 2, .eWhen = W::Every, .fn = R::StepMove, .a = 6},
    {.iFrame = 3, .eWhen = W::Every, .fn = R::StepMove, .a = 6},
    {.iFrame = 4, .eWhen = W::Every, .fn = R::StepMove, .a = 6},
    {.iFrame = 5, .eWhen = W::Every, .fn = R::StepMove, .a = 6},
    {.iFrame = 6, .eWhen = W::Every, .fn = R::StepMove, .a = 3},
    {.iFrame = 3, .fn = Shots, .a = 71, .b = 3, .pShot = kVolley},
};
// Enemy 128's running volley: its own sound with the shots.
constexpr XScriptEvent kRun128[] = {
    {.iFrame = 1, .eWhen = W::Every, .fn = R::StepMove, .a = 3},
    {.iFrame = 2, .eWhen = W::Every, .fn = R::StepMove, .a = 6, .iLastFrame = 5},
    {.iFrame = 6, .eWhen = W::Every, .fn = R::StepMove, .a = 3},
    {.iFrame = 3, .fn = Shots, .a = 0, .b = 3, .pShot = kVolley},
};

// ---- Hero 16 ----

void Dormant(XScriptCtx&, CXShoot& shot) {
    shot.m_iStartTick = 4;
    shot.m_bActive = 0;
    shot.m_bEnable = 0;
    shot.m_vStartMoveDelta = shot.m_vMoveDelta;
    shot.m_vMoveDelta = PVRTVec3();
}

constexpr XShotRow Pair(float dx, void (*fnAfter)(XScriptCtx&, CXShoot&)) {
    return XShotRow{.vOffset = {dx, 100, 0}, .fSpeed = 40, .iSpeedRand = 0, .fRise = 0, .iRiseRand = 0,
                    .bFrameHold = 1, .iHitRate = 2, .szName = nullptr, .fMoveLength = 600, .bDeactiveHit = 1,
                    .iAim = 2, .bRotateDelta = 0, .iBreakType = 0, .fnAfter = fnAfter};
}
constexpr XShotRow kPair[] = {Pair(200, nullptr), Pair(185, Dormant)}; // P0, P1 waits 4 ticks

// Frame 9: the hero jumps up and forward at once and aims its charge at a live target.
void ChargeLeap(XScriptCtx& c) {
    CXPlayer& u = c.u;
    u.m_vTransform.x += 610 * c.s;
    u.m_vTransform.y -= 360;
    CXPlayer* t = c.pTarget;
    if (!t || t->m_fHP == 0) return;
    const float dx = t->m_vTransform.x - u.m_vTransform.x;
    const float dy = t->m_vTransform.y - u.m_vTransform.y;
    const float dist = std::max(std::sqrt(dx * dx + dy * dy), 10.0f);
    u.m_vChargeDelta.x = dx * 30 / dist;
    u.m_vChargeDelta.y = std::max(dy * 30 / dist, 10.0f);
    if (u.m_vTransform.x < t->m_vTransform.x)
        u.SetFlip(0);
    else if (u.m_vTransform.x > t->m_vTransform.x)
        u.SetFlip(1);
}

// Frame 10's first tick: a dodge, a target already knocked up (no charge), or the charge's start; then
// the pass count.
bool ChargeStart(XScriptCtx& c) {
    CXPlayer& u = c.u;
    if (!H::DashStart(c, 10, false, false)) return false;
    if (u.m_iNextMotion == 0) u.m_iAttackLoopCount = u.m_iAttackLoopCount == 0 ? 30 : u.m_iAttackLoopCount - 1;
    return true;
}

// 12 flying charge, every tick.
bool Charge(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const int f = c.iFrame;
    const bool bFirst = c.iTick == 0;
    u.m_vMoveDelta.z = 0;
    if (f == 0 && bFirst) {
        u.m_vChargeDelta = PVRTVec3();
        u.m_pAttackDistanceTarget = nullptr;
        u.m_vAttackEnableDistance.y = 0;
    }
    if (f == 9 && bFirst) ChargeLeap(c);
    if (f >= 10 && f <= 17) u.m_fMotionDelay = 0;
    if (f == 10 && bFirst && !ChargeStart(c)) return false;
    if (f == 17) {
        if (bFirst && u.m_iAttackLoopCount > 0) u.m_iFrameStepOnce = -7;
        if (u.m_iAttackLoopCount == 0) u.m_iAttackLoopCount = 30;
    }
    if (f <= 8) {
        u.m_vMoveDelta.x = u.m_vMoveDelta.y = 0;
    } else if (u.m_vChargeDelta.x == 0 && u.m_vChargeDelta.y == 0 && u.m_vChargeDelta.z == 0) {
        u.m_vMoveDelta.x = 25 * c.s;
        u.m_vMoveDelta.y = 25;
    } else {
        u.m_vMoveDelta.x = u.m_vChargeDelta.x;
        u.m_vMoveDelta.y = u.m_vChargeDelta.y;
    }
    if (!H::ChargeStruck(u, 523, 140)) {
        // Out of road, time or room, it bounces back.
        if (u.m_XMotionDamage.iJumpState == 0 && !B::DashEnd(c)) return false;
        u.ReleaseModule();
    }
    if (u.m_iChargeTick != 0) ++u.m_iChargeTick;
    return true;
}

// 10 double shot
constexpr XScriptEvent kDoubleShot[] = {
    {.iFrame = 0, .fn = H::ClearDistance, .b = 1},
    {.iFrame = 2, .fn = Shots, .a = 1, .b = 2, .pShot = kPair},
    {.eWhen = W::Every, .fn = B::Counter, .pList = kCounter11},
};
// 11 melee attack
constexpr XScriptEvent kMelee[] = {
    {.eWhen = W::Every, .fn = H::ClearDistance},
    {.iFrame = 0, .fn = H::ClearDistance, .b = 1},
    {.eWhen = W::Every, .fn = B::Counter, .pList = kCounter19},
};
// 12 flying charge: frames 10 to 17 one tick each, up to 30 passes
constexpr XScriptEvent kCharge[] = {
    {.eWhen = W::Every, .fn = H::Wave, .a = 9, .b = 14},
    {.eWhen = W::Every, .fn = Charge},
    {.iFrame = 17, .fn = nullptr}, // names the loop's last frame
};

constexpr XMotionRow kMotions14[] = {
    {10, S::S, {{1, 1}, {26, 11}}, kStomp},
    {11, S::D, {{1, 1}}, kHop},
    {12, S::S, {{1, 1}}, kRun},
    {15, S::S, {{11, 2}}, kJumpKick<-22>},
    {16, S::S, {{11, 1}}, kRisingKick<-22>},
    {17, S::S, {{11, 4}}, kGrabSlam},
    {19, S::D0, {{11, 1}}, kLowKick<>},
};
constexpr XMotionRow kMotions16[] = {
    {10, S::S, {}, kDoubleShot},
    {11, S::D, {{0, 3}}, kMelee},
    {12, S::D, {{0, 2}, {9, 10}}, kCharge},
    {15, S::S, {{0, 2}}, kJumpKick<-22>},
    {16, S::S, {{0, 2}}, kRisingKick<-22>},
    {17, S::S, {{11, 4}}, kGrabSlam},
    {19, S::D0, {{11, 1}}, kLowKick<>},
};

constexpr XAttackScript kScript14{
    .iOwnType = 14,
    .bAlwaysTest = true,
    .bGrabOnContact = true,
    .pJump = &c_JumpFollowUpA,
    .motions = kMotions14,
};
// Enemy 128 fights as hero 14 with its own sounds.
constexpr XMotionRow kMotions128[] = {
    {10, S::S, {{9, 1}, {11, 11}}, kStomp},
    {11, S::D, {{9, 1}}, kHop},
    {12, S::S, {}, kRun128},
    {15, S::S, {{11, 2}}, kJumpKick<-22>},
    {16, S::S, {{11, 1}}, kRisingKick<-22>},
    {17, S::S, {{11, 4}}, kGrabSlam},
    {19, S::D0, {{11, 1}}, kLowKick<>},
};
constexpr XAttackScript kScript128{
    .iOwnType = 128,
    .bAlwaysTest = true,
    .bGrabOnContact = true,
    .pJump = &c_JumpFollowUpA,
    .motions = kMotions128,
};
constexpr XAttackScript kScript16{
    .iOwnType = 16,
    .bAlwaysTest = true,
    .bGrabOnContact = true,
    .bClipClear = true,
    .pJump = &c_JumpFollowUpA,
    .motions = kMotions16,
};

} // namespace

const XAttackScript& GetHeroScript14() {
    return kScript14;
}

const XAttackScript& GetHeroScript16() {
    return kScript16;
}

const XAttackScript& GetEnemyScript23() {
    return kScript128;
}

void CXPlayer::SetEnemyAttack23(int iCheck) {
    CXAttackRunner::Run(*this, kScript128, iCheck);
}

void CXPlayer::SetPlayerAttack14(int iCheck) {
    CXAttackRunner::Run(*this, kScript14, iCheck);
}

void CXPlayer::SetPlayerAttack16(int iCheck) {
    CXAttackRunner::Run(*this, kScript16, iCheck);
}
