// The camera object: the free view camera, the guide camera's trip and the hand-back.
#include "WorldFixture.h"

using namespace world_test;

namespace {

// Drives the camera object's own update and checks where it ends up and which camera the render
// camera then follows. SetUp makes three cameras at one spot, one for each main camera slot, and a
// leader. Follow makes a slot's camera the render camera's target: slot 2 is the free camera, slot
// 1 the guide. The guide's goal state is 0 when idle, 1 on the way to the goal and 2 on the way
// back.
struct Cameras {
    CXCamera* slot[3];
};

} // namespace

class CameraObjectTest : public WorldTest {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            c[i] = static_cast<CXCamera*>(Create(CXCamera::c_iType, -1));
            c[i]->m_vTransform = PVRTVec3(702, 1620, 600);
            m_camera.SetMainCamera(c[i], i);
        }
        // Runs before the leader is added, so the leader is still waiting in the queue when a test
        // starts, though pLeader already points to it.
        m_manager.OBM_ListAddProc();
        m_world.pLeader = Add(10, "leader");
    }
    void Follow(int slot) { m_camera.m_pTarget = c[slot]; }
    CXCamera* c[3] = {};
};

TEST_F(CameraObjectTest, FreeCameraTakesItsMoveDeltaOnce) {
    Follow(2);
    c[2]->m_vMoveDelta = PVRTVec3(5, 0, 0);
    c[2]->OnTransform();
    EXPECT_FLOAT_EQ(c[2]->m_vTransform.x, 707);
    EXPECT_EQ(CXPVRTVec3(c[2]->m_vMoveDelta), PVRTVec3());
}

TEST_F(CameraObjectTest, IdleGuideCameraStaysPut) {
    Follow(1);
    c[1]->m_vCameraGoal = PVRTVec3(2000, 1620, 0);
    c[1]->OnTransform();
    EXPECT_FLOAT_EQ(c[1]->m_vTransform.x, 702);
    EXPECT_EQ(m_camera.m_pTarget.Get(), c[1]);
}

TEST_F(CameraObjectTest, FollowSpeedChoosesTheStepAndXIsClamped) {
    // The step is a share of the distance left: rate 0 takes 0.2 of it, -1 takes 0.1, and 0.5
    // takes half. Half of -1000 would be -500 and is held to -200; 0.2 of 1000 lands right on the
    // limit.
    struct Case {
        float rate, goalDx, step;
    } cases[] = {{0, 100, 20}, {-1, 100, 10}, {0.5f, 100, 50}, {0, 1000, 200}, {0.5f, -1000, -200}};
    for (const Case& k : cases) {
        Follow(1);
        m_camera.m_fObjectRate = k.rate;
        c[1]->m_vTransform = PVRTVec3(702, 1620, 600);
        c[1]->m_vCameraGoal = PVRTVec3(702 + k.goalDx, 1620, 0);
        c[1]->m_iCameraGoalState = 1;
        c[1]->OnTransform();
        EXPECT_FLOAT_EQ(c[1]->m_vTransform.x - 702, k.step) << "rate " << k.rate << " dx " << k.goalDx;
    }
}

TEST_F(CameraObjectTest, ReachingTheGoalSwitchesToReturnAndHandsBackWithoutLeader) {
    Follow(1);
    m_world.pLeader.Reset();
    c[1]->m_vTransform = PVRTVec3(1000, 1620, 600);
    // Half a unit away already counts as arrived.
    c[1]->m_vCameraGoal = PVRTVec3(1000.5f, 1620, 0);
    c[1]->m_iCameraGoalState = 1;
    c[1]->OnTransform();
    // No leader: the trip ends in the same frame; every main camera takes the followed position.
    EXPECT_EQ(m_camera.m_pTarget.Get(), c[2]);
    EXPECT_EQ(c[1]->m_iCameraGoalState, 0);
    // Slots 0 and 2 still stood at 702 from SetUp, so without this copy the view would jump when
    // slot 2 takes over.
    EXPECT_FLOAT_EQ(c[0]->m_vTransform.x, c[1]->m_vTransform.x);
    EXPECT_FLOAT_EQ(c[2]->m_vTransform.x, c[1]->m_vTransform.x);
}

TEST_F(CameraObjectTest, NewGoalBesideTheFrontUnitBySide) {
    struct Case {
        int group;
        float expectX;
    } cases[] = {{10, 3200}, {9, 2800}};
    for (const Case& k : cases) {
        Probe* unit = Add(k.group, "unit", PVRTVec3(3000, 1700, 600));
        unit->m_iCreateType = 9;
        unit->m_fHP = 10;
        m_world.fEnemyBaseX = 5020;
        m_manager.OnTransform(); // rebuilds the unit lists
        Follow(1);
        c[1]->m_vTransform = PVRTVec3(1000, 1620, 600);
        // The goal equals the camera's own x, so one OnMove arrives and picks the return goal: 200
        // ahead of the unit at 3000 for group 10, 200 before it for group 9.
        c[1]->m_vCameraGoal = PVRTVec3(1000, 1620, 0);
        c[1]->m_iCameraGoalState = 1;
        c[1]->OnMove();
        EXPECT_EQ(c[1]->m_iCameraGoalState, 2) << k.group;
        EXPECT_FLOAT_EQ(c[1]->m_vCameraGoal.x, k.expectX) << k.group;
        // Takes the unit out again, or the next case would find both sides' units at x = 3000.
        unit->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_manager.OBM_MessageProc();
    }
}
