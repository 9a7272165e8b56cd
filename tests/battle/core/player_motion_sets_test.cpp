// Motion classes of the attack scripts: each predicate over the ids of its set and its neighbours.
#include "PlayerFixture.h"

#include <functional>
#include <set>

using namespace player_test;

namespace {

// Checks CXPlayer's motion predicates against tables of ids, then the state besides the id that
// can change an answer: flags, group, level and unlock word. The last test covers the frame time
// that OnCheckAnimation writes for walk and skill motions. Predicates that take no id read the
// actor's current motion, so the tests set that motion before asking. The tables are exact: an id
// missing from a row is expected to answer 0.
class MotionSetsTest : public PlayerTest {
protected:
    // SetMotion clamps an id to the sprite's motion range, so the sprite needs 520 motions for ids
    // 0 to 519 to be set unchanged; the highest id in the tables is 515.
    MotionSetsTest() { BuildSprite(520, 2); }
};

struct XSetRow {
    const char* name;
    // Wraps predicates with and without an id parameter in one signature; the lambdas that ignore
    // the id depend on the motion set just before the call.
    std::function<int(CXPlayer&, int)> test; // with the motion id (the current motion is set to it too)
    std::set<int> ids;
};

} // namespace

TEST_F(MotionSetsTest, EachPredicateAnswersExactlyItsIds) {
    // An empty set, as for AttackSkill, is a real expectation: the predicate must answer 0 for all
    // 520 ids.
    const XSetRow rows[] = {
        {"BasicMove", [](CXPlayer& p, int m) { return p.IsAnimationBasicMove(m); }, {3}},
        {"AttackDashMove", [](CXPlayer& p, int m) { return p.IsAnimationAttackDashMove(m); }, {154, 155, 156}},
        {"AttackInvincible", [](CXPlayer& p, int m) { return p.IsAnimationAttackInvincible(m); }, {158}},
        {"AttackExcept",
         [](CXPlayer& p, int) { return p.IsAnimationAttackExcept(); },
         {95, 96, 97, 98, 99, 141, 142, 144, 145, 159, 160, 498, 507, 515}},
        {"AttackSkill", [](CXPlayer& p, int m) { return p.IsAnimationAttackSkill(m); }, {}},
        {"GuardLand", [](CXPlayer& p, int m) { return p.IsAnimationGuardLand(m); }, {30}},
        {"GuardAir", [](CXPlayer& p, int m) { return p.IsAnimationGuardAir(m); }, {31}},
        {"HitNoDirection",
         [](CXPlayer& p, int m) { return p.IsAnimationHitNoDirection(m); },
         {154, 155, 156, 157, 236, 237}},
        {"HitDown", [](CXPlayer& p, int) { return p.IsAnimationHitDown(); }, {235}},
        {"Riding", [](CXPlayer& p, int) { return p.IsAnimationRiding(); }, {171, 172}},
        {"Ladder", [](CXPlayer& p, int) { return p.IsAnimationLadder(); }, {226, 227, 228}},
        {"ObjectsStand", [](CXPlayer& p, int m) { return p.IsAnimationObjectsStand(m); }, {259, 265, 271, 277, 283}},
        {"ObjectsWalk", [](CXPlayer& p, int m) { return p.IsAnimationObjectsWalk(m); }, {260, 266, 272, 278, 284}},
        {"ObjectJump",
         [](CXPlayer& p, int m) { return p.IsAnimationObjectJump(m); },
         {262, 263, 268, 269, 274, 275, 280, 281, 286, 287}},
        {"AttackObjectJump",
         [](CXPlayer& p, int m) { return p.IsAnimationAttackObjectJump(m); },
         {264, 270, 276, 282, 288}},
    };
    CXPlayer* p = AddActor(1, 10, 1000);
    for (const XSetRow& r : rows) {
        // The bound must match the motion count given to BuildSprite.
        for (int m = 0; m < 520; ++m) {
            p->SetMotion(m);
            // Stops the test if the id was clamped, since the predicates without a parameter would
            // then be judged on another motion.
            ASSERT_EQ(p->GetMotion(), m);
            // The answer must be exactly 1 or 0, not just nonzero: for HitNoDirection, 157 expects
            // 1 and 158 expects 0.
            EXPECT_EQ(r.test(*p, m), r.ids.count(m) ? 1 : 0) << r.name << " motion " << m;
        }
    }
}

TEST_F(MotionSetsTest, FlagsAndSidesWidenOrNarrowTheSets) {
    CXPlayer* p = AddActor(1, 10, 1000);
    // Motion 1 is in none of the id sets tested above, so each 1 below comes from a flag alone.
    p->SetMotion(1);
    EXPECT_EQ(p->IsAnimationAttackDashMove(1), 0);
    p->m_bAttackDashMove = 1; // any motion while the dash-move flag is set
    EXPECT_EQ(p->IsAnimationAttackDashMove(1), 1);
    EXPECT_EQ(p->IsAnimationAttackContinuous(), 0);
    p->m_bAttackContinuous = 1;
    EXPECT_EQ(p->IsAnimationAttackContinuous(), 1);
    p->m_bAttackExcept = 1;
    EXPECT_EQ(p->IsAnimationAttackExcept(), 1);
    // An effect-group object in an excepted attack motion is no fighter.
    CXPlayer* fx = AddActor(1, 13, 1000);
    // Motion 95 is in the AttackExcept set, which leaves group 13 as the reason for the 0.
    fx->SetMotion(95);
    EXPECT_EQ(fx->IsAnimationAttackExcept(), 0);
    // The scene script's stop flags by side, only while the battle UI runs.
    CXPlayer* e = AddActor(1, 9, 1200);
    m_world.bStopPlayer = 1;
    EXPECT_EQ(p->IsPlayerAnimationStop(), 1);
    EXPECT_EQ(e->IsPlayerAnimationStop(), 0);
    // bStopPlayer is still 1 here, so the change to 0 is due to bBattleUI.
    m_world.bBattleUI = 0;
    EXPECT_EQ(p->IsPlayerAnimationStop(), 0);
}

TEST_F(MotionSetsTest, SkillAttacksByUnlockWordOrLevel) {
    formats::StatRow r = UnitRow(1);
    // The first argument is one above the motion the attack plays: 185 gives motion 184, and 160
    // gives 159.
    r.attacks = {MakeAttack(11, 0, 150, 5, 10, 100, 60), MakeAttack(185, 0, 150, 5, 10, 100, 60),
                 MakeAttack(160, 0, 150, 5, 10, 100, 60)};
    LoadRows(0, {r});
    CXPlayer* p = AddUnit(1, 10, 1000);
    p->m_fLV = 19;
    EXPECT_EQ(p->IsAnimationAttackSkillUse(0), 1); // an ordinary attack
    EXPECT_EQ(p->IsAnimationAttackSkillUse(1), 0); // motion 184 needs unlock above 6 or level 20
    p->m_fLV = 20;
    EXPECT_EQ(p->IsAnimationAttackSkillUse(1), 1);
    // Level 0 rules out the level condition, so the unlock word 7, the smallest above 6, has to
    // admit the skill by itself.
    p->m_fLV = 0;
    p->m_iSkillUnlock = 7;
    EXPECT_EQ(p->IsAnimationAttackSkillUse(1), 1);
    EXPECT_EQ(p->IsAnimationAttackSpecialXState(2), 1); // motion 159
    EXPECT_EQ(p->IsAnimationAttackSpecialXState(9), 1); // index clamped to the last attack
    EXPECT_EQ(p->IsAnimationAttackSpecialXState(0), 0);
    // Type 999 gets no stat row in this test, so there is no attack at index 0 and the answer is
    // 0.
    CXPlayer* bare = AddActor(999, 10, 1000);
    EXPECT_EQ(bare->IsAnimationAttackSkillUse(0), 0);
}

// The frame time of a walk by the box kind stood on while walk scaling is on, and of the skill motions by
// the attack-speed ability.
TEST_F(MotionSetsTest, WalkFrameTimeByGroundAndSkillTimeByAbility) {
    m_motions[2].fDelay = 2;
    m_motions[177].fDelay = 2;
    XActorAbility fast;
    fast.bAttackSpeed = 1;
    fast.fAttackSpeed = 0.5f;
    struct Case {
        const char* name;
        int motion, boxKind; // 0: no box stood on
        int scaling, mode;
        bool ability;
        float delay;
    };
    // Both motions have a base time of 2. Slow ground makes it 3, mode 1 gives 2 / 0.7, about
    // 2.857, and the ability gives 2 x 0.5 = 1. An expected 1.25 means the preset time was left
    // alone.
    const Case cases[] = {
        {"kind 7 is slow ground", 2, 7, 1, 2, false, 3},
        {"kind 8 is plain", 2, 8, 1, 2, false, 2},
        {"kind 18 is slow ground", 2, 18, 1, 2, false, 3},
        {"no box", 2, 0, 1, 2, false, 2},
        {"slow mode 1", 2, 0, 1, 1, false, 2 / 0.7f},
        {"scaling off keeps the time", 2, 7, 0, 2, false, 1.25f},
        {"skill motion at the ability's speed", 177, 0, 0, 0, true, 1},
        {"no ability", 177, 0, 0, 0, false, 1.25f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CXPlayer* p = AddActor(1, 10, 1000);
        CXPlayer* box = AddActor(1, 7, 1000);
        box->m_iBoxKind = k.boxKind;
        // For kind 0 the box actor still exists but is not linked, which is the "no box" case.
        if (k.boxKind != 0) p->m_ppTarget[CXPlayer::ID_TARGET_STAND] = box;
        p->m_bWalkScaling = k.scaling;
        p->m_iWalkScalingMode = k.mode;
        p->m_pXAbility = k.ability ? &fast : nullptr;
        p->SetMotion(k.motion);
        // Set after SetMotion, which writes the delay itself; set earlier, the marker would be
        // lost and the unchanged cases could not be told apart.
        p->m_fMotionDelay = 1.25f;
        p->OnCheckAnimation();
        EXPECT_NEAR(p->m_fMotionDelay, k.delay, 0.001f);
    }
}
