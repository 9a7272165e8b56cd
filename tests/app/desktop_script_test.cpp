// The desktop program's --script and --seed: a script that waits on the battle start's log line, a
// step that never comes (exit 4), a bad script (exit 2), and a seeded battle that replays frame for frame.
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Text(const testing_support::TempDir& dir, const std::string& name) {
    auto bytes = dir.Read(name);
    return std::string(bytes.begin(), bytes.end());
}

void Write(const testing_support::TempDir& dir, const std::string& name, const std::string& text) {
    std::ofstream(dir.File(name)) << text;
}

int Exit(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

TEST(DesktopScript, WaitsOnTheBattleStartAndEndsTheRun) {
    testing_support::TempDir dir;
    Write(dir, "steps.txt",
          "touch 568,320@41\n"
          "drag 800,300>400,300@\"battle start: music\"+60\n"
          "end@+20\n");
    ASSERT_EQ(Exit(desktop_test::RunSession(dir, 2000, "--battle 1 --script " + dir.File("steps.txt") + desktop_test::kSmallFrame)), 0)
        << Text(dir, "err.txt");
    const std::string log = Text(dir, "save/battlegame.log");
    const size_t saw = log.find("script: line 2 saw \"battle start: music");
    ASSERT_NE(saw, std::string::npos);
    const size_t end = log.find("script: line 3 ends the run at frame ");
    ASSERT_NE(end, std::string::npos);
    const long seenAt = std::stol(log.substr(log.find("at frame ", saw) + 9));
    EXPECT_EQ(std::stol(log.substr(end + 37)), seenAt + 60 + 20) << "60 frames to the drag, 20 more to the end";
    EXPECT_NE(log.find("battlegame: " + std::to_string(seenAt + 79) + " frames"), std::string::npos)
        << "the run stops before the end step's frame is drawn";
}

TEST(DesktopScript, AStepStillWaitingAtTheLastFrameExitsWithFourAndABadLineWithTwo) {
    testing_support::TempDir dir;
    Write(dir, "steps.txt", "touch 568,320@41\nwait@\"no such line\"\n");
    EXPECT_EQ(Exit(desktop_test::RunSession(dir, 100, "--script " + dir.File("steps.txt"))), 4);
    EXPECT_NE(Text(dir, "err.txt").find("line 2 (wait@\"no such line\") still waiting"), std::string::npos)
        << Text(dir, "err.txt");

    Write(dir, "bad.txt", "touch 568,320@41\ntouch 1,2@\n");
    EXPECT_EQ(Exit(desktop_test::RunSession(dir, 100, "--script " + dir.File("bad.txt"))), 2);
    EXPECT_NE(Text(dir, "err.txt").find("line 2: "), std::string::npos) << Text(dir, "err.txt");
    EXPECT_EQ(Exit(desktop_test::RunSession(dir, 100, "--script " + dir.File("missing.txt"))), 2);
    EXPECT_EQ(Exit(desktop_test::RunSession(dir, 100, "--seed -1")), 2);
    EXPECT_EQ(Exit(desktop_test::RunSession(dir, 100, "--seed 4294967296")), 2);
}

// The battle's rolls come from the seed: two runs of the same taps draw the same frames.
TEST(DesktopScript, ASeededBattleReplaysFrameForFrame) {
    const std::string taps = "--battle 1 --seed 12345 --touch 568,320@41 --drag '800,300>400,300@131'"
                             " --touch 210,575@500 --touch 210,575@545 --touch 210,575@590 --touch 80,565@780";
    testing_support::TempDir first, second;
    ASSERT_EQ(Exit(desktop_test::RunSession(first, 1000, taps)), 0) << Text(first, "err.txt");
    ASSERT_EQ(Exit(desktop_test::RunSession(second, 1000, taps)), 0) << Text(second, "err.txt");
    EXPECT_NE(Text(first, "save/battlegame.log").find("random seed 12345"), std::string::npos);
    int compared = 0;
    for (int frame = 600; frame <= 1000; frame += 200) {
        char name[64];
        std::snprintf(name, sizeof name, "shots/frame_%06d.png", frame);
        ASSERT_TRUE(std::filesystem::exists(first.File(name))) << name;
        EXPECT_EQ(first.Read(name), second.Read(name)) << name;
        ++compared;
    }
    EXPECT_EQ(compared, 3);
    // Drawn into a smaller frame, the same taps play the same game: the same log and records, smaller shots.
    testing_support::TempDir small;
    ASSERT_EQ(Exit(desktop_test::RunSession(small, 1000, taps + desktop_test::kSmallFrame)), 0)
        << Text(small, "err.txt");
    auto lines = [](const std::string& log) {
        static const std::regex time(R"(^\s*[0-9]+\.[0-9]+ )");
        std::vector<std::string> out;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);)
            if (line.find("run started") == std::string::npos) out.push_back(std::regex_replace(line, time, ""));
        return out;
    };
    EXPECT_EQ(lines(Text(small, "save/battlegame.log")), lines(Text(first, "save/battlegame.log")));
    for (const auto& f : std::filesystem::directory_iterator(first.File("save"))) {
        const std::string name = "save/" + f.path().filename().string();
        if (f.path().extension() == ".xpp") {
            EXPECT_EQ(small.Read(name), first.Read(name)) << name;
        }
    }
    const std::vector<unsigned char> png = small.Read("shots/frame_001000.png");
    ASSERT_GT(png.size(), 24u);
    auto word = [&](size_t at) {
        return (unsigned(png[at]) << 24) | (unsigned(png[at + 1]) << 16) | (unsigned(png[at + 2]) << 8) |
               unsigned(png[at + 3]);
    };
    EXPECT_EQ(word(16), 284u) << "the PNG's width";
    EXPECT_EQ(word(20), 160u) << "the PNG's height";
}

} // namespace

// What --script names must be a regular file it can read: a pipe with no writer, a device that never
// ends, a folder or a file it may not read stop the program before its first frame with status 2 and
// one line, rather than hanging, filling memory or running an empty script.
TEST(DesktopScript, AScriptThatIsNoReadableRegularFileExitsWithTwo) {
    testing_support::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    Write(dir, "secret.txt", "touch 568,320@41\n");
    ASSERT_EQ(::chmod(dir.File("secret.txt").c_str(), 0), 0);
    // An unreadable file is unreadable only to someone other than its owner, and never to root. Root
    // runs that case as another user, who may not reach the program or what it loads: a build under
    // a folder only its owner may enter. The case is then left out, and the test says so.
    const std::string other = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    bool asOther = false, otherBlocked = false;
    if (::geteuid() == 0 && std::system("setpriv --version > /dev/null 2>&1") == 0) {
        asOther = std::system((other + desktop_test::Program() + " --help > /dev/null 2>&1").c_str()) == 0;
        otherBlocked = !asOther;
    }
    ::chmod(dir.Path().c_str(), 0755);
    struct Case {
        std::string path, prefix;
    };
    std::vector<Case> cases = {{dir.File("fifo"), ""}, {"/dev/zero", ""}, {dir.Path(), ""}};
    if (::geteuid() != 0 || asOther) cases.push_back({dir.File("secret.txt"), asOther ? other : ""});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string cmd = c.prefix + desktop_test::Program() + " --package " + testing_support::PackageDir() +
                                " --headless --frames 1 --script " + c.path + " > /dev/null 2> " + dir.File("err.txt");
        EXPECT_EQ(Exit(std::system(cmd.c_str())), 2);
        const std::string err = Text(dir, "err.txt");
        EXPECT_EQ(err.rfind("battlegame: --script: ", 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    if (otherBlocked) {
        GTEST_SKIP() << "the unreadable file is not tried: user 65534 cannot run " << desktop_test::Program()
                     << " (a folder above the build is closed to other users)";
    }
}
