// The stage quest: reports, the time limit, the checks and hints of the drawn frames, the settlement of a
// first clear, the boss-down event, the three panels and the result screen's tutorials.
#include "stage/ResultsFixture.h"

#include "formats/StatTableWriter.h"
#include "render/CXSprite.h"
#include "render/CXStateLoader.h"
#include "render/VXSPRITE.h"
#include "shell/CXGames.h"
#include "stage/XStageCreateInit.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIScene.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using results_test::ResultsTest;

// Quest() goes through the real set-up, which also opens the intro panel and loads its sheet;
// writing the fields of Q() directly gives a quest without a panel, which is enough for testing a
// single check.
class QuestTest : public ResultsTest {
protected:
    CXGameUIStage::XStageQuest& Q() { return S().m_XStageQuest; }
    // A quest of a type as the scenery build sets it up from its kind-36 record.
    void Quest(int type, float gold = 0, float gems = 0, float item = 0, float count = 0, int showReward = 1) {
        XStageCreateInit r;
        r.iKind = 36;
        r.vParam = PVRTVec3(static_cast<float>(type), static_cast<float>(showReward), 0);
        r.vStep = PVRTVec3(gold, gems, 0);
        r.vBonus = PVRTVec3(item, count, 0);
        S().SetStageQuestFromTable(r);
    }
    void BattleFrame(int f) { World().iBattleFrame = f; }
    // A unit button as ready as it gets: cool time full, not lit. Its id is the unit's index plus
    // one, so id 13 is the unit that GetUnitMineralPlayers knows as 12. The scene's list holds the
    // pointer from here on.
    CXGameUIBattleCreateButton* UnitButton(int id, float price) {
        auto* b = new CXGameUIBattleCreateButton();
        b->m_iType = CXGameUIBattleCreateButton::ID_TYPE_UNIT;
        b->m_iID = id;
        b->m_fBattleGAS = price;
        b->m_iFlash = 0;
        b->m_XCoolTime.fHP = b->m_XCoolTime.fFullHP = 100;
        Scene().m_vBattleCreateButton.push_back(b);
        return b;
    }
};

// The types need different numbers of reports: 21, 28 and 34 are achieved by one, 22 by two, 23 by
// three. For types 4 and 20 the report is the failure itself. A flag of 0, a report of another
// type, the timed quest 24 and no quest at all change nothing.
TEST_F(QuestTest, ReportsTakeOnlyTheActiveTypeUntilDone) {
    struct Case {
        int quest, report, flag, reports, achieved, failed;
    };
    const Case kCases[] = {
        {21, 21, 1, 1, 1, 0}, {22, 22, 1, 1, 0, 0}, {22, 22, 1, 2, 1, 0}, {23, 23, 1, 2, 0, 0}, {23, 23, 1, 3, 1, 0},
        {28, 28, 1, 1, 1, 0}, {34, 34, 1, 1, 1, 0}, {4, 4, 1, 1, 0, 1},   {20, 20, 1, 1, 0, 1}, {12, 12, 0, 1, 0, 0},
        {28, 21, 1, 3, 0, 0}, {21, 22, 1, 1, 0, 0}, {24, 24, 1, 1, 0, 0}, {0, 0, 1, 1, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "quest " << c.quest << " report " << c.report << " x" << c.reports);
        Q() = {};
        Q().iType = c.quest;
        int taken = 0;
        for (int i = 0; i < c.reports; ++i) taken += S().OnMoveStageQuest(c.report, c.flag, nullptr);
        EXPECT_EQ(Q().iAchieved, c.achieved);
        EXPECT_EQ(Q().iFailed, c.failed);
        EXPECT_EQ(Q().bDone, c.achieved | c.failed);
        // A done quest takes no further report.
        if (Q().bDone) {
            EXPECT_EQ(S().OnMoveStageQuest(c.report, 1, nullptr), 0);
        }
        if (c.quest == c.report && c.flag && c.quest != 24 && c.quest != 0) {
            EXPECT_GE(taken, 1);
        }
    }
    // The boxes report through the world.
    Q() = {};
    Q().iType = 34;
    EXPECT_EQ(World().OnMoveStageQuest(34, 1, nullptr), 1);
    EXPECT_EQ(Q().iAchieved, 1);
}

// The count of 3600 goes down by one per OnCheck() while the battle runs, the panel is closed and
// the battle frame is at least 360. The steps below meet these conditions one after another.
TEST_F(QuestTest, TimeLimitShowsAndCountsFromFrame360AndFailsAfterZero) {
    Campaign(0, 0);
    Quest(24);
    ASSERT_EQ(Q().iCount, 3600);
    Scene().m_bBattleRunning = 1;
    BattleFrame(500);
    S().OnCheck();
    EXPECT_EQ(Q().iCount, 3600) << "no count while the panel shows";
    Q().bPanel = 0;
    BattleFrame(359);
    S().OnCheck();
    EXPECT_EQ(Q().iCount, 3600);
    BattleFrame(360);
    S().OnCheck();
    EXPECT_EQ(Q().iCount, 3599);
    // Reaching 0 is not yet a failure: the next check sees the 0 and fails the quest, and the
    // count stays at 0 rather than going to -1.
    Q().iCount = 1;
    S().OnCheck();
    EXPECT_EQ(Q().iCount, 0);
    EXPECT_EQ(Q().iFailed, 0);
    S().OnCheck();
    EXPECT_EQ(Q().iFailed, 1) << "the frame after 0";
    EXPECT_EQ(Q().iCount, 0);
}

// The checks run inside the drawing call, so no OnCheck() is needed: a base one point short of its
// 1000 HP fails a type 1 quest in that draw.
TEST_F(QuestTest, BaseHurtFailsTypeOneAndAnAchievedQuestOpensThePopupOnce) {
    Campaign(0, 0);
    CXPlayer* base = AddPlayerBase(1000);
    Q().iType = 1;
    S().OnDrawStageQuestTime();
    EXPECT_EQ(Q().iFailed, 0);
    base->m_fHP = 999;
    S().OnDrawStageQuestTime();
    EXPECT_EQ(Q().iFailed, 2) << "failed, then counting";
    EXPECT_EQ(Q().bDone, 1);

    Q() = {};
    Q().iType = 21;
    Q().iPanelFrames = 5;
    Q().iAchieved = 1;
    S().OnDrawStageQuestTime();
    EXPECT_EQ(Q().iAchieved, 2);
    EXPECT_EQ(Q().iAchievedPopup, 2) << "opened and drawn once";
    EXPECT_EQ(Q().iPanelFrames, 6);
    for (int i = 0; i < 300 && Q().iAchievedPopup != 0; ++i) S().OnDrawStageQuestTime();
    EXPECT_EQ(Q().iAchievedPopup, 0);
    EXPECT_GT(Q().iAchieved, 180) << "the pop-up closed by itself after its 180th frame";
    EXPECT_LT(Q().iAchieved, 190);
}

// The hint has two forms. On the first frame after the panel, a base whose mineral capacity is
// below the unit's price leads the player to the unit's card; on later frames, enough minerals
// light the unit's button. Here the capacity is 200 and the price 300.
TEST_F(QuestTest, ProductionHintsLightTheAffordableButtonOrOpenTheUnitsCard) {
    Campaign(0, 0);
    Q().iType = 21;
    // The panel just closed and the base cannot hold the unit's price: the pause menu opens on its card.
    Q().iPanelFrames = 1;
    // The unit's price comes from the loader's stat table, so one row with id 13 is loaded to make
    // it 300. The singleton is global and is therefore deleted at the end of the test.
    MakeSingleton<CXStateLoader>();
    formats::StatRow row;
    row.row.iID = 13;
    row.row.fBuildMineral = 300;
    CXStateLoader::ms_pSingleton->LoadData(formats::WriteStatTable({row}), 0);
    ASSERT_EQ(CXGameUIStage::GetUnitMineralPlayers(12), 300);
    Game().XUnitsB[5].fUnitLV = -10; // capacity 200
    CXGameUIBattleCreateButton* b = UnitButton(13, 150);
    S().OnDrawStageQuestTime();
    EXPECT_EQ(Scene().m_bUIPause, 1);
    EXPECT_EQ(Scene().m_bOpenHero, 1);
    EXPECT_EQ(Scene().m_iTutorialCardID, 120);
    // Later frames: enough minerals light every ready, affordable button of the unit for 90 frames.
    Scene().m_bUIPause = 0;
    Q().iPanelFrames = 2;
    const int price = static_cast<int>(CXGameUIStage::GetUnitMineralPlayers(12));
    // 299 would pay the button's own price of 150, yet nothing lights: the unit's cost from the
    // table decides.
    Scene().m_XBattleGAS[0].m_fGAS = static_cast<float>(price) - 1;
    S().OnDrawStageQuestTime();
    EXPECT_EQ(b->m_iFlash, 0) << "short of the unit's cost";
    Scene().m_XBattleGAS[0].m_fGAS = static_cast<float>(price) + 200;
    // Both new buttons are as affordable as the first: one is still cooling down at 10 of 100, the
    // other belongs to another unit, and neither may light.
    CXGameUIBattleCreateButton* charging = UnitButton(13, 150);
    charging->m_XCoolTime.fHP = 10;
    CXGameUIBattleCreateButton* other = UnitButton(14, 150);
    S().OnDrawStageQuestTime();
    EXPECT_EQ(b->m_iFlash, 1);
    EXPECT_EQ(b->m_iFlashLimit, 90);
    EXPECT_EQ(b->m_bFlashSign, 1);
    EXPECT_EQ(charging->m_iFlash, 0);
    EXPECT_EQ(other->m_iFlash, 0);
    EXPECT_EQ(S().IsStageTutorialMineralQuest(12), 1);
    EXPECT_EQ(S().IsStageTutorialMineralQuest(13), 0);
    DeleteSingleton<CXStateLoader>();
}

// The settlement decides success by type: 29 succeeds at the clear unless it already failed, while
// 21 must have been achieved in the battle. An item is the exception: an unachieved 21 with 3 of
// item 270 still credits that item, but not its 500 gold and 5 gems. Type 33 needs only a count.
TEST_F(QuestTest, SettlementByTypeCreditsTheRewardOnce) {
    struct Case {
        int type;
        int failed, achievedInBattle, showReward;
        float gold, gems, item, count;
        int achievedAfter, credited;
        float goldAfter, gemsAfter;
    };
    // iShowReward affects iAchieved, which brings up the panel, and not the credit: with 0 the
    // reward is credited and iAchieved stays 0.
    const Case kCases[] = {
        {29, 0, 0, 1, 500, 5, 0, 0, 1, 1, 500, 5},
        {29, 0, 0, 0, 500, 5, 0, 0, 0, 1, 500, 5}, // credited, no panel
        {29, 1, 0, 1, 500, 5, 0, 0, 0, 0, 0, 0},   // failed: nothing
        {21, 0, 0, 1, 500, 5, 270, 3, 1, 1, 0, 0}, // item only
        {21, 0, 0, 1, 500, 5, 0, 0, 0, 0, 0, 0},   // nothing without an item
        {21, 0, 1, 1, 500, 5, 0, 0, 1, 1, 500, 5},
        {33, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {33, 0, 0, 1, 0, 0, 0, 2, 1, 1, 0, 0},
        {2, 0, 0, 1, 500, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " show " << c.showReward << " item " << c.item);
        Fresh();
        Campaign(0, 0);
        Q().iType = c.type;
        Q().iFailed = c.failed;
        Q().iAchieved = c.achievedInBattle;
        Q().iShowReward = c.showReward;
        Q().fGold = c.gold;
        Q().fGems = c.gems;
        Q().fItemID = c.item;
        Q().fItemCount = c.count;
        S().MoveGotStageQuestReward();
        EXPECT_EQ(Q().iAchieved, c.achievedAfter);
        EXPECT_EQ(Q().bRewardGot, c.credited);
        EXPECT_FLOAT_EQ(S().m_XGameResult.fGetGold, c.goldAfter);
        EXPECT_EQ(S().m_XGameResult.iGetGems, static_cast<int>(c.gemsAfter));
    }
}

// The hit points are full throughout, so the shield alone decides: 10 of 20 refuses, 20 of 20
// achieves. The refused settlement leaves the quest open, which is why the second call can still
// succeed.
TEST_F(QuestTest, TypeOneNeedsFullHPAndFullShieldAtTheClear) {
    Campaign(0, 0);
    CXPlayer* base = AddPlayerBase(1000);
    base->m_fDP = 10;
    base->m_fDPMax = 20;
    Q().iType = 1;
    Q().fGold = 100;
    S().MoveGotStageQuestReward();
    EXPECT_EQ(Q().iAchieved, 0);
    base->m_fDP = 20;
    S().MoveGotStageQuestReward();
    EXPECT_EQ(Q().iAchieved, 1);
}

// The item id picks the table and the entry: 259 to 294 go to XTableA at id - 259, 296 to 325 to
// XTableB at id - 296, so 294 is entry 35 and 325 entry 29. 295 lies in the gap and 326 beyond the
// end; both must write nowhere.
TEST_F(QuestTest, RewardItemsGoToTheirTableEntryAndOthersCreditNothing) {
    struct Case {
        int id;
        bool factory;
        int index;
    };
    const Case kCases[] = {{259, true, 0}, {294, true, 35}, {295, true, -1}, {296, false, 0}, {325, false, 29}, {326, false, -1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        Fresh();
        Campaign(0, 0);
        XGameIO before = Game();
        Q().iType = 29;
        Q().iShowReward = 1;
        Q().fItemID = static_cast<float>(c.id);
        Q().fItemCount = 3;
        S().MoveGotStageQuestReward();
        if (c.index >= 0) {
            const XGameTableEntry& e = c.factory ? Game().XTableA[c.index] : Game().XTableB[c.index];
            EXPECT_EQ(e.fValue, 3);
            EXPECT_EQ(e.iKey, 1);
        } else {
            EXPECT_EQ(std::memcmp(before.XTableA, Game().XTableA, sizeof before.XTableA), 0);
            EXPECT_EQ(std::memcmp(before.XTableB, Game().XTableB, sizeof before.XTableB), 0);
        }
    }
}

// m_iGuardHold chooses the numbers passed on: 2700 takes the unit's own produce kinds, 4 and then
// 6, while 2701 gives 53 and 0 instead. A boss counts only if m_iRecordEnd is -1 and the game is
// the campaign.
TEST_F(QuestTest, BossDownEventByTheBossValue) {
    Campaign(0, 0);
    struct Case {
        int guardHold;
        float w8, w9;
    };
    for (const Case& c : {Case{2700, 4, 6}, Case{2701, 53, 0}}) {
        CXPlayer unit;
        unit.m_iType = 230;
        unit.m_iRecordEnd = -1;
        unit.m_iGuardHold = c.guardHold;
        unit.m_iProduceKind2 = 4;
        unit.m_iProduceKind = 6;
        Scene().m_lAddBattleCreateEnemy.clear();
        S().SetStageQuestBattleBossDown(&unit);
        ASSERT_EQ(Scene().m_lAddBattleCreateEnemy.size(), 1u);
        CXGameUIBattleCreateButton* b = Scene().m_lAddBattleCreateEnemy.front();
        EXPECT_EQ(b->m_iType, CXGameUIBattleCreateButton::ID_TYPE_GAMEPLAY);
        EXPECT_EQ(b->m_iTypeBase, 1);
        EXPECT_EQ(b->m_iKind, 77);
        EXPECT_EQ(b->m_iStartTick, 1);
        EXPECT_FLOAT_EQ(b->m_vPos.x, 230);
        EXPECT_FLOAT_EQ(b->m_vIndexSaved.x, c.w8);
        EXPECT_FLOAT_EQ(b->m_vIndexSaved.y, c.w9);
        Scene().m_vBattleCreateEnemy.push_back(b);
        Scene().m_lAddBattleCreateEnemy.clear();
    }
    EXPECT_EQ(S().m_iBossDownCount, 2);
    EXPECT_EQ(S().GetStageQuestBattleBossDown(), 1);
    // Not a quest boss, or not the campaign: nothing.
    CXPlayer plain;
    // The two calls fail one condition each: first m_iRecordEnd is not -1 in the campaign, then it
    // is -1 in another mode.
    S().SetStageQuestBattleBossDown(&plain);
    P().m_iGameMode = 1;
    plain.m_iRecordEnd = -1;
    S().SetStageQuestBattleBossDown(&plain);
    EXPECT_TRUE(Scene().m_lAddBattleCreateEnemy.empty());
    EXPECT_EQ(S().m_iBossDownCount, 2);
}

// A touch at frame 20 is ignored and one at 100 closes the panel; without a touch it stays through
// frame 360 and goes at 361. Closing by touch runs the production hint in the same frame, so the
// button is already lit and iPanelFrames already reads 2.
TEST_F(QuestTest, IntroPanelClosesByTouchWithTheHintOrByItselfAfter360) {
    Campaign(0, 0);
    Quest(21, 500);
    ASSERT_EQ(Q().bPanel, 1);
    ASSERT_NE(Scene().m_pXSpriteUI[CXGameUIStage::c_iSheetQuest], nullptr) << "the panel sheet loads at set-up";
    CXGameUIBattleCreateButton* b = UnitButton(13, 150);
    BattleFrame(20);
    Tap(568, 220);
    EXPECT_EQ(Q().bPanel, 1) << "no touch close before frame 30";
    BattleFrame(100);
    Tap(568, 220);
    EXPECT_EQ(Q().bPanel, 0);
    EXPECT_EQ(Q().iPanelFrames, 2);
    EXPECT_EQ(b->m_iFlash, 1);
    EXPECT_EQ(b->m_iFlashLimit, 90);
    EXPECT_EQ(Scene().m_pXSpriteUI[CXGameUIStage::c_iSheetQuest], nullptr) << "its sheet goes";

    Fresh();
    Campaign(0, 0);
    Quest(6);
    Scene().m_bAutoPlayQuest = 1;
    BattleFrame(360);
    Frame();
    EXPECT_EQ(Q().bPanel, 1);
    BattleFrame(361);
    Frame();
    EXPECT_EQ(Q().bPanel, 0);
    EXPECT_EQ(Scene().m_bAutoPlayQuestOn, 1);
}

// The call that closes the panel by time clears iType but still returns 1, and so does the next
// one, which keeps the result screen back for one frame more; only then comes 0.
TEST_F(QuestTest, RewardPanelByTimeOrTouchAndOneFrameMore) {
    Campaign(0, 0);
    Q().iType = 29;
    Q().iAchieved = 1;
    Q().fGold = 500;
    Q().fGems = 5;
    ASSERT_NE(Scene().LoadSpriteGameBattle(CXGameUIStage::c_iSheetQuestReward), nullptr);
    int shown = 0;
    while (shown < 500 && S().DrawGotStageQuestReward() == 1 && Q().iType != 0) ++shown;
    EXPECT_EQ(shown, 420);
    EXPECT_EQ(Q().iType, 0);
    EXPECT_EQ(S().DrawGotStageQuestReward(), 1) << "the frame after the close";
    EXPECT_EQ(S().DrawGotStageQuestReward(), 0);

    // A touch once the result screen has run 90 frames.
    Q().iType = 29;
    Q().iAchieved = 1;
    S().m_iGameResultFrame = 89;
    Mouse().Set(1, {10, 10}, {10, 10});
    EXPECT_EQ(S().DrawGotStageQuestReward(), 1);
    EXPECT_EQ(Q().iType, 29);
    S().m_iGameResultFrame = 90;
    EXPECT_EQ(S().DrawGotStageQuestReward(), 1);
    EXPECT_EQ(Q().iType, 0);
}

// The step is 1000 plus the progress, for progress 4, 7, 8 and 9 of these cases. At 9 the pointer
// also waits for 630 gold: 629 shows nothing. A step such as 2007 marks a pointer already
// followed, which no longer covers the result screen.
TEST_F(QuestTest, TutorialPointerStartsByProgressAndSaveState) {
    struct Case {
        int64_t progress;
        int64_t gold;
        int step;
    };
    const Case kCases[] = {{4, 0, 1004}, {7, 0, 1007}, {8, 0, 1008}, {9, 629, 0}, {9, 630, 1009}, {5, 0, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.progress);
        Fresh();
        Campaign(c.progress, c.progress);
        Game().fGold = c.gold;
        const int drawn = S().DrawGameStageTutorial();
        EXPECT_EQ(Scene().m_iTutorialStep, c.step);
        EXPECT_EQ(drawn, c.step != 0 ? 1 : 0);
    }
    // A followed pointer leaves the result screen alone.
    Scene().m_iTutorialStep = 2007;
    EXPECT_EQ(S().DrawGameStageTutorial(), 0);
}

// The step runs from 1000 + progress to 2000 + progress on the tap, for example from 1004 to 2004.
// The card is selected before the tap, the screen opens only with it.
TEST_F(QuestTest, AFollowedPointerOpensItsScreenOnTheCardAndHandsTheLobbyItsHand) {
    struct Case {
        int64_t progress;
        int card;
        int CXGameUIScene::*open;
        int screen; // the lobby page the screen shows (-1: the hero screen keeps it)
    };
    const Case kCases[] = {{4, 189, &CXGameUIScene::m_bOpenLabs, 0},
                           {8, 265, &CXGameUIScene::m_bOpenBooster, 1},
                           {7, 120, &CXGameUIScene::m_bOpenHero, -1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.progress);
        Fresh();
        Campaign(c.progress, c.progress);
        // A page that is neither 0 nor 1, so both a switch to the new page and the keeping of the
        // old one can be seen.
        Scene().m_iMiniShopScreen = 5;
        // The pointer's picture (bank sprite 749, frame 6 of motion 0) and the HUD pause button's under it
        // (frame 0 of motion 6): both a box of (-40, -40) to (40, 40).
        VXSPRITEFRAME frames[7]{};
        frames[6].rcBoxLeft[0] = frames[6].rcBoxTop[0] = -40;
        frames[6].rcBoxRight[0] = frames[6].rcBoxBottom[0] = 40;
        frames[0] = frames[6];
        VXSPRITEMOTION motions[7]{};
        for (VXSPRITEMOTION& m : motions) {
            m.nFrameCount = 7;
            m.fDelay = 1;
            m.pFrame = frames;
        }
        VXSPRITE pointer{};
        pointer.nSprCount = 7;
        pointer.pMotion = motions;
        S().m_iGameResultFrame = 90;
        CXSprite& bank = *CXGames::GetSprite();
        bank.m_pvXSpriteIndex.assign(750, nullptr);
        bank.m_pvXSpriteIndex[749] = &pointer;
        ASSERT_EQ(S().DrawGameStageTutorial(), 1);
        EXPECT_EQ(Scene().m_iSelectedID, c.card) << "the card is the selection from the start";
        EXPECT_EQ(Scene().*c.open, 0);
        // A tap on the pointer at the top left, over the HUD pause button: each frame moves the HUD, then
        // draws the result screen; the pointer takes the tap.
        Mouse().Set(1, {35, 640 - 35}, {35, 640 - 35});
        // The HUD sees the press before the pointer does and must leave it alone, although its
        // pause button lies under the same spot.
        Scene().OnMoveUIInfomation(1);
        S().DrawGameStageTutorial();
        Mouse().Release();
        Mouse().Set(4, {35, 640 - 35}, {35, 640 - 35});
        Scene().OnMoveUIInfomation(1);
        S().DrawGameStageTutorial();
        Mouse().Release();
        EXPECT_EQ(Scene().m_bUIPause, 1);
        EXPECT_EQ(Scene().*c.open, 1) << "the target screen opens";
        EXPECT_EQ(Scene().m_iSelectedID, c.card);
        if (c.screen >= 0) {
            EXPECT_EQ(Scene().m_iMiniShopScreen, c.screen);
        }
        EXPECT_EQ(Scene().m_iTutorialStep, 1000 + static_cast<int>(c.progress) + 1000);
        EXPECT_EQ(Scene().m_iTutorialSceneID, Scene().m_iTutorialStep) << "the lobby's hands follow the step";
        if (c.progress == 7) {
            EXPECT_EQ(S().m_iStageHintTarget, 120) << "the hero screen's hand points at the hero";
        } else {
            EXPECT_EQ(Scene().m_iTutorialHandState, 1) << "the page's hand points at the card";
        }
        if (c.progress == 8) {
            EXPECT_EQ(Scene().m_iMiniShopKeptScreen, 5) << "the page below is kept";
        }
        EXPECT_EQ(S().DrawGameStageTutorial(), 0) << "the result screen is drawn again";
        // The bank points at a sprite on this loop's stack, so it is emptied before that sprite
        // goes.
        bank.m_pvXSpriteIndex.clear();
    }
}

// The back key still pauses while the pointer shows: the pause menu opens over it and the pointer waits on.
TEST_F(QuestTest, TheBackKeyPausesUnderAWaitingPointer) {
    Fresh();
    Campaign(7, 7);
    S().m_iGameResultFrame = 90;
    ASSERT_EQ(S().DrawGameStageTutorial(), 1);
    ASSERT_EQ(Scene().m_iTutorialStep, 1007);
    // Unlike a tap, the key does not follow the pointer: the step stays 1007 and does not become
    // 2007.
    View().m_bBackClicked = 1;
    Scene().OnMoveUIInfomation(1);
    EXPECT_EQ(Scene().m_bUIPause, 1);
    EXPECT_EQ(Scene().m_iTutorialStep, 1007) << "the pointer is not followed";
}

// The id depends on the pair of progress and step: step 5 gives 1 at progress 5 but 0 at 4, 7 and
// 0. Outside the campaign it is 0.
TEST_F(QuestTest, TutorialQueriesAndTheTextRelease) {
    struct Case {
        int64_t progress;
        int step, id;
    };
    const Case kCases[] = {{4, 6, 2}, {4, 5, 0}, {5, 5, 1}, {1, 7, 1}, {6, 8, 0}, {7, 5, 0}, {0, 5, 0}};
    for (const Case& c : kCases) {
        Campaign(c.progress, c.progress);
        Scene().m_iTutorialStep = c.step;
        EXPECT_EQ(S().GetStageTutorialID(), c.id) << c.progress << " " << c.step;
    }
    P().m_iGameMode = 1;
    EXPECT_EQ(S().GetStageTutorialID(), 0);
}

} // namespace
