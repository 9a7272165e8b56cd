// The hit-reaction members of heroes 06-62 and of the enemies: which attack motions each answers, a sample
// row of each, and the named steps' edge cases (finishers, freezes, shocks, frame grabs, recoils, the
// seventh-hit knock-down, launches, burns and the forwarders).
#include "DamageFixture.h"

#include "battle/objects/CXFx.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using damage_test::DamageTest;
// The family value that marks a dispatch row with no reaction behind it; the table test below
// skips such rows.
constexpr int N = CXPlayer::SCRIPT_NONE;

// Fixture for the reaction members. A test builds an attacker and a victim, calls SetPlayerHits on
// the victim with direction -1 and reads the outcome from five places: the motion word passed by
// reference, the victim's XMotionDamage, the target links, the queued effect objects and the
// recorded sounds. The rolls come from the global rand(), so a test that depends on one seeds it
// just before the blow.
class MembersTest : public DamageTest {
protected:
    // Sounds are captured by replacing the world's play callback. Just the wave number is kept, in
    // playing order, so a test can compare the whole sequence and not merely whether something
    // played.
    MembersTest() {
        m_world.fnPlayWave = [this](int w, int, int, float) { m_waves.push_back(w); };
    }
    // Counts the objects still waiting in the manager's add list, by name. Effects of earlier
    // blows in the same test may still be queued there, which is why callers take a count before
    // the blow and compare the difference.
    int Count(const char* szName) {
        int n = 0;
        for (CXObj* o : m_manager.m_listAddObj)
            if (o->m_szName == szName) ++n;
        return n;
    }
    // A fresh standing victim of the attacker's opponents: enemy 106 for heroes, hero 02 for enemies.
    CXPlayer* Victim(const CXPlayer* a) {
        // Group 10 is the hero side and 9 the enemy side, so the victim is always put on the side
        // opposite to the attacker.
        const bool bHero = a->m_iGroup == 10;
        CXPlayer* v = Unit(bHero ? 106 : 2, bHero ? 9 : 10, 1100);
        v->SetMotion(1);
        // Height matters to the launch rows: the launch test below shows that 120 can be thrown
        // and 80 cannot. Lowering this default would change which results the other tests can
        // reach.
        v->m_vCollide.y = 120;
        return v;
    }
    // The attacker as the victim remembers it. The common step records it here, so after a blow on
    // a fresh victim a null result shows that this step did not run.
    static CXPlayer* Target(const CXPlayer* v) { return v->m_ppTarget[CXPlayer::ID_TARGET_TARGET].As<CXPlayer>(); }
    // A seed whose next draws of rand() % 100 fall below (or not below) each chance in turn.
    static unsigned SeedFor(std::initializer_list<std::pair<int, bool>> draws) {
        // Tries seeds 1, 2, 3 and so on until one gives the wanted draws in order. For {{90,
        // true}, {80, false}} the first draw modulo 100 must be 0 to 89 and the second 80 to 99.
        // There is no upper limit, so each pair must be possible: {0, true} or {100, false} would
        // loop without end.
        for (unsigned s = 1;; ++s) {
            std::srand(s);
            bool ok = true;
            for (auto [p, bBelow] : draws)
                ok = ok && (std::rand() % 100 < p) == bBelow;
            if (ok) {
                // The check has used up the draws it looked at. Seeding again rewinds the
                // generator, so the code under test receives exactly those draws. Nothing that
                // calls rand() may come between this and the blow.
                std::srand(s);
                return s;
            }
        }
    }
    // Wave numbers in playing order. They pile up over all blows of a test, so clear the list
    // right before the blow whose sounds are compared.
    std::vector<int> m_waves;
};

// Maps a unit type to its side: up to 62 and from 195 to 209 are heroes, the rest enemies. Type
// 127, which shares hero 13's motion list, therefore still fights in group 9.
int Group(int iType) {
    return iType <= 62 || (iType >= 195 && iType <= 209) ? 10 : 9;
}

TEST_F(MembersTest, EveryUnitTypeOfTheDispatchHasAMember) {
    // Walks types 0 to 247. A row with a family must resolve to a real member pointer, since a
    // null one would otherwise show up only when a unit of that type lands a hit.
    for (int t = 0; t < 248; ++t) {
        const CXPlayer::XAttackScriptRow r = CXPlayer::GetHitDispatchRow(t);
        if (r.iFamily == N) continue;
        EXPECT_NE(CXPlayer::GetHitReaction(r.iFamily, r.iNumber), nullptr) << t;
    }
}

// Each member answers exactly the attack motions its table lists (the motion is stored); any other motion
// runs only the common step (the attacker is taken as the target), or nothing at all for 20, 21, 23, 25.
TEST_F(MembersTest, EachMemberAnswersExactlyItsAttackMotions) {
    // One attacker type with the motions its member answers. bCommon tells what an unlisted motion
    // does: true means the attacker is still taken as the target, false means the victim is left
    // without one.
    struct Case {
        int type;
        std::vector<int> motions;
        bool bCommon = true;
    };
    // Lists shared by several types. Against the full 10 to 19, k13 lacks 17 and 18, k14 lacks 18,
    // k17 lacks 14 and 18, and k61 lacks 12. Changing one changes the expectation for every type
    // that names it, for example k13 for 13, 45 and 127.
    const std::vector<int> k10to19 = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    const std::vector<int> k17 = {10, 11, 12, 13, 15, 16, 17, 19}, k18 = {10, 15, 16, 17, 19};
    const std::vector<int> k13 = {10, 11, 12, 13, 14, 15, 16, 19}, k14 = {10, 11, 12, 13, 14, 15, 16, 17, 19};
    const std::vector<int> k61 = {10, 11, 13, 14, 15, 16, 17, 18, 19}, k1011 = {10, 11}, k10 = {10};
    const std::vector<int> k60 = {10, 15, 16, 19};
    // Type 26 has an empty list and no common step, so none of the motions tried may leave a trace
    // on its victim.
    const Case cases[] = {
        {6, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
        {7, k10to19}, {8, k10to19}, {9, k10to19}, {10, k10to19}, {11, k10to19}, {12, k10to19},
        {13, k13}, {45, k13}, {14, k14}, {15, {10, 11, 12, 13, 14, 15, 16, 18, 19}}, {16, k14},
        {17, k17}, {18, k18}, {19, k18}, {24, k18}, {22, k10},
        {20, k1011, false}, {21, k1011, false}, {23, k1011, false}, {25, k1011, false}, {26, {}, false},
        {46, k10to19}, {47, k10to19}, {48, k10to19}, {49, k10to19}, {50, k10to19}, {51, k10to19},
        {52, k10to19}, {53, k10to19}, {54, k10to19}, {55, k10to19}, {56, k10to19}, {57, k10to19},
        {59, k10to19}, {60, k10to19}, {61, k61}, {62, k61},
        {27, k1011}, {28, k60}, {29, k60}, {30, {10, 15}}, {31, k60}, {32, k60}, {33, {10, 11, 15, 16, 19}},
        {34, k60}, {35, k1011}, {36, k1011}, {37, k1011}, {38, {10, 15}}, {39, k1011}, {40, k1011},
        {41, k1011}, {42, k1011}, {43, k1011}, {44, k10}, {58, k1011},
        {109, k1011}, {141, k1011}, {111, {10, 15, 16, 17, 18, 19}}, {112, {10, 12, 19}}, {113, k10},
        {114, k60}, {115, {10, 15, 16, 18, 19}}, {121, {10, 15}}, {122, {10, 11, 15, 16, 19}}, {123, k1011},
        {124, k60}, {125, {10, 11, 15, 16, 19}}, {127, k13}, {128, k14}, {129, k17}, {130, k1011},
        {131, k1011}, {132, k1011}, {178, k1011}, {133, k1011}, {179, k1011}, {134, k1011}, {182, k1011},
        {135, k1011}, {183, k1011}, {136, k1011}, {137, {10, 15}}, {193, {10, 15}}, {145, {10, 15}},
        {148, k10}, {149, k10}, {155, {10, 15}}, {156, k1011}, {157, k1011}, {158, k10}, {159, k10},
        {165, k60}, {166, k60}, {168, k10}, {170, k10}, {174, k10}, {175, k60}, {185, k1011},
        {187, k1011}, {188, k1011}, {189, k1011}, {190, k1011}, {191, k1011}, {192, k1011}, {210, k10},
        {211, k10}, {212, k10}, {213, k10}, {215, k1011}, {228, k1011},
    };
    for (const Case& c : cases) {
        CXPlayer* a = Unit(c.type, Group(c.type), 1000);
        CXPlayer* v = Victim(a);
        for (int m = 1; m <= 30; ++m) {
            a->SetMotion(1);
            // Attacker and victim are reused for all thirty motions, so what an earlier pass left
            // must go. A victim still held by the attacker would take the holding branch of the
            // grab rows.
            a->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Reset();
            a->m_XMotionDamage.Reset();
            v->SetMotion(1);
            v->m_XMotionDamage.Reset();
            // Zero stands for "not answered", so the field has to be cleared on each pass or the
            // motion stored by the previous one would be read again.
            v->m_iHitAttackMotion = 0;
            v->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Reset();
            // Freezes cut the HP and refuse a victim that is already iced or has no HP. Both
            // fields are restored so that a freeze row answers on each pass.
            v->m_fHP = 1000;
            v->m_bIced = 0;
            int res = m;
            v->SetPlayerHits(a, -1, res);
            const bool bListed = std::find(c.motions.begin(), c.motions.end(), m) != c.motions.end();
            EXPECT_EQ(v->m_iHitAttackMotion, bListed ? m : 0) << c.type << " motion " << m;
            if (!bListed) {
                // An unlisted motion must also leave the motion word exactly as it was passed in,
                // which the next check verifies.
                EXPECT_EQ(Target(v), c.bCommon ? a : nullptr) << c.type << " motion " << m;
                EXPECT_EQ(res, m) << c.type << " motion " << m;
            }
        }
    }
}

// One row of every member on a standing victim (dir -1): the hit motion and knock-back its table gives.
TEST_F(MembersTest, SampleRowOfEachMember) {
    // The expected outcome of one table row: res is the hit motion, kx and ky the knock-back. The
    // trailing fields set up the victim or the roll where the plain row could not be reached
    // otherwise.
    struct Case {
        int type, motion, res;
        float kx, ky;
        int box = 0;
        bool bBoss = false; // status refused: every burn or shock is the plain hit
        int iFailFirst = 0; // a seed whose first draw fails this chance
    };
    // The same outcomes recur: 32 with a sideways push alone, and 35 with (-10, -20), the
    // knock-down that also lifts. The x values are negative because the blows go in direction -1.
    // Types 22 and 158 use box type 1 and expect 33 instead of 32.
    const Case cases[] = {
        {6, 13, 32, -12, 0},  {7, 19, 35, -10, -20}, {8, 12, 32, -7, 0},   {9, 14, 32, -7, 0},
        {10, 18, 32, -7, 0},  {11, 14, 32, -7, 0},   {12, 19, 35, -10, -20}, {13, 14, 32, -12, 0},
        {14, 14, 32, -12, 0}, {15, 11, 32, -10, 0},  {16, 14, 32, -12, 0},  {17, 12, 44, -7, -12},
        {18, 19, 35, -10, -20}, {19, 15, 32, -7, 0}, {20, 10, 32, -7, 0},   {21, 11, 32, -7, 0},
        {22, 10, 33, -7, 0, 1}, {23, 10, 32, -7, 0}, {24, 10, 32, -7, 0},   {25, 11, 32, -7, 0},
        {46, 14, 32, -7, 0},  {47, 12, 32, -7, 0},   {48, 19, 35, -10, -20}, {49, 10, 32, -7, 0},
        {50, 10, 32, -7, 0},  {51, 10, 32, -7, 0},   {52, 16, 32, -7, 0},   {53, 18, 32, -7, 0},
        {54, 13, 32, -7, 0},  {55, 10, 32, -7, 0},   {56, 15, 32, -7, 0},   {57, 16, 32, -7, 0},
        {59, 19, 35, -10, -20}, {60, 10, 32, -7, 0}, {61, 18, 32, -7, 0},   {62, 10, 32, -7, 0},
        {109, 10, 32, -7, 0}, {111, 19, 35, -10, -20}, {112, 10, 32, -6, 0}, {113, 10, 32, -7, 0, 0, true},
        {114, 15, 32, -7, 0}, {115, 15, 32, -7, 0},  {121, 10, 32, -6, 0},  {122, 10, 32, -6, 0},
        {123, 10, 32, -6, 0}, {124, 10, 32, -7, 0, 0, true}, {125, 10, 32, -6, 0}, {127, 14, 32, -12, 0},
        {128, 14, 32, -12, 0}, {129, 12, 44, -7, -12}, {130, 11, 32, -7, 0}, {131, 10, 35, -10, -20},
        {132, 10, 32, -7, 0}, {133, 11, 32, -7, 0},  {134, 10, 35, -10, -20}, {135, 10, 35, -10, -20},
        {136, 11, 35, -10, -20}, {137, 10, 32, -6, 0}, {145, 15, 32, -7, 0}, {148, 10, 32, -7, 0, 0, true},
        {149, 10, 32, -6, 0, 0, false, 10}, {155, 15, 32, -7, 0}, {156, 11, 32, -7, 0}, {157, 11, 32, -7, 0},
        {158, 10, 33, -7, 0, 1}, {159, 10, 32, -7, 0}, {165, 19, 35, -10, -20}, {166, 15, 32, -7, 0},
        {170, 10, 32, -7, 0, 0, true}, {174, 10, 32, -7, 0, 0, false, 30}, {175, 15, 32, -7, 0},
        {185, 11, 32, -7, 0}, {187, 10, 32, -7, 0},  {188, 11, 32, -7, 0},  {189, 10, 32, -7, 0},
        {190, 10, 32, -7, 0}, {191, 11, 32, -7, 0},  {192, 11, 32, -7, 0},  {210, 10, 35, -10, -20},
        {211, 10, 32, -7, 0, 0, false, 20}, {212, 10, 32, -7, 0, 0, false, 20}, {213, 10, 32, -7, 0, 0, false, 20},
        {215, 11, 32, -7, 0, 0, false, 1},
    };
    for (const Case& c : cases) {
        CXPlayer* a = Unit(c.type, Group(c.type), 1000);
        a->SetMotion(c.motion);
        CXPlayer* v = Victim(a);
        v->m_iBoxCollideType = c.box;
        v->m_bBoss = c.bBoss ? 1 : 0;
        // With a chance of 30 the first draw is made to land in 30 to 99, so the special effect
        // fails and the plain row shows. Rows with 0 run on whatever state the generator has; a
        // new row whose result hangs on a roll should set this field.
        if (c.iFailFirst) SeedFor({{c.iFailFirst, false}});
        int res = 0;
        v->SetPlayerHits(a, -1, res);
        EXPECT_EQ(res, c.res) << c.type << " motion " << c.motion;
        EXPECT_FLOAT_EQ(v->m_XMotionDamage.vJump.x, c.kx) << c.type;
        EXPECT_FLOAT_EQ(v->m_XMotionDamage.vJump.y, c.ky) << c.type;
    }
    // The hit kind 2 rows and the grab of the catch.
    CXPlayer* a = Unit(112, 9, 1000);
    // Enemy 112's motion 12 is checked by the state it leaves in iJumpState, which the knock-back
    // columns above do not cover.
    a->SetMotion(12);
    CXPlayer* v = Victim(a);
    int res = 0;
    v->SetPlayerHits(a, -1, res);
    EXPECT_EQ(v->m_XMotionDamage.iJumpState, 2);
    CXPlayer* g = Unit(168, 9, 1000);
    g->SetMotion(10);
    v = Victim(g);
    res = 0;
    // The sample rows above have already recorded sounds, so without this the check for silence
    // would fail on old entries.
    m_waves.clear();
    v->SetPlayerHits(g, -1, res);
    // A catch reports -1 in the motion word in place of a hit motion, and the attacker's grab slot
    // then points at the victim.
    EXPECT_EQ(res, -1);
    EXPECT_EQ(g->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), v);
    EXPECT_TRUE(m_waves.empty()) << "enemy 168 catches silently";
}

// For seven heroes, motion 12 meets a victim in motion 39 whose reaction has run 12 ticks. On
// frame 5 the motion word stays 0; on frames 6 and 7 it becomes 35. The victim gets no target
// either way, so neither the refused nor the landed finisher goes through the common step.
TEST_F(MembersTest, FinisherLandsOnlyOnTheAttackersFramesSixAndSeven) {
    for (int type : {12, 47, 48, 52, 53, 54, 57}) {
        for (int frame : {5, 6, 7}) {
            CXPlayer* a = Unit(type, 10, 1000);
            a->SetMotion(12);
            a->SetFrame(frame);
            CXPlayer* v = Victim(a);
            v->SetMotion(39);
            v->m_XMotionDamage.iHit = 12;
            int res = 0;
            v->SetPlayerHits(a, -1, res);
            EXPECT_EQ(res, frame == 5 ? 0 : 35) << type << " frame " << frame;
            EXPECT_EQ(Target(v), nullptr) << "no common step";
        }
    }
    // A reaction of 11 ticks is too short, and a looping attacker does not finish.
    CXPlayer* a = Unit(52, 10, 1000);
    // Hero 52 on frame 6 landed in the loop above. Each pair here breaks one condition alone, 11
    // ticks instead of 12 or a loop count of 1 instead of 0, so a failure points at that
    // condition.
    a->SetMotion(12);
    a->SetFrame(6);
    for (auto [iHit, loop] : {std::pair{11, 0}, std::pair{12, 1}}) {
        CXPlayer* v = Victim(a);
        v->SetMotion(39);
        v->m_XMotionDamage.iHit = iHit;
        a->m_iAttackLoopCount = loop;
        int res = 0;
        v->SetPlayerHits(a, -1, res);
        EXPECT_EQ(res, 0) << iHit << " " << loop;
    }
}

TEST_F(MembersTest, FreezeTakesAFifthAndOnlyOnce) {
    CXPlayer* a = Unit(55, 10, 1000);
    a->SetMotion(11);
    // bFrozen expects the ice effect and the HP loss, bStored that the attack motion was recorded.
    // They differ for the knocked-down victim, which is hit but not frozen.
    struct Case {
        int64_t hp;
        int motion;
        bool bIced;
        int64_t hpAfter;
        bool bFrozen, bStored;
    };
    // Four fifths are kept and the fraction is dropped: 1001 gives 800.8, so 800. For 123456789
    // the result is 98765431; floats near that size are 8 apart and would give 98765432, so this
    // row fails if the HP ever passes through a float.
    const Case cases[] = {
        {1001, 1, false, 800, true, true},
        {123456789, 2, false, 98765431, true, true}, // beyond float precision
        {1000, 1, true, 1000, false, false},         // a second freeze: the common step only
        {1000, 35, false, 1000, false, true},        // a knocked-down victim takes the plain hit
        {0, 1, false, 0, false, false},
    };
    for (const Case& c : cases) {
        CXPlayer* v = Victim(a);
        v->m_fHP = c.hp;
        v->SetMotion(c.motion);
        v->m_bIced = c.bIced ? 1 : 0;
        // Start values that differ from the expected end. A freeze moves m_iPowerTick from 5 to
        // the full 40, so the check further down cannot pass by accident.
        v->m_iPowerTick = 5;
        v->m_iPowerTicks = 40;
        const int before = Count("Fx_ID_SPRITE_FX_PARTICLE12_ICED");
        // The freeze takes on a draw of 80 to 99, one blow in five. The seed makes that roll
        // succeed for every row, so a row without ice was refused by the victim's state and not by
        // luck.
        SeedFor({{80, false}});
        int res = 0;
        v->SetPlayerHits(a, -1, res);
        EXPECT_EQ(v->m_fHP, c.hpAfter) << c.hp;
        EXPECT_EQ(Count("Fx_ID_SPRITE_FX_PARTICLE12_ICED") - before, c.bFrozen ? 1 : 0) << c.hp;
        EXPECT_EQ(v->m_iHitAttackMotion, c.bStored ? 11 : 0) << c.hp;
        if (c.bFrozen) {
            EXPECT_EQ(res, 0) << "the motion stays";
            EXPECT_EQ(v->m_bIced, 1);
            EXPECT_EQ(v->m_iPowerTick, 40);
            EXPECT_EQ(v->m_iReflectHoldTicks, 30);
        }
        // The plain hit on a knocked-down victim may end in either motion, so both are accepted.
        if (c.motion == 35) {
            EXPECT_TRUE(res == 32 || res == 35) << res;
        }
        EXPECT_EQ(Target(v), a) << "the common step runs";
    }
    // Enemy 185's freeze always takes.
    CXPlayer* e = Unit(185, 9, 1000);
    e->SetMotion(10);
    CXPlayer* v = Victim(e);
    int res = 0;
    v->SetPlayerHits(e, -1, res);
    EXPECT_EQ(v->m_fHP, 800);
    EXPECT_EQ(v->m_bIced, 1);
    EXPECT_EQ(res, 0);
}

TEST_F(MembersTest, ShockOnlyFromFrame44) {
    CXPlayer* a = Unit(59, 10, 1000);
    a->SetMotion(11);
    // bShock and bStick choose the seed, the remaining fields are the outcome. fx counts the new
    // electric effects and bCommon tells whether the attacker becomes the victim's target.
    struct Case {
        int frame;
        bool bShock, bStick;
        int res;
        int fx;
        bool bCommon;
    };
    const Case cases[] = {
        {43, true, true, 32, 0, true},  // below 44 the plain branch whatever the roll
        {44, true, true, 40, 1, false}, // a sticking shock ends without the common step
        {44, true, false, 32, 0, true}, // one that does not stick is a silent plain hit
        {44, false, false, 32, 0, true},
    };
    for (const Case& c : cases) {
        a->SetFrame(c.frame);
        CXPlayer* v = Victim(a);
        const int before = Count("Fx_ID_SPRITE_FX_PARTICLE23_ELECTRIC");
        m_waves.clear();
        // The seed must follow the order of the draws. From frame 44 the first draw decides the
        // shock, won below 90, and the second whether it sticks, which needs 90 or more. When the
        // first is lost, the second belongs to the plain branch. On frame 43 the plain branch
        // draws first.
        if (c.frame == 43)
            SeedFor({{20, false}});
        else if (!c.bShock)
            SeedFor({{90, false}, {80, false}});
        else
            SeedFor({{90, true}, {90, !c.bStick}});
        int res = 0;
        v->SetPlayerHits(a, -1, res);
        EXPECT_EQ(res, c.res) << c.frame << c.bShock << c.bStick;
        EXPECT_EQ(Count("Fx_ID_SPRITE_FX_PARTICLE23_ELECTRIC") - before, c.fx);
        EXPECT_EQ(Target(v), c.bCommon ? a : nullptr);
        // Motion 40 is the electrified reaction, and wave 17 must be the only sound of that blow.
        if (c.res == 40) {
            EXPECT_EQ(m_waves, std::vector<int>{17});
        }
    }
    // A victim that refuses a status draws no shock roll: only the plain branch's draw follows.
    a->SetFrame(44);
    CXPlayer* v = Victim(a);
    v->m_bBoss = 1;
    // Counts the draws of one blow. The value taken after the blow must equal the second value of
    // seed 11, so exactly one draw was used; an extra shock roll would make it the third. The
    // victim is created before seeding so that its setup cannot disturb the count.
    std::srand(11);
    int res = 0;
    v->SetPlayerHits(a, -1, res);
    const int next = std::rand();
    std::srand(11);
    std::rand();
    EXPECT_EQ(next, std::rand());
    // An electrified victim is refused at once.
    CXPlayer* w = Victim(a);
    w->SetMotion(40);
    // The stored motion stays 0, so a victim already in motion 40 is turned away before the attack
    // is even recorded.
    res = 0;
    w->SetPlayerHits(a, -1, res);
    EXPECT_EQ(w->m_iHitAttackMotion, 0);
}

// A grab row depends on the attacker's frame and on whether it already holds the victim. Free on
// the catching frame, it catches and returns -1. Holding on another frame, it does nothing, not
// even the common step. Holding on the catching frame, it hands the attacker's own motion, 12, to
// the victim.
TEST_F(MembersTest, FrameGrabsCatchOnTheirFrameOnly) {
    struct Case {
        int type, motion, frame;
        bool bHolding, bAir;
        int res;
        bool bCommon;
    };
    const Case cases[] = {
        {60, 12, 4, false, true, -1, true},   // caught even in the air
        {60, 12, 7, true, false, 0, false},   // holding it off the frame: nothing at all
        {56, 12, 4, false, false, -1, true},  {50, 12, 7, true, false, 0, false},
        {123, 11, 8, false, true, -1, true},  {123, 11, 3, true, false, 0, false},
        {60, 12, 4, true, false, 12, true},   // held, no attack box: the grab motion passes on
    };
    for (const Case& c : cases) {
        CXPlayer* a = Unit(c.type, Group(c.type), 1000);
        a->SetMotion(c.motion);
        a->SetFrame(c.frame);
        CXPlayer* v = Victim(a);
        if (c.bAir) v->m_vTransform.y = 1500;
        // Fills the attacker's grab slot by hand, as if the catch had happened on an earlier
        // frame.
        if (c.bHolding) a->m_ppTarget[CXPlayer::ID_TARGET_GRAB] = v;
        m_waves.clear();
        int res = 0;
        v->SetPlayerHits(a, -1, res);
        EXPECT_EQ(res, c.res) << c.type << " frame " << c.frame;
        // Holds for every row, whether the catch was made by this blow or set up before it.
        EXPECT_EQ(a->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), v);
        EXPECT_EQ(Target(v), c.bCommon ? a : nullptr) << c.type;
        // Only a new catch has its sound checked, and wave 68 must then be the only one.
        if (!c.bHolding) {
            EXPECT_EQ(m_waves, std::vector<int>{68});
        }
    }
}

// The recoil belongs to the attacker and is applied even though the victim, in motion 39, refuses
// the blow: the motion word stays 0 and no target is set, yet the attacker is thrown up by -15,
// marked as hit and heard. Hero 62 differs from the others by its sound alone.
TEST_F(MembersTest, RecoilThrowsTheAttackerBackEvenWhenTheVictimBurns) {
    struct Case {
        int type, sound;
    };
    for (const Case& c : {Case{60, 21}, Case{46, 21}, Case{62, 16}}) {
        CXPlayer* a = Unit(c.type, 10, 1000);
        a->SetMotion(14);
        CXPlayer* v = Victim(a);
        v->SetMotion(39);
        m_waves.clear();
        int res = 0;
        v->SetPlayerHits(a, -1, res);
        EXPECT_FLOAT_EQ(a->m_XMotionDamage.vJump.y, -15) << c.type;
        EXPECT_EQ(a->m_bHitTaken, 1);
        EXPECT_EQ(m_waves, std::vector<int>{c.sound}) << c.type;
        EXPECT_EQ(res, 0);
        EXPECT_EQ(Target(v), nullptr);
    }
    // Hero 12's recoil, and hero 13's short one only on its frame 3.
    for (auto [type, motion, frame, y] : {std::tuple{12, 14, 0, -15.0f}, std::tuple{13, 11, 3, -10.0f},
                                          std::tuple{13, 11, 2, 0.0f}}) {
        CXPlayer* a = Unit(type, 10, 1000);
        a->SetMotion(motion);
        a->SetFrame(frame);
        CXPlayer* v = Victim(a);
        int res = 0;
        v->SetPlayerHits(a, -1, res);
        EXPECT_FLOAT_EQ(a->m_XMotionDamage.vJump.y, y) << type << " frame " << frame;
    }
    // On its frame 8 hero 13's motion 11 is refused only by a victim that already fights it, and hops back.
    for (auto [frame, bTarget, bLands] : {std::tuple{8, false, true}, std::tuple{8, true, false},
                                          std::tuple{7, false, false}}) {
        CXPlayer* a = Unit(13, 10, 1000);
        a->SetMotion(11);
        a->SetFrame(frame);
        CXPlayer* v = Victim(a);
        // Puts the victim in the middle of a reaction, so the outcome depends on the attacker's
        // frame and the victim's target. Frame 8 lands while the victim has no target and is
        // refused once it targets this attacker; frame 7 is refused even without one.
        v->m_XMotionDamage.iJumpState = 1;
        v->m_XMotionDamage.iHit = 2;
        if (bTarget) v->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = a;
        int res = 0;
        v->SetPlayerHits(a, -1, res);
        EXPECT_EQ(res != 0, bLands) << frame << " " << bTarget;
        if (bLands) {
            EXPECT_FLOAT_EQ(a->m_XMotionDamage.vJump.y, -3) << "the hop";
        }
    }
}

TEST_F(MembersTest, SeventhHitKnocksDown) {
    CXPlayer* a = Unit(190, 9, 1000);
    a->SetMotion(10);
    // The tuples are reaction ticks, hits so far and expected motion. With 6 hits counted this
    // blow is the seventh and gives 35; with 5 it is the sixth and gives 32. With 0 ticks no
    // reaction is running, so the same count of 6 does not knock down.
    for (auto [iHit, count, res] : {std::tuple{10, 5, 32}, std::tuple{10, 6, 35}, std::tuple{0, 6, 32}}) {
        CXPlayer* v = Victim(a);
        v->m_XMotionDamage.iHit = iHit;
        v->m_XMotionDamage.iHitCount = count;
        // The spark is recognised by the growth of the add list, not by name. The size is taken
        // after the victim is made, so that only objects added by the blow can raise it.
        const int sparks = static_cast<int>(m_manager.m_listAddObj.size());
        int r = 0;
        v->SetPlayerHits(a, -1, r);
        EXPECT_EQ(r, res) << iHit << " " << count;
        // The knock-down also sets a fixed 120 ticks; an ordinary hit leaves 0.
        EXPECT_EQ(v->m_XMotionDamage.iHitTicks, res == 35 ? 120 : 0);
        EXPECT_GT(static_cast<int>(m_manager.m_listAddObj.size()), sparks) << "the rising spark";
    }
    // A body narrower than 1 still gets its spark.
    CXPlayer* v = Victim(a);
    // Half a unit becomes 0 when cut to a whole number, so any spread computed from the body width
    // meets its smallest case here.
    v->m_vCollide.x = 0.5f;
    int r = 0;
    v->SetPlayerHits(a, -1, r);
    EXPECT_EQ(r, 32);
}

TEST_F(MembersTest, ElectricEvenCountAndKnockRollOverTheAirStep) {
    // Both runs start from a count of 2. For type 111 it rises to 3 at iHit 4 and stays 2 at iHit
    // 3, so the parity of the ticks decides; type 170 counts at both.
    for (auto [type, iHit, count] : {std::tuple{111, 3, 2}, std::tuple{111, 4, 3}, std::tuple{170, 3, 3},
                                     std::tuple{170, 4, 3}}) {
        CXPlayer* a = Unit(type, 9, 1000);
        a->SetMotion(10);
        CXPlayer* v = Victim(a);
        v->m_XMotionDamage.iHit = iHit;
        v->m_XMotionDamage.iHitCount = 2; // a reaction whose hit kind ran out: the gate lets it restart
        int res = 0;
        v->SetPlayerHits(a, -1, res);
        EXPECT_EQ(v->m_XMotionDamage.iHitCount, count) << type << " iHit " << iHit;
    }
    // KNOCKROLL replaces the air step's 33 and its knock-back.
    CXPlayer* a = Unit(155, 9, 1000);
    a->SetMotion(10);
    CXPlayer* v = Victim(a);
    // In the air the ordinary answer would be 33. The seeded draw below 30 wins the knock roll,
    // which must then replace both the motion and the push with the full knock-down.
    v->m_vTransform.y = 1500;
    SeedFor({{30, true}});
    int res = 0;
    v->SetPlayerHits(a, -1, res);
    EXPECT_EQ(res, 35);
    EXPECT_FLOAT_EQ(v->m_XMotionDamage.vJump.x, -10);
    EXPECT_FLOAT_EQ(v->m_XMotionDamage.vJump.y, -20);
}

// A launch needs body box 0, enough height and m_iPlayerType 3. The rows for type 22 spoil one of
// these at a time, so a launch there shows which condition was lost. Each row strikes 300 fresh
// victims and counts the outcomes.
TEST_F(MembersTest, LaunchesByBodyBoxAndSize) {
    struct Case {
        int type, box;
        float height;
        int body;
        bool bLaunch;
    };
    const Case cases[] = {
        {22, 0, 120, 3, true}, {22, 1, 120, 3, false}, {22, 0, 80, 3, false}, {22, 0, 120, 1, false},
        {18, 0, 120, 3, true}, {18, 2, 120, 3, false}, {156, 0, 120, 3, true}, {156, 1, 120, 3, false},
    };
    for (const Case& c : cases) {
        CXPlayer* a = Unit(c.type, Group(c.type), 1000);
        a->SetMotion(10);
        // Hero 22's row works on frame step tick 1 alone; the other two types are tested at tick
        // 0.
        a->m_iFrameStepTick = c.type == 22 ? 1 : 0;
        int launched = 0, knocked = 0, marks = 0;
        // A fixed seed before each row makes the counts repeat from run to run, so the bounds
        // below cannot fail now and then.
        std::srand(3);
        for (int i = 0; i < 300; ++i) {
            CXPlayer* v = Victim(a);
            v->m_iBoxCollideType = c.box;
            v->m_vCollide.y = c.height;
            v->m_iPlayerType = c.body;
            int res = 0;
            v->SetPlayerHits(a, -1, res);
            // The flags are added up as 0 or 1. Each victim is new, so a flag counted here comes
            // from this blow alone.
            launched += v->m_bForceCritical;
            knocked += res == 35;
            marks += v->m_bCriticalHit;
        }
        // The rising mark comes one in ten for a victim that can be launched, one in twenty for another.
        if (c.type != 156) {
            // In 300 blows one in ten gives about 30 marks and one in twenty about 15. The bounds
            // of 22 to 45 and 5 to 22 lie around these and do not overlap, so swapped chances
            // would be noticed.
            EXPECT_GT(marks, c.bLaunch ? 22 : 5) << c.type << " box " << c.box;
            EXPECT_LT(marks, c.bLaunch ? 45 : 22) << c.type << " box " << c.box;
        }
        EXPECT_EQ(launched > 0, c.bLaunch) << c.type << " box " << c.box << " h " << c.height;
        // Hero 18 launches without knocking down; 22 and 156 knock down what they launch.
        EXPECT_EQ(knocked > 0, c.bLaunch && c.type != 18) << c.type;
    }
}

TEST_F(MembersTest, BurnsOfHeroes19And46) {
    // Hero 19 never burns a boss; a lethal hit on another victim burns nine in ten.
    CXPlayer* a = Unit(19, 10, 1000);
    a->SetMotion(10);
    int burns = 0;
    // No seed is needed: a boss must refuse the burn whatever is drawn, so one burn in a hundred
    // blows is already a failure.
    for (int i = 0; i < 100; ++i) {
        CXPlayer* v = Victim(a);
        v->m_bBoss = 1;
        int res = 0;
        v->SetPlayerHits(a, -1, res);
        burns += res == 39;
    }
    EXPECT_EQ(burns, 0);
    CXPlayer* v = Victim(a);
    // Damage of 2000 against the victim's 1000 HP makes the hit lethal. The burn then takes on a
    // draw of 10 to 99, which the seed provides.
    v->m_fHitDamage = 2000;
    SeedFor({{10, false}});
    int res = 0;
    v->SetPlayerHits(a, -1, res);
    EXPECT_EQ(res, 39);
    EXPECT_EQ(v->m_bCriticalHit, 1);

    // Hero 46's fire shot: the 30 in 100 roll won but no burn ends on a plain hit without the common step.
    CXPlayer* h = Unit(46, 10, 1000);
    // Turns on combo counting for the hero. The count then reveals whether the common step ran,
    // which the target cannot do here because both branches set it.
    h->m_bComboCount = 1;
    for (bool bWin : {true, false}) {
        // The hit comes from a shot, but the target checked below is its owner: the reaction must
        // credit the hero and not the missile. The row is chosen by the shot's motion 11 and its
        // name, so both must be set.
        CXShoot* s = Shot(12, 1050, h);
        s->m_iShootMotion = 11;
        s->SetName("Hero40-Shoot02");
        CXPlayer* w = Victim(h);
        if (bWin)
            SeedFor({{30, true}, {90, true}});
        else
            SeedFor({{30, false}, {20, false}});
        // The hero is shared by both passes, so the count must start from 0 in each.
        h->m_iComboCount = 0;
        res = 0;
        w->SetPlayerHits(s, -1, res);
        EXPECT_EQ(res, 32) << bWin;
        EXPECT_EQ(Target(w), h) << "the refused ordinary row still takes the target";
        EXPECT_EQ(h->m_iComboCount, bWin ? 0 : 1) << "the common step runs only for the ordinary row";
    }
}

// Hero 41's hit count is kept on the attacker. Three blows on burning victims change no motion,
// yet the count must reach 3, so counting comes before the victim's refusal.
TEST_F(MembersTest, RushCountsEvenOnABurningVictimAndForwarders) {
    CXPlayer* a = Unit(41, 10, 1000);
    for (int i = 1; i <= 3; ++i) {
        a->SetMotion(10); // its recoil from the second hit on sets motion 7
        CXPlayer* v = Victim(a);
        v->SetMotion(39);
        int res = 0;
        v->SetPlayerHits(a, -1, res);
        EXPECT_EQ(res, 0);
    }
    EXPECT_EQ(a->m_XMotionDamage.iHitCount, 3);

    // The forwarders reach their targets for their own type only; 26's target answers 129 alone.
    struct Case {
        // The members are called through a pointer, past the dispatch table, so that the type
        // check inside each forwarder is what gets tested.
        int type;
        void (CXPlayer::*fn)(CXObj*, CXShoot*, float, int&);
        int motion, res;
    };
    const Case cases[] = {
        {26, &CXPlayer::SetPlayerHit26, 10, 0}, {27, &CXPlayer::SetPlayerHit27, 10, 35},
        {34, &CXPlayer::SetPlayerHit34, 19, 35}, {44, &CXPlayer::SetPlayerHit44, 10, 35},
        {45, &CXPlayer::SetPlayerHit45, 14, 32},
    };
    for (const Case& c : cases) {
        CXPlayer* h = Unit(c.type, 10, 1000);
        h->SetMotion(c.motion);
        CXPlayer* v = Victim(h);
        int res = 0;
        (v->*c.fn)(h, nullptr, -1, res);
        EXPECT_EQ(res, c.res) << c.type;
        // The next type number in the same motion must get nothing. For 44 that is 45, itself a
        // hero with a member of its own, so a forwarder that ignored the type could well answer
        // it.
        CXPlayer* other = Unit(c.type + 1, 10, 1000);
        other->SetMotion(c.motion);
        CXPlayer* w = Victim(other);
        res = 0;
        (w->*c.fn)(other, nullptr, -1, res);
        EXPECT_EQ(res, 0) << "another type: " << c.type + 1;
    }
}

TEST_F(MembersTest, EnemyVariantsOfHeroRows) {
    // 127 plays 21 where hero 13 plays 68; 128 is hero 14's member for its own id.
    for (auto [type, sound] : {std::pair{13, 68}, std::pair{127, 21}}) {
        CXPlayer* a = Unit(type, Group(type), 1000);
        a->SetMotion(12);
        CXPlayer* v = Victim(a);
        m_waves.clear();
        int res = 0;
        v->SetPlayerHits(a, -1, res);
        // The order counts as well: wave 16 comes first, then the sound that tells the two types
        // apart.
        EXPECT_EQ(m_waves, (std::vector<int>{16, sound})) << type;
    }
    // 61 is 60 without the sound of 15 and 16; 178 knocks down on its frame 9, 132 never.
    for (auto [type, n] : {std::pair{165, 1}, std::pair{166, 0}}) {
        CXPlayer* a = Unit(type, 9, 1000);
        a->SetMotion(15);
        m_waves.clear();
        int res = 0;
        Victim(a)->SetPlayerHits(a, -1, res);
        EXPECT_EQ(static_cast<int>(m_waves.size()), n) << type;
    }
    // The victim is in the air, so a blow that does not knock down gives 33. Type 178 is tried on
    // frame 9 and beside it on 8; type 132 on frame 9 shows that the frame alone is not enough.
    for (auto [type, frame, res35] : {std::tuple{178, 9, true}, std::tuple{178, 8, false}, std::tuple{132, 9, false}}) {
        CXPlayer* a = Unit(type, 9, 1000);
        a->SetMotion(10);
        a->SetFrame(frame);
        CXPlayer* v = Victim(a);
        v->m_vTransform.y = 1500;
        int res = 0;
        v->SetPlayerHits(a, -1, res);
        EXPECT_EQ(res, res35 ? 35 : 33) << type << " frame " << frame;
    }
    // 20's grab tells the catch test its grabber; hero 10's missed grab of 14 falls.
    CXPlayer* h = Unit(10, 10, 1000);
    h->SetMotion(14);
    CXPlayer* v = Victim(h);
    // Lifts the victim off the ground, where hero 10's grab has to miss. The word still becomes
    // -1, but the check that counts is the attacker's own motion 5.
    v->m_vTransform.y = 1500;
    int res = 0;
    v->SetPlayerHits(h, -1, res);
    EXPECT_EQ(res, -1);
    EXPECT_EQ(h->GetMotion(), 5);
}

} // namespace
