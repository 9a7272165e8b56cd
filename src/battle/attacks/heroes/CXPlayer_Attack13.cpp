// Hero 13, the whirl fighter (also type 45), and its enemy-side twin 127: a strike, a jump slam, a long
// whirling dash, two jump kicks and a low kick. The two differ only in their sounds and the whirl's dodge.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXEnemyBlocks.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/enemies/XEnemyScripts.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"
#include "render/XPartsModule.h"

#include <algorithm>

namespace {

using R = CXAttackRunner;
using B = CXFighterBlocks;
using E = CXEnemyBlocks;
using W = EScriptWhen;
using S = EScriptSetUp;

// ---- jump blocks of its own
void StartQueued(CXPlayer& u) {
    // The number is read before it is cleared; cleared first, the queued attack would be lost. The
    // 0 left behind keeps it from starting a second time.
    u.SetMotion(u.m_iMotionJumpAttack);
    u.m_iMotionJumpAttack = 0;
}

bool Jump5(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const XMotionDamage& d = u.m_XMotionDamage;
    int& q = u.m_iMotionJumpAttack;
    if (d.iJumpTick < 3) return true;
    const float dist = E::TargetDistance(c);
    if (c.pTarget && q != 0 && dist < 200) {
        StartQueued(u);
        return true;
    }
    // Down is positive, so the attack waits through the rise and the top of the jump; only a near
    // target gets it earlier. Tick 3 waits even when the fall has begun.
    if (d.vJump.y <= 0 || d.iJumpTick == 3) return true;
    // From tick 5 on, a target beyond 200 cancels the attack. At exactly 200 neither distance test
    // holds, so the attack starts below, as it does with no target.
    if (c.pTarget && d.iJumpTick >= 5 && dist > 200) {
        q = 0;
        return true;
    }
    if (q != 0) StartQueued(u);
    return true;
}

bool Jump8(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const XMotionDamage& d = u.m_XMotionDamage;
    int& q = u.m_iMotionJumpAttack;
    // Kicks 15 and 16 wait out the rise even when the target is near. Other queued attacks can
    // start from tick 3.
    if (d.iJumpTick < 3 || (d.vJump.y < 0 && (q == 15 || q == 16))) return true;
    const float dist = E::TargetDistance(c);
    // A steered fighter needs a target here but no closeness: with the target at 500 its attack
    // starts at once, while an unsteered one goes on to the tests below.
    if (c.pTarget && q != 0 && (dist < 200 || u.IsControlPlayer())) {
        StartQueued(u);
        return true;
    }
    if (d.vJump.y <= 0) return true;
    if (c.pTarget && d.iJumpTick > 4 && dist > 200) {
        q = 0;
        return true;
    }
    if (q != 0) StartQueued(u);
    return true;
}

// Sound 15 at frame a with no second copy and 0.7 of the effect volume.
constexpr XScriptEvent Soft(int iFrame) {
    return {.iFrame = iFrame, .fn = E::Sound, .a = 15, .b = static_cast<float>(iFrame), .c = 0, .d = 0.7f};
}

// ---- 10 strike, 30 guard: now and then a counter at a frame end
constexpr int kCounter11[] = {11, 0};
constexpr int kCounter10[] = {10, 0};

// ---- 11 jump slam
bool SlamStart(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    // The mark 11 tells two entries apart. With it, the mark is used up and the slam plays on;
    // without it, the fighter is put into jump motion 8 with 11 stored, and false stops the slam
    // for this tick.
    if (u.m_iMotionJumpAttack == 11) {
        u.m_iMotionJumpAttack = 0;
        return true;
    }
    u.OnResetParam();
    u.m_fMoveStartX = u.m_vTransform.x;
    u.m_iMotionJumpAttack = 11;
    u.m_iAttackPause = 0;
    u.SetMotion(8);
    u.m_XMotionDamage.vJump.x = 10 * c.s;
    u.m_XMotionDamage.vJump.y = -22;
    return false;
}
bool SlamFall(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    // Frames count from 0, so a count of 4 makes frame 3 the last one and the pose holds during
    // the fall.
    if (c.iFrame == 3 && c.iTick == 0) u.m_iFrameCount = 4;
    // The margin grows with the body: a collide height of 100 gives -70. Once the test fails, the
    // air counts are cleared and motion 5 takes over.
    if (!u.IsJumpingAir(-0.7f * u.m_vCollide.y)) {
        u.m_iFrameStep = 1;
        u.m_iAirCount = u.m_iAirCountLast = 0;
        u.SetMotion(5);
    }
    return true;
}
bool SlamLand(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    // While the fighter still rises, a count of 6 keeps frame 5 as the last. After that, a frame
    // end with an air count left clears it and opens frame 6; a frame end with none left releases
    // the rest of the motion.
    if (u.m_XMotionDamage.vJump.y < 0) {
        u.m_iFrameCount = 6;
    } else if (c.bFrameEnd) {
        if (u.m_iAirCountLast != 0) {
            u.m_iAirCountLast = 0;
            u.m_iFrameCount = 7;
        } else {
            u.SetAnimationFullFrameNext();
        }
    }
    return true;
}
bool FlyWithJump(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_vMoveDelta = c.u.m_XMotionDamage.vJump;
    return true;
}
constexpr XScriptEvent kSlam[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = SlamStart},
    {.iFrame = 2, .eWhen = W::Every, .fn = SlamFall},
    {.iFrame = 3, .eWhen = W::Every, .fn = SlamFall},
    {.iFrame = 5, .eWhen = W::Every, .fn = SlamLand},
    {.eWhen = W::Every, .fn = FlyWithJump},
};

// ---- 12 whirl: frames 4 to 11 loop up to thirty times while the dash lasts
template <int kDodge>
bool Whirl(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const int f = c.iFrame;
    const bool bFirst = c.iTick == 0;
    u.m_vMoveDelta.z = 0;
    if (f == 0 && bFirst) u.m_fMoveStartX = 0;
    // No delay on the loop frames, so each lasts one tick and a pass from 4 to 11 takes eight.
    if (f >= 4 && f <= 11) u.m_fMotionDelay = 0;
    if (f == 4) {
        if (bFirst && !CXHeroSteps::DashStart(c, kDodge, true, true)) return false;
        if (u.m_iNextMotion == 0) {
            // A count of 0 means a fresh loop and becomes 30; later passes take one off, 30, 29
            // and so on down to 0. A pending next motion freezes the count.
            int& n = u.m_iAttackLoopCount;
            n = n == 0 ? 30 : std::max(n - 1, 0);
        }
    }
    // A step of -7 from frame 11 leads back to frame 4. When the count has reached 0 there is no
    // step back, and the motion runs on past the loop.
    if (f == 11 && bFirst) {
        if (u.m_iAttackLoopCount > 0)
            u.m_iFrameStepOnce = -7;
        else
            u.m_iAttackLoopCount = 30;
    }
    // This is the plain dash speed; jump states 6, 7 and 8 below replace it, so it must be set
    // first.
    u.m_vMoveDelta.x = (f >= 4 ? 25.0f : 5.0f) * c.s;
    const int k = u.m_XMotionDamage.iJumpState;
    if (k == 7 || k == 8) {
        u.m_vMoveDelta = u.m_XMotionDamage.vJump;
        // The old array goes first, so that the new one is made.
        u.ReleaseModule();
        u.CreateModule(1);
        if (u.m_pXModule) {
            XPartsModule& m = u.m_pXModule[0];
            m.vSrcPos = PVRTVec2(111, 670);
            m.pBitmap = nullptr;
            m.iReserved[0] = 0;
        }
    } else if (k == 6) {
        u.m_vMoveDelta = PVRTVec3();
        u.ReleaseModule();
    } else if (k == 0) {
        // The module is released before the result is tested, so it goes whether the dash
        // continues or ends here.
        const bool bGoesOn = B::DashEnd(c);
        u.ReleaseModule();
        if (!bGoesOn) return false;
    }
    // Counts only once something else has made it nonzero; at 0 it stays 0.
    if (u.m_iChargeTick != 0) ++u.m_iChargeTick;
    return true;
}
// The row without a function only names frame 11 as the loop's last frame.
template <int kDodge>
constexpr XScriptEvent kWhirl[] = {{.eWhen = W::Every, .fn = Whirl<kDodge>}, {.iFrame = 11}};

// ---- 15, 16 jump kicks, 19 low kick
constexpr int kKickTargets[] = {28, 30, 31, 34, 35, 36, 39, 40, 44, 45, 0};
// Without the soft sound the first row is an empty event, so both forms keep the same table
// length.
template <bool bSoft>
constexpr XScriptEvent kJumpKick[] = {
    bSoft ? Soft(2) : XScriptEvent{},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::JumpApproach, .a = 8, .b = 10, .c = -22, .d = 1},
    {.iFrame = 2, .fn = B::Reach, .a = 1, .pList = kKickTargets},
    {.eWhen = W::Every, .fn = E::FollowJump},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
template <bool bSoft>
constexpr XScriptEvent kRisingKick[] = {
    bSoft ? Soft(2) : XScriptEvent{},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::JumpApproach, .a = 4, .b = 0, .c = -22},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
constexpr XScriptEvent kLowKick[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = B::Approach},
    {.eWhen = W::Every, .fn = R::StepAttackAction, .a = 1},
};
template <bool bSoft>
constexpr XScriptEvent kStrike[] = {
    bSoft ? Soft(3) : XScriptEvent{},
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = R::StepUnderUnit},
    {.iFrame = 0, .fn = B::Approach, .a = 70},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
    {.eWhen = W::Every, .fn = B::Counter, .pList = kCounter11},
};
constexpr XScriptEvent kGuard[] = {{.eWhen = W::Every, .fn = B::Counter, .pList = kCounter10}};
constexpr XScriptEvent kJump5[] = {{.eWhen = W::Every, .fn = Jump5}};
constexpr XScriptEvent kJump8[] = {{.eWhen = W::Every, .fn = Jump8}};

// Motions 10, 15 and 16 list no sounds here because their soft forms play sound 15 from the event
// table.
constexpr XMotionRow kHero[] = {
    {5, S::None, {}, kJump5},
    {8, S::None, {}, kJump8},
    {9, S::None, {}, kJump8},
    {10, S::S, {}, kStrike<true>},
    {11, S::D, {{0, 3}, {23, 8}}, kSlam},
    {12, S::D0, {{9, 4}, {9, 8}}, kWhirl<10>},
    {15, S::S, {}, kJumpKick<true>},
    {16, S::S, {}, kRisingKick<true>},
    {19, S::D0, {{11, 1}}, kLowKick},
    {30, S::None, {}, kGuard},
};
// The plain forms of 10, 15 and 16 have no sound event, so their sounds stand in these rows.
constexpr XMotionRow kEnemy[] = {
    {5, S::None, {}, kJump5},
    {8, S::None, {}, kJump8},
    {9, S::None, {}, kJump8},
    {10, S::S, {{0, 2}}, kStrike<false>},
    {11, S::D, {{1, 2}, {1, 5}}, kSlam},
    {12, S::D0, {{9, 4}, {9, 8}}, kWhirl<100>},
    {15, S::S, {{11, 2}}, kJumpKick<false>},
    {16, S::S, {{11, 1}}, kRisingKick<false>},
    {19, S::D0, {{11, 1}}, kLowKick},
    {30, S::None, {}, kGuard},
};

constexpr XAttackScript kScript13{.iOwnType = 13, .motions = kHero};
// The script is numbered 22, but the type it belongs to is 127.
constexpr XAttackScript kScript22{.iOwnType = 127, .motions = kEnemy};

} // namespace

const XAttackScript& GetHeroScript13() {
    return kScript13;
}

const XAttackScript& GetEnemyScript22() {
    return kScript22;
}

void CXPlayer::SetPlayerAttack13(int iCheck) {
    CXAttackRunner::Run(*this, kScript13, iCheck);
}

void CXPlayer::SetEnemyAttack22(int iCheck) {
    CXAttackRunner::Run(*this, kScript22, iCheck);
}
