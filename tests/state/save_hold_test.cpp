// A change a step begins and a later step completes (a lost battle's reports, then its settlement): the
// records a holding gather took stay off the disk until the change is complete, then land as one group,
// whatever sends them; a kill at any write of the way leaves them all old or all new.
#include "platform/FileUtils.h"
#include "platform/SaveFile.h"
#include "platform/SaveWriter.h"
#include "state/CXFileIO.h"
#include "support/TestSupport.h"
#include "GroupKillSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace group_kill;

// A 64-bit word of a record file as it is on disk; -1 when the file is shorter.
int64_t OnDisk(const testing_support::TempDir& dir, const char* file, size_t at) {
    const std::vector<unsigned char> bytes = dir.Read(file);
    int64_t v = -1;
    if (bytes.size() >= at + sizeof v) std::memcpy(&v, bytes.data() + at, sizeof v);
    return v;
}
int64_t GoldOnDisk(const testing_support::TempDir& dir) { return OnDisk(dir, "xfileio_game.xpp", 16); }
int64_t AmountOnDisk(const testing_support::TempDir& dir) { return OnDisk(dir, "xfileio_gamegift.xpp", 4816); }


struct XHoldCase {
    const char* name;
    // What follows the held step; the records go as the io does.
    std::function<void(CXFileIO&)> then;
};

// The held step changes the gold and the gift book and saves both in a holding gather; after it nothing of
// the change is on disk. Killed after each file event of what follows, the next start sees all old or all
// new; run through, all new, and a start after a run with no kill sees it so too.
void RunHoldCase(const XHoldCase& c) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    bool ranThrough = false;
    for (int killAt = 1; killAt < 12 && !ranThrough; ++killAt) {
        SCOPED_TRACE(killAt);
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        const int run = InChild([&] {
            plat::files::SetWritablePath(dir.Path());
            int code = 3;
            {
                CXFileIO io;
                SaveOldState(io);
                {
                    CXSaveGather held(&io, "held", CXSaveGather::Close::Hold);
                    Gold(io) = kNewGold;
                    io.m_pXFileIOGame->OnSave();
                    Book(io).fRewardAmount = kNewAmount;
                    io.m_pXFileIOGameGift->OnSave();
                }
                plat::files::SaveWriter::Get().Wait();
                if (!io.HasHeldGroup() || GoldOnDisk(dir) != kOldGold || AmountOnDisk(dir) != kOldAmount) code = 5;
                g_events = 0;
                g_killAt = killAt;
                plat::files::SetWriteObserver(&KillAtEvent);
                c.then(io);
                if (Gold(io) != kNewGold) code = 6; // the held change stays in memory, read or not
            }
            return code;
        });
        ranThrough = run == 3;
        if (!ranThrough) {
            ASSERT_EQ(run, -SIGKILL) << "5: the held change reached the disk early; 6: it left memory";
        }
        const int state = FreshStartState(dir.Path());
        EXPECT_NE(state, 2) << "mixed";
        if (ranThrough) {
            EXPECT_EQ(state, 1);
        }
    }
    EXPECT_TRUE(ranThrough);
    plat::files::Reset();
}

} // namespace

TEST(SaveHoldTest, HeldRecordsLandAsOneGroupWhateverSendsThem) {
    const XHoldCase cases[] = {
        {"the next gather's group", [](CXFileIO& io) {
             CXSaveGather settle(&io, "settled");
             io.m_pXFileIOOptions->GetClass()->fMusicVolume = 3;
             io.m_pXFileIOOptions->OnSave();
         }},
        {"a group of another record", [](CXFileIO& io) { io.OnSaveGroup({CXFileIO::SLOT_OPTIONS}); }},
        {"a plain save of a held record", [](CXFileIO& io) { io.m_pXFileIOGame->OnSave(); }},
        {"a read of a held record", [](CXFileIO& io) { io.m_pXFileIOGame->OnLoad(); }},
        {"the release", [](CXFileIO& io) { io.ReleaseHeldGroup(); }},
        {"the records going", [](CXFileIO&) {}},
    };
    for (const XHoldCase& c : cases) RunHoldCase(c);
}

// A plain save of a record that was not held goes alone and leaves the held ones waiting.
TEST(SaveHoldTest, APlainSaveOfAnotherRecordLeavesTheHeldOnesWaiting) {
    testing_support::TempDir dir;
    plat::files::SetWritablePath(dir.Path());
    {
        CXFileIO io;
        io.OnLoadAll();
        Gold(io) = kOldGold;
        io.m_pXFileIOGame->OnSave();
        plat::files::SaveWriter::Get().Wait();
        {
            CXSaveGather held(&io, "held", CXSaveGather::Close::Hold);
            Gold(io) = kNewGold;
            io.m_pXFileIOGame->OnSave();
        }
        io.m_pXFileIOOptions->GetClass()->fMusicVolume = 3;
        io.m_pXFileIOOptions->OnSave();
        plat::files::SaveWriter::Get().Wait();
        EXPECT_TRUE(io.HasHeldGroup());
        EXPECT_EQ(GoldOnDisk(dir), kOldGold);
        EXPECT_FALSE(std::filesystem::exists(dir.File("xfileio_groupjournal.xpp")));
    }
    plat::files::SaveWriter::Get().Wait();
    EXPECT_EQ(GoldOnDisk(dir), kNewGold) << "sent as the records went";
    plat::files::Reset();
}
