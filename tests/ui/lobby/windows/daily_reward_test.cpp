// The daily login reward: what each day grants, when the claim window opens and collects, the
// calendar's closing, and a claim that survives a view switch.
#include "WindowsFixture.h"

#include "render/CXSystemFilesText.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXRenderBattleUI.h"
#include "state/CXFileIO.h"
#include "ui/lobby/windows/DailyRewardTable.h"

using windows_test::WindowsTest;

namespace {

constexpr float kCollectX = 568, kCollectY = 480;

class DailyRewardTest : public WindowsTest {
protected:
    int64_t& DayCounter() { return Ext().Word(CXFileIOOptionsExt::OFS_DAILY_COUNT); }
    XGameGiftBook& Book() { return IO().m_pXFileIOGameGift->m_pClass->m_XBook; }
    // A lobby in which the claimed counter agrees with the day counter, then the day's reset.
    CXGameUIScene& NewDay(int64_t n) {
        DayCounter() = n - 1;
        Book().bValid = 1;
        Book().fDailyClaimed = n - 1;
        CXGameUIScene& s = NewLobby();
        host->SetGameGoldEventDaily();
        EXPECT_EQ(DayCounter(), n);
        return s;
    }
    // Frames until the claim window shows.
    void UntilClaimWindow(CXGameUIScene& s) {
        for (int i = 0; i < 80 && s.m_iGameVideoDaily == 0; ++i) Step();
        ASSERT_NE(s.m_iGameVideoDaily, 0);
    }
    // Frames until done() holds; -1 when it still fails after far more frames than any window waits.
    template <class F> int StepsUntil(F done) {
        for (int i = 1; i <= 3000; ++i) {
            Step();
            if (done()) return i;
        }
        ADD_FAILURE() << "still waiting after 3000 frames";
        return -1;
    }
    // A rewarded ad on show for the scope, and none after it whatever the test's end.
    struct AdInUse {
        AdInUse() { CXGameInBilling::m_bRewardedAdUse = 1; }
        ~AdInUse() { CXGameInBilling::m_bRewardedAdUse = 0; }
        AdInUse(const AdInUse&) = delete;
        AdInUse& operator=(const AdInUse&) = delete;
    };
};

} // namespace

TEST(DailyRewardTable, AmountsGrowWithEveryCycleUpToThreeTimes) {
    const struct {
        int64_t day, amount;
    } kCases[] = {{0, 1000}, {1, 5}, {20, 1}, {21, 1100}, {42, 1200}, {210, 2000}, {212, 2}, {420, 3000}, {440, 3}};
    for (const auto& c : kCases)
        EXPECT_EQ(CXRenderBattleUI::GetGameGoldEventDaily(c.day), c.amount) << c.day;
    EXPECT_EQ(daily_reward::Today(0), 0);
    EXPECT_EQ(daily_reward::Today(22), 21);
}

TEST_F(DailyRewardTest, TheClaimWindowOpensOverTheCalendarAndGrantsTodaysReward) {
    const struct {
        int64_t n;
        const char* shown; // the claim window's amount
        int64_t gold, gems;
    } kCases[] = {{1, "x1,000", 1000, 0}, {2, "x5", 0, 5}, {22, "x1,100", 1100, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.n);
        Game().fGold = Game().fGems = 0;
        CXGameUIScene& s = NewDay(c.n);
        EXPECT_EQ(s.m_iGameEventDaily, 1);
        EXPECT_EQ(s.m_iGameVideoDailyWait, 1);
        Step();
        // The calendar ignores the back key while the claim is pending.
        Back();
        Step();
        EXPECT_NE(s.m_iGameEventDaily, 0);
        EXPECT_EQ(view.m_bBackClicked, 1); // not taken
        view.m_bBackClicked = 0;
        UntilClaimWindow(s);
        Step();
        EXPECT_TRUE(Drawn(c.shown));
        EXPECT_TRUE(Drawn("REWARDS"));
        Tap(kCollectX, kCollectY);
        EXPECT_EQ(s.m_iGameVideoDaily, 0);
        EXPECT_NE(s.m_iGameEventDailyClose, 0);
        ReloadFromDisk();
        EXPECT_EQ(Game().fGold, c.gold);
        EXPECT_EQ(Game().fGems, c.gems);
        EXPECT_EQ(Book().fDailyClaimed, c.n);
        // After the claim the calendar takes the back key.
        Back();
        Step();
        EXPECT_EQ(s.m_iGameEventDaily, 0);
    }
}

TEST_F(DailyRewardTest, ItemKindsSetTheOwnedFlagAndAddToTheCount) {
    const struct {
        int kind;
        bool factory;
        int item;
    } kCases[] = {{3, true, 0},   {4, true, 2},   {5, true, 4},   {6, true, 6},   {7, true, 10},  {8, true, 11},
                  {9, true, 14},  {10, false, 0}, {11, false, 1}, {12, false, 2}, {13, false, 8}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.kind);
        // A day of this kind (kinds 6 and 12 have no day in the cycle).
        int day = -1;
        for (int k = 0; k < daily_reward::c_iDays; ++k)
            if (daily_reward::c_XEntries[k].iKind == c.kind) day = k;
        if (day < 0) continue;
        XGameTableEntry& item = c.factory ? Game().XTableA[c.item] : Game().XTableB[c.item];
        item = XGameTableEntry{};
        item.fValue = 2;
        NewLobby();
        Scene().SetGameVideoDaily(day, 3);
        ReloadFromDisk();
        const XGameTableEntry& saved = c.factory ? Game().XTableA[c.item] : Game().XTableB[c.item];
        EXPECT_EQ(saved.iKey, 1);
        EXPECT_EQ(saved.fValue, 5);
    }
}

TEST_F(DailyRewardTest, TheClaimCollectsByItselfAtFrame901AndTheCalendarCloses900FramesLater) {
    Game().fGold = 0;
    CXGameUIScene& s = NewDay(1);
    UntilClaimWindow(s);
    const int shown = s.m_iGameVideoDaily;
    const int collected = StepsUntil([&] { return s.m_iGameVideoDaily == 0; });
    EXPECT_EQ(shown + collected, 901);
    EXPECT_EQ(Game().fGold, 1000);
    EXPECT_NE(s.m_iGameEventDaily, 0);
    // The claim's own frame is the first of the 900.
    EXPECT_EQ(StepsUntil([&] { return s.m_iGameEventDaily == 0; }), 899);
}

TEST_F(DailyRewardTest, AnAdInUseKeepsTheClaimOnShowPastFrame901UntilCollectIsTapped) {
    Game().fGold = 0;
    CXGameUIScene& s = NewDay(1);
    UntilClaimWindow(s);
    const AdInUse ad;
    EXPECT_GT(StepsUntil([&] { return s.m_iGameVideoDaily == 0 || s.m_iGameVideoDaily > 905; }), 0);
    EXPECT_NE(s.m_iGameVideoDaily, 0);
    EXPECT_EQ(Game().fGold, 0);
    Tap(kCollectX, kCollectY);
    EXPECT_EQ(s.m_iGameVideoDaily, 0);
    EXPECT_EQ(Game().fGold, 1000);
}

TEST_F(DailyRewardTest, ASecondResetWhileOpenRestartsBothCountersAndOnlyTodayIsDue) {
    Game().fGold = Game().fGems = 0;
    CXGameUIScene& s = NewDay(1);
    for (int i = 0; i < 40; ++i) Step();
    host->SetGameGoldEventDaily();
    EXPECT_EQ(DayCounter(), 2);
    EXPECT_EQ(s.m_iGameEventDaily, 1);
    EXPECT_EQ(s.m_iGameVideoDailyWait, 1);
    UntilClaimWindow(s);
    Tap(kCollectX, kCollectY);
    ReloadFromDisk();
    EXPECT_EQ(Game().fGold, 0); // day 1's gold was missed
    EXPECT_EQ(Game().fGems, 5);
    EXPECT_EQ(Book().fDailyClaimed, 2);
}

TEST_F(DailyRewardTest, AClaimLostWithTheSceneIsOfferedByTheNextLobby) {
    Game().fGold = 0;
    NewDay(1);
    for (int i = 0; i < 10; ++i) Step();
    ReloadFromDisk(); // the day counter is saved, the claim is not
    EXPECT_EQ(DayCounter(), 1);
    CXGameUIScene& next = NewLobby();
    EXPECT_NE(next.m_iGameEventDaily, 0);
    UntilClaimWindow(next);
    Tap(kCollectX, kCollectY);
    ReloadFromDisk();
    EXPECT_EQ(Game().fGold, 1000);
    // Claimed: a further lobby offers nothing.
    CXGameUIScene& after = NewLobby();
    EXPECT_EQ(after.m_iGameEventDaily, 0);

    // A new game: its first day is owed even when the scene goes before the claim.
    Book() = XGameGiftBook{.bValid = 1};
    DayCounter() = 0;
    IO().OnSaveGroup({CXFileIO::SLOT_GAMEGIFT, CXFileIO::SLOT_OPTIONSEXT});
    NewLobby();
    host->SetGameGoldEventDaily();
    ReloadFromDisk();
    EXPECT_NE(NewLobby().m_iGameEventDaily, 0);

    // A gift record from before the claimed counter: today counts as claimed, nothing opens.
    Book() = XGameGiftBook{};
    DayCounter() = 5;
    CXGameUIScene& old = NewLobby();
    EXPECT_EQ(old.m_iGameEventDaily, 0);
    EXPECT_EQ(Book().bValid, 1);
    EXPECT_EQ(Book().fDailyClaimed, 5);
}
