#include "NetFixture.h"

#include "net/CXGiftJournal.h"
#include "platform/FileUtils.h"
#include "platform/SaveFile.h"
#include "platform/SaveWriter.h"
#include "state/CXGameUISingletons.h"
#include "state/XGameUIGift.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using net_test::NetFixture;
using net_test::ServerFixture;

namespace {

// 500 gold and 7 gems, in the layout of a save text's first two lines.
const std::string kGift = "u1\n0, 0, 500, 7, 0, \n";

// How often each of the two amounts sits in the gift record.
int Stored(CXFileIO& io, int64_t amount) {
    const auto* slots = reinterpret_cast<const uint8_t*>(io.m_pXFileIOGameGift->m_pClass);
    int n = 0;
    for (int i = 0; i < CXGameUIScene::c_iGiftSlots; ++i) {
        XGameUIGift g;
        std::memcpy(static_cast<void*>(&g), slots + 96 * i, 96);
        if (g.bUsed && g.fAmount == amount) ++n;
    }
    return n;
}

class GiftTest : public ::testing::Test, public ServerFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Ok());
        SetUserID("u1");
    }
    std::string GiftFile() const { return ConfigFile("game_gift/u1.txt"); }
    void Fetch(float notice = 0) {
        XGameServerUpdate u = Update(0, 0, notice);
        net->OnSend(16, &u);
    }
    // Until the gift request and any delete it posted are answered.
    bool Settled() {
        return PumpUntil([&] { return State(16).bSend == 0 && State(147).bSend == 0; });
    }
};

class GiftRecorderTest : public ::testing::Test, public NetFixture {
protected:
    void SetUp() override {
        Record();
        SetUserID("u1");
    }
};

} // namespace

TEST_F(GiftTest, AStartUpFetchMergesOnceDeletesAtOnceAndTheFileGoes) {
    Put(GiftFile(), kGift);
    Fetch(1.0f);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(State(16).bRecv, 1);
    EXPECT_EQ(State(147).bRecv, 1);
    EXPECT_EQ(Stored(IO(), 500), 1);
    EXPECT_EQ(Stored(IO(), 7), 1);
    EXPECT_FALSE(std::filesystem::exists(GiftFile()));
    EXPECT_FALSE(std::filesystem::exists(CXGiftJournal::Path()));
    EXPECT_TRUE(CXGameUISingletons::ms_pSingleton->m_vGameUIGift.empty());
    // Saved: the record file holds them too.
    IO().m_pXFileIOGameGift->OnLoad();
    EXPECT_EQ(Stored(IO(), 500), 1);
    // A second fetch finds nothing and changes nothing.
    Fetch();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Stored(IO(), 500), 1);
}

TEST_F(GiftRecorderTest, NoticeWordAndTheGiftArrivedFlag) {
    // The start-up fetch's flag cancels the window's automatic opening; a window fetch opens it.
    struct Case {
        float notice;
        int windowOpen, openDelay;
    };
    const Case cases[] = {{1.0f, 0, 0}, {1.0f, 1, 0}, {0.0f, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        Scene().m_iGameServerGift = c.windowOpen;
        Scene().m_bGameServerGiftQuiet = Scene().m_iGameServerGiftOpenDelay = 0;
        State(147).bSend = 0;
        XGameServerUpdate u = Update(0, 0, c.notice);
        sent.clear();
        net->OnSend(16, &u);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(State(16).iValue, int(c.notice));
        Answer(sent[0].request, 200, kGift + std::to_string(c.windowOpen)); // a new text each time
        // The delete goes once the merge is on disk, frames later.
        ASSERT_TRUE(PumpUntil([&] { return sent.size() >= 2; }));
        EXPECT_EQ(State(16).iValue, 0);
        EXPECT_EQ(Scene().m_bGameServerGiftQuiet, 0);
        EXPECT_EQ(Scene().m_iGameServerGiftOpenDelay, c.openDelay);
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_TRUE(sent[1].immediate);
        EXPECT_NE(sent[1].request.url.find("game_gift/_Delete_File.php"), std::string::npos);
    }
    // A text without a token is neither applied nor deleted.
    State(147).bSend = 0;
    sent.clear();
    net->OnSend(16, nullptr);
    Answer(sent[0].request, 200, " ,\n");
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(State(16).bRecv, 0);
    EXPECT_EQ(State(16).bSend, 0);
}

TEST_F(GiftTest, FailedFetchesMergeNothingAndKeepTheFile) {
    Put(GiftFile(), kGift);
    for (const char* mode : {"404", "500", "empty", "cut"}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(server.Clear());
        ASSERT_TRUE(server.SetFault(ConfigPath("game_gift/u1.txt"), mode, 1000, 1));
        Fetch();
        ASSERT_TRUE(Settled());
        EXPECT_EQ(State(16).bRecv, 0);
        EXPECT_EQ(Stored(IO(), 500), 0);
        EXPECT_TRUE(std::filesystem::exists(GiftFile()));
        for (const auto& r : server.Requests())
            EXPECT_EQ(r.method, "GET");
    }
}

TEST_F(GiftTest, AFailedDeleteIsSentAgainWithoutASecondMerge) {
    Put(GiftFile(), kGift);
    ASSERT_TRUE(server.SetFault(ConfigPath("game_gift/_Delete_File.php"), "500", 1000, 1));
    Fetch();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Stored(IO(), 500), 1);
    EXPECT_TRUE(std::filesystem::exists(GiftFile()));
    EXPECT_TRUE(std::filesystem::exists(CXGiftJournal::Path()));
    Fetch();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Stored(IO(), 500), 1);
    EXPECT_FALSE(std::filesystem::exists(GiftFile()));
    EXPECT_FALSE(std::filesystem::exists(CXGiftJournal::Path()));
}

TEST_F(GiftTest, StartUpAndWindowFetchesTogetherMergeOnce) {
    Put(GiftFile(), kGift);
    Fetch(1.0f);
    Fetch(0.0f);
    ASSERT_TRUE(Settled());
    Fetch(0.0f); // after the reply, before the delete's: held back too, or finding nothing
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Stored(IO(), 500), 1);
    EXPECT_EQ(Stored(IO(), 7), 1);
}

TEST_F(GiftTest, TheDeleteWaitsForTheMergeOnDiskWhileFramesGoOn) {
    Put(GiftFile(), kGift);
    bool posted = true, journal = true;
    ASSERT_TRUE(WithTheDiskHeld([&] { Fetch(); }, IO().m_pXFileIOGame->m_strFileName + ".giftkept", [&] {
        posted = State(147).bSend != 0 || State(16).bRecv != 0;
        journal = std::filesystem::exists(CXGiftJournal::Path());
    }));
    EXPECT_FALSE(posted);
    EXPECT_FALSE(journal);
    EXPECT_EQ(Stored(IO(), 500), 0); // nothing merged before the journal is on disk
    ASSERT_TRUE(Settled());
    EXPECT_EQ(State(16).bRecv, 1);
    EXPECT_FALSE(std::filesystem::exists(GiftFile()));
    IO().m_pXFileIOGameGift->OnLoad();
    EXPECT_EQ(Stored(IO(), 500), 1);
}

// A gift fetched onto a save folder that is full or read-only cannot be kept: it is not taken, its
// file stays on the server, and once the disk takes writes again the next fetch merges it once.
TEST_F(GiftTest, AGiftOnAFullOrReadOnlyFolderStaysOwedUntilTheDiskTakesIt) {
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        Put(GiftFile(), kGift);
        plat::files::SaveWriter::Get().Wait();
        int before[2] = {};
        {
            CXFileIO fresh;
            fresh.OnLoadAll();
            before[0] = Stored(fresh, 500);
            before[1] = Stored(fresh, 7);
        }
        {
            testing_support::SmallDisk disk(save.Path(), readOnly ? 64 << 20 : 64 << 10, true);
            if (!disk.Ok()) {
                GTEST_SKIP() << "no right to mount a small filesystem here";
            }
            if (readOnly) {
                ASSERT_TRUE(disk.SetReadOnly(true));
            }
            Fetch();
            ASSERT_TRUE(Settled());
            EXPECT_EQ(State(16).bRecv, 0);
            EXPECT_TRUE(std::filesystem::exists(GiftFile()));
            {
                CXFileIO fresh;
                fresh.OnLoadAll();
                EXPECT_EQ(Stored(fresh, 500), before[0]);
            }
            ASSERT_TRUE(readOnly ? disk.SetReadOnly(false) : disk.Resize(64 << 20));
            for (int fetch = 0; fetch < 2; ++fetch) {
                Fetch();
                ASSERT_TRUE(Settled());
            }
            EXPECT_FALSE(std::filesystem::exists(GiftFile()));
            CXFileIO fresh;
            fresh.OnLoadAll();
            EXPECT_EQ(Stored(fresh, 500), before[0] + 1);
            EXPECT_EQ(Stored(fresh, 7), before[1] + 1);
        }
        // The next round starts from the records under the small filesystem.
        IO().OnLoadAll();
    }
}

TEST_F(GiftTest, ARestrictionFileRestrictsAnEmptyOneDoesNot) {
    Put(GameFile("restrictions/u1.txt"), "");
    net->OnSend(21, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return State(21).bSend == 0; }));
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_bGameRestrictions, 0);
    Put(GameFile("restrictions/u1.txt"), "x");
    net->OnSend(21, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return State(21).bSend == 0; }));
    EXPECT_EQ(State(21).bRecv, 1);
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_bGameRestrictions, 1);
    XGameServerUpdate score = Update(0, 0, 5);
    const size_t before = WaitLogged(2).size();
    net->OnPost(139, &score);
    net->OnSend(9, nullptr);
    const auto log = WaitLogged(before + 1);
    ASSERT_EQ(log.size(), before + 1);
    EXPECT_EQ(log.back().target, ConfigPath("game_params.txt"));
}

// A gift flow killed after each file write it makes, then a fresh start offline and online: the gift
// ends up in the records exactly once.
namespace {

int g_killAt = 0;
int g_writes = 0;
void KillAtWrite(const std::string&) {
    if (++g_writes == g_killAt) std::raise(SIGKILL);
}

// Runs body in a child process; its exit code, or -signal. The child's temporary folders go under tmp,
// which the parent removes: a killed child never removes its own.
template <class F> int InChild(const std::string& tmp, F&& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::filesystem::create_directories(tmp);
        setenv("TMPDIR", tmp.c_str(), 1);
        int code = 1;
        { code = body(); }
        std::_Exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace

TEST(GiftKillTest, KilledAfterEveryWriteTheGiftCountsOnce) {
    testing_support::TempDir www, saves;
    gameserver::LoopbackServer server(www.Path());
    ASSERT_TRUE(server.Ok());
    const std::string gift = www.File("ad/zezorararavirezivid/game_gift/u1.txt");
    for (int killAt = 1; killAt < 60; ++killAt) {
        SCOPED_TRACE(killAt);
        std::filesystem::remove_all(saves.File("run"));
        std::filesystem::create_directories(saves.File("run"));
        std::filesystem::create_directories(std::filesystem::path(gift).parent_path());
        std::ofstream(gift) << kGift;
        const auto setUp = [&](net_test::NetFixture& f) {
            plat::files::SetWritablePath(saves.File("run"));
            f.IO().OnLoadAll();
            f.SetUserID("u1");
            constants::SetSetting(constants::Setting::ServerRoot, server.Root());
        };
        const int flow = InChild(saves.File("tmp"), [&] {
            net_test::NetFixture f;
            setUp(f);
            g_writes = 0;
            g_killAt = killAt;
            plat::files::SetWriteObserver(&KillAtWrite);
            XGameServerUpdate u;
            f.net->OnSend(16, &u);
            f.PumpUntil([&] { return f.State(16).bSend == 0 && f.State(147).bSend == 0; });
            return 3; // the whole flow ran before the kill
        });
        const int fresh = InChild(saves.File("tmp"), [&] {
            net_test::NetFixture f;
            setUp(f);
            f.java.SetConnected(false);
            f.net->CheckGiftJournal();
            if (Stored(f.IO(), 500) > 1 || Stored(f.IO(), 7) != Stored(f.IO(), 500)) return 10;
            f.java.SetConnected(true);
            delete f.net;
            f.net = new CXNetwork();
            f.net->CheckGiftJournal();
            XGameServerUpdate u;
            f.net->OnSend(16, &u);
            f.PumpUntil([&] { return f.State(16).bSend == 0 && f.State(147).bSend == 0; });
            f.IO().m_pXFileIOGameGift->OnLoad();
            return Stored(f.IO(), 500) == 1 && Stored(f.IO(), 7) == 1 ? 0 : 11;
        });
        EXPECT_EQ(fresh, 0);
        EXPECT_FALSE(std::filesystem::exists(gift));
        if (flow == 3) {
            EXPECT_GE(killAt, 20); // kept records, journal, merge, gift record, journal
            break;
        }
        EXPECT_EQ(flow, -SIGKILL);
    }
}
