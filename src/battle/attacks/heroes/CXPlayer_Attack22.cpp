// Hero 22: one heavy aimed shot an attack and, after every sixth, a debris throw.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXShoot.h"

namespace {

using R = CXAttackRunner;
using H = CXHeroSteps;
using W = EScriptWhen;

// The heavy shot carries the hero's ability (1 % a hit) and aims at the upper body of a live target; a
// hovering target, one on a platform (or a hero on one) and a target made by type 1 are aimed at as they stand.
void HeavyAim(XScriptCtx& c, CXShoot& shot) {
    shot.m_bInvincible = 1;
    shot.m_fStunRate = 1;
    CXPlayer* t = c.pTarget;
    if (!t || t->m_fHP == 0) return;
    const CXPlayer* maker = t->GetOwner();
    const bool bFlat = (maker && maker->m_iType == 1) || t->m_iFloor == 1 || c.u.m_iFloor == 1 || t->m_fAir != 0;
    const float oy = bFlat ? 0.0f : -0.75f * t->m_vCollide.y;
    shot.SetShootToTarget(t, PVRTVec3(0, oy, 0), PVRTVec3());
}

constexpr XShotRow kH22{
    .vOffset = {210, 150, 0},
    .fSpeed = 55,
    .iSpeedRand = 0,
    .fRise = 0,
    .iRiseRand = 0,
    .iLife = 60,
    .iHitRate = 1,
    .szName = "Hero22_Shoot01",
    .fMoveLength = 1400,
    .iShootMotion = 10,
    .bDeactiveHit = 1,
    .iAim = 2,
    .fScale = 0.9f,
    .iBreakType = 2,
    .fnAfter = HeavyAim,
};

constexpr XFxRow kD22 = H::DebrisRow({40, 145, 0}, 0.7f, false);
constexpr XFxRow kB22 = H::DebrisRow({35, 140, -0.1f}, 0.7f, false);

// 10 heavy shot
constexpr XScriptEvent kHeavy[] = {
    {.eWhen = W::Every, .fn = H::WaveVolume, .a = 18, .b = 6, .c = 3, .d = 0.7f},
    {.iFrame = 0, .eWhen = W::Every, .fn = CXFighterBlocks::Restart},
    {.iFrame = 7, .fn = R::StepSoundNow, .a = 18},
    {.iFrame = 7, .fn = R::StepShot, .pShot = &kH22},
    {.iFrame = 7, .fn = R::StepFx, .pFx = &kD22},
    {.iFrame = 12, .eWhen = W::Every, .fn = H::JumpX0},
    {.iFrame = 12, .eWhen = W::End, .fn = H::RunCount, .a = 5},
};
// 12 debris throw
constexpr XScriptEvent kThrow[] = {
    {.eWhen = W::Every, .fn = R::StepMove},
    {.eWhen = W::Every, .fn = H::WaveVolume, .a = 74, .b = 5, .c = 0, .d = 0.5f},
    {.iFrame = 5, .fn = R::StepFx, .pFx = &kB22},
};

using S = EScriptSetUp;
constexpr XMotionRow kMotions[] = {
    {10, S::D0, {}, kHeavy},
    {12, S::None, {}, kThrow},
};

constexpr XAttackScript kScript{
    .iOwnType = 22,
    .bAlwaysTest = true,
    .pJump = &c_JumpFollowUpA,
    .motions = kMotions,
};

} // namespace

const XAttackScript& GetHeroScript22() {
    return kScript;
}

void CXPlayer::SetPlayerAttack22(int iCheck) {
    CXAttackRunner::Run(*this, kScript, iCheck);
}
