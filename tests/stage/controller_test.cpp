// The stage controller's battle life: side tables by mode, the first frame, the end counters shared with
// the world, the clear settlement, the mode-5 end and the go sign; every frame runs update and draw.
#include "shell/UIHostFixture.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "shell/RecordBytes.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIOBattleShip.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives a stage controller frame by frame and checks its side tables, its end counters and the
// state it shares with the battle world. A controller reads the parameter block and the saves as
// it is built, so tests fill those in before NewStage() and build another controller for another
// setup. Frame() then runs one update and one draw, and the counters advance by such frames. End
// state goes both ways between controller and world, and the world keeps its last values when the
// controller is destroyed.
class StageControllerTest : public testing::Test, public shell_test::UIHostFixture {
protected:
    StageControllerTest() {
        CXGames* games = CXSystems::GetGames();
        // AddUnit reaches the object manager through Manager(), so its slot has to exist before a
        // test adds a unit.
        games->Create(CXGames::SLOT_CAMERA);
        games->Create(CXGames::SLOT_OBJMANAGER);
    }

    XBattleWorld& World() { return CXSystems::GetGames()->m_XBattleWorld; }
    CXObjManager& Manager() { return *CXGames::GetObjManager(); }

    // A fresh controller reads the parameter block as a new battle view would.
    std::unique_ptr<CXGameUIStage> NewStage() { return std::make_unique<CXGameUIStage>(); }

    static void Frame(CXGameUIStage& s) {
        s.OnTransform();
        s.OnRender2D();
    }

    CXPlayer* AddUnit(int group) {
        auto* p = new CXPlayer();
        p->m_iType = group == 10 ? 1 : 106;
        p->m_iGroup = group;
        p->m_fHP = 100;
        // The add message only queues the unit; running the add list straight away puts it in the
        // manager before the next frame. The tests use the returned pointer but don't delete it.
        Manager().OBM_SendAddObjMsg(p);
        Manager().OBM_ListAddProc();
        return p;
    }
};

// The factor is 0.04 per stage, halved below stage 29: 28 gives 1.12 / 2 = 0.56 and 29 gives 1.16.
// The side table takes the whole part, so these become levels 0 and 1.
TEST_F(StageControllerTest, EnemyLevelFactorIsHalvedBelow29) {
    struct Case {
        int64_t L;
        float f;
        int64_t level;
    } cases[] = {{0, 0, 0}, {28, 0.56f, 0}, {29, 1.16f, 1}, {100, 4.0f, 4}};
    for (const Case& c : cases) {
        Params().m_iGameMode = ID_BATTLEMODE_CAMPAIGN;
        Params().m_iCurrentStage = c.L;
        auto s = NewStage();
        EXPECT_FLOAT_EQ(s->m_fEnemyBaseLevel, c.f) << c.L;
        EXPECT_EQ(s->m_XSideStat[1][13].fLV, c.level) << c.L;
        EXPECT_EQ(s->m_XSideStat[1][14].fLV, 0) << "stat 14 is not an enemy level";
        EXPECT_EQ(s->m_XSideStat[1][0].iKind, 5);
    }
}

TEST_F(StageControllerTest, LevelSourceAndOpponentTablesByMode) {
    // Each side gets its own numbers, so a table copied to the wrong side shows up: side 4 must
    // read 40, and side 1 level 10 and kind 21.
    for (int k = 1; k <= 5; ++k) {
        Params().m_XGameBaseLV[k][3].iLV = 10 * k;
        Params().m_XGameBaseLV[k][0].iFamily = 20 + k;
    }
    // Three different sources show which one a mode reads at 0.04 per level: stage 50 gives 2,
    // wave level 100 gives 4 and the third, 200, gives 8. In modes without opponent tables, side 1
    // takes the whole part of that factor as its level.
    Params().m_iCurrentStage = 50;
    Params().m_iWaveLV = 100;
    Params().m_iWaveZoruzirazovLV = 200;
    struct Case {
        int mode;
        float factor;
        bool opponents;
    } cases[] = {{ID_BATTLEMODE_PVP, 2.0f, true},  {ID_BATTLEMODE_ZORUZIRAZOV, 8.0f, false},
                 {ID_BATTLEMODE_WAVE, 4.0f, false}, {ID_BATTLEMODE_COMBAT, 2.0f, true},
                 {ID_BATTLEMODE_SHOWDOWN, 2.0f, false}};
    for (const Case& c : cases) {
        Params().m_iGameMode = c.mode;
        auto s = NewStage();
        EXPECT_FLOAT_EQ(s->m_fEnemyBaseLevel, c.factor) << c.mode;
        EXPECT_EQ(s->m_XSideStat[4][3].fLV, c.opponents ? 40 : 0) << c.mode;
        EXPECT_EQ(s->m_XSideStat[1][0].iKind, c.opponents ? 21 : 5) << c.mode;
        EXPECT_EQ(s->m_XSideStat[1][3].fLV, c.opponents ? 10 : static_cast<int64_t>(c.factor)) << c.mode;
        EXPECT_EQ(Params().m_bSideStatSet, 1);
    }
}

// Stage 100 gives side 1 the level 100 * 0.04 = 4, while the opponent tables hold 7, so the number
// tells where a side's level came from. Types 3, 4, 5 and 12 copy side 1 over sides 3 and 5. Type
// 10 leaves those at 7, and side 2 keeps 7 in every case.
TEST_F(StageControllerTest, SpecialStageTypesKeepSide1AndCopyItToSides3And5) {
    for (int k = 1; k <= 5; ++k) Params().m_XGameBaseLV[k][2].iLV = 7;
    Params().m_XGameBaseLV[1][0].iFamily = 9;
    Params().m_iGameMode = ID_BATTLEMODE_CAMPAIGN;
    Params().m_iCurrentStage = 100;
    for (int type : {3, 4, 5, 12, 10}) {
        Params().m_iStageType = type;
        auto s = NewStage();
        EXPECT_EQ(s->m_iStageTypeSaved, type);
        EXPECT_EQ(Params().m_XGameBaseLV[1][0].iFamily, 0) << "the first opponent kind is cleared";
        EXPECT_EQ(s->m_XSideStat[1][2].fLV, 4) << type;
        const int64_t copied = type == 10 ? 7 : 4;
        EXPECT_EQ(s->m_XSideStat[3][2].fLV, copied) << type;
        EXPECT_EQ(s->m_XSideStat[5][2].fLV, copied) << type;
        EXPECT_EQ(s->m_XSideStat[2][2].fLV, 7) << type;
    }
}

// The camera reads the saved stage type and the death handling the quest's two unit types through the
// world; each is the stage's own word, and the world keeps the last value once the stage is gone.
TEST_F(StageControllerTest, WorldReadsTheSavedStageTypeAndTheQuestUnitTypesOfTheStage) {
    Params().m_iGameMode = ID_BATTLEMODE_CAMPAIGN;
    Params().m_iStageType = 12;
    auto s = NewStage();
    EXPECT_EQ(World().iStageTypeSaved, 12);
    CXPlayer* boss = AddUnit(9);
    // One unit serves for both roles, with its type changed between the calls. The boss ID must
    // still read 150 after the unit has become 160, so the type is taken at the time of the call
    // and not looked up through the unit later.
    boss->m_iType = 150;
    s->SetStageQuestBossBattleID(boss);
    boss->m_iType = 160;
    s->SetStageQuestBaseForwardID(boss);
    EXPECT_EQ(World().iBossTypeID, 150);
    EXPECT_EQ(World().iBaseForwardTypeID, 160);
    s->m_XStageQuest.iBossTypeID = 0;
    EXPECT_EQ(World().iBossTypeID, 0);
    s.reset();
    EXPECT_EQ(World().iStageTypeSaved, 12);
    EXPECT_EQ(World().iBaseForwardTypeID, 160);
}

// Most stats take the saved unit level at their own index, so stat 3 reads 4. Stats 0, 1, 2, 8, 10
// and 14 come from words 0, 5, 7, 9, 11 and 15 of the selected ship's record instead. A float
// holds whole numbers exactly up to 2^24, so 2^24 + 1 comes back as 2^24.
TEST_F(StageControllerTest, PlayerLevelsFromTheSavesPassThroughAFloat) {
    for (int i = 0; i < 14; ++i) Game().XUnitsB[i].fUnitLV = i + 1;
    Game().XUnitsB[4].fUnitLV = (int64_t(1) << 24) + 1;
    CXFileIOBattleShip& ships = *IO().m_pXFileIOBattleShip->m_pClass;
    ships.iBattleShip = 3;
    for (int word : {0, 5, 7, 9, 11, 15}) record::Set64(ships.m_XBattleShips[3], 8 * size_t(word), 100 + word);
    auto s = NewStage();
    const XSideStat* side = s->m_XSideStat[0];
    EXPECT_EQ(side[0].iKind, 3);
    EXPECT_EQ(side[3].fLV, 4);
    EXPECT_EQ(side[4].fLV, int64_t(1) << 24) << "the low digit is lost in the float";
    EXPECT_EQ(side[13].fLV, 14);
    EXPECT_EQ(side[0].fLV, 100);
    EXPECT_EQ(side[1].fLV, 105);
    EXPECT_EQ(side[2].fLV, 107);
    EXPECT_EQ(side[8].fLV, 109);
    EXPECT_EQ(side[10].fLV, 111);
    EXPECT_EQ(side[14].fLV, 115);
}

// The limit starts at 300, grows by 0.7575 per stage and stops at 700: stage 100 gives 375.75 and
// stage 528 gives 699.96, while stage 529 would give 700.72 and is held.
TEST_F(StageControllerTest, FirstFrameSetsTheGemLimitAndTheAreaBounds) {
    struct Case {
        int64_t S;
        float limit;
    } cases[] = {{0, 300}, {100, 375.75f}, {528, 699.96f}, {529, 700}};
    Params().m_iGameMode = ID_BATTLEMODE_CAMPAIGN;
    for (const Case& c : cases) {
        Params().m_iCurrentStage = c.S;
        auto s = NewStage();
        Frame(*s);
        EXPECT_NEAR(s->m_fBattleGemsLimit, c.limit, 0.01f) << c.S;
        EXPECT_EQ(s->m_iStageIndex, c.S);
        // Only the first frame sets it.
        Params().m_iCurrentStage = 0;
        Frame(*s);
        EXPECT_NEAR(s->m_fBattleGemsLimit, c.limit, 0.01f);
    }
    // With two bases per side and the first slot empty, the left bound comes from the second base:
    // its x of 1000 less its collision extent of 120 is 880. The right bound must stay at 5020, as
    // no enemy base is there to move it.
    World().iBasesPerSide = 2;
    CXPlayer* second = AddUnit(7);
    second->m_vTransform.x = 1000;
    second->m_vCollide.x = 120;
    World().pPlayerBases[1] = second;
    World().fAreaLeft = 400;
    World().fAreaRight = 5020;
    auto s = NewStage();
    Frame(*s);
    EXPECT_FLOAT_EQ(World().fAreaLeft, 880) << "the first non-empty slot of two";
    EXPECT_FLOAT_EQ(World().fAreaRight, 5020) << "no enemy base: the bound stays";
}

// The world's end words and the controller's frame counters are one state: a write on either side
// is seen on the other, and a unit's own IsGameStageEnd() follows it too. A change that gives one
// side its own copy would break the link with the base release, which writes to the world.
TEST_F(StageControllerTest, WorldAndStageShareOneEndState) {
    auto s = NewStage();
    EXPECT_EQ(World().iGameOver, 0);
    World().iGameOver = 1; // what the base release writes
    EXPECT_EQ(s->m_iGameOverFrame, 1);
    EXPECT_EQ(s->IsGameStageEnd(), 1);
    s->m_iStageClearFrame = 4;
    EXPECT_EQ(World().iStageClear, 4);
    CXPlayer* unit = AddUnit(10);
    EXPECT_EQ(unit->IsGameStageEnd(), 1);
    s.reset();
    EXPECT_EQ(World().iGameOver, 1) << "the last value stays for objects released after the stage";
}

TEST_F(StageControllerTest, AWonBattleIsSettledOnceOnThe91stClearFrame) {
    Params().m_iGameMode = ID_BATTLEMODE_CAMPAIGN;
    auto s = NewStage();
    World().iBattleFrame = 777;
    Frame(*s);
    World().iStageClear = 1;
    int settledAt = 0;
    for (int f = 1; f <= 200; ++f) {
        // The battle frame changes on every pass, so the value recorded for the clear shows when
        // it was taken: 1001 belongs to the first clear frame, not to the 777 from before or to
        // the settlement.
        World().iBattleFrame = 1000 + f;
        const int before = s->m_bGameResultSet;
        Frame(*s);
        // Notes the counter only on the frame where the flag goes from 0 to 1. The counter starts
        // at 1, so 91 is reached after 90 frames.
        if (!before && s->m_bGameResultSet) settledAt = s->m_iStageClearFrame;
    }
    EXPECT_EQ(settledAt, 91);
    EXPECT_EQ(s->m_iStageClearFrame, 91) << "the counter stops once the result is settled";
    EXPECT_EQ(s->m_iStageClearBattleFrame, 1001);
    EXPECT_GT(s->m_iGameResultFrame, 100) << "the result-screen counter runs on";
}

// Both bases falling in one frame, the player's first, leave the game over set and the clear not (the
// release itself: box_release_test's GameOverWhenThePlayerLosesItsBaseAndNoClearAfterIt); the
// controller then runs the game-over screen alone.
TEST_F(StageControllerTest, BothBasesFallingInOneFrameTheFirstReleaseDecides) {
    auto s = NewStage();
    World().iGameOver = 1;
    for (int f = 0; f < 100; ++f) Frame(*s);
    EXPECT_EQ(s->m_iStageClearFrame, 0);
    EXPECT_EQ(s->m_bGameResultSet, 0);
    EXPECT_EQ(s->m_iGameOverFrame, 101) << "the game-over screen counts on from 1";
}

TEST_F(StageControllerTest, CombatEndDecidesEvery90FramesOnceBothBudgetsAreSpent) {
    Params().m_iGameMode = ID_BATTLEMODE_COMBAT;
    World().iBattleFrame = 30;
    // One side's remaining budget is enough to hold the check counter at 0 for all 200 frames.
    World().fCombatBudget[1] = 5;
    auto s = NewStage();
    for (int f = 0; f < 200; ++f) Frame(*s);
    EXPECT_EQ(s->m_iCombatCheckFrame, 0) << "a budget left: no check";

    World().fCombatBudget[1] = 0;
    AddUnit(9);
    CXPlayer* player = AddUnit(10);
    for (int f = 0; f < 89; ++f) Frame(*s);
    EXPECT_EQ(s->m_iCombatCheckFrame, 89);
    Frame(*s);
    EXPECT_EQ(s->m_iCombatCheckFrame, 0) << "units on both sides: the count restarts";
    EXPECT_EQ(s->IsGameStageEnd(), 0);

    // The unit is still in the manager, but at 0 HP it no longer counts for its side. The counter
    // has just restarted, so the game over comes another full 90 frames later and not at once.
    player->m_fHP = 0;
    for (int f = 0; f < 89; ++f) Frame(*s);
    EXPECT_EQ(s->m_iGameOverFrame, 0);
    Frame(*s);
    EXPECT_EQ(s->m_iGameOverFrame, 1);
    EXPECT_EQ(s->m_iCombatGameOverFrame, 1);
}

TEST_F(StageControllerTest, CombatEndWithBothSidesEmptyGoesToTheEqualOrRicherPlayer) {
    Params().m_iGameMode = ID_BATTLEMODE_COMBAT;
    World().iBattleFrame = 30;
    for (float enemy : {100.0f, 101.0f}) {
        World().m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT] = 100;
        World().m_XBattleGAS[1][XBattleWorld::GAS_AMOUNT] = enemy;
        // The parameter block outlives the controller, so the 1 left by the equal case has to be
        // cleared before the richer enemy is tried.
        Params().m_iReturnCombatEnd = 0;
        // The first case leaves a clear behind in the world, yet the second expects none, so a new
        // controller must start its end counters at 0.
        auto s = NewStage();
        for (int f = 0; f < 90; ++f) Frame(*s);
        EXPECT_EQ(s->m_iStageClearFrame != 0, enemy == 100) << enemy;
        EXPECT_EQ(s->m_iGameOverFrame, enemy == 100 ? 0 : 1) << enemy;
        EXPECT_EQ(Params().m_iReturnCombatEnd, enemy == 100 ? 1 : 0);
    }
}

// The sign shows for 15 counts and hides for 15, beginning hidden: 15 to 29, 45 to 59, 75 to 89,
// 105 to 119 and 135 to 149, which makes 75 frames. From 150 on it stays hidden while the counter
// runs out and returns to 0. The loop's limit of 260 ends the test if the counter doesn't stop.
TEST_F(StageControllerTest, GoSignBlinksFiveTimesThenTheCounterRunsOutAt240) {
    auto s = NewStage();
    Frame(*s);
    s->m_iAreaGoFrame = 1;
    std::vector<int> shown;
    for (int f = 0; f < 260 && s->m_iAreaGoFrame != 0; ++f) {
        if (s->IsAreaGoMessageShown()) shown.push_back(s->m_iAreaGoFrame);
        Frame(*s);
    }
    ASSERT_EQ(shown.size(), 75u);
    EXPECT_EQ(shown.front(), 15);
    EXPECT_EQ(shown[14], 29);
    EXPECT_EQ(shown[15], 45);
    EXPECT_EQ(shown.back(), 149);
    EXPECT_EQ(s->m_iAreaGoFrame, 0);
    EXPECT_EQ(s->IsCameraAreaMax(), 0);
}

} // namespace
