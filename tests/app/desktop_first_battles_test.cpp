// Battles as a player new to them plays them, in headless runs of the desktop program with every draw
// traced: a newcomer's stage 1 from an empty save, doing what the hint and the speech bubbles say, is won
// and its result screen shows its gold; the enemy's figures wear no colour of the heroes', nor its base the
// newcomer's base's; a PVP battle from the demo player's save played with one button ends, lost, on its defeat
// screen, and two played with strong heroes are won in a row, the second victory with its streak. Neither
// battle nor its result screen draws a table's placeholder line, and their bars, shadows, scenery, item row and
// end screens are pictures and plates, not tiles with a sign; stage 4's dropped gold lies as coins, stage 13's
// dropped rage as a flame in the field, in the item row and over the units. Untraced:
// stage 1 played by the hints, its drag made as soon as the HUD is in, is won on three seeds, and so is its retry
// after a loss.
#include "SheetFrames.h"

#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "tools/package/DemoSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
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

// The hue (0-360) of a package texture's walls: its commonest opaque colour in the rows of the building's top,
// neither near black nor near white; -1 when it has none.
double WallHue(const std::string& texture) {
    const plat::Image image = desktop_test::ReadPicture((fs::path(testing_support::PackageDir()) / texture).string());
    std::map<unsigned, int> counts;
    const std::vector<unsigned char>& d = image.GetData();
    for (size_t i = 0; i + 3 < std::min(d.size(), size_t(image.GetWidth()) * 64 * 4); i += 4) {
        const int r = d[i], g = d[i + 1], b = d[i + 2];
        if (d[i + 3] != 255 || std::max({r, g, b}) < 40 || std::min({r, g, b}) > 230) continue;
        ++counts[unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b)];
    }
    if (counts.empty()) return -1;
    const unsigned c = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    const double r = (c >> 16) / 255.0, g = (c >> 8 & 255) / 255.0, b = (c & 255) / 255.0;
    const double hi = std::max({r, g, b}), span = hi - std::min({r, g, b});
    if (span == 0) return 0;
    const double h = hi == r ? std::fmod((g - b) / span, 6.0) : hi == g ? (b - r) / span + 2 : (r - g) / span + 4;
    return std::fmod(h * 60 + 360, 360);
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
    // The result screen's gold number rolls up to the battle gold and its bonus; the grant adds the kill,
    // untouched-base and combo bonuses to them.
    const std::regex granted(R"(battle reward: gold \+(\d+),)"), shown(R"re(draw text: font -999 at 4\d\d,320 size 55 "x([\d,]+)")re");
    std::string grant, last;
    for (const std::string& line : lines) {
        std::smatch m;
        if (std::regex_search(line, m, granted)) grant = m[1];
        else if (std::regex_search(line, m, shown)) last = std::regex_replace(m[1].str(), std::regex(","), "");
    }
    ASSERT_FALSE(grant.empty()) << "no grant logged";
    ASSERT_FALSE(last.empty()) << "no gold number drawn on the result screen";
    EXPECT_GT(std::stoll(last), 0);
    EXPECT_LE(std::stoll(last), std::stoll(grant)) << "the gold number last drawn on the result screen";
    // The units' HP bars (ui_battle12 motion 4 frame 0) and the raised base's, once the enemy hits it (frame 1),
    // are dark bars around their fills, where they were red and pink tiles with a sign.
    desktop_test::XPackageFiles files;
    desktop_test::ExpectPicturesNotSigns(lines, {{"the HP bars", "ui_battle12", 4, {0, 1}}});
    // Every scenery frame drawn is a piece of its layer, but the ground debris (motion 6 of a set's second sheet):
    // the foreground's every third piece (motion 6 of the set's fourth sheet) was a debris chip, a small green
    // square in front of the field beside the base button.
    std::set<std::tuple<std::string, int, int>> pieces;
    for (const desktop_test::XSpriteDraw& d : desktop_test::SpritesDrawn(lines))
        if (d.sheet.rfind("backgnd", 0) == 0 && !(d.motion == 6 && d.sheet.ends_with("_02")))
            pieces.insert({d.sheet, d.motion, d.frame});
    EXPECT_FALSE(pieces.empty());
    for (const auto& [sheet, motion, frame] : pieces) {
        const desktop_test::XSpan span = desktop_test::FrameSpan(sheet, motion, frame);
        EXPECT_GE(span.right - span.left, 1024) << sheet << " motion " << motion << " frame " << frame;
    }
    // The newcomer's base (the leftmost at the battle's start, the lifting base07) and the enemy's (base06) wear
    // walls of hues far apart, in their own sheets and in every module sheet of theirs the battle loads, which
    // a base draws in its building's place: both were teal.
    const std::regex baseDrawn(R"(draw sprite: \S+ motion \d+ at (-?\d+),\S+ scale \S+ frame \d+ sheet (base\d+)\.png)");
    const std::regex moduleLoaded(R"(CXTextureLoader::Load ((base\d+)_\d+\.png))");
    std::map<std::string, int> firstX;
    std::map<std::string, std::vector<std::string>> textures;
    for (const std::string& line : lines) {
        std::smatch m;
        if (std::regex_search(line, m, baseDrawn) && !firstX.count(m[2])) firstX[m[2]] = std::stoi(m[1]);
        else if (std::regex_search(line, m, moduleLoaded)) textures[m[2]].push_back(m[1]);
    }
    ASSERT_EQ(firstX.size(), 2u) << "a base sheet a side";
    const auto [mine, theirs] = firstX.begin()->second < firstX.rbegin()->second
                                    ? std::pair{firstX.begin()->first, firstX.rbegin()->first}
                                    : std::pair{firstX.rbegin()->first, firstX.begin()->first};
    EXPECT_EQ(mine, "base07");
    EXPECT_EQ(theirs, "base06");
    for (const std::string& side : {mine, theirs}) textures[side].push_back(side + ".png");
    for (const std::string& a : textures[mine])
        for (const std::string& b : textures[theirs]) {
            const double ha = WallHue(a), hb = WallHue(b), d = std::fabs(ha - hb);
            ASSERT_GE(ha, 0) << a;
            ASSERT_GE(hb, 0) << b;
            EXPECT_GE(std::min(d, 360 - d), 60) << a << " (hue " << ha << ") and " << b << " (hue " << hb << ")";
        }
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
    // One button loses it, and its end screen shows a broken sword over DEFEAT, the points lost on a plate with
    // a trophy at its left end, the gold on a band with a coin before it, where each was a tile with a sign.
    ASSERT_TRUE(Logged(lines, "battle lost: ")) << "the seeded battle is the opponent's";
    desktop_test::XPackageFiles files;
    // The mark before the player's base's DP readout is a shield and the shadows under the units and the bases
    // are dark ovals, where each was an effect sheet's coloured ring.
    desktop_test::ExpectPicturesNotSigns(lines, {{"the defeat's title and band", "ui_battle04", 59, {1, 2}},
                                                 {"the points' plate", "ui_battle04", 60, {2}},
                                                 {"the gold's coin", "ui_battle04", 61, {3}},
                                                 {"the base's DP mark", "fx_particle03", 7, {0}},
                                                 {"the field's shadows", "fx_particle02", 0, {-1}}});
    const auto face = plat::FontFace::Open((fs::path(testing_support::PackageDir()) / "fonts" / "LilitaOne-Regular.ttf").string());
    ASSERT_NE(face, nullptr);
    // The points, right-aligned 65 right of the plate's origin, clear of its trophy (the plate's sixth module);
    // the gold from 5 right of the band's middle, 35 below its origin.
    desktop_test::ExpectFits(lines, {"at 633,340 size 100", 633, 100, 2, "ui_battle04", 60, 2, 568, 1, 340, 340}, *face, 5);
    desktop_test::ExpectFits(lines, {"at 573,435 size 60", 573, 60, 0, "ui_battle04", 59, 2, 568, 1, 435, 400}, *face);
}

// Two PVP battles in a row won by the demo player with its deck's heroes raised to level 45 in its save. The second
// victory, a streak of two, shows its three panels: the points with a star over the gain and an arrow from the old
// score to the new, the reward with a chest over the gold, the streak with a flame over its count and the first of
// three medals toward the reward box, each on a plate that holds its lines, where each panel was a tile with a sign.
TEST(DesktopFirstBattlesTest, TwoPvpWinsInARowShowThePointsRewardAndStreakPanels) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    for (size_t hero = 0; hero < 8; ++hero)
        ASSERT_TRUE(desktop_test::SetSavedWord(dir, "xfileio_gameext.xpp",
                                               offsetof(CXFileIOGameExt, m_XUnits) + hero * sizeof(XPlayerLevelIO) +
                                                   offsetof(XPlayerLevelIO, fUnitLV),
                                               45));
    // The player holds a mineral booster (lobby item 269) and a meteor, a lightning, a cooling time, a zombie bomb
    // and a stimpack (273 to 277), which the battles put in their item row.
    for (const size_t item : {10, 14, 15, 16, 17, 18}) {
        const size_t at = offsetof(CXFileIOGame, m_XGameIO) + offsetof(XGameIO, XTableA) + item * sizeof(XGameTableEntry);
        ASSERT_TRUE(desktop_test::SetSavedWord(dir, "xfileio_game.xpp", at + offsetof(XGameTableEntry, iKey), 1));
        ASSERT_TRUE(desktop_test::SetSavedWord(dir, "xfileio_game.xpp", at + offsetof(XGameTableEntry, fValue), 1));
    }
    // Exit 4: a battle undecided, or the PVP lobby never back, by the last frame.
    ASSERT_EQ(desktop_test::RunTracedScript(dir, "pvp-two-wins.txt", 16000, online.server->Root(), 8000,
                                            desktop_test::kSmallFrame), 0) << Err(dir);
    const std::vector<std::string> lines = Log(dir);
    ASSERT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("battle won: stage 1, mode 1") != std::string::npos &&
                                       l.find(" script: ") == std::string::npos;
                            }),
              2);
    EXPECT_FALSE(Logged(lines, "battle lost: "));
    for (const auto& [text, line] : desktop_test::Placeholders(lines)) ADD_FAILURE() << "placeholder \"" << text << "\": " << line;
    desktop_test::XPackageFiles files;
    // The items in the second battle's item row (ui_battle21, among the top buttons) are pictures, where beige and
    // orange tiles with signs stood: the mineral booster a crystal with an arrow up (motion 28), the meteor a
    // burning rock (30), the lightning a bolt from a cloud (31), the cooling time an hourglass (32), the zombie
    // bomb a skull (33), the stimpack a syringe (34).
    desktop_test::ExpectPicturesNotSigns(lines, {{"the points panel", "ui_battle04", 60, {0}},
                                                 {"the reward and streak panels, the medal row", "ui_battle04", 61, {1, 2, 4}},
                                                 {"the mineral booster", "ui_battle21", 28, {0}},
                                                 {"the meteor", "ui_battle21", 30, {0}},
                                                 {"the lightning", "ui_battle21", 31, {0}},
                                                 {"the cooling time", "ui_battle21", 32, {0}},
                                                 {"the zombie bomb", "ui_battle21", 33, {0}},
                                                 {"the stimpack", "ui_battle21", 34, {0}}});
    const auto face = plat::FontFace::Open((fs::path(testing_support::PackageDir()) / "fonts" / "LilitaOne-Regular.ttf").string());
    ASSERT_NE(face, nullptr);
    // The second victory's panels at x 368, 568 and 768, y 420, each plate's picture its sixth module (the arrow
    // the points' seventh): the captions 102 above, the gain right-aligned 30 right, the old score right-aligned
    // 5 right and the new from 35 right of the middle either side of the arrow, the gold centred, the streak's
    // count over its lines.
    const desktop_test::XCaption c_Lines[] = {
        {"at 368,318 size 45", 368, 45, 1, "ui_battle04", 60, 0, 368, 1, 318, 420}, // Points
        {"at 568,318 size 45", 568, 45, 1, "ui_battle04", 61, 1, 568, 1, 318, 420}, // Reward
        {"at 768,318 size 45", 768, 45, 1, "ui_battle04", 61, 2, 768, 1, 318, 420}, // Win streak
        {"at 398,475 size 80", 398, 80, 2, "ui_battle04", 60, 0, 368, 1, 475, 420}, // the gain
        {"at 568,475 size 60", 568, 60, 1, "ui_battle04", 61, 1, 568, 1, 475, 420}, // the gold
        {"at 768,403 size 55", 768, 55, 1, "ui_battle04", 61, 2, 768, 1, 403, 420}, // the streak
        {"at 768,456 size 35", 768, 35, 1, "ui_battle04", 61, 2, 768, 1, 456, 420},
        {"at 768,477 size 35", 768, 35, 1, "ui_battle04", 61, 2, 768, 1, 477, 420}, // its bonus
        {"at 768,533 size 27", 768, 27, 1, "ui_battle04", 61, 2, 768, 1, 533, 420}, // the reward box's line
    };
    for (const auto& c : c_Lines) desktop_test::ExpectFits(lines, c, *face, 5);
    for (const auto& c : {desktop_test::XCaption{"at 373,523 size 30", 373, 30, 2, "ui_battle04", 60, 0, 368, 1, 523, 420},
                          desktop_test::XCaption{"at 403,523 size 30", 403, 30, 0, "ui_battle04", 60, 0, 368, 1, 523, 420}})
        desktop_test::ExpectFits(lines, c, *face, 6);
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

// ---- Items the fallen enemies drop ----

namespace {

// A stage for a player who has cleared the stages before it, its heroes and base level raised by turns until the
// steps after them end the run, and the frames the drop shows in that run.
struct XDrop {
    const char* name;
    int stage;
    const char* steps;
    std::vector<desktop_test::XScreenFrames> frames;
};

class DesktopDroppedItem : public testing::TestWithParam<XDrop> {};

} // namespace

// Stage 4's gold coins (item03) lie on the field as coins, where beige and orange tiles with a dark triangle lay.
// Stage 13's rage (ui_battle21 motion 9) lies as a flame on a red plate and flies to the item row, where it is a
// flame as its button (motion 1); a tap on it sets the same flame over each of the player's units: each was a
// beige tile with a sign.
TEST_P(DesktopDroppedItem, LiesAsAPicture) {
    const XDrop& drop = GetParam();
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    ASSERT_TRUE(demo::WriteDemoSave(dir.File("save"), drop.stage - 1));
    std::ofstream(dir.File("steps.txt")) << "touch 568,320@41\n"
                                            "touch 568,220@200\n" // the quest's panel closed
                                         << drop.steps;
    ASSERT_EQ(desktop_test::RunSession(dir, 6000, "--battle " + std::to_string(drop.stage) +
                                                      " --seed 7 --trace-draws --log-level debug --frame-size 284x160 --script " +
                                                      dir.File("steps.txt")),
              0)
        << Err(dir);
    desktop_test::XPackageFiles files;
    desktop_test::ExpectPicturesNotSigns(Log(dir), drop.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, DesktopDroppedItem,
    testing::Values(XDrop{"StageFoursGold", 4,
                          "touch 210,575 80,565@+20 every 20 until \"sheet item03.png\"\n"
                          "end@+60\n",
                          {{"the dropped gold", "item03", 0, {-1}}}},
                    // The rage drops some 3,500 frames in, reaches the row at its right end and is tapped there.
                    XDrop{"StageThirteensRage", 13,
                          "touch 80,565 210,575 309,575 408,575 507,575@+20 every 20 until \"sheet ui_battle21.png\"\n"
                          "touch 80,565 210,575 309,575 408,575 507,575@+20 every 20 until \"scale 0.60 frame 0 sheet ui_battle21.png\"\n"
                          "touch 956,45@+5\n"
                          "end@\"scale 0.80 frame 0 sheet ui_battle21.png\"+5\n",
                          {{"the dropped rage, lying and flying to the row, and over the units", "ui_battle21", 9, {-1}},
                           {"the rage in the item row", "ui_battle21", 1, {0}}}}),
    [](const testing::TestParamInfo<XDrop>& info) { return std::string(info.param.name); });

// ---- The first battle played by the hints ----

namespace {

// The first start's opening (the loading prompt, the age window's "18+"), then the first battle as the
// hints ask for it: the drag once the HUD is in, then the hero and the base level in turn, each every
// 20 frames, until the battle is decided.
const char* const kPlayByTheHints =
    "drag 800,300>400,300@\"battle start: music\"+60\n"
    "touch 210,575 80,565@+20 every 20 until \"battle won: stage 1,\"|\"battle lost: stage 1,\"\n";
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

class DesktopFirstBattleSeed : public testing::TestWithParam<int> {};

} // namespace

// The enemy's producers and events run from the battle's first frame while the hint waits for its drag;
// a newcomer who drags at once and then does what the bubbles say wins.
TEST_P(DesktopFirstBattleSeed, APromptDragAndTheHintsWinIt) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    // Exit 4: undecided by the last frame.
    ASSERT_EQ(RunFirstStart(dir, std::string(kFirstStart) + kPlayByTheHints + "end@+1\n", GetParam(), 10000), 0)
        << Err(dir);
    const std::vector<std::string> lines = Log(dir);
    EXPECT_TRUE(Logged(lines, "battle won: stage 1, mode 0"));
    EXPECT_FALSE(Logged(lines, "battle lost: "));
}

INSTANTIATE_TEST_SUITE_P(Seeds, DesktopFirstBattleSeed, testing::Values(1, 2, 7),
                         [](const testing::TestParamInfo<int>& p) { return "Seed" + std::to_string(p.param); });

// A first battle lost (the drag, then nothing: the enemy takes the base) starts again by the game-over
// screen's countdown, under the drag hint again, and the retry played by the hints is won.
TEST(DesktopFirstBattlesTest, ARetryAfterALossIsWonByTheHints) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    const std::string steps = std::string(kFirstStart) +
                              "drag 800,300>400,300@\"battle start: music\"+60\n"
                              "wait@\"battle lost: stage 1,\"\n" +
                              kPlayByTheHints + "end@+1\n";
    ASSERT_EQ(RunFirstStart(dir, steps, 2, 13200), 0) << Err(dir);
    const std::vector<std::string> lines = Log(dir);
    EXPECT_EQ(CountLogged(lines, "battle lost: stage 1, mode 0"), 1);
    EXPECT_EQ(CountLogged(lines, "battle start: music"), 2) << "the countdown started the battle again";
    EXPECT_TRUE(Logged(lines, "battle won: stage 1, mode 0"));
}

// Stage 10's opening from the demo player's save (at progress 9): the map and its dialogue, left to run to the
// battle. The map picture, the path's markers, dots and opening cover, the dialogue's pointers and its go-on
// marker are pictures: the map showed a big sign of the sheet's name, the markers numbered tiles and the go-on
// marker a tile with a word.
TEST(DesktopFirstBattlesTest, StageTensMapAndDialogueArePicturesNotSigns) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    std::ofstream(dir.File("steps.txt")) << "touch 568,320@41\nend@1100\n";
    ASSERT_EQ(desktop_test::RunSession(dir, 1100, "--battle 10 --seed 7 --trace-draws --log-level debug --frame-size 284x160 --script " +
                                                      dir.File("steps.txt")),
              0)
        << Err(dir);
    const std::vector<std::string> lines = Log(dir);
    desktop_test::XPackageFiles files;
    desktop_test::ExpectPicturesNotSigns(lines, {{"the map picture", "ui_scene02", 0, {0}},
                                                 {"the path's markers, dot and cover", "ui_scene02", 5, {0, 1, 2, 3, 5}},
                                                 {"the dialogue's pointers", "ui_scene04", 0, {1, 2}},
                                                 {"the dialogue's text box", "ui_scene04", 0, {0}},
                                                 {"the go-on marker", "ui_scene04_01", 0, {0}}});
}

// Stage 7's opening from the demo player's save shows the story once, left to run through its five pages to
// the ending picture. The pages, their glow, the skip mark, the overlay and the ending picture are pictures:
// each page showed a sign of the sheet's name, the skip mark a numbered tile and the ending a worded tile.
TEST(DesktopFirstBattlesTest, StorysPagesAndEndingArePicturesNotSigns) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    std::ofstream(dir.File("steps.txt")) << "touch 568,320@41\nend@2000\n";
    ASSERT_EQ(desktop_test::RunSession(dir, 2000, "--battle 7 --seed 7 --trace-draws --log-level debug --frame-size 284x160 --script " +
                                                      dir.File("steps.txt")),
              0)
        << Err(dir);
    const std::vector<std::string> lines = Log(dir);
    desktop_test::XPackageFiles files;
    desktop_test::ExpectPicturesNotSigns(lines, {{"the first page, its glow, skip mark and overlay", "ui_scene01", 0, {0, 1, 2, 3}},
                                                 {"the second page and its glow", "ui_scene01", 1, {0, 1}},
                                                 {"the third page and its glow", "ui_scene01", 2, {0, 1}},
                                                 {"the fourth page and its glow", "ui_scene01", 3, {0, 1}},
                                                 {"the last page, its glow and the ending picture", "ui_scene01", 4, {0, 1, 2}}});
}
