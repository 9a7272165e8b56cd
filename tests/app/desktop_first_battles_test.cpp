// Battles as a player new to them plays them, in headless runs of the desktop program with every draw
// traced: a newcomer's stage 1 from an empty save, doing what the hint and the speech bubbles say, is won
// and its result screen shows the gold it grants; the enemy's figures wear no colour of the heroes';
// a PVP battle from the demo player's save played with one button ends. Neither battle nor its result
// screen draws a table's placeholder line. Untraced: stage 1 played by the hints at a person's pace, a
// while after the battle's start, is won, and so is its retry after a loss.
#include "DesktopProgram.h"


#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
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
    // The result screen's gold number rolls up to the gold it grants, bonuses and all (it once showed the
    // battle gold and the bonus alone: x105 for +126).
    const std::regex granted(R"(battle reward: gold \+(\d+),)"), shown(R"re(draw text: font -999 at 4\d\d,320 size 55 "x([\d,]+)")re");
    std::string grant, last;
    for (const std::string& line : lines) {
        std::smatch m;
        if (std::regex_search(line, m, granted)) grant = m[1];
        else if (std::regex_search(line, m, shown)) last = std::regex_replace(m[1].str(), std::regex(","), "");
    }
    ASSERT_FALSE(grant.empty()) << "no grant logged";
    EXPECT_EQ(last, grant) << "the gold number last drawn on the result screen";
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

// The hand of the first battle's "Tap to send a hero" is an arrow pointing down at the hero's button, its
// light middle over the button's top (a plain square of the sheet's cell once stood there).
TEST(DesktopFirstBattlesTest, TheHandOverTheHeroButtonIsAnArrowPointingAtIt) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    fs::create_directories(dir.File("save"));
    fs::create_directories(dir.File("shots"));
    std::ofstream(dir.File("steps.txt")) << "touch 568,320@41\n"
                                            "touch 663,470@200\n"
                                            "drag 800,300>400,300@\"battle start: music\"+60\n"
                                            "wait@\"Tap to send a hero\"\n";
    ASSERT_EQ(desktop_test::RunSession(dir, 640, "--seed 7 --trace-draws --log-level debug --script " + dir.File("steps.txt")),
              0)
        << Err(dir);
    const plat::Image shot = desktop_test::ReadPicture(dir.File("shots/frame_000640.png"));
    ASSERT_GT(shot.GetWidth(), 0);
    ASSERT_TRUE(Logged(Log(dir), "\"Tap to send a hero\"")) << "the bubble is up by frame 640";
    // The hero button is at (210, 575); the arrow's shaft and head lie over it, 22 to 47 points above it.
    const auto shaft = desktop_test::Shares(shot, 204, 500, 216, 520, {0xFAE278});
    EXPECT_GT(shaft.art, 0.4) << "the arrow's light fill (dark share " << shaft.dark << ")";
    const auto beside = desktop_test::Shares(shot, 230, 500, 250, 520, {0xFAE278});
    EXPECT_EQ(beside.art, 0) << "the arrow is narrow, over the button alone";
}

// The enemy's figures wear colours of their own: on stage 1's field from the demo player's save, no colour of
// an enemy sheet drawn (its soldiers) is one of a hero sheet drawn (the heroes sent and the deck buttons'
// figures). Hero 1 and the enemy's soldier of sheet 19 once shared one cyan.
TEST(DesktopFirstBattlesTest, TheEnemysFiguresWearNoHerosColour) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    std::ofstream(dir.File("steps.txt")) << "touch 568,320@41\n"
                                            "touch 210,575@\"battle start: music\"+60 every 60 for 600\n"
                                            "end@+1\n";
    ASSERT_EQ(desktop_test::RunSession(dir, 1200, "--battle 1 --seed 7 --trace-draws --log-level debug --frame-size 284x160 --script " +
                                                      dir.File("steps.txt")),
              0)
        << Err(dir);
    const std::regex unitSheet(R"(draw sprite: .* sheet ((player|enemy)\d+)\.png)");
    std::set<std::string> heroSheets, enemySheets;
    for (const std::string& line : Log(dir)) {
        std::smatch m;
        if (std::regex_search(line, m, unitSheet)) (m[2] == "player" ? heroSheets : enemySheets).insert(m[1]);
    }
    ASSERT_FALSE(heroSheets.empty());
    ASSERT_FALSE(enemySheets.empty());
    auto colours = [](const std::string& sheet) {
        return desktop_test::FillColours(
            desktop_test::ReadPicture((fs::path(testing_support::PackageDir()) / (sheet + ".png")).string()));
    };
    for (const std::string& enemy : enemySheets) {
        const std::set<unsigned> theirs = colours(enemy);
        ASSERT_FALSE(theirs.empty()) << enemy;
        for (const std::string& hero : heroSheets)
            for (unsigned c : colours(hero)) EXPECT_EQ(theirs.count(c), 0u) << enemy << " wears " << hero << "'s colour " << std::hex << c;
    }
}

// Stage 2's field is shortened by its table: the enemy base stands where the view's right limit lets a drag
// show it (it once stood a screen beyond, placed before the battle area was read, and was never seen).
TEST(DesktopFirstBattlesTest, DragsTowardTheEnemyBringItsBaseIntoView) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    std::ofstream(dir.File("steps.txt")) << "touch 568,320@41\n"
                                            "drag 900,300>300,300@200 every 40 for 320\n"
                                            "trace@+0\n"
                                            "end@+20\n";
    ASSERT_EQ(desktop_test::RunSession(dir, 1200, "--battle 2 --seed 7 --frame-size 284x160 --script " + dir.File("steps.txt")), 0)
        << Err(dir);
    // The player's base is a screen and more behind the view by then; a base drawn on its right half is the enemy's.
    const std::regex baseDrawn(R"(draw sprite: \S+ motion \d+ at (-?\d+),\d+,\S+ scale \S+ frame \d+ sheet base\d+\.png)");
    bool bSeen = false;
    for (const std::string& line : Log(dir)) {
        std::smatch m;
        if (std::regex_search(line, m, baseDrawn) && std::stoi(m[1]) > 568 && std::stoi(m[1]) < 1136 + 200) bSeen = true;
    }
    EXPECT_TRUE(bSeen) << "no base drawn in view after the drags";
}

// Stage 4 opens on its flyers and its first unit's call, each a shot the camera follows; once the script lets
// go of them, drags move the view both ways: toward the enemy a long way, then back to the player's base.
TEST(DesktopFirstBattlesTest, DragsMoveStageFoursViewOnceItsOpeningShotsAreOver) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    std::ofstream(dir.File("steps.txt")) << "touch 568,320@41\n"
                                            "drag 1000,300>200,300@300 every 30 for 300\n"
                                            "trace@+0\n"
                                            "drag 300,300>900,300@+10 every 30 for 120\n"
                                            "trace@+0\n"
                                            "end@+2\n";
    ASSERT_EQ(desktop_test::RunSession(dir, 2000, "--battle 4 --seed 7 --frame-size 284x160 --script " + dir.File("steps.txt")), 0)
        << Err(dir);
    // The player's base (the leftmost base drawn) in each traced frame, in screen points.
    const std::regex baseDrawn(R"(draw sprite: \S+ motion \d+ at (-?\d+),\d+,\S+ scale \S+ frame \d+ sheet base\d+\.png)");
    std::vector<int> playerBase;
    bool bTracing = false;
    for (const std::string& line : Log(dir)) {
        if (line.find("traces the draws from frame") != std::string::npos) {
            playerBase.push_back(1 << 30);
            bTracing = true;
        }
        std::smatch m;
        if (bTracing && std::regex_search(line, m, baseDrawn)) playerBase.back() = std::min(playerBase.back(), std::stoi(m[1]));
    }
    ASSERT_EQ(playerBase.size(), 2u);
    EXPECT_LT(playerBase[0], -1500) << "the drags toward the enemy left the player's base far behind the view";
    EXPECT_GT(playerBase[1], -200) << "and the drags back brought it into view again";
}

// Stage 2 with nothing sent: the enemy's units walk past the player's waiting barricade and take the base.
// They once stood at the barricade's hidden operator for good, a target no blow reaches, and no side fell.
TEST(DesktopFirstBattlesTest, AStageLeftAloneIsDecided) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    std::ofstream(dir.File("steps.txt")) << "touch 568,320@41\n"
                                            "end@\"battle lost: stage 2\"|\"battle won: stage 2\"\n";
    // Exit 4: the battle was still undecided at the last frame.
    EXPECT_EQ(desktop_test::RunSession(dir, 8000, "--battle 2 --seed 7 --frame-size 284x160 --script " + dir.File("steps.txt")), 0)
        << Err(dir);
    EXPECT_TRUE(Logged(Log(dir), "battle lost: stage 2, mode 0"));
}

// ---- The first battle at a person's pace ----

namespace {

// The first start's opening (the loading prompt, the age window's "18+"), then the first battle as the
// hints ask for it at a person's pace: the drag `dragSeconds` into the battle (it runs at 40 frames a
// second), then the hero and the base level in turn, each once a second, until the battle is decided.
std::string PlayByTheHints(int dragSeconds) {
    return "drag 800,300>400,300@\"battle start: music\"+" + std::to_string(dragSeconds * 40) +
           "\n"
           "touch 210,575 80,565@+20 every 20 until \"battle won: stage 1,\"|\"battle lost: stage 1,\"\n";
}
const char* const kFirstStart = "touch 568,320@41\ntouch 663,470@200\n";

// A headless run of dir/steps.txt over the empty save folder dir/save, seeded, on small frames.
int RunFirstStart(const testing_support::TempDir& dir, const std::string& steps, int seed, int frames) {
    fs::create_directories(dir.File("save"));
    std::ofstream(dir.File("steps.txt")) << steps;
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + desktop_test::Program() + " --package " +
                            testing_support::PackageDir() + " --save " + dir.File("save") + " --headless --seed " +
                            std::to_string(seed) + " --frames " + std::to_string(frames) + desktop_test::kSmallFrame +
                            " --script " + dir.File("steps.txt") + " > " + dir.File("out.txt") + " 2> " + dir.File("err.txt");
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int CountLogged(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos && line.find(" script: ") == std::string::npos;
    }));
}

struct Pace {
    int seed, dragSeconds, frames; // frames: a little past the win
};

void PrintTo(const Pace& p, std::ostream* os) {
    *os << "seed " << p.seed << ", the drag " << p.dragSeconds << " s in";
}

class DesktopFirstBattlePace : public testing::TestWithParam<Pace> {};

} // namespace

// Until the first drag the hero and base buttons are off; the enemy's producers and events wait with them,
// so a newcomer who reads the hint a while loses nothing meanwhile. The enemy's units once walked in while
// the hint waited: with the drag 30 s in, seed 1 lost at frame 3,036.
TEST_P(DesktopFirstBattlePace, ANewcomerWhoDragsLateWinsByTheHints) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    const Pace pace = GetParam();
    testing_support::TempDir dir;
    // Exit 4: undecided by the last frame.
    ASSERT_EQ(RunFirstStart(dir, std::string(kFirstStart) + PlayByTheHints(pace.dragSeconds) + "end@+1\n", pace.seed,
                            pace.frames),
              0)
        << Err(dir);
    const std::vector<std::string> lines = Log(dir);
    EXPECT_TRUE(Logged(lines, "battle won: stage 1, mode 0"));
    EXPECT_FALSE(Logged(lines, "battle lost: "));
}

INSTANTIATE_TEST_SUITE_P(Seeds, DesktopFirstBattlePace,
                         testing::Values(Pace{2, 20, 9000}, Pace{7, 20, 8600}, Pace{1, 30, 8200}),
                         [](const testing::TestParamInfo<Pace>& p) {
                             return "Seed" + std::to_string(p.param.seed) + "Drag" +
                                    std::to_string(p.param.dragSeconds) + "s";
                         });

// A first battle lost (the drag, then nothing: the enemy takes the base) starts again by the game-over
// screen's countdown, under the drag hint again, and the retry played by the hints is won.
TEST(DesktopFirstBattlesTest, ARetryAfterALossIsWonByTheHints) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    const std::string steps = std::string(kFirstStart) +
                              "drag 800,300>400,300@\"battle start: music\"+800\n"
                              "wait@\"battle lost: stage 1,\"\n" +
                              PlayByTheHints(20) + "end@+1\n";
    ASSERT_EQ(RunFirstStart(dir, steps, 2, 13600), 0) << Err(dir);
    const std::vector<std::string> lines = Log(dir);
    EXPECT_EQ(CountLogged(lines, "battle lost: stage 1, mode 0"), 1);
    EXPECT_EQ(CountLogged(lines, "battle start: music"), 2) << "the countdown started the battle again";
    EXPECT_TRUE(Logged(lines, "battle won: stage 1, mode 0"));
}
