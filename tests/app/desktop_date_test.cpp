// The server's date through the desktop program: a reply whose keys lie on a day yet to come changes no
// key, and the resets run again at the next sound reply.
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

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

// The int limit and day 99999 (in 2243) hold no key; the true day after them runs the daily reset (its
// counter at byte 168) and takes the day and week as the keys.
TEST(DesktopDateTest, AReplyOnADayYetToComeChangesNoKeyAndTheNextTrueDayResets) {
    ASSERT_TRUE(std::filesystem::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    ASSERT_EQ(Word(online.dir, 152), 0);
    const std::string date = "/ad/zezorararavirezivid/game_date/";
    for (const char* far : {"2147483647 306783378 76695844 0 0 0\n#\n", "99999 14285 3571 0 0 0\n#\n"}) {
        SCOPED_TRACE(far);
        ASSERT_TRUE(online.server->SetFault(date, "text", 0, -1, 0, far));
        ASSERT_EQ(RunSession(online), 0);
        EXPECT_NE(desktop_test::Text(online.dir, "save/battlegame.log").find("OnDownloadGameDateFile: reply refused"), std::string::npos);
        for (int word : {152, 168, 176, 192})
            EXPECT_EQ(Word(online.dir, word), 0) << word;
        ASSERT_TRUE(online.server->Clear());
    }
    const int64_t before = std::time(nullptr) / 86400;
    ASSERT_EQ(RunSession(online), 0);
    const int64_t after = std::time(nullptr) / 86400, day = Word(online.dir, 152);
    EXPECT_GE(day, before);
    EXPECT_LE(day, after);
    EXPECT_EQ(Word(online.dir, 176), (day + 3) / 7);
    EXPECT_EQ(Word(online.dir, 168), 1);
}

// A server whose clock is a week ahead of the device's: its days are the ones that count, over two runs a
// server day apart, each running the daily reset. A key an earlier run saved at the int limit is taken
// back by the next true reply, whose reset runs.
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
    std::vector<unsigned char> ext = online.dir.Read("save/xfileio_optionsext.xpp");
    ASSERT_GE(ext.size(), 160u);
    const int64_t far = 2147483647;
    std::memcpy(ext.data() + 152, &far, sizeof far);
    online.dir.Write("save/xfileio_optionsext.xpp", ext);
    ASSERT_EQ(RunSession(online), 0);
    EXPECT_NE(desktop_test::Text(online.dir, "save/battlegame.log").find("lies past the server's"), std::string::npos);
    EXPECT_EQ(Word(online.dir, 152), (week + 86400) / 86400);
    EXPECT_EQ(Word(online.dir, 168), 3);
}
