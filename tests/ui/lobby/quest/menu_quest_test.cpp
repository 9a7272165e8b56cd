// Menu-quest progress, the summary rows, the daily and weekly resets into gifts and the PVP season reset,
// over real records; and the counts the end screens report per game mode.
#include "ui/lobby/windows/WindowsFixture.h"

#include "stage/CXGameUIStage.h"
#include "stage/ResultsFixture.h"
#include "state/CXFileIOGameMenuQuest.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"

#include <limits>

using windows_test::WindowsTest;

namespace {

class MenuQuestTest : public WindowsTest {
protected:
    MenuQuestTest() { NewLobby(); }
    CXFileIOGameMenuQuest& Q() { return *IO().m_pXFileIOGameMenuQuest->m_pClass; }
    // A negative index picks the summary row; others index the list unchecked. The slot lies in
    // the live record, so fetch it again after a reload.
    XGameMenuQuestSlot& Slot(int kind, int i) { return i < 0 ? *Q().Summary(kind) : Q().Slots(kind)[i]; }
    CXFileIOGameGift& Gifts() { return *IO().m_pXFileIOGameGift->m_pClass; }
    // The pointers lead into the live gift record in slot order, so back() is the last used slot.
    // Do not keep them over a reload.
    std::vector<const XGameGiftSlot*> StoredGifts() {
        std::vector<const XGameGiftSlot*> out;
        for (const XGameGiftSlot& s : Gifts().m_XSlots)
            if (s.bUsed) out.push_back(&s);
        return out;
    }
    // Every daily quest (or weekly quest) run to its target.
    void Finish(int kind, int except = -1) {
        // One call with the whole target finishes a quest that starts at 0. The daily list has
        // five quests, so its sixth entry is not read; the default except of -1 leaves no quest
        // out.
        static const int kTargets[2][6] = {{3, 1, 300, 1, 1, 0}, {30, 10, 3000, 10, 10, 5}};
        for (int i = 0; i < menu_quest::QuestCount(kind); ++i)
            if (i != except) Scene().SetGameMenuQuestLv(kind, i, kTargets[kind][i], 0);
    }
};

// An amount of 1 or more adds; 0 or less replaces the count with its magnitude. From 5, the -5
// gives 5, where adding would give 0 or 10, and the 5 gives 5 + 5 = 10. The state stays 0 because
// this quest's target is 1000.
TEST_F(MenuQuestTest, AchievementAmountsBelowOneSetTheCount) {
    const struct {
        int amount, count;
    } cases[] = {{0, 0}, {-5, 5}, {5, 10}};
    Scene().SetGameMenuQuestLv(2, 3, 5, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        Scene().SetGameMenuQuestLv(2, 3, c.amount, 0);
        EXPECT_EQ(Slot(2, 3).iCount, c.count);
        if (c.amount == 0) Scene().SetGameMenuQuestLv(2, 3, 5, 0); // 5 again for the add
    }
    EXPECT_EQ(Slot(2, 3).iState, 0);
}

TEST_F(MenuQuestTest, AQuestAtItsTargetTurnsClaimableWithItsReward) {
    Scene().SetGameMenuQuestLv(0, 2, 250, 0);
    EXPECT_EQ(Slot(0, 2).iState, 0);
    // 250 + 80 = 330 passes the target of 300, and the surplus is dropped.
    Scene().SetGameMenuQuestLv(0, 2, 80, 0);
    EXPECT_EQ(Slot(0, 2).iCount, 300) << "held at the target";
    EXPECT_EQ(Slot(0, 2).iState, 1);
    EXPECT_EQ(Slot(0, 2).iGold, 1000);
    EXPECT_EQ(Slot(0, 2).iGems, 0);
    // A weekly gem quest copies its gems; an index past the end counts for the last quest.
    Scene().SetGameMenuQuestLv(1, 99, 5, 0);
    EXPECT_EQ(Slot(1, 5).iState, 1);
    Scene().SetGameMenuQuestLv(1, 4, 10, 1);
    EXPECT_EQ(Slot(1, 4).iGems, 100);
    ReloadFromDisk();
    EXPECT_EQ(Slot(1, 4).iState, 1) << "the save flag saved the record";
}

TEST_F(MenuQuestTest, BadIndexesAndHugeAmountsNeitherWrapNorWriteElsewhere) {
    // The whole record is compared byte by byte, so a write to any slot shows, not just one to the
    // addressed slot.
    const CXFileIOGameMenuQuest before = Q();
    Scene().SetGameMenuQuestLv(0, -1, 5, 0);
    Scene().SetGameMenuQuestLv(3, 0, 5, 0);
    EXPECT_EQ(std::memcmp(&before, &Q(), sizeof before), 0);
    // Two of the largest ints added as int would overflow; the count must end at the target of
    // 100000.
    Scene().SetGameMenuQuestLv(2, 5, std::numeric_limits<int>::max(), 0);
    Scene().SetGameMenuQuestLv(2, 5, std::numeric_limits<int>::max(), 0);
    EXPECT_EQ(Slot(2, 5).iCount, 100000);
    // One below the largest int, plus 10, would overflow too. The quest is marked claimed, and its
    // count still comes down to the target of 3000.
    Slot(1, 2).iCount = std::numeric_limits<int>::max() - 1;
    Slot(1, 2).iState = 2;
    Scene().SetGameMenuQuestLv(1, 2, 10, 0);
    EXPECT_EQ(Slot(1, 2).iCount, 3000);
    Slot(2, 0).iCount = 0;
    Scene().SetGameMenuQuestLv(2, 0, std::numeric_limits<int>::min(), 0);
    EXPECT_EQ(Slot(2, 0).iCount, 10) << "minus the lowest int held at the limit, then at the target";
}

// A summary row counts the finished quests of its list and is brought up to date within
// SetGameMenuQuestLv, with no further call. Achievements need 14 of 14, so the loop below stops
// after 13 to see the row one short.
TEST_F(MenuQuestTest, SummaryRowsNeedAllDailyFiveOfSixWeeklyAndAllAchievements) {
    Finish(0, 4);
    EXPECT_EQ(Slot(0, -1).iCount, 4);
    EXPECT_EQ(Slot(0, -1).iState, 0);
    Scene().SetGameMenuQuestLv(0, 4, 1, 0);
    EXPECT_EQ(Slot(0, -1).iState, 1);
    EXPECT_EQ(Slot(0, -1).iGems, 50);

    Finish(1, 3);
    EXPECT_EQ(Slot(1, -1).iCount, 5);
    EXPECT_EQ(Slot(1, -1).iState, 1) << "five of the six";
    EXPECT_EQ(Slot(1, -1).iGems, 300);

    static const int kTargets[14] = {10, 50, 100, 1000, 10000, 100000, 10, 100, 10, 100, 1, 1, 1, 1};
    for (int i = 0; i < 13; ++i) Scene().SetGameMenuQuestLv(2, i, kTargets[i], 0);
    EXPECT_EQ(Slot(2, -1).iState, 0);
    Scene().SetGameMenuQuestLv(2, 13, 1, 0);
    EXPECT_EQ(Slot(2, -1).iCount, 14);
    EXPECT_EQ(Slot(2, -1).iGems, 1000);
}

TEST_F(MenuQuestTest, ResetsTurnUnclaimedRewardsIntoOneGiftEachAndSaveBothRecords) {
    Finish(0);
    Slot(0, 1).iState = 2; // claimed: no gift
    Scene().SetGameMenuQuestLv(1, 1, 10, 0);
    Scene().ResetGameMenuQuestDailyIO();
    const auto daily = StoredGifts();
    ASSERT_EQ(daily.size(), 5u) << "quests 0, 2, 3, 4 and the summary";
    int64_t gold = 0, gems = 0;
    for (const XGameGiftSlot* g : daily) {
        // Source 2 marks a daily gift and 3 a weekly one; currency 0 is gold and 1 is gems.
        EXPECT_EQ(g->iSource, 2);
        (g->iCurrency == 0 ? gold : gems) += g->fAmount;
    }
    // Four gifts of gold, 2500 in all, without the claimed quest 1; the summary's 50 gems are the
    // fifth gift.
    EXPECT_EQ(gold, 500 + 1000 + 500 + 500);
    EXPECT_EQ(gems, 50);
    for (int i = -1; i < 5; ++i) EXPECT_EQ(Slot(0, i).iState + Slot(0, i).iCount, 0);
    EXPECT_EQ(Slot(1, 1).iState, 1) << "the weekly list is untouched";
    EXPECT_TRUE(CXGameUISingletons::ms_pSingleton->m_vGameUIGift.empty());

    Scene().ResetGameMenuQuestWeeklyIO();
    ASSERT_EQ(StoredGifts().size(), 6u);
    EXPECT_EQ(StoredGifts().back()->iSource, 3);
    EXPECT_EQ(StoredGifts().back()->iCurrency, 1);
    EXPECT_EQ(StoredGifts().back()->fAmount, 80);

    // Both records must be on disk: cleared quests without their gifts would lose the rewards, and
    // gifts beside uncleared quests would give them twice.
    ReloadFromDisk();
    EXPECT_EQ(StoredGifts().size(), 6u);
    EXPECT_EQ(Slot(0, 0).iState, 0);
    EXPECT_EQ(Slot(1, 1).iState, 0);
}

// A reset with only a running quest lists no gift: the quest record is saved cleared all the same.
TEST_F(MenuQuestTest, AResetWithNoRewardToGiveStillSavesTheQuestsCleared) {
    // Saved by the flag so that the disk holds 100; otherwise the 0 read at the end could mean
    // that nothing was ever written.
    Scene().SetGameMenuQuestLv(0, 2, 100, 1);
    ReloadFromDisk();
    ASSERT_EQ(Slot(0, 2).iCount, 100);
    Scene().ResetGameMenuQuestDailyIO();
    ReloadFromDisk();
    EXPECT_EQ(Slot(0, 2).iCount, 0);
    EXPECT_TRUE(StoredGifts().empty());
}

// The new rating follows from the old tier, not from the points within it: 2650 and 3199 are both
// tier 5 and fall to 1700, while 3200 is tier 6 and falls to 1800. Tier 0 keeps its rating. The
// floor is where the new tier starts: 800 is tier 1, which starts at 500.
TEST_F(MenuQuestTest, SeasonResetLowersTheRatingToItsFloorAndKeepsTheRewardFlag) {
    using E = CXFileIOOptionsExt;
    const struct {
        int64_t rating, after, floor;
        int oldTier, tier;
    } cases[] = {{3199, 1700, 1500, 5, 3}, {2650, 1700, 1500, 5, 3}, {1000, 800, 500, 2, 1},
                 {500, 400, 0, 1, 0},      {499, 499, 0, 0, 0},     {3200, 1800, 1500, 6, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rating);
        NewLobby();
        Ext().Word(E::OFS_PVPRATING) = c.rating;
        Ext().Word(744) = 9;
        CXGameUIPlayType::ms_pSingleton->m_iGamePvPWinCount = 4;
        CXGameUIPlayType::ms_pSingleton->m_iGamePvPSupplyEx = 2;
        Scene().ResetGameMenuQuest4WeeklyIO();
        EXPECT_EQ(Ext().Word(E::OFS_PVPRATING), c.after);
        EXPECT_EQ(Ext().Word(688), c.tier);
        EXPECT_EQ(Ext().Word(E::OFS_PVPTIER), c.floor);
        EXPECT_EQ(Ext().Word(744), 0);
        EXPECT_EQ(CXGameUIScene::m_tXGamePvPSeasonInfo.m_iPVPSeasonTier, c.oldTier);
        EXPECT_EQ(Scene().m_iOpenBattlePvPSeasonReward, 1);
        EXPECT_EQ(CXGameUIPlayType::ms_pSingleton->m_iGamePvPWinCount, 0);
        EXPECT_EQ(CXGameUIPlayType::ms_pSingleton->m_iGamePvPSupplyEx, 0);

        // A later run's scene takes the flag and the old tier back from the records.
        ReloadFromDisk();
        EXPECT_EQ(Ext().Word(E::OFS_PVPRATING), c.after);
        // The season info is static and would survive the rebuild; with -1 in it, the old tier can
        // come back from the records alone.
        CXGameUIScene::m_tXGamePvPSeasonInfo.m_iPVPSeasonTier = -1;
        CXGameUIScene& s = RebuildScene();
        EXPECT_EQ(s.m_iOpenBattlePvPSeasonReward, 0);
        // The rebuilt scene starts without the flag, and Initialize sets it from the saved season
        // reward.
        host->Initialize();
        EXPECT_EQ(Scene().m_iOpenBattlePvPSeasonReward, 1);
        EXPECT_EQ(CXGameUIScene::m_tXGamePvPSeasonInfo.m_iPVPSeasonTier, c.oldTier);
        // Cleared on disk as well, so that the next case does not begin with this one's reward
        // pending.
        Gifts().m_XBook.bSeasonReward = 0;
        IO().OnSaveGroup({CXFileIO::SLOT_GAMEGIFT});
    }
}

// ---- The end screens' counts ----

class EndQuestTest : public results_test::ResultsTest {
protected:
    CXFileIOGameMenuQuest& Q() { return *host->IO().m_pXFileIOGameMenuQuest->m_pClass; }
};

// A campaign or PVP game counts once whether won or lost. An arcade game counts just when won, and
// then for the same quest as a PVP game. The two bosses count in the campaign cases alone. All
// amounts stay at or below their targets, so none is cut.
TEST_F(EndQuestTest, GameOverAndClearCountTheirModesQuests) {
    const struct {
        const char* name;
        int mode;
        bool clear;
        int campaign, pvp, weeklyBoss;
    } cases[] = {
        {"campaign lost", ID_BATTLEMODE_CAMPAIGN, false, 1, 0, 2}, {"PVP lost", ID_BATTLEMODE_PVP, false, 0, 1, 0},
        {"arcade lost", ID_BATTLEMODE_ARCADE, false, 0, 0, 0},     {"campaign won", ID_BATTLEMODE_CAMPAIGN, true, 1, 0, 2},
        {"PVP won", ID_BATTLEMODE_PVP, true, 0, 1, 0},             {"arcade won", ID_BATTLEMODE_ARCADE, true, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        AddPlayerBase();
        P().m_iGameMode = c.mode;
        World().m_iSideKills[0] = 7;
        S().m_iBossDownCount = 2;
        if (c.clear) {
            S().OnSetStageClear(1);
        } else {
            // The lost cases run real frames until the end screen's frame counter reaches 2; the
            // limit of 50 keeps the loop from hanging.
            World().iGameOver = 1;
            for (int i = 0; i < 50 && S().m_iGameOverFrame < 2; ++i) Frame();
        }
        // Saves finish in the background, so wait for them first. OnLoad then reads the record
        // again, and the checks see what reached the disk.
        plat::files::SaveWriter::Get().Wait();
        host->IO().m_pXFileIOGameMenuQuest->OnLoad();
        for (int kind : {0, 1}) {
            EXPECT_EQ(Q().Slots(kind)[0].iCount, c.campaign);
            EXPECT_EQ(Q().Slots(kind)[1].iCount, c.pvp);
            EXPECT_EQ(Q().Slots(kind)[2].iCount, 7) << "the player's kills in every mode";
        }
        EXPECT_EQ(Q().m_XWeekly[5].iCount, c.weeklyBoss);
        EXPECT_EQ(Q().m_XAchievement[6].iCount, c.weeklyBoss);
    }
}

} // namespace
