// The dashers (enemy scripts 27 to 30: types 132 to 135, their armed variants 178, 179, 182, 183 and hero
// copies 39 to 42), the hopper (31: 136, 185, heroes 43 and 58) and the brawler (32: 137, 193, hero 38).
// A dash is one frame table with a column per script; a dash that hit nothing ends in a stagger.
#include "battle/attacks/enemies/XEnemyScripts.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXShoot.h"

#include <algorithm>
#include <array>

namespace {

using namespace enemy_rows;
using H = CXHeroSteps;

// One frame of a dash. Steps run in this order; "at the frame" steps on its first tick only.
struct XDashFrame {
    bool bStart = false;    // the follow-up and the hit tick cleared (and the jump-move flag where the table says)
    bool bNoteHit = false;  // 29's frame 3: a first stretch notes x and clears the hit record
    int iLoopStart = 0;     // every tick: the pass count becomes this when 0, else one less
    bool bNoStartX = false; // that loop start leaves m_fMoveStartX alone
    int iLoopBack = 0;      // steps back this many frames while passes are left
    bool bLoopEnd = false;
    float fHop = 0; // vertical jump speed of a hop
    bool bLandWatch = false;
    bool bReach = false;
    bool bStagger = false;
    bool bStaggerAtEnd = false; // the stagger on the frame's last tick, after the reach check
    PVRTVec2 vStagger{};        // forward (times the facing sign) and vertical
    bool bSpeed = false;
    float fSpeed = 0; // forward speed of the frame (negative: backward)
};

struct XDashTable {
    XDashFrame frames[20];
    bool bJumpMove;  // the start sets m_bJumpMove (the backward-stepping dashes)
    int iArmedType;  // the one type of the script that fires
    int iShotFrames; // bit per frame
    const XEnemyShotRow* pShot;
};

constexpr XDashFrame Spd(float v) {
    return XDashFrame{.bSpeed = true, .fSpeed = v};
}
constexpr XDashFrame Loop(int n, float v) {
    return XDashFrame{.iLoopStart = n, .bSpeed = true, .fSpeed = v};
}
constexpr XDashFrame Back(int n, float v) {
    return XDashFrame{.iLoopBack = n, .bSpeed = true, .fSpeed = v};
}
constexpr XDashFrame End(float v) {
    return XDashFrame{.bLoopEnd = true, .bSpeed = true, .fSpeed = v};
}
constexpr XDashFrame Watch(float v) {
    return XDashFrame{.bLandWatch = true, .bSpeed = true, .fSpeed = v};
}
constexpr XDashFrame Stagger(float vx, float vy) {
    return XDashFrame{.bReach = true, .bStagger = true, .vStagger = {vx, vy}};
}

void NoReleaseBlast(XScriptCtx&, CXShoot& shot) {
    shot.m_bReleaseSpark = 0;
}
constexpr XEnemyShotRow DashShot(float dy, int n) {
    return XEnemyShotRow{.vOffset = {100, dy, 0},
                         .vSpeed = {50, 0},
                         .iLife = 40,
                         .iRate = n,
                         .szName = "Enemy21_Shoot01",
                         .bCollide = 1,
                         .fMoveLength = 600,
                         .bReleaseFX = 1,
                         .fnCustom = NoReleaseBlast};
}
constexpr XEnemyShotRow kShot179 = DashShot(70, 1);
constexpr XEnemyShotRow kShot182 = DashShot(130, 2);
constexpr XFxRow kCasing{.iMotion = 26,
                         .vOffset = {50, 135, 0},
                         .bFrameHold = 1,
                         .bMotionEnd = 0,
                         .szName = "Enemy21_Boom02",
                         .bAttack = 1,
                         .fnCustom = H::DebrisDrift};

// 27: frames 0-2 five times, 6-8 four times, then the run out and a stagger back at the end.
constexpr XDashTable k27{
    .frames = {{.bStart = true, .iLoopStart = 4},
               {},
               {.iLoopBack = 2},
               Spd(12),
               Spd(12),
               Spd(25),
               Loop(3, 25),
               Spd(25),
               Back(2, 25),
               End(20),
               Spd(20),
               Spd(20),
               Spd(20),
               Spd(20),
               Spd(20),
               Spd(20),
               Spd(20),
               {.bReach = true, .bStagger = true, .bStaggerAtEnd = true, .vStagger = {-1, -1}}},
    .bJumpMove = false,
    .iArmedType = -1,
    .iShotFrames = 0,
    .pShot = nullptr,
};
// 28: as 27 with a hop at frame 4 and a longer run out; 179 fires at frame 6.
constexpr XDashTable k28{
    .frames = {{.bStart = true, .iLoopStart = 4},
               {},
               {.iLoopBack = 2},
               Spd(12),
               {.fHop = -7, .bSpeed = true, .fSpeed = 24},
               Spd(24),
               Loop(3, 24),
               Spd(24),
               Back(2, 24),
               End(20),
               Watch(20),
               Watch(20),
               Watch(20),
               Watch(20),
               Watch(20),
               Watch(20),
               Watch(20),
               Watch(20),
               Watch(20),
               Stagger(3, -3)},
    .bJumpMove = false,
    .iArmedType = 179,
    .iShotFrames = 1 << 6,
    .pShot = &kShot179,
};
// 29: backward through frames 0-2 four times, then the dash through 3-6 five times; 182 fires at 3 and 5.
constexpr XDashTable k29{
    .frames = {{.bStart = true, .iLoopStart = 3, .bNoStartX = true, .bSpeed = true, .fSpeed = -9},
               Spd(-9),
               Back(2, -9),
               {.bNoteHit = true, .iLoopStart = 4, .bSpeed = true, .fSpeed = 25},
               Spd(25),
               Spd(25),
               Back(3, 25),
               {.bLoopEnd = true, .bReach = true, .bStagger = true, .vStagger = {5, -3}}},
    .bJumpMove = true,
    .iArmedType = 182,
    .iShotFrames = (1 << 3) | (1 << 5),
    .pShot = &kShot182,
};
// 30: backward through frames 0-3 four times, then the dash, a hop at 8 and the stagger at 16.
constexpr XDashTable k30{
    .frames = {{.bStart = true, .iLoopStart = 3, .bNoStartX = true, .bSpeed = true, .fSpeed = -7},
               Spd(-7),
               Spd(-7),
               Back(3, -7),
               End(30),
               Spd(30),
               Spd(30),
               Spd(30),
               {.fHop = -10, .bSpeed = true, .fSpeed = 30},
               Watch(25),
               Watch(25),
               Watch(25),
               Watch(25),
               Watch(25),
               Watch(25),
               Watch(25),
               Stagger(5, -3)},
    .bJumpMove = true,
    .iArmedType = -1,
    .iShotFrames = 0,
    .pShot = nullptr,
};

// Block G's first two steps; a target ahead queues the back-walk (no area or target-motion exception).
void ReachCheck(XScriptCtx& c) {
    CXPlayer* t = c.pTarget;
    if (!t || !H::ReachGap(c)) return;
    if (c.s * (t->m_vTransform.x - c.u.m_vTransform.x) > 0) c.u.m_iNextMotionLand = 28;
}

// A dash that has hit nothing leaves the unit staggering for 60 ticks.
void StartStagger(XScriptCtx& c, const PVRTVec2& v) {
    CXPlayer& u = c.u;
    XMotionDamage& d = u.m_XMotionDamage;
    if (d.iHit != 0) return;
    d.iJumpTick = 0;
    d.fJumpGravity = d.fGravityStep = d.fJumpStartY = 0;
    d.iHit = 1;
    d.iHitTicks = 60;
    d.vJump = PVRTVec3(c.s * v.x, v.y, 0);
    u.SetMotion(7);
    if (u.m_iAttackDelayInit == 0) u.m_iAttackDelayInit = 1;
}

template <const XDashTable& T> bool Dash(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const int f = c.iFrame;
    if (f < 0 || f >= 20) return true;
    const XDashFrame& r = T.frames[f];
    const bool bFirst = c.iTick == 0;
    XMotionDamage& d = u.m_XMotionDamage;
    int& n = u.m_iAttackLoopCount;
    if (T.iShotFrames & (1 << f) && u.m_iType == T.iArmedType) {
        if (bFirst) {
            u.SetPlayWave(0, -1, 0, 3, -1);
            E::CreateShot(c, *T.pShot);
        }
        CXAttackRunner::CreateFx(c, kCasing);
    }
    if (r.bStart && bFirst) {
        u.m_iNextMotion = 0;
        d.iHit = 0;
        if (T.bJumpMove) u.m_bJumpMove = 1;
    }
    if (r.bNoteHit && bFirst && u.m_fMoveStartX == 0) {
        u.m_iHitMotionPending = 0;
        u.m_fMoveStartX = u.m_vTransform.x;
        d.Reset();
    }
    if (r.iLoopStart != 0) {
        if (u.m_iNextMotion != 0) return true; // a queued follow-up: no count and no move in this frame
        if (n == 0) {
            n = r.iLoopStart;
            if (!r.bNoStartX) u.m_fMoveStartX = u.m_vTransform.x;
        } else {
            n = std::max(0, n - 1);
        }
    }
    if (r.iLoopBack != 0 && bFirst && u.m_iNextMotion == 0 && n > 0) u.m_iFrameStepOnce = -r.iLoopBack;
    if (r.bLoopEnd && bFirst) {
        n = 0;
        u.m_iFrameStepOnce = 0;
    }
    if (r.fHop != 0 && bFirst) {
        d.iJumpTick = 0;
        d.fJumpGravity = d.fGravityStep = d.fJumpStartY = 0;
        d.vJump.x = 0;
        d.vJump.y = r.fHop;
        u.m_iAttackHoldTick = 1;
    }
    if (r.bLandWatch && !u.IsJumpingAir(0)) u.m_iAttackHoldTick = 0;
    if (r.bStaggerAtEnd) {
        if (r.bReach && bFirst) ReachCheck(c);
        if (c.bFrameEnd) StartStagger(c, r.vStagger);
    } else {
        if (r.bStagger && bFirst) StartStagger(c, r.vStagger);
        if (r.bReach && bFirst) ReachCheck(c);
    }
    if (r.bSpeed) u.m_vMoveDelta = PVRTVec3(c.s * r.fSpeed, 0, 0);
    return true;
}

// Motion 7, the stagger: the sprite shakes a unit sideways each tick once a shake has begun.
bool Shake(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const int h = u.m_XMotionDamage.iHit;
    if (h >= 1 && h <= 29 && u.m_vDrawOffset.x != 0) u.m_vDrawOffset.x = h % 2 != 0 ? 1.0f : -1.0f;
    return true;
}

bool BackWalk(XScriptCtx& c, const XScriptEvent&) {
    c.u.OnMoveAnimationBackWalk(c.pTarget, c.s, 1.0f);
    return true;
}

// 31's hop advance: frames 0-9 four times, bobbing down on even passes and up on odd ones.
bool HopAdvance(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const int f = c.iFrame;
    int& n = u.m_iAttackLoopCount;
    u.m_vMoveDelta = PVRTVec3();
    u.m_bAttackReactionSoft = 1;
    u.m_bAttackReaction = 1;
    for (const PVRTVec4& b : u.m_vAttackBox)
        if (b.z != 0 && b.w != 0) u.m_iInvincible = 1;
    if (f == 0) {
        if (c.iTick == 0) {
            u.m_iNextMotion = 0;
            if (n == 0) {
                n = 3;
                u.m_fMoveStartX = u.m_vTransform.x;
            } else {
                n = std::max(0, n - 1);
            }
        } else if (u.m_iNextMotion != 0) {
            return true;
        }
    }
    if (f == 0 || f == 9) u.m_vMoveDelta = PVRTVec3(c.s * 10, 0, 0);
    if (f >= 1 && f <= 8) u.m_vMoveDelta = PVRTVec3(c.s * 10, n % 2 == 0 ? 5.0f : -7.0f, 0);
    if (f == 9 && c.iTick == 0 && u.m_iNextMotion == 0 && n > 0) u.m_iFrameStepOnce = -9;
    if (f == 10 && c.iTick == 0) {
        n = 0;
        u.m_iFrameStepOnce = 0;
    }
    if (f == 11 && c.iTick == 0 && !u.IsControlPlayer()) ReachCheck(c);
    return true;
}

// 31's stomp: never pushed below the ground line; late in the motion a reach check.
bool Stomp(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    if (c.iFrame == 28 && !u.IsControlPlayer()) ReachCheck(c);
    u.m_vTransform.y = std::min(u.m_vTransform.y, CXPlayer::c_fGround);
    return true;
}

constexpr XScriptEvent kShake[] = {{.eWhen = W::Every, .fn = Shake}};
constexpr XScriptEvent kBackWalk[] = {{.eWhen = W::Every, .fn = BackWalk}};
constexpr XScriptEvent kStomp[] = {{.eWhen = W::Every, .fn = Stomp}, {.iFrame = 28, .fn = nullptr}};
constexpr XScriptEvent kHop[] = {{.eWhen = W::Every, .fn = HopAdvance}, {.iFrame = 11, .fn = nullptr}};
// Each dash also names the last frame its table uses (the frame count the demo package gives the motion).
constexpr XScriptEvent kDash27[] = {{.eWhen = W::Every, .fn = Dash<k27>}, {.iFrame = 17, .fn = nullptr}};
constexpr XScriptEvent kDash28[] = {{.eWhen = W::Every, .fn = Dash<k28>}, {.iFrame = 19, .fn = nullptr}};
constexpr XScriptEvent kDash29[] = {{.eWhen = W::Every, .fn = Dash<k29>}, {.iFrame = 7, .fn = nullptr}};
constexpr XScriptEvent kDash30[] = {{.eWhen = W::Every, .fn = Dash<k30>}, {.iFrame = 16, .fn = nullptr}};

constexpr std::array<XMotionRow, 6> Dasher(std::span<const XScriptEvent> dash, int iWave, int iFrame) {
    return {Row(5, kJump),
            Row(7, kShake),
            Row(8, kJump),
            XMotionRow{10, S::S, {{67, 0}, {iWave, iFrame}}, dash},
            XMotionRow{11, S::D, {{18, 5}}, kDashStep},
            Row(28, kBackWalk)};
}
constexpr auto kMotions27 = Dasher(kDash27, 69, 3);
constexpr auto kMotions28 = Dasher(kDash28, 69, 3);
constexpr auto kMotions29 = Dasher(kDash29, 70, 3);
constexpr auto kMotions30 = Dasher(kDash30, 70, 4);
constexpr XMotionRow kMotions31[] = {
    Row(5, kJump),
    Row(7, kShake),
    Row(8, kJump),
    {10, S::S, {{67, 14}}, kStomp},
    {11, S::None, {{1, 1}, {1, 5}}, kHop},
    Row(28, kBackWalk),
};
constexpr XMotionRow kMotions32[] = {
    Row(5, kJump), Row(8, kJump), {10, S::S, {{1, 2}}, kRestartAction}, Row(30, kDamp), Row(31, kDamp),
};

constexpr int k132[] = {178}, k133[] = {179}, k134[] = {182}, k135[] = {183}, k136[] = {185}, k137[] = {193};
constexpr XAttackScript kScripts[] = {
    {.iOwnType = 132, .admitted = k132, .bBackWalk = false, .motions = kMotions27},
    {.iOwnType = 133, .admitted = k133, .bBackWalk = false, .motions = kMotions28},
    {.iOwnType = 134, .admitted = k134, .bBackWalk = false, .motions = kMotions29},
    {.iOwnType = 135, .admitted = k135, .bBackWalk = false, .motions = kMotions30},
    {.iOwnType = 136, .admitted = k136, .bBackWalk = false, .motions = kMotions31},
    {.iOwnType = 137, .admitted = k137, .bHitDamping = true, .motions = kMotions32},
};

} // namespace

const XAttackScript* GetEnemyScriptDasher(int iNumber) {
    if (iNumber < 27 || iNumber > 32) return nullptr;
    return &kScripts[iNumber - 27];
}

ENEMY_SCRIPT_MEMBER(SetEnemyAttack27, kScripts[0])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack28, kScripts[1])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack29, kScripts[2])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack30, kScripts[3])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack31, kScripts[4])
ENEMY_SCRIPT_MEMBER(SetEnemyAttack32, kScripts[5])
