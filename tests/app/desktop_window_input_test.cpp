// The mouse in a window of the desktop program: a drag made of real SDL mouse events (--mouse-drag puts
// them into SDL's own queue, with many motions a frame and the press and the release sharing frames with
// motions) moves the battle view exactly as the same drag given as --drag does, and a click on the close mark of
// the cloud windows and of the power-up window closes them.
#include "SheetFrames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The first battle from the demo player's save, seeded, with the given drag option; its frame 200.
plat::Image BattleFrameAfter(const std::string& drag) {
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    const int status = desktop_test::RunSession(dir, 200, "--seed 7 --battle 1 --touch 568,320@41 " + drag);
    EXPECT_EQ(status, 0) << drag << ": see " << dir.File("err.txt");
    return desktop_test::ReadPicture(dir.File("shots/frame_000200.png"));
}

TEST(DesktopWindowInput, AMouseDragMovesTheBattleViewAsTheScriptedDragDoes) {
    const plat::Image still = BattleFrameAfter("");
    const plat::Image scripted = BattleFrameAfter("--drag '800,300>400,300@131'");
    const plat::Image mouse = BattleFrameAfter("--mouse-drag '800,300>400,300@131'");
    ASSERT_FALSE(still.GetData().empty());
    ASSERT_FALSE(scripted.GetData().empty());
    ASSERT_FALSE(mouse.GetData().empty());
    EXPECT_NE(scripted.GetData(), still.GetData()) << "the scripted drag moved the view";
    EXPECT_TRUE(mouse.GetData() == scripted.GetData()) << "the mouse drag left another view than the scripted one";
}

// White pixels of a box of game points of a screenshot.
int WhitePixels(const plat::Image& shot, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = &shot.GetData()[(static_cast<size_t>(y * shot.GetHeight() / 640) * shot.GetWidth() +
                                                      static_cast<size_t>(x * shot.GetWidth() / 1136)) * 4];
            n += p[0] >= 235 && p[1] >= 235 && p[2] >= 235;
        }
    return n;
}

// The settings' CLOUD UPLOAD and CLOUD DOWNLOAD open their windows over the settings; a mouse click on the close
// mark in each panel's upper right corner (1080, 75, where the loading overlay draws its close too) closes the
// window: its white title at the top of the screen goes, the settings stay. The mark's corner once was an empty
// square whose close area lay 100 points further left, and a click there did nothing.
TEST(DesktopWindowInput, AMouseClickOnTheCloudWindowsCloseMarkClosesThem) {
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    const int status = desktop_test::RunSession(dir, 460, "--touch 568,320@40 --touch 70,290@200 --touch 710,300@250 "
                                                          "--mouse-drag '1080,75>1080,75@300' --touch 940,300@360 "
                                                          "--mouse-drag '1080,75>1080,75@400'");
    ASSERT_EQ(status, 0) << "see " << dir.File("err.txt");
    const struct {
        const char* window;
        int open, closed;
    } c_Windows[] = {{"CLOUD UPLOAD", 280, 340}, {"CLOUD DOWNLOAD", 380, 440}};
    for (const auto& w : c_Windows) {
        char open[40], closed[40];
        std::snprintf(open, sizeof open, "shots/frame_%06d.png", w.open);
        std::snprintf(closed, sizeof closed, "shots/frame_%06d.png", w.closed);
        const plat::Image before = desktop_test::ReadPicture(dir.File(open)), after = desktop_test::ReadPicture(dir.File(closed));
        ASSERT_GT(before.GetWidth(), 0) << open;
        ASSERT_GT(after.GetWidth(), 0) << closed;
        EXPECT_GT(WhitePixels(before, 400, 52, 736, 88), 300) << w.window << ": its title while open";
        EXPECT_LT(WhitePixels(after, 400, 52, 736, 88), 30) << w.window << ": still open after the click on its close mark";
        EXPECT_GT(WhitePixels(after, 480, 95, 656, 130), 200) << w.window << ": the settings' title after the close";
    }
}

// A hero's HP row (850, 160) in the hero window opens the power-up window: its dark panel hides the hero window
// from the page icon to the UPGRADE button (the window's lines once floated over the list on a lone tile), its
// preview backdrop is a band under the page icon, the name, the preview and the value (a tile with a sign stood
// behind the preview), and a mouse click on the close mark in the panel's upper right corner (890, 130) closes it,
// back to the hero window.
TEST(DesktopWindowInput, ThePowerUpWindowHidesTheHeroWindowAndClosesAtItsMark) {
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    const int status = desktop_test::RunSession(dir, 380, "--touch 568,320@40 --touch 740,565@200 --touch 850,160@260 "
                                                          "--mouse-drag '890,130>890,130@340'");
    ASSERT_EQ(status, 0) << "see " << dir.File("err.txt");
    const plat::Image open = desktop_test::ReadPicture(dir.File("shots/frame_000320.png"));
    const plat::Image closed = desktop_test::ReadPicture(dir.File("shots/frame_000380.png"));
    ASSERT_GT(open.GetWidth(), 0);
    ASSERT_GT(closed.GetWidth(), 0);
    // Left of the lines and of the preview's band, over the hero list and the hero's panel: the panel's own dark,
    // then the hero window again.
    auto panel = [](const plat::Image& shot, int x, int y) {
        const unsigned char* p = &shot.GetData()[(static_cast<size_t>(y * shot.GetHeight() / 640) * shot.GetWidth() +
                                                  static_cast<size_t>(x * shot.GetWidth() / 1136)) * 4];
        return std::abs(p[0] - 24) <= 6 && std::abs(p[1] - 30) <= 6 && std::abs(p[2] - 48) <= 6;
    };
    int before = 0, after = 0;
    for (int y = 230; y < 500; y += 5)
        for (int x = 245; x < 345; x += 5) {
            before += panel(open, x, y);
            after += panel(closed, x, y);
        }
    EXPECT_GT(before, 55 * 20 * 9 / 10) << "the panel over the hero window";
    EXPECT_LT(after, 55 * 20 / 2) << "still open after the click on its close mark";

    // The backdrop (ui_battle06 motion 30 frame 3 at (568, 280)) reaches from left of the page icon at 440 (0.85 of
    // a cell) to the value ending at 700, opaque; its own colour shows between the icon and the panel's left.
    desktop_test::XPackageFiles files;
    EXPECT_GT(desktop_test::OpaqueShare("ui_battle06", 30, 3), 0.99);
    const desktop_test::XSpan band = desktop_test::FrameSpan("ui_battle06", 30, 3);
    EXPECT_LE(568 + band.left, 440 - 28);
    EXPECT_GE(568 + band.right, 700);
    int backdrop = 0;
    for (int y = 290; y < 320; y += 5)
        for (int x = 365; x < 405; x += 5) {
            const unsigned char* p = &open.GetData()[(static_cast<size_t>(y * open.GetHeight() / 640) * open.GetWidth() +
                                                      static_cast<size_t>(x * open.GetWidth() / 1136)) * 4];
            backdrop += std::abs(p[0] - 14) <= 6 && std::abs(p[1] - 44) <= 6 && std::abs(p[2] - 58) <= 6;
        }
    EXPECT_GT(backdrop, 6 * 8 * 9 / 10) << "the backdrop's band left of the page icon";
}

} // namespace
