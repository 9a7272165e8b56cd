// The rankings board in the desktop program, by scripted taps over the demo player's save and the
// loopback server with the demo server folder: the lobby's rankings button opens it on the stage tab,
// the PVP tab is chosen, the list is dragged and the board closed. The saved tab and the player's served
// PVP rank are on disk afterwards. Offline, the button opens the board only once stage 4 is cleared.
#include "DesktopProgram.h"

#include "tools/gameserver/LoopbackServer.h"
#include "tools/package/DemoSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Frames of the session (the title waits for its touch until frame 40; the server's date brings the
// daily reward first).
const char* const c_szSession = "--touch 568,320@40 "           // title
                                "--touch 568,480@260 "          // the daily reward collected
                                "--touch 568,320@330 "          // its calendar closed
                                "--touch 70,195@400 "           // lobby button 330: the rankings, stage tab
                                "--touch 390,40@470 "           // the PVP tab
                                "--drag '568,560>568,300@560' " // the list dragged up
                                "--touch 20,43@640";            // close

int64_t Word(const std::vector<unsigned char>& bytes, size_t offset) {
    int64_t v = 0;
    if (bytes.size() >= offset + sizeof v) std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

// The player's rank in the server's PVP ranking (0-based, as the rows hold it), -1 when not listed.
int ServedRank(const gameserver::LoopbackServer& server, const std::string& user) {
    const auto reply = server.Raw("GET", "/gameserver/zezorararavirezivid/pvp01/_Read_GamePVP.php?uuid=" + user);
    std::istringstream lines(reply.body);
    std::string line;
    while (std::getline(lines, line))
        if (line == "MYRANK" && std::getline(lines, line)) return std::atoi(line.c_str()) - 1;
    return -1;
}

} // namespace

TEST(DesktopRankingsTest, TheBoardOpensSwitchesToPVPScrollsAndClosesWithTheRankOnDisk) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir, www;
    const fs::path build = fs::path(testing_support::PackageDir()).parent_path();
    fs::create_directories(dir.File("save"));
    fs::create_directories(dir.File("shots"));
    for (const auto& f : fs::directory_iterator(build / "demo_save"))
        fs::copy_file(f.path(), fs::path(dir.File("save")) / f.path().filename());
    fs::copy(build / "server", www.Path(), fs::copy_options::recursive);
    gameserver::LoopbackServer server(www.Path());
    ASSERT_TRUE(server.Ok());

    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 GAME_SERVER_ROOT=" + server.Root() + " " + desktop_test::Program() +
                            " --package " + testing_support::PackageDir() + " --save " + dir.File("save") +
                            " --headless --wait-replies --frames 680 --screenshot-every 20 --screenshot-dir " + dir.File("shots") + " " +
                            c_szSession + desktop_test::kSmallFrame + " > " + dir.File("out.txt") + " 2> " + dir.File("err.txt");
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "see " << dir.File("err.txt");
    // Both tabs drawn: the stage tab before the switch, the PVP tab after it.
    EXPECT_TRUE(fs::exists(dir.File("shots/frame_000460.png")));
    EXPECT_TRUE(fs::exists(dir.File("shots/frame_000540.png")));

    bool post140 = false, read41 = false;
    for (const auto& r : server.Requests()) {
        post140 |= r.method == "POST" && r.target.find("pvp01/_Create_File.php") != std::string::npos;
        read41 |= r.method == "GET" && r.target.find("pvp01/_Read_GamePVP.php") != std::string::npos;
    }
    EXPECT_TRUE(post140) << "the PVP result uploaded";
    EXPECT_TRUE(read41) << "the PVP ranking read";

    const auto options = dir.Read("save/xfileio_optionsext.xpp");
    EXPECT_EQ(Word(options, 728), 1) << "the board closed on the PVP tab";
    const auto device = dir.Read("save/xfileio_deviceid.xpp");
    ASSERT_GT(device.size(), 268u);
    const std::string user(reinterpret_cast<const char*>(device.data()) + 4);
    const int rank = ServedRank(server, user);
    ASSERT_GE(rank, 0) << user << " has a PVP row";
    EXPECT_EQ(Word(dir.Read("save/xfileio_gameparamsuint64.xpp"), 72), rank) << "entry 9 holds the served rank";
}

// The stage board opens with the player's row (the seventh) in its fifth place; a drag of 40 points up over ten
// frames moves the rows by the velocity, five times the finger's step of 4, and once the finger is lifted they
// coast on by 18.5, 17, ... 0.5 (123.5 in all): the row ends at 500 - 200 - 123.5.
TEST(DesktopRankingsTest, ADragMovesTheRowsByFiveTimesTheFingersStepAndCoasts) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    ASSERT_EQ(online.RunFromLobby(660, std::string("--touch 70,195@400 --drag '568,500>568,460@560'") + desktop_test::kSmallFrame),
              0)
        << "see " << dir.File("err.txt");
    const auto device = dir.Read("save/xfileio_deviceid.xpp");
    ASSERT_GT(device.size(), 268u);
    const std::string nickname(reinterpret_cast<const char*>(device.data()) + 268);
    ASSERT_FALSE(nickname.empty());

    // The y of the player's nickname in each draw of its row, in order.
    std::vector<float> ys;
    for (const std::string& line : desktop_test::LogLines(desktop_test::Text(dir, "save/battlegame.log"))) {
        const size_t at = line.find(" draw text: font -1000 at ");
        if (at == std::string::npos || line.find("\"" + nickname + "\"") == std::string::npos) continue;
        const size_t comma = line.find(',', at);
        if (comma != std::string::npos) ys.push_back(std::strtof(line.c_str() + comma + 1, nullptr));
    }
    ASSERT_FALSE(ys.empty()) << "the player's row drawn";
    EXPECT_GT(std::count(ys.begin(), ys.end(), 500.0f), 30) << "opened with the player's row in the fifth place";
    const float c_fDragYs[] = {480, 460, 440, 420, 400, 380, 360, 340, 320, 300};
    const auto drag = std::search(ys.begin(), ys.end(), std::begin(c_fDragYs), std::end(c_fDragYs));
    EXPECT_NE(drag, ys.end()) << "20 a frame while the finger moves";
    EXPECT_NEAR(ys.back(), 176.5f, 0.5f) << "where the coast ends";
}

// The board's first three rows carry no rank number: each shows its medal with the rank on it, where the three
// rows once showed nothing there. Dragged back to the top, the stage board shows ranks 1, 2 and 3 as a gold,
// a silver and a bronze disc at the rank column (x 175; rows at y 185, 265 and 345), each with its own number,
// and rank 4 written below them.
TEST(DesktopRankingsTest, TheFirstThreeRanksShowTheirMedals) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    ASSERT_EQ(online.RunFromLobby(660, online.Shots(660) + "--touch 70,195@400 --drag '568,300>568,560@560'"), 0)
        << "see " << dir.File("err.txt");
    const plat::Image shot = desktop_test::ReadPicture(dir.File("shots/frame_000660.png"));
    const plat::Image sheet = desktop_test::ReadPicture((fs::path(testing_support::PackageDir()) / "ui_battle04.png").string());
    ASSERT_GT(shot.GetWidth(), 0);
    ASSERT_GT(sheet.GetHeight(), 348);

    // The medals' fills, from the sheet's medal strip (56-point discs side by side from y 320).
    std::vector<std::vector<bool>> numbers;
    for (int i = 0; i < 3; ++i) {
        const unsigned char* fill = &sheet.GetData()[(static_cast<size_t>(348) * sheet.GetWidth() + 56 * i + 10) * 4];
        const int y = 185 + 80 * i;
        int medal = 0, all = 0;
        std::vector<bool> ink;
        for (int py = y - 25; py < y + 25; ++py)
            for (int px = 150; px < 200; ++px, ++all) {
                const unsigned char* p = &shot.GetData()[(static_cast<size_t>(py) * shot.GetWidth() + px) * 4];
                medal += std::abs(p[0] - fill[0]) <= 3 && std::abs(p[1] - fill[1]) <= 3 && std::abs(p[2] - fill[2]) <= 3;
                ink.push_back(std::max({p[0], p[1], p[2]}) < 40);
            }
        EXPECT_GT(medal * 10, all * 4) << "rank " << i + 1 << "'s medal: " << medal << " of " << all;
        EXPECT_GT(std::count(ink.begin(), ink.end(), true), 100) << "rank " << i + 1 << "'s number";
        for (const auto& other : numbers) EXPECT_NE(ink, other) << "rank " << i + 1 << " repeats a number";
        numbers.push_back(ink);
    }
    const auto lines = desktop_test::LogLines(desktop_test::Text(dir, "save/battlegame.log"));
    bool four = false;
    for (const std::string& line : lines)
        four |= line.find(" draw text: font -1000 at 175,428 ") != std::string::npos && line.find("\"4\"") != std::string::npos;
    EXPECT_TRUE(four) << "rank 4 written at its row";
}

// Each row shows its best hero as a head and shoulders (motion 0 of the hero's body sheet, in a cell below the
// sheet's figures) and its nation's flag (from the flag sheet's strip below its cells), where the rows once
// showed a tiny standing figure and a plain tile with a sign. The icon column is at x 266, the flags' at x 338
// (scale 0.75: 30 x 22 points); a flag's white and black, which the colours leave out, may take two of its thirds.
TEST(DesktopRankingsTest, TheRowsShowTheirBestHerosPortraitAndTheirNationsFlag) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    ASSERT_EQ(online.Run("--frames 480" + online.Shots(480) + desktop_test::kOnlineLobby + "--touch 70,195@400"), 0)
        << "see " << dir.File("err.txt");
    const plat::Image shot = desktop_test::ReadPicture(dir.File("shots/frame_000480.png"));
    const fs::path package(testing_support::PackageDir());
    const plat::Image flags = desktop_test::ReadPicture((package / "ui_shop04.png").string());
    ASSERT_GT(shot.GetWidth(), 0);
    ASSERT_GT(flags.GetHeight(), 256);
    std::set<unsigned> busts;
    for (const char* sheet : {"ui_body01.png", "ui_body02.png", "ui_body03.png", "ui_body04.png"}) {
        const plat::Image body = desktop_test::ReadPicture((package / sheet).string());
        ASSERT_GT(body.GetHeight(), 896) << sheet;
        for (unsigned c : desktop_test::StripColours(body, 896)) busts.insert(c);
    }
    const auto flagColours = desktop_test::StripColours(flags, 256);
    for (const int y : {195, 275, 350, 425, 500}) {
        EXPECT_GT(desktop_test::Shares(shot, 250, y - 20, 282, y + 20, busts).art, 0.4) << "the icon of the row at " << y;
        EXPECT_GT(desktop_test::Shares(shot, 326, y - 9, 350, y + 9, flagColours).art, 0.3) << "the flag of the row at " << y;
    }
}

// The PVP tab's rows show a cup beside their points (x 758) and their tier's badge (x 908, scale 0.7) from the
// strips below ui_battle04's cells, where they were plain tiles with a sign.
TEST(DesktopRankingsTest, ThePVPRowsShowACupAndTheirTiersBadge) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    ASSERT_EQ(online.Run("--frames 520" + online.Shots(520) + desktop_test::kOnlineLobby + "--touch 70,195@400 --touch 390,40@450"), 0)
        << "see " << dir.File("err.txt");
    const plat::Image shot = desktop_test::ReadPicture(dir.File("shots/frame_000520.png"));
    const plat::Image sheet = desktop_test::ReadPicture((fs::path(testing_support::PackageDir()) / "ui_battle04.png").string());
    ASSERT_GT(shot.GetWidth(), 0);
    ASSERT_GT(sheet.GetHeight(), 256);
    const auto strip = desktop_test::StripColours(sheet, 256);
    for (const int y : {185, 260, 335, 410, 485}) {
        EXPECT_GT(desktop_test::Shares(shot, 738, y - 20, 778, y + 20, strip).art, 0.6) << "the cup of the row at " << y;
        EXPECT_GT(desktop_test::Shares(shot, 894, y - 14, 922, y + 14, strip).art, 0.6) << "the badge of the row at " << y;
    }
}

// RANKS opens the board once the campaign is past stage 3 (stage 4 cleared); at progress 3 a notice says
// which stage opens it instead. The players are the package's demo player as its save maker writes one at
// each of the two progresses; the game plays offline.
TEST(DesktopRankingsTest, RanksOpenTheBoardOnceStageFourIsClearedAndSayWhyNotBefore) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    const struct {
        int64_t progress;
        const char* offered; // the lobby's stage button
        bool board;
    } cases[] = {{3, "\"STAGE 4\"", false}, {4, "\"STAGE 5\"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        testing_support::TempDir dir;
        ASSERT_TRUE(demo::WriteDemoSave(dir.File("save"), c.progress));
        std::ofstream(dir.File("steps.txt")) << "touch 70,195@300\n"
                                                "end@\"draw text: \"+30\n";
        ASSERT_EQ(desktop_test::RunGame(dir, "--frames 1200 --seed 7 --trace-draws --log-level debug" +
                                                 std::string(desktop_test::kSmallFrame) + " --script " +
                                                 dir.File("steps.txt")),
                  0);
        const std::string log = desktop_test::Text(dir, "save/battlegame.log");
        EXPECT_NE(log.find(c.offered), std::string::npos) << "the lobby offers the next stage";
        EXPECT_EQ(log.find("\"Rankings open once stage 4 is cleared.\"") != std::string::npos, !c.board);
        EXPECT_EQ(log.find("\"LEADERS\"") != std::string::npos, c.board) << "the board's title";
    }
}
