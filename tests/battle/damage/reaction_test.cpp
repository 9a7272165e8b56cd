// Hit reactions: the dispatch table, the hero and enemy member rows on fixture victims, the gates, the
// common step (weights, grab protection, combo counter) and the knock-downs of the reaction chain.
#include "DamageFixture.h"

#include "battle/objects/CXFx.h"

#include <cstdlib>
#include <string>

namespace {

using damage_test::DamageTest;
// Short names for the family column of the dispatch rows. N stands for a type that has no reaction
// member.
constexpr int P = CXPlayer::SCRIPT_PLAYER, E = CXPlayer::SCRIPT_ENEMY, N = CXPlayer::SCRIPT_NONE;

// Holds the pair the tests start from: a hero of side 10 at x 1000 in attack motion 10 and an
// enemy of side 9 a hundred units to its right, standing in motion 1. A new fixture is built for
// each test, so motions, counters and targets changed in one test do not reach the next.
class ReactionTest : public DamageTest {
protected:
    ReactionTest() {
        m_hero = Unit(1, 10, 1000);
        m_victim = Unit(106, 9, 1100);
        m_victim->SetMotion(1);
        m_hero->SetMotion(10);
    }
    // Looks through m_listAddObj only; an object that sits in the manager's m_listObj lists is not
    // counted.
    int Count(const char* szName) {
        int n = 0;
        for (CXObj* o : m_manager.m_listAddObj)
            if (o->m_szName == szName) ++n;
        return n;
    }
    // A seed whose next draw of rand() % 100 is below (or not below) p.
    static unsigned SeedFor(int p, bool bBelow) {
        // Tries seeds from 1 upwards and returns the first that fits. The probe uses up the draw,
        // so the caller has to pass the seed to srand again. With p = 90 and bBelow true the next
        // draw is 0 to 89, with false 90 to 99. A request that no draw can meet, such as p = 0
        // with bBelow true, would loop without end.
        for (unsigned s = 1;; ++s) {
            std::srand(s);
            if ((std::rand() % 100 < p) == bBelow) return s;
        }
    }
    CXPlayer* m_hero;
    CXPlayer* m_victim;
};

TEST_F(ReactionTest, DispatchTableReachesTheMemberAndIdCheck) {
    // The attacker's type, then the expected family and number of the member that handles its hit,
    // and whether that member checks the attacker's id.
    struct Case {
        int type, family, number, check;
    };
    // Many enemy rows follow type - 105, as 106 gives 1 and 137 gives 32, but 139 gives 33, 140
    // gives 15 and 236 gives 126, so the table cannot be replaced by a formula. Several types
    // share one member: 26 and 129 both reach enemy member 24. The rows also pin the edges where a
    // family changes, such as 57, 58, 59 and 105, 106.
    const Case cases[] = {
        {0, N, 0, 0},     {1, P, 1, 1},     {13, P, 13, 1},   {14, P, 14, 1},   {25, P, 25, 1},   {26, E, 24, 1},
        {27, E, 25, 0},   {28, E, 60, 0},   {34, E, 9, 0},    {44, E, 105, 0},  {45, P, 13, 0},   {46, P, 46, 1},
        {57, P, 57, 1},   {58, E, 80, 0},   {59, P, 59, 1},   {62, P, 62, 1},   {63, N, 0, 0},    {105, N, 0, 0},
        {106, E, 1, 1},   {110, E, 5, 1},   {111, E, 6, 1},   {113, E, 8, 1},   {115, E, 10, 1},  {119, E, 14, 1},
        {127, E, 22, 1},  {129, E, 24, 1},  {137, E, 32, 1},  {139, E, 33, 1},  {140, E, 15, 1},  {141, E, 4, 1},
        {149, E, 44, 1},  {150, E, 14, 1},  {151, E, 37, 1},  {152, P, 15, 1},  {153, E, 13, 1},  {154, P, 15, 1},
        {157, E, 52, 1},  {164, E, 59, 1},  {166, E, 61, 1},  {171, E, 66, 1},  {177, E, 72, 1},  {179, E, 28, 1},
        {180, E, 13, 1},  {181, N, 0, 0},   {183, E, 30, 1},  {184, N, 0, 0},   {185, E, 80, 1},  {192, E, 87, 1},
        {193, E, 32, 1},  {194, N, 0, 0},   {195, P, 1, 0},   {197, P, 1, 0},   {198, P, 2, 0},   {200, P, 2, 0},
        {201, P, 3, 0},   {202, P, 3, 0},   {203, P, 4, 0},   {204, P, 4, 0},   {205, P, 6, 0},   {206, P, 6, 0},
        {207, P, 7, 0},   {208, P, 7, 0},   {209, P, 4, 0},   {210, E, 105, 1}, {213, E, 108, 1}, {214, N, 0, 0},
        {215, E, 110, 1}, {228, E, 110, 1}, {229, N, 0, 0},   {230, E, 125, 1}, {236, E, 126, 1}, {241, E, 132, 1},
        {242, E, 137, 1}, {243, E, 132, 1}, {247, E, 139, 1}, {248, N, 0, 0},   {600, N, 0, 0},
    };
    for (const Case& c : cases) {
        const CXPlayer::XAttackScriptRow r = CXPlayer::GetHitDispatchRow(c.type);
        EXPECT_EQ(r.iFamily, c.family) << c.type;
        // Only the family is compared for a type without a member; the zeros in its other columns
        // are fillers.
        if (c.family == N) continue;
        EXPECT_EQ(r.iNumber, c.number) << c.type;
        EXPECT_EQ(r.iCheck, c.check) << c.type;
    }
}

TEST_F(ReactionTest, HeroStandardHitOnStandingBoxAndAirborneVictims) {
    // The victim's body box type, height and weight, then the expected reaction motion and the
    // expected push in x and y.
    struct Case {
        int box;
        float y, weight;
        int res;
        float kx, ky;
    };
    // A smaller y is higher up, so 1500 is in the air above the standing height 1728. There the
    // push grows from -7 to -7 x 1.25 = -8.75. The weight limit of 200 is inclusive and acts on
    // the lift alone: 200 still gives -20, 200.5 gives -5, and x stays at -8.75 for both.
    const Case cases[] = {
        {0, 1728, 100, 32, -7, 0},      // standing: knock-back y kept
        {1, 1728, 100, 33, -7, 0},      // body box 1
        {0, 1500, 200, 33, -8.75f, -20}, // airborne: 1.25 x, and a weight of 200 still flies high
        {0, 1500, 200.5f, 33, -8.75f, -5},
    };
    for (const Case& c : cases) {
        // A new victim for each case, so that the hit count, jump state and target left by one hit
        // cannot change the next result.
        CXPlayer* v = Unit(106, 9, 1100, 1000);
        v->SetMotion(1);
        v->m_iBoxCollideType = c.box;
        v->m_vTransform.y = c.y;
        v->m_fWeight = c.weight;
        // The hit writes the reaction motion it asks for into res. It starts at 0 because a hit
        // without a reaction leaves it there.
        int res = 0;
        v->SetPlayerHits(m_hero, -1, res);
        EXPECT_EQ(res, c.res);
        EXPECT_FLOAT_EQ(v->m_XMotionDamage.vJump.x, c.kx);
        EXPECT_FLOAT_EQ(v->m_XMotionDamage.vJump.y, c.ky);
        EXPECT_EQ(v->m_XMotionDamage.iJumpState, 1);
        EXPECT_EQ(v->m_iHitAttackMotion, 10);
        EXPECT_EQ(v->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), m_hero);
    }
}

TEST_F(ReactionTest, IdCheckShotMotionAndUnlistedMotion) {
    // Type 195 uses hero 01's member with the check off; with it on the member refuses.
    CXPlayer* other = Unit(195, 10, 1000);
    other->SetMotion(14);
    int res = 0;
    // The refused call comes first: the dispatched hit below records an attack motion on the same
    // victim, which would hide a refusal that had already written one.
    m_victim->SetPlayerHit01(other, nullptr, -1, res, 1);
    EXPECT_EQ(res, 0);
    EXPECT_EQ(m_victim->m_iHitAttackMotion, 0);
    m_victim->SetPlayerHits(other, -1, res);
    EXPECT_EQ(res, 32);
    EXPECT_FLOAT_EQ(m_victim->m_XMotionDamage.vJump.x, -12) << "motion 14 pushes 12";

    // A shot's recorded motion wins over its owner's current one.
    CXPlayer* v = Unit(107, 9, 1200);
    v->SetMotion(1);
    CXShoot* shot = Shot(12, 1150, m_hero);
    // The shot gets 15 while its owner is put in 10, so the recorded value tells which of the two
    // was read.
    shot->m_iShootMotion = 15;
    m_hero->SetMotion(10);
    res = 0;
    v->SetPlayerHits(shot, -1, res);
    EXPECT_EQ(v->m_iHitAttackMotion, 15);

    // An enemy member with an attack motion it does not list: no reaction, the common step only.
    CXPlayer* e = Unit(106, 9, 900);
    e->SetMotion(12);
    CXPlayer* h = Unit(2, 10, 800);
    h->SetMotion(1);
    res = 0;
    h->SetPlayerHits(e, 1, res);
    EXPECT_EQ(res, 0);
    EXPECT_EQ(h->m_XMotionDamage.iHit, 0);
    // The target is taken although the member gave no reaction, which shows that the common step
    // runs on its own.
    EXPECT_EQ(h->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), e);
}

TEST_F(ReactionTest, RestartGateAtNineAndTen) {
    CXPlayer* other = Unit(2, 10, 1000);
    other->SetMotion(10);
    // The victim is already in hit motion 32. At iHit 9 the new attacker becomes the target but
    // the reaction goes on: res stays 0, the count stays 2 and iHit stays 9. At 10 the reaction
    // starts again: res is 32, the count goes from 2 to 3 and iHit returns to 1.
    for (int iHit : {9, 10}) {
        CXPlayer* v = Unit(106, 9, 1100);
        v->SetMotion(32);
        // An earlier target is set so that the change to the new attacker can be seen.
        v->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_hero;
        v->m_XMotionDamage.iJumpState = 3;
        v->m_XMotionDamage.iHit = iHit;
        v->m_XMotionDamage.iHitCount = 2;
        int res = 0;
        v->SetPlayerHits(other, -1, res);
        EXPECT_EQ(v->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), other) << iHit;
        EXPECT_EQ(res, iHit == 9 ? 0 : 32);
        EXPECT_EQ(v->m_XMotionDamage.iHitCount, iHit == 9 ? 2 : 3);
        EXPECT_EQ(v->m_XMotionDamage.iHit, iHit == 9 ? 9 : 1);
    }
    // Burning or electrified: only the attack motion is stored.
    CXPlayer* v = Unit(106, 9, 1100);
    v->SetMotion(39);
    int res = 0;
    v->SetPlayerHits(other, -1, res);
    EXPECT_EQ(res, 0);
    EXPECT_EQ(v->m_iHitAttackMotion, 10);
    // Unlike the gate at iHit 9, this one stops the hit before a target is taken.
    EXPECT_EQ(v->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), nullptr);
}

TEST_F(ReactionTest, JuggleCountTurnsHitKindFour) {
    // Only the count differs between the two airborne victims: with 9 hits before this one the
    // jump state is the usual 1, with 10 it becomes 4.
    for (int before : {9, 10}) {
        CXPlayer* v = Unit(106, 9, 1100);
        v->SetMotion(1);
        v->m_vTransform.y = 1500;
        v->m_XMotionDamage.iHit = 12;
        v->m_XMotionDamage.iHitCount = before;
        int res = 0;
        v->SetPlayerHits(m_hero, -1, res);
        EXPECT_EQ(v->m_XMotionDamage.iJumpState, before == 10 ? 4 : 1) << before;
    }
}

TEST_F(ReactionTest, CommonStepWeightsAndGrabProtection) {
    std::vector<formats::StatRow> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(player_test::UnitRow(120 + i));
        // The expected factors fit (200 - weight) / 100 with a floor of 0.1: 150 gives 0.5 and a
        // push of -3.5, 190 gives 0.1 and -0.7, and 250, which would come out negative, is held at
        // 0.1 as well.
        rows.back().row.fWeight = i == 0 ? 150.0f : i == 1 ? 190.0f : 250.0f;
    }
    LoadRows(1, rows);
    for (auto [id, f] : {std::pair{120, 0.5f}, std::pair{121, 0.1f}, std::pair{122, 0.1f}}) {
        CXPlayer* v = Unit(id, 9, 1100);
        // Points the unit at the row just loaded, so that the factor expected belongs to the
        // weight printed on a failure.
        v->m_pXStatePlayer = m_loader.GetXState(1, id);
        const float w = v->m_pXStatePlayer->fWeight;
        v->SetMotion(1);
        int res = 0;
        v->SetPlayerHits(m_hero, -1, res);
        EXPECT_NEAR(v->m_XMotionDamage.vJump.x, -7 * f, 1e-4) << w;
    }
    // A held unit answers only its holder: no target taking and no combo count.
    CXPlayer* v = Unit(106, 9, 1100);
    v->SetMotion(37);
    // A res other than 0 would normally count for the combo, so the count of 0 below comes from
    // the hold and not from a missing reaction.
    int res = 32;
    m_hero->m_iComboCount = 0;
    v->SetPlayerHitEnableDistance(m_hero, nullptr, res, 0, PVRTVec3(), v->m_XMotionDamage);
    EXPECT_EQ(v->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), nullptr);
    EXPECT_EQ(m_hero->m_iComboCount, 0);
    // The holder is known by its grab slot. Once the slot points at the victim, the same call
    // takes the target and counts the hit.
    m_hero->m_ppTarget[CXPlayer::ID_TARGET_GRAB] = v;
    v->SetPlayerHitEnableDistance(m_hero, nullptr, res, 0, PVRTVec3(), v->m_XMotionDamage);
    EXPECT_EQ(v->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), m_hero);
    EXPECT_EQ(m_hero->m_iComboCount, 1);
}

TEST_F(ReactionTest, ComboCounterShowsOnceOnTheSixthHit) {
    m_hero->m_iComboCount = 0;
    for (int i = 1; i <= 7; ++i) {
        // Set again for each hit, since res is passed by reference and a value of 0 would stop the
        // counting.
        int res = 32;
        m_victim->SetPlayerHitEnableDistance(m_hero, nullptr, res, 0, PVRTVec3(), m_victim->m_XMotionDamage);
        // The seventh hit must not add a second counter object, so the number stays at 1 after the
        // sixth.
        EXPECT_EQ(Count("Fx_Particle03_ComboCount"), i >= 6 ? 1 : 0) << i;
    }
    EXPECT_EQ(m_hero->m_iComboCount, 7);
    // The world's highest combo follows the hero's own counter.
    EXPECT_EQ(m_world.iComboCountMax, 7);
    // A reaction that sets no motion counts no combo.
    int res = 0;
    m_victim->SetPlayerHitEnableDistance(m_hero, nullptr, res, 0, PVRTVec3(), m_victim->m_XMotionDamage);
    EXPECT_EQ(m_hero->m_iComboCount, 7);
}

TEST_F(ReactionTest, KnockFireAndShock) {
    // Knock-down blow of motion 19.
    m_hero->SetMotion(19);
    int res = 0;
    m_victim->SetPlayerHits(m_hero, -1, res);
    EXPECT_EQ(res, 35);
    EXPECT_FLOAT_EQ(m_victim->m_XMotionDamage.vJump.x, -10);
    EXPECT_FLOAT_EQ(m_victim->m_XMotionDamage.vJump.y, -20);

    // Hero 02's fire: nine in ten become plain hits; a burn keeps 39 and clears the guard.
    CXPlayer* fire = Unit(2, 10, 1000);
    fire->SetMotion(12);
    for (bool bBurn : {false, true}) {
        CXPlayer* v = Unit(106, 9, 1100);
        v->SetMotion(1);
        v->m_bGuard = 0;
        res = 0;
        // The seed is set right before the hit, because the fire roll has to be the next draw. A
        // draw of 0 to 89 turns the burn into plain hit 32, and 90 to 99 keeps 39.
        std::srand(SeedFor(90, !bBurn));
        v->SetPlayerHits(fire, -1, res);
        EXPECT_EQ(res, bBurn ? 39 : 32);
        if (bBurn) {
            // The flame effect is reached through the burning unit's own slave slot.
            EXPECT_EQ(v->m_ppTarget[CXPlayer::ID_TARGET_SLAVE].As<CXPlayer>()->m_szName, "Fx_ID_SPRITE_FX_PARTICLE23_FIRE");
        }
    }
    // A machine body is never electrified.
    CXPlayer* shock = Unit(3, 10, 1000);
    shock->SetMotion(13);
    // A shock takes only on a roll, so the hit is repeated with new victims; body type 2 has to
    // give the plain 32 on every draw.
    for (int i = 0; i < 20; ++i) {
        CXPlayer* v = Unit(106, 9, 1100);
        v->SetMotion(1);
        v->m_iPlayerType = 2;
        res = 0;
        v->SetPlayerHits(shock, -1, res);
        EXPECT_EQ(res, 32);
    }
    EXPECT_EQ(Count("Fx_ID_SPRITE_FX_PARTICLE23_ELECTRIC"), 0);
}

TEST_F(ReactionTest, GrabGroundCatchesAndReleases) {
    m_hero->SetMotion(17);
    m_victim->m_vCollide.y = 120;
    int res = 0;
    m_victim->SetPlayerHits(m_hero, -1, res);
    // A grab answers -1 in place of a motion, both when it catches and when it misses. The
    // attacker's grab slot tells the two apart.
    EXPECT_EQ(res, -1);
    EXPECT_EQ(m_hero->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), m_victim);
    // While held, a hit without attack boxes passes the grab motion on.
    res = 0;
    m_victim->SetPlayerHits(m_hero, -1, res);
    // The 17 is the holder's current motion, handed back because the grab slot already points at
    // this victim.
    EXPECT_EQ(res, 17);

    CXPlayer* air = Unit(107, 9, 1100, 1000);
    air->m_vCollide.y = 120;
    air->SetMotion(1);
    air->m_vTransform.y = 1500;
    CXPlayer* g = Unit(1, 10, 1000);
    g->SetMotion(18);
    res = 0;
    air->SetPlayerHits(g, -1, res);
    EXPECT_EQ(res, -1);
    EXPECT_EQ(g->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), nullptr);
    EXPECT_EQ(g->GetMotion(), 1) << "a missed grab stands again";
}

TEST_F(ReactionTest, LowHitAndChange16) {
    CXPlayer* low = Unit(164, 9, 1200);
    low->SetMotion(10);
    // The push is the same for both bodies; the body type picks only the down motion and its
    // variant flag, 44 with the flag for type 3 and 35 without it for type 1.
    for (int body : {3, 1}) {
        CXPlayer* v = Unit(2, 10, 1100);
        v->SetMotion(1);
        v->m_iPlayerType = body;
        int res = 0;
        v->SetPlayerHits(low, 1, res);
        EXPECT_EQ(res, body == 1 ? 35 : 44);
        EXPECT_EQ(v->m_bDownVariant, body == 1 ? 0 : 1);
        // The push is positive here, with the attacker at 1200 to the right of the victim; the
        // tests with the attacker on the left expect negative values.
        EXPECT_FLOAT_EQ(v->m_XMotionDamage.vJump.x, 7);
        EXPECT_FLOAT_EQ(v->m_XMotionDamage.vJump.y, -12);
    }
}

TEST_F(ReactionTest, BasicKnockDownAfterTooManyHits) {
    struct Case {
        int body, count, down;
    };
    // The number of hits a unit takes before it is knocked down depends on its body: type 3 still
    // stands its reaction at a count of 12 and falls at 13, type 1 holds at 24 and falls at 25.
    for (const Case& c : {Case{3, 12, 0}, Case{3, 13, 1}, Case{1, 24, 0}, Case{1, 25, 1}}) {
        CXPlayer* v = Unit(106, 9, 1100);
        v->m_vCollide.y = 60;
        v->m_iPlayerType = c.body;
        v->SetMotion(32);
        v->m_XMotionDamage.iHit = 3;
        v->m_XMotionDamage.iHitCount = c.count;
        int res = 32;
        v->SetPlayerHitBasic(m_hero, -1, res);
        if (c.down) {
            // Any of the three down motions is accepted, since the test does not fix which one is
            // taken.
            EXPECT_TRUE(res == 35 || res == 44 || res == 45) << res;
            EXPECT_EQ(v->m_XMotionDamage.iJumpState, 3);
            EXPECT_EQ(v->m_iStun, 1);
        } else {
            EXPECT_EQ(res, 32) << c.body << " " << c.count;
        }
        // Set whether or not the unit goes down.
        EXPECT_EQ(v->m_bAttackEntry, 1);
    }
}

TEST_F(ReactionTest, FourthBounceOfALyingUnitIsRefused) {
    CXPlayer* v = Unit(106, 9, 1100);
    v->SetMotion(36);
    v->SetFrame(3);
    int bounced = 0;
    for (int i = 0; i < 5; ++i) {
        // Motion, frame, iHit and push are put back before each hit, so that m_iDownBounce is the
        // only state carried from one pass to the next.
        v->SetMotion(36);
        v->SetFrame(3);
        v->m_XMotionDamage.iHit = 5;
        v->m_XMotionDamage.vJump = PVRTVec3();
        const int before = v->m_iDownBounce;
        int res = 0;
        v->SetPlayerHitDown(m_hero, -1, res);
        if (v->m_iDownBounce > before) ++bounced;
        // The counter runs 1, 2, 3, then the fourth hit is refused and clears it to 0, and the
        // fifth starts again at 1.
        EXPECT_EQ(v->m_iDownBounce, i < 3 ? i + 1 : i == 3 ? 0 : 1) << i;
    }
    // Passes 0, 1, 2 and 4 raise the counter, which makes four; the refused pass 3 does not.
    EXPECT_EQ(bounced, 4);
}

TEST_F(ReactionTest, BoxShotsAndThrownBodies) {
    // An ownerless shot acting for a box or for a unit side gives the same plain push.
    for (int side : {7, 9, 10}) {
        CXPlayer* v = Unit(106, 9, 1100);
        v->SetMotion(1);
        CXShoot* s = Shot(12, 1050, nullptr);
        s->m_iShooterGroup = side;
        int res = 0;
        v->SetPlayerHits(s, -1, res);
        EXPECT_EQ(res, 32) << side;
        EXPECT_FLOAT_EQ(v->m_XMotionDamage.vJump.x, -7);
    }
    CXPlayer* v = Unit(106, 9, 1100);
    CXShoot* s = Shot(12, 1050, nullptr);
    // Side 13 is not among the shooter sides that give the plain push, so res stays 0.
    s->m_iShooterGroup = 13;
    int res = 0;
    v->SetPlayerHits(s, -1, res);
    EXPECT_EQ(res, 0);
    // A flying thrown body only shows the bar here; the knock-down is the basic step's.
    m_hero->m_bThrown = 1;
    v->SetMotion(1);
    v->SetPlayerHits(m_hero, -1, res);
    EXPECT_EQ(res, 0);
    EXPECT_EQ(v->m_bShowHPBar, 1);
    // The res of 0 from the call above is handed on, so the down motion found afterwards is set by
    // this step alone.
    v->SetPlayerHitBasic(m_hero, -1, res);
    EXPECT_TRUE(res == 35 || res == 44 || res == 45);
    EXPECT_EQ(v->m_XMotionDamage.iJumpState, 3);
}

TEST_F(ReactionTest, JumpBackAndParticleCount) {
    struct Case {
        int type;
        float weight, height, air;
        int expected;
    };
    // The limits for type 115: a weight of 100 passes and 100.5 does not, a height of 81 passes
    // and 80 does not. Type 114 is refused with the same weight and height that let 115, 17 and
    // 250 jump back.
    for (const Case& c : {Case{115, 100, 120, 0, 1}, Case{115, 100.5f, 120, 0, 0}, Case{114, 100, 120, 0, 0},
                          Case{115, 100, 80, 0, 0}, Case{115, 100, 81, 0, 1}, Case{17, 100, 120, 0, 1},
                          Case{250, 100, 120, 0, 1}}) {
        CXPlayer* u = Unit(c.type, 9, 1100);
        // Weight and height are written after the unit is made, so they replace the values it was
        // created with.
        u->m_fWeight = c.weight;
        u->m_vCollide.y = c.height;
        EXPECT_EQ(u->IsEnableStateJumpBack(), c.expected) << c.type << " " << c.weight << " " << c.height;
    }
    CXPlayer* a = Unit(20, 10, 1000);
    for (int m : {10, 12, 30}) {
        a->SetMotion(m);
        EXPECT_EQ(a->GetAttackHitCountParticle(), m <= 11 ? 2 : 1);
    }
    // Body type 3 in motion 13 gives 5 particles, where the same unit before the change gave 2 in
    // motion 10 and 1 in motions 12 and 30.
    a->m_iPlayerType = 3;
    a->SetMotion(13);
    EXPECT_EQ(a->GetAttackHitCountParticle(), 5);
}

} // namespace
