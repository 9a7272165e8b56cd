// Gifts and daily claims under a process killed after every file event: a fresh start finds each
// reward exactly once, either still waiting or granted.
#include "platform/FileUtils.h"
#include "platform/SaveFile.h"
#include "platform/SaveWriter.h"
#include "state/CXFileIO.h"
#include "state/CXGameUISingletons.h"
#include "support/TestSupport.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/windows/DailyRewardTable.h"
#include "ui/lobby/windows/GiftWindowRules.h"
#include "ui/lobby/windows/RewardGrant.h"
#include "support/KilledChild.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::g_events;
using testing_support::g_killAt;
using testing_support::InChild;
using testing_support::KillAtEvent;

// Gold in the game record before each step, so every check is made on top of it: with 250 owed, a
// restart must account for 350 wherever the kill fell.
constexpr int64_t kBase = 100;

XGameIO& Game(CXFileIO& io) { return io.m_pXFileIOGame->m_pClass->m_XGameIO; }
CXFileIOGameGift& Gifts(CXFileIO& io) { return *io.m_pXFileIOGameGift->m_pClass; }

// Gold still owed by the gift record: stored gold gifts and a pending gold reward.
int64_t WaitingGold(CXFileIO& io) {
    int64_t gold = 0;
    // Only currency 0 is gold. A used slot still owes its amount; a freed one owes nothing,
    // because by then its gold must be pending or already granted.
    for (const XGameGiftSlot& s : Gifts(io).m_XSlots)
        if (s.bUsed && s.iCurrency == 0) gold += s.fAmount;
    int kind = -1;
    int64_t amount = 0;
    // After a gift is taken and before it is collected, its gold is held only by the pending
    // reward, so leaving this out would make the gold look lost.
    if (reward_grant::GetPending(io, kind, amount) && kind == 0) gold += amount;
    return gold;
}

// One gift step to be cut at every file event. The set-up must leave the step something to do,
// since a false from act fails the run.
struct XKillCase {
    const char* name;
    std::function<void(CXFileIO&)> setUp; // saved before the kills start
    std::function<bool(CXFileIO&)> act;   // the step whose writes are cut; false when it found nothing to do
    int64_t total;                        // gold owed or granted after set-up, whatever is cut
};

// Repeats the same step with the kill one event later each time, until a run gets through uncut.
// That last run also checks the finished result.
void RunKills(const XKillCase& c) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    bool ranThrough = false;
    for (int killAt = 1; killAt < 40 && !ranThrough; ++killAt) {
        SCOPED_TRACE(killAt);
        // Each round starts from an empty directory, so records left by the previous kill cannot
        // add to the gold counted in this one.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        // The child reports 3 when the step finished, 5 when it found nothing to do and 7 when the
        // set-up could not be saved.
        const int run = InChild([&] {
            plat::files::SetWritablePath(dir.Path());
            // The data singleton is large: on the heap.
            auto* data = new CXGameUISingletons();
            (void)data;
            CXFileIO io;
            io.OnLoadAll();
            Game(io).fGold = kBase;
            c.setUp(io);
            io.OnSaveGroup({CXFileIO::SLOT_GAME, CXFileIO::SLOT_GAMEGIFT, CXFileIO::SLOT_OPTIONSEXT});
            if (!plat::files::SaveWriter::Get().Wait()) return 7; // the set-up on disk before any write is counted
            // Counting starts only now, after the wait, so event 1 belongs to the step and never
            // to the set-up.
            g_events = 0;
            g_killAt = killAt;
            plat::files::SetWriteObserver(&KillAtEvent);
            return c.act(io) ? 3 : 5;
        });
        ranThrough = run == 3;
        if (!ranThrough) {
            // A run that did not finish must have died by the kill; a 5 or 7 stops the test here
            // instead of passing for one.
            ASSERT_EQ(run, -SIGKILL);
        }
        plat::files::SetWritablePath(dir.Path());
        CXFileIO io;
        io.OnLoadAll();
        // In the first case the 250 may be in slot 3, in the pending reward or in the gold, but
        // the sum stays 350. A lost gift would read 100, a double one 600.
        EXPECT_EQ(Game(io).fGold + WaitingGold(io), kBase + c.total);
        plat::files::SaveWriter::Get().Wait();
    }
    // Running out of rounds fails too: 39 kills without a finished run would leave the later
    // events untested.
    EXPECT_TRUE(ranThrough);
    plat::files::Reset();
}

// The slot is reset first, so nothing of an earlier gift remains and the currency keeps its
// default, which WaitingGold has to read as gold.
void PutGold(CXFileIO& io, int slot, int64_t amount) {
    XGameGiftSlot& s = Gifts(io).m_XSlots[slot];
    s = XGameGiftSlot{};
    s.bUsed = s.bNew = 1;
    s.fAmount = amount;
}

} // namespace

TEST(GiftStepKillTest, EveryGiftStepLandsExactlyOnce) {
    const XKillCase kCases[] = {
        {"take one, then collect", [](CXFileIO& io) { PutGold(io, 3, 250); },
         [](CXFileIO& io) {
             // The amount is read and the slot freed in memory before SavePending, so the freed
             // slot and the pending reward can reach the disk together.
             XGameGiftSlot& s = Gifts(io).m_XSlots[3];
             const int64_t amount = s.fAmount;
             s.bUsed = s.bNew = 0;
             if (!reward_grant::SavePending(io, 0, amount, {})) return false;
             reward_grant::Collect(io, 0, amount);
             return true;
         },
         250},
        {"receive all",
         [](CXFileIO& io) {
             PutGold(io, 0, 10);
             PutGold(io, 9, 20);
         },
         [](CXFileIO& io) { return gift_window::ReceiveAll(io); }, 30},
        {"a maker's store",
         [](CXFileIO&) {},
         [](CXFileIO& io) {
             // The gift exists only in memory until SaveGameGift stores it, yet the check expects
             // its 40 even after a kill at event 1.
             CXGameUISingletons::ms_pSingleton->m_vGameUIGift.push_back(new XGameUIGift(0, 40, 8));
             CXGameUIScene::SaveGameGift(io, nullptr, {CXFileIO::SLOT_OPTIONS});
             return true;
         },
         40},
        {"the overflow grant",
         [](CXFileIO& io) {
             // All 50 slots are taken, so the 70 and the 5 are granted at once while the stored 50
             // stay: 100 + 50 + 75 = 225 after any kill.
             for (int i = 0; i < 50; ++i) PutGold(io, i, 1);
         },
         [](CXFileIO& io) {
             CXGameUISingletons::ms_pSingleton->m_vGameUIGift.push_back(new XGameUIGift(0, 70, 0));
             CXGameUISingletons::ms_pSingleton->m_vGameUIGift.push_back(new XGameUIGift(0, 5, 0));
             CXGameUIScene::SaveGameGift(io, nullptr);
             return true;
         },
         50 + 75},
    };
    for (const XKillCase& c : kCases) RunKills(c);
}

// Same kill loop as RunKills, but here both outcomes are valid, so the check is that the counter
// and the gold agree rather than that a sum is kept.
TEST(GiftStepKillTest, ADailyClaimLandsWithItsClaimedCounter) {
    testing_support::TempDir dir;
    bool ranThrough = false;
    for (int killAt = 1; killAt < 40 && !ranThrough; ++killAt) {
        SCOPED_TRACE(killAt);
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        const int run = InChild([&] {
            plat::files::SetWritablePath(dir.Path());
            CXFileIO io;
            io.OnLoadAll();
            Game(io).fGold = kBase;
            Gifts(io).m_XBook.bValid = 1;
            io.OnSaveGroup({CXFileIO::SLOT_GAME, CXFileIO::SLOT_GAMEGIFT});
            if (!plat::files::SaveWriter::Get().Wait()) return 7; // the set-up on disk before any write is counted
            g_events = 0;
            g_killAt = killAt;
            plat::files::SetWriteObserver(&KillAtEvent);
            daily_reward::Claim(io, 0, 1000, 1);
            return 3;
        });
        ranThrough = run == 3;
        if (!ranThrough) {
            ASSERT_EQ(run, -SIGKILL);
        }
        plat::files::SetWritablePath(dir.Path());
        CXFileIO io;
        io.OnLoadAll();
        // Claimed with its gold, or neither.
        const bool claimed = Gifts(io).m_XBook.fDailyClaimed == 1;
        // 1100 with the counter at 1, otherwise 100. A claim marked without its gold could not be
        // made good, and gold without the mark could be claimed again.
        EXPECT_EQ(Game(io).fGold, claimed ? kBase + 1000 : kBase);
        plat::files::SaveWriter::Get().Wait();
    }
    EXPECT_TRUE(ranThrough);
    plat::files::Reset();
}
