// The desktop program headless against the loopback server: the settings window from its menu button, an
// upload from one save folder (the guide gift stored once) and its restore into a second save folder.
#include "app/DesktopProgram.h"
#include "platform/FileUtils.h"
#include "platform/SaveWriter.h"
#include "state/CXFileIO.h"
#include "tools/gameserver/LoopbackServer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The lobby's first steps in both runs: the title, the daily calendar's claim, its reward collected,
// the calendar closed, then the settings button.
constexpr const char* c_szToSettings = "--touch 568,320@40 --touch 70,290@200 --touch 568,480@240 "
                                       "--touch 568,320@280 --touch 70,290@320 ";

int RunGame(const testing_support::TempDir& dir, const std::string& save, const std::string& shots,
        const gameserver::LoopbackServer& server, int frames, const std::string& script) {
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 GAME_SERVER_ROOT=" + server.Root() + " " +
                            desktop_test::Program() + " --package " + testing_support::PackageDir() + " --save " +
                            dir.File(save) + " --headless --wait-replies --frames " + std::to_string(frames) +
                            " --screenshot-every 20 --screenshot-dir " + dir.File(shots) + " " + script + desktop_test::kSmallFrame + " > " +
                            dir.File(save + ".out") + " 2> " + dir.File(save + ".err");
    return std::system(cmd.c_str());
}

void CopyDemoSave(const testing_support::TempDir& dir, const std::string& save) {
    const fs::path demo = fs::path(testing_support::PackageDir()).parent_path() / "demo_save";
    fs::create_directories(dir.File(save));
    for (const auto& f : fs::directory_iterator(demo)) fs::copy_file(f.path(), fs::path(dir.File(save)) / f.path().filename());
}

// The records of a save folder, read (or changed and written) as the game does.
template <class F> void WithRecords(const std::string& folder, F&& f) {
    plat::files::SetWritablePath(folder);
    {
        CXFileIO io;
        io.OnLoadAll();
        f(io);
        plat::files::SaveWriter::Get().Wait();
    }
    plat::files::Reset();
}

} // namespace

TEST(DesktopCloudTest, AnUploadFromOneSaveIsRestoredIntoAnother) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir, www;
    const fs::path demoServer = fs::path(testing_support::PackageDir()).parent_path() / "server";
    fs::copy(demoServer, www.Path(), fs::copy_options::recursive);
    gameserver::LoopbackServer server(www.Path());
    ASSERT_TRUE(server.Ok());
    const std::string uploaded = www.File("gameserver/zezorararavirezivid/upload/cloud-a.txt");

    // First device: the guide badge at 2, a distinct amount of gold and its own game id.
    CopyDemoSave(dir, "save1");
    WithRecords(dir.File("save1"), [](CXFileIO& io) {
        io.m_pXFileIOOptionsExt->m_pClass->Word(448) = 2;
        io.m_pXFileIOGame->m_pClass->m_XGameIO.fGold = 4321000;
        std::strcpy(io.m_pXFileIODeviceID->m_pClass->strUserID, "cloud-a");
        io.OnSaveAll();
    });
    fs::create_directories(dir.File("shots1"));
    ASSERT_EQ(RunGame(dir, "save1", "shots1", server, 520,
                  std::string(c_szToSettings) + "--touch 710,300@380 --touch 568,550@420"), 0)
        << "see " << dir.File("save1.err");
    EXPECT_TRUE(fs::exists(dir.File("shots1/frame_000360.png"))) << "the settings window";
    EXPECT_TRUE(fs::exists(dir.File("shots1/frame_000480.png"))) << "the success pop-up";
    ASSERT_TRUE(fs::exists(uploaded));
    int64_t gold = 0;
    WithRecords(dir.File("save1"), [&](CXFileIO& io) {
        EXPECT_EQ(io.m_pXFileIOOptionsExt->m_pClass->Word(448), 4);
        int guide = 0;
        for (const XGameGiftSlot& s : io.m_pXFileIOGameGift->m_pClass->m_XSlots)
            guide += s.bUsed && s.iCurrency == 0 && s.fAmount == 100 && s.iSource == 4;
        EXPECT_EQ(guide, 1);
        gold = io.m_pXFileIOGame->m_pClass->m_XGameIO.fGold;
    });

    // Second device: another id, the first one's id in the restore field (as the box stores it).
    CopyDemoSave(dir, "save2");
    WithRecords(dir.File("save2"), [](CXFileIO& io) {
        std::strcpy(io.m_pXFileIODeviceID->m_pClass->strUserID, "cloud-b");
        std::strcpy(reinterpret_cast<char*>(io.m_pXFileIODeviceID->m_pClass) + 400, "cloud-a");
        io.OnSaveAll();
    });
    fs::create_directories(dir.File("shots2"));
    ASSERT_EQ(RunGame(dir, "save2", "shots2", server, 700,
                  std::string(c_szToSettings) + "--touch 940,300@380 --touch 568,477@440 --touch 568,420@520"), 0)
        << "see " << dir.File("save2.err");
    EXPECT_TRUE(fs::exists(dir.File("shots2/frame_000420.png"))) << "the download window";
    EXPECT_FALSE(fs::exists(uploaded)) << "the server copy goes with the restore";
    EXPECT_TRUE(fs::exists(dir.File("shots2/frame_000700.png"))) << "the rebuilt lobby";
    WithRecords(dir.File("save2"), [&](CXFileIO& io) {
        EXPECT_EQ(io.m_pXFileIOGame->m_pClass->m_XGameIO.fGold, gold);
        EXPECT_EQ(io.m_pXFileIOOptionsExt->m_pClass->Word(448), 4);
    });
}
