// The nation change window in the desktop program against the loopback server, by scripted taps over
// the demo player's save: open the PVP lobby (331), tap the player's flag, choose a flag on page 0,
// turn to page 1, choose one there and close. The last choice is on disk and went up with the save
// text and both scores when the window closed.
#include "state/CXFileIOOptionsExt.h"
#include "DesktopProgram.h"
#include "tools/gameserver/LoopbackServer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Page 1, row 1, column 3: nation 121 + 11 + 3.
constexpr int c_iChosen = 135;

const char* const c_szSession = "--touch 568,320@40 "  // title
                                "--touch 568,480@240 " // the daily reward: collect
                                "--touch 568,320@270 " // and close the calendar
                                "--touch 975,400@300 " // 331: the PVP lobby
                                "--touch 568,420@380 " // the lobby's first-visit tip
                                "--touch 568,420@420 "
                                "--touch 148,120@460 " // the player's flag opens the window on page 0
                                "--touch 567,85@520 "  // nation 5
                                "--touch 1016,320@560 " // next page
                                "--touch 447,132@620 " // nation 135
                                "--touch 945,75@680";  // close

int RunSession(const testing_support::TempDir& dir, const std::string& root) {
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 GAME_SERVER_ROOT=" + root + " " + desktop_test::Program() +
                            " --package " + testing_support::PackageDir() + " --save " + dir.File("save") +
                            " --headless --wait-replies --frames 760 --screenshot-every 20 --screenshot-dir " + dir.File("shots") +
                            " " + c_szSession + desktop_test::kSmallFrame + " > " + dir.File("out.txt") + " 2> " + dir.File("err.txt");
    return std::system(cmd.c_str());
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

TEST(DesktopNationChangeTest, TheLobbyFlagOpensBothPagesAndClosingUploadsTheChoice) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir, www;
    const fs::path package = fs::path(testing_support::PackageDir()).parent_path();
    fs::copy(package / "server", www.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    gameserver::LoopbackServer server(www.Path());
    ASSERT_TRUE(server.Ok());
    fs::create_directories(dir.File("save"));
    fs::create_directories(dir.File("shots"));
    for (const auto& f : fs::directory_iterator(package / "demo_save"))
        fs::copy_file(f.path(), fs::path(dir.File("save")) / f.path().filename());

    ASSERT_EQ(RunSession(dir, server.Root()), 0) << "see " << dir.File("err.txt");
    // Page 0 after the flag tap, page 1 after the arrow, the lobby again after closing.
    for (const char* shot : {"shots/frame_000500.png", "shots/frame_000600.png", "shots/frame_000700.png"})
        EXPECT_TRUE(fs::exists(dir.File(shot))) << shot;

    const auto bytes = dir.Read("save/xfileio_optionsext.xpp");
    ASSERT_EQ(bytes.size(), sizeof(CXFileIOOptionsExt));
    int64_t nation = 0;
    std::memcpy(&nation, bytes.data() + CXFileIOOptionsExt::OFS_NATION, sizeof nation);
    EXPECT_EQ(nation, c_iChosen) << "the flag chosen on page 1 is stored at byte 80";

    // Closing posts the save text (135), then the stage (139) and PVP (140) scores, once each; the
    // ranking uploads carry the new nation.
    std::vector<gameserver::LoggedRequest> posts;
    for (const gameserver::LoggedRequest& r : server.Requests())
        if (r.method == "POST") posts.push_back(r);
    ASSERT_GE(posts.size(), 3u);
    const size_t n = posts.size();
    EXPECT_TRUE(EndsWith(posts[n - 3].target, "/update/_Create_File.php")) << posts[n - 3].target;
    EXPECT_TRUE(EndsWith(posts[n - 2].target, "/stage01/_Create_File.php")) << posts[n - 2].target;
    EXPECT_TRUE(EndsWith(posts[n - 1].target, "/pvp01/_Create_File.php")) << posts[n - 1].target;
    int scores = 0;
    for (const gameserver::LoggedRequest& r : posts)
        if (r.target.find("/stage01/") != std::string::npos || r.target.find("/pvp01/") != std::string::npos) ++scores;
    EXPECT_EQ(scores, 2);
    const std::string field = "|" + std::to_string(c_iChosen) + "|";
    EXPECT_NE(posts[n - 2].body.find(field), std::string::npos) << "the stage score's row names the nation";
    EXPECT_NE(posts[n - 1].body.find(field), std::string::npos) << "the PVP score's row names the nation";
}
