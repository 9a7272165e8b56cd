// A session in the hero window of the desktop program, by scripted taps and drags over the demo player's
// save: open from the lobby, swipe the deck bar to the next deck, scroll, buy hero 14 (its offer refused
// first), move it in the deck, sort, clear the front deck, take the hero in again and close. The deck on
// disk is the one the window closed with, and a restart that opens and closes the window keeps it, its
// cleared slots freed by the new lobby.
#include "state/CXFileIOGameExt.h"
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int c_iBoughtHero = 13; // "Nash", card 121: unit 58 in the decks
constexpr int c_iBoughtUnit = 45 + c_iBoughtHero;

// Script steps to the hero window with its deck bar swiped to deck 1 (the title waits until frame 40).
const char* const c_szHeroWindowSteps = "touch 568,320@40\n"
                                        "touch 740,565@200\n"        // lobby button 340: the hero window
                                        "drag 530,570>530,440@260\n"; // swipe the deck bar: deck 1 in front

// Frames of the session (the title waits for its touch until frame 40).
const char* const c_szSession = "--touch 568,320@40 "        // title
                                "--touch 740,565@200 "       // lobby button 340: the hero window
                                "--drag '530,570>530,440@260' " // swipe the deck bar: deck 1 in front
                                "--drag '150,400>150,250@340' " // scroll the list to its end
                                "--touch 63,167@400 "        // select hero 14
                                "--touch 580,440@420 "       // 359: the event offer
                                "--touch 465,405@450 "       // refused
                                "--touch 580,440@470 "       // 359 again: bought, placed in the front deck
                                "--drag '210,570>530,570@500' " // moved from slot 0 to slot 3
                                "--touch 48,572@540 "        // sort
                                "--touch 113,572@580 "       // clear
                                "--touch 345,118@620 "       // the panel's deck button takes it in again
                                "--touch 20,43@680";         // close

std::unique_ptr<CXFileIOGameExt> ReadGameExt(const testing_support::TempDir& dir) {
    return desktop_test::ReadRecord<CXFileIOGameExt>(dir, "xfileio_gameext.xpp");
}

// The share of a box of game points of a screenshot showing one of the colours darkened by a factor from 0.5 to 1
// (each channel within 8): a picture under a shade whose strength the blend decides.
double DarkenedShare(const plat::Image& shot, int x0, int y0, int x1, int y1, const std::set<unsigned>& colours) {
    int hits = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const unsigned char* p = &shot.GetData()[(static_cast<size_t>(y * shot.GetHeight() / 640) * shot.GetWidth() +
                                                      static_cast<size_t>(x * shot.GetWidth() / 1136)) * 4];
            for (unsigned c : colours) {
                const float r = float(c >> 16 & 255), g = float(c >> 8 & 255), b = float(c & 255);
                const float top = std::max({r, g, b}), k = (top == r ? p[0] : top == g ? p[1] : p[2]) / top;
                if (k >= 0.5f && k <= 1 && std::fabs(p[0] - k * r) <= 8 && std::fabs(p[1] - k * g) <= 8 &&
                    std::fabs(p[2] - k * b) <= 8) {
                    ++hits;
                    break;
                }
            }
        }
    return all ? double(hits) / all : 0;
}

std::set<unsigned> FigureColours(int type) {
    char name[32];
    std::snprintf(name, sizeof name, "player%02d.png", type);
    return desktop_test::FillColours(desktop_test::ReadPicture((fs::path(testing_support::PackageDir()) / name).string()));
}

// The heroes of the production buttons each battle frame of a traced session draws, battle by battle (a
// battle starts at its set-up, a frame at the pause button): the hero sheet drawn right after a button's tile.
std::vector<std::vector<std::set<int>>> ProductionHeroes(const testing_support::TempDir& dir) {
    const std::regex tile(R"(draw sprite: \S+ motion 0 at \d+,575,\S+ scale \S+ frame 9 sheet ui_battle12\.png)");
    const std::regex face(R"(draw sprite: \S+ motion 1 at \S+ scale \S+ frame \d+ sheet player(\d+)\.png)");
    std::vector<std::vector<std::set<int>>> battles;
    bool afterTile = false;
    const auto bytes = dir.Read("save/battlegame.log");
    for (const std::string& line : desktop_test::LogLines(std::string(bytes.begin(), bytes.end()))) {
        std::smatch m;
        if (line.find("I battle start: set-up done") != std::string::npos) battles.emplace_back();
        else if (!battles.empty() && line.find("motion 6 at 35,35,") != std::string::npos) battles.back().emplace_back();
        else if (!battles.empty() && !battles.back().empty() && afterTile && std::regex_search(line, m, face))
            battles.back().back().insert(std::stoi(m[1]));
        afterTile = std::regex_search(line, tile);
    }
    return battles;
}

// Every slot of the three saved deck rows keeps its open flag and its unit; an empty one stays empty (0 in
// the demo save, -1 once a battle has saved it).
void ExpectSameDecks(const CXFileIOGameExt& was, const CXFileIOGameExt& is) {
    for (int row = 0; row < 3; ++row)
        for (int s = 0; s < 8; ++s) {
            SCOPED_TRACE(testing::Message() << "deck " << row << " slot " << s);
            EXPECT_EQ(is.m_XBattleSlot[row][s].bOpen, was.m_XBattleSlot[row][s].bOpen);
            EXPECT_EQ(std::max(is.m_XBattleSlot[row][s].iType, 0), std::max(was.m_XBattleSlot[row][s].iType, 0));
        }
}

} // namespace

TEST(DesktopHeroWindowTest, ASessionOfTapsLeavesTheClosingDeckOnDiskAndARestartKeepsIt) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    const fs::path demo = fs::path(testing_support::PackageDir()).parent_path() / "demo_save";
    fs::create_directories(dir.File("save"));
    fs::create_directories(dir.File("shots"));
    for (const auto& f : fs::directory_iterator(demo)) fs::copy_file(f.path(), fs::path(dir.File("save")) / f.path().filename());
    {
        const auto before = ReadGameExt(dir);
        ASSERT_NE(before, nullptr);
        ASSERT_EQ(before->m_XUnits[0][c_iBoughtHero].bOpen, 0) << "the demo player does not own hero 14";
    }

    ASSERT_EQ(desktop_test::RunSession(dir, 720, c_szSession + std::string(desktop_test::kSmallFrame)), 0) << "see " << dir.File("err.txt");
    EXPECT_TRUE(fs::exists(dir.File("shots/frame_000700.png"))) << "every step drawn";
    const auto after = ReadGameExt(dir);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->m_XUnits[0][c_iBoughtHero].bOpen, 1) << "bought";
    // The window closed with deck 1 in front holding the hero alone, in its first slot again; the main
    // deck behind it is as the demo player left it.
    EXPECT_EQ(after->m_XBattleSlot[1][0].bOpen, 1);
    EXPECT_EQ(after->m_XBattleSlot[1][0].iType, c_iBoughtUnit);
    // The cleared slots stay taken and empty on disk until the lobby is built again.
    for (int s = 1; s < 8; ++s) {
        EXPECT_EQ(after->m_XBattleSlot[1][s].bOpen, 1) << "slot " << s << " cleared";
        EXPECT_EQ(after->m_XBattleSlot[1][s].iType, -1) << "slot " << s << " cleared";
    }
    for (int s = 0; s < 8; ++s) {
        EXPECT_EQ(after->m_XBattleSlot[0][s].bOpen, 1) << s;
        EXPECT_EQ(after->m_XBattleSlot[0][s].iType, 45 + s) << s;
    }

    // A restart: the lobby is built from the records, which frees the cleared slots, the window opens on
    // them and closes with them; nothing else changes.
    after->m_XBattleSlot[1][0].bOpen = 1;
    for (int s = 1; s < 8; ++s) after->m_XBattleSlot[1][s].bOpen = 0;
    ASSERT_EQ(desktop_test::RunSession(dir, 320, "--touch 568,320@40 --touch 740,565@200 --touch 20,43@280" + std::string(desktop_test::kSmallFrame)), 0);
    const auto restarted = ReadGameExt(dir);
    ASSERT_NE(restarted, nullptr);
    EXPECT_EQ(std::memcmp(static_cast<const void*>(restarted.get()), static_cast<const void*>(after.get()), sizeof(CXFileIOGameExt)), 0);
    for (int s = 1; s < 8; ++s) EXPECT_EQ(restarted->m_XBattleSlot[1][s].bOpen, 0) << s;
}

// The hero window over the demo player's save: hero 6 (owned, in the deck) picked, then hero 25 (not owned,
// its unlock stage not reached). The lobby's pictures are the heroes' battle figures: the picked hero's figure
// shows its battle sheet's own colours, where a black colour blend over a plain figure once left a black
// square, and the locked hero's figure stays dark; a deck hero's tile in the list and an owned hero's tile out
// of the deck show their figures, where every tile was one sign and a shade over it a flat square.
TEST(DesktopHeroWindowTest, TheHeroesShowTheirBattleFiguresAndALockedOneStaysDark) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    fs::create_directories(dir.File("shots"));
    ASSERT_EQ(desktop_test::RunSession(dir, 400,
                                       "--touch 568,320@40 --touch 740,565@200 --drag '530,570>530,440@260' "
                                       "--touch 243,415@300 --touch 243,235@360"),
              0)
        << "see " << dir.File("err.txt");
    const auto hero4 = FigureColours(4), hero6 = FigureColours(6);
    ASSERT_FALSE(hero6.empty());
    const plat::Image owned = desktop_test::ReadPicture(dir.File("shots/frame_000340.png"));
    const plat::Image locked = desktop_test::ReadPicture(dir.File("shots/frame_000400.png"));
    ASSERT_GT(owned.GetWidth(), 0);
    ASSERT_GT(locked.GetWidth(), 0);

    // The figure stands on (580, 360), its shadow's middle, its body in a box of about 30 points 60 above it.
    const auto picked = desktop_test::Shares(owned, 566, 286, 596, 313, hero6);
    EXPECT_GT(picked.art, 0.6) << "hero 6's figure in its battle colours (dark share " << picked.dark << ")";
    EXPECT_LT(picked.dark, 0.2);
    const auto dark = desktop_test::Shares(locked, 566, 286, 596, 313, FigureColours(25));
    EXPECT_EQ(dark.art, 0) << "hero 25 is not owned";
    EXPECT_GT(dark.dark, 0.95);

    // Hero 4's tile (153, 415), tinted 0.9, and hero 18's (63, 325), owned and out of the deck: their figures'
    // bodies fill the middle of the tiles.
    const auto tile = desktop_test::Shares(owned, 146, 408, 160, 424, hero4, 0.9f);
    EXPECT_GT(tile.art, 0.5) << "dark share " << tile.dark;
    EXPECT_GT(DarkenedShare(owned, 56, 318, 70, 334, FigureColours(18)), 0.5) << "under the shade";
    // Hero 6's tile (243, 415), the list's selection: its ring leaves the figure in sight.
    const auto ringed = desktop_test::Shares(owned, 236, 408, 250, 424, hero6);
    EXPECT_GT(ringed.art, 0.5) << "dark share " << ringed.dark;
}

// The demo player's hero window takes input as it opens, with no guided step in the way: a tap rings hero 1
// (Aldo, unit 45), JOIN takes him out of the deck, and a drag moves slot 1's hero to slot 3. The close saves
// the deck so, and the guided step's shade and caption are never drawn.
TEST(DesktopHeroWindowTest, TheDemoPlayersWindowTakesATapAJoinAndADragAsItOpens) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    fs::create_directories(dir.File("shots"));
    ASSERT_EQ(desktop_test::RunSession(dir, 420,
                                       std::string("--seed 7 --trace-draws --log-level debug --touch 568,320@40 --touch 740,565@200 "
                                                   "--touch 243,325@240 --touch 345,118@280 --drag '317,570>530,570@320' "
                                                   "--touch 20,43@380") + desktop_test::kSmallFrame),
              0)
        << "see " << dir.File("err.txt");
    const auto bytes = dir.Read("save/battlegame.log");
    const std::vector<std::string> lines = desktop_test::LogLines(std::string(bytes.begin(), bytes.end()));
    EXPECT_TRUE(desktop_test::Drawn(lines, "Aldo")) << "the tapped hero's panel";
    EXPECT_FALSE(desktop_test::Drawn(lines, "Swipe the deck up to switch decks"));
    const auto ext = ReadGameExt(dir);
    ASSERT_NE(ext, nullptr);
    const int expected[8] = {-1, 47, 48, 46, 49, 50, 51, 52};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(ext->m_XBattleSlot[0][k].iType, expected[k]) << "slot " << k;
    EXPECT_EQ(ext->m_XBattleSlot[0][0].bOpen, 0) << "JOIN emptied slot 0";
}

// The hero window's words read as what they mean: the lobby button opens it on the ringed hero's panel (its
// name and JOIN), and a hero that JOIN takes out of every deck row is captioned so. After the swipe that brings
// deck 1 to the front the first JOIN moves the hero into the empty deck in front, the second takes it out.
TEST(DesktopHeroWindowTest, ThePanelNamesTheRingedHeroAndAHeroOutOfTheDeck) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    fs::create_directories(dir.File("shots"));
    std::ofstream(dir.File("steps.txt")) << c_szHeroWindowSteps << "wait@\"at 345,118 size 33 \"+1\n" // the panel's JOIN
                                            "touch 345,118@330\n"
                                            "touch 345,118@370\n"
                                            "wait@\"NOT IN DECK\"+5\n"
                                            "end@+1\n";
    ASSERT_EQ(desktop_test::RunSession(dir, 600, "--seed 7 --trace-draws --log-level debug --script " + dir.File("steps.txt")),
              0)
        << "a caption was never drawn: see " << dir.File("err.txt");
    const auto bytes = dir.Read("save/battlegame.log");
    const std::vector<std::string> lines = desktop_test::LogLines(std::string(bytes.begin(), bytes.end()));
    std::string caption;
    for (const std::string& line : lines)
        if (line.find("script: line 7 saw ") != std::string::npos) caption = line;
    // The ring starts on the deck's strongest hero, hero 4 of the demo player.
    EXPECT_TRUE(desktop_test::Drawn(lines, "Dax")) << "the panel's name";
    EXPECT_NE(caption.find("at 580,270 size 55 \"NOT IN DECK\""), std::string::npos) << "the caption over its figure: " << caption;
}

// The pack of both new decks bought over the demo player's save places the heroes it grants in the new decks:
// hero 23 lands in the second new deck alone. In the hero list it counts as placed and is drawn in its colours,
// where hero 18, owned and in no deck, stays under the shade.
TEST(DesktopHeroWindowTest, AHeroOnlyInTheSecondNewDeckIsDrawnInColour) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    fs::create_directories(dir.File("shots"));
    ASSERT_EQ(desktop_test::RunGame(dir, "--purchase 36@170"), 0) << "see " << dir.File("err.txt");
    constexpr int c_iHero23Unit = 45 + 22;
    {
        const auto ext = ReadGameExt(dir);
        ASSERT_NE(ext, nullptr);
        ASSERT_EQ(ext->m_XUnits[0][22].bOpen, 1) << "granted by the pack";
        for (int row = 0; row < 3; ++row) {
            int holds = 0;
            for (int s = 0; s < 8; ++s)
                holds += ext->m_XBattleSlot[row][s].bOpen != 0 && ext->m_XBattleSlot[row][s].iType == c_iHero23Unit;
            EXPECT_EQ(holds, row == 2 ? 1 : 0) << "deck row " << row;
        }
    }
    ASSERT_EQ(desktop_test::RunSession(dir, 340, "--touch 568,320@40 --touch 740,565@200 --drag '530,570>530,440@260'"), 0)
        << "see " << dir.File("err.txt");
    const plat::Image shot = desktop_test::ReadPicture(dir.File("shots/frame_000340.png"));
    ASSERT_GT(shot.GetWidth(), 0);
    // Hero 23's tile (63, 235) and hero 18's (63, 325), both tinted 0.9: their figures' bodies in the middle.
    const auto placed = desktop_test::Shares(shot, 56, 228, 70, 244, FigureColours(23), 0.9f);
    EXPECT_GT(placed.art, 0.5) << "hero 23 in its colours (dark share " << placed.dark << ")";
    EXPECT_LT(desktop_test::Shares(shot, 56, 318, 70, 334, FigureColours(18), 0.9f).art, 0.1) << "hero 18 under the shade";
}

// The demo player spends his gold on levels in the hero window: hero 4 to its cap, then hero 6 until a level
// costs more than he has. That press opens the shop's gold page over the window: a page frame with its notice,
// where once nothing was drawn, and its close button leads back to the hero window, whose SORT shows again.
TEST(DesktopHeroWindowTest, AGoldShortageOpensTheGoldPageWithItsNoticeAndItsCloseLeavesIt) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    fs::create_directories(dir.File("shots"));
    std::ofstream(dir.File("steps.txt")) << c_szHeroWindowSteps << "trace@300\n"
                                            "touch 580,440@320 every 6 until \"Max level reached\"\n" // hero 4
                                            "touch 568,420@+5\n"                                      // OK
                                            "touch 243,415@+20\n"                                     // hero 6
                                            "touch 580,440@+20 every 6 until \"at 568,300 size 55 \"\n"
                                            "wait@+10\n"
                                            "touch 20,43@+1\n" // the shop's close
                                            "wait@\"at 48,572 size \"+1\n"
                                            "end@+5\n";
    ASSERT_EQ(desktop_test::RunSession(dir, 1500, "--seed 7 --log-level debug --script " + dir.File("steps.txt")), 0)
        << "the notice or the way back never came: see " << dir.File("save/battlegame.log");
    const auto bytes = dir.Read("save/battlegame.log");
    const std::vector<std::string> lines = desktop_test::LogLines(std::string(bytes.begin(), bytes.end()));
    const auto seen = [&](int step) {
        const std::string tag = "script: line " + std::to_string(step) + " saw ";
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(tag) != std::string::npos) return i;
        return lines.size();
    };
    const size_t notice = seen(8), back = seen(11);
    ASSERT_LT(notice, lines.size());
    ASSERT_LT(back, lines.size());
    EXPECT_NE(lines[notice].find("\"Need more gold?\""), std::string::npos) << lines[notice];
    // The page under the notice: the shop's title and the gold tab, and the gold the press could not pay.
    const std::vector<std::string> page(lines.begin() + std::ptrdiff_t(notice), lines.begin() + std::ptrdiff_t(back));
    EXPECT_TRUE(desktop_test::Drawn(page, "SHOP"));
    EXPECT_TRUE(desktop_test::Drawn(page, "GOLD"));
    EXPECT_TRUE(desktop_test::Drawn(page, "Win battles and claim rewards to earn more"));
    const std::vector<std::string> after(lines.begin() + std::ptrdiff_t(back), lines.end());
    EXPECT_FALSE(desktop_test::Drawn(after, "Need more gold?")) << "the page closed";
    EXPECT_TRUE(desktop_test::Drawn(after, "Finn")) << "the hero window is there again";
}

namespace {

// A battle 1 paused at frame 300 with the hero window open over it (the main deck in front), the window's taps
// given, then closed, the battle resumed, paused again and started again: the heroes each frame of the two
// battles could produce, and the saved deck before and after, which must be the same.
struct XPausedDeckSession {
    std::vector<std::vector<std::set<int>>> battles;
    std::unique_ptr<CXFileIOGameExt> saved, after;
};

XPausedDeckSession RunPausedDeckSession(const std::string& windowSteps) {
    XPausedDeckSession r;
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    r.saved = ReadGameExt(dir);
    std::ofstream(dir.File("steps.txt")) << "touch 568,320@41\n"
                                            "trace@250\n"
                                            "touch 35,35@300\n"             // the pause menu
                                            "touch 740,565@330\n"           // its HEROES: the main deck in front
                                         << windowSteps
                                         << "touch 900,600@\"Changes here last for this battle only.\"+30\n"
                                            "touch 20,43@+30\n"             // the window's close
                                            "touch 728,355@+40\n"           // RESUME
                                            "touch 35,35@+120\n"            // the pause menu again
                                            "touch 568,355@+40\n"           // RETRY
                                            "touch 671,405@\"Start this battle again?\"+20\n"
                                            "end@\"set-up done\"+100\n";
    EXPECT_EQ(desktop_test::RunSession(dir, 1500, "--battle 1 --seed 7 --frame-size 284x160 --script " + dir.File("steps.txt")), 0);
    r.battles = ProductionHeroes(dir);
    r.after = ReadGameExt(dir);
    return r;
}

} // namespace

// The hero window over a paused battle: JOIN on a hero of the deck takes it out of this battle's production
// with the notice that says so, and leaves the saved deck as it was, so that the battle started again fields
// it once more.
TEST(DesktopHeroWindowTest, JoinInAPausedBattleTakesTheHeroOutOfThisBattleOnly) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    const XPausedDeckSession r = RunPausedDeckSession("drag 530,570>530,440@370\n"    // swipes the deck bar on hero 4
                                                      "touch 345,118@420\n");         // JOIN
    ASSERT_TRUE(r.saved && r.after);
    ASSERT_EQ(r.battles.size(), 2u);
    ASSERT_GE(r.battles[0].size(), 100u);
    const std::set<int> deck = {1, 2, 3, 4, 5, 6, 7, 8}, without4 = {1, 2, 3, 5, 6, 7, 8};
    EXPECT_EQ(r.battles[0].front(), deck) << "before the pause";
    EXPECT_EQ(r.battles[0][r.battles[0].size() - 2], without4) << "resumed";
    ASSERT_GE(r.battles[1].size(), 60u);
    EXPECT_EQ(r.battles[1].back(), deck) << "started again";
    ExpectSameDecks(*r.saved, *r.after);
    EXPECT_EQ(r.saved->m_XBattleSlot[0][3].iType, 48) << "hero 4 in the saved deck";
}

// CLEAR in the hero window over a paused battle takes every hero of the deck in front out of this battle's
// production, as JOIN takes one, under the same notice; the saved deck stays as it was, and the battle started
// again fields them all.
TEST(DesktopHeroWindowTest, ClearInAPausedBattleTakesTheDeckOutOfThisBattleOnly) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    const XPausedDeckSession r = RunPausedDeckSession("touch 113,572@370\n"); // CLEAR
    ASSERT_TRUE(r.saved && r.after);
    ASSERT_EQ(r.battles.size(), 2u);
    ASSERT_GE(r.battles[0].size(), 100u);
    const std::set<int> deck = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(r.battles[0].front(), deck) << "before the pause";
    EXPECT_EQ(r.battles[0][r.battles[0].size() - 2], std::set<int>()) << "resumed";
    ASSERT_GE(r.battles[1].size(), 60u);
    EXPECT_EQ(r.battles[1].back(), deck) << "started again";
    ExpectSameDecks(*r.saved, *r.after);
}
