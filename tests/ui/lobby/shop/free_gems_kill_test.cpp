// Each video credit of the free page, and the collect of its reward, under a process killed after every
// file event: a fresh start finds the reward exactly once together with the counters that paid it.
#include "platform/FileUtils.h"
#include "platform/SaveFile.h"
#include "platform/SaveWriter.h"
#include "state/CXFileIO.h"
#include "state/CXGameUISingletons.h"
#include "support/TestSupport.h"
#include "ui/lobby/shop/CXGameUIShop_FreeGems.h"
#include "ui/lobby/windows/RewardGrant.h"
#include "support/KilledChild.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace free_gems;

namespace {

using testing_support::g_events;
using testing_support::g_killAt;
using testing_support::InChild;
using testing_support::KillAtEvent;

// Both balances start at 100 rather than zero, so a lost, doubled or overwritten credit shows as a
// wrong sum. The time is the value the checks look for to tell whether a credit reached the disk.
constexpr int64_t kNow = 1'800'000'000, kBase = 100;

XGameIO& Game(CXFileIO& io) { return io.m_pXFileIOGame->m_pClass->m_XGameIO; }
CXFileIOOptionsExt& Ext(CXFileIO& io) { return *io.m_pXFileIOOptionsExt->m_pClass; }

// A currency credit and its collect: the counter says whether the video was paid, the currency and the
// pending reward together hold it once.
void CheckCurrency(CXFileIO& io, int kind, int countOfs, int64_t amount) {
    // The counter decides which total is right. For gold, count 0 must leave 100, and count 1 must
    // give 3100, either as 100 with 3000 still pending or as 3100 already collected. A reward that
    // is both granted and still pending would add up to 6100 and fail.
    const int64_t count = Ext(io).Word(countOfs);
    int pendingKind = -1;
    int64_t pending = 0;
    const bool waits = reward_grant::GetPending(io, pendingKind, pending);
    const int64_t have = (kind == 0 ? Game(io).fGold : Game(io).fGems) + (waits ? pending : 0);
    EXPECT_TRUE(count == 0 || count == 1) << count;
    EXPECT_EQ(have, kBase + count * amount);
}

// The act runs in a child that may die at any file event. The check runs afterwards in the parent
// on freshly loaded records, so it has to accept the state before the credit as well as the state
// after it, but no mixture.
struct XKillCase {
    const char* name;
    std::function<void(CXFileIO&)> act;
    std::function<void(CXFileIO&)> check;
};

const XKillCase c_Cases[] = {
    {"gold",
     [](CXFileIO& io) {
         CreditCurrency(io, 0, 3000, kNow);
         reward_grant::Collect(io, 0, 3000);
     },
     [](CXFileIO& io) { CheckCurrency(io, 0, OFS_GOLD_COUNT, 3000); }},
    {"gems",
     [](CXFileIO& io) {
         CreditCurrency(io, 1, 30, kNow);
         reward_grant::Collect(io, 1, 30);
     },
     [](CXFileIO& io) { CheckCurrency(io, 1, OFS_GEMS_COUNT, 30); }},
    {"double speed", [](CXFileIO& io) { CreditSpeed2X(io, kNow); },
     [](CXFileIO& io) {
         // The stored time stands for the whole credit: if it is there, the 600 seconds and the
         // speed option must be there too, and if it isn't, both must still be zero.
         const bool paid = Ext(io).Word(OFS_SPEED2X_TIME) == kNow;
         EXPECT_EQ(Ext(io).Word(OFS_SPEED2X_LEFT), paid ? 600 : 0);
         EXPECT_EQ(Ext(io).Word(OFS_SPEED_OPTION), paid ? 1 : 0);
     }},
    {"booster", [](CXFileIO& io) { CreditBooster(io, 263, kNow); },
     [](CXFileIO& io) {
         const bool paid = Ext(io).Word(OFS_BOOSTER_TIME) == kNow;
         // The set-up clears this entry, so a value of 1 means exactly one grant.
         const XGameTableEntry& item = Game(io).XTableA[FactoryIndex(263)];
         EXPECT_EQ(item.fValue, paid ? 1 : 0);
         EXPECT_EQ(item.iKey, paid ? 1 : 0);
     }},
};

} // namespace

// Runs every case again and again, dying one file event later each time, until the act gets
// through without being killed.
TEST(FreeGemsKill, EveryCreditLandsOnceWhereverTheProcessDies) {
    for (const XKillCase& c : c_Cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir dir;
        bool ranThrough = false;
        for (int killAt = 1; killAt < 40 && !ranThrough; ++killAt) {
            SCOPED_TRACE(killAt);
            std::filesystem::remove_all(dir.Path());
            std::filesystem::create_directories(dir.Path());
            const int run = InChild([&] {
                plat::files::SetWritablePath(dir.Path());
                auto* data = new CXGameUISingletons(); // large: on the heap
                (void)data;
                CXFileIO io;
                io.OnLoadAll();
                Game(io).fGold = Game(io).fGems = kBase;
                Game(io).XTableA[FactoryIndex(263)] = XGameTableEntry{};
                io.OnSaveGroup({CXFileIO::SLOT_GAME, CXFileIO::SLOT_GAMEGIFT, CXFileIO::SLOT_OPTIONSEXT,
                                CXFileIO::SLOT_GAMEMENUQUEST});
                if (!plat::files::SaveWriter::Get().Wait()) return 7; // the set-up on disk before any write is counted
                // Counting starts after the set-up is on disk, so event 1 belongs to the act and a
                // kill can't leave a half-written starting save.
                g_events = 0;
                g_killAt = killAt;
                plat::files::SetWriteObserver(&KillAtEvent);
                c.act(io);
                // The code 3 says the act returned before the chosen event came up, which ends the
                // loop. Any other exit, such as the 7 of a failed set-up, fails the signal check
                // in the parent.
                return 3;
            });
            ranThrough = run == 3;
            if (!ranThrough) {
                ASSERT_EQ(run, -SIGKILL);
            }
            // The parent reads the same directory through new records, as a restarted game would.
            plat::files::SetWritablePath(dir.Path());
            CXFileIO io;
            io.OnLoadAll();
            c.check(io);
            plat::files::SaveWriter::Get().Wait();
        }
        // Fails if 39 events weren't enough to reach the end of the act, so a longer write
        // sequence can't go partly untested.
        EXPECT_TRUE(ranThrough);
        plat::files::Reset();
    }
}
