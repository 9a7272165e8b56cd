// Heroes 51, 52 and 53 on the later heroes' move set; their motion 10 strikes through the actor core's
// attack collision. 51 hovers, sinks to the ground and drops twice with a slam; 52 scatters images of itself
// ahead; 53 walks with a paced step and raises a wave of sleeping spikes and ground pieces before a ground
// blast. 52 and 53 spin as motion 12.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/CXHoverSteps.h"
#include "battle/attacks/heroes/CXLaterHeroMoves.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "render/VXSPRITE.h"

#include <cstdlib>

namespace {

using namespace hover_rows;

// ---- Hero 51 ----

// Motion 11: down at its walk speed on frames 0 and 1, then exactly on the ground line; up at 25.
bool SinkStart(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    u.m_fAir = 0;
    u.m_iFly = 0;
    u.m_iAttackHoldTick = 1;
    u.m_bAttackLanding = 1;
    return true;
}
bool Sink(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_vMoveDelta.y = c.u.m_fSpeedWalk;
    return true;
}
bool OnGround(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    u.m_fAir = 0;
    u.m_iFly = 0;
    u.m_vTransform.y = CXPlayer::c_fGround;
    return true;
}
constexpr XHoverRise kRiseStill{};
constexpr XHoverDrop kDrop51{.fBase = 1};
constexpr XHoverRise kRise51{.bStep = true, .fBase = -1};

// Motion 12, frame 44: the second drop clears the hold flag instead of setting it, with a wave, a burst
// and dust 152 ahead of the landing point.
constexpr XFxRow kSlamWave51{.iMotion = 26, .iLife = 120, .bFrameHold = 1, .bMotionEnd = 0, .iDeleteAlpha = 19,
                             .fnCustom = V::LandingGround, .iGroup = 2};
bool Slam51(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    V::Drop(u, XHoverDrop{.fBase = 1, .bAttackOnce = false, .bAttackLanding = false});
    u.m_iAttackHoldTick = 0;
    R::CreateFx(c, kSlamWave51);
    PVRTVec3 h;
    u.SetHitPosFromTools(h);
    const PVRTVec3 p(u.m_vTransform.x + h.x + 152 * c.s * u.m_vScale.x, u.m_vTransform.y + h.y,
                     u.m_vTransform.z + h.z - 0.001f);
    V::Blast(c, p, XWeaponBlast{.fRise = -3, .iLife = 90, .iJumpCount = 15, .fBoomRate = 1.2f});
    return true;
}
bool SlamDust51(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    PVRTVec3 h;
    u.SetHitPosFromTools(h);
    const float x = u.m_vTransform.x + h.x + 152 * c.s;
    V::Dust(u, x, u.m_vTransform.z + h.z, -c.s, 0.9f, 4);
    V::Dust(u, x, u.m_vTransform.z + h.z, c.s, 0.9f, 4);
    return true;
}
bool ContinueClear(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_iAttackEndFrame = 0;
    return true;
}

constexpr XScriptEvent kStrike51[] = {kDistanceClear};
constexpr XScriptEvent kSink51[] = {
    {.iFrame = 0, .fn = SinkStart},
    kDistanceClear,
    {.iFrame = 0, .eWhen = W::Every, .fn = Sink, .iLastFrame = 1},
    {.iFrame = 2, .fn = OnGround},
    {.iFrame = 25, .fn = V::RiseBy<kRiseStill>},
};
constexpr XScriptEvent kDoubleDrop51[] = {
    {.iFrame = 27, .eWhen = W::Every, .fn = H::Wave, .a = 27, .b = 27},
    {.iFrame = 36, .eWhen = W::Every, .fn = H::Wave, .a = 38, .b = 36},
    {.iFrame = 44, .eWhen = W::Every, .fn = H::Wave, .a = 49, .b = 44},
    kKeepDistanceClear,
    {.iFrame = 0, .fn = V::CollideFlagClear},
    {.iFrame = 0, .fn = ContinueClear},
    kDistanceClear,
    {.iFrame = 14, .fn = V::DropBy<kDrop51>},
    {.iFrame = 27, .fn = V::RiseBy<kRise51>},
    {.iFrame = 44, .fn = Slam51},
    {.iFrame = 44, .eWhen = W::Every, .fn = SlamDust51, .iLastFrame = 45},
    {.iFrame = 55, .fn = V::RiseBy<kRise51>},
};

constexpr XMotionRow kRows51[] = {
    {10, S::S, {{37, 4}, {38, 8}}, kStrike51},
    {11, S::D0, {}, kSink51},
    {12, S::D0, {{27, 5}, {37, 18}}, kDoubleDrop51},
    Idle(28, kBackWalkHover),
};
constexpr auto kMotions51 = Motions(kStandHover, kStandHover, kRows51);

constexpr XAttackScript kScript51 = later_moves::Script(51, kMotions51, true);

// ---- Hero 52 ----

// An image of the hero somewhere ahead and above, facing either way, turned at random. Draws: facing, x, y,
// angle.
template <int kFactor10>
void Scatter(XScriptCtx& c, CXFx& fx) {
    const CXPlayer& u = c.u;
    const float f = static_cast<float>(kFactor10) / 10, sx = u.m_vScale.x;
    fx.m_vScale = PVRTVec3(f * sx, f * sx, sx);
    fx.SetFlip(std::rand() % 2);
    const float dx = Rand(700) + 100, dy = Rand(200) + 130;
    fx.m_vTransform = u.m_vTransform;
    fx.m_vTransform.x += c.s * dx * 0.8f * f * sx;
    fx.m_vTransform.y -= dy * 0.8f * f * sx;
    fx.m_vTransform.z -= 0.1f;
    fx.m_bDeleteAlpha = 1;
    fx.m_vRotate.z = Rand(360);
}
constexpr XFxRow kScatterBig{.iMotion = 22, .fnCustom = Scatter<15>};
constexpr XFxRow kScatterSmall{.iMotion = 23, .fnCustom = Scatter<13>};

bool Scatter52(XScriptCtx& c, const XScriptEvent&) {
    R::CreateFx(c, kScatterBig);
    R::CreateFx(c, kScatterBig);
    R::CreateFx(c, kScatterSmall);
    return true;
}

constexpr XScriptEvent kImages52[] = {
    {.iFrame = 14, .eWhen = W::Every, .fn = H::Wave, .a = 4, .b = 14},
    {.iFrame = 17, .eWhen = W::Every, .fn = H::Wave, .a = 4, .b = 17},
    {.iFrame = 20, .eWhen = W::Every, .fn = H::Wave, .a = 4, .b = 20},
    kKeepDistanceClear,
    {.iFrame = 0, .fn = H::ClearDistance, .a = 1, .b = 1},
    {.iFrame = 12, .fn = Scatter52, .iLastFrame = 21},
};

constexpr XMotionRow kRows52[] = {
    {10, S::S, {{1, 5}, {25, 10}}, {}},
    {11, S::D0, {{28, 5}, {4, 11}}, kImages52},
    later_moves::c_SpinDash,
    Idle(28, kBackWalkClear),
};
constexpr auto kMotions52 = Motions(kIdleClear, kIdleClear, kRows52);

constexpr XAttackScript kScript52 = later_moves::Script(52, kMotions52, true);

// ---- Hero 53 ----

// Where a spike or ground piece of the wave stands: d ahead and dz across (times 1.35 and the scale).
PVRTVec3 WavePoint(const XScriptCtx& c, float d, float dz) {
    const CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    return PVRTVec3(u.m_vTransform.x + c.s * d * 1.35f * sx, CXPlayer::c_fGround,
                    u.m_vTransform.z - 0.15f + dz * 1.35f * sx);
}

// Asleep until its tick, standing where it was made; battle sprite 88 as the scene has it (an empty entry
// leaves the object without a picture).
void Spike(XScriptCtx& c, CXShoot& shot) {
    VXSPRITE* spr = V::GetBattleSprite(c.u, 88);
    shot.SetXSprite(spr, spr ? spr->pBitmap : nullptr);
    shot.SetMotion(std::rand() % 4);
    shot.m_vMoveDelta = PVRTVec3();
    shot.SetFlip(c.u.IsFlip());
}
void SpikeWords(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    shot.m_fHP = u.m_fHPMax;
    shot.m_bHitShoots = 0;
    shot.m_bLandingShake = 0;
    shot.m_iShootTag = u.m_iShootTag;
    shot.m_iInvincible = 1;
    shot.m_iAttackDownHit = 2;
    shot.m_bReleaseFX = 0;
    shot.m_bFadeLow = 0;
    shot.m_vStartMoveDelta = PVRTVec3();
    shot.m_bActive = 0;
    shot.m_bEnable = 0;
}
constexpr XShotRow kSpike{.iLife = 0, .bFrameHold = 1, .bMotionEnd = 1, .szName = "Hero43-Shoot-02", .iHitType = 2,
                          .fMoveLength = 0, .iShootMotion = 11, .iAim = 2, .fnCustom = Spike, .bRotateDelta = 0,
                          .iBreakType = 0, .fnAfter = SpikeWords};

struct XPieceRow {
    float d;
    int iGroup;     // 0: the effect group, 2: the background
    bool bBack;     // a second draw: the motion + 4
    float fScale;
    int iWake;
    bool bOpposite; // faces away from the hero
};
constexpr XPieceRow kFarFront{815, 0, false, 1.0f, 7, false};
constexpr XPieceRow kFarBack{965, 2, true, 0.8f, 9, false};
constexpr XPieceRow kNearFront{115, 0, false, 0.9f, 1, true};
constexpr XPieceRow kNearBack{-35, 2, true, 0.7f, 3, true};

void Piece(XScriptCtx& c, const XPieceRow& r, float dz) {
    CXPlayer& u = c.u;
    const XFxRow row{.iGroup = r.iGroup};
    CXFx* fx = R::CreateFx(c, row);
    if (!fx) return;
    VXSPRITE* spr = V::GetBattleSprite(u, 88);
    fx->SetXSprite(spr, spr ? spr->pBitmap : nullptr);
    int m = std::rand() % 4;
    if (r.bBack) m = std::rand() % 4 + 4;
    fx->SetMotion(m);
    fx->m_vTransform = WavePoint(c, r.d, dz);
    fx->m_vScale = u.m_vScale * r.fScale;
    fx->SetFlip(r.bOpposite ? (u.IsFlip() ? 0 : 1) : u.IsFlip());
    fx->m_vMoveDelta = fx->m_vAppearDelta = PVRTVec3();
    fx->m_iDeleteTick = 0;
    fx->m_bHoldLastFrame = 1;
    fx->m_bDeleteAnimationEnd = 1;
    fx->m_bActive = 0;
    fx->m_bEnable = 0;
    fx->m_iAppearTick = r.iWake;
    if (r.d > 500) fx->m_bFadeLow = 0;
}

// Frame 14, with a target that keeps the attack going: six spikes in two depth rows, then eight ground
// pieces, waking in a wave from the hero outward.
bool SpikeWave(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    if (u.GetAttackContinueFrameEnd()) return true;
    for (float dz : {-20.0f, 20.0f})
        for (int k = 0; k < 3; ++k) {
            const float d = 365.0f + 150.0f * static_cast<float>(k);
            CXShoot* p = R::CreateShot(c, kSpike);
            if (!p) continue;
            p->m_vTransform = WavePoint(c, d, dz);
            p->m_vScale = u.m_vScale * (k == 2 ? 1.2f : 1.35f);
            p->m_iStartTick = 1 + 2 * k;
        }
    for (float dz : {-20.0f, 20.0f}) {
        Piece(c, kFarFront, dz);
        Piece(c, kFarBack, dz);
    }
    for (float dz : {-20.0f, 20.0f}) {
        Piece(c, kNearFront, dz);
        Piece(c, kNearBack, dz);
    }
    return true;
}

// Frame 15: a background image and an effect of battle sprite 88, 415 ahead.
bool GroundBlast53(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    VXSPRITE* spr = V::GetBattleSprite(u, 88);
    for (int iGroup : {2, 0}) {
        CXFx* fx = R::CreateFx(c, XFxRow{.iGroup = iGroup});
        if (!fx) continue;
        fx->SetXSprite(spr, spr ? spr->pBitmap : nullptr);
        fx->SetMotion(iGroup == 2 ? 13 : 14);
        fx->m_vTransform = PVRTVec3(u.m_vTransform.x + 415 * c.s * u.m_vScale.x, CXPlayer::c_fGround,
                                    u.m_vTransform.z - 0.15f);
        fx->m_vScale = PVRTVec3(1, 1, 1);
    }
    return true;
}

constexpr XScriptEvent kStrike53[] = {{.iFrame = 17, .eWhen = W::Every, .fn = H::Wave, .a = 18, .b = 17}};
constexpr XScriptEvent kSpikes53[] = {
    {.iFrame = 4, .eWhen = W::Every, .fn = H::Wave, .a = 21, .b = 4},
    {.iFrame = 6, .eWhen = W::Every, .fn = H::Wave, .a = 21, .b = 6},
    {.iFrame = 8, .eWhen = W::Every, .fn = H::Wave, .a = 12, .b = 8},
    {.iFrame = 15, .eWhen = W::Every, .fn = H::Wave, .a = 20, .b = 15},
    {.iFrame = 16, .eWhen = W::Every, .fn = H::Wave, .a = 21, .b = 16},
    {.iFrame = 17, .eWhen = W::Every, .fn = H::Wave, .a = 29, .b = 17},
    {.iFrame = 18, .eWhen = W::Every, .fn = H::Wave, .a = 50, .b = 18},
    {.iFrame = 19, .eWhen = W::Every, .fn = H::Wave, .a = 51, .b = 19},
    {.iFrame = 14, .fn = SpikeWave},
    {.iFrame = 15, .fn = GroundBlast53},
};

constexpr XMotionRow kRows53[] = {
    {10, S::S, {{1, 6}, {11, 12}}, kStrike53},
    {11, S::D0, {{21, 2}}, kSpikes53},
    later_moves::c_SpinDash,
    Idle(28, kBackWalkClear),
};
constexpr auto kMotions53 = Motions(kIdleClear, kPacedWalk, kRows53);

constexpr XAttackScript kScript53 = later_moves::Script(53, kMotions53);

} // namespace

const XAttackScript& GetHeroScript51() {
    return kScript51;
}
const XAttackScript& GetHeroScript52() {
    return kScript52;
}
const XAttackScript& GetHeroScript53() {
    return kScript53;
}

void CXPlayer::SetPlayerAttack51(int iCheck) {
    CXAttackRunner::Run(*this, kScript51, iCheck);
}
void CXPlayer::SetPlayerAttack52(int iCheck) {
    CXAttackRunner::Run(*this, kScript52, iCheck);
}
void CXPlayer::SetPlayerAttack53(int iCheck) {
    CXAttackRunner::Run(*this, kScript53, iCheck);
}
