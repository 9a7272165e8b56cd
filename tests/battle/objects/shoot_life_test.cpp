// Shots: hit accounting by hit type and victim, life and fades, range, the area clamp, delayed start, links.
#include "ShotFixture.h"

#include <cmath>

using namespace shot_test;

namespace {

// Follows a shot from its first frame to its removal. Hit accounting is tested by sending MSG_HIT
// straight to a shot made by Quiet, which stands still away from the victims, so the number of
// hits is exact. Fades, range, area limits and delayed starts are tested by counting calls to
// Frame. Ending has two stages: IsDeactive turns true first, and the link becomes null once a
// frame has removed the shot. The fixture's m_ended then holds an entry saying whether it expired
// and at which tick.
class ShootLifeTest : public ShotTest {
protected:
    ShootLifeTest() {
        m_world.fnPlayWave = [this](int w, int, int, float v) { m_sounds.push_back({w, v}); };
    }
    // A shot far from everything that takes hits only from the test.
    CXShoot* Quiet(int n = 9) { return Fire(425, PVRTVec3(500, 1000, 0), PVRTVec3(0, 0, 0), n); }
    struct XSound {
        int iWave;
        float fVolume;
    };
    std::vector<XSound> m_sounds;
};

} // namespace

TEST_F(ShootLifeTest, RateHPGivesNineAttacksOverTheHitCount) {
    // Hit points are attack * 9 / n, so 6 gives 900 / 6 = 150. Zero and negative counts act as 1,
    // which avoids a division by zero and a negative result.
    const struct {
        int n;
        float hp;
    } rows[] = {{6, 150}, {9, 100}, {3, 300}, {1, 900}, {0, 900}, {-3, 900}};
    for (const auto& r : rows)
        EXPECT_FLOAT_EQ(CXShoot::GetBattleShootRateHP(100, r.n), r.hp) << r.n;
}

TEST_F(ShootLifeTest, PlainShotEndsOnTheHitItsHitCountAllows) {
    // A hit costs the shot its own attack of 100. With n = 6 it goes 150, 50, -50 and ends on the
    // second hit; with n = 9 it reaches exactly 0 on the first, which is enough.
    const struct { int n, hits; } rows[] = {{9, 1}, {6, 2}, {3, 3}, {1, 9}};
    Target* v = Victim(9, 3000);
    for (const auto& r : rows) {
        CXShoot* s = Quiet(r.n);
        const CXObjLink link(s);
        int hits = 0;
        // The limit of 20 lets the test fail instead of looping forever if a shot never ends.
        while (!s->IsDeactive() && hits < 20) {
            s->OnSendMessage(CXObj::MSG_HIT, v);
            ++hits;
        }
        EXPECT_EQ(hits, r.hits) << "n = " << r.n;
        Frame();
        EXPECT_EQ(link.Get(), nullptr);
    }
}

TEST_F(ShootLifeTest, HitTypesDecideWhatAHitDoesToTheShot) {
    Target* v = Victim(9, 3000);
    // Type 1 runs out of hit points and flies on harmless, straightened to its speed.
    CXShoot* t1 = Fire(425, PVRTVec3(500, 1000, 0), PVRTVec3(3, 4, 0));
    t1->m_iHitType = 1;
    // The first frame stores the starting speed of 3 in m_fMoveSpeed, which the straightened
    // flight uses later.
    Frame();
    t1->OnSendMessage(CXObj::MSG_HIT, v);
    EXPECT_FALSE(t1->IsDeactive());
    EXPECT_EQ(t1->m_fAP, 0);
    EXPECT_EQ(t1->m_fHP, 0);
    // Any of three values could win here: the current 6, the stored 3 or the minimum 5. Expecting
    // 5 shows that the stored speed is used and then raised.
    t1->m_vMoveDelta = PVRTVec3(0, 6, 0);
    Frame();
    EXPECT_EQ(t1->m_bMissileStraight, 1);
    EXPECT_FLOAT_EQ(t1->m_vMoveDelta.y, 5); // at least 5 (its own speed was 3)
    // Type 4 passes through unless its end switch is set.
    CXShoot* t4 = Quiet(9);
    t4->m_iHitType = 4;
    t4->OnSendMessage(CXObj::MSG_HIT, v);
    EXPECT_FALSE(t4->IsDeactive());
    EXPECT_EQ(t4->m_fHP, 100);
    t4->m_bHitEndType4 = 1;
    t4->OnSendMessage(CXObj::MSG_HIT, v);
    EXPECT_TRUE(t4->IsDeactive());
    // Type 5 keeps going but deals nothing after its first hit.
    CXShoot* t5 = Quiet(9);
    t5->m_iHitType = 5;
    t5->OnSendMessage(CXObj::MSG_HIT, v);
    EXPECT_FALSE(t5->IsDeactive());
    EXPECT_EQ(t5->m_fAP, 0);
    EXPECT_EQ(t5->m_fHP, 100);
}

TEST_F(ShootLifeTest, GuardingVictimUsesUpAPlainShotButNotAnInvincibleOne) {
    Target* v = Victim(9, 3000);
    // Motion 30 makes the victim guard. The plain shot has 900 hit points and would keep 800 after
    // a normal hit, so its end shows that guarding takes the whole amount.
    v->SetMotion(30);
    CXShoot* plain = Quiet(1);
    plain->OnSendMessage(CXObj::MSG_HIT, v);
    EXPECT_TRUE(plain->IsDeactive());
    CXShoot* strong = Quiet(1);
    strong->m_bInvincible = 1;
    strong->OnSendMessage(CXObj::MSG_HIT, v);
    EXPECT_FALSE(strong->IsDeactive());
    EXPECT_EQ(strong->m_fHP, 800);
    // The victim turns on a living unit shooter.
    Target* shooter = Victim(10, 200);
    CXShoot* s = Quiet(9);
    s->SetOwner(shooter);
    s->OnSendMessage(CXObj::MSG_HIT, v);
    EXPECT_EQ(v->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), shooter);
}

TEST_F(ShootLifeTest, HitCostOfHugeHitPointsIsExact) {
    Target* v = Victim(9, 3000);
    CXShoot* s = Quiet(9);
    // At this size neighbouring float values are 131072 apart, so taking off 1 would be lost if
    // the sum passed through a float.
    s->m_fHP = (int64_t{1} << 40) + 3;
    s->m_fAP = 1;
    s->OnSendMessage(CXObj::MSG_HIT, v);
    EXPECT_EQ(s->m_fHP, (int64_t{1} << 40) + 2);
}

TEST_F(ShootLifeTest, RangeEndsAtOnceOrAfterFourteenStillFrames) {
    for (int wait : {0, 1}) {
        // The list is cleared for each pass, since exactly one ended shot is expected below.
        m_ended.clear();
        CXShoot* s = Fire(425, PVRTVec3(0, 1000, 0), PVRTVec3(100, 0, 0));
        s->m_fRange = 2000;
        s->m_iRangeWait = wait;
        const CXObjLink link(s);
        int frames = 0;
        float xStill = 0;
        int still = 0;
        // The link is tested before each read of s, because the shot is deleted inside Frame.
        while (link.Get() && frames < 100) {
            Frame();
            ++frames;
            if (link.Get() && s->m_vMoveDelta.x == 0) {
                if (still == 0) xStill = s->m_vTransform.x;
                EXPECT_EQ(s->m_vTransform.x, xStill);
                ++still;
            }
        }
        // Twenty frames bring the shot to exactly 2000, which is still in range; the 21st passes
        // it. With the wait, it stands still from frame 21 to 34 and is gone on frame 35.
        EXPECT_EQ(frames, wait == 0 ? 21 : 35) << wait;
        EXPECT_EQ(still, wait == 0 ? 0 : 14);
        ASSERT_EQ(m_ended.size(), 1u);
        EXPECT_EQ(m_ended[0].bExpired, 1);
    }
}

TEST_F(ShootLifeTest, LeavingTheBattleAreaEndsAShotUnlessItPierces) {
    m_world.fAreaRight = 3000;
    CXShoot* s = Fire(425, PVRTVec3(3100, 1000, 0), PVRTVec3(100, 0, 0));
    s->m_bAreaCheck = 1;
    const CXObjLink link(s);
    CXShoot* p = Fire(425, PVRTVec3(3100, 1000, 0), PVRTVec3(100, 0, 0));
    p->m_bAreaCheck = 1;
    p->m_iHitType = 2;
    Frame();
    EXPECT_EQ(link.Get(), nullptr);
    ASSERT_EQ(m_ended.size(), 1u);
    EXPECT_EQ(m_ended[0].bExpired, 1);
    // The piercing shot is held at a limit beyond the area's right side, 3150, instead of being
    // ended. The second frame shows the same for the top, where -500 is brought back to -200.
    EXPECT_FLOAT_EQ(p->m_vTransform.x, 3000 - 50 + 200);
    p->m_vTransform.y = -500;
    Frame();
    EXPECT_FLOAT_EQ(p->m_vTransform.y, -200);
}

TEST_F(ShootLifeTest, LifeZeroEndsInTheSameDrawPass) {
    CXShoot* s = Quiet();
    // This asks for the end directly; with no life set there is no fade to wait for.
    s->m_bDeactive = 1;
    const CXObjLink link(s);
    Frame();
    EXPECT_EQ(link.Get(), nullptr);
    ASSERT_EQ(m_ended.size(), 1u);
    EXPECT_EQ(m_ended[0].bExpired, 1);
    EXPECT_EQ(m_ended[0].iTick, 1);
}

TEST_F(ShootLifeTest, LifeSixtyHitsThenFadesTwentyAlphaAFrameWithoutDamage) {
    CXShoot* s = Quiet();
    s->m_iLifeTick = 60;
    s->SetDeleteAlpha(3);
    const CXObjLink link(s);
    // After 60 frames the end has been requested but the attack is still whole. The next frame
    // removes the attack while the shot is still fully opaque.
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_EQ(s->m_fAP, 100);
    EXPECT_EQ(s->m_bDeactive, 1);
    Frame();
    EXPECT_EQ(s->m_fAP, 0);
    EXPECT_FLOAT_EQ(s->m_XRenderDESC.fAlpha, 255);
    Frame();
    EXPECT_FLOAT_EQ(s->m_XRenderDESC.fAlpha, 235);
    // Eleven more frames take the alpha from 235 to 15, so the shot still exists. One further step
    // of 20 would go below 0, and the shot is removed.
    for (int i = 62; i < 73; ++i)
        Frame();
    EXPECT_NE(link.Get(), nullptr);
    Frame();
    EXPECT_EQ(link.Get(), nullptr);
}

TEST_F(ShootLifeTest, FadeModesFromTheirValues) {
    // Values 1, 4 and 20 fall back to mode 3, while 0, 2, 5 and 19 are kept.
    const struct { int v, mode; } rows[] = {{0, 0}, {1, 3}, {2, 2}, {4, 3}, {5, 5}, {19, 19}, {20, 3}};
    CXShoot* s = Quiet();
    for (const auto& r : rows) {
        s->SetDeleteAlpha(r.v);
        EXPECT_EQ(s->m_iDeleteAlphaMode, r.mode) << r.v;
    }
    // The two setters differ on 2: it is a mode of its own for the delete fade but becomes 3 for
    // the initial fade.
    s->SetInitialAlpha(2);
    EXPECT_EQ(s->m_iInitialAlphaMode, 3);
}

TEST_F(ShootLifeTest, DelayedStartWaitsStillAndUnableToHitThenSetsOff) {
    CXShoot* s = Fire(426, PVRTVec3(1000, 1000, 0), PVRTVec3());
    s->SetName("Shoot-ID_SPRITE_LIGHTNING");
    s->m_iHitType = 2; // stays after its hit
    s->m_iStartTick = 10;
    s->m_bDraw = s->m_bEnable = 0;
    s->m_vStartMoveDelta = PVRTVec3(5, 0, 0);
    // The victim overlaps the shot from the start, so its empty hit list proves that a waiting
    // shot cannot hit.
    Target* v = Victim(10, 1000, 1010);
    // These ten frames cover ticks 0 to 9. The eleventh reaches the start tick, where drawing,
    // hitting, sound and speed are switched on, but the first move to 1005 comes a frame later.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(s->m_bEnable, 0);
    EXPECT_EQ(s->GetFrame(), 0);
    EXPECT_TRUE(v->m_vHits.empty());
    EXPECT_TRUE(m_sounds.empty());
    Frame();
    EXPECT_EQ(s->m_bEnable, 1);
    EXPECT_EQ(s->m_bDraw, 1);
    EXPECT_FLOAT_EQ(s->m_vMoveDelta.x, 5);
    EXPECT_FLOAT_EQ(s->m_vTransform.x, 1000);
    ASSERT_EQ(m_sounds.size(), 1u);
    EXPECT_EQ(m_sounds[0].iWave, 24);
    Frame();
    EXPECT_FLOAT_EQ(s->m_vTransform.x, 1005);
    EXPECT_FALSE(v->m_vHits.empty());
}

TEST_F(ShootLifeTest, FirstFrameSetsSpeedsAndRaisesZeroStats) {
    CXShoot* s = Fire(425, PVRTVec3(1000, 1000, 0), PVRTVec3(-12, 3, 0));
    s->m_fHP = 0;
    s->m_fAP = 0;
    // Both speeds are stored without their sign: -12 becomes 12, and with a jump angle set -3
    // becomes 3.
    CXShoot* curve = Fire(425, PVRTVec3(1000, 1000, 0), PVRTVec3(-12, -3, 0));
    curve->m_fJumpAngle = 1;
    CXShoot* rate = Fire(425, PVRTVec3(1000, 1000, 0), PVRTVec3(-12, 3, 0));
    rate->m_fAP = 0;
    // A shot with an attack rate may keep an attack of 0; without one it is raised to 1.
    rate->m_fAttackRate = 0.5f;
    Frame();
    EXPECT_FLOAT_EQ(s->m_fMoveSpeed, 12);
    EXPECT_FLOAT_EQ(s->m_fJumpSpeed, 3);
    EXPECT_EQ(s->m_fHP, 1);
    EXPECT_EQ(s->m_fAP, 1);
    EXPECT_FLOAT_EQ(curve->m_fJumpSpeed, 3);
    EXPECT_EQ(rate->m_fAP, 0);
}

TEST_F(ShootLifeTest, HierarchyLinksTheShooterAndReleaseUnlinksIt) {
    Target* shooter = Victim(10, 200);
    shooter->m_iSideIndex = 4;
    CXShoot* first = Quiet();
    first->SetOwner(shooter);
    // This target is expected to be wiped, because the shot takes over its shooter's target and
    // the shooter has none.
    first->m_ppTarget[CXPlayer::ID_TARGET_MISSILE] = Victim(9, 3000);
    first->SetShootTargetHierarchy();
    CXShoot* second = Quiet();
    second->SetOwner(shooter);
    // The second shot must not take over the shooter's link while the first still holds it.
    second->SetShootTargetHierarchy();
    EXPECT_EQ(first->m_iSideIndex, 4);
    EXPECT_EQ(first->m_iShooterGroup, 10);
    EXPECT_EQ(first->m_ppTarget[CXPlayer::ID_TARGET_MISSILE].Get(), nullptr); // the shooter has no target
    EXPECT_EQ(shooter->m_ppTarget[CXPlayer::ID_TARGET_SHOOT].Get(), first);
    first->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    EXPECT_EQ(shooter->m_ppTarget[CXPlayer::ID_TARGET_SHOOT].Get(), nullptr);
    // A spent shot ignores later messages.
    first->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    // The frame handles the removal, and the single entry shows that the repeated message did not
    // report the end twice.
    Frame();
    EXPECT_EQ(m_ended.size(), 1u);
    // The special states of a shooter make the shot spent on hit.
    shooter->m_bProtect = 1;
    second->SetShootDeactiveHit(shooter);
    EXPECT_EQ(second->m_bDeactiveHit, 1);
    EXPECT_FLOAT_EQ(second->m_fHitHPRate, 0.01f);
}
