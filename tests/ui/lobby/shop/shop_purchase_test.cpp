// Purchases the store reports through the Java side: a hero pack and a gem pack, with the process
// killed after every file it writes; each start after that finds each pack whole or not at all, and
// the gem pack's bonus gift in the gift record once.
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
#include <filesystem>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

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
