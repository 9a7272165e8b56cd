#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/SaveMarks.h"
#include "platform/SaveWriter.h"
#include "shell/RecordBytes.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameExt.h"
#include "support/ScopedNoFileOverride.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <linux/capability.h>
#include <random>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using testing_support::ScopedNoFileOverride;
using testing_support::TempDir;

namespace {

struct SlotFile {
    int slot;
    const char* name;
    size_t size;
};

const SlotFile kSlots[] = {
    {0, "xfileio_game.xpp", 642168},          {1, "xfileio_gameext.xpp", 9056256},
    {2, "xfileio_gameequip.xpp", 147456},     {3, "xfileio_options.xpp", 512},
    {4, "xfileio_optionsext.xpp", 1536},      {5, "xfileio_gamegiftserver.xpp", 1152},
    {6, "xfileio_gameparamsuint64.xpp", 512}, {7, "xfileio_deviceid.xpp", 2112},
    {8, "xfileio_gamegift.xpp", 6144},        {9, "xfileio_battleship.xpp", 141864},
    {10, "xfileio_gamemenuquest.xpp", 26968},
};

// (offset, width in bytes, value) of every non-zero default of a new record.
struct Default {
    size_t offset;
    int width;
    int64_t value;
};

std::vector<Default> DefaultsOf(int slot) {
    std::vector<Default> d;
    switch (slot) {
    case 0:
        d = {{0, 4, 12}, {120 + 544, 4, 1}, {120 + 12 * 552 + 544, 4, 1}};
        for (int i = 0; i < 3; ++i)
            d.push_back({size_t(565368 + i * 552 + 544), 4, 1});
        break;
    case 1:
        for (int i = 0; i < 64; ++i) {
            d.push_back({size_t(9043968 + i * 12), 4, 1});
            d.push_back({size_t(9043968 + i * 12 + 4), 4, i == 0 ? 62 : -1});
        }
        d.push_back({9928, 4, 1});
        break;
    case 3: d = {{0, 8, 50}, {8, 8, 100}, {72, 8, 1}}; break;
    case 4: d = {{440, 8, 1}}; break;
    case 9: d = {{6 * 552 + 544, 4, 1}, {141860, 4, 6}}; break;
    case 8: d = {{4800, 4, 1}}; break; // the gift bookkeeping starts valid
    default: break;
    }
    return d;
}

std::vector<unsigned char> ExpectedImage(const SlotFile& s) {
    std::vector<unsigned char> image(s.size, 0);
    for (const Default& d : DefaultsOf(s.slot))
        std::memcpy(&image[d.offset], &d.value, d.width); // little-endian
    return image;
}

// Byte image of a slot's record in memory.
std::pair<unsigned char*, size_t> RecordBytes(CXFileIO& io, int slot) {
    auto bytes = [](auto* holder) {
        // Raw bytes may be written anywhere: the whole record is marked for its saves.
        plat::files::MarkWrites(holder->GetClass(), sizeof(*holder->GetClass()));
        return std::pair<unsigned char*, size_t>(reinterpret_cast<unsigned char*>(holder->GetClass()),
                                                 sizeof(*holder->GetClass()));
    };
    switch (slot) {
    case 0: return bytes(io.m_pXFileIOGame);
    case 1: return bytes(io.m_pXFileIOGameExt);
    case 2: return bytes(io.m_pXFileIOGameEquip);
    case 3: return bytes(io.m_pXFileIOOptions);
    case 4: return bytes(io.m_pXFileIOOptionsExt);
    case 5: return bytes(io.m_pXFileIOGameGiftServer);
    case 6: return bytes(io.m_pXFileIOGameParamsUint64);
    case 7: return bytes(io.m_pXFileIODeviceID);
    case 8: return bytes(io.m_pXFileIOGameGift);
    case 9: return bytes(io.m_pXFileIOBattleShip);
    default: return bytes(io.m_pXFileIOGameMenuQuest);
    }
}

bool Exists(const std::string& path) {
    return std::filesystem::exists(path);
}

class FileIOTest : public ::testing::Test {
protected:
    void SetUp() override { plat::files::SetWritablePath(m_dir.Path()); }
    void TearDown() override { plat::files::Reset(); }
    // What is on disk: the saves asked so far are written first (they go through the writer thread).
    std::vector<unsigned char> Bytes(const char* name) const {
        plat::files::SaveWriter::Get().Wait();
        return m_dir.Read(name);
    }

    TempDir m_dir;
};

// Runs in a child process: changes three records and saves them in turn; the writer dies of the
// file-size limit while writing the second, the large one.
void SaveUntilTheSizeLimitKills() {
    CXFileIO io;
    io.m_pXFileIOOptions->GetClass()->fMusicVolume = 7;
    io.m_pXFileIOGameExt->GetClass()->m_XUnits[2][5].fUnitLV = 99;
    io.m_pXFileIOGame->GetClass()->m_XGameIO.fGold = 1234;
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit low{};
    getrlimit(RLIMIT_FSIZE, &low);
    low.rlim_cur = 1 << 20;
    setrlimit(RLIMIT_FSIZE, &low);
    io.m_pXFileIOOptions->OnSave();
    io.m_pXFileIOGameExt->OnSave();
    io.m_pXFileIOGame->OnSave();
    plat::files::SaveWriter::Get().Wait();
    std::_Exit(0);
}

// Runs in a child process: asks for a save and leaves through exit() at once.
void SaveAndExit() {
    CXFileIO io;
    io.m_pXFileIOGameExt->GetClass()->m_XUnits[1][1].fUnitLV = 42;
    io.m_pXFileIOGameExt->OnSave();
    std::exit(0);
}

} // namespace

TEST_F(FileIOTest, HoldersCarryTheirSlotAndFileName) {
    CXFileIO io;
    for (const SlotFile& s : kSlots) {
        EXPECT_EQ(std::string(CXFileIO::GetSlotName(s.slot)) + ".xpp", s.name);
        EXPECT_EQ(RecordBytes(io, s.slot).second, s.size) << s.name;
    }
    EXPECT_EQ(io.m_pXFileIOOptions->m_strFileName, "xfileio_options.xpp");
    EXPECT_EQ(io.m_pXFileIOOptions->m_iIndex, 3);
    EXPECT_EQ(io.m_pXFileIOGameMenuQuest->m_iIndex, 10);
    // Creating reads no file.
    EXPECT_TRUE(std::filesystem::is_empty(m_dir.Path()));
    io.Create(11);
    io.Create(-1);
}

TEST_F(FileIOTest, FirstStartWritesEveryFileWithItsDefaults) {
    CXFileIO io;
    io.OnLoadAll();
    ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
    for (const SlotFile& s : kSlots) {
        std::vector<unsigned char> file = Bytes(s.name);
        ASSERT_EQ(file.size(), s.size) << s.name;
        EXPECT_TRUE(file == ExpectedImage(s)) << s.name;
    }
    EXPECT_FALSE(Exists(m_dir.File("xfileio_gameext.xpp.tmp")));
}

TEST_F(FileIOTest, RoundTripKeepsEveryByte) {
    std::mt19937 rng(8);
    {
        CXFileIO io;
        for (const SlotFile& s : kSlots) {
            auto [p, n] = RecordBytes(io, s.slot);
            for (size_t i = 0; i < n; ++i)
                p[i] = static_cast<unsigned char>(rng());
        }
        ASSERT_TRUE(io.OnSaveAll());
    }
    rng.seed(8);
    CXFileIO io;
    io.OnLoadAll();
    for (const SlotFile& s : kSlots) {
        auto [p, n] = RecordBytes(io, s.slot);
        std::vector<unsigned char> expected(n);
        for (auto& b : expected)
            b = static_cast<unsigned char>(rng());
        EXPECT_EQ(std::memcmp(p, expected.data(), n), 0) << s.name;
        EXPECT_TRUE(Bytes(s.name) == expected) << s.name;
    }
}

TEST_F(FileIOTest, UnsavedChangeIsLostAtTheNextLoad) {
    CXFileIO io;
    io.OnLoadAll();
    io.m_pXFileIOGame->GetClass()->m_XGameIO.fGold = 500;
    io.m_pXFileIOGame->OnLoad();
    EXPECT_EQ(io.m_pXFileIOGame->GetClass()->m_XGameIO.fGold, 0);
    io.m_pXFileIOGame->GetClass()->m_XGameIO.fGold = 700;
    ASSERT_TRUE(io.m_pXFileIOGame->OnSave());
    CXFileIO again;
    again.m_pXFileIOGame->OnLoad();
    EXPECT_EQ(again.m_pXFileIOGame->GetClass()->m_XGameIO.fGold, 700);
}

// A file of another size (an older, shorter layout or a longer one) fills what it holds, says so,
// and is kept under another name before the next save replaces it.
TEST_F(FileIOTest, FileOfAnotherSizeIsReadLoggedAndKept) {
    for (size_t size : {size_t(100), size_t(600)}) {
        SCOPED_TRACE(size);
        std::vector<unsigned char> original(size);
        for (size_t i = 0; i < size; ++i)
            original[i] = static_cast<unsigned char>(i * 7 + 1);
        m_dir.Write("xfileio_options.xpp", original);
        std::filesystem::remove(m_dir.File("xfileio_options.xpp.bak"));

        CXFileIO io;
        plat::LogCapture log;
        io.m_pXFileIOOptions->OnLoad();
        EXPECT_EQ(log.Count("xfileio_options.xpp holds"), 1);
        auto [p, n] = RecordBytes(io, 3);
        std::vector<unsigned char> expected = ExpectedImage(kSlots[3]);
        std::memcpy(expected.data(), original.data(), std::min(size, n));
        EXPECT_EQ(std::memcmp(p, expected.data(), n), 0);
        // Loading does not rewrite it.
        EXPECT_TRUE(Bytes("xfileio_options.xpp") == original);

        ASSERT_TRUE(io.m_pXFileIOOptions->OnSave());
        ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
        EXPECT_TRUE(Bytes("xfileio_options.xpp.bak") == original);
        EXPECT_TRUE(Bytes("xfileio_options.xpp") == expected);
        // Once replaced by a whole record, later saves keep nothing more.
        ASSERT_TRUE(io.m_pXFileIOOptions->OnSave());
        ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
        EXPECT_FALSE(Exists(m_dir.File("xfileio_options.xpp.bak2")));
    }
}

TEST_F(FileIOTest, UnreadableFileIsLoggedNeverOverwrittenByLoadAndKeptBySave) {
    std::string path = m_dir.File("xfileio_options.xpp");
    std::vector<unsigned char> original(512, 0x5A);
    m_dir.Write("xfileio_options.xpp", original);
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    CXFileIO io;
    {
        ScopedNoFileOverride noOverride;
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            std::fclose(f);
            chmod(path.c_str(), 0600);
            GTEST_SKIP() << "files stay readable here";
        }
        plat::LogCapture log;
        io.m_pXFileIOOptions->OnLoad();
        io.m_pXFileIOOptions->OnLoad();
        EXPECT_EQ(log.Count("OnLoad failed: file exists but cannot be opened. " + path), 2);
        EXPECT_EQ(io.m_pXFileIOOptions->GetClass()->fMusicVolume, 50);
        io.m_pXFileIOOptions->GetClass()->fMusicVolume = 20;
        ASSERT_TRUE(io.m_pXFileIOOptions->OnSave());
        ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
    }
    chmod((path + ".bak").c_str(), 0600);
    EXPECT_TRUE(Bytes("xfileio_options.xpp.bak") == original);
    std::vector<unsigned char> saved = Bytes("xfileio_options.xpp");
    ASSERT_EQ(saved.size(), 512u);
    EXPECT_EQ(saved[0], 20);
}

// A save that cannot complete (here the file-size limit stops the write) leaves the old file, the
// in-memory record and no temporary behind.
TEST_F(FileIOTest, FailedSaveKeepsTheOldFileAndTheRecord) {
    CXFileIO io;
    io.OnLoadAll();
    ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
    std::vector<unsigned char> before = Bytes("xfileio_gameext.xpp");
    io.m_pXFileIOGameExt->GetClass()->m_XUnits[0][0].fUnitLV = 33;

    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit low = old;
    low.rlim_cur = 1 << 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
    bool saved;
    {
        plat::LogCapture log;
        // Queued at once; the writer finds out and logs it.
        EXPECT_TRUE(io.m_pXFileIOGameExt->OnSave());
        saved = plat::files::SaveWriter::Get().Wait();
        EXPECT_EQ(log.Count("OnSave failed"), 1);
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(Bytes("xfileio_gameext.xpp") == before);
    EXPECT_FALSE(Exists(m_dir.File("xfileio_gameext.xpp.tmp")));
    EXPECT_EQ(io.m_pXFileIOGameExt->GetClass()->m_XUnits[0][0].fUnitLV, 33);
    ASSERT_TRUE(io.m_pXFileIOGameExt->OnSave());
    CXFileIO again;
    again.m_pXFileIOGameExt->OnLoad();
    EXPECT_EQ(again.m_pXFileIOGameExt->GetClass()->m_XUnits[0][0].fUnitLV, 33);
}

// The process dies while the writer is in the middle of a save: each record file is the old one or
// the new one, whole.
TEST_F(FileIOTest, SaveInterruptedBeforeItsRenameLeavesTheOldRecord) {
    // The old records are written by hand: the child is forked from a process without a writer.
    {
        CXFileIO io;
        io.m_pXFileIOGameExt->GetClass()->m_XUnits[2][5].fUnitLV = 11;
        for (int slot : {0, 1, 3}) {
            auto [p, n] = RecordBytes(io, slot);
            m_dir.Write(kSlots[slot].name, std::vector<unsigned char>(p, p + n));
        }
    }
    std::vector<unsigned char> before = Bytes("xfileio_gameext.xpp");
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(SaveUntilTheSizeLimitKills(), ::testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_TRUE(Bytes("xfileio_gameext.xpp") == before);
    EXPECT_TRUE(Exists(m_dir.File("xfileio_gameext.xpp.tmp")));
    CXFileIO io;
    plat::LogCapture log;
    io.OnLoadAll();
    EXPECT_EQ(log.Count(" holds "), 0); // every file is a whole record
    EXPECT_EQ(io.m_pXFileIOOptions->GetClass()->fMusicVolume, 7);             // written before
    EXPECT_EQ(io.m_pXFileIOGameExt->GetClass()->m_XUnits[2][5].fUnitLV, 11); // torn: the old one
    EXPECT_EQ(io.m_pXFileIOGame->GetClass()->m_XGameIO.fGold, 0);            // never reached
    EXPECT_EQ(log.Count("xfileio_gameext.xpp.tmp of a save that did not finish"), 1);
    // The torn temporary is never read, and the next load removes it.
    EXPECT_FALSE(Exists(m_dir.File("xfileio_gameext.xpp.tmp")));
    ASSERT_TRUE(io.m_pXFileIOGameExt->OnSave());
    ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
}

TEST_F(FileIOTest, ExitWaitsForTheSavesStillBeingWritten) {
    // Forked before this process has a writer thread, so the child makes its own.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(SaveAndExit(), ::testing::ExitedWithCode(0), "");
    CXFileIO io;
    io.m_pXFileIOGameExt->OnLoad();
    EXPECT_EQ(io.m_pXFileIOGameExt->GetClass()->m_XUnits[1][1].fUnitLV, 42);
    EXPECT_EQ(Bytes("xfileio_gameext.xpp").size(), kSlots[1].size);
}

// Saves asked in a row: each record is written once with its last bytes, the caller never waits
// for the disk, and the record can change right after the call.
TEST_F(FileIOTest, SaveAskedTwiceBeforeItIsWrittenWritesTheSecondBytes) {
    CXFileIO io;
    io.OnLoadAll();
    ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
    int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, m_dir.Path().c_str(), IN_MOVED_TO), 0);

    // The writer has the large record in hand while the small one is asked for twice.
    io.m_pXFileIOGameExt->GetClass()->m_XUnits[0][1].fUnitLV = 5;
    io.m_pXFileIOGameExt->OnSave();
    io.m_pXFileIOOptions->GetClass()->fMusicVolume = 1;
    io.m_pXFileIOOptions->OnSave();
    io.m_pXFileIOOptions->GetClass()->fMusicVolume = 2;
    io.m_pXFileIOOptions->OnSave();
    io.m_pXFileIOOptions->GetClass()->fMusicVolume = 3; // after the call: not saved
    ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());

    std::vector<std::string> renamed;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
        for (char* p = buffer; p < buffer + n;) {
            auto* e = reinterpret_cast<inotify_event*>(p);
            if (e->len) renamed.emplace_back(e->name);
            p += sizeof(inotify_event) + e->len;
        }
    close(watch);
    EXPECT_EQ(renamed, (std::vector<std::string>{"xfileio_gameext.xpp", "xfileio_options.xpp"}));
    CXFileIO again;
    again.OnLoadAll();
    EXPECT_EQ(again.m_pXFileIOOptions->GetClass()->fMusicVolume, 2);
    EXPECT_EQ(again.m_pXFileIOGameExt->GetClass()->m_XUnits[0][1].fUnitLV, 5);
}

// The extension record's saves copy only what its tables handed out for writing: a unit written at once, a
// row kept as a pointer and written after a save (the battle keeps such rows), a write by byte offset, a deck
// slot, and a load that replaces the whole record all reach the file, save after save.
TEST_F(FileIOTest, EveryWriteToTheExtensionRecordReachesItsFileSaveAfterSave) {
    CXFileIO io;
    io.OnLoadAll();
    CXFileIOGameExt& ext = *io.m_pXFileIOGameExt->GetClass();
    auto saved = [&] {
        io.m_pXFileIOGameExt->OnSave();
        const std::vector<unsigned char> file = Bytes("xfileio_gameext.xpp");
        return file.size() == sizeof ext && std::memcmp(file.data(), &ext, sizeof ext) == 0;
    };
    ext.m_XUnits[2][5].fUnitLV = 99;
    EXPECT_TRUE(saved()) << "a unit";
    XPlayerLevelIO* row = ext.m_XUnits[7];
    EXPECT_TRUE(saved()) << "a row handed out";
    row[900].bOpen = 1;
    EXPECT_TRUE(saved()) << "the row written after a save";
    row[901].XPartsLevel[3].fLV = 4;
    EXPECT_TRUE(saved()) << "the row written again";
    record::Set64(ext, offsetof(CXFileIOGameExt, m_XUnits) + sizeof(XPlayerLevelIO) * (11 * 1024 + 3), 17);
    EXPECT_TRUE(saved()) << "a write by offset";
    ext.m_XBattleSlot[5][60].iType = 8;
    EXPECT_TRUE(saved()) << "a deck slot";

    // Another run's file, loaded over the record: every byte of it is new.
    std::vector<unsigned char> other = Bytes("xfileio_gameext.xpp");
    for (size_t i = 0; i < other.size(); i += 4093) other[i] ^= 0x33;
    m_dir.Write("xfileio_gameext.xpp", other);
    io.m_pXFileIOGameExt->OnLoad();
    ASSERT_EQ(std::memcmp(&ext, other.data(), sizeof ext), 0);
    ext.m_XUnits[2][5].fUnitLV = 100;
    EXPECT_TRUE(saved()) << "after a load";
    row[902].bOpen = 1;
    EXPECT_TRUE(saved()) << "the kept row after a load";
}

// A temporary left behind (here planted as a link to a file outside) is removed when its record is
// saved, and never written through.
TEST_F(FileIOTest, StaleTemporaryIsRemovedAtTheNextSave) {
    testing_support::TempDir outside;
    outside.Write("victim", std::string("keep me"));
    ASSERT_EQ(symlink(outside.File("victim").c_str(), m_dir.File("xfileio_options.xpp.tmp").c_str()), 0);
    CXFileIO io;
    io.m_pXFileIOOptions->OnSave();
    ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
    EXPECT_FALSE(Exists(m_dir.File("xfileio_options.xpp.tmp")));
    auto victim = outside.Read("victim");
    EXPECT_EQ(std::string(victim.begin(), victim.end()), "keep me");
    EXPECT_TRUE(Bytes("xfileio_options.xpp") == ExpectedImage(kSlots[3]));
    struct stat st;
    ASSERT_EQ(lstat(m_dir.File("xfileio_options.xpp").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

// A record that is a symbolic link to a file of another size: the kept original is a copy of the
// bytes, which stays when the link's target changes later.
TEST_F(FileIOTest, SymlinkedRecordIsKeptByCopy) {
    testing_support::TempDir elsewhere;
    std::vector<unsigned char> original(300, 0x33);
    elsewhere.Write("options", original);
    ASSERT_EQ(symlink(elsewhere.File("options").c_str(), m_dir.File("xfileio_options.xpp").c_str()), 0);
    CXFileIO io;
    io.m_pXFileIOOptions->OnLoad();
    EXPECT_EQ(io.m_pXFileIOOptions->GetClass()->fMusicVolume, 0x3333333333333333);
    io.m_pXFileIOOptions->OnSave();
    ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
    struct stat st;
    ASSERT_EQ(lstat(m_dir.File("xfileio_options.xpp.bak").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    elsewhere.Write("options", std::string("changed later"));
    EXPECT_TRUE(Bytes("xfileio_options.xpp.bak") == original);
    EXPECT_EQ(Bytes("xfileio_options.xpp").size(), kSlots[3].size);
}
