#include "PlayerFixture.h"

#include "stage/CXGameUIStage.h"

using namespace player_test;

namespace {

class BodyCollideTest : public PlayerTest {
protected:
    BodyCollideTest() {
        LoadRows(0, {UnitRow(1)});
        LoadRows(1, {UnitRow(1)});
    }
};

} // namespace

TEST_F(BodyCollideTest, OpposingBodiesBlockTheStepAndAStandingUnitFacingTheWalkerIsPushed) {
    CXPlayer* a = AddUnit(1, 10, 1000);
    CXPlayer* e = AddUnit(106, 9, 1015); // bodies overlap: 983..1023 and 995..1035
    // The walker's step toward the other is undone, and it is the touched body and target.
    a->SetMotion(2);
    a->m_vMoveDelta.x = 3;
    a->m_vTransform.x = 1003;
    e->SetMotion(2);
    e->m_vMoveDelta.x = -3; // both walking: the walker steps back by its walk speed
    a->OnMoveCollide();
    EXPECT_EQ(a->m_ppTarget[CXPlayer::ID_TARGET_COLLIDE].Get(), e);
    EXPECT_EQ(a->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), e);
    EXPECT_EQ(a->m_bAttackTouch1, 1);
    EXPECT_FLOAT_EQ(a->m_vTransform.x, 1000 - 3);
    EXPECT_EQ(a->m_vMoveDelta.x, 0);

    // A unit standing in motion 1, facing the walker, is pushed (motion 28) by the walker's step.
    CXPlayer* b = AddUnit(1, 10, 2000);
    CXPlayer* s = AddUnit(106, 9, 2060);
    b->SetMotion(2);
    b->m_vTransform.x = 2024;
    b->m_vMoveDelta.x = 4;
    b->OnMoveCollide();
    EXPECT_EQ(s->GetMotion(), 28);
    EXPECT_EQ(s->m_bPushed, 1);
    EXPECT_FLOAT_EQ(s->m_vTransform.x, 2064);
    EXPECT_EQ(s->m_vMoveDelta.x, 4);
    EXPECT_EQ(s->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), b);
    EXPECT_FLOAT_EQ(b->m_vTransform.x, 2020);
}

TEST_F(BodyCollideTest, GhostsAndUnitsWithoutBodyCollisionPassThrough) {
    CXPlayer* a = AddUnit(1, 10, 1000);
    AddUnit(106, 9, 1030);
    a->SetMotion(2);
    a->m_bBodyCollide = 0;
    a->m_vTransform.x = 1003;
    a->m_vMoveDelta.x = 3;
    a->OnMoveCollide();
    EXPECT_EQ(a->m_vTransform.x, 1003);
    EXPECT_EQ(a->m_ppTarget[CXPlayer::ID_TARGET_COLLIDE].Get(), nullptr);
}

TEST_F(BodyCollideTest, ClimbJumpLandingRideAndDropOffAPlatform) {
    m_world.iGameMode = 1; // enemies also climb outside modes 0 and 3
    CXPlayer* box = AddPlatform(1100, 200, 50);
    CXPlayer* a = AddUnit(1, 10, 1010);
    CXPlayer* e = AddUnit(106, 9, 1200);
    a->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = e;
    a->SetMotion(2);
    // Found and jumped at: climb speed (0 + 50) x 0.17 = 8.5, raised to 12.5: a straight jump up.
    a->OnCollideBox();
    EXPECT_EQ(a->m_ppTarget[CXPlayer::ID_TARGET_STAND].Get(), box);
    EXPECT_EQ(a->GetMotion(), 4);
    EXPECT_EQ(a->m_XMotionDamage.vJump.y, -12.5f);
    EXPECT_EQ(a->m_bFloorJump, 1);

    // Coming down inside the span onto the top: it lands on the platform (a wall: no landing pose).
    a->SetMotion(5);
    a->m_XMotionDamage.vJump = PVRTVec3(0, 5, 0);
    a->m_vTransform = PVRTVec3(1050, 1680, 0);
    a->OnCollideBox();
    EXPECT_EQ(a->m_iFloor, 1);
    EXPECT_EQ(a->m_vTransform.y, 1728 - 50);
    EXPECT_EQ(a->m_fFloorY, 1728 - 50);
    EXPECT_EQ(a->m_ppTarget[CXPlayer::ID_TARGET_STAND].Get(), box);

    // Standing on it, it rides the box's motion.
    a->SetMotion(1);
    box->m_vMoveDelta.x = 2;
    a->OnCollideBox();
    EXPECT_EQ(a->m_vTransform.x, 1052);
    EXPECT_EQ(a->m_iFloor, 1);

    // Past the span's end it drops off with a small hop.
    box->m_vMoveDelta.x = 0;
    a->m_vTransform.x = 1300;
    a->OnCollideBox();
    EXPECT_EQ(a->m_iFloor, 0);
    EXPECT_EQ(a->m_ppTarget[CXPlayer::ID_TARGET_STAND].Get(), nullptr);
    EXPECT_EQ(a->GetMotion(), 4);
    EXPECT_EQ(a->m_XMotionDamage.vJump.y, -1);
}

// Out of the jump motions a unit that climbed comes down onto a wall box only: in a jump attack it lands on
// the wall's top (no landing pose on a wall) and falls past the top of a box that is no wall.
TEST_F(BodyCollideTest, AnAttackComingDownLandsOnAWallOnly) {
    m_world.iGameMode = 1;
    for (int wall : {1, 0}) {
        SCOPED_TRACE(wall);
        CXPlayer* box = AddPlatform(1100, 200, 50);
        CXPlayer* a = AddUnit(1, 10, 1010);
        CXPlayer* e = AddUnit(106, 9, 1200);
        a->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = e;
        a->SetMotion(2);
        a->OnCollideBox(); // the climb jump saves the depth
        ASSERT_NE(a->m_fFloorZ, 0);
        box->m_bBoxWall = wall;
        a->SetMotion(15);
        a->m_XMotionDamage.vJump = PVRTVec3(0, 5, 0);
        a->m_vTransform = PVRTVec3(1050, 1680, a->m_vTransform.z);
        a->OnCollideBox();
        EXPECT_EQ(a->m_iFloor, wall);
        EXPECT_EQ(a->m_vTransform.y, wall ? 1728 - 50 : 1680);
        if (wall) EXPECT_NE(a->GetMotion(), 4) << "no landing pose on a wall";
        else EXPECT_EQ(a->GetMotion(), 15) << "still in the air";
        for (CXPlayer* o : {box, a, e})
            o->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_manager.OBM_MessageProc();
    }
}

TEST_F(BodyCollideTest, ClimbSpeedOfATallBoxIsCappedAndJumpsForward) {
    m_world.iGameMode = 1;
    // (0 + 200) x 0.17 = 34 -> 25. The wall's surface box reaches down to the unit's body.
    CXPlayer* wall = AddPlatform(1100, 200, 200);
    wall->m_vAttackBox[0] = PVRTVec4(-100, -200, 200, 200);
    CXPlayer* a = AddUnit(1, 10, 1010);
    CXPlayer* e = AddUnit(106, 9, 1200);
    a->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = e;
    a->SetMotion(2);
    a->OnCollideBox();
    EXPECT_EQ(a->GetMotion(), 8);
    EXPECT_EQ(a->m_XMotionDamage.vJump.y, -25);
}

TEST_F(BodyCollideTest, GrabbedUnitsNeverClimbOrBlock) {
    m_world.iGameMode = 1;
    AddPlatform(1100, 200, 50);
    CXPlayer* a = AddUnit(1, 10, 1010);
    CXPlayer* e = AddUnit(106, 9, 1030);
    a->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = e;
    a->SetMotion(46);
    a->OnCollideBox();
    EXPECT_EQ(a->m_ppTarget[CXPlayer::ID_TARGET_STAND].Get(), nullptr);
    a->OnMoveCollide();
    EXPECT_EQ(a->m_ppTarget[CXPlayer::ID_TARGET_COLLIDE].Get(), nullptr);
}

// A unit whose row holds one attack, and that one a grab at motion 10, is a grabbing kind: it never takes
// the climb jump at a wall. A grab among two attacks, or a push, leaves it climbing.
TEST_F(BodyCollideTest, AUnitWhoseOnlyAttackIsAGrabNeverClimbs) {
    m_world.iGameMode = 1;
    XAttack grab = MakeAttack(11, 0, 150, 5, 10, 100, 60);
    grab.iFinishAttack = 2;
    const struct {
        const char* what;
        int type; // each case its own row: the tables only grow
        std::vector<XAttack> attacks;
        bool climbs;
    } cases[] = {
        {"one grab", 2, {grab}, false},
        {"a grab and a second attack", 3, {grab, MakeAttack(13, 0, 150, 5, 10, 100, 60)}, true},
        {"one push", 4, {MakeAttack(11, 0, 150, 5, 10, 100, 60)}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        formats::StatRow row = UnitRow(c.type);
        row.attacks = c.attacks;
        LoadRows(0, {row});
        CXPlayer* box = AddPlatform(1100, 200, 50);
        CXPlayer* a = AddUnit(c.type, 10, 1010);
        CXPlayer* e = AddUnit(106, 9, 1200);
        EXPECT_EQ(CXGameUIStage::IsPlayerTypeGrabEnemy(a), c.climbs ? 0 : 1);
        a->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = e;
        a->SetMotion(2);
        a->OnCollideBox();
        EXPECT_EQ(a->GetMotion() == 4, c.climbs);
        for (CXPlayer* o : {box, a, e})
            o->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_manager.OBM_MessageProc();
    }
}

TEST_F(BodyCollideTest, BodyBoxesFromTheFrameInWorldCoordinates) {
    CXPlayer* a = AddUnit(1, 10, 1000);
    float x, y, w, h;
    a->SetTypeBoxCollide(0, x, y, w, h);
    EXPECT_EQ(x, 980);
    EXPECT_EQ(y, 1728 - 80);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 80);
    a->SetTypeBoxCollide(1, x, y, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(a->GetBoxCollide(-1), 20);
    EXPECT_FALSE(a->IsAttackCollideBox());
    // A shot of collide type 2 rests half its height above the line.
    CXPlayer* s = AddActor(700, 12, 500, 1750);
    s->m_iCollideType = 2;
    s->m_vCollide = PVRTVec3(10, 40, 0);
    s->m_vMoveDelta.y = 3;
    s->OnCollideTile();
    EXPECT_EQ(s->m_vTransform.y, 1708);
}

TEST_F(BodyCollideTest, PlatformJumpAtATallWallGrabsItsTopEdge) {
    m_world.iGameMode = 1;
    CXPlayer* wall = AddPlatform(1100, 200, 220);
    wall->m_vAttackBox[0] = PVRTVec4(-100, -220, 200, 220);
    wall->m_vTransform.z = 40;
    CXPlayer* a = AddUnit(1, 10, 1010);
    a->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = AddUnit(106, 9, 1200);
    a->SetMotion(2);
    a->OnCollideBox();
    ASSERT_EQ(a->GetMotion(), 8); // (0 + 220) x 0.17 = 37.4 -> 25: forward
    // Rising close below the top: it takes the edge and climbs.
    a->m_vTransform.y = 1728 - 220 + 50;
    a->OnCollideBox();
    EXPECT_EQ(a->GetMotion(), 63);
    EXPECT_EQ(a->m_vTransform.y, 1728 - 220);
    EXPECT_EQ(a->m_vTransform.z, 40);
    EXPECT_EQ(a->m_XMotionDamage.vJump.y, 0);
    // Up on the edge it takes the follow-up the jump chose: its target is within 400, so attack 15.
    a->SetFrame(a->m_iFrameCount);
    a->OnAnimationPlayer();
    EXPECT_EQ(a->GetMotion(), 15);
}

TEST_F(BodyCollideTest, JumpAttackIsQueuedOntoALowBoxAhead) {
    m_world.iGameMode = 1;
    CXPlayer* crate = AddActor(546, 7, 1100);
    crate->m_fHP = 10;
    crate->m_bBoxAttackable = 1;
    CXPlayer* a = AddUnit(1, 10, 1000);
    a->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = AddUnit(106, 9, 1060); // one and a half collide widths away
    a->SetMotion(1);
    for (int i = 0; i < 40 && !crate->m_bBoxClaimed; ++i)
        a->OnCollideBox(); // a 20 % roll each frame
    EXPECT_EQ(crate->m_bBoxClaimed, 1);
    EXPECT_EQ(a->m_iNextMotion, 10);
}

TEST_F(BodyCollideTest, RunnerRollIsDrawnEveryFrameAlsoDuringARush) {
    std::srand(5);
    std::rand();
    const int iSecond = std::rand();
    CXPlayer* p = AddUnit(1, 10, 1000);
    p->m_bRunner = 1;
    p->m_iRunnerTick = 5;
    std::srand(5);
    p->OnMoveCollide();
    EXPECT_EQ(std::rand(), iSecond);
    EXPECT_EQ(p->m_iRunnerTick, 5);
}

// A block taller than 190 is a platform only for units that can shoot over it; walls are for all.
TEST_F(BodyCollideTest, TallBlockIsTakenOnlyByUnitsThatShoot) {
    m_world.iGameMode = 1;
    LoadRows(0, {UnitRow(1), UnitRow(3)});
    struct Row {
        int type; // 1 shoots, 3 does not
        int wall;
        bool found;
    };
    const Row rows[] = {{1, 0, true}, {3, 0, false}, {3, 1, true}};
    for (const Row& r : rows) {
        CXPlayer* box = AddPlatform(1100, 200, 220);
        box->m_bBoxWall = r.wall;
        box->m_vAttackBox[0] = PVRTVec4(-100, -220, 200, 220);
        CXPlayer* a = AddUnit(r.type, 10, 1010);
        a->SetFlip(0);
        CXPlayer* e = AddUnit(106, 9, 1200);
        a->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = e;
        a->SetMotion(2);
        a->OnCollideBox();
        EXPECT_EQ(a->m_ppTarget[CXPlayer::ID_TARGET_STAND].Get() == box, r.found) << r.type << " " << r.wall;
        for (CXPlayer* o : {box, a, e})
            o->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_manager.OBM_MessageProc();
    }
}

// The stage's type lists: units without a jump never take a platform; grabbing kinds find it but do not
// climb-jump at it.
TEST_F(BodyCollideTest, StageTypeListsKeepJumplessAndGrabbingUnitsOffThePlatform) {
    m_world.iGameMode = 1;
    LoadRows(0, {UnitRow(38)});
    LoadRows(1, {UnitRow(40)}); // type 145
    struct Row {
        int type, group;
        bool found;
        int motion; // after the step
    };
    const Row rows[] = {{1, 10, true, 4}, {38, 10, false, 2}, {145, 9, true, 2}};
    for (const Row& r : rows) {
        CXPlayer* box = AddPlatform(1100, 200, 50);
        CXPlayer* a = AddUnit(r.type, r.group, 1010);
        a->SetFlip(0);
        CXPlayer* e = AddUnit(r.group == 10 ? 106 : 1, r.group == 10 ? 9 : 10, 1200);
        a->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = e;
        a->SetMotion(2);
        a->OnCollideBox();
        EXPECT_EQ(a->m_ppTarget[CXPlayer::ID_TARGET_STAND].Get() == box, r.found) << r.type;
        EXPECT_EQ(a->GetMotion(), r.motion) << r.type;
        for (CXPlayer* o : {box, a, e})
            o->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_manager.OBM_MessageProc();
    }
}

// A walker against a box of the other side: every blocking box undoes its step; a defence box (kind 56)
// also answers as a blow would (the walker's step impulse) and makes it step away.
TEST_F(BodyCollideTest, OnlyADefenceBoxMakesTheWalkerReactAndStepAway) {
    struct Case {
        int kind;
        bool reacts;
    };
    float x = 1000;
    for (const Case& c : {Case{56, true}, Case{53, false}}) {
        SCOPED_TRACE(c.kind);
        CXPlayer* a = AddUnit(1, 10, x);
        CXPlayer* box = AddActor(497, 7, x + 15);
        box->m_fHP = 100;
        box->m_iBoxKind = c.kind;
        box->m_iBoxSide = 9;
        box->m_bBoxBlocking = 1;
        box->m_vScale = PVRTVec3(1, 1, 1);
        box->SetMotion(1);
        box->SetBoxCollide();
        a->SetMotion(2);
        a->m_fSpeedWalk = 2;
        a->m_vTransform.x = x + 3;
        a->m_vMoveDelta.x = 3;
        a->OnMoveCollide();
        EXPECT_EQ(a->m_ppTarget[CXPlayer::ID_TARGET_COLLIDE].Get(), box);
        EXPECT_EQ(a->m_bWalkStep, c.reacts ? 1 : 0);
        EXPECT_FLOAT_EQ(a->m_vTransform.x, c.reacts ? x - 2 : x);
        x += 1000;
    }
}
