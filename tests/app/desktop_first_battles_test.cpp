// Battles as a player new to them plays them, in headless runs of the desktop program with every draw
// traced: a newcomer's stage 1 from an empty save, doing what the hint and the speech bubbles say, is won;
// a PVP battle from the demo player's save played with one button ends. Neither battle nor its result
// screen draws a table's placeholder line.
#include "DesktopProgram.h"


#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Log(const testing_support::TempDir& dir) {
    const auto bytes = dir.Read("save/battlegame.log");
    return desktop_test::LogLines(std::string(bytes.begin(), bytes.end()));
}

bool Logged(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos && line.find(" script: ") == std::string::npos) return true;
    return false;
}

std::string Err(const testing_support::TempDir& dir) {
    const auto bytes = dir.Read("err.txt");
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

TEST(DesktopFirstBattlesTest, ANewcomerWhoFollowsTheBubblesWinsStageOne) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    fs::create_directories(dir.File("save"));
    // Exit 4: a bubble never asked, or the result screen never took input.
    ASSERT_EQ(desktop_test::RunTracedScript(dir, "newcomer-stage1.txt", 16000, "", 4000,
                                            desktop_test::kSmallFrame), 0) << Err(dir);
    const std::vector<std::string> lines = Log(dir);
    EXPECT_TRUE(Logged(lines, "battle won: stage 1, mode 0"));
    EXPECT_FALSE(Logged(lines, "battle lost: "));
    for (const auto& [text, line] : desktop_test::Placeholders(lines)) ADD_FAILURE() << "placeholder \"" << text << "\": " << line;
}

TEST(DesktopFirstBattlesTest, APvpBattlePlayedWithOneButtonEnds) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    // The opponent spends its minerals: the battle is decided well within 20,000 frames (exit 4 otherwise).
    ASSERT_EQ(desktop_test::RunTracedScript(dir, "pvp-one-button.txt", 20000, online.server->Root(), 5000,
                                            desktop_test::kSmallFrame), 0) << Err(dir);
    const std::vector<std::string> lines = Log(dir);
    EXPECT_TRUE(Logged(lines, "battle won: ") || Logged(lines, "battle lost: "));
    EXPECT_TRUE(Logged(lines, "battle start: set-up done (mode 1")) << "a PVP battle";
    for (const auto& [text, line] : desktop_test::Placeholders(lines)) ADD_FAILURE() << "placeholder \"" << text << "\": " << line;
}
