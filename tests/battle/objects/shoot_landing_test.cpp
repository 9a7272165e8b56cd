// Shot landings and named behaviours: bounces, the falling debris, zombie bombs, sticking arrows, ground rules.
#include "ShotFixture.h"

#include <cmath>

using namespace shot_test;

namespace {

// Checks what shots do when they land, meet a wall, reach a certain frame or are removed. Tests
// place a named shot through Still, then either call one handler directly, such as SetJumpCount or
// OnCollideLanding, or run the world with Frame so that movement leads into the landing. Results
// are read from the shot's fields, from m_sounds, which gathers played wave numbers, and from
// growth in m_iCreated. Spawned objects wait in the manager's add list until OBM_ListAddProc or a
// frame takes them in, which must happen before Objects can find them.
class ShootLandingTest : public ShotTest {
protected:
    ShootLandingTest() {
        m_world.fnPlayWave = [this](int w, int, int, float) { m_sounds.push_back(w); };
    }
    // Zero velocity keeps the shot where it is put, and the default y of 1728 is the ground line.
    // Enemy-side and box hits are switched off so that a stray collision does not disturb the
    // values under test.
    CXShoot* Still(const char* szName, PVRTVec3 p = PVRTVec3(1000, 1728, 0)) {
        CXShoot* s = Fire(425, p, PVRTVec3());
        s->SetName(szName);
        s->m_bHitEnemySide = s->m_bCollideBox = 0;
        return s;
    }
    std::vector<int> m_sounds;
};

} // namespace

TEST_F(ShootLandingTest, BouncesSlowDownHalveTheAttackAndEndInASlide) {
    CXShoot* s = Still("Shoot-Rock");
    s->m_bBounce = 1;
    s->m_fMoveSpeed = 10;
    s->m_bFaceMove = 1;
    // The jump speed is 5 / n on bounce n and the forward speed is 10 / (0.5n + 0.5): 10, 6.67, 5,
    // 4, 3.33. The attack halves as an integer with the remainder dropped: 50, 25, 12, 6, 3.
    const float curve[] = {5, 2.5f, 5.0f / 3, 1.25f, 1};
    for (int c = 0; c < 5; ++c) {
        s->SetJumpCount();
        EXPECT_NEAR(s->m_fJumpSpeed, curve[c], 1e-5) << c;
        EXPECT_FLOAT_EQ(s->m_vMoveDelta.x, 10 / (0.5f * (c + 1) + 0.5f)) << c;
        EXPECT_EQ(s->m_fAP, 100 >> (c + 1)) << c;
        EXPECT_EQ(s->m_iJumpCount, c + 1);
    }
    // The sixth call ends the bouncing: the forward speed left by the fifth, 10 / 3, passes to
    // m_fSlideSpeed and m_vMoveDelta.x becomes 0.
    s->SetJumpCount();
    EXPECT_EQ(s->m_bJumpCount, 0);
    EXPECT_EQ(s->m_vMoveDelta.x, 0);
    EXPECT_FLOAT_EQ(s->m_fSlideSpeed, 10.0f / 3);
    // A piercing bouncer keeps its attack.
    CXShoot* p = Still("Shoot-Rock");
    p->m_bBounce = 1;
    p->m_fMoveSpeed = 10;
    p->m_iHitType = 2;
    p->SetJumpCount();
    EXPECT_EQ(p->m_fAP, 100);
}

TEST_F(ShootLandingTest, HeavyBouncersKeepLessOfTheirSpeed) {
    // The factors fit 100 / weight with a floor of 0.1: 400 gives 0.25, while 2000 would give 0.05
    // and is held at 0.1. The first bounce has a divisor of 1, so the weight alone changes the
    // speed here.
    const struct { float weight, factor; } rows[] = {{100, 1}, {400, 0.25f}, {2000, 0.1f}};
    for (const auto& r : rows) {
        CXShoot* s = Still("Shoot-Rock");
        s->m_bBounce = 1;
        s->m_fMoveSpeed = 10;
        s->m_fWeight = r.weight;
        s->m_bFaceMove = 1;
        s->SetJumpCount();
        EXPECT_FLOAT_EQ(s->m_vMoveDelta.x, 10 * r.factor) << r.weight;
        EXPECT_FLOAT_EQ(s->m_vJumpSpeed.x, 10 * r.factor);
    }
}

TEST_F(ShootLandingTest, BouncingShotLandsFromItsFallAndStopsAtAWall) {
    // One frame of falling by 20 takes y from 1710 to 1730, past the ground line, so the landing
    // has to put the shot back at 1728. The single bounce then halves the attack from 100 to 50.
    CXShoot* s = Fire(425, PVRTVec3(1000, 1710, 0), PVRTVec3(8, 20, 0));
    s->m_bHitEnemySide = s->m_bCollideBox = 0;
    s->m_bBounce = 1;
    s->m_iCollideType = 0;
    const CXObjLink link(s);
    Frame();
    ASSERT_NE(link.Get(), nullptr);
    EXPECT_EQ(s->m_iJumpCount, 1);
    EXPECT_FLOAT_EQ(s->m_vTransform.y, 1728);
    EXPECT_EQ(s->m_fAP, 50);
    Target* wall = Victim(9, 1000);
    s->OnCollideWall(wall);
    EXPECT_EQ(s->m_vMoveDelta.x, 0);
    EXPECT_NE(link.Get(), nullptr);
    // Any other shot ends at a wall.
    CXShoot* plain = Still("Shoot-Plain");
    plain->OnCollideWall(wall);
    EXPECT_TRUE(plain->IsDeactive());
}

TEST_F(ShootLandingTest, FallingDebrisHopsTwiceOrShattersFromALowThrow) {
    CXShoot* s = Still("Shoot_CollideBottom");
    // Y grows downwards, so a positive speed means the debris is falling when it lands, and the -5
    // expected below is a new hop upwards.
    s->m_vMoveDelta.y = 5;
    s->m_XMotionDamage.vJump = PVRTVec3(10, 8, 0);
    s->m_XMotionDamage.fJumpStartY = -10;
    s->OnCollideLanding(nullptr);
    EXPECT_EQ(s->m_iJumpCount, 1);
    EXPECT_FLOAT_EQ(s->m_XMotionDamage.vJump.x, 3.5f);
    EXPECT_FLOAT_EQ(s->m_XMotionDamage.vJump.y, -5);
    EXPECT_EQ(s->m_XMotionDamage.fJumpStartY, 0);
    EXPECT_EQ(s->GetMotion(), 1);
    EXPECT_EQ(s->m_fHP, 0);
    EXPECT_EQ(s->m_bHitEnemySide, 0);
    EXPECT_FALSE(s->IsDeactive());

    CXShoot* low = Still("Shoot_CollideBottom");
    low->m_vMoveDelta.y = 5;
    low->m_XMotionDamage.vJump = PVRTVec3(10, 8, 0);
    // The start height is what separates this case from the one above: -10 was high enough for a
    // hop, -3 shatters at once.
    low->m_XMotionDamage.fJumpStartY = -3;
    // Taken after Still, so the count below leaves out the debris itself.
    const int made = m_iCreated;
    low->OnCollideLanding(nullptr);
    EXPECT_EQ(low->m_bEnable, 0);
    EXPECT_EQ(low->m_iLifeTick, low->m_iCurTick + 5);
    EXPECT_EQ(low->m_iDeleteAlphaMode, 19);
    EXPECT_EQ(m_iCreated - made, 1 + 20 + 10); // ground dust, fragments, particles
    EXPECT_EQ(m_sounds.back(), 21);
    // A zero-size debris shatters in place rather than dividing by its width.
    CXShoot* none = Still("Shoot_CollideBottom");
    none->m_vCollide = PVRTVec3();
    none->m_vMoveDelta.y = 5;
    // With two hops already counted, this landing goes to the shatter branch.
    none->m_iJumpCount = 2;
    none->OnCollideLanding(nullptr);
    // The frame brings the new effects into the object lists, where their positions can be
    // checked.
    Frame();
    for (CXFx* fx : Objects<CXFx>(13))
        EXPECT_FALSE(std::isnan(fx->m_vTransform.x));
}

TEST_F(ShootLandingTest, ZombieBombsWithoutBasesExplodeAtTheFieldEdges) {
    // One frame of movement carries each bomb over its edge: 5990 + 15 = 6005 passes 6000, and
    // -990 - 15 = -1005 passes -1000.
    const struct {
        const char* name;
        float x, vx, edge;
    } rows[] = {{"Shoot-ID_SPRITE_ZOMBIEBOMB", 5990, 15, 6000}, {"eShoot-ID_SPRITE_ZOMBIEBOMB", -990, -15, -1000}};
    for (const auto& r : rows) {
        CXShoot* s = Still(r.name, PVRTVec3(r.x, 1728, 0));
        s->SetMotion(1);
        s->m_vMoveDelta.x = r.vx;
        Frame();
        EXPECT_EQ(s->GetMotion(), 2) << r.name;
        EXPECT_EQ(s->m_vMoveDelta.x, 0);
        EXPECT_EQ(s->m_fHP, 0);
        EXPECT_EQ(s->m_bAnimationEnd, 1);
    }
    // With an enemy base the player's bomb goes off at its near edge.
    StillBox* base = Box(545, 3000);
    // A width of 200 around x 3000 puts the near edge at 2900, which the bomb passes in one frame:
    // 2890 + 15 = 2905.
    base->m_vCollide.x = 200;
    m_world.pEnemyBases[0] = base;
    CXShoot* s = Still("Shoot-ID_SPRITE_ZOMBIEBOMB", PVRTVec3(2890, 1728, 0));
    s->m_bCollideBox = 0;
    s->SetMotion(1);
    s->m_vMoveDelta.x = 15;
    Frame();
    EXPECT_EQ(s->GetMotion(), 2);
}

TEST_F(ShootLandingTest, ArrowsStickWithAFrameFromTheirRotation) {
    // The angle is not mapped by one plain division: for the same name 75 gives frame 7 but 95
    // gives frame 1. The last two rows share frame 17, so a larger angle does not run on to higher
    // frames.
    const struct {
        const char* name;
        float rotate;
        int frame;
    } rows[] = {{"Hero14_Shoot02", 75, 7},
                {"Hero14_Shoot02", 95, 1},
                {"Hero18_Shoot01", -50, 5},
                {"Hero17_Shoot01", 170, 17},
                {"Hero17_Shoot02", 359, 17}};
    for (const auto& r : rows) {
        // The arrow starts 12 below the ground line, so the y check shows that sticking lifts it
        // back to 1728.
        CXShoot* s = Still(r.name, PVRTVec3(1000, 1740, 0));
        s->m_iHitType = 2;
        s->m_vRotate.z = r.rotate;
        s->m_vMoveDelta.y = 10;
        s->OnCollideLanding(nullptr);
        EXPECT_EQ(s->GetFrame(), r.frame) << r.name << " " << r.rotate;
        EXPECT_FALSE(s->IsDeactive());
        EXPECT_FLOAT_EQ(s->m_vTransform.y, 1728);
        // The animation must stop, or the frame chosen from the rotation would be played past.
        EXPECT_EQ(s->m_bAnimationEnable, 0);
        EXPECT_EQ(s->m_bReleaseFX, 0);
    }
    // Spent on hit: it does not stay.
    CXShoot* s = Still("Hero14_Shoot02");
    s->m_iHitType = 2;
    s->m_bDeactiveHit = 1;
    s->m_vMoveDelta.y = 10;
    s->OnCollideLanding(nullptr);
    EXPECT_TRUE(s->IsDeactive());
}

TEST_F(ShootLandingTest, GroundRuleEndsUnnamedShotsBelowTheGroundLine) {
    CXShoot* plain = Still("Shoot-Plain", PVRTVec3(1000, 1729, 0));
    CXShoot* kept = Still("Shoot-Special-Player02", PVRTVec3(1000, 1729, 0));
    // The frame may delete either shot, so survival is read through links and not through the raw
    // pointers.
    const CXObjLink a(plain), b(kept);
    Frame();
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_NE(b.Get(), nullptr);
}

TEST_F(ShootLandingTest, FadeInThatReachesItsLimitSkipsTheNamedStep) {
    CXShoot* s = Still("Shoot-Plain", PVRTVec3(1000, 1729, 0));
    // Limits 6 and 5 sit on both sides of the boundary, as the fade level is 5 on the first tick.
    s->SetInitialAlpha(6);
    const CXObjLink link(s);
    Frame(); // tick 0: level 5, below its limit 6: the ground rule runs
    EXPECT_EQ(link.Get(), nullptr);
    CXShoot* t = Still("Shoot-Plain", PVRTVec3(1000, 1729, 0));
    t->SetInitialAlpha(5);
    const CXObjLink kept(t);
    Frame(); // reached at once: nothing more this frame
    EXPECT_NE(kept.Get(), nullptr);
    EXPECT_EQ(t->m_iInitialAlphaMode, 0);
}

TEST_F(ShootLandingTest, RangerShotsMoveByTheirFrame) {
    CXShoot* s = Still("Shoot-Ranger-Pink", PVRTVec3(1000, 1000, 0));
    const struct {
        int frame;
        float vx, vy;
    } rows[] = {{0, 10, 0}, {2, 20, -15}, {4, 20, 15}, {6, 0, 0}, {9, 20, -15}};
    for (const auto& r : rows) {
        // OnMoveTarget picks the speed from the current frame, so the frame is set first. The shot
        // rises on 2 and 9, falls on 4 and stands still on 6.
        s->SetFrame(r.frame);
        s->OnMoveTarget();
        EXPECT_FLOAT_EQ(s->m_vMoveDelta.x, r.vx) << r.frame;
        EXPECT_FLOAT_EQ(s->m_vMoveDelta.y, r.vy) << r.frame;
    }
    // A flipped shot mirrors its x speed, so frame 2 now gives -20 instead of 20.
    s->SetFlip(1);
    s->SetFrame(2);
    s->OnMoveTarget();
    EXPECT_FLOAT_EQ(s->m_vMoveDelta.x, -20);
}

TEST_F(ShootLandingTest, FinisherSpawnsItsSubShotsOnTheirFrames) {
    CXShoot* s = Still("Hero34-Shoot29", PVRTVec3(1000, 1000, 0));
    const int made = m_iCreated;
    // Four frames are stepped through but two sub-shots are expected, so not every frame spawns
    // one.
    for (int f : {2, 3, 4, 5}) {
        s->SetFrame(f);
        s->OnMoveTarget();
    }
    EXPECT_EQ(m_iCreated - made, 2);
    EXPECT_EQ(s->m_bAttackDown, 1);
    m_manager.OBM_ListAddProc();
    int subs = 0;
    for (CXShoot* sub : Objects<CXShoot>(12)) {
        // The finisher is itself in group 12, so sub-shots are told apart by name.
        if (sub->m_szName != "Hero29-Shoot02") continue;
        ++subs;
        EXPECT_EQ(sub->GetOwner(), s);
        EXPECT_EQ(sub->m_iHitType, 2);
        EXPECT_EQ(sub->m_fAP, s->m_fAP);
        EXPECT_GE(sub->m_vTransform.x, 1000 + 50 + 50);
    }
    EXPECT_EQ(subs, 2);
}

TEST_F(ShootLandingTest, BombletAtRemovalSplitsAndFlashes) {
    CXShoot* s = Still("Enemy25_Shoot01", PVRTVec3(1000, 1000, 0));
    const int made = m_iCreated;
    // The removal message itself makes the bomblet split, so no frame is needed before counting.
    s->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    EXPECT_EQ(m_iCreated - made, 2); // the sub-shot and the explosion (no battle sheet for the flash)
    m_manager.OBM_ListAddProc();
    auto subs = Objects<CXShoot>(12);
    bool found = false;
    for (CXShoot* sub : subs)
        if (sub->m_szName == "Enemy25_Shoot02") {
            found = true;
            EXPECT_EQ(sub->m_fAP, 50);
            // The sub-shot has half of the 100 attack, and its hit points are nine times that: 50
            // * 9 = 450, as GetBattleShootRateHP gives for a hit count of 1.
            EXPECT_EQ(sub->m_fHP, 450);
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(m_sounds.back(), 50);
}

TEST_F(ShootLandingTest, DebrisTrailOfAZeroSizeShotStaysOnTheShot) {
    // A fixed seed makes the random trail the same on every run.
    std::srand(5);
    CXShoot* s = Still("Hero23_Shoot03", PVRTVec3(1000, 1000, 0));
    s->m_vCollide = PVRTVec3();
    for (int k = 0; k < 10; ++k) {
        // The frame's steps are run by hand so that the new effect can be seen while it is still
        // in the add list. OBM_MessageProc must close each pass, or the next one would find more
        // than one object there.
        m_manager.OnTransform();
        ASSERT_EQ(m_manager.m_listAddObj.size(), 1u);
        const auto* p = dynamic_cast<const CXFx*>(m_manager.m_listAddObj.front());
        ASSERT_NE(p, nullptr);
        EXPECT_FLOAT_EQ(p->m_vTransform.x, 1000);
        EXPECT_LT(p->m_vMoveDelta.y, 0);
        m_manager.OnRender2D();
        m_manager.OBM_MessageProc();
    }
}

TEST_F(ShootLandingTest, SuitShotHidesItsWearerWhileItStrikes) {
    BuildShotSprite(70, 30);
    Target* wearer = Victim(10, 1000);
    // The strike is expected to copy this base rate into m_fAttackRate.
    wearer->m_fAttackRateBase = 0.3f;
    CXShoot* s = Still("Suits19-Shoot-09", PVRTVec3(1000, 1700, 0));
    s->SetFollowed(wearer);
    s->SetFrame(6);
    s->OnMoveTarget();
    EXPECT_EQ(wearer->m_bDraw, 0);
    EXPECT_EQ(wearer->m_iSuitState, 3);
    EXPECT_FLOAT_EQ(wearer->m_fAttackRate, 0.3f);
    EXPECT_EQ(s->m_bEnable, 1); // the fixture frames all carry an attack rectangle
    s->SetFrame(25);
    // By frame 25 the strike is over: the wearer is drawn again and the shot no longer follows it.
    s->OnMoveTarget();
    EXPECT_EQ(wearer->m_bDraw, 1);
    EXPECT_EQ(wearer->m_iSuitState, 4);
    EXPECT_EQ(wearer->GetMotion(), 5);
    EXPECT_EQ(s->m_vFollowMaster.x, 0);
    // A shot tied to a dead wearer ends on its next step.
    wearer->m_fHP = 0;
    s->OnMoveTarget();
    EXPECT_TRUE(s->IsDeactive());
}
