// The mortars, enemy types 187 to 192: volleys of arcing shells with muzzle debris or flashes marching over
// the ground ahead. They fight only in motion 10 and walk back in 28; being hit does not stop a volley.
#include "battle/attacks/enemies/XEnemyScripts.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace enemy_rows;

// One mortar's volley. The counter frame (every tick: the count set when 0, else lowered) paces the loop
// back of the loop-end frame; shots leave on the shot frames, at tick 0 or on ticks 0 and 1.
struct XMortarRow {
    int iCounterFrame;      // -1: no counter
    int iCount;
    int iShotFrom, iShotTo; // the shot frames
    int iShotTicks;         // the last tick of a shot frame that fires
    bool bShotSound;        // sound 32 with each shot
    int iFallStep;          // the shell's fall speed is 35 minus this times the phase
    bool bPhaseByFrame;     // phase (frame + tick - 5) mod 5, else the count mod 5
    float fNearRate;        // 0: no near rule
    int iLoopEnd, iLoopBack;
    int iReset;             // -1: none
    int iDebrisFrom, iDebrisTo; // -1: none
    PVRTVec2 vDebris;
    int iFlashFrom, iFlashTo;   // -1: none
    bool bFlashMarch;       // the flashes march with the frame (87), else step by their count (85)
    const XEnemyShotRow* pShot;
};

void ShellDepth(XScriptCtx& c, CXShoot& shot) {
    shot.m_vTransform.z += c.u.m_vScale.x * static_cast<float>(std::rand() % 60 - 30);
    shot.m_vRotateDelta.z = 0;
    shot.m_bReleaseSpark = 0;
}
constexpr XEnemyShotRow Shell(float dx, float dy, int iRate) {
    return XEnemyShotRow{.vOffset = {dx, dy, 0},
                         .vSpeed = {50, 0},
                         .iLife = 60,
                         .bFrameHold = 1,
                         .iRate = iRate,
                         .szName = "Enemy21_Shoot01",
                         .bCollide = 1,
                         .iHitType = 2,
                         .fMoveLength = 2000,
                         .bDeactiveHit = 0,
                         .fnCustom = ShellDepth};
}
constexpr XEnemyShotRow kShell82 = Shell(160, 300, 2);
constexpr XEnemyShotRow kShell83 = Shell(260, 300, 2);
constexpr XEnemyShotRow kShell84 = Shell(260, 280, 2);
constexpr XEnemyShotRow kShell85 = Shell(300, 250, 6);
constexpr XEnemyShotRow kShell86 = Shell(205, 50, 2);
constexpr XEnemyShotRow kShell87 = Shell(200, 50, 6);

constexpr XMortarRow kMortars[] = {
    // 82 (type 187)
    {4, 10, 4, 5, 0, true, 5, false, 0, 6, 2, 7, 4, 5, {60, 300}, -1, -1, false, &kShell82},
    // 83 (188)
    {4, 20, 4, 5, 0, true, 6, false, 0, 6, 2, 7, 4, 5, {120, 330}, -1, -1, false, &kShell83},
    // 84 (189)
    {5, 20, 5, 6, 0, true, 6, false, 50, 7, 2, 8, 5, 6, {278, 207}, -1, -1, false, &kShell84},
    // 85 (190)
    {-1, 0, 5, 10, 1, false, 6, true, 60, -1, 0, -1, -1, -1, {}, 7, 9, false, &kShell85},
    // 86 (191)
    {16, 20, 16, 17, 0, true, 6, false, 70, 19, 3, 23, 16, 17, {80, -20}, -1, -1, false, &kShell86},
    // 87 (192)
    {10, 6, 13, 18, 1, false, 6, true, 80, 11, 1, 12, -1, -1, {}, 16, 22, true, &kShell87},
};

void Flash(XScriptCtx&, CXFx& fx) {
    fx.m_bGroundCollide = 0;
}

void MakeShell(XScriptCtx& c, const XMortarRow& r) {
    CXPlayer& u = c.u;
    if (r.bShotSound) u.SetPlayWave(32, -1, 0, 3, -1);
    CXShoot* p = E::CreateShot(c, *r.pShot);
    if (!p) return;
    const int k = r.bPhaseByFrame ? (c.iFrame + c.iTick - 5) % 5 : u.m_iAttackLoopCount % 5;
    p->m_vMoveDelta.y = static_cast<float>(35 - r.iFallStep * k);
    if (r.fNearRate == 0) return;
    p->m_iShooterGroup = u.m_iGroup;
    const bool bNear = c.s > 0 ? p->m_vTransform.x < u.m_vTransform.x + 500 : p->m_vTransform.x > u.m_vTransform.x - 500;
    if (bNear) {
        // A shell landing close carries the mortar's ability: guards do not take it whole, and it stuns
        // at the row's rate.
        p->m_bInvincible = 1;
        p->m_fStunRate = r.fNearRate;
    }
}

void MakeFlash(XScriptCtx& c, const XMortarRow& r) {
    CXPlayer& u = c.u;
    const XFxRow row{.iMotion = 26, .iLife = 10, .bFrameHold = 1, .iDeleteAlpha = 19, .fnCustom = Flash};
    CXFx* fx = R::CreateFx(c, row);
    if (!fx) return;
    const float sx = u.m_vScale.x;
    float X = 0, Y = 0;
    if (r.bFlashMarch) {
        X = 200.0f * static_cast<float>(c.iFrame) - 2643;
        Y = 13;
    } else {
        X = 670 + 100.0f * static_cast<float>(u.m_bApproachWalk);
        Y = 270;
        ++u.m_bApproachWalk;
    }
    fx->m_vTransform.x = u.m_vTransform.x + c.s * X * sx;
    fx->m_vTransform.y = u.m_vTransform.y - Y * sx;
}

bool Volley(XScriptCtx& c, const XMortarRow& r) {
    CXPlayer& u = c.u;
    const int f = c.iFrame;
    int& n = u.m_iAttackLoopCount;
    if (!r.bFlashMarch && r.iFlashFrom >= 0 && c.iTick == 0 && (f == 0 || f == 13)) u.m_bApproachWalk = 0;
    if (f == r.iCounterFrame) n = n == 0 ? r.iCount : std::max(n - 1, 0);
    if (f >= r.iShotFrom && f <= r.iShotTo && c.iTick <= r.iShotTicks) MakeShell(c, r);
    if (f >= r.iDebrisFrom && f <= r.iDebrisTo) {
        const XFxRow debris{.iMotion = 26,
                            .vOffset = {r.vDebris.x, r.vDebris.y, 0},
                            .bFrameHold = 1,
                            .bMotionEnd = 0,
                            .szName = "Enemy21_Boom02",
                            .bAttack = 1,
                            .fnCustom = CXHeroSteps::DebrisDrift};
        R::CreateFx(c, debris);
    }
    if (f >= r.iFlashFrom && f <= r.iFlashTo) MakeFlash(c, r);
    if (f == r.iLoopEnd && c.iTick == 0 && n != 0) u.m_iFrameStepOnce = -r.iLoopBack;
    if (f == r.iReset && c.iTick == 0) n = u.m_iFrameStepOnce = 0;
    // The shells' recoil never sinks the mortar below the ground line.
    if (u.m_vTransform.y > CXPlayer::c_fGround) u.m_vTransform.y = CXPlayer::c_fGround;
    return true;
}
template <int N> bool VolleyOf(XScriptCtx& c, const XScriptEvent&) {
    return Volley(c, kMortars[N]);
}

// The frames each volley names, for the sheets made from these tables.
template <int N, int L> constexpr XScriptEvent kVolley[] = {{.eWhen = W::Every, .fn = VolleyOf<N>}, {.iFrame = L}};
constexpr XScriptEvent kBack[] = {{.eWhen = W::Every, .fn = E::BackWalk, .a = 1.0f}};

constexpr XMotionRow Rows(XScriptSound w, std::span<const XScriptEvent> ev) {
    return {10, S::S, {w, {}}, ev};
}
constexpr XMotionRow k82[] = {Rows({}, kVolley<0, 7>), {28, S::None, {}, kBack}};
constexpr XMotionRow k83[] = {Rows({9, 2}, kVolley<1, 7>), {28, S::None, {}, kBack}};
constexpr XMotionRow k84[] = {Rows({9, 2}, kVolley<2, 8>), {28, S::None, {}, kBack}};
constexpr XMotionRow k85[] = {Rows({49, 7}, kVolley<3, 13>), {28, S::None, {}, kBack}};
constexpr XMotionRow k86[] = {Rows({}, kVolley<4, 23>), {28, S::None, {}, kBack}};
constexpr XMotionRow k87[] = {Rows({39, 16}, kVolley<5, 22>), {28, S::None, {}, kBack}};

constexpr XAttackScript Mortar(int iType, std::span<const XMotionRow> rows) {
    return XAttackScript{.iOwnType = iType, .bAlwaysTest = true, .bHitMotions = false, .bBackWalk = false, .motions = rows};
}
constexpr XAttackScript kScripts[] = {
    Mortar(187, k82), Mortar(188, k83), Mortar(189, k84), Mortar(190, k85), Mortar(191, k86), Mortar(192, k87),
};

} // namespace

const XAttackScript* GetEnemyScriptMortar(int iNumber) {
    return iNumber >= 82 && iNumber <= 87 ? &kScripts[iNumber - 82] : nullptr;
}

ENEMY_SCRIPT_MEMBER(SetEnemyAttack82, kScripts[0])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack83, kScripts[1])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack84, kScripts[2])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack85, kScripts[3])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack86, kScripts[4])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack87, kScripts[5])
