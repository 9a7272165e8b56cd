// The base button in a battle of the desktop program, started from the demo player's lobby: presses made
// before the minerals are there fail, and a failed press shows no gain notice ("Energy +0"); the screen's
// texts come from --trace-draws. The lifting base's move button, beside the charged bolt, moves the base.
#include "DesktopProgram.h"

#include "state/CXFileIOBattleShip.h"
#include "tools/package/DemoSave.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Text(const testing_support::TempDir& dir, const std::string& name) {
    auto bytes = dir.Read(name);
    return std::string(bytes.begin(), bytes.end());
}

// A traced run of the script steps over dir/save (seed 7, small frames) for at most frames; its log.
std::string RunSteps(const testing_support::TempDir& dir, int frames, const std::string& steps) {
    std::ofstream(dir.File("steps.txt")) << steps;
    EXPECT_EQ(desktop_test::RunSession(dir, frames, "--seed 7 --log-level debug --trace-draws --script " +
                                                        dir.File("steps.txt") + desktop_test::kSmallFrame),
              0)
        << Text(dir, "err.txt");
    return Text(dir, "save/battlegame.log");
}

TEST(DesktopBaseButton, AFailedPressShowsNoGainNotice) {
    namespace fs = std::filesystem;
    testing_support::TempDir dir;
    const fs::path demo = fs::path(testing_support::PackageDir()).parent_path() / "demo_save";
    fs::create_directories(dir.File("save"));
    for (const auto& f : fs::directory_iterator(demo)) fs::copy_file(f.path(), fs::path(dir.File("save")) / f.path().filename());
    // The lobby's BATTLE; the base button is pressed every 10 frames from the battle's first frames on,
    // long before its price of 100 is saved up.
    const std::string log = RunSteps(dir, 2000,
                                     "touch 568,320@41\n"
                                     "touch 980,570@200\n"
                                     "touch 80,565@\"battle start: music\"+20 every 10 for 200\n"
                                     "end@+20\n");
    ASSERT_NE(log.find("ends the run"), std::string::npos) << "the script ran to its end";
    // The price stays on the button while the presses fail: its minerals never reach it.
    const std::regex minerals(R"re(draw text: font -999 at 80,\d+ size \d+ "(\d+)")re");
    int prices = 0, gains = 0;
    std::string first;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, minerals)) ++prices;
        if (line.find("\"Energy +") == std::string::npos) continue;
        if (gains++ == 0) first = line;
    }
    EXPECT_GT(prices, 0) << "the base button was on the screen";
    EXPECT_EQ(gains, 0) << "a gain notice without a bought level: " << first;
}

// Stage 4 from the lobby of a player who has cleared three stages and fields the starting battleship: its base is
// the lifting one (base07), whose move button the battle puts at (1030, 575), 20 points right of the bolt
// (1010, 585). A tap on the move button's middle once the bolt is charged (its frame 1) starts the base's rise
// (motion 20); the bolt's touch box reached over it, and the tap fired the bolt (motion 11) with the base standing.
TEST(DesktopBaseButton, TheMoveButtonMovesTheBaseWhileTheBoltIsCharged) {
    testing_support::TempDir dir;
    ASSERT_TRUE(demo::WriteDemoSave(dir.File("save"), 3));
    std::vector<unsigned char> ships = dir.Read("save/xfileio_battleship.xpp");
    ASSERT_EQ(ships.size(), sizeof(CXFileIOBattleShip));
    const int32_t starting = CXFileIOBattleShip::START_BATTLESHIP;
    std::memcpy(ships.data() + offsetof(CXFileIOBattleShip, iBattleShip), &starting, sizeof starting);
    dir.Write("save/xfileio_battleship.xpp", ships);
    const std::string log = RunSteps(dir, 3000,
                                     "touch 568,320@41\n"
                                     "touch 980,570@+260\n"                                   // BATTLE: stage 4
                                     "touch 568,220@\"battle start: music\"+100\n"             // its quest panel
                                     "touch 1030,575@\"motion 3 at 1010,585,0.00 scale 0.70 frame 1 \"+1\n"
                                     "end@+120\n");
    const size_t tapped = log.find("script: line 4 saw");
    ASSERT_NE(tapped, std::string::npos) << "the bolt was never charged";
    const std::regex base(R"(draw sprite: \S+ motion (\d+) at \S+ scale \S+ frame \d+ sheet base07\.png)");
    int rising = 0, bolts = 0;
    std::istringstream in(log.substr(tapped));
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, base)) continue;
        rising += m[1] == "20";
        bolts += m[1] == "11";
    }
    EXPECT_GT(rising, 0) << "the base did not rise to move";
    EXPECT_EQ(bolts, 0) << "the tap fired the bolt";
}

} // namespace
