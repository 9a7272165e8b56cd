// The stage dispatcher and the scene's table by mode, the colour and tint codes, the unit bonus rule,
// the kind tables and the small battle helpers of the stage.
#include "shell/UIHostFixture.h"

#include "battle/core/CXPlayer.h"
#include "platform/Log.h"
#include "render/XStatePlayer.h"
#include "stage/StageKinds.h"
#include "stage/StageUnitCodes.h"
#include "stage/XStageCreateInit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// The tests set the three parameters through LoadIn and read the outcome from Scene(), Stage() and
// Params(). A second LoadIn in the same test starts from what the first one left, and the cases
// about kept values depend on that.
class StageDispatchTest : public testing::Test, public shell_test::UIHostFixture {
protected:
    // Loads the battle's table as the scene does; the record count afterwards.
    int LoadIn(int mode, int64_t stageIndex, int stageType = 0) {
        // The parameters go in before the load, because the load picks its table from them.
        Params().m_iGameMode = mode;
        Params().m_iCurrentStage = stageIndex;
        Params().m_iStageType = stageType;
        Scene().SetLoadBattleStage();
        // The count comes back whatever the mode did, so tests of modes without a table look at
        // the scene's pointer instead.
        return Stage().m_iStageCreateCount;
    }
};

TEST_F(StageDispatchTest, CampaignIndexesByTheCallerContract) {
    struct Case {
        int64_t index;
        int stageType;
        int64_t asked; // the index the scene passes on
        int count;
    };
    // Indexes 0 to 399 pass through unchanged. From 400 on the scene asks for 300 + index % 100,
    // so 987 becomes 387. Index -1, and index 55 with stage type 10, both ask for 0 and get stage
    // one's 11 records.
    const Case kCases[] = {
        {0, 0, 0, 11},        {9, 0, 9, 26},    {99, 0, 99, 86},
        {100, 0, 100, 65},    {149, 0, 149, 134},  {150, 0, 150, 103},
        {199, 0, 199, 141},  {200, 0, 200, 131},  {212, 0, 212, 79},
        {259, 0, 259, 167},  {279, 0, 279, 162},  {312, 0, 312, 87},  {339, 0, 339, 164},
        {350, 0, 350, 123},  {359, 0, 359, 168},  {369, 0, 369, 170},
        {-1, 0, 0, 11},       {55, 10, 0, 11},  {399, 0, 399, 193},
        {400, 0, 300, 145},     {987, 0, 387, 128},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(LoadIn(0, c.index, c.stageType), c.count);
        EXPECT_EQ(Scene().m_iStageCreateIndex, c.asked);
        ASSERT_NE(Scene().m_pXStageCreateInit, nullptr);
    }
}

// This calls the dispatcher without the scene's index mapping. Index 400 therefore ends at stage
// one here, while through the scene it becomes 300 and loads 145 records.
TEST_F(StageDispatchTest, DispatcherMapsEveryOtherIndexToStageOneAndStoresTheTable) {
    // -1 and 400 sit just outside 0 to 399; the other two lie far beyond the 32-bit range.
    for (int64_t index : {int64_t{-1}, int64_t{400}, int64_t{1} << 40, INT64_MIN}) {
        SCOPED_TRACE(index);
        Scene().ReleaseStageCreateInit();
        XStageCreateInit* table = Stage().SetStageCreateInit(index);
        EXPECT_EQ(Scene().m_pXStageCreateInit, table);
        // An assertion that stops the test, because table[4] below would be read past the end of a
        // shorter table.
        ASSERT_EQ(Stage().m_iStageCreateCount, 11);
        EXPECT_EQ(table[0].iUnitID, 124);
        // The same -1458 appears as m_fBattleAreaPosMaxX when stage one is loaded through the
        // scene in the battle area test.
        EXPECT_EQ(table[4].iTickStart, -1458);
    }
}

TEST_F(StageDispatchTest, EveryCampaignStageHasItsTable) {
    plat::LogCapture log;
    for (int64_t index : {350, 360, 380, 390, 399}) {
        Scene().ReleaseStageCreateInit();
        ASSERT_NE(Stage().SetStageCreateInit(index), nullptr);
        // A non-null table proves little, since an unknown index also gets one. The floor of 112
        // rules out the 11 records of that fallback.
        EXPECT_GE(Stage().m_iStageCreateCount, 112) << index;
    }
    EXPECT_EQ(log.Count("have no table yet"), 0);
}

TEST_F(StageDispatchTest, EachModeTakesItsTableOrNone) {
    EXPECT_EQ(LoadIn(0, 3), 18); // stage 4
    EXPECT_EQ(LoadIn(3, 4), 13);
    EXPECT_EQ(Scene().m_pXStageCreateInit[0].iUnitID, 122);
    LoadIn(1, 4);
    EXPECT_EQ(Scene().m_pXStageCreateInit, nullptr);
    // Mode 1 has just cleared the pointer. Loading a table again first makes the null below the
    // work of mode 2.
    LoadIn(3, 0);
    LoadIn(2, 0);
    EXPECT_EQ(Scene().m_pXStageCreateInit, nullptr);
    // Other modes keep what the scene holds.
    LoadIn(0, 1);
    XStageCreateInit* kept = Scene().m_pXStageCreateInit;
    LoadIn(5, 7);
    EXPECT_EQ(Scene().m_pXStageCreateInit, kept);
}

TEST_F(StageDispatchTest, BattleAreaComesFromTheTableOrStaysAsSet) {
    // A value set by hand, so that a load which writes nothing can be told from one which writes a
    // limit.
    Params().m_fBattleAreaPosMaxX = -810;
    LoadIn(0, 16); // stage 17 has no battle-area record
    EXPECT_EQ(Params().m_fBattleAreaPosMaxX, -810.0f);
    LoadIn(0, 0);
    EXPECT_EQ(Params().m_fBattleAreaPosMaxX, -1458.0f);
    plat::LogCapture log;
    LoadIn(3, 0);
    EXPECT_EQ(Params().m_fBattleAreaPosMaxX, 0.0f);
    EXPECT_TRUE(log.Contains("XParams->m_fBattleAreaPosMaxX, 0.00"));
}

TEST_F(StageDispatchTest, RainAndEnemyBaseFromTheTable) {
    LoadIn(0, 4); // stage 5: rain from battle frame 2
    EXPECT_EQ(Stage().m_iRainStartFrame, 2);
    EXPECT_EQ(Stage().m_bRainDrops, 1);
    EXPECT_FLOAT_EQ(Stage().m_vBackGndTint.x, 0.8f);
    LoadIn(0, 99); // stage 100: enemy base kind 4, level 10, HP x2
    EXPECT_EQ(CXSystems::GetGames()->m_XBattleWorld.iEnemyBaseKind, 4);
    EXPECT_EQ(Stage().m_iEnemyBaseLV, 10);
    EXPECT_FLOAT_EQ(Stage().m_fEnemyBaseHPRate, 2.0f);
    LoadIn(3, 0); // the Zoruzirazov table: base kind 8, no multiplier outside the campaign
    EXPECT_EQ(CXSystems::GetGames()->m_XBattleWorld.iEnemyBaseKind, 8);
}

TEST_F(StageDispatchTest, BackgroundSetByStageThenByTheTable) {
    plat::LogCapture log;
    LoadIn(0, 21); // stage 22 has no background record: (21 / 30) % 5
    EXPECT_EQ(Scene().m_iBackGndStageID, 0);
    EXPECT_TRUE(log.Contains("m_iBackGndStageID, 0 0"));
    // By the index alone this would be (29 / 30) % 5 = 0, so the 7 shows that the table's record
    // wins over the default.
    LoadIn(0, 29); // stage 30: set 7
    EXPECT_EQ(Scene().m_iBackGndStageID, 7);
    LoadIn(0, 53); // stage 54 has none: (53 / 30) % 5
    EXPECT_EQ(Scene().m_iBackGndStageID, 1);
    LoadIn(3, 0); // the mode's fallback 10, then the table's set 10 % 8
    EXPECT_EQ(Scene().m_iBackGndStageID, 2);
    // The previous load left 2, so this mode has to write the 0 itself.
    LoadIn(6, 0);
    EXPECT_EQ(Scene().m_iBackGndStageID, 0);
}

// Indexes of 400 and more replay stages 301-400 (300 + index % 100) with the direct tables, word for word;
// the default background set still follows the index the player reached.
TEST_F(StageDispatchTest, StagesPast400ReplayTheTablesOf301To400) {
    // Returns a copy, because the next load replaces the scene's table and two tables have to be
    // compared. The length follows the record count, so tables of different sizes differ too.
    auto bytes = [this](int64_t index) {
        LoadIn(0, index);
        const auto* p = reinterpret_cast<const unsigned char*>(Scene().m_pXStageCreateInit);
        return std::vector<unsigned char>(p, p + Stage().m_iStageCreateCount * sizeof(XStageCreateInit));
    };
    // Each pair is an index and a stage number counted from one: 449 gives 300 + 49 = 349, which
    // is stage 350. The pairs cover both ends and the middle of a hundred, and the restart at 500.
    const std::pair<int64_t, int> kCases[] = {{400, 301}, {449, 350}, {450, 351}, {499, 400}, {500, 301}, {599, 400}};
    for (const auto& [index, stage] : kCases) {
        SCOPED_TRACE(index);
        const std::vector<unsigned char> wrapped = bytes(index);
        // Checked before bytes(stage - 1) runs, as that second load overwrites the index.
        EXPECT_EQ(Scene().m_iStageCreateIndex, stage - 1);
        // Two empty copies would compare equal and prove nothing.
        EXPECT_FALSE(wrapped.empty());
        EXPECT_EQ(wrapped, bytes(stage - 1));
    }
    LoadIn(0, 599); // stage 400: the 16200 field in four background sections
    EXPECT_EQ(Params().m_fBattleAreaPosMaxX, 16200);
    EXPECT_EQ(Stage().GetBackGndLengthFactor(Params().m_fBattleAreaPosMaxX), 4);
    LoadIn(0, 405); // stage 306's table has no background row: (405 / 30) % 5, not (305 / 30) % 5
    EXPECT_EQ(Stage().m_iStageCreateCount, 98);
    // 405 / 30 is 13 and 13 % 5 is 3; for 305 the division gives 10, hence the 0 below.
    EXPECT_EQ(Scene().m_iBackGndStageID, 3);
    LoadIn(0, 305);
    EXPECT_EQ(Scene().m_iBackGndStageID, 0);
}

TEST(StageCodes, ColourCodes) {
    XStageColorCode c = DecodeStageColorCode(10002);
    EXPECT_TRUE(c.bCostume);
    EXPECT_EQ(c.iCostumeVariant, 2);
    EXPECT_FALSE(c.bTint);

    // The digits are read one by one: 1, 1 and 9 become tenths of x, y and z, and the last digit
    // gives an alpha one tenth above itself, so 7 means 0.8. The code 19 further down ends in 9
    // and gives 1.0.
    c = DecodeStageColorCode(1197);
    EXPECT_FALSE(c.bCostume);
    ASSERT_TRUE(c.bTint);
    EXPECT_FLOAT_EQ(c.vColour.x, 0.1f);
    EXPECT_FLOAT_EQ(c.vColour.y, 0.1f);
    EXPECT_FLOAT_EQ(c.vColour.z, 0.9f);
    EXPECT_FLOAT_EQ(c.fAlpha, 0.8f);

    // A negative code draws its colour at random. The bounds fit a draw below each digit: 1 leaves
    // only 0, and 9 leaves 0 to 8 tenths. The fixed seed makes the draws repeatable.
    std::srand(7);
    for (int i = 0; i < 50; ++i) {
        c = DecodeStageColorCode(-1197);
        ASSERT_TRUE(c.bTint);
        EXPECT_EQ(c.vColour.x, 0.0f);
        EXPECT_EQ(c.vColour.y, 0.0f);
        EXPECT_GE(c.vColour.z, 0.0f);
        EXPECT_LE(c.vColour.z, 0.8f + 1e-6f);
    }

    c = DecodeStageColorCode(0);
    EXPECT_FALSE(c.bCostume || c.bTint);
    EXPECT_FLOAT_EQ(DecodeStageColorCode(19).fAlpha, 1.0f);

    PVRTVec3 tint;
    // A tint code has three digits and no alpha; 0 means no tint and returns false.
    ASSERT_TRUE(DecodeStageTintCode(777, tint));
    EXPECT_FLOAT_EQ(tint.x, 0.7f);
    EXPECT_FLOAT_EQ(tint.y, 0.7f);
    EXPECT_FLOAT_EQ(tint.z, 0.7f);
    EXPECT_FALSE(DecodeStageTintCode(0, tint));
}

TEST(StageCodes, AColourCodedUnitGetsASecondColourPassInBlendFour) {
    CXPlayer unit;
    // Set to a non-zero value beforehand, so the last check can tell that the colour code left it
    // alone.
    unit.m_iTintMode = 2;
    ApplyStageColorCode(unit, 1197, nullptr);
    EXPECT_EQ(unit.m_iColourBlend, 4);
    EXPECT_FLOAT_EQ(unit.m_vColourPass.x, 0.1f);
    EXPECT_FLOAT_EQ(unit.m_vColourPass.z, 0.9f);
    EXPECT_FLOAT_EQ(unit.m_vColourPass.w, 0.8f);
    EXPECT_EQ(unit.m_iTintMode, 2); // the tinted core pass stays
}

// The unit points at the row beside it, so a copied fixture would still point at the first one's
// row. The row is declared first and thus outlives the unit.
struct BonusFixture {
    BonusFixture() {
        row.fSpeed = 3;
        row.fRun = 6;
        row.vCollide = {100, 200, 50};
        unit.m_pXStatePlayer = &row;
        unit.m_fAir = 100;
    }
    XStatePlayer row{};
    CXPlayer unit;
};

TEST(StageUnitBonus, SizePercentScalesSpeedBoxAndReach) {
    BonusFixture big;
    EXPECT_FLOAT_EQ(ApplyStageUnitBonus(big.unit, PVRTVec3(0, 50, 0), nullptr), 1.5f);
    EXPECT_FLOAT_EQ(big.unit.m_fAPRate, 0.5f);
    EXPECT_FLOAT_EQ(big.unit.m_fSizeAdd, 0.5f);
    // The 0.5 is 50 / 100. The further 2.5 equals 50 / 20 and is absent for the size of 10 in the
    // next test.
    EXPECT_FLOAT_EQ(big.unit.m_fHPRate, 0.5f + 2.5f);
    EXPECT_FLOAT_EQ(big.unit.m_fSizeScale, 1.5f);
    // A bigger unit walks slower: 3 / 1.5 = 2, and its run is 6 / 1.5 = 4. The collision box is
    // multiplied instead, 100 to 150.
    EXPECT_FLOAT_EQ(big.unit.m_fSpeedWalk, 2.0f);
    EXPECT_FLOAT_EQ(big.unit.m_fSpeedRun, 4.0f);
    EXPECT_FLOAT_EQ(big.unit.m_vCollide.x, 150.0f);
    EXPECT_FLOAT_EQ(big.unit.m_vCollide.y, 300.0f);
    EXPECT_FLOAT_EQ(big.unit.m_fAttackRangeScale, 1.5f);
    EXPECT_FLOAT_EQ(big.unit.m_fAir, 100.0f);

    BonusFixture small;
    // The returned 0.4 scales the box and the air value, both 100 to 40. The size scale stops at
    // 0.5 and the walk speed follows that, 3 / 0.5 = 6. The reach of 0.32 is 0.4 times 0.8.
    EXPECT_FLOAT_EQ(ApplyStageUnitBonus(small.unit, PVRTVec3(0, -60, 0), nullptr), 0.4f);
    EXPECT_FLOAT_EQ(small.unit.m_fSizeScale, 0.5f);
    EXPECT_FLOAT_EQ(small.unit.m_fSpeedWalk, 6.0f);
    EXPECT_FLOAT_EQ(small.unit.m_fAttackRangeScale, 0.32f);
    EXPECT_FLOAT_EQ(small.unit.m_fAir, 40.0f);
    EXPECT_FLOAT_EQ(small.unit.m_vCollide.x, 40.0f);
}

TEST(StageUnitBonus, NegativeLevelAndOncePerUnit) {
    BonusFixture f;
    ApplyStageUnitBonus(f.unit, PVRTVec3(-5, 10, 0), nullptr);
    EXPECT_EQ(f.unit.m_fLV, -5);
    // A tenth from the negative level rule, a tenth more from the size percent.
    EXPECT_FLOAT_EQ(f.unit.m_fHPRate, 0.2f);
    EXPECT_FLOAT_EQ(f.unit.m_fAPRate, 0.2f);
    EXPECT_EQ(f.unit.m_vStageParams.x, -5.0f);
    // The unit already has its bonus, so the second call returns the neutral 1.0 and ignores level
    // 60.
    EXPECT_FLOAT_EQ(ApplyStageUnitBonus(f.unit, PVRTVec3(60, 0, 0), nullptr), 1.0f);
    EXPECT_EQ(f.unit.m_fLV, -5);

    BonusFixture level;
    ApplyStageUnitBonus(level.unit, PVRTVec3(60, 0, 0), nullptr);
    EXPECT_EQ(level.unit.m_fLV, 60);
    EXPECT_FLOAT_EQ(level.unit.m_fHPRate, 0.6f + 3.0f);

    // All zeros count as no bonus, so the unit is not marked.
    BonusFixture none;
    ApplyStageUnitBonus(none.unit, PVRTVec3(0, 0, 0), nullptr);
    EXPECT_EQ(none.unit.m_bKeepParams, 0);
}

TEST(StageKinds, KindTables) {
    const XStageEventKind* wave = FindStageEventKind(3);
    // Kinds without an entry return null, as kind 1 does below, so the pointer is checked before
    // use.
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->iSide, 1);
    EXPECT_TRUE(wave->vCopy.Contains(16));
    EXPECT_EQ(FindStageEventKind(16)->iSide, 0);
    EXPECT_FALSE(FindStageEventKind(16)->vCopy.Contains(11));
    EXPECT_FALSE(FindStageEventKind(73)->vCopy.Contains(14));
    for (int kind : {13, 14, 17, 21, 22}) EXPECT_EQ(FindStageEventKind(kind)->iSide, -1) << kind;
    EXPECT_EQ(FindStageEventKind(34)->iSide, -1) << "a set-up kind makes no button";
    EXPECT_EQ(FindStageEventKind(1), nullptr);

    EXPECT_EQ(FindStageStartKind(43)->ePos, ID_STARTPOS_ENEMY_BASE);
    EXPECT_EQ(FindStageStartKind(62)->iPatternValue, 56);
    // Kind 46 has no start entry, yet it has a product side below: the two lookups cover different
    // kinds.
    EXPECT_EQ(FindStageStartKind(46), nullptr);
    EXPECT_FALSE(IsStageProducerKind(41));
    EXPECT_TRUE(IsStageProducerKind(59));
    EXPECT_EQ(GetStageProductSide(47), 1);
    EXPECT_EQ(GetStageProductSide(46), 0);
    EXPECT_FALSE(GetStageProducerCopiedWords(0).Contains(5));
    EXPECT_TRUE(GetStageProducerCopiedWords(0).Contains(10));
    EXPECT_TRUE(GetStageProducerCopiedWords(70).Contains(7));
    EXPECT_FALSE(GetStageProducerCopiedWords(70).Contains(8));
}

TEST(StageKinds, ProducerRoundsOfStartUnitKinds) {
    XStageCreateInit r;
    r.iKind = 59;
    r.vStep.z = 1;
    EXPECT_EQ(GetStageProducerRounds(r), 0); // the start unit was the only round
    // Zero means unlimited, so the round taken off for the start unit must not apply to it.
    r.vStep.z = 0;
    EXPECT_EQ(GetStageProducerRounds(r), ID_STAGEROUNDS_UNLIMITED);
    // Kind 51 has no round taken off, so its 1 stays 1.
    r.iKind = 51;
    r.vStep.z = 1;
    EXPECT_EQ(GetStageProducerRounds(r), 1);
    r.iTickEnd = -3;
    EXPECT_TRUE(IsStageProducerDormant(r));
}

TEST_F(StageDispatchTest, IncomeBonusByCampaignProgress) {
    const std::pair<int64_t, float> kCases[] = {{0, 4}, {4, 3}, {12, 1}, {13, 0}, {-1, 0}, {1000, 0}};
    for (auto [progress, bonus] : kCases) {
        Game().fStage[Params().m_iCampaignSlot] = progress;
        // The bonus is added to the value passed in, so it starts again from 1 on each pass.
        float level = 1;
        Stage().SetStageBattleGAS(level);
        EXPECT_EQ(level, 1 + bonus) << progress;
    }
    Params().m_iGameMode = 1;
    // Progress 0 earns the largest bonus in the campaign, so an unchanged level shows that mode 1
    // gives none.
    Game().fStage[Params().m_iCampaignSlot] = 0;
    float level = 1;
    Stage().SetStageBattleGAS(level);
    EXPECT_EQ(level, 1.0f);
}

TEST(StageHelpers, KillRewardAndRandomItem) {
    // With 0 the reward is a fortieth of 1000, which is 25; the 10 raises it to 35.
    EXPECT_NEAR(CXGameUIStage::GetEarnBattleGAS(1000, 10), 35.0f, 1e-3f);
    EXPECT_NEAR(CXGameUIStage::GetEarnBattleGAS(1000, 0), 25.0f, 1e-3f);
    std::srand(3);
    // The draw must not return the item passed in. The loop checks that each result is one of the
    // five others, not that all five turn up.
    for (int i = 0; i < 40; ++i) {
        const int item = CXGameUIStage::GetPVPRandomItemID(655);
        EXPECT_NE(item, 655);
        EXPECT_TRUE(item == 654 || item == 658 || item == 660 || item == 659 || item == 665) << item;
    }
}

} // namespace
