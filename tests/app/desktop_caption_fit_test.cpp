// Captions and prices drawn on the lobby's buttons stay inside the plates the demo package draws under them:
// the width the font's advances give a drawn text, at the size the game draws it, against the drawn box of
// the plate's frame (and, where the plate is short, the text's line height against its top and bottom). The
// texts are those a session shows: the hero window's action button and its caption, the deck cards' costs, a
// notice's OK, the event offer's answers, the gift window's TAKE ALL, the booster panel's caption on a locked
// booster and the chosen base's button. The settings window's row captions, which are sprite frames, stay
// between their row's icon and its control.
#include "SheetFrames.h"

#include "platform/FileUtils.h"
#include "platform/FontFace.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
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

using desktop_test::DrawnAt;
using desktop_test::ExpectFits;
using desktop_test::FrameSpan;
using desktop_test::SpritesDrawn;
using desktop_test::XCaption;
using desktop_test::XSpan;
using desktop_test::XSpriteDraw;

class DesktopCaptionFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
        plat::files::SetSearchPaths({testing_support::PackageDir()});
        m_face = plat::FontFace::Open((fs::path(testing_support::PackageDir()) / "fonts" / "LilitaOne-Regular.ttf").string());
        ASSERT_NE(m_face, nullptr);
    }
    void TearDown() override { plat::files::Reset(); }

    // A run over dir's save folder by the steps of a script written as name, its draws traced in the log.
    static int RunSteps(const testing_support::TempDir& dir, const std::string& name, const std::string& steps) {
        std::ofstream(dir.File(name)) << steps;
        return desktop_test::RunSession(dir, 1000, "--seed 7 --log-level debug --script " + dir.File(name));
    }

    static std::vector<std::string> Log(const testing_support::TempDir& dir) {
        const auto bytes = dir.Read("save/battlegame.log");
        return desktop_test::LogLines(std::string(bytes.begin(), bytes.end()));
    }

    std::unique_ptr<plat::FontFace> m_face;
};

} // namespace

// Hero 4 raised to its cap (prices up to five figures, then "LEVEL: 50/50" and the notice's OK), then hero 25,
// locked below its stage (BUY and "STAGE 25").
TEST_F(DesktopCaptionFitTest, TheHeroWindowsActionButtonAndTheNoticesOk) {
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    fs::create_directories(dir.File("shots"));
    ASSERT_EQ(RunSteps(dir, "steps.txt", "touch 568,320@40\n"
                                         "touch 740,565@200\n"
                                         "drag 530,570>530,440@260\n"
                                         "trace@300\n"
                                         "touch 580,440@320 every 6 until \"Max level reached\"\n"
                                         "touch 568,420@+5\n"  // OK
                                         "touch 243,235@+20\n" // hero 25
                                         "wait@\"STAGE 25\"+1\n"
                                         "end@+1\n"), 0)
        << "see " << dir.File("save/battlegame.log");
    const std::vector<std::string> lines = Log(dir);
    const XCaption cases[] = {
        {"at 580,403 size 33", 580, 33, 1, "ui_battle09", 5, 2, 580, 1},   // UPGRADE, BUY
        {"at 580,440 size 45", 580, 45, 0, "ui_battle09", 5, 0, 580, 1},   // the prices
        {"at 580,440 size 40", 580, 40, 1, "ui_battle09", 5, 0, 580, 1},   // LEVEL: 50/50, STAGE 25
        {"at 568,420 size 42", 568, 42, 1, "ui_battle06", 19, 1, 568, 0.7f}, // OK
    };
    for (const XCaption& c : cases) ExpectFits(lines, c, *m_face);
    EXPECT_TRUE(desktop_test::Drawn(lines, "UPGRADE"));
    EXPECT_TRUE(desktop_test::Drawn(lines, "OK"));
}

// The event offer a hero not owned yet shows at its buy button: YES and BUY on their buttons.
TEST_F(DesktopCaptionFitTest, TheEventOffersAnswers) {
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    ASSERT_EQ(RunSteps(dir, "steps.txt", "touch 568,320@40\n"
                                         "touch 740,565@200\n"
                                         "drag 530,570>530,440@260\n"
                                         "drag 150,400>150,250@340\n"
                                         "touch 63,167@400\n" // hero 14
                                         "trace@410\n"
                                         "touch 580,440@420\n"
                                         "wait@\"Or get it now in the event shop?\"+1\n"
                                         "end@+1\n"), 0)
        << "see " << dir.File("save/battlegame.log");
    const std::vector<std::string> lines = Log(dir);
    EXPECT_EQ(DrawnAt(lines, "at 465,405 size 42"), std::vector<std::string>{"BUY"});
    const XCaption cases[] = {
        {"at 671,405 size 42", 671, 42, 1, "ui_battle06", 19, 0, 671, 0.7f}, // YES
        {"at 465,405 size 42", 465, 42, 1, "ui_battle06", 19, 1, 465, 0.7f}, // BUY
    };
    for (const XCaption& c : cases) ExpectFits(lines, c, *m_face);
}

// The main deck's mineral costs under its slot cards in the hero window as it opens.
TEST_F(DesktopCaptionFitTest, TheDeckCardsCosts) {
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    ASSERT_EQ(RunSteps(dir, "steps.txt", "touch 568,320@40\n"
                                         "touch 740,565@200\n"
                                         "trace@250\n"
                                         "end@300\n"), 0)
        << "see " << dir.File("save/battlegame.log");
    const std::vector<std::string> lines = Log(dir);
    // The first card at its rest place, where the plates are measured.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("motion 0 at 210,575,0.00 scale 1.00 frame 9 sheet ui_battle12.png") != std::string::npos;
    }));
    for (float x : {210.f, 531.f, 959.f}) {
        const std::string where = "at " + std::to_string(int(x)) + ",602 size 45";
        ExpectFits(lines, {where.c_str(), x, 45, 1, "ui_battle12", 0, 9, x, 1, 602, 575}, *m_face);
    }
}

// The booster window's panel on a locked booster: once every open booster is held, the next program run's first
// opening of the window selects 279, and its caption sits on the panel's column right of the item grid.
TEST_F(DesktopCaptionFitTest, TheBoosterPanelsLockedCaption) {
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    fs::create_directories(dir.File("shots"));
    // The demo player holds 259 (grid place 0) alone: buy one of each of the other open boosters (places 1-13).
    std::ofstream buy(dir.File("buy.txt"));
    buy << "touch 568,320@40\n"
           "touch 440,565@200\n";
    for (int place = 1; place <= 13; ++place)
        buy << "touch " << 133 + place % 5 * 120 << "," << 217 + place / 5 * 120 << "@+20\n"
            << "touch 880,560@+20\n";
    buy << "end@+20\n";
    buy.close();
    ASSERT_EQ(desktop_test::RunSession(dir, 1000, "--seed 7 --script " + dir.File("buy.txt")), 0)
        << "see " << dir.File("save/battlegame.log");
    ASSERT_EQ(RunSteps(dir, "open.txt", "touch 568,320@40\n"
                                        "touch 440,565@200\n"
                                        "trace@201\n"
                                        "wait@\"at 742,445 size 45\"+1\n"
                                        "end@+1\n"), 0)
        << "see " << dir.File("save/battlegame.log");
    const std::vector<std::string> lines = Log(dir);
    EXPECT_TRUE(desktop_test::Drawn(lines, "Radar")); // 279's name: the first booster not held
    const XCaption caption{"at 742,445 size 45", 742, 45, 1, "ui_battle09", 8, 0, 880, 1, 445, 350};
    ExpectFits(lines, caption, *m_face);
    // The column stays clear of the grid's last column (tiles at x 613, scale 1.3 while selected).
    const float gridRight = 613 + FrameSpan("ui_battle10", 4, 0).right * 1.3f;
    EXPECT_LT(gridRight, 880 + FrameSpan("ui_battle09", 8, 0).left);
}

// The battleships window opens on the chosen base, whose button says its choice is not available.
TEST_F(DesktopCaptionFitTest, TheChosenBasesButton) {
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    ASSERT_EQ(RunSteps(dir, "steps.txt", "touch 568,320@40\n"
                                         "touch 140,565@200\n"
                                         "trace@250\n"
                                         "end@260\n"), 0)
        << "see " << dir.File("save/battlegame.log");
    const std::vector<std::string> lines = Log(dir);
    ExpectFits(lines, {"at 445,121 size 24", 445, 24, 1, "ui_battle09", 9, 3, 445, 0.6f, 121, 121}, *m_face);
}

// The gift window the lobby's gift button opens over the demo server's gifts.
TEST_F(DesktopCaptionFitTest, TheGiftWindowsTakeAll) {
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    ASSERT_EQ(online.Run(std::string("--trace-draws --log-level debug --frames 400 --touch 568,320@40 --touch 568,480@240 "
                                     "--touch 568,320@270 --touch 70,100@300") +
                         desktop_test::kSmallFrame),
              0)
        << "see " << dir.File("err.txt");
    const std::vector<std::string> lines = Log(dir);
    ExpectFits(lines, {"at 855,163 size 50", 855, 50, 1, "ui_battle06", 19, 0, 855, 0.6f}, *m_face);
    EXPECT_TRUE(desktop_test::Drawn(lines, "TAKE ALL"));
}

// The settings window's buttons (GAME ID, EMAIL US, CLOUD UPLOAD, CLOUD DOWNLOAD, LOW GRAPHICS) on their
// plates, drawn at 0.75 in two columns 230 apart.
TEST_F(DesktopCaptionFitTest, TheSettingsWindowsButtons) {
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    ASSERT_EQ(online.RunFromLobby(460, std::string("--touch 70,290@400") + desktop_test::kSmallFrame), 0)
        << "see " << dir.File("err.txt");
    const std::vector<std::string> lines = Log(dir);
    const XCaption cases[] = {
        {"at 710,210 size 45", 710, 45, 1, "ui_battle06", 19, 1, 710, 0.75f, 210, 210},
        {"at 940,210 size 45", 940, 45, 1, "ui_battle06", 19, 1, 940, 0.75f, 210, 210},
        {"at 710,300 size 40", 710, 40, 1, "ui_battle06", 19, 1, 710, 0.75f, 300, 300},
        {"at 940,300 size 40", 940, 40, 1, "ui_battle06", 19, 1, 940, 0.75f, 300, 300},
        {"at 940,390 size 45", 940, 45, 1, "ui_battle06", 19, 1, 940, 0.75f, 390, 390},
    };
    for (const XCaption& c : cases) ExpectFits(lines, c, *m_face);
    // The two columns' plates stay apart.
    const XSpan span = FrameSpan("ui_battle06", 19, 1);
    EXPECT_LT(710 + span.right * 0.75f, 940 + span.left * 0.75f);
}

// The settings window's rows (vibration, effects, music, language): each caption, drawn from x 150, lies right of
// its row's icon and left of the row's control (the switch, the volume bar's cells and knob, the language
// arrows), and inside its row's height, half-way to the next row on either side.
TEST_F(DesktopCaptionFitTest, TheSettingsRowsCaptions) {
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    ASSERT_EQ(RunSteps(dir, "steps.txt", "touch 568,320@40\n"
                                         "touch 70,290@200\n"
                                         "trace@250\n"
                                         "end@260\n"), 0)
        << "see " << dir.File("save/battlegame.log");
    const std::vector<XSpriteDraw> draws = SpritesDrawn(Log(dir));
    // The row column's own pieces: the icons and controls of motions 31 and 32, and the language arrows.
    auto inRows = [](const XSpriteDraw& d) {
        return (d.sheet == "ui_battle06" && (d.motion == 31 || d.motion == 32)) || (d.sheet == "ui_shop14" && d.motion == 3);
    };
    int captions = 0;
    for (const XSpriteDraw& c : draws) {
        if (c.sheet != "ui_battle06" || c.motion != 32 || (c.frame != 8 && c.frame != 3 && c.frame != 4 && c.frame != 6))
            continue;
        ++captions;
        SCOPED_TRACE("caption frame " + std::to_string(c.frame) + " at y " + std::to_string(int(c.y)));
        EXPECT_FLOAT_EQ(c.x, 150);
        const XSpan span = FrameSpan(c.sheet, c.motion, c.frame);
        const float left = c.x + span.left * c.scale, right = c.x + span.right * c.scale;
        ASSERT_LT(left, right);
        EXPECT_GE(c.y + span.top * c.scale, c.y - 45) << "runs into the row above";
        EXPECT_LE(c.y + span.bottom * c.scale, c.y + 45) << "runs into the row below";
        int neighbours = 0;
        for (const XSpriteDraw& d : draws) {
            if (!inRows(d) || std::abs(d.y - c.y) > 1 || (d.motion == c.motion && d.frame == c.frame && d.x == c.x)) continue;
            if (d.sheet == "ui_battle06" && d.motion == 32 && d.frame == 5) continue; // the separators lie between rows
            ++neighbours;
            const XSpan other = FrameSpan(d.sheet, d.motion, d.frame);
            if (d.x < c.x)
                EXPECT_LE(d.x + other.right * d.scale, left) << "over " << d.sheet << " motion " << d.motion << " frame " << d.frame;
            else
                EXPECT_LE(right, d.x + other.left * d.scale) << "into " << d.sheet << " motion " << d.motion << " frame " << d.frame;
        }
        EXPECT_GE(neighbours, 2) << "the icon and the control";
    }
    EXPECT_EQ(captions, 4);
}
