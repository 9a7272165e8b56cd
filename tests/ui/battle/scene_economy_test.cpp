// The side economy: income by mode and side, boosts, cooling, the mode-3 and front-line enemy levels,
// the mode-5 pool, base levels, the deck-size bonus, prices and the stage time limits.
#include "SceneFixture.h"

#include "ui/battle/CXGameUIBattleCreateButton.h"

#include <algorithm>

using scene_test::SceneTest;

namespace {

class EconomyTest : public SceneTest {
protected:
    EconomyTest() {
        Base(0);
        Base(1);
        CXGameUIScene& s = Scene();
        s.m_bBattleReady = 1;
        s.m_bUISlide = 0;
        Script().ResetIntro(); // the battle's opening has finished: the sides are released
        for (int side = 0; side < 2; ++side) {
            s.m_XBattleGAS[side].m_fGASMax = 200;
            s.m_XBattleGAS[side].m_fGASRate = 0.2f;
        }
    }
    float Income(int side) {
        const float before = Scene().m_XBattleGAS[side].m_fGAS;
        Scene().OnCheckBattleGAS(side);
        return Scene().m_XBattleGAS[side].m_fGAS - before;
    }
    void MineralLevel(int side, int64_t level) { Stage().m_XSideStat[side][5].fLV = level; }
    int64_t EnemyBaseLV() { return Stage().m_XSideStat[1][0].fLV; }
    // Buttons owned by the test (the unit lists do not own them).
    CXGameUIBattleCreateButton* Button(int type, int side) {
        m_buttons.push_back(std::make_unique<CXGameUIBattleCreateButton>());
        m_buttons.back()->m_iType = type;
        m_buttons.back()->m_iTypeBase = side;
        return m_buttons.back().get();
    }
    // The lists give back the test's own buttons; the ones a scene frame made stay for the scene to free.
    ~EconomyTest() override {
        CXGameUIScene& s = Scene();
        for (auto* list : {&s.m_vBattleUnitPlayer, &s.m_vBattleUnitEnemy, &s.m_vBattleCreateButton, &s.m_vBattleCreateEnemy})
            std::erase_if(*list, [this](const CXGameUIBattleCreateButton* b) {
                return std::any_of(m_buttons.begin(), m_buttons.end(), [b](const auto& own) { return own.get() == b; });
            });
    }
    std::vector<std::unique_ptr<CXGameUIBattleCreateButton>> m_buttons;
};

struct IncomeRow {
    int mode, side;
    int64_t level, progress;
    float expected;
};

TEST_F(EconomyTest, IncomeByModeSideLevelAndProgress) {
    const IncomeRow rows[] = {
        {1, 0, 0, 0, 0.2f},   // outside the campaign: the rate alone
        {1, 0, 10, 0, 0.6f},  // + 10 x 0.04
        {0, 0, 0, 0, 0.36f},  // campaign progress 0 counts 4 levels more
        {0, 0, 0, 13, 0.2f},  // no beginner bonus past progress 12
        {0, 1, 10, 0, 0.24f}, // enemy, campaign: factor 0.02
        {1, 1, 10, 0, 0.6f},  // enemy elsewhere: factor 0.2
    };
    for (const IncomeRow& r : rows) {
        Params().m_iGameMode = r.mode;
        Game().fStage[0] = r.progress;
        MineralLevel(r.side, r.level);
        Scene().m_XBattleGAS[r.side].m_fGAS = 0;
        EXPECT_FLOAT_EQ(Income(r.side), r.expected) << "mode " << r.mode << " side " << r.side << " level " << r.level;
    }
}

TEST_F(EconomyTest, BoostsCoolingAndTheClamp) {
    Params().m_iGameMode = 1;
    XBattleGAS& g = Scene().m_XBattleGAS[0];
    Scene().m_iBoostPlayer = Scene().m_iBoostPlayer2 = 1;
    EXPECT_FLOAT_EQ(Income(0), 0.2f * 1.0201f);
    Scene().m_iBoostPlayer = Scene().m_iBoostPlayer2 = 0;
    g.m_fGAS = 0;
    g.m_iCoolingTick = 5;
    EXPECT_FLOAT_EQ(Income(0), 0.2f + 4.0f);
    g.m_iCoolingTick = 0;
    g.m_fGAS = 200;
    EXPECT_FLOAT_EQ(Income(0), 0);
    g.m_fGAS = -30; // after a spend: 0 at the next step
    Scene().OnCheckBattleGAS(0);
    EXPECT_FLOAT_EQ(g.m_fGAS, 0);
    // Stopped: no income, the clamp still runs.
    g.m_fGAS = -5;
    g.m_bGASStop = 1;
    Scene().OnCheckBattleGAS(0);
    EXPECT_FLOAT_EQ(g.m_fGAS, 0);
}

TEST_F(EconomyTest, NothingFlowsWithoutALiveBaseOrBeforeTheBattleIsReady) {
    Params().m_iGameMode = 1;
    Scene().m_bBattleReady = 0;
    EXPECT_FLOAT_EQ(Income(0), 0);
    Scene().m_bBattleReady = 1;
    Script().m_bIntro[1] = 1;
    EXPECT_FLOAT_EQ(Income(0), 0);
    Script().m_bIntro[1] = 0;
    m_bases[0]->m_fHP = 0;
    Scene().m_XBattleGAS[0].m_fGAS = -3; // not clamped in that frame
    EXPECT_FLOAT_EQ(Income(0), 0);
    EXPECT_FLOAT_EQ(Scene().m_XBattleGAS[0].m_fGAS, -3);
    Stage().m_iGameOverFrame = 1;
    EXPECT_FLOAT_EQ(Income(1), 0);
}

TEST_F(EconomyTest, ZoruzirazovEnemyLevelPeriodsDoublingAndCap) {
    Params().m_iGameMode = 3;
    Params().m_iWaveZoruzirazovLV = 10;
    CXGameUIScene& s = Scene();
    s.m_iTick = 299;
    s.OnCheckBattleGAS(1);
    EXPECT_EQ(Params().m_iWaveZoruzirazovLV, 10);
    EXPECT_EQ(EnemyBaseLV(), 10);
    s.m_iTick = 300;
    s.OnCheckBattleGAS(1);
    EXPECT_EQ(Params().m_iWaveZoruzirazovLV, 11);
    // Strong: side 0 at its unit limit; every 30 frames, the level passed doubled.
    s.m_XBattleGAS[0].m_iUnitMax = 10;
    s.m_XBattleGAS[0].iUnitTotal = 10;
    s.m_iTick = 330;
    s.OnCheckBattleGAS(1);
    EXPECT_EQ(Params().m_iWaveZoruzirazovLV, 12);
    EXPECT_EQ(EnemyBaseLV(), 24);
    Params().m_iWaveZoruzirazovLV = 600000;
    s.m_iTick = 331;
    s.OnCheckBattleGAS(1);
    EXPECT_EQ(EnemyBaseLV(), 900000);
}

// A campaign front line holds the enemy base at the level the battle's set-up gave it (stage index 40:
// 40 x 0.04 = 1.6, so level 1), doubled while the player is strong (3.2: level 3).
TEST_F(EconomyTest, CampaignFrontLineHoldsTheEnemyBaseAtTheStagesLevel) {
    Params().m_iGameMode = 0;
    Params().m_iCurrentStage = 40;
    Stage().OnSetInit();
    ASSERT_EQ(EnemyBaseLV(), 1);
    Scene().m_iTick = 5;
    Scene().OnCheckBattleGAS(1);
    EXPECT_EQ(EnemyBaseLV(), 1) << "no front line: the step leaves the level";
    World().fFrontLine = 2500;
    Scene().OnCheckBattleGAS(1);
    EXPECT_EQ(EnemyBaseLV(), 1);
    Scene().m_XBattleGAS[0].m_iUnitMax = 10;
    Scene().m_XBattleGAS[0].m_bUnitAdvance = 1;
    Scene().OnCheckBattleGAS(1);
    EXPECT_EQ(EnemyBaseLV(), 3);
    Scene().m_XBattleGAS[0].m_bUnitAdvance = 0;
    Scene().OnCheckBattleGAS(1);
    EXPECT_EQ(EnemyBaseLV(), 1) << "the player no longer strong";
}

// The side's advance word is the one the world's frame leaves, not the front-passed flag kept for the battle.
TEST_F(EconomyTest, TheSideTakesTheAdvanceWordOfTheWorldsFrame) {
    World().bFrontPassed = 1;
    Frame();
    EXPECT_EQ(Scene().m_XBattleGAS[0].m_bUnitAdvance, 0);
    World().m_XBattleGAS[0][XBattleWorld::GAS_UNIT_ADVANCE] = 1;
    Frame();
    EXPECT_EQ(Scene().m_XBattleGAS[0].m_bUnitAdvance, 1);
}

TEST_F(EconomyTest, FieldModePool) {
    Params().m_iGameMode = 5;
    XBattleGAS& g = Scene().m_XBattleGAS[0];
    XBattleGAS& pool = Scene().m_XBattleGASPool[0];
    g.m_fGAS = -4;
    pool.m_fGAS = 0;
    Scene().OnCheckBattleGAS(0);
    EXPECT_FLOAT_EQ(g.m_fGAS, 0); // an empty pool: the stock is only raised to 0
    pool.m_fGAS = 1;
    EXPECT_FLOAT_EQ(Income(0), 0.2f);
    EXPECT_FLOAT_EQ(pool.m_fGAS, 0.8f);
    pool.m_fGAS = 0.1f; // a rise above the pool empties it
    EXPECT_FLOAT_EQ(Income(0), 0.2f);
    EXPECT_FLOAT_EQ(pool.m_fGAS, 0);
    // Side 2 draws from the player camp's pool.
    Base(2);
    Scene().m_XBattleGAS[2].m_fGASMax = 200;
    Scene().m_XBattleGAS[2].m_fGASRate = 0.2f;
    pool.m_fGAS = 5;
    Scene().OnCheckBattleGAS(2);
    EXPECT_FLOAT_EQ(pool.m_fGAS, 4.8f);
}

TEST_F(EconomyTest, FieldModePoolsReachTheWorldAsEachSidesCombatBudget) {
    Params().m_iGameMode = 5;
    Scene().SetBattleWorld(&World());
    Scene().OnTransform(); // the first frame sets the camps' pools up with the buttons
    // The stage's combat end waits while either camp's pool lasts; sides 2 to 5 share their camp's.
    EXPECT_GT(World().fCombatBudget[0], 900000);
    for (int side = 0; side < 6; ++side)
        EXPECT_FLOAT_EQ(World().fCombatBudget[side], Scene().m_XBattleGASPool[side % 2].m_fGAS) << side;
    Scene().SetBattleWorld(nullptr);
    Scene().ReleaseBattleCreateButton(); // the first frame made the battle's buttons
}

TEST_F(EconomyTest, CoolingTimerLengthsAndEarlyEnd) {
    Params().m_iGameMode = 1;
    XBattleGAS& g = Scene().m_XBattleGAS[0];
    CXGameUIBattleCreateButton* unit = Button(CXGameUIBattleCreateButton::ID_TYPE_UNIT, 0);
    unit->m_iBoosterCount = 2;
    Scene().m_vBattleCreateButton = {unit};
    g.m_iCoolingTick = 1;
    int frames = 0;
    while (g.m_iCoolingTick != 0 && frames < 1000) {
        Scene().OnCheckCoolingTick();
        ++frames;
    }
    EXPECT_EQ(frames, 135); // modes 1 and 2
    unit->m_iBoosterCount = 0;
    g.m_iCoolingTick = 1;
    frames = 0;
    while (g.m_iCoolingTick != 0 && frames < 1000) {
        Scene().OnCheckCoolingTick();
        ++frames;
    }
    EXPECT_EQ(frames, 4); // no booster units left: ends once it has reached 4
}

TEST_F(EconomyTest, BaseLevelUpAndDown) {
    CXGameUIBattleCreateButton* base = Button(CXGameUIBattleCreateButton::ID_TYPE_BASE, 0);
    base->m_fCapacityStep = 10;
    base->m_fPriceStep = 5;
    base->m_fRateAdd = 0.1f;
    base->m_fBattleGAS = 100;
    XBattleGAS& g = Scene().m_XBattleGAS[0];
    base->SetUpgradeBaseLV(m_bases[0].get());
    EXPECT_EQ(base->m_iBaseLV, 1);
    EXPECT_EQ(m_bases[0]->m_iBoxLevel, 1);
    EXPECT_FLOAT_EQ(g.m_fGASMax, 210);
    EXPECT_FLOAT_EQ(g.m_fGASRate, 0.22f);
    EXPECT_FLOAT_EQ(base->m_fBattleGAS, 105);
    EXPECT_FLOAT_EQ(base->m_fRateAdd, 0.095f);
    // At 1000 the step uses 1001, then the level is stored as 1000; price and capacity are capped.
    base->m_iBaseLV = 1000;
    g.m_fGASMax = 99999000;
    base->m_fBattleGAS = 99999000;
    base->SetUpgradeBaseLV(m_bases[0].get());
    EXPECT_EQ(base->m_iBaseLV, 1000);
    EXPECT_EQ(m_bases[0]->m_iBoxLevel, 1001);
    EXPECT_FLOAT_EQ(g.m_fGASMax, 1e8f);
    EXPECT_FLOAT_EQ(base->m_fBattleGAS, 1e8f);
    // Down at 0: the level stays 0, the floors hold, the rate falls by the undecayed add.
    base->m_iBaseLV = 0;
    g.m_fGASMax = 250;
    g.m_fGASRate = 0.25f;
    base->m_fRateAdd = 0.1f;
    base->m_fBattleGAS = 50;
    base->SetDowngradeBaseLV(m_bases[0].get());
    EXPECT_EQ(base->m_iBaseLV, 0);
    EXPECT_FLOAT_EQ(g.m_fGASMax, 300);
    EXPECT_FLOAT_EQ(g.m_fGASRate, 0.2f);
    EXPECT_FLOAT_EQ(base->m_fBattleGAS, 100);
}

// The factory booster's effect rests at 545 for 36 steps, rises 15 a step for ten, then 1.5 a step, and
// ends itself after the sixtieth; it waits while the HUD slides.
TEST_F(EconomyTest, TheFactoryBoostersEffectRisesAndEndsItself) {
    CXGameUIScene& s = Scene();
    s.UseFactoryMineralBoosterPlayer();
    ASSERT_EQ(s.m_bMineralBoosterPlayer, 1);
    s.m_fHUDSlide[0] = 10;
    s.OnDrawUIFactoryFX();
    EXPECT_EQ(s.m_bMineralBoosterPlayer, 1) << "no step while the HUD is out of place";
    s.m_fHUDSlide[0] = 0;
    struct Step {
        int calls;
        float y;
    };
    int done = 0;
    for (Step st : {Step{36, 545}, {46, 395}, {60, 374}}) {
        for (; done < st.calls; ++done) s.OnDrawUIFactoryFX();
        EXPECT_FLOAT_EQ(s.m_fMineralBoosterY, st.y) << st.calls;
        EXPECT_EQ(s.m_bMineralBoosterPlayer, st.calls + 1);
    }
    s.OnDrawUIFactoryFX();
    EXPECT_EQ(s.m_bMineralBoosterPlayer, 0) << "the effect is over";
    EXPECT_FLOAT_EQ(s.m_fMineralBoosterY, 372.5f);
    s.OnDrawUIFactoryFX();
    EXPECT_FLOAT_EQ(s.m_fMineralBoosterY, 372.5f);
}

TEST_F(EconomyTest, DeckSizeBonus) {
    for (const auto& [n, limit] : {std::pair{16, 99}, std::pair{20, 103}, std::pair{40, 115}}) {
        Scene().m_vBattleUnitPlayer.clear();
        for (int i = 0; i < n; ++i)
            Scene().m_vBattleUnitPlayer.push_back(Button(CXGameUIBattleCreateButton::ID_TYPE_UNIT, 0));
        Scene().m_XBattleGAS[0].m_iUnitMax = 99;
        Scene().SetDeckIncreasePlayerMax();
        EXPECT_EQ(Scene().m_XBattleGAS[0].m_iUnitMax, limit) << n;
    }
}

TEST_F(EconomyTest, CheapestAndAveragePrices) {
    CXGameUIBattleCreateButton* base = Button(CXGameUIBattleCreateButton::ID_TYPE_BASE, 0);
    base->m_fBattleGASMin = 77;
    Scene().m_vBattleCreateButton = {base};
    Scene().GetBattlePlayerMineralMin();
    EXPECT_FLOAT_EQ(base->m_fBattleGASMin, 0); // no unit buttons
    std::vector<CXGameUIBattleCreateButton*> units;
    for (float price : {150.5f, 90.0f, 300.0f}) {
        CXGameUIBattleCreateButton* u = Button(CXGameUIBattleCreateButton::ID_TYPE_UNIT, 0);
        u->m_fBattleGAS = price;
        u->m_bDeckOpen = 1;
        units.push_back(u);
        Scene().m_vBattleCreateButton.push_back(u);
    }
    units[2]->m_bDeckOpen = 0; // a closed slot does not count
    Scene().GetBattlePlayerMineralMin();
    EXPECT_FLOAT_EQ(base->m_fBattleGASMin, 90);
    EXPECT_EQ(units[0]->m_iBattleGASAverage, 120); // (150 + 90) / 2
    EXPECT_EQ(units[2]->m_iBattleGASAverage, 120);
}

TEST_F(EconomyTest, SurviveStageClearsOnFrame3000) {
    Params().m_iGameMode = 0;
    Params().m_iStageType = 5;
    Scene().m_iGameStartTick = 4;
    Scene().m_iStageTimeLimit = 99;
    int cleared = 0;
    for (int tick = 1; tick <= 3000 && !cleared; ++tick) {
        Scene().m_iTick = tick;
        Scene().OnCheckGameTimeOver();
        if (Stage().m_iStageClearFrame) cleared = tick;
    }
    EXPECT_EQ(cleared, 3000);
    EXPECT_EQ(Scene().m_iStageTimeLimit, 0);
}

TEST_F(EconomyTest, CountdownStageWakesTheEnemyBase) {
    Params().m_iGameMode = 0;
    Params().m_iStageType = 1;
    Params().m_iStageTypeSpare = 2;
    Scene().m_iGameStartTick = 4;
    m_bases[1]->m_bActive = 0;
    Scene().OnCheckGameTimeOver();
    EXPECT_EQ(m_bases[1]->m_bBaseAwake, 0);
    Scene().OnCheckGameTimeOver();
    EXPECT_EQ(Params().m_iStageTypeSpare, 0);
    EXPECT_EQ(m_bases[1]->m_bActive, 1);
    EXPECT_EQ(m_bases[1]->m_bBaseAwake, 1);
    Scene().OnCheckGameTimeOver();
    EXPECT_EQ(Params().m_iStageTypeSpare, 0);
}

TEST_F(EconomyTest, BaseKindRows) {
    const struct {
        int kind;
        float max, rate;
        int units;
    } rows[] = {{0, 200, 0.2f, 99}, {1, 250, 0.2f, 64}, {2, 150, 0.24f, 77}, {3, 300, 0.17f, 47}};
    for (const auto& r : rows) {
        Scene().m_XBattleGAS[3].m_fGAS = 55;
        Scene().ResetBattleGAS(3, r.kind);
        const XBattleGAS& g = Scene().m_XBattleGAS[3];
        EXPECT_FLOAT_EQ(g.m_fGAS, 0);
        EXPECT_FLOAT_EQ(g.m_fGASMax, r.max);
        EXPECT_FLOAT_EQ(g.m_fGASRate, r.rate);
        EXPECT_EQ(g.m_iUnitMax, r.units);
    }
    Scene().m_XBattleGAS[3].m_fGAS = 55;
    Scene().ResetBattleGAS(3, 4);
    EXPECT_FLOAT_EQ(Scene().m_XBattleGAS[3].m_fGAS, 55);
}

} // namespace
