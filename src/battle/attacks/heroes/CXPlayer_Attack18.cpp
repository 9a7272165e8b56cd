// Hero 18, the first tutorial hero: a looping volley with flying debris, and after every third volley a
// debris throw.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXShoot.h"
#include "render/CXSurface.h"
#include "render/VXSPRITE.h"

#include <algorithm>
#include <cstdlib>

namespace {

using R = CXAttackRunner;
using H = CXHeroSteps;
using W = EScriptWhen;

// Each tick of the volley frames redraws their length between 80 % and 99 % of the sprite's delay.
bool RandomDelay(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const VXSPRITE* spr = u.m_pXSprite;
    float d = 0;
    if (spr && spr->pMotion && c.iMotion >= 0 && c.iMotion < spr->nSprCount) d = spr->pMotion[c.iMotion].fDelay;
    const float v = d + d * static_cast<float>(std::rand() % 20 - 20) * 0.01f;
    u.m_fMotionDelay = std::max(v, 0.0f);
    return true;
}

// Frame 10: a busy target in front makes the hero step back now and then (this takes the place of the
// reach test's own step back).
bool StepBack(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    CXPlayer* t = c.pTarget;
    if (!t || !H::ReachGap(c)) return true;
    const bool bFront = c.s * (t->m_vTransform.x - u.m_vTransform.x) > 0;
    if (!bFront) return true;
    const int g = t->m_iGroup;
    if (g == 7 || g == 9 || g == 10) {
        const int m = t->GetMotion();
        bool bStill = m == 1 || m == 28 || m == 30 || m == 31 || m == 34;
        if (g != 7) bStill = bStill || m == 35 || m == 36 || m == 39 || m == 40 || m == 44 || m == 45;
        if (bStill || u.m_bAttackTouch2 != 0) return true;
        if (!CXSurface::IsRandom(100, 90)) u.m_iNextMotionLand = 28;
        return true;
    }
    u.m_iNextMotionLand = 28;
    return true;
}

// The volley shot turns to a live target, then drifts a little up or down.
void VolleyDrift(XScriptCtx&, CXShoot& shot) {
    shot.m_bReleaseSpark = 0;
    shot.m_vMoveDelta.y += static_cast<float>(std::rand() % 4 - 2);
}

constexpr XShotRow kV18{
    .vOffset = {100, 140, 0},
    .fSpeed = 50,
    .iSpeedRand = 0,
    .fRise = 0,
    .iRiseRand = 0,
    .iHitRate = 3,
    .szName = "Enemy21_Shoot01",
    .fMoveLength = 750,
    .iShootMotion = 10,
    .bDeactiveHit = 1,
    .bRotateDelta = 0,
    .iBreakType = 0,
    .fnAfter = VolleyDrift,
};

constexpr XFxRow kE18 = H::DebrisRow({60, 135, 0}, 0.9f, true);
constexpr XFxRow kB18 = H::DebrisRow({30, 145, -0.1f}, 0.9f, false);

constexpr XHeroLoop kLoop{.iFirst = 4, .iLast = 8, .iCount = 4, .iSound = 44, .bNeedNoNext = true, .bNoteStart = true};

// 10 volley: frames 4 to 8 five times, three shots and the debris of frame 4 a pass
constexpr XScriptEvent kVolley[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = CXFighterBlocks::Restart},
    {.iFrame = 4, .fn = H::Count<kLoop>},
    {.iFrame = 8, .fn = H::Back<kLoop>},
    {.iFrame = 4, .fn = R::StepShot, .pShot = &kV18},
    {.iFrame = 5, .fn = R::StepShot, .pShot = &kV18},
    {.iFrame = 6, .fn = R::StepShot, .pShot = &kV18},
    {.iFrame = 4, .eWhen = W::Every, .fn = R::StepFx, .pFx = &kE18},
    {.iFrame = 4, .eWhen = W::Every, .fn = RandomDelay},
    {.iFrame = 5, .eWhen = W::Every, .fn = RandomDelay},
    {.iFrame = 6, .eWhen = W::Every, .fn = RandomDelay},
    {.iFrame = 10, .fn = StepBack},
    {.iFrame = 10, .eWhen = W::Every, .fn = H::JumpX0},
    {.iFrame = 10, .eWhen = W::End, .fn = H::RunCount, .a = 2},
};
// 12 debris throw
constexpr XScriptEvent kThrow[] = {
    {.eWhen = W::Every, .fn = R::StepMove},
    {.eWhen = W::Every, .fn = H::WaveVolume, .a = 74, .b = 5, .c = 0, .d = 0.5f},
    {.iFrame = 5, .fn = R::StepFx, .pFx = &kB18},
};

using S = EScriptSetUp;
constexpr XMotionRow kMotions[] = {
    {10, S::S, {}, kVolley},
    {12, S::None, {}, kThrow},
};

constexpr XAttackScript kScript{
    .iOwnType = 18,
    .bAlwaysTest = true,
    .pJump = &c_JumpFollowUpA,
    .motions = kMotions,
};

} // namespace

const XAttackScript& GetHeroScript18() {
    return kScript;
}

void CXPlayer::SetPlayerAttack18(int iCheck) {
    CXAttackRunner::Run(*this, kScript, iCheck);
}
