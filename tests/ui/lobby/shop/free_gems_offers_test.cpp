// The free page's four video offers on a pinned clock: amounts, cool-downs, the double-speed and
// booster allowances, cancelled and late videos, and the timer helpers.
#include "FreeGemsFixture.h"

#include "ui/lobby/CXGameUINPCManager.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

using namespace free_gems;
using free_gems_test::FreeGemsTest;
using free_gems_test::kStart;

// After the first video, the gold rows follow 100 + 4 × count up to 2000, reached at count 475
// (100 + 1900). The gems follow 1 + 2 × count up to 20, so count 9 gives 19 and count 10 is cut
// from 21 to 20.
TEST(FreeGemsRules, AmountsTimersAndTimeTexts) {
    CXFileIOOptionsExt ext;
    struct {
        int64_t first, count;
        int gold, gems;
    } const rows[] = {{0, 0, 3000, 30}, {1, 1, 104, 3}, {1, 2, 108, 5}, {1, 9, 136, 19},
                      {1, 10, 140, 20}, {1, 475, 2000, 20}, {1, 5000, 2000, 20}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.count);
        ext.Word(OFS_GOLD_FIRST) = ext.Word(OFS_GEMS_FIRST) = r.first;
        ext.Word(OFS_GOLD_COUNT) = ext.Word(OFS_GEMS_COUNT) = r.count;
        EXPECT_EQ(GoldAmount(ext), r.gold);
        EXPECT_EQ(GemsAmount(ext), r.gems);
    }

    plat::clock::SetFixedTime(kStart);
    const int now = static_cast<int>(kStart);
    // A start of 0 means no cool-down has begun, so nothing is left. Otherwise the rest is the
    // length less the time passed: 480 - 100 = 380.
    struct {
        int start, length, left;
    } const timers[] = {{0, 480, 0}, {now, 480, 480}, {now - 100, 480, 380}, {now - 480, 480, 0},
                        // A clock set back never makes a cool-down longer than its length.
                        {now + 100000, 480, 480}};
    for (const auto& t : timers)
        EXPECT_EQ(CXGameUINPCManager::GetRemainTime(t.start, t.length), t.left) << t.start - now;
    plat::clock::ClearOverride();

    // The hours field appears from 3600 seconds on, and zero seconds gives an empty text, not
    // "00:00".
    EXPECT_EQ(CXGameUIShop::GetStringHMSTime(59), "00:59");
    EXPECT_EQ(CXGameUIShop::GetStringHMSTime(3600), "01:00:00");
    EXPECT_EQ(CXGameUIShop::GetStringHMSTime(0), "");
}

// Two draws are thrown away and the third is kept. After seeding again, the pick must leave the
// generator exactly at that third value, so a pick that drew once or three times would be caught.
TEST(FreeGemsRules, TheBoosterPickTakesTwoDrawsAndFavoursTheFirstThree) {
    std::map<int, int> seen;
    for (unsigned seed = 1; seed <= 4000; ++seed) {
        std::srand(seed);
        (void)std::rand();
        (void)std::rand();
        const int third = std::rand();
        std::srand(seed);
        const int id = PickBooster();
        ASSERT_EQ(std::rand(), third) << "the pick draws exactly twice";
        ++seen[id];
    }
    // This has to come before the lookups below, because indexing the map with a missing id would
    // insert it and change the size.
    ASSERT_EQ(seen.size(), 14u);
    for (const auto& [id, n] : seen)
        EXPECT_NE(std::find(std::begin(c_iBoosterTable), std::end(c_iBoosterTable), id), std::end(c_iBoosterTable));
    // Over 4000 seeds the three common boosters must take more than 3200 picks, and 277 fewer than
    // 40.
    const int common = seen[259] + seen[261] + seen[263];
    EXPECT_GT(common, 4000 * 80 / 100);
    EXPECT_LT(seen[277], 4000 / 100);
    EXPECT_EQ(FactoryIndex(259), 0);
    EXPECT_EQ(FactoryIndex(277), 18);
}

// The clock is pinned and frames don't move it, so the steps inside a tap cost no cool-down time
// and the limits can be tested to the exact second.
TEST_F(FreeGemsTest, GoldVideoOpensTheRewardsWindowAndWaits480Seconds) {
    CXGameUIScene& s = OpenPage();
    CXGameUIBattleMiniShop* gold = GoldButton();
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->m_iBuyCount, 1);
    EXPECT_EQ(gold->m_iBonusGoldADS, 3000);
    Game().fGold = 500;

    // Paying writes the time and the counters at once, but the gold only waits in the rewards
    // window until it is closed.
    TapOffer(0);
    EXPECT_EQ(Videos(), 1);
    EXPECT_EQ(s.m_iGameRewardType, 1);
    EXPECT_EQ(s.m_iGameRewardBonus, 0);
    EXPECT_EQ(s.m_fGameRewardBonus, 3000);
    EXPECT_EQ(s.m_iVideoRewardKind, 0);
    EXPECT_EQ(Word(OFS_GOLD_TIME), kStart);
    EXPECT_EQ(Word(OFS_GOLD_COUNT), 1);
    EXPECT_EQ(Word(OFS_GOLD_FIRST), 1);
    EXPECT_EQ(gold->m_iBuyCount, 0);
    EXPECT_EQ(Game().fGold, 500); // granted only when collected
    // Closing the rewards window collects the reward: 500 + 3000 = 3500.
    Back();
    Step();
    EXPECT_EQ(Game().fGold, 3500);

    // Within the cool-down the card takes no press; at 480 seconds the next video pays 104.
    Advance(479);
    // One second short of the 480, the video count must stay at 1.
    TapOffer(0);
    EXPECT_EQ(Videos(), 1);
    Advance(1);
    Step();
    EXPECT_EQ(gold->m_iBuyCount, 1);
    EXPECT_EQ(gold->m_iBonusGoldADS, 104);
    TapOffer(0);
    EXPECT_EQ(Videos(), 2);
    EXPECT_EQ(s.m_fGameRewardBonus, 104);
    EXPECT_EQ(Word(OFS_GOLD_COUNT), 2);
}

// Uses the same path as the gold card with reward bonus 1 instead of 0. The first video pays 30,
// and the second pays 1 + 2 × 1 = 3 because the count is 1 by then.
TEST_F(FreeGemsTest, GemsVideoPays30ThenWaits720Seconds) {
    CXGameUIScene& s = OpenPage();
    EXPECT_EQ(s.m_bFreeGemsReady, 1);
    TapOffer(1);
    EXPECT_EQ(s.m_iGameRewardType, 1);
    EXPECT_EQ(s.m_iGameRewardBonus, 1);
    EXPECT_EQ(s.m_fGameRewardBonus, 30);
    EXPECT_EQ(s.m_bFreeGemsReady, 0);
    EXPECT_EQ(Word(OFS_GEMS_TIME), kStart);
    EXPECT_EQ(Word(OFS_GEMS_COUNT), 1);
    EXPECT_EQ(Word(OFS_GEMS_FIRST), 1);
    Back();
    Step();

    // 719 seconds is still too early, and the one second added below completes the 720.
    Advance(719);
    TapOffer(1);
    EXPECT_EQ(Videos(), 1);
    Advance(1);
    TapOffer(1);
    EXPECT_EQ(Videos(), 2);
    EXPECT_EQ(s.m_fGameRewardBonus, 3);
}

// The video word goes 0, 1, 0 and so tells which wait applies: at 1 the second video comes after
// 1800 seconds, and at 0 the next pair comes after 7200.
TEST_F(FreeGemsTest, DoubleSpeedGivesTwoVideosHalfAnHourApartThenWaitsTwoHours) {
    CXGameUIScene& s = OpenPage();
    TapOffer(2);
    EXPECT_EQ(Videos(), 1);
    EXPECT_EQ(Word(OFS_SPEED2X_LEFT), 600);
    EXPECT_EQ(Word(OFS_SPEED_OPTION), 1);
    EXPECT_EQ(Word(OFS_SPEED2X_TIME), kStart);
    EXPECT_EQ(Word(OFS_SPEED2X_VIDEOS), 1);
    EXPECT_EQ(s.m_iVideoRewardKind, 4);
    EXPECT_TRUE(PopUpSays(lobby_window::Text(1, 20)));
    ClearPopUps();

    // While double-speed time is left, a press only explains.
    TapOffer(2);
    EXPECT_EQ(Videos(), 1);
    EXPECT_TRUE(PopUpSays(lobby_window::Text(35, 43)));
    ClearPopUps();

    // The remaining speed time is cleared by hand, since it would block the press by itself and
    // hide whether the half hour is being kept.
    Word(OFS_SPEED2X_LEFT) = 0;
    Advance(1799);
    TapOffer(2);
    EXPECT_EQ(Videos(), 1);
    ClearPopUps();
    Advance(1);
    TapOffer(2);
    EXPECT_EQ(Videos(), 2);
    EXPECT_EQ(Word(OFS_SPEED2X_VIDEOS), 0);
    EXPECT_EQ(Word(OFS_SPEED2X_LEFT), 600);
    ClearPopUps();

    // The pair is used up, so the wait is now two hours, tried at 7199 and then at 7200 seconds.
    Word(OFS_SPEED2X_LEFT) = 0;
    Advance(7199);
    TapOffer(2);
    EXPECT_EQ(Videos(), 2);
    ClearPopUps();
    Advance(1);
    TapOffer(2);
    EXPECT_EQ(Videos(), 3);
    EXPECT_EQ(Word(OFS_SPEED2X_VIDEOS), 1); // a new cycle of two
}

TEST_F(FreeGemsTest, OwnedSpeedsMakeTheDoubleSpeedOfferDoNothing) {
    for (int owned : {OFS_SPEED2X_OWNED, OFS_SPEED3X_OWNED}) {
        SCOPED_TRACE(owned);
        OpenPage();
        // The save outlives the lobby that is rebuilt in each round, so the word set in the
        // previous round has to be cleared for each ownership to be tested alone.
        Word(OFS_SPEED2X_OWNED) = Word(OFS_SPEED3X_OWNED) = 0;
        Word(owned) = 1;
        // Compared with the count before the press, as opening the page may already have queued
        // something.
        const size_t popUps = QueuedPopUps();
        TapOffer(2);
        EXPECT_EQ(Videos(), 0);
        EXPECT_EQ(QueuedPopUps(), popUps);
        EXPECT_EQ(Word(OFS_SPEED2X_VIDEOS), 0);
        EXPECT_EQ(Word(OFS_SPEED2X_LEFT), 0);
    }
}

TEST_F(FreeGemsTest, BoosterVideoGivesThePickedBoosterAndShowsIt) {
    // A fixed seed keeps the draws that follow the same on every run.
    std::srand(7);
    OpenPage();
    const int booster = Data().m_iVideoBoosterID;
    ASSERT_NE(booster, 0);
    // A reference into the save itself, cleared so that the 1 expected below can only come from
    // this video.
    XGameTableEntry& item = Game().XTableA[FactoryIndex(booster)];
    item = XGameTableEntry{};
    TapOffer(3);
    EXPECT_EQ(Videos(), 1);
    EXPECT_EQ(item.iKey, 1);
    EXPECT_EQ(item.fValue, 1);
    EXPECT_EQ(Shop().m_iBoosterPopUpID, booster);
    EXPECT_NE(Shop().m_iBoosterPopUp, 0);
    EXPECT_NE(Data().m_iVideoBoosterID, 0); // the next one is picked at once
    EXPECT_EQ(Word(OFS_BOOSTER_VIDEOS), 1);
    EXPECT_EQ(Word(OFS_BOOSTER_TIME), kStart);

    // Without a picked booster the video gives nothing and still counts.
    Shop().m_iBoosterPopUp = 0;
    ClearPopUps();
    // With no booster picked, the video still uses up the second place of the pair, taking the
    // word from 1 back to 0, while the whole item table must stay byte for byte the same.
    Data().m_iVideoBoosterID = 0;
    const XGameIO before = Game();
    Advance(1800);
    TapOffer(3);
    EXPECT_EQ(Videos(), 2);
    EXPECT_EQ(Word(OFS_BOOSTER_VIDEOS), 0);
    EXPECT_EQ(Shop().m_iBoosterPopUp, 0);
    EXPECT_EQ(std::memcmp(&before.XTableA, &Game().XTableA, sizeof before.XTableA), 0);
}

TEST_F(FreeGemsTest, CancelledOrLateVideosPayNothing) {
    CXGameUIScene& s = OpenPage();
    java.SetAdOutcome(plat::ScriptedJavaHost::AdOutcome::Cancelled, 2);
    // A copy of the whole options record, so a stray write to any timer or counter is noticed, not
    // just one to the gold words.
    const CXFileIOOptionsExt before = Ext();
    TapOffer(0);
    Steps(5);
    EXPECT_EQ(Videos(), 1);
    EXPECT_EQ(s.m_iGameRewardType, 0);
    EXPECT_EQ(s.m_iVideoRewardKind, 1); // still pending
    EXPECT_EQ(std::memcmp(&before, &Ext(), sizeof before), 0);

    // A video that ends while the page is closed is not paid when it opens again.
    java.SetAdOutcome(plat::ScriptedJavaHost::AdOutcome::Completed, 3);
    Tap(237, 397);
    // The plain tap above runs too few frames for the three-frame video to end, so the page is
    // closed while it still plays. TapOffer would have waited for it and been paid.
    Shop().Reset();
    Steps(5);
    Shop().Set(4);
    Steps(5);
    EXPECT_EQ(Videos(), 2);
    EXPECT_EQ(s.m_iGameRewardType, 0);
    EXPECT_EQ(Word(OFS_GOLD_COUNT), 0);
}

TEST_F(FreeGemsTest, WithoutNetworkTheToastShowsAndTheAdIsStillAskedFor) {
    OpenPage();
    java.SetConnected(false);
    TapOffer(1);
    EXPECT_EQ(java.Count("DrawTextToast"), 1);
    EXPECT_EQ(java.Count("IsRewardedAd"), 1);
}

TEST_F(FreeGemsTest, TheSwitchTogglesAndIsSaved) {
    CXGameUIScene& s = OpenPage();
    // Set to a non-zero value so that the reset made by the switch can be seen.
    s.m_iFreeAlertCount = 40;
    // The touch point is worked out from the sprite sheet's element, so the test keeps hitting the
    // switch if the sheet changes.
    PVRTVec2 at, size;
    ASSERT_TRUE(lobby_window::ElementRect(s.m_pXSpriteUI[68], 8, 2, PVRTVec3(0.8f, 0.8f, 1), PVRTVec3(167, 227, 0), at,
                                          size));
    Tap(at.x + size.x / 2, at.y + size.y / 2);
    EXPECT_EQ(Word(OFS_SWITCH), 1);
    EXPECT_EQ(Data().m_bFreeAlertOff, 1);
    EXPECT_EQ(s.m_iFreeAlertCount, 0);
    // Loading again shows that the tap itself saved the word, not just changed it in memory.
    ReloadFromDisk();
    EXPECT_EQ(Word(OFS_SWITCH), 1);
    Tap(at.x + size.x / 2, at.y + size.y / 2);
    EXPECT_EQ(Word(OFS_SWITCH), 0);
    EXPECT_EQ(Data().m_bFreeAlertOff, 0);
}
