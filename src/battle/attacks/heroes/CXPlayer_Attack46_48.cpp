// Heroes 46, 47 and 48 on the later heroes' move set. 46 hovers, fires twin volleys of sleeping shots, calls
// down nine falling shots and drops for a ground slam; 47 walks with a paced step, dashes, and sends a ground
// wave with weapon bursts and a far blast; 48 hovers, fires a shot and a lifting missile, and drops to raise
// three delayed bursts and a spray of debris.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/CXHoverSteps.h"
#include "battle/attacks/heroes/CXLaterHeroMoves.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "render/VXSPRITE.h"

#include <cmath>
#include <cstdlib>

namespace {

using namespace hover_rows;

// The hover heroes' shots hold the hero's full hit points, pass through what they hit and touch no tiles.
void HeroShotWords(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    shot.m_fHP = u.m_fHPMax;
    shot.m_bHitShoots = 0;
    shot.m_bAttackReactionSoft = u.m_bAttackReactionSoft;
    shot.m_iShootTag = u.m_iShootTag;
}

// Asleep until its wake tick, then off with the speed it holds.
void Sleep(CXShoot& shot, int iWake) {
    shot.m_iStartTick = iWake;
    shot.m_vStartMoveDelta = shot.m_vMoveDelta;
    shot.m_vMoveDelta = PVRTVec3();
    shot.m_bActive = 0;
    shot.m_bEnable = 0;
}

// Stand resets (motions 1 to 3): back on the hover line with the attack-hit flag cleared; inside the
// back-walk the hover line only.
constexpr XScriptEvent kStandHoverOnly[] = {{.eWhen = W::Every, .fn = V::Hover, .a = 1}};
constexpr XScriptEvent kBackWalkHoverOnly[] = {
    {.eWhen = W::Every, .fn = V::Hover},
    {.eWhen = W::Every, .fn = M::BackWalkCounter},
};

// ---- Hero 46 ----

// A46: three asleep at the same point, off 1, 3 and 5 ticks after the frame at 40 a tick.
void A46Words(XScriptCtx& c, CXShoot& shot) {
    HeroShotWords(c, shot);
    shot.m_fMotionDelay *= 1.1f;
    shot.m_bLandingShake = 0;
    shot.m_iInvincible = 1;
}
constexpr XShotRow A46(float dx, float dy) {
    return XShotRow{.vOffset = {dx, dy, 0}, .fSpeed = 40, .iSpeedRand = 0, .fRise = 0, .iRiseRand = 0, .iLife = 50,
                    .bFrameHold = 1, .bMotionEnd = 1, .szName = nullptr, .iHitType = 2, .fMoveLength = 657,
                    .iShootMotion = 10, .iAim = 2, .bRotateDelta = 0, .iBreakType = 0, .fnAfter = A46Words};
}
constexpr XShotRow kA46Near = A46(150, 115);
constexpr XShotRow kA46Far = A46(240, 117);

bool Volley46(XScriptCtx& c, const XScriptEvent& e) {
    for (int n = 0; n < 3; ++n)
        if (CXShoot* p = R::CreateShot(c, *e.pShot)) Sleep(*p, 1 + 2 * n);
    return true;
}

// B46: n-th of a frame 320 + 120 n ahead and 500 up, jittered, falling along its own angle. Draws: x, y and
// depth jitter, then vx, vy.
void B46Draws(XScriptCtx& c, CXShoot& shot) {
    const float jx = Rand(20) - 10, jy = Rand(30), jz = Rand(20) - 10;
    shot.m_vTransform += PVRTVec3(c.s * jx, -jy, jz);
    const float vx = c.s * (Rand(15) + 1), vy = 35 + Rand(8);
    shot.m_vMoveDelta = PVRTVec3(vx, vy, 0);
    shot.SetFlip(c.u.IsFlip());
    const float vxFacing = c.s > 0 ? vx : -vx;
    shot.m_vRotate.z = std::atan2(vy, vxFacing) * 180.0f / 3.14159265f;
}
void B46Words(XScriptCtx& c, CXShoot& shot) {
    HeroShotWords(c, shot);
    shot.m_bAttackReactionSoft = 1;
    shot.m_iInvincible = 1;
}
constexpr XShotRow B46(float dx) {
    return XShotRow{.iMotion = 23, .vOffset = {dx, 500, 0}, .iLife = 40, .szName = "Hero40-Shoot02",
                    .iHitType = 2, .fMoveLength = 0, .iShootMotion = 11, .iAim = 2, .fnCustom = B46Draws,
                    .fScale = 1.9f, .bRotateDelta = 1, .iBreakType = 0, .fnAfter = B46Words};
}
constexpr XShotRow kB46[] = {B46(320), B46(440), B46(560)};

bool Rain46(XScriptCtx& c, const XScriptEvent&) {
    for (int n = 0; n < 3; ++n)
        if (CXShoot* p = R::CreateShot(c, kB46[n])) Sleep(*p, 1 + 2 * n);
    return true;
}

// Frame 23: dust thrown both ways from the landing point.
bool Dust46(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const float x = u.m_vTransform.x + V::FrameOffset(u).x;
    V::Dust(u, x + 30 * c.s, u.m_vTransform.z, -c.s, 1.1f, 3);
    V::Dust(u, x - 30 * c.s, u.m_vTransform.z, c.s, 1.1f, 3);
    return true;
}

// Down by the hover height at frame 22, up by it at frame 28.
constexpr XHoverDrop kDrop46{.fBase = 1};
constexpr XHoverRise kRise46{.bStep = true, .fBase = -1};

constexpr XScriptEvent kVolley46[] = {
    {.iFrame = 9, .fn = Volley46, .pShot = &kA46Near},
    {.iFrame = 13, .fn = Volley46, .pShot = &kA46Far},
};
constexpr XScriptEvent kSkySlam46[] = {
    {.iFrame = 14, .eWhen = W::Every, .fn = H::Wave, .a = 20, .b = 14},
    {.iFrame = 15, .eWhen = W::Every, .fn = H::Wave, .a = 20, .b = 15},
    {.iFrame = 16, .eWhen = W::Every, .fn = H::Wave, .a = 20, .b = 16},
    {.iFrame = 22, .eWhen = W::Every, .fn = H::Wave, .a = 49, .b = 22},
    {.iFrame = 0, .fn = V::CollideFlagClear},
    {.iFrame = 14, .fn = Rain46, .iLastFrame = 16},
    {.iFrame = 22, .fn = V::DropBy<kDrop46>},
    {.iFrame = 23, .eWhen = W::Every, .fn = Dust46},
    {.iFrame = 28, .fn = V::RiseBy<kRise46>},
};

constexpr XMotionRow kRows46[] = {
    {10, S::S, {{31, 9}, {31, 13}}, kVolley46},
    {11, S::D0, {{36, 1}, {38, 8}}, kSkySlam46},
    Idle(28, kBackWalkHoverOnly),
};
constexpr auto kMotions46 = Motions(kStandHoverOnly, kStandHoverOnly, kRows46);

constexpr XAttackScript kScript46 = later_moves::Script(46, kMotions46);

// ---- Hero 47 ----

// W47: a ground wave that follows the hero 970 behind it.
void Wave47(XScriptCtx& c, CXFx& fx) {
    CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    fx.m_vTransform = PVRTVec3(u.m_vTransform.x, CXPlayer::c_fGround, u.m_vTransform.z + 0.1f);
    fx.m_vScale = fx.m_vScaleBase = PVRTVec3(sx, sx, sx);
    fx.m_vLinkOffset = PVRTVec3(-970 * c.s, 0, 0.1f);
    if (u.IsDeactive()) {
        fx.SetFollowed(nullptr);
    } else {
        fx.SetFollowed(&u);
        u.m_ppTarget[CXPlayer::ID_TARGET_SLAVE] = &fx;
    }
}
constexpr XFxRow kWave47{.iType = 630, .iMotion = 26, .iLife = 0, .bFrameHold = 1, .bMotionEnd = 0,
                         .iDeleteAlpha = 19, .fnCustom = Wave47};

// Bursts (dx0, dy0, rate): x jittered by 100 and y by 50 about their place, rising 6 a tick.
template <int kDx, int kDy>
void BurstPlace(XScriptCtx& c, CXFx& fx) {
    const CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    const float rx = Rand(100) - 50, ry = Rand(50);
    fx.m_vTransform.x = u.m_vTransform.x + (kDx * c.s + rx) * sx;
    fx.m_vTransform.y = u.m_vTransform.y + (ry - kDy) * sx;
    fx.m_bFaceMove = 0;
    fx.m_iJumpCountMax = 0;
}
template <int kDx, int kDy, int kRate10>
void Burst(XScriptCtx& c, CXFx& fx) {
    BurstPlace<kDx, kDy>(c, fx);
    fx.m_vScaleBase.x = static_cast<float>(kRate10) / 10;
}
constexpr XFxRow kNearBurst{.iMotion = 22, .fDepth = 0.1f, .vMove = {0, -6, 0}, .iLife = 120, .bFrameHold = 1,
                            .szName = "Fx_Boom_Weapon", .fnCustom = Burst<-140, 120, 10>};
constexpr XFxRow kFarBurst{.iMotion = 22, .fDepth = 0.1f, .vMove = {0, -6, 0}, .iLife = 120, .bFrameHold = 1,
                           .szName = "Fx_Boom_Weapon", .fnCustom = Burst<1350, 70, 13>};

template <const XFxRow& F, int kCount>
bool Bursts(XScriptCtx& c, const XScriptEvent&) {
    for (int i = 0; i < kCount; ++i)
        R::CreateFx(c, F);
    return true;
}

void FarWave(XScriptCtx& c, CXFx& fx) {
    const CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    fx.m_vTransform = PVRTVec3(u.m_vTransform.x + 1313 * c.s * sx, CXPlayer::c_fGround, u.m_vTransform.z);
    fx.m_vScale = PVRTVec3(sx, sx, sx);
    fx.m_bDeleteAlpha = 1;
}
constexpr XFxRow kFarWave{.iMotion = 25, .iLife = 60, .bFrameHold = 1, .bMotionEnd = 0, .iDeleteAlpha = 19,
                          .fnCustom = FarWave, .iGroup = 2};

// The far blast draws with the scene's battle sprite 0; without it the blast has no picture.
void FarBlast(XScriptCtx& c, CXFx& fx) {
    const CXPlayer& u = c.u;
    XBattleWorld* w = u.GetWorld();
    VXSPRITE* spr = w && w->fnLoadSpriteGameBattle ? w->fnLoadSpriteGameBattle(0) : nullptr;
    fx.SetXSprite(spr, spr ? spr->pBitmap : nullptr);
    fx.SetMotion(8);
    fx.m_vTransform =
        PVRTVec3(u.m_vTransform.x + 1350 * c.s * u.m_vScale.x, CXPlayer::c_fGround, u.m_vTransform.z - 0.001f);
    fx.m_vScale = PVRTVec3(0.9f, 0.9f, 0.9f);
}
constexpr XFxRow kFarBlast{.iMotion = 8, .bFrameHold = 1, .fnCustom = FarBlast};

constexpr XScriptEvent kDash47[] = {
    {.iFrame = 3, .eWhen = W::Every, .fn = M::MoveX, .a = 10, .iLastFrame = 7},
    {.iFrame = 8, .eWhen = W::Every, .fn = M::MoveX, .a = 5, .iLastFrame = 9},
};
constexpr XScriptEvent kWaveBlast47[] = {
    {.iFrame = 8, .eWhen = W::Every, .fn = V::WaveAtTick, .a = 17, .b = 8, .c = 2},
    {.iFrame = 0, .fn = V::CollideFlagClear},
    {.iFrame = 3, .fn = R::StepFx, .pFx = &kWave47},
    {.iFrame = 8, .eWhen = W::Every, .fn = Bursts<kNearBurst, 3>},
    {.iFrame = 17, .eWhen = W::Every, .fn = R::StepFx, .pFx = &kFarWave},
    {.iFrame = 17, .eWhen = W::Every, .fn = Bursts<kFarBurst, 6>},
    {.iFrame = 17, .fn = R::StepFx, .pFx = &kFarBlast},
};

constexpr XMotionRow kRows47[] = {
    {10, S::S, {{10, 3}, {11, 8}}, kDash47},
    {11, S::D0, {{21, 17}}, kWaveBlast47},
    later_moves::c_SpinDash,
    Idle(28, kBackWalkClear),
};
constexpr auto kMotions47 = Motions(kIdleClear, kPacedWalk, kRows47);

constexpr XAttackScript kScript47 = later_moves::Script(47, kMotions47);

// ---- Hero 48 ----

// A48: up to 200 ahead, 50 to 150 up. Draws: x, y.
void A48Draws(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    const float dx = Rand(200), dy = Rand(100) - 150;
    shot.m_vTransform.x = u.m_vTransform.x + c.s * dx * sx;
    shot.m_vTransform.y = u.m_vTransform.y + dy * sx;
    shot.m_vMoveDelta = PVRTVec3(25 * c.s, 0, 0);
    shot.SetFlip(u.IsFlip());
}
void A48Words(XScriptCtx& c, CXShoot& shot) {
    HeroShotWords(c, shot);
    shot.m_iRangeWait = 1;
    shot.m_bColoredAlpha = 1;
    shot.m_iCreateAppear = 3;
    shot.m_iCreateAppearTick = 3;
}
// B48, the lifting missile: 50 to 200 ahead, 115 to 165 up, it climbs on a wave before it homes on a live
// target. Draws: x, y, lift wave, lift angle.
void B48Draws(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    const float dx = Rand(150) + 50, dy = Rand(50) - 165;
    shot.m_vTransform.x = u.m_vTransform.x + c.s * dx * sx;
    shot.m_vTransform.y = u.m_vTransform.y + dy * sx;
    shot.m_vMoveDelta = PVRTVec3(25 * c.s, 0, 0);
    shot.m_fTraceMissileY = shot.m_vTransform.y;
    shot.m_fTraceMissileDir = c.s;
    shot.m_fLaunchAngleScale = Rand(30) * 0.1f - 1;
    shot.m_bMissile = 1;
    shot.m_fMissileTurn = 0.01f;
    shot.m_fLaunchAngle = (Rand(90) + 90) * 0.75f;
    shot.m_iMissileEndTick = 24;
    shot.m_iActiveTick = 30;
    if (c.pTarget && c.pTarget->m_fHP != 0) shot.m_ppTarget[CXPlayer::ID_TARGET_MISSILE] = c.pTarget;
    shot.m_iRangeWait = 1;
    shot.m_iCreateType = u.m_iCreateType;
}
void B48Words(XScriptCtx& c, CXShoot& shot) {
    shot.m_fHP = c.u.m_fHPMax;
    shot.m_bHitShoots = 0;
    shot.m_bAttackReactionSoft = c.u.m_bAttackReactionSoft;
}
constexpr XShotRow kA48{.iMotion = 22, .iLife = 0, .szName = "Hero48-Shoot-02", .iHitType = 2, .fMoveLength = 611,
                        .iShootMotion = 10, .iAim = 2, .fnCustom = A48Draws, .fScale = 0.8f, .bRotateDelta = 0,
                        .fnAfter = A48Words};
constexpr XShotRow kB48{.iMotion = 22, .iLife = 110, .szName = "Hero48-Shoot-02", .iHitType = 0,
                        .fMoveLength = 611, .iShootMotion = 10, .bDeactiveHit = 1, .iAim = 2,
                        .fnCustom = B48Draws, .fScale = 0.8f, .bRotateDelta = 1, .fnAfter = B48Words};

// Frame 24: three bursts 300, 430 and 560 ahead, rising at ticks 0, 5 and 10.
bool DelayedBursts(XScriptCtx& c, const XScriptEvent&) {
    const CXPlayer& u = c.u;
    for (int k = 0; k < 3; ++k) {
        const PVRTVec3 p(u.m_vTransform.x + c.s * (300 + 130 * k) * u.m_vScale.x, u.m_vTransform.y,
                         u.m_vTransform.z - 0.001f);
        V::Blast(c, p, XWeaponBlast{.fRise = -3, .iLife = 120, .iJumpCount = 15 + 5 * k, .iAwake = 5 * k, .bHeld = k > 0});
    }
    return true;
}

void SlamWave48(XScriptCtx& c, CXFx& fx) {
    CXPlayer& u = c.u;
    const float hx = V::FrameOffset(u).x;
    fx.m_vTransform = PVRTVec3(u.m_vTransform.x + hx + 430 * c.s * u.m_vScale.x, CXPlayer::c_fGround, u.m_vTransform.z);
    fx.m_vScale = PVRTVec3(1.6f, 1.4f, 2.0f);
    fx.m_bDeleteAlpha = 1;
}
constexpr XFxRow kSlamWave48{.iMotion = 26, .iLife = 90, .bFrameHold = 1, .bMotionEnd = 0, .iDeleteAlpha = 19,
                             .fnCustom = SlamWave48, .iGroup = 2};

bool Dust48(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const float x = u.m_vTransform.x + V::FrameOffset(u).x;
    V::Dust(u, x + 320 * c.s, u.m_vTransform.z, -c.s, 1.1f, 3);
    V::Dust(u, x + 240 * c.s, u.m_vTransform.z, c.s, 1.1f, 3);
    return true;
}

// Debris: 100 to 450 ahead on the hero's line.
void Debris48(XScriptCtx& c, CXFx& fx) {
    const CXPlayer& u = c.u;
    fx.m_vTransform.x = u.m_vTransform.x + c.s * (Rand(350) + 100) * u.m_vScale.x;
}
constexpr XFxRow kDebris48{.iSprite = 628, .iMotion = 8, .fScale = 2.8f, .fnCustom = Debris48};

// Down 40 at frame 11 whatever the hover height; back on the line at 34 without a step.
constexpr XHoverDrop kDrop48{.fStep = 40};
constexpr XHoverRise kRise48{};

constexpr XScriptEvent kShots48[] = {
    {.iFrame = 2, .fn = R::StepShot, .pShot = &kA48},
    {.iFrame = 2, .fn = R::StepShot, .pShot = &kB48},
};
constexpr XScriptEvent kSlam48[] = {
    {.iFrame = 24, .eWhen = W::Every, .fn = H::Wave, .a = 20, .b = 24},
    {.iFrame = 11, .fn = V::DropBy<kDrop48>},
    {.iFrame = 24, .fn = DelayedBursts},
    {.iFrame = 24, .fn = R::StepFx, .pFx = &kSlamWave48},
    {.iFrame = 24, .eWhen = W::Every, .fn = Dust48},
    {.iFrame = 27, .fn = Bursts<kDebris48, 3>},
    {.iFrame = 34, .fn = V::RiseBy<kRise48>},
};

constexpr XMotionRow kRows48[] = {
    {10, S::S, {{37, 2}}, kShots48},
    {11, S::D0, {{16, 11}, {24, 14}}, kSlam48},
    later_moves::c_SpinDash,
    Idle(28, kBackWalkHoverOnly),
};
constexpr auto kMotions48 = Motions(kStandHoverOnly, kStandHoverOnly, kRows48);

constexpr XAttackScript kScript48 = later_moves::Script(48, kMotions48);

} // namespace

const XAttackScript& GetHeroScript46() {
    return kScript46;
}
const XAttackScript& GetHeroScript47() {
    return kScript47;
}
const XAttackScript& GetHeroScript48() {
    return kScript48;
}

void CXPlayer::SetPlayerAttack46(int iCheck) {
    CXAttackRunner::Run(*this, kScript46, iCheck);
}
void CXPlayer::SetPlayerAttack47(int iCheck) {
    CXAttackRunner::Run(*this, kScript47, iCheck);
}
void CXPlayer::SetPlayerAttack48(int iCheck) {
    CXAttackRunner::Run(*this, kScript48, iCheck);
}
