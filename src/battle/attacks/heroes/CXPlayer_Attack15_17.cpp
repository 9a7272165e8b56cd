// Heroes 15 and 17: 15 is a close fighter whose air grab slams its victim into the ground; 17 hops with a
// volley of homing missiles and rains shots forward and down. Enemy 129 fights as hero 17 with its own sounds.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXEnemyBlocks.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/enemies/XEnemyScripts.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/attacks/heroes/XKickRows.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XRowTables.h"
#include "battle/objects/CXShoot.h"
#include "state/CXGameUISingletons.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using namespace hero_rows;
using E = CXEnemyBlocks;

// ---- Hero 15 ----

// Motion 5: the jump follow-up of set A (motions 8 and 9 have the air grab's own).
bool JumpA(XScriptCtx& c, const XScriptEvent&) {
    R::RunJumpFollowUp(c, c_JumpFollowUpA);
    return true;
}

// Motions 8 and 9: the air-grab follow-up with air attack 18, near 300; the steered hero skips it.
bool AirGrabFollowUp(XScriptCtx& c, const XScriptEvent& e) {
    if (c.u.IsControlPlayer()) return true;
    return E::AirGrabJump(c, e);
}

// Frame 1 with nothing held ends the tick whether it falls (in the air) or plays on (on the ground).
bool AirCatch(XScriptCtx& c, const XScriptEvent& e) {
    const bool bEmpty = !c.u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get();
    return E::AirCatch(c, e) && !bEmpty;
}

bool PoundImpact(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const PVRTVec3 p(u.m_vTransform.x + 300 * c.s * u.m_vScale.x, u.m_vTransform.y, u.m_vTransform.z);
    u.SetParticleCollideGround(p, -c.s, 0, 0, 1, 0, 1, 1, PVRTVec3(1, 1, 1));
    return true;
}

// Frame 4 of the air grab: the victim is thrown down in front of the hero and bounces; the grab is let go
// above the hero, not where the victim lands.
bool Slam(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    if (CXPlayer* h = B::GetHeldUnit(u)) {
        B::HitHeldUnit(u, *h);
        h->m_vTransform.x = u.m_vTransform.x + c.s * 110 * sx;
        h->m_vTransform.y = u.m_vTransform.y;
        B::SetDownHeld(*h, 36);
        h->m_bThrown = 1;
        h->m_bAttackReaction = 1;
        XMotionDamage& d = h->m_XMotionDamage;
        d.Reset();
        d.vJump = PVRTVec3(20 * c.s, 25, 0);
        d.iHit = 1;
        d.iJumpState = 8;
        d.vKnockBackNext = PVRTVec3(5 * c.s, -5, 0);
        h->m_iFrameCount = h->GetFrame() + 1;
        h->SetFlip(u.IsFlip() ? 0 : 1);
    }
    u.SetPlayerGrabLost(PVRTVec3(0, -130 * sx, 0));
    u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Reset();
    return true;
}

constexpr int kCounter11[] = {11, 0};
constexpr int kCounter19[] = {19, 0};

constexpr XScriptEvent kJump15[] = {{.eWhen = W::Every, .fn = JumpA}};
constexpr XScriptEvent kAirGrab15[] = {{.eWhen = W::Every, .fn = AirGrabFollowUp, .a = 18, .b = 300}};
// 10 ground pound
constexpr XScriptEvent kPound[] = {
    {.iFrame = 0, .fn = H::ClearDistance, .b = 1},  {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = R::StepUnderUnit, .a = 10}, {.iFrame = 4, .fn = PoundImpact},
    {.eWhen = W::Every, .fn = R::StepAttackAction}, {.eWhen = W::Every, .fn = B::Counter, .pList = kCounter11},
};
// 11 dash attack
constexpr XScriptEvent kDash15[] = {{.iFrame = 0, .fn = H::ClearDistance, .b = 1}};
// 12 short attack
constexpr XScriptEvent kShort15[] = {
    {.eWhen = W::Every, .fn = H::ClearDistance},
    {.iFrame = 0, .fn = H::ClearDistance, .b = 1},
};
// 18 air grab and slam
constexpr XScriptEvent kAirSlam[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::JumpApproach, .a = 8, .b = 5, .c = -22, .d = 1},
    {.iFrame = 1, .eWhen = W::Every, .fn = AirCatch},
    {.iFrame = 2, .eWhen = W::Every, .fn = R::StepMove, .a = 5, .iLastFrame = 4},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Hold, .a = 50, .b = 0, .iLastFrame = 3},
    {.iFrame = 4, .fn = Slam},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 0, .b = 130},
};
constexpr XScriptEvent kGuard11[] = {{.eWhen = W::Every, .fn = B::Counter, .pList = kCounter11}};
constexpr XScriptEvent kGuard19[] = {{.eWhen = W::Every, .fn = B::Counter, .pList = kCounter19}};

constexpr XMotionRow kMotions15[] = {
    {5, S::None, {}, kJump15},
    {8, S::None, {}, kAirGrab15},
    {9, S::None, {}, kAirGrab15},
    {10, S::S, {{0, 2}}, kPound},
    {11, S::D, {{4, 3}, {8, 15}}, kDash15},
    {12, S::S, {{19, 5}}, kShort15},
    {15, S::S, {{11, 2}}, kJumpKick<-22>},
    {16, S::S, {{11, 1}}, kRisingKick<-22>},
    {18, S::S, {{14, 3}}, kAirSlam},
    {19, S::D0, {{11, 1}}, kLowKick<>},
    {30, S::None, {}, kGuard11},
    {31, S::None, {}, kGuard19},
};
constexpr int kAdmitted15[] = {152, 154};
constexpr XAttackScript kScript15{
    .iOwnType = 15,
    .admitted = kAdmitted15,
    .bAlwaysTest = true,
    .bClipClear = true,
    .motions = kMotions15,
};

// ---- Hero 17 (and enemy 129) ----

// Motion 12, frame 1: straight up at a far target that is not attacking, else a small hop back.
bool Hop(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    CXPlayer* t = c.pTarget;
    const bool bUp = !u.IsControlPlayer() && t && t->IsGroupPlayer() && !t->IsAnimationAttack(-1) &&
                     std::fabs(t->m_vTransform.x - u.m_vTransform.x) > 5 * u.m_vCollide.x;
    u.m_XMotionDamage.vJump.x = c.s * (bUp ? 0.0f : -3.0f);
    u.m_XMotionDamage.vJump.y = -15;
    return true;
}

// Frame 8, once a run: the own hit kind back to 0 and the latch that restores the frame count on landing.
bool Latch(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    if (u.m_iAttackHoldTick != 0) return true;
    u.m_XMotionDamage.iJumpState = 0;
    u.m_iAttackHoldTick = 1;
    return true;
}

// The missile lifts on a wave before it homes on a live target. Draws: lift wave, then lift angle.
void MissileWords(XScriptCtx& c, CXShoot& shot) {
    shot.SetMotion(23);
    shot.m_fTraceMissileY = shot.m_vTransform.y;
    shot.m_fTraceMissileDir = c.s;
    shot.m_fLaunchAngleScale = static_cast<float>(std::rand() % 3 - 1);
    shot.m_fLaunchAngle = static_cast<float>(std::rand() % 90 + 90);
    shot.m_bMissile = 1;
    shot.m_iMissileEndTick = 80;
    shot.m_iActiveTick = 15;
    shot.m_fMissileTurn = 0.2f;
    if (c.pTarget && c.pTarget->m_fHP != 0) shot.m_ppTarget[CXPlayer::ID_TARGET_MISSILE] = c.pTarget;
}
constexpr XEnemyShotRow kMissile{
    .vOffset = {120, 120, 0},
    .vSpeed = {30, 30},
    .iLife = 140,
    .iRate = 5,
    .szName = "Hero17_Shoot03",
    .bCollide = 0,
    .bRotateDelta = 1,
    .iHitMotion = -1,
    .iHitMotionForce = -1,
    .fMoveLength = 1200,
    .bDeactiveHit = 0,
    .fnCustom = MissileWords,
};

// Frame 6: five missiles.
bool Volley(XScriptCtx& c, const XScriptEvent&) {
    for (int i = 0; i < 5; ++i)
        E::CreateShot(c, kMissile);
    return true;
}

// The rain spreads over a depth band and falls at one of five slopes by frame and tick.
void RainDraws(XScriptCtx& c, CXShoot& shot) {
    const float sx = c.u.m_vScale.x;
    shot.m_vTransform.z += sx * static_cast<float>(std::rand() % 60 - 30);
    const int k = ((c.iFrame + c.iTick - 12) % 5 + 5) % 5;
    shot.m_vMoveDelta = PVRTVec3(50 * c.s, static_cast<float>(33 - 6 * k), 0);
    shot.m_bReleaseSpark = 0;
}
constexpr XEnemyShotRow kRain{
    .vOffset = {200, 110, 0},
    .vSpeed = {0, 0}, // by slope, in RainDraws
    .iLife = 60,
    .bFrameHold = 1,
    .iRate = 6,
    .szName = "Enemy21_Shoot01",
    .bCollide = 1,
    .iHitType = 2,
    .fMoveLength = 2000,
    .bDeactiveHit = 0,
    .fnCustom = RainDraws,
};

// Frame 0 of the rain: on the ground line, and the ground shadow renewed (the old renewed one removed
// from a copy of the effect list, since the new one joins it).
bool RainGround(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    u.m_vTransform.y = CXPlayer::c_fGround;
    // Name id 199 is "Fx_Particle02_02"; without the name table the name itself is compared.
    CXGameUISingletons* names = CXGameUISingletons::ms_pSingleton;
    auto isRenewed = [names](const CXObj& o) {
        const int id = names ? names->GetObjectNameID(o.m_szName) : 0;
        return id != 0 ? id == 199 : o.m_szName == "Fx_Particle02_02";
    };
    if (u.m_pXObjManager) {
        const std::vector<CXObj*> list = u.m_pXObjManager->m_listObj[13];
        for (CXObj* o : list) {
            auto* fx = ObjCast<CXPlayer>(o);
            if (!fx || fx->GetFollowed() != &u || !isRenewed(*fx)) continue;
            fx->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
            break;
        }
    }
    if (CXObj* shadow = u.OnCreateID(CXPlayer::ID_CREATE_FX_SHADOW, nullptr)) shadow->SetName("Fx_Particle02_02");
    return true;
}

constexpr XHeroLoop kRainLoop{.iFirst = 12, .iLast = 17, .iCount = 4, .iSound = 72};
constexpr XHeroLoop kRainLoopQuiet{.iFirst = 12, .iLast = 17, .iCount = 4};

// 10 strike
constexpr XScriptEvent kStrike[] = {{.eWhen = W::Every, .fn = B::Counter, .pList = kCounter11}};
// Enemy 129's rows are hero 17's with its own sounds in front.
using row_tables::Join;

// 11 dash hop: up at frame 1, down at frame 5, forward all along
constexpr XScriptEvent kDashHop[] = {
    {.iFrame = 1, .eWhen = W::Every, .fn = R::StepMove, .a = 8, .iLastFrame = 5},
    {.iFrame = 1, .fn = R::StepMove, .a = 8, .b = -15},
    {.iFrame = 5, .fn = R::StepMove, .a = 8, .b = 15},
    {.eWhen = W::Every, .fn = B::Counter, .pList = kCounter19},
};
// Enemy 129's dash hop sounds at 70 % with no copy limit.
constexpr XScriptEvent kDashHopSound129[] = {
    {.eWhen = W::Every, .fn = H::WaveVolume, .a = 15, .b = 5, .c = 0, .d = 0.7f}};
constexpr auto kDashHop129 = Join(kDashHopSound129, kDashHop);
// 12 hop with a missile volley at frame 6, after its sound
constexpr XScriptEvent kMissileHop[] = {
    {.iFrame = 0, .fn = R::StepUnderUnit, .a = 0},
    {.iFrame = 1, .fn = Hop},
    {.iFrame = 4, .eWhen = W::Every, .fn = H::HitType, .a = 1, .iLastFrame = 7},
    {.iFrame = 8, .fn = Latch},
    {.iFrame = 10, .fn = R::StepFrameCount, .a = 11},
    {.iFrame = 11, .eWhen = W::End, .fn = H::HoldClear},
};
constexpr XScriptEvent kVolley17[] = {{.iFrame = 6, .fn = R::StepSoundNow, .a = 9}, {.iFrame = 6, .fn = Volley}};
constexpr XScriptEvent kVolley129[] = {
    {.eWhen = W::Every, .fn = H::WaveVolume, .a = 15, .b = 8, .c = 0, .d = 0.7f},
    {.iFrame = 6, .fn = R::StepSoundNow, .a = 25},
    {.iFrame = 6, .fn = Volley},
};
constexpr auto kMissiles = Join(kMissileHop, kVolley17);
constexpr auto kMissiles129 = Join(kVolley129, kMissileHop);
// 13 shot rain: frames 12 to 17 five times, a shot on ticks 0 and 1 of each
constexpr XScriptEvent kShotRain[] = {
    {.eWhen = W::Every, .fn = H::ClearDistance},
    {.iFrame = 0, .fn = H::ClearDistance, .a = 1, .b = 1},
    {.iFrame = 0, .fn = RainGround},
    {.iFrame = 12, .fn = H::Count<kRainLoop>},
    {.iFrame = 17, .fn = H::Back<kRainLoop>},
    {.iFrame = 17, .eWhen = W::End, .fn = H::End<kRainLoop>},
    {.iFrame = 12, .eWhen = W::Ticks, .fn = E::StepShot, .iTicks = 1, .pEnemyShot = &kRain, .iLastFrame = 17},
};
// Enemy 129's rain: no sounds, the distance choice left as it is.
constexpr XScriptEvent kShotRain129[] = {
    {.iFrame = 0, .fn = RainGround},
    {.iFrame = 12, .fn = H::Count<kRainLoopQuiet>},
    {.iFrame = 17, .fn = H::Back<kRainLoopQuiet>},
    {.iFrame = 17, .eWhen = W::End, .fn = H::End<kRainLoopQuiet>},
    {.iFrame = 12, .eWhen = W::Ticks, .fn = E::StepShot, .iTicks = 1, .pEnemyShot = &kRain, .iLastFrame = 17},
};

constexpr XMotionRow kMotions17[] = {
    {10, S::S, {{0, 2}}, kStrike},    {11, S::D, {{0, 2}}, kDashHop},  {12, S::D, {{1, 1}}, kMissiles},
    {13, S::D0, {{1, 4}}, kShotRain}, {15, S::S, {{0, 2}}, kJumpKick<-22>}, {16, S::S, {{0, 2}}, kRisingKick<-22>},
    {17, S::S, {{0, 4}}, kGrabSlam},  {19, S::D0, {{0, 2}}, kLowKick<>},
};
constexpr XMotionRow kMotions129[] = {
    {10, S::S, {{0, 5}}, kStrike},    {11, S::D, {}, kDashHop129},      {12, S::D, {}, kMissiles129},
    {13, S::D0, {}, kShotRain129},    {15, S::S, {{11, 2}}, kJumpKick<-22>}, {16, S::S, {{11, 1}}, kRisingKick<-22>},
    {17, S::S, {{11, 4}}, kGrabSlam}, {19, S::D0, {{11, 1}}, kLowKick<>},
};
constexpr XAttackScript kScript17{
    .iOwnType = 17,
    .bAlwaysTest = true,
    .bGrabOnContact = true,
    .bClipClear = true,
    .pJump = &c_JumpFollowUpA,
    .motions = kMotions17,
};
constexpr XAttackScript kScript129{
    .iOwnType = 129,
    .bAlwaysTest = true,
    .bGrabOnContact = true,
    .bClipClear = true,
    .pJump = &c_JumpFollowUpA,
    .motions = kMotions129,
};

} // namespace

const XAttackScript& GetHeroScript15() {
    return kScript15;
}

const XAttackScript& GetHeroScript17() {
    return kScript17;
}

const XAttackScript& GetEnemyScript24() {
    return kScript129;
}

void CXPlayer::SetPlayerAttack15(int iCheck) {
    CXAttackRunner::Run(*this, kScript15, iCheck);
}

void CXPlayer::SetPlayerAttack17(int iCheck) {
    CXAttackRunner::Run(*this, kScript17, iCheck);
}

void CXPlayer::SetEnemyAttack24(int iCheck) {
    CXAttackRunner::Run(*this, kScript129, iCheck);
}
