// Box checks and collisions: lightning lengths by mode and side, bounces, looping strips and the see-through
// fade of boxes that units walk behind.
#include "BoxFixture.h"

#include <algorithm>

using namespace box_test;

namespace {

// Boxes are built on the fixture world and one check or collision method is called on them
// directly, mostly without running frames, so every step of a timer, bounce or fade can be
// counted. The first group covers the lightning timer and its sparks, then SetJumpCount, the strip
// wrap and the see-through fade. A second fixture further down loads bases with attack rows and
// reads the threat flags that OnCheck sets. The lightning tests share the world's per-base gauge
// table with the box, which is found through its box index.
class BoxCheckTest : public BoxTest {
protected:
    void SetUp() override { LoadRows(2, {BaseRow(0), BaseRow(1)}); }
    // Frames the lightning timer of base index i runs once started (at most 2000).
    int LightningFrames(CXBox* b) {
        // Held by reference, because OnCheckFX changes this same gauge entry. The timer counts up
        // from 1 and returns to 0 at its end, so the result includes the call that clears it. The
        // 2000 limit ends the loop should the timer not return to 0.
        float& t = m_world.m_XBattleGAS[b->m_iBoxIndex][XBattleWorld::GAS_LIGHTNING];
        t = 1;
        int n = 0;
        while (t != 0 && n < 2000) {
            b->OnCheckFX();
            ++n;
        }
        return n;
    }
};

TEST_F(BoxCheckTest, LightningLastsByModeStageTypeAndSide) {
    CXBox* p = AddBase(541, 0, 1000);
    CXBox* e = AddBase(540, 1, 5000);
    Frame();
    m_world.iGameMode = 0;
    m_world.iStageType = 5;
    EXPECT_EQ(LightningFrames(p), 180);
    EXPECT_EQ(m_world.iPlayerStunLength, 0) << "cleared when the player's lightning ends";
    EXPECT_EQ(LightningFrames(e), 720);
    EXPECT_EQ(m_world.iStunLength, 720);
    m_world.iStageType = 2;
    EXPECT_EQ(LightningFrames(p), 630);
    m_world.iGameMode = 4;
    EXPECT_EQ(LightningFrames(p), 720);
    // Mode 1: 252 less 30 for each further base of the side.
    m_world.iGameMode = 1;
    // With two further player bases the length falls to 252 - 2 x 30 = 192. The enemy keeps 252,
    // since just the player's list was filled.
    EXPECT_EQ(LightningFrames(p), 252);
    m_world.pPlayerBases[1] = AddBox(541, 1500, 1728, 2);
    m_world.pPlayerBases[2] = AddBox(541, 1800, 1728, 4);
    EXPECT_EQ(LightningFrames(p), 192);
    EXPECT_EQ(LightningFrames(e), 252);
}

TEST_F(BoxCheckTest, SparksOfAZeroSizedBaseStayOnItsPosition) {
    CXBox* p = AddBase(541, 0, 1000);
    Frame();
    // Without a collision size there is no area to scatter the sparks over, so exact positions can
    // be expected.
    p->m_vCollide = PVRTVec3();
    m_world.m_XBattleGAS[0][XBattleWorld::GAS_LIGHTNING] = 6;
    p->m_iCurTick = 10;
    // Sparks made by the earlier frame have the same type, so they are noted first and just the
    // new ones are counted.
    const std::vector<CXFx*> old = Made<CXFx>(619);
    p->OnCheckFX();
    std::vector<CXFx*> sparks;
    for (CXFx* fx : Made<CXFx>(619))
        if (std::find(old.begin(), old.end(), fx) == old.end()) sparks.push_back(fx);
    EXPECT_EQ(sparks.size(), 2u) << "the spark and, from tick 6 on a fifth tick, the second spark";
    for (CXFx* fx : sparks) {
        EXPECT_EQ(fx->m_vTransform.x, 1000);
        EXPECT_EQ(fx->m_vTransform.y, p->m_vTransform.y);
    }
}

TEST_F(BoxCheckTest, EveryBounceHalvesTheAttackAndHeavyBoxesKeepATenthOfTheirSpeed) {
    struct Case {
        float fWeight;
        // Weight 100 leaves the speed of 8 whole and 1000 cuts it to 0.8. Weight 5000 gives 0.8
        // too, so the cut stops at a tenth.
        float fExpected;
    } cases[] = {{100, 8}, {1000, 0.8f}, {5000, 0.8f}};
    for (const Case& c : cases) {
        CXBox* b = AddBox(440, 2000);
        b->m_fWeight = c.fWeight;
        b->m_bFaceMove = 1; // bounces go the way it faces
        b->m_fMoveHeight = 8;
        b->m_fAP = 100;
        b->SetJumpCount();
        EXPECT_FLOAT_EQ(b->m_vMoveDelta.x, c.fExpected) << "weight " << c.fWeight;
        EXPECT_EQ(b->m_fAP, 50);
        b->SetJumpCount();
        EXPECT_EQ(b->m_fAP, 25);
        b->SetJumpCount();
        // Half of 25 loses its fraction and gives 12.
        EXPECT_EQ(b->m_fAP, 12);
        EXPECT_EQ(b->m_iJumpCount, 3);
    }
}

TEST_F(BoxCheckTest, ABoxStandingOnAnotherBouncesAtAQuarterOfItsRowsSpeed) {
    CXBox* below = AddBox(440, 2000);
    CXBox* b = AddBox(440, 2000, 1500);
    XStatePlayer row{};
    // The row's speed differs from the move speed of 8 so that the result shows which one was
    // used: 12 / 4 = 3, while 8 / 4 would be 2.
    row.fSpeed = 12;
    row.fWeight = 100;
    b->SetParam(&row);
    b->m_bFaceMove = 1;
    b->m_fMoveHeight = 8;
    b->SetJumpCount();
    EXPECT_FLOAT_EQ(b->m_vMoveDelta.x, 8) << "on the ground it keeps its speed";
    b->m_ppTarget[CXPlayer::ID_TARGET_STAND] = below;
    b->SetJumpCount();
    EXPECT_FLOAT_EQ(b->m_vMoveDelta.x, 3);
}

TEST_F(BoxCheckTest, BouncesRunOutIntoASlide) {
    CXBox* b = AddBox(440, 2000);
    b->m_fMoveHeight = 8;
    b->m_iJumpCountMax = 2;
    b->SetJumpCount();
    b->SetJumpCount();
    EXPECT_EQ(b->m_fBounceSpeed, 8);
    // Two bounces are allowed, so the third call turns the stored bounce speed of 8 into the slide
    // speed, stops the bounce movement and sets the count back to 0.
    b->SetJumpCount();
    EXPECT_EQ(b->m_bJumpStop, 0);
    EXPECT_EQ(b->m_iJumpCount, 0);
    EXPECT_EQ(b->m_fSlideSpeed, 8);
    EXPECT_EQ(b->m_vMoveDelta.x, 0);
    b->SetJumpCount();
    EXPECT_EQ(b->m_iJumpCount, 0) << "no more bounces once stopped";
}

TEST_F(BoxCheckTest, AStripTileWrapsAtMinusItsWidthButNotOneBeyond) {
    struct Case {
        // At -100 a tile of width 100 has just left the screen and goes behind the farthest one:
        // 700 + 100, less twice the step of 5, is 790. At -99 it stays where it is.
        float x;
        bool bWraps;
    } cases[] = {{-100, true}, {-99, false}};
    for (const Case& c : cases) {
        CXBox* a = AddBox(593, c.x, 500);
        CXBox* far = AddBox(593, 700, 500);
        for (CXBox* t : {a, far}) {
            t->m_iGroup = 4;
            t->m_vCollide = PVRTVec3(100, 50, 0);
            t->m_vMoveDelta.x = -5;
        }
        // The group's list is filled by hand, as the wrap looks there for the other tiles. It is
        // emptied after each case so that the next one does not find these two.
        m_manager.m_listObj[4] = {a, far};
        EXPECT_EQ(a->OnCheckBackGnd(), 1);
        EXPECT_EQ(a->m_vTransform.x, c.bWraps ? 790.0f : c.x) << c.x;
        m_manager.m_listObj[4].clear();
    }
    // The return value tells a strip tile from other boxes: 1 for type 593 whether or not it
    // wraps, 0 here.
    CXBox* other = AddBox(440, -500);
    EXPECT_EQ(other->OnCheckBackGnd(), 0);
}

TEST_F(BoxCheckTest, AUnitAtTheBoxDepthSeesThroughItOneInFrontDoesNot) {
    CXBox* b = AddBox(440, 2000, 1700);
    b->m_bCollideAlpha = 1;
    b->m_vCollide = PVRTVec3(200, 200, 0);
    b->m_vTransform.z = 600;
    CXPlayer* u = AddUnit(1, 10, 2000);
    u->m_fHP = 100;
    // The unit overlaps the box in x and y, so depth alone decides. A smaller z is nearer the
    // viewer: 599 is in front of 600, while an equal depth already counts as behind.
    u->m_vTransform = PVRTVec3(2000, 1690, 599);
    u->m_vCollide = PVRTVec3(40, 80, 0);
    b->OnCollideBoxAlpha();
    EXPECT_EQ(b->m_XRenderDESC.iBlend, 0) << "in front";
    u->m_vTransform.z = 600;
    b->OnCollideBoxAlpha();
    // The blend is 20 less the fade tick: 19 at tick 1, 18 at tick 2. At tick 0 it is 0, not 20.
    EXPECT_EQ(b->m_XRenderDESC.iBlend, 19);
    b->OnCollideBoxAlpha();
    EXPECT_EQ(b->m_XRenderDESC.iBlend, 18);
    EXPECT_EQ(b->m_iAlphaTick, 2);
    // Uncovered, the fade runs back one step a frame.
    u->m_vTransform.z = 500;
    b->OnCollideBoxAlpha();
    b->OnCollideBoxAlpha();
    EXPECT_EQ(b->m_iAlphaTick, 0);
    EXPECT_EQ(b->m_XRenderDESC.iBlend, 0);
}

} // namespace

// A base whose attacks of motions 10 and 11 reach 300 and 800, listed in the row the other way round (the
// file names a motion as id + 1), and a base with an attack for motion 10 only.
class BoxThreatTest : public BoxTest {
protected:
    void SetUp() override {
        formats::StatRow row = BaseRow(1), single = BaseRow(2);
        row.attacks = {player_test::MakeAttack(12, 0, 800, 5, 10, 100, 60),
                       player_test::MakeAttack(11, 0, 300, 5, 10, 100, 60)};
        single.attacks = {player_test::MakeAttack(11, 0, 300, 5, 10, 100, 60)};
        // The position in this list picks the row: base 541 gets the one with both attacks, base
        // 542 the one with a single attack.
        LoadRows(2, {BaseRow(0), row, single});
    }
};

TEST_F(BoxThreatTest, ABaseKeepsItsThreatFlagsWhileAHostileUnitIsWithinItsSkillReach) {
    CXBox* base = AddBase(541, 0, 1000);
    Frame();
    ASSERT_NE(base->m_pXStatePlayer, nullptr);
    CXPlayer* enemy = AddUnit(1, 9, 3000);
    // It is alive and 100 from the base, so it would raise both flags if its side were not looked
    // at.
    CXPlayer* own = AddUnit(1, 10, 1100);
    own->m_fHP = own->m_fHPMax = 100;
    const struct {
        float x;
        int64_t hp;
        int a, b;
    } cases[] = {
        {3000, 100, 0, 0}, // beyond both reaches; the own unit beside the base is no threat
        {1500, 100, 0, 1}, // within the second skill's reach only
        {800, 100, 1, 1},  // behind the base, within both
        {1100, 0, 0, 0},   // a dead unit is no threat
    };
    // The same base runs through all cases, so the last one also shows that both flags fall back
    // from 1 to 0. The distances are 2000, 500, 200 and 100, against reaches of 300 and 800.
    for (const auto& c : cases) {
        enemy->m_vTransform.x = c.x;
        enemy->m_fHP = c.hp;
        enemy->m_fHPMax = 100;
        base->OnCheck();
        EXPECT_EQ(base->m_bThreatA, c.a) << c.x;
        EXPECT_EQ(base->m_bThreatB, c.b) << c.x;
    }
}

TEST_F(BoxThreatTest, EachFlagLooksAtEveryUnitForItsOwnReach) {
    CXBox* base = AddBase(541, 0, 1000);
    Frame();
    ASSERT_NE(base->m_pXStatePlayer, nullptr);
    // The first hostile unit is within the second skill's reach only; the one after it within both.
    CXPlayer* far = AddUnit(1, 9, 1500);
    CXPlayer* near = AddUnit(1, 9, 1100);
    for (CXPlayer* p : {far, near}) p->m_fHP = p->m_fHPMax = 100;
    // The far unit at distance 500 sets only flag B; flag A needs the scan to go on to the near
    // one at 100.
    base->OnCheck();
    EXPECT_EQ(base->m_bThreatA, 1) << "a unit within the second reach must not end the scan for the first";
    EXPECT_EQ(base->m_bThreatB, 1);
}

TEST_F(BoxThreatTest, ABaseWithoutAnAttackForMotion11NeverSetsFlagB) {
    CXBox* base = AddBase(542, 0, 1000);
    Frame();
    ASSERT_NE(base->m_pXStatePlayer, nullptr);
    // At distance 100 the unit is well inside the reach of 300, so flag B would rise if the base
    // used its one attack for both motions.
    CXPlayer* enemy = AddUnit(1, 9, 1100);
    enemy->m_fHP = enemy->m_fHPMax = 100;
    base->OnCheck();
    EXPECT_EQ(base->m_bThreatA, 1);
    EXPECT_EQ(base->m_bThreatB, 0) << "the first attack is no stand-in for a missing one";
}
