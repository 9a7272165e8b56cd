// Hero 59 on the later heroes' move set: a hovering shooter with a twin shot carrying its full hit points,
// a dormant trio "Hero59-Shoot02" fired only at a living target, and a row of five "Hero46-Shoot-03" drawn
// from UI sheet 89, each with a fifth of its power and hit points.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/CXHoverSteps.h"
#include "battle/attacks/heroes/CXLaterHeroMoves.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXShoot.h"
#include "platform/Log.h"
#include "render/VXSPRITE.h"

namespace {

using namespace hover_rows;

// Asleep where it was made until its tick, then woken in place.
void Dormant(CXShoot& shot, int iWake) {
    shot.m_iStartTick = iWake;
    shot.m_bActive = 0;
    shot.m_bEnable = 0;
    shot.m_vStartMoveDelta = PVRTVec3();
    shot.m_vMoveDelta = PVRTVec3();
}
void Common(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    shot.SetFlip(u.IsFlip());
    shot.m_bHitShoots = 0;
    shot.m_bLandingShake = 0;
    shot.m_iInvincible = 1;
    shot.m_iShootTag = u.m_iShootTag;
}

// T1: straight ahead at 40 a tick with the hero's full hit points.
void T1Words(XScriptCtx& c, CXShoot& shot) {
    Common(c, shot);
    shot.m_fHP = c.u.m_fHPMax;
}
constexpr XShotRow kT1{.vOffset = {200, 150, 0}, .fSpeed = 40, .iSpeedRand = 0, .fRise = 0, .iRiseRand = 0,
                       .iLife = 50, .szName = nullptr, .iHitType = 2, .fMoveLength = 792, .iAim = 2, .fScale = 0.9f,
                       .bRotateDelta = 0, .iBreakType = 0, .fnAfter = T1Words};

// T2: one ahead and two behind, waking at 1, 8 and 15, tinted in the hero's colour.
void T2Words(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    Common(c, shot);
    shot.m_fHP = u.m_fHPMax;
    shot.m_iAttackDownHit = 2;
    shot.m_iTintMode = 2;
    shot.m_iCreateAppear = 2;
    shot.m_vTintColour = u.m_vTintColour;
    shot.m_bFadeLow = 0;
}
constexpr XShotRow kT2{.iMotion = 25, .fSpeed = 0, .iSpeedRand = 0, .fRise = 0, .iRiseRand = 0, .iLife = 0,
                       .bFrameHold = 1, .bMotionEnd = 1, .szName = "Hero59-Shoot02", .iHitType = 2, .fMoveLength = 0,
                       .iAim = 2, .bRotateDelta = 0, .iBreakType = 0, .fnAfter = T2Words};
struct XTrioPlace {
    float dx, dz;
    int iWake;
};
constexpr XTrioPlace kTrio[] = {{150, 5, 1}, {-100, 50, 8}, {-100, -50, 15}};

bool Trio(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    if (u.GetAttackContinueFrameEnd()) return true;
    const float sx = u.m_vScale.x;
    for (const XTrioPlace& t : kTrio) {
        CXShoot* p = R::CreateShot(c, kT2);
        if (!p) continue;
        p->m_vTransform = u.m_vTransform + PVRTVec3(t.dx * c.s * sx, 0, -0.15f + t.dz * sx);
        Dormant(*p, t.iWake);
    }
    return true;
}

// T3: a row of five from UI sheet 89 as the scene has it (no load asked for; empty, the shots have no
// picture), 200 to 880 ahead unscaled at alternating depths, waking every third tick.
void T3Sheet(XScriptCtx& c, CXShoot& shot) {
    VXSPRITE* spr = V::GetBattleSprite(c.u, 89);
    shot.SetXSprite(spr, spr ? spr->pBitmap : nullptr);
    shot.SetMotion(0);
}
void T3Words(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    Common(c, shot);
    shot.m_vScale = PVRTVec3(1.2f, 1.2f, 1.2f);
    shot.m_fHP = static_cast<int64_t>(0.2 * static_cast<double>(u.m_fHPMax));
    plat::LogDebug("((CXShoot*)pObj)->m_fAP, %lld", static_cast<long long>(shot.m_fAP));
    plat::LogDebug("((CXShoot*)pObj)->m_fHP, %lld", static_cast<long long>(shot.m_fHP));
    shot.m_iAttackDownHit = 1;
    shot.m_bAttackReactionSoft = 1;
    shot.m_bReleaseFX = 0;
}
constexpr XShotRow kT3{.iMotion = 0, .iLife = 0, .bFrameHold = 1, .bMotionEnd = 1, .fAPFactor = 0.2f,
                       .szName = "Hero46-Shoot-03", .iHitType = 2, .fMoveLength = 0, .iAim = 2, .fnCustom = T3Sheet,
                       .bRotateDelta = 0, .iBreakType = 0, .fnAfter = T3Words};

bool Row(XScriptCtx& c, const XScriptEvent&) {
    const CXPlayer& u = c.u;
    for (int i = 0; i < 5; ++i) {
        CXShoot* p = R::CreateShot(c, kT3);
        if (!p) continue;
        const float d = i % 2 == 0 ? -50.0f : 50.0f;
        p->m_vTransform = PVRTVec3(u.m_vTransform.x + (200.0f + 170.0f * static_cast<float>(i)) * c.s,
                                   u.m_vTransform.y, u.m_vTransform.z - 0.15f + d);
        Dormant(*p, 1 + 3 * i);
    }
    return true;
}

constexpr XScriptEvent kTwin[] = {
    {.iFrame = 14, .eWhen = W::Every, .fn = H::Wave, .a = 18, .b = 14},
    {.iFrame = 10, .fn = R::StepShot, .pShot = &kT1},
    {.iFrame = 14, .fn = R::StepShot, .pShot = &kT1},
};
constexpr XScriptEvent kTrioEvents[] = {
    {.iFrame = 17, .eWhen = W::Every, .fn = H::Wave, .a = 4, .b = 17},
    {.iFrame = 23, .eWhen = W::Every, .fn = H::Wave, .a = 58, .b = 23},
    {.iFrame = 7, .fn = Trio},
};
constexpr XScriptEvent kRowEvents[] = {
    {.iFrame = 7, .eWhen = W::Every, .fn = H::WaveVolume, .a = 15, .b = 7, .c = 0, .d = 0.7f},
    {.iFrame = 7, .fn = Row},
};

constexpr XMotionRow kRows59[] = {
    {10, S::S, {{4, 4}, {18, 10}}, kTwin},
    {11, S::D0, {{36, 3}, {21, 7}}, kTrioEvents},
    {12, S::D0, {{4, 1}}, kRowEvents},
    Idle(28, kBackWalkHover),
};
constexpr auto kMotions59 = Motions(kStandHover, kStandHover, kRows59);

constexpr XAttackScript kScript59 = later_moves::Script(59, kMotions59);

} // namespace

const XAttackScript& GetHeroScript59() {
    return kScript59;
}

void CXPlayer::SetPlayerAttack59(int iCheck) {
    CXAttackRunner::Run(*this, kScript59, iCheck);
}
