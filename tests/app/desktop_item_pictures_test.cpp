// The BOOSTERS, DEFENCE and LABS windows of the desktop program over the demo player's save: every item in the
// grid and the selected one's panel show the item's own picture, where every booster showed one potion, every
// tool one torch and the defence items four pictures in turn whatever the item.
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The pixels of a box of game points of a screenshot, row by row.
std::vector<unsigned char> PixelsOf(const plat::Image& shot, int x0, int y0, int x1, int y1) {
    std::vector<unsigned char> pixels;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p =
                &shot.GetData()[(static_cast<size_t>(y * shot.GetHeight() / 640) * shot.GetWidth() +
                                 static_cast<size_t>(x * shot.GetWidth() / 1136)) *
                                4];
            pixels.insert(pixels.end(), p, p + 3);
        }
    return pixels;
}

// The share of two equal-sized pixel runs that differ by more than 24 in a channel.
double Differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    size_t n = 0;
    for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
        n += std::abs(a[i] - b[i]) > 24 || std::abs(a[i + 1] - b[i + 1]) > 24 || std::abs(a[i + 2] - b[i + 2]) > 24;
    return a.empty() ? 0 : double(n) / double(a.size() / 3);
}

// The grid's first `count` places (five columns 120 apart from 133,217): each shows art of the sheet's picture
// strip and none looks like another. The box is the picture's upper left, clear of the count drawn over its
// lower right.
void ExpectOwnGridPictures(const plat::Image& shot, const char* sheetName, int count) {
    const plat::Image sheet = desktop_test::ReadPicture((fs::path(testing_support::PackageDir()) / sheetName).string());
    ASSERT_GT(sheet.GetHeight(), 256) << sheetName;
    const auto strip = desktop_test::StripColours(sheet, 256);
    std::vector<std::vector<unsigned char>> seen;
    for (int place = 0; place < count; ++place) {
        const int x = 133 + place % 5 * 120, y = 217 + place / 5 * 120;
        SCOPED_TRACE(std::string(sheetName) + " place " + std::to_string(place));
        EXPECT_GT(desktop_test::Shares(shot, x - 20, y - 20, x + 18, y + 10, strip).art, 0.1) << "no picture";
        std::vector<unsigned char> pixels = PixelsOf(shot, x - 20, y - 20, x + 18, y + 10);
        for (size_t k = 0; k < seen.size(); ++k)
            EXPECT_GT(Differing(pixels, seen[k]), 0.05) << "the picture of place " << k << " again";
        seen.push_back(std::move(pixels));
    }
}

TEST(DesktopItemPicturesTest, TheBoostersTheDefenceItemsAndTheLabsToolsShowEachItsOwnPicture) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    fs::create_directories(dir.File("shots"));
    // The boosters (shot at 260, the second booster chosen), the first booster chosen (300), the labs (420), the
    // defence items with the first chosen (560) and the second (600).
    ASSERT_EQ(desktop_test::RunSession(dir, 600,
                                       "--touch 568,320@40 --touch 440,565@200 --touch 133,217@270 "
                                       "--touch 20,43@320 --touch 590,565@350 --touch 20,43@430 "
                                       "--touch 290,565@460 --touch 133,217@530 --touch 253,217@570"),
              0)
        << "see " << dir.File("err.txt");
    auto shot = [&](int frame) {
        char name[40];
        std::snprintf(name, sizeof name, "shots/frame_%06d.png", frame);
        return desktop_test::ReadPicture(dir.File(name));
    };
    // Fourteen open boosters, six open defence items (Wall, Spikes, Cannon, Moat, Trap, Sentry), six open tools;
    // the panel (770,150, scale 0.5) shows the chosen item's picture: another for another item.
    const struct {
        const char* page;
        int frame, otherChosen;
        const char* sheet;
        int open;
    } c_Pages[] = {{"the boosters", 260, 300, "ui_battle08_01.png", 14},
                   {"the defence items", 560, 600, "ui_battle08_02.png", 6},
                   {"the labs", 420, 0, "ui_battle08_05.png", 6}};
    for (const auto& page : c_Pages) {
        SCOPED_TRACE(page.page);
        const plat::Image grid = shot(page.frame);
        ASSERT_GT(grid.GetWidth(), 0);
        ExpectOwnGridPictures(grid, page.sheet, page.open);
        if (page.otherChosen == 0) continue;
        const plat::Image other = shot(page.otherChosen);
        ASSERT_GT(other.GetWidth(), 0);
        EXPECT_GT(Differing(PixelsOf(grid, 756, 136, 784, 164), PixelsOf(other, 756, 136, 784, 164)), 0.05)
            << "the panel's picture stays when another item is chosen";
    }
}

} // namespace
