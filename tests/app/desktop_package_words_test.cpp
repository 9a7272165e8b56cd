// What the demo player reads in the lobby's windows: heroes and tools by their names, and the labs' rate
// caption and the quest rows' bars clear of the package's sign tiles (the colours of a sheet's
// cells, which a frame drawn as a plain tile shows).
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The colours of a package sheet's cells (its first 256 rows; plates and marks lie in strips below them).
std::set<unsigned> CellColours(const std::string& sheet) {
    return desktop_test::FillColours(
        desktop_test::ReadPicture((fs::path(testing_support::PackageDir()) / (sheet + ".png")).string()), 256);
}

struct XSeen {
    std::vector<std::string> lines;
    plat::Image shot;
};

// The demo player's lobby, the taps of `taps`, 400 frames: the traced draws and the last screenshot.
XSeen Open(const std::string& taps) {
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    fs::create_directories(dir.File("shots"));
    EXPECT_EQ(desktop_test::RunSession(dir, 400, "--trace-draws --log-level debug --touch 568,320@40 " + taps), 0)
        << "see " << dir.File("err.txt");
    const auto bytes = dir.Read("save/battlegame.log");
    return {desktop_test::LogLines(std::string(bytes.begin(), bytes.end())),
            desktop_test::ReadPicture(dir.File("shots/frame_000400.png"))};
}

bool DrawnNumberedName(const std::vector<std::string>& lines) {
    static const std::regex numbered(R"("(HERO|TOOL|ITEM|DEFENDER|BASE) \d+"|Fighter of line)");
    for (const std::string& line : lines)
        if (line.find(" draw text: ") != std::string::npos && std::regex_search(line, numbered)) return true;
    return false;
}

} // namespace

TEST(DesktopPackageWordsTest, TheLobbysWindowsShowNamesAndKeepTheirWordsAndBarsClearOfTiles) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    const std::set<unsigned> panelTiles = CellColours("ui_battle09"), questTiles = CellColours("ui_battle35");
    ASSERT_FALSE(panelTiles.empty());
    ASSERT_FALSE(questTiles.empty());

    // The hero window on hero 4: its name and role.
    const XSeen heroes = Open("--touch 740,565@200 --drag '530,570>530,440@260'");
    EXPECT_TRUE(desktop_test::Drawn(heroes.lines, "Dax"));
    EXPECT_TRUE(desktop_test::Drawn(heroes.lines, "Front-line fighter"));
    EXPECT_FALSE(DrawnNumberedName(heroes.lines));

    // The labs on their first tool: its name, and "Next Rate" (from x 790 at y 290) over its row's band.
    const XSeen labs = Open("--touch 590,565@200");
    EXPECT_TRUE(desktop_test::Drawn(labs.lines, "Welder"));
    EXPECT_FALSE(DrawnNumberedName(labs.lines));
    ASSERT_GT(labs.shot.GetWidth(), 0);
    EXPECT_LT(desktop_test::Shares(labs.shot, 845, 283, 865, 297, panelTiles).art, 0.02) << "a tile over Next Rate";

    // The quest window: the first row's bar (right of its count, 15 below the row's centre) is a bar.
    const XSeen quests = Open("--touch 180,290@200");
    EXPECT_TRUE(desktop_test::Drawn(quests.lines, "Play 3 campaign battles"));
    ASSERT_GT(quests.shot.GetWidth(), 0);
    EXPECT_LT(desktop_test::Shares(quests.shot, 485, 222, 520, 246, questTiles).art, 0.02) << "a tile on the bar";
}
