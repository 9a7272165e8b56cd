// The away-time reward window: its amounts and bar texts by away time, its opening, the plain reward by
// button or back key and the doubled video reward, each saved with the new away timestamp.
#include "QuestFixture.h"

#include "net/CXNetwork.h"
#include "platform/Clock.h"
#include "shell/CXRenderBattleUI.h"
#include "ui/battle/CXGameUIScene.h"

using quest_test::QuestTest;

namespace {

const PVRTVec3 c_vOne(1, 1, 1);

class AwayWindowTest : public QuestTest {
protected:
    // The reference runs through the live records, so fetch it again after each ReloadFromDisk.
    // Value 10 is the away timestamp from which the next period is measured.
    int64_t& Saved() { return IO().m_pXFileIOGameParamsUint64->m_pClass->m_iValues[10]; }
    // Opens the window by setting its timer directly, past the version check made in
    // host->Initialize. The pending 5000 is a marker that must turn up in Saved() once a reward is
    // taken.
    void OpenAway(int64_t t) {
        Params().m_iOfflineTime = t;
        Params().m_iOfflineTimePending = 5000;
        Scene().m_iGameVideoTimer = 1;
        Frame1();
    }
    PVRTVec2 Take() { return Centre(14, 2, 0, c_vOne, PVRTVec3(568 - 105, 505, 0)); }
    PVRTVec2 Video() { return Centre(14, 3, 1, c_vOne, PVRTVec3(568 + 105, 505, 0)); }
    PVRTVec2 GoldOption() { return Centre(17, 28, 1, c_vOne, PVRTVec3(568 - 105, 255, 0)); }
};

// Gems are one per 500 seconds in whole numbers, at least 10: 1800 gives 3, raised to 10, and 7200
// gives 14. The gold in these rows is 965 times the gems, so 13,510 stands beside 14. The bar
// shows minutes, 1800 / 60 = 30.
TEST_F(AwayWindowTest, AmountsAndBarTextsFollowTheAwayTime) {
    const struct {
        int64_t t;
        const char *gold, *gems, *minutes;
    } cases[] = {{1800, "9,650", "10", "30M"}, {7200, "13,510", "14", "120M"}, {120000, "231,600", "240", "2,000M"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        OpenAway(c.t);
        Frame1();
        EXPECT_TRUE(Drawn(c.gold));
        EXPECT_TRUE(Drawn(c.gems));
        EXPECT_TRUE(Drawn(c.minutes));
        EXPECT_TRUE(Drawn("2,000M")) << "the cap of 120,000 seconds";
        // Emptied so that the balance after the tap is the grant alone.
        Game().fGems = 0;
        TapAt(Take());
        EXPECT_EQ(Scene().m_iGameVideoTimer, 0);
        EXPECT_EQ(Game().fGems, std::max<int64_t>(c.t / 500, 10)) << "the default choice is gems";
        EXPECT_EQ(Params().m_iOfflineTime, 0);
        EXPECT_EQ(Saved(), 5000) << "the new timestamp";
        DismissPopUps();
    }
}

TEST_F(AwayWindowTest, OpensOnlyWithTheVideoOfferAndDropsAnUnopenedTime) {
    Saved() = 100;
    // 8 is a known version without the offer, unlike the fixture's 9: Initialize clears the time
    // and saves the pending 7300 at once.
    Params().m_iGameVersion[1] = 8;
    Params().m_iOfflineTime = 7200;
    Params().m_iOfflineTimePending = 7300;
    host->Initialize();
    EXPECT_EQ(Scene().m_iGameVideoTimer, 0);
    EXPECT_EQ(Params().m_iOfflineTime, 0);
    ReloadFromDisk();
    EXPECT_EQ(Saved(), 7300) << "a dropped time still starts the next period";

    // Before the server's version code is known the time waits for a later view.
    Params().m_iGameVersion[1] = 0;
    Params().m_iOfflineTime = 7200;
    RebuildScene();
    host->Initialize();
    EXPECT_EQ(Scene().m_iGameVideoTimer, 0);
    EXPECT_EQ(Params().m_iOfflineTime, 7200);

    Params().m_iGameVersion[1] = 9;
    // The opening is decided in Initialize, so each try gets a new scene; the waiting 7200 sits in
    // Params and outlives the old one.
    RebuildScene();
    host->Initialize();
    EXPECT_EQ(Scene().m_iGameVideoTimer, 1);
}

TEST_F(AwayWindowTest, TheBackKeyTakesThePlainRewardAndTheVideoDoublesIt) {
    OpenAway(1800);
    Game().fGems = 0;
    Back();
    Frame1();
    EXPECT_EQ(Scene().m_iGameVideoTimer, 0);
    EXPECT_EQ(Game().fGems, 10);
    DismissPopUps();

    OpenAway(1800);
    TapAt(GoldOption());
    EXPECT_EQ(Ext().Word(880), 1);
    Game().fGold = 0;
    // The cancelled run comes first, so the count of 1 in Slot(1, 4) at the end shows that just
    // the completed video was counted.
    java.SetAdOutcome(plat::ScriptedJavaHost::AdOutcome::Cancelled, 2);
    TapAt(Video());
    Frames(10);
    EXPECT_NE(Scene().m_iGameVideoTimer, 0) << "a cancelled video leaves the window open";
    EXPECT_EQ(Game().fGold, 0);
    java.SetAdOutcome(plat::ScriptedJavaHost::AdOutcome::Completed, 2);
    TapAt(Video());
    Frames(6);
    EXPECT_EQ(Scene().m_iGameVideoTimer, 0);
    // Twice the 9,650 gold that 1800 seconds earn.
    EXPECT_EQ(Game().fGold, 19300);
    EXPECT_EQ(Slot(0, 4).iState, 1) << "the video counts for the video quests";
    ReloadFromDisk();
    EXPECT_EQ(Game().fGold, 19300);
    EXPECT_EQ(Ext().Word(880), 1) << "the choice is kept";
    EXPECT_EQ(Slot(1, 4).iCount, 1);
    EXPECT_EQ(Saved(), 5000);
}

TEST_F(AwayWindowTest, TwoHoursAwayOnTheServerTimerOpenTheWindowAndTakeSavesFourteenGems) {
    const int64_t now = 1798473600;
    Saved() = now - 7200;
    Ext().Word(CXFileIOOptionsExt::OFS_LOBBY_STEP) = 1;
    Params().m_iGameParams[14] = 120;
    plat::clock::SetFixedTime(now);
    {
        // The network object is gone before the window opens; the measured 7200 seconds stay in
        // Params until the reward is taken.
        CXNetwork net;
        ASSERT_EQ(net.OnDownloadGetCurrentTimer("20261228 120000"), 1);
    }
    EXPECT_EQ(Params().m_iOfflineTime, 7200);
    ReloadFromDisk();
    EXPECT_EQ(Saved(), now - 7200) << "the reading alone saves no new timestamp";
    RebuildScene();
    host->Initialize();
    ASSERT_EQ(Scene().m_iGameVideoTimer, 1);
    Frame1();
    Game().fGems = 100;
    TapAt(Take());
    EXPECT_EQ(Game().fGems, 114);
    ReloadFromDisk();
    EXPECT_EQ(Game().fGems, 114);
    EXPECT_EQ(Saved(), now);
}

// The choice is a word of the saved options, 0 for gems and 1 for gold, so a record can hold
// another value. The window must still close on it.
TEST_F(AwayWindowTest, AChoiceOtherThanGoldOrGemsGrantsNothingButCloses) {
    Ext().Word(880) = 7;
    OpenAway(1800);
    Game().fGold = Game().fGems = 0;
    TapAt(Take());
    EXPECT_EQ(Scene().m_iGameVideoTimer, 0);
    EXPECT_EQ(Game().fGold + Game().fGems, 0);
}

} // namespace
