// Hero 20: a looping dash combo and a looping double volley (its shot is the model of the shot recipe).
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"

namespace {

using R = CXAttackRunner;
using H = CXHeroSteps;
using W = EScriptWhen;

// The two shots of a volley frame start 220 apart: one behind the hero, one in front, both high up.
constexpr XShotRow Volley(float dx, float dy) {
    return XShotRow{.vOffset = {dx, dy, 0}, .iShootMotion = 11};
}
constexpr XShotRow kShots[] = {
    Volley(-110, 340), Volley(-110 + 220, 340), // frame 8
    Volley(-100, 280), Volley(-100 + 220, 280), // frame 10
    Volley(-80, 310),  Volley(-80 + 220, 310),  // frame 12
};

bool Pair(XScriptCtx& c, const XScriptEvent& e) {
    c.u.SetPlayWave(18, -1, 0, 3, -1);
    R::CreateShot(c, e.pShot[0]);
    R::CreateShot(c, e.pShot[1]);
    return true;
}

constexpr XHeroLoop kDash{.iFirst = 5, .iLast = 8, .iCount = 8, .iSound = 73};
constexpr XHeroLoop kVolley{.iFirst = 4, .iLast = 15, .iCount = 1};

// 10 dash combo: frames 5 to 8 nine times
constexpr XScriptEvent kDashCombo[] = {
    {.eWhen = W::Every, .fn = H::ClearDistance},
    {.iFrame = 0, .eWhen = W::Every, .fn = H::ClearDistance, .a = 1, .b = 1},
    {.iFrame = 0, .eWhen = W::Every, .fn = CXFighterBlocks::Restart},
    {.iFrame = 5, .fn = H::Count<kDash>},
    {.iFrame = 8, .fn = H::Back<kDash>},
    {.iFrame = 8, .eWhen = W::End, .fn = H::End<kDash>},
    {.iFrame = 9, .fn = H::LoopClear},
};
// 11 double volley: frames 4 to 15 twice, twelve shots
constexpr XScriptEvent kDoubleVolley[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = CXFighterBlocks::Restart},
    {.eWhen = W::Every, .fn = H::Wave, .a = 32, .b = 4},
    {.eWhen = W::Every, .fn = H::Wave, .a = 32, .b = 7},
    {.eWhen = W::Every, .fn = H::Wave, .a = 32, .b = 10},
    {.eWhen = W::Every, .fn = H::Wave, .a = 32, .b = 13},
    {.iFrame = 4, .fn = H::Count<kVolley>},
    {.iFrame = 8, .fn = Pair, .pShot = &kShots[0]},
    {.iFrame = 10, .fn = Pair, .pShot = &kShots[2]},
    {.iFrame = 12, .fn = Pair, .pShot = &kShots[4]},
    {.iFrame = 15, .fn = H::Back<kVolley>},
    {.iFrame = 15, .eWhen = W::End, .fn = H::End<kVolley>},
    {.iFrame = 17, .fn = H::LoopClear},
};

using S = EScriptSetUp;
constexpr XMotionRow kMotions[] = {
    {10, S::D0, {}, kDashCombo},
    {11, S::D0, {}, kDoubleVolley},
};

constexpr XWalkShape kWalk{0.5f, {0, 4, -1, -1}};

constexpr XAttackScript kScript{
    .iOwnType = 20,
    .bAlwaysTest = true,
    .bClipClear = true,
    .pJump = &c_JumpFollowUpA,
    .pWalk = &kWalk,
    .motions = kMotions,
};

} // namespace

const XAttackScript& GetHeroScript20() {
    return kScript;
}

void CXPlayer::SetPlayerAttack20(int iCheck) {
    CXAttackRunner::Run(*this, kScript, iCheck);
}
