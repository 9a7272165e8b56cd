// First-frame set-up of boxes by kind, the base index tables and the uncalled base helpers.
#include "BoxFixture.h"

#include <algorithm>

using namespace box_test;

namespace {

// Boxes are placed with AddBase or AddBox, one or more frames run their set-up, and the resulting
// fields are compared with fixed numbers. The shared input is m_world together with the per-side
// table it points at, so each test writes the stage, light, offset or level before the frame or
// call that reads it. Loops that place one box per case remove it and run a frame before the next
// case. Some tests skip the frame and call the CXBox helpers directly, which isolates the index
// tables, the model swap and the enemy base's abilities.
class BoxSetupTest : public BoxTest {
protected:
    void SetUp() override {
        LoadRows(2, {BaseRow(0), BaseRow(1), BaseRow(5), BaseRow(6, 10000, 500), BaseRow(8), BaseRow(9)});
        // The world gets a pointer to the fixture's own array, so a test may change an entry after
        // this and the next read sees it.
        m_world.pSideStat = m_sideStat;
    }
    // The stage's per-side stat tables the bases read their level and model from.
    XSideStat m_sideStat[XSideStat::ID_SIDES][XSideStat::ID_STATS] = {};
};

TEST_F(BoxSetupTest, BaseWalkDistanceFollowsTheBattleAreaOffsetAndModelEightNeverWalks) {
    struct Case {
        float fOffset;
        int iType;
        float fDistance, fSpeed;
    };
    // An offset of 500 adds 100 to the 1500 walk, while -100 leaves it at 1500, so a negative
    // offset does not shorten it. Type 549, eight past 541, stays at 0 for distance and speed even
    // with the offset of 500; its neighbour 548 still walks.
    const Case cases[] = {{0, 541, 1500, 7}, {-100, 541, 1500, 7}, {500, 541, 1600, 7}, {500, 549, 0, 0}, {0, 548, 1500, 7}};
    for (const Case& c : cases) {
        m_world.fBattleAreaPosMaxX = c.fOffset;
        // The stage's kind of the side does not choose the model; the base's type does.
        m_sideStat[0][0].iKind = 5;
        CXBox* b = AddBase(c.iType, 0, 1000);
        // The walk values are read only after this frame, because the box's set-up runs in its
        // first frame and not in AddBase.
        Frame();
        EXPECT_FLOAT_EQ(b->m_fMoveDistance, c.fDistance) << c.fOffset << " type " << c.iType;
        EXPECT_FLOAT_EQ(b->m_fSpeedWalk, c.fSpeed) << c.iType;
        EXPECT_EQ(b->m_bBaseActive, 1);
        EXPECT_FLOAT_EQ(b->m_vScale.x, 0.8f);
        EXPECT_FLOAT_EQ(b->m_vCollide.y, 400);
        EXPECT_FLOAT_EQ(b->m_vTransformInit.x, 1000);
        EXPECT_EQ(b->m_iBoxKind, CXBox::ID_TYPE_BOX_BASE); // the actor core reads the kind under its name
        // The old base must be gone before the next case places another one for the same side; the
        // message asks for it and the following frame carries it out.
        b->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

TEST_F(BoxSetupTest, BaseSideAttackWindowsAndTheSceneWords) {
    CXBox* p = AddBase(541, 0, 1000);
    CXBox* e = AddBase(540, 1, 5000);
    Frame();
    EXPECT_EQ(p->m_iSideGroup, 10);
    EXPECT_EQ(e->m_iSideGroup, 9);
    // Only the opposing side's units may strike a base (the attack choice skips a side box otherwise).
    EXPECT_EQ(p->m_iBoxAttackerGroup, 9);
    // The attacker group is the other base's side group: side 10 can be struck by 9, and side 9 by
    // 10.
    EXPECT_EQ(e->m_iBoxAttackerGroup, 10);
    EXPECT_FLOAT_EQ(p->m_XAttackRange[3].fMin, 460);
    EXPECT_FLOAT_EQ(p->m_XAttackRange[3].fMax, 1100);
    // Each base's x position also ends up in the world, under its own side's field.
    EXPECT_FLOAT_EQ(m_world.fPlayerBaseX, 1000);
    EXPECT_FLOAT_EQ(m_world.fEnemyBaseX, 5000);
    // The battle limits lie half the widest body box outside the bases.
    EXPECT_LT(m_world.fAreaLeft, 1000.0f);
    EXPECT_GT(m_world.fAreaRight, 5000.0f);
    EXPECT_EQ(p->m_fHP, p->m_fHPMax);
    EXPECT_GT(p->m_fHP, 0);
}

TEST_F(BoxSetupTest, Type546StartsWeakOnlyInStagesOneAndTwo) {
    int64_t full = 0, fullDP = 0;
    // Stage 3 has to come first: it records the full HP and DP that the cases for stages 1 and 2
    // are measured against.
    for (int64_t stage : {3, 1, 2}) {
        m_world.iStageIndex = stage;
        CXBox* b = AddBase(546, 0, 1000);
        Frame();
        if (stage == 3) {
            full = b->m_fHP;
            fullDP = b->m_fDP;
            // A row with no DP would make the zero checks of the weak stages pass for nothing.
            EXPECT_GT(fullDP, 0);
        } else {
            // The product is formed in double and the cast drops the fraction, so a full HP of
            // 1001 would give 400. The maximum is lowered along with the current HP, which leaves
            // the base weak but undamaged.
            EXPECT_EQ(b->m_fHP, static_cast<int64_t>(static_cast<double>(full) * 0.4)) << stage;
            EXPECT_EQ(b->m_fHPMax, b->m_fHP);
            EXPECT_EQ(b->m_fDP, 0);
            EXPECT_EQ(b->m_fDPMax, 0);
        }
        b->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

TEST_F(BoxSetupTest, EnemyBaseHPFactorAndTwoBasesPerSide) {
    m_world.fEnemyBaseHPFactor = 2;
    // Only one enemy base is added by hand; with two bases per side the frames produce the other
    // one, at z 650 against 550 for the first.
    m_world.iBasesPerSide = 2;
    CXBox* e = AddBase(540, 1, 5000);
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(e->m_vTransform.z, 550);
    auto* second = dynamic_cast<CXBox*>(m_world.pEnemyBases[1].Get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_iType, 541);
    // Odd indices belong to the enemy side, so its bases are 1 and 3.
    EXPECT_EQ(second->m_iBoxIndex, 3);
    EXPECT_EQ(second->m_iSideGroup, 9);
    EXPECT_FLOAT_EQ(second->m_vTransform.z, 650);
    // The enemy's first base doubles what the same row gives the second.
    EXPECT_EQ(e->m_fHP, 2 * second->m_fHP);
}

TEST_F(BoxSetupTest, WeaponBoxGrowsWithTheStage) {
    m_world.iStageIndex = 12;
    CXBox* b = AddBox(504, 2000);
    // HP and AP are given before the frame because the set-up scales what it finds: at stage 12,
    // 100 becomes 160 and 10 becomes 16. That fits a gain of 5 HP and 0.5 AP for each stage.
    b->m_fHP = 100;
    b->m_fAP = 10;
    Frame();
    EXPECT_EQ(b->m_fHP, 160);
    EXPECT_EQ(b->m_fHPMax, 160);
    EXPECT_EQ(b->m_fAP, 16);
    EXPECT_EQ(b->m_fLV, 12);
    EXPECT_FLOAT_EQ(b->m_vTransform.z, 600.299f);
    // The getters work from the current level and return only the gain, not the total: 7 * 5 = 35
    // and 7 * 0.5 = 3.5.
    b->m_fLV = 7;
    EXPECT_FLOAT_EQ(b->GetHP(), 35.0f);
    EXPECT_FLOAT_EQ(b->GetAP(), 3.5f);
}

TEST_F(BoxSetupTest, StageLightTintsMapBoxesBelowOne) {
    struct Case {
        PVRTVec3 light;
        int bNoTint;
        int iBlend;
        float fColour;
    };
    // Full light is held just under one at 0.999 and half light gives 0.8, both with blend 2.
    // Black light and the no-tint flag both end with blend 0 and colour 0, so zero light means no
    // tint and not a black box.
    const Case cases[] = {{{1, 1, 1}, 0, 2, 0.999f},
                          {{0.5f, 0.5f, 0.5f}, 0, 2, 0.8f},
                          {{0, 0, 0}, 0, 0, 0},
                          {{0.5f, 0.5f, 0.5f}, 1, 0, 0}};
    for (const Case& c : cases) {
        m_world.vLight = c.light;
        m_world.bNoTint = c.bNoTint;
        CXBox* b = AddBox(450, 2000);
        Frame();
        EXPECT_EQ(b->m_XRenderDESC.iBlend, c.iBlend);
        EXPECT_FLOAT_EQ(b->m_XRenderDESC.vColor.x, c.fColour);
        // The tint is also kept as the box's initial colour, so both copies have to agree.
        EXPECT_FLOAT_EQ(b->m_vColorInit.y, c.fColour);
        EXPECT_EQ(b->m_bSkipRiderReset, 0);
        b->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

TEST_F(BoxSetupTest, TheFirstBoxOfItsKindLaysOneRowPerBattle) {
    AddBox(567, 100);
    Frame();
    Frame();
    std::vector<CXBox*> row = Made<CXBox>(567);
    // This must stop the test on a wrong count, since the loop below indexes twenty positions.
    ASSERT_EQ(row.size(), 20u);
    std::vector<float> xs;
    for (CXBox* b : row)
        xs.push_back(b->m_vTransform.x);
    // Sorting frees the check from the order in which Made lists the boxes. The row then runs from
    // 100 in steps of 810, up to 100 + 19 * 810 = 15490.
    std::sort(xs.begin(), xs.end());
    for (int i = 0; i < 20; ++i)
        EXPECT_FLOAT_EQ(xs[i], 100 + 810.0f * i);
    // A second box of the kind adds only itself, 20 + 1 = 21, because the row has already been
    // laid.
    AddBox(567, 50);
    Frame();
    Frame();
    EXPECT_EQ(Made<CXBox>(567).size(), 21u);
}

TEST_F(BoxSetupTest, BaseIndexTablesAndTheirEdges) {
    struct Case {
        int iIndex, iSide, iTarget, iShot;
    };
    // Even indices give side 10, target 9 and shot group 11; odd ones give 9, 10 and 12.
    const Case cases[] = {{0, 10, 9, 11}, {1, 9, 10, 12}, {2, 10, 9, 11}, {3, 9, 10, 12}, {5, 9, 10, 12}};
    for (const Case& c : cases) {
        CXBox b;
        b.SetBaseIndex(c.iIndex);
        EXPECT_EQ(b.m_iBoxIndex, c.iIndex);
        EXPECT_EQ(b.m_iSideIndex, c.iIndex);
        EXPECT_EQ(b.m_iSideGroup, c.iSide);
        EXPECT_EQ(b.m_iTargetGroup, c.iTarget);
        EXPECT_EQ(b.m_iHitShootGroup, c.iShot);
        EXPECT_EQ(b.m_iBoxAttackerGroup, c.iTarget);
    }
    CXBox out;
    // Index 6 lies past the table: it is still stored, but no target group is assigned.
    out.SetBaseIndex(6);
    EXPECT_EQ(out.m_iBoxIndex, 6);
    EXPECT_EQ(out.m_iSideGroup, 10);
    EXPECT_EQ(out.m_iTargetGroup, 0);
    // The value 9 differs from the 10 found above, so it shows that SetBaseGroup leaves the side
    // alone for an index outside the table.
    out.m_iSideGroup = 9;
    out.SetBaseGroup();
    EXPECT_EQ(out.m_iSideGroup, 9);
}

TEST_F(BoxSetupTest, ObjectTableScalesOfTheLastEntries) {
    // Entries 31-40 read their scales from the second of the eleven listed (the first is entry 30's).
    const float scales[] = {0.8f, 0.8f, 0.7f, 0.7f, 0.7f, 1.0f, 1.0f, 0.7f, 0.7f, 0.7f, 0.7f, 1.0f};
    for (int i = 30; i <= 41; ++i)
        EXPECT_FLOAT_EQ(CXBox::GetObjectTable(i)[2], scales[i - 30]) << i;
    EXPECT_FLOAT_EQ(CXBox::GetObjectTable(26)[2], 1.2f);
    EXPECT_FLOAT_EQ(CXBox::GetObjectTable(0)[0], 2.0f);
    EXPECT_FLOAT_EQ(CXBox::GetObjectTable(0)[1], 5.0f);
}

TEST_F(BoxSetupTest, ScaledBoxTakesItsTableEntry) {
    CXBox* b = AddBox(509, 2000);
    // The index picks the table entry and must be set before the frame. Starting from a scale of 1
    // makes entry 26's 1.2 visible in the result.
    b->m_iBoxIndex = 26;
    b->m_vScale = PVRTVec3(1, 1, 1);
    Frame();
    EXPECT_FLOAT_EQ(b->m_vScale.x, 1.2f);
}

TEST_F(BoxSetupTest, ResetCreateBaseSwapsThePlayerBaseForTheChosenModel) {
    CXBox* b = AddBase(541, 0, 1000);
    Frame();
    // The side's kind is read at the moment of the call, so it can be changed between calls on the
    // same base. A return of 0 means that nothing was swapped.
    m_sideStat[0][0].iKind = 0; // already a 541
    EXPECT_EQ(b->ResetCreateBase(0), 0);
    m_sideStat[0][0].iKind = 7; // excluded
    EXPECT_EQ(b->ResetCreateBase(0), 0);
    m_sideStat[0][0].iKind = 1;
    EXPECT_EQ(b->ResetCreateBase(1), 1);
    // After a swap the old base is deactivated and the world's player base already refers to the
    // new one, without another frame. Kind 1 maps to type 545, so the type is not simply 541 plus
    // the kind.
    EXPECT_TRUE(b->IsDeactive());
    auto* n = dynamic_cast<CXBox*>(m_world.pPlayerBase.Get());
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->m_iType, 545);
    EXPECT_EQ(n->m_bRecreated, 1);
    EXPECT_EQ(n->m_bColoredAlpha, 1);
    EXPECT_FLOAT_EQ(n->m_vTransform.z, 598);
}

TEST_F(BoxSetupTest, EnemyBaseAbilitiesFromItsLevel) {
    CXBox* b = AddBox(540, 5000);
    // Index 1 makes this the enemy's base, which is why the levels are written to row 1 of the
    // side table.
    b->SetBaseIndex(1);
    for (int stat : {0, 1, 2}) m_sideStat[1][stat].fLV = 10;
    m_world.iStageType = 12;
    b->SetAvilitiesEnemyBase();
    EXPECT_EQ(b->m_fHP, 39200);
    EXPECT_EQ(b->m_fHPMax, 39200);
    EXPECT_EQ(b->m_bDraw, 0);
    EXPECT_EQ(b->m_bEnable, 0);
    EXPECT_EQ(b->m_iUpgradeLimit[2], 1);
    EXPECT_FLOAT_EQ(b->m_fBaseAttackAP[1], 2 * b->m_fBaseAttackAP[0]);
}

TEST_F(BoxSetupTest, IndexedAndRandomFrameKinds) {
    CXBox* a = AddBox(555, 2000);
    a->m_iBoxType = CXBox::ID_TYPE_BOX_INDEXED;
    // The index is what the parameter holds above 2000: 2000 gives 0 and 2003 gives 3.
    a->m_iBoxParam2 = 2000;
    CXBox* b = AddBox(555, 2100);
    b->m_iBoxType = CXBox::ID_TYPE_BOX_INDEXED;
    b->m_iBoxParam2 = 2003;
    Frame();
    EXPECT_EQ(a->m_iBoxIndex, 0);
    EXPECT_EQ(a->GetMotion(), 1);
    EXPECT_EQ(b->m_iBoxIndex, 3);
    EXPECT_EQ(b->GetMotion(), 0);
}

TEST_F(BoxSetupTest, OnlyKind26CountsInGroupSeven) {
    CXBox* b = AddBox(450, 2000);
    EXPECT_EQ(b->IsListCounted(), 0);
    // The kind is looked at on each call, so changing it alters the answer without a frame.
    b->m_iBoxType = 26;
    EXPECT_EQ(b->IsListCounted(), 1);
}

} // namespace

TEST_F(BoxSetupTest, MechanicTakesItsRowsRatesHitValuesAndSpeedCopies) {
    formats::StatRow r = player_test::UnitRow(1, 2000);
    // The four values differ from one another, so a field filled from the wrong column would show.
    r.row.fAG = 12;
    r.row.fUT = 30;
    r.row.fCritical = 7;
    r.row.fSpeed = 3;
    LoadRows(5, {r});
    CXBox* m = AddBox(595, 2000);
    for (int i = 0; i < 3; ++i)
        Frame();
    ASSERT_NE(m->m_pXStatePlayer, nullptr);
    // The frame's low-HP check returns the bonus to the row's value, not to nothing.
    EXPECT_FLOAT_EQ(m->m_fAttackRateAdd, 12);
    EXPECT_FLOAT_EQ(m->m_fUltraRate, 30);
    EXPECT_FLOAT_EQ(m->m_fCritical, 7);
    // With zero HP the threshold checks and the low-HP step below would prove nothing.
    ASSERT_GT(m->m_fHP, 0);
    for (float f : m->m_fHPThreshold)
        EXPECT_FLOAT_EQ(f, 0.8f * static_cast<float>(m->m_fHPMax));
    EXPECT_FLOAT_EQ(m->m_fSpeedWalk, 3);
    EXPECT_FLOAT_EQ(m->m_fSpeedWalkSaved, 3);
    EXPECT_FLOAT_EQ(m->m_fSpeedRunSaved, m->m_fSpeedRun);
    // Below a tenth of its HP the ultra rate lifts the chance bonus.
    m->m_fHP = m->m_fHPMax / 20;
    Frame();
    // One twentieth is 5 percent of the maximum, under the limit of a tenth, so the row's bonus
    // and the ultra rate add up: 12 + 30 = 42.
    EXPECT_FLOAT_EQ(m->m_fAttackRateAdd, 42);
}
