// The quest window in the desktop program over the demo player's save: button 358 opens it, a tap on a
// tab switches the list (a screenshot per tab), each row names its task, and the close box saves the tab
// chosen last; a claimed reward's panel hides the rows under it.
#include "SheetFrames.h"
#include "state/CXFileIOGameMenuQuest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

int RunProgram(const testing_support::TempDir& dir, const std::string& env, int frames, const std::string& script) {
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + env + " " + desktop_test::Program() + " --package " +
                            testing_support::PackageDir() + " --save " + dir.File("save") + " --headless --frames " +
                            std::to_string(frames) + " --screenshot-every 20 --screenshot-dir " + dir.File("shots") +
                            " " + script + desktop_test::kSmallFrame + " > " + dir.File("out.txt") + " 2> " + dir.File("err.txt");
    return std::system(cmd.c_str());
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

} // namespace

TEST(DesktopQuestWindowTest, TheQuestWindowOpensOnItsTabsAndSavesTheLastOne) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    const fs::path build = fs::path(testing_support::PackageDir()).parent_path();
    CopyFolder(build / "demo_save", dir.File("save"));
    fs::create_directories(dir.File("shots"));

    // Button 358, then the weekly and the achievements tab, then the close box; no server.
    ASSERT_EQ(RunProgram(dir, "", 330,
                  "--trace-draws --log-level debug --touch 568,320@40 --touch 180,290@200 --touch 568,150@240 "
                  "--touch 793,150@280 --touch 1058,80@320"),
              0)
        << "see " << dir.File("err.txt");
    for (const char* shot : {"frame_000220.png", "frame_000260.png", "frame_000300.png"})
        EXPECT_TRUE(fs::exists(dir.File(std::string("shots/") + shot))) << shot;
    const auto quests = dir.Read("save/xfileio_gamemenuquest.xpp");
    ASSERT_EQ(quests.size(), sizeof(CXFileIOGameMenuQuest));
    int32_t tab = -1;
    std::memcpy(&tab, quests.data() + 26952, sizeof tab);
    EXPECT_EQ(tab, 2) << "the last tab chosen, saved as the window closed";

    // Each row says its task and how much of it: a row whose progress reads "N/T" with T above 1 names T in
    // its text (the rows once read "Daily quest 1" to "Achievement 14"). The running rows' button does
    // nothing, so it does not say GO.
    const auto log = dir.Read("save/battlegame.log");
    const std::regex row(R"re(draw text: font -1000 at 350,(\d+) size 35 "([^"]*)")re"),
        progress(R"re(draw text: font -999 at 350,(\d+) size 35 "[\d,]+/([\d,]+)")re");
    std::set<std::string> checked;
    std::string text;
    int textY = -100;
    for (const std::string& line : desktop_test::LogLines(std::string(log.begin(), log.end()))) {
        std::smatch m;
        if (std::regex_search(line, m, row)) {
            text = m[2];
            textY = std::stoi(m[1]);
        } else if (std::regex_search(line, m, progress) && std::stoi(m[1]) == textY + 30) {
            const std::string target = m[2];
            if (target != "1" && checked.insert(text).second) {
                EXPECT_NE(text.find(target), std::string::npos) << "\"" << text << "\" does not say its target " << target;
            }
        }
    }
    EXPECT_GE(checked.size(), 10u) << "rows of the three tabs";
    const std::vector<std::string> lines = desktop_test::LogLines(std::string(log.begin(), log.end()));
    EXPECT_FALSE(desktop_test::Drawn(lines, "GO\""));
}

// A claimed quest's reward panel (ui_battle35 motion 7 at the centre, scale 0.8) hides the rows it is drawn over:
// the hero raised a level finishes "Level up a unit", whose claim shows the panel, and beside its heading and
// coin the panel's own dark shows where the rows' icons and tasks lay under a lone coin.
TEST(DesktopQuestWindowTest, TheRewardPanelHidesTheRowsUnderIt) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    fs::create_directories(dir.File("shots"));
    // The hero window, the selected hero raised, closed; the quests, the claim.
    ASSERT_EQ(desktop_test::RunSession(dir, 470, "--seed 7 --trace-draws --log-level debug --touch 568,320@40 "
                                                 "--touch 740,565@200 --touch 580,440@260 --touch 20,43@320 "
                                                 "--touch 180,290@360 --touch 828,465@440"),
              0)
        << "see " << dir.File("err.txt");
    const std::vector<std::string> lines = desktop_test::LogLines(desktop_test::Text(dir, "save/battlegame.log"));
    ASSERT_TRUE(desktop_test::Drawn(lines, "REWARD")) << "no reward panel";
    {
        desktop_test::XPackageFiles files;
        EXPECT_GT(desktop_test::OpaqueShare("ui_battle35", 7, 0), 0.99) << "the gold panel";
        EXPECT_GT(desktop_test::OpaqueShare("ui_battle35", 7, 1), 0.99) << "the gems panel";
    }
    const plat::Image shot = desktop_test::ReadPicture(dir.File("shots/frame_000460.png"));
    ASSERT_GT(shot.GetWidth(), 0);
    int dark = 0, all = 0;
    for (int y = 240; y < 300; ++y)
        for (int x = 300; x < 420; ++x, ++all) {
            const unsigned char* p = &shot.GetData()[(static_cast<size_t>(y) * shot.GetWidth() + static_cast<size_t>(x)) * 4];
            dark += std::abs(p[0] - 24) <= 12 && std::abs(p[1] - 30) <= 12 && std::abs(p[2] - 48) <= 12;
        }
    EXPECT_GT(dark * 10, all * 9) << dark << " of " << all << " points show the panel left of its coin";
}
