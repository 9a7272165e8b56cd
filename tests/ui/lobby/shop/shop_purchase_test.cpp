// Purchases the store reports through the Java side: a hero pack and a gem pack, with the process
// killed after every file it writes; each start after that finds each pack whole or not at all, and
// the gem pack's bonus gift in the gift record once. Hero packs bought after their record was saved
// reach its file.
#include "platform/DesktopJavaHost.h"
#include "platform/FileUtils.h"
#include "platform/JavaBridge.h"
#include "platform/SaveFile.h"
#include "platform/SaveWriter.h"
#include "platform/ScriptedJavaHost.h"
#include "shell/CXNativeFunctions.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "state/GameRecords.h"
#include "state/XGamePackLinks.h"
#include "support/TestSupport.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

int g_killAt = 0, g_events = 0;
void KillAtEvent(const std::string&) {
    if (++g_events == g_killAt) std::raise(SIGKILL);
}

// The shop half of the pack links without a UI host: the grants run on the shop alone.
struct ShopLinks : XGamePackLinks {
    CXGameUIShop shop;
    ShopLinks() { XGamePackLinks::Set(this); }
    ~ShopLinks() override { XGamePackLinks::Set(nullptr); }
    void SetBuyPlayer(int pack) override { shop.SetBuyPlayer(pack); }
    void SetBuySuits(int pack) override { shop.SetBuySuits(pack); }
};

constexpr int64_t kGems = 10, kGold = 20;

// What a start finds: whether each pack is there, checked to be there whole.
struct Found {
    bool heroPack = false, gemPack = false;
};

Found Check(CXFileIO& io) {
    const XGameIO& game = io.m_pXFileIOGame->m_pClass->m_XGameIO;
    const CXFileIOGameExt& ext = *io.m_pXFileIOGameExt->m_pClass;
    Found f;
    // The starting hero's record is open in every game; the pack raises its level.
    f.heroPack = ext.m_XUnits[0][18].bOpen != 0;
    for (int record : {17, 18, 21}) {
        EXPECT_EQ(ext.m_XUnits[0][record].bOpen != 0, f.heroPack || record == CXFileIOGameExt::START_HERO_RECORD)
            << record;
        EXPECT_EQ(ext.m_XUnits[0][record].fUnitLV, f.heroPack ? 4 : 0) << record;
    }
    EXPECT_EQ(game.XUnitsB[4].fUnitLV, f.heroPack ? 4 : 0);
    int gifts = 0;
    for (const XGameGiftSlot& slot : io.m_pXFileIOGameGift->m_pClass->m_XSlots) {
        if (!slot.bUsed) continue;
        ++gifts;
        EXPECT_EQ(slot.iCurrency, XGameUIGift::ID_GEMS);
        EXPECT_EQ(slot.fAmount, 350);
        EXPECT_EQ(slot.iSource, 8);
    }
    EXPECT_LE(gifts, 1);
    f.gemPack = gifts == 1;
    EXPECT_EQ(game.fGems, kGems + (f.heroPack ? 500 : 0) + (f.gemPack ? 3500 : 0));
    EXPECT_EQ(game.fGold, kGold + (f.heroPack ? 50000 : 0));
    EXPECT_EQ(io.m_pXFileIOOptions->m_pClass->fBuyGems, (f.heroPack ? 500 : 0) + (f.gemPack ? 3500 : 0));
    if (f.gemPack) {
        EXPECT_TRUE(f.heroPack); // reported in that order
    }
    return f;
}

} // namespace

// A hero pack's grants into the extension record reach its file when the record was saved before in the run,
// alone and in a group: such saves copy only the blocks the record's writers marked, so a grant that skipped
// its mark would be lost at the next start. Each pack on fresh records, bought a while after those saves.
TEST(ShopPurchaseTest, HeroPacksLandWhenTheirRecordWasSavedBefore) {
    using Ext = CXFileIOGameExt;
    struct Case {
        const char* what;
        int pack;
        bool delivered; // through the store's delivery; else the shop's grant alone, which saves itself
        std::function<int64_t(const Ext&)> read;
        int64_t expected;
    };
    const Case cases[] = {
        {"pack 25's heroes", 25, true, [](const Ext& e) { return e.m_XUnits[0][17].fUnitLV; }, 4},
        {"pack 36's heroes", 36, true, [](const Ext& e) { return int64_t(e.m_XUnits[0][2].bOpen); }, 1},
        {"pack 37's heroes", 37, true, [](const Ext& e) { return e.m_XUnits[0][12].fUnitLV; }, 4},
        {"pack 13's costumes", 13, false,
         [](const Ext& e) { return e.m_XUnits[0][7].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV; }, 1},
        {"pack 15's devils", 15, false, [](const Ext& e) { return int64_t(e.m_XUnits[5][7].bOpen); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        plat::files::SetWritablePath(dir.Path());
        {
            auto io = std::make_unique<CXFileIO>();
            io->OnLoadAll();
            SetXFileIO(io.get());
            auto params = std::make_unique<CXGameUIParams>();
            auto data = std::make_unique<CXGameUISingletons>();
            auto links = std::make_unique<ShopLinks>();
            // Saved some frames after the records were read and some before the purchase.
            plat::files::SaveWriter::Get().Wait();
            io->m_pXFileIOGameExt->OnSave();
            io->OnSaveGroup({CXFileIO::SLOT_GAMEEXT});
            plat::files::SaveWriter::Get().Wait();
            if (c.delivered) {
                params->m_iPackNumber = c.pack;
                params->m_iPackCount = 1;
                params->OnCompleteInApps();
            } else {
                links->shop.SetBuyPlayer(c.pack);
            }
            plat::files::SaveWriter::Get().Wait();
            SetXFileIO(nullptr);
        }
        CXFileIO fresh;
        fresh.OnLoadAll();
        EXPECT_EQ(c.read(*fresh.m_pXFileIOGameExt->m_pClass), c.expected);
        plat::files::SaveWriter::Get().Wait();
    }
    plat::files::Reset();
}

TEST(ShopPurchaseKillTest, KilledAfterEveryWriteEachPackIsWholeOrAbsent) {
    testing_support::TempDir dir;
    bool ranThrough = false;
    int bothSeen = 0, heroOnlySeen = 0, noneSeen = 0;
    for (int killAt = 1; killAt < 60 && !ranThrough; ++killAt) {
        SCOPED_TRACE(killAt);
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        plat::files::SaveWriter::Get().Wait();
        const pid_t pid = fork();
        if (pid == 0) {
            plat::files::SetWritablePath(dir.Path());
            auto io = std::make_unique<CXFileIO>();
            io->OnLoadAll();
            SetXFileIO(io.get());
            io->m_pXFileIOGame->m_pClass->m_XGameIO.fGems = kGems;
            io->m_pXFileIOGame->m_pClass->m_XGameIO.fGold = kGold;
            io->OnSaveAll();
            plat::files::SaveWriter::Get().Wait();
            auto params = std::make_unique<CXGameUIParams>(); // too large for the stack
            auto data = std::make_unique<CXGameUISingletons>();
            auto links = std::make_unique<ShopLinks>();
            native::RegisterNatives();
            plat::ScriptedJavaHost java;
            plat::JavaBridge::SetHost(&java);
            java.AddPurchase(25, 1);
            java.AddPurchase(3, 2);
            g_events = 0;
            g_killAt = killAt;
            plat::files::SetWriteObserver(&KillAtEvent);
            java.OnFrame();
            java.OnFrame();
            plat::files::SaveWriter::Get().Wait();
            std::_Exit(params->m_iPackNumber == -1 ? 3 : 4);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        const int run = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        ranThrough = run == 3;
        if (!ranThrough) {
            ASSERT_EQ(run, -SIGKILL);
        }

        // A fresh start: a cut group commit is finished first.
        plat::files::SetWritablePath(dir.Path());
        CXFileIO io;
        io.OnLoadAll();
        const Found f = Check(io);
        bothSeen += f.heroPack && f.gemPack ? 1 : 0;
        heroOnlySeen += f.heroPack && !f.gemPack ? 1 : 0;
        noneSeen += !f.heroPack && !f.gemPack ? 1 : 0;
        plat::files::SaveWriter::Get().Wait();
    }
    EXPECT_TRUE(ranThrough);
    EXPECT_GT(bothSeen, 0);
    EXPECT_GT(heroOnlySeen, 0);
    EXPECT_GT(noneSeen, 0) << "a kill once the store holds the pack and before the game does";
    plat::files::Reset();
}

namespace {

// One start of the game over dir as the desktop program makes it: the store first (a journal the
// start replays tells it what landed), then the records and the natives, then `frames` frames of the
// store with the purchases given. Killed after the killAt-th file event from the store's set-up on (0:
// never); the exit status, or minus the signal.
int RunStart(const std::string& dir, int killAt, const std::vector<int>& packs, int frames) {
    plat::files::SaveWriter::Get().Wait();
    const pid_t pid = fork();
    if (pid == 0) {
        plat::files::SetWritablePath(dir);
        g_events = 0;
        g_killAt = killAt;
        plat::files::SetWriteObserver(killAt > 0 ? &KillAtEvent : nullptr);
        auto store = std::make_unique<plat::DesktopJavaHost>();
        plat::JavaBridge::SetHost(store.get());
        auto io = std::make_unique<CXFileIO>();
        io->OnLoadAll();
        SetXFileIO(io.get());
        auto params = std::make_unique<CXGameUIParams>();
        auto data = std::make_unique<CXGameUISingletons>();
        auto links = std::make_unique<ShopLinks>();
        native::RegisterNatives();
        for (int pack : packs)
            store->AddPurchase(pack, 1);
        for (int f = 0; f < frames; ++f)
            store->OnFrame();
        store->SettlePurchases();
        plat::files::SaveWriter::Get().Wait();
        std::_Exit(3);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// The gem pack's grants the records in dir hold, read as they lie (no journal replayed): -1 when the
// options record is missing.
int64_t GemsBoughtOnDisk(const testing_support::TempDir& dir) {
    const auto bytes = dir.Read("xfileio_options.xpp");
    int64_t v = -1;
    if (bytes.size() == sizeof(CXFileIOOptions)) std::memcpy(&v, bytes.data() + offsetof(CXFileIOOptions, fBuyGems), 8);
    return v;
}

std::string StoreLines(const testing_support::TempDir& dir) {
    const auto bytes = dir.Read("desktop_store.txt");
    return std::string(bytes.begin(), bytes.end());
}

void FreshRecords(const testing_support::TempDir& dir) {
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directories(dir.Path());
    plat::files::SetWritablePath(dir.Path());
    CXFileIO io;
    io.OnLoadAll();
    io.m_pXFileIOGame->m_pClass->m_XGameIO.fGems = kGems;
    io.OnSaveAll();
    plat::files::SaveWriter::Get().Wait();
}

// What a start after the kills finds: the gem pack granted once, its bonus stored once, the store empty.
void ExpectGrantedOnce(const testing_support::TempDir& dir) {
    plat::files::SetWritablePath(dir.Path());
    CXFileIO io;
    io.OnLoadAll();
    const XGameIO& game = io.m_pXFileIOGame->m_pClass->m_XGameIO;
    EXPECT_EQ(game.fGems, kGems + 3500);
    EXPECT_EQ(io.m_pXFileIOOptions->m_pClass->fBuyGems, 3500);
    int bonuses = 0;
    for (const XGameGiftSlot& slot : io.m_pXFileIOGameGift->m_pClass->m_XSlots)
        bonuses += slot.bUsed && slot.iCurrency == XGameUIGift::ID_GEMS && slot.fAmount == 350 ? 1 : 0;
    EXPECT_EQ(bonuses, 1);
    EXPECT_EQ(StoreLines(dir), "");
    EXPECT_FALSE(std::filesystem::exists(dir.File("xfileio_groupjournal.xpp")));
    plat::files::SaveWriter::Get().Wait();
}

} // namespace

// A purchase and its release from the store land together: a run killed after any file it writes, and
// the start after it killed again after any file the store's redelivery writes, end with the gem pack
// granted exactly once. Among the kills: before its records (the store's line alone), with its journal,
// and after its records were written and before the store let it go.
TEST(ShopPurchaseKillTest, KilledAnywhereAPurchaseIsGrantedExactlyOnce) {
    testing_support::TempDir dir;
    int beforeRecords = 0, withJournal = 0, recordsBeforeRelease = 0;
    bool ranThrough = false;
    for (int killAt = 1; killAt < 40 && !ranThrough; ++killAt) {
        SCOPED_TRACE(killAt);
        FreshRecords(dir);
        const int run = RunStart(dir.Path(), killAt, {3}, 1);
        ranThrough = run == 3;
        if (!ranThrough) {
            ASSERT_EQ(run, -SIGKILL);
        }
        const bool line = !StoreLines(dir).empty(), journal = std::filesystem::exists(dir.File("xfileio_groupjournal.xpp"));
        beforeRecords += line && !journal && GemsBoughtOnDisk(dir) == 0;
        withJournal += journal;
        recordsBeforeRelease += line && journal && GemsBoughtOnDisk(dir) == 3500;
        ASSERT_EQ(RunStart(dir.Path(), 0, {}, 20), 3);
        ExpectGrantedOnce(dir);
    }
    EXPECT_TRUE(ranThrough);
    EXPECT_GT(beforeRecords, 0);
    EXPECT_GT(withJournal, 0);
    EXPECT_GT(recordsBeforeRelease, 0);

    // Bought in a run cut as soon as the store kept it, then delivered again by a start killed anywhere.
    ranThrough = false;
    for (int killAt = 1; killAt < 40 && !ranThrough; ++killAt) {
        SCOPED_TRACE(killAt);
        FreshRecords(dir);
        ASSERT_EQ(RunStart(dir.Path(), 1, {3}, 1), -SIGKILL);
        ASSERT_NE(StoreLines(dir), "");
        const int run = RunStart(dir.Path(), killAt, {}, 20);
        ranThrough = run == 3;
        if (!ranThrough) {
            ASSERT_EQ(run, -SIGKILL);
        }
        ASSERT_EQ(RunStart(dir.Path(), 0, {}, 20), 3);
        ExpectGrantedOnce(dir);
    }
    EXPECT_TRUE(ranThrough);
    plat::files::Reset();
}
