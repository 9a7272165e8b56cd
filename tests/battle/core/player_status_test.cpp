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
    p->m_iReflectHoldTicks = 0;
    int restarts = 0;
    for (int i = 0; i < 30; ++i) {
        const int before = p->m_iReflectHoldTick;
        p->OnCheckHitCount();
        if (p->m_iReflectHoldTick == 1 && before != 1) ++restarts;
    }
    EXPECT_EQ(p->m_iReflectHoldTicks, 1000);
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

// The equipment's ability record: HP comes back on its period while standing, energy on its own period,
// and energy refills slowly while no refill delay runs; both stop at their maximum.
TEST_F(StatusTest, RegenerationFollowsItsPeriodsAndStopsAtTheMaximum) {
    XActorAbility a;
    a.bHPRegen = 1;
    a.fHPRegenRate = 0.1f;
    a.iHPRegenPeriod = 10;
    a.bEnergyRegen = 1;
    a.fEnergyRegenRate = 0.2f;
    a.iEnergyRegenPeriod = 4;
    struct Case {
        const char* name;
        int motion, tick, energyDelay;
        int64_t hp;
        float energy;
        int64_t hpAfter;
        float energyAfter;
    };
    const Case cases[] = {
        {"standing on both periods", 1, 20, 0, 500, 100, 600, 301},
        {"off the HP period", 1, 12, 0, 500, 100, 500, 301},
        {"off both periods", 1, 13, 0, 500, 100, 500, 101},
        {"walking keeps its HP", 2, 20, 0, 500, 100, 500, 301},
        {"a refill delay stops the slow refill", 1, 20, 5, 500, 100, 600, 300},
        {"capped at the maximum", 1, 20, 0, 950, 990, 1000, 1000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CXPlayer* p = Unit();
        p->m_pXAbility = &a;
        p->SetMotion(k.motion);
        p->m_iCurTick = k.tick;
        p->m_fHP = k.hp;
        p->m_fEnergy = k.energy;
        p->m_fEnergyMax = 1000;
        p->m_iEnergyDelay = k.energyDelay;
        p->OnCheckHitCount();
        EXPECT_EQ(p->m_fHP, k.hpAfter);
        EXPECT_NEAR(p->m_fEnergy, k.energyAfter, 0.01f);
    }
    // Without a record nothing comes back.
    CXPlayer* bare = Unit();
    bare->m_iCurTick = 20;
    bare->m_fHP = 500;
    bare->OnCheckHitCount();
    EXPECT_EQ(bare->m_fHP, 500);
}

// A battle item's transformation waits for a free stand, wears the scene's hulk type for 511 steps and
// then, again only on a free motion, returns the hero to its own type with a flash.
TEST_F(StatusTest, SuitTransformationWearsTheHulkTypeAndReturns) {
    formats::StatRow hulk = UnitRow(3);
    hulk.row.fSpeed = 4;
    hulk.row.fRun = 8;
    LoadRows(0, {UnitRow(1), hulk});
    VXSPRITE hulkSprite = m_sprite;
    m_world.iHulkType = 3;
    m_world.fnGetBattleSprite = [&](int iSide, int iType) {
        return iSide != 0 ? nullptr : iType == 3 ? &hulkSprite : iType == 1 ? &m_sprite : nullptr;
    };
    CXPlayer* p = Unit();
    p->m_fAnimationSpeed = p->m_fAnimationSpeedSaved = 100;
    p->SetMotion(10);
    p->m_iSuitsHulkModeTick = 1;
    p->OnCheckHitCount();
    EXPECT_EQ(p->m_iType, 1) << "not while attacking";
    EXPECT_EQ(p->m_iSuitsHulkModeTick, 1);
    p->SetMotion(1);
    p->OnCheckHitCount();
    EXPECT_EQ(p->m_iType, 3);
    EXPECT_EQ(p->m_pXSprite, &hulkSprite);
    ASSERT_TRUE(p->m_pXStatePlayer);
    EXPECT_EQ(p->m_pXStatePlayer->iID, 3);
    EXPECT_FLOAT_EQ(p->m_fSpeedWalk, 5);
    EXPECT_FLOAT_EQ(p->m_fSpeedRun, 10);
    EXPECT_FLOAT_EQ(p->m_fAnimationSpeed, 200);
    EXPECT_EQ(p->m_iWalkScalingMode, 2);
    EXPECT_EQ(p->m_fDownRate, 50);
    // Due at 511, it waits out an attack.
    p->SetMotion(10);
    for (int i = 0; i < 600; ++i)
        p->OnCheckHitCount();
    EXPECT_EQ(p->m_iType, 3);
    const int made = m_iCreated;
    p->SetMotion(2);
    p->OnCheckHitCount();
    EXPECT_EQ(p->m_iType, 1);
    EXPECT_EQ(p->m_pXSprite, &m_sprite);
    ASSERT_TRUE(p->m_pXStatePlayer);
    EXPECT_EQ(p->m_pXStatePlayer->iID, 1);
    EXPECT_FLOAT_EQ(p->m_fSpeedWalk, 3);
    EXPECT_FLOAT_EQ(p->m_fAnimationSpeed, 100);
    EXPECT_EQ(p->m_iWalkScalingMode, 4);
    EXPECT_EQ(p->m_iWalkScalingValue, 90);
    EXPECT_EQ(p->m_iSuitsHulkModeTick, 0);
    EXPECT_EQ(m_iCreated, made + 2) << "the two flashes";
}

// Coming back from the transformation re-reads the own row; the tinted kinds lose the tint switched on for
// it, except type 48, which keeps its own.
TEST_F(StatusTest, ReturnFromTheTransformationKeepsTheTintOfTypeFortyEightOnly) {
    m_world.iHulkType = 3;
    for (const int t : {47, 48}) {
        LoadRows(0, {UnitRow(t), UnitRow(3)});
        CXPlayer* p = AddUnit(t, 10, 1000);
        p->m_fHP = p->m_fHPMax = 1000;
        p->SetMotion(1);
        p->m_iSuitsHulkModeTick = 1;
        p->OnCheckHitCount();
        ASSERT_EQ(p->m_iType, 3) << t;
        EXPECT_EQ(p->m_iTintMode, 2) << t;
        for (int i = 0; i < 600 && p->m_iType == 3; ++i)
            p->OnCheckHitCount();
        ASSERT_EQ(p->m_iType, t);
        EXPECT_EQ(p->m_iTintMode, t == 48 ? 2 : 0) << t;
        p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_manager.OBM_MessageProc();
    }
}

// The recovery protection after a rebirth holds the avoid rate down and then gives back the row's rate and
// the unit's own speed percent.
TEST_F(StatusTest, RecoveryProtectionGivesBackTheRowsAvoidRateAndSpeedPercent) {
    formats::StatRow row = UnitRow(2);
    row.row.fAvoidAttack = 30;
    LoadRows(0, {row});
    CXPlayer* p = AddUnit(2, 10, 1000);
    p->SetMotion(1);
    ASSERT_FLOAT_EQ(p->m_fAvoidAttack, 30);
    const float fSpeed = p->m_fAnimationSpeedSaved;
    ASSERT_NE(fSpeed, 200.0f);
    p->m_iCriticalBuffTick = 1;
    p->m_iCriticalBuffTickMax = 60;
    p->m_fAnimationSpeed = 200;
    p->OnCheckHitCount();
    EXPECT_FLOAT_EQ(p->m_fAvoidAttack, 0.01f);
    EXPECT_FLOAT_EQ(p->m_fCritical, 100);
    for (int i = 0; i < 80 && p->m_iCriticalBuffTick != 0; ++i)
        p->OnCheckHitCount();
    ASSERT_EQ(p->m_iCriticalBuffTick, 0);
    EXPECT_FLOAT_EQ(p->m_fAvoidAttack, 30);
    EXPECT_FLOAT_EQ(p->m_fAnimationSpeed, fSpeed);
    EXPECT_EQ(p->m_iAfterRebirthTick, 1);
}
