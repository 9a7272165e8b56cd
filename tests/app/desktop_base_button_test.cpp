// The base button in a battle of the desktop program, started from the demo player's lobby: presses made
// before the minerals are there fail, and a failed press shows no gain notice ("Energy +0"); the screen's
// texts come from --trace-draws.
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

std::string Text(const testing_support::TempDir& dir, const std::string& name) {
    auto bytes = dir.Read(name);
    return std::string(bytes.begin(), bytes.end());
}

TEST(DesktopBaseButton, AFailedPressShowsNoGainNotice) {
    namespace fs = std::filesystem;
    testing_support::TempDir dir;
    const fs::path demo = fs::path(testing_support::PackageDir()).parent_path() / "demo_save";
    fs::create_directories(dir.File("save"));
    for (const auto& f : fs::directory_iterator(demo)) fs::copy_file(f.path(), fs::path(dir.File("save")) / f.path().filename());
    // The lobby's BATTLE; the base button is pressed every 10 frames from the battle's first frames on,
    // long before its price of 100 is saved up.
    std::ofstream(dir.File("steps.txt")) << "touch 568,320@41\n"
                                            "touch 980,570@200\n"
                                            "touch 80,565@\"battle start: music\"+20 every 10 for 200\n"
                                            "end@+20\n";
    ASSERT_EQ(desktop_test::RunSession(dir, 2000, "--seed 7 --log-level debug --trace-draws --script " + dir.File("steps.txt") +
                                                          desktop_test::kSmallFrame),
              0)
        << Text(dir, "err.txt");
    const std::string log = Text(dir, "save/battlegame.log");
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

} // namespace
