// Heroes 56 and 60 on the later heroes' move set: both fire straight shots and own a carry slam as motion
// 12, taking the unit they grabbed along a path of poses; 56 lands for a ground blast and throws it forward,
// 60 slams it down. 60 also sinks during its low swing and fires three more shots from motion 13.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/CXHoverSteps.h"
#include "battle/attacks/heroes/CXLaterHeroMoves.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"

#include <algorithm>

namespace {

using namespace hover_rows;

// Builds the attack scripts of two heroes as compile-time tables and hands them to the shared
// runner. Event lists name a frame and the step to run there, motion rows tie each list to a
// motion number, and the finished script joins those rows with the idle lists. The entry points at
// the end pass the hero, its script and the check value to CXAttackRunner::Run. Steps hold no
// state of their own: they work on the hero, its held unit and its saved hover height, so frame
// order inside a motion matters.
void NoShotHits(XScriptCtx&, CXShoot& shot) {
    shot.m_bHitShoots = 0;
}
void NoShotHitsInvincible(XScriptCtx&, CXShoot& shot) {
    shot.m_bHitShoots = 0;
    shot.m_iInvincible = 1;
}
// Straight ahead, not aimed; durability GetBattleShootRateHP(AP, n).
constexpr XShotRow Straight(float dx, float dy, float fSpeed, int iRate, float fLength,
                            void (*fnAfter)(XScriptCtx&, CXShoot&)) {
    // Designated initialisers must follow the member order of XShotRow, so a new field goes in at
    // its declared place, not at the end.
    return XShotRow{.vOffset = {dx, dy, 0}, .fSpeed = fSpeed, .iSpeedRand = 0, .fRise = 0, .iRiseRand = 0,
                    .iLife = 50, .bFrameHold = 1, .bMotionEnd = 1, .iHitRate = iRate, .szName = "Hero08-Shoot",
                    .iHitType = 0, .fMoveLength = fLength, .bDeactiveHit = 1, .iAim = 2, .bRotateDelta = 0,
                    .fnAfter = fnAfter};
}
constexpr XShotRow kH56 = Straight(200, 95, 30, 1, 500, NoShotHits);
// Fixes speed 40, rate 2 and length 550, so the shots of hero 60 differ only in where they start.
constexpr XShotRow H60(float dx, float dy) {
    return Straight(dx, dy, 40, 2, 550, NoShotHitsInvincible);
}
constexpr XShotRow kH60 = H60(190, 129);
// kRollShots60 takes these by index at frames 9, 12 and 14, so their order is the firing order,
// each starting farther ahead: 214, 467, then 565.
constexpr XShotRow kH60Roll[] = {H60(214, 123), H60(467, 100), H60(565, 150)};


// ---- Carry slam (motion 12) ----

constexpr XCarryPose kCarry56Poses[] = {
    {160, 60, 33, 0},  {99, 40, 33, 0},   {83, 30, 33, 0},   {140, 55, 33, 0}, {195, 94, 33, 0},
    {200, 100, 35, 0}, {185, 115, 35, 0}, {183, 122, 35, 0}, {287, 61, 36, 0}, {350, 5, 36, 1},
    {350, 10, 36, 0},  {370, 5, 36, 1},   {400, 10, 36, 0},
};
constexpr XCarryPose kCarry60Poses[] = {
    {160, 60, 33, 0}, {99, 40, 33, 0},   {83, 30, 33, 0},   {83, 70, 33, 0},  {83, 170, 33, 0},
    {83, 200, 33, 0}, {83, 205, 33, 0},  {83, 210, 33, 0},  {60, 220, 33, 0}, {150, 170, 33, 0},
};
// The 4 is the first frame of the CarryBy event and there is one pose for each frame of its range:
// 13 poses for frames 4 to 16. Frame 13, the landing, is thus index 9, {350, 5, 36, 1}. Change the
// frame range and the pose list together.
constexpr XCarryTable kCarry56{4, kCarry56Poses};
// Ten poses cover frames 4 to 13. The path stops there because SlamDown60 places the unit itself
// on frame 14.
constexpr XCarryTable kCarry60{4, kCarry60Poses};

// 56: it lands for the blow at frame 13 and rises at 19 by its hover height.
constexpr XHoverRise kRise56{.bStep = true, .fBase = -1};
constexpr XFxRow kGround56{.iMotion = 26, .bFrameHold = 1, .bMotionEnd = 0, .iDeleteAlpha = 19,
                           .fnCustom = V::StrikeGroundBy<120, 100, 100, 100>, .iGroup = 2};
// Follows the main blast of frame 13 on frames 15 to 17, with lower strike numbers: 90, 80, 70
// against 120, 100, 100.
constexpr XFxRow kGroundSmall56{.iMotion = 26, .bFrameHold = 1, .bMotionEnd = 0, .iDeleteAlpha = 19,
                                .fnCustom = V::StrikeGroundBy<90, 80, 70, 100>, .iGroup = 2};

// 60, frame 14: the carried unit slammed down 150 ahead, fast, bouncing once.
bool SlamDown60(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    // Offsets grow with the hero's scale, while the launch speeds below do not.
    const float sx = u.m_vScale.x;
    if (CXPlayer* h = CXFighterBlocks::GetHeldUnit(u)) {
        // Negative y is up: at scale 1 the unit starts 150 ahead of the hero and 150 above it, and
        // the positive y of vJump then drives it down.
        h->m_vTransform = u.m_vTransform + PVRTVec3(150 * c.s * sx, -150 * sx, 0);
        CXFighterBlocks::SetDownHeld(*h, 36);
        h->m_bThrown = 1;
        XMotionDamage& d = h->m_XMotionDamage;
        // Reset comes before the new values, or it would wipe them; it also keeps leftovers of an
        // earlier hit out of this one.
        d.Reset();
        d.vJump = PVRTVec3(35 * c.s, 30, 0);
        d.vKnockBackNext = PVRTVec3(5 * c.s, -5, 0);
        d.iJumpState = 8;
        d.iHit = 1;
        h->m_bAttackReaction = 1;
        // Read after SetDownHeld, so the count starts from the frame that call leaves the unit on.
        h->m_iFrameCount = h->GetFrame() + 1;
        // The unit faces the opposite way to the hero.
        h->SetFlip(u.IsFlip() ? 0 : 1);
    }
    // Runs with or without a held unit, and only after the launch is set up, since the unit is
    // looked up through the hold. The numbers are the same pair GrabKeep gets in kCarrySlam60.
    V::LetGo(c, 0, 130);
    return true;
}

// Frame 4 dashes 20 a tick; without a catch by frame 5 the attack ends.
constexpr XScriptEvent kCarrySlam56[] = {
    {.iFrame = 14, .eWhen = W::Every, .fn = H::Wave, .a = 17, .b = 14},
    {.iFrame = 16, .eWhen = W::Every, .fn = H::Wave, .a = 20, .b = 16},
    {.iFrame = 12, .eWhen = W::Every, .fn = H::WaveVolume, .a = 15, .b = 12, .c = 0, .d = 0.7f},
    {.iFrame = 0, .eWhen = W::Every, .fn = V::CarryStart},
    {.iFrame = 4, .eWhen = W::Every, .fn = M::MoveX, .a = 20},
    {.iFrame = 5, .eWhen = W::Every, .fn = V::CarryNeedsHeld},
    {.iFrame = 13, .fn = V::StrikeLanding, .pFx = &kGround56},
    {.iFrame = 4, .eWhen = W::Every, .fn = V::CarryBy<kCarry56>, .iLastFrame = 16},
    {.iFrame = 15, .fn = R::StepFx, .pFx = &kGroundSmall56, .iLastFrame = 17},
    {.iFrame = 15, .eWhen = W::Every, .fn = V::StrikeDust, .a = 204, .iLastFrame = 17},
    {.iFrame = 17, .fn = V::ThrowForward, .a = 440, .b = 80},
    {.iFrame = 19, .fn = V::RiseBy<kRise56>},
};
constexpr XScriptEvent kCarrySlam60[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = V::CarryStart},
    {.iFrame = 4, .eWhen = W::Every, .fn = M::MoveX, .a = 20},
    {.iFrame = 5, .eWhen = W::Every, .fn = V::CarryNeedsHeld},
    {.iFrame = 4, .eWhen = W::Every, .fn = V::CarryBy<kCarry60>, .iLastFrame = 13},
    {.iFrame = 14, .fn = SlamDown60},
    // Every tick that goes on keeps the hold, or loses it 130 above the hero.
    {.eWhen = W::Every, .fn = CXFighterBlocks::GrabKeep, .a = 0, .b = 130},
};

// ---- Hero 56 ----

constexpr XScriptEvent kIdle56[] = {{.eWhen = W::Every, .fn = V::IdleClear, .a = 1}};
constexpr XScriptEvent kShot56[] = {
    kDistanceClear,
    {.iFrame = 7, .fn = R::StepSoundNow, .a = 39},
    {.iFrame = 7, .fn = R::StepShot, .pShot = &kH56},
};
constexpr XScriptEvent kSwing[] = {kKeepDistanceClear, kDistanceClear};

constexpr XMotionRow kRows56[] = {
    {10, S::S, {{1, 4}}, kShot56},
    {11, S::D0, {{59, 5}, {58, 9}}, kSwing},
    {12, S::D0, {{8, 5}, {11, 7}}, kCarrySlam56},
};
constexpr auto kMotions56 = Motions(kIdle56, kIdle56, kRows56);

constexpr XAttackScript kScript56 = later_moves::Script(56, kMotions56, true);

// ---- Hero 60 ----

// Frame 4 of the low swing: down to 100 above the ground in one tick; frame 27: back up by as much.
bool Sink60(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    u.m_iFly = 1;
    u.m_fAir = 100;
    // With a saved height of 250 this moves the hero 150 down. A saved height below 100 gives a
    // negative step, so at 80 the hero goes 20 up to reach 100.
    u.m_vMoveDelta.y = u.m_fAirSaved - 100;
    u.m_iAttackHoldTick = 0;
    return true;
}
bool Lift60(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    u.m_iFly = 1;
    // Must come before m_fAir is restored: 100 - 250 gives -150, back up by what Sink60 took off.
    // With the two lines swapped the difference would be 0 and the hero would stay low.
    u.m_vMoveDelta.y = u.m_fAir - u.m_fAirSaved;
    u.m_fAir = u.m_fAirSaved;
    u.m_iAttackHoldTick = 0;
    return true;
}

constexpr XScriptEvent kShots60[] = {
    kDistanceClear,
    {.iFrame = 10, .fn = R::StepShot, .pShot = &kH60},
    {.iFrame = 14, .fn = R::StepShot, .pShot = &kH60},
};
constexpr XScriptEvent kLowSwing60[] = {
    {.iFrame = 11, .eWhen = W::Every, .fn = H::Wave, .a = 59, .b = 11},
    {.iFrame = 15, .eWhen = W::Every, .fn = H::Wave, .a = 58, .b = 15},
    kKeepDistanceClear,
    kDistanceClear,
    {.iFrame = 4, .fn = Sink60},
    {.iFrame = 27, .fn = Lift60},
};
constexpr XScriptEvent kRollShots60[] = {
    {.iFrame = 9, .fn = R::StepShot, .pShot = &kH60Roll[0]},
    {.iFrame = 12, .fn = R::StepShot, .pShot = &kH60Roll[1]},
    {.iFrame = 14, .fn = R::StepShot, .pShot = &kH60Roll[2]},
};

// In motion 10 the second numbers of the pairs, 10 and 14, are the frames on which kShots60 fires,
// so a shot that moves needs its pair moved too.
constexpr XMotionRow kRows60[] = {
    {10, S::S, {{19, 10}, {19, 14}}, kShots60},
    {11, S::D0, {{22, 5}, {22, 7}}, kLowSwing60},
    {12, S::D0, {{8, 5}, {11, 7}}, kCarrySlam60},
    {13, S::S, {}, kRollShots60},
    Idle(28, kBackWalkHover),
};
constexpr auto kMotions60 = Motions(kStandHover, kStandHover, kRows60);

constexpr XAttackScript kScript60 = later_moves::Script(60, kMotions60, true);

} // namespace

// The reference is to a constant with static storage, so callers may keep it for the whole run.
const XAttackScript& GetHeroScript56() {
    return kScript56;
}
const XAttackScript& GetHeroScript60() {
    return kScript60;
}

void CXPlayer::SetPlayerAttack56(int iCheck) {
    CXAttackRunner::Run(*this, kScript56, iCheck);
}
void CXPlayer::SetPlayerAttack60(int iCheck) {
    CXAttackRunner::Run(*this, kScript60, iCheck);
}
