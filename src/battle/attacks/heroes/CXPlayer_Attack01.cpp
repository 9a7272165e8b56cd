// Hero 01, the first close-combat fighter (also its enemy-side copies 195 to 197): punches, a shot, a hop
// strike, a rising slide, two kicks, two grabs and a low kick.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/heroes/CXFighterSteps.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/attacks/heroes/XKickRows.h"
#include "battle/core/CXPlayer.h"

namespace {

using namespace hero_rows;

// Motion 14: the slide's sounds, after the loop has counted its pass.
bool SlideSounds(XScriptCtx& c, const XScriptEvent&) {
    // The count is matched for equality, so each sound belongs to one count value and not to every
    // pass. kSlide lists its Loop row ahead of this step; with the two swapped, the tests would
    // see the count from before the pass.
    if (c.u.m_iAttackLoopCount == 6) c.u.SetPlayWave(0, -1, 0, 3, -1);
    if (c.u.m_iAttackLoopCount == 3) c.u.SetPlayWave(9, -1, 0, 3, -1);
    return true;
}

// The closing 0 ends a list, and each entry before it is a motion number that needs a row in
// kMotions. This list serves eight motions (10, 12, 13 and 15 to 19), so an edit here changes what
// follows all of them.
constexpr int kCombo13_12[] = {13, 12, 0};
constexpr int kCombo19_14[] = {19, 14, 0};
// Offered at the end of the slide's frame 10. It leaves out 14, so the slide does not name itself
// as its own follow-up.
constexpr int kCombo11_13_12[] = {11, 13, 12, 0};
// The entries equal kCombo11_13_12, but this list feeds B::Counter in motion 30, so the chain and
// the counter can be changed apart.
constexpr int kGuard30[] = {11, 13, 12, 0};
constexpr int kGuard31[] = {19, 13, 14, 0};

// kShot keeps the address of this row and passes it to StepShot at frame 5, so it has to stay an
// object with static storage.
constexpr XShotRow kShot01 = F::LevelShot({120, 105, 0}, "Hero01_Shoot01", 12, 1);

// 10 punch
constexpr XScriptEvent kPunch[] = {
    {.iFrame = 0, .fn = R::StepUnderUnit},
    {.iFrame = 3, .eWhen = W::End, .fn = B::Combo, .pList = kCombo13_12},
};
// 11 dash punch
constexpr XScriptEvent kDashPunch[] = {
    {.iFrame = 0, .fn = R::StepUnderUnit},
    {.iFrame = 4, .eWhen = W::End, .fn = B::Combo, .pList = kCombo19_14},
};
// 12 shot
constexpr XScriptEvent kShot[] = {
    {.iFrame = 0, .fn = R::StepAvoidShot, .a = 10, .b = 0},
    {.iFrame = 5, .fn = R::StepShot, .pShot = &kShot01},
    {.iFrame = 6, .eWhen = W::End, .fn = B::Combo, .pList = kCombo13_12},
};
// 13 hop strike
constexpr XScriptEvent kHop[] = {
    {.iFrame = 0, .fn = B::Approach, .a = 90},
    {.iFrame = 2, .fn = F::HopReset, .a = 1},
    {.iFrame = 3, .fn = F::HopRise, .a = -23},
    {.iFrame = 3, .eWhen = W::Every, .fn = R::StepMove, .a = 8},
    {.iFrame = 4, .fn = R::StepFrameCount, .a = 5},
    {.iFrame = 4, .eWhen = W::Every, .fn = F::HopHold, .a = 8},
    {.iFrame = 7, .fn = B::Reach},
    {.iFrame = 7, .eWhen = W::End, .fn = B::Combo, .pList = kCombo13_12},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// 14 rising slide: frames 4 to 7 seven times
constexpr XScriptEvent kSlide[] = {
    {.iFrame = 0, .fn = F::ClearFollowUp},
    {.iFrame = 0, .fn = R::StepAvoidShot, .a = 10, .b = 1},
    {.iFrame = 1, .fn = R::StepMove, .a = 0, .b = -30},
    {.iFrame = 2, .fn = R::StepMove},
    {.fn = B::Loop, .a = 4, .b = 7, .c = 6},
    {.iFrame = 4, .fn = SlideSounds},
    {.iFrame = 4, .eWhen = W::Every, .fn = R::StepMove, .a = 10},
    {.iFrame = 5, .eWhen = W::Every, .fn = R::StepMove, .a = 10},
    {.iFrame = 6, .eWhen = W::Every, .fn = R::StepMove, .a = 10},
    {.iFrame = 7, .eWhen = W::Every, .fn = R::StepMove, .a = 10},
    {.iFrame = 7, .fn = F::SlideGap, .a = 4},
    {.iFrame = 9, .fn = R::StepMove, .a = 0, .b = 30},
    {.iFrame = 10, .eWhen = W::Every, .fn = F::SlideDrop},
    {.iFrame = 10, .fn = B::Front},
    {.iFrame = 10, .eWhen = W::End, .fn = B::Combo, .pList = kCombo11_13_12},
};
// 17 grab, slam
constexpr XScriptEvent kGrabSlam[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart},
    {.iFrame = 1, .eWhen = W::Every, .fn = B::Hold, .a = 37, .b = 1},
    {.iFrame = 2, .eWhen = W::Every, .fn = B::Hold, .a = 37, .b = 1},
    {.iFrame = 3, .eWhen = W::Every, .fn = B::Hold, .a = 37, .b = 1},
    {.iFrame = 4, .eWhen = W::Every, .fn = B::Hold, .a = 37, .b = 1},
    {.iFrame = 5, .eWhen = W::Every, .fn = B::Hold, .a = 37, .b = 1},
    {.iFrame = 6, .fn = B::Throw, .a = 250, .b = 100},
    {.iFrame = 7, .eWhen = W::End, .fn = B::Combo, .pList = kCombo13_12},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 250, .b = 100},
};
// 18 grab, long throw
constexpr XScriptEvent kGrabThrow[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart},
    {.iFrame = 1, .eWhen = W::Every, .fn = B::Hold, .a = 38, .b = 1},
    {.iFrame = 2, .eWhen = W::Every, .fn = B::Hold, .a = 38, .b = 1},
    {.iFrame = 3, .eWhen = W::Every, .fn = B::Hold, .a = 38, .b = 1},
    {.iFrame = 4, .fn = B::Throw, .a = 315, .b = 145},
    {.iFrame = 8, .eWhen = W::End, .fn = B::Combo, .pList = kCombo13_12},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 315, .b = 145},
};
// No frame is given and the row runs on every tick, so a counter can come from any frame of the
// motion.
constexpr XScriptEvent kGuardGround[] = {{.eWhen = W::Every, .fn = B::Counter, .pList = kGuard30}};
constexpr XScriptEvent kGuardAir[] = {{.eWhen = W::Every, .fn = B::Counter, .pList = kGuard31}};

// The first column is the motion number that the combo and guard lists refer to. For example, the
// punch ends frame 3 with kCombo13_12, which leads to the rows for 13 or 12 here. Renumbering a
// row means changing the lists that name it.
constexpr XMotionRow kMotions[] = {
    {10, S::S, {{0, 2}}, kPunch},
    {11, S::D, {{1, 1}}, kDashPunch},
    {12, S::S, {{4, 5}}, kShot},
    {13, S::S, {{20, 2}}, kHop},
    {14, S::S, {}, kSlide},
    {15, S::S, {{9, 2}}, kJumpKick<-22, kCombo13_12, 4>},
    {16, S::S, {{9, 1}}, kRisingKick<-22, kCombo13_12, 3>},
    {17, S::S, {{9, 4}}, kGrabSlam},
    {18, S::S, {{9, 4}}, kGrabThrow},
    {19, S::D0, {{9, 1}}, kLowKick<kCombo13_12, 4>},
    {30, S::None, {}, kGuardGround},
    {31, S::None, {}, kGuardAir},
};

// pJump points at the follow-up row that hero 05's script uses too, so a change to c_JumpFollowUpD
// reaches both heroes. Fields not named here keep their defaults.
constexpr XAttackScript kScript{
    .iOwnType = 1,
    .bGrabOnContact = true,
    .pJump = &c_JumpFollowUpD,
    .motions = kMotions,
};

} // namespace

// The script has internal linkage, so other files reach it through this reference. It is a
// constant with static storage, and the reference stays valid for the whole run.
const XAttackScript& GetHeroScript01() {
    return kScript;
}

// The script is constant and holds no progress. Values such as the loop count live in the unit, so
// several fighters can run the same tables at once.
void CXPlayer::SetPlayerAttack01(int iCheck) {
    CXAttackRunner::Run(*this, kScript, iCheck);
}
