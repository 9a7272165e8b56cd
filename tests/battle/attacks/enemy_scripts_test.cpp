// The enemy scripts on the script bench: what each attack makes at which frame (names, offsets, speeds,
// rates, sounds), the counts that follow the frame length, the summoner, the shot chain, the player-side
// copies, and the shared enemy blocks on small fixtures.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXEnemyBlocks.h"
#include "battle/attacks/ScriptBench.h"
#include "battle/core/XBattleWorld.h"

#include <cmath>
#include <cstdlib>

using script_bench::ScriptBench;
using script_bench::XMade;

namespace {

XScriptCtx Ctx(CXPlayer& u) {
    XScriptCtx c{u, u.GetDirect(), u.m_ppTarget[CXPlayer::ID_TARGET_TARGET].As<CXPlayer>(), u.GetMotion()};
    c.iFrame = u.GetFrame();
    c.iTick = u.m_iFrameStepTick;
    c.bFrameEnd = u.IsAnimationFrameEnd() != 0;
    return c;
}

int FirstTick(const std::vector<script_bench::XTrace>& t, int iMotion, int iFrame) {
    for (const script_bench::XTrace& e : t)
        if (e.iMotion == iMotion && e.iFrame == iFrame) return e.iTick;
    return -1;
}

} // namespace

class EnemyScriptTest : public ScriptBench {
protected:
    CXPlayer* Unit(int iType, int iGroup, float x) {
        CXPlayer* u = AddUnit(iType, iGroup, x);
        if (!u) return nullptr;
        Frame();
        u->m_fHP = u->m_fHPMax = 1 << 24;
        u->m_vTransform.x = x;
        return u;
    }
    // An attacker facing a far target, both in the world.
    void Pair(int iType, int iGroup, float fGap = 900) {
        const float s = iGroup == 9 ? -1.0f : 1.0f;
        m_u = Unit(iType, iGroup, 2500);
        m_t = Unit(iGroup == 9 ? 1 : 106, iGroup == 9 ? 10 : 9, 2500 + s * fGap);
        ASSERT_TRUE(m_u && m_t);
        m_u->SetFlip(s > 0 ? 0 : 1);
        m_u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_t;
        m_made.clear();
        m_sounds.clear();
        m_trace.clear();
    }
    // Plays the motion with frames of k ticks (0: the sprite's) until it ends or n frames have run.
    void PlayMotion(int iMotion, int k, int n, int iFrom = 0) {
        m_attacker = CXObjLink(m_u);
        m_u->SetMotion(iMotion);
        m_u->SetFrame(iFrom);
        m_u->ResetAnimationTick();
        m_u->m_fAnimationDelay = 100.0f * static_cast<float>(k);
        for (int i = 0; i < n; ++i) {
            Frame();
            if (m_u->GetMotion() != iMotion) break;
        }
    }
    std::vector<XMade> Made(const char* szClass) const {
        std::vector<XMade> v;
        for (const XMade& m : m_made)
            if (m.strClass == szClass && m.pOwner != m_t) v.push_back(m);
        return v;
    }
    bool Sounded(int iWave, int iTick) const {
        for (const script_bench::XSound& w : m_sounds)
            if (w.iWave == iWave && (iTick < 0 || w.iTick == iTick)) return true;
        return false;
    }
    CXPlayer* m_u = nullptr;
    CXPlayer* m_t = nullptr;
};

// Each script's fixed shots: the frame they leave at, their recipe values and the sound that goes with them.
TEST_F(EnemyScriptTest, ShotsLeaveAtTheirFramesWithTheirRecipes) {
    struct Case {
        int iType, iMotion, iFrame, iCount;
        const char* szName;
        float dx, dy, vx;
        int iRate;
        int64_t iLife;
        int iSound; // -1: none at the shot's tick
    };
    const Case cases[] = {
        {109, 10, 4, 1, "", 110, 110, 40, 1, 40, 0},
        {117, 10, 5, 1, "Enemy12_Shoot01", 270, 100, 25, 1, 40, 0},
        {120, 10, 4, 2, "Enemy15_Shoot01", 160, 20, 20, 2, 60, 51},
        {126, 11, 5, 1, "Enemy21_Shoot02", 170, 55, 25, 1, 40, 0},
        {112, 10, 5, 3, "Enemy07_Shoot01", 260, 50, 25, 3, 60, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.iType);
        Pair(k.iType, 9);
        m_t->m_fHP = 0; // no aim: the shots fly as set
        PlayMotion(k.iMotion, 2, 60);
        const std::vector<XMade> shots = Made("shot");
        ASSERT_EQ(static_cast<int>(shots.size()), k.iCount);
        const XMade& m = shots[0];
        EXPECT_EQ(m.iTick, FirstTick(m_trace, k.iMotion, k.iFrame));
        EXPECT_EQ(m.iType, 426);
        EXPECT_EQ(m.strName, k.szName);
        const float sx = m_u->m_vScale.x;
        EXPECT_NEAR(m.vOffset.x, -k.dx * sx, 0.5f);
        EXPECT_NEAR(m.vOffset.y, -k.dy * sx, 0.5f);
        EXPECT_EQ(m.fHP, static_cast<int64_t>(CXShoot::GetBattleShootRateHP(static_cast<float>(m.fAP), k.iRate)));
        EXPECT_EQ(m.iLife, k.iLife);
        EXPECT_NEAR(m.vSpeed.x, -k.vx, 0.01f);
        if (k.iSound >= 0) {
            EXPECT_TRUE(Sounded(k.iSound, m.iTick));
        }
        if (k.iCount > 1 && k.iType == 120) {
            EXPECT_EQ(shots[1].iTick, FirstTick(m_trace, 10, 6));
        }
        m_u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_t->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

// The counts that follow the frame length: 110's burst at ticks 0 and 2 of frames 4 to 6, 118's spray at
// ticks 0 to 2 of frames 5 to 8, 114's lobbed missiles on every tick of frames 2 to 5.
TEST_F(EnemyScriptTest, ShotCountsFollowTheFrameLength) {
    struct Case {
        int iType, iTicks, iCount;
    };
    const Case cases[] = {{110, 2, 3}, {110, 3, 6}, {118, 2, 8}, {118, 3, 12}, {114, 2, 8}, {114, 3, 12}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.iType << " with " << k.iTicks << "-tick frames");
        std::srand(3);
        Pair(k.iType, 9);
        PlayMotion(10, k.iTicks, 80);
        const std::vector<XMade> shots = Made("shot");
        EXPECT_EQ(static_cast<int>(shots.size()), k.iCount);
        for (const XMade& m : shots) {
            auto* s = m.link.As<CXShoot>();
            if (!s) continue;
            if (k.iType == 110) {
                // Homing, aimed at the live target, standing in the air ahead.
                EXPECT_EQ(s->m_bTrace, 1);
                EXPECT_NE(s->m_ppTarget[CXPlayer::ID_TARGET_MISSILE].Get(), nullptr);
                EXPECT_LE(m.vOffset.x, -50 * m_u->m_vScale.x + 0.5f);
            } else if (k.iType == 114) {
                EXPECT_EQ(m.strName, "Enemy09_Shoot01");
                EXPECT_EQ(s->m_bMissile, 1);
                EXPECT_EQ(s->m_iActiveTick, 30);
            } else {
                EXPECT_EQ(s->m_iHitType, 1);
            }
        }
    }
}

// 119: ten blasts one every four ticks, 150 further each time, until the counter wraps; a later pass of the
// looped frame 8 starts the line again.
TEST_F(EnemyScriptTest, BarragePlacesTenBlastsAndWraps) {
    Pair(119, 9, 1800);
    PlayMotion(10, 2, 120);
    const std::vector<XMade> shots = Made("shot");
    ASSERT_GT(shots.size(), 10u);
    const float sx = m_u->m_vScale.x;
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(shots[i].vOffset.x, -150.0f * static_cast<float>(i + 1) * sx, 0.5f) << i;
        if (i > 0) {
            EXPECT_EQ(shots[i].iTick - shots[i - 1].iTick, 4);
        }
    }
    EXPECT_GT(shots[10].iTick - shots[9].iTick, 4) << "the counter wrapped";
    EXPECT_NEAR(shots[10].vOffset.x, -150.0f * sx, 0.5f);
    EXPECT_EQ(m_trace[static_cast<size_t>(shots[10].iTick - 3 - m_trace.front().iTick)].iFrame, 8);
    EXPECT_TRUE(Sounded(36, -1));
    const std::vector<XMade> fx = Made("fx");
    ASSERT_FALSE(fx.empty());
    EXPECT_EQ(fx[0].strName, "Enemy14_Boom02");
}

// 119 charges through bodies: from frame 8 of its attack it blocks against bodies while none blocks it, until
// frame 16; its stand and walk end it.
TEST_F(EnemyScriptTest, ChargePushesThroughBodiesFromFrame8To16) {
    Pair(119, 9, 1800);
    m_attacker = CXObjLink(m_u);
    m_u->SetMotion(10);
    m_u->SetFrame(0);
    m_u->ResetAnimationTick();
    m_u->m_fAnimationDelay = 200;
    bool bSeen = false;
    for (int i = 0; i < 80 && m_u->GetMotion() == 10; ++i) {
        Frame();
        const int f = m_u->GetFrame();
        if (m_u->GetMotion() != 10 || f == 8 || f == 16) continue; // the switching frames
        EXPECT_EQ(m_u->m_bBodyPass, f > 8 && f < 16 ? 1 : 0) << "frame " << f;
        bSeen |= m_u->m_bBodyPass != 0;
    }
    EXPECT_TRUE(bSeen);
    m_u->m_bBodyPass = 1;
    PlayMotion(1, 2, 2);
    EXPECT_EQ(m_u->m_bBodyPass, 0);
}

// 126 with summon types (a, 0, b): summons at frames 1 and 7 only, eight in all, then its second attack.
TEST_F(EnemyScriptTest, SummonerMakesEightThenSwitchesAttack) {
    Pair(126, 9);
    m_u->m_vSummonType = PVRTVec3(106, 0, 108);
    ASSERT_TRUE(m_u->m_piAttackAction);
    std::vector<int> frames;
    for (int pass = 0; pass < 3; ++pass) {
        m_made.clear();
        m_trace.clear();
        PlayMotion(10, 3, 80);
        for (const XMade& m : m_made)
            if (m.iType == 106 || m.iType == 108) frames.push_back(m_trace[m.iTick - m_trace.front().iTick].iFrame);
    }
    ASSERT_EQ(frames.size(), 8u);
    for (int f : frames)
        EXPECT_TRUE(f == 1 || f == 7) << f;
    EXPECT_EQ(m_u->m_iBossItemDelay, 8);
    EXPECT_EQ(m_u->m_vSummonType.x, 0);
    EXPECT_EQ(m_u->m_piAttackAction[0], 0);
    EXPECT_EQ(m_u->m_piAttackAction[2], 1);
}

// A summon type the factory makes no unit for is skipped but still counts, so the summoner stops.
TEST_F(EnemyScriptTest, SummonOfAnUnknownTypeCountsAndMakesNothing) {
    Pair(126, 9);
    m_u->m_vSummonType = PVRTVec3(9000, 0, 0);
    for (int pass = 0; pass < 3; ++pass)
        PlayMotion(10, 3, 80);
    EXPECT_EQ(m_u->m_iBossItemDelay, 4);
    EXPECT_EQ(m_u->m_vSummonType.x, 0);
    for (const XMade& m : m_made)
        EXPECT_NE(m.strClass, "other");
}

// 112's chain: the front shot homes on the target, each follower on the shot ahead; a follower whose shot
// ahead is gone removes itself, the front shot flies on when its target is lost.
TEST_F(EnemyScriptTest, ChainShotsFollowTheShotAhead) {
    Pair(112, 9, 1200);
    PlayMotion(10, 2, 40);
    const std::vector<XMade> shots = Made("shot");
    ASSERT_EQ(shots.size(), 3u);
    auto* a = shots[0].link.As<CXShoot>();
    auto* b = shots[1].link.As<CXShoot>();
    auto* c = shots[2].link.As<CXShoot>();
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->m_ppTarget[CXPlayer::ID_TARGET_MISSILE].Get(), m_t);
    EXPECT_EQ(a->m_bTraceArrive, 1);
    EXPECT_EQ(b->m_ppTarget[CXPlayer::ID_TARGET_MISSILE].Get(), a);
    EXPECT_EQ(b->GetOwner(), a);
    EXPECT_EQ(c->GetOwner(), b);
    EXPECT_EQ(b->m_bTraceArrive, 0);
    EXPECT_NEAR(c->m_vScale.x, m_u->m_vScale.x * 1.2f - 0.2f, 1e-4f);
    // The target goes: the front flies on.
    m_t->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_NE(shots[0].link.Get(), nullptr) << "the front shot flies on";
    // The front goes: its follower removes itself.
    a->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_EQ(shots[1].link.Get(), nullptr);
}

// A second-kind twin shot that comes down on the ground leaves a ground shot with the power and durability
// it was fired with.
TEST_F(EnemyScriptTest, FallenSecondTwinLeavesAGroundShotWithItsOwnPowerAndDurability) {
    XMade second;
    for (unsigned seed = 1; seed < 50 && !second.link.Get(); ++seed) {
        std::srand(seed);
        Pair(122, 9, 4000);
        PlayMotion(10, 2, 60);
        for (const XMade& m : Made("shot"))
            if (m.strName == "Enemy17_Shoot02" && m.link.Get()) second = m;
    }
    ASSERT_NE(second.link.Get(), nullptr) << "a seed that fires the second kind";
    ASSERT_GT(second.fAP, 0);
    m_made.clear();
    for (int i = 0; i < 200 && second.link.Get(); ++i)
        Frame();
    ASSERT_EQ(second.link.Get(), nullptr) << "the shot came down";
    const XMade* ground = nullptr;
    for (const XMade& m : m_made)
        if (m.strName == "Enemy17_Shoot03") ground = &m;
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->fAP, second.fAP);
    EXPECT_EQ(ground->fHP, second.fHP);
}

// 122's twin shots: one ahead, one behind, each with its launch effect scaled 1.4 across.
TEST_F(EnemyScriptTest, TwinShotsWithLaunchEffects) {
    Pair(122, 9);
    PlayMotion(10, 2, 60);
    const std::vector<XMade> shots = Made("shot");
    ASSERT_EQ(shots.size(), 2u);
    const float sx = m_u->m_vScale.x;
    EXPECT_NEAR(shots[0].vOffset.x, -100 * sx, 0.5f);
    EXPECT_NEAR(shots[1].vOffset.x, 100 * sx, 0.5f);
    EXPECT_EQ(shots[0].iTick, FirstTick(m_trace, 10, 11));
    for (const XMade& m : shots) {
        EXPECT_TRUE(m.strName == "Enemy17_Shoot01" || m.strName == "Enemy17_Shoot02") << m.strName;
        auto* s = m.link.As<CXShoot>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_bHitShoots, 1);
        EXPECT_FLOAT_EQ(s->m_fMinAP, static_cast<float>(s->m_fAP));
        EXPECT_FLOAT_EQ(s->m_fRideHP, static_cast<float>(s->m_fHP));
    }
    int launch = 0;
    for (const XMade& m : m_made)
        if (m.strClass == "fx")
            if (auto* f = m.link.As<CXPlayer>(); f && std::fabs(f->m_vScaleKeep.x - 1.4f) < 1e-4f) ++launch;
    EXPECT_EQ(launch, 2);
}

// The player-side copies fire to their own side; a steered copy does not leap from frame 0 of a jump attack.
TEST_F(EnemyScriptTest, PlayerSideCopies) {
    Pair(34, 10);
    PlayMotion(10, 2, 60);
    const std::vector<XMade> shots = Made("shot");
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots[0].iType, 425);
    EXPECT_EQ(shots[0].strName, "Enemy09_Shoot01");

    for (bool bSteered : {false, true}) {
        SCOPED_TRACE(bSteered);
        Pair(33, 10);
        World().pJoyControl = bSteered ? CXObjLink(m_u) : CXObjLink();
        m_u->OnResetParam();
        m_u->SetMotion(15);
        m_u->SetFrame(0);
        m_u->ResetAnimationTick();
        m_u->SetEnemyAttack17(0);
        EXPECT_EQ(m_u->GetMotion(), bSteered ? 15 : 8);
        World().pJoyControl = CXObjLink();
    }
}

// The type tests: 141 fights as 109; 140 and 150 reach the scripts of 120 and 119 and are refused.
TEST(EnemyGateTest, AdmittedAndRefusedTypes) {
    struct Case {
        int iType;
        bool bRuns;
    };
    for (const Case& k : {Case{141, true}, Case{109, true}, Case{150, false}, Case{140, false}, Case{30, true}}) {
        const CXPlayer::XAttackScriptRow r = CXPlayer::GetAttackScriptRow(k.iType);
        const XAttackScript* s = CXAttackRunner::GetScript(r.iFamily, r.iNumber);
        ASSERT_NE(s, nullptr) << k.iType;
        EXPECT_EQ(CXAttackRunner::IsAdmitted(*s, k.iType, r.iCheck), k.bRuns) << k.iType;
    }
}

class EnemyBlockTest : public EnemyScriptTest {};

// Enemy jump follow-up: a rising jump kick waits, motion 8 always starts 15, a far fall drops the queue,
// without a target the queue starts as soon as the unit falls.
TEST_F(EnemyBlockTest, JumpFollowUp) {
    Pair(106, 9, 90);
    struct Case {
        int iMotion, iQueued, iTick;
        float vy;
        bool bTarget;
        float fGap;
        int iMotionAfter, iQueuedAfter;
    };
    const Case cases[] = {
        {8, 15, 4, -3, true, 80, 8, 15},  // rising with 15 queued: waits even within 100
        {8, 16, 4, 2, true, 80, 15, 0},   // motion 8 starts 15 whatever was queued
        {5, 10, 5, 2, true, 250, 5, 0},   // falling after tick 5 beyond 200: dropped
        {5, 10, 4, 2, true, 250, 10, 0},  // before tick 5 it starts
        {5, 10, 4, 2, false, 0, 10, 0},   // no target: starts on falling
        {5, 10, 4, -2, false, 0, 5, 10},  // no target, still rising: waits
        {5, 10, 2, 2, true, 80, 5, 10},   // nothing before tick 3
    };
    const XScriptEvent jump{.fn = CXEnemyBlocks::Jump};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.iMotion << " q " << k.iQueued << " tick " << k.iTick);
        m_u->SetMotion(k.iMotion);
        m_u->m_iMotionJumpAttack = k.iQueued;
        m_u->m_XMotionDamage.iJumpTick = k.iTick;
        m_u->m_XMotionDamage.vJump.y = k.vy;
        m_u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = k.bTarget ? m_t : nullptr;
        m_t->m_vTransform = PVRTVec3(m_u->m_vTransform.x - k.fGap, m_u->m_vTransform.y, 600);
        XScriptCtx c = Ctx(*m_u);
        jump.fn(c, jump);
        EXPECT_EQ(m_u->GetMotion(), k.iMotionAfter);
        EXPECT_EQ(m_u->m_iMotionJumpAttack, k.iQueuedAfter);
    }
}

// Air-grab follow-up: contact queues the air grab, which starts near the target; a long fall turns it into
// the jump kick.
TEST_F(EnemyBlockTest, AirGrabFollowUpWithContact) {
    Pair(124, 9, 300);
    m_u->m_iBuffUnlock = 1; // every attack may be used
    m_u->m_mapAttackID[15] = m_u->m_mapAttackID[18] = 1;
    const XScriptEvent grab{.fn = CXEnemyBlocks::AirGrabJump, .a = 18, .b = 100};
    auto run = [&](int q, float vy, int iTick, int bContact, float fGap) {
        m_u->SetMotion(8);
        m_u->m_iMotionJumpAttack = q;
        m_u->m_XMotionDamage.vJump.y = vy;
        m_u->m_XMotionDamage.iJumpTick = iTick;
        m_u->m_bAttackTouch1 = bContact;
        m_t->m_vTransform.x = m_u->m_vTransform.x - fGap;
        XScriptCtx c = Ctx(*m_u);
        grab.fn(c, grab);
    };
    run(0, 1, 4, 1, 300);
    EXPECT_EQ(m_u->m_iMotionJumpAttack, 18);
    EXPECT_EQ(m_u->GetMotion(), 8);
    run(0, -1, 4, 1, 300);
    EXPECT_EQ(m_u->m_iMotionJumpAttack, 0) << "no grab while rising";
    run(18, 1, 4, 1, 50);
    EXPECT_EQ(m_u->GetMotion(), 18);
    EXPECT_EQ(m_u->m_iMotionJumpAttack, 0);
    run(18, 1, 6, 0, 50);
    EXPECT_EQ(m_u->m_iMotionJumpAttack, 15);
    m_u->m_iBuffUnlock = 0;
    ASSERT_TRUE(m_u->m_piAttackAction);
    m_u->m_piAttackAction[0] = 0;
    run(0, 1, 4, 1, 300);
    EXPECT_EQ(m_u->m_iMotionJumpAttack, 0) << "an attack that may not be used is not queued";
}

// 106's blow walks to a target beyond 90 and goes on once the walk arrives.
TEST_F(EnemyBlockTest, ApproachWalkArrivalClearsTheMotion) {
    Pair(106, 9, 400);
    m_u->OnResetParam();
    m_u->SetMotion(11);
    m_u->SetFrame(0);
    m_u->ResetAnimationTick();
    m_u->SetEnemyAttack01(0);
    EXPECT_EQ(m_u->GetMotion(), 2);
    EXPECT_EQ(m_u->m_iApproachMotion, 11);
    EXPECT_EQ(m_u->m_fApproachReach, 90);
    EXPECT_LT(m_u->m_vMoveDelta.x, 0);
    m_u->m_fApproachReach = 0;
    m_u->SetMotion(11);
    m_u->ResetAnimationTick();
    m_u->SetEnemyAttack01(0);
    EXPECT_EQ(m_u->GetMotion(), 11);
    EXPECT_EQ(m_u->m_iApproachMotion, 0);
    EXPECT_EQ(m_u->m_bAttackEntry, 1);
}

// 113 loses 30 % of its push-back once, at tick 1 of frame 0, in guards and hit motions; 0 stays 0; 106 has
// no damping.
TEST_F(EnemyBlockTest, KnockBackDampingOnceAtTickOne) {
    struct Case {
        int iType, iMotion;
        float vx;
        float after[3];
    };
    const Case cases[] = {
        {113, 30, 10, {10, 7, 7}},
        {113, 32, 10, {10, 7, 7}},
        {113, 30, 0, {0, 0, 0}},
        {106, 32, 10, {10, 10, 10}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.iType << " motion " << k.iMotion << " vx " << k.vx);
        Pair(k.iType, 9);
        m_u->SetMotion(k.iMotion);
        m_u->SetFrame(0);
        m_u->m_XMotionDamage.vJump.x = k.vx;
        for (int t = 0; t < 3; ++t) {
            m_u->m_iFrameStepTick = t;
            if (k.iType == 113) m_u->SetEnemyAttack08(0);
            else m_u->SetEnemyAttack01(0);
            EXPECT_NEAR(m_u->m_XMotionDamage.vJump.x, k.after[t], 1e-4f) << t;
        }
    }
}

// The voice roll plays its voice at tick 1 of frame 0 with a 5 % chance drawn on every tick.
TEST_F(EnemyBlockTest, VoiceRollWithASeededGenerator) {
    Pair(116, 9);
    const XScriptEvent voice{.fn = CXEnemyBlocks::Voice, .a = 80};
    m_u->SetMotion(10);
    m_u->SetFrame(0);
    m_u->m_iFrameStepTick = 1;
    std::srand(21);
    m_sounds.clear();
    for (int i = 0; i < 2000; ++i) {
        XScriptCtx c = Ctx(*m_u);
        voice.fn(c, voice);
    }
    const size_t n = m_sounds.size();
    EXPECT_GT(n, 60u);
    EXPECT_LT(n, 140u);
    m_u->SetFrame(1);
    m_sounds.clear();
    for (int i = 0; i < 200; ++i) {
        XScriptCtx c = Ctx(*m_u);
        voice.fn(c, voice);
    }
    EXPECT_TRUE(m_sounds.empty()) << "only at tick 1 of frame 0";
}

// 109's grab ends at once on a base or door, a locked target, or one that cannot be grabbed now.
TEST_F(EnemyBlockTest, GrabEndsOnBaseDoorLockedOrUngrabbableTarget) {
    struct Case {
        const char* szWhat;
        int iGroup, bLocked, iTargetMotion;
    };
    const Case cases[] = {
        {"base or door", 7, 0, 1}, {"locked", 9, 1, 1}, {"ungrabbable", 10, 0, 36}, {"grabbable", 10, 0, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.szWhat);
        Pair(109, 9, 400);
        m_t->m_iGroup = k.iGroup;
        m_t->m_bNoGrab = k.bLocked;
        m_t->SetMotion(k.iTargetMotion);
        m_u->OnResetParam();
        m_u->SetMotion(11);
        m_u->SetFrame(0);
        m_u->ResetAnimationTick();
        m_u->SetEnemyAttack04(0);
        EXPECT_EQ(m_u->GetMotion(), std::string(k.szWhat) == "grabbable" ? 2 : 1);
        m_t->m_iGroup = 10;
        m_t->m_bNoGrab = 0;
    }
}

// The guard counter queues 19 only against a target ahead, facing the actor and within the counter's reach.
TEST_F(EnemyBlockTest, GuardCounterOnlyForATargetAheadFacingAndNear) {
    struct Case {
        const char* szWhat;
        float fGap;   // toward the actor's front
        int bSameWay; // the target faces the actor's way
        bool bCounter;
    };
    const Case cases[] = {
        {"ahead and facing", 60, 0, true},
        {"behind", -60, 0, false},
        {"same facing", 60, 1, false},
        {"far", 5000, 0, false},
    };
    const XScriptEvent guard{.fn = CXEnemyBlocks::GuardCounter};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.szWhat);
        Pair(111, 9);
        m_u->m_iBuffUnlock = 1;
        m_u->m_mapAttackID[19] = 1;
        m_t->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_u;
        m_t->m_vTransform.x = m_u->m_vTransform.x - k.fGap;
        m_t->SetFlip(k.bSameWay ? m_u->IsFlip() : (m_u->IsFlip() ? 0 : 1));
        m_t->SetMotion(1);
        m_u->SetMotion(30);
        std::srand(9);
        bool bQueued = false;
        for (int i = 0; i < 300 && !bQueued; ++i) {
            m_u->m_iNextMotion = 0;
            XScriptCtx c = Ctx(*m_u);
            c.bFrameEnd = true;
            guard.fn(c, guard);
            bQueued = m_u->m_iNextMotion == 19;
        }
        EXPECT_EQ(bQueued, k.bCounter);
    }
}

// A living body (138; the machine bodies never jump back) jumps back out of a guard only inside the passed
// 10 % draw and only when no counter was queued.
TEST_F(EnemyBlockTest, JumpBackOnlyInsideThePassedDraw) {
    Pair(138, 9);
    m_u->m_fWeight = 100; // light enough to jump back
    m_t->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_u;
    m_t->m_vTransform.x = m_u->m_vTransform.x - 5000; // out of the counter's reach
    m_t->SetFlip(m_u->IsFlip() ? 0 : 1);
    const XScriptEvent guard{.fn = CXEnemyBlocks::GuardCounter, .a = 1, .b = 1};
    int jumps = 0, queuedJumps = 0;
    std::srand(13);
    for (int i = 0; i < 1000; ++i) {
        const bool bQueued = i % 2 == 1;
        m_u->SetMotion(30);
        m_u->SetFrame(std::max(m_u->m_iFrameCount - 1, 0));
        m_u->m_iNextMotion = bQueued ? 10 : 0;
        XScriptCtx c = Ctx(*m_u);
        c.bFrameEnd = true;
        guard.fn(c, guard);
        if (m_u->GetMotion() == 7) {
            (bQueued ? queuedJumps : jumps) += 1;
            EXPECT_EQ(m_u->m_XMotionDamage.vJump.y, -14);
        }
    }
    EXPECT_EQ(queuedJumps, 0);
    EXPECT_GT(jumps, 20);
    EXPECT_LT(jumps, 85);
}

// 106's holds: motion 13 holds only units, motion 14 holds an object of any group behind itself.
TEST_F(EnemyBlockTest, HoldsInFrontAndBehind) {
    Pair(106, 9, 100);
    m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB] = m_t;
    m_u->SetMotion(14);
    m_u->SetFrame(0);
    m_u->ResetAnimationTick();
    m_t->m_iGroup = 7;
    m_u->SetEnemyAttack01(0);
    EXPECT_EQ(m_t->GetMotion(), 14);
    EXPECT_NEAR(m_t->m_vTransform.z, m_u->m_vTransform.z - 0.001f, 1e-4f);
    m_t->SetMotion(1);
    m_u->SetMotion(13);
    m_u->SetEnemyAttack01(0);
    EXPECT_EQ(m_t->GetMotion(), 1) << "motion 13 holds units only";
    m_t->m_iGroup = 10;
    m_u->SetEnemyAttack01(0);
    EXPECT_EQ(m_t->GetMotion(), 13);
    EXPECT_NEAR(m_t->m_vTransform.z, m_u->m_vTransform.z + 0.001f, 1e-4f);
    EXPECT_EQ(m_t->m_bAnimation, 0);
}

// 109 in costume 4 fires a smaller shot that carries its module 6; an actor with fewer modules gives none.
TEST_F(EnemyBlockTest, CostumeShotCarriesModuleSixOnlyWhenThereIsOne) {
    for (int iModules : {7, 3}) {
        SCOPED_TRACE(iModules);
        Pair(109, 9);
        m_u->ReleaseModule();
        m_u->CreateModule(iModules);
        m_u->m_pXModule[iModules - 1].vSrcPos = PVRTVec2(17, 23);
        m_u->m_iCostumeIndex = 4;
        m_u->SetMotion(10);
        m_u->SetFrame(4);
        m_u->ResetAnimationTick();
        auto& queue = Objects().m_listAddObj;
        const size_t n = queue.size();
        m_u->SetEnemyAttack04(0);
        ASSERT_EQ(queue.size(), n + 1);
        auto* s = dynamic_cast<CXShoot*>(queue.back());
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->m_vScale.x, 0.8f * m_u->m_vScale.x, 1e-4f);
        if (iModules == 7) {
            ASSERT_EQ(s->m_iModuleCount, 1);
            EXPECT_EQ(s->m_pXModule[0].vSrcPos.x, 17);
        } else {
            EXPECT_EQ(s->m_iModuleCount, 0);
        }
    }
}
