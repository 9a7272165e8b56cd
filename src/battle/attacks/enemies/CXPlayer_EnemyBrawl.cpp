// The brawlers and throwers of the early stages: 123 (also hero copy 35, a hovering diver that carries its
// victim through six poses), 125 (grab, shake and toss), 138/139, 142/151, 143 and 144
// (one blow each), 145 (grab, beating and toss), 146 (ground strike), 147/148 (invincible runners), 149
// (sparks), 155 (a blow) and 156 (also hero copy 37) / 157 (thrown shots wearing a part of the thrower).
#include "battle/attacks/enemies/XEnemyScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXShoot.h"
#include "render/XPartsModule.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace enemy_rows;

// ---- 18: type 123 and hero copy 35, hovering diver
// Back on its hover line (the flying height it was made with).
bool Hover(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_iFly = 1;
    c.u.m_fAir = c.u.m_fAirSaved;
    return true;
}
bool HoverUp(XScriptCtx& c, const XScriptEvent& e) {
    // Dive sets this tick to 1 on frame 1, so a return to the hover line has to clear it as well
    // as restore the height.
    c.u.m_iAttackHoldTick = 0;
    return Hover(c, e);
}
// Motion 10: frames 4 to 9 again while the count lasts; the count drops on every tick of frame 4.
bool StrikeCount(XScriptCtx& c, const XScriptEvent&) {
    int& n = c.u.m_iAttackLoopCount;
    // A count of zero is loaded with 6, any other drops by one and stops at zero: four calls
    // starting from 0 give 6, 5, 4, 3. Once a next motion is set, the count is left alone.
    if (c.u.m_iNextMotion == 0) n = n == 0 ? 6 : std::max(n - 1, 0);
    return true;
}
bool StrikeRepeat(XScriptCtx& c, const XScriptEvent&) {
    // Five frames back from frame 9 is frame 4, where StrikeCount runs again. A zero count or a
    // waiting next motion lets the strike go on to its end.
    if (c.u.m_iNextMotion == 0 && c.u.m_iAttackLoopCount != 0) c.u.m_iFrameStepOnce = -5;
    return true;
}
constexpr XScriptEvent k18Strike[] = {
    {.eWhen = W::Every, .fn = E::Voice, .a = 79},
    {.iFrame = 4, .eWhen = W::Every, .fn = StrikeCount},
    {.iFrame = 9, .fn = StrikeRepeat},
};
// Motion 11: the dive off the hover line, the carry in six poses, the throw, and back up.
bool Dive(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    // Flight must end before the descent: the air height and the fly flag are cleared once, on the
    // first tick of frame 1, and the frames after it move the unit by its vertical speed.
    if (c.iFrame == 1 && c.iTick == 0) {
        u.m_fAir = 0;
        u.m_iFly = 0;
        u.m_iAttackHoldTick = 1;
        u.m_bAttackLanding = 1;
    }
    // The run speed serves as the falling speed and is written again on each tick of frames 1 to
    // 4.
    if (c.iFrame >= 1 && c.iFrame <= 4) u.m_vMoveDelta.y = u.m_fSpeedRun;
    if (c.iFrame == 5 && c.iTick == 0) {
        u.m_fAir = 0;
        u.m_iFly = 0;
        // The distance fallen depends on the run speed and the starting height, so the unit is set
        // exactly on the ground here rather than left where the fall ended.
        u.m_vTransform.y = CXPlayer::c_fGround;
        u.m_iAttackHoldTick = 0;
    }
    return true;
}
// Frame 9 without a victim: back to the stand on the hover line, nothing else this tick.
bool NoVictim(XScriptCtx& c, const XScriptEvent& e) {
    // The link is tested on each tick of frame 9, so a victim lost during that frame also ends the
    // carry.
    if (c.u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get()) return true;
    c.u.SetMotion(1);
    HoverUp(c, e);
    return false;
}
constexpr XThrowRow k18Throw{240, 390, 35, 15, -12, 2, 240, 390};
// Order matters: Dive sets the height first, and NoVictim stands before the carry row of frame 9,
// so a failed grab ends the tick before anything is carried. The 240 and 390 of the last row are
// the same pair as in k18Throw; change them together.
constexpr XScriptEvent k18Dive[] = {
    {.eWhen = W::Every, .fn = Dive},
    {.iFrame = 9, .eWhen = W::Every, .fn = NoVictim},
    {.iFrame = 8, .eWhen = W::Every, .fn = E::CarryLift, .a = 573, .b = 320, .c = 32},
    {.iFrame = 9, .eWhen = W::Every, .fn = E::CarryLift, .a = 467, .b = 320, .c = 32},
    {.iFrame = 10, .eWhen = W::Every, .fn = E::CarryLift, .a = 268, .b = 328, .c = 32},
    {.iFrame = 11, .eWhen = W::Every, .fn = E::CarryLift, .a = 243, .b = 386, .c = 33},
    {.iFrame = 12, .eWhen = W::Every, .fn = E::CarryLift, .a = 238, .b = 393, .c = 33},
    {.iFrame = 13, .eWhen = W::Every, .fn = E::CarryLift, .a = 237, .b = 393, .c = 33},
    {.iFrame = 14, .fn = E::Throw, .pThrow = &k18Throw},
    {.iFrame = 19, .fn = HoverUp},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 240, .b = 390},
};
// One shared row puts the unit back on its flying height on every tick of motions 1, 2, 3 and 28,
// so a change of height in another motion does not last.
constexpr XScriptEvent kHoverEvery[] = {{.eWhen = W::Every, .fn = Hover}};
constexpr XMotionRow k18[] = {
    Row(1, kHoverEvery), Row(2, kHoverEvery), Row(3, kHoverEvery),
    Row(5, kJump),       Row(8, kJump),       {10, S::S, {{67, 1}}, k18Strike},
    {11, S::S, {}, k18Dive}, Row(28, kHoverEvery), Row(30, kDamp), Row(31, kDamp),
};

// ---- 20: type 125, grab, shake and toss
constexpr XScriptEvent kJumpOwn[] = {{.eWhen = W::Every, .fn = E::Jump, .b = 1}};
constexpr XThrowRow k20Toss{150, 0, 44, 7, -12, 0, 150, 0};
constexpr XScriptEvent k20Blow[] = {{.eWhen = W::Every, .fn = E::Voice, .a = 82}};
// The shake loops over frames 2 to 5: the 3 of LoopEnd is the distance from frame 5 back to frame
// 2, where LoopStart stands. Moving either row means changing that number. The toss on frame 6 is
// reached only after the loop lets go.
constexpr XScriptEvent k20Grab[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart, .b = 1},
    {.iFrame = 2, .fn = E::Sound, .a = 2, .b = -1},
    {.iFrame = 2, .fn = E::LoopStart, .a = 2},
    {.iFrame = 5, .eWhen = W::Every, .fn = E::LoopEnd, .a = 3},
    {.iFrame = 1, .eWhen = W::Every, .fn = E::Carry, .a = 200, .c = 1, .d = 0},
    {.iFrame = 2, .eWhen = W::Every, .fn = E::Carry, .a = 120, .c = 33, .d = 0},
    {.iFrame = 3, .eWhen = W::Every, .fn = E::Carry, .a = 120, .c = 33, .d = 0},
    {.iFrame = 4, .eWhen = W::Every, .fn = E::Carry, .a = 120, .c = 33, .d = 1},
    {.iFrame = 5, .eWhen = W::Every, .fn = E::Carry, .a = 120, .c = 33, .d = 1},
    {.iFrame = 6, .fn = E::Toss, .a = 1, .pThrow = &k20Toss},
};
constexpr XMotionRow k20[] = {
    Row(5, kJumpTick3),
    Row(8, kJumpOwn),
    {10, S::S, {{9, 1}}, k20Blow},
    {11, S::S, {}, k20Grab},
    {15, S::S, {{11, 2}}, kJumpKick15},
    {16, S::S, {{11, 1}}, kJumpKick16},
    {19, S::D0, {{11, 1}}, kCounter19},
    Row(30, kGuardCounterLast),
    Row(31, kGuardCounterLast),
};

// ---- 33, 37, 38, 39, 50: one blow after the restart check (37 to 39 note where it started)
constexpr XScriptEvent k33Blow[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// Builds the voice row for a blow, so the tables below differ only in the voice number.
constexpr XScriptEvent BlowVoice(float v) {
    return {.eWhen = W::Every, .fn = E::Voice, .a = v};
}
// The starting x is noted on frame 0 after the restart check and before the attack step, which
// runs on every tick.
constexpr XScriptEvent k37Blow[] = {
    BlowVoice(75),
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = E::NoteStartX},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
constexpr XScriptEvent k38Blow[] = {
    BlowVoice(76),
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = E::NoteStartX},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
constexpr XScriptEvent k39Blow[] = {
    BlowVoice(77),
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = E::NoteStartX},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// 38's walk halts for three frames of each cycle.
constexpr XScriptEvent k38Walk[] = {
    {.iFrame = 3, .eWhen = W::Every, .fn = E::HaltX},
    {.iFrame = 4, .eWhen = W::Every, .fn = E::HaltX},
    {.iFrame = 5, .eWhen = W::Every, .fn = E::HaltX},
};
constexpr XMotionRow k33[] = {Row(5, kJump), Row(8, kJump), {10, S::S, {{1, 1}}, k33Blow}};
constexpr XMotionRow k37[] = {Row(5, kJump), Row(8, kJump), {10, S::S, {{62, 2}}, k37Blow}};
constexpr XMotionRow k38[] = {Row(2, k38Walk), Row(5, kJump), Row(8, kJump), {10, S::S, {{25, 2}}, k38Blow}};
constexpr XMotionRow k39[] = {
    Row(5, kJump), Row(8, kJump), {10, S::S, {{25, 2}}, k39Blow}, Row(30, kDamp), Row(31, kDamp),
};
// Unlike the blows above, this one has neither a restart check nor an attack step of its own; the
// voice is its only event.
constexpr XScriptEvent k50Blow[] = {BlowVoice(75)};
constexpr XMotionRow k50[] = {
    Row(5, kJump), Row(8, kJump), {10, S::S, {{0, 3}}, k50Blow}, Row(30, kDamp), Row(31, kDamp),
};

// ---- 40: type 145, grab, three passes of three blows, toss
// Frames 0 to 8 while a unit is held: a blow at the start of frames 3, 5 and 7, then the claiming hold.
bool Beating(XScriptCtx& c, const XScriptEvent&) {
    // Frame 9 belongs to the toss, so the hold must stop claiming the victim after frame 8.
    if (c.iFrame > 8) return true;
    CXPlayer& u = c.u;
    // The victim is looked up again on each call, because the link may be empty or point to
    // something that is not a player unit. In that case there is no blow and no hold, and the
    // later rows still run.
    auto* v = u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].As<CXPlayer>();
    if (!v || !v->IsGroupPlayer()) return true;
    if (c.iTick == 0 && (c.iFrame == 3 || c.iFrame == 5 || c.iFrame == 7)) {
        // The old damage is cleared first, then the keep flag is set, and only then is the hit
        // sent. Setting the flag after the message would be too late for this blow, and resetting
        // after the flag would put the flag at risk.
        v->m_XMotionDamage.Reset();
        v->m_iHitMotionPending = 0;
        v->m_XMotionDamage.bKeepReaction = 1; // the victim stays in the hold's motion
        v->OnSendMessage(CXObj::MSG_HIT, &u);
    }
    // The hold runs on blow ticks too, after the hit, so it has the last word on the victim's
    // state. Its return value becomes this step's own.
    const XScriptEvent hold{.fn = E::Hold, .a = 41, .b = 3};
    return E::Hold(c, hold);
}
constexpr XThrowRow k40Toss{150, 100, 7, 7, -7, 0, 150, 100};
// LoopEnd on frame 8 goes back 5 frames to frame 3, where LoopStart stands, so each pass covers
// the blows of frames 3, 5 and 7. Beating follows the loop rows and runs on every tick. The 150
// and 100 of GrabKeep match k40Toss.
constexpr XScriptEvent k40Grab[] = {
    BlowVoice(78),
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.eWhen = W::Every, .fn = B::GrabStart, .a = 90, .b = 1},
    {.iFrame = 3, .fn = E::LoopStart, .a = 2},
    {.iFrame = 8, .eWhen = W::Every, .fn = E::LoopEnd, .a = 5},
    {.eWhen = W::Every, .fn = Beating},
    {.iFrame = 9, .fn = E::Toss, .pThrow = &k40Toss},
    {.eWhen = W::Every, .fn = B::GrabKeep, .a = 150, .b = 100},
};
constexpr XMotionRow k40[] = {Row(5, kJump), Row(8, kJump), {10, S::S, {{26, 4}}, k40Grab}};

// ---- 41: type 146, ground strike
bool GroundStrike(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    // The strike lands 315 from the unit at scale 1 and 630 at scale 2, on the side given by c.s.
    // The particle call takes the opposite sign.
    const PVRTVec3 p = u.m_vTransform + PVRTVec3(c.s * 315 * u.m_vScale.x, 0, 0);
    u.SetParticleCollideGround(p, -c.s, 0, 0, 5, 0, 1, 0.8f, PVRTVec3(1, 1, 1));
    return true;
}
// The sound row of frame 5, shared by the tables of 41 to 44, so that its volume and limits are
// set in one place.
constexpr XScriptEvent Soft15At5() {
    return {.iFrame = 5, .fn = E::Sound, .a = 15, .b = 5, .c = 0, .d = 0.7f};
}
constexpr XScriptEvent k41Strike[] = {
    BlowVoice(75),
    Soft15At5(),
    {.iFrame = 5, .fn = GroundStrike},
};
constexpr XMotionRow k41[] = {Row(5, kJump), Row(8, kJump), {10, S::S, {}, k41Strike}};

// ---- 42, 43: types 147, 148, invincible from a run until they stand
bool Invincible(XScriptCtx& c, const XScriptEvent& e) {
    // The event's number is a float, hence the cast; 1 switches invincibility on and 0 switches it
    // off.
    c.u.m_iInvincible = static_cast<int>(e.a);
    return true;
}
// Clearing on every tick of the stand works however the stand was reached. Nothing in the attack
// tables of 42 and 43 clears the flag, so a rush started from a run stays invincible until then.
constexpr XScriptEvent kStandClear[] = {{.eWhen = W::Every, .fn = Invincible, .a = 0}};
constexpr XScriptEvent kRunSet[] = {{.iFrame = 0, .fn = Invincible, .a = 1}};
constexpr XScriptEvent k42Rush[] = {
    Soft15At5(),
    {.iFrame = 6, .eWhen = W::Every, .fn = R::StepMove, .a = 20},
};
constexpr XMotionRow k42[] = {
    Row(1, kStandClear), Row(3, kRunSet), Row(5, kJump), Row(8, kJump), {10, S::S, {}, k42Rush},
};
bool WalkOn(XScriptCtx& c, const XScriptEvent&) {
    // The whole move vector is replaced on every tick, so the unit keeps walking in a straight
    // line and any vertical or depth movement is dropped.
    c.u.m_vMoveDelta = PVRTVec3(c.s * c.u.m_fSpeedWalk, 0, 0);
    return true;
}
bool BackWalkNext(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_iNextMotion = 28;
    return true;
}
// LoopEnd on frame 8 goes back 7 frames to frame 1, where LoopStart stands. WalkOn has no frame of
// its own and keeps the unit moving through the loop; the end of frame 9 then asks for motion 28.
constexpr XScriptEvent k43Rush[] = {
    Soft15At5(),
    {.iFrame = 1, .fn = E::LoopStart, .a = 1},
    {.iFrame = 8, .eWhen = W::Every, .fn = E::LoopEnd, .a = 7},
    {.iFrame = 9, .eWhen = W::End, .fn = BackWalkNext},
    {.eWhen = W::Every, .fn = WalkOn},
};
constexpr XMotionRow k43[] = {
    Row(1, kStandClear), Row(3, kRunSet), Row(5, kJump), Row(8, kJump), {10, S::S, {}, k43Rush},
};

// ---- 44: type 149, sparks in front of the unit
int Rand(int n) {
    // Gives 0 to n - 1; n must be above zero, since it is the divisor.
    return std::rand() % n;
}
void SparkDraws(XScriptCtx& c, CXShoot& shot) {
    CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    // Half of the sparks change to motion 23; the others keep the motion they were made with.
    if (Rand(2) == 0) shot.SetMotion(23);
    // The draws are taken one after another before use, so their order does not depend on how the
    // position sums are evaluated.
    const int r1 = Rand(120), r2 = Rand(120), r3 = Rand(60);
    shot.m_vTransform = u.m_vTransform;
    // The random part runs from -60 to 59 and is not mirrored. At scale 1 a spark appears 80 to
    // 199 ahead when c.s is 1, and at -200 to -81 when it is -1.
    shot.m_vTransform.x += (c.s * 140 + static_cast<float>(r1) - 60) * sx;
    // At scale 1 this puts the spark 220 to 101 above the unit's origin. The depth below spreads
    // by -30 to 29 around a small fixed step.
    shot.m_vTransform.y += (static_cast<float>(r2) - 220) * sx;
    shot.m_vTransform.z += -0.15f + sx * (static_cast<float>(r3) - 30);
    shot.SetFlip(u.IsFlip());
    // One spark in three faces against the unit, whatever the line above has set.
    if (Rand(3) == 0) shot.SetFlip(u.IsFlip() ? 0 : 1);
    shot.m_XRenderDESC.fAlpha = 200;
    // Picks one of the blend modes 11 to 17 for each spark.
    shot.m_XRenderDESC.iBlend = 11 + Rand(7);
}
// No offset or speed is given here, because SparkDraws places each spark itself; change the spread
// there.
constexpr XEnemyShotRow kSpark{
    .fScale = 1.2f,
    .bFrameHold = 1,
    .bMotionEnd = 1,
    .iRate = 12,
    .bCollide = 1,
    .iHitType = 2,
    .bReleaseFX = 0,
    .bDeactiveHit = 0,
    .fnCustom = SparkDraws,
};
// Ticks 0 and 1 of frames 9 to 14.
bool Sparks(XScriptCtx& c, const XScriptEvent& e) {
    // The row runs on every tick, so the range is tested here. Six frames with two ticks each
    // allow at most twelve shots per pass. Returning true outside the range keeps later rows
    // running.
    if (c.iFrame < 9 || c.iFrame > 14 || c.iTick > 1) return true;
    return E::StepShot(c, e);
}
constexpr XScriptEvent k44Sparks[] = {
    Soft15At5(),
    {.eWhen = W::Every, .fn = Sparks, .pEnemyShot = &kSpark},
    {.iFrame = 14}, // names the last spark frame for the sheets made from these tables
};
constexpr XMotionRow k44[] = {Row(5, kJump), Row(8, kJump), {10, S::S, {}, k44Sparks}};

// ---- 51, 52: thrown shots wearing one of the thrower's draw modules
// The module's source pair, bitmap and replacement source; a unit without that module gives none.
void WearModule(const CXPlayer& u, CXShoot& shot, int iModule) {
    // A missing module table or an index beyond its end leaves the shot with its own look, so
    // callers may pass an index without checking it.
    if (!u.m_pXModule || iModule < 0 || iModule >= u.m_iModuleCount) return;
    shot.CreateModule(1);
    // The module table may still be null after the call, so it is tested before slot 0 is written.
    if (!shot.m_pXModule) return;
    const XPartsModule& from = u.m_pXModule[iModule];
    XPartsModule& to = shot.m_pXModule[0];
    to.vSrcPos = from.vSrcPos;
    // Only the pointer is copied: the shot shares the thrower's bitmap and does not get one of its
    // own.
    to.pBitmap = from.pBitmap;
    to.vSrcReplace = from.vSrcReplace;
    to.vSrcReplaceSize = from.vSrcReplaceSize;
}
float Drift() {
    // Rand(2) gives 0 or 1, so the result is either -0.5 or 0, never a positive drift.
    return static_cast<float>(Rand(2) - 1) * 0.5f;
}
void ThrowOne(XScriptCtx& c, CXShoot& shot) {
    shot.m_vMoveDelta.y = Drift();
    const int n = c.u.m_iModuleCount;
    // Only throwers with 12 or 13 modules lend one, and it is the last: index 11 or 12. With any
    // other count the shot keeps its own look.
    if (n == 12 || n == 13) WearModule(c.u, shot, n - 1);
    shot.OnCreateID(CXPlayer::ID_CREATE_FX_SHADOW, nullptr);
}
constexpr XEnemyShotRow kThrow51{
    .vOffset = {115, 140, 0},
    .vSpeed = {35, 0},
    .iLife = 40,
    .iRate = 1,
    .szName = "Enemy51_Shoot01",
    .fMoveLength = 750,
    .fnCustom = ThrowOne,
};
constexpr XScriptEvent k51Throw[] = {
    {.iFrame = 5, .fn = R::StepSoundNow, .a = 12},
    {.iFrame = 5, .fn = E::StepShot, .pEnemyShot = &kThrow51},
};
constexpr XMotionRow k51[] = {Row(5, kJump), Row(8, kJump), {10, S::S, {}, k51Throw}};

// The two shots part in depth; both wear the seventeenth module when the thrower has one.
void ThrowPair(XScriptCtx& c, CXShoot& shot, float fDepth, bool bSecond) {
    if (bSecond) shot.SetMotion(23);
    shot.m_vMoveDelta.y = Drift();
    // The callers pass -1 and 1, so the gap in depth between the two shots grows by 2 with each
    // step of movement.
    shot.m_vMoveDelta.z = fDepth;
    shot.m_XMotionDamage.vJump.y = -1;
    shot.m_iRotateTick = 5;
    // Index 16 needs at least 17 modules; with fewer, WearModule returns without touching the
    // shot.
    WearModule(c.u, shot, 16);
    shot.OnCreateID(CXPlayer::ID_CREATE_FX_SHADOW, nullptr);
}
void ThrowFirst(XScriptCtx& c, CXShoot& shot) {
    ThrowPair(c, shot, -1, false);
}
void ThrowSecond(XScriptCtx& c, CXShoot& shot) {
    ThrowPair(c, shot, 1, true);
}
constexpr XEnemyShotRow kThrow52a{
    .vOffset = {200, 205, 0},
    .vSpeed = {40, 0},
    .iLife = 60,
    .iRate = 2,
    .szName = "Enemy51_Shoot01",
    .fMoveLength = 1200,
    .fnCustom = ThrowFirst,
};
// By the rows' numbers this shot starts 30 further out but is 3 slower than the first, so the
// first draws level after about ten steps.
constexpr XEnemyShotRow kThrow52b{
    .vOffset = {230, 220, 0},
    .vSpeed = {37, 0},
    .iLife = 60,
    .iRate = 2,
    .szName = "Enemy51_Shoot01",
    .fMoveLength = 1200,
    .fnCustom = ThrowSecond,
};
// Both shots leave on frame 2 along with one sound; each has its own row because its offset, speed
// and custom step differ.
constexpr XScriptEvent k52Throw[] = {
    {.iFrame = 2, .fn = R::StepSoundNow, .a = 10},
    {.iFrame = 2, .fn = E::StepShot, .pEnemyShot = &kThrow52a},
    {.iFrame = 2, .fn = E::StepShot, .pEnemyShot = &kThrow52b},
};
constexpr XMotionRow k52[] = {Row(5, kJump), Row(8, kJump), {10, S::S, {}, k52Throw}};

// The further unit type that may run script 33 besides its own type 138; the next list does the
// same for 151 beside 142.
constexpr int k33Admitted[] = {139};
constexpr int k37Admitted[] = {151};

// These are positions in kScripts, so names and rows must stay in the same order. ICount sizes the
// table: a row too many does not compile, but a forgotten one leaves an empty entry at the end
// without any message.
enum : int { I18, I20, I33, I37, I38, I39, I40, I41, I42, I43, I44, I50, I51, I52, ICount };
constexpr XAttackScript kScripts[ICount] = {
    {.iOwnType = 123, .bHitDamping = true, .motions = k18},
    {.iOwnType = 125, .motions = k20},
    {.iOwnType = 138, .admitted = k33Admitted, .bAlwaysTest = true, .motions = k33},
    {.iOwnType = 142, .admitted = k37Admitted, .motions = k37},
    {.iOwnType = 143, .motions = k38},
    {.iOwnType = 144, .bHitDamping = true, .motions = k39},
    {.iOwnType = 145, .motions = k40},
    {.iOwnType = 146, .bHitDamping = true, .motions = k41},
    {.iOwnType = 147, .bHitDamping = true, .motions = k42},
    {.iOwnType = 148, .bHitDamping = true, .motions = k43},
    {.iOwnType = 149, .bHitDamping = true, .motions = k44},
    {.iOwnType = 155, .bHitDamping = true, .motions = k50},
    {.iOwnType = 156, .motions = k51},
    {.iOwnType = 157, .motions = k52},
};

// Turns a script number into a table position. The numbers have gaps, so 44 gives 10 and 50 gives
// 11. A new script needs a name in the enum, a row in the table and a case here.
int IndexOf(int iNumber) {
    switch (iNumber) {
    case 18: return I18;
    case 20: return I20;
    case 33: return I33;
    case 37: return I37;
    case 38: return I38;
    case 39: return I39;
    case 40: return I40;
    case 41: return I41;
    case 42: return I42;
    case 43: return I43;
    case 44: return I44;
    case 50: return I50;
    case 51: return I51;
    case 52: return I52;
    default: return -1;
    }
}

} // namespace

// Takes the script number, not the unit type: 18 returns the row owned by type 123, while 123
// itself returns null. The pointer leads into a constant table and must not be deleted.
const XAttackScript* GetEnemyScriptBrawl(int iNumber) {
    const int i = IndexOf(iNumber);
    return i < 0 ? nullptr : &kScripts[i];
}

// Each member picks its row by enum name, so reordering the table together with the enum needs no
// change here.
ENEMY_SCRIPT_MEMBER(SetEnemyAttack18, kScripts[I18])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack20, kScripts[I20])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack33, kScripts[I33])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack37, kScripts[I37])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack38, kScripts[I38])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack39, kScripts[I39])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack40, kScripts[I40])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack41, kScripts[I41])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack42, kScripts[I42])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack43, kScripts[I43])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack44, kScripts[I44])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack50, kScripts[I50])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack51, kScripts[I51])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack52, kScripts[I52])
