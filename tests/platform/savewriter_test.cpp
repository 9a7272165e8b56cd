// The save writer thread: a forked child that saves, and two saves of one record that join in the queue.
#include "platform/SaveFile.h"
#include "platform/SaveMarks.h"
#include "platform/SaveWriter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using plat::files::SaveWriter;

std::string Text(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

void SaveText(const std::string& path, const std::string& text, bool keepOriginal) {
    SaveWriter::Get().Save(path, text.data(), text.size(), keepOriginal);
}

// One record of a group: its file, its image and whether its original is kept first.
struct XRecordImage {
    std::string path, image;
    bool keepOriginal = false;
};

// Queues the records as one group whose journal is journal (its bytes the images one after the other).
uint64_t SaveGroup(const std::string& journal, const std::vector<XRecordImage>& images) {
    std::vector<unsigned char> bytes;
    std::vector<SaveWriter::GroupRecord> records;
    for (const XRecordImage& r : images) {
        records.push_back({r.path, bytes.size(), r.image.size(), r.keepOriginal});
        bytes.insert(bytes.end(), r.image.begin(), r.image.end());
    }
    return SaveWriter::Get().SaveGroup(journal, std::move(bytes), std::move(records));
}

// Frames of the writer's retry schedule, each waiting for what it queued; how many copies of a held
// group they queued (numbered as marks are).
int RetryFrames(int frames) {
    SaveWriter& writer = SaveWriter::Get();
    const uint64_t before = writer.Mark();
    for (int i = 0; i < frames; ++i) {
        writer.OnFrame();
        writer.WaitIdle();
    }
    return static_cast<int>(writer.Mark() - before - 1);
}

std::string Latest(const std::string& path) {
    std::vector<unsigned char> bytes;
    return SaveWriter::Get().Latest(path, bytes) ? Text(bytes) : "(none)";
}

// Two records a and b, and two groups whose journal cannot be written: the first saves a, the second (which
// takes the first over) a and b. Both are held failed when this returns; the journal is writable again once
// its blocking folder (journal + ".tmp") is removed (Unblock).
struct XTwoHeldGroups {
    testing_support::TempDir dir;
    std::string a, b, journal;
    uint64_t first = 0, second = 0;

    XTwoHeldGroups(const char* aBefore, const char* bBefore, const char* aFirst, const char* aSecond,
                   const char* bSecond) {
        dir.Write("a", aBefore);
        dir.Write("b", bBefore);
        a = dir.File("a");
        b = dir.File("b");
        journal = dir.File("journal");
        std::filesystem::create_directories(journal + ".tmp");
        SaveWriter& writer = SaveWriter::Get();
        writer.Wait();
        first = SaveGroup(journal, {{a, aFirst}});
        second = SaveGroup(journal, {{a, aSecond}, {b, bSecond}});
        writer.WaitIdle();
    }

    // Lets the journal be written again and runs the retry schedule: how many copies of a held group it queued.
    int Unblock() {
        std::filesystem::remove(journal + ".tmp");
        return RetryFrames(4000);
    }
};

} // namespace

// The parent's writer thread is asleep on its wake-up when the fork copies the process; the child's
// saves must still reach its disk, and its Wait must return.
TEST(SaveWriterTest, AChildForkedAfterASaveSavesAndWaits) {
    testing_support::TempDir dir;
    SaveText(dir.File("parent"), "before the fork", false);
    ASSERT_TRUE(SaveWriter::Get().Wait());
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Each save wakes a writer that waits again after it: the second wake-up is the one that
        // would wait on the parent's sleeper.
        bool ok = true;
        for (int i = 0; i < 3; ++i) {
            SaveText(dir.File("child"), "from the child " + std::to_string(i), false);
            ok = SaveWriter::Get().Wait() && ok;
        }
        std::_Exit(ok ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Text(dir.Read("child")), "from the child 2");
    // The parent's writer goes on as before.
    SaveText(dir.File("parent"), "after the fork", false);
    ASSERT_TRUE(SaveWriter::Get().Wait());
    EXPECT_EQ(Text(dir.Read("parent")), "after the fork");
}

// A record of an older layout is saved with its original kept; a plain save of it asked before the
// writer got to the first takes its place in the queue, and must still keep the original first.
TEST(SaveWriterTest, APlainSaveJoiningAKeepingOneStillKeepsTheOriginal) {
    testing_support::TempDir dir;
    dir.Write("record", "older layout");
    const std::string path = dir.File("record");
    SaveWriter& writer = SaveWriter::Get();
    writer.HoldForTest(true);
    SaveText(path, "first save", true);
    SaveText(path, "second save", false);
    std::vector<unsigned char> latest;
    ASSERT_TRUE(writer.Latest(path, latest));
    EXPECT_EQ(Text(latest), "second save");
    writer.HoldForTest(false);
    ASSERT_TRUE(writer.Wait());
    EXPECT_EQ(Text(dir.Read("record")), "second save");
    ASSERT_TRUE(std::filesystem::exists(dir.File("record.bak")));
    EXPECT_EQ(Text(dir.Read("record.bak")), "older layout");
    EXPECT_FALSE(std::filesystem::exists(dir.File("record.bak2")));
}

// Large images are copied into the kept buffer of an earlier one, block by block where they differ:
// whatever that buffer held, each file gets exactly the bytes asked for (a change in the first, a
// middle and the last, partial block; an image of another record; a shorter one).
TEST(SaveWriterTest, ALargeImageCopiedOverAKeptBufferIsWrittenExactly) {
    testing_support::TempDir dir;
    const size_t size = 1024 * 1024 + 123;
    std::vector<unsigned char> image(size);
    for (size_t i = 0; i < size; ++i) image[i] = static_cast<unsigned char>(i * 7);
    const struct {
        const char* file;
        std::vector<size_t> changed;
        size_t size;
    } kCases[] = {
        {"a", {}, size},
        {"a", {0, size / 2, size - 1}, size},
        {"b", {4096, 4097}, size},
        {"a", {}, size},
        {"b", {10}, size - 5000},
    };
    for (const auto& c : kCases) {
        for (size_t at : c.changed) image[at] ^= 0x5a;
        SaveWriter::Get().Save(dir.File(c.file), image.data(), c.size, false);
        ASSERT_TRUE(SaveWriter::Get().Wait());
        EXPECT_EQ(dir.Read(c.file), std::vector<unsigned char>(image.begin(), image.begin() + c.size)) << c.file;
    }
}

// A mark tells, without waiting, when the saves before it have ended: Waiting behind a held disk,
// Failed when one since the previous mark failed, Written after; a save asked after a mark never
// joins a waiting one before it, which would put its bytes on disk ahead of the mark.
TEST(SaveWriterTest, AMarkEndsBehindTheSavesBeforeItAndTellsTheirFailure) {
    using State = SaveWriter::GroupState;
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.File("folder")); // a save over a folder fails
    const std::string path = dir.File("record");
    SaveWriter& writer = SaveWriter::Get();
    writer.Wait();
    static int s_writes = 0;
    s_writes = 0;
    plat::files::SetWriteObserver([](const std::string& p) { s_writes += p.ends_with("/record"); });
    writer.HoldForTest(true);
    SaveText(dir.File("folder"), "cannot land", false);
    SaveText(path, "before the mark", false);
    const uint64_t failed = writer.Mark();
    SaveText(path, "after the mark", false);
    const uint64_t written = writer.Mark();
    const State held = writer.GetGroupState(failed);
    std::vector<unsigned char> latest;
    const bool waiting = writer.Latest(path, latest);
    writer.HoldForTest(false);
    EXPECT_EQ(held, State::Waiting);
    ASSERT_TRUE(waiting);
    EXPECT_EQ(Text(latest), "after the mark");
    writer.WaitIdle();
    plat::files::SetWriteObserver(nullptr);
    EXPECT_EQ(s_writes, 2);
    EXPECT_EQ(writer.GetGroupState(failed), State::Failed);
    EXPECT_EQ(writer.GetGroupState(written), State::Written);
    EXPECT_EQ(Text(dir.Read("record")), "after the mark");
    EXPECT_FALSE(writer.Wait()); // the failure is still Wait's to report
}

// A record read whole has its file's bytes read again on the writer, for its first save to copy
// over: whatever the file holds by then (the image read, other bytes of that size, another size),
// the save writes exactly the record.
TEST(SaveWriterTest, AFirstSaveOverAPreparedImageIsWrittenExactly) {
    const size_t size = 512 * 1024 + 77;
    const struct {
        const char* name;
        size_t fileSize;     // what the file holds when the writer reads it
        bool sameAsRead;     // it holds the image the record was read from
    } kCases[] = {
        {"the image read", size, true},
        {"other bytes", size, false},
        {"another size", size - 4096, false},
    };
    for (const auto& c : kCases) {
        testing_support::TempDir dir;
        std::vector<unsigned char> image(size);
        for (size_t i = 0; i < size; ++i) image[i] = static_cast<unsigned char>(i * 13);
        std::vector<unsigned char> onDisk(c.fileSize);
        for (size_t i = 0; i < c.fileSize; ++i) onDisk[i] = c.sameAsRead ? image[i] : static_cast<unsigned char>(i * 5 + 1);
        dir.Write("record", onDisk);
        SaveWriter::Get().PrepareImage(dir.File("record"), size);
        ASSERT_TRUE(SaveWriter::Get().Wait());
        for (size_t at : {size_t(0), size / 3, size - 1}) image[at] ^= 0xa5;
        SaveWriter::Get().Save(dir.File("record"), image.data(), size, false);
        ASSERT_TRUE(SaveWriter::Get().Wait());
        EXPECT_EQ(dir.Read("record"), image) << c.name;
    }
}

// A tracked record's saves copy only the blocks marked since it was tracked, over the image its last save
// left: marked writes, later writes through what was handed out, and whole writes all reach the file. A
// write that no mark covers is what the marks cannot see: debug builds stop at it, others skip its block
// (which shows the save did not compare the whole record).
TEST(SaveWriterTest, ATrackedRecordSavesItsMarkedBlocksAndEveryWholeWrite) {
    testing_support::TempDir dir;
    const std::string path = dir.File("record");
    std::vector<unsigned char> record(600 * 1024);
    for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<unsigned char>(i * 7);
    plat::files::TrackWrites(record.data(), record.size());
    auto saveAndRead = [&] {
        SaveWriter::Get().Save(path, record.data(), record.size(), false);
        EXPECT_TRUE(SaveWriter::Get().Wait());
        return dir.Read("record");
    };
    EXPECT_EQ(saveAndRead(), record); // the first save copies the whole record

    struct Step {
        const char* what;
        size_t at;
        enum { MARK, AS_HANDED_OUT, WHOLE } how;
    };
    const Step steps[] = {
        {"a marked write", 300000, Step::MARK},
        {"a later write in a block handed out before", 300100, Step::AS_HANDED_OUT},
        {"a write across two blocks", 4096 * 20 - 2, Step::MARK},
        {"a whole write", 10, Step::WHOLE},
        {"the block marked first, after the whole write", 300200, Step::AS_HANDED_OUT},
    };
    for (const Step& s : steps) {
        if (s.how == Step::MARK) plat::files::MarkWrites(&record[s.at], 4);
        for (size_t i = 0; i < 4; ++i) record[s.at + i] ^= 0x5a;
        if (s.how == Step::WHOLE) plat::files::MarkWholeWrite(record.data());
        EXPECT_EQ(saveAndRead(), record) << s.what;
    }

    record[500000] ^= 0xff; // no mark, no whole write
#ifdef NDEBUG
    const std::vector<unsigned char> saved = saveAndRead();
    EXPECT_NE(saved[500000], record[500000]);
    record[500000] ^= 0xff;
    EXPECT_EQ(saved, record);
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(SaveWriter::Get().Save(path, record.data(), record.size(), false), "changed without a mark");
#endif
    plat::files::UntrackWrites(record.data());
    record[500000] ^= 0x0f;
    EXPECT_EQ(saveAndRead(), record); // untracked: compared whole again
}

// A group whose journal cannot land is held and tried again on the frames' schedule. A record whose
// original is kept first is kept once: the tries after the first, which got that far, leave the kept copy
// alone, and the group lands over the original once its journal can.
TEST(SaveWriterTest, AHeldGroupTriedAgainKeepsTheOriginalOnce) {
    testing_support::TempDir dir;
    dir.Write("record", "older layout");
    const std::string journal = dir.File("journal");
    std::filesystem::create_directories(journal + ".tmp"); // the journal's temporary cannot be made
    SaveWriter& writer = SaveWriter::Get();
    writer.Wait();
    const uint64_t group = SaveGroup(journal, {{dir.File("record"), "new layout", true}});
    writer.WaitIdle();
    ASSERT_EQ(writer.GetGroupState(group), SaveWriter::GroupState::Failed);
    EXPECT_EQ(Text(dir.Read("record.bak")), "older layout");
    ASSERT_GE(RetryFrames(1000), 2) << "tried again";
    EXPECT_FALSE(std::filesystem::exists(dir.File("record.bak2")));
    std::filesystem::remove(journal + ".tmp");
    ASSERT_GE(RetryFrames(4000), 1);
    EXPECT_FALSE(writer.Wait()) << "the first failure is reported";
    EXPECT_EQ(Text(dir.Read("record")), "new layout");
    EXPECT_EQ(Text(dir.Read("record.bak")), "older layout");
    EXPECT_FALSE(std::filesystem::exists(dir.File("record.bak2")));
    EXPECT_FALSE(std::filesystem::exists(journal));
}

// A held group that a later failed group took over (holding its records along) is held again as it was
// when the later one is given up: memory, read back from the writer, keeps its change, and it lands on the
// frames' schedule, while nothing of the one given up does.
TEST(SaveWriterTest, AGroupGivenUpLeavesTheHeldGroupItTookOverHeld) {
    using State = SaveWriter::GroupState;
    XTwoHeldGroups held("a before", "b before", "a settled", "a taken over", "b taken over");
    testing_support::TempDir& dir = held.dir;
    const std::string &a = held.a, &b = held.b;
    const uint64_t settled = held.first, taken = held.second;
    SaveWriter& writer = SaveWriter::Get();
    ASSERT_EQ(writer.GetGroupState(settled), State::Failed);
    ASSERT_EQ(writer.GetGroupState(taken), State::Failed);
    EXPECT_EQ(Latest(a), "a taken over");

    EXPECT_EQ(writer.DropGroup(taken), 0u) << "no copy of it went past its journal";
    EXPECT_EQ(Latest(a), "a settled");
    EXPECT_EQ(Latest(b), "(none)");
    ASSERT_GE(held.Unblock(), 1);
    EXPECT_FALSE(writer.Wait());
    EXPECT_EQ(Text(dir.Read("a")), "a settled");
    EXPECT_EQ(Text(dir.Read("b")), "b before");
    EXPECT_NE(writer.GetGroupState(settled), State::Failed);
    EXPECT_EQ(writer.GetGroupState(taken), State::Failed);
    EXPECT_EQ(Latest(a), "(none)") << "nothing held any more";
}

// A group that lands one record of two failed groups held one over the other leaves that record newer in
// both: when the later is given up, the earlier, held again, lands with the newer bytes, not its own.
TEST(SaveWriterTest, ARecordLandedWhileTwoGroupsAreHeldStaysNewerWhenTheLaterIsGivenUp) {
    using State = SaveWriter::GroupState;
    XTwoHeldGroups held("a 0", "b 0", "a 1", "a 2", "b 2");
    testing_support::TempDir& dir = held.dir;
    const std::string& a = held.a;
    const uint64_t first = held.first, second = held.second;
    SaveWriter& writer = SaveWriter::Get();
    ASSERT_EQ(writer.GetGroupState(first), State::Failed);
    ASSERT_EQ(writer.GetGroupState(second), State::Failed);
    const uint64_t newer = SaveGroup(dir.File("journal2"), {{a, "a 3"}});
    writer.WaitIdle();
    ASSERT_EQ(writer.GetGroupState(newer), State::Written);
    ASSERT_EQ(Text(dir.Read("a")), "a 3");

    EXPECT_EQ(writer.DropGroup(second), 0u);
    EXPECT_EQ(Latest(a), "a 3");
    ASSERT_GE(held.Unblock(), 1);
    EXPECT_FALSE(writer.Wait());
    EXPECT_EQ(Text(dir.Read("a")), "a 3");
    EXPECT_EQ(Text(dir.Read("b")), "b 0");
    EXPECT_NE(writer.GetGroupState(first), State::Failed);
    EXPECT_EQ(Latest(a), "(none)");
}
