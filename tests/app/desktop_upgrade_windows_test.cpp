// A session in the upgrade pages of the desktop program, by scripted taps over the demo player's save: a
// tool raised twice in the labs, a hero's HP raised on its power-up page, the booster page's battle switch
// off and on, the defence page's off, battleship 224 bought and chosen on its page; the records on disk
// hold the levels, the switches and the battleship, and a restart keeps them.
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOOptionsExt.h"
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int c_iBoosterSwitch = 600, c_iDefenseSwitch = 616;

const char* const c_szSession = "--touch 568,320@40 "            // title
                                "--touch 590,565@200 "           // 339: the labs
                                "--touch 133,217@280 "           // tool 187
                                "--touch 880,560@320 "           // 363: raised
                                "--touch 880,560@360 "           // and again
                                "--touch 20,43@400 "             // close
                                "--touch 740,565@440 "           // 340: the hero window
                                "--drag '530,570>530,440@500' "  // the deck bar swiped: deck 1 in front
                                "--touch 850,155@560 "           // the panel's HP cell: the power-up page
                                "--touch 568,470@620 "           // 360: raised
                                "--touch 890,130@680 "           // the page closed at its mark
                                "--touch 20,43@720 "             // the hero window closed
                                "--touch 440,565@780 "           // 338: the booster page
                                "--touch 630,115@860 "           // its battle switch off
                                "--touch 630,115@900 "           // and on again
                                "--touch 20,43@940 "             // close
                                "--touch 290,565@980 "           // 357: the defence page
                                "--touch 630,115@1040 "          // its switch off
                                "--touch 20,43@1080 "            // close
                                "--touch 140,565@1120 "          // 341: the battleship page
                                "--touch 253,145@1200 "          // battleship 224
                                "--touch 620,530@1240 "          // 370: bought and chosen
                                "--touch 20,43@1300";            // close: the lobby is rebuilt with it

// The demo player's tool 187 (base upgrade 3) and the HP upgrade of hero 4.
constexpr size_t c_iToolLevelByte = 565368 + 552 * 3;
constexpr int c_iHero = 3;

} // namespace

TEST(DesktopUpgradeWindowsTest, ASessionOfTapsLeavesLevelsSwitchesAndTheBattleShipOnDiskAndARestartKeepsThem) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    const fs::path demo = fs::path(testing_support::PackageDir()).parent_path() / "demo_save";
    fs::create_directories(dir.File("save"));
    fs::create_directories(dir.File("shots"));
    for (const auto& f : fs::directory_iterator(demo)) fs::copy_file(f.path(), fs::path(dir.File("save")) / f.path().filename());
    {
        const auto ship = desktop_test::ReadRecord<CXFileIOBattleShip>(dir, "xfileio_battleship.xpp");
        ASSERT_NE(ship, nullptr);
        ASSERT_EQ(ship->m_XBattleShips[1].bOpen, 0) << "the demo player does not own battleship 224";
        ASSERT_EQ(ship->iBattleShip, 0);
    }

    const auto tool = [&] {
        const auto bytes = dir.Read("save/xfileio_game.xpp");
        int64_t level = -1;
        if (bytes.size() >= c_iToolLevelByte + 8) std::memcpy(&level, bytes.data() + c_iToolLevelByte, sizeof level);
        return level;
    };
    const auto hpLevel = [&] {
        const auto ext = desktop_test::ReadRecord<CXFileIOGameExt>(dir, "xfileio_gameext.xpp");
        return ext ? ext->m_XUnits[0][c_iHero].XPartsLevel[0].fLV : -1;
    };
    const int64_t toolBefore = tool(), hpBefore = hpLevel();
    ASSERT_GE(toolBefore, 0);
    ASSERT_GE(hpBefore, 0);

    ASSERT_EQ(desktop_test::RunSession(dir, 1360, c_szSession + std::string(desktop_test::kSmallFrame)), 0) << "see " << dir.File("err.txt");
    EXPECT_EQ(tool(), toolBefore + 2) << "the labs raised tool 187 twice";
    EXPECT_EQ(hpLevel(), hpBefore + 1) << "the power-up page raised the HP";
    for (const char* shot : {"shots/frame_000380.png", "shots/frame_000640.png", "shots/frame_000880.png",
                             "shots/frame_001060.png", "shots/frame_001260.png"})
        EXPECT_TRUE(fs::exists(dir.File(shot))) << shot;
    const auto options = desktop_test::ReadRecord<CXFileIOOptionsExt>(dir, "xfileio_optionsext.xpp");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->Word(c_iBoosterSwitch), 0) << "switched off and on";
    EXPECT_EQ(options->Word(c_iDefenseSwitch), 1) << "switched off";
    const auto ship = desktop_test::ReadRecord<CXFileIOBattleShip>(dir, "xfileio_battleship.xpp");
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->m_XBattleShips[1].bOpen, 1) << "bought";
    EXPECT_EQ(ship->iBattleShip, 1) << "chosen";

    // A restart that opens and closes the booster page keeps every record as it was.
    const auto savedOptions = dir.Read("save/xfileio_optionsext.xpp");
    const auto savedShip = dir.Read("save/xfileio_battleship.xpp");
    ASSERT_EQ(desktop_test::RunSession(dir, 320, "--touch 568,320@40 --touch 440,565@200 --touch 20,43@280" + std::string(desktop_test::kSmallFrame)), 0);
    EXPECT_TRUE(dir.Read("save/xfileio_optionsext.xpp") == savedOptions);
    EXPECT_TRUE(dir.Read("save/xfileio_battleship.xpp") == savedShip);
}

// Every lobby purchase logs its purchase line, the defence and booster pages' as the hero window's: a
// defence item bought for gems and raised for gold, a booster bought for gems; the lines' prices are what
// the game record lost.
TEST(DesktopUpgradeWindowsTest, TheDefenceAndBoosterPurchasesLogTheirPurchaseLines) {
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    dir.Write("steps.txt", std::string("touch 568,320@40\n"
                                       "touch 290,565@200\n" // 357: the defence page
                                       "touch 253,217@+40\n" // item 297
                                       "touch 964,560@+20\n" // bought for gems
                                       "touch 796,560@+20\n" // 369: raised for gold
                                       "touch 20,43@+20\n"
                                       "touch 440,565@+40\n" // 338: the booster page
                                       "touch 253,217@+40\n" // booster 261
                                       "touch 880,560@+20\n" // bought for gems
                                       "end@+20\n"));
    const int64_t gems = desktop_test::SavedWord(dir, "xfileio_game.xpp", 8);
    const int64_t gold = desktop_test::SavedWord(dir, "xfileio_game.xpp", 16);
    fs::create_directories(dir.File("shots"));
    ASSERT_EQ(desktop_test::RunSession(dir, 900, "--seed 7 --script " + dir.File("steps.txt") + desktop_test::kSmallFrame),
              0)
        << "see " << dir.File("save/battlegame.log");
    const std::string log = desktop_test::Text(dir, "save/battlegame.log");
    static const std::regex line(R"(I purchase: id (\d+), page 0, gold -(\d+), gems -(\d+))");
    std::vector<int> ids;
    int64_t goldSpent = 0, gemsSpent = 0;
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it) {
        ids.push_back(std::stoi((*it)[1]));
        goldSpent += std::stoll((*it)[2]);
        gemsSpent += std::stoll((*it)[3]);
    }
    EXPECT_EQ(ids, (std::vector<int>{297, 297, 261}));
    EXPECT_GT(goldSpent, 0);
    EXPECT_GT(gemsSpent, 0);
    EXPECT_EQ(desktop_test::SavedWord(dir, "xfileio_game.xpp", 16), gold - goldSpent);
    EXPECT_EQ(desktop_test::SavedWord(dir, "xfileio_game.xpp", 8), gems - gemsSpent);
}
