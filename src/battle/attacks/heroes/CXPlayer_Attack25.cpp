// Hero 25: the combo of hero 21 with a distant blast in place of the flashes and the shot rain.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/heroes/CXHeroCombo.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"

namespace {

using R = CXAttackRunner;
using H = CXHeroSteps;
using K = CXHeroCombo;
using W = EScriptWhen;

// The blast stands where it is made, plays its motion once and goes.
void BlastSetUp(XScriptCtx& c, CXShoot& shot) {
    shot.m_vScale = PVRTVec3(1.2f, 1.2f, 1.2f);
    shot.SetFlip(c.u.IsFlip());
    shot.m_bReleaseSpark = 0;
}

// Speed, rise and their random parts are all zero, which keeps the blast at its starting point
// 1200 ahead. With iLife at 0, bMotionEnd is what ends it.
constexpr XShotRow kX25{
    .vOffset = {1200, 0, 0},
    .fSpeed = 0,
    .iSpeedRand = 0,
    .fRise = 0,
    .iRiseRand = 0,
    .iLife = 0,
    .bFrameHold = 1,
    .bMotionEnd = 1,
    .iHitRate = 3,
    .szName = "Enemy21_Shoot01",
    .iHitType = 2,
    .fMoveLength = 0,
    .iShootMotion = 11,
    .bDeactiveHit = 1,
    .iAim = 2,
    .bRotateDelta = 0,
    .iBreakType = 0,
    .fnAfter = BlastSetUp,
};

// Has no offset because Blast overwrites the position with that of the shot.
constexpr XFxRow kG25{
    .iMotion = 26,
    .iLife = 90,
    .bFrameHold = 1,
    .bMotionEnd = 0,
    .iGroup = 2,
};

// The blast, then its ground effect under it (drawn with the background layer).
bool Blast(XScriptCtx& c, const XScriptEvent&) {
    // The shot comes first because the ground effect copies its place, scale and facing. If no
    // shot is made, the effect is left out too; if only the effect fails, the blast still stands.
    CXShoot* shot = R::CreateShot(c, kX25);
    if (!shot) return true;
    CXFx* fx = R::CreateFx(c, kG25);
    if (!fx) return true;
    fx->m_vTransform = shot->m_vTransform;
    // Must follow the copy above, which would otherwise overwrite the depth shift.
    fx->m_vTransform.z -= 0.15f;
    // Takes over the 1.2 scale from BlastSetUp, so a new blast size there also resizes the ground
    // effect.
    fx->m_vScale = shot->m_vScale;
    fx->SetFlip(shot->IsFlip());
    fx->SetInitialAlpha(19);
    fx->SetDeleteAlpha(19);
    fx->m_bDeleteAlpha = 0;
    return true;
}

// 11 distant blast
constexpr XScriptEvent kBlast[] = {
    {.eWhen = W::Every, .fn = H::ClearDistance},
    {.iFrame = 0, .fn = H::ClearDistance, .b = 1},
    {.iFrame = 0, .eWhen = W::Every, .fn = K::CounterReset, .a = 1},
    {.iFrame = 3, .eWhen = W::Every, .fn = K::CounterUp},
    {.iFrame = 4, .eWhen = W::Every, .fn = K::CounterUp},
    {.iFrame = 5, .eWhen = W::Every, .fn = K::CounterUp},
    {.iFrame = 9, .fn = Blast},
    {.iFrame = 10, .fn = K::CounterReset},
    {.iFrame = 10, .eWhen = W::End, .fn = K::Next, .a = 12},
};

using S = EScriptSetUp;
// Stage 11 is this hero's own and hands on to 12 through K::Next; the other stages run the shared
// hero_combo lists, where an edit also reaches hero 21.
constexpr XMotionRow kMotions[] = {
    {10, S::D0, {{13, 7}}, hero_combo::kOpen},
    {11, S::D0, {{49, 3}, {32, 8}}, kBlast},
    {12, S::D0, {{18, 5}}, hero_combo::kStrikes},
    {13, S::D0, {}, hero_combo::kFinisher},
};

constexpr XAttackScript kScript{
    .iOwnType = 25,
    .bAlwaysTest = true,
    .bClipClear = true,
    .pJump = &c_JumpFollowUpA,
    .motions = kMotions,
};

} // namespace

// The reference stays valid for the whole run, as kScript is a constant with static storage, and
// it is the same table that SetPlayerAttack25 plays.
const XAttackScript& GetHeroScript25() {
    return kScript;
}

void CXPlayer::SetPlayerAttack25(int iCheck) {
    CXAttackRunner::Run(*this, kScript, iCheck);
}
