#include "PlayerFixture.h"

#include "formats/FigureSdf.h"
#include "formats/SdfWriter.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"

#include <cmath>
#include <string>
#include <vector>

using namespace player_test;

namespace {

class AITest : public PlayerTest {
protected:
    AITest() {
        LoadRows(0, {UnitRow(1)});
        LoadRows(1, {UnitRow(1)});
    }

    CXPlayer* AddBase(float x, CXObjLink& slot) {
        CXPlayer* b = AddActor(545, 7, x);
        b->m_fHP = 5000;
        b->m_fHPMax = 5000;
        b->m_vScale = PVRTVec3(1, 1, 1);
        b->m_vCheckAreaPos = x;
        b->m_bAnimation = 0; // stays on its one frame (the box classes run their own animation)
        b->m_iBoxKind = 53;
        b->m_iBoxAttackerGroup = 10;
        slot = b;
        return b;
    }

    // A hero at 1000 steered by the joystick with the camera on it, so the heroes beside it may follow.
    CXPlayer* SteeredLeader() {
        CXPlayer* leader = AddUnit(1, 10, 1000);
        m_world.pJoyControl = leader;
        m_camera.m_pTarget = leader;
        m_camera.m_bManualControl = 1;
        return leader;
    }
};

} // namespace

TEST_F(AITest, FrontmostOpposingUnitBecomesTheTarget) {
    AddUnit(1, 10, 500);
    CXPlayer* p900 = AddUnit(1, 10, 900);
    CXPlayer* e = AddUnit(106, 9, 1200);
    e->OnMoveAI();
    EXPECT_EQ(e->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), p900);

    e->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    Frame();
    CXPlayer* e1500 = AddUnit(106, 9, 1500);
    AddUnit(106, 9, 1800);
    CXPlayer* p = AddUnit(1, 10, 1000);
    p->OnMoveAI();
    EXPECT_EQ(p->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), e1500);
}

TEST_F(AITest, UnitBehindAnEnemyIsNotTaken) {
    CXPlayer* p = AddUnit(1, 10, 800);
    CXPlayer* e = AddUnit(106, 9, 1000);
    e->SetFlip(0); // faces +x; the player lies 200 behind it, more than 3 x (20 + 20)
    e->OnMoveAI();
    EXPECT_NE(e->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), p);
    e->SetFlip(1);
    e->OnMoveAI();
    EXPECT_EQ(e->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), p);
}

// With a loaded sheet (its motions carry body bounds) the target walk passes over the candidates surely
// behind the walker; the nearest of those it must still weigh decide each case. Radii are 20: behind is
// beyond 4 x (20 + 20) on the walker's back side when it faces away from the walk's starting end (the
// greatest x for group 9, the least for group 10), beyond 3 x (20 + 20) when it faces that end.
TEST_F(AITest, TheTargetWalkPassesOnlyCandidatesSurelyBehind) {
    const auto bytes = formats::WriteSdf(formats::FigureSdf(40, 80, 70, 4));
    VXSPRITE sheet{};
    sheet.SetDefaults();
    ASSERT_TRUE(CXTextureLoader::ParseSDF(bytes.data(), int(bytes.size()), &sheet, "figure", 0));
    struct XCase {
        const char* name;
        int iGroup;              // the walker's
        bool bFacesStart;        // it faces the walk's starting end (else the other side)
        std::vector<float> foes; // in list order
        int iMoved;              // a foe moved within the frame, after the index was made (-1: none)
        float fMovedTo;
        bool bTargetNear; // the walker holds a target near enough that the test spares everyone
        float fExpected;  // the x of the target taken; not a number: none
    };
    const float kNone = std::nanf("");
    const XCase cases[] = {
        {"the nearest not behind", 10, false, {1000, 1100, 1200, 1300, 1845, 2100}, -1, 0, false, 1845},
        {"a foe moved into the walk", 10, false, {1000, 1100, 1200, 1300, 1845, 2100}, 3, 1842, false, 1842},
        {"a near target spares all", 10, false, {1000, 1100, 1200, 1300, 1845, 2100}, -1, 0, true, 1000},
        {"mirrored", 9, false, {3000, 2900, 2800, 2155, 1900}, -1, 0, false, 2155},
        {"mirrored, moved", 9, false, {3000, 2900, 2800, 2155, 1900}, 1, 2158, false, 2158},
        {"facing the start, the nearest not behind", 10, true, {2500, 2300, 2115, 2700}, -1, 0, false, 2115},
        {"facing the start, a foe moved into the walk", 10, true, {2500, 2300, 2115, 2700}, 1, 2110, false, 2110},
        {"facing the start, all behind", 10, true, {2500, 2300, 2200}, -1, 0, false, kNone},
        {"facing the start, a near target spares all", 10, true, {2500, 2300, 2200}, -1, 0, true, 2050},
        {"mirrored, facing the start", 9, true, {1500, 1700, 1885, 1300}, -1, 0, false, 1885},
        {"mirrored, facing the start, moved", 9, true, {1500, 1700, 1885, 1300}, 1, 1890, false, 1890},
    };
    for (const XCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool bPlayer = c.iGroup == 10;
        const float x = 2000;
        CXPlayer* walker = AddUnit(bPlayer ? 1 : 106, c.iGroup, x);
        std::vector<CXPlayer*> foes;
        for (float f : c.foes)
            foes.push_back(AddUnit(bPlayer ? 106 : 1, bPlayer ? 9 : 10, f));
        // A second walker far off makes the index of the foes' list first.
        CXPlayer* other = AddUnit(bPlayer ? 1 : 106, c.iGroup, bPlayer ? -5000 : 9000);
        for (CXPlayer* p : std::vector<CXPlayer*>{walker, other})
            p->m_pXSprite = &sheet;
        for (CXPlayer* f : foes) {
            f->m_pXSprite = &sheet;
            f->SetBoxCollide();
        }
        walker->SetBoxCollide();
        other->SetBoxCollide();
        if (c.bFacesStart) walker->SetFlip(!walker->IsFlip());
        other->OnMoveAI();
        if (c.iMoved >= 0) foes[static_cast<size_t>(c.iMoved)]->m_vTransform.x = c.fMovedTo;
        if (c.bTargetNear) walker->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = foes.back();
        if (c.bTargetNear) foes.back()->m_vTransform.x = x + 50;
        walker->OnMoveAI();
        CXObj* t = walker->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get();
        if (std::isnan(c.fExpected)) {
            EXPECT_EQ(t, nullptr);
        } else {
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->m_vTransform.x, c.fExpected);
        }
        m_manager.EraseAll();
    }
    CXSprite::ReleaseSDFData(sheet);
}

TEST_F(AITest, BaseTargetFallsBackToTheSecondAndThirdBase) {
    m_world.iBasesPerSide = 3;
    CXPlayer* b2 = AddBase(4000, m_world.pEnemyBases[1]);
    CXPlayer* b3 = AddBase(4500, m_world.pEnemyBases[2]);
    CXPlayer* p = AddUnit(1, 10, 1000);
    p->SetTargetBase();
    EXPECT_EQ(p->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), b2);
    b2->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    EXPECT_EQ(p->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), nullptr);
    Frame(); // the removed base is deleted; its link reads empty
    p->SetTargetBase();
    EXPECT_EQ(p->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), b3);
    // A base without HP is not taken.
    p->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Reset();
    b3->m_fHP = 0;
    p->SetTargetBase();
    EXPECT_EQ(p->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), nullptr);
}

TEST_F(AITest, PlayerUnitWalksToTheEnemyBaseStopsInReachAndAttacks) {
    CXPlayer* base = AddBase(2000, m_world.pEnemyBase);
    CXPlayer* p = AddActor(1, 10, 1000);
    float fLastX = p->m_vTransform.x;
    int iStill = 0;
    bool bAttacked = false;
    for (int i = 0; i < 600 && !bAttacked; ++i) {
        Frame();
        if (p->IsAnimationAttack(-1)) bAttacked = true;
        EXPECT_GE(p->m_vTransform.x, fLastX) << i; // never steps back
        iStill = p->m_vTransform.x == fLastX ? iStill + 1 : 0;
        fLastX = p->m_vTransform.x;
    }
    EXPECT_EQ(p->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), base);
    EXPECT_TRUE(bAttacked);
    // It stood within its reach (150) of the base's near edge (2000 - 20), not in contact.
    const float fGap = 1980 - p->m_vTransform.x;
    EXPECT_LT(fGap, 150);
    // The animation step gives a unit that stops in walk one more step of 0.7 x its walk speed (2.1).
    EXPECT_GT(fGap, 135);
    EXPECT_GT(iStill, 0);
}

TEST_F(AITest, TwoActorsWalkTowardEachOtherAndStopInReach) {
    CXPlayer* p = AddActor(1, 10, 1000);
    CXPlayer* e = AddActor(106, 9, 2000);
    for (int i = 0; i < 400; ++i)
        Frame();
    const float fGap = e->m_vTransform.x - p->m_vTransform.x;
    // Each stops once the other's near edge is within its reach of 150.
    EXPECT_LT(fGap, 20 + 150);
    EXPECT_GT(fGap, 40); // bodies never pass through each other
    EXPECT_EQ(p->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), e);
    EXPECT_EQ(e->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), p);
    EXPECT_EQ(p->IsFlip(), 0);
    EXPECT_EQ(e->IsFlip(), 1);
}

TEST_F(AITest, TeamFollowerStopsFollowingFarFromItsPoint) {
    CXPlayer* leader = SteeredLeader();
    CXPlayer* f = AddUnit(1, 10, 1100);
    m_world.XJoyInput.iTeamMode = 1;
    EXPECT_EQ(f->OnMoveTeam(), 1);
    EXPECT_NE(f->m_fTeamOffset, 0);
    EXPECT_EQ(leader->OnMoveTeam(), 0); // the leader counts its followers
    EXPECT_EQ(m_camera.m_iTeamFollowers, 1);
    f->m_vTransform.x = 2000; // farther than 5 collide widths from the follow point
    EXPECT_EQ(f->OnMoveTeam(), 0);
    EXPECT_EQ(f->m_fTeamOffset, 0);
    EXPECT_EQ(leader->OnMoveTeam(), 0);
    EXPECT_EQ(m_camera.m_iTeamFollowers, 0);
}

TEST_F(AITest, TeamFollowingNeedsTheFollowToggleAndTakesAtMostSixNewFollowers) {
    SteeredLeader();
    CXPlayer* f = AddUnit(1, 10, 1100);
    m_camera.m_iTeamFollowers = 3;
    f->m_fTeamOffset = 40;
    // Toggle off: nobody follows and the count is cleared.
    EXPECT_EQ(f->OnMoveTeam(), 0);
    EXPECT_EQ(f->m_fTeamOffset, 0);
    EXPECT_EQ(m_camera.m_iTeamFollowers, 0);
    m_world.XJoyInput.iTeamMode = 1;
    // Six followers counted: a new one is not taken, one already following goes on.
    m_camera.m_iTeamFollowers = 6;
    EXPECT_EQ(f->OnMoveTeam(), 0);
    f->m_fTeamOffset = 40;
    EXPECT_EQ(f->OnMoveTeam(), 1);
    EXPECT_EQ(f->m_fTeamOffset, 40);
    // Without manual control nobody follows.
    m_camera.m_bManualControl = 0;
    EXPECT_EQ(f->OnMoveTeam(), 0);
    EXPECT_EQ(f->m_fTeamOffset, 0);
}

TEST_F(AITest, FreezeStopsEveryLiveUnitAndReleaseResetsIt) {
    CXPlayer* p = AddUnit(1, 10, 1000);
    CXPlayer* e = AddUnit(106, 9, 2000);
    p->SetAttackMoveStop(1);
    EXPECT_EQ(p->m_bMoveStop, 1);
    EXPECT_EQ(e->m_bMoveStop, 1);
    e->m_XMotionDamage.iHit = 5;
    p->SetAttackMoveStop(0);
    EXPECT_EQ(e->m_bMoveStop, 0);
    EXPECT_EQ(e->m_XMotionDamage.iHit, 0);
}

TEST_F(AITest, SquadMemberInItsHoldAreaWaitsEvenWhenThePlayerSideIsFull) {
    AddUnit(1, 10, 500);
    CXPlayer* e = AddUnit(106, 9, 2000);
    e->m_iProduceKind = 1;
    e->m_iBattleTick = 100;
    m_world.iPlayerUnitLimit = 1;
    m_manager.m_bPlayerUnitsFull = 1;
    e->OnMoveAI();
    EXPECT_LT(e->m_vMoveDelta.x, 0); // the full player side lets the squad advance
    e->ResetMoveDelta();
    e->m_bInArea = 1;
    e->OnMoveAI();
    EXPECT_EQ(e->m_vMoveDelta.x, 0); // but not out of its hold area
}

TEST_F(AITest, StopDistanceIsRaisedToTheCollideWidthOnlyWhenScaled) {
    // The target's near edge is 30 away: inside the collide width of 40, outside a stop distance of 10.
    CXPlayer* p = AddUnit(1, 10, 1050);
    CXPlayer* e = AddUnit(106, 9, 1100);
    e->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = p;
    e->m_fAttackStopDist = 10;
    e->OnMoveAI();
    EXPECT_LT(e->m_vMoveDelta.x, 0);
    e->ResetMoveDelta();
    e->m_XActionStep.Reset();
    e->m_fAttackRangeScale = 0.5f; // 5, raised to 40
    e->OnMoveAI();
    EXPECT_EQ(e->m_vMoveDelta.x, 0);
}
