// Status timers advanced by the hit-count step: their lengths, ends and effects.
#include "PlayerFixture.h"

using namespace player_test;

namespace {

class StatusTest : public PlayerTest {
protected:
    StatusTest() {
        LoadRows(0, {UnitRow(1)});
        LoadRows(1, {UnitRow(1)});
    }
    CXPlayer* Unit() {
        CXPlayer* p = AddUnit(1, 10, 1000);
        p->m_fHP = p->m_fHPMax = 1000;
        p->SetMotion(1);
        return p;
    }
};

} // namespace

TEST_F(StatusTest, HitFlashShowsOnTwoStepsAndEndsAfterTen) {
    CXPlayer* p = Unit();
    p->m_iHitFlashTick = 1;
    std::vector<int> dup;
    for (int i = 0; i < 12; ++i) {
        p->OnCheckHitCount();
        dup.push_back(p->m_iDupBlend);
    }
    EXPECT_EQ(dup, (std::vector<int>{3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p->m_iHitFlashTick, 0);
    // With the keep flag the white pass stays until the end.
    p->m_iHitFlashTick = 1;
    p->m_iHitFlashKeep = 1;
    for (int i = 0; i < 9; ++i)
        p->OnCheckHitCount();
    EXPECT_EQ(p->m_iDupBlend, 3);
    p->OnCheckHitCount();
    EXPECT_EQ(p->m_iDupBlend, 0);
    EXPECT_EQ(p->m_iHitFlashKeep, 0);
}

TEST_F(StatusTest, TimersEndInOrderOfTheirLengths) {
    CXPlayer* p = Unit();
    p->m_iHitCountTick = 1;      // 10 steps
    p->m_iStayLandedTick = 1;    // 8
    p->m_iFollowUpTick = 1;      // 5
    p->m_iControlTick = 1;       // 60
    p->m_iBoxContact = 1;        // 90
    p->m_iDelayedRemoveTick = 1; // second step: removal
    std::vector<std::string> order;
    int* timers[] = {&p->m_iHitCountTick, &p->m_iStayLandedTick, &p->m_iFollowUpTick, &p->m_iControlTick,
                     &p->m_iBoxContact};
    const char* names[] = {"hit", "landed", "followup", "control", "box"};
    bool bDone[5] = {};
    for (int step = 1; step <= 100; ++step) {
        p->OnCheckHitCount();
        for (int i = 0; i < 5; ++i)
            if (!bDone[i] && *timers[i] == 0) {
                bDone[i] = true;
                order.push_back(std::string(names[i]) + "@" + std::to_string(step));
            }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"followup@4", "landed@7", "hit@9", "control@59", "box@89"}));
    EXPECT_TRUE(p->IsDeactive()); // the delayed removal went through the message path
}

TEST_F(StatusTest, DefenceRefillFromTwentyPercentTakesEightySteps) {
    CXPlayer* p = Unit();
    p->m_fDPMax = 1000;
    p->m_fDP = 200;
    p->m_iDPRefillTick = 1;
    int n = 0;
    while (p->m_iDPRefillTick != 0 && n < 200) {
        p->OnCheckHitCount();
        ++n;
    }
    EXPECT_EQ(n, 80);
    EXPECT_EQ(p->m_fDP, 1000);
    p->m_fDP = 0;
    p->m_iDPRefillTick = 1;
    p->OnCheckHitCount();
    EXPECT_EQ(p->m_iDPRefillTick, 0);
}

TEST_F(StatusTest, BusterSuitNeverDrainsBelowSevenTenths) {
    CXPlayer* p = Unit();
    p->m_bBusterSuits = 1;
    p->m_fBusterHPRef = 1000;
    p->m_fHP = 900;
    for (int i = 0; i < 360; ++i) {
        p->OnCheckHitCount();
        ASSERT_GE(p->m_fHP, 700) << i;
    }
    EXPECT_EQ(p->m_fHP, 700);
    EXPECT_EQ(p->m_bBusterSuits, 0);
    EXPECT_NE(p->m_iHitDisplayTick, 0);
}

TEST_F(StatusTest, ProtectionCycleRestartsAndGrows) {
    CXPlayer* p = Unit();
    p->m_iProtectCycleTick = 1;
    p->m_iProtectCyclePeriod = 1000;
    p->m_iProtectTicks = 0;
    int restarts = 0;
    for (int i = 0; i < 30; ++i) {
        const int before = p->m_iProtectTick;
        p->OnCheckHitCount();
        if (p->m_iProtectTick == 1 && before != 1) ++restarts;
    }
    EXPECT_EQ(p->m_iProtectTicks, 1000);
    EXPECT_EQ(p->m_iProtectCyclePeriod, 0);
    EXPECT_GE(restarts, 1);
}

TEST_F(StatusTest, LifeTimeRemovesTheActorWithAVanishEffect) {
    CXPlayer* p = Unit();
    p->m_iLifeTick = 1;
    for (int i = 0; i < 538; ++i)
        p->OnCheckHitCount();
    EXPECT_FALSE(p->IsDeactive());
    const int made = m_iCreated;
    p->OnCheckHitCount();
    EXPECT_TRUE(p->IsDeactive());
    EXPECT_EQ(m_iCreated, made + 1);
}

TEST_F(StatusTest, SlowStretchesTheFrameTimeOfBasicMotionsOnly) {
    CXPlayer* p = Unit();
    m_motions[2].fDelay = 1.4f;
    m_motions[40].fDelay = 1.4f;
    p->SetMotion(2);
    p->m_iSlowTick = 1;
    p->m_iSlowTicks = 50;
    p->OnCheckHitCount();
    EXPECT_FLOAT_EQ(p->m_fMotionDelay, 2.0f);
    // Every step again, so a motion started meanwhile is slowed too.
    p->SetMotion(1);
    p->OnCheckHitCount();
    EXPECT_FLOAT_EQ(p->m_fMotionDelay, m_motions[1].fDelay / 0.7f);
    // A hit motion keeps its own pace.
    p->SetMotion(40);
    p->OnCheckHitCount();
    EXPECT_FLOAT_EQ(p->m_fMotionDelay, 1.4f);
}
