// The damage test: roll spread and its flags, critical before the distance fall-off, miss mode, thrown
// bodies, deferred damage and the refusals on lying units.
#include "DamageFixture.h"

#include <cstdlib>
#include <set>

using namespace damage_test;

TEST_F(DamageTest, RollStaysInsideItsSpreadAndMarksTheBottom) {
    CXPlayer* v = Unit(106, 9, 1100);
    CXPlayer* a = Unit(1, 10, 1000);
    a->m_fAPRateMin = 0.9f;
    a->m_fAPRateMax = 1.1f;
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        XAttackDamage r;
        r.iMessage = 1;
        ASSERT_EQ(v->IsDamaged(a, r), 1);
        const int d = static_cast<int>(r.fAP);
        seen.insert(d);
        EXPECT_EQ(r.bDamageMin, d == 90 ? 1 : 0) << d;
        EXPECT_EQ(r.bDamageMax, 0) << "110 is never rolled";
    }
    EXPECT_EQ(*seen.begin(), 90);
    EXPECT_EQ(*seen.rbegin(), 109);
}

TEST_F(DamageTest, EqualRatesAndSpreadsBelowOneStepGiveTheBottomOfTheRoll) {
    CXPlayer* v = Unit(106, 9, 1100);
    CXPlayer* a = Unit(1, 10, 1000);
    for (float hi : {1.0f, 1.005f}) {
        a->m_fAPRateMin = 1.0f;
        a->m_fAPRateMax = hi;
        XAttackDamage r;
        r.iMessage = 1;
        std::srand(3);
        const int before = std::rand();
        std::srand(3);
        ASSERT_EQ(v->IsDamaged(a, r), 1);
        EXPECT_FLOAT_EQ(r.fAP, 100);
        EXPECT_EQ(r.bDamageMin, 1);
        EXPECT_NE(std::rand(), before) << "the roll still draws once";
    }
}

TEST_F(DamageTest, CriticalDoublesBeforeTheDistanceFallOff) {
    struct Row {
        float fDistance;
        int bCritical;
        float fExpected;
    };
    const Row rows[] = {{400, 0, 100}, {600, 0, 90}, {800, 0, 70}, {1500, 0, 70}, {600, 1, 180}, {1500, 1, 140}};
    for (const Row& row : rows) {
        CXPlayer* v = Unit(106, 9, 1000 + row.fDistance);
        CXPlayer* a = Unit(1, 10, 1000);
        a->m_bAlwaysCritical = row.bCritical;
        XAttackDamage r;
        r.iMessage = 1;
        ASSERT_EQ(v->IsDamaged(a, r), 1);
        EXPECT_NEAR(r.fAP, row.fExpected, 0.01f) << row.fDistance << " critical " << row.bCritical;
        EXPECT_EQ(v->m_bCriticalReceived, row.bCritical);
    }
}

// A side at its unit limit makes every blow on the other side critical in some modes, and keeps the victim's
// reflect hold from running out. Both read the object manager's words of the last update: an attacker early
// in its group's list hits while the counts of this update are still short.
TEST_F(DamageTest, AFullSideCountsFromTheLastUpdateForTheCriticalAndTheReflectHold) {
    struct Row {
        int iMode, iAttackerGroup;
        int bCritical;
    };
    const Row rows[] = {{3, 9, 1}, {0, 10, 1}, {0, 9, 0}, {1, 9, 0}};
    for (const Row& row : rows) {
        m_manager.Release();
        m_world.iGameMode = row.iMode;
        m_world.iPlayerUnitLimit = m_world.iEnemyUnitLimit = 2;
        const int victimGroup = row.iAttackerGroup == 9 ? 10 : 9;
        CXPlayer* v = Unit(106, victimGroup, 1000);
        bool bHit = false;
        world_test::Probe* a = Add(row.iAttackerGroup, "attacker", PVRTVec3(1100, 1728, 0));
        a->m_fHP = a->m_fHPMax = 1000;
        a->m_fAP = 100;
        a->m_bAttackReaction = 1; // a blow that starts a reaction
        a->m_fnOnTransform = [&](world_test::Probe* self) {
            if (bHit) v->OnSendMessage(CXObj::MSG_HIT, self);
        };
        m_manager.OBM_ListAddProc();
        Unit(107, row.iAttackerGroup, 3000); // the second unit of the attacker's side, after it in the list
        Frame();
        v->m_bCriticalReceived = 0;
        v->m_iReflectHoldTick = 5;
        v->m_iReflectHoldTicks = 60;
        bHit = true;
        Frame();
        EXPECT_EQ(v->m_bCriticalReceived, row.bCritical) << "mode " << row.iMode << ", attacker group " << row.iAttackerGroup;
        if (victimGroup == 9) {
            EXPECT_EQ(v->m_iReflectHoldTick, 60) << "mode " << row.iMode << ": the hold starts over";
        }
    }
}

TEST_F(DamageTest, ShotFallOffIsMeasuredFromItsOwner) {
    CXPlayer* v = Unit(106, 9, 2000);
    CXPlayer* owner = Unit(1, 10, 1200); // 800 away: 30% cut
    CXShoot* s = Shot(12, 1990, owner, 0);
    XAttackDamage r;
    r.iMessage = 1;
    ASSERT_EQ(v->IsDamaged(s, r), 1);
    EXPECT_NEAR(r.fAP, 70, 0.01f);
}

TEST_F(DamageTest, MissModeShotMissesBelowTheBaseAndResetsOnAnotherVictim) {
    CXPlayer* v = Unit(106, 9, 1100);
    CXPlayer* other = Unit(106, 9, 1150);
    CXPlayer* owner = Unit(1, 10, 1000);
    owner->m_fAPRateMin = 0.5f;
    owner->m_fAPRateMax = 1.5f;
    CXShoot* s = Shot(12, 1090, owner, 0);
    s->m_bEnableTargetMiss = 1;
    int misses = 0;
    for (int i = 0; i < 50 && misses == 0; ++i) {
        XAttackDamage r;
        r.iMessage = 1;
        if (v->IsDamaged(s, r) == 0) {
            ++misses;
            EXPECT_EQ(r.bMiss, 1);
            EXPECT_EQ(r.fAP, 0);
        } else {
            EXPECT_GE(r.fAP, 100);
        }
    }
    ASSERT_EQ(misses, 1);
    EXPECT_EQ(s->m_bEnableTargetMiss, 2);
    // A miss holds until the shot meets another victim; then a landing roll leaves the mode at 1.
    int applied = 0;
    for (int i = 0; i < 50 && applied == 0; ++i) {
        s->m_pLastHit = other;
        XAttackDamage r;
        r.iMessage = 1;
        applied = v->IsDamaged(s, r);
    }
    ASSERT_EQ(applied, 1);
    EXPECT_EQ(s->m_bEnableTargetMiss, 1);
}

TEST_F(DamageTest, ThrownBodyOfTheSameSideDealsATenthOfItsHP) {
    LoadRows(0, {player_test::UnitRow(1)});
    CXPlayer* v = Unit(1, 10, 1100);
    CXPlayer* body = AddUnit(1, 10, 1000);
    body->m_fHP = 700;
    body->m_fAP = 0;
    body->m_bThrown = 1;
    XAttackDamage r;
    r.iMessage = 1;
    ASSERT_EQ(v->IsDamaged(body, r), 1);
    EXPECT_FLOAT_EQ(r.fAP, 70);
}

TEST_F(DamageTest, DeferredDamageAppliesExactlyAndIsUsedOnce) {
    CXPlayer* v = Unit(106, 9, 1100);
    CXPlayer* a = Unit(1, 10, 2000); // far away: no fall-off applies to deferred damage
    a->m_bAlwaysCritical = 1;
    v->m_fDamagedAPDelay = 120;
    EXPECT_EQ(Hit(v, a, CXObj::MSG_DAMAGE), 120);
    EXPECT_EQ(v->m_fDamagedAPDelay, 0) << "left set, every later hit would be refused its reaction";
    // A deferring attack (motion 160) stores its damage and applies 0.
    a->m_bAlwaysCritical = 0;
    a->m_vTransform.x = 1000;
    a->SetMotion(160);
    EXPECT_EQ(Hit(v, a), 0);
    EXPECT_FLOAT_EQ(v->m_fDamagedAPDelay, 100);
}

TEST_F(DamageTest, LyingUnitsAreReachedByOrdinaryBlowsAndTheAirLaunchAllowance) {
    CXPlayer* v = Unit(106, 9, 1100);
    CXPlayer* a = Unit(1, 10, 1000);
    v->SetMotion(36);
    XAttackDamage r;
    r.iMessage = 1;
    EXPECT_EQ(v->IsDamaged(a, r), 1);
    EXPECT_EQ(r.bDownHit, 1);
    // A non-unit attacker needs the allowance, which one hit uses up.
    CXShoot* s = Shot(12, 1090, nullptr, 50);
    XAttackDamage r2;
    r2.iMessage = 1;
    EXPECT_EQ(v->IsDamaged(s, r2), 0);
    v->m_XMotionDamage.bAirLaunch = 1;
    XAttackDamage r3;
    r3.iMessage = 1;
    EXPECT_EQ(v->IsDamaged(s, r3), 1);
    EXPECT_EQ(v->m_XMotionDamage.bAirLaunch, 0);
    EXPECT_EQ(v->m_bShowHPBar, 1);
}

TEST_F(DamageTest, RefusedWithoutAttackerOrWithADeadSide) {
    CXPlayer* v = Unit(106, 9, 1100);
    CXPlayer* a = Unit(1, 10, 1000);
    XAttackDamage r;
    r.iMessage = 1;
    EXPECT_EQ(v->IsDamaged(nullptr, r), 0);
    a->m_fHP = 0;
    EXPECT_EQ(v->IsDamaged(a, r), 0);
    a->m_fHP = 10;
    v->m_fHP = 0;
    EXPECT_EQ(v->IsDamaged(a, r), 0);
}
