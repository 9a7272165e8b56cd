// The desktop program's log: a few lines on the terminal, the whole log beside the save records.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Program() {
    const char* bin = std::getenv("GAME_BINARY_DIR");
    return (fs::path(bin ? bin : ".") / "app" / "battlegame").string();
}

std::string Text(const testing_support::TempDir& dir, const std::string& name) {
    auto bytes = dir.Read(name);
    return std::string(bytes.begin(), bytes.end());
}

int Lines(const std::string& text) {
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

// Runs the first start headless through the loading and into the lobby; its exit status.
int RunFirstStart(const testing_support::TempDir& dir, const std::string& extra = "") {
    std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + Program() + " --package " + testing_support::PackageDir() +
                      " --save " + dir.File("save") + " --headless --frames 120 --touch 568,320@40 " + extra + " > " +
                      dir.File("out.txt") + " 2> " + dir.File("err.txt");
    return std::system(cmd.c_str());
}

} // namespace

TEST(DesktopLogTest, TerminalShowsOnlyWarningsAndTheFileHoldsEveryLineKeepingTheRunBefore) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    testing_support::TempDir dir;
    ASSERT_EQ(RunFirstStart(dir), 0);
    std::string terminal = Text(dir, "err.txt");
    EXPECT_EQ(Text(dir, "out.txt"), "");
    EXPECT_LE(Lines(terminal), 5) << terminal;
    EXPECT_EQ(terminal.find("CXEngine::Initialize"), std::string::npos) << terminal;
    std::string log = Text(dir, "save/battlegame.log");
    EXPECT_GT(Lines(log), 1000);
    for (const char* line : {" D CXEngine::Initialize. end\n", " D CXStateLoader::Load, state_player, 1,\n",
                             " D context_01, [0] ", " I battlegame: 120 frames\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    // Every terminal line is in the file too.
    for (size_t at = 0, end; (end = terminal.find('\n', at)) != std::string::npos; at = end + 1)
        EXPECT_NE(log.find(terminal.substr(at, end - at)), std::string::npos) << terminal.substr(at, end - at);

    // The next run keeps this one's log as the older copy; --verbose prints the debug lines too.
    ASSERT_EQ(RunFirstStart(dir, "--verbose"), 0);
    EXPECT_EQ(Text(dir, "save/battlegame.log.old"), log);
    EXPECT_NE(Text(dir, "err.txt").find("CXEngine::Initialize. end"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.File("save/battlegame.log.old.old")));
}
