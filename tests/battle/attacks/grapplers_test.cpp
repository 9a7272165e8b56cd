// Heroes 07 to 12 on the fighter bench: pummels, tumbles and hurls of a held unit, hero 07's dash and the
// rush and flurry loops (AI and steered), hero 09's impact hold, hero 10's second jump and air catch,
// hero 11's knives and hero 12's second jump.
#include "battle/attacks/FighterBench.h"
#include "support/ArenaTest.h"

#include <algorithm>
#include <cmath>

using script_bench::XMade;

namespace {

class GrapplerTest : public script_bench::FighterBench {
protected:
    // Hit-point drops of the target over the frames played with fn.
    template <class Fn> int PlayCountingHits(int iMotion, int n, Fn fn) {
        int64_t hp = m_t->m_fHP;
        int iDrops = 0;
        PlayWith(iMotion, n, [&] {
            if (m_t->m_fHP < hp) ++iDrops;
            hp = m_t->m_fHP;
            fn();
        });
        return iDrops;
    }
    int TicksOn(int iMotion, int iFrame) const {
        int n = 0;
        for (const script_bench::XTrace& t : m_trace)
            if (t.iMotion == iMotion && t.iFrame == iFrame) ++n;
        return n;
    }
};

// ---- Hero 07 ----

// A fresh pummel plays its hit frame 1 seven times; the tumble then sends the unit off facing the holder in
// motion 44 with motion 7 to follow, without a hit.
TEST_F(GrapplerTest, Hero07PummelsSevenTimesThenTumblesTheUnit) {
    struct Case {
        int iMotion, iHeld;
        float dx, dy, vy;
    };
    for (const Case& k : {Case{14, 51, 150, 150, -12}, Case{18, 53, 100, 190, -5}}) {
        SCOPED_TRACE(k.iMotion);
        Pair(7, 60);
        Grab();
        bool bHeld = false, bTumbled = false;
        PVRTVec3 vAt, vJump;
        int iFacing = -1;
        int64_t iHPAtThrow = -1;
        const int iHits = PlayCountingHits(k.iMotion, 300, [&] {
            bHeld = bHeld || m_t->GetMotion() == k.iHeld;
            if (bTumbled || m_t->GetMotion() != 44) return;
            bTumbled = true;
            vAt = m_t->m_vTransform - m_u->m_vTransform;
            vJump = m_t->m_XMotionDamage.vJump;
            iFacing = m_t->IsFlip();
            iHPAtThrow = m_t->m_fHP;
        });
        EXPECT_TRUE(bHeld);
        EXPECT_EQ(Passes(k.iMotion, 1), 7);
        EXPECT_EQ(iHits, 7);
        ASSERT_TRUE(bTumbled);
        const float sx = m_u->m_vScale.x;
        EXPECT_NEAR(vAt.x, k.dx * sx, 30) << "thrown from the holder's offset";
        EXPECT_EQ(iFacing, 1) << "faces the holder";
        EXPECT_EQ(m_t->m_iNextMotionLand, 7);
        EXPECT_FLOAT_EQ(vJump.x, 7);
        EXPECT_FLOAT_EQ(vJump.y, k.vy);
        EXPECT_EQ(m_t->m_fHP, iHPAtThrow) << "the tumble does no damage";
        EXPECT_EQ(m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), nullptr);
        Part();
    }
}

// The dash leaps at frame 2 and runs at 28 a tick until 600 from its start or 61 ticks, then leaps back;
// against a target lying in motion 36 a hero on the ground does not dash at all.
TEST_F(GrapplerTest, Hero07DashEndsByDistanceOrTicksAndIsRefusedAgainstALyingTarget) {
    for (bool bHeldBack : {false, true}) {
        SCOPED_TRACE(bHeldBack ? "held in place" : "free");
        Pair(7, 3000);
        const float x0 = m_u->m_vTransform.x;
        int iTicks = 0;
        PlayWith(12, 200, [&] {
            if (bHeldBack) m_u->m_vTransform.x = x0 + 10;
            ++iTicks;
        });
        EXPECT_EQ(m_u->GetMotion(), 7);
        EXPECT_FLOAT_EQ(m_u->m_XMotionDamage.vJump.x, -1);
        EXPECT_FLOAT_EQ(m_u->m_XMotionDamage.vJump.y, -10);
        if (bHeldBack) {
            EXPECT_GE(m_u->m_iChargeTick, 61);
            EXPECT_LE(m_u->m_iChargeTick, 62);
        } else {
            EXPECT_GT(m_u->m_vTransform.x - x0, 600);
            EXPECT_LT(m_u->m_iChargeTick, 40);
        }
        Part();
    }
    // The leap of frame 2 is the script's upward move on the frame's first tick.
    Pair(7, 3000);
    Start(12, 2);
    m_u->m_fMoveStartX = m_u->m_vTransform.x;
    m_u->SetPlayerAttack07(1);
    EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.y, -70);
    Part();
    // Played through whole frames, the leap lifts the hero off the ground line.
    Pair(7, 3000);
    float fTop = m_u->m_vTransform.y;
    PlayWith(12, 12, [&] { fTop = std::min(fTop, m_u->m_vTransform.y); });
    EXPECT_LT(fTop, CXPlayer::c_fGround - 60) << "the dash rises";
    Part();
    Pair(7, 300);
    m_iPinMotion = 36;
    HoldTarget();
    Play(12, 3);
    EXPECT_EQ(m_u->GetMotion(), 1);
    EXPECT_EQ(m_u->m_iChargeTick, 0);
}

// 07's rush (frames 1 to 6) and 08's flurry (frames 1 to 4): the AI plays every pass against a near target
// and one against a far one; a steered hero plays them all while it holds the attack button and fewer when
// it lets go.
TEST_F(GrapplerTest, RushAndFlurryLoopsForTheAIAndTheSteeredHero) {
    struct Case {
        int iType, iMotion;
        const char* szWho;
        bool bSteered, bHeld, bFar;
        int iPasses;
    };
    const Case cases[] = {
        {7, 13, "AI, near", false, false, false, 7}, {7, 13, "AI, far", false, false, true, 1},
        {7, 13, "steered, held", true, true, false, 7}, {7, 13, "steered, let go", true, false, false, 5},
        {8, 12, "AI, near", false, false, false, 4}, {8, 12, "AI, far", false, false, true, 1},
        {8, 12, "steered, held", true, true, false, 4}, {8, 12, "steered, let go", true, false, false, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.iType << " " << k.szWho);
        Pair(k.iType, 60);
        if (k.bFar) {
            m_fPinX = m_u->m_vTransform.x + Range(k.iType == 7 ? 3 : 2) + 200;
            HoldTarget();
        }
        if (k.bSteered) Steer().bButton[0] = k.bHeld;
        Start(k.iMotion);
        m_u->m_iApproachMotion = k.iMotion; // the approach walk has brought it here
        for (int i = 0; i < 400 && m_u->GetMotion() == k.iMotion; ++i) {
            HoldTarget();
            Frame();
        }
        EXPECT_EQ(Passes(k.iMotion, 1), k.iPasses);
        Part();
    }
}

// ---- Hero 08 ----

// Motion 13 hops back with its catch and plays frames 5 to 8 nine times, the unit drawn behind the hero on
// frame 8 and in front before.
TEST_F(GrapplerTest, Hero08HopSlamPlaysNinePassesWithTheUnitBehindOnFrameEight) {
    Pair(8, 60);
    Grab();
    int iBehind = 0, iInFront = 0, iWrong = 0;
    bool bSlammed = false;
    PlayWith(13, 400, [&] {
        if (!m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get() || m_t->GetMotion() != 54) {
            bSlammed = bSlammed || m_t->GetMotion() == 45;
            return;
        }
        const bool bBack = m_t->m_vTransform.z < m_u->m_vTransform.z;
        const int f = m_trace.back().iFrame;
        if (f == 8) bBack ? ++iBehind : ++iWrong;
        if (f < 8) bBack ? ++iWrong : ++iInFront;
    });
    EXPECT_EQ(Passes(13, 5), 9);
    EXPECT_GT(iBehind, 0);
    EXPECT_GT(iInFront, 0);
    EXPECT_EQ(iWrong, 0);
    EXPECT_TRUE(bSlammed);
    EXPECT_EQ(m_u->m_iGrabStage, 9) << "set by the hop and only cleared when the hop holds nothing";
}

// Motion 18 turns the hero round at frame 1, so that its throw at -300 lands the unit on the side it faced
// when the grab began, flying on that way.
TEST_F(GrapplerTest, Hero08And09TurnRoundAndHurlToTheSideFirstFaced) {
    for (int iType : {8, 9}) {
        SCOPED_TRACE(iType);
        Pair(iType, 60);
        Grab();
        bool bThrown = false;
        float dx = 0;
        PVRTVec3 vJump;
        PlayWith(18, 200, [&] {
            if (bThrown || m_t->GetMotion() != 45) return;
            bThrown = true;
            dx = m_t->m_vTransform.x - m_u->m_vTransform.x;
            vJump = m_t->m_XMotionDamage.vJump;
        });
        ASSERT_TRUE(bThrown);
        EXPECT_EQ(m_u->IsFlip(), 1) << "turned round";
        EXPECT_NEAR(dx, 300 * m_u->m_vScale.x, 30);
        EXPECT_FLOAT_EQ(vJump.x, 9);
        EXPECT_FLOAT_EQ(vJump.y, -12);
        Part();
    }
}

// ---- Hero 09 ----

// A running strike that has hit keeps its impact frame four ticks longer; one that missed does not.
TEST_F(GrapplerTest, Hero09ImpactFrameHoldsFourTicksOnlyAfterAHit) {
    struct Case {
        int iMotion, iImpact;
    };
    for (const Case& k : {Case{12, 8}, Case{13, 2}}) {
        int iTicks[2] = {};
        for (int bHit : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "motion " << k.iMotion << (bHit ? " hit" : " missed"));
            Pair(9, 3000);
            PlayWith(k.iMotion, 200, [&] {
                // The sign a connecting strike leaves, given just before the impact frame ends.
                if (bHit && m_u->GetFrame() == k.iImpact && m_u->m_iAirCountLast == 0 && !m_u->m_bFrameRestart)
                    m_u->m_iAirCount = 1;
            });
            iTicks[bHit] = TicksOn(k.iMotion, k.iImpact);
            Part();
        }
        EXPECT_EQ(iTicks[1] - iTicks[0], 4) << "motion " << k.iMotion;
    }
}

// A strike of hero 09 that strikes its target signs the hit for the hold.
TEST_F(GrapplerTest, Hero09StrikeThatConnectsSignsItsHit) {
    Pair(9, 60);
    bool bSigned = false;
    PlayWith(13, 60, [&] { bSigned = bSigned || m_u->m_iAirCount != 0 || m_u->m_iAirCountLast != 0; });
    EXPECT_TRUE(bSigned);
}

// ---- Hero 10 ----

// The jump strike jumps a second time only against a target more than 200 away while it falls, at most
// once a jump attack, and backward (motion 9) toward a target that went behind it.
TEST_F(GrapplerTest, Hero10SecondJumpOnlyFarWhileFallingOnceAndTowardATargetBehind) {
    struct Case {
        float fGap, fHeight;
        int iJumps, iMotion;
        float vx;
    };
    // The distance is a straight line: 150 ahead and 100 up is within 200.
    for (const Case& k : {Case{900, 400, 1, 8, 4}, Case{-900, 400, 1, 9, -4}, Case{150, 100, 0, 0, 0}}) {
        SCOPED_TRACE(k.fGap);
        Pair(10, k.fGap);
        m_u->SetFlip(0);
        m_u->m_vTransform.y = CXPlayer::c_fGround - k.fHeight;
        Start(8);
        m_u->m_iMotionJumpAttack = 13;
        m_u->m_iAirJumpCount = 0;
        m_u->m_XMotionDamage.vJump = PVRTVec3(0, 4, 0);
        m_u->m_XMotionDamage.iJumpTick = 10;
        int iMax = 0, iFirst = 0;
        float vx = 0;
        bool bRoseFirst = false;
        for (int i = 0; i < 200 && m_u->IsJumpingAir(0) && m_u->GetMotion() != 13; ++i) {
            HoldTarget();
            Frame();
            if (m_u->m_iAirJumpCount > iMax) {
                iMax = m_u->m_iAirJumpCount;
                iFirst = m_u->GetMotion();
                vx = m_u->m_XMotionDamage.vJump.x;
                bRoseFirst = m_u->m_XMotionDamage.vJump.y < 0;
            }
        }
        EXPECT_EQ(iMax, k.iJumps);
        if (k.iJumps) {
            EXPECT_EQ(iFirst, k.iMotion);
            EXPECT_FLOAT_EQ(vx, k.vx);
            EXPECT_TRUE(bRoseFirst);
            EXPECT_GE(Sounds(9), 1);
        }
        Part();
    }
}

// The air catch started low in the air goes straight to its catch frame 5; with nothing caught it lands in
// motion 5. Started on the ground by the AI it jumps first.
TEST_F(GrapplerTest, Hero10AirCatchStartsLowAtTheCatchFrameAndLandsWithoutACatch) {
    Pair(10, 3000);
    m_u->m_vTransform.y = CXPlayer::c_fGround - 0.5f * m_u->m_vCollide.y;
    Start(14);
    Frame();
    EXPECT_EQ(m_u->GetMotion(), 14);
    EXPECT_EQ(m_u->GetFrame(), 5);
    EXPECT_EQ(m_u->m_bFrameRestart, 1);
    for (int i = 0; i < 60 && m_u->GetMotion() == 14; ++i)
        Frame();
    EXPECT_EQ(m_u->GetMotion(), 5);
    Part();

    Pair(10, 3000);
    Play(14, 2);
    EXPECT_EQ(m_u->GetMotion(), 8);
    EXPECT_EQ(m_u->m_iMotionJumpAttack, 14);
}

// ---- Hero 11 ----

// The knives fly level at 25 a tick, unaimed, for 40 ticks or 600 scaled pixels, from their two offsets.
TEST_F(GrapplerTest, Hero11KnivesFlyLevelAndUnaimed) {
    struct Case {
        int iMotion;
        float dx, dy;
    };
    for (const Case& k : {Case{12, 250, 150}, Case{14, 200, 80}}) {
        SCOPED_TRACE(k.iMotion);
        Pair(11, 400);
        m_t->m_vTransform.y -= 300; // a target above: an aimed shot would rise
        Play(k.iMotion, 60);
        const std::vector<XMade> knives = Made("Hero01_Shoot01");
        ASSERT_EQ(knives.size(), 1u);
        const XMade& m = knives[0];
        const float sx = m_u->m_vScale.x;
        EXPECT_EQ(m.iType, 425);
        EXPECT_NEAR(m.vOffset.x, k.dx * sx, 0.01f);
        EXPECT_NEAR(m.vOffset.y, -k.dy * sx, 0.01f);
        EXPECT_FLOAT_EQ(m.vMove.x, 25);
        EXPECT_FLOAT_EQ(m.vMove.y, 0);
        EXPECT_EQ(m.iLife, 40);
        EXPECT_FLOAT_EQ(m.fRange, 600 * sx);
        EXPECT_EQ(m.fHP, static_cast<int64_t>(CXShoot::GetBattleShootRateHP(static_cast<float>(m.fAP), 1)));
        EXPECT_EQ(Sounds(18), 1);
        Part();
    }
}

// ---- Hero 12 ----

// Only the rising jump attack (14) jumps again; a queued 13 never does.
TEST_F(GrapplerTest, Hero12SecondJumpOnlyForItsRisingJumpAttack) {
    for (int q : {14, 13}) {
        SCOPED_TRACE(q);
        Pair(12, 900);
        m_u->m_vTransform.y = CXPlayer::c_fGround - 400;
        Start(8);
        m_u->m_iMotionJumpAttack = q;
        m_u->m_iAirJumpCount = 0;
        m_u->m_XMotionDamage.vJump = PVRTVec3(0, 4, 0);
        m_u->m_XMotionDamage.iJumpTick = 10;
        for (int i = 0; i < 200 && m_u->IsJumpingAir(0) && m_u->GetMotion() != q; ++i) {
            HoldTarget();
            Frame();
        }
        EXPECT_EQ(m_u->m_iAirJumpCount, q == 14 ? 1 : 0);
        Part();
    }
}

} // namespace

// ---- In the running battlefield ----

namespace {

class GrapplerBoutTest : public testing_support::ArenaTest {};

// Heroes 07, 08 and 10 catch enemy 106 with their grabs, hold it and throw it.
TEST_F(GrapplerBoutTest, GrapplersCatchHoldAndThrowEnemy106) {
    struct Case {
        int iHero, iMotion, iHeld, iThrown;
    };
    for (const Case& k : {Case{7, 14, 51, 44}, Case{8, 13, 54, 45}, Case{10, 17, 60, 45}}) {
        SCOPED_TRACE(k.iHero);
        testing_support::ArenaBout bout({.iAttacker = k.iHero, .iTarget = 106, .iMotion = k.iMotion, .fGap = 80});
        ASSERT_TRUE(bout.Ok());
        bool bHeld = false, bThrown = false;
        // Hero 08's hold loops nine passes after its hop: a late catch needs most of the 900 frames.
        for (int f = 0; f < 900 && bout.Step() && !bThrown; ++f) {
            const int m = bout.T()->GetMotion();
            bHeld = bHeld || m == k.iHeld;
            bThrown = bHeld && m == k.iThrown;
        }
        EXPECT_TRUE(bHeld);
        EXPECT_TRUE(bThrown);
    }
}

} // namespace
