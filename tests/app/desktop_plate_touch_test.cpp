// Taps on the outer part of a button's plate in the desktop program, over the demo player's save: inside
// the drawn plate, outside the square the button's frame once answered to. Each tap presses the button,
// and the press shows in the records the hero window leaves on disk or in the screen it opens.
#include "state/CXFileIOGameExt.h"
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int c_iHero = 13;           // "Nash", not owned by the demo player
constexpr int c_iUnit = 45 + c_iHero; // its unit in the decks

// Into the hero window, the deck bar swiped (deck 1 in front), the list scrolled and hero 14 picked.
const std::string c_szToHero14 = "--touch 568,320@40 --touch 740,565@200 --drag '530,570>530,440@260' "
                                 "--drag '150,400>150,250@340' --touch 63,167@400 ";
// Its offer at the action button's centre (580, 440), refused at NO's centre (465, 405), then bought.
const std::string c_szBought = c_szToHero14 + "--touch 580,440@420 --touch 465,405@450 --touch 580,440@470 ";

std::unique_ptr<CXFileIOGameExt> ReadGameExt(const testing_support::TempDir& dir) {
    return desktop_test::ReadRecord<CXFileIOGameExt>(dir, "xfileio_gameext.xpp");
}

// What a run left: the hero records on disk and the drawn lines of its log.
struct Outcome {
    const CXFileIOGameExt& ext;
    const std::vector<std::string>& lines;
};

struct PlateTap {
    const char* button;
    std::string script;
    int frames;
    std::function<bool(const Outcome&)> pressed;
};

bool Owned(const Outcome& r) { return r.ext.m_XUnits[0][c_iHero].bOpen == 1; }

TEST(DesktopPlateTouch, ATapOnAPlatesOuterPartPressesItsButton) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    const PlateTap taps[] = {
        // The action button's plate spans x 490-680 (the old square 548-612): its offer, refused, then bought.
        {"the action button", c_szToHero14 + "--touch 670,440@420 --touch 465,405@450 --touch 580,440@470", 500, Owned},
        // YES's plate at 0.7 spans x 587-755 (649-693): the offer taken, the event shop opens.
        {"YES", c_szToHero14 + "--touch 580,440@420 --touch 745,405@450", 500,
         [](const Outcome& r) { return desktop_test::Drawn(r.lines, "No event packs on sale now"); }},
        // NO's plate at 0.7 spans x 360-570 (the old square 443-487): refused, the next press buys at once.
        {"NO", c_szToHero14 + "--touch 580,440@420 --touch 375,405@450 --touch 580,440@470", 500, Owned},
        // CLEAR (0.7 at 113, 572) spans x 82-144 (91-135): the front deck's first slot emptied.
        {"CLEAR", c_szBought + "--touch 140,572@500", 530,
         [](const Outcome& r) { return Owned(r) && r.ext.m_XBattleSlot[1][0].iType == -1; }},
        // JOIN (0.5 at 345, 118) spans x 308-382 (329-361): the cleared hero taken in again.
        {"JOIN", c_szBought + "--touch 113,572@500 --touch 377,118@540", 570,
         [](const Outcome& r) { return Owned(r) && r.ext.m_XBattleSlot[1][0].iType == c_iUnit; }},
    };
    for (const PlateTap& t : taps) {
        testing_support::TempDir dir;
        desktop_test::CopyDemoPlayer(dir);
        ASSERT_EQ(desktop_test::RunSession(dir, t.frames, t.script + " --trace-draws --log-level debug" + desktop_test::kSmallFrame), 0)
            << t.button << ": see " << dir.File("err.txt");
        const auto ext = ReadGameExt(dir);
        ASSERT_NE(ext, nullptr) << t.button;
        const auto log = dir.Read("save/battlegame.log");
        const std::vector<std::string> lines = desktop_test::LogLines(std::string(log.begin(), log.end()));
        EXPECT_TRUE(t.pressed(Outcome{*ext, lines})) << t.button << " did not answer a tap on its plate's outer part";
    }
}

} // namespace
