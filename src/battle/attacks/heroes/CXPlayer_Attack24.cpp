// Hero 24: a single plain attack; its hits come from its attack boxes.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"

namespace {

using S = EScriptSetUp;
constexpr XMotionRow kMotions[] = {
    {10, S::D0, {{24, 4}}, {}},
};

constexpr XAttackScript kScript{
    .iOwnType = 24,
    .bAlwaysTest = true,
    .pJump = &c_JumpFollowUpA,
    .motions = kMotions,
};

} // namespace

const XAttackScript& GetHeroScript24() {
    return kScript;
}

void CXPlayer::SetPlayerAttack24(int iCheck) {
    CXAttackRunner::Run(*this, kScript, iCheck);
}
