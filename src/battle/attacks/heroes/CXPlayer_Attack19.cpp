// Hero 19: one looping strike whose hits also take disappearing objects.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"

namespace {

using H = CXHeroSteps;
using W = EScriptWhen;

// Scripts hero 19's strike as tables that CXAttackRunner plays: kMotions ties motion 10 to the
// steps of kStrike, and kScript hands that to the runner. While frames 10 to 14 repeat, Disappear
// writes its step argument into m_iDisappearHit on the player, 1 at frame 10 and 0 at frame 21. No
// other step here writes that field, so both steps have to stay paired.
bool Disappear(XScriptCtx& c, const XScriptEvent& e) {
    c.u.m_iDisappearHit = static_cast<int>(e.a);
    return true;
}

// iCount holds the repeats after the first pass, so 1 plays the frames twice.
constexpr XHeroLoop kLoop{.iFirst = 10, .iLast = 14, .iCount = 1};

// 10 looping strike: frames 10 to 14 twice
constexpr XScriptEvent kStrike[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = CXFighterBlocks::Restart},
    {.iFrame = 10, .fn = H::Count<kLoop>},
    {.iFrame = 10, .eWhen = W::Every, .fn = Disappear, .a = 1},
    {.iFrame = 14, .fn = H::Back<kLoop>},
    {.iFrame = 14, .eWhen = W::End, .fn = H::End<kLoop>},
    {.iFrame = 21, .fn = H::LoopClear},
    {.iFrame = 21, .eWhen = W::Every, .fn = Disappear, .a = 0},
};

using S = EScriptSetUp;
constexpr XMotionRow kMotions[] = {
    {10, S::D0, {{36, 5}, {36, 10}}, kStrike},
};

constexpr XAttackScript kScript{
    .iOwnType = 19,
    .bAlwaysTest = true,
    .pJump = &c_JumpFollowUpA,
    .motions = kMotions,
};

} // namespace

const XAttackScript& GetHeroScript19() {
    return kScript;
}

void CXPlayer::SetPlayerAttack19(int iCheck) {
    CXAttackRunner::Run(*this, kScript, iCheck);
}
