// The shooting enemies: 109/141 (a shot and a thrown grab), 110 (walking trail, homing burst), 117, 118/153/180
// (a spray of flames), 119 (charge and a marching line of blasts), 120 (sinking shots) and 126 (the summoner).
#include "battle/attacks/enemies/XEnemyScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XAttackDamage.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "platform/Log.h"
#include "render/CXSurface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

using namespace enemy_rows;

// Gives a whole number from 0 to n - 1 as a float, so Rand(400) + 50 lies between 50 and 449. n
// must not be 0, since it is the divisor of the remainder.
float Rand(int n) {
    return static_cast<float>(std::rand() % n);
}

// ---- 04: types 109 and 141
// Costume 4 fires a smaller shot carrying the actor's module 6 (only when the actor has one).
void ShotACostume(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    // Other costumes leave the shot exactly as its row made it. For costume 4 the smaller scale is
    // set before the module test, so it applies even when the actor has no module to hand over.
    if (u.m_iCostumeIndex != 4) return;
    shot.m_vScale = u.m_vScale * 0.8f;
    // Index 6 is read below, so at least seven modules are needed. The copy goes to slot 0 of the
    // shot, which gets just one module.
    if (!u.m_pXModule || u.m_iModuleCount < 7) return;
    shot.CreateModule(1);
    if (shot.m_pXModule) shot.m_pXModule[0] = u.m_pXModule[6];
}
constexpr XEnemyShotRow kShotA{
    .vOffset = {110, 110, 0},
    .vSpeed = {40, 0},
    .iLife = 40,
    .iRate = 1,
    .fMoveLength = 600,
    .fnCustom = ShotACostume,
};
constexpr XScriptEvent k04Shot[] = {
    {.iFrame = 4, .fn = R::StepSoundNow, .a = 0},
    {.iFrame = 4, .fn = E::StepShot, .pEnemyShot = &kShotA},
};
// The pair 250 and 100 stands at both ends of this row and again as a and b of the GrabKeep event
// below. Changing one place does not move the others.
constexpr XThrowRow k04Toss{250, 100, 36, 10, -10, 2, 250, 100};
// Frames 0 to 4 hold the victim with the same two values, and frame 5 throws it with k04Toss. A
// change to the number of holding frames has to move the throw as well.
constexpr XScriptEvent k04Grab[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart, .a = 2, .b = 1},
    {.iFrame = 0, .eWhen = W::Every, .fn = E::Hold, .a = 37, .b = 1},
    {.iFrame = 1, .eWhen = W::Every, .fn = E::Hold, .a = 37, .b = 1},
    {.iFrame = 2, .eWhen = W::Every, .fn = E::Hold, .a = 37, .b = 1},
    {.iFrame = 3, .eWhen = W::Every, .fn = E::Hold, .a = 37, .b = 1},
    {.iFrame = 4, .eWhen = W::Every, .fn = E::Hold, .a = 37, .b = 1},
    {.iFrame = 5, .fn = E::Throw, .pThrow = &k04Toss},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 250, .b = 100},
};
constexpr XMotionRow k04[] = {
    Row(5, kJump), Row(8, kJump), {10, S::S, {{45, 4}}, k04Shot}, {11, S::S, {{5, 4}}, k04Grab},
};

// ---- 05: type 110
// Every seventh tick of a walk or run an after-image stays behind for three ticks.
bool Trail(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    // The spacing comes from the actor's own m_iCurTick and not from c.iTick, so it does not
    // depend on which script frame is showing.
    if (u.m_iCurTick % 7 != 0) return true;
    auto* fx = ObjCast<CXFx>(CXCreateObj::Set(619));
    if (!fx) return true;
    fx->Create2D(u.m_pXSprite);
    fx->SetMotion(25);
    // The after-image freezes the pose the actor shows now. An effect without frames gets frame 0,
    // because std::clamp must not be given an upper bound of -1 below its lower bound 0. With ten
    // frames, an actor on frame 12 leaves frame 9 behind.
    fx->SetFrame(fx->m_iFrameCount <= 0 ? 0 : std::clamp(u.GetFrame(), 0, fx->m_iFrameCount - 1));
    fx->m_vScale = u.m_vScale;
    // The image stands 10 units back against the facing sign c.s, and 0.15 further in z than the
    // actor.
    fx->m_vTransform = PVRTVec3(u.m_vTransform.x - c.s * 10, u.m_vTransform.y, u.m_vTransform.z + 0.15f);
    fx->SetFlip(u.IsFlip());
    fx->m_XRenderDESC.iBlend = 3;
    fx->m_XRenderDESC.fAlpha = 200;
    fx->SetDeleteAlpha(3);
    // With animation off the copied pose stays as it is until the image goes. The fade set above
    // and the delete tick below both use 3, so change them together.
    fx->m_bAnimation = 0;
    fx->m_iDeleteTick = 3;
    fx->m_bDeactive = 0;
    fx->m_bHoldLastFrame = 1;
    fx->m_bDeleteAnimationEnd = 0;
    return true;
}
// Shot B stands in the air around the target area: draws in the order x, y, scale, angle.
void ShotBDraws(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    // Each draw has its own statement, which fixes the order of the std::rand calls. Folding them
    // into one expression would leave that order to the compiler. The distance ahead is 50 to 449
    // and the height above the actor's y is 51 to 250, both times the actor's scale.
    const float dx = Rand(400) + 50;
    const float dy = 250 - Rand(200);
    shot.m_vTransform.x = u.m_vTransform.x + c.s * dx * sx;
    shot.m_vTransform.y = u.m_vTransform.y - dy * sx;
    const float k = Rand(100) * 0.001f;
    // One k serves all three axes, so the shot keeps its proportions. It runs from 0 to 0.099 and
    // is not multiplied by the actor's scale: at scale 1 the shot ends up between 1.101 and 1.2.
    shot.m_vScale = u.m_vScale * 1.2f - PVRTVec3(k, k, k);
    shot.m_vRotate.z = Rand(360);
}
constexpr XEnemyShotRow kShotB{
    .fScale = 1.2f,
    .bMotionEnd = 1,
    .iRate = 3,
    .bLandingShake = 0,
    .iHitType = 1,
    .bHoming = 1,
    .fnCustom = ShotBDraws,
};
constexpr XScriptEvent k05Walk[] = {{.eWhen = W::Every, .fn = Trail}};
// Frames 4, 5 and 6 repeat the same pair of sound and shot under the same tick value, so each
// sound goes with a shot. Alter the two rows of a frame together.
constexpr XScriptEvent k05Burst[] = {
    {.iFrame = 4, .eWhen = W::Mask, .fn = R::StepSoundNow, .a = 0, .iTicks = 5},
    {.iFrame = 4, .eWhen = W::Mask, .fn = E::StepShot, .iTicks = 5, .pEnemyShot = &kShotB},
    {.iFrame = 5, .eWhen = W::Mask, .fn = R::StepSoundNow, .a = 0, .iTicks = 5},
    {.iFrame = 5, .eWhen = W::Mask, .fn = E::StepShot, .iTicks = 5, .pEnemyShot = &kShotB},
    {.iFrame = 6, .eWhen = W::Mask, .fn = R::StepSoundNow, .a = 0, .iTicks = 5},
    {.iFrame = 6, .eWhen = W::Mask, .fn = E::StepShot, .iTicks = 5, .pEnemyShot = &kShotB},
};
constexpr XMotionRow k05[] = {
    Row(2, k05Walk), Row(3, k05Walk), Row(5, kJump), Row(8, kJump), {10, S::S, {{10, 2}}, k05Burst},
};

// ---- 12: type 117
constexpr XEnemyShotRow kShotC{
    .vOffset = {270, 100, 0},
    .vSpeed = {25, 0},
    .iLife = 40,
    .iRate = 1,
    .szName = "Enemy12_Shoot01",
    .fMoveLength = 600,
};
constexpr XScriptEvent k12Shot[] = {
    {.eWhen = W::Every, .fn = E::Voice, .a = 81},
    {.iFrame = 5, .fn = R::StepSoundNow, .a = 0},
    {.iFrame = 5, .fn = E::StepShot, .pEnemyShot = &kShotC},
};
constexpr XMotionRow k12[] = {Row(5, kJump), Row(8, kJump), {10, S::S, {}, k12Shot}};

// ---- 13: types 118, 153 and 180, a flame spray
void ShotDDraws(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    // The flame starts 200 to 399 ahead. The height runs from -10 to 39, and since y grows
    // downwards the negative values put it slightly below the actor's y.
    const float dx = Rand(200) + 200;
    const float dy = Rand(50) - 10;
    shot.m_vTransform.x = u.m_vTransform.x + c.s * dx * sx;
    shot.m_vTransform.y = u.m_vTransform.y - dy * sx;
    // The factor runs from 1.5 to 1.995 and replaces the shot's scale, so a scale given in the row
    // would not last.
    shot.m_vScale = u.m_vScale * (1.5f + Rand(100) * 0.005f);
    shot.SetDeleteAlpha(19);
    // One flame in three faces against the actor, which breaks up the repetition of the spray.
    shot.SetFlip(std::rand() % 3 == 0 ? (u.IsFlip() ? 0 : 1) : u.IsFlip());
    shot.m_XRenderDESC.iBlend = std::rand() % 7 + 11;
    // A first draw picks a blend from 11 to 17. Half of the time this second draw replaces it with
    // blend 3 and an alpha from 156 to 255, so the first choice survives only in the other half.
    if (std::rand() % 2 == 0) {
        shot.m_XRenderDESC.iBlend = 3;
        shot.m_XRenderDESC.fAlpha = 255 - Rand(100);
    }
}
// The row names no offset because ShotDDraws writes x and y outright.
constexpr XEnemyShotRow kShotD{
    .vSpeed = {2, 0},
    .bFrameHold = 1,
    .bMotionEnd = 1,
    .iRate = 4,
    .bLandingShake = 0,
    .iHitType = 1,
    .iHitMotion = -1,
    .iHitMotionForce = -1,
    .bDeactiveHit = 0,
    .fnCustom = ShotDDraws,
};
constexpr XScriptEvent k13Spray[] = {
    {.eWhen = W::Every, .fn = E::Voice, .a = 82},
    {.iFrame = 5, .eWhen = W::Ticks, .fn = E::StepShot, .iTicks = 2, .pEnemyShot = &kShotD},
    {.iFrame = 6, .eWhen = W::Ticks, .fn = E::StepShot, .iTicks = 2, .pEnemyShot = &kShotD},
    {.iFrame = 7, .eWhen = W::Ticks, .fn = E::StepShot, .iTicks = 2, .pEnemyShot = &kShotD},
    {.iFrame = 8, .eWhen = W::Ticks, .fn = E::StepShot, .iTicks = 2, .pEnemyShot = &kShotD},
};
constexpr XMotionRow k13[] = {Row(5, kJump), Row(8, kJump), {10, S::S, {{12, 4}}, k13Spray}};

// ---- 14: type 119 (150 is routed here and refused)
void DustDraws(XScriptCtx& c, CXFx& fx) {
    const CXPlayer& u = c.u;
    // The spread follows the effect's own scale, which already holds the row's factor, and not the
    // actor's. Dust lands 0 to 139 ahead and -10 to 9 in depth, each times k, with a further 0.1
    // taken off the depth.
    const float k = fx.m_vScale.x;
    fx.m_vTransform.x = u.m_vTransform.x + c.s * Rand(140) * k;
    fx.m_vTransform.z = u.m_vTransform.z + (Rand(20) - 10) * k - 0.1f;
    fx.m_bDeactive = 0;
}
void BoomStill(XScriptCtx&, CXFx& fx) {
    fx.m_bDeactive = 0;
    fx.m_bAnimation = 0;
}
constexpr XFxRow kBoom{
    .iMotion = 26,
    .fDepth = 0.1f,
    .bMotionEnd = 0,
    .szName = "Enemy14_Boom02",
    .bFollow = 1,
    .fnCustom = BoomStill,
    .iGroup = 2,
};
constexpr XFxRow kDust{.iMotion = 25, .fScale = 1.1f, .bMotionEnd = 1, .fnCustom = DustDraws};
// Frames 8 to 10 play nine times; the charge pushes bodies from frame 8 to 16.
bool ChargeLoop(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    // The count lives on the actor, so it survives the jumps back. The first pass of frame 8 finds
    // 0 and sets 8. Later passes lower it to 7, 6 and so on, and the ninth reaches 0, which lets
    // frame 10 run on.
    int& n = u.m_iAttackLoopCount;
    // The count moves only on the first tick of frame 8, so that it falls once a pass and not once
    // a tick. With another motion already waiting in m_iNextMotion it is left alone.
    if (c.iFrame == 8 && c.iTick == 0 && u.m_iNextMotion == 0) {
        n = n == 0 ? 8 : std::max(n - 1, 0);
        u.m_bBodyPass = 1;
    }
    if (c.iFrame == 10) {
        if (c.iTick == 0 && n != 0) {
            // Two frames back from 10 is frame 8, where the next pass is counted. The step is
            // asked for on tick 0 only.
            u.m_iFrameStepOnce = -2;
        } else if (n == 0 && c.bFrameEnd) {
            n = 0;
            u.m_iFrameStepOnce = 0;
        }
    }
    return true;
}
// The barrage starts at frame 8 and runs on through the motion: a blast every fourth tick, 150 further
// each time, until its counter wraps after 40.
void BlastPlace(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    // The division drops the remainder, so ticks 4, 8 and 40 give 1, 2 and 10 steps, or 150, 300
    // and 1500 units at scale 1. The actor's x is read anew for each blast, so the line shifts
    // with an actor that moves.
    shot.m_vTransform.x = u.m_vTransform.x + c.s * 150.0f * static_cast<float>(u.m_iBarrageTick / 4) * u.m_vScale.x;
}
constexpr XEnemyShotRow kShotF{
    .bMotionEnd = 1,
    .iRate = 1,
    .bLandingShake = 0,
    .iHitType = 1,
    .iHitMotion = -1,
    .bDeactiveHit = 0,
    .bFacing = 1,
    .fnCustom = BlastPlace,
};
bool Barrage(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    int& t = u.m_iBarrageTick;
    // The test for t == 0 keeps the passes of ChargeLoop through frame 8 from restarting a running
    // barrage. A pass that finds the counter back at 0 does start a new one, with its sound.
    if (c.iFrame == 8 && c.iTick == 0 && t == 0) {
        t = 1;
        u.SetPlayWave(36, -1, 0, 3, -1);
    }
    if (t == 0) return true;
    // The counter is 1 on the starting tick and is raised at the end of that same call, so the
    // first blast comes three ticks later at 4. The last comes at 40, just before the wrap: ten
    // blasts in all.
    if (t % 4 == 0) CXEnemyBlocks::CreateShot(c, kShotF);
    t = t >= 40 ? 0 : t + 1;
    return true;
}
// This is the same call that frame 16 of the charge makes. Motions 1, 2, 3 and 28 repeat it on
// every tick, so a charge broken off before frame 16 still meets it there.
constexpr XScriptEvent kPushOff[] = {{.eWhen = W::Every, .fn = E::BodyPush, .a = 0}};
constexpr XScriptEvent k14Charge[] = {
    {.eWhen = W::Every, .fn = E::Voice, .a = 79},
    {.iFrame = 0, .fn = R::StepFx, .pFx = &kBoom},
    {.iFrame = 3, .eWhen = W::Mask, .fn = R::StepFx, .pFx = &kDust, .iTicks = 3},
    {.iFrame = 4, .eWhen = W::Mask, .fn = R::StepFx, .pFx = &kDust, .iTicks = 3},
    {.iFrame = 5, .eWhen = W::Mask, .fn = R::StepFx, .pFx = &kDust, .iTicks = 3},
    {.iFrame = 6, .eWhen = W::Mask, .fn = R::StepFx, .pFx = &kDust, .iTicks = 3},
    {.iFrame = 12, .eWhen = W::Mask, .fn = R::StepFx, .pFx = &kDust, .iTicks = 3},
    {.iFrame = 13, .eWhen = W::Mask, .fn = R::StepFx, .pFx = &kDust, .iTicks = 3},
    {.iFrame = 14, .eWhen = W::Mask, .fn = R::StepFx, .pFx = &kDust, .iTicks = 3},
    {.iFrame = 15, .eWhen = W::Mask, .fn = R::StepFx, .pFx = &kDust, .iTicks = 3},
    {.eWhen = W::Every, .fn = ChargeLoop},
    {.iFrame = 16, .fn = E::BodyPush, .a = 0},
    {.eWhen = W::Every, .fn = Barrage},
};
constexpr XMotionRow k14[] = {
    Row(1, kPushOff), Row(2, kPushOff), Row(3, kPushOff), Row(5, kJump), Row(8, kJump),
    {10, S::S, {{45, 4}, {45, 12}}, k14Charge}, Row(28, kPushOff),
};

// ---- 15: type 120 (140 is routed here and refused)
constexpr XEnemyShotRow kShotG{
    .vOffset = {160, 20, 0},
    .vSpeed = {20, 6},
    .iLife = 60,
    .bFrameHold = 1,
    .iRate = 2,
    .szName = "Enemy15_Shoot01",
    .bRotateDelta = 1,
    .iHitMotion = -1,
    .fMoveLength = 1500,
    .bLengthScaled = false,
    .iBreakType = 1,
};
constexpr XScriptEvent k15Shot[] = {
    {.eWhen = W::Every, .fn = E::Voice, .a = 80},
    {.iFrame = 5, .eWhen = W::Every, .fn = E::Sound, .a = 15, .b = 5, .c = 0, .d = 0.7f},
    {.iFrame = 4, .fn = R::StepSoundNow, .a = 51},
    {.iFrame = 4, .fn = E::StepShot, .pEnemyShot = &kShotG},
    {.iFrame = 6, .fn = R::StepSoundNow, .a = 51},
    {.iFrame = 6, .fn = E::StepShot, .pEnemyShot = &kShotG},
};
constexpr XMotionRow k15[] = {Row(5, kJump), Row(8, kJump), {10, S::S, {}, k15Shot}};

// ---- 21: type 126, the summoner
// One summoned unit: it hops off beside the summoner, aims at the opposing base and is briefly invincible.
void Summon(XScriptCtx& c, int iType) {
    CXPlayer& u = c.u;
    auto* p = ObjCast<CXPlayer>(CXCreateObj::Set(iType));
    if (!p || !p->IsGroupPlayer()) {
        static int s_iLogged = 0;
        if (s_iLogged != iType) plat::LogWarning("SetEnemyAttack21, no unit for summon type %d", iType);
        s_iLogged = iType;
        if (p) p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        return;
    }
    p->SetMotion(1);
    p->m_vTransform = u.m_vTransform;
    p->m_vTransform.z += Rand(60) - 30;
    p->SetFlip(u.IsFlip());
    p->SetLanding();
    p->OnResetParam();
    // The hop and the fields after it are written after OnResetParam, so they stand whatever that
    // call resets. The negative y lifts the unit, and c.s sends it the way the summoner faces.
    p->m_XMotionDamage.vJump = PVRTVec3(2 * c.s, -2, 0);
    // Side and opponent index are the summoner's before SetTargetBase runs, so the base is chosen
    // with them in place.
    p->m_iSideIndex = u.m_iSideIndex;
    p->m_iVSPlayerIndex = u.m_iVSPlayerIndex;
    p->SetTargetBase();
    p->m_iCriticalBuffTick = 1;
    p->m_iCriticalBuffTickMax = 30;
    p->m_iInvincible = 1;
    p->m_iInvincibleMax = 30;
}
void SetAttackEnabled(CXPlayer& u, int iAttack, int bOn) {
    // The flags lie in the even elements of a list of pairs: attack 0 at index 0, attack 1 at
    // index 2. An actor without the list is left alone.
    if (u.m_piAttackAction && iAttack <= u.m_iAttackActionCount) u.m_piAttackAction[2 * iAttack] = bOn;
}
bool SummonStep(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const float types[3] = {u.m_vSummonType.x, u.m_vSummonType.y, u.m_vSummonType.z};
    // A zero in a slot means no unit there. Once all three are zero the function leaves at once,
    // which is how the finished state is remembered.
    const int n = static_cast<int>(std::count_if(types, types + 3, [](float t) { return t != 0; }));
    if (n == 0) return true;
    int& count = u.m_iBossItemDelay;
    // Four units are due for each filled slot. With two slots filled the limit is 8. One pass of
    // the motion makes two per slot, so 4, and the second pass completes it. The next call then
    // switches the attacks.
    if (count >= 4 * n) {
        // Done: the second attack from now on, and no summons again.
        SetAttackEnabled(u, 0, 0);
        SetAttackEnabled(u, 1, 1);
        u.m_vSummonType = PVRTVec3();
        return true;
    }
    CXAttackRunner::SetUp(u, S::S);
    // The second attack is turned off again at the start of each summoning pass, and comes on only
    // in the finished branch above.
    if (c.iFrame == 0 && c.iTick == 0) SetAttackEnabled(u, 1, 0);
    // Frames 1, 4 and 7 serve slots 0, 1 and 2, each on ticks 0 and 2. An empty slot makes nothing
    // and adds nothing to the count.
    const int k = c.iFrame == 1 ? 0 : c.iFrame == 4 ? 1 : c.iFrame == 7 ? 2 : -1;
    if (k < 0 || (c.iTick != 0 && c.iTick != 2) || types[k] == 0) return true;
    Summon(c, static_cast<int>(types[k]));
    // The count rises even when Summon could not make a unit, so a bad type cannot keep the
    // summoner in this phase for good.
    ++count;
    return true;
}
void AimShotH(XScriptCtx& c, CXShoot& shot) {
    shot.SetShootToTarget(c.pTarget, PVRTVec3(), PVRTVec3());
}
constexpr XEnemyShotRow kShotH{
    .vOffset = {170, 55, 0},
    .fScale = 1.5f,
    .vSpeed = {25, 0},
    .iLife = 40,
    .iRate = 1,
    .szName = "Enemy21_Shoot02",
    .iHitType = 1,
    .fnCustom = AimShotH,
};
// The summon step runs on every tick; frame rows name the frames it uses.
bool SummonLate(XScriptCtx& c, const XScriptEvent& e) {
    // Frames 0 to 7 already have rows of their own. Without this test those frames would run
    // SummonStep twice in a tick and double the units. Later frames make none, but can still reach
    // the finished branch.
    return c.iFrame > 7 ? SummonStep(c, e) : true;
}
constexpr XScriptEvent k21Summon[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = SummonStep},
    {.iFrame = 1, .eWhen = W::Every, .fn = SummonStep},
    {.iFrame = 2, .eWhen = W::Every, .fn = SummonStep},
    {.iFrame = 3, .eWhen = W::Every, .fn = SummonStep},
    {.iFrame = 4, .eWhen = W::Every, .fn = SummonStep},
    {.iFrame = 5, .eWhen = W::Every, .fn = SummonStep},
    {.iFrame = 6, .eWhen = W::Every, .fn = SummonStep},
    {.iFrame = 7, .eWhen = W::Every, .fn = SummonStep},
    {.eWhen = W::Every, .fn = SummonLate},
};
constexpr XScriptEvent k21Shot[] = {
    {.iFrame = 5, .fn = R::StepSoundNow, .a = 0},
    {.iFrame = 5, .fn = E::StepShot, .pEnemyShot = &kShotH},
};
constexpr XScriptEvent k21Still[] = {{.eWhen = W::Every, .fn = R::StepMove}};
constexpr XMotionRow k21[] = {
    Row(5, kJump),
    Row(8, kJump),
    Row(10, k21Summon),
    {11, S::S, {}, k21Shot},
    {12, S::None, {{60, 2}}, k21Still},
};

// The types that share a script besides its iOwnType: 141 uses that of 109.
constexpr int k04Admitted[] = {141};
constexpr int k13Admitted[] = {153, 180};

// The order is fixed by two users: kNumbers in GetEnemyScriptShoot runs parallel to it, and the
// members at the end pick by index. Index 3, for example, is number 13 and type 118. Insert a
// script in all three places.
constexpr XAttackScript kScripts[] = {
    {.iOwnType = 109, .admitted = k04Admitted, .bAlwaysTest = true, .motions = k04},
    {.iOwnType = 110, .bAlwaysTest = true, .motions = k05},
    {.iOwnType = 117, .bAlwaysTest = true, .motions = k12},
    {.iOwnType = 118, .admitted = k13Admitted, .bAlwaysTest = true, .motions = k13},
    {.iOwnType = 119, .bAlwaysTest = true, .motions = k14},
    {.iOwnType = 120, .bHitDamping = true, .motions = k15},
    {.iOwnType = 126, .motions = k21},
};

} // namespace

const XAttackScript& GetEnemyScriptShoot(int iNumber) {
    static constexpr int kNumbers[] = {4, 5, 12, 13, 14, 15, 21};
    return ScriptOfNumber(kScripts, kNumbers, iNumber);
}

ENEMY_SCRIPT_MEMBER(SetEnemyAttack04, kScripts[0])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack05, kScripts[1])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack12, kScripts[2])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack13, kScripts[3])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack14, kScripts[4])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack15, kScripts[5])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack21, kScripts[6])
