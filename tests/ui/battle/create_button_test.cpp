// Production buttons: the frame's bookkeeping and charge, the player's presses and what each kind buys.
#include "CreateButtonFixture.h"

#include "state/CXFileIOGameExt.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/SceneRecords.h"
#include "render/CXRender2D.h"
#include "render/CXRenderCamera.h"
#include "render/XStatePlayer.h"
#include "platform/FileUtils.h"
#include "platform/SaveWriter.h"
#include "platform/GLState.h"
#include "platform/GLProgramCache.h"
#include "platform/Texture.h"
#include "render/MyBitmap.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>

using scene_test::CreateButtonTest;
using Button = CXGameUIBattleCreateButton;

namespace {

// ---- Charge and bookkeeping ----

struct ChargeRow {
    // One row of the charge test. The factory level goes into side 0's stat 6, suit into word 9 of
    // the unit's suit row, and a nonzero movedForward marks the base as arrived at the end of its
    // move.
    const char* what;
    int type, id, family, enable;
    int64_t factoryLV;
    float suit, movedForward;
    float expected;
};

TEST_F(CreateButtonTest, ChargeByKindFactoryLevelSuitAndClamp) {
    // Rows start at charge 10 of 100 with step 1, so expected minus 10 is the charge of one check.
    // Factory level 10 at 0.05 gives 1 + 1 x 0.05 x 10 = 1.5, hence 11.5; skill 2 after the move
    // gains 21, hence 31.
    const ChargeRow rows[] = {
        {"plain unit", Button::ID_TYPE_UNIT, 5, 0, 1, 0, 0, 0, 11},
        {"factory level 10 at 0.05", Button::ID_TYPE_UNIT, 5, 0, 1, 10, 0, 0, 11.5f},
        {"suit bonus 0.1: step x 0.1 x 10 more", Button::ID_TYPE_UNIT, 5, 0, 1, 0, 0.1f, 0, 12},
        {"droid suit row", Button::ID_TYPE_UNIT, 751, 1, 1, 0, 0.1f, 0, 12},
        {"disabled unit keeps its charge", Button::ID_TYPE_UNIT, 5, 0, 0, 10, 0.1f, 0, 10},
        {"skill 0", Button::ID_TYPE_SKILL, 0, 0, 1, 10, 0, 1, 11},
        {"skill 2 at the end of the forward move: x 21", Button::ID_TYPE_SKILL, 2, 0, 1, 0, 0, 1, 31},
        {"skill 2 standing", Button::ID_TYPE_SKILL, 2, 0, 1, 0, 0, 0, 11},
        {"base button", Button::ID_TYPE_BASE, 0, 0, 1, 10, 0, 0, 11},
    };
    for (const ChargeRow& r : rows) {
        Button b;
        b.m_iType = r.type;
        b.m_iID = r.id;
        b.m_iUnitFamily = r.family;
        b.m_bEnable = r.enable;
        b.m_fCoolTimeLV = 0.05f;
        b.m_XCoolTime = {10, 100, 1};
        Stage().m_XSideStat[0][6].fLV = r.factoryLV;
        // Follows the suit table's numbering: family 0 counts from id 1, so id 5 uses row 4, and
        // the other family from 750, so 751 uses row 1. The lower bound keeps skill 0 and the base
        // button, which would give -1, inside the table.
        const int index = std::max(0, r.family == 0 ? r.id - 1 : r.id - 750);
        Params().m_XPlayerSuits[r.family][index].k[9] = r.suit;
        m_pBase0->m_bMoveArrived = r.movedForward != 0;
        b.OnCheckPlayer();
        EXPECT_FLOAT_EQ(b.m_XCoolTime.fHP, r.expected) << r.what;
        // The suit table is shared by all rows, so the bonus is taken out again; otherwise it
        // would raise the charge of a later row with the same index.
        Params().m_XPlayerSuits[r.family][index].k[9] = 0;
    }
    Button b;
    b.m_iType = Button::ID_TYPE_UNIT;
    // 99.5 + 3 would be 102.5 and is cut to 100. The second case, 1 - 3 = -2, is raised to 0.
    b.m_XCoolTime = {99.5f, 100, 3};
    b.OnCheckPlayer();
    EXPECT_FLOAT_EQ(b.m_XCoolTime.fHP, 100) << "never above the full charge";
    b.m_XCoolTime = {1, 100, -3};
    b.OnCheckPlayer();
    EXPECT_FLOAT_EQ(b.m_XCoolTime.fHP, 0) << "a negative step leaves 0";
}

TEST_F(CreateButtonTest, EachSideChargesByItsOwnHeroProductionSpeedLevel) {
    Stage().m_XSideStat[0][6].fLV = 10;
    Stage().m_XSideStat[1][6].fLV = 40;
    // A decoy: if the enemy's charge read stat 5 instead of stat 6, the result would be 2 + 2 x
    // 0.01 x 90 = 3.8 and not 2.8.
    Stage().m_XSideStat[1][5].fLV = 90; // the mineral level is not the factory level
    Button player;
    player.m_iType = Button::ID_TYPE_UNIT;
    player.m_bEnable = 1;
    player.m_fCoolTimeLV = 0.05f;
    player.m_XCoolTime = {0, 100, 2};
    player.OnCheckPlayer();
    EXPECT_FLOAT_EQ(player.m_XCoolTime.fHP, 3) << "2 + 2 x 0.05 x 10";
    Button enemy;
    enemy.m_iType = Button::ID_TYPE_STAGE;
    enemy.m_iTypeBase = 1;
    enemy.m_XCoolTime = {0, 100, 2};
    enemy.OnCheckEnemy();
    EXPECT_FLOAT_EQ(enemy.m_XCoolTime.fHP, 2.8f) << "2 + 2 x 0.01 x 40, side 1's own level";
}

TEST_F(CreateButtonTest, HaltedSideFreezesTheButtonArmyLimitHoldsAutomaticCharge) {
    Button b;
    b.m_iType = Button::ID_TYPE_UNIT;
    b.m_XCoolTime = {0, 100, 1};
    // Halt and stun are tried one after the other on the same button. Both must leave the tick at
    // 0, so the first tick counted below shows that neither had advanced it.
    GAS(0).m_iHalt = 1;
    b.OnCheck();
    EXPECT_EQ(b.m_iTick, 0);
    EXPECT_FLOAT_EQ(b.m_XCoolTime.fHP, 0);
    GAS(0).m_iHalt = 0;
    GAS(0).m_iStunTick = 4;
    b.OnCheck();
    EXPECT_EQ(b.m_iTick, 0);
    GAS(0).m_iStunTick = 0;
    GAS(0).m_iUnitMax = 3;
    GAS(0).iUnitTotal = 3;
    b.OnCheck();
    EXPECT_EQ(b.m_iTick, 1);
    EXPECT_FLOAT_EQ(b.m_XCoolTime.fHP, 1) << "a full army holds only automatic play";
    // The same button is switched to automatic play with the army still at 3 of 3. The charge
    // stays at the 1 it reached under manual play, so the limit stops the charging and does not
    // clear it.
    b.m_bComputer = 1;
    b.OnCheck();
    EXPECT_FLOAT_EQ(b.m_XCoolTime.fHP, 1);
    // A side outside 0..5 runs its counters only.
    Button far;
    // Side 9 has no mineral record to ask for a halt or an army limit. The tick and the flash
    // counter still advance by one, while the charge stays at 0.
    far.m_iTypeBase = 9;
    far.m_iFlashNoGAS = 1;
    far.m_XCoolTime = {0, 100, 1};
    far.OnCheck();
    EXPECT_EQ(far.m_iTick, 1);
    EXPECT_EQ(far.m_iFlashNoGAS, 2);
    EXPECT_FLOAT_EQ(far.m_XCoolTime.fHP, 0);
}

// One row of the tick test: total and enemyTotal are the unit counts of sides 0 and 1, advance is
// the flag for a unit past the front line, and expected is the tick after a single check, 1 or 2.
struct SpeedRow {
    const char* what;
    int mode, id, total, enemyTotal, advance;
    int expected;
};

TEST_F(CreateButtonTest, EnemyStageProducersDoubleTheirTickWhileThePlayerIsFullOrAhead) {
    World().fFrontLine = 3000;
    GAS(0).m_iUnitMax = 10;
    GAS(1).m_iUnitMax = 10;
    // Both limits are 10, so half is 5. Six units against five are ahead and beyond half and
    // double the tick; five against four fail on the half, and six against seven fail on the lead.
    // Ids 105 and 106 mark the edge between a hero and a stage producer.
    const SpeedRow rows[] = {
        {"player army full", 0, 106, 10, 0, 0, 2},
        {"ahead beyond half the enemy limit", 3, 106, 6, 5, 0, 2},
        {"ahead but not beyond half", 0, 106, 5, 4, 0, 1},
        {"more than half but not ahead", 0, 106, 6, 7, 0, 1},
        {"a unit passed the front line", 0, 106, 0, 0, 1, 2},
        {"versus mode", 1, 106, 10, 0, 0, 1},
        {"a hero id", 0, 105, 10, 0, 0, 1},
    };
    // The loop writes the mode, both totals and the advance flag for every row and takes a new
    // button, so no row inherits a condition from the one before.
    for (const SpeedRow& r : rows) {
        Params().m_iGameMode = r.mode;
        GAS(0).iUnitTotal = r.total;
        GAS(1).iUnitTotal = r.enemyTotal;
        GAS(0).m_bUnitAdvance = r.advance;
        Button b;
        b.m_iType = Button::ID_TYPE_STAGE;
        b.m_iTypeBase = 1;
        b.m_iID = r.id;
        b.OnCheck();
        EXPECT_EQ(b.m_iTick, r.expected) << r.what;
    }
}

TEST_F(CreateButtonTest, AutoUpgradeEndClearsTheIncomeStopAfterEightFrames) {
    Button b;
    // The counter is started by hand at 1. Seven checks must leave the income stop in place, and
    // the eighth clears the stop, the upgrade count and the counter itself in the same frame.
    b.m_iAutoUpgradeEnd = 1;
    GAS(0).m_bGASStop = 1;
    for (int f = 0; f < 7; ++f) b.OnCheck();
    EXPECT_EQ(GAS(0).m_bGASStop, 1);
    EXPECT_EQ(b.m_iAutoUpgrade, 1);
    b.OnCheck();
    EXPECT_EQ(GAS(0).m_bGASStop, 0);
    EXPECT_EQ(b.m_iAutoUpgrade, 0);
    EXPECT_EQ(b.m_iAutoUpgradeEnd, 0);
}

TEST_F(CreateButtonTest, ProduceContinueCountsTheCampAndPartCountersStopAtZero) {
    Button b;
    b.m_iType = Button::ID_TYPE_UNIT;
    // The argument is the number of living units up to which production goes on. With one unit
    // alive, a limit of 0 refuses and a limit of 1 still allows; a negative limit is treated as 0.
    EXPECT_EQ(b.IsProduceContinue(-5), 1) << "-5 counts as 0, no unit alive";
    CXPlayer unit;
    CXGames::GetObjManager()->m_vPlayerUnits.push_back(&unit);
    EXPECT_EQ(b.IsProduceContinue(-5), 0);
    EXPECT_EQ(b.IsProduceContinue(1), 1);
    // The list holds a pointer to a local unit, so it is emptied here and not left for the fixture
    // to find after the unit is gone.
    CXGames::GetObjManager()->m_vPlayerUnits.clear();
    b.m_iType = Button::ID_TYPE_STAGE;
    EXPECT_EQ(b.IsProduceContinue(0), 0) << "a stage button of a player side never continues";

    // Column 4 is hero 5, since the saved units are counted from 0. One counter starts at 1 and
    // the other at 0, so the first use shows a decrement and a value already at zero, and the
    // second use shows that neither goes below.
    XPlayerLevelIO& hero = IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][4];
    hero.iValue08 = 1;
    hero.iValue16 = 0;
    b.m_iID = 5;
    b.UsingPlayerPartsLV();
    EXPECT_EQ(hero.iValue08, 0);
    EXPECT_EQ(hero.iValue16, 0);
    b.UsingPlayerPartsLV();
    EXPECT_EQ(hero.iValue08, 0);
}

// ---- Presses ----

TEST_F(CreateButtonTest, TapOnAChargedAffordableDeckButtonSendsTheHeroOut) {
    Button* b = Deck(5, 150);
    GAS(0).m_fGAS = 200;
    Touch(TOUCH_PHASE_BEGAN, 210, 575, 210, 575);
    Step(b);
    EXPECT_TRUE(Made(5).empty());
    // The finger lifts two pixels right of and one below where it went down. Such a small drift
    // must still count as a tap. Production waits for this release; the press alone made nothing.
    Touch(TOUCH_PHASE_ENDED, 212, 576, 210, 575);
    Step(b);
    ASSERT_EQ(Made(5).size(), 1u);
    CXPlayer* hero = Made(5)[0];
    EXPECT_FLOAT_EQ(GAS(0).m_fGAS, 50);
    EXPECT_FLOAT_EQ(b->m_XCoolTime.fHP, 1) << "charge 0 after the spend, one frame charged since";
    EXPECT_EQ(Scene().m_iPlayerGASTax, 150);
    EXPECT_FLOAT_EQ(hero->m_vTransform.x, 400);
    EXPECT_FLOAT_EQ(hero->m_vTransform.y, 1728);
    EXPECT_GE(hero->m_vTransform.z, 550);
    EXPECT_LT(hero->m_vTransform.z, 600) << "a plain button's first unit stands within 550..599";
    EXPECT_EQ(hero->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), m_pBase1);
    EXPECT_EQ(hero->m_bPlayerMade, 1);
    EXPECT_EQ(b->m_iProduced, 1);
}

// A deck button's army stands over the whole battle band (550..649): units at both its front and its back
// quarter, none outside it.
TEST_F(CreateButtonTest, ProducedUnitsSpreadOverTheWholeDepthBand) {
    Button* b = Deck(5, 10);
    std::vector<float> depths;
    for (int unit = 0; unit < 24; ++unit) {
        // Minerals are topped up for each unit, so the price of 10 cannot become the reason for a
        // missing one.
        GAS(0).m_fGAS = 100;
        // Waits until the button is charged again, since each unit sent out empties it. The bound
        // of 200 frames turns a button that does not charge into a failed check instead of an
        // endless loop.
        for (int f = 0; f < 200 && b->m_XCoolTime.fHP < b->m_XCoolTime.fFullHP; ++f) Step(b);
        Touch(TOUCH_PHASE_BEGAN, 210, 575, 210, 575);
        Step(b);
        Touch(TOUCH_PHASE_ENDED, 210, 575, 210, 575);
        Step(b);
        // Each tap must add exactly one unit. Only then is the last entry of the list the new
        // unit, whose depth is recorded below.
        ASSERT_EQ(Made(5).size(), depths.size() + 1) << "unit " << unit;
        depths.push_back(Made(5).back()->m_vTransform.z);
    }
    const auto [low, high] = std::minmax_element(depths.begin(), depths.end());
    EXPECT_GE(*low, 550);
    EXPECT_LT(*high, 650);
    // The band is 100 deep, so its front quarter ends at 575 and its back quarter begins at 625.
    // The first unit alone stands in 550..599, so a single tap could not show that the back half
    // is used.
    EXPECT_LT(*low, 575) << "some units stand in the band's front quarter";
    EXPECT_GE(*high, 625) << "some units stand in the band's back quarter";
}

// The button tutorial puts a plain button's units on depth 600 and hides the base level.
TEST_F(CreateButtonTest, ButtonTutorialLinesUnitsUpAndHidesTheBaseLevel) {
    CXGameUISingletons::ms_pSingleton->m_bButtonTutorial = 1;
    Button* b = Deck(5, 150);
    GAS(0).m_fGAS = 200;
    Touch(TOUCH_PHASE_BEGAN, 210, 575, 210, 575);
    Step(b);
    Touch(TOUCH_PHASE_ENDED, 210, 575, 210, 575);
    Step(b);
    ASSERT_EQ(Made(5).size(), 1u);
    EXPECT_FLOAT_EQ(Made(5)[0]->m_vTransform.z, 600);

    // Static because the text watch is a plain function pointer and its lambda cannot capture a
    // local. It is cleared here, and again before the second drawing, so the counts belong to one
    // drawing each.
    static std::vector<std::string> texts;
    texts.clear();
    CXRender2D::m_pfnTextWatch = [](int, const std::string& text, PVRTVec2, float, PVRTVec3) { texts.push_back(text); };
    Button* base = Make(Button::ID_TYPE_BASE, 0);
    base->m_iSpriteID = 760;
    base->m_iBaseLVMax = 4;
    base->m_fBattleGAS = 100;
    base->OnRender2D();
    // The button's level 0 is written as LV 1. Looking for the exact strings separates the level
    // from the price, which has to stay visible during the tutorial.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "LV 1"), 0);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "100"), 1) << "the price still shows";
    CXGameUISingletons::ms_pSingleton->m_bButtonTutorial = 0;
    texts.clear();
    base->OnRender2D();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "LV 1"), 1);
    CXRender2D::m_pfnTextWatch = nullptr;
}

TEST_F(CreateButtonTest, UnaffordableTapFlashesLatchAndBackRowIgnoreThePress) {
    Button* b = Deck(5, 150);
    GAS(0).m_fGAS = 100;
    Touch(TOUCH_PHASE_BEGAN, 210, 575, 210, 575);
    Step(b);
    Touch(TOUCH_PHASE_ENDED, 210, 575, 210, 575);
    Step(b);
    EXPECT_TRUE(Made().empty());
    EXPECT_FLOAT_EQ(GAS(0).m_fGAS, 100);
    EXPECT_EQ(b->m_iFlashNoGAS, 2) << "started by the failed press, counted once by the check";

    GAS(0).m_fGAS = 500;
    // The latch is set again before the release, so neither of the two steps looks at the finger.
    // With 500 minerals for a price of 150, nothing else stands in the way of a unit.
    b->m_iPressed = -1;
    Touch(TOUCH_PHASE_BEGAN, 210, 575, 210, 575);
    Step(b);
    b->m_iPressed = -1;
    Touch(TOUCH_PHASE_ENDED, 210, 575, 210, 575);
    Step(b);
    EXPECT_TRUE(Made().empty()) << "the -1 latch ignores the frame's press";

    // Row slot 1 lies behind the front row. The whole tap must be ignored there, so the held mark
    // m_pTouch[1] has to end at 0 as well.
    b->m_iRowSlot = 1;
    Touch(TOUCH_PHASE_BEGAN, 210, 575, 210, 575);
    Step(b);
    Touch(TOUCH_PHASE_ENDED, 210, 575, 210, 575);
    Step(b);
    EXPECT_TRUE(Made().empty()) << "a back-row button never produces";
    EXPECT_EQ(b->m_pTouch[1], 0);
}

TEST_F(CreateButtonTest, ArmyLimitFadesTheSignInAndBoostersPassIt) {
    Button* b = Deck(5, 10);
    GAS(0).m_fGAS = 1000;
    GAS(0).m_iUnitMax = 4;
    GAS(0).iUnitTotal = 4;
    GAS(0).m_iCoolingTick = 1; // keeps the booster count
    Step(b);
    EXPECT_EQ(b->m_bReady, 0);
    EXPECT_EQ(b->m_pLimitFade[2], 1) << "fading in";
    // Twenty more frames carry the fade from its running state, where m_pLimitFade[2] is 1, to the
    // state in which the sign simply stands, where m_pLimitFade[0] is 1.
    for (int f = 0; f < 20; ++f) Step(b);
    EXPECT_EQ(b->m_pLimitFade[0], 1) << "shown after the fade-in";

    b->m_iBoosterCount = 2;
    // The charge is emptied while the army is still at 4 of 4, so both ordinary conditions refuse
    // the press. The first two units can therefore only come from the boosters, and the third
    // press shows that the refusal returns when they are used up.
    b->m_XCoolTime.fHP = 0;
    for (int press = 0; press < 3; ++press) {
        Touch(TOUCH_PHASE_BEGAN, 210, 575, 210, 575);
        Step(b);
        Touch(TOUCH_PHASE_ENDED, 210, 575, 210, 575);
        Step(b);
    }
    const std::vector<CXPlayer*> made = Made(5);
    ASSERT_EQ(made.size(), 2u) << "two boosters, then the charge and the limit hold again";
    EXPECT_EQ(made[0]->m_bBoosted, 1);
    EXPECT_EQ(made[0]->m_iFreezeTickMax, 60);
    EXPECT_EQ(made[0]->m_iReflectHoldTicks, 90);
    EXPECT_EQ(b->m_iBoosterCount, 0);
    EXPECT_EQ(Made(619).size(), 2u) << "a booster sign follows each unit";
}

TEST_F(CreateButtonTest, ArcadeButtonsWorkOnceAndTheCameraTakesTheUnit) {
    // In mode 2 a successful press also disables the button and hands the unit to the player. The
    // camera target, the touched unit and the joystick's unit must all be the same object, with
    // manual control on.
    Params().m_iGameMode = 2;
    Button* b = Deck(5, 10);
    GAS(0).m_fGAS = 100;
    Touch(TOUCH_PHASE_BEGAN, 210, 575, 210, 575);
    Step(b);
    Touch(TOUCH_PHASE_ENDED, 210, 575, 210, 575);
    Step(b);
    ASSERT_EQ(Made(5).size(), 1u);
    CXPlayer* unit = Made(5)[0];
    EXPECT_EQ(b->m_bEnable, 0);
    CXRenderCamera* camera = CXGames::GetRenderCamera();
    EXPECT_EQ(camera->m_pTarget.Get(), unit);
    EXPECT_EQ(camera->m_pTouchedPlayer.Get(), unit);
    EXPECT_EQ(World().pJoyControl.Get(), unit);
    EXPECT_EQ(camera->m_bManualControl, 1);
}

// One row of the guard test. pos goes in as the button's position; front and rear are the kind
// words expected on the unit, rate its HP rate, range its guard range, writtenBack the button's x
// afterwards and value the guard value.
struct KindRow {
    int kind;
    PVRTVec3 pos;
    int front, rear;
    float rate, range, writtenBack, value;
};

TEST_F(CreateButtonTest, CreationRowsByKind) {
    // For these kinds pos.x is a range, not a place: 0 asks for the default, 550 for the front
    // kinds and 700 for the rear ones, and a given value such as 300 is used as it stands. The
    // range used is also written back into the button.
    const KindRow rows[] = {
        {1, PVRTVec3(0, 0, 0), 1, 0, 1.0f, 550, 550, 90},
        {52, PVRTVec3(300, 0, 0), 52, 0, 1.0f, 300, 300, 90},
        {2, PVRTVec3(0, 0, 0), 0, 2, 0.5f, 700, 700, 50},
        {54, PVRTVec3(0, 0, 20), 0, 54, 0.5f, 700, 700, 50},
    };
    GAS(0).m_fGAS = 10000;
    for (const KindRow& r : rows) {
        Button* b = Make(Button::ID_TYPE_UNIT, 2); // an ally side: no finger, automatic play presses
        b->m_iID = 5;
        b->m_bComputer = 1;
        b->m_iKind = r.kind;
        b->m_iHoldTick = 77;
        b->m_vPos = r.pos;
        GAS(2).m_fGAS = 10000;
        // The base stands at depth 600, so the row with pos.z 20 puts its unit at 620. Rows
        // without an offset are not tested for depth.
        Base(2).m_vTransform = PVRTVec3(300, 1728, 600);
        Step(b);
        const std::vector<CXPlayer*> made = Made(5);
        ASSERT_FALSE(made.empty()) << "kind " << r.kind;
        CXPlayer* u = made.back();
        EXPECT_EQ(u->m_iProduceKind2, r.front) << "kind " << r.kind;
        EXPECT_EQ(u->m_iProduceKind, r.rear) << "kind " << r.kind;
        EXPECT_FLOAT_EQ(u->m_fHPRate, r.rate);
        EXPECT_FLOAT_EQ(u->m_fGuardRange, r.range);
        EXPECT_FLOAT_EQ(b->m_vPos.x, r.writtenBack);
        EXPECT_FLOAT_EQ(u->m_fGuardValue, r.value);
        EXPECT_EQ(u->m_iSpawnTag, 77);
        EXPECT_EQ(u->m_bGuardUnit, 1);
        // A guard's guard power fills toward the record's full 100, a thousandth of it a tick.
        u->OnCheckHitCount();
        // A thousandth of 100 is 0.1, the value after the single call above.
        EXPECT_FLOAT_EQ(u->m_fGuardPower, 0.1f) << "kind " << r.kind;
        if (r.pos.z != 0) {
            EXPECT_FLOAT_EQ(u->m_vTransform.z, 620);
        }
        EXPECT_FLOAT_EQ(GAS(2).m_fGAS, 10000) << "a free button";
        // The new units wait in the manager's add list. Deleting them and clearing the list lets
        // the next row find only its own unit; the pointer u is dead from here on.
        auto& added = CXGames::GetObjManager()->m_listAddObj;
        for (CXObj* o : added) delete o;
        added.clear();
        (void)u;
    }
}

TEST_F(CreateButtonTest, KindsSixtyNineToSeventyOneSetLevelSizeAndColour) {
    for (int kind : {69, 70, 71}) {
        Button* b = Make(Button::ID_TYPE_UNIT, 2);
        b->m_iID = 5;
        b->m_bComputer = 1;
        b->m_iKind = kind;
        // These kinds read the position as settings: x becomes the unit's level, here 12, and y
        // the size added, here 0.5. Kinds 70 and 71 also mark the unit as front or rear, while 69
        // sets neither word.
        b->m_vPos = PVRTVec3(12, 0.5f, 0.25f);
        Base(2);
        Step(b);
        ASSERT_FALSE(Made(5).empty());
        CXPlayer* u = Made(5).back();
        EXPECT_EQ(u->m_fLV, 12);
        EXPECT_FLOAT_EQ(u->m_fSizeAdd, 0.5f);
        EXPECT_EQ(u->m_iProduceKind2, kind == 70 ? 70 : 0);
        EXPECT_EQ(u->m_iProduceKind, kind == 71 ? 71 : 0);
        if (kind == 70) {
            EXPECT_FLOAT_EQ(u->m_fGuardRange, 400);
        }
        if (kind == 71) {
            EXPECT_FLOAT_EQ(u->m_fAPRate, 0.5f);
        }
        auto& added = CXGames::GetObjManager()->m_listAddObj;
        for (CXObj* o : added) delete o;
        added.clear();
        (void)u;
    }
}

TEST_F(CreateButtonTest, FlyingBaseAndItemBoosts) {
    Button* b = Make(Button::ID_TYPE_UNIT, 2);
    b->m_iID = 5;
    b->m_bComputer = 1;
    CXBox& ally = Base(2);
    // A flying base sends its units out at its own height: 1728 - 200 = 1528, since y grows
    // downwards. The item flag on the same base is what gives the unit its boost state and the 30
    // freeze ticks.
    ally.m_iFly = 1;
    ally.m_fAir = 200;
    ally.m_bItemBoostA = 1;
    Step(b);
    ASSERT_EQ(Made(5).size(), 1u);
    CXPlayer* u = Made(5)[0];
    EXPECT_FLOAT_EQ(u->m_vTransform.y, 1528);
    EXPECT_FLOAT_EQ(u->m_fAirStart[1], -1.0f);
    EXPECT_EQ(u->m_bBoostState, 1);
    EXPECT_EQ(u->m_iBoostStateTick, 120);
    EXPECT_EQ(u->m_iFreezeTickMax, 30);
    EXPECT_EQ(u->m_XAttackRestart[2], 1);
}

TEST_F(CreateButtonTest, SupporterButtonCallsOnceAndTurnsIntoAPlainButton) {
    Button* b = Deck(5, 0);
    b->m_bDeckOpen = 0;
    // Use type 2 marks the supporter. One tap must change it to 1 and disable the button without
    // making a unit of id 5, so the same button cannot call a second time.
    b->m_iUseType = 2;
    b->m_iTick = 20;
    Touch(TOUCH_PHASE_BEGAN, 210, 575, 210, 575);
    Step(b);
    Touch(TOUCH_PHASE_ENDED, 210, 575, 210, 575);
    Step(b);
    EXPECT_EQ(b->m_bEnable, 0);
    EXPECT_EQ(b->m_iUseType, 1);
    EXPECT_TRUE(Made(5).empty());
}

// ---- Base levels ----

TEST_F(CreateButtonTest, BaseLevelUpToItsHighestLevelAndThroughItsGates) {
    Button* b = Make(Button::ID_TYPE_BASE, 0);
    b->m_iSpriteID = 760;
    b->m_vPos = PVRTVec3(80, 560, 0);
    b->m_fBattleGAS = 100;
    b->m_fPriceStep = 10;
    b->m_fCapacityStep = 50;
    // Charge 0 of 0 counts as full, so the presses below depend only on the level, the gate and
    // the minerals.
    b->m_XCoolTime = {0, 0, 0};
    GAS(0).m_fGAS = 1000;
    GAS(0).m_fGASMax = 1000;
    Stage().m_XSideStat[0][0].fLV = 0; // highest level 5
    auto press = [&] {
        Touch(TOUCH_PHASE_BEGAN, 80, 560, 80, 560);
        Step(b);
        Touch(TOUCH_PHASE_ENDED, 80, 560, 80, 560);
        Step(b);
    };
    press();
    // The button was given no highest level. It derives 5 from side 0's stat level 0 and copies it
    // to the base object, so both must agree after the first press.
    EXPECT_EQ(b->m_iBaseLVMax, 5);
    EXPECT_EQ(m_pBase0->m_iBoxLevelMax, 5);
    EXPECT_EQ(b->m_iBaseLV, 1);
    EXPECT_FLOAT_EQ(GAS(0).m_fGAS, 900);
    // The level is put at the limit by hand. The press must then leave the 900 minerals alone as
    // well, because paying and levelling belong together.
    b->m_iBaseLV = 5;
    press();
    EXPECT_EQ(b->m_iBaseLV, 5) << "at the highest level a press does nothing";
    EXPECT_FLOAT_EQ(GAS(0).m_fGAS, 900);
    // A gate is tested against the profile's level wish, which manual play leaves at 0.
    b->m_iBaseLV = 1;
    m_pBase0->m_iGate1 = 3;
    press();
    EXPECT_EQ(b->m_iBaseLV, 2);
}

TEST_F(CreateButtonTest, FirstCampaignStageBaseButtonOpensAtTutorialStepTwo) {
    Params().m_iGameMode = 0;
    Game().fStage[0] = 0;
    Button* b = Make(Button::ID_TYPE_BASE, 0);
    b->m_iSpriteID = 760;
    b->m_vPos = PVRTVec3(80, 560, 0);
    b->m_fBattleGAS = 100;
    GAS(0).m_fGAS = 50;
    auto press = [&] {
        Touch(TOUCH_PHASE_BEGAN, 80, 560, 80, 560);
        Step(b);
        Touch(TOUCH_PHASE_ENDED, 80, 560, 80, 560);
        Step(b);
    };
    // Steps 0 and 1: the drawing keeps the button off, so a press buys nothing and costs nothing.
    for (int step : {0, 1}) {
        Scene().m_iTutorialStep = step;
        press();
        EXPECT_EQ(b->m_bEnable, 0) << "step " << step;
        EXPECT_EQ(b->m_iBaseLV, 0) << "step " << step;
        EXPECT_FLOAT_EQ(GAS(0).m_fGAS, 50) << "step " << step;
    }
    // Step 2 opens it and helps with 0.7 x the price once; the upgrade then costs and ends the step.
    Scene().m_iTutorialStep = 2;
    // No finger is down here: opening the button and the gift happen in an ordinary step. The gift
    // is 0.7 x 100 = 70, so 50 becomes 120, and the upgrade below leaves 120 - 100 = 20.
    Step(b);
    EXPECT_EQ(b->m_bEnable, 1);
    EXPECT_FLOAT_EQ(GAS(0).m_fGAS, 120);
    EXPECT_EQ(Stage().m_bHintFlag, 1);
    press();
    EXPECT_EQ(b->m_iBaseLV, 1);
    EXPECT_FLOAT_EQ(GAS(0).m_fGAS, 20);
    EXPECT_EQ(Scene().m_iTutorialStep, 3);
    EXPECT_EQ(Scene().m_iHintStep, 1);
    Step(b);
    EXPECT_EQ(Stage().m_bHintFlag, 0) << "later steps clear the hint flag";
}

TEST_F(CreateButtonTest, FirstCampaignStageHeroEighteenWaitsHalfChargedForTheTutorial) {
    Params().m_iGameMode = 0;
    Game().fStage[0] = 0;
    Button* b = Deck(18, 100);
    // Starting from 0 shows that the waiting button is set to 70 and not counted up, since one
    // ordinary frame would bring it only to 1.
    b->m_XCoolTime.fHP = 0;
    GAS(0).m_fGAS = 10;
    Step(b);
    EXPECT_EQ(b->m_bEnable, 0);
    EXPECT_FLOAT_EQ(b->m_XCoolTime.fHP, 70);
    Scene().m_iTutorialStep = 1;
    Step(b);
    EXPECT_EQ(b->m_bEnable, 1);
    EXPECT_FLOAT_EQ(GAS(0).m_fGAS, 80) << "minerals below the price get 0.7 x the price";
    // 80 is still below the price of 100, so another gift would show at once. It does not come
    // because the button is already enabled when this step begins.
    Step(b);
    EXPECT_FLOAT_EQ(GAS(0).m_fGAS, 80) << "only while the button was off";
}

// ---- Skills ----

TEST_F(CreateButtonTest, SkillsFireByMotionAndMoveTheBaseByFacing) {
    // One row of the skill test: the motion the base is in, whether it is turned round, its x, and
    // then the three flags expected on it, for an attack, a move forward and a move back.
    struct Row {
        int skill, motion, turned;
        float x;
        int fired, forward, back;
    };
    const Row rows[] = {
        {0, 1, 0, 400, 1, 0, 0},  // attack 10
        {0, 3, 0, 400, 0, 0, 0},  // busy base: nothing
        {2, 1, 0, 400, 0, 1, 0},  // at its start: forward
        {2, 1, 0, 900, 0, 0, 1},  // beyond its range: back
        {2, 1, 0, 600, 0, 0, 0},  // between: nothing
        {2, 1, 1, 400, 0, 1, 0},  // turned: at its start is forward
        {2, 1, 1, -200, 0, 0, 1}, // turned: range to the left
    };
    Params().m_iGameMode = 5; // no usability test of the base's attacks
    for (const Row& r : rows) {
        Button* b = Make(Button::ID_TYPE_SKILL, 2);
        b->m_iID = r.skill;
        // A finger press: the automatic skill rules of a computer ally are their own tests.
        b->m_iSpriteID = 749;
        b->m_vPos = PVRTVec3(300, 300, 0);
        CXBox& ally = Base(2);
        ally.m_XRenderDESC.iCurMotion = r.motion;
        ally.SetFlip(r.turned);
        ally.m_vTransform.x = r.x;
        // The base starts at 400 and may move 500, so its range ends at 900, or at -100 when it is
        // turned. That is why 900 and -200 send it back, 400 sends it forward and 600 does
        // neither.
        ally.m_vTransformInit.x = 400;
        ally.m_fMoveDistance = 500;
        GAS(2).m_fGAS = 100;
        b->m_fBattleGAS = 10;
        Tap(300, 300);
        Step(b);
        EXPECT_EQ(ally.m_bSkillFired, r.fired) << "skill " << r.skill << " x " << r.x;
        EXPECT_EQ(ally.m_bMoveForward, r.forward) << "skill " << r.skill << " x " << r.x;
        EXPECT_EQ(ally.m_bMoveBack, r.back) << "skill " << r.skill << " x " << r.x;
        // The payment depends on the motion alone. The row at x 600 starts no move and still drops
        // from 100 to 90, while the busy base in motion 3 keeps its 100.
        const bool spent = r.motion == 1;
        EXPECT_FLOAT_EQ(GAS(2).m_fGAS, spent ? 90 : 100) << "sides 2 and 4 pay even when no move started";
    }
}

TEST_F(CreateButtonTest, APlayerSkillTakesTheCameraToTheBaseAndHoldsIt) {
    Params().m_iGameMode = 5; // no usability test of the base's attacks
    Button* b = Make(Button::ID_TYPE_SKILL, 0);
    b->m_iID = 0;
    b->m_iSpriteID = 749;
    b->m_vPos = PVRTVec3(300, 300, 0);
    // The base has to be in motion 1 for the skill to fire; the table above shows that motion 3
    // refuses it. The camera is tested only after the attack flag has been seen.
    m_pBase0->m_XRenderDESC.iCurMotion = 1;
    GAS(0).m_fGAS = 100;
    b->m_fBattleGAS = 10;
    Tap(300, 300);
    Step(b);
    ASSERT_EQ(m_pBase0->m_bSkillFired, 1);
    const CXRenderCamera& camera = *CXGames::GetRenderCamera();
    EXPECT_EQ(camera.m_pTarget.Get(), m_pBase0);
    EXPECT_EQ(camera.m_iHoldTick, 1) << "kept on the base";
    EXPECT_EQ(camera.m_iLockTick, 1) << "the map camera rests";
}

// ---- The combat spawners of the scene ----

TEST_F(CreateButtonTest, CombatSpawnersChargeByTheCampsLevelAndSendUnitsWhileTheBaseLives) {
    auto& table = Params().m_XCombatTable;
    // An entry holds the unit id, the gauge, the step, the full value and the number of units
    // left. The first index is the camp, 0 for the player's and 1 for the enemy's.
    table[0][0] = {5, 0, 10, 30, 2};
    table[1][3] = {124, 0, 10, 30, 1};
    m_pBase1->m_vTransform = PVRTVec3(4000, 1728, 620);
    Stage().m_XSideStat[1][6].fLV = 1; // the enemy camp charges three times as fast
    Scene().m_iGameStartTick = 4;
    Scene().CreateBattleCombat();
    EXPECT_FLOAT_EQ(table[0][0].fGauge, 0) << "nothing before the fifth battle frame";
    Scene().m_iGameStartTick = 5;
    std::vector<size_t> made;
    for (int f = 0; f < 8; ++f) {
        Scene().CreateBattleCombat();
        made.push_back(Made(5).size());
    }
    // The gauge goes 10, 20, 30 and sends a unit on the third frame, then does the same again by
    // the sixth. The count of two is then used up, so frames 7 and 8 add nothing.
    EXPECT_EQ(made, (std::vector<size_t>{0, 0, 1, 1, 1, 2, 2, 2})) << "a unit when the gauge fills, two in all";
    EXPECT_EQ(table[0][0].iLeft, 0);
    EXPECT_FLOAT_EQ(Made(5)[0]->m_vTransform.x, 400) << "at the player's base";
    ASSERT_EQ(Made(124).size(), 1u) << "the enemy camp's entry filled on its first frame";
    EXPECT_EQ(Made(124)[0]->m_iGroup, 9);
    EXPECT_FLOAT_EQ(Made(124)[0]->m_vTransform.x, 4000);

    // A step of 40 overshoots the full value of 30 in one frame. With the base down the unit is
    // held back, but the gauge is still cut to 30 and the entry stays ready.
    table[0][1] = {5, 0, 40, 30, 3};
    m_pBase0->m_fHP = 0;
    Scene().CreateBattleCombat();
    EXPECT_EQ(Made(5).size(), 2u) << "a fallen base sends nothing";
    EXPECT_FLOAT_EQ(table[0][1].fGauge, 30) << "the gauge waits full";
}

// ---- Timed spawn groups ----

TEST_F(CreateButtonTest, SpawnGroupSpreadsOverDepthsAndFinishes) {
    Button* b = Make(Button::ID_TYPE_PRODUCT, 0);
    b->m_iKind = 46;
    b->m_iID = 5;
    b->m_iCount = 5;
    // Start tick 3 means that three steps pass without a unit and the fourth sends the whole group
    // of five at once.
    b->m_iStartTick = 3;
    b->m_vPos = PVRTVec3(0, 0, 10);
    b->m_bDraw = 0;
    for (int f = 0; f < 3; ++f) Step(b);
    EXPECT_TRUE(Made(5).empty()) << "before its tick";
    Step(b);
    const std::vector<CXPlayer*> made = Made(5);
    ASSERT_EQ(made.size(), 5u);
    // Units alternate to both sides of the middle in steps of 30. The middle is the base's depth
    // 600 plus the button's z of 10, so unit 3 stands at 610 - 60 = 550.
    const float depths[] = {0, -30, 30, -60, 60};
    for (int n = 0; n < 5; ++n) {
        EXPECT_FLOAT_EQ(made[n]->m_vTransform.z, 610 + depths[n]) << "unit " << n;
        EXPECT_EQ(made[n]->m_iProduceKind2, 1);
        EXPECT_EQ(made[n]->m_iFreezeTickMax, 90);
    }
    EXPECT_FLOAT_EQ(b->m_vPos.x, 700) << "no anchor: the default range is written back";
    EXPECT_EQ(b->m_iState, Button::ID_STATE_FINISHED);
}

TEST_F(CreateButtonTest, SpawnGroupWaitsForAnOpenGate) {
    Button* b = Make(Button::ID_TYPE_PRODUCT, 0);
    b->m_iKind = 46;
    b->m_iID = 5;
    b->m_iCount = 1;
    // With start tick 2 the group would come on the third step. The gate's window from 1 to 6 is
    // what delays it, so the six empty steps below do not come from the group's own tick.
    b->m_iStartTick = 2;
    b->m_bDraw = 0;
    Button gate;
    // The gate belongs to side 1 and sits in the enemy's list, while the group it holds back is on
    // side 0.
    gate.m_iTypeBase = 1;
    gate.m_iKind = 73;
    gate.m_iStartTick = 1;
    gate.m_iEndTick = 6;
    Scene().m_vBattleCreateEnemy.push_back(&gate);
    for (int f = 0; f < 6; ++f) Step(b);
    EXPECT_TRUE(Made(5).empty()) << "held while the gate's window is open";
    Step(b);
    EXPECT_EQ(Made(5).size(), 1u);
}

// ---- Drawing ----

TEST_F(CreateButtonTest, PriceSizesMaxAndLevelTexts) {
    // One row of the size test: max asks for the size of the text at the highest level and held
    // for that of a pressed button.
    struct Row {
        int type;
        float price;
        bool max, held;
        float size;
    };
    // Units and skills start from 45. A price of 10000 shrinks that to 45 x 0.9 = 40.5, or for the
    // base button to 45 x 0.85 = 38.25, and holding a unit button gives 45 x 1.1 = 49.5. The base
    // button has sizes of its own, 47 and 50.
    const Row rows[] = {
        {Button::ID_TYPE_UNIT, 500, false, false, 45},
        {Button::ID_TYPE_UNIT, 10000, false, false, 40.5f},
        {Button::ID_TYPE_SKILL, 10000, false, false, 40.5f},
        {Button::ID_TYPE_BASE, 10000, false, false, 38.25f},
        {Button::ID_TYPE_BASE, 500, false, false, 47},
        {Button::ID_TYPE_BASE, 500, true, false, 50},
        {Button::ID_TYPE_UNIT, 500, false, true, 49.5f},
    };
    for (const Row& r : rows) {
        Button b;
        b.m_iType = r.type;
        b.m_fBattleGAS = r.price;
        EXPECT_FLOAT_EQ(b.GetPriceTextSize(r.max, r.held), r.size) << "kind " << r.type << " price " << r.price;
    }
    Button base;
    base.m_iBaseLVMax = 5;
    // The level counts from 0 and the text from 1, so 2 reads as LV 3. At 5, equal to the highest
    // level, the text is empty.
    base.m_iBaseLV = 2;
    EXPECT_EQ(base.GetLevelText(), "LV 3");
    base.m_iBaseLV = 5;
    EXPECT_EQ(base.GetLevelText(), "") << "empty at the highest level";
}

TEST_F(CreateButtonTest, InformationPanelResetClearsWordsAndTexts) {
    XGameDrawUIBattleInformation& info = Scene().m_XGameDrawUIBattleInformation;
    // Every field is given a value other than its cleared one first, so a field that Reset left
    // out would show up below.
    info.x = 5;
    info.iSpriteSlot = 3;
    info.iDirect = -1;
    info.strTitle = "t";
    info.strBody = "b";
    info.Reset();
    EXPECT_EQ(info.x, 0);
    EXPECT_EQ(info.iSpriteSlot, 0);
    EXPECT_EQ(info.iDirect, 0);
    EXPECT_TRUE(info.strTitle.empty());
    EXPECT_TRUE(info.strBody.empty());
}

// ---- Tutorial hands of the later campaign stages ----

// A sheet 18 of ten one-frame motions in the scene's slot (the scene frees it); the draws of it are kept.
struct HandDraw {
    // What the tests keep of one draw of the hand sheet: its motion and flip from the render
    // description, its place, and the x scale.
    int motion, flip;
    PVRTVec3 pos;
    float scale;
};
std::vector<HandDraw>& HandDraws() {
    static std::vector<HandDraw> draws;
    return draws;
}
// The sheet whose draws are recorded. It lies at file scope because the watch, a plain function
// pointer, cannot carry the sheet with it.
const VXSPRITE* g_pHandSheet = nullptr;
// Call this before drawing. It puts the sheet into the scene's slot and empties the record. The
// watch stays installed after the function returns, so the test itself sets it back to null at its
// end.
void WatchHandSheet(CXGameUIScene& scene) {
    auto* s = new VXSPRITE();
    s->nSprCount = 10;
    s->pMotion = new VXSPRITEMOTION[10]{};
    // One frame with delay 1 is enough for each motion, as the tests look only at which motion is
    // drawn: 1 for the hand, 8 for the booster hint and 9 for the swipe hint.
    for (int m = 0; m < 10; ++m) {
        s->pMotion[m].nFrameCount = 1;
        s->pMotion[m].fDelay = 1;
        s->pMotion[m].pFrame = new VXSPRITEFRAME[1]{};
    }
    scene.m_pXSpriteUI[18] = s;
    g_pHandSheet = s;
    HandDraws().clear();
    CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE* sprite, PVRTVec3 pos, PVRTVec3, PVRTVec3 scale, const XRenderDESC& d) {
        // Other sprites pass through the same watch, so only draws of this sheet are kept.
        if (sprite == g_pHandSheet) HandDraws().push_back({d.iCurMotion, d.bFlip, pos, scale.x});
    };
}

TEST_F(CreateButtonTest, LaterCampaignStagesPointAtTheSkillSupporterAndQuestButtons) {
    struct Case {
        const char* what;
        int progress, type, id, useType, flash, quest;
        float baseHP;
        int baseRecord, hitTick, skillHint;
        bool hand;
    };
    // The first row shows the hand, and most skill rows below change one thing from it: no hit
    // tick, a hit tick of 75, base record 3, a hint count of 3, or progress 8. The fallen base
    // shows the hand too, even with record 3 and no hit.
    const Case cases[] = {
        {"third skill, base under attack", 3, Button::ID_TYPE_SKILL, 2, 1, 0, 0, 1000, 0, 10, 0, true},
        {"third skill, base down", 12, Button::ID_TYPE_SKILL, 2, 1, 0, 0, 0, 3, 0, 0, true},
        {"third skill, base idle", 3, Button::ID_TYPE_SKILL, 2, 1, 0, 0, 1000, 0, 0, 0, false},
        {"third skill, hit tick over", 3, Button::ID_TYPE_SKILL, 2, 1, 0, 0, 1000, 0, 75, 0, false},
        {"third skill, another base record", 3, Button::ID_TYPE_SKILL, 2, 1, 0, 0, 1000, 3, 10, 0, false},
        {"third skill, hint seen three times", 3, Button::ID_TYPE_SKILL, 2, 1, 0, 0, 1000, 0, 10, 3, false},
        {"third skill at progress 8", 8, Button::ID_TYPE_SKILL, 2, 1, 0, 0, 1000, 0, 10, 0, false},
        {"first skill", 3, Button::ID_TYPE_SKILL, 0, 1, 0, 0, 1000, 0, 10, 0, false},
        {"flashing supporter", 5, Button::ID_TYPE_UNIT, 5, 2, 3, 0, 1000, 0, 0, 0, true},
        {"quiet supporter", 5, Button::ID_TYPE_UNIT, 5, 2, 0, 0, 1000, 0, 0, 0, false},
        {"flashing button of a mineral quest", 6, Button::ID_TYPE_UNIT, 5, 1, 3, 22, 1000, 0, 0, 0, true},
        {"flashing button of another quest", 8, Button::ID_TYPE_UNIT, 5, 1, 3, 5, 1000, 0, 0, 0, false},
    };
    Params().m_iGameMode = 0;
    WatchHandSheet(Scene());
    for (const Case& c : cases) {
        Game().fStage[0] = c.progress;
        Stage().m_XStageQuest.iType = c.quest;
        Scene().m_iBaseHitTick = c.hitTick;
        scene_records::SetOptionsExtWord(scene_records::OFS_SKILL_HINT, c.skillHint);
        m_pBase0->m_fHP = c.baseHP;
        m_pBase0->m_iBaseRecord = c.baseRecord;
        m_pBase0->m_XRenderDESC.iCurMotion = 1;
        Button* b = Make(c.type, 0);
        b->m_iID = c.id;
        b->m_iUseType = c.useType;
        b->m_iSpriteID = 749;
        b->m_vPos = PVRTVec3(300, 500, 0);
        b->m_fBattleGAS = 10;
        b->m_bReady = 1;
        b->m_bDeckOpen = 1;
        // Button and minerals are kept charged and sufficient in every case, so an absent hand
        // comes from the stage, the quest, the hint or the base and not from an unusable button.
        b->m_XCoolTime.fFullHP = b->m_XCoolTime.fHP = 100;
        b->m_iFlash = c.flash;
        b->m_iFlashLimit = 90;
        GAS(0).m_fGAS = 100;
        HandDraws().clear();
        b->OnRender2D();
        const bool shown = !HandDraws().empty();
        EXPECT_EQ(shown, c.hand) << c.what;
        // The place is tested only when a hand was both drawn and expected. A wrong case has
        // already failed above, and an empty record must not be indexed.
        if (shown && c.hand) {
            EXPECT_EQ(HandDraws()[0].motion, 1) << c.what;
            EXPECT_FLOAT_EQ(HandDraws()[0].pos.y, 440) << c.what << ": 60 above the button";
        }
    }
    CXRender2D::m_pfnSpriteWatch = nullptr;
}

// While the cooling item runs, the booster count shows with its hint above an uncovered button.
TEST_F(CreateButtonTest, BoosterHintAnimatesAboveAnUncoveredButton) {
    WatchHandSheet(Scene());
    GAS(0).m_iCoolingTick = 40;
    GAS(0).m_fGAS = 100;
    struct Case {
        int hint;
        float price;
        bool shown;
    };
    // The second case switches the hint off. The third keeps it on but asks 500 with 100 minerals
    // in hand, so the button is covered.
    for (const Case c : {Case{1, 10, true}, Case{0, 10, false}, Case{1, 500, false}}) {
        scene_records::SetOptionsExtWord(scene_records::OFS_BOOSTER_HINT, c.hint);
        Button* b = Deck(5, c.price);
        b->m_bReady = 1;
        b->m_iBoosterCount = 2;
        HandDraws().clear();
        b->OnRender2D();
        std::vector<HandDraw> hints;
        for (const HandDraw& d : HandDraws())
            if (d.motion == 8) hints.push_back(d);
        // Other motions of the sheet may be drawn as well, so only motion 8 is counted. An ASSERT
        // is needed here because the first entry is read next.
        ASSERT_EQ(hints.size(), c.shown ? 1u : 0u) << "hint " << c.hint << " price " << c.price;
        if (c.shown) {
            EXPECT_FLOAT_EQ(hints[0].pos.y, 575 - 40);
            EXPECT_FLOAT_EQ(hints[0].scale, 0.7f);
        }
        Scene().m_vNewDeckButton[0].clear();
    }
    CXRender2D::m_pfnSpriteWatch = nullptr;
}

// A hero on a mechanic: the rider's costume picture (else its battle sheet's) fills the mechanic's part
// modules; heroes 38, 43 and 39 show their body module in a box of their own.
TEST_F(CreateButtonTest, MechanicIconTakesTheRidersCostumeModules) {
    auto* sheet = new VXSPRITE(); // the scene's mechanic sheet of mechanic 1 (the scene frees it)
    sheet->nSprCount = 2;
    sheet->pMotion = new VXSPRITEMOTION[2]{};
    for (int m = 0; m < 2; ++m) {
        sheet->pMotion[m].nFrameCount = 1;
        sheet->pMotion[m].fDelay = 1;
        sheet->pMotion[m].pFrame = new VXSPRITEFRAME[1]{};
    }
    // Slot 93 belongs to mechanic 1, which the button below names with the id 140001. If the slot
    // and the id did not match, the watch would see no draw of this sheet.
    Scene().m_pXSpriteUI[93] = sheet;
    struct Seen {
        int modules;
        const _MyBitmap* bitmap;
        PVRTVec2 box;
    };
    static std::vector<Seen> seen;
    static const VXSPRITE* watched = nullptr;
    watched = sheet;
    CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE* s, PVRTVec3, PVRTVec3, PVRTVec3, const XRenderDESC& d) {
        // The module list is read only when its count is not zero. A draw without modules is kept
        // with a null picture and so fails the comparison instead of reading a missing entry.
        if (s == watched)
            seen.push_back({d.iPartsModuleCount, d.iPartsModuleCount ? d.pPartsModule[0].pBitmap : nullptr,
                            d.iPartsModuleCount ? d.pPartsModule[0].vSrcReplaceSize : PVRTVec2()});
    };
    _MyBitmap costumePicture, heroPicture;
    VXSPRITE costume, plain;
    costume.pBitmap = &costumePicture;
    plain.pBitmap = &heroPicture;
    CXGameUIPlayType& types = *CXGameUIPlayType::ms_pSingleton;
    struct Case {
        int hero, savedCostume;
        const _MyBitmap* picture;
        PVRTVec2 box;
    };
    // Hero 5 appears with and without a saved costume, to show the change from one picture to the
    // other. The three special heroes all wear one and differ only in the box, which for hero 39
    // is 110 high instead of 104.
    const Case cases[] = {
        {5, 2, &costumePicture, PVRTVec2()},
        {5, 0, &heroPicture, PVRTVec2()},
        {38, 2, &costumePicture, PVRTVec2(110, 104)},
        {43, 2, &costumePicture, PVRTVec2(110, 104)},
        {39, 2, &costumePicture, PVRTVec2(110, 110)},
    };
    for (const Case& c : cases) {
        // Both local sprites are given the keys of the hero in turn: the costume key counts heroes
        // from 0, the battle list uses the number itself. The saved level alone then decides which
        // picture is taken.
        costume.iKey = CXGameUIPlayType::GetBattleCostumeKey(c.hero - 1, 2);
        plain.iKey = c.hero;
        types.m_pvBattleCostume[0] = {&costume};
        types.m_pvBattlePlayer[0] = {&plain};
        IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][c.hero - 1].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV =
            c.savedCostume;
        Button* b = Deck(c.hero, 10);
        b->m_iMechanicID = 140001;
        seen.clear();
        b->DrawMechanicIcon(b->m_vPos);
        ASSERT_EQ(seen.size(), 1u) << "hero " << c.hero;
        EXPECT_EQ(seen[0].modules, 4) << "mechanic 1 has four part modules";
        EXPECT_EQ(seen[0].bitmap, c.picture) << "hero " << c.hero << " costume " << c.savedCostume;
        EXPECT_FLOAT_EQ(seen[0].box.x, c.box.x) << "hero " << c.hero;
        EXPECT_FLOAT_EQ(seen[0].box.y, c.box.y) << "hero " << c.hero;
    }
    // Both lists point at sprites on this function's stack, so they are emptied before it returns.
    types.m_pvBattleCostume[0].clear();
    types.m_pvBattlePlayer[0].clear();
    CXRender2D::m_pfnSpriteWatch = nullptr;
}

// The figure comes from the costume slot's battle list by sprite id, else from the shop's hero portraits by index.
TEST_F(CreateButtonTest, HeroFigureLooksUpTheSlotsBattleListThenTheShopPortraits) {
    CXGameUIPlayType& types = *CXGameUIPlayType::ms_pSingleton;
    VXSPRITE own, ally, portrait;
    XStatePlayer row{};
    // Both sprites carry key 5, which is what index 4 looks for. As the keys are equal, the
    // address returned tells whether the right side's list was searched.
    own.iKey = 5;
    ally.iKey = 5;
    struct Case {
        const char* what;
        int slot;
        size_t portraits;
        const VXSPRITE* expected;
    };
    const Case cases[] = {
        {"side 2's list for slot 2", 2, 5, &ally},
        {"side 0's list for slot 0", 0, 5, &own},
        {"a slot with no such sprite falls back to portrait 4", 4, 5, &portrait},
        {"no portrait 4 in a shorter list", 4, 4, nullptr},
    };
    for (const Case& c : cases) {
        types.m_pvBattlePlayer[0] = {&own};
        types.m_pvBattlePlayer[2] = {&ally};
        // The list is rebuilt for each case. With four entries there is no index 4, so the lookup
        // has to check the size and return null; with five, the portrait is put into the last
        // place.
        types.m_pvShopPlayer[0].assign(c.portraits, nullptr);
        if (c.portraits == 5) types.m_pvShopPlayer[0][4] = &portrait;
        Button b;
        b.m_pXState = &row; // the hero's stat row, already looked up
        XRenderDESC desc;
        b.DrawRenderPlayerIcon(4, desc, 0, 0, c.slot, 1, nullptr, PVRTVec3(), PVRTVec3(1, 1, 1), PVRTVec4(1, 1, 1, 1),
                               PVRTVec2(), PVRTVec2(), 0);
        EXPECT_EQ(b.m_pSprite, c.expected) << c.what;
    }
    types.m_pvBattlePlayer[0].clear();
    types.m_pvBattlePlayer[2].clear();
    types.m_pvShopPlayer[0].clear();
}

// Replaces the cover picture by a plain half-covering texture, so the brightness of a pixel tells
// how many covers lie over it: black for none, a middle grey for one and brighter for two.
class CoverPixelTest : public CreateButtonTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_gl.Ok());
        plat::gl::InvalidateStateCache();
        std::vector<unsigned char> rgba(100 * 100 * 4, 128); // half-covering grey, premultiplied
        m_tex = plat::Texture::CreateWithRGBA(rgba.data(), 100, 100, true);
        m_tex->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramPositionTextureColor));
        // Nearest filtering keeps the edges of the cover sharp, so a sample is either fully inside
        // or fully outside it.
        m_tex->SetFilter(plat::TextureFilter::Nearest);
        m_fill.pTexture = m_tex;
        CXGames::GetSprite()->GetAppendSDF(783)->pBitmap = &m_fill;
    }
    void TearDown() override {
        // The sprite bank outlives the test and would keep a pointer into this fixture, so the
        // slot is cleared before the texture is released.
        CXGames::GetSprite()->GetAppendSDF(783)->pBitmap = nullptr;
        m_tex->Release();
    }
    testing_support::HeadlessGL m_gl;
    plat::Texture* m_tex = nullptr;
    _MyBitmap m_fill{};
};

TEST_F(CoverPixelTest, CountingCoverRecedesAsTheButtonCharges) {
    Button* b = Deck(5, 10);
    b->m_vPos = PVRTVec3(300, 300, 0);
    // A quarter of the 80 rows is 20, so the counting part runs from 280 to 339. Row 270 then lies
    // under one cover, and rows 300 and 335 under two.
    b->m_XCoolTime.fHP = 25; // a quarter charged: the counting cover keeps the lower three quarters
    b->m_XCoolTime.fRate = 0;
    GAS(0).m_fGAS = 100;
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    b->OnRender2D();
    // The cover quad is 80 x 80 around (300, 300): rows 260..339; the counting part starts at row 280.
    const auto top = m_gl.Pixel(300, 270), low = m_gl.Pixel(300, 300), bottom = m_gl.Pixel(300, 335);
    EXPECT_GT(top[0], 0) << "the grey cover spans the whole button";
    EXPECT_GT(low[0], top[0]) << "the counting cover adds over the rows still to charge";
    EXPECT_EQ(low, bottom);
    EXPECT_EQ(m_gl.Pixel(300, 250)[0], 0) << "nothing outside the button";
    // At 75 the counting part starts at 260 + 60 = 320. Row 300 must now look as row 270 did
    // before, and row 335 as row 300 did.
    b->m_XCoolTime.fHP = 75;
    glClear(GL_COLOR_BUFFER_BIT);
    b->OnRender2D();
    EXPECT_EQ(m_gl.Pixel(300, 300), top) << "three quarters charged: only the lowest quarter is covered twice";
    EXPECT_EQ(m_gl.Pixel(300, 335), low);
}

// ---- The deck-row swipe ----

class SwipeTest : public CreateButtonTest {
protected:
    // Builds three rows of two buttons with ids 1 to 6. Row 0 is in front, and each row behind it
    // is shifted by (-10, -10). The counts are set beside the lists, since the scene keeps both.
    SwipeTest() {
        for (int row = 0; row < 3; ++row) {
            for (int i = 0; i < 2; ++i) {
                Button* b = Make(Button::ID_TYPE_UNIT, 0);
                b->m_iID = 1 + row * 2 + i;
                b->m_iDeckRow = row;
                b->m_iRowSlot = row;
                b->m_iSpriteID = 749;
                b->m_bDeckOpen = 1;
                b->m_vPos = PVRTVec3(210 + 99 * i - 10 * row, 575 - 10 * row, 0); // the start layout
                Scene().m_vNewDeckButton[row].push_back(b);
            }
        }
        Scene().m_iNewDeckCount[0] = 2;
        Scene().m_iNewDeckCount[1] = 2;
        Scene().m_iNewDeckCount[2] = 2;
        GAS(0).m_fGAS = 1000;
    }
    // The first button of list 0, which is in front only until the first rotation. The lists stay
    // where they are and only m_iRowSlot changes, so later swipes must take their button from list
    // 1.
    Button* Front() { return Scene().m_vNewDeckButton[0][0]; }
    // The counter as the saved options-extension file holds it (0 when not saved).
    int64_t SavedSwipeHint() {
        // Reads the eight bytes at the counter's offset from the file itself, not from memory, so
        // a test can tell a counted hint from a saved one. A missing file or a short read gives 0.
        const std::string path = plat::files::GetWritablePath() + IO().m_pXFileIOOptionsExt->m_strFileName;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return 0;
        int64_t v = 0;
        std::fseek(f, scene_records::OFS_SWIPE_HINT, SEEK_SET);
        if (std::fread(&v, sizeof v, 1, f) != 1) v = 0;
        std::fclose(f);
        return v;
    }
    // A finger that goes down on the first front button, moves by (dx, dy) in one report, and lifts.
    void Swipe(float dx, float dy) {
        Button* b = Front();
        Step(b); // a finished press leaves its record locked for one frame
        Touch(TOUCH_PHASE_BEGAN, 210, 575, 210, 575);
        Step(b);
        // The finger first reports a move without any distance, and the whole displacement follows
        // in a single later report. The slope the button sees is therefore exactly the (dx, dy)
        // given.
        Touch(TOUCH_PHASE_MOVED, 210, 575, 210, 575);
        Step(b);
        Touch(TOUCH_PHASE_MOVED, 210 + dx, 575 + dy, 210, 575);
        Step(b);
        Touch(TOUCH_PHASE_ENDED, 210 + dx, 575 + dy, 210 + dx, 575 + dy);
        Step(b);
    }
};

TEST_F(SwipeTest, VerticalSwipeRotatesTheRowsOnRelease) {
    Swipe(0, -25); // 25 x 1.65 > 30
    EXPECT_TRUE(Made().empty()) << "a swipe is no press";
    const std::vector<Button*>* rows = Scene().m_vNewDeckButton;
    // Rows 1 and 2 come one place forward and the old front row goes to the back. The vectors
    // themselves are not reordered, so the indices here still name the rows as they were built.
    EXPECT_EQ(rows[1][0]->m_iRowSlot, 0);
    EXPECT_EQ(rows[2][0]->m_iRowSlot, 1);
    EXPECT_EQ(rows[0][0]->m_iRowSlot, 2);
    EXPECT_FLOAT_EQ(rows[1][1]->m_vPos.x, 309);
    EXPECT_FLOAT_EQ(rows[1][1]->m_vPos.y, 575);
    // The old front row now lies two places back: 309 - 2 x 10 = 289 and 575 - 2 x 10 = 555. The
    // saved position must follow, as checked below.
    EXPECT_FLOAT_EQ(rows[0][1]->m_vPos.x, 309 - 20);
    EXPECT_FLOAT_EQ(rows[0][1]->m_vPos.y, 555);
    EXPECT_FLOAT_EQ(rows[0][1]->m_vIndexSaved.x, 289);
    // Every row keeps the start layout's offset from the row in front, (-10, -10) per place back, so a
    // rotation moves no row sideways against the others; the next swipe, on the new front row, too.
    auto layoutKept = [&] {
        // Expected places are worked out from the row slot and not from the list index, so the
        // same check holds after any number of rotations.
        for (int row = 0; row < 3; ++row)
            for (size_t i = 0; i < rows[row].size(); ++i) {
                const Button* b = rows[row][i];
                EXPECT_FLOAT_EQ(b->m_vPos.x, 210 + 99 * static_cast<float>(i) - 10 * static_cast<float>(b->m_iRowSlot));
                EXPECT_FLOAT_EQ(b->m_vPos.y, 575 - 10 * static_cast<float>(b->m_iRowSlot));
            }
    };
    layoutKept();
    EXPECT_EQ(rows[0][0]->m_iSlideTick, 0);
    EXPECT_EQ(Scene().m_iSwipeID, 0);
    EXPECT_FLOAT_EQ(Scene().m_fSwipeValue, 0);
    // List 1 is in front now. Its places are read from the button itself, so this finger lands on
    // it wherever the rotation has put it.
    Button* front = rows[1][0];
    Step(front);
    Touch(TOUCH_PHASE_BEGAN, front->m_vPos.x, front->m_vPos.y, front->m_vPos.x, front->m_vPos.y);
    Step(front);
    Touch(TOUCH_PHASE_MOVED, front->m_vPos.x, front->m_vPos.y, front->m_vPos.x, front->m_vPos.y);
    Step(front);
    Touch(TOUCH_PHASE_MOVED, front->m_vPos.x, front->m_vPos.y - 25, front->m_vPos.x, front->m_vPos.y);
    Step(front);
    Touch(TOUCH_PHASE_ENDED, front->m_vPos.x, front->m_vPos.y - 25, front->m_vPos.x, front->m_vPos.y - 25);
    Step(front);
    EXPECT_EQ(rows[2][0]->m_iRowSlot, 0) << "the second swipe rotated too";
    layoutKept();
}

TEST_F(SwipeTest, SmallOrHorizontalFirstMovesDoNotRotate) {
    // 15 x 1.65 = 24.75 stays below the 30 that the 25 pixel swipe passes with 41.25.
    Swipe(0, -15); // a slope of 24.75: not vertical
    EXPECT_EQ(Scene().m_vNewDeckButton[0][0]->m_iRowSlot, 0);
    // Sideways above 15 first sets the horizontal flag; a vertical move after it no longer slides.
    Button* b = Front();
    Step(b);
    Touch(TOUCH_PHASE_BEGAN, 210, 575, 210, 575);
    Step(b);
    Touch(TOUCH_PHASE_MOVED, 210, 575, 210, 575);
    Step(b);
    Touch(TOUCH_PHASE_MOVED, 220, 575, 210, 575);
    Step(b);
    EXPECT_EQ(Scene().m_bSwipeHorizontal, 1);
    // Thirty pixels up would be enough to rotate if they came first: 30 x 1.65 = 49.5. The flag
    // set by the sideways move must hold until the finger lifts.
    Touch(TOUCH_PHASE_MOVED, 220, 545, 220, 575);
    Step(b);
    Touch(TOUCH_PHASE_ENDED, 220, 545, 220, 545);
    Step(b);
    EXPECT_EQ(Scene().m_vNewDeckButton[0][0]->m_iRowSlot, 0);
}

TEST_F(SwipeTest, HintCounterIsSavedWhenItReachesThree) {
    // The counter starts at 1, so the first swipe brings it to 2 in memory only and the second to
    // 3, the value that must also reach the file.
    scene_records::SetOptionsExtWord(scene_records::OFS_SWIPE_HINT, 1);
    Swipe(0, -25);
    // The save is written in the background, so the file may be read only after the writer has
    // finished. Without the wait, the 0 expected below could simply mean a late write.
    plat::files::SaveWriter::Get().Wait();
    EXPECT_EQ(scene_records::OptionsExtWord(scene_records::OFS_SWIPE_HINT), 2);
    EXPECT_EQ(SavedSwipeHint(), 0) << "not saved at 2";
    // The rows rotated: the new front row's first button swipes next.
    Button* front = Scene().m_vNewDeckButton[1][0];
    Touch(TOUCH_PHASE_BEGAN, front->m_vPos.x, front->m_vPos.y, front->m_vPos.x, front->m_vPos.y);
    Step(front);
    Touch(TOUCH_PHASE_MOVED, front->m_vPos.x, front->m_vPos.y, front->m_vPos.x, front->m_vPos.y);
    Step(front);
    Touch(TOUCH_PHASE_MOVED, front->m_vPos.x, front->m_vPos.y - 25, front->m_vPos.x, front->m_vPos.y);
    Step(front);
    Touch(TOUCH_PHASE_ENDED, front->m_vPos.x, front->m_vPos.y - 25, front->m_vPos.x, front->m_vPos.y - 25);
    Step(front);
    plat::files::SaveWriter::Get().Wait();
    EXPECT_EQ(scene_records::OptionsExtWord(scene_records::OFS_SWIPE_HINT), 3);
    EXPECT_EQ(SavedSwipeHint(), 3);
}

TEST_F(SwipeTest, SwipeHintShowsOverFrontPlacesZeroThreeAndSeven) {
    // Eight buttons in the front row; the hint is due at counter 3, or 1 with its flag.
    for (int i = 2; i < 8; ++i) {
        Button* b = Make(Button::ID_TYPE_UNIT, 0);
        b->m_iID = 10 + i;
        b->m_iSpriteID = 749;
        b->m_bDeckOpen = 1;
        // The front row grows to eight places, 99 apart, so place 3 lies at 210 + 297 = 507 and
        // place 7 at 210 + 693 = 903.
        b->m_vPos = PVRTVec3(210 + 99 * i, 575, 0);
        Scene().m_vNewDeckButton[0].push_back(b);
    }
    Params().m_iGameMode = 0;
    Game().fStage[0] = 4;
    WatchHandSheet(Scene());
    auto drawRow = [&] {
        HandDraws().clear();
        for (Button* b : Scene().m_vNewDeckButton[0]) b->OnRender2D();
        // The second row is drawn too, so a hint that appeared over a back-row button would add an
        // entry and fail the comparison.
        for (Button* b : Scene().m_vNewDeckButton[1]) b->OnRender2D();
        std::vector<std::pair<float, int>> seen;
        for (const HandDraw& d : HandDraws())
            if (d.motion == 9) {
                EXPECT_FLOAT_EQ(d.scale, 0.7f);
                seen.push_back({d.pos.x, d.flip});
            }
        return seen;
    };
    using Places = std::vector<std::pair<float, int>>;
    // Each pair is the x of the hint and its flip. Only the one over the last place is mirrored.
    const Places places = {{210, 0}, {507, 0}, {903, 1}};
    struct Case {
        const char* what;
        int hint, flag, startTick, tutorial;
        bool shown;
    };
    const Case cases[] = {
        {"counter 3", 3, 0, 5, 0, true},
        {"counter 1 with its flag", 1, 1, 5, 0, true},
        {"counter 1 alone", 1, 0, 5, 0, false},
        {"counter 2", 2, 1, 5, 0, false},
        {"before the battle starts", 3, 0, 0, 0, false},
        {"during the stage's tutorial", 3, 0, 5, 1, false},
    };
    for (const Case& c : cases) {
        scene_records::SetOptionsExtWord(scene_records::OFS_SWIPE_HINT, c.hint);
        scene_records::SetOptionsExtWord(scene_records::OFS_SWIPE_HINT_FLAG, c.flag);
        Scene().m_iGameStartTick = c.startTick;
        Stage().m_bTutorialFlag = c.tutorial;
        EXPECT_EQ(drawRow(), c.shown ? places : Places()) << c.what;
    }
    // The other conditions are put back to what allows the hint: counter 3, no tutorial, and the
    // start tick of 5 left by the last case. Clearing rows 1 and 2 is then the only reason for its
    // absence.
    Stage().m_bTutorialFlag = 0;
    scene_records::SetOptionsExtWord(scene_records::OFS_SWIPE_HINT, 3);
    Scene().m_vNewDeckButton[1].clear();
    Scene().m_vNewDeckButton[2].clear();
    EXPECT_TRUE(drawRow().empty()) << "no hint without added rows";
    CXRender2D::m_pfnSpriteWatch = nullptr;
}

} // namespace

// The no-mineral hints: over the first deck slot only, each rising by a pixel a frame after its 30th.
TEST_F(CoverPixelTest, NoMineralHintsShowOverTheFirstSlotAndRise) {
    struct Seen {
        float y, size;
    };
    static std::vector<Seen> seen;
    seen.clear();
    CXRender2D::m_pfnTextWatch = [](int font, const std::string&, PVRTVec2 pos, float size, PVRTVec3) {
        // Keeps only the hint texts, told apart by font -1000 and their x, 568 - 13 = 555. That is
        // a whole number a float holds exactly, so comparing with equality works.
        if (font == -1000 && pos.x == 1136.0f / 2 - 13) seen.push_back({pos.y, size});
    };
    Button* first = Deck(5, 10);
    GAS(0).m_fGAS = 100;
    // The two counters are tried one at a time. At 10 the first hint has not begun to rise and
    // stands at 575 - 78 = 497.
    first->m_iFlashA = 10;
    first->OnRender2D();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0].y, 575 - 78);
    EXPECT_FLOAT_EQ(seen[0].size, 50);
    seen.clear();
    first->m_iFlashA = 0;
    // Ten frames past the 30th lift the second hint by ten pixels, to 487.
    first->m_iFlashB = 40;
    first->OnRender2D();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0].y, 575 - 78 - 10);
    seen.clear();
    first->m_vPos.x = 309; // the second slot shows none
    first->OnRender2D();
    EXPECT_TRUE(seen.empty());
    CXRender2D::m_pfnTextWatch = nullptr;
}
