// A change saved as one group that could not land (its journal found no room, or a record after it) is held:
// memory and the writer keep it, and it lands whole with the next save that can, whatever asks for it; a kill
// at any write of the way leaves its records all old or all new.
#include "platform/FileUtils.h"
#include "platform/SaveFile.h"
#include "platform/SaveWriter.h"
#include "shell/CXApplication.h"
#include "state/CXFileIO.h"
#include "support/TestSupport.h"
#include "GroupKillSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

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

// The old state saved, then the held step: the gold and the gift book changed and saved in one gather whose
// journal finds a folder in its way. Returns the journal's path.
std::string SettleAgainstABlockedJournal(CXFileIO& io) {
    SaveOldState(io);
    const std::string journal = CXFileIO::GetGroupJournalPath();
    std::filesystem::create_directories(journal + "/in-the-way");
    CXSaveGather settle(&io, "stage clear");
    Gold(io) = kNewGold;
    io.m_pXFileIOGame->OnSave();
    Book(io).fRewardAmount = kNewAmount;
    io.m_pXFileIOGameGift->OnSave();
    return journal;
}

struct XHoldCase {
    const char* name;
    // What follows the held group once the disk takes writes again; the run then ends without a word, as
    // the system ends a process.
    std::function<void(CXFileIO&)> then;
};

// The held step changes the gold and the gift book and saves both in one gather, whose journal finds a folder
// in its way; after it nothing of the change is on disk. The way cleared, the run is killed after each file
// event of what follows: the next start sees all old or all new; run through, all new.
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
                const std::string journal = SettleAgainstABlockedJournal(io);
                plat::files::SaveWriter::Get().Wait();
                if (io.GetGroupState() != plat::files::SaveWriter::GroupState::Failed || GoldOnDisk(dir) != kOldGold ||
                    AmountOnDisk(dir) != kOldAmount)
                    code = 5;
                std::filesystem::remove_all(journal);
                g_events = 0;
                g_killAt = killAt;
                plat::files::SetWriteObserver(&KillAtEvent);
                c.then(io);
                plat::files::SaveWriter::Get().Wait();
                if (Gold(io) != kNewGold) code = 6; // the held change stays in memory
            }
            return code;
        });
        ranThrough = run == 3;
        if (!ranThrough) {
            ASSERT_EQ(run, -SIGKILL) << "5: the group was not held; 6: the change left memory";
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

TEST(SaveHoldTest, AHeldGroupLandsWholeWhateverSendsIt) {
    const XHoldCase cases[] = {
        {"the next gather's group", [](CXFileIO& io) {
             CXSaveGather settle(&io, "settled");
             io.m_pXFileIOOptions->GetClass()->fMusicVolume = 3;
             io.m_pXFileIOOptions->OnSave();
         }},
        {"a group of another record", [](CXFileIO& io) { io.OnSaveGroup({CXFileIO::SLOT_OPTIONS}); }},
        {"a group naming one of its records", [](CXFileIO& io) { io.OnSaveGroup({CXFileIO::SLOT_GAME}); }},
        {"a plain save of one of its records", [](CXFileIO& io) { io.m_pXFileIOGame->OnSave(); }},
        {"the frames' retry", [](CXFileIO&) {
             for (int frame = 0; frame < 200; ++frame) plat::files::SaveWriter::Get().OnFrame();
         }},
        // The system may end a process it sent to the background without a word.
        {"the background", [](CXFileIO&) { CXApplication().ApplicationDidEnterBackground(); }},
    };
    for (const XHoldCase& c : cases) RunHoldCase(c);
}

// A plain save of a record the held group does not have goes alone and leaves the held ones waiting.
TEST(SaveHoldTest, APlainSaveOfAnotherRecordLeavesTheHeldOnesWaiting) {
    testing_support::TempDir dir;
    plat::files::SetWritablePath(dir.Path());
    {
        CXFileIO io;
        SaveOldState(io);
        std::filesystem::create_directories(CXFileIO::GetGroupJournalPath() + "/in-the-way");
        {
            CXSaveGather settle(&io, "stage clear");
            Gold(io) = kNewGold;
            io.m_pXFileIOGame->OnSave();
        }
        plat::files::SaveWriter::Get().Wait();
        std::filesystem::remove_all(CXFileIO::GetGroupJournalPath());
        io.m_pXFileIOOptions->GetClass()->fMusicVolume = 3;
        io.m_pXFileIOOptions->OnSave();
        plat::files::SaveWriter::Get().Wait();
        EXPECT_EQ(io.GetGroupState(), plat::files::SaveWriter::GroupState::Failed) << "still held";
        CXFileIO fresh;
        fresh.OnLoadAll();
        EXPECT_EQ(fresh.m_pXFileIOOptions->GetClass()->fMusicVolume, 3);
        EXPECT_EQ(GoldOnDisk(dir), kOldGold);
    }
    plat::files::Reset();
}

// A plain save of one of its records asked while the group was still on its way goes as the group too, once
// the group's journal has failed: alone it would land the gold without the gift book's change, and the retry
// would put the group's older gold back. A load meanwhile reads what the writer holds.
TEST(SaveHoldTest, APlainSaveAskedBeforeTheGroupFailedGoesAsTheGroup) {
    using plat::files::SaveWriter;
    testing_support::TempDir dir;
    plat::files::SetWritablePath(dir.Path());
    {
        CXFileIO io;
        SaveOldState(io);
        std::filesystem::create_directories(CXFileIO::GetGroupJournalPath() + "/in-the-way");
        SaveWriter::Get().HoldForTest(true);
        {
            CXSaveGather settle(&io, "stage clear");
            Gold(io) = kNewGold;
            io.m_pXFileIOGame->OnSave();
            Book(io).fRewardAmount = kNewAmount;
            io.m_pXFileIOGameGift->OnSave();
        }
        Gold(io) = kNewGold + 1;
        io.m_pXFileIOGame->OnSave();
        SaveWriter::Get().HoldForTest(false);
        SaveWriter::Get().Wait();
        ASSERT_EQ(io.GetGroupState(), SaveWriter::GroupState::Failed);
        EXPECT_EQ(GoldOnDisk(dir), kOldGold) << "the gold landed without the gift book";
        EXPECT_EQ(AmountOnDisk(dir), kOldAmount);
        Gold(io) = 0;
        Book(io).fRewardAmount = 99;
        io.m_pXFileIOGame->OnLoad();
        io.m_pXFileIOGameGift->OnLoad();
        EXPECT_EQ(Gold(io), kNewGold + 1);
        EXPECT_EQ(Book(io).fRewardAmount, kNewAmount);
        std::filesystem::remove_all(CXFileIO::GetGroupJournalPath());
        for (int frame = 0; frame < 200; ++frame) SaveWriter::Get().OnFrame();
        SaveWriter::Get().Wait();
        EXPECT_NE(io.GetGroupState(), SaveWriter::GroupState::Failed);
        EXPECT_EQ(GoldOnDisk(dir), kNewGold + 1);
        EXPECT_EQ(AmountOnDisk(dir), kNewAmount);
    }
    plat::files::Reset();
}

// A held group whose retry lands its journal but not one of its record files (a folder in the place of the
// game record's temporary) is durable now and still held: a load reads its image, and the frames' retry writes
// the file once the way is clear, and the journal goes.
TEST(SaveHoldTest, ARetryWhoseJournalLandsButNotARecordStaysHeldAndDurable) {
    using plat::files::SaveWriter;
    testing_support::TempDir dir;
    plat::files::SetWritablePath(dir.Path());
    {
        CXFileIO io;
        const std::string journal = SettleAgainstABlockedJournal(io);
        SaveWriter::Get().Wait();
        ASSERT_EQ(io.GetGroupState(), SaveWriter::GroupState::Failed);
        std::filesystem::remove_all(journal);
        const std::string blocked = dir.File("xfileio_game.xpp.tmp");
        std::filesystem::create_directories(blocked + "/in-the-way");
        for (int frame = 0; frame < 200; ++frame) SaveWriter::Get().OnFrame();
        SaveWriter::Get().Wait();
        EXPECT_EQ(io.GetGroupState(), SaveWriter::GroupState::Durable) << "its journal is on disk";
        EXPECT_EQ(GoldOnDisk(dir), kOldGold);
        EXPECT_EQ(AmountOnDisk(dir), kNewAmount);
        Gold(io) = 0;
        io.m_pXFileIOGame->OnLoad();
        EXPECT_EQ(Gold(io), kNewGold);
        std::filesystem::remove_all(blocked);
        for (int frame = 0; frame < 400; ++frame) SaveWriter::Get().OnFrame();
        SaveWriter::Get().Wait();
        EXPECT_EQ(GoldOnDisk(dir), kNewGold);
        EXPECT_FALSE(std::filesystem::exists(journal));
    }
    plat::files::Reset();
}
