// The timed game-play events on fixture stage records: stage 1's timeline, waves and their steps, base
// alarms, caps, upgrades, charges, bonuses, gates and the boss-down pause.
#include "GamePlayFixture.h"

#include "stage/CXGameUIStage.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/CXGameUIItemManager.h"

using gameplay_test::GamePlayTest;
using gameplay_test::Rec;
using Button = CXGameUIBattleCreateButton;

namespace {

// Steps stage events through a fixture battle frame by frame and checks what each leaves on the
// enemy base button, the producer, the minerals and its own state. A test builds a record with Rec
// or takes one from the stage table, hands it to Event, and advances with Frame, Frames or RunTo.
// An event's first frame handles its tick 0, so Frames(30) ends just before tick 30, and RunTo(e,
// t) stops with tick t still to come. Events share the two scene sides and the stage, so tests
// that loop over cases reset the values they read.
class GamePlayEventsTest : public GamePlayTest {
protected:
    GamePlayEventsTest() {
        m_base = Slot(Button::ID_TYPE_BASE, 1);
        m_base->m_fCapacityStep = 10;
        m_producer = Slot(Button::ID_TYPE_STAGE, 1, 124);
    }
    Button* m_base = nullptr;
    // Its unit type, 124, is also the one most tests place with Unit and the one the id ranges and
    // the producer stop are checked against.
    Button* m_producer = nullptr;
};

// The four timed events of stage 1, built from its table, each checked at its frame.
TEST_F(GamePlayEventsTest, StageOneWavesCutGateAndKillBonus) {
    Params().m_iGameMode = 0;
    XStageCreateInit* table = Stage().SetStageCreateInit(0);
    ASSERT_NE(table, nullptr); // the scene keeps it
    std::vector<Button*> waves;
    Button *cut = nullptr, *gate = nullptr, *bonus = nullptr;
    for (int i = 0; i < Stage().m_iStageCreateCount; ++i) {
        const XStageCreateInit& r = table[i];
        // Only records without a unit are timed events here; the rest of the table is passed over,
        // so the count of three waves below covers events alone.
        if (r.iUnitID != 0) continue;
        if (r.iKind == 3) waves.push_back(Event(r));
        if (r.iKind == 12) cut = Event(r);
        if (r.iKind == 73) gate = Event(r);
        if (r.iKind == 37) bonus = Event(r);
    }
    ASSERT_EQ(waves.size(), 3u);
    ASSERT_TRUE(cut && gate && bonus);
    XBattleGAS& enemy = Scene().m_XBattleGAS[1];
    const struct {
        int t, level;
    } levels[] = {{150, 1}, {300, 3}, {600, 6}};
    for (const auto& l : levels) {
        // All the events were added before the first frame and tick together, so running one of
        // them to a tick brings the others to the same tick.
        RunTo(bonus, l.t); // every event counts from the same first frame
        // Emptied just before the wave's tick, so a full side one frame later can only come from
        // the wave's own refill.
        enemy.m_fGAS = 0;
        // Works back from the level after the wave to the level before it: 1 - 1 = 0 at 150, 3 - 2
        // = 1 at 300 and 6 - 3 = 3 at 600. The three waves therefore add 1, 2 and 3 levels.
        EXPECT_EQ(m_base->m_iBaseLV, l.level - (l.t == 150 ? 1 : l.t == 300 ? 2 : 3)) << "before " << l.t;
        Frame();
        EXPECT_EQ(m_base->m_iBaseLV, l.level) << "at " << l.t;
        EXPECT_EQ(m_enemy->m_iBoxLevel, l.level);
        EXPECT_FLOAT_EQ(enemy.m_fGAS, enemy.m_fGASMax) << "refilled at " << l.t;
    }
    for (Button* w : waves) EXPECT_EQ(w->m_iState, Button::ID_STATE_FINISHED);
    // The cut raised the producer at 600; its table end (1200) counts from that start.
    EXPECT_GE(m_producer->m_XCoolTime.fHP, 75.0f);
    // The end in the table is a length, not a fixed tick: the event adds it to the tick at which
    // it first acts, so 1200 becomes 600 + 1200 = 1800.
    EXPECT_EQ(cut->m_iStartTick, 600);
    EXPECT_EQ(cut->m_iEndTick, 600 + 1200);
    // The gate holds from 1350 to 1650.
    RunTo(gate, 1651);
    EXPECT_EQ(gate->m_iState, Button::ID_STATE_LIVE);
    EXPECT_EQ(gate->m_iEndTick, 1650);
    Frame();
    EXPECT_EQ(gate->m_iState, Button::ID_STATE_FINISHED);
    EXPECT_EQ(cut->m_iState, Button::ID_STATE_LIVE) << "the cut outlasts its table end of 1200";
    RunTo(cut, 1799);
    Frame();
    EXPECT_EQ(cut->m_iState, Button::ID_STATE_LIVE) << "still cutting at 1799";
    Frame();
    EXPECT_EQ(cut->m_iState, Button::ID_STATE_FINISHED) << "ends at 1800";
    EXPECT_FLOAT_EQ(World().m_fEarnRatePlayer, 10.0f);
    RunTo(bonus, 3001);
    EXPECT_FLOAT_EQ(World().m_fEarnRatePlayer, 10.0f);
    Frame();
    EXPECT_FLOAT_EQ(World().m_fEarnRatePlayer, 0.0f);
    EXPECT_EQ(bonus->m_iState, Button::ID_STATE_FINISHED);
}

TEST_F(GamePlayEventsTest, KillBonusStartsAtItsTick) {
    // The fourth argument is 0, which means no end tick. The start is 30, so the first 30 frames
    // handle ticks 0 to 29 and the next one switches the bonus on.
    Event(Rec(37, 0, 30, 0, {10, 0, 0}));
    Frames(30);
    EXPECT_FLOAT_EQ(World().m_fEarnRatePlayer, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(World().m_fEarnRatePlayer, 10.0f);
    Frames(5000);
    EXPECT_FLOAT_EQ(World().m_fEarnRatePlayer, 10.0f) << "without an end tick the bonus stays";
}

// Steps at 2100, 4200, 6300 after w2 with counts 1, 2, 3.
TEST_F(GamePlayEventsTest, WaveStepsRepeatInModeThree) {
    Params().m_iGameMode = 3;
    Params().m_iWaveZoruzirazov = 0;
    // The first firing at tick 30 buys 9 levels, and the step ticks become 30 + 2100, 30 + 4200
    // and 30 + 6300. The third braces hold the ticks, the second the counts that belong to them.
    Button* wave = Event(Rec(3, 9, 30, 0, {}, {1, 2, 3}, {2100, 4200, 6300}));
    RunTo(wave, 31);
    EXPECT_EQ(m_base->m_iBaseLV, 9);
    EXPECT_EQ(m_producer->m_iFireTimer, 0) << "the first firing readies no producer without w3 or w14";
    EXPECT_FLOAT_EQ(wave->m_vTickSaved.x, 2130.0f);
    // The new event is first put in a waiting list and joins the running events in a later frame,
    // so right after the firing it is found here with its start and end still as they were set.
    ASSERT_EQ(Scene().m_lAddBattleCreateEnemy.size() + 0u, 1u);
    const Button* nine = Scene().m_lAddBattleCreateEnemy.front();
    EXPECT_EQ(nine->m_iKind, 9);
    EXPECT_EQ(nine->m_iStartTick, 1);
    EXPECT_EQ(nine->m_iEndTick, 90);
    RunTo(wave, 2130);
    // Cleared right before the step at 2130, so the 1 read afterwards must come from that step and
    // not from anything earlier.
    m_producer->m_iFireTimer = 0;
    Frame();
    EXPECT_EQ(m_base->m_iBaseLV, 10);
    EXPECT_EQ(m_producer->m_iFireTimer, 1) << "a step with a count readies idle producers";
    // By now the steps at 2130, 4230 and 6330 have run: 9 + 1 + 2 + 3 = 15 levels. In mode 3 each
    // used step is then set up again with its count raised by 3, giving 4, 5 and 6, and the first
    // one is moved 6300 ticks on to 8430, so the wave never finishes here.
    RunTo(wave, 6331);
    EXPECT_EQ(m_base->m_iBaseLV, 15);
    EXPECT_FLOAT_EQ(wave->m_vIndexSaved.x, 4.0f);
    EXPECT_FLOAT_EQ(wave->m_vIndexSaved.y, 5.0f);
    EXPECT_FLOAT_EQ(wave->m_vIndexSaved.z, 6.0f);
    EXPECT_FLOAT_EQ(wave->m_vTickSaved.x, 2130.0f + 6300.0f);
    EXPECT_EQ(Params().m_iWaveZoruzirazov, 4);
    EXPECT_EQ(wave->m_iState, Button::ID_STATE_LIVE);
}

TEST_F(GamePlayEventsTest, WaveStepsEndOutsideModeThreeAndCountsCap) {
    Params().m_iGameMode = 0;
    // Starting at 10, the steps fall on ticks 20, 30 and 40. The first asks for 150 levels but
    // gets 99, which with the 1 from the firing makes 100; the other two bring it to 105.
    Button* wave = Event(Rec(3, 1, 10, 0, {}, {150, 2, 3}, {10, 20, 30}));
    RunTo(wave, 21);
    EXPECT_EQ(m_base->m_iBaseLV, 1 + 99) << "a step count is held at 99";
    // Ticks up to 39 are done, so two steps are spent and one is open. That last step alone keeps
    // the wave live.
    RunTo(wave, 40);
    EXPECT_EQ(wave->m_iState, Button::ID_STATE_LIVE);
    Frame();
    EXPECT_EQ(m_base->m_iBaseLV, 100 + 2 + 3);
    EXPECT_FLOAT_EQ(wave->m_vTickSaved.z, 0.0f);
    EXPECT_EQ(wave->m_iState, Button::ID_STATE_FINISHED) << "the last step ends it outside mode 3";
}

// The campaign's strong player: the wave's clock skips odd ticks, so an odd step is passed over.
TEST_F(GamePlayEventsTest, StrongPlayerSkipsOddStepTicks) {
    Params().m_iGameMode = 0;
    // These three values together make the player count as strong: a front line far forward and a
    // side with all 5 of its 5 units. The wave reads them to decide whether its clock leaves out
    // odd ticks.
    Stage().m_fFrontLinePosX = 2000;
    Scene().m_XBattleGAS[0].m_iUnitMax = 5;
    Scene().m_XBattleGAS[0].iUnitTotal = 5;
    // A second step below the first one: odd, it is jumped over while the clock is before the first.
    struct {
        float step;
        int levels;
    } const cases[] = {{91, 2}, {90, 3}};
    for (const auto& c : cases) {
        m_base->m_iBaseLV = 0;
        // The steps fall on 10 + 190 = 200 and on 10 + 91 = 101 or 10 + 90 = 100. The odd 101 is
        // never met, so only the firing and the step at 200 count, 2 levels; with 100 all three
        // count, 3 levels.
        Button* wave = Event(Rec(3, 1, 10, 0, {}, {1, 1, 0}, {190, c.step, 0}));
        Frames(300);
        EXPECT_EQ(m_base->m_iBaseLV, c.levels) << "step tick " << c.step;
        // Ended by hand, because a wave whose step was passed over could still be live and would
        // add levels to the base in the next case.
        wave->m_iState = Button::ID_STATE_FINISHED;
    }
}

TEST_F(GamePlayEventsTest, WaveWithEndTickTaxesTheEnemy) {
    // More than the side can hold. The side is emptied and the part it could not pay is not
    // dropped: it is passed on as a new kind-23 event whose count is the rest, which then waits
    // until the side has that amount.
    Scene().m_iEnemyGASTax = 1500;
    Button* wave = Event(Rec(3, 2, 5, 20));
    RunTo(wave, 6);
    EXPECT_EQ(wave->m_iEndTick, 25) << "the end counts from the first active frame";
    EXPECT_EQ(m_base->m_iBaseLV, 2);
    const XBattleGAS& side = Scene().m_XBattleGAS[1];
    EXPECT_FLOAT_EQ(side.m_fGAS, 0.0f) << "a tax above the capacity empties the side";
    ASSERT_EQ(Scene().m_lAddBattleCreateEnemy.size(), 1u);
    EXPECT_EQ(Scene().m_lAddBattleCreateEnemy.front()->m_iKind, 23);
    EXPECT_EQ(Scene().m_lAddBattleCreateEnemy.front()->m_iCount, static_cast<int>(1500 - side.m_fGASMax));
    // Unlike the mode-3 firing without an end tick, this one has w3 set, and so it readies the
    // idle producer at once.
    EXPECT_EQ(m_producer->m_iFireTimer, 1);
    Frames(40);
    EXPECT_EQ(m_base->m_iBaseLV, 2) << "levels are bought once with an end tick";
    EXPECT_EQ(wave->m_iState, Button::ID_STATE_FINISHED);
}

TEST_F(GamePlayEventsTest, WaveExtraFramesReadyProducersAndRefill) {
    // The last braces give w14 = 3 extra frames. They are used up on ticks 5, 6 and 7, each of
    // them refilling the side, so the counter reads 0 after tick 7 and the wave ends on tick 8.
    Button* wave = Event(Rec(3, 0, 5, 0, {}, {}, {}, {3, 0, 0}));
    RunTo(wave, 6);
    EXPECT_EQ(m_producer->m_iFireTimer, 1);
    Scene().m_XBattleGAS[1].m_fGAS = 0;
    RunTo(wave, 8);
    EXPECT_FLOAT_EQ(Scene().m_XBattleGAS[1].m_fGAS, Scene().m_XBattleGAS[1].m_fGASMax);
    EXPECT_FLOAT_EQ(wave->m_vLevelSaved.x, 0.0f);
    EXPECT_EQ(wave->m_iState, Button::ID_STATE_LIVE);
    Frame();
    EXPECT_EQ(wave->m_iState, Button::ID_STATE_FINISHED);
}

// The kind-9 event a mode-3 wave makes cuts for 90 ticks of its own clock.
TEST_F(GamePlayEventsTest, ModeThreeCutLastsNinetyTicksFromItsFiring) {
    Params().m_iGameMode = 3;
    Event(Rec(3, 1, 10, 0, {}, {1, 2, 3}, {2100, 4200, 6300}));
    // Event adds the wave at the end of the list, so back() is the wave here. After one more frame
    // the kind-9 event has moved in behind it, and back() then gives that one.
    RunTo(Scene().m_vBattleCreateEnemy.back(), 11);
    Frame();
    Button* nine = Scene().m_vBattleCreateEnemy.back();
    ASSERT_EQ(nine->m_iKind, 9);
    EXPECT_EQ(m_producer->m_iFireTimer, 0);
    m_producer->m_XCoolTime.fHP = 0;
    // Runs its tick 1, the start it was made with. The charge was set to 0 just before, so the 100
    // shows that this tick already cuts.
    RunTo(nine, 2);
    EXPECT_FLOAT_EQ(m_producer->m_XCoolTime.fHP, 100.0f) << "the cut runs from its first tick";
    // Its end of 90 counts from its first active tick (1), as a table's end does.
    EXPECT_EQ(nine->m_iEndTick, 1 + 90);
    // Its end is 1 + 90 = 91, so tick 90 still cuts and tick 91 finishes it, the same rule the
    // stage-1 cut follows at 1800.
    RunTo(nine, 91);
    EXPECT_EQ(nine->m_iState, Button::ID_STATE_LIVE);
    Frame();
    EXPECT_EQ(nine->m_iState, Button::ID_STATE_FINISHED);
}

TEST_F(GamePlayEventsTest, EnemyCoolDownCutsByKindAndRange) {
    // Kinds 9, 10, 11, 12 and 14 lift the charge to 100, 25, 50, 75 and 90. When lo and hi are
    // set, only producers whose unit id lies between them are touched: 124 is outside 200 to 300
    // and stays at 0, but inside 100 to 130 and gets 75.
    struct {
        int kind;
        float lo, hi;
        int id;
        float charge;
    } const cases[] = {
        {9, 0, 0, 124, 100}, {10, 0, 0, 124, 25}, {11, 0, 0, 124, 50}, {12, 0, 0, 124, 75},
        {14, 0, 0, 124, 90}, {12, 200, 300, 124, 0}, {12, 100, 130, 124, 75},
    };
    Button* skill = Slot(Button::ID_TYPE_SKILL, 1, 1);
    for (const auto& c : cases) {
        m_producer->m_iID = c.id;
        m_producer->m_XCoolTime.fHP = 0;
        m_producer->m_iFireTimer = 0;
        skill->m_XCoolTime.fHP = 0;
        Button* e = Event(Rec(c.kind, 0, 1, 0, {c.lo, c.hi, 0}, {0, 1, 0}));
        Frames(2);
        EXPECT_FLOAT_EQ(m_producer->m_XCoolTime.fHP, c.charge) << "kind " << c.kind << " range " << c.lo;
        // The range does not hold back the skill: with 200 to 300 the producer gets nothing, yet
        // the skill still goes to 75.
        EXPECT_FLOAT_EQ(skill->m_XCoolTime.fHP, c.kind == 9 ? 100 : c.kind == 14 ? 90 : c.kind == 10 ? 25
                                                : c.kind == 11 ? 50 : 75);
        EXPECT_EQ(e->m_iState, Button::ID_STATE_FINISHED) << "no steps, no end: one cut";
    }
    EXPECT_FLOAT_EQ(m_base->m_XCoolTime.fHP, 0.0f) << "base buttons only with w8";
}

TEST_F(GamePlayEventsTest, BaseDowngrade) {
    m_base->m_iBaseLV = 3;
    m_base->m_fBattleGAS = 500;
    m_base->m_fPriceStep = 100;
    Scene().m_XBattleGAS[1].m_fGAS = 700;
    Scene().m_XBattleGAS[1].m_fGASRate = 1;
    // Takes 2 levels off, 3 to 1, and the box level of the enemy base follows. The price drops by
    // 300, from 500 to 200, which is one price step more than the two levels alone would give.
    Event(Rec(4, 2, 1, 0));
    Frames(2);
    EXPECT_EQ(m_base->m_iBaseLV, 1);
    EXPECT_EQ(m_enemy->m_iBoxLevel, 1);
    EXPECT_FLOAT_EQ(m_base->m_fBattleGAS, 500 - 200 - 100);
    EXPECT_FLOAT_EQ(Scene().m_XBattleGAS[1].m_fGAS, 0.0f);
    m_base->m_iBaseLV = 1;
    Scene().m_XBattleGAS[1].m_fGAS = 700;
    Event(Rec(4, 0, 1, 0));
    Frames(2);
    EXPECT_EQ(m_base->m_iBaseLV, 1) << "count 0 only empties the minerals";
    EXPECT_FLOAT_EQ(Scene().m_XBattleGAS[1].m_fGAS, 0.0f);
}

TEST_F(GamePlayEventsTest, BaseAlarmBelowHalfHealth) {
    Button* reserve = Slot(Button::ID_TYPE_STAGE, 1, 130);
    // An end tick of -2 marks a producer as held in reserve. The alarm releases it by setting the
    // end to 0 and starting its alarm timer.
    reserve->m_iEndTick = -2;
    // For this kind the third argument is a health percentage, not a start tick: 50 means the
    // alarm acts once the base is below half. The 60 is how long the base stays protected, and the
    // step tick of 1 keeps the event live after it has acted.
    Button* alarm = Event(Rec(5, 2, 50, 0, {60, 0, 0}, {0, 0, 0}, {1, 0, 0}));
    Frames(5);
    EXPECT_EQ(m_base->m_iBaseLV, 0) << "nothing above half health";
    m_enemy->m_fHP = 400;
    // With 11 units the side is just over the limit of 10, at which ordinary producers are not
    // readied. Taking 5 away below leaves 6, and the same alarm then readies them.
    for (int i = 0; i < 11; ++i) Unit(9, 124, 3000);
    Frame();
    EXPECT_EQ(m_base->m_iBaseLV, 2);
    EXPECT_EQ(m_enemy->m_bProtect, 1);
    EXPECT_EQ(m_enemy->m_iReflectHoldTicks, 60);
    EXPECT_EQ(reserve->m_iEndTick, 0) << "a reserve is released even with more than 10 units";
    EXPECT_EQ(reserve->m_iAlarmTimerA, 1);
    EXPECT_EQ(m_producer->m_iFireTimer, 0) << "ordinary producers wait with more than 10 units";
    // Cleared so that a second release would show as 1 again; the reserve must be let go only the
    // first time.
    reserve->m_iAlarmTimerA = 0;
    for (int i = 0; i < 5; ++i) Objects().m_listObj[9].pop_back();
    Frame();
    EXPECT_EQ(m_producer->m_iFireTimer, 1);
    EXPECT_EQ(reserve->m_iAlarmTimerA, 0) << "released once";
    EXPECT_EQ(m_base->m_iBaseLV, 2) << "levels once";
    EXPECT_EQ(alarm->m_iState, Button::ID_STATE_LIVE) << "step ticks keep it acting";
}

TEST_F(GamePlayEventsTest, BaseAlarmOnShieldWithoutShieldNeverActs) {
    m_enemy->m_fHP = 100;
    // The last value, w16, ties the alarm to the shield of the base. This base has none, so even
    // 100 HP, far below half, does not set it off, and it goes on waiting instead of finishing.
    Button* alarm = Event(Rec(5, 2, 50, 0, {}, {}, {}, {0, 0, 1}));
    Frames(5);
    EXPECT_EQ(m_base->m_iBaseLV, 0);
    EXPECT_EQ(alarm->m_iState, Button::ID_STATE_LIVE);
}

TEST_F(GamePlayEventsTest, BaseAlarmMakesALevelBonus) {
    m_enemy->m_fHP = 100;
    // The values 3, 5 and 20 are handed to a new kind-72 event: a bonus of 3 that is on once its
    // tick 5 has run and gone once its tick 20 has. With no step ticks the alarm itself is
    // finished after this one action.
    Button* alarm = Event(Rec(5, 0, 50, 0, {}, {3, 5, 20}));
    Frame();
    EXPECT_EQ(alarm->m_iState, Button::ID_STATE_FINISHED);
    ASSERT_EQ(Scene().m_lAddBattleCreateEnemy.size(), 1u);
    Button* bonus = Scene().m_lAddBattleCreateEnemy.front();
    EXPECT_EQ(bonus->m_iKind, 72);
    Frames(6);
    EXPECT_FLOAT_EQ(Stage().m_fEnemyLevelBonus, 3.0f);
    RunTo(bonus, 21);
    EXPECT_FLOAT_EQ(Stage().m_fEnemyLevelBonus, 0.0f);
    EXPECT_EQ(bonus->m_iState, Button::ID_STATE_FINISHED);
}

TEST_F(GamePlayEventsTest, BaseMoveWaitsForHealth) {
    Button* move = Slot(Button::ID_TYPE_SKILL, 1, 2);
    // w5 is the health percentage the base must be above. With 50, 400 HP is too little and 600 is
    // enough; 0 sets no limit, so the move fires even at 100.
    struct {
        float w5;
        int64_t hp;
        int fired;
    } const cases[] = {{50, 400, 0}, {50, 600, 1}, {0, 100, 1}};
    for (const auto& c : cases) {
        move->m_bFireNow = 0;
        m_enemy->m_fHP = c.hp;
        Event(Rec(75, 0, 1, 0, {c.w5, 0, 0}));
        Frames(2);
        EXPECT_EQ(move->m_bFireNow, c.fired) << "w5 " << c.w5 << " hp " << c.hp;
    }
}

TEST_F(GamePlayEventsTest, UnitCapHalvesBelowHealth) {
    // At most 10 units, and half of that once the base is under w8 = 50 percent. Eight units pass
    // the first limit but exceed the halved one of 5; with full health again it takes 11 to hold
    // production.
    Button* cap = Event(Rec(15, 0, 1, 0, {10, 0, 0}, {50, 0, 0}));
    for (int i = 0; i < 8; ++i) Unit(9, 124, 3000);
    Frames(2);
    EXPECT_EQ(Stage().m_iEnemyProductHold, 0);
    m_enemy->m_fHP = 400;
    Frame();
    EXPECT_EQ(Stage().m_iEnemyProductHold, 1) << "above 5 below half health";
    m_enemy->m_fHP = 1000;
    for (int i = 0; i < 3; ++i) Unit(9, 124, 3000);
    Frame();
    EXPECT_EQ(Stage().m_iEnemyProductHold, 1) << "above 10";
    EXPECT_EQ(cap->m_iState, Button::ID_STATE_LIVE);
}

TEST_F(GamePlayEventsTest, EmergencyUpgradesToTheirLevel) {
    Params().m_iGameMode = 1;
    Button* base = Slot(Button::ID_TYPE_BASE, 0);
    base->m_iBaseLVMax = 10;
    base->m_fBattleGAS = 100;
    // Differs from the rate the event works with, 5, so that reading 7 at the end shows the saved
    // cool-time was put back.
    base->m_XCoolTimeSaved.fRate = 7;
    XBattleGAS& side = Scene().m_XBattleGAS[0];
    Button* e = Event(Rec(16, 2, 1, 0), 0);
    int frames = 0;
    // A level is bought each time the charge is full; at a rate of 5 that is about 20 frames, so
    // two levels take some 40. The limit of 200 keeps an event that never finishes from hanging
    // the test.
    while (e->m_iState == Button::ID_STATE_LIVE && frames < 200) {
        // The button charges by its rate, as its own check does.
        base->m_XCoolTime.fHP += base->m_XCoolTime.fRate;
        Frame();
        ++frames;
    }
    EXPECT_EQ(base->m_iBaseLV, 2);
    EXPECT_EQ(base->m_iCount, 2);
    EXPECT_FLOAT_EQ(base->m_XCoolTime.fRate, 7.0f) << "the saved cool-time comes back";
    EXPECT_FLOAT_EQ(side.m_fGAS, side.m_fGASMax);
    EXPECT_EQ(e->m_iState, Button::ID_STATE_FINISHED);
    // Already at its level: refilled less the tax at once.
    Scene().m_iPlayerGASTax = 300;
    side.m_fGAS = 0;
    Event(Rec(16, 2, 1, 0), 0);
    Frames(2);
    EXPECT_FLOAT_EQ(side.m_fGAS, side.m_fGASMax - 300);
    EXPECT_EQ(Scene().m_iPlayerGASTax, 0);
}

// The pair a versus battle makes: levels for the enemy base at once, the player's one by one.
TEST_F(GamePlayEventsTest, VersusPair) {
    Params().m_iGameMode = 1;
    Button* base = Slot(Button::ID_TYPE_BASE, 0);
    base->m_iBaseLVMax = 10;
    Button* wave = Event(Rec(3, 3, 1, 0));
    Button* up = Event(Rec(16, 3, 1, 0), 0);
    Frames(2);
    EXPECT_EQ(m_base->m_iBaseLV, 3);
    EXPECT_EQ(wave->m_iState, Button::ID_STATE_FINISHED);
    EXPECT_EQ(base->m_iBaseLV, 0);
    EXPECT_FLOAT_EQ(base->m_XCoolTime.fRate, 5.0f);
    // Fills the charge by hand in place of 20 frames at a rate of 5. The next frame buys one level
    // of the three, so the event stays live.
    base->m_XCoolTime.fHP = 100;
    Frame();
    EXPECT_EQ(base->m_iBaseLV, 1);
    EXPECT_EQ(up->m_iState, Button::ID_STATE_LIVE);
}

TEST_F(GamePlayEventsTest, MineralChargeWaitsForItsAmount) {
    XBattleGAS& side = Scene().m_XBattleGAS[1];
    // Exactly the asked amount is not enough, the side must hold more: 500 waits, and 501 pays and
    // leaves 1.
    side.m_fGAS = 500;
    Button* charge = Event(Rec(23, 500, 1, 0));
    Frames(5);
    EXPECT_EQ(charge->m_iState, Button::ID_STATE_LIVE);
    side.m_fGAS = 501;
    Frame();
    EXPECT_FLOAT_EQ(side.m_fGAS, 1.0f);
    EXPECT_EQ(charge->m_iState, Button::ID_STATE_FINISHED);
}

TEST_F(GamePlayEventsTest, ProducerStopAtLowHealth) {
    m_producer->m_iKind = 2;
    Button* other = Slot(Button::ID_TYPE_STAGE, 1, 124);
    other->m_iKind = 60;
    // The values mean below 50 percent health, stop producers of unit 124, and hold the base for
    // 30 ticks. Both slots make unit 124, but only the one whose pattern is 2 is stopped; pattern
    // 60 is passed over.
    Button* stop = Event(Rec(29, 0, 50, 124, {30, 0, 0}));
    Frames(3);
    EXPECT_EQ(m_producer->m_iState, Button::ID_STATE_LIVE);
    m_enemy->m_fHP = 400;
    Frame();
    EXPECT_EQ(m_producer->m_iState, Button::ID_STATE_FINISHED);
    EXPECT_EQ(other->m_iState, Button::ID_STATE_LIVE) << "a pattern outside the list keeps producing";
    EXPECT_EQ(stop->m_iState, Button::ID_STATE_FINISHED);
    EXPECT_EQ(m_enemy->m_iReflectHoldTicks, 30);
}

TEST_F(GamePlayEventsTest, DefenseItemReleaseWaitsForItsItem) {
    CXGameUIItemManager* items = Scene().m_pXGameUIItemManager;
    ASSERT_NE(items, nullptr);
    // No item matches yet, so the event must wait rather than finish without effect. It acts in
    // the first frame after the item has been added.
    Button* e = Event(Rec(39, 0, 1, 0, {4, 0, 0}));
    Frames(3);
    EXPECT_EQ(e->m_iState, Button::ID_STATE_LIVE);
    auto* item = new CXGameUIItem();
    item->m_iDefenseID = 300;
    item->m_iSide = 1;
    item->m_bEnable = 0;
    items->AppendItem(item);
    Frame();
    EXPECT_EQ(item->m_bEnable, 1);
    EXPECT_EQ(e->m_iState, Button::ID_STATE_FINISHED);
}

TEST_F(GamePlayEventsTest, GateWithCountAndWindow) {
    // Held while fewer than w5 + 1 enemy units live after its end; w10 opens a window when unit w8 dies.
    Button* gate = Event(Rec(73, 0, 10, 20, {2, 0, 0}, {124, 0, 30}));
    for (int i = 0; i < 3; ++i) Unit(9, 124, 3000);
    RunTo(gate, 40);
    EXPECT_EQ(gate->m_iState, Button::ID_STATE_LIVE) << "3 live units exceed w5";
    Objects().m_listObj[9].clear();
    CXPlayer* dead = Unit(9, 124, 3000);
    dead->m_fHP = 0;
    Frame();
    EXPECT_FLOAT_EQ(gate->m_vPos.x, 0.0f) << "the death of unit w8 opens the window";
    EXPECT_EQ(gate->m_iWindowTick, 2);
    // The window counter reads 2 after tick 40 and so 30 after tick 68, which still fits w10 = 30.
    // Tick 69 takes it past 30 and closes the window, and only the frame after that finishes the
    // gate.
    RunTo(gate, 69);
    EXPECT_FLOAT_EQ(gate->m_vIndexSaved.z, 30.0f);
    Frame();
    EXPECT_FLOAT_EQ(gate->m_vIndexSaved.z, 0.0f) << "the window closes after w10 frames";
    EXPECT_EQ(gate->m_iState, Button::ID_STATE_LIVE);
    Frame();
    EXPECT_EQ(gate->m_iState, Button::ID_STATE_FINISHED);
}

TEST_F(GamePlayEventsTest, BossDownPausesWavesForItsTime) {
    Params().m_iGameMode = 0;
    CXPlayer* boss = Unit(9, 200, 3000);
    boss->m_iRecordEnd = 1;
    boss->m_iProduceKind2 = 53;
    Stage().SetStageQuestBattleBossDown(boss);
    // Naming the boss only sets the request; the pause event is made in the following frame and
    // stands last in the list.
    Frame();
    ASSERT_EQ(Stage().GetStageQuestBattleBossDown(), 1);
    Button* pause = Scene().m_vBattleCreateEnemy.back();
    EXPECT_FLOAT_EQ(pause->m_vIndexSaved.x, 53.0f);
    m_producer->m_XCoolTime.fHP = 50;
    Scene().m_XBattleGAS[1].m_fGAS = 400;
    Button* wave = Event(Rec(3, 1, 1, 0));
    Frames(5);
    EXPECT_EQ(m_base->m_iBaseLV, 0) << "waves wait while the boss is down";
    EXPECT_FLOAT_EQ(m_producer->m_XCoolTime.fHP, 0.0f);
    EXPECT_FLOAT_EQ(Scene().m_XBattleGAS[1].m_fGAS, 0.0f);
    EXPECT_EQ(pause->m_iEndTick, 4500);
    RunTo(pause, 4501);
    Frame();
    EXPECT_EQ(pause->m_iState, Button::ID_STATE_FINISHED);
    // The finished pause is still in the list, so the test takes it out itself before the wave can
    // go on. It is erased first and deleted second, so the scene is not left with a pointer to a
    // deleted event.
    Scene().m_vBattleCreateEnemy.erase(std::find(Scene().m_vBattleCreateEnemy.begin(), Scene().m_vBattleCreateEnemy.end(), pause));
    delete pause;
    Frame();
    EXPECT_EQ(m_base->m_iBaseLV, 1);
    EXPECT_EQ(wave->m_iState, Button::ID_STATE_FINISHED);
    // A rear-guard boss pauses for 3000.
    boss->m_iProduceKind = 56;
    Stage().SetStageQuestBattleBossDown(boss);
    Frames(3);
    EXPECT_EQ(Scene().m_vBattleCreateEnemy.back()->m_iEndTick, 3000);
}

} // namespace
