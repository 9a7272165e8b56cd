// Hero 23: a long loop of rain shots and a falling bomb that later fires on its own.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "state/CXGameUIPlayer.h"

#include <cstdint>
#include <cstdlib>

namespace {

using R = CXAttackRunner;
using H = CXHeroSteps;
using W = EScriptWhen;

// Spread in x, then in depth; the slope steps down by frame: 33, 27, 21.
void RainSpread(XScriptCtx& c, CXShoot& shot) {
    const float sx = c.u.m_vScale.x;
    // Shifts by -20 to 19 before scaling. Depth takes a second, separate draw, so the two offsets
    // are independent.
    shot.m_vTransform.x += c.s * static_cast<float>(std::rand() % 40 - 20) * sx;
    shot.m_vTransform.z += sx * static_cast<float>(std::rand() % 60 - 30);
    // k stays within 0 to 3, even for a negative sum. At tick 0, frames 6, 7 and 8 give k = 0, 1
    // and 2; a later tick moves the sequence on, and k = 3 gives slope 15.
    const int k = ((c.iFrame + c.iTick - 6) % 4 + 4) % 4;
    shot.m_vMoveDelta = PVRTVec3(50 * c.s, static_cast<float>(33 - 6 * k), 0);
    shot.m_XMotionDamage.vJump.y = 0;
}

// A third of the hero's power, taken from the whole power.
void RainPower(XScriptCtx& c, CXShoot& shot) {
    shot.m_bReleaseSpark = 0;
    const auto ap = static_cast<int64_t>(CXGameUIPlayer::GetAbilitiesAP(&c.u, -1));
    // The product is cut to a whole number, not rounded: a power of 100 gives 33.4 and is stored
    // as 33, and a power of 2 ends as 0.
    shot.m_fAP = static_cast<int64_t>(0.334 * static_cast<double>(ap));
    // Hit points are worked out from the reduced power, so m_fAP must be set first.
    shot.m_fHP = static_cast<int64_t>(CXShoot::GetBattleShootRateHP(static_cast<float>(shot.m_fAP), 3));
}

constexpr XShotRow kR23{
    .vOffset = {0, 110, 0},
    .iLife = 60,
    .bFrameHold = 1,
    .iHitRate = 3,
    .szName = "Enemy21_Shoot01",
    .iHitType = 2,
    .iShootMotion = 10,
    .iAim = 2,
    .fnCustom = RainSpread,
    .bRotateDelta = 0,
    .iBreakType = 0,
    .fnAfter = RainPower,
};

// The bomb knows its side and, while the hero lives, its maker.
void BombSide(XScriptCtx& c, CXFx& fx) {
    fx.m_bGroundCollide = 1;
    fx.m_bDeleteAlpha = 1;
    fx.m_bCollideLanding = 1;
    if (c.u.m_fHP != 0) fx.SetOwner(&c.u);
    // Carries the hero's group and is set in either case, so a bomb without an owner still has a
    // side.
    fx.m_iMoveTargetValue = c.u.m_iGroup;
}

// A positive y movement goes down, so the bomb falls by 20 a tick. The row leaves side and owner
// to BombSide because they depend on the hero at the moment of the drop.
constexpr XFxRow kE23{
    .iMotion = 38,
    .vOffset = {-15, -60, 0},
    .vMove = {0, 20, 0},
    .bFrameHold = 1,
    .bMotionEnd = 0,
    .szName = "Hero23_Shoot02",
    .bAttack = 1,
    .fnCustom = BombSide,
};

// Eight repeats after the first pass make nine, so the three shot steps of kRain fire 27 shots
// when the loop runs to its end.
constexpr XHeroLoop kLoop{.iFirst = 6, .iLast = 9, .iCount = 8, .iSound = 72};

// 10 shot rain: frames 6 to 9 nine times, three shots a pass
constexpr XScriptEvent kRain[] = {
    {.eWhen = W::Every, .fn = H::ClearDistance},
    {.iFrame = 0, .eWhen = W::Every, .fn = H::ClearDistance, .a = 1, .b = 1},
    {.iFrame = 0, .eWhen = W::Every, .fn = CXFighterBlocks::Restart},
    {.iFrame = 6, .fn = H::Count<kLoop>},
    {.iFrame = 6, .fn = R::StepShot, .pShot = &kR23},
    {.iFrame = 7, .fn = R::StepShot, .pShot = &kR23},
    {.iFrame = 8, .fn = R::StepShot, .pShot = &kR23},
    {.iFrame = 9, .fn = H::Back<kLoop>},
    {.iFrame = 9, .eWhen = W::End, .fn = H::End<kLoop>},
    {.iFrame = 11, .fn = H::LoopClear},
};
// 11 falling bomb
constexpr XScriptEvent kBomb[] = {
    {.eWhen = W::Every, .fn = H::WaveVolume, .a = 74, .b = 5, .c = 0, .d = 0.5f},
    {.iFrame = 0, .eWhen = W::Every, .fn = CXFighterBlocks::Restart},
    {.iFrame = 7, .fn = R::StepSoundNow, .a = 19},
    {.iFrame = 7, .fn = R::StepFx, .pFx = &kE23},
};

using S = EScriptSetUp;
constexpr XMotionRow kMotions[] = {
    {10, S::D0, {}, kRain},
    {11, S::D0, {}, kBomb},
};

// A constexpr script can hold the addresses of its tables only because they have static storage; a
// row or step list moved into a function as a plain local would no longer compile here.
constexpr XAttackScript kScript{
    .iOwnType = 23,
    .bAlwaysTest = true,
    .bClipClear = true,
    .pJump = &c_JumpFollowUpA,
    .motions = kMotions,
};

} // namespace

const XAttackScript& GetHeroScript23() {
    return kScript;
}

// Holds no logic of its own: a change to the attack belongs in the tables above, which
// GetHeroScript23 hands out as well.
void CXPlayer::SetPlayerAttack23(int iCheck) {
    CXAttackRunner::Run(*this, kScript, iCheck);
}
