// The hit entry's order of rules: reductions, shield, periodic block, mode positions, the invincible-motion
// floor, late hero frames, reflection, two hits in one frame, and the damage number.
#include "DamageFixture.h"

using namespace damage_test;

namespace {

// Counts the creation events raised on the victim.
class Counted : public CXPlayer {
public:
    // Returning null means an event raised on this victim creates no effect object. A null pDamage
    // still counts as an event but leaves the last shown value as it was.
    CXObj* OnCreateID(int iEvent, XAttackDamage* pDamage) override {
        ++m_iEvents[iEvent];
        if (pDamage) m_fLastShown[iEvent] = pDamage->fAP;
        return nullptr;
    }
    int m_iEvents[ID_CREATE_COUNT] = {};
    float m_fLastShown[ID_CREATE_COUNT] = {};
};

} // namespace

TEST_F(DamageTest, DisabledOrItemOnlyVictimsIgnorePlainHits) {
    CXPlayer* v = Unit(106, 9, 1100);
    CXPlayer* a = Unit(1, 10, 1000);
    // This pair's plain hit costs 100 HP, as the last check shows, so each zero before it is a
    // refusal and not a weak blow.
    v->m_bEnableHit = 0;
    EXPECT_EQ(Hit(v, a), 0);
    v->m_bEnableHit = 1;
    // Hits are enabled again first, so this zero can come only from the item-only flag.
    v->m_bItemHitOnly = 1;
    EXPECT_EQ(Hit(v, a), 0);
    a->m_bItemAttack = 1;
    EXPECT_EQ(Hit(v, a), 100);
}

TEST_F(DamageTest, OneShotReductionKeepsAtLeastFivePercent) {
    struct Row {
        float fRate;
        int64_t iExpected;
    };
    // A blow of 100 at rate 0.5 leaves 50. At 0.99 it would leave 1, but the floor of 5% raises
    // that to 5.
    for (const Row& row : {Row{0.5f, 50}, Row{0.99f, 5}}) {
        CXPlayer* v = Unit(106, 9, 1100);
        CXPlayer* a = Unit(1, 10, 1000);
        v->m_fDamagedRate = row.fRate;
        EXPECT_EQ(Hit(v, a), row.iExpected) << row.fRate;
        EXPECT_EQ(v->m_fDamagedRate, 0);
        EXPECT_EQ(Hit(v, a), 100) << "the rate is used once";
    }
}

TEST_F(DamageTest, ShieldAbsorbsFirstAndAKindTwoShotStopsAtTheBrokenShield) {
    CXPlayer* v = Unit(106, 9, 1100);
    CXPlayer* a = Unit(1, 10, 1000);
    v->m_fShieldHP = v->m_fMaxShieldHP = 30;
    // The shield takes 30 of the 100 and HP pays the other 70.
    EXPECT_EQ(Hit(v, a), 70);
    EXPECT_EQ(v->m_fShieldHP, 0);

    CXPlayer* v2 = Unit(106, 9, 1100);
    CXShoot* s = Shot(12, 1090, nullptr, 100);
    s->m_iGhostKind = 2;
    v2->m_fShieldHP = 30;
    // The shield is emptied here too, yet nothing carries over to HP, unlike the 70 of the plain
    // blow above.
    EXPECT_EQ(Hit(v2, s), 0);
    EXPECT_EQ(v2->m_fShieldHP, 0);
}

TEST_F(DamageTest, PeriodicBlockSkipsEveryNthFrameUnlessTheAttackerPierces) {
    CXPlayer* v = Unit(106, 9, 1100);
    CXPlayer* a = Unit(1, 10, 1000);
    v->m_iBlockEvery = 3;
    // With a period of 3, ticks 3 and 6 are multiples and block the blow, while tick 4 lets all
    // 100 through.
    for (int tick : {3, 6, 4}) {
        v->m_iFrameStepTick = tick;
        EXPECT_EQ(Hit(v, a), tick % 3 == 0 ? 0 : 100) << tick;
    }
    a->m_iInvincible = 5;
    // Tick 6 blocked this same attacker in the loop, so the full 100 now comes from its changed
    // m_iInvincible value.
    v->m_iFrameStepTick = 6;
    EXPECT_EQ(Hit(v, a), 100);
}

TEST_F(DamageTest, ModeSevenPositions) {
    m_world.iGameMode = 7;
    struct Row {
        float x;
        int64_t iLoss;
        int bShieldUsed;
    };
    // At 3000 the hit is dropped before the hit motion but after the shield; at 3400 it does 0.
    for (const Row& row : {Row{2000, 70, 1}, Row{3000, 0, 1}, Row{3400, 0, 0}}) {
        CXPlayer* v = Unit(106, 9, row.x);
        CXPlayer* a = Unit(1, 10, row.x - 100);
        // The shield shows how far a refused hit got: at 3000 it is spent although HP loses
        // nothing, at 3400 it is untouched. At 2000 it takes 30 of 100, which leaves a loss of 70.
        v->m_fShieldHP = 30;
        EXPECT_EQ(Hit(v, a), row.iLoss) << row.x;
        EXPECT_EQ(v->m_fShieldHP == 0 ? 1 : 0, row.bShieldUsed) << row.x;
    }
}

TEST_F(DamageTest, InvincibleMotionKeepsATenthOfAPercentAndNeverLeavesALiveUnitAtZero) {
    struct Row {
        int64_t hp;
        int64_t left;
    };
    // A thousandth of 100000 is 100. A thousandth of 500 is only 0.5, so the unit is kept at 1.
    for (const Row& row : {Row{100000, 100}, Row{500, 1}}) {
        auto* v = AddActor<Counted>(106, 9, 1100);
        v->m_fHP = v->m_fHPMax = row.hp;
        // The attack value is twice the victim's HP, so without the floor this blow would kill.
        CXPlayer* a = Unit(1, 10, 1000, 1000, row.hp * 2);
        v->SetMotion(499);
        v->OnSendMessage(CXObj::MSG_HIT, a);
        EXPECT_EQ(v->m_fHP, row.left) << row.hp;
        EXPECT_EQ(v->m_iEvents[CXPlayer::ID_CREATE_FX_FONT_DAMAGE], 0);
        EXPECT_NE(v->GetMotion(), 35) << "no death from that hit";
        EXPECT_GT(Hit(v, a), -1) << "a later hit is still taken";
    }
}

TEST_F(DamageTest, LateFramesOfHeroSixtyDoNoDamage) {
    CXPlayer* v = Unit(106, 9, 1100);
    CXPlayer* a = Unit(60, 10, 1000);
    a->SetMotion(11);
    // Frame 21 is the last that hurts and 22 the first that does not, which matches the limit
    // returned below.
    a->SetFrame(21);
    EXPECT_EQ(Hit(v, a), 100);
    a->SetFrame(22);
    EXPECT_EQ(Hit(v, a), 0);
    int frame = 0;
    EXPECT_EQ(a->IsDisableAttackEnableDistanceFrame(frame), 22);
    EXPECT_EQ(frame, 13);
}

TEST_F(DamageTest, ReflectingUnitReturnsAShotWithItsMaximumHP) {
    // The returned shot's HP as it receives the victim's hit message.
    struct Returned : CXShoot {
        // The base handler is not called, so the shot only records the HP it carries and who
        // returned it.
        void OnSendMessage(int iMsg, CXObj* pFrom) override {
            if (iMsg == MSG_HIT) m_iHPOnReturn = m_fHP, m_pReturnedBy = pFrom;
        }
        // The -1 start tells a shot that never got the message from one that came back with its
        // own HP.
        int64_t m_iHPOnReturn = -1;
        CXObj* m_pReturnedBy = nullptr;
    };
    // The reflecting unit's 5000 HP is the value the returned shot must carry in place of its own
    // 7.
    CXPlayer* v = Unit(1, 10, 1000, 5000);
    CXPlayer* owner = Unit(106, 9, 1400);
    auto* s = AddActor<Returned>(425, 11, 1010);
    auto* piercing = AddActor<Returned>(425, 11, 1010);
    for (Returned* r : {s, piercing}) {
        r->m_fHP = 7;
        r->m_fAP = 100;
        r->SetOwner(owner);
    }
    piercing->m_iHitType = 2;
    v->m_iReflectTick = 1;
    EXPECT_EQ(Hit(v, s), 0);
    EXPECT_EQ(s->m_iHPOnReturn, 5000);
    EXPECT_EQ(s->m_pReturnedBy, v);
    EXPECT_EQ(v->m_iInvincible, 1);
    Hit(v, piercing);
    // A 7 rather than -1 shows that the piercing shot did get the hit message, but without its HP
    // being raised.
    EXPECT_EQ(piercing->m_iHPOnReturn, 7);
}

TEST_F(DamageTest, TwoHitsInAFrameBothPassAndTheSecondSeesTheFirst) {
    CXPlayer* v = Unit(106, 9, 1100);
    CXPlayer* a = Unit(1, 10, 1000);
    CXPlayer* b = Unit(2, 10, 1050);
    // The first blow leaves 50 of the shield and the second uses that up, so 50 of its 100 reaches
    // HP. No step runs between the two hits.
    v->m_fShieldHP = 150;
    EXPECT_EQ(Hit(v, a), 0);
    EXPECT_EQ(Hit(v, b), 50);
    EXPECT_EQ(v->m_fShieldHP, 0);
}

TEST_F(DamageTest, DamageNumberShowsTheRolledValueOnEnemiesOnly) {
    auto* v = AddActor<Counted>(106, 9, 1100);
    v->m_fHP = v->m_fHPMax = 1000;
    CXPlayer* a = Unit(1, 10, 1000);
    a->m_bAlwaysCritical = 1;
    v->m_fShieldHP = 150;
    v->OnSendMessage(CXObj::MSG_HIT, a);
    // The critical doubles 100 to 200, the shield takes 150 and HP loses the remaining 50.
    EXPECT_EQ(v->m_fHP, 950);
    EXPECT_EQ(v->m_iEvents[CXPlayer::ID_CREATE_FX_FONT_CRITICAL], 1);
    EXPECT_FLOAT_EQ(v->m_fLastShown[CXPlayer::ID_CREATE_FX_FONT_CRITICAL], 200) << "rolled, before the shield";
    // The roles are swapped: a victim in group 10 loses its 100 HP as usual but raises no damage
    // number.
    auto* p = AddActor<Counted>(1, 10, 900);
    p->m_fHP = p->m_fHPMax = 1000;
    CXPlayer* e = Unit(106, 9, 950);
    p->OnSendMessage(CXObj::MSG_HIT, e);
    EXPECT_EQ(p->m_iEvents[CXPlayer::ID_CREATE_FX_FONT_DAMAGE], 0);
    EXPECT_EQ(p->m_fHP, 900);
}

TEST_F(DamageTest, ArmourModeTakesOnePercentUnlessAPiercingSourceLiftsIt) {
    CXPlayer* v = Unit(106, 9, 1100, 100000);
    CXPlayer* a = Unit(1, 10, 1000, 1000, 10000);
    v->m_iInvincible = 1;
    // One percent of 10000 is 100.
    EXPECT_EQ(Hit(v, a), 100);
    a->m_iInvincible = 4;
    EXPECT_EQ(Hit(v, a), 10000);
    // The attacker's value is cleared so that the victim's own flag alone must bring back the full
    // damage.
    a->m_iInvincible = 0;
    v->m_bFullDamageInMode = 1;
    EXPECT_EQ(Hit(v, a), 10000);
}

TEST_F(DamageTest, HPArithmeticDoesNotDriftAboveFloatPrecision) {
    // Near 2^40 neighbouring floats lie 131072 apart, so a loss of 1 would vanish if HP passed
    // through a float.
    const int64_t big = (int64_t{1} << 40) + 3;
    CXPlayer* v = Unit(106, 9, 1100, big);
    CXPlayer* a = Unit(1, 10, 1000, 1000, 1);
    EXPECT_EQ(Hit(v, a), 1);
    EXPECT_EQ(v->m_fHP, big - 1);
}

TEST_F(DamageTest, AttackGaugeGrowsByItsShareAndTheEnchantedKillHeals) {
    m_world.m_iAttackCoolingTimeMax = 1000;
    CXPlayer* v = Unit(106, 9, 1100, 10000);
    CXPlayer* a = Unit(1, 10, 1000, 500, 100);
    Hit(v, a);
    EXPECT_EQ(m_world.m_iAttackCoolingTime, 1);
    a->m_XEnchant.e7.bEnable = 1;
    a->m_XEnchant.e7.fValue = 0.01f;
    a->m_fHP = 100;
    a->m_fHPMax = 500;
    // With 50 HP left the next blow of 100 kills. The attacker stands at 100 of 500, which leaves
    // room for the heal to show.
    v->m_fHP = 50;
    Hit(v, a);
    EXPECT_EQ(m_world.m_iAttackCoolingTime, 11);
    EXPECT_EQ(m_world.m_iAttackCoolingTimeSaved, 11);
    EXPECT_EQ(a->m_fHP, 200);
}

// A carried object's hit opens a five-step window in which the next carried object is refused; the
// status step closes it.
TEST_F(DamageTest, CarriedObjectsAreRefusedOnlyWhileTheirWindowRuns) {
    CXPlayer* v = Unit(106, 9, 1100);
    CXPlayer* a = Unit(1, 10, 1000);
    a->m_iCreateType = 3;
    a->m_bAttackReaction = 1; // an attack frame that gives every victim a reaction
    EXPECT_GT(Hit(v, a), 0);
    for (int step = 1; step <= 4; ++step) {
        v->SetMotion(1); // out of the hit motion, which refuses carried objects of its own
        if (step < 4) {
            // These refused blows must not prolong the window, or it would still be open after the
            // fourth count step.
            EXPECT_EQ(Hit(v, a), 0) << "step " << step;
        }
        v->OnCheckHitCount();
    }
    v->SetMotion(1);
    EXPECT_GT(Hit(v, a), 0);
}

// The refusal windows a hit opens close again with the hit-count step: a regenerated box's shot opens the
// object windows for 5 steps and, like every shot, the shot window for 14.
TEST_F(DamageTest, RefusalWindowsOfAShotHitCloseWithTheHitCountStep) {
    CXPlayer* v = Unit(106, 9, 1100);
    CXShoot* s = Shot(12, 1100, Unit(1, 10, 1000));
    s->m_iCreateType = 11;     // as the regeneration box makes its shots
    s->m_bAttackReaction = 1;  // a shot that makes its victim react
    Hit(v, s);
    // The counts below mean something only if the hit really opened all three windows.
    ASSERT_NE(v->m_iHitObjectTick, 0);
    ASSERT_NE(v->m_iHitObjectTick2, 0);
    ASSERT_NE(v->m_iHitShootTick, 0);
    int iObjectOpen = 0, iShotOpen = 0;
    // Twenty steps outlast the longer window of 14, so one that failed to close would count too
    // high.
    for (int i = 0; i < 20; ++i) {
        v->OnCheckHitCount();
        iObjectOpen += v->m_iHitObjectTick != 0 && v->m_iHitObjectTick2 != 0;
        iShotOpen += v->m_iHitShootTick != 0;
    }
    // Each window is sampled after a step, and the hit itself uses up one of its steps. A length
    // of 5 is thus seen open after steps 1 to 3 and closed at the fourth, and a length of 14 is
    // seen open 12 times.
    EXPECT_EQ(iObjectOpen, 3) << "open on the hit and the three steps after it";
    EXPECT_EQ(iShotOpen, 12);
}
