// Joystick control: a sequence of stick and button states becomes motions and velocities.
#include "PlayerFixture.h"

#include "battle/core/XJoyStickInput.h"

using namespace player_test;

namespace {

class ControllerTest : public PlayerTest {
protected:
    ControllerTest() {
        LoadRows(0, {UnitRow(1)});
        LoadRows(1, {UnitRow(1)});
    }
    CXPlayer* Hero() {
        CXPlayer* p = AddUnit(1, 10, 1000);
        p->m_fHP = p->m_fHPMax = 1000;
        p->m_pXJoyStick = &m_joy;
        p->m_iBuffUnlock = 1; // every attack unlocked
        p->SetMotion(1);
        return p;
    }
    void Stick(float fAngle, int iHold) {
        m_joy.bPressed = 1;
        m_joy.fAngle = fAngle;
        m_joy.iHoldCount = iHold;
    }
    XJoyStickInput m_joy;
};

} // namespace

TEST_F(ControllerTest, DirectionSectorsAndTheirBounds) {
    XJoyStickInput j;
    j.bPressed = 1;
    j.fAngle = 45;
    EXPECT_FALSE(j.IsControllerDirect(1));
    EXPECT_FALSE(j.IsControllerDirect(3));
    j.fAngle = 0;
    EXPECT_TRUE(j.IsControllerDirect(1));
    j.fAngle = 180;
    EXPECT_TRUE(j.IsControllerDirect(0));
    j.bPressed = 0;
    EXPECT_FALSE(j.IsControllerDirect(0));
}

TEST_F(ControllerTest, PressSequenceBecomesWalkRunJumpAndAttack) {
    CXPlayer* p = Hero();
    // Stick right from stand: walk right at walk speed.
    Stick(0, 1);
    p->OnMoveController();
    EXPECT_EQ(p->GetMotion(), 2);
    EXPECT_FLOAT_EQ(p->m_vMoveDelta.x, 3);
    // Held 21 frames forward: run only at the end of the walk cycle.
    Stick(0, 21);
    p->SetFrame(1);
    p->OnMoveController();
    EXPECT_EQ(p->GetMotion(), 2);
    p->SetFrame(p->m_iFrameCount - 1);
    p->OnMoveController();
    EXPECT_EQ(p->GetMotion(), 3);
    EXPECT_FLOAT_EQ(p->m_vMoveDelta.x, 5);
    // Jump from the run: jump forward with side speed 1.7 x walk and up speed 20 (11.22 raised).
    m_joy.bButtonDown[2] = 1;
    p->OnMoveController();
    EXPECT_EQ(p->GetMotion(), 8);
    EXPECT_FLOAT_EQ(p->m_XMotionDamage.vJump.x, 5.1f);
    EXPECT_FLOAT_EQ(p->m_XMotionDamage.vJump.y, -20);
    EXPECT_FLOAT_EQ(p->m_vJumpStart.x, 1000);
    // Back on the ground and standing: a fresh attack press starts the basic attack.
    m_joy = XJoyStickInput();
    p->SetMotion(1);
    p->m_XMotionDamage.Reset();
    m_joy.bButton[0] = m_joy.bButtonDown[0] = 1;
    p->OnMoveController();
    EXPECT_EQ(p->GetMotion(), 10);
    EXPECT_EQ(p->m_iNextMotionFrame, 1);
    EXPECT_FLOAT_EQ(p->m_fAttackForceDist, 0.1f);
}

TEST_F(ControllerTest, BackWalkTurnsAndRunsAfterLongHold) {
    CXPlayer* p = Hero();
    Stick(180, 1); // left while facing +x, no enemy to the left: back-walk
    p->OnMoveController();
    EXPECT_EQ(p->GetMotion(), 28);
    EXPECT_FLOAT_EQ(p->m_vMoveDelta.x, -2.1f);
    Stick(180, 121);
    p->SetFrame(p->m_iFrameCount - 1);
    p->OnMoveController();
    EXPECT_EQ(p->GetMotion(), 3);
    EXPECT_EQ(p->IsFlip(), 1);
    EXPECT_FLOAT_EQ(p->m_vMoveDelta.x, -5);
}

TEST_F(ControllerTest, NoControlWhileHitOrCountingDown) {
    CXPlayer* p = Hero();
    Stick(0, 1);
    p->m_iControlTick = 5;
    p->OnMoveController();
    EXPECT_EQ(p->GetMotion(), 1);
    p->m_iControlTick = 0;
    p->SetMotion(33);
    p->OnMoveController();
    EXPECT_EQ(p->GetMotion(), 33);
}
