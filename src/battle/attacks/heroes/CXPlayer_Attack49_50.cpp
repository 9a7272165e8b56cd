// Heroes 49 and 50 on the later heroes' move set. 49 strikes in close combat and makes flickering images of
// itself far ahead; 50 hovers, fires one long shot late in motion 10, drops with a burst in motion 11 and
// carries a grabbed unit far before throwing it in motion 12.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/CXHoverSteps.h"
#include "battle/attacks/heroes/CXLaterHeroMoves.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"

#include <cstdlib>

namespace {

using namespace hover_rows;

// ---- Hero 49 ----

// A flicker image 745 to 845 ahead and 160 to 260 up, rising 2 a tick; it faces the other way on every
// third tick of the hero. Draws: x, y, then (with the fade) the alpha.
template <bool kFade>
void Flicker(XScriptCtx& c, CXFx& fx) {
    const CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    const float rx = Rand(100) - 50, ry = Rand(100) - 210;
    fx.m_vTransform.x = u.m_vTransform.x + (795 * c.s + rx) * sx;
    fx.m_vTransform.y = u.m_vTransform.y + ry * sx;
    fx.m_bCollideLanding = 0;
    fx.m_bDeleteAlpha = 1;
    if (u.m_iCurTick % 3 == 0) fx.SetFlip(u.IsFlip() ? 0 : 1);
    if (kFade) {
        fx.m_XRenderDESC.iBlend = 3;
        fx.m_XRenderDESC.fAlpha = 255 - Rand(100);
    }
}
constexpr XFxRow kFlickerFade{.iMotion = 27, .vMove = {0, -2, 0}, .iLife = 0, .fnCustom = Flicker<true>};
constexpr XFxRow kFlicker{.iMotion = 27, .vMove = {0, -2, 0}, .iLife = 0, .fnCustom = Flicker<false>};

template <const XFxRow& F>
bool Twice(XScriptCtx& c, const XScriptEvent&) {
    R::CreateFx(c, F);
    R::CreateFx(c, F);
    return true;
}

constexpr XScriptEvent kStrike49[] = {kDistanceClear};
constexpr XScriptEvent kFlicker49[] = {
    {.iFrame = 14, .eWhen = W::Every, .fn = H::Wave, .a = 58, .b = 14},
    {.eWhen = W::Every, .fn = H::ClearDistance},
    kDistanceClear,
    {.iFrame = 8, .eWhen = W::Every, .fn = Twice<kFlickerFade>},
    {.iFrame = 9, .eWhen = W::Every, .fn = Twice<kFlicker>},
};
constexpr XScriptEvent kStrike49b[] = {
    {.iFrame = 11, .eWhen = W::Every, .fn = H::Wave, .a = 38, .b = 11},
    kDistanceClear,
};

constexpr XMotionRow kRows49[] = {
    {10, S::S, {{18, 5}}, kStrike49},
    {11, S::D0, {{22, 7}, {59, 11}}, kFlicker49},
    {12, S::D0, {{51, 3}, {22, 6}}, kStrike49b},
    Idle(28, kBackWalkHover),
};
constexpr auto kMotions49 = Motions(kStandHover, kStandHover, kRows49);

constexpr XAttackScript kScript49 = later_moves::Script(49, kMotions49, true);

// ---- Hero 50 ----

// While the target is missing or dead on frame a, the motion ends after it.
bool EndWithoutTarget(XScriptCtx& c, const XScriptEvent& e) {
    if (c.u.GetAttackContinueFrameEnd()) c.u.m_iAttackEndFrame = static_cast<int>(e.a);
    return true;
}
bool ContinueClear(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_iAttackEndFrame = 0;
    return true;
}

// C50: the long shot carries half the hero's full hit points, halved as a whole number (a float loses
// digits above 2^24).
void C50Scale(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    shot.m_vMoveDelta = PVRTVec3(35 * c.s, 0, 0);
    shot.SetFlip(u.IsFlip());
}
void C50Words(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    shot.m_vScale = PVRTVec3(0.85f * u.m_vScale.x, u.m_vScale.y, u.m_vScale.z);
    shot.m_vScaleBase = shot.m_vScale * 1.5f;
    shot.m_fHP = u.m_fHPMax / 2;
    shot.m_bHitShoots = 0;
    shot.m_iInvincible = 1;
    shot.m_iAttackDownHit = 1;
    shot.m_bAttackReactionSoft = 1;
    shot.m_iShootTag = u.m_iShootTag;
}
constexpr XShotRow kC50{.vOffset = {500, 90, 0}, .iLife = 50, .szName = "Hero50-Shoot01", .iHitType = 2,
                        .fMoveLength = 476, .iShootMotion = 10, .iAim = 2, .fnCustom = C50Scale,
                        .bRotateDelta = 0, .iBreakType = 0, .fnAfter = C50Words};

// Motion 11, frame 45: down by the hover height without the attack flags, with a ground wave and a burst
// where the body lands.
constexpr XHoverDrop kDrop50{.fBase = 1, .bAttackOnce = false, .bAttackLanding = false};
constexpr XHoverRise kRise50{.bStep = true, .fBase = -1};
constexpr XFxRow kDropWave{.iMotion = 26, .iLife = 120, .bFrameHold = 1, .bMotionEnd = 0, .iDeleteAlpha = 19,
                           .fnCustom = V::LandingGround, .iGroup = 2};
bool DropBurst(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    V::Drop(u, kDrop50);
    R::CreateFx(c, kDropWave);
    PVRTVec3 h;
    u.SetHitPosFromTools(h);
    const PVRTVec3 p(u.m_vTransform.x + h.x, u.m_vTransform.y + h.y, u.m_vTransform.z + h.z - 0.001f);
    V::Blast(c, p, XWeaponBlast{.fRise = -3, .iLife = 120, .iJumpCount = 30, .fBoomRate = 1.6f});
    return true;
}

// The carry: frames 4 to 20, far forward; slammed at 13, thrown from 878 at 21.
constexpr XCarryPose kCarry50Poses[] = {
    {215, 60, 33, 0},  {131, 42, 33, 0},  {122, 35, 33, 0},  {272, 100, 33, 0}, {370, 174, 33, 0},
    {382, 168, 35, 0}, {354, 190, 35, 0}, {344, 205, 35, 0}, {522, 13, 36, 0},  {593, 5, 36, 1},
    {591, 10, 36, 0},  {625, 5, 36, 1},   {685, 10, 36, 0},  {726, 5, 36, 1},   {767, 10, 36, 0},
    {785, 5, 36, 1},   {809, 10, 36, 0},
};
constexpr XCarryTable kCarry50{4, kCarry50Poses};
constexpr XFxRow kSlamWave50{.iMotion = 26, .bFrameHold = 1, .bMotionEnd = 0, .iDeleteAlpha = 19,
                             .fnCustom = V::StrikeGroundBy<120, 50, 50, 50>, .iGroup = 2};
constexpr XFxRow kSmallWave50{.iMotion = 26, .bFrameHold = 1, .bMotionEnd = 0, .iDeleteAlpha = 19,
                              .fnCustom = V::StrikeGroundBy<90, 35, 25, 100>, .iGroup = 2};

constexpr XScriptEvent kLongShot50[] = {
    {.iFrame = 30, .eWhen = W::Every, .fn = H::Wave, .a = 31, .b = 30},
    {.iFrame = 0, .fn = ContinueClear},
    {.iFrame = 23, .eWhen = W::Every, .fn = EndWithoutTarget, .a = 23},
    {.iFrame = 32, .fn = R::StepShot, .pShot = &kC50},
};
constexpr XScriptEvent kDrop50Events[] = {
    {.iFrame = 19, .eWhen = W::Every, .fn = H::Wave, .a = 58, .b = 19},
    {.iFrame = 34, .eWhen = W::Every, .fn = H::Wave, .a = 22, .b = 34},
    {.iFrame = 43, .eWhen = W::Every, .fn = H::Wave, .a = 20, .b = 43},
    {.iFrame = 49, .eWhen = W::Every, .fn = H::Wave, .a = 29, .b = 49},
    {.iFrame = 0, .fn = V::CollideFlagClear},
    {.iFrame = 0, .fn = ContinueClear},
    {.iFrame = 31, .eWhen = W::Every, .fn = EndWithoutTarget, .a = 31},
    {.iFrame = 45, .fn = DropBurst},
    {.iFrame = 47, .fn = V::RiseBy<kRise50>},
};
// No tick of this carry lets the hold go outside the throw.
constexpr XScriptEvent kCarrySlam50[] = {
    {.iFrame = 12, .eWhen = W::Every, .fn = H::WaveVolume, .a = 15, .b = 12, .c = 0, .d = 0.7f},
    {.iFrame = 14, .eWhen = W::Every, .fn = H::Wave, .a = 17, .b = 14},
    {.iFrame = 16, .eWhen = W::Every, .fn = H::Wave, .a = 20, .b = 16},
    {.iFrame = 19, .eWhen = W::Every, .fn = H::Wave, .a = 20, .b = 19},
    {.iFrame = 0, .eWhen = W::Every, .fn = V::CarryStart, .a = 1},
    {.iFrame = 4, .eWhen = W::Every, .fn = M::MoveX, .a = 20},
    {.iFrame = 5, .eWhen = W::Every, .fn = V::CarryNeedsHeld},
    {.iFrame = 13, .fn = V::StrikeLanding, .pFx = &kSlamWave50},
    {.iFrame = 4, .eWhen = W::Every, .fn = V::CarryBy<kCarry50>, .iLastFrame = 20},
    {.iFrame = 15, .fn = R::StepFx, .pFx = &kSmallWave50, .iLastFrame = 20},
    {.iFrame = 15, .eWhen = W::Every, .fn = V::StrikeDust, .a = 204, .iLastFrame = 20},
    {.iFrame = 21, .fn = V::ThrowForward, .a = 878, .b = 80},
    {.iFrame = 23, .fn = V::RiseBy<kRise50>},
};

constexpr XMotionRow kRows50[] = {
    {10, S::S, {{36, 8}, {19, 11}}, kLongShot50},
    {11, S::D0, {{36, 9}, {19, 11}}, kDrop50Events},
    {12, S::D0, {{8, 5}, {11, 7}}, kCarrySlam50},
    Idle(28, kBackWalkHover),
};
constexpr auto kMotions50 = Motions(kStandHover, kStandHover, kRows50);

constexpr XAttackScript kScript50 = later_moves::Script(50, kMotions50);

} // namespace

const XAttackScript& GetHeroScript49() {
    return kScript49;
}
const XAttackScript& GetHeroScript50() {
    return kScript50;
}

void CXPlayer::SetPlayerAttack49(int iCheck) {
    CXAttackRunner::Run(*this, kScript49, iCheck);
}
void CXPlayer::SetPlayerAttack50(int iCheck) {
    CXAttackRunner::Run(*this, kScript50, iCheck);
}
