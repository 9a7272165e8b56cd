#include "NetFixture.h"

#include "shell/RecordBytes.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"

#include <gtest/gtest.h>

#include <climits>

using net_test::NetFixture;
using net_test::ServerFixture;

namespace {

class ReaderTest : public ::testing::Test, public NetFixture {
protected:
    void SetUp() override {
        Record();
        CXGameUIScene::m_tXGamePvPSeasonInfo = XGamePvPSeasonInfo();
    }
    int32_t* Switches() { return Params().m_iGameParams; }
    CXGameUISingletons& Data() { return *CXGameUISingletons::ms_pSingleton; }
    int64_t& LastSync() { return IO().m_pXFileIOGameParamsUint64->m_pClass->m_iValues[10]; }
    // A timer reply at device time t.
    int Timer(int64_t t, const std::string& text = "20270104 101500") {
        plat::clock::SetFixedTime(t);
        return net->OnDownloadGetCurrentTimer(text);
    }
    static constexpr int64_t kStart = 1799000000;
};

class ServerReaderTest : public ::testing::Test, public ServerFixture {
protected:
    void SetUp() override { ASSERT_TRUE(server.Ok()); }
};

} // namespace

TEST_F(ReaderTest, GameParamsUpTo19ValuesInOrder) {
    int32_t before[19];
    std::copy(Switches(), Switches() + 19, before);
    EXPECT_EQ(net->OnDownloadGameParams("1, 2, 3\n#\n99"), 1);
    EXPECT_EQ(Switches()[0], 1);
    EXPECT_EQ(Switches()[2], 3);
    EXPECT_TRUE(std::equal(Switches() + 3, Switches() + 19, before + 3));
    EXPECT_TRUE(sent.empty()); // parameter 15 is 0: no timer
    // A decimal such as 12.3 reads as two numbers; letters split as well; more than 19 are ignored.
    EXPECT_EQ(net->OnDownloadGameParams("12.3 4a5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21"), 1);
    EXPECT_EQ(Switches()[0], 12);
    EXPECT_EQ(Switches()[1], 3);
    EXPECT_EQ(Switches()[2], 4);
    EXPECT_EQ(Switches()[3], 5);
    EXPECT_EQ(Switches()[14], 16);
    EXPECT_EQ(Switches()[18], 20);
    ASSERT_EQ(sent.size(), 1u); // parameter 15 set: the timer is asked for
    EXPECT_NE(sent[0].request.url.find("game_gift/_GetTimer.php"), std::string::npos);
    EXPECT_EQ(net->OnDownloadGameParams(" \n\t"), 0);
    // A value beyond the int range is clamped, not wrapped.
    net->OnDownloadGameParams("99999999999");
    EXPECT_EQ(Switches()[0], INT_MAX);
}

// A number file is read up to its "#", whatever follows it (a note of whoever wrote the file), and a token
// that is no number reads as 0 in its place.
TEST_F(ReaderTest, NumberFilesAreReadUpToTheirHashWhateverFollows) {
    int32_t before[19];
    std::copy(Switches(), Switches() + 19, before);
    EXPECT_EQ(net->OnDownloadGameParams("1 2 3 # updated-by ops"), 1);
    EXPECT_EQ(Switches()[0], 1);
    EXPECT_EQ(Switches()[1], 2);
    EXPECT_EQ(Switches()[2], 3);
    EXPECT_TRUE(std::equal(Switches() + 3, Switches() + 19, before + 3));
    EXPECT_EQ(net->OnDownloadGameParams("7 ! 9 -"), 1);
    EXPECT_EQ(Switches()[0], 7);
    EXPECT_EQ(Switches()[1], 0);
    EXPECT_EQ(Switches()[2], 9);
    EXPECT_EQ(Switches()[3], 0);

    EXPECT_EQ(net->OnDownloadGameVersion("12 10 # bumped for the store, ask ops"), 1);
    EXPECT_EQ(Params().m_iGameVersion[0], 12);
    EXPECT_EQ(Params().m_iGameVersion[1], 10);

    Ext().Word(152) = 99;
    EXPECT_EQ(net->OnDownloadGameDateFile("100 14 3 90000 3600 5\n# written by cron at 00:00 -- 2147483648"), 1);
    EXPECT_EQ(Ext().Word(152), 100);
    EXPECT_EQ(Ext().Word(176), 14);
    EXPECT_EQ(CXGameUIScene::m_tXGamePvPSeasonInfo.m_iPVPSeasonValue, 5);
}

TEST_F(ReaderTest, GameParams19Of0SwitchesTheAdsOff) {
    net->OnDownloadGameParams("0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(CXGameInBuy::ms_pSingleton->m_bDisableAds, 1);
    EXPECT_EQ(CXGameInBuy::ms_pSingleton->m_bDisableCountryCode, 1);
}

TEST_F(ReaderTest, VersionRaisesTheNoticeOnceForAnAndroidCodeAbove9) {
    struct Case {
        const char* text;
        int before, after;
    };
    const Case cases[] = {{"12, 10, #", 0, 1}, {"12, 9, #", 0, 0}, {"12 10", 2, 2}, {"1 2 7 11", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Data().m_iGameNewVersion = c.before;
        EXPECT_EQ(net->OnDownloadGameVersion(c.text), 1);
        EXPECT_EQ(Data().m_iGameNewVersion, c.after);
    }
    EXPECT_EQ(Params().m_iGameVersion[0], 7);
    EXPECT_EQ(Params().m_iGameVersion[1], 11);
    // Parameter 12 set: no notice.
    Switches()[11] = 1;
    Data().m_iGameNewVersion = 0;
    net->OnDownloadGameVersion("12 10");
    EXPECT_EQ(Data().m_iGameNewVersion, 0);
}

TEST_F(ReaderTest, UpdateLinksInWordPairs) {
    Params().m_strGameUpdate[1] = "old-android";
    EXPECT_EQ(net->OnDownloadGameUpdate("itms://ios-only"), 1);
    EXPECT_EQ(Params().m_strGameUpdate[0], "itms://ios-only");
    EXPECT_EQ(Params().m_strGameUpdate[1], "old-android");
    net->OnDownloadGameUpdate("a1 b1\r\nitms://app market://details?id=x\n#\nc d");
    EXPECT_EQ(Params().m_strGameUpdate[0], "itms://app");
    EXPECT_EQ(Params().m_strGameUpdate[1], "market://details?id=x");
    // A reply text ends at its NUL.
    net->OnDownloadGameUpdate(std::string("x y\0z w", 7));
    EXPECT_EQ(Params().m_strGameUpdate[1], "y");
}

TEST_F(ReaderTest, DateReplyKeysAndSeason) {
    Ext().Word(152) = 99;
    EXPECT_EQ(net->OnDownloadGameDateFile("100, 14, 3, 90000, 3600, 5\n#\n"), 1);
    EXPECT_EQ(Ext().Word(152), 100);
    EXPECT_EQ(Scene().m_iMenuQuestResets[0], 1);
    EXPECT_EQ(Ext().Word(176), 14);
    EXPECT_EQ(Scene().m_iMenuQuestResets[1], 1);
    EXPECT_EQ(Ext().Word(192), 0);
    const XGamePvPSeasonInfo& s = CXGameUIScene::m_tXGamePvPSeasonInfo;
    EXPECT_EQ(s.m_iPVPSeasonDays, 1);
    EXPECT_EQ(s.m_iPVPSeasonHours, 0);
    EXPECT_EQ(s.m_iPVPSeasonMinutes, 0);
    EXPECT_EQ(s.m_iPVPSeasonKey, 3);
    EXPECT_EQ(s.m_iPVPSeasonValue, 5);
    EXPECT_EQ(s.m_fPVPSeasonEndTime, 90000);

    // A weekly key raised beside a daily key that stays: only the weekly reset runs, and the key is saved,
    // though the weekly reset saves nothing of the record itself.
    Ext().Word(152) = 500;
    EXPECT_EQ(net->OnDownloadGameDateFile("500 21 3 90000 3600 5"), 1);
    EXPECT_EQ(Ext().Word(152), 500);
    EXPECT_EQ(Scene().m_iMenuQuestResets[0], 1);
    EXPECT_EQ(Ext().Word(176), 21);
    EXPECT_EQ(Scene().m_iMenuQuestResets[1], 2);
    Ext().Word(176) = 0;
    IO().m_pXFileIOOptionsExt->OnLoad();
    EXPECT_EQ(Ext().Word(176), 21) << "read back from the file";

    // While a VS search runs only the four-weekly key is looked at.
    Scene().SetBattleVSmodeMatch();
    Data().m_bGameDateResetHold = 1;
    EXPECT_EQ(net->OnDownloadGameDateFile("900 90 4 0 0 0"), 1);
    EXPECT_EQ(Ext().Word(152), 500);
    EXPECT_EQ(Ext().Word(176), 21);
    EXPECT_EQ(Ext().Word(192), 4);
    EXPECT_EQ(Data().m_bGameDateResetHold, 0);
}

TEST_F(ReaderTest, DateReplyGroupsAndRemainingTime) {
    // Two groups: the second wins.
    net->OnDownloadGameDateFile("1 1 1 100000 0 1 7 8 9 7384 100 2");
    const XGamePvPSeasonInfo& s = CXGameUIScene::m_tXGamePvPSeasonInfo;
    EXPECT_EQ(Ext().Word(152), 7);
    EXPECT_EQ(s.m_iPVPSeasonKey, 9);
    EXPECT_EQ(s.m_iPVPSeasonHours, 2);
    EXPECT_EQ(s.m_iPVPSeasonMinutes, 1);
    // An end before now: nothing left.
    net->OnDownloadGameDateFile("7 8 9 100 5000 0");
    EXPECT_EQ(s.m_iPVPSeasonDays, 0);
    EXPECT_EQ(s.m_iPVPSeasonMinutes, 0);
    // The widest span the two ints allow, without overflow.
    net->OnDownloadGameDateFile("7 8 9 2147483647 -2147483648 0");
    EXPECT_EQ(s.m_iPVPSeasonDays, 49710);
    EXPECT_EQ(s.m_iPVPSeasonHours, 6);
    // A group cut short keeps what it read.
    EXPECT_EQ(net->OnDownloadGameDateFile("50 60"), 1);
    EXPECT_EQ(Ext().Word(152), 50);
    EXPECT_EQ(Ext().Word(176), 60);
    EXPECT_EQ(net->OnDownloadGameDateFile(""), 0);
}

// The server owns its keys: counters of its own, days since 1970 or the int limit, with or without a server
// time, far ahead of the device's clock or behind it, each is taken as it comes. Only a number an int cannot
// hold refuses the reply whole, in any field or group.
TEST_F(ReaderTest, ADateReplyTakesTheServersKeysInAnyCountButNoneAnIntCannotHold) {
    plat::clock::SetFixedTime(kStart);
    struct Case {
        const char* text;
        int64_t daily, weekly;
    };
    const Case taken[] = {
        {"3 1 0 0 0 0", 3, 1},                           // counters from 1, no server time
        {"20821 2974 743 0 1799000000 0", 20821, 2974},  // days since 1970, on the device's day
        {"20828 2975 743 0 1799604800 0", 20828, 2975},  // a week ahead of the device's clock
        {"99999 14285 3571 0 0 0", 99999, 14285},        // day 99999, in 2243
        {"+2147483647 2147483647 9 0 0 0", 2147483647, 2147483647},
    };
    for (const Case& c : taken) {
        SCOPED_TRACE(c.text);
        Ext().Word(152) = c.daily - 1;
        Ext().Word(176) = c.weekly - 1;
        const int resets = Scene().m_iMenuQuestResets[0], weekly = Scene().m_iMenuQuestResets[1];
        EXPECT_EQ(net->OnDownloadGameDateFile(c.text), 1);
        EXPECT_EQ(Ext().Word(152), c.daily);
        EXPECT_EQ(Ext().Word(176), c.weekly);
        EXPECT_EQ(Scene().m_iMenuQuestResets[0], resets + 1);
        EXPECT_EQ(Scene().m_iMenuQuestResets[1], weekly + 1);
    }
    // Saved keys past the reply's are the server's too: nothing resets, and none is rewritten.
    Ext().Word(152) = 2147483647;
    Ext().Word(176) = 2147483647;
    const int resets = Scene().m_iMenuQuestResets[0];
    EXPECT_EQ(net->OnDownloadGameDateFile("20821 2974 743 0 1799000000 0"), 1);
    EXPECT_EQ(Ext().Word(152), 2147483647);
    EXPECT_EQ(Ext().Word(176), 2147483647);
    EXPECT_EQ(Scene().m_iMenuQuestResets[0], resets);

    Ext().Word(152) = 7;
    Ext().Word(176) = 8;
    const int64_t seasonEnd = CXGameUIScene::m_tXGamePvPSeasonInfo.m_fPVPSeasonEndTime;
    const char* const refused[] = {"2147483648 8 9 0 0 0", "7 99999999999999999999 9 0 0 0", "7 8 9 1 -2147483649 0",
                                   "9 9 9 1 1 1 2147483648 8 9 0 0 0"};
    for (const char* r : refused) {
        SCOPED_TRACE(r);
        Data().m_bGameDateResetHold = 1;
        EXPECT_EQ(net->OnDownloadGameDateFile(r), 0);
        EXPECT_EQ(Ext().Word(152), 7);
        EXPECT_EQ(Ext().Word(176), 8);
        EXPECT_EQ(CXGameUIScene::m_tXGamePvPSeasonInfo.m_fPVPSeasonEndTime, seasonEnd);
        EXPECT_EQ(Data().m_bGameDateResetHold, 1);
    }
    // Nor the season's key while the PVP lobby's search counts.
    Scene().SetBattleVSmodeMatch();
    EXPECT_EQ(net->OnDownloadGameDateFile("7 8 2147483648 0 0 0"), 0);
    EXPECT_EQ(Ext().Word(192), 0);
    plat::clock::ClearOverride();
}

TEST_F(ReaderTest, TimerPeriods) {
    Ext().Word(88) = 1;
    ASSERT_EQ(Timer(kStart), 1); // first reply: stored, measuring starts
    EXPECT_EQ(Ext().Word(648), 20270104);
    EXPECT_EQ(Ext().Word(664), 101500);
    EXPECT_EQ(LastSync(), kStart);
    EXPECT_EQ(Params().m_iOfflineTime, 0);

    Timer(kStart + 1799, "20270105 000000");
    EXPECT_EQ(Params().m_iOfflineTime, 0);
    EXPECT_EQ(Ext().Word(648), 20270104);
    EXPECT_EQ(LastSync(), kStart);

    // Guide step 0: nothing shown, the period goes on.
    Ext().Word(88) = 0;
    Timer(kStart + 1800, "20270105 000000");
    EXPECT_EQ(Params().m_iOfflineTime, 0);
    EXPECT_EQ(LastSync(), kStart);

    Ext().Word(88) = 1;
    Timer(kStart + 1800, "20270105 000000");
    EXPECT_EQ(Params().m_iOfflineTime, 1800);
    EXPECT_EQ(Ext().Word(648), 20270105);
    EXPECT_EQ(Ext().Word(664), 0);
    // The new period starts when the away reward is saved: until then it is pending.
    EXPECT_EQ(LastSync(), kStart);
    EXPECT_EQ(Params().m_iOfflineTimePending, kStart + 1800);
    IO().m_pXFileIOGameParamsUint64->OnLoad();
    EXPECT_EQ(LastSync(), kStart);
    // A clock set back gives 0.
    Timer(kStart);
    EXPECT_EQ(Params().m_iOfflineTime, 0);
    EXPECT_EQ(Timer(kStart, "  \t "), 0);
}

// The first word is the date and the second the time; later words are ignored and a word that is no
// number is stored as 0, so each of these replies measures two hours away.
TEST_F(ReaderTest, TimerReadsItsFirstTwoWords) {
    struct Case {
        const char* text;
        int64_t date, time;
    };
    const Case cases[] = {{"20270104 101500 UTC", 20270104, 101500},
                          {"20270104 101500\n#\n", 20270104, 101500},
                          {"20270104 101500 a b c d e f g h", 20270104, 101500},
                          {"2027-01-04 10:15:00", 2027, 10},
                          {"UTC 101500", 0, 101500},
                          {"20270104", 20270104, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Ext().Word(88) = 1;
        Ext().Word(648) = 0;
        Ext().Word(664) = 0;
        LastSync() = kStart;
        Params().m_iOfflineTimePending = 0;
        ASSERT_EQ(Timer(kStart + 7200, c.text), 1);
        EXPECT_EQ(Params().m_iOfflineTime, 7200);
        EXPECT_EQ(Params().m_iOfflineTimePending, kStart + 7200);
        EXPECT_EQ(Ext().Word(648), c.date);
        EXPECT_EQ(Ext().Word(664), c.time);
    }
}

TEST_F(ReaderTest, TimerCapFromParameter15) {
    struct Case {
        int32_t parameter;
        int64_t after, shown;
        bool newPeriod;
    };
    const Case cases[] = {{2, 3 * 3600, 2000, true},
                          {1, 3 * 3600, 0, false},
                          {0, 200000, 120000, true},
                          {3000000, 3000000000LL, 3000000000LL, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        Ext().Word(88) = 1;
        Switches()[14] = c.parameter;
        LastSync() = kStart;
        Timer(kStart + c.after);
        EXPECT_EQ(Params().m_iOfflineTime, c.shown);
        EXPECT_EQ(LastSync(), kStart);
        EXPECT_EQ(Params().m_iOfflineTimePending, c.newPeriod ? kStart + c.after : 0);
        Params().m_iOfflineTimePending = 0;
    }
}

TEST_F(ServerReaderTest, ConfigurationDateAndTimerFromTheServer) {
    const int64_t now = 1799020800; // a Monday, 00:00 UTC
    ASSERT_TRUE(server.SetClock(now + 3661));
    plat::clock::SetFixedTime(now);
    Put(ConfigFile("game_params.txt"), "5 0 30 0 0 0 0 150 0 0 0 0 0 3 2 1 0 0 1\n#\n");
    Put(ConfigFile("game_version.txt"), "12 10\n#\n");
    Put(ConfigFile("game_update.txt"), "itms://a market://b\n#\n");
    Ext().Word(88) = 1;
    net->OnSend(9, nullptr);
    net->OnSend(8, nullptr);
    net->OnSend(7, nullptr);
    net->OnSend(14, nullptr);
    ASSERT_TRUE(PumpUntil([&] {
        for (int id : {7, 8, 9, 14, 60})
            if (State(id).bRecv != 1) return false;
        return true;
    }));
    EXPECT_EQ(Params().m_iGameParams[0], 5);
    EXPECT_EQ(Params().m_iGameParams[14], 2);
    EXPECT_EQ(Params().m_iGameVersion[1], 10);
    EXPECT_EQ(Params().m_strGameUpdate[1], "market://b");
    const int64_t day = (now + 3661) / 86400;
    EXPECT_EQ(Ext().Word(152), day);
    EXPECT_EQ(Ext().Word(176), (day + 3) / 7);
    EXPECT_EQ(Ext().Word(648), 20270104);
    EXPECT_EQ(Ext().Word(664), 10101);
    EXPECT_EQ(IO().m_pXFileIOGameParamsUint64->m_pClass->m_iValues[10], now);
}
