// The brawlers, grabbers, throwers and later close-combat enemies on the script bench, and hero 13 with
// its enemy-side twin: loops by pass, carries and tosses, shots by frame length, drawn modules.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "render/VXSPRITE.h"
#include "battle/attacks/ScriptBench.h"
#include "battle/core/XBattleWorld.h"
#include "render/XPartsModule.h"
#include "support/StageTables.h"

#include <cmath>
#include <cstdlib>
#include <set>

using script_bench::ScriptBench;
using script_bench::XMade;

namespace {

// Every enemy type the first twenty campaign stages produce runs a written script.
TEST(StageEnemyScriptsTest, FirstTwentyStagesFightWithWrittenScripts) {
    std::set<int> types;
    for (int s = 1; s <= 20; ++s)
        for (const XStageCreateInit& r : stage_test::LoadStage(s).Units())
            if (r.iUnitID >= 106) types.insert(r.iUnitID);
    ASSERT_FALSE(types.empty());
    for (int t : types) {
        SCOPED_TRACE(t);
        const CXPlayer::XAttackScriptRow row = CXPlayer::GetAttackScriptRow(t);
        EXPECT_NE(CXPlayer::GetAttackScript(row.iFamily, row.iNumber), nullptr);
        EXPECT_NE(CXAttackRunner::GetScript(row.iFamily, row.iNumber), nullptr);
    }
}

class BrawlerScriptTest : public ScriptBench {
protected:
    CXPlayer* Unit(int iType, int iGroup, float x) {
        CXPlayer* u = AddUnit(iType, iGroup, x);
        if (!u) return nullptr;
        Frame();
        u->m_fHP = u->m_fHPMax = 1 << 24;
        u->m_vTransform.x = x;
        return u;
    }
    // An attacker facing its target at the gap, both in the world; the target of an enemy is hero 01.
    void Pair(int iType, int iGroup, float fGap, int iTarget = 0) {
        const float s = iGroup == 9 ? -1.0f : 1.0f;
        m_u = Unit(iType, iGroup, 2500);
        m_t = Unit(iTarget != 0 ? iTarget : iGroup == 9 ? 1 : 106, iGroup == 9 ? 10 : 9, 2500 + s * fGap);
        ASSERT_TRUE(m_u && m_t);
        m_u->SetFlip(s > 0 ? 0 : 1);
        m_u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_t;
        HoldTarget();
        m_made.clear();
        m_sounds.clear();
        m_trace.clear();
    }
    // Plays the motion from a frame with frames of k ticks until it changes or n frames have run.
    void PlayMotion(int iMotion, int k, int n, int iFrom = 0) {
        m_attacker = CXObjLink(m_u);
        m_u->SetMotion(iMotion);
        m_u->SetFrame(iFrom);
        m_u->ResetAnimationTick();
        m_u->m_fAnimationDelay = 100.0f * static_cast<float>(k);
        for (int i = 0; i < n; ++i) {
            HoldTarget();
            Frame();
            if (m_u->GetMotion() != iMotion) break;
        }
    }
    // The target starts no attacks of its own (every one counts as just used, a counter is called off).
    void HoldTarget() {
        if (m_t && m_bPinTarget) {
            // Stands where it was put: no step back, jump or knock-back takes it out of reach.
            m_t->m_vTransform.x = m_fPinX;
            m_t->m_vTransform.y = m_fPinY;
            m_t->m_vMoveDelta = PVRTVec3();
            if (m_t->GetMotion() != 1) m_t->SetMotion(1);
        }
        if (!m_t || !m_t->m_piAttackAction) return;
        for (int i = 0; i < m_t->m_iAttackActionCount; ++i)
            m_t->m_piAttackAction[2 * i + 1] = 1;
        if (m_t->IsAnimationAttack(-1)) m_t->SetMotion(1);
    }
    // How many times the traced motion entered a frame.
    int Passes(int iMotion, int iFrame) const {
        int n = 0;
        for (size_t i = 0; i < m_trace.size(); ++i)
            if (m_trace[i].iMotion == iMotion && m_trace[i].iFrame == iFrame &&
                (i == 0 || m_trace[i - 1].iFrame != iFrame || m_trace[i - 1].iMotion != iMotion))
                ++n;
        return n;
    }
    std::vector<XMade> Made(const char* szClass, const char* szName = nullptr) const {
        std::vector<XMade> v;
        for (const XMade& m : m_made)
            if (m.strClass == szClass && m.pOwner != m_t && (!szName || m.strName == szName)) v.push_back(m);
        return v;
    }
    // Puts the target into the attacker's grab slot, as a connected grab does.
    void Grab() {
        m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB] = m_t;
        m_t->m_fGrabDepth = 0;
    }
    CXPlayer* m_u = nullptr;
    CXPlayer* m_t = nullptr;
    bool m_bPinTarget = false;
    float m_fPinX = 0, m_fPinY = 0;
};

// 125 shakes its victim through frames 2 to 5 three times, then tosses it in motion 44 without a hit.
TEST_F(BrawlerScriptTest, ShakeLoopsThreeTimesThenTossesWithoutAHit) {
    Pair(125, 9, 80);
    Grab();
    m_t->m_vTransform.z = 900; // grabbed outside the depth band
    const int64_t hp = m_t->m_fHP;
    int iPose = -1;
    m_attacker = CXObjLink(m_u);
    m_u->SetMotion(11);
    m_u->SetFrame(1);
    m_u->ResetAnimationTick();
    m_u->m_fAnimationDelay = 100;
    for (int i = 0; i < 40 && m_u->GetMotion() == 11 && m_u->GetFrame() <= 5; ++i) {
        Frame();
        // After the frame the script has placed the victim for frame 4 or 5: both hold it in frame 1.
        if (m_u->GetFrame() == 5 && m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get()) iPose = m_t->GetFrame();
        if (m_u->GetFrame() >= 1 && m_u->GetFrame() <= 5) {
            EXPECT_NE(m_t->IsFlip(), m_u->IsFlip()) << "the carried victim faces away";
            EXPECT_EQ(m_t->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), m_u);
        }
    }
    for (int i = 0; i < 6 && m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(); ++i)
        Frame();
    EXPECT_EQ(Passes(11, 2), 3);
    EXPECT_EQ(iPose, 1) << "frames 4 and 5 hold the victim in frame 1 of its motion 33";
    EXPECT_EQ(m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), nullptr);
    EXPECT_EQ(m_t->m_fHP, hp) << "the toss does no damage";
    EXPECT_LE(m_t->m_vTransform.z, 700);
    EXPECT_EQ(m_t->m_fGrabDepth, 0);
}

// The toss itself: motion 44, the flight away from the thrower, and no hit message.
TEST_F(BrawlerScriptTest, TossSendsNoHit) {
    Pair(125, 9, 80);
    Grab();
    m_u->SetMotion(11);
    m_u->SetFrame(6);
    m_u->ResetAnimationTick();
    const int hits = m_t->m_XMotionDamage.iHitCount;
    m_u->SetEnemyAttack20(1);
    EXPECT_EQ(m_t->GetMotion(), 44);
    EXPECT_FLOAT_EQ(m_t->m_XMotionDamage.vJump.x, -7);
    EXPECT_FLOAT_EQ(m_t->m_XMotionDamage.vJump.y, -12);
    EXPECT_EQ(m_t->m_bJumpMove, 1);
    EXPECT_EQ(m_t->m_XMotionDamage.iHitCount, hits);
    EXPECT_EQ(m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), nullptr);
}

// 125 and 145 give up their grab on a base, a locked or an ungrabbable target, and grab nothing without
// a victim by the end of frame 0.
TEST_F(BrawlerScriptTest, GrabsRefusedOnBasesLockedOrUngrabbableTargets) {
    struct Case {
        int iType;
        int iGroup;       // target's group (7: a base)
        bool bLocked;
    };
    const Case cases[] = {{125, 7, false}, {125, 10, true}, {145, 7, false}, {145, 10, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.iType << " group " << k.iGroup << " locked " << k.bLocked);
        Pair(k.iType, 9, 60);
        m_u->OnResetParam();
        m_t->m_bNoGrab = k.bLocked ? 1 : 0;
        const int g = m_t->m_iGroup;
        m_t->m_iGroup = k.iGroup;
        m_u->SetMotion(k.iType == 125 ? 11 : 10);
        m_u->SetFrame(0);
        m_u->ResetAnimationTick();
        if (k.iType == 125) m_u->SetEnemyAttack20(1);
        else m_u->SetEnemyAttack40(1);
        m_t->m_iGroup = g;
        EXPECT_EQ(m_u->GetMotion(), 1);
    }
}

// 145 beats its victim nine times (three passes of frames 3 to 8) and tosses it at frame 9 into the band.
TEST_F(BrawlerScriptTest, BeatingNineBlowsThenToss) {
    Pair(145, 9, 60);
    Grab();
    m_t->m_vTransform.z = 300;
    int iBlows = 0;
    int64_t hp = m_t->m_fHP;
    m_attacker = CXObjLink(m_u);
    m_u->SetMotion(10);
    m_u->SetFrame(1);
    m_u->ResetAnimationTick();
    // The held victim also meets the actor's attack boxes, so it takes at least the beating's nine blows.
    for (int i = 0; i < 200 && m_u->GetMotion() == 10 && m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(); ++i) {
        Frame();
        if (m_t->m_fHP < hp) ++iBlows;
        hp = m_t->m_fHP;
    }
    EXPECT_GE(iBlows, 9);
    EXPECT_EQ(Passes(10, 3), 3);
    EXPECT_EQ(m_t->GetMotion(), 7);
    EXPECT_GE(m_t->m_vTransform.z, 550);
    EXPECT_FLOAT_EQ(m_t->m_XMotionDamage.vJump.x, -7);
}

// 146's ground particles are made once per pass of frame 5, whatever that frame's length.
TEST_F(BrawlerScriptTest, GroundStrikeParticlesOncePerPass) {
    Pair(146, 9, 900);
    PlayMotion(10, 3, 60);
    std::set<int> ticks;
    const int first = [&] {
        for (const script_bench::XTrace& t : m_trace)
            if (t.iMotion == 10 && t.iFrame == 5) return t.iTick;
        return -1;
    }();
    ASSERT_GE(first, 0);
    for (const XMade& m : m_made)
        if (m.strClass == "fx" && m.iTick >= first && m.iTick < first + 3) ticks.insert(m.iTick);
    EXPECT_EQ(ticks, std::set<int>{first});
}

// 149's sparks: two a frame over frames 9 to 14 when those frames last two ticks or more, one when they
// last one; each stays where it is made, ahead of and above the unit, in one of seven draw modes.
TEST_F(BrawlerScriptTest, SparksPerFrameLengthAndFacing) {
    struct Case {
        int k, iSparks;
    };
    for (const Case& c : {Case{1, 6}, Case{2, 12}, Case{3, 12}}) {
        SCOPED_TRACE(c.k);
        Pair(149, 9, 900);
        std::srand(3);
        PlayMotion(10, c.k, 120);
        const std::vector<XMade> shots = Made("shot");
        EXPECT_EQ(static_cast<int>(shots.size()), c.iSparks);
        int back = 0;
        for (const XMade& m : shots) {
            EXPECT_LE(m.vOffset.x, -20); // ahead of a unit facing -x
            EXPECT_GE(m.vOffset.x, -200);
            EXPECT_LT(m.vOffset.y, -100);
            EXPECT_EQ(m.vMove.x, 0);
            if (auto* p = m.link.As<CXShoot>()) {
                EXPECT_GE(p->m_XRenderDESC.iBlend, 11);
                EXPECT_LE(p->m_XRenderDESC.iBlend, 17);
                if (p->IsFlip() != m_u->IsFlip()) ++back;
            }
        }
        if (c.iSparks == 12) {
            EXPECT_GT(back, 0);
        }
    }
}

// 156's shot wears the thrower's last module only when the thrower has 12 or 13 of them; 157's two shots
// part in depth and wear the seventeenth module when there is one.
TEST_F(BrawlerScriptTest, ThrownShotsWearAModuleOnlyWhenThereIsOne) {
    struct Case {
        int iType, iModules, iShots;
        bool bWears;
    };
    const Case cases[] = {
        {156, 11, 1, false}, {156, 12, 1, true}, {156, 13, 1, true}, {156, 14, 1, false},
        {157, 16, 2, false}, {157, 17, 2, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.iType << " with " << k.iModules);
        Pair(k.iType, 9, 900);
        m_u->ReleaseModule();
        m_u->CreateModule(k.iModules);
        ASSERT_TRUE(m_u->m_pXModule);
        const int iWorn = k.iType == 156 ? k.iModules - 1 : 16;
        if (iWorn < k.iModules) m_u->m_pXModule[iWorn].vSrcPos = PVRTVec2(31, 47);
        PlayMotion(10, 1, 40);
        const std::vector<XMade> shots = Made("shot");
        ASSERT_EQ(static_cast<int>(shots.size()), k.iShots);
        for (const XMade& m : shots) {
            auto* p = m.link.As<CXShoot>();
            ASSERT_TRUE(p);
            EXPECT_EQ(p->m_iModuleCount, k.bWears ? 1 : 0);
            if (k.bWears && p->m_pXModule) {
                EXPECT_FLOAT_EQ(p->m_pXModule[0].vSrcPos.x, 31);
            }
            EXPECT_TRUE(m.vMove.y == 0 || m.vMove.y == -0.5f);
        }
        if (k.iShots == 2) {
            EXPECT_FLOAT_EQ(shots[0].vMove.z, -1);
            EXPECT_FLOAT_EQ(shots[1].vMove.z, 1);
            EXPECT_EQ(shots[0].strName, "Enemy51_Shoot01");
        }
    }
}

// 147 is invincible from a run until it next stands, through an attack in between.
TEST_F(BrawlerScriptTest, RunnerInvincibleFromRunUntilItStands) {
    Pair(147, 9, 900);
    m_u->SetMotion(3);
    m_u->SetFrame(0);
    m_u->ResetAnimationTick();
    m_u->SetEnemyAttack42(1);
    EXPECT_EQ(m_u->m_iInvincible, 1);
    m_u->SetMotion(10);
    m_u->SetEnemyAttack42(1);
    EXPECT_EQ(m_u->m_iInvincible, 1);
    m_u->SetMotion(1);
    m_u->SetEnemyAttack42(1);
    EXPECT_EQ(m_u->m_iInvincible, 0);
}

// 170 repeats frames 0 to 3 while the target stays within 1.6 times the reach: nine passes in all (its
// blows' push-back stays inside that range).
TEST_F(BrawlerScriptTest, LoopWhileTheTargetStaysNear) {
    Pair(170, 9, 60);
    m_bPinTarget = true;
    m_fPinX = m_t->m_vTransform.x;
    m_fPinY = m_t->m_vTransform.y;
    PlayMotion(10, 0, 400);
    EXPECT_EQ(Passes(10, 0), 9);
}

// 210 (and hero 44 with argument 0) bounds three passes of frames 0 to 9 and rises only on the middle one
// (the pass whose count is odd).
TEST_F(BrawlerScriptTest, BoundingRunRisesOnTheMiddlePass) {
    Pair(210, 9, 900);
    PlayMotion(10, 0, 400);
    EXPECT_EQ(Passes(10, 0), 3);
    for (int n : {2, 1, 0}) {
        m_u->SetMotion(10);
        m_u->SetFrame(4);
        m_u->ResetAnimationTick();
        m_u->m_iAttackLoopCount = n;
        m_u->SetEnemyAttack105(0);
        EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.y, n == 1 ? -7.0f : 1.0f) << n;
        EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.x, -10) << n;
    }
}

// 244's smash makes three debris pieces on each tick of frame 7.
TEST_F(BrawlerScriptTest, SmashDebrisOnEveryTickOfFrameSeven) {
    for (int k : {1, 3}) {
        SCOPED_TRACE(k);
        Pair(244, 9, 900);
        PlayMotion(10, k, 80);
        EXPECT_EQ(static_cast<int>(Made("fx", "Enemy27_Boom01").size()), 3 * k);
    }
}

// Each debris piece spins by a turn of -30 to 29 a tick; one that rolls no turn is drawn turned toward its
// flight instead. A frame 7 of 100 ticks makes 300 pieces, about five of them without a turn.
TEST_F(BrawlerScriptTest, SmashDebrisWithoutATurnFacesItsFlight) {
    Pair(244, 9, 900);
    PlayMotion(10, 100, 100, 7);
    const std::vector<XMade> debris = Made("fx", "Enemy27_Boom01");
    ASSERT_EQ(debris.size(), 300u);
    int still = 0;
    for (const XMade& d : debris) {
        EXPECT_GE(d.vSpin.z, -30);
        EXPECT_LE(d.vSpin.z, 29);
        EXPECT_EQ(d.bTurnsWithFlight, d.vSpin.z == 0 ? 1 : 0) << d.vSpin.z;
        still += d.vSpin.z == 0 ? 1 : 0;
    }
    EXPECT_GT(still, 0);
}

// 163's leap holds frame 7 (the motion shortened to 8 frames) until the landing gives it back.
TEST_F(BrawlerScriptTest, LeapHoldsFrameSevenUntilLanding) {
    Pair(163, 9, 900);
    m_u->SetMotion(10);
    m_u->SetFrame(7);
    m_u->ResetAnimationTick();
    m_u->m_iAttackHoldTick = 0;
    m_u->SetEnemyAttack58(1);
    EXPECT_EQ(m_u->m_iFrameCount, 8);
    EXPECT_EQ(m_u->m_iAttackHoldTick, 1);
    EXPECT_EQ(m_u->m_bAttackEntry, 1);
}

// Hero 13's whirl: frames 4 to 11 loop until the dash has gone 600 (25 a tick) or 61 ticks, then it leaps
// back; it aborts at frame 4 when its target lies in motion 36.
TEST_F(BrawlerScriptTest, WhirlEndsByDistanceAndAbortsOnALyingTarget) {
    Pair(13, 10, 2000, 106);
    PlayMotion(12, 1, 200);
    EXPECT_EQ(m_u->GetMotion(), 7) << "leaps back";
    EXPECT_GT(Passes(12, 4), 1);
    EXPECT_GE(std::fabs(m_u->m_vTransform.x - 2500), 600);
    EXPECT_EQ(m_u->m_iModuleCount, 0);

    Pair(13, 10, 100, 106);
    m_t->SetMotion(36);
    m_u->SetMotion(12);
    m_u->SetFrame(4);
    m_u->ResetAnimationTick();
    m_u->SetPlayerAttack13(1);
    EXPECT_EQ(m_u->GetMotion(), 1);
}

// Hit kinds 7 and 8 during the whirl give the hero a fresh one-module array (111, 670).
TEST_F(BrawlerScriptTest, WhirlHitKindsMakeTheModuleAgain) {
    Pair(13, 10, 2000, 106);
    m_u->SetMotion(12);
    m_u->SetFrame(5);
    m_u->ResetAnimationTick();
    m_u->CreateModule(4);
    for (int k : {7, 8, 7}) {
        m_u->m_XMotionDamage.iJumpState = k;
        m_u->SetPlayerAttack13(1);
        ASSERT_EQ(m_u->m_iModuleCount, 1);
        ASSERT_TRUE(m_u->m_pXModule);
        EXPECT_FLOAT_EQ(m_u->m_pXModule[0].vSrcPos.x, 111);
        EXPECT_FLOAT_EQ(m_u->m_pXModule[0].vSrcPos.y, 670);
    }
    m_u->m_XMotionDamage.iJumpState = 6;
    m_u->SetPlayerAttack13(1);
    EXPECT_EQ(m_u->m_iModuleCount, 0);
}

// Hero 13 does nothing in motions 1, 2 and 31; its jump slam jumps even when steered while its jump kick
// does not; 127 plays the same steps with its own sounds.
TEST_F(BrawlerScriptTest, HeroThirteenMotionsAndItsEnemyTwin) {
    Pair(13, 10, 300, 106);
    for (int m : {1, 2, 31}) {
        m_u->SetMotion(m);
        m_u->ResetAnimationTick();
        const PVRTVec3 v = m_u->m_vMoveDelta;
        m_u->SetPlayerAttack13(1);
        EXPECT_EQ(m_u->GetMotion(), m) << m;
        EXPECT_EQ(m_u->m_vMoveDelta.x, v.x) << m;
    }
    World().pJoyControl = m_u;
    for (int m : {11, 15}) {
        m_u->OnResetParam();
        m_u->SetMotion(m);
        m_u->SetFrame(0);
        m_u->ResetAnimationTick();
        m_u->SetPlayerAttack13(1);
        EXPECT_EQ(m_u->GetMotion(), m == 11 ? 8 : 15) << m;
    }
    World().pJoyControl.Reset();

    auto sounds = [&](int iType, int iGroup) {
        // The units of the pair before leave: hit by the new pair, they would react and play their own sounds.
        for (CXPlayer* p : {m_u, m_t})
            p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
        Pair(iType, iGroup, 50, iGroup == 9 ? 1 : 106);
        PlayMotion(10, 0, 60);
        std::set<int> w;
        for (const script_bench::XSound& s : m_sounds) w.insert(s.iWave);
        return w;
    };
    EXPECT_TRUE(sounds(13, 10).count(15));
    const std::set<int> enemy = sounds(127, 9);
    EXPECT_FALSE(enemy.count(15));
    EXPECT_TRUE(enemy.count(0));
}

} // namespace

namespace {

// 123 carries its victim behind itself, facing away, in the six poses of frames 8 to 13; a taller victim is
// lifted less; without a victim at frame 9 it stands again on its hover line.
TEST_F(BrawlerScriptTest, DiverCarriesInSixPosesAndHoversWithoutAVictim) {
    Pair(123, 9, 80);
    const float h0 = m_t->m_vCollide.y;
    for (int f = 8; f <= 13; ++f) {
        SCOPED_TRACE(f);
        float y[2];
        for (int k = 0; k < 2; ++k) {
            Grab();
            m_t->m_vCollide.y = h0 + 60.0f * static_cast<float>(k);
            m_u->SetMotion(11);
            m_u->SetFrame(f);
            m_u->ResetAnimationTick();
            m_u->SetEnemyAttack18(1);
            y[k] = m_t->m_vTransform.y;
            EXPECT_LT(m_t->m_vTransform.z, m_u->m_vTransform.z) << "drawn behind";
            EXPECT_NE(m_t->IsFlip(), m_u->IsFlip()) << "faces away";
            EXPECT_EQ(m_t->GetMotion(), f <= 10 ? 32 : 33);
            EXPECT_LT(m_t->m_vTransform.x, m_u->m_vTransform.x) << "ahead of a unit facing -x";
        }
        EXPECT_FLOAT_EQ(y[1] - y[0], 60 * m_u->m_vScale.x) << "a taller victim is lifted less";
    }
    m_t->m_vCollide.y = h0;
    m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Reset();
    m_u->m_fAirSaved = 150;
    m_u->SetMotion(11);
    m_u->SetFrame(9);
    m_u->ResetAnimationTick();
    m_u->SetEnemyAttack18(1);
    EXPECT_EQ(m_u->GetMotion(), 1);
    EXPECT_EQ(m_u->m_iFly, 1);
    EXPECT_FLOAT_EQ(m_u->m_fAir, 150);
}

} // namespace
