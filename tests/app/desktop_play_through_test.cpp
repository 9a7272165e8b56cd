// A new player's first stages, played by the taps of data/play-through.txt in one headless run of the
// desktop program from an empty save folder, then the save records checked against what the run logged.
#include "DesktopProgram.h"

#include "state/CXFileIOGame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int c_iSeed = 7;
constexpr int c_iStages = 3; // the campaign stages the script wins

std::string Text(const testing_support::TempDir& dir, const std::string& name) {
    if (!fs::exists(dir.File(name))) return "";
    auto bytes = dir.Read(name);
    return std::string(bytes.begin(), bytes.end());
}

template <class T> bool ReadRecord(const testing_support::TempDir& dir, const std::string& name, T& out) {
    const auto bytes = dir.Read("save/" + name + ".xpp");
    if (bytes.size() != sizeof(T)) return false;
    std::memcpy(static_cast<void*>(&out), bytes.data(), sizeof(T));
    return true;
}

// The lines of the log holding text; the script's own lines (which quote the lines they waited on) only
// when text is theirs.
std::vector<std::string> Lines(const std::string& log, const std::string& text) {
    const bool script = text.rfind("script: ", 0) == 0;
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos && (script || line.find(" script: ") == std::string::npos))
            out.push_back(line);
    return out;
}

struct Reward {
    long long gold, gems, goldBefore, goldAfter, gemsBefore, gemsAfter;
};

std::vector<Reward> Rewards(const std::string& log) {
    static const std::regex re(R"(battle reward: gold \+(-?\d+), gems \+(-?\d+) \(gold (-?\d+) -> (-?\d+), gems (-?\d+) -> (-?\d+)\))");
    std::vector<Reward> out;
    for (const std::string& line : Lines(log, "battle reward: ")) {
        std::smatch m;
        if (!std::regex_search(line, m, re)) continue;
        out.push_back({std::stoll(m[1]), std::stoll(m[2]), std::stoll(m[3]), std::stoll(m[4]), std::stoll(m[5]),
                       std::stoll(m[6])});
    }
    return out;
}

// The folder of the run's screenshots and log: kept beside the temporary folder when the test fails.
void KeepOnFailure(const testing_support::TempDir& dir) {
    if (!::testing::Test::HasFailure()) return;
    const fs::path kept = fs::path(dir.Path()).parent_path() / ("play-through-kept-" + fs::path(dir.Path()).filename().string());
    std::error_code ec;
    fs::remove_all(kept, ec);
    fs::create_directories(kept, ec);
    fs::copy(dir.File("shots"), kept / "shots", fs::copy_options::recursive, ec);
    fs::copy(dir.File("save"), kept / "save", fs::copy_options::recursive, ec);
    fs::copy(dir.File("err.txt"), kept / "err.txt", ec);
    std::cout << "play-through: the screenshots and the save folder are kept in " << kept.string() << "\n";
}

struct KeepShotsOnFailure {
    const testing_support::TempDir& dir;
    ~KeepShotsOnFailure() { KeepOnFailure(dir); }
};

} // namespace

// The age window, the loading prompt, the first battle's hint, stage 1 won, the result screen's next
// stage, stage 2 won, back to the lobby, stage 3 started from the lobby and won.
TEST(PlayThrough, FirstStagesFromAnEmptySaveFolder) {
#ifdef GAME_SANITIZED_BUILD
    // Three whole battles run many times slower under the sanitizers than CI's time allows.
    GTEST_SKIP() << "the play-through runs in the normal build";
#endif
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    const KeepShotsOnFailure keep{dir};
    const std::string script = testing_support::SourceDir() + "/tests/app/data/play-through.txt";
    ASSERT_TRUE(fs::exists(script)) << script;
    std::cout << "play-through: screenshots every 300 frames in " << dir.File("shots") << "\n";

    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + desktop_test::Program() + " --package " +
                            testing_support::PackageDir() + " --save " + dir.File("save") + " --headless --seed " +
                            std::to_string(c_iSeed) + " --script " + script +
                            " --frames 60000 --screenshot-every 300 --screenshot-dir " + dir.File("shots") + " > " +
                            dir.File("out.txt") + " 2> " + dir.File("err.txt");
    const int status = std::system(cmd.c_str());
    const std::string log = Text(dir, "save/battlegame.log");
    std::string seen;
    for (const std::string& line : Lines(log, "script: line ")) seen += line + "\n";
    // Exit 4 names the step still waiting and its frame; exit 2 the bad line.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ": " << Text(dir, "err.txt")
        << "the steps seen:\n" << seen;

    // Every stage started (stage 2 from the result screen, stage 3 from the lobby) and won, none lost.
    for (int stage = 1; stage <= c_iStages; ++stage) {
        EXPECT_EQ(Lines(log, "battle start: set-up done (mode 0, stage type 0): stage " + std::to_string(stage) + ",").size(),
                  1u)
            << "stage " << stage;
        EXPECT_EQ(Lines(log, "battle won: stage " + std::to_string(stage) + ", mode 0").size(), 1u) << "stage " << stage;
    }
    EXPECT_TRUE(Lines(log, "battle lost: ").empty()) << Lines(log, "battle lost: ").front();
    const std::vector<std::string> errors = Lines(log, " E ");
    EXPECT_TRUE(errors.empty()) << errors.size() << " error lines, the first: " << errors.front();

    // The records hold what the result screens granted, from the empty save's none.
    const std::vector<Reward> rewards = Rewards(log);
    ASSERT_EQ(rewards.size(), static_cast<size_t>(c_iStages)) << "one grant per result screen";
    long long gold = 0, gems = 0;
    for (const Reward& r : rewards) {
        EXPECT_EQ(r.goldBefore, gold) << "nothing else changed the gold between the result screens";
        EXPECT_EQ(r.gemsBefore, gems);
        EXPECT_GT(r.gold, 0);
        gold += r.gold;
        gems += r.gems;
        EXPECT_EQ(r.goldAfter, gold);
        EXPECT_EQ(r.gemsAfter, gems);
    }
    auto game = std::make_unique<CXFileIOGame>();
    ASSERT_TRUE(ReadRecord(dir, "xfileio_game", *game));
    EXPECT_EQ(game->m_XGameIO.fStage[0], c_iStages) << "the campaign progress";
    EXPECT_EQ(game->m_XGameIO.fGold, gold) << "the sum of the result screens' gold";
    EXPECT_EQ(game->m_XGameIO.fGems, gems) << "the sum of the result screens' gems";
}
