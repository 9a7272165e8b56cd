// Attack scripts of the special units that no dispatch entry selects: the droids' shots, the slide shots of
// 203 to 210, the sparks, the ground wave, and the run, guard and shot patterns of the 301 family.
#include "battle/attacks/enemies/XEnemyScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XRowTables.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "render/CXSurface.h"
#include "render/XStatePlayer.h"

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

namespace {

using namespace enemy_rows;

// ---- the shared steps

// The hit-motion rate (percent) of the attack of the unit's current motion; 0 without a stat row.
float HitMotionRate(CXPlayer& u) {
    const XStatePlayer* s = u.m_pXStatePlayer;
    const XAttack* a = s ? s->GetAttack(u.GetAttackID(-1)) : nullptr;
    return a ? a->fFinishAttack : 0;
}

bool HasAttackBox(const CXPlayer& u) {
    for (const PVRTVec4& b : u.m_vAttackBox)
        if (b.z != 0 && b.w != 0) return true;
    return false;
}

// The hit-motion roll. a = 1: drawn without the attack-box condition; b = 1: a pass also forces it.
bool Roll(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    if (e.a == 0 && !HasAttackBox(u)) return true;
    if (CXSurface::IsRandom(100, HitMotionRate(u))) {
        u.m_bAttackReactionSoft = 1;
        if (e.b != 0) u.m_bAttackReaction = 1;
    }
    return true;
}

// The per-tick start of a shooting motion: no hit motion until the roll, a knock-down hit.
// a = 1 also forces the hit motion; b = 1 halts the unit.
bool Prime(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    u.m_bAttackReactionSoft = 0;
    u.m_iAttackDownHit = 1;
    if (e.a != 0) u.m_bAttackReaction = 1;
    if (e.b != 0) u.m_vMoveDelta.x = 0;
    return true;
}

// Scripts 203 to 208: no hit motion outside the hit motions.
bool NoHitMotion(XScriptCtx& c, const XScriptEvent&) {
    if (c.iMotion < 32 || c.iMotion > 62) c.u.m_bAttackReactionSoft = 0;
    return true;
}

// ---- the unreached shot: the shot recipe with the unit's full HP as durability, no aim
struct XUnreachedShot {
    float dx = 0, dy = 0; // forward and up, times the unit's scale
    float vx = 0, vy = 0; // forward speed (times the facing sign) and the recipe's vertical speed
    int64_t iLife = 40;
    int bCollide = 0, bLandingShake = 1, iHitType = 0;
    float fMoveLength = 0; // as given, not scaled; 0: the recipe's 2000 times the scale
    float fScale = 1;      // of the unit's scale
    const char* szName = nullptr;
    int bOwnFacing = 0; // the unit's facing and shot tag (else a new shot's facing, no tag)
    int bFrameHold = 0, bMotionEnd = 0;
    int bDeactiveHit = 0;
    int bHitMotionRoll = 0; // the hit motion is not the unit's: a second roll after the hierarchy gives it
    void (*fnAfter)(XScriptCtx& c, CXShoot& shot) = nullptr;
};

CXShoot* Unreached(XScriptCtx& c, const XUnreachedShot& r) {
    const bool bGivenLength = r.fMoveLength != 0;
    const bool bFacing = r.bOwnFacing != 0;
    CXShoot* p = CXAttackRunner::MakeShot(c, {.vOffset = {r.dx, r.dy, 0},
                                              .fSpeed = r.vx,
                                              .fRise = r.vy,
                                              .fScale = r.fScale,
                                              .iLife = r.iLife,
                                              .bFrameHold = r.bFrameHold,
                                              .bMotionEnd = r.bMotionEnd,
                                              .eHP = XShotRecipe::EHP::ShooterFull,
                                              .szName = r.szName,
                                              .bCollide = r.bCollide,
                                              .bLandingShake = r.bLandingShake,
                                              .iHitType = r.iHitType,
                                              .bRotatePath = 1,
                                              .bFacing = bFacing,
                                              .bShooterTag = bFacing,
                                              .iHitMotion = r.bHitMotionRoll ? 0 : -1,
                                              .fRange = bGivenLength ? r.fMoveLength : 2000.0f,
                                              .bRangeScaled = !bGivenLength,
                                              .iBreakType = 1,
                                              .bDeactiveHit = r.bDeactiveHit});
    if (!p) return nullptr;
    if (r.bHitMotionRoll && CXSurface::IsRandom(100, HitMotionRate(c.u))) p->m_bAttackReactionSoft = 1;
    if (r.fnAfter) r.fnAfter(c, *p);
    return p;
}

// Script 10's outer shots sit 60 further back, whatever the facing.
void Back60(XScriptCtx& c, CXShoot& shot) {
    shot.m_vTransform.x -= 60 * c.u.m_vScale.x;
}

// Script 208's shots close in frame by frame: 570 - 50 per frame ahead, at the unit's height.
void Closing208(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    shot.m_vTransform.x = u.m_vTransform.x + c.s * (570.0f - 50.0f * static_cast<float>(c.iFrame)) * u.m_vScale.x;
}

// A spark of 204: three draws, in this order, for its x, its y and its size.
void Spark204(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    const int r1 = std::rand(), r2 = std::rand(), r3 = std::rand();
    shot.m_vTransform.x = u.m_vTransform.x + c.s * static_cast<float>(r1 % 100 + 200) * sx;
    shot.m_vTransform.y = u.m_vTransform.y + static_cast<float>(10 - r2 % 50) * sx;
    shot.m_vScale = u.m_vScale * (1.5f + static_cast<float>(r3 % 100) * 0.01f);
    shot.m_XRenderDESC.iBlend = 14;
    shot.SetDeleteAlpha(14);
}

// A shot of 205's ground wave: 150 further per step of the counter.
void Wave205(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    const float step = static_cast<float>(u.m_iBarrageTick / 4);
    shot.m_vTransform.x = u.m_vTransform.x + c.s * (150 * step + 150) * u.m_vScale.x;
}

// The 301 family's shot: the second shot motion in motion 11, three lives of the unit, a flash, the tint.
void Shot301(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    if (c.iMotion == 11) shot.SetMotion(23);
    shot.m_fHP = 3 * u.m_fHPMax;
    shot.m_iDupBlend = 3;
    shot.m_XRenderDESC.fAlpha = 255;
    shot.m_iShootBreakParam = 24;
    if (u.m_iTintMode != 0) {
        shot.m_iTintMode = u.m_iTintMode;
        shot.m_vTintColour = u.m_vTintColour;
    }
}

enum EShot {
    SHOT_09A,
    SHOT_09B,
    SHOT_10A,
    SHOT_10B,
    SHOT_10C,
    SHOT_203,
    SHOT_204,
    SHOT_205,
    SHOT_206,
    SHOT_208,
    SHOT_210,
    SHOT_301K4,
    SHOT_301K7,
    SHOT_COUNT
};

// The droids' shots (09, 10, 210): level at 40, facing with the unit, no landing shake.
constexpr XUnreachedShot Droid(float dx, float dy, int64_t iLife, float fLength, int bHitMotionRoll = 0,
                               void (*fnAfter)(XScriptCtx&, CXShoot&) = nullptr) {
    return {.dx = dx,
            .dy = dy,
            .vx = 40,
            .iLife = iLife,
            .bLandingShake = 0,
            .iHitType = 2,
            .fMoveLength = fLength,
            .bOwnFacing = 1,
            .bHitMotionRoll = bHitMotionRoll,
            .fnAfter = fnAfter};
}

// The 301 family's shots.
constexpr XUnreachedShot Row301Shot(float dx, float dy, float vx, float fLength) {
    return {.dx = dx,
            .dy = dy,
            .vx = vx,
            .iLife = 60,
            .iHitType = 2,
            .fMoveLength = fLength,
            .szName = "Enemy305-Shoot01",
            .bOwnFacing = 1,
            .fnAfter = Shot301};
}

constexpr XUnreachedShot kShots[] = {
    // SHOT_09A, SHOT_09B: script 09's frames 5 and 7
    Droid(100, 83, 50, 800, 1),
    Droid(130, 95, 50, 800, 1),
    // SHOT_10A to SHOT_10C: script 10's three, made in this order
    Droid(405, 100, 70, 1000, 0, Back60),
    Droid(405, 140, 70, 1000),
    Droid(405, 180, 70, 1000, 0, Back60),
    // SHOT_203
    {.dx = 130,
     .dy = 50,
     .vx = 20,
     .fMoveLength = 500,
     .fScale = 0.8f,
     .szName = "Shoot-AttackJump01",
     .bDeactiveHit = 1},
    // SHOT_204: a spark
    {.iLife = 0,
     .bLandingShake = 0,
     .iHitType = 2,
     .szName = "Shoot-AttackJump01",
     .bFrameHold = 1,
     .bMotionEnd = 1,
     .fnAfter = Spark204},
    // SHOT_205: a shot of the ground wave
    {.iLife = 0,
     .bLandingShake = 0,
     .iHitType = 2,
     .fScale = 1.2f,
     .szName = "Shoot-Normal-Down",
     .bOwnFacing = 1,
     .bFrameHold = 1,
     .bMotionEnd = 1,
     .fnAfter = Wave205},
    // SHOT_206
    {.dx = 120,
     .dy = 25,
     .vx = 20,
     .vy = 4,
     .iHitType = 2,
     .fMoveLength = 500,
     .fScale = 1.2f,
     .szName = "Shoot-AttackJump01"},
    // SHOT_208
    {.vx = 15,
     .fMoveLength = 550,
     .fScale = 0.45f,
     .szName = "Enemy208-Shoot-01",
     .bDeactiveHit = 1,
     .fnAfter = Closing208},
    // SHOT_210
    Droid(250, 180, 70, 1000),
    // SHOT_301K4, SHOT_301K7
    Row301Shot(150, 90, 45, 750),
    Row301Shot(300, 154, 55, 800),
};
static_assert(std::size(kShots) == SHOT_COUNT);

bool StepShot(XScriptCtx& c, const XScriptEvent& e) {
    Unreached(c, kShots[static_cast<int>(e.a)]);
    return true;
}

// ---- 205: the ground wave, one shot every four ticks of its counter, ten a wave
bool WaveStart(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_iBarrageTick = 1;
    c.u.SetPlayWave(36, -1, 0, 3, -1);
    return true;
}

bool Wave(XScriptCtx& c, const XScriptEvent&) {
    int& n = c.u.m_iBarrageTick;
    if (n == 0) return true;
    if (n % 4 == 0) Unreached(c, kShots[SHOT_205]);
    n = n < 40 ? n + 1 : 0;
    return true;
}

bool WaveReset(XScriptCtx& c, const XScriptEvent&) {
    if (c.iMotion != 10 && (c.iMotion < 32 || c.iMotion > 62)) c.u.m_iBarrageTick = 0;
    return true;
}

// ---- 301: k is the type's place in either range (406 to 420, 770 to 784)
using row_tables::Frames;

struct X301Row {
    bool bRunShape;        // the run speed is reset and shaped on the listed frames
    uint32_t iSlow, iHalf; // run frames at 0.01 and at 0.5
    int iShotFrame;        // k = 4 and 7: the only step of motions 10 and 11 (-1: none)
    int iGuardFrom;        // motion 10: from this frame the hit motion and invincibility (-1: none)
    int iGuardFrom11;      // the same in motion 11
};
constexpr X301Row kRun0To4{true, Frames({3, 4, 9, 10}), Frames({5, 11}), -1, -1, -1};
constexpr X301Row k301[15] = {
    kRun0To4,
    kRun0To4,
    kRun0To4,
    kRun0To4,
    {true, Frames({3, 4, 9, 10}), Frames({5, 11}), 9, -1, -1},
    {false, 0, 0, -1, -1, -1}, // k = 5: the step effect instead
    {true, Frames({0, 1, 6}), Frames({2, 5, 7}), -1, -1, -1},
    {true, Frames({0, 1, 2, 7, 8}), Frames({3, 6, 9}), 10, -1, -1},
    {true, Frames({0, 1, 8, 12}), Frames({2, 7, 9}), -1, 11, -1},
    {false, 0, 0, -1, 7, -1},
    {true, Frames({0, 1, 9, 10}), Frames({2, 8, 11}), -1, 6, -1},
    {false, 0, 0, -1, 7, -1},
    {true, Frames({0, 1, 2, 7, 8, 9}), Frames({3, 6, 10}), -1, 8, -1},
    {true, Frames({3, 4, 5, 10, 11}), Frames({2, 6, 9, 12}), -1, 8, -1},
    {true, 0, Frames({3}), -1, 8, 10},
};

int K301(const CXPlayer& u) {
    return u.m_iType >= 770 ? u.m_iType - 770 : u.m_iType - 406;
}

const X301Row& Row301(const CXPlayer& u) {
    const int k = K301(u);
    return k301[k >= 0 && k < 15 ? k : 0];
}

bool Run301(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const X301Row& r = Row301(u);
    if (!r.bRunShape) return true;
    u.m_fSpeedRun = u.m_fSpeedRunBase;
    const uint32_t bit = c.iFrame >= 0 && c.iFrame < 32 ? 1u << c.iFrame : 0;
    if (r.iSlow & bit) u.m_fSpeedRun *= 0.01f;
    if (r.iHalf & bit) u.m_fSpeedRun *= 0.5f;
    return true;
}

// k = 5's footfall: a large effect of the unit's sprite at its feet.
void Step301Scale(XScriptCtx& c, CXFx& fx) {
    const float f = 2.08333f * c.u.m_vScale.x;
    fx.m_vScale = PVRTVec3(f, f, f);
}
constexpr XFxRow kStep301{
    .iMotion = 9,
    .vOffset = {0, -20 * 1.66666f, -0.001f * 1.66666f},
    .fDepth = 0,
    .iLife = 0,
    .bFrameHold = 1,
    .bMotionEnd = 1,
    .fnCustom = Step301Scale,
};
bool StepFx301(XScriptCtx& c, const XScriptEvent&) {
    if (K301(c.u) == 5) CXAttackRunner::CreateFx(c, kStep301);
    return true;
}

bool Attack301(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    u.m_vMoveDelta = PVRTVec3();
    u.m_bAttackReactionSoft = 0;
    u.m_bHPFloor = 0;
    u.m_iShootTag = -1;
    const X301Row& r = Row301(u);
    if (r.iShotFrame >= 0) {
        // Rolled only at the shot frame: the other frames never force the victim's hit motion.
        if (c.iFrame != r.iShotFrame || c.iTick != 0) return true;
        Roll(c, XScriptEvent{.a = 1});
        Unreached(c, kShots[K301(u) == 4 ? SHOT_301K4 : SHOT_301K7]);
        return true;
    }
    Roll(c, XScriptEvent{});
    const int from = c.iMotion == 10 ? r.iGuardFrom : r.iGuardFrom11;
    if (from < 0 || c.iFrame < from) return true;
    u.m_bAttackReactionSoft = 1;
    u.m_bHPFloor = c.iFrame > u.m_iFrameCount - 2 ? 0 : 1;
    return true;
}

// ---- the tables

// Motion 10 of 09 and 10, and motion 11's halt.
constexpr XScriptEvent kHalt[] = {{.eWhen = W::Every, .fn = E::HaltX}};
constexpr XScriptEvent k09[] = {
    {.eWhen = W::Every, .fn = Prime, .b = 1},      {.eWhen = W::Every, .fn = Roll, .b = 1},
    {.iFrame = 5, .fn = R::StepSoundNow, .a = 31}, {.iFrame = 5, .fn = StepShot, .a = SHOT_09A},
    {.iFrame = 7, .fn = R::StepSoundNow, .a = 31}, {.iFrame = 7, .fn = StepShot, .a = SHOT_09B},
};
constexpr XScriptEvent k10[] = {
    {.eWhen = W::Every, .fn = Prime, .a = 1, .b = 1}, {.eWhen = W::Every, .fn = Roll},
    {.iFrame = 10, .fn = R::StepSoundNow, .a = 18},   {.iFrame = 11, .fn = StepShot, .a = SHOT_10A},
    {.iFrame = 11, .fn = StepShot, .a = SHOT_10B},    {.iFrame = 11, .fn = StepShot, .a = SHOT_10C},
};
constexpr XScriptEvent kNoHitMotion[] = {{.eWhen = W::Every, .fn = NoHitMotion}};
constexpr XScriptEvent kWaveMotions[] = {{.eWhen = W::Every, .fn = NoHitMotion}, {.eWhen = W::Every, .fn = WaveReset}};
constexpr XScriptEvent k203[] = {
    {.iFrame = 6, .fn = Roll, .a = 1},
    {.iFrame = 6, .fn = R::StepSoundNow, .a = 25},
    {.iFrame = 6, .fn = StepShot, .a = SHOT_203},
};
constexpr XScriptEvent k204[] = {{.iFrame = 5, .fn = StepShot, .a = SHOT_204, .iLastFrame = 7}};
constexpr XScriptEvent k205[] = {
    {.iFrame = 7, .fn = WaveStart},
    {.iFrame = 12, .fn = WaveStart},
    {.eWhen = W::Every, .fn = Wave},
};
constexpr XScriptEvent k206[] = {
    {.iFrame = 3, .fn = Roll, .a = 1},
    {.iFrame = 3, .fn = R::StepSoundNow, .a = 51},
    {.iFrame = 3, .fn = StepShot, .a = SHOT_206},
    {.iFrame = 5, .fn = Roll, .a = 1},
    {.iFrame = 5, .fn = R::StepSoundNow, .a = 51},
    {.iFrame = 5, .fn = StepShot, .a = SHOT_206},
};
constexpr XScriptEvent k208[] = {
    {.iFrame = 9, .fn = Roll, .a = 1, .iLastFrame = 11},
    {.iFrame = 9, .fn = StepShot, .a = SHOT_208, .iLastFrame = 11},
};
constexpr XScriptEvent k209[] = {
    {.eWhen = W::Every, .fn = Prime},
    {.eWhen = W::Every, .fn = Roll, .b = 1},
    {.iFrame = 8, .fn = R::StepSoundNow, .a = 44},
};
constexpr XScriptEvent k210[] = {
    {.eWhen = W::Every, .fn = Prime, .a = 1, .b = 1},
    {.eWhen = W::Every, .fn = Roll},
    {.iFrame = 11, .fn = R::StepSoundNow, .a = 72},
    {.iFrame = 12, .fn = StepShot, .a = SHOT_210},
};
// 301: the run shaping and k = 5's footfall; the attacks name the frames their reactions read (up to 22).
constexpr XScriptEvent k301Run[] = {{.eWhen = W::Every, .fn = Run301}, {.iFrame = 4, .fn = StepFx301}};
constexpr XScriptEvent k301Attack10[] = {{.eWhen = W::Every, .fn = Attack301}, {.iFrame = 22}};
constexpr XScriptEvent k301Attack11[] = {{.eWhen = W::Every, .fn = Attack301}, {.iFrame = 12}};

constexpr XMotionRow kM09[] = {Row(10, k09), Row(11, kHalt)};
constexpr XMotionRow kM10[] = {Row(10, k10), Row(11, kHalt)};
constexpr XMotionRow kM203[] = {Row(10, k203)};
constexpr XMotionRow kM204[] = {Row(10, k204, {28, 5})};
constexpr XMotionRow kM205[] = {Row(10, k205, {45, 2}, {45, 27})};
constexpr XMotionRow kM206[] = {Row(10, k206)};
constexpr XMotionRow kM208[] = {Row(10, k208, {31, 2})};
constexpr XMotionRow kM209[] = {Row(10, k209)};
constexpr XMotionRow kM210[] = {Row(10, k210)};
constexpr XMotionRow kM301[] = {Row(3, k301Run), Row(10, k301Attack10), Row(11, k301Attack11)};

constexpr int k203Types[] = {308};
constexpr int k204Types[] = {309};
constexpr int k205Types[] = {310};
constexpr int k206Types[] = {311};
constexpr int k208Types[] = {313};
constexpr int k301Types[] = {407, 408, 409, 410, 411, 412, 413, 414, 415, 416, 417, 418, 419, 420, 770,
                             771, 772, 773, 774, 775, 776, 777, 778, 779, 780, 781, 782, 783, 784};

// No argument: the type test always runs. None of them plays the hit motions or the back walk.
constexpr XAttackScript Special(int iOwn, std::span<const XMotionRow> m, std::span<const int> admitted = {},
                                bool bActive = true, std::span<const XScriptEvent> every = {}) {
    return {.iOwnType = iOwn,
            .admitted = admitted,
            .bAlwaysTest = true,
            .bHitMotions = false,
            .bBackWalk = false,
            .motions = m,
            .bNeedsActive = bActive,
            .everyMotion = every};
}

enum EScript { S09, S10, S203, S204, S205, S206, S208, S209, S210, S301, SCRIPT_COUNT };
constexpr XAttackScript kScripts[] = {
    Special(758, kM09),
    Special(759, kM10),
    Special(762, kM203, k203Types, false, kNoHitMotion),
    Special(763, kM204, k204Types, false, kNoHitMotion),
    Special(764, kM205, k205Types, false, kWaveMotions),
    Special(765, kM206, k206Types, false, kNoHitMotion),
    Special(767, kM208, k208Types, false, kNoHitMotion),
    Special(768, kM209),
    Special(769, kM210),
    Special(406, kM301, k301Types),
};
static_assert(std::size(kScripts) == SCRIPT_COUNT);

void RunSpecial(CXPlayer& u, EScript e) {
    CXAttackRunner::Run(u, kScripts[e], 1);
}

} // namespace

const XAttackScript* GetSpecialUnitScript(int iType) {
    for (const XAttackScript& sc : kScripts)
        if (CXAttackRunner::IsAdmitted(sc, iType, 1)) return &sc;
    return nullptr;
}

void CXPlayer::SetDroidsAttack09() {
    RunSpecial(*this, S09);
}
void CXPlayer::SetDroidsAttack10() {
    RunSpecial(*this, S10);
}
void CXPlayer::SetEnemyAttack203() {
    RunSpecial(*this, S203);
}
void CXPlayer::SetEnemyAttack204() {
    RunSpecial(*this, S204);
}
void CXPlayer::SetEnemyAttack205() {
    RunSpecial(*this, S205);
}
void CXPlayer::SetEnemyAttack206() {
    RunSpecial(*this, S206);
}
void CXPlayer::SetEnemyAttack208() {
    RunSpecial(*this, S208);
}
void CXPlayer::SetEnemyAttack209() {
    RunSpecial(*this, S209);
}
void CXPlayer::SetEnemyAttack210() {
    RunSpecial(*this, S210);
}
void CXPlayer::SetEnemyAttack301() {
    RunSpecial(*this, S301);
}

CXPlayer::SpecialScript CXPlayer::GetSpecialScript(int iType) {
    constexpr SpecialScript kMembers[] = {
        &CXPlayer::SetDroidsAttack09, &CXPlayer::SetDroidsAttack10, &CXPlayer::SetEnemyAttack203,
        &CXPlayer::SetEnemyAttack204, &CXPlayer::SetEnemyAttack205, &CXPlayer::SetEnemyAttack206,
        &CXPlayer::SetEnemyAttack208, &CXPlayer::SetEnemyAttack209, &CXPlayer::SetEnemyAttack210,
        &CXPlayer::SetEnemyAttack301,
    };
    static_assert(std::size(kMembers) == SCRIPT_COUNT);
    for (int i = 0; i < SCRIPT_COUNT; ++i)
        if (CXAttackRunner::IsAdmitted(kScripts[i], iType, 1)) return kMembers[i];
    return nullptr;
}
