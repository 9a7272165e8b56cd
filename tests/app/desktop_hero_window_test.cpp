// A session in the hero window of the desktop program, by scripted taps and drags over the demo player's
// save: open from the lobby, end the guided deck step with a swipe, scroll, buy hero 14 (its offer refused
// first), move it in the deck, sort, clear the front deck, take the hero in again and close. The deck on
// disk is the one the window closed with, and a restart that opens and closes the window keeps it, its
// cleared slots freed by the new lobby.
#include "state/CXFileIOGameExt.h"
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int c_iBoughtHero = 13; // "HERO 14", card 121: unit 58 in the decks
constexpr int c_iBoughtUnit = 45 + c_iBoughtHero;

// Frames of the session (the title waits for its touch until frame 40).
const char* const c_szSession = "--touch 568,320@40 "        // title
                                "--touch 740,565@200 "       // lobby button 340: the hero window
                                "--drag '530,570>530,440@260' " // swipe the deck bar: ends the guided step, deck 1 in front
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
    const auto bytes = dir.Read("save/xfileio_gameext.xpp");
    if (bytes.size() != sizeof(CXFileIOGameExt)) return nullptr;
    auto ext = std::make_unique<CXFileIOGameExt>();
    std::memcpy(static_cast<void*>(ext.get()), bytes.data(), sizeof(CXFileIOGameExt));
    return ext;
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
// its unlock stage not reached). The picked hero's figure comes from its body sheet and shows the sheet's own
// colours, where a black colour blend over a plain figure once left a black square; the locked hero's figure
// stays dark. A deck hero's tile in the list shows its face in the middle of the tile.
TEST(DesktopHeroWindowTest, AnOwnedHeroShowsItsPictureAndALockedOneStaysDark) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    fs::create_directories(dir.File("shots"));
    ASSERT_EQ(desktop_test::RunSession(dir, 400,
                                       "--touch 568,320@40 --touch 740,565@200 --drag '530,570>530,440@260' "
                                       "--touch 243,415@300 --touch 243,235@360"),
              0)
        << "see " << dir.File("err.txt");
    const fs::path package = testing_support::PackageDir();
    const auto body = desktop_test::FillColours(desktop_test::ReadPicture((package / "ui_body01.png").string()));
    const auto face = desktop_test::FillColours(desktop_test::ReadPicture((package / "ui_face01.png").string()));
    ASSERT_FALSE(body.empty());
    ASSERT_FALSE(face.empty());
    const plat::Image owned = desktop_test::ReadPicture(dir.File("shots/frame_000340.png"));
    const plat::Image locked = desktop_test::ReadPicture(dir.File("shots/frame_000400.png"));
    ASSERT_GT(owned.GetWidth(), 0);
    ASSERT_GT(locked.GetWidth(), 0);

    // The figure stands over (580, 360) in a box of about 64 points.
    const auto figure = desktop_test::Shares(owned, 556, 334, 604, 382, body);
    EXPECT_GT(figure.art, 0.6) << "hero 6's figure in its sheet's colours (dark share " << figure.dark << ")";
    EXPECT_LT(figure.dark, 0.2);
    const auto dark = desktop_test::Shares(locked, 556, 334, 604, 382, body);
    EXPECT_EQ(dark.art, 0) << "hero 25 is not owned";
    EXPECT_GT(dark.dark, 0.95);

    // Hero 4's tile (153, 415): its face, tinted 0.9, fills the middle of the tile.
    const auto tile = desktop_test::Shares(owned, 140, 402, 166, 428, face, 0.9f);
    EXPECT_GT(tile.art, 0.5) << "dark share " << tile.dark;
}

// The hero window's words read as what they mean: the lobby button opens it on the ringed hero's panel (its
// name and JOIN), and a hero that JOIN takes out of every deck row is captioned so. After the swipe that ends
// the guided step the first JOIN moves the hero into the empty deck in front, the second takes it out.
TEST(DesktopHeroWindowTest, ThePanelNamesTheRingedHeroAndAHeroOutOfTheDeck) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    fs::create_directories(dir.File("shots"));
    std::ofstream(dir.File("steps.txt")) << "touch 568,320@40\n"
                                            "touch 740,565@200\n"             // the hero window
                                            "drag 530,570>530,440@260\n"      // ends the guided deck step
                                            "wait@\"at 345,118 size 33 \"+1\n" // the panel's JOIN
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
    EXPECT_TRUE(desktop_test::Drawn(lines, "HERO 4")) << "the panel's name";
    EXPECT_NE(caption.find("at 580,270 size 55 \"NOT IN DECK\""), std::string::npos) << "the caption over its figure: " << caption;
}
