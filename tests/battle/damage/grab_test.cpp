// Grabs: who can be held, contact grabs, releases and throws, and the end of hit motions.
#include "DamageFixture.h"

#include <cstdlib>

namespace {

using damage_test::DamageTest;

// Adds bodies that pass the height rule for holding and seeds that force a pair of rolls, so that
// grabs decided by chance can be tested with fixed results.
class GrabTest : public DamageTest {
protected:
    // A unit tall enough to be held (collide height above 80).
    CXPlayer* Tall(int iType, int iGroup, float x) {
        CXPlayer* p = Unit(iType, iGroup, x);
        p->m_vCollide = PVRTVec3(40, 120, 0);
        return p;
    }
    // A seed whose next two 50% draws come out as asked.
    static unsigned SeedFor(bool a, bool b) {
        // Tries seeds upward until one fits. The search itself uses up draws, so a caller must
        // seed again with the result right before the code under test, which has to make these two
        // draws first.
        for (unsigned s = 1;; ++s) {
            std::srand(s);
            // The two declarations are evaluated in order, so r1 gets the first draw and r2 the
            // second.
            const bool r1 = std::rand() % 100 < 50, r2 = std::rand() % 100 < 50;
            if (r1 == a && r2 == b) return s;
        }
    }
};

TEST_F(GrabTest, GrabbableByMotionAndBody) {
    CXPlayer* g = Tall(1, 10, 1000);
    CXPlayer* h = Tall(106, 9, 1100);
    struct Case {
        int motion;
        int standingOnly;
        int expected;
    };
    // Motion 34 is the only one listed with both flag values: it can be held with the flag at 0
    // and is refused with it at 1.
    const Case cases[] = {{1, 0, 1}, {28, 0, 1}, {31, 0, 1}, {34, 0, 1}, {34, 1, 0},
                          {35, 0, 0}, {36, 0, 0}, {10, 0, 0}, {39, 0, 0}};
    for (const Case& c : cases) {
        g->m_bNoGrabAnimation = c.standingOnly;
        EXPECT_EQ(h->IsAnimationGrabbed(c.motion, g), c.expected) << "motion " << c.motion;
    }
    g->m_bNoGrabAnimation = 1;
    EXPECT_EQ(h->IsAnimationGrabbed(34, nullptr), 1) << "no grabber: its flag is not asked";

    // The height limit is exclusive: 80 is refused and 81 accepted.
    h->m_vCollide.y = 80;
    EXPECT_EQ(h->IsAnimationGrabbed(1, g), 0) << "a small ground unit";
    h->m_vCollide.y = 81;
    EXPECT_EQ(h->IsAnimationGrabbed(1, g), 1);
    h->m_iPlayerType = 2;
    EXPECT_EQ(h->IsAnimationGrabbed(1, g), 0);
    // The grabber's type matters as well as the body: type 50 may hold kind 2, which type 1 was
    // just refused, but kind 1 stays refused below.
    g->m_iType = 50;
    EXPECT_EQ(h->IsAnimationGrabbed(1, g), 1) << "type 50 holds machine bodies of kind 2";
    h->m_iPlayerType = 1;
    EXPECT_EQ(h->IsAnimationGrabbed(1, g), 0);
    h->m_iPlayerType = 3;
    // y grows downward and the ground is at 1728, so 1500 puts the unit 228 above it.
    h->m_vTransform.y = 1500;
    EXPECT_EQ(h->IsAnimationGrabbed(1, g), 0) << "airborne without a flying height";
    h->m_fAir = 300;
    EXPECT_EQ(h->IsAnimationGrabbed(1, g), 1) << "a flyer is held in the air";
    // The same call has just returned 1, so the refusal comes from this switch alone, which
    // overrules an otherwise valid hold.
    h->m_bEnableHit = 0;
    EXPECT_EQ(h->IsAnimationGrabbed(1, g), 0);
}

TEST_F(GrabTest, AttackGrabMotionsByTypeAndRecord) {
    CXPlayer* a = Tall(7, 10, 1000);
    int g = 0;
    EXPECT_EQ(a->IsAnimationAttackGrab(14, g), 1);
    EXPECT_EQ(g, 1);
    // The flag is an output that is written only on success. Clearing it first makes a stray write
    // by the refused call visible.
    g = 0;
    EXPECT_EQ(a->IsAnimationAttackGrab(13, g), 0);
    EXPECT_EQ(g, 0) << "a refusal leaves the flag untouched";
    a->m_iType = 145;
    EXPECT_EQ(a->IsAnimationAttackGrab(10, g), 1);
    // A record with condition kind 2 makes any motion a grab.
    formats::StatRow row = player_test::UnitRow(30);
    row.attacks[0].iFinishAttack = 2; // motion 10
    LoadRows(0, {row});
    // The type and its state row have to be in place before CreateAttackAction, which sets up the
    // attacks for them.
    a->m_iType = 30;
    a->m_pXStatePlayer = m_loader.GetXState(0, 30);
    a->CreateAttackAction();
    g = 0;
    EXPECT_EQ(a->IsAnimationAttackGrab(10, g), 1);
    EXPECT_EQ(a->IsAnimationAttackGrab(11, g), 0) << "a motion without a record is not read as record 0";
}

TEST_F(GrabTest, GrabberDeathThrowsTheHeldUnit) {
    CXPlayer* g = Tall(1, 10, 1000);
    CXPlayer* h = Tall(106, 9, 1100);
    g->SetMotion(17);
    g->m_ppTarget[CXPlayer::ID_TARGET_GRAB] = h;
    h->m_vTransform.z = 620;
    // With the grabber alive and in motion 17 this call changes nothing; the same call lets go
    // once its HP is 0.
    g->SetPlayerGrabLost(PVRTVec3());
    EXPECT_EQ(g->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), h) << "still holding while the grab runs";

    g->m_fHP = 0;
    // The offset is added to the grabber's place: 1000 + 30 = 1030 across, and 1728 - 40 = 1688,
    // which is 40 above the ground.
    g->SetPlayerGrabLost(PVRTVec3(30, -40, 0));
    EXPECT_EQ(g->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), nullptr);
    const int m = h->GetMotion();
    // The knock-down motion is drawn at random, so any of the three is accepted.
    EXPECT_TRUE(m == 35 || m == 44 || m == 45) << m;
    EXPECT_EQ(h->m_bThrown, 1);
    EXPECT_EQ(h->m_vTransform.x, 1030);
    EXPECT_EQ(h->m_vTransform.y, 1728 - 40);
    EXPECT_EQ(h->m_vTransform.z, 550) << "no saved depth: the near edge of the band";
    EXPECT_EQ(h->m_XMotionDamage.vJump.x, 10);
    // A negative y speed points upward, so the throw begins by rising.
    EXPECT_EQ(h->m_XMotionDamage.vJump.y, -10);
    EXPECT_EQ(h->m_XMotionDamage.iJumpState, 2);
    EXPECT_EQ(h->IsFlip(), 1) << "faces its thrower";
    EXPECT_EQ(g->GetMotion(), 17) << "hero 1 keeps its own motion on the ground";
}

TEST_F(GrabTest, ReleaseWithoutThrowAndFriendlyHop) {
    CXPlayer* g = Tall(3, 10, 1000);
    CXPlayer* small = Unit(106, 9, 1100); // 80 high: never thrown
    small->SetMotion(37);
    g->SetMotion(32);
    g->m_ppTarget[CXPlayer::ID_TARGET_GRAB] = small;
    g->SetPlayerGrabLost(PVRTVec3());
    EXPECT_EQ(g->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), nullptr);
    // The link is cleared, but the small unit keeps the motion it had.
    EXPECT_EQ(small->GetMotion(), 37);
    EXPECT_EQ(small->m_bThrown, 0);

    // The mate shares group 10 with the grabber, so it gets a short hop in motion 7 at x speed 5,
    // instead of the knock-down at speed 10 that an enemy gets.
    CXPlayer* mate = Tall(2, 10, 1100);
    g->SetMotion(17);
    g->m_ppTarget[CXPlayer::ID_TARGET_GRAB] = mate;
    g->SetPlayerGrabLost(PVRTVec3());
    EXPECT_EQ(mate->GetMotion(), 7);
    EXPECT_EQ(mate->m_bThrown, 0);
    EXPECT_EQ(mate->m_XMotionDamage.vJump.x, 5);
    EXPECT_EQ(mate->m_XMotionDamage.vJump.y, -10);
    EXPECT_EQ(g->GetMotion(), 7) << "type 3 in its grab hops back";

    CXPlayer* floor = Tall(2, 10, 1100);
    floor->m_bHPFloor = 1;
    // The previous release left the grabber in motion 7, so its grab motion has to be set again
    // before the next hold.
    g->SetMotion(17);
    g->m_ppTarget[CXPlayer::ID_TARGET_GRAB] = floor;
    g->SetPlayerGrabLost(PVRTVec3());
    EXPECT_EQ(g->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), floor) << "a friend on its HP floor is kept";
}

TEST_F(GrabTest, SetReleaseGrabbedDropsTheHolder) {
    CXPlayer* g = Tall(1, 10, 1000);
    CXPlayer* h = Tall(106, 9, 1100);
    g->SetMotion(1);
    // The link is set in both directions by hand: g holds h, and h targets g. The release is asked
    // of the held unit but clears the link in its holder.
    g->m_ppTarget[CXPlayer::ID_TARGET_GRAB] = h;
    h->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = g;
    h->SetReleaseGrabbed();
    EXPECT_EQ(g->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), nullptr);
    EXPECT_EQ(h->m_bThrown, 1);
}

TEST_F(GrabTest, ContactGrabRollsItsAttack) {
    formats::StatRow row = player_test::UnitRow(7);
    row.attacks = {player_test::MakeAttack(15, 0, 150, 5, 10, 100, 60), player_test::MakeAttack(18, 0, 150, 5, 10, 100, 60),
                   player_test::MakeAttack(19, 0, 150, 5, 10, 100, 60)};
    LoadRows(0, {row});
    CXPlayer* a = Tall(7, 10, 1000);
    CXPlayer* t = Tall(106, 9, 1050);
    a->m_pXStatePlayer = m_loader.GetXState(0, 7);
    a->CreateAttackAction();
    // m_piAttackAction holds a pair of entries for each attack. The even one is set here, and the
    // odd one reads 1 after the attack has started, as checked below for attack 14.
    for (int i = 0; i < 3; ++i)
        a->m_piAttackAction[2 * i] = 1;
    a->m_bGrabEnable = 1;
    a->m_ppTarget[CXPlayer::ID_TARGET_COLLIDE] = t;
    t->SetMotion(1);
    a->SetMotion(1);
    std::srand(SeedFor(true, true));
    a->SetAttackCollideGrabbed();
    EXPECT_EQ(a->GetMotion(), 14) << "both rolls won: the later one holds";
    EXPECT_EQ(a->m_iGrabAttack, 14);
    EXPECT_EQ(a->m_bGrabAttack, 1);
    EXPECT_EQ(a->m_piAttackAction[2 * a->GetAttackID(14) + 1], 1);

    // Behind the grabber, or while cooling, nothing starts.
    a->m_bGrabAttack = 0;
    a->SetMotion(1);
    t->m_vTransform.x = 900;
    a->SetAttackCollideGrabbed();
    EXPECT_EQ(a->GetMotion(), 1);
    t->m_vTransform.x = 1050;
    // Both draws are forced to win once more, so a lost roll cannot be the reason that nothing
    // starts.
    std::srand(SeedFor(true, true));
    a->SetAttackCollideGrabbed();
    EXPECT_EQ(a->GetMotion(), 1) << "attack 14 is still cooling";
}

TEST_F(GrabTest, ResetDamageHitMotionEndsOrTurnsIntoAFall) {
    CXPlayer* v = Tall(106, 9, 1000);
    v->SetMotion(32);
    v->SetFrame(1);
    v->m_XMotionDamage.vJump = PVRTVec3(3, 0, 0);
    v->ResetDamageHitMotion(1);
    // The unit is on frame 1, so a frame count of 2 makes this frame the last one.
    EXPECT_EQ(v->m_iFrameCount, 2) << "a grounded unit that slides only stops after this frame";
    EXPECT_EQ(v->GetFrame(), 1);

    // Without any speed the unit does not slide: the motion moves on to frame 2 at once and
    // skipping is switched on.
    v->m_XMotionDamage.vJump = PVRTVec3();
    v->ResetDamageHitMotion(1);
    EXPECT_EQ(v->GetFrame(), 2);
    EXPECT_EQ(v->m_iFrameCount, 4);
    EXPECT_EQ(v->m_bAnimationSkip, 1);

    // Airborne and falling.
    struct Case {
        float vx;
        int airLaunch;
        int expected; // 0: a knock-down motion
    };
    // A falling unit takes its motion from the sign of its x speed: 5 for none, 6 for positive, 7
    // for negative. An air launch overrides this with a knock-down.
    const Case cases[] = {{0, 0, 5}, {4, 0, 6}, {-4, 0, 7}, {4, 1, 0}};
    for (const Case& c : cases) {
        // The previous case has left its own fall motion, so the hit motion is set again each
        // time. At y 1400 the unit is well above the ground, and a y speed of 3 means that it is
        // falling.
        v->SetMotion(33);
        v->m_vTransform.y = 1400;
        v->m_XMotionDamage.vJump = PVRTVec3(c.vx, 3, 0);
        v->m_XMotionDamage.bAirLaunch = c.airLaunch;
        v->ResetDamageHitMotion(1);
        const int m = v->GetMotion();
        if (c.expected)
            EXPECT_EQ(m, c.expected) << c.vx;
        else
            EXPECT_TRUE(m == 35 || m == 44 || m == 45) << m;
    }
    // Hanging in the air: a fall starts.
    v->SetMotion(33);
    v->m_XMotionDamage.vJump = PVRTVec3(2, 0, 0);
    v->m_XMotionDamage.bAirLaunch = 0;
    v->ResetDamageHitMotion(1);
    // A y speed of 0 in the air is replaced by a small downward one, and the x speed of 2 then
    // picks motion 6 as in the table.
    EXPECT_FLOAT_EQ(v->m_XMotionDamage.vJump.y, 0.1f);
    EXPECT_EQ(v->GetMotion(), 6);
}

TEST_F(GrabTest, HitEnableFrameAndDrawStyle) {
    CXPlayer* v = Tall(106, 9, 1000);
    struct Case {
        int body, in, out;
    };
    for (const Case& c : {Case{1, 44, 35}, Case{1, 45, 35}, Case{1, 36, 36}, Case{2, 44, 44}}) {
        v->m_iPlayerType = c.body;
        v->m_bDownVariant = 1;
        int m = c.in;
        // The motion is passed by reference and rewritten in place. For body kind 1, motions 44
        // and 45 become 35 and the down variant is cleared; any other case here leaves both as
        // they were.
        v->SetPlayerHitEnableFrame(m);
        EXPECT_EQ(m, c.out);
        EXPECT_EQ(v->m_bDownVariant, c.out != c.in ? 0 : 1);
    }
    v->m_bDrawStyleHit = 1;
    v->m_iDrawStyleBase = 2;
    v->SetMotion(40);
    v->OnAnimationCheck();
    EXPECT_EQ(v->m_iDrawStyle, 4);
    // The style returns to its base of 2 once the motion changes, so the raised value of 4 lasts
    // only as long as the motion that asks for it.
    v->SetMotion(33);
    v->OnAnimationCheck();
    EXPECT_EQ(v->m_iDrawStyle, 2);
}

} // namespace
