// The server's date through the desktop program: the server's keys, in whatever count it keeps them,
// reset when they grow, and a reply with a number an int cannot hold changes nothing.
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

// A session of the demo player against the server: its lobby asks for the date once.
int RunSession(const desktop_test::DemoPlayerOnline& online) {
    const testing_support::TempDir& dir = online.dir;
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 GAME_SERVER_ROOT=" + online.server->Root() + " " +
                            desktop_test::Program() + " --package " + testing_support::PackageDir() + " --save " +
                            dir.File("save") + " --headless --wait-replies --frames 300 --touch 568,320@40 > " +
                            dir.File("out.txt") + " 2> " + dir.File("err.txt");
    return std::system(cmd.c_str());
}

int64_t Word(const testing_support::TempDir& dir, int at) {
    return desktop_test::SavedWord(dir, "xfileio_optionsext.xpp", at);
}

} // namespace

// A server that counts its days and weeks from 1: its first reply takes the keys and runs the daily reset
// (its counter at byte 168), a new week beside the same day runs the weekly reset alone, and a key past the
// int range changes nothing.
TEST(DesktopDateTest, AServersOwnCountersResetAsTheyGrow) {
    ASSERT_TRUE(std::filesystem::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    ASSERT_EQ(Word(online.dir, 152), 0);
    const std::string date = "/ad/zezorararavirezivid/game_date/";
    struct Session {
        const char* reply;
        int64_t daily, weekly, resets;
    };
    const Session sessions[] = {{"100, 14, 3, 90000, 3600, 5\n#\n", 100, 14, 1},
                                {"100 21 3 90000 3600 5\n#\n", 100, 21, 1},
                                {"101 2147483648 3 90000 3600 5\n#\n", 100, 21, 1}};
    for (const Session& s : sessions) {
        SCOPED_TRACE(s.reply);
        ASSERT_TRUE(online.server->SetFault(date, "text", 0, -1, 0, s.reply));
        ASSERT_EQ(RunSession(online), 0);
        EXPECT_EQ(Word(online.dir, 152), s.daily);
        EXPECT_EQ(Word(online.dir, 176), s.weekly);
        EXPECT_EQ(Word(online.dir, 168), s.resets);
        ASSERT_TRUE(online.server->Clear());
    }
    EXPECT_NE(desktop_test::Text(online.dir, "save/battlegame.log").find("OnDownloadGameDateFile: reply refused"),
              std::string::npos);
}

// A server whose clock is a week ahead of the device's: its days are the ones that count, over two runs a
// server day apart, each running the daily reset.
TEST(DesktopDateTest, TheServersDaysResetWhateverTheDevicesClockSays) {
    ASSERT_TRUE(std::filesystem::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const long long week = std::time(nullptr) + 7 * 86400;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const long long now = week + (run - 1) * 86400;
        ASSERT_TRUE(online.server->SetClock(now));
        ASSERT_EQ(RunSession(online), 0);
        EXPECT_EQ(Word(online.dir, 152), now / 86400);
        EXPECT_EQ(Word(online.dir, 176), (now / 86400 + 3) / 7);
        EXPECT_EQ(Word(online.dir, 168), run);
    }
}
