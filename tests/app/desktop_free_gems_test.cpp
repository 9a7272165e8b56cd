// Videos watched in the desktop program over the demo player's save and the loopback server: the shop's
// free page from button 327, a gold video collected in the rewards window, and a booster video with its
// pop-up; with the ads closed early nothing is paid.
#include "support/DateKeys.h"
#include "DesktopProgram.h"

#include "platform/Image.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameMenuQuest.h"
#include "state/CXFileIOOptionsExt.h"
#include "tools/gameserver/LoopbackServer.h"
#include "ui/lobby/shop/CXGameUIShop_FreeGems.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using namespace free_gems;

namespace {

// Frames of the session (the title waits for its touch until frame 40).
const char* const c_szSession = "--touch 568,320@40 "  // title
                                "--touch 180,195@200 " // button 327: the free page
                                "--touch 237,397@260 " // the gold video
                                "--touch 568,480@360 " // collected
                                "--touch 897,397@420"; // the booster video

// The demo save with this day's and week's resets done, so that no login reward or quest window
// covers the lobby whatever the date.
void CopyDemoSave(const testing_support::TempDir& dir) {
    const fs::path demo = fs::path(testing_support::PackageDir()).parent_path() / "demo_save";
    fs::create_directories(dir.File("save"));
    for (const auto& f : fs::directory_iterator(demo))
        fs::copy_file(f.path(), fs::path(dir.File("save")) / f.path().filename(), fs::copy_options::overwrite_existing);
    auto bytes = dir.Read("save/xfileio_optionsext.xpp");
    ASSERT_EQ(bytes.size(), sizeof(CXFileIOOptionsExt));
    CXFileIOOptionsExt ext;
    std::memcpy(static_cast<void*>(&ext), bytes.data(), sizeof ext);
    testing_support::SetResetsDone(ext);
    std::ofstream(dir.File("save/xfileio_optionsext.xpp"), std::ios::binary)
        .write(reinterpret_cast<const char*>(&ext), sizeof ext);
}

struct XRun {
    int64_t gold = -1;
    std::unique_ptr<CXFileIOOptionsExt> ext;
    int daily4 = -1, weekly4 = -1; // the saved counts of daily and weekly quest 4 (videos watched)
};

XRun RunSession(const testing_support::TempDir& dir, const std::string& root, const std::string& ads) {
    CopyDemoSave(dir);
    fs::create_directories(dir.File("shots"));
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 GAME_SERVER_ROOT=" + root + " " + desktop_test::Program() +
                            " --package " + testing_support::PackageDir() + " --save " + dir.File("save") +
                            " --headless --wait-replies --frames 561 --screenshot-every 20 --screenshot-dir " + dir.File("shots") + " " +
                            c_szSession + " --ads " + ads + desktop_test::kSmallFrame + " > " + dir.File("out.txt") + " 2> " +
                            dir.File("err.txt");
    XRun run;
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "see " << dir.File("err.txt");
    if (const char* keep = std::getenv("GAME_TEST_SHOTS"))
    {
        fs::copy(dir.File("shots"), fs::path(keep) / ads.substr(0, ads.find(':')),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy(dir.File("save/battlegame.log"), fs::path(keep) / (ads.substr(0, ads.find(':')) + ".log"),
                 fs::copy_options::overwrite_existing);
    }
    const auto game = dir.Read("save/xfileio_game.xpp");
    if (game.size() == sizeof(CXFileIOGame)) {
        auto record = std::make_unique<CXFileIOGame>();
        std::memcpy(static_cast<void*>(record.get()), game.data(), sizeof(CXFileIOGame));
        run.gold = record->m_XGameIO.fGold;
    }
    const auto quests = dir.Read("save/xfileio_gamemenuquest.xpp");
    if (quests.size() == sizeof(CXFileIOGameMenuQuest)) {
        auto record = std::make_unique<CXFileIOGameMenuQuest>();
        std::memcpy(static_cast<void*>(record.get()), quests.data(), sizeof(CXFileIOGameMenuQuest));
        run.daily4 = record->m_XDaily[4].iCount;
        run.weekly4 = record->m_XWeekly[4].iCount;
    }
    const auto ext = dir.Read("save/xfileio_optionsext.xpp");
    if (ext.size() == sizeof(CXFileIOOptionsExt)) {
        run.ext = std::make_unique<CXFileIOOptionsExt>();
        std::memcpy(static_cast<void*>(run.ext.get()), ext.data(), sizeof(CXFileIOOptionsExt));
    }
    return run;
}

// A screenshot's pixel at a game point (y down), r + g + b; -1 when it cannot be read.
int Brightness(const testing_support::TempDir& dir, int frame, float x, float y) {
    char name[32];
    std::snprintf(name, sizeof name, "shots/frame_%06d.png", frame);
    const auto bytes = dir.Read(name);
    plat::Image image;
    if (bytes.empty() || !image.InitWithData(bytes.data(), bytes.size(), name) ||
        image.GetFormat() != plat::Image::Format::RGBA8888) {
        ADD_FAILURE() << "no screenshot " << name;
        return -1;
    }
    const int px = static_cast<int>(x * image.GetWidth() / 1136), py = static_cast<int>(y * image.GetHeight() / 640);
    const unsigned char* p = &image.GetData()[(static_cast<size_t>(py) * image.GetWidth() + px) * 4];
    return p[0] + p[1] + p[2];
}

} // namespace

TEST(DesktopFreeGemsTest, WatchedVideosPayOnceAndCancelledOnesNothing) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir www, watched, cancelled;
    const fs::path demoServer = fs::path(testing_support::PackageDir()).parent_path() / "server";
    fs::copy(demoServer, www.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // No server gift either: its window would take the taps.
    fs::remove(fs::path(www.Path()) / "ad/zezorararavirezivid/game_gift/demo-0001.txt");
    gameserver::LoopbackServer server(www.Path());
    ASSERT_TRUE(server.Ok());

    const XRun paid = RunSession(watched, server.Root(), "completed:60");
    ASSERT_NE(paid.ext, nullptr);
    EXPECT_NE(paid.ext->Word(OFS_GOLD_TIME), 0);
    EXPECT_EQ(paid.ext->Word(OFS_GOLD_COUNT), 1);
    EXPECT_EQ(paid.ext->Word(OFS_GOLD_FIRST), 1);
    EXPECT_NE(paid.ext->Word(OFS_BOOSTER_TIME), 0);

    // The page over the lobby, the rewards window dimming it, the booster pop-up over the page.
    const int page = Brightness(watched, 240, 237, 397), lobby = Brightness(watched, 180, 237, 397);
    EXPECT_NE(page, lobby);
    EXPECT_LT(Brightness(watched, 340, 1000, 600), Brightness(watched, 240, 1000, 600));
    EXPECT_NE(Brightness(watched, 500, 568, 185), Brightness(watched, 400, 568, 185));

    const XRun unpaid = RunSession(cancelled, server.Root(), "cancelled:60");
    ASSERT_NE(unpaid.ext, nullptr);
    EXPECT_EQ(unpaid.ext->Word(OFS_GOLD_TIME), 0);
    EXPECT_EQ(unpaid.ext->Word(OFS_GOLD_COUNT), 0);
    EXPECT_EQ(unpaid.ext->Word(OFS_BOOSTER_TIME), 0);
    // Both runs claimed the same login reward; only the watched one has the video's gold.
    EXPECT_EQ(paid.gold, unpaid.gold + 3000);
    // Each watched video counts for daily and weekly quest 4, saved with its credit.
    EXPECT_GE(paid.daily4, 1);
    EXPECT_GE(paid.weekly4, 1);
    EXPECT_EQ(unpaid.daily4, 0);
    EXPECT_EQ(unpaid.weekly4, 0);
}

TEST(DesktopFreeGemsTest, ABadAdsOptionExitsWithTwo) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    for (const char* bad : {"--ads", "--ads done:5", "--ads completed", "--ads completed:-1", "--ads cancelled:x"})
        EXPECT_EQ(WEXITSTATUS(desktop_test::RunGame(dir, bad)), 2) << bad;
}

// Each of the free page's WATCH captions answers a tap with no video offered (the desktop's default): the
// notice that no video is ready, or that the offer's allowance is not back yet. The captions lie under the
// offers' cards, outside the touch area the cards once had, and a tap there did nothing.
TEST(DesktopFreeGemsTest, EveryWatchCaptionSaysWhyNoVideoPlays) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("offer " + std::to_string(k));
        desktop_test::DemoPlayerOnline online;
        ASSERT_TRUE(online.server->Ok());
        const int x = 255 + 220 * k;
        ASSERT_EQ(online.RunFromLobby(560, "--touch 180,195@400 --touch " + std::to_string(x) + ",485@460" +
                                               desktop_test::kSmallFrame),
                  0);
        const auto bytes = online.dir.Read("save/battlegame.log");
        const std::string log(bytes.begin(), bytes.end());
        EXPECT_TRUE(log.find("\"No video is ready. Try again later.\"") != std::string::npos ||
                    log.find("\"Not yet: try again later.\"") != std::string::npos);
    }
}
