// Hero 21: the four-stage combo with a row of flashes and a rain of shots in its second stage, and walk dust.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/heroes/CXHeroCombo.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"

#include <cstdlib>

namespace {

using R = CXAttackRunner;
using H = CXHeroSteps;
using K = CXHeroCombo;
using W = EScriptWhen;

// Each flash lands 100 further than the last.
void FlashPlace(XScriptCtx& c, CXFx& fx) {
    // m_bApproachWalk serves as the flash number here, despite its name. With the number at 2, c.s
    // at 1 and a scale of 1, the flash moves 200 in x; a negative c.s mirrors the row.
    fx.m_vTransform.x += c.s * 100.0f * static_cast<float>(c.u.m_bApproachWalk) * c.u.m_vScale.x;
    fx.m_bGroundCollide = 0;
}

constexpr XFxRow kF21{
    .iMotion = 23,
    .vOffset = {490, 190, 0},
    .iLife = 10,
    .bFrameHold = 1,
    .bMotionEnd = 0,
    .iDeleteAlpha = 19,
    .fnCustom = FlashPlace,
};

bool Flash(XScriptCtx& c, const XScriptEvent&) {
    R::CreateFx(c, kF21);
    // Raised only after CreateFx, so FlashPlace works with the number from before this step. The
    // script calls Flash on every tick of frames 3 to 5, so the length of the row follows how long
    // those frames last.
    ++c.u.m_bApproachWalk;
    return true;
}

// Spread in depth; one of five slopes by frame and tick: 35, 29, 23, 17, 11.
void RainSlope(XScriptCtx& c, CXShoot& shot) {
    const float sx = c.u.m_vScale.x;
    // The draw runs from -30 to 29 before scaling, since % 60 stops at 59.
    shot.m_vTransform.z += sx * static_cast<float>(std::rand() % 60 - 30);
    // In C++ the % of a negative number is negative or zero, so 5 is added and % taken again to
    // keep k within 0 to 4: -1 becomes 4. At tick 1, frame 3 gives k = 1 and slope 29, and frame 7
    // gives k = 0 and slope 35.
    const int k = ((c.iFrame + c.iTick - 3) % 5 + 5) % 5;
    // Sets the whole movement, so kR21 needs no speed or rise of its own. Only x follows the
    // hero's facing.
    shot.m_vMoveDelta = PVRTVec3(50 * c.s, static_cast<float>(35 - 6 * k), 0);
    shot.m_XMotionDamage.vJump.y = 0;
}

constexpr XShotRow kR21{
    .iMotion = 24,
    .vOffset = {150, 200, 0},
    .iLife = 60,
    .bFrameHold = 1,
    .iHitRate = 5,
    .szName = "Enemy21_Shoot01",
    .iHitType = 2,
    .iShootMotion = 11,
    .iAim = 2,
    .fnCustom = RainSlope,
    .bRotateDelta = 0,
    .iBreakType = 0,
    .fnAfter = H::NoReleaseBlast,
};

void DustFade(XScriptCtx&, CXFx& fx) {
    fx.m_bDeleteAlpha = 1;
    fx.SetInitialAlpha(19);
    fx.SetDeleteAlpha(19);
}

constexpr XFxRow kW21{
    .iMotion = 37,
    .vOffset = {50, 0, 0},
    .iLife = 90,
    .bFrameHold = 1,
    .bMotionEnd = 0,
    .fnCustom = DustFade,
    .iGroup = 2,
};

bool Dust(XScriptCtx& c, const XScriptEvent&) {
    // The walk step comes here on every tick; the remainder test lets through only tick counts
    // such as 0, 20 and 40.
    if (c.u.m_iCurTick % 20 == 0) R::CreateFx(c, kW21);
    return true;
}

// 11 flashes and shot rain
constexpr XScriptEvent kFlashes[] = {
    {.eWhen = W::Every, .fn = H::ClearDistance},
    {.iFrame = 0, .fn = H::ClearDistance, .b = 1},
    {.iFrame = 0, .eWhen = W::Every, .fn = K::CounterReset, .a = 1},
    {.iFrame = 3, .eWhen = W::Every, .fn = Flash},
    {.iFrame = 4, .eWhen = W::Every, .fn = Flash},
    {.iFrame = 5, .eWhen = W::Every, .fn = Flash},
    {.iFrame = 3, .eWhen = W::Ticks, .fn = R::StepShot, .pShot = &kR21, .iTicks = 1},
    {.iFrame = 4, .eWhen = W::Ticks, .fn = R::StepShot, .pShot = &kR21, .iTicks = 1},
    {.iFrame = 5, .eWhen = W::Ticks, .fn = R::StepShot, .pShot = &kR21, .iTicks = 1},
    {.iFrame = 6, .eWhen = W::Ticks, .fn = R::StepShot, .pShot = &kR21, .iTicks = 1},
    {.iFrame = 7, .eWhen = W::Ticks, .fn = R::StepShot, .pShot = &kR21, .iTicks = 1},
    {.iFrame = 8, .fn = K::CounterReset},
    {.iFrame = 8, .eWhen = W::End, .fn = K::Next, .a = 12},
};
constexpr XScriptEvent kWalk[] = {
    {.eWhen = W::Every, .fn = Dust},
};

using S = EScriptSetUp;
// Motions 10 to 13 are the combo stages, and the end of 11 names 12 as the next. The hero_combo
// step lists are shared with hero 25, so an edit to them changes both heroes; kFlashes belongs to
// this hero alone.
constexpr XMotionRow kMotions[] = {
    {2, S::None, {}, kWalk},
    {3, S::None, {}, kWalk},
    {10, S::D0, {}, hero_combo::kOpen},
    {11, S::D0, {{49, 3}}, kFlashes},
    {12, S::D0, {{18, 5}}, hero_combo::kStrikes},
    {13, S::D0, {}, hero_combo::kFinisher},
};

constexpr XAttackScript kScript{
    .iOwnType = 21,
    .bAlwaysTest = true,
    .bClipClear = true,
    .pJump = &c_JumpFollowUpA,
    .motions = kMotions,
};

} // namespace

const XAttackScript& GetHeroScript21() {
    return kScript;
}

void CXPlayer::SetPlayerAttack21(int iCheck) {
    CXAttackRunner::Run(*this, kScript, iCheck);
}
