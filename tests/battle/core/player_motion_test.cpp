// Motions: starts, the end-of-motion rules and the frame-end test.
#include "PlayerFixture.h"

using namespace player_test;

namespace {

class MotionTest : public PlayerTest {
protected:
    MotionTest() {
        LoadRows(0, {UnitRow(1)});
        LoadRows(1, {UnitRow(1)});
    }
    // An actor on the ground whose motion m has reached its end (frame = frame count).
    CXPlayer* AtEnd(int m) {
        CXPlayer* p = AddUnit(1, 10, 1000);
        p->m_fHP = p->m_fHPMax = 1000;
        p->SetMotion(m);
        p->SetFrame(p->m_iFrameCount);
        return p;
    }
};

} // namespace

TEST_F(MotionTest, MotionIdsAreClampedToTheSprite) {
    CXPlayer* p = AddUnit(1, 10, 1000);
    p->SetMotion(500);
    EXPECT_EQ(p->GetMotion(), 69);
    p->SetMotion(-4);
    EXPECT_EQ(p->GetMotion(), 0);
    p->m_fMotionSpeed = 2;
    p->SetMotion(3);
    EXPECT_FLOAT_EQ(p->m_fMotionDelay, 2);
}

TEST_F(MotionTest, EndOfMotionTable) {
    struct Case {
        const char* name;
        int iMotion;
        int iQueued;
        int iExpectMotion;
        int iExpectFrame;
    };
    const Case cases[] = {
        {"attack ends in stand", 10, 0, 1, 0},
        {"attack starts the queued motion", 10, 12, 12, 0},
        {"queued jump-down on the ground becomes stand", 10, 5, 1, 0},
        {"stand loops", 1, 0, 1, 0},
        {"walk loops", 2, 0, 2, 0},
        {"landing ends in stand", 65, 0, 1, 0},
        {"get-up ends in stand", 29, 0, 1, 0},
        {"hit ends in the queued motion", 32, 13, 13, 0},
        {"jump up holds its last frame", 4, 0, 4, 3},
        {"an unnamed motion loops", 22, 0, 22, 0},
        {"motion 63 holds", 63, 0, 63, 3},
    };
    for (const Case& c : cases) {
        CXPlayer* p = AtEnd(c.iMotion);
        if (c.iMotion == 2) p->m_vMoveDelta.x = 3; // still walking
        p->m_iNextMotion = c.iQueued;
        if (c.iMotion == 10) p->m_iNextMotionFrame = c.iQueued == 5 ? 2 : 0;
        p->OnAnimationPlayer();
        EXPECT_EQ(p->GetMotion(), c.iExpectMotion) << c.name;
        EXPECT_EQ(p->GetFrame(), c.iExpectFrame) << c.name;
        p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    }
}

TEST_F(MotionTest, EarlyEndFrameAndLoopAndHoldOfAttacks) {
    CXPlayer* p = AddUnit(1, 10, 1000);
    p->m_fHP = p->m_fHPMax = 1000;
    p->SetMotion(10);
    p->m_iAttackEndFrame = 1;
    p->SetFrame(1);
    p->OnAnimationPlayer();
    EXPECT_EQ(p->GetMotion(), 10);
    p->SetFrame(2);
    p->OnAnimationPlayer();
    EXPECT_EQ(p->GetMotion(), 1); // frames remained, but the early end frame was passed
    EXPECT_EQ(p->m_iAttackEndFrame, 0);
    EXPECT_EQ(p->m_iAttackDelayAfter, 1);

    p->SetMotion(10);
    p->m_bAttackLoop = 1;
    p->SetFrame(4);
    p->OnAnimationPlayer();
    EXPECT_EQ(p->GetMotion(), 10);
    EXPECT_EQ(p->GetFrame(), 0);
}

TEST_F(MotionTest, WalkStopDelayKeepsWalkForThreeSteps) {
    CXPlayer* p = AddUnit(1, 10, 1000);
    p->m_fHP = p->m_fHPMax = 1000;
    p->m_bBodyCollide = 0; // no walking velocity from the animation step
    p->SetMotion(2);
    p->m_iWalkStopDelay = 1;
    for (int i = 0; i < 3; ++i) {
        p->OnAnimationPlayer();
        EXPECT_EQ(p->GetMotion(), 2) << i;
    }
    p->OnAnimationPlayer();
    EXPECT_EQ(p->GetMotion(), 1);
    // Without the delay a still walker stands at once.
    p->SetMotion(2);
    p->OnAnimationPlayer();
    EXPECT_EQ(p->GetMotion(), 1);
}

TEST_F(MotionTest, LandingFromAFallStartsTheLandingMotionWithAFreshLifeState) {
    CXPlayer* p = AtEnd(5);
    p->m_iNextMotionLand = 28;
    p->m_iBackWalkStop = 2;
    p->m_fJumpAngle = 40;
    p->m_iAttackEndFrame = 3;
    p->OnAnimationPlayer();
    EXPECT_EQ(p->GetMotion(), 28);
    EXPECT_EQ(p->m_iNextMotionLand, 0);
    EXPECT_EQ(p->m_fJumpAngle, 0);
    EXPECT_EQ(p->m_iAttackEndFrame, 0);
    EXPECT_EQ(p->m_iBackWalkStop, 2); // the back-walk keeps its step counter
}

TEST_F(MotionTest, HeldByTheTargetStandsOnlyAtTheEndOfTheCycle) {
    BuildSprite(170, 4);
    CXPlayer* p = AddUnit(1, 10, 1000);
    p->m_fHP = p->m_fHPMax = 1000;
    p->SetMotion(164); // no target: nothing holds it any more
    p->SetFrame(1);
    p->OnAnimationPlayer();
    EXPECT_EQ(p->GetMotion(), 164);
    p->SetFrame(p->m_iFrameCount);
    p->OnAnimationPlayer();
    EXPECT_EQ(p->GetMotion(), 1);
    EXPECT_EQ(p->m_fFallAngle, 180);
}

TEST_F(MotionTest, StandingWithoutHPDiesThroughTheLandingPath) {
    // The landing path starts the dying motion and flight only; the kill itself was settled by the hit.
    struct Dying : CXPlayer {
        void OnMotionDead(CXObj*, XAttackDamage&) override { ++m_iDeaths; }
        int m_iDeaths = 0;
    };
    auto* p = AddActor<Dying>(1, 10, 1000);
    p->Initialize();
    p->m_fHP = 0;
    p->SetMotion(1);
    p->OnAnimationPlayer();
    EXPECT_EQ(p->m_iDeaths, 0);
    EXPECT_EQ(p->GetMotion(), 35);
    EXPECT_EQ(p->m_XMotionDamage.iHit, 1);
    EXPECT_LT(p->m_XMotionDamage.vJump.y, 0);
}

TEST_F(MotionTest, FighterPredicatesIgnoreOtherGroups) {
    CXPlayer* fx = AddActor(619, 13, 1000);
    EXPECT_EQ(fx->IsAnimationDown(35), 0);
    EXPECT_EQ(fx->IsAnimationGetUp(29), 0);
    CXPlayer* p = AddUnit(1, 10, 1000);
    EXPECT_EQ(p->IsAnimationDown(35), 1);
    EXPECT_EQ(p->IsAnimationAttack(264), 1);
    EXPECT_EQ(p->IsAnimationAttack(265), 0);
    EXPECT_EQ(p->IsAnimationAttackBase(394), 1);
    EXPECT_EQ(p->IsAnimationAttackBase(396), 0);
}

TEST_F(MotionTest, FrameEndFollowsTheFrameTime) {
    CXPlayer* p = AddUnit(1, 10, 1000);
    p->SetMotion(3);
    // A frame time below 2 steps ends the frame on every step.
    p->m_fMotionDelay = 1.5f;
    for (int t = 0; t < 5; ++t) {
        p->m_iPrevAnimationTick = t;
        p->m_iAnimationTick = t + 1;
        EXPECT_EQ(p->IsAnimationFrameEnd(), 1) << t;
    }
    // A frame time of 3: the frame ends on every third step, and the override does not count.
    p->m_fMotionDelay = 3;
    p->m_fAnimationDelay = 100;
    std::vector<int> ends;
    for (int t = 0; t < 9; ++t) {
        p->m_iPrevAnimationTick = t;
        p->m_iAnimationTick = t + 1;
        ends.push_back(p->IsAnimationFrameEnd());
    }
    EXPECT_EQ(ends, (std::vector<int>{0, 1, 0, 0, 1, 0, 0, 1, 0}));
    // The frame's own delay percent (300) sets the time when no speed is set.
    m_motions[3].pFrame[0].rcBoxLeft[7] = 300;
    p->m_fMotionDelay = 1;
    p->SetFrame(0);
    EXPECT_FLOAT_EQ(p->GetFrameTime(0), 3);
}

TEST_F(MotionTest, CarriedObjectRemapsMotionRequests) {
    BuildSprite(300, 4); // the carried sets reach motion 288
    CXPlayer* p = AddUnit(1, 10, 1000);
    int m = 2;
    EXPECT_EQ(p->SetMotionObject(m), 0);
    EXPECT_EQ(m, 2);      // nothing carried
    p->CreateParts(1007); // kind 7: set 1, base 265
    m = 10;
    p->SetMotionObject(m);
    EXPECT_EQ(m, 267);
    m = 4;
    p->SetMotionObject(m);
    EXPECT_EQ(m, 268);
    EXPECT_FLOAT_EQ(p->m_fCarryJumpSpeed, 14);
    p->SetMotion(265);
    m = 22; // neither a hit nor a carried motion: refused
    EXPECT_EQ(p->SetMotionObject(m), 1);
    p->SetMotion(268);
    m = 1;
    p->SetMotionObject(m);
    EXPECT_EQ(m, 265);
}

TEST_F(MotionTest, DormantMotionHelpers) {
    CXPlayer* p = AddUnit(1, 10, 1000);
    p->m_vMoveDelta = PVRTVec3(0, -5, 0);
    EXPECT_EQ(p->GetAnimationNumerFromDelta(), -2);
    p->m_vMoveDelta = PVRTVec3(5, 5, 0);
    EXPECT_EQ(p->GetAnimationNumerFromDelta(), 1);
    p->m_iCurTick = 7;
    p->m_fHP = 0;
    int m = 1;
    p->SetMotionDead(m);
    EXPECT_EQ(p->m_iDeathTick, 7);
    EXPECT_EQ(p->m_bAnimationEnable, 0);
}
