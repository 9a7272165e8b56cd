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

namespace {

// A hero row with an attack for each of the motions 10..21, so every control start is usable.
formats::StatRow AllAttacksRow(int iID) {
    formats::StatRow r = UnitRow(iID);
    r.attacks.clear();
    for (int m = 10; m <= 21; ++m)
        r.attacks.push_back(MakeAttack(m + 1, 0, 150, 5, 10, 100, 60));
    return r;
}

class ControlRulesTest : public PlayerTest {
protected:
    ControlRulesTest() {
        std::vector<formats::StatRow> heroes;
        for (int t : {1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 14, 17})
            heroes.push_back(AllAttacksRow(t));
        LoadRows(0, heroes);
        LoadRows(1, {AllAttacksRow(27)}); // type 132
    }
    CXPlayer* Steered(int iType, int iMotion, float y = 1728) {
        CXPlayer* p = AddUnit(iType, 10, 1000);
        p->m_fHP = p->m_fHPMax = 1000;
        p->m_pXJoyStick = &m_joy;
        p->m_iBuffUnlock = 1;
        p->m_vTransform.y = y;
        p->SetMotion(iMotion);
        return p;
    }
    XJoyStickInput m_joy;
};

} // namespace

// Scripted joystick states on the ground, during attacks and in the air, each with the motion it starts.
TEST_F(ControlRulesTest, ButtonsStartTheirMotionsByTypeAndState) {
    struct Row {
        const char* name;
        int type, motion, frame;
        float y;            // 1728 on the ground
        float angle;        // stick angle; < 0: stick released
        int held[2];        // buttons 1 and 2 held
        int fresh[3];       // buttons 1..3 pressed this frame
        int hold[2];        // hold counts of buttons 1 and 2
        int step[2];        // pending request counters of buttons 1 and 2
        int touch, airJumps;
        int expect;
    };
    const Row rows[] = {
        {"charge at hold 16", 1, 1, 0, 1728, -1, {1, 0}, {0, 0, 0}, {16, 0}, {0, 0}, 0, 0, 12},
        {"no charge at hold 15", 1, 1, 0, 1728, -1, {1, 0}, {0, 0, 0}, {15, 0}, {0, 0}, 0, 0, 1},
        {"charge of type 3 is 13", 3, 2, 0, 1728, -1, {1, 0}, {0, 0, 0}, {16, 0}, {0, 0}, 0, 0, 13},
        {"skill charge of type 11", 11, 1, 0, 1728, -1, {0, 1}, {0, 0, 0}, {0, 16}, {0, 0}, 0, 0, 14},
        {"grab forward on contact", 1, 1, 0, 1728, 0, {1, 0}, {0, 0, 0}, {0, 0}, {0, 0}, 1, 0, 17},
        {"no grab without contact", 1, 1, 0, 1728, 0, {1, 0}, {0, 0, 0}, {0, 0}, {0, 0}, 0, 0, 2},
        {"type 8 grab with the stick up", 8, 1, 0, 1728, 270, {1, 0}, {0, 0, 0}, {0, 0}, {0, 0}, 1, 0, 13},
        {"skill grab forward", 7, 1, 0, 1728, 0, {0, 1}, {0, 0, 0}, {0, 0}, {0, 0}, 1, 0, 18},
        {"pending skill request", 1, 1, 0, 1728, -1, {1, 0}, {0, 0, 0}, {0, 0}, {0, 3}, 0, 0, 14},
        {"pending attack request", 12, 1, 0, 1728, -1, {0, 1}, {0, 0, 0}, {0, 0}, {3, 0}, 0, 0, 13},
        {"fresh skill press", 1, 1, 0, 1728, -1, {0, 1}, {0, 1, 0}, {0, 0}, {0, 0}, 0, 0, 11},
        {"skill with the stick down", 1, 1, 0, 1728, 90, {0, 1}, {0, 1, 0}, {0, 0}, {0, 0}, 0, 0, 19},
        {"follow-up of 11 by button 1", 1, 11, 2, 1728, -1, {1, 0}, {0, 0, 0}, {0, 0}, {0, 0}, 0, 0, 14},
        {"no follow-up of 11 past frame 3", 1, 11, 4, 1728, -1, {1, 0}, {0, 0, 0}, {0, 0}, {0, 0}, 0, 0, 11},
        {"follow-up of 10 by button 2", 1, 10, 2, 1728, -1, {0, 1}, {0, 0, 0}, {0, 0}, {0, 0}, 0, 0, 13},
        {"charge during 10", 1, 10, 1, 1728, -1, {1, 0}, {0, 0, 0}, {20, 0}, {0, 0}, 0, 0, 12},
        {"type 4 air attack after an air jump", 4, 8, 0, 1600, -1, {1, 0}, {0, 0, 0}, {0, 0}, {0, 0}, 0, 1, 12},
        {"type 4 air attack too low", 4, 8, 0, 1700, -1, {1, 0}, {0, 0, 0}, {0, 0}, {0, 0}, 0, 1, 8},
        {"air skill without side speed", 1, 5, 0, 1600, -1, {0, 1}, {0, 0, 0}, {0, 0}, {0, 0}, 0, 0, 16},
        {"air jump of type 10", 10, 4, 2, 1600, -1, {0, 0}, {0, 0, 1}, {0, 0}, {0, 0}, 0, 0, 8},
        {"no second air jump", 10, 4, 2, 1600, -1, {0, 0}, {0, 0, 1}, {0, 0}, {0, 0}, 0, 1, 4},
    };
    for (const Row& r : rows) {
        m_joy = XJoyStickInput();
        CXPlayer* p = Steered(r.type, r.motion, r.y);
        p->SetFrame(r.frame);
        p->m_bAttackTouch1 = r.touch;
        p->m_bJumpHigh = r.airJumps;
        m_joy.bPressed = r.angle >= 0;
        m_joy.fAngle = std::max(r.angle, 0.0f);
        for (int k = 0; k < 2; ++k) {
            m_joy.bButton[k] = r.held[k] || r.fresh[k];
            m_joy.iButtonHold[k] = r.hold[k];
            m_joy.iComboStep[k] = r.step[k];
        }
        for (int k = 0; k < 3; ++k)
            m_joy.bButtonDown[k] = r.fresh[k];
        p->OnMoveController();
        EXPECT_EQ(p->GetMotion(), r.expect) << r.name;
        p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    }
}

TEST_F(ControlRulesTest, TakenRequestsAndRestartedHoldsReachTheJoystick) {
    CXPlayer* p = Steered(1, 1);
    m_joy.bButton[0] = 1;
    m_joy.iButtonHold[0] = 16;
    p->OnMoveController();
    ASSERT_EQ(p->GetMotion(), 12);
    EXPECT_EQ(m_joy.iButtonHold[0], 0);
    EXPECT_EQ(m_joy.bHoldReset[1], 1);
    // A taken skill request clears its step counter.
    CXPlayer* q = Steered(1, 1);
    m_joy = XJoyStickInput();
    m_joy.bButton[0] = 1;
    m_joy.iComboStep[1] = 4;
    q->OnMoveController();
    EXPECT_EQ(q->GetMotion(), 14);
    EXPECT_EQ(m_joy.iComboStep[1], 0);
    EXPECT_EQ(m_joy.bStepTaken[1], 1);
    // Every hold count starts again in the air, and the air jump counts itself once.
    CXPlayer* a = Steered(4, 4, 1600);
    m_joy = XJoyStickInput();
    m_joy.iButtonHold[0] = m_joy.iButtonHold[1] = 9;
    m_joy.iHoldCount = 9;
    m_joy.bButtonDown[2] = 1;
    m_joy.bPressed = 1; // forward
    a->OnMoveController();
    EXPECT_EQ(a->GetMotion(), 8);
    EXPECT_FLOAT_EQ(a->m_XMotionDamage.vJump.x, 4);
    EXPECT_FLOAT_EQ(a->m_XMotionDamage.vJump.y, -22);
    EXPECT_EQ(a->m_bJumpHigh, 1);
    EXPECT_EQ(m_joy.iButtonHold[0] + m_joy.iButtonHold[1] + m_joy.iHoldCount, 0);
}

TEST_F(ControlRulesTest, AttacksWaitForTheAfterDelayOfFlaggedTypes) {
    // Type 132 is flagged: its basic attack waits while the after-attack delay runs; type 1 is not.
    CXPlayer* e = Steered(132, 1);
    e->m_iAttackDelayAfter = 5;
    m_joy.bButton[0] = m_joy.bButtonDown[0] = 1;
    e->OnMoveController();
    EXPECT_EQ(e->GetMotion(), 1);
    e->m_iAttackDelayAfter = 0;
    e->OnMoveController();
    EXPECT_EQ(e->GetMotion(), 10);
    CXPlayer* h = Steered(1, 1);
    h->m_iAttackDelayAfter = 5;
    h->OnMoveController();
    EXPECT_EQ(h->GetMotion(), 10);
}
