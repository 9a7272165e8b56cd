// The desktop program's log: a few lines on the terminal, the whole log beside the save records.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>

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

TEST(DesktopLogTest, TerminalShowsWarningsTheFileWhatHappenedAndDebugLinesOnlyWhenAsked) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    testing_support::TempDir dir;
    ASSERT_EQ(RunFirstStart(dir), 0);
    std::string terminal = Text(dir, "err.txt");
    EXPECT_EQ(Text(dir, "out.txt"), "");
    EXPECT_EQ(terminal.find("CXEngine::Initialize"), std::string::npos) << terminal;
    // Offline (no server here): one line says so, in place of a warning per request; every label finds its font.
    EXPECT_LE(Lines(terminal), 2) << terminal;
    EXPECT_NE(terminal.find("the game plays offline"), std::string::npos) << terminal;
    EXPECT_EQ(terminal.find("failed: "), std::string::npos) << terminal;
    EXPECT_EQ(terminal.find("is missing"), std::string::npos) << terminal;
    // A start keeps its log short: the tables' dumps and traces are debug lines.
    std::string log = Text(dir, "save/battlegame.log");
    EXPECT_LE(Lines(log), 2000);
    EXPECT_NE(log.find(" I battlegame: 120 frames\n"), std::string::npos) << log;
    EXPECT_EQ(log.find(" D "), std::string::npos) << log;
    EXPECT_EQ(log.find("CXEngine::Initialize"), std::string::npos) << log;
    // Every terminal line is in the file too.
    for (size_t at = 0, end; (end = terminal.find('\n', at)) != std::string::npos; at = end + 1)
        EXPECT_NE(log.find(terminal.substr(at, end - at)), std::string::npos) << terminal.substr(at, end - at);

    // --log-level debug: the file takes every line, the terminal stays quiet; the run before is kept.
    ASSERT_EQ(RunFirstStart(dir, "--log-level debug"), 0);
    EXPECT_EQ(Text(dir, "save/battlegame.log.old"), log);
    EXPECT_EQ(Text(dir, "err.txt").find("CXEngine::Initialize"), std::string::npos);
    const std::string debug = Text(dir, "save/battlegame.log");
    EXPECT_GT(Lines(debug), 1000);
    for (const char* line : {" D CXEngine::Initialize. end\n", " D CXStateLoader::Load, state_player, 1,\n",
                             " D context_01, [0] ", " I battlegame: 120 frames\n"})
        EXPECT_NE(debug.find(line), std::string::npos) << line;

    // --verbose: every line on the terminal and in the file.
    ASSERT_EQ(RunFirstStart(dir, "--verbose"), 0);
    EXPECT_NE(Text(dir, "err.txt").find("CXEngine::Initialize. end"), std::string::npos);
    EXPECT_NE(Text(dir, "save/battlegame.log").find(" D CXEngine::Initialize. end\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.File("save/battlegame.log.old.old")));
}

TEST(DesktopLogTest, AnUnknownLogLevelIsABadOption) {
    testing_support::TempDir dir;
    EXPECT_EQ(WEXITSTATUS(RunFirstStart(dir, "--log-level loud")), 2);
    EXPECT_NE(Text(dir, "err.txt").find("--log-level takes debug, info, warning or error"), std::string::npos)
        << Text(dir, "err.txt");
}

TEST(DesktopLogTest, TheTablesDumpToTheirFileAndTheDrawTraceLogsWhatTheScreenShows) {
    testing_support::TempDir dir;
    ASSERT_EQ(RunFirstStart(dir, "--log-level debug --trace-draws --dump-tables " + dir.File("tables.txt")), 0);
    const std::string tables = Text(dir, "tables.txt");
    EXPECT_NE(tables.find("iID: 1"), std::string::npos) << tables.substr(0, 400);
    const std::string log = Text(dir, "save/battlegame.log");
    EXPECT_NE(log.find(" D draw sprite: "), std::string::npos);
    EXPECT_NE(log.find(" D draw text: "), std::string::npos);
    // The dump went to its file, not into the log.
    ASSERT_GT(tables.size(), 200u);
    EXPECT_EQ(log.find(tables.substr(0, 200)), std::string::npos);

    // Without the trace no draw reaches the log.
    ASSERT_EQ(RunFirstStart(dir, "--log-level debug"), 0);
    EXPECT_EQ(Text(dir, "save/battlegame.log").find(" D draw "), std::string::npos);
}

// A dump that cannot be written whole (a full device) is said on the terminal and ends the run with 5.
TEST(DesktopLogTest, ATableDumpToAFullDeviceExitsWithFive) {
    testing_support::TempDir dir;
    const int status = RunFirstStart(dir, "--dump-tables /dev/full");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 5);
    EXPECT_NE(Text(dir, "err.txt").find("the table dump /dev/full could not be written whole"),
              std::string::npos)
        << Text(dir, "err.txt");
}
