// Box movement through real frames: walking bases and the defence objects waiting before them, the march of
// stage type 12, platform cycles and the mechanic that stops to attack.
#include "BoxFixture.h"

#include "shell/CXButton.h"

using namespace box_test;

namespace {

class BoxMoveTest : public BoxTest {
protected:
    void SetUp() override {
        LoadRows(0, {player_test::UnitRow(1)});
        LoadRows(2, {BaseRow(0), BaseRow(1)});
        LoadRows(3, {BoxRow(57, 3000, 100, 150)});
    }
    // A player base at x set up by its first frame, walking at speed 7 over distance 1500.
    CXBox* WalkingBase(float x, bool bFlip = false) {
        CXBox* b = AddBase(541, 0, x);
        Frame();
        b->SetFlip(bFlip ? 1 : 0);
        b->m_vTransform.x = b->m_vTransformInit.x = x;
        b->m_fSpeedWalk = 7;
        b->m_fMoveDistance = 1500;
        return b;
    }
    // A defence object waiting for its install button, away from where the base would place it.
    CXBox* WaitingDefence() {
        CXBox* d = AddBox(496, 100);
        Frame();
        d->m_bEnable = 0;
        d->m_fHP = 3000;
        d->m_pXInstallButton = new CXButton[1]();
        d->m_vTransform.x = 100;
        return d;
    }
    int WalkUntilStill(CXBox* b, int iMax = 1000) {
        int n = 0;
        while ((b->m_bMoveForward || b->m_bMoveBack) && n < iMax) {
            Frame();
            ++n;
        }
        return n;
    }
};

TEST_F(BoxMoveTest, AWalkingBaseArrivesExactlyAndComesBackToItsStart) {
    CXBox* b = WalkingBase(1000);
    CXBox* d = WaitingDefence();
    b->m_bMoveForward = 1;
    Frame();
    EXPECT_FLOAT_EQ(b->m_vTransform.x, 1007);
    WalkUntilStill(b);
    EXPECT_EQ(b->m_vTransform.x, 2500);
    EXPECT_EQ(b->m_bMoveArrived, 1);
    EXPECT_EQ(b->m_vMoveDelta.x, 0);
    // On arrival the waiting defence object is placed 500 before the base, and knows the base has arrived.
    EXPECT_EQ(d->m_vTransform.x, 3000);
    EXPECT_EQ(d->m_vTransformInit.x, 3000);
    EXPECT_EQ(d->m_vTransform.z, b->m_vTransform.z + 60);
    EXPECT_EQ(d->m_bMoveArrived, 1);
    Frame();
    EXPECT_EQ(b->m_vTransform.x, 2500) << "an arrived base stands";

    b->m_bMoveBack = 1;
    WalkUntilStill(b);
    EXPECT_EQ(b->m_vTransform.x, 1000);
    EXPECT_EQ(b->m_bMoveArrived, 0);
    // Backing toward -x places the waiting object again, before the base at its start.
    EXPECT_EQ(d->m_vTransform.x, 1500);
    EXPECT_EQ(d->m_bMoveArrived, 0);
}

TEST_F(BoxMoveTest, BackingTowardPlusXLeavesTheWaitingDefenceWhereItIs) {
    // A base facing -x advances toward -x and backs toward +x; neither arrival places the waiting object.
    CXBox* b = WalkingBase(4000, true);
    CXBox* d = WaitingDefence();
    b->m_bMoveForward = 1;
    WalkUntilStill(b);
    EXPECT_EQ(b->m_vTransform.x, 2500);
    EXPECT_EQ(b->m_bMoveArrived, 1);
    EXPECT_EQ(d->m_vTransform.x, 100);
    b->m_bMoveBack = 1;
    WalkUntilStill(b);
    EXPECT_EQ(b->m_vTransform.x, 4000);
    EXPECT_EQ(d->m_vTransform.x, 100);
}

TEST_F(BoxMoveTest, TheMarchRunsThreeTimesFasterAndUncountedInItsFirst40Frames) {
    m_world.iStageType = 12;
    CXBox* b = WalkingBase(1000);
    AddBase(540, 1, 20000);
    Frame();
    b->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_world.pEnemyBase.Get();
    m_world.iMarchCounter = 0;
    for (int i = 1; i < 40; ++i) {
        m_world.iBattleFrame = i;
        const float x = b->m_vTransform.x;
        Frame();
        ASSERT_FLOAT_EQ(b->m_vTransform.x - x, 21) << "frame " << i;
    }
    EXPECT_EQ(m_world.iMarchCounter, 0);
    int moved = 0;
    for (int i = 40; i < 90; ++i) {
        m_world.iBattleFrame = i;
        const float x = b->m_vTransform.x;
        Frame();
        moved += static_cast<int>(b->m_vTransform.x - x);
    }
    EXPECT_EQ(moved, 50 * 7);
    EXPECT_EQ(m_world.iMarchCounter, 10) << "one step every fifth tick";
}

TEST_F(BoxMoveTest, APlatformOfThreeStartsItsCycleWithOneUnitStandingOnIt) {
    CXBox* p = AddBox(440, 2000);
    Frame();
    p->m_iStandCount = 3;
    CXPlayer* u = AddUnit(1, 10, 2000);
    u->m_fHP = 100;
    u->m_ppTarget[CXPlayer::ID_TARGET_STAND] = p;
    u->m_iBoxContact = 1;
    p->OnMoveBox();
    EXPECT_EQ(p->m_iStandTick, 2);
    EXPECT_EQ(p->m_bStandWait, 0);
    u->m_ppTarget[CXPlayer::ID_TARGET_STAND].Reset();
    int n = 1;
    while (p->m_iStandTick != 0 && n < 500) {
        p->OnMoveBox();
        ++n;
    }
    EXPECT_EQ(n, 180);
    // Without a stand count the counter only runs out its 90 ticks.
    p->m_iStandCount = 0;
    p->m_iStandTick = 89;
    p->OnMoveBox();
    EXPECT_EQ(p->m_iStandTick, 90);
    p->OnMoveBox();
    EXPECT_EQ(p->m_iStandTick, 0);
}

TEST_F(BoxMoveTest, ABoxStepsAtMostTheBattlesLargestStepPerAxis) {
    CXBox* b = AddBox(496, 1000);
    Frame();
    const PVRTVec3 at = b->m_vTransform;
    b->m_vMoveDelta = PVRTVec3(80, -70, 90);
    b->AddMoveDelta();
    EXPECT_FLOAT_EQ(b->m_vTransform.x - at.x, 50);
    EXPECT_FLOAT_EQ(b->m_vTransform.y - at.y, -50);
    EXPECT_FLOAT_EQ(b->m_vTransform.z - at.z, 90) << "depth is not clamped";
    b->m_vMoveDelta = PVRTVec3(-12, 3, 0);
    b->AddMoveDelta();
    EXPECT_FLOAT_EQ(b->m_vTransform.x - at.x, 38);
}

class MechanicMoveTest : public BoxMoveTest {
protected:
    // A mechanic on a fixture row (no battle table fills the mechanics' rows).
    // bResetLast: the record without a cool-down value comes after the one that counts.
    CXBox* Mechanic(float x, bool bResetLast) {
        formats::StatRow r = player_test::UnitRow(595);
        r.row.fSpeed = 4;
        const XAttack counting = player_test::MakeAttack(11, 0, 300, 5, 10, 100, 60);
        const XAttack reset = player_test::MakeAttack(12, 0, 500, 5, 10, 100, 0);
        r.attacks = bResetLast ? std::vector<XAttack>{counting, reset} : std::vector<XAttack>{reset, counting};
        LoadRows(1, {r});
        CXBox* m = AddBox(595, x, 1728, 0);
        Frame();
        m->m_pXStatePlayer = m_loader.GetXState(1, 595);
        m->CreateAttackAction();
        m->SetMotion(1);
        m->m_vMoveDir = PVRTVec3(1, 0, 0);
        return m;
    }
};

TEST_F(MechanicMoveTest, AMechanicStopsForThirtyTicksWhenItsTargetComesInReach) {
    CXBox* m = Mechanic(1000, false);
    CXPlayer* e = AddUnit(1, 9, 1600);
    e->m_fHP = 100;
    m->OnMoveAI();
    EXPECT_EQ(m->m_XActionStep.iState, 0) << "out of reach it advances";
    EXPECT_FLOAT_EQ(m->m_vMoveDelta.x, 4);
    e->m_vTransform.x = 1200;
    m->OnMoveAI();
    EXPECT_EQ(m->m_fMechanicReach, 300);
    EXPECT_EQ(m->m_XActionStep.iState, 2);
    EXPECT_EQ(m->m_XActionStep.iCount, 1);
    EXPECT_EQ(m->m_XActionStep.iLimit, 30);
    EXPECT_EQ(m->m_vMoveDelta.x, 0);
    EXPECT_EQ(m->m_vMoveDir.x, 0);
}

TEST_F(MechanicMoveTest, OverAnObjectTheJumpRequestLetsGoAndNowhereElse) {
    CXBox* m = Mechanic(1000, false);
    m->m_bJumpRequest = 1;
    m->OnMoveAI();
    EXPECT_EQ(m->m_bJumpRequest, 1) << "standing";
    m->m_XRenderDESC.iCurMotion = 262; // the fixture's sheet is shorter than the carried motions
    ASSERT_TRUE(m->IsAnimationObjectJump());
    m->OnMoveAI();
    EXPECT_EQ(m->m_bJumpRequest, 0);
}

TEST_F(MechanicMoveTest, ARecordWithoutCoolDownAfterTheCountingOneLeavesNoReach) {
    CXBox* m = Mechanic(1000, true);
    CXPlayer* e = AddUnit(1, 9, 1200);
    e->m_fHP = 100;
    m->OnMoveAI();
    EXPECT_EQ(m->m_fMechanicReach, 0);
    EXPECT_EQ(m->m_XActionStep.iState, 0);
    EXPECT_FLOAT_EQ(m->m_vMoveDelta.x, 4);
}

} // namespace
