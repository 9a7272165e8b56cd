// The later heroes' shared move set, played by hero 12 on the fighter bench: the jump attacks, the rising
// attack's held frames, the spin dash, the back-walk counter, the guards and the throw; and the set taken
// into a script row by row.
#include "battle/attacks/FighterBench.h"
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/heroes/CXLaterHeroMoves.h"

#include <cmath>
#include <map>

namespace {

class LaterMovesTest : public script_bench::FighterBench {};

// An AI hero that starts a jump attack on the ground jumps first with the attack queued; the steered hero
// plays it where it stands.
TEST_F(LaterMovesTest, JumpAttacksJumpFirstForTheAIAndPlayInPlaceWhenSteered) {
    struct Case {
        int iMotion, iJump;
        float vx;
    };
    for (const Case& k : {Case{15, 8, 10}, Case{16, 4, 0}, Case{14, 8, 10}}) {
        for (bool bSteered : {false, true}) {
            SCOPED_TRACE(testing::Message() << "motion " << k.iMotion << (bSteered ? " steered" : ""));
            Pair(12, 600);
            if (bSteered) Steer();
            Play(k.iMotion, 1);
            if (bSteered) {
                EXPECT_EQ(m_u->GetMotion(), k.iMotion);
            } else {
                EXPECT_EQ(m_u->GetMotion(), k.iJump);
                EXPECT_EQ(m_u->m_iMotionJumpAttack, k.iMotion);
                EXPECT_FLOAT_EQ(m_u->m_XMotionDamage.vJump.x, k.vx);
                EXPECT_FLOAT_EQ(m_u->m_XMotionDamage.vJump.y, -25);
                EXPECT_FLOAT_EQ(m_u->m_XMotionDamage.vJump.z, 0);
            }
            Part();
        }
    }
}

// Motion 14 makes frame 2 its last until the hero is back within 0.7 body heights of its line, then lands
// in motion 5; frame 4 is the last while the hero still rises and gives way to frame 5 once it falls.
TEST_F(LaterMovesTest, RisingAttackHoldsFramesTwoAndFour) {
    Pair(12, 3000);
    const float h = m_u->m_vCollide.y;
    m_u->m_vTransform.y = CXPlayer::c_fGround - 3 * h;
    m_u->m_iMotionJumpAttack = 14;
    Start(14, 2);
    m_u->m_XMotionDamage.vJump = PVRTVec3(0, 0, 0);
    int iLanded = -1;
    float fAtLanding = 0;
    for (int i = 0; i < 40 && m_u->GetMotion() == 14; ++i) {
        m_u->m_vTransform.y += 0.1f * h; // coming down
        Frame();
        if (m_u->GetMotion() == 14) {
            EXPECT_EQ(m_u->GetFrame(), 2);
            EXPECT_EQ(m_u->m_iFrameCount, 3);
        } else {
            iLanded = m_u->GetMotion();
            fAtLanding = CXPlayer::c_fGround - m_u->m_vTransform.y;
        }
    }
    EXPECT_EQ(iLanded, 5);
    EXPECT_LE(fAtLanding, 0.7f * h + 0.2f * h);
    Part();

    Pair(12, 3000);
    m_u->m_vTransform.y = CXPlayer::c_fGround - 3 * h;
    Start(14, 4);
    m_u->m_XMotionDamage.vJump = PVRTVec3(0, -5, 0);
    m_u->SetPlayerAttack12(1);
    EXPECT_EQ(m_u->GetFrame(), 4);
    EXPECT_EQ(m_u->m_iFrameCount, 5);
    m_u->m_XMotionDamage.vJump.y = 5;
    m_u->ResetAnimationTick();
    m_u->SetPlayerAttack12(1);
    EXPECT_EQ(m_u->GetFrame(), 5);
}

// The spin dash lifts the hero 100 at frame 3, plays frames 4 to 7 three times at 28 a tick, frame 8 at 14
// and sets it down again at frame 9.
TEST_F(LaterMovesTest, SpinDashPassesLiftAndDrop) {
    Pair(12, 3000);
    std::vector<PVRTVec3> at{m_u->m_vTransform};
    PlayWith(12, 300, [&] { at.push_back(m_u->m_vTransform); });
    EXPECT_EQ(Passes(12, 4), 3);
    EXPECT_EQ(Passes(12, 8), 1);
    std::map<int, std::vector<PVRTVec3>> step; // per frame: the move of each tick spent on it
    for (size_t i = 0; i + 1 < at.size() && i < m_trace.size(); ++i)
        if (m_trace[i].iMotion == 12) step[m_trace[i].iFrame].push_back(at[i + 1] - at[i]);
    for (int f = 4; f <= 7; ++f)
        for (const PVRTVec3& d : step[f])
            EXPECT_FLOAT_EQ(d.x, 28) << "frame " << f;
    for (const PVRTVec3& d : step[8])
        EXPECT_FLOAT_EQ(d.x, 14);
    EXPECT_EQ(Sounds(18), 1);
    // The lift and the drop: the script's vertical move on the first ticks of frames 3 and 9.
    for (int f : {3, 9}) {
        Start(12, f);
        m_u->SetPlayerAttack12(1);
        EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.y, f == 3 ? -100 : 100) << "frame " << f;
    }
}

// The counter in the back-walk queues the spin dash only for a target at more than half and less than all
// of the reach of attack record 2, in a hit motion, about one frame end in ten.
TEST_F(LaterMovesTest, BackWalkCounterFiresOnlyInItsWindow) {
    struct Case {
        float fPart; // of the range of attack record 2
        int iTargetMotion;
        bool bQueued;
    };
    const Case cases[] = {{0.75f, 33, true}, {0.4f, 33, false}, {1.2f, 33, false}, {0.75f, 1, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.fPart << " motion " << k.iTargetMotion);
        Pair(12, 100);
        m_fPinX = m_u->m_vTransform.x + k.fPart * Range(2);
        m_iPinMotion = k.iTargetMotion;
        const float x0 = m_u->m_vTransform.x;
        int iFrameEnds = 0, iQueued = 0;
        Start(28);
        for (int i = 0; i < 2000; ++i) {
            HoldTarget();
            m_t->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_u;
            m_u->m_vTransform.x = x0;
            testing_support::HoldAttacks(*m_u);
            if (m_u->GetMotion() != 28) Start(28);
            const bool bEnd = m_u->IsAnimationFrameEnd() != 0;
            m_u->m_iNextMotion = 0;
            Frame();
            if (!bEnd) continue;
            ++iFrameEnds;
            if (m_u->m_iNextMotion == 12 || m_u->GetMotion() == 12) ++iQueued;
        }
        if (k.bQueued) {
            EXPECT_NEAR(static_cast<float>(iQueued) / static_cast<float>(iFrameEnds), 0.1f, 0.04f);
        } else {
            EXPECT_EQ(iQueued, 0);
        }
        Part();
    }
}

// A guard entered with a horizontal jump speed keeps 70 % of it from its second tick on.
TEST_F(LaterMovesTest, GuardKeepsSeventyPercentOfItsJumpSpeedFromItsSecondTick) {
    for (int m : {30, 31}) {
        SCOPED_TRACE(m);
        Pair(12, 3000);
        Start(m);
        m_u->m_XMotionDamage.vJump.x = 10;
        m_u->SetPlayerAttack12(1);
        EXPECT_FLOAT_EQ(m_u->m_XMotionDamage.vJump.x, 10);
        m_u->m_iFrameStepTick = 1;
        m_u->SetPlayerAttack12(1);
        EXPECT_FLOAT_EQ(m_u->m_XMotionDamage.vJump.x, 7);
        m_u->m_iFrameStepTick = 2;
        m_u->SetPlayerAttack12(1);
        EXPECT_FLOAT_EQ(m_u->m_XMotionDamage.vJump.x, 7);
        Part();
    }
}

// The grab holds the unit in motion 62 and throws it 220 ahead and 170 up (times the hero's scale) into
// motion 36 at (10 s, -10).
TEST_F(LaterMovesTest, ThrownUnitLandsAtTheThrowOffsetInMotion36) {
    Pair(12, 60);
    Grab();
    bool bHeld = false, bThrown = false;
    PVRTVec3 vAt, vJump;
    PlayWith(17, 200, [&] {
        bHeld = bHeld || m_t->GetMotion() == 62;
        if (bThrown || m_t->GetMotion() != 36) return;
        bThrown = true;
        vJump = m_t->m_XMotionDamage.vJump;
    });
    EXPECT_TRUE(bHeld);
    ASSERT_TRUE(bThrown);
    EXPECT_FLOAT_EQ(vJump.x, 10);
    EXPECT_FLOAT_EQ(vJump.y, -10);
    // The throw step itself: where it puts the unit.
    Part();
    Pair(12, 60);
    Grab();
    Start(17, 4);
    m_u->SetPlayerAttack12(1);
    const float sx = m_u->m_vScale.x;
    EXPECT_FLOAT_EQ(m_t->m_vTransform.x - m_u->m_vTransform.x, 220 * sx);
    EXPECT_FLOAT_EQ(m_t->m_vTransform.y - m_u->m_vTransform.y, -170 * sx);
    EXPECT_EQ(m_t->GetMotion(), 36);
}

// A script's own row wins over the set's; the motions it has no row for play the set's.
TEST_F(LaterMovesTest, ScriptTakesTheSetInRowByRow) {
    const XAttackScript* sc = CXAttackRunner::GetScript(CXPlayer::SCRIPT_PLAYER, 12);
    ASSERT_TRUE(sc);
    const XMotionRow* r12 = CXAttackRunner::FindRow(*sc, 12);
    ASSERT_TRUE(r12);
    EXPECT_EQ(r12->events.data(), later_moves::c_SpinDash.events.data());
    for (int m : {13, 14, 15, 16, 17, 19, 28, 30, 31}) {
        const XMotionRow* r = CXAttackRunner::FindRow(*sc, m);
        ASSERT_TRUE(r) << m;
        EXPECT_GE(r - later_moves::c_Rows, 0) << m;
        EXPECT_LT(r - later_moves::c_Rows, static_cast<std::ptrdiff_t>(std::size(later_moves::c_Rows))) << m;
    }
    EXPECT_EQ(CXAttackRunner::FindRow(*sc, 18), nullptr);
    EXPECT_EQ(CXAttackRunner::GetNamedFrameCount(*sc, 12), 10);
    EXPECT_EQ(CXAttackRunner::GetNamedFrameCount(*sc, 17), 5);
}

} // namespace
