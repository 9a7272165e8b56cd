// The server's date through the desktop program: the server's keys, in whatever count it keeps them,
// reset when they grow, and a reply with a number an int cannot hold changes nothing; the server timer's time
// away opens the away-time reward window, whose panel hides the lobby.
#include "SheetFrames.h"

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

// A last timer sync long ago (the parameters record's word at byte 80) makes the server timer's first reply a time
// away at its cap, and the lobby opens the away-time reward window with its video offer: its panel hides the lobby
// (opaque all over; it was a small tile under the bar's sheet of tiles, the lobby around them), its lines from
// the title down to the time figures lie on it, the amounts on their options and the captions on their buttons,
// and the bar is a bar between the figures, not a sheet spread over them.
TEST(DesktopDateTest, TheAwayRewardWindowHidesTheLobbyBehindAPanelThatHoldsItsLines) {
    ASSERT_TRUE(std::filesystem::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    ASSERT_TRUE(desktop_test::SetSavedWord(online.dir, "xfileio_gameparamsuint64.xpp", 80, 1));
    ASSERT_EQ(online.Run("--trace-draws --log-level debug --frames 300 --touch 568,320@40" + std::string(desktop_test::kSmallFrame)), 0)
        << "see " << online.dir.File("err.txt");
    const std::vector<std::string> lines = desktop_test::LogLines(desktop_test::Text(online.dir, "save/battlegame.log"));
    const std::vector<desktop_test::XSpriteDraw> drawn = desktop_test::SpritesDrawn(lines);
    ASSERT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const desktop_test::XSpriteDraw& d) {
        return d.sheet == "ui_battle04" && d.motion == 28 && d.frame == 0 && d.x == 568 && d.y == 320;
    })) << "the away-time window did not open";

    desktop_test::XPackageFiles files;
    EXPECT_GT(desktop_test::OpaqueShare("ui_battle04", 28, 0), 0.99);
    const auto face = plat::FontFace::Open((std::filesystem::path(testing_support::PackageDir()) / "fonts" / "LilitaOne-Regular.ttf").string());
    ASSERT_NE(face, nullptr);
    const desktop_test::XCaption c_Lines[] = {
        {"at 568,85 size 40", 568, 40, 1, "ui_battle04", 28, 0, 568, 1, 85, 320},
        {"at 568,115 size 29", 568, 29, 1, "ui_battle04", 28, 0, 568, 1, 115, 320},
        {"at 365,380 size 29", 365, 29, 0, "ui_battle04", 28, 0, 568, 1},
        {"at 365,398 size 29", 365, 29, 0, "ui_battle04", 28, 0, 568, 1},
        {"at 770,398 size 29", 770, 29, 2, "ui_battle04", 28, 0, 568, 1},
        {"at 463,295 size 50", 463, 50, 1, "ui_battle04", 28, 1, 463, 1, 295, 255},
        {"at 673,295 size 50", 673, 50, 1, "ui_battle04", 28, 2, 673, 1, 295, 255},
        {"at 463,505 size 43", 463, 43, 1, "ui_battle03", 2, 0, 463, 1, 505, 505},
        {"at 673,505 size 43", 673, 43, 1, "ui_battle03", 3, 1, 673, 1, 505, 505},
    };
    for (const auto& c : c_Lines) desktop_test::ExpectFits(lines, c, *face);
    // The bar (sprite 765) is drawn whole from 568 less half its width, its top 433 less half its height.
    const plat::Image bar = desktop_test::ReadPicture(testing_support::PackageDir() + "/ui_battle28.png");
    ASSERT_GT(bar.GetWidth(), 0);
    EXPECT_LE(bar.GetWidth(), 770 - 365);
    EXPECT_LE(bar.GetHeight(), 2 * (433 - 410)) << "over the time figures down to y 410";
}
