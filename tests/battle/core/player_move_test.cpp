#include "PlayerFixture.h"

#include <vector>

using namespace player_test;

namespace {

class MoveTest : public PlayerTest {
protected:
    MoveTest() { LoadRows(1, {UnitRow(1)}); }

    // One flight step as the move step runs it, followed by the velocity step.
    static void FlightStep(CXPlayer* p) {
        p->ResetMoveDelta();
        p->OnMoveJumpDamaged();
        p->AddMoveDelta();
    }
};

} // namespace

TEST_F(MoveTest, RiseHoldsSixFramesThenSlowsAndTheFallIsCappedAt30) {
    CXPlayer* p = AddUnit(106, 9, 1000);
    p->m_vTransform.y = 1000;
    p->m_XMotionDamage.vJump.y = -20;
    std::vector<float> ys;
    for (int i = 0; i < 12; ++i) {
        FlightStep(p);
        ys.push_back(p->m_XMotionDamage.vJump.y);
    }
    const std::vector<float> rise = {-20, -20, -20, -20, -20, -20, -19, -17, -14, -10, -5, 0.1f};
    EXPECT_EQ(ys, rise);
    EXPECT_EQ(p->m_XMotionDamage.fJumpGravity, 0);
    EXPECT_EQ(p->GetMotion(), 4); // jump up while rising straight
    // The fall speeds up by 1, 2, 3 ... and stays at 30.
    std::vector<float> fall;
    for (int i = 0; i < 9; ++i) {
        FlightStep(p);
        fall.push_back(p->m_XMotionDamage.vJump.y);
    }
    EXPECT_FLOAT_EQ(fall[0], 1.1f);
    EXPECT_FLOAT_EQ(fall[1], 3.1f);
    EXPECT_EQ(fall[7], 30);
    EXPECT_EQ(fall[8], 30);
    EXPECT_EQ(p->m_vMoveDelta.y, 30);
}

// The flight owns the vertical speed only while it flies; otherwise the script's own move of the frame
// stands, save a downward push of a unit standing on the ground line or its platform.
TEST_F(MoveTest, ScriptVerticalMovesStandOutsideAFlight) {
    struct Case {
        const char* name;
        float y, air, vJumpY, push;
        int floor;
        float expect;
    };
    const Case cases[] = {
        {"a leap from the ground", 1728, 0, 0, -70, 0, -70},
        {"a dive in the air", 1200, 0, 0, 18, 0, 18},
        {"a hovering unit's drop", 1628, 100, 0, 5, 0, 5},
        {"a push into the ground", 1728, 0, 0, 1, 0, 0},
        {"a push into the platform", 1500, 0, 0, 1, 1, 0},
        {"a fall wins, a step faster", 1200, 0, 4, -70, 0, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CXPlayer* p = AddUnit(106, 9, 1000);
        p->SetMotion(10);
        p->m_vTransform.y = k.y;
        p->m_fAir = k.air;
        p->m_iFloor = k.floor;
        p->m_fFloorY = k.floor ? k.y : 0;
        p->m_XMotionDamage.vJump.y = k.vJumpY;
        p->m_vMoveDelta.y = k.push; // written by the attack script earlier in the frame
        p->OnMoveJumpDamaged();
        EXPECT_FLOAT_EQ(p->m_vMoveDelta.y, k.expect);
        p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    }
}

TEST_F(MoveTest, GroundedWaitOfAnAttackingUnitEndsInAHopAfter121Frames) {
    CXPlayer* p = AddUnit(106, 9, 1000);
    p->SetMotion(10);
    p->SetFrame(3); // last frame, its delay elapsed on every step
    p->m_XMotionDamage.iJumpState = 1;
    int iFrames = 0;
    while (p->m_XMotionDamage.iJumpState == 1 && iFrames < 200) {
        p->OnMoveJumpDamaged();
        ++iFrames;
    }
    EXPECT_EQ(iFrames, 121);
    EXPECT_EQ(p->m_XMotionDamage.vJump.y, -0.1f);
    EXPECT_EQ(p->m_iLandWait, 0);
}

TEST_F(MoveTest, AirTestsAtTheGroundLineAndOnPlatforms) {
    CXPlayer* p = AddUnit(106, 9, 1000);
    p->m_vTransform.y = 1728;
    EXPECT_FALSE(p->IsJumpingAir(0));
    p->m_vTransform.y = 1727;
    EXPECT_TRUE(p->IsJumpingAir(0));
    EXPECT_FALSE(p->IsJumpingAir(-2));
    p->m_fAir = 100;
    p->m_vTransform.y = 1628;
    EXPECT_FALSE(p->IsJumpingAir(0));
    // On a platform with no speed the actor stands, although above the ground line.
    p->m_fAir = 0;
    p->m_iFloor = 1;
    p->m_fFloorY = 1500;
    p->m_vTransform.y = 1500;
    EXPECT_FALSE(p->IsJumpingAir(0));
    EXPECT_FALSE(p->IsJumpingDamage());
    p->m_vTransform.y = 1490;
    EXPECT_TRUE(p->IsJumpingAir(0));
    EXPECT_FALSE(p->IsJumping());
}

TEST_F(MoveTest, LandingOnTheGroundLineAndBounces) {
    CXPlayer* p = AddUnit(106, 9, 1000);
    // Exactly on the line: no landing.
    p->m_vTransform.y = 1728;
    p->m_vMoveDelta.y = 5;
    p->SetMotion(5);
    p->OnCollideTile();
    EXPECT_EQ(p->m_bLanded, 0);
    // Half a point below while moving down: lands on the line.
    p->m_vTransform.y = 1728.5f;
    p->OnCollideTile();
    EXPECT_EQ(p->m_bLanded, 1);
    EXPECT_EQ(p->m_vTransform.y, 1728);
    EXPECT_EQ(p->m_vMoveDelta.y, 0);

    // A jump landing with bounces left hops again with the touch-down speed.
    p->SetMotion(8);
    p->m_iLandBounce = 2;
    p->m_XMotionDamage.vJump = PVRTVec3(6, 12, 0);
    p->m_vMoveDelta = PVRTVec3(1, 12, 0);
    p->m_vTransform.y = 1740;
    p->OnCollideTile();
    EXPECT_EQ(p->m_XMotionDamage.vJump.x, 3);
    EXPECT_EQ(p->m_XMotionDamage.vJump.y, -3);
    EXPECT_EQ(p->m_iLandBounce, 1);
    EXPECT_EQ(p->GetMotion(), 5);

    // A knocked-down unit bounces at -12 on its first touch, and goes on at 0.4 x a stored rise.
    CXPlayer* q = AddUnit(106, 9, 1200);
    q->SetMotion(35);
    q->m_XMotionDamage.vJump = PVRTVec3(10, 8, 0);
    q->m_XMotionDamage.fJumpStartY = -20;
    q->m_vTransform.y = 1730;
    q->OnCollideTile();
    EXPECT_FLOAT_EQ(q->m_XMotionDamage.vJump.x, 3.5f);
    EXPECT_FLOAT_EQ(q->m_XMotionDamage.vJump.y, -8);
    EXPECT_EQ(q->m_XMotionDamage.iBounce, 1);
    EXPECT_EQ(q->m_XMotionDamage.iDownTime, 50);
}

TEST_F(MoveTest, VelocityStepFreezesForMechanicsAndReplaysTheWalk) {
    CXPlayer* p = AddUnit(106, 9, 1000);
    p->m_vMoveDelta = PVRTVec3(4, 0, 0);
    p->m_iMechanicID = 140000;
    p->AddMoveDelta();
    EXPECT_EQ(p->m_vTransform.x, 1000);
    p->m_iMechanicID = 0;
    p->SetMotion(2);
    p->m_vWalkDelta = PVRTVec3(-2.1f, 0, 0);
    p->AddMoveDelta();
    EXPECT_FLOAT_EQ(p->m_vTransform.x, 997.9f);
    EXPECT_EQ(p->GetFrame(), 1);
    // Stopped at a wall the walk vector is not re-applied.
    p->m_bAttackTouch2 = 1;
    p->m_vMoveDelta = PVRTVec3();
    p->AddMoveDelta();
    EXPECT_FLOAT_EQ(p->m_vTransform.x, 997.9f);
}

TEST_F(MoveTest, BoxArcRisesAtCappedSpeedThenFalls) {
    CXPlayer* box = AddActor(540, 7, 1000, 1728);
    box->m_fJumpAngle = 1;
    box->m_fJumpSpeed = 40;
    int iRise = 0;
    while (box->m_fFallAngle == 0 && iRise < 100) {
        box->ResetMoveDelta();
        box->OnMoveJump();
        EXPECT_LE(box->m_fJumpSpeed, 45);
        ++iRise;
    }
    EXPECT_EQ(box->m_fJumpAngle, 0);
    EXPECT_GT(box->m_fFallAngle, 180);
    EXPECT_EQ(box->GetMotion(), 0); // boxes never change their motion here
    float vy = 0;
    for (int i = 0; i < 20; ++i) {
        box->ResetMoveDelta();
        box->OnMoveJump();
        EXPECT_GE(box->m_vMoveDelta.y, vy - 0.001f);
        vy = box->m_vMoveDelta.y;
        EXPECT_LE(box->m_fJumpSpeed, 35);
    }
    EXPECT_GT(vy, 0);
}

TEST_F(MoveTest, HoveringWalkerRisesAtMostThreeFlyingHeights) {
    CXPlayer* p = AddUnit(106, 9, 1000);
    p->m_iFly = 1;
    p->m_fAir = 100;
    p->SetMotion(2);
    p->m_vTransform.y = 1200;
    p->OnMoveCheck();
    EXPECT_EQ(p->m_vTransform.y, 1728 - 300);
}

TEST_F(MoveTest, RotationFollowsThePath) {
    CXPlayer* p = AddUnit(106, 10, 1000);
    p->m_bRotatePath = 1;
    p->m_vMoveDelta = PVRTVec3(1, 1, 0);
    p->OnRotate();
    EXPECT_FLOAT_EQ(p->m_vRotate.z, 45);
    p->SetFlip(1);
    p->OnRotate();
    EXPECT_FLOAT_EQ(p->m_vRotate.z, 135);
}

TEST_F(MoveTest, JumpFramesAreHeldByTypeMotionAndFlight) {
    struct Case {
        int iType, iMotion, iFrame, iJumpTick;
        float fJumpY;
        int iExpected; // frame count after the step (4 = the motion's full count)
    } cases[] = {
        {1, 4, 1, 3, -5, 2}, // early in the rise: frame 1 holds
        {1, 4, 1, 5, -5, 4}, // later: released
        {1, 8, 1, 9, -5, 2}, // forward jump: held while rising
        {1, 8, 1, 0, 5, 4},  // and released in the fall
        {3, 9, 4, 9, -5, 5}, // hero 3 holds its back jump at frame 4 while rising
        {3, 9, 4, 1, 5, 7},  // early in the fall the hold stays (7 = unchanged)
        {3, 9, 4, 2, 5, 4},  // from the second fall tick it is released
        {2, 4, 2, 3, -5, 3}, // hero 2 holds jump-up frame 2
        {9, 8, 3, 9, -5, 4}, // platform heroes hold frame 3 of a forward jump at 4
    };
    for (const Case& c : cases) {
        CXPlayer* p = AddActor(c.iType, 10, 1000, 1500);
        p->SetMotion(c.iMotion);
        p->SetFrame(c.iFrame);
        p->m_iFrameCount = 7;
        p->m_XMotionDamage.iJumpTick = c.iJumpTick;
        p->m_XMotionDamage.vJump.y = c.fJumpY;
        p->SetPlayerJumpMotion();
        EXPECT_EQ(p->m_iFrameCount, c.iExpected) << c.iType << " " << c.iMotion << " " << c.iFrame;
    }
}

TEST_F(MoveTest, ChaseRollOfAJumpingUnitIsDrawnOnEveryFifthTick) {
    BuildSprite(90, 4);
    CXPlayer* t = AddActor(1, 10, 500);
    CXPlayer* e = AddUnit(106, 9, 1000);
    e->SetMotion(83);
    e->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = t;
    std::srand(3);
    std::rand();
    const int iSecond = std::rand();
    // A chase percent of 0 never steers, but the roll is still drawn.
    std::srand(3);
    e->OnMoveJump();
    EXPECT_EQ(e->m_fJumpSide, 0);
    EXPECT_EQ(std::rand(), iSecond);
    e->m_fChaseRate = 100;
    e->OnMoveJump();
    EXPECT_EQ(e->m_fJumpSide, -0.5f);
    // Off the fifth ticks nothing is drawn.
    e->m_iCurTick = 3;
    std::srand(3);
    e->OnMoveJump();
    std::srand(3);
    const int iFirst = std::rand();
    std::srand(3);
    e->OnMoveJump();
    EXPECT_EQ(std::rand(), iFirst);
}

TEST_F(MoveTest, TheStatRowGivesTheArcItsGravityAndTheSecondJumpItsChase) {
    BuildSprite(300, 2);
    formats::StatRow heavy = UnitRow(2);
    heavy.row.fJumpSpeed = 2;
    heavy.row.fJump = 100;
    LoadRows(0, {UnitRow(1), heavy});
    // A row without the factor rises as before; the factor 2 doubles the rise (and a hit motion ignores it).
    struct Row {
        int type, motion;
        float vy;
    };
    for (const Row& r : {Row{1, 286, -6.75f}, Row{2, 286, -13.5f}, Row{2, 40, -6.75f}}) {
        CXPlayer* p = AddUnit(r.type, 10, 1000);
        p->m_vTransform.y = 1600;
        p->SetMotion(r.motion);
        p->m_fJumpAngle = 30;
        p->m_fJumpSpeed = 10;
        p->OnMoveJump();
        EXPECT_NEAR(p->m_vMoveDelta.y, r.vy, 0.01f) << r.type << " " << r.motion;
    }
    // The row's jump chance steers the second jump toward its target.
    CXPlayer* t = AddActor(106, 9, 500);
    CXPlayer* p = AddUnit(2, 10, 1000);
    p->SetMotion(83);
    p->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = t;
    p->OnMoveJump();
    EXPECT_EQ(p->m_fJumpSide, -0.5f);
}

TEST_F(MoveTest, CarriedObjectsWeighTheArcAndAirMotionsKeepTheirMotionInTheFall) {
    BuildSprite(300, 2);
    // Kind 30 weighs 20: the rise of its jump attack (286) is 30 times weaker; kind 18 (0.4) never speeds it up.
    struct Row {
        int kind;
        float divisor;
    };
    for (const Row& r : {Row{-1, 1}, Row{30, 30}, Row{12, 1.05f}, Row{18, 1}}) {
        CXPlayer* p = AddActor(1, 10, 1000, 1600);
        p->SetMotion(286);
        p->m_iPartsKind = r.kind;
        p->m_fJumpAngle = 30;
        p->m_fJumpSpeed = 10;
        p->OnMoveJump();
        EXPECT_NEAR(p->m_vMoveDelta.y, -0.5f * 13.5f / r.divisor, 0.01f) << r.kind;
    }
    // Falling without an air jump: a stand falls as jump-down, an air motion stays.
    struct FallRow {
        int motion, expect;
    };
    for (const FallRow& r : {FallRow{6, 5}, FallRow{100, 100}, FallRow{290, 290}}) {
        CXPlayer* p = AddActor(1, 10, 1000, 1600);
        p->SetMotion(r.motion);
        p->m_fFallAngle = 190;
        p->OnMoveJump();
        EXPECT_EQ(p->GetMotion(), r.expect) << r.motion;
    }
}
