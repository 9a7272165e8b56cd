// Appearance and disappearance hooks, the knock-away flight states and the timed size buffs.
#include "PlayerFixture.h"

using namespace player_test;

namespace {

// Calls single per-frame steps of one actor directly, with ticks, hit points and states set by
// hand, and reads the fields each call leaves behind. Rows for both sides are loaded first, since
// the units draw their values from them. Tests then overwrite just the fields their rule depends
// on. The world, camera and manager are shared by the actors of a test, so a test that switches a
// world flag or hook and goes on with another actor puts it back first.
class AppearTest : public PlayerTest {
protected:
    AppearTest() {
        LoadRows(0, {UnitRow(1)});
        LoadRows(1, {UnitRow(1)});
    }
    // Every call adds another unit at x 1000. The 200 x 200 collide size is large on purpose: the
    // crowded-battle test has to shrink it to 40 x 80 to get removal at once.
    CXPlayer* Unit() {
        CXPlayer* p = AddUnit(1, 10, 1000);
        p->m_fHP = p->m_fHPMax = 1000;
        p->m_vScale = PVRTVec3(1, 1, 1);
        p->m_vCollide = PVRTVec3(200, 200, 0);
        return p;
    }
};

} // namespace

TEST_F(AppearTest, FadeInStepsTheBlendFromFiveToNineteen) {
    CXPlayer* p = Unit();
    p->m_bAppear = 1;
    p->m_iCreateAppearTick = 0;
    std::vector<int> blends;
    // Tick t gives blend 5 + t, so t = 14 gives 19. At t = 15 the fade ends: the blend drops to 0
    // and the appear flag clears. The step at 16 runs after the end and must not start it again.
    for (int t = 0; t <= 16; ++t) {
        p->m_iCurTick = t;
        p->OnCheckCreateAppear();
        blends.push_back(p->m_XRenderDESC.iBlend);
    }
    EXPECT_EQ(blends[0], 5);
    EXPECT_EQ(blends[14], 19);
    EXPECT_EQ(blends[15], 0);
    EXPECT_EQ(p->m_bAppear, 0);
}

TEST_F(AppearTest, DeadUnitDarkensThenFadesOutAndIsRemoved) {
    CXPlayer* p = Unit();
    p->m_iDisappearDelay = 30;
    p->m_iCurTick = 100;
    p->m_iDeadTick = 100;
    // The 29 calls stop one short of the delay of 30, so the unit has darkened to 0.25 but is not
    // fading yet.
    for (int i = 0; i < 29; ++i) {
        p->OnCheckReleaseDisappear();
        ++p->m_iCurTick;
    }
    EXPECT_EQ(p->m_bDisappear, 0);
    EXPECT_FLOAT_EQ(p->m_fDarken, 0.25f);
    std::vector<int> blends;
    // The first call here is the 30th and ends the wait, so it already records blend 19. The loop
    // stops as soon as the unit is removed, so a size of 16 also shows that removal did not come
    // early.
    for (int i = 0; i < 16 && !p->IsDeactive(); ++i) {
        p->OnCheckReleaseDisappear();
        blends.push_back(p->m_XRenderDESC.iBlend);
        ++p->m_iCurTick;
    }
    EXPECT_EQ(blends.front(), 19);
    EXPECT_TRUE(p->IsDeactive());
    EXPECT_EQ(blends.size(), 16u); // 15 fading steps, then removal
}

TEST_F(AppearTest, CrowdedBattleRemovesSmallDeadObjectsAtOnceAndBasesWait) {
    CXPlayer* p = Unit();
    p->m_vCollide = PVRTVec3(40, 80, 0);
    p->m_iDeadTick = 5;
    // With this flag set a single call removes the 40 x 80 unit, with no wait and no fade. It is
    // cleared again before the base is added, so that the base is tested without it.
    m_world.bBattleUnits = 1;
    p->OnCheckReleaseDisappear();
    EXPECT_TRUE(p->IsDeactive());
    m_world.bBattleUnits = 0;
    CXPlayer* b = AddActor(545, 7, 2000);
    b->m_iDeadTick = 1;
    // The base's tick is never advanced here, so the wait counts calls: 149 leave it standing and
    // the 150th starts the disappearance.
    for (int i = 0; i < 149; ++i)
        b->OnCheckReleaseDisappear();
    EXPECT_EQ(b->m_bDisappear, 0);
    b->OnCheckReleaseDisappear();
    EXPECT_EQ(b->m_bDisappear, 1);
}

// A unit made by the factory grows in out of its creation tint and fades out into its lighter release tint.
TEST_F(AppearTest, FactoryUnitFadesInFromItsTintAndOutIntoItsReleaseTint) {
    auto* p = ObjCast<CXPlayer>(Create(106, 9));
    ASSERT_TRUE(p);
    m_manager.OBM_ListAddProc();
    ASSERT_EQ(p->m_iAppearMode, 2);
    const PVRTVec4 tint = p->m_vTintColour, release = p->m_vTintColourRelease;
    // These guard the comparisons below. A zero tint would match at any fade factor, and equal
    // tints could not show which of the two a fade uses.
    ASSERT_GT(tint.x, 0.0f);
    ASSERT_GT(release.x, tint.x);
    p->m_iCurTick = 5;
    p->OnCheckCreateAppear();
    // Tick 5 of a 15-tick fade scales the tint and the w component alike, to one third.
    const float k = 5.0f / 15.0f;
    EXPECT_EQ(p->m_XRenderDESC.iBlend, 2);
    EXPECT_NEAR(p->m_XRenderDESC.vColor.x, tint.x * k, 1e-5f);
    EXPECT_NEAR(p->m_XRenderDESC.vColor.y, tint.y * k, 1e-5f);
    EXPECT_NEAR(p->m_XRenderDESC.vColor.w, k, 1e-5f);

    p->m_iCurTick = 100;
    p->m_iDeadTick = 100;
    p->m_iDisappearDelay = 1;
    p->OnCheckReleaseDisappear(); // the wait is over: fading starts at d = 0
    ASSERT_EQ(p->m_bDisappear, 1);
    p->m_iCurTick = 105;
    p->OnCheckReleaseDisappear();
    // Five ticks after the fade began at tick 100, two thirds of the release tint and of w are
    // left.
    const float f = 1 - 5.0f / 15.0f;
    EXPECT_NEAR(p->m_XRenderDESC.vColor.x, release.x * f, 1e-5f);
    EXPECT_NEAR(p->m_XRenderDESC.vColor.z, release.z * f, 1e-5f);
    EXPECT_NEAR(p->m_XRenderDESC.vColor.w, f, 1e-5f);
}

// With too many units on the field for status drawing the dead wait 30 ticks, not their own delay.
TEST_F(AppearTest, BusyFieldShortensTheWaitOfTheDeadToThirtyTicks) {
    struct Case {
        int busy;
        int wait;
    };
    // The unit's own delay is 200 in both cases, so a wait of 30 can come only from the hook's
    // answer.
    for (const Case c : {Case{1, 30}, Case{0, 200}}) {
        int asked = 0;
        m_world.fnIsNotDrawStatus = [&](int limit) {
            asked = limit;
            return c.busy;
        };
        CXPlayer* p = Unit();
        p->m_iDisappearDelay = 200;
        p->m_iDeadTick = 1;
        int n = 0;
        // n includes the call that sets the flag, so it equals the wait. The cap of 500 ends the
        // loop if the flag is never set.
        while (!p->m_bDisappear && n < 500) {
            p->OnCheckReleaseDisappear();
            ++n;
        }
        EXPECT_EQ(n, c.wait) << c.busy;
        EXPECT_EQ(asked, 80);
        // The unit is taken out before the next case adds its own at the same place.
        p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_manager.OBM_MessageProc();
    }
    // The hook refers to locals of the loop, which no longer exist here, so it must not stay set.
    m_world.fnIsNotDrawStatus = nullptr;
}

TEST_F(AppearTest, CameraOnADeadUnitReturnsToItsOwnObjectThere) {
    CXPlayer* p = Unit();
    CXPlayer* own = AddActor(619, 13, 200);
    m_camera.m_pCamSaved = own;
    m_camera.m_pTarget = p;
    m_camera.m_bZoom = 1;
    p->m_iDisappearDelay = 30;
    p->m_iDeadTick = 1;
    // One call is enough, long before the delay of 30 runs out: the saved actor moves from x 200
    // to the dead unit's x, becomes the target again, and the zoom ends.
    p->OnCheckReleaseDisappear();
    EXPECT_EQ(m_camera.m_pTarget.Get(), own);
    EXPECT_EQ(own->m_vTransform.x, p->m_vTransform.x);
    EXPECT_EQ(m_camera.m_bZoom, 0);
}

TEST_F(AppearTest, KnockedAwayStateSevenWithoutSavedVelocityIsThrownDown) {
    CXPlayer* p = Unit();
    p->m_XMotionDamage.iHit = 20;
    // No velocity is saved, so the step supplies its own, x -5 and y 27, as it passes to state 8.
    p->m_XMotionDamage.iJumpState = 7;
    p->OnCheckMotionDamage();
    EXPECT_EQ(p->m_XMotionDamage.iJumpState, 8);
    EXPECT_FLOAT_EQ(p->m_XMotionDamage.vJump.y, 27);
    EXPECT_FLOAT_EQ(p->m_XMotionDamage.vJump.x, -5);
}

TEST_F(AppearTest, GrowthBuffGrowsBlinksHoldsAndShrinksBack) {
    CXPlayer* p = Unit();
    p->m_iCurTick = 1000; // a large tick count: the first frame reaches the goal
    p->m_iHulkState = 1;
    p->m_fHulkFactor = 1.5f;
    p->m_iSuitsHulkModeID = 100;
    p->SetMotion(1);
    p->OnCheckAttackScale();
    EXPECT_FLOAT_EQ(p->m_vScale.x, 1.5f);
    EXPECT_FLOAT_EQ(p->m_fAPRate, 1);
    // The scale is already at its goal, yet the state moves on to 2 only within these 60 ticks,
    // and the blend has to be back at 0 by then.
    for (int i = 0; i < 60; ++i) {
        ++p->m_iCurTick;
        p->OnCheckAttackScale();
    }
    EXPECT_EQ(p->m_iHulkState, 2);
    EXPECT_EQ(p->m_XRenderDESC.iBlend, 0);
    for (int i = 0; i < 101; ++i) {
        ++p->m_iCurTick;
        p->OnCheckAttackScale();
    }
    EXPECT_EQ(p->m_iHulkState, 3);
    // State 3 leads back to 0, which must restore both the scale of 1 and the attack rate of 0, or
    // the buff would outlast its time.
    for (int i = 0; i < 61; ++i) {
        ++p->m_iCurTick;
        p->OnCheckAttackScale();
    }
    EXPECT_EQ(p->m_iHulkState, 0);
    EXPECT_FLOAT_EQ(p->m_vScale.x, 1);
    EXPECT_FLOAT_EQ(p->m_fAPRate, 0);
}

TEST_F(AppearTest, DepthEasesTowardThePlatformDepth) {
    CXPlayer* p = Unit();
    p->m_vTransform.z = 0;
    // The offset is the depth still to go. The first call covers 2 of the 10, and the later ones
    // must land exactly on 10 with the offset used up.
    p->m_fFloorZOffset = 10;
    p->OnCheckAttackScale();
    EXPECT_FLOAT_EQ(p->m_vTransform.z, 2);
    for (int i = 0; i < 60; ++i)
        p->OnCheckAttackScale();
    EXPECT_FLOAT_EQ(p->m_vTransform.z, 10);
    EXPECT_FLOAT_EQ(p->m_fFloorZOffset, 0);
}

TEST_F(AppearTest, DownMotionRulesByType) {
    CXPlayer* p = Unit();
    p->m_iType = 4;
    EXPECT_EQ(p->IsAttackDownMotionDisable(14), 1);
    p->m_iType = 16;
    EXPECT_EQ(p->IsAttackDownMotionDisable(12), 1);
    EXPECT_EQ(p->IsAttackDownMotionDisable(19), 1);
    EXPECT_EQ(p->IsAttackDownMotionDisable(10), 0);
}

TEST_F(AppearTest, DeathExplosionTakesAFifthOfTheLevelledAttack) {
    CXPlayer* p = Unit();
    p->m_iDeathShotMode = 2;
    p->m_fLV = 2;
    p->m_fAP = 5; // the stored value is not what the explosion uses
    p->m_fHPMax = 900;
    CXPlayer* shot = nullptr;
    // The hook still creates the object as asked, but keeps a pointer to it so that the test can
    // read its values.
    m_world.fnCreateObj = [&](int type, int group) {
        CXObj* o = Create(type, group);
        shot = dynamic_cast<CXPlayer*>(o);
        return o;
    };
    p->OnSetDeathMotionShoot();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->m_iType, 425);
    EXPECT_EQ(shot->m_fAP, 40); // 100 x (1 + 0.5 x 2) x 0.2
    // Half of the dying unit's maximum of 900, not of its current hit points of 1000.
    EXPECT_EQ(shot->m_fHP, 450);
    EXPECT_TRUE(shot->GetCompareName("Droids09-Explosion"));
    Frame();
}

// Two helpers no step calls. The combo roll: only a boss base's (creation type 12) attack on frame 0, from
// its level on, toward a target ahead, at the adjusted rate (100 held at 20 %).
TEST_F(AppearTest, ComboRateRollsOnlyForABossFacingItsTarget) {
    formats::StatRow r = UnitRow(2);
    r.attacks[0].iLV = 3;
    LoadRows(0, {r});
    struct Case {
        int iCreateType;
        int64_t lv;
        float fTargetDX;
        int iFrame;
        bool bRolls;
    };
    // Each case after the first breaks one condition alone: level 2 under the attack's 3, a target
    // behind, another creation type, or frame 1.
    for (const Case& c : {Case{12, 3, 200, 0, true}, Case{12, 2, 200, 0, false}, Case{12, 3, -200, 0, false},
                          Case{0, 3, 200, 0, false}, Case{12, 3, 200, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.iCreateType << " lv" << c.lv << " dx" << c.fTargetDX << " frame "
                                        << c.iFrame);
        CXPlayer* p = AddUnit(2, 10, 1000);
        CXPlayer* t = AddUnit(1, 9, p->m_vTransform.x + c.fTargetDX);
        t->m_fHP = 100;
        p->m_iCreateType = c.iCreateType;
        p->m_fLV = c.lv;
        p->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = t;
        p->SetMotion(10);
        p->SetFrame(c.iFrame);
        ASSERT_EQ(p->GetFrame(), c.iFrame);
        // A fixed seed makes the count repeatable. 200 rolls at 20 % average 40, and the bounds of
        // 20 and 70 leave room for different random sequences.
        std::srand(3);
        int set = 0;
        for (int i = 0; i < 200; ++i) {
            // Cleared before each roll, since a motion left from an earlier success would be
            // counted again.
            p->m_iPendingStartMotion = 0;
            p->SetAttackComboRate(10);
            set += p->m_iPendingStartMotion == 10;
        }
        if (c.bRolls) {
            EXPECT_GT(set, 20);
            EXPECT_LT(set, 70);
        } else {
            EXPECT_EQ(set, 0);
        }
    }
}

TEST_F(AppearTest, TargetAPSaveKeepsTheLevelledOrTheRowAttack) {
    CXPlayer* p = Unit();
    CXPlayer* u = Unit();
    u->m_fAP = 50;
    p->SetTargetAPSave(u);
    EXPECT_FLOAT_EQ(p->m_fTargetAPSave, 50);
    // Without a levelled attack: attack 10 of its row at its level (100 x (1 + 0.5 x 2)).
    u->m_fAP = 0;
    u->m_fLV = 2;
    p->SetTargetAPSave(u);
    EXPECT_FLOAT_EQ(p->m_fTargetAPSave, 200);
    // The 200 saved from the unit must be overwritten with 0: a box gets no fallback to a row
    // attack.
    CXPlayer* box = AddActor(497, 7, 2000);
    box->m_fAP = 0;
    p->SetTargetAPSave(box);
    EXPECT_FLOAT_EQ(p->m_fTargetAPSave, 0) << "a box keeps its own, even none";
}

// The silhouette question: a shielded suit asks for it, except far back in a crowded battle.
TEST_F(AppearTest, SuitSilhouetteIsAskedForOnlyWhereItWouldBeDrawn) {
    CXPlayer* p = Unit();
    int flag = 0;
    p->SetDrawSuitsAlpha(flag);
    EXPECT_EQ(flag, 0);
    p->m_iSuitState = 1;
    p->m_bSuitsStart = 1;
    p->m_bShieldOn = 1;
    p->SetDrawSuitsAlpha(flag);
    EXPECT_EQ(flag, 1);
    // Reset so that the last call starts from 0 and the check shows that it does not raise the
    // flag.
    flag = 0;
    m_world.bBattleUnits = 1;
    p->m_vTransform.z = 641;
    p->SetDrawSuitsAlpha(flag);
    EXPECT_EQ(flag, 0);
    m_world.bBattleUnits = 0;
}
