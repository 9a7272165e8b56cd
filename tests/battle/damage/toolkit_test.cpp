// The attack-script toolkit: reach and distance from the frame boxes, attack starts, the AI's dodges, the back
// walk, the drawn-attack clip reset, tool-point offsets and the rotation toward the movement.
#include "DamageFixture.h"

#include "battle/damage/XAttackToolkit.h"
#include "render/CXSurface.h"
#include "render/XStatePlayer.h"

#include <climits>
#include <cmath>
#include <cstdlib>

using namespace damage_test;
using player_test::MakeAttack;
using player_test::UnitRow;

namespace {

void ExpectVec(const PVRTVec3& v, const PVRTVec3& e) {
    EXPECT_FLOAT_EQ(v.x, e.x);
    EXPECT_FLOAT_EQ(v.y, e.y);
    EXPECT_FLOAT_EQ(v.z, e.z);
}

class ToolkitTest : public DamageTest {
protected:
    ToolkitTest() {
        // Hero 2 has the low attack (motion 19, reach 200) and the two jump attacks (15 and 16, reach 300).
        formats::StatRow r = UnitRow(2);
        r.attacks = {MakeAttack(11, 0, 150, 5, 10, 100, 60), MakeAttack(20, 0, 200, 5, 10, 100, 60),
                     MakeAttack(16, 0, 300, 5, 10, 100, 60), MakeAttack(17, 0, 300, 5, 10, 100, 60)};
        LoadRows(0, {UnitRow(1), r});
        LoadRows(1, {UnitRow(1)});
    }
    VXSPRITEFRAME& Frame(int m, int f) { return m_motions[m].pFrame[f]; }
    // A fixture unit drawn at scale 1.
    CXPlayer* U(int iType, int iGroup, float x) {
        CXPlayer* p = Unit(iType, iGroup, x);
        p->m_vScale = PVRTVec3(1, 1, 1);
        return p;
    }
    CXPlayer* Hero(float x) {
        CXPlayer* p = AddUnit(2, 10, x);
        p->SetMotion(1);
        return p;
    }
    // The next rand() after the calls under test, to tell whether they drew.
    static int NextRand(unsigned seed, int iSkip) {
        std::srand(seed);
        for (int i = 0; i < iSkip; ++i)
            std::rand();
        return std::rand();
    }
};

TEST_F(ToolkitTest, AttackLengthTakesTheFarEdgeOfRealAttackBoxes) {
    CXPlayer* p = U(1, 10, 500);
    Frame(12, 0).rcBoxLeft[0] = Frame(12, 0).rcBoxRight[0] = 70; // x2 = x1: no box
    Frame(12, 0).rcBoxRight[1] = 60;
    Frame(12, 2).rcBoxLeft[0] = -120;
    Frame(12, 2).rcBoxRight[0] = -90;
    Frame(13, 1).rcBoxLeft[1] = Frame(13, 1).rcBoxRight[1] = 40;
    EXPECT_FLOAT_EQ(p->GetAttackLength(12, 0), 90);
    EXPECT_FLOAT_EQ(p->GetAttackLength(12, 2), 90);
    EXPECT_FLOAT_EQ(p->GetAttackLength(12, 1), 0);
    EXPECT_FLOAT_EQ(p->GetAttackLength(13, 0), 0);
    p->SetMotion(12);
    p->m_vScale.x = 2;
    EXPECT_FLOAT_EQ(p->GetAttackLength(0, 0), 180);
    EXPECT_FLOAT_EQ(p->GetAttackLength(600, 0), 0); // past the motion table
    p->m_bBoxCollide = 0;
    EXPECT_FLOAT_EQ(p->GetAttackLength(12, 0), 0);
}

TEST_F(ToolkitTest, BoxCollideSelectsBodyBoxesByIndex) {
    CXPlayer* p = U(1, 10, 500);
    p->SetMotion(5);
    VXSPRITEFRAME& f = Frame(5, 0);
    f.rcBoxRight[3] = 35;
    f.rcBoxLeft[4] = -80;
    f.rcBoxRight[4] = -50;
    struct Case {
        int k;
        float e;
    } cases[] = {{-1, 50}, {0, 20}, {1, 35}, {2, 50}, {3, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(p->GetBoxCollide(c.k), c.e) << c.k;
    f.rcBoxRight[2] = 0; // e0 = 0: box 0 alone gives nothing although box 1 is set
    EXPECT_FLOAT_EQ(p->GetBoxCollide(0), 0);
    p->m_vScale.x = -2;
    EXPECT_FLOAT_EQ(p->GetBoxCollide(-1), 100);
    p->m_iState = CXObj::STATE_DEACTIVE;
    EXPECT_FLOAT_EQ(p->GetBoxCollide(-1), 0);
}

TEST_F(ToolkitTest, TargetLengthMeasuresToTheNearEdge) {
    CXPlayer* t = U(106, 9, 1000);
    CXPlayer* a = U(1, 10, 1000);
    EXPECT_FLOAT_EQ(a->GetTargetLength(t), 0); // level: inside the body, yet 0
    a->m_vTransform.x = 1001;
    EXPECT_FLOAT_EQ(a->GetTargetLength(t), 19);
    a->m_vTransform.x = 900;
    EXPECT_FLOAT_EQ(a->GetTargetLength(t), 80);
    EXPECT_FLOAT_EQ(a->GetTargetLength(nullptr), 0);
}

TEST_F(ToolkitTest, ComboAfterAMotion) {
    CXPlayer* p = U(106, 9, 500);
    CXPlayer* box = AddActor(480, 7, 800);
    struct Case {
        CXPlayer* who;
        int m, e;
    } cases[] = {{p, 1, 1},  {p, 28, 1},  {p, 31, 1}, {p, 36, 0}, {p, 37, 1}, {p, 44, 0},
                 {p, 50, 1}, {p, 10, 0},  {p, 63, 0}, {box, 36, 1}, {box, 44, 1}};
    for (const Case& c : cases) {
        c.who->SetMotion(c.m);
        EXPECT_EQ(c.who->IsAttackEnableAnimationCombo(), c.e) << c.m;
    }
}

TEST_F(ToolkitTest, AttackPositionNeedsTheTargetFacingUs) {
    CXPlayer* a = U(1, 10, 500);
    CXPlayer* t = U(106, 9, 600);
    EXPECT_EQ(a->IsAttackEnablePosition(t), 0); // t targets someone else
    t->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = a;
    EXPECT_EQ(a->IsAttackEnablePosition(t), 1);
    t->SetFlip(0);
    EXPECT_EQ(a->IsAttackEnablePosition(t), 0); // turned away
    t->SetFlip(1);
    t->m_vTransform.x = 400;
    EXPECT_EQ(a->IsAttackEnablePosition(t), 0); // behind
    t->m_vTransform.x = 600;
    t->m_fHP = 0;
    a->m_iNextMotion = 12;
    EXPECT_EQ(a->IsAttackEnablePosition(t), 0);
    EXPECT_EQ(a->m_iNextMotion, 0); // a queued attack on a dead target is dropped
}

TEST_F(ToolkitTest, UnderAttackOnlyBeneathSmallOrLyingTargets) {
    CXPlayer* a = Hero(1000);
    ASSERT_GE(a->GetAttackCount(), 2);
    CXPlayer* t = U(106, 9, 1100);
    t->m_vCollide.y = 100;
    t->SetMotion(1);
    // Standing and 100 high: refused before any roll.
    std::srand(5);
    EXPECT_EQ(a->AttackEnableUnderUnit(t, 0), 0);
    const int iNext = std::rand();
    EXPECT_EQ(iNext, NextRand(5, 0));
    // Lying: the default chance 80 decides.
    t->SetMotion(36);
    int iStarted = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        const bool bExpect = CXSurface::IsRandom(100, 80);
        a->SetMotion(1);
        std::srand(seed);
        EXPECT_EQ(a->AttackEnableUnderUnit(t, 0), bExpect ? 1 : 0) << seed;
        if (bExpect) {
            EXPECT_EQ(a->GetMotion(), 19);
            EXPECT_EQ(a->m_bAnimationSkip, 1);
            ++iStarted;
        }
    }
    EXPECT_GT(iStarted, 20);
    EXPECT_LT(iStarted, 40);
    // Out of the low attack's reach (200).
    t->m_vTransform.x = 1250;
    a->SetMotion(1);
    EXPECT_EQ(a->AttackEnableUnderUnit(t, 100), 0);
    // The user's hero is left alone.
    t->m_vTransform.x = 1100;
    m_world.pJoyControl = a;
    EXPECT_EQ(a->AttackEnableUnderUnit(t, 100), 0);
}

TEST_F(ToolkitTest, DodgeOfAShotByDistance) {
    CXPlayer* a = Hero(1000);
    CXPlayer* owner = U(106, 9, 2000);
    CXShoot* s = Shot(11, 1200, owner);
    // 200 away: a jump in place.
    EXPECT_EQ(a->AvoidEnableShootUnit(s, 100, 0), 1);
    EXPECT_EQ(a->GetMotion(), 4);
    ExpectVec(a->m_XMotionDamage.vJump, PVRTVec3(0, -22, 0));
    // 400 away: forward over it when the second roll (80) succeeds, else in place.
    s->m_vTransform.x = 1400;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::srand(seed);
        CXSurface::IsRandom(100, 100);
        const bool bForward = CXSurface::IsRandom(100, 80);
        a->SetMotion(1);
        std::srand(seed);
        ASSERT_EQ(a->AvoidEnableShootUnit(s, 100, 0), 1);
        EXPECT_EQ(a->GetMotion(), bForward ? 6 : 4) << seed;
        EXPECT_FLOAT_EQ(a->m_XMotionDamage.vJump.x, bForward ? 10 : 0);
    }
    // 600 away: nothing.
    s->m_vTransform.x = 1600;
    a->SetMotion(1);
    EXPECT_EQ(a->AvoidEnableShootUnit(s, 100, 0), 0);
    EXPECT_EQ(a->GetMotion(), 1);
}

TEST_F(ToolkitTest, DodgeTurnsIntoAJumpAttackInReach) {
    CXPlayer* a = Hero(1000);
    CXPlayer* t = U(106, 9, 1250);
    a->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = t;
    a->m_iBuffUnlock = 1; // every attack counts as ready
    CXShoot* s = Shot(11, 1100, t);
    ASSERT_EQ(a->AvoidEnableShootUnit(s, 100, 0), 1);
    EXPECT_EQ(a->m_iMotionJumpAttack, 15);
    t->m_vTransform.x = 1400; // beyond the jump attack's reach (300)
    a->m_iMotionJumpAttack = 0;
    a->SetMotion(1);
    ASSERT_EQ(a->AvoidEnableShootUnit(s, 100, 0), 1);
    EXPECT_EQ(a->m_iMotionJumpAttack, 0);
}

TEST_F(ToolkitTest, DodgeOfAUnitBlowOrItsShot) {
    CXPlayer* a = Hero(1000);
    CXPlayer* e = U(1, 9, 1400);
    e->SetMotion(12);
    e->SetFrame(3);
    // No shot of its own and no acceptance: nothing.
    EXPECT_EQ(a->AvoidEnableShootUnit(e, 100, 0), 0);
    // Accepted: 400 away, a guard.
    EXPECT_EQ(a->AvoidEnableShootUnit(e, 100, 1), 1);
    EXPECT_EQ(a->GetMotion(), 30);
    EXPECT_EQ(a->m_bGuardBoxHit, 1);
    // The dodge's stun runs its default 30 steps (no length given) in the animation step, then ends.
    for (int step = 1; step < 29; ++step)
        a->OnCheckAnimation();
    EXPECT_EQ(a->m_bGuardBoxHit, 29);
    a->OnCheckAnimation();
    EXPECT_EQ(a->m_bGuardBoxHit, 0);
    // Outside the blow's frames, or of another type: nothing.
    a->SetMotion(1);
    e->SetFrame(5);
    EXPECT_EQ(a->AvoidEnableShootUnit(e, 100, 1), 0);
    e->SetFrame(3);
    e->m_iType = 3;
    EXPECT_EQ(a->AvoidEnableShootUnit(e, 100, 1), 0);
    // Its shot within 550 is dodged instead of the unit.
    CXShoot* s = Shot(11, 1150, e);
    e->m_ppTarget[CXPlayer::ID_TARGET_SHOOT] = s;
    EXPECT_EQ(a->AvoidEnableShootUnit(e, 100, 0), 1);
    EXPECT_EQ(a->GetMotion(), 4);
}

TEST_F(ToolkitTest, HopOverAnActiveBoxAhead) {
    CXPlayer* a = Hero(1000);
    CXPlayer* box = AddActor(480, 7, 1100);
    box->m_iBoxKind = 55;
    box->m_vCollide = PVRTVec3(100, 50, 0);
    EXPECT_EQ(a->AvoidEnableShootUnit(box, 100, 1), 0); // no attack rectangle yet
    box->m_vAttackBox[1] = PVRTVec4(0, -50, 60, 50);
    ASSERT_EQ(a->AvoidEnableShootUnit(box, 100, 1), 1);
    EXPECT_EQ(a->GetMotion(), 4);
    EXPECT_EQ(a->m_XMotionDamage.iAvoid, 4);
    ExpectVec(a->m_XMotionDamage.vJump, PVRTVec3(11, -20, 0));
    // Behind the hero, or beyond 1.8 widths: no hop.
    a->SetMotion(1);
    box->m_vTransform.x = 900;
    EXPECT_EQ(a->AvoidEnableShootUnit(box, 100, 1), 0);
    box->m_vTransform.x = 1200;
    EXPECT_EQ(a->AvoidEnableShootUnit(box, 100, 1), 0);
}

TEST_F(ToolkitTest, ModeTwoDodgesNeverBelowEighty) {
    CXPlayer* a = Hero(1000);
    CXShoot* s = Shot(11, 1200, U(106, 9, 2000));
    auto count = [&] {
        int n = 0;
        for (unsigned seed = 1; seed <= 50; ++seed) {
            std::srand(seed);
            a->SetMotion(1);
            n += a->AvoidEnableShootUnit(s, 0, 0);
        }
        return n;
    };
    EXPECT_EQ(count(), 0); // chance 0 never succeeds
    m_world.iGameMode = 2;
    EXPECT_GE(count(), 40);
}

TEST_F(ToolkitTest, BackWalkLoopsFromTheRecoilDistance) {
    CXPlayer* a = Hero(1000);
    a->SetMotion(28);
    a->m_fMotionDelay = 1;
    a->m_fSpeedWalk = 3;
    struct Case {
        float fDist, fSpeed;
        float eDist;
        int eLoops;
    } cases[] = {
        {1000, 1, 500, 41},       // held at 500: 500 / 4 / 3
        {200, 1, 200, 16},        // 200 / 4 / 3
        {200, 0, 200, 0},         // a unit that cannot walk makes no steps
        {200, 1e-30f, 200, INT_MAX}, // a huge quotient saturates
    };
    for (const Case& c : cases) {
        a->m_fRecoilDistance = c.fDist;
        a->m_iAttackLoopCount = 0;
        a->SetFrame(0);
        a->m_iFrameStepTick = 0;
        a->OnMoveAnimationBackWalk(nullptr, 1, c.fSpeed);
        EXPECT_FLOAT_EQ(a->m_fRecoilDistance, c.eDist);
        EXPECT_EQ(a->m_iAttackLoopCount, c.eLoops) << c.fDist << " " << c.fSpeed;
        EXPECT_FLOAT_EQ(a->m_vMoveDelta.x, -3 * c.fSpeed);
    }
    // While looping the decision frame jumps back; a stop word ends the walk.
    a->m_iAttackLoopCount = 3;
    a->SetFrame(3);
    a->OnMoveAnimationBackWalk(nullptr, -1, 1);
    EXPECT_EQ(a->m_iFrameStepOnce, -3);
    EXPECT_FLOAT_EQ(a->m_vMoveDelta.x, 3);
    a->m_iBackWalkStop = 1;
    a->OnMoveAnimationBackWalk(nullptr, 1, 1);
    EXPECT_EQ(a->m_iAttackLoopCount, 0);
    EXPECT_EQ(a->m_iNextMotion, 1);
    // A landing ends a loop and its frame jump.
    a->m_iBackWalkStop = 0;
    a->m_iAttackLoopCount = 3;
    a->SetFrame(3);
    a->OnMoveAnimationBackWalk(nullptr, -1, 1);
    ASSERT_EQ(a->m_iFrameStepOnce, -3);
    a->SetMotionLanding(a->m_vTransform);
    EXPECT_EQ(a->m_iAttackLoopCount, 0);
    EXPECT_EQ(a->m_iFrameStepOnce, 0);
}

TEST_F(ToolkitTest, BackWalkStopsWhenTheTargetIsOutOfReach) {
    CXPlayer* a = Hero(1000);
    CXPlayer* t = U(106, 9, 1300);
    a->SetMotion(28);
    a->SetFrame(3);
    a->m_fRecoilDistance = 200;
    a->m_iAttackLoopCount = 5;
    a->OnMoveAnimationBackWalk(t, 1, 1); // near edge 280 away
    EXPECT_EQ(a->m_iAttackLoopCount, 0);
    EXPECT_FLOAT_EQ(a->m_fRecoilDistance, 0);
    EXPECT_EQ(a->m_iFrameStepOnce, 0);
    EXPECT_EQ(a->m_iNextMotion, 1);
}

TEST_F(ToolkitTest, CollideLandingWeightAndCoolingReset) {
    CXPlayer* p = Hero(1000);
    p->m_XMotionDamage.vJump.y = -5; // rising, on the line
    EXPECT_EQ(p->IsCollideLanding(), 1);
    p->m_XMotionDamage.vJump.y = 5;
    p->m_vTransform.y = 1724;
    EXPECT_EQ(p->IsCollideLanding(), 1);
    p->m_vTransform.y = 1720;
    EXPECT_EQ(p->IsCollideLanding(), 0);
    p->m_bCollideLanding = 0;
    p->m_vTransform.y = 1728;
    EXPECT_EQ(p->IsCollideLanding(), 0);

    p->m_fWeight = 300;
    EXPECT_FLOAT_EQ(p->GetWeightDY(), 5);
    p->m_fWeight = 50;
    EXPECT_FLOAT_EQ(p->GetWeightDY(), -1.5f);

    // Attack 2 (motion 19) cools down; the reset finds it by motion, or by the current one.
    ASSERT_TRUE(p->m_piAttackAction);
    p->m_piAttackAction[2 * 1 + 1] = 30;
    p->ResetAttackAction(12); // no attack of motion 12: it is entered with 0 and nothing changes
    EXPECT_EQ(p->m_mapAttackID.count(12), 1u);
    EXPECT_EQ(p->m_piAttackAction[3], 30);
    p->ResetAttackAction(19);
    EXPECT_EQ(p->m_piAttackAction[3], 0);
    p->m_piAttackAction[3] = 30;
    p->SetMotion(19);
    p->ResetAttackAction(-1);
    EXPECT_EQ(p->m_piAttackAction[3], 0);
}

TEST_F(ToolkitTest, DrawnAttackScriptsStartUnclipped) {
    for (int t : {15, 16, 17, 20, 21, 23, 25, 49, 51, 52, 56, 60})
        EXPECT_TRUE(attack_toolkit::IsDrawClipHero(t)) << t;
    EXPECT_FALSE(attack_toolkit::IsDrawClipHero(46));
    EXPECT_TRUE(attack_toolkit::IsToolPointHero(55));
    // A script of hero 15 running motion 12: the clip of the last attack goes on its first tick only.
    CXPlayer* h = U(15, 10, 500);
    CXPlayer* boss = U(106, 9, 700);
    auto script = [&] { attack_toolkit::ResetDrawAttackClipOnStart(*h); };
    h->SetMotion(12);
    h->SetFrame(2);
    h->m_ppTarget[CXPlayer::ID_TARGET_CLIP] = boss;
    h->m_vDrawAttackClip = PVRTVec2(150, 0);
    script();
    EXPECT_EQ(h->m_ppTarget[CXPlayer::ID_TARGET_CLIP].Get(), boss);
    h->SetFrame(0);
    h->m_iFrameStepTick = 1;
    script();
    EXPECT_EQ(h->m_ppTarget[CXPlayer::ID_TARGET_CLIP].Get(), boss);
    h->m_iFrameStepTick = 0;
    script();
    EXPECT_EQ(h->m_ppTarget[CXPlayer::ID_TARGET_CLIP].Get(), nullptr);
    EXPECT_FLOAT_EQ(h->m_vDrawAttackClip.x, 0);
    EXPECT_FLOAT_EQ(h->m_vDrawAttackClip.y, 0);
}

TEST_F(ToolkitTest, HitPosFromToolPoints) {
    CXPlayer* p = U(46, 10, 500);
    p->SetMotion(10);
    Frame(10, 0).iPivotX = 10;
    Frame(10, 0).iPivotY = -4;
    Frame(10, 2).iPivotX = 40;
    Frame(10, 2).iPivotY = 6;
    const PVRTVec3 kUnset(7, 7, 7);
    struct Case {
        int iType, iMotion, iFrame, bFlip, bMirror;
        float sx, sy;
        PVRTVec3 e;
    } cases[] = {
        {46, 10, 2, 0, 0, 1, 1, {30, 10, 7}},
        {46, 10, 0, 0, 0, 1, 1, {0, 0, 7}},
        {46, 10, 2, 1, 0, 1, 1, {-30, 10, 7}},
        {46, 10, 2, 1, 1, 1, 1, {30, 10, 7}},
        {46, 10, 2, 0, 0, 2, 1, {60, 10, 7}},
        {46, 10, 2, 0, 0, 1, 2, {30, 20, 7}},
        {62, 10, 9, 0, 0, 1, 1, {-30, 2, 7}}, // a frame past the motion: the last frame (3)
        {58, 10, 2, 0, 0, 1, 1, kUnset},
        {45, 10, 2, 0, 0, 1, 1, kUnset},
        {46, 14, 2, 0, 0, 1, 1, kUnset},
    };
    Frame(10, 3).iPivotX = -20;
    Frame(10, 3).iPivotY = -2;
    for (const Case& c : cases) {
        p->m_iType = c.iType;
        p->SetMotion(c.iMotion);
        p->SetFrame(c.iFrame);
        p->SetFlip(c.bFlip);
        Frame(10, std::min(c.iFrame, 3)).iMirror = c.bMirror;
        p->m_vScale = PVRTVec3(c.sx, c.sy, 1);
        PVRTVec3 v = kUnset;
        p->SetHitPosFromTools(v);
        SCOPED_TRACE(testing::Message() << c.iType << " m" << c.iMotion << " f" << c.iFrame);
        ExpectVec(v, c.e);
        Frame(10, std::min(c.iFrame, 3)).iMirror = 0;
    }
    // No frame list: unchanged.
    p->m_iType = 46;
    p->SetMotion(10);
    m_motions[10].pFrame = nullptr;
    PVRTVec3 v = kUnset;
    p->SetHitPosFromTools(v);
    ExpectVec(v, kUnset);
}

TEST_F(ToolkitTest, RotateDeltaTurnsTowardTheMovement) {
    CXPlayer* p = U(1, 13, 500);
    p->m_vRotate.z = 12;
    p->m_vMoveDelta = PVRTVec3(5, 5, 0);
    p->SetRotateDelta();
    EXPECT_FLOAT_EQ(p->m_vRotate.z, 12); // the flag is off
    p->m_bRotateDelta = 1;
    struct Case {
        PVRTVec3 v;
        int bFlip;
        float e;
    } cases[] = {{{5, 5, 0}, 0, 45}, {{5, 5, 0}, 1, 135}, {{0, 0, 0}, 0, 0}, {{0, 0, 0}, 1, 180}, {{3, -3, 0}, 0, -45}};
    for (const Case& c : cases) {
        p->m_vMoveDelta = c.v;
        p->SetFlip(c.bFlip);
        p->SetRotateDelta();
        EXPECT_FLOAT_EQ(p->m_vRotate.z, c.e);
        p->m_vRotate.z = 99;
        p->OnRotate(); // the per-tick step is the same computation
        EXPECT_FLOAT_EQ(p->m_vRotate.z, c.e);
    }
}

} // namespace

// The offered frame-anchor helpers: the point of a frame (0: the current one) and the HP bar's point moved
// by the current frame, flagged for a frame of several modules.
TEST_F(ToolkitTest, CenterAndHPBarPointsFollowTheFrameAnchor) {
    CXPlayer* p = U(1, 10, 500);
    p->SetMotion(10);
    Frame(10, 0).iPivotX = 10;
    Frame(10, 2).iPivotX = 40;
    Frame(10, 2).iPivotY = 6;
    Frame(10, 2).nModuleCount = 2;
    p->m_vScale = PVRTVec3(2, 1, 1);
    p->SetFlip(1);
    p->SetFrame(2);
    PVRTVec3 v(5, 5, 5);
    p->SetCenterPosFromTools(v, 0);
    ExpectVec(v, PVRTVec3(-60, 6, 5));
    p->SetCenterPosFromTools(v, 1);
    ExpectVec(v, PVRTVec3(20, 0, 5)); // frame 1 sits at frame 0's anchor
    PVRTVec3 bar(100, 100, 1);
    int flag = 0;
    p->SetHPBarPosFromTools(bar, flag);
    ExpectVec(bar, PVRTVec3(40, 106, 1));
    EXPECT_EQ(flag, 1);
    Frame(10, 2).nModuleCount = 1;
    flag = 0;
    p->SetHPBarPosFromTools(bar, flag);
    EXPECT_EQ(flag, 0);
    Frame(10, 2).nModuleCount = 0;
}
