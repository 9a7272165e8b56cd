// The desktop program's log: a few lines on the terminal, the whole log beside the save records.
#include "support/TestSupport.h"
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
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

// A log at its default level as a player or a support desk reads it: every line an entry with its time and
// level, none of them a debug line, and no entry above debug a dump of variables (a member name, a pointer
// path, a table id or "name = value").
void ExpectReadableLog(const std::string& log, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(log.empty());
    static const std::regex entry(R"(^ *\d+\.\d{3} ([DIWE]) (.*)$)");
    static const std::regex dump(R"(\bm_\w|\w->\w|\bID_[A-Z]|\w = )");
    // The dumps a PVP build and a stage end once wrote at info.
    static const char* const kDumps[] = {"ID_GROUP_BASE_ENEMY01", "OnDownloadGameParams", "PVP m_XGameBaseLV",
                                         "m_iFilePVP", "Reset m_XGameIO", "fGetGold", "fCurrentScore",
                                         "PVP Gold", "m_iBattlePVPReward"};
    std::istringstream in(log);
    int entries = 0;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, entry)) {
            ADD_FAILURE() << "a line without its time and level: " << line;
            continue;
        }
        ++entries;
        EXPECT_NE(m[1], "D") << line;
        const std::string text = m[2];
        EXPECT_FALSE(std::regex_search(text, dump)) << "a variable dump: " << line;
        for (const char* d : kDumps)
            EXPECT_EQ(text.find(d), std::string::npos) << line;
    }
    EXPECT_GT(entries, 10);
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

// At the default level the log of a PVP battle (the lobby's BATTLE, the opponent's army built, the battle to
// its end) and of a won and a lost campaign stage reads one entry a line and keeps its variable dumps out.
TEST(DesktopLogTest, APvpBattleAndTheStageEndsLogWhatHappenedOneEntryALine) {
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const std::string data = testing_support::SourceDir() + "/tests/app/data/";
    ASSERT_EQ(online.Run("--seed 7 --frames 20000" + std::string(desktop_test::kSmallFrame) + " --script " + data +
                         "pvp-one-button.txt"),
              0)
        << desktop_test::Text(online.dir, "err.txt");
    const std::string pvp = desktop_test::Text(online.dir, "save/battlegame.log");
    EXPECT_NE(pvp.find("lobby: BATTLE pressed"), std::string::npos);
    EXPECT_NE(pvp.find("battle start: set-up done (mode 1"), std::string::npos);
    ExpectReadableLog(pvp, "a PVP battle");

    struct XStage {
        const char* script;
        bool demo;
        const char* extra;
        const char* end;
    };
    for (const XStage& s : {XStage{"win-stage1.txt", false, "", "battle won: stage 1"},
                            XStage{"lose-stage2.txt", true, " --battle 2", "battle lost: stage 2"}}) {
        testing_support::TempDir dir;
        if (s.demo) desktop_test::CopyDemoPlayer(dir);
        const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + desktop_test::Program() + " --package " +
                                testing_support::PackageDir() + " --save " + dir.File("save") +
                                " --headless --seed 7 --frames 16000" + desktop_test::kSmallFrame + s.extra +
                                " --script " + data + s.script + " > " + dir.File("out.txt") + " 2> " + dir.File("err.txt");
        ASSERT_EQ(std::system(cmd.c_str()), 0) << desktop_test::Text(dir, "err.txt");
        const std::string log = desktop_test::Text(dir, "save/battlegame.log");
        EXPECT_NE(log.find(s.end), std::string::npos) << s.script;
        ExpectReadableLog(log, s.script);
    }
}

// A cloud upload the server refuses: the log at info says it failed in one line a copy, and no request's
// completion or handler name stands there.
TEST(DesktopLogTest, AFailedCloudUploadSaysSoInOneLine) {
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    ASSERT_TRUE(online.server->SetFault("/gameserver/zezorararavirezivid/upload", "500"));
    const std::string script = online.dir.File("upload.txt");
    {
        std::ofstream out(script);
        out << "touch 568,320@41\ntouch 568,480@+200\ntouch 568,320@+30\ntouch 70,290@+40\n"
               "touch 710,300@+40\ntouch 568,550@\"Keep a copy of your game\"+20\nend@\"upload failed\"+30\n";
    }
    ASSERT_EQ(online.Run("--seed 7 --frames 3000 --script " + script), 0) << desktop_test::Text(online.dir, "err.txt");
    const std::string log = desktop_test::Text(online.dir, "save/battlegame.log");
    ExpectReadableLog(log, "a refused upload");
    std::istringstream in(log);
    std::vector<std::string> failed;
    for (std::string line; std::getline(in, line);) {
        if (line.find(" D ") != std::string::npos) continue;
        EXPECT_EQ(line.find("response completed"), std::string::npos) << line;
        EXPECT_EQ(line.find("CXNetwork::OnFinished"), std::string::npos) << line;
        const size_t at = line.find(" I upload failed: ");
        if (at != std::string::npos) failed.push_back(line.substr(at + 3));
    }
    EXPECT_EQ(failed, (std::vector<std::string>{"upload failed: the cloud copy (request 137): status 500",
                                                "upload failed: the cloud copy's second file (request 138): status 500"}));
}
