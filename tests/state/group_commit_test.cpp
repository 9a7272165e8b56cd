// Records saved as one change: a kill at any write leaves them all old or all new after the next start.
#include "platform/FileUtils.h"
#include "platform/FrameQueue.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "platform/SaveWriter.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameExt.h"
#include "support/TestSupport.h"
#include "GroupKillSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testing_support::TempDir;
using namespace group_kill;

namespace {

// Once the writer has ended everything queued: whether the last group reached the disk.
bool WaitedGroup(const CXFileIO& io) {
    plat::files::SaveWriter::Get().WaitIdle();
    return io.GetGroupState() != plat::files::SaveWriter::GroupState::Failed;
}

// The collect of a pending reward: gold up and the pending reward cleared, as one group.
void CommitNewState(CXFileIO& io) {
    Gold(io) += kNewGold - kOldGold;
    Book(io).bRewardOpen = 0;
    Book(io).fRewardAmount = kNewAmount;
    io.OnSaveGroup({CXFileIO::SLOT_GAME, CXFileIO::SLOT_GAMEGIFT});
}

// Runs the group in a child killed after its n-th write, rename or removal; 3 when it ran to its end.
int RunKilledAt(const std::string& dir, int killAt) {
    return InChild([&] {
        plat::files::SetWritablePath(dir);
        CXFileIO io;
        SaveOldState(io);
        g_events = 0;
        g_killAt = killAt;
        plat::files::SetWriteObserver(&KillAtEvent);
        CommitNewState(io);
        return WaitedGroup(io) ? 3 : 4;
    });
}


class GroupCommitTest : public ::testing::Test {
protected:
    ~GroupCommitTest() override { plat::files::Reset(); }
    std::string Journal() const { return m_dir.File("xfileio_groupjournal.xpp"); }
    std::vector<unsigned char> Bytes(const char* name) const { return m_dir.Read(name); }
    TempDir m_dir;
};

} // namespace

TEST_F(GroupCommitTest, KilledAfterTheJournalEachRecordOrTheRemovalAFreshStartSeesAllNew) {
    // Events: 1 the journal, 2 the game record, 3 the gift record, 4 the journal's removal.
    for (int killAt = 1; killAt <= 5; ++killAt) {
        SCOPED_TRACE(killAt);
        std::filesystem::remove_all(m_dir.Path());
        std::filesystem::create_directories(m_dir.Path());
        const int run = RunKilledAt(m_dir.Path(), killAt);
        if (killAt == 5) {
            EXPECT_EQ(run, 3);
        } else {
            EXPECT_EQ(run, -SIGKILL);
        }
        EXPECT_EQ(std::filesystem::exists(Journal()), killAt <= 3);
        EXPECT_EQ(FreshStartState(m_dir.Path()), 1);
        EXPECT_FALSE(std::filesystem::exists(Journal())); // replayed and removed
    }
}

TEST_F(GroupCommitTest, AJournalWriteCutShortLeavesNoTemporaryAfterTheNextStart) {
    ASSERT_EQ(RunKilledAt(m_dir.Path(), 5), 3); // the group done: the records hold the new state
    // What a kill in the middle of the journal's write leaves: part of its temporary.
    m_dir.Write("xfileio_groupjournal.xpp.tmp", std::string(4096, 'J'));
    const auto game = Bytes("xfileio_game.xpp");
    plat::LogCapture log;
    EXPECT_EQ(FreshStartState(m_dir.Path()), 1);
    EXPECT_FALSE(std::filesystem::exists(Journal() + ".tmp"));
    EXPECT_FALSE(std::filesystem::exists(Journal()));
    EXPECT_EQ(log.Count("journal write that did not finish"), 1);
    EXPECT_EQ(Bytes("xfileio_game.xpp"), game);
}

TEST_F(GroupCommitTest, TheRecordsGoOnlyOnceTheirQueuedSavesAreOnDisk) {
    plat::files::SetWritablePath(m_dir.Path());
    for (int64_t gold = 1; gold <= 20; ++gold) {
        std::vector<unsigned char> image(sizeof(CXFileIOGame));
        {
            CXFileIO io;
            io.OnLoadAll();
            Gold(io) = gold;
            io.m_pXFileIOGame->OnSave();
            std::memcpy(image.data(), static_cast<const void*>(io.m_pXFileIOGame->m_pClass), image.size());
        }
        // Read straight from the disk, not through the writer's queue.
        ASSERT_EQ(Bytes("xfileio_game.xpp"), image) << gold;
    }
}

TEST_F(GroupCommitTest, ReplayingTwiceEqualsOnce) {
    ASSERT_EQ(RunKilledAt(m_dir.Path(), 2), -SIGKILL); // the journal and the game record, not the gift
    const std::vector<unsigned char> journal = Bytes("xfileio_groupjournal.xpp");
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(FreshStartState(m_dir.Path()), 1);
    const auto game = Bytes("xfileio_game.xpp"), gift = Bytes("xfileio_gamegift.xpp");
    m_dir.Write("xfileio_groupjournal.xpp", std::string(journal.begin(), journal.end()));
    {
        CXFileIO again;
        EXPECT_FALSE(std::filesystem::exists(Journal()));
    }
    EXPECT_EQ(Bytes("xfileio_game.xpp"), game);
    EXPECT_EQ(Bytes("xfileio_gamegift.xpp"), gift);
}

TEST_F(GroupCommitTest, ADamagedJournalIsDroppedAndTheRecordsStay) {
    const struct {
        const char* what;
        void (*damage)(std::vector<unsigned char>&);
    } kCases[] = {
        {"an image byte flipped", [](std::vector<unsigned char>& j) { j[j.size() / 2] ^= 0x40; }},
        {"cut short", [](std::vector<unsigned char>& j) { j.resize(j.size() - 100); }},
        {"a foreign header", [](std::vector<unsigned char>& j) { j[0] = 'Z'; }},
        {"empty", [](std::vector<unsigned char>& j) { j.clear(); }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(m_dir.Path());
        std::filesystem::create_directories(m_dir.Path());
        // Killed right after the journal: the records on disk are still the old ones.
        ASSERT_EQ(RunKilledAt(m_dir.Path(), 1), -SIGKILL);
        std::vector<unsigned char> journal = Bytes("xfileio_groupjournal.xpp");
        c.damage(journal);
        m_dir.Write("xfileio_groupjournal.xpp", std::string(journal.begin(), journal.end()));
        EXPECT_EQ(FreshStartState(m_dir.Path()), 0);
        EXPECT_FALSE(std::filesystem::exists(Journal()));
    }
}

TEST_F(GroupCommitTest, AJournalThatCannotBeWrittenChangesNoFileAndItsRecordsGoTogetherLater) {
    plat::files::SetWritablePath(m_dir.Path());
    CXFileIO io;
    SaveOldState(io);
    const auto game = Bytes("xfileio_game.xpp"), gift = Bytes("xfileio_gamegift.xpp");
    // A folder where the journal goes: it cannot be renamed over, whoever runs the test.
    std::filesystem::create_directories(Journal() + "/in-the-way");
    {
        plat::LogCapture log;
        CommitNewState(io); // queued: the caller goes on
        EXPECT_FALSE(WaitedGroup(io));
        EXPECT_EQ(io.GetGroupState(), plat::files::SaveWriter::GroupState::Failed);
        EXPECT_FALSE(plat::files::SaveWriter::Get().Wait());
        EXPECT_EQ(log.Count("no record changed"), 1);
    }
    EXPECT_EQ(Bytes("xfileio_game.xpp"), game);
    EXPECT_EQ(Bytes("xfileio_gamegift.xpp"), gift);

    // The change stays in memory. A plain save of the game record alone would land the grant without
    // its mark: it goes as the failed group again, with the gift record's image of that group.
    std::filesystem::remove_all(Journal());
    {
        plat::LogCapture log;
        io.m_pXFileIOGame->OnSave();
        ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
        EXPECT_EQ(log.Count("goes with the records of a group"), 1);
        CXFileIO fresh;
        fresh.OnLoadAll();
        EXPECT_EQ(Gold(fresh), kNewGold);
        EXPECT_EQ(Book(fresh).fRewardAmount, kNewAmount);
    }
    // The next group, of the options only, takes both records along.
    io.OnSaveGroup({CXFileIO::SLOT_OPTIONS});
    ASSERT_TRUE(WaitedGroup(io));
    plat::files::SaveWriter::Get().Wait();
    EXPECT_EQ(io.GetGroupState(), plat::files::SaveWriter::GroupState::Written);
    CXFileIO fresh;
    fresh.OnLoadAll();
    EXPECT_EQ(Gold(fresh), kNewGold);
    EXPECT_EQ(Book(fresh).fRewardAmount, kNewAmount);
}

TEST_F(GroupCommitTest, TheCallerGoesOnWhileTheWriterIsBusyAndALoadSeesTheGroupsImages) {
    plat::files::SetWritablePath(m_dir.Path());
    CXFileIO io;
    SaveOldState(io);
    plat::files::SaveWriter::Get().HoldForTest(true);
    CommitNewState(io);
    EXPECT_EQ(io.GetGroupState(), plat::files::SaveWriter::GroupState::Waiting);
    EXPECT_FALSE(std::filesystem::exists(Journal()));
    // A plain save of the game asked now lands after the group, not in the place of an earlier one.
    Gold(io) = 7;
    io.m_pXFileIOGame->OnSave();
    // A load meanwhile reads what the files are about to hold.
    Gold(io) = 0;
    Book(io).fRewardAmount = 99;
    io.m_pXFileIOGame->OnLoad();
    io.m_pXFileIOGameGift->OnLoad();
    EXPECT_EQ(Gold(io), 7);
    EXPECT_EQ(Book(io).fRewardAmount, kNewAmount);
    plat::files::SaveWriter::Get().HoldForTest(false);
    ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
    EXPECT_EQ(io.GetGroupState(), plat::files::SaveWriter::GroupState::Written);
    EXPECT_FALSE(std::filesystem::exists(Journal()));
    CXFileIO fresh;
    fresh.OnLoadAll();
    EXPECT_EQ(Gold(fresh), 7);
    EXPECT_EQ(Book(fresh).fRewardAmount, kNewAmount);
}

TEST_F(GroupCommitTest, AGroupAfterPlainSavesKeepsItsOwnBytes) {
    // A plain save queued before the group must not land after it.
    plat::files::SetWritablePath(m_dir.Path());
    CXFileIO io;
    SaveOldState(io);
    Gold(io) = 1;
    io.m_pXFileIOGame->OnSave();
    Gold(io) = kOldGold;
    CommitNewState(io);
    plat::files::SaveWriter::Get().Wait();
    CXFileIO fresh;
    fresh.OnLoadAll();
    EXPECT_EQ(Gold(fresh), kNewGold);
    EXPECT_EQ(Book(fresh).bRewardOpen, 0);
}

// A group copies into the journal only the extension's blocks its tables handed out, over the image the
// journal buffer holds of it: the one the writer read from the file at the load for the first group, the
// last group's after. Whatever the groups take along, in whichever order, and after a whole write (a load
// again), the file the journal leaves holds the record as memory does, and so does the journal itself.
TEST_F(GroupCommitTest, EachGroupLeavesTheExtensionAsMemoryHoldsIt) {
    plat::files::SetWritablePath(m_dir.Path());
    {
        CXFileIO io;
        io.OnLoadAll();
        io.m_pXFileIOGameExt->GetClass()->m_XUnits[2][5].fUnitLV = 41;
        io.m_pXFileIOGameExt->OnSave();
        plat::files::SaveWriter::Get().Wait();
    }
    CXFileIO io;
    io.OnLoadAll();
    plat::files::SaveWriter::Get().Wait(); // the file read for the first group
    CXFileIOGameExt& ext = *io.m_pXFileIOGameExt->GetClass();
    const auto* image = reinterpret_cast<const unsigned char*>(&ext);
    const struct {
        const char* name;
        std::vector<int32_t> slots;
        bool loadFirst; // the record read whole again from its file before the change
    } steps[] = {
        {"first after the load", {CXFileIO::SLOT_GAMEEXT, CXFileIO::SLOT_GAME}, false},
        {"again", {CXFileIO::SLOT_GAME, CXFileIO::SLOT_GAMEEXT}, false},
        {"after a group without it", {CXFileIO::SLOT_GAMEEXT}, false},
        {"after a load", {CXFileIO::SLOT_GAMEGIFT, CXFileIO::SLOT_GAMEEXT}, true},
    };
    int64_t level = 100;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.name == std::string("after a group without it")) {
            io.OnSaveGroup({CXFileIO::SLOT_GAME, CXFileIO::SLOT_GAMEGIFT});
            plat::files::SaveWriter::Get().Wait();
        }
        if (step.loadFirst) {
            // A whole write that brings a change where no table handed anything out (a copy put back).
            std::vector<unsigned char> file = Bytes("xfileio_gameext.xpp");
            ASSERT_EQ(file.size(), sizeof ext);
            file[4096 * 1500 + 7] ^= 0x5a;
            m_dir.Write("xfileio_gameext.xpp", std::string(file.begin(), file.end()));
            io.m_pXFileIOGameExt->OnLoad();
        }
        ext.m_XUnits[7][1000].fUnitLV = ++level;
        ext.m_XBattleSlot[3][9].iType = static_cast<int32_t>(level);
        plat::files::SaveWriter::Get().HoldForTest(true);
        io.OnSaveGroup(step.slots);
        // The journal as queued: the record whole in it, before any file is written.
        std::vector<unsigned char> queued;
        ASSERT_TRUE(plat::files::SaveWriter::Get().Latest(m_dir.File("xfileio_gameext.xpp"), queued));
        plat::files::SaveWriter::Get().HoldForTest(false);
        EXPECT_TRUE(queued.size() == sizeof ext && std::memcmp(queued.data(), image, sizeof ext) == 0);
        ASSERT_TRUE(WaitedGroup(io));
        const std::vector<unsigned char> file = Bytes("xfileio_gameext.xpp");
        ASSERT_EQ(file.size(), sizeof ext);
        EXPECT_EQ(std::memcmp(file.data(), image, sizeof ext), 0);
    }
    EXPECT_EQ(ext.m_XUnits[2][5].fUnitLV, 41) << "the value saved before the load";
}

// A failed group whose change leaves memory (a refused restore) is given up: a copy of it that a plain
// save queued meanwhile is dropped before it writes or is read, nothing of it lands once the disk is
// back, and a later plain save goes alone. A copy that has landed already is answered instead.
TEST_F(GroupCommitTest, AGivenUpGroupNeverLandsLaterUnlessACopyAlreadyDid) {
    using plat::files::SaveWriter;
    plat::files::SetWritablePath(m_dir.Path());
    CXFileIO io;
    SaveOldState(io);
    const auto game = Bytes("xfileio_game.xpp"), gift = Bytes("xfileio_gamegift.xpp");
    auto failGroup = [&] {
        std::filesystem::create_directories(Journal() + "/in-the-way");
        CommitNewState(io);
        EXPECT_FALSE(WaitedGroup(io));
        SaveWriter::Get().Wait();
        return io.GetGroupID();
    };

    // A copy still waiting is dropped, and a load no longer sees its images.
    const uint64_t waiting = failGroup();
    SaveWriter::Get().HoldForTest(true);
    io.m_pXFileIOGame->OnSave(); // queued as the failed group again
    std::vector<unsigned char> pending;
    EXPECT_TRUE(SaveWriter::Get().Latest(m_dir.File("xfileio_gamegift.xpp"), pending));
    std::filesystem::remove_all(Journal()); // the disk is back: only the drop keeps the copy off it
    EXPECT_EQ(SaveWriter::Get().DropGroup(waiting), 0u);
    EXPECT_FALSE(SaveWriter::Get().Latest(m_dir.File("xfileio_gamegift.xpp"), pending));
    SaveWriter::Get().HoldForTest(false);
    SaveWriter::Get().Wait();
    EXPECT_EQ(Bytes("xfileio_game.xpp"), game);
    EXPECT_EQ(Bytes("xfileio_gamegift.xpp"), gift);
    EXPECT_FALSE(std::filesystem::exists(Journal()));
    {
        // The memory is old again; its plain save goes alone.
        plat::LogCapture log;
        io.OnLoadAll();
        io.m_pXFileIOGame->OnSave();
        ASSERT_TRUE(SaveWriter::Get().Wait());
        EXPECT_EQ(log.Count("goes with the records of a group"), 0);
        EXPECT_EQ(Bytes("xfileio_gamegift.xpp"), gift);
        EXPECT_EQ(Gold(io), kOldGold);
    }

    // A held group with no copy, or whose copy failed too, is simply dropped.
    const uint64_t failedTwice = failGroup();
    io.m_pXFileIOGame->OnSave(); // the copy fails on the same folder
    SaveWriter::Get().Wait();
    EXPECT_EQ(SaveWriter::Get().DropGroup(failedTwice), 0u);
    std::filesystem::remove_all(Journal());
    io.OnLoadAll();
    io.m_pXFileIOGame->OnSave();
    ASSERT_TRUE(SaveWriter::Get().Wait());
    EXPECT_EQ(Bytes("xfileio_gamegift.xpp"), gift);

    // A copy that reached the disk before the drop is answered: the change has landed whole.
    const uint64_t landed = failGroup();
    std::filesystem::remove_all(Journal());
    io.m_pXFileIOGame->OnSave();
    ASSERT_TRUE(SaveWriter::Get().Wait());
    const uint64_t copy = SaveWriter::Get().DropGroup(landed);
    ASSERT_NE(copy, 0u);
    EXPECT_EQ(SaveWriter::Get().GetGroupState(copy), SaveWriter::GroupState::Written);
    CXFileIO fresh;
    fresh.OnLoadAll();
    EXPECT_EQ(Gold(fresh), kNewGold);
    EXPECT_EQ(Book(fresh).fRewardAmount, kNewAmount);
}

// A group that cannot land on a full or read-only folder is written again on the frames' schedule while
// the game goes on, and lands once the disk has room or is writable again; its retries are no failures
// of the saves a mark reports.
TEST_F(GroupCommitTest, AFailedGroupIsWrittenAgainOnTheFramesUntilTheDiskTakesIt) {
    using plat::files::SaveWriter;
    using State = SaveWriter::GroupState;
    // The two records take about 650 KB, and the group's journal as much again.
    constexpr size_t kRecords = 1u << 20, kRoomy = 4u << 20;
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        const std::string folder = m_dir.File(readOnly ? "ro" : "full");
        testing_support::SmallDisk disk(folder, readOnly ? kRoomy : kRecords);
        if (!disk.Ok()) {
            GTEST_SKIP() << "no right to mount a small filesystem here";
        }
        plat::files::SetWritablePath(folder);
        plat::FrameQueue::Get().Pump(); // the game's thread: the group's frame hook goes on it
        {
            CXFileIO io;
            SaveOldState(io);
            const auto game = m_dir.Read(std::string(readOnly ? "ro" : "full") + "/xfileio_game.xpp");
            if (readOnly) {
                ASSERT_TRUE(disk.SetReadOnly(true));
            }
            {
                plat::LogCapture log;
                CommitNewState(io);
                EXPECT_FALSE(WaitedGroup(io));
                const uint64_t failed = io.GetGroupID();
                // Tried again from the 120th frame on, and it fails again: still owed, nothing changed.
                for (int frame = 0; frame < 130; ++frame) {
                    plat::FrameQueue::Get().Pump();
                    SaveWriter::Get().WaitIdle();
                }
                EXPECT_EQ(log.Count("is written again"), 1);
                EXPECT_EQ(SaveWriter::Get().GetGroupState(failed), State::Failed);
                EXPECT_EQ(m_dir.Read(std::string(readOnly ? "ro" : "full") + "/xfileio_game.xpp"), game);
                SaveWriter::Get().Wait(); // the group's own failure, reported once
                const uint64_t failedMark = SaveWriter::Get().Mark();
                SaveWriter::Get().WaitIdle();
                EXPECT_EQ(SaveWriter::Get().GetGroupState(failedMark), State::Failed);

                // Room again: the next attempt, twice as late, lands it; a mark after it is clean.
                ASSERT_TRUE(readOnly ? disk.SetReadOnly(false) : disk.Resize(kRoomy));
                int frames = 0;
                while (SaveWriter::Get().GetGroupState(failed) == State::Failed && frames < 1000) {
                    plat::FrameQueue::Get().Pump();
                    SaveWriter::Get().WaitIdle();
                    ++frames;
                }
                EXPECT_EQ(frames, 240 - 10);
                EXPECT_NE(SaveWriter::Get().GetGroupState(failed), State::Failed);
                EXPECT_EQ(log.Count("is written now"), 1);
                const uint64_t mark = SaveWriter::Get().Mark();
                SaveWriter::Get().WaitIdle();
                EXPECT_EQ(SaveWriter::Get().GetGroupState(mark), State::Written);
            }
            EXPECT_FALSE(std::filesystem::exists(folder + "/xfileio_groupjournal.xpp"));
        }
        EXPECT_EQ(FreshStartState(folder), 1);
        plat::FrameQueue::Get().Reset();
    }
}

namespace {

// A keeper whose change the groups name: it answers what it holds and takes, or refuses, what landed.
struct XNoteKeeper : plat::files::SaveWriter::GroupNotes {
    std::vector<std::string> pending;
    bool takes = true;
    std::vector<std::vector<std::string>> told;
    std::vector<std::string> PendingNotes() override { return pending; }
    bool NotesLanded(const std::vector<std::string>& notes) override {
        told.push_back(notes);
        return takes;
    }
};

} // namespace

// A group names its keeper's notes in its journal, and the keeper hears they landed once the records are
// down and before the journal goes. A keeper that cannot take them keeps the journal, and the next start's
// replay tells them again; a group without notes writes the journal it always did.
TEST_F(GroupCommitTest, WhatAGroupNamesIsToldOnceItLandsAndTheJournalStaysUntilItIsTaken) {
    plat::files::SaveWriter& writer = plat::files::SaveWriter::Get();
    plat::files::SetWritablePath(m_dir.Path());
    XNoteKeeper keeper;
    writer.SetGroupNotes(&keeper);
    std::vector<unsigned char> plain;
    {
        CXFileIO io;
        SaveOldState(io);
        // In place of a journal's removal, its bytes as they lie.
        static std::vector<unsigned char>* s_journal;
        s_journal = &plain;
        plat::files::SetWriteObserver([](const std::string& path) {
            if (path.find("groupjournal") != std::string::npos && s_journal->empty()) {
                std::ifstream in(path, std::ios::binary);
                s_journal->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        });
        CommitNewState(io);
        ASSERT_TRUE(WaitedGroup(io));
        plat::files::SetWriteObserver(nullptr);
        EXPECT_TRUE(keeper.told.empty()) << "nothing pending, nothing told";
        EXPECT_FALSE(std::filesystem::exists(Journal()));
        ASSERT_FALSE(plain.empty());
        EXPECT_EQ(std::string(plain.begin(), plain.begin() + 8), "XGROUPJ1");
        EXPECT_EQ(plain[12], 2) << "the two records alone";

        keeper.pending = {"a1", "b2"};
        CommitNewState(io);
        ASSERT_TRUE(WaitedGroup(io));
        ASSERT_EQ(keeper.told.size(), 1u);
        EXPECT_EQ(keeper.told[0], keeper.pending);
        EXPECT_FALSE(std::filesystem::exists(Journal()));

        keeper.takes = false;
        Gold(io) = 4242;
        io.OnSaveGroup({CXFileIO::SLOT_GAME});
        writer.WaitIdle();
        EXPECT_EQ(io.GetGroupState(), plat::files::SaveWriter::GroupState::Durable);
        ASSERT_TRUE(std::filesystem::exists(Journal())) << "kept while the keeper could not take it";
    }
    keeper.told.clear();
    keeper.pending.clear();
    {
        CXFileIO replayed; // still refused: the journal stays for the start after
        EXPECT_TRUE(std::filesystem::exists(Journal()));
    }
    keeper.takes = true;
    {
        CXFileIO replayed;
        replayed.OnLoadAll();
        EXPECT_EQ(Gold(replayed), 4242);
        EXPECT_FALSE(std::filesystem::exists(Journal()));
    }
    ASSERT_EQ(keeper.told.size(), 2u);
    EXPECT_EQ(keeper.told[1], (std::vector<std::string>{"a1", "b2"}));
    writer.DropGroupNotes(&keeper);
    EXPECT_FALSE(writer.TellNotesLanded({"a1"})) << "no keeper, nobody to take them";
}
