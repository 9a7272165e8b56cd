// Suit protection, the attack-multiplier reset, armour kinds and the attacker's change when its hit lands.
#include "DamageFixture.h"

using namespace damage_test;

// The counter is read as a share of the limit. With a limit of 100 the two are the same number, so
// each row picks its damage band directly.
TEST_F(DamageTest, ShadowSuitFactorsFollowItsCounter) {
    struct Row {
        int iCounter;
        float fFactor;
    };
    // Length 100: below 20 it keeps 0.04%, to 50 0.1%, to 66 0.2%, from 67 on 0.3%.
    for (const Row& row : {Row{10, 0.0004f}, Row{30, 0.001f}, Row{60, 0.002f}, Row{67, 0.003f}}) {
        // Each row gets a fresh pair of units, so no suit state left by one row can move the next
        // into another band.
        CXPlayer* v = Unit(106, 9, 1100);
        CXPlayer* a = Unit(1, 10, 1000);
        v->m_iShadowSuitsState = 1;
        v->m_bShadowSuits = row.iCounter;
        v->m_iShadowSuitsLimit = 100;
        float d = 100000;
        // The damage goes in by reference and is scaled in place: at counter 10, 100000 comes back
        // as 40.
        v->SetShadowSuitsEnable(a, d);
        EXPECT_NEAR(d, 100000 * row.fFactor, 0.01f) << row.iCounter;
    }
    // The suit's own item shot takes it to 0.2% and counts the suit on by 2.
    CXPlayer* v = Unit(106, 9, 1100);
    CXPlayer* owner = Unit(1, 10, 1000);
    // The shot stands in group 12, not in its owner's group 10, so it is tied to the owner only by
    // the SetOwner call in Shot.
    CXShoot* s = Shot(12, 1090, owner);
    s->m_bItemAttack = 1;
    v->m_iShadowSuitsState = 1;
    v->m_bShadowSuits = 10;
    v->m_iShadowSuitsLimit = 100;
    float d = 1000;
    v->SetShadowSuitsEnable(s, d);
    EXPECT_NEAR(d, 20, 0.01f);
}

TEST_F(DamageTest, InvincibleSuitStartsItsCounterAndRespectsTheSideCap) {
    CXPlayer* v = Unit(1, 10, 1000);
    CXPlayer* a = Unit(106, 9, 1100);
    v->m_iInvincibleSuitsState = 1;
    v->m_iInvincibleSuitsLimit = 100;
    float d = 1000;
    // The counter is still 0 here. This call both starts it at 1 and protects at once, cutting
    // 1000 to 0.4.
    v->SetInvincibleSuitsEnable(a, d);
    EXPECT_EQ(v->m_bInvincibleSuits, 1);
    EXPECT_FLOAT_EQ(v->m_fAPRate, 1.0f);
    EXPECT_NEAR(d, 0.4f, 0.001f);
    // Seven suits of the side already running: a suit not yet started gives no protection.
    CXPlayer* w = Unit(2, 10, 1000);
    w->m_iInvincibleSuitsState = 1;
    w->m_iInvincibleSuitsLimit = 100;
    // The count is raised only after v has had its turn, so the cap bears on w alone. As w's
    // counter is 0, its damage must come back untouched, hence the exact comparison.
    m_world.iPlayerSubCount[0] = 7;
    float d2 = 1000;
    w->SetInvincibleSuitsEnable(a, d2);
    EXPECT_EQ(d2, 1000);
}

TEST_F(DamageTest, BusterSuitTransformsOnTheHitThatWouldKillAndThenTakesNoDamage) {
    VXSPRITE buster{};
    m_world.pBusterSprite = &buster;
    CXPlayer* v = Unit(38, 10, 1000, 1000);
    // 5000 attack against 1000 HP makes the blow lethal, which is what triggers the change from
    // state 1 to state 2.
    CXPlayer* a = Unit(106, 9, 1100, 1000, 5000);
    v->m_iBusterSuitsState = 1;
    v->m_fBusterSuitsAPRate = 2.5f;
    // Creations are compared as a difference, so whatever was counted before the blow does not
    // matter.
    const int before = m_iCreated;
    EXPECT_EQ(Hit(v, a), 0);
    EXPECT_EQ(v->m_iBusterSuitsState, 2);
    ASSERT_EQ(m_iCreated, before + 1) << "the buster body";
    // A new object waits in the add list until this call. Without it the search below would not
    // find the body in any group.
    m_manager.OBM_ListAddProc();
    CXPlayer* body = nullptr;
    for (const auto& list : m_manager.m_listObj)
        for (CXObj* o : list)
            if (o->m_szName == "Suits19-Shoot-09") body = dynamic_cast<CXPlayer*>(o);
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->m_vScale.x, v->m_vScale.x * 1.25f);
    EXPECT_EQ(body->m_fHP, 1000);
    EXPECT_FLOAT_EQ(body->m_fAPRate, 2.5f);
    EXPECT_EQ(body->GetOwner(), v);
    EXPECT_EQ(Hit(v, a), 0) << "transformed";
    // Not yet low enough and not lethal: the suit waits.
    CXPlayer* w = Unit(38, 10, 1000, 1000);
    w->m_iBusterSuitsState = 1;
    // At 100 attack the blow leaves w 900 of its 1000 HP, so the suit stays in state 1 and the
    // damage goes through whole.
    a->m_fAP = 100;
    EXPECT_EQ(Hit(w, a), 100);
    EXPECT_EQ(w->m_iBusterSuitsState, 1);
}

TEST_F(DamageTest, ResetAPRateLeavesOutTheExceptedWordByIdentity) {
    // The argument is taken by reference and told apart by its address. A caller must pass the
    // member itself, because a local copy that also holds 5 leaves the real m_iRageTick counted as
    // a running state.
    CXPlayer* p = Unit(1, 10, 1000);
    p->m_iRageTick = 5;
    EXPECT_EQ(p->IsResetAPRate(p->m_iRageTick), 1);
    EXPECT_FLOAT_EQ(p->m_fAPRate, 3.0f);
    int copy = p->m_iRageTick;
    EXPECT_EQ(p->IsResetAPRate(copy), 0) << "an equal value is not the word";
    // A second running state is not covered by the exception, so the call now returns 0 and the
    // multiplier reads 1 instead of 3.
    p->m_bSpecialModeA = 1;
    EXPECT_EQ(p->IsResetAPRate(p->m_iRageTick), 0);
    EXPECT_FLOAT_EQ(p->m_fAPRate, 1.0f);
}

TEST_F(DamageTest, ArmourKindOutsideAndInsideAnAttack) {
    LoadRows(0, {player_test::UnitRow(1)});
    CXPlayer* p = AddUnit(1, 10, 1000);
    struct Row {
        int iOverride;
        int iExpected;
    };
    // Outside an attack only overrides 1, 4, 5 and 6 come back as armour; 2, 3 and 7 read as 0.
    for (const Row& row : {Row{0, 0}, Row{1, 1}, Row{2, 0}, Row{3, 0}, Row{4, 4}, Row{5, 5}, Row{6, 6}, Row{7, 0}}) {
        p->m_iInvincible = row.iOverride;
        EXPECT_EQ(p->IsAttackInvincible(), row.iExpected) << row.iOverride;
    }
    p->m_iInvincible = 0;
    p->SetMotion(10);
    // If motion 10 were not an attack, the checks below would only repeat the case outside an
    // attack.
    ASSERT_TRUE(p->IsAnimationAttack(-1));
    p->m_iPowerTick = 1;
    EXPECT_EQ(p->IsAttackInvincible(), 1) << "a timed power state is armour";
    p->m_iPowerTick = 0;
    EXPECT_EQ(p->IsAttackInvincible(), 0) << "the row's attack has no armour";
    p->m_iInvincible = 4;
    EXPECT_EQ(p->IsAttackInvincible(), 4);
}

TEST_F(DamageTest, ArmourKindsFourAndFiveCutCloseHitsUnlessPierced) {
    // The large HP keeps v far from death over the three blows, which take 1020 in total.
    CXPlayer* v = Unit(106, 9, 1100, 100000);
    // The attacker starts 50 away, inside the limit of 3 x 40 = 120, so the first two blows count
    // as close. Piercing lets 2 % of 1000 through, which is 20.
    CXPlayer* a = Unit(1, 10, 1050, 1000, 1000);
    v->m_iInvincible = 4;
    v->m_bFullDamageInMode = 1; // keeps the one-percent rule out of the way
    EXPECT_EQ(Hit(v, a), 0);
    v->m_bArmourPierced = 1;
    EXPECT_EQ(Hit(v, a), 20);
    a->m_vTransform.x = 900; // 200 away, beyond 3 x 40
    EXPECT_EQ(Hit(v, a), 1000);
}

TEST_F(DamageTest, AttackChangeStateRows) {
    CXPlayer* v = Unit(106, 9, 1100);
    CXPlayer* box = Unit(540, 7, 1100);
    box->m_iBoxKind = 53;
    struct Row {
        int iType;
        int iHitCount;
        CXPlayer* pVictim;
        int bRecoil;
    };
    // Type 41 recoils from hit count 2 and type 42 from 6, while the box of kind 53 throws both
    // back even at count 0.
    const Row rows[] = {{41, 1, v, 0}, {41, 2, v, 1}, {42, 5, v, 0}, {42, 6, v, 1}, {41, 0, box, 1}, {42, 0, box, 1}};
    for (const Row& row : rows) {
        CXPlayer* a = Unit(row.iType, 10, 1000);
        // Motion 10 is the known starting point; a recoil shows as a switch to motion 7.
        a->SetMotion(10);
        a->m_XMotionDamage.iHitCount = row.iHitCount;
        int bBounced = 0;
        a->SetAttackChangeState(bBounced, row.pVictim, 0);
        EXPECT_EQ(a->GetMotion() == 7 ? 1 : 0, row.bRecoil) << row.iType << " " << row.iHitCount;
        if (row.bRecoil) {
            EXPECT_EQ(a->m_XMotionDamage.iHit, 1);
            EXPECT_LT(a->m_XMotionDamage.vJump.x, 0) << "back of an attacker facing +x";
        }
    }
    // A victim behind the attacker changes nothing, unless the hit kills.
    CXPlayer* a = Unit(42, 10, 1200);
    a->SetMotion(10);
    a->m_XMotionDamage.iHitCount = 9;
    int bBounced = 0;
    a->SetAttackChangeState(bBounced, v, 0);
    EXPECT_EQ(a->GetMotion(), 10);
    // 5000 is more than v's 1000 HP, so the same call now counts as a killing hit and recoils.
    v->m_fHitDamage = 5000;
    a->SetAttackChangeState(bBounced, v, 0);
    EXPECT_EQ(a->GetMotion(), 7);
}

TEST_F(DamageTest, JumpLaunchBouncesTheAttackerUnlessSuppressed) {
    CXPlayer* v = Unit(106, 9, 1100);
    CXPlayer* a = Unit(3, 10, 1000);
    a->SetMotion(12);
    int bBounced = 0;
    // With the last argument 1 the bounce is only reported through bBounced. This call has to come
    // before the launching one, which changes the attacker's own hit state.
    a->SetAttackChangeState(bBounced, v, 1);
    EXPECT_EQ(bBounced, 1);
    EXPECT_EQ(a->m_XMotionDamage.iHit, 0);
    a->SetAttackChangeState(bBounced, v, 0);
    EXPECT_EQ(a->m_XMotionDamage.iJumpState, 6);
    EXPECT_FLOAT_EQ(a->m_XMotionDamage.vJump.x, -25);
    EXPECT_FLOAT_EQ(a->m_XMotionDamage.vKnockBackNext.y, 27);
    EXPECT_EQ(v->m_bShowHPBar, 1);
}

TEST_F(DamageTest, LowHPCriticalBonusDoesNotGrowFromFrameToFrame) {
    LoadRows(0, {player_test::UnitRow(1)});
    CXPlayer* p = AddUnit(1, 10, 1000);
    p->m_fCritical = 5;
    p->m_fUltraRate = 20;
    // One twentieth of the maximum is 5 % HP, low enough for the bonus.
    p->m_fHP = p->m_fHPMax / 20;
    // The bonus must be worked out from the base of 5 each time. Added to the raised value
    // instead, 2 a call would give 15 after five calls.
    for (int i = 0; i < 5; ++i)
        p->OnCheckStateUltra();
    EXPECT_FLOAT_EQ(p->m_fCritical, 7);
    p->m_fHP = p->m_fHPMax;
    p->OnCheckStateUltra();
    EXPECT_FLOAT_EQ(p->m_fCritical, 5);
}

// A close blow on an attack armoured with kind 4 or 5 does no damage, unless the blow comes from an attack
// armoured itself: the armour lock then marks the victim's armour pierced and 2 % gets through. A blow from
// beyond three body widths is not cut at all.
TEST_F(DamageTest, ArmouredBlowsPierceArmourKindsFourAndFive) {
    auto row = [](int iID, int iArmour, float fAP) {
        formats::StatRow r = player_test::UnitRow(iID, 10000000);
        r.attacks[0].iInvincibleID = iArmour; // the attack of motion 10
        r.attacks[0].fAP = fAP;
        return r;
    };
    // Hero 1's blow is armoured and hero 2's is not; enemies 106, 107 and 108 attack with armour 4, 5, none.
    LoadRows(0, {row(1, 4, 100000), row(2, 0, 100000)});
    // Group 9 types find their row by subtracting 105, so 106, 107 and 108 use rows 1, 2 and 3.
    LoadRows(1, {row(1, 4, 100), row(2, 5, 100), row(3, 0, 100)});
    struct Case {
        int iVictim, iAttacker;
        float x;
        float fShare; // of the same blow on the unarmoured 108
    };
    const Case cases[] = {{106, 1, 1050, 0.02f}, {107, 1, 1050, 0.02f}, {106, 2, 1050, 0},
                          {107, 2, 1050, 0},     {106, 2, 900, 1},      {107, 1, 900, 1}};
    // Builds a new pair for each blow and puts both into motion 10, so that each side's armour
    // comes from its own attack row.
    auto blow = [&](int iVictim, int iAttacker, float x) {
        CXPlayer* v = Made(iVictim, 9, 1100);
        CXPlayer* a = Made(iAttacker, 10, x);
        EXPECT_TRUE(v && a);
        // The lambda returns a value, so a fatal ASSERT cannot be used in it. A failed creation
        // returns 0, and the check on the full damage then stops the test.
        if (!v || !a) return int64_t{0};
        v->SetMotion(10);
        a->SetMotion(10);
        // Seeding right before the hit gives the reference blow and the armoured one the same
        // random draws; otherwise their damages could not be compared as a share.
        std::srand(21);
        return Hit(v, a);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.iVictim << " hit by " << c.iAttacker << " from " << c.x);
        const int64_t full = blow(108, c.iAttacker, c.x);
        // A floor of 10000 makes the 2 % share at least 200, well clear of the tolerance of 1.
        // With a reference near 0, every share would pass.
        ASSERT_GT(full, 10000);
        EXPECT_NEAR(static_cast<double>(blow(c.iVictim, c.iAttacker, c.x)), c.fShare * static_cast<double>(full), 1);
    }
}
