// Heroes 54 and 57 on the later heroes' move set with the spin dash as motion 12: 54 fires two straight
// shots, 57 walks with a paced step, lunges twice and sets off two weapon blasts far ahead of itself.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/heroes/CXHoverSteps.h"
#include "battle/attacks/heroes/CXLaterHeroMoves.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXShoot.h"

namespace {

using namespace hover_rows;

// ---- Hero 54 ----

// S1 carries three times the hero's full hit points; S2 a fixed 20. Neither touches other shots or tiles.
void S1Words(XScriptCtx& c, CXShoot& shot) {
    shot.m_fHP = 3 * c.u.m_fHPMax;
    shot.m_bHitShoots = 0;
}
void S2Words(XScriptCtx&, CXShoot& shot) {
    shot.m_fHP = 20;
    shot.m_bHitShoots = 0;
}
// Straight ahead at 20 a tick, not aimed.
constexpr XShotRow Straight(int iMotion, float dx, float dy, int iHitType, float fLength, int iBreak, int bDeactive,
                            void (*fnAfter)(XScriptCtx&, CXShoot&), const char* szName) {
    return XShotRow{.iMotion = iMotion, .vOffset = {dx, dy, 0}, .fSpeed = 20, .iSpeedRand = 0, .fRise = 0,
                    .iRiseRand = 0, .iLife = 50, .bFrameHold = 1, .bMotionEnd = 1, .szName = szName,
                    .iHitType = iHitType, .fMoveLength = fLength, .bDeactiveHit = bDeactive, .iAim = 2,
                    .bRotateDelta = 0, .iBreakType = iBreak, .fnAfter = fnAfter};
}
constexpr XShotRow kS1 = Straight(22, 200, 95, 0, 500, 1, 1, S1Words, "Hero08-Shoot");
constexpr XShotRow kS2 = Straight(23, 100, 130, 2, 300, 0, 0, S2Words, "Hero08-Shoot-02");

constexpr XScriptEvent kIdle54[] = {{.eWhen = W::Every, .fn = V::IdleClear, .a = 1}};
constexpr XScriptEvent kShot54[] = {
    {.iFrame = 6, .fn = R::StepSoundNow, .a = 39},
    {.iFrame = 6, .fn = R::StepShot, .pShot = &kS1},
};
constexpr XScriptEvent kShot54b[] = {{.iFrame = 9, .fn = R::StepShot, .pShot = &kS2}};

constexpr XMotionRow kRows54[] = {
    {10, S::S, {{1, 4}}, kShot54},
    {11, S::D0, {{59, 5}, {58, 9}}, kShot54b},
    later_moves::c_SpinDash,
};
constexpr auto kMotions54 = Motions(kIdle54, kIdle54, kRows54);

constexpr XAttackScript kScript54 = later_moves::Script(54, kMotions54);

// ---- Hero 57 ----

// Blasts 480 and 1010 ahead on the hero's line; the far one throws out larger particles for twice as long.
template <int kDx, const XWeaponBlast& B>
bool Blast57(XScriptCtx& c, const XScriptEvent&) {
    const CXPlayer& u = c.u;
    V::Blast(c, PVRTVec3(u.m_vTransform.x + kDx * c.s * u.m_vScale.x, u.m_vTransform.y, u.m_vTransform.z - 0.001f), B);
    return true;
}
constexpr XWeaponBlast kNear57{.fRise = -6, .iJumpCount = 15, .fBoomRate = 1.3f};
constexpr XWeaponBlast kFar57{.fRise = -3, .iJumpCount = 30, .fBoomRate = 1.6f};

// Two 30-pixel steps forward, each in one tick.
constexpr XScriptEvent kLunge57[] = {
    {.iFrame = 15, .eWhen = W::Every, .fn = CXHeroSteps::Wave, .a = 20, .b = 15},
    {.iFrame = 5, .fn = R::StepMove, .a = 30},
    {.iFrame = 9, .fn = R::StepMove, .a = 30},
};
constexpr XScriptEvent kBlasts57[] = {
    {.iFrame = 10, .eWhen = W::Every, .fn = CXHeroSteps::Wave, .a = 20, .b = 10},
    {.iFrame = 13, .eWhen = W::Every, .fn = CXHeroSteps::Wave, .a = 20, .b = 13},
    {.iFrame = 0, .fn = V::CollideFlagClear},
    {.iFrame = 10, .fn = Blast57<480, kNear57>},
    {.iFrame = 14, .fn = Blast57<1010, kFar57>},
};

constexpr XMotionRow kRows57[] = {
    {10, S::S, {{21, 5}, {21, 9}}, kLunge57},
    {11, S::D0, {{63, 0}, {10, 5}}, kBlasts57},
    later_moves::c_SpinDash,
    Idle(28, kBackWalkClear),
};
constexpr auto kMotions57 = Motions(kIdleClear, kPacedWalk, kRows57);

constexpr XAttackScript kScript57 = later_moves::Script(57, kMotions57);

} // namespace

const XAttackScript& GetHeroScript54() {
    return kScript54;
}
const XAttackScript& GetHeroScript57() {
    return kScript57;
}

void CXPlayer::SetPlayerAttack54(int iCheck) {
    CXAttackRunner::Run(*this, kScript54, iCheck);
}
void CXPlayer::SetPlayerAttack57(int iCheck) {
    CXAttackRunner::Run(*this, kScript57, iCheck);
}
