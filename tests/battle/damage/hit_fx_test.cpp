// Hit effects by unit class, the shield bearers' guard, the timed guard and stun, and the damaged move.
#include "DamageFixture.h"

#include "battle/objects/CXFx.h"
#include "render/XPartsModule.h"

#include <cstdlib>
#include <string>

namespace {

using damage_test::DamageTest;

class HitFxTest : public DamageTest {
protected:
    HitFxTest() {
        m_hero = Unit(1, 10, 1000);
        m_hero->SetMotion(10);
    }
    // Effects made since the last Mark (the manager keeps owning them).
    void Mark() { m_from = m_manager.m_listAddObj.size(); }
    int Count(const char* szName) const {
        int n = 0;
        for (size_t i = m_from; i < m_manager.m_listAddObj.size(); ++i)
            if (m_manager.m_listAddObj[i]->m_szName == szName) ++n;
        return n;
    }
    int Made() const { return static_cast<int>(m_manager.m_listAddObj.size() - m_from); }
    void Hit(CXPlayer* v) {
        XAttackDamage r;
        r.fAP = 100;
        int out = 0;
        v->SetParticleMotionHit(out, m_hero, r);
    }
    CXPlayer* m_hero;
    size_t m_from = 0;
};

TEST_F(HitFxTest, BodyTypesChooseTheirEffects) {
    struct Case {
        int type;
        int version;
        int64_t tick;
        int debris, drops, any;
    };
    const Case cases[] = {
        {20, 1, 1, 1, 0, 1},  // debris and puffs
        {47, 1, 0, 0, 0, 0},  // nothing at all
        {106, 1, 3, 0, 0, 1}, // splash and spark
        {106, 0, 3, 0, 0, 0}, // no splash or spark without the version
        {143, 0, 1, 0, 1, 1}, // bleeds without the version; odd tick: no splash
    };
    for (const Case& c : cases) {
        m_world.fnPlayGameVersion = [v = c.version] { return v; };
        CXPlayer* v = Unit(c.type, 9, 1100);
        Mark();
        v->SetMotion(1);
        v->m_iCurTick = c.tick;
        v->m_iHitCountTick = 2;
        std::srand(5);
        Hit(v);
        EXPECT_EQ(Count("Enemy27_Boom01"), c.debris) << c.type;
        EXPECT_EQ(Count("FX_PARTICLE05_01"), c.drops) << c.type;
        EXPECT_EQ(Made() > 0, c.any != 0) << c.type;
    }
}

TEST_F(HitFxTest, DebrisFrameStaysInsideItsMotionAndNarrowBodiesDoNotDivideByZero) {
    CXPlayer* v = Unit(20, 9, 1100);
    v->SetMotion(1);
    v->m_vCollide = PVRTVec3(0.5f, 80, 0);
    for (unsigned s = 1; s < 40; ++s) {
        Mark();
        std::srand(s);
        Hit(v);
        for (size_t i = m_from; i < m_manager.m_listAddObj.size(); ++i)
            if (m_manager.m_listAddObj[i]->m_szName == "Enemy27_Boom01") {
                EXPECT_LT(m_manager.m_listAddObj[i]->GetFrame(), 4);
            }
    }
}

TEST_F(HitFxTest, GuardStartsAndStunsAfterTheThreshold) {
    CXPlayer* v = Unit(106, 9, 1100);
    v->SetMotion(1);
    v->m_iBossCode = 26980;
    Hit(v);
    EXPECT_EQ(v->m_bGuard, 0);
    v->m_iBossCode = 26981;
    v->m_iFrameCount = 1;
    v->m_fMotionDelay = 1;
    Hit(v);
    EXPECT_EQ(v->m_bGuard, 1);
    EXPECT_EQ(v->m_iGuardTicks, 30);

    // Stun: collide height 50, class 1: the 24th hit in a row stuns an idle unit.
    CXPlayer* s = Unit(107, 9, 1200);
    s->m_vCollide.y = 50;
    s->m_iPlayerType = 1;
    int stunnedAt = -1;
    for (int i = 0; i < 30 && stunnedAt < 0; ++i) {
        s->SetMotion(1);
        Hit(s);
        if (s->m_iStun) stunnedAt = i;
    }
    EXPECT_EQ(stunnedAt, 24);
    EXPECT_EQ(s->GetMotion(), 34);
    EXPECT_EQ(s->m_iStunTick, 15);
}

TEST_F(HitFxTest, ForcedCriticalDoublesOnce) {
    CXPlayer* v = Unit(106, 9, 1100);
    v->SetMotion(1);
    v->m_bForceCritical = 1;
    XAttackDamage r;
    r.fAP = 100;
    int out = 0;
    v->SetParticleMotionHit(out, m_hero, r);
    EXPECT_FLOAT_EQ(r.fAP, 200);
    v->SetParticleMotionHit(out, m_hero, r);
    EXPECT_FLOAT_EQ(r.fAP, 200);
    EXPECT_EQ(v->m_bCriticalReceived, 1);
}

TEST_F(HitFxTest, ShieldBearerGuardsUnlessTheBlowIsLow) {
    m_hero->m_vCollide.y = 120; // a small attacker's blows count as low
    CXPlayer* v = Unit(38, 9, 1100);
    v->SetMotion(1);
    v->m_iAttackPause = 5; // waiting in its attack pause
    Hit(v);
    EXPECT_EQ(v->GetMotion(), 30);
    EXPECT_EQ(v->m_bGuardHold, 1);
    EXPECT_EQ(v->m_iAttackPause, 0) << "the guard ends all three waiting phases";
    CXPlayer* low = Unit(38, 9, 1100);
    low->SetMotion(1);
    low->m_iBoxCollideType = 2;
    Hit(low);
    EXPECT_EQ(low->GetMotion(), 1) << "no air guard: a low blow is not guarded";
}

// The guard values come from the unit's stat row at set-up: the row's guard rate starts a guard, and its
// low guard rate lets a shield bearer take a low blow in the low guard.
TEST_F(HitFxTest, TheRowsGuardRatesGuard) {
    m_hero->m_vCollide.y = 120; // a small attacker's blows count as low
    formats::StatRow guarding = player_test::UnitRow(38), plain = player_test::UnitRow(137 - 105),
                     low = player_test::UnitRow(193 - 105);
    guarding.row.fGuard = 100;
    low.row.fGuardBottom = 50;
    LoadRows(0, {guarding});
    LoadRows(1, {plain, low});
    struct Case {
        int type, lowBlow;
        int guards, motion;
    };
    const Case cases[] = {
        {137, 0, 0, 30}, // a shield bearer holds high blows on its own
        {38, 0, 1, 30},  // the row's guard rate starts the timed guard
        {137, 1, 0, 1},  // no low guard rate: a low blow is not guarded
        {193, 1, 0, 31}, // the low guard takes it
    };
    for (const Case& c : cases) {
        CXPlayer* v = AddUnit(c.type, 9, 1100);
        v->SetMotion(1);
        v->m_iBoxCollideType = c.lowBlow ? 2 : 0;
        Hit(v);
        EXPECT_EQ(v->m_bGuard, c.guards) << c.type;
        EXPECT_EQ(v->GetMotion(), c.motion) << c.type;
    }
}

// A timed guard lasts its length in ticks, counted by the unit's own frames; at its end the guard lets go
// of its hold, turn, loop and box-hit words. Enemy 211 is a machine body, so every blow runs its hit
// effects, whose guard roll takes the row's 100 %.
TEST_F(HitFxTest, ATimedGuardEndsWhenItsLengthRunsOut) {
    formats::StatRow guarding = player_test::UnitRow(211 - 105);
    guarding.row.fGuard = 100;
    LoadRows(1, {guarding});
    CXPlayer* v = DamageTest::Made(211, 9, 1100);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->m_iPlayerType, 2);
    v->SetMotion(1);
    m_hero->m_bAttackReaction = 1;
    v->OnSendMessage(CXObj::MSG_HIT, m_hero);
    ASSERT_EQ(v->m_bGuard, 1);
    const int length = v->m_iGuardTicks;
    ASSERT_GE(length, 30);
    ASSERT_LE(length, 150);
    v->m_bGuardHold = v->m_bGuardTurn = 1;
    v->m_iGuardLoops = 3;
    v->m_bGuardBoxHit = 1;
    v->m_iGuardBoxTick = 60;
    for (int i = 1; i < length; ++i)
        Frame();
    EXPECT_EQ(v->m_bGuard, 1) << "one tick left";
    Frame();
    EXPECT_EQ(v->m_bGuard, 0);
    EXPECT_EQ(v->m_bGuardHold, 0);
    EXPECT_EQ(v->m_bGuardTurn, 0);
    EXPECT_EQ(v->m_iGuardLoops, 0);
    EXPECT_EQ(v->m_bGuardBoxHit, 0);
    EXPECT_EQ(v->m_iGuardBoxTick, 0);
}

TEST_F(HitFxTest, DamagedMoveByMotion) {
    CXPlayer* v = Unit(106, 9, 1100);
    v->m_XMotionDamage.vJump = PVRTVec3(5, -3, 0);
    struct Case {
        int motion, kind;
        float dx;
    };
    for (const Case& c : {Case{5, 1, 5}, Case{32, 1, 0}, Case{32, 2, 5}, Case{40, 3, 0}, Case{40, 4, 5}, Case{2, 1, 0}}) {
        v->SetMotion(c.motion);
        v->m_vMoveDelta = PVRTVec3();
        v->m_XMotionDamage.iJumpState = c.kind;
        v->SetPlayerMoveDamaged();
        EXPECT_FLOAT_EQ(v->m_vMoveDelta.x, c.dx) << c.motion << " " << c.kind;
    }
    v->SetMotion(33);
    v->m_XMotionDamage.iJumpState = 1;
    v->m_iCurTick = 3;
    v->SetPlayerMoveDamaged();
    EXPECT_FLOAT_EQ(v->m_vDrawOffset.x, 1) << "a one-unit shake against the facing on odd ticks";

    // A box is never moved here.
    CXPlayer* box = AddActor(545, 7, 2000);
    box->SetMotion(5);
    box->m_XMotionDamage.vJump = PVRTVec3(5, 0, 0);
    box->SetPlayerMoveDamaged();
    EXPECT_FLOAT_EQ(box->m_vMoveDelta.x, 0);

    // Held: the holder carries this unit, 120 up in its lifting motions.
    CXPlayer* g = Unit(7, 10, 1500);
    g->m_ppTarget[CXPlayer::ID_TARGET_GRAB] = v;
    v->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = g;
    v->SetMotion(164);
    g->SetMotion(161);
    v->SetPlayerMoveDamaged();
    EXPECT_FLOAT_EQ(v->m_vTransform.x, 1500);
    EXPECT_FLOAT_EQ(v->m_vTransform.y, 1728 - 120);
    g->SetMotion(160);
    g->SetFrame(1);
    v->m_vTransform.y = 1700;
    v->SetPlayerMoveDamaged();
    EXPECT_FLOAT_EQ(v->m_vTransform.y, 1700);
}

TEST_F(HitFxTest, WeightFormulas) {
    CXPlayer* v = Unit(106, 9, 1100);
    v->m_fWeight = 200;
    EXPECT_FLOAT_EQ(v->GetWeightHit(0), 0);
    EXPECT_FLOAT_EQ(v->GetWeightHit(10), 5);
    EXPECT_FLOAT_EQ(v->GetWeight(20), 9);
    EXPECT_FLOAT_EQ(v->GetWeightJump(11), 20);
    v->SetMotion(31);
    v->OnMotionGuardCrush(m_hero, 2);
    EXPECT_EQ(v->m_XMotionDamage.iMotion, 168);
    EXPECT_FLOAT_EQ(v->m_XMotionDamage.vJump.x, 9);
    EXPECT_EQ(v->m_XMotionDamage.iHitTicks, 15);
}

TEST_F(HitFxTest, VehiclePartsBeyondTheModulesAreSkipped) {
    formats::StatRow row = player_test::UnitRow(160);
    row.parts = {{-1, 0.5f, 0.5f, 50}, {-2, 1, 1, 50}, {3, 1, 1, 50}, {-4, 1, 1, 50}, {-5, 1, 1, 50}};
    LoadRows(1, {row});
    CXPlayer* v = Unit(160, 9, 1100);
    v->m_pXStatePlayer = m_loader.GetXState(1, 160);
    v->m_iVehicleSkin = 1;
    v->CreateModule(4);
    v->OnMoveVehicleMotionParts();
    EXPECT_EQ(v->m_pXModule[0].iReserved[0], 1);
    EXPECT_FLOAT_EQ(v->m_pXModule[0].fScaleX, 0.5f);
    EXPECT_EQ(v->m_pXModule[2].iReserved[0], 0) << "a part of positive id is not a vehicle part";
    EXPECT_EQ(v->m_pXModule[3].iReserved[0], 1);
}

} // namespace
