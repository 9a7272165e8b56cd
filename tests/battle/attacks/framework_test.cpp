// The runner and the fighter blocks on small fixtures: the entry gate, frame events and loops, the jump
// follow-up, the shot recipe and its aim, the approach walk, the back-off, the hold and the throw.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/ScriptBench.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

using script_bench::ScriptBench;

namespace {

// Count goes into constexpr event tables and cannot capture anything, so it tallies here. The
// count carries over between tests; a test that reads it must set it to zero first.
int g_iCount = 0;
bool Count(XScriptCtx&, const XScriptEvent&) {
    ++g_iCount;
    return true;
}

constexpr int kAdmitted[] = {152, 154};
// With bAlwaysTest set, a check argument of 0 no longer lets a foreign type through: type 16 with
// 0 is refused here, while kWithArgument lets type 2 run with 0. Types outside iOwnType then get
// in only through the admitted list.
constexpr XAttackScript kBare{.iOwnType = 15, .admitted = kAdmitted, .bAlwaysTest = true};
constexpr XAttackScript kWithArgument{.iOwnType = 1};

// The context is a snapshot: motion, frame, tick, frame end and target are read once, at the call.
// Set the unit up first and build the context last, or the block under test works on the old
// state.
XScriptCtx Ctx(CXPlayer& u) {
    XScriptCtx c{u, u.GetDirect(), u.m_ppTarget[CXPlayer::ID_TARGET_TARGET].As<CXPlayer>(), u.GetMotion()};
    c.iFrame = u.GetFrame();
    c.iTick = u.m_iFrameStepTick;
    c.bFrameEnd = u.IsAnimationFrameEnd() != 0;
    return c;
}

} // namespace

// For kWithArgument the check argument decides: type 2 passes with 0 as a borrowed script and
// fails with 1, because 1 asks for the own type. For kBare it makes no difference: 15, 152 and 154
// pass by type, and 16 and 140 fail even with 0.
TEST(ScriptGateTest, OwnAdmittedBorrowedAndRejectedTypes) {
    struct Case {
        const XAttackScript* s;
        int iType, iCheck;
        bool bRuns;
    };
    const Case cases[] = {
        {&kWithArgument, 1, 1, true},  {&kWithArgument, 2, 1, false}, {&kWithArgument, 195, 0, true},
        {&kWithArgument, 2, 0, true},  {&kBare, 15, 0, true},         {&kBare, 152, 0, true},
        {&kBare, 154, 1, true},        {&kBare, 16, 0, false},        {&kBare, 140, 0, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(CXAttackRunner::IsAdmitted(*k.s, k.iType, k.iCheck), k.bRuns) << k.iType << " " << k.iCheck;
}

class ScriptRunnerTest : public ScriptBench {
protected:
    // A unit on the bench, in the world, far from everything.
    CXPlayer* Unit(int iType, int iGroup, float x) {
        // The unit goes through one frame before its values are set. Position is written again
        // afterwards, so a test starts at exactly x whatever that frame did, and the large HP
        // keeps the unit alive through ordinary damage.
        CXPlayer* u = AddUnit(iType, iGroup, x);
        Frame();
        u->m_fHP = u->m_fHPMax = 1 << 20;
        u->m_vTransform.x = x;
        return u;
    }
    // New objects wait in the manager's add list, so a shot can be counted without running a
    // frame. Compare the size before and after a call; the list may already hold entries from
    // earlier steps.
    int Queued() const { return static_cast<int>(m_pField->GetGames()->m_pXObjManager->m_listAddObj.size()); }
};

TEST_F(ScriptRunnerTest, GateOfADispatchedUnit) {
    CXPlayer* u = Unit(195, 9, 3000);
    struct Case {
        int iType, iCheck, bActive;
        bool bStatRow, bShot;
    };
    const Case cases[] = {
        {195, 0, 1, true, true},  // borrowed with 0
        {195, 1, 1, true, false}, // its own test rejects it
        {1, 1, 1, true, true},    // the own type
        {1, 1, 0, true, false},   // inactive
    };
    for (const Case& k : cases) {
        u->m_iType = k.iType;
        u->m_bActive = k.bActive;
        // Motion, frame and tick are rewound for every row, so each call meets the same firing
        // moment and only type, check and active flag differ.
        u->SetMotion(12);
        u->SetFrame(5);
        u->ResetAnimationTick();
        const int n = Queued();
        u->SetPlayerAttack01(k.iCheck);
        EXPECT_EQ(Queued() - n, k.bShot ? 1 : 0) << k.iType << " " << k.iCheck << " " << k.bActive;
    }
    // Without a stat row the dispatch runs no script.
    u->m_iType = 1;
    // The last row left the unit inactive. It has to be active again, or that alone would explain
    // the missing shot and the null stat row would go untested.
    u->m_bActive = 1;
    u->m_pXStatePlayer = nullptr;
    u->SetFrame(5);
    u->ResetAnimationTick();
    // Two counts are compared because an unchanged queue could also mean that a script ran and
    // made nothing; the call counter rules that out.
    const int calls = u->m_iScriptCalls, n = Queued();
    u->OnMoveAnimation();
    EXPECT_EQ(u->m_iScriptCalls, calls);
    EXPECT_EQ(Queued(), n);
}

// The event must fire once per visit to frame 2, not once per tick. With c = 2 the loop adds two
// replays to the first pass: 3 passes of 4 ticks give 12 ticks on the frame but only 3 calls of
// Count.
TEST_F(ScriptRunnerTest, AtFrameEventsFireOncePerPassAndAgainWhenALoopReplaysThem) {
    CXPlayer* u = Unit(1, 10, 3000);
    static constexpr XScriptEvent kEvents[] = {
        {.iFrame = 2, .fn = Count},
        {.fn = CXFighterBlocks::Loop, .a = 1, .b = 3, .c = 2},
    };
    static constexpr XMotionRow kRows[] = {{10, EScriptSetUp::None, {}, kEvents}};
    const XAttackScript script{.iOwnType = 1, .motions = kRows};
    u->SetMotion(10);
    u->SetFrame(0);
    u->ResetAnimationTick();
    u->m_fAnimationDelay = 400; // four ticks a frame
    g_iCount = 0;
    int ticksOnTwo = 0;
    // The cap of 60 ticks ends the test even if the loop never lets go; leaving motion 10 ends it
    // sooner.
    for (int t = 0; t < 60 && u->GetMotion() == 10; ++t) {
        // Counted before Run and OnAnimation, since either may move the unit to another frame
        // within this tick.
        if (u->GetFrame() == 2) ++ticksOnTwo;
        CXAttackRunner::Run(*u, script, 1);
        u->OnAnimation();
        u->IncCurTick();
    }
    EXPECT_EQ(ticksOnTwo, 12); // three passes of four ticks
    EXPECT_EQ(g_iCount, 3);
}

// At the same distance of 250, tick 4 starts the attack under A, while tick 5 drops it under A but
// starts it under B. At tick 2 it is too early to decide: motion 5 goes on and the queued 15 stays
// for a later tick.
TEST_F(ScriptRunnerTest, JumpFollowUpStartsOrDropsTheQueuedAttackAt250) {
    CXPlayer* u = Unit(1, 10, 3000);
    CXPlayer* t = Unit(106, 9, 3250);
    u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = t;
    struct Case {
        const XJumpFollowUp* j;
        int iTick;
        int iMotionAfter;
    };
    const Case cases[] = {
        {&c_JumpFollowUpA, 4, 15}, {&c_JumpFollowUpA, 5, 5}, {&c_JumpFollowUpB, 5, 15}, {&c_JumpFollowUpA, 2, 5}};
    for (const Case& k : cases) {
        u->SetMotion(5);
        // Queued again for each case, because a decided follow-up sets this field to 0.
        u->m_iMotionJumpAttack = 15;
        u->m_XMotionDamage.vJump.y = 2; // falling
        u->m_XMotionDamage.iJumpTick = k.iTick;
        u->m_vTransform.y = CXPlayer::c_fGround - 300;
        // The target sits at the unit's own height, 300 above the ground, so the horizontal gap of
        // 250 is what the cases turn on.
        t->m_vTransform = PVRTVec3(u->m_vTransform.x + 250, u->m_vTransform.y, 600);
        XScriptCtx c = Ctx(*u);
        CXAttackRunner::RunJumpFollowUp(c, *k.j);
        EXPECT_EQ(u->GetMotion(), k.iMotionAfter) << k.j->fDrop << " tick " << k.iTick;
        EXPECT_EQ(u->m_iMotionJumpAttack, k.iTick >= 3 ? 0 : 15);
    }
}

// Runs once per side with everything mirrored: group 10 faces right and makes type 425 in group
// 12, group 9 faces left and makes type 426 in group 11. The target stands 600 in front in both
// cases.
TEST_F(ScriptRunnerTest, ShotRecipeOnBothSidesAndItsAim) {
    for (int g : {10, 9}) {
        SCOPED_TRACE(g);
        CXPlayer* u = Unit(g == 10 ? 20 : 195, g, 3000);
        CXPlayer* t = Unit(106, g == 10 ? 9 : 10, 3000 + (g == 10 ? 600 : -600));
        u->SetFlip(g == 10 ? 0 : 1);
        u->SetMotion(11);
        XShotRow row; // the model volley's values
        row.iAim = 2;
        // A fixed seed makes the draws repeatable. Speed and rise are still checked as ranges, so
        // the test does not depend on the exact numbers the library's rand returns.
        std::srand(11);
        XScriptCtx c = Ctx(*u);
        CXShoot* s = CXAttackRunner::CreateShot(c, row);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_iType, g == 10 ? 425 : 426);
        EXPECT_EQ(s->m_iGroup, g == 10 ? 12 : 11);
        const float sx = u->m_vScale.x;
        EXPECT_NEAR(s->m_vTransform.z, u->m_vTransform.z - 0.15f, 1e-3f);
        const float v = std::fabs(s->m_vMoveDelta.x);
        EXPECT_TRUE(v >= 43 && v <= 49) << v;
        EXPECT_EQ(s->m_vMoveDelta.x > 0, g == 10);
        EXPECT_TRUE(s->m_XMotionDamage.vJump.y <= -5 && s->m_XMotionDamage.vJump.y >= -8);
        // Shot HP is one and a half times its AP with the fraction cut off: an AP of 60 gives 90,
        // an AP of 7 gives 10 and not 10.5.
        EXPECT_EQ(s->m_fHP, static_cast<int64_t>(9.0f * static_cast<float>(s->m_fAP) / 6.0f));
        EXPECT_EQ(s->m_iLifeTick, 40);
        EXPECT_EQ(s->m_iShootMotion, 11);
        EXPECT_EQ(s->GetOwner(), u);
        EXPECT_EQ(s->m_szName, "Hero20_Shoot02");
        EXPECT_NEAR(s->m_fRange, 2000 * sx, 1e-3f);
        EXPECT_EQ(s->m_bCollideBox, 0);

        // Aimed: level flight turned at the target's middle; with a dead target it flies straight.
        row.iRiseRand = 0;
        // Without a rise or its random part, any vertical speed in the next two shots can only
        // come from aiming.
        row.fRise = 0;
        row.iAim = 0;
        t->m_vTransform.y = u->m_vTransform.y - 400;
        // Must come before the new context, which copies the target when it is built.
        u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = t;
        XScriptCtx ca = Ctx(*u);
        CXShoot* a = CXAttackRunner::CreateShot(ca, row);
        ASSERT_NE(a, nullptr);
        EXPECT_LT(a->m_vMoveDelta.y, 0) << "up toward the target";
        // Aiming turns the velocity but must not change its length, so the total speed is held to
        // the same 43 to 49 as the level shot, with a little room for rounding.
        const float speed = std::hypot(a->m_vMoveDelta.x, a->m_vMoveDelta.y);
        EXPECT_TRUE(speed >= 43 && speed <= 49.01f) << speed;
        // The context is reused on purpose: it still points at the target, so CreateShot itself
        // has to look at the HP when it makes the shot.
        t->m_fHP = 0;
        CXShoot* b = CXAttackRunner::CreateShot(ca, row);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->m_vMoveDelta.y, 0);
        t->m_fHP = 1;
    }
}

namespace {
// A speed step that gives the shot a wake tick, as a dormant row's own draws do.
void WakeAtFive(XScriptCtx& c, CXShoot& shot) {
    shot.m_vMoveDelta.x = c.s * 30;
    shot.m_iStartTick = 5;
}
} // namespace

// The families' dormant forms: script shots only sleep when they have a wake tick, the ground burst also
// holds its velocity for the tick, the boss items always wait; a row without its own landing shake keeps
// the new shot's.
TEST_F(ScriptRunnerTest, ShotRecipeDormantFormsAndTheLandingShakeItLeaves) {
    using D = XShotRecipe::EDormant;
    struct Case {
        D eDormant;
        bool bWakeTick;
        int bActive, bEnable;
        float fMoveX, fStartX;
    };
    // Asleep with a wake tick clears only the active flag and keeps 30 as the move speed. Waits
    // with one also disables the shot and moves the 30 to the start speed, leaving 0. Without a
    // wake tick both behave like None, while Always parks its 20 regardless.
    const Case cases[] = {
        {D::None, true, 1, 1, 30, 0},     {D::Asleep, false, 1, 1, 20, 0}, {D::Asleep, true, 0, 1, 30, 0},
        {D::Waits, false, 1, 1, 20, 0},   {D::Waits, true, 0, 0, 0, 30},   {D::Always, false, 0, 0, 0, 20},
    };
    CXPlayer* u = Unit(20, 10, 3000);
    u->SetFlip(0);
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.eDormant) * 10 + k.bWakeTick);
        XScriptCtx c = Ctx(*u);
        CXShoot* s = CXAttackRunner::MakeShot(
            c, {.fSpeed = 20, .fnSpeed = k.bWakeTick ? WakeAtFive : nullptr, .bLandingShake = -1, .eDormant = k.eDormant});
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_bActive, k.bActive);
        EXPECT_EQ(s->m_bEnable, k.bEnable);
        EXPECT_EQ(s->m_vMoveDelta.x, k.fMoveX);
        EXPECT_EQ(s->m_vStartMoveDelta.x, k.fStartX);
        EXPECT_EQ(s->m_bLandingShake, 0) << "a new shot has none";
    }
}

TEST_F(ScriptRunnerTest, ApproachWalkStartsOnlyBeyondTheReachAndNeverBelow90) {
    CXPlayer* u = Unit(1, 10, 3000);
    CXPlayer* t = Unit(106, 9, 3500);
    u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = t;
    const XScriptEvent c90{.fn = CXFighterBlocks::Approach, .a = 90};
    // Returns the block's own answer: true lets the attack go on, false means a walk has taken its
    // place. The reset at the top keeps a walk started by one call from leaking into the next.
    auto run = [&](float fGap, const XScriptEvent& e) {
        u->OnResetParam();
        u->SetMotion(13);
        u->SetFrame(0);
        u->ResetAnimationTick();
        // The target's box is added because the reach is measured to the edge of its body, not to
        // its centre. This way fGap is exactly the distance the block compares: 90 stays, 91
        // walks.
        t->m_vTransform.x = u->m_vTransform.x + fGap + t->GetBoxCollide(-1);
        XScriptCtx c = Ctx(*u);
        return e.fn(c, e);
    };
    EXPECT_TRUE(run(90, c90)) << "exactly at the reach: no walk";
    EXPECT_EQ(u->GetMotion(), 13);
    EXPECT_FALSE(run(91, c90));
    EXPECT_EQ(u->GetMotion(), 2);
    // The walk replaces the motion, so the interrupted attack and its reach are stored on the unit
    // for the way back.
    EXPECT_EQ(u->m_iApproachMotion, 13);
    EXPECT_EQ(u->m_fApproachReach, 90);
    EXPECT_GT(u->m_vMoveDelta.x, 0);
    // The plain walk closes to the motion's attack reach, but never to less than 90.
    const XScriptEvent plain{.fn = CXFighterBlocks::Approach};
    u->m_bToolBoxes = 1;
    EXPECT_FALSE(run(200, plain));
    EXPECT_EQ(u->m_fApproachReach, 90);
    // The walk has brought it here: the attack goes on.
    u->SetMotion(13);
    // There is no reset here: motion 13 is still stored as the approach and the gap is still 200.
    // The block must accept the returning attack by that stored motion, or it would start walking
    // again.
    XScriptCtx c = Ctx(*u);
    EXPECT_TRUE(plain.fn(c, plain));
    EXPECT_EQ(u->m_iApproachMotion, 0);
    EXPECT_EQ(u->m_bAttackEntry, 1);
}

// Of 400 rounds 70 % should back off, about 280, split into some 140 jumps and 140 walks. The
// limits of 100 and 40 lie about four standard deviations out, wide enough for a different random
// sequence.
TEST_F(ScriptRunnerTest, ComboWithNothingInReachBacksOffHalfByJumpHalfByWalk) {
    CXPlayer* u = Unit(1, 10, 3000);
    CXPlayer* t = Unit(106, 9, 3100);
    u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = t;
    static constexpr int kNone[] = {0};
    const XScriptEvent e{.iFrame = 3, .eWhen = EScriptWhen::End, .fn = CXFighterBlocks::Combo, .pList = kNone};
    std::srand(5);
    int jumps = 0, walks = 0, rolls = 0;
    for (int i = 0; i < 400; ++i) {
        // Each round begins from the same motion and positions, so the rounds are independent
        // draws and an earlier jump does not alter the distance.
        u->OnResetParam();
        u->SetMotion(10);
        u->m_vTransform = PVRTVec3(3000, CXPlayer::c_fGround, 600);
        t->m_vTransform.x = 3100; // nearer than five body widths
        XScriptCtx c = Ctx(*u);
        e.fn(c, e);
        if (u->GetMotion() == 9) {
            ++jumps;
            // The target is to the right, so the jump goes left, and negative y is up.
            EXPECT_EQ(u->m_XMotionDamage.vJump.x, -9);
            EXPECT_EQ(u->m_XMotionDamage.vJump.y, -14);
            EXPECT_EQ(u->m_bJumpMove, 1);
        } else if (u->m_iNextMotionLand == 28) {
            ++walks;
        } else {
            ++rolls; // the 30 % without a follow-up
        }
    }
    EXPECT_GT(jumps, 100);
    EXPECT_GT(walks, 100);
    EXPECT_NEAR(jumps + walks, 280, 40);
}

TEST_F(ScriptRunnerTest, HeldUnitKeepsItsFrameInsideItsMotionAndTheThrowClampsItsDepth) {
    CXPlayer* u = Unit(1, 10, 3000);
    CXPlayer* h = Unit(106, 9, 3050);
    u->m_ppTarget[CXPlayer::ID_TARGET_GRAB] = h;
    u->SetMotion(17);
    const XScriptEvent hold{.fn = CXFighterBlocks::Hold, .a = 37, .b = 1};
    // The holder's frame drives the held unit's frame, and 40 probes a holder far into its motion.
    // The result must stay a valid index; with a frame count of 0 the only frame allowed is 0.
    for (int f : {0, 1, 40}) {
        u->SetFrame(f);
        XScriptCtx c = Ctx(*u);
        hold.fn(c, hold);
        EXPECT_EQ(h->GetMotion(), 37);
        EXPECT_GE(h->GetFrame(), 0) << f;
        EXPECT_LT(h->GetFrame(), std::max(h->m_iFrameCount, 1)) << f;
    }
    EXPECT_NEAR(h->m_fGrabDepth, 600, 0.01f) << "saved on the first hold tick";
    EXPECT_EQ(h->m_bAnimation, 0);
    const XScriptEvent toss{.fn = CXFighterBlocks::Throw, .a = 250, .b = 100};
    // Covers both ends of the clamp and its middle: 800 comes down to 700, 600 is kept, 100 goes
    // up to 550.
    for (float fSaved : {800.0f, 600.0f, 100.0f}) {
        // Linked again in each round, since the throw empties the grab slot.
        u->m_ppTarget[CXPlayer::ID_TARGET_GRAB] = h;
        h->m_fGrabDepth = fSaved;
        XScriptCtx c = Ctx(*u);
        toss.fn(c, toss);
        EXPECT_EQ(h->m_vTransform.z, std::clamp(fSaved, 550.0f, 700.0f));
        EXPECT_EQ(h->m_fGrabDepth, 0);
        EXPECT_EQ(h->GetMotion(), 36);
        EXPECT_EQ(h->m_bThrown, 1);
        EXPECT_NEAR(h->m_vTransform.x, u->m_vTransform.x + 250 * u->m_vScale.x, 1e-3f);
        EXPECT_EQ(u->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), nullptr);
    }
}

// CreateFx answers null for a type that is not an effect, so callers have to check before they use
// the result. The same row then succeeds once its type is 619, which shows that the type made the
// difference.
TEST_F(ScriptRunnerTest, ObjectsTheFactoryDoesNotMakeAreSkipped) {
    CXPlayer* u = Unit(1, 10, 3000);
    XFxRow row;
    row.iType = 2; // a unit type: no effect comes back
    XScriptCtx c = Ctx(*u);
    EXPECT_EQ(CXAttackRunner::CreateFx(c, row), nullptr);
    row.iType = 619;
    row.szName = "Fx_Test";
    row.iLife = 30;
    CXFx* fx = CXAttackRunner::CreateFx(c, row);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->m_iDeleteTick, 30);
    EXPECT_EQ(fx->m_szName, "Fx_Test");
}

// Release has to clear both the pointer and the count. Otherwise the second creation could be
// skipped or add to the old three instead of ending at one.
TEST(ObjModulesTest, ReleasedModulesAreMadeAfresh) {
    CXObj o;
    o.CreateModule(3);
    XPartsModule* first = o.m_pXModule;
    ASSERT_NE(first, nullptr);
    o.ReleaseModule();
    EXPECT_EQ(o.m_pXModule, nullptr);
    EXPECT_EQ(o.m_iModuleCount, 0);
    o.CreateModule(1);
    // Not compared with the first pointer, because the allocator may hand out the same address
    // again.
    EXPECT_NE(o.m_pXModule, nullptr);
    EXPECT_EQ(o.m_iModuleCount, 1);
}

TEST_F(ScriptRunnerTest, ClipFlagClearsTheDrawnAttackClipOnAnAttacksFirstTickOnly) {
    CXPlayer* u = Unit(1, 10, 3000);
    CXPlayer* t = Unit(106, 9, 3300);
    static constexpr XMotionRow kRows[] = {{10, EScriptSetUp::S, {}, {}}};
    const XAttackScript script{.iOwnType = 1, .bClipClear = true, .motions = kRows};
    u->SetMotion(10);
    // Frame 1 also starts with a fresh tick and must leave the clip alone, so being at the start
    // of some frame is not enough; only frame 0 clears it.
    for (int f : {1, 0}) {
        u->SetFrame(f);
        u->ResetAnimationTick();
        // Target and clip size are filled again for each frame, so a cleared value can only come
        // from the Run that follows.
        u->m_ppTarget[CXPlayer::ID_TARGET_CLIP] = t;
        u->m_vDrawAttackClip = PVRTVec2(40, 60);
        CXAttackRunner::Run(*u, script, 1);
        EXPECT_EQ(u->m_ppTarget[CXPlayer::ID_TARGET_CLIP].Get() == nullptr, f == 0) << f;
        EXPECT_EQ(u->m_vDrawAttackClip.x == 0, f == 0) << f;
    }
}

TEST(ScriptTablesTest, EverySoundARowNamesIsInThePackage) {
    int sounds = 0;
    // One loop walks both tables: 0 to 139 are the player scripts, 140 to 279 the enemy ones, so k
    // = 150 is enemy script 10.
    for (int k = 0; k < 2 * 140; ++k) {
        const int n = k % 140;
        const XAttackScript* s = CXAttackRunner::GetScript(k < 140 ? CXPlayer::SCRIPT_PLAYER : CXPlayer::SCRIPT_ENEMY, n);
        if (!s) continue;
        for (const XMotionRow& r : s->motions)
            for (const XScriptSound& w : r.sounds) {
                // A negative wave means the entry plays nothing, so there is no file to look for.
                if (w.iWave < 0) continue;
                char name[32];
                // Waves count from 0 and the files from 1, with at least two digits: wave 0 is
                // /wave01.ogg, wave 41 is /wave42.ogg.
                std::snprintf(name, sizeof name, "/wave%02d.ogg", w.iWave + 1);
                EXPECT_TRUE(std::filesystem::exists(testing_support::PackageDir() + name))
                    << "script " << n << " motion " << r.iMotion << " wave " << w.iWave;
                ++sounds;
            }
    }
    // Keeps the test from passing on nothing, as it would if every lookup came back null.
    EXPECT_GT(sounds, 0) << "no script names a sound";
}
