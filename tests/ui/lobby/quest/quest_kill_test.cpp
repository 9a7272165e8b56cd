// Quest claims, the resets, the season reset and the away reward under a process killed after every file
// event: a fresh start finds each reward exactly once, either still owed or granted.
#include "QuestFixture.h"

#include "platform/FrameQueue.h"
#include "platform/SaveFile.h"
#include "platform/SaveWriter.h"
#include "support/RecordOnDisk.h"
#include "ui/battle/CXGameUIScene.h"

#include <csignal>
#include <vector>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using quest_test::QuestTest;

namespace {

// Globals, because the write observer is a bare function with no state of its own. Each child sets
// both after the fork, so it counts just its own events.
int g_killAt = 0, g_events = 0;
void KillAtEvent(const std::string&) {
    // SIGKILL cannot be caught and ends the whole process at once: no destructor or buffer flush
    // runs, and the files stay as this event left them.
    if (++g_events == g_killAt) std::raise(SIGKILL);
}

// setUp works on the parent's live records and oneOrOther on freshly loaded ones, so both take the
// records as an argument. act runs in the child alone.
struct XKillCase {
    const char* name;
    std::function<void(CXFileIO&)> setUp;       // in memory, saved before the kills start
    std::function<void(CXGameUIScene&)> act;    // the step whose writes are cut
    std::function<bool(CXFileIO&)> oneOrOther;  // the records a fresh start reads: all old or all new
};

class QuestKillTest : public QuestTest {
protected:
    // Cuts the step at its first file event, then at its second, and so on, until a child gets
    // through without a kill; by then every event has been tried. A step that is still being cut
    // at event 59 fails the test.
    void Run(const XKillCase& c) {
        SCOPED_TRACE(c.name);
        bool ranThrough = false;
        for (int killAt = 1; killAt < 60 && !ranThrough; ++killAt) {
            SCOPED_TRACE(killAt);
            // Each round starts over, because the last child changed the files but not the
            // parent's memory. Saving all slots and waiting puts a complete old state on disk
            // before the fork.
            c.setUp(IO());
            std::vector<int32_t> all;
            for (int s = 0; s < CXFileIO::SLOT_COUNT; ++s) all.push_back(s);
            IO().OnSaveGroup(all);
            plat::files::SaveWriter::Get().Wait();
            const pid_t pid = fork();
            if (pid == 0) {
                g_events = 0;
                g_killAt = killAt;
                // Installed in the child alone, so that the parent's setup saves are neither
                // counted nor cut.
                plat::files::SetWriteObserver(&KillAtEvent);
                c.act(Scene());
                // Writes still under way must finish, or meet their kill, before the child may
                // report a full run.
                plat::files::SaveWriter::Get().Wait();
                // The child is a copy of the test process; _Exit keeps it from running the
                // parent's destructors and the rest of the tests.
                std::_Exit(3);
            }
            int status = 0;
            waitpid(pid, &status, 0);
            // Exit codes stay positive and signals turn negative: a full run gives 3 and the
            // planned kill -SIGKILL, so a crash of another kind fails the check below.
            const int run = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
            ranThrough = run == 3;
            if (!ranThrough) {
                ASSERT_EQ(run, -SIGKILL);
            }
            CXFileIO fresh; // replays a journal left by the cut
            fresh.OnLoadAll();
            EXPECT_TRUE(c.oneOrOther(fresh));
        }
        EXPECT_TRUE(ranThrough);
    }
    static XGameIO& G(CXFileIO& io) { return io.m_pXFileIOGame->m_pClass->m_XGameIO; }
    static CXFileIOGameMenuQuest& Qs(CXFileIO& io) { return *io.m_pXFileIOGameMenuQuest->m_pClass; }
    static CXFileIOOptionsExt& E(CXFileIO& io) { return *io.m_pXFileIOOptionsExt->m_pClass; }
    static CXFileIOGameGift& Gf(CXFileIO& io) { return *io.m_pXFileIOGameGift->m_pClass; }
};

TEST_F(QuestKillTest, EveryQuestAndAwayRewardLandsExactlyOnce) {
    // One claimable daily quest of 500 gold over a balance of 100: 600 then means paid once and
    // 1100 paid twice.
    const auto claimable = [](CXFileIO& io) {
        G(io).fGold = 100;
        G(io).fGems = 0;
        Qs(io) = CXFileIOGameMenuQuest{};
        Qs(io).m_XDaily[0] = {.iState = 1, .iCount = 3, .iGold = 500};
        Gf(io) = CXFileIOGameGift{};
    };
    const XKillCase cases[] = {
        {"a claim", claimable,
         [](CXGameUIScene& s) {
             XGameMenuQuest row = *menu_quest::Catalogue(0, 0);
             row.iState = 1;
             s.ClaimGameMenuQuest(row, 0);
         },
         [](CXFileIO& io) {
             // Quest state and gold lie in different records that must change together: state 2
             // with 100 gold would be a lost reward, state 1 with 600 one that could be claimed
             // again.
             const int state = Qs(io).m_XDaily[0].iState;
             return (state == 2 && G(io).fGold == 600) || (state == 1 && G(io).fGold == 100);
         }},
        {"the daily reset", claimable,
         [](CXGameUIScene& s) { s.ResetGameMenuQuestDailyIO(); },
         [](CXFileIO& io) {
             // The 500 may be owed by the quest or by a gift. The sum tells the cases apart: 0 if
             // the reward was lost, 1000 if it stands in both places.
             int64_t owed = Qs(io).m_XDaily[0].iState == 1 ? Qs(io).m_XDaily[0].iGold : 0;
             for (const XGameGiftSlot& g : Gf(io).m_XSlots)
                 if (g.bUsed) owed += g.fAmount;
             return owed == 500;
         }},
        {"the bonus video",
         [&](CXFileIO& io) { claimable(io); },
         [](CXGameUIScene& s) { s.GrantGameMenuQuestBonus(3000); },
         [](CXFileIO& io) {
             const int n = Qs(io).m_XWeekly[4].iCount;
             return (n == 1 && G(io).fGold == 3100) || (n == 0 && G(io).fGold == 100);
         }},
        {"the season reset",
         [](CXFileIO& io) {
             E(io).Word(CXFileIOOptionsExt::OFS_PVPRATING) = 3199;
             Gf(io) = CXFileIOGameGift{};
         },
         [](CXGameUIScene& s) { s.ResetGameMenuQuest4WeeklyIO(); },
         [](CXFileIO& io) {
             const int64_t r = E(io).Word(CXFileIOOptionsExt::OFS_PVPRATING);
             const XGameGiftBook& b = Gf(io).m_XBook;
             // 3199 is tier 5, which falls to 1700. The rating lies in the options record, the
             // flag and old tier in the gift record, so a mix of old and new must not appear.
             return (r == 3199 && b.bSeasonReward == 0) || (r == 1700 && b.bSeasonReward == 1 && b.iSeasonOldTier == 5);
         }},
        {"the away reward",
         [](CXFileIO& io) {
             G(io).fGems = 0;
             io.m_pXFileIOGameParamsUint64->m_pClass->m_iValues[10] = 100;
             E(io).Word(880) = 0;
             CXGameUIParams::ms_pSingleton->m_iOfflineTime = 7200;
             CXGameUIParams::ms_pSingleton->m_iOfflineTimePending = 7300;
         },
         [](CXGameUIScene& s) { s.GrantGameVideoTimer(1); },
         [](CXFileIO& io) {
             const int64_t saved = io.m_pXFileIOGameParamsUint64->m_pClass->m_iValues[10];
             // 7200 / 500 = 14 gems. Gems paid beside the old timestamp would let the same hours
             // be rewarded again.
             return (saved == 7300 && G(io).fGems == 14) || (saved == 100 && G(io).fGems == 0);
         }},
    };
    for (const XKillCase& c : cases) Run(c);
}

} // namespace

// A claim on a save folder that is full or read-only cannot land: a start meanwhile finds the quest
// still owed and its gold not paid; once the disk takes writes again, the frames' retry lands the claim
// with its gold, once.
TEST_F(QuestKillTest, AClaimOnAFullOrReadOnlyFolderStaysOwedUntilTheDiskTakesIt) {
    using State = plat::files::SaveWriter::GroupState;
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        G(IO()).fGold = 100;
        Qs(IO()) = CXFileIOGameMenuQuest{};
        Qs(IO()).m_XDaily[0] = {.iState = 1, .iCount = 3, .iGold = 500};
        std::vector<int32_t> all;
        for (int s = 0; s < CXFileIO::SLOT_COUNT; ++s) all.push_back(s);
        IO().OnSaveGroup(all);
        plat::files::SaveWriter::Get().Wait();
        // The records on a filesystem of their own, with less room than the claim's journal takes.
        testing_support::SmallDisk disk(save.Path(), readOnly ? 64 << 20 : 256 << 10, true);
        if (!disk.Ok()) {
            GTEST_SKIP() << "no right to mount a small filesystem here";
        }
        if (readOnly) {
            ASSERT_TRUE(disk.SetReadOnly(true));
        }
        plat::FrameQueue::Get().Pump();
        XGameMenuQuest row = *menu_quest::Catalogue(0, 0);
        row.iState = 1;
        Scene().ClaimGameMenuQuest(row, 0);
        plat::files::SaveWriter::Get().WaitIdle();
        ASSERT_EQ(IO().GetGroupState(), State::Failed);
        // Both values are read back from the files, since they are what a new start would find.
        EXPECT_EQ(testing_support::RecordOnDisk(*IO().m_pXFileIOGameMenuQuest)->m_XDaily[0].iState, 1);
        EXPECT_EQ(testing_support::RecordOnDisk(*IO().m_pXFileIOGame)->m_XGameIO.fGold, 100);
        // The disk takes writes again and no second claim is made, so whatever lands comes from
        // the group that failed.
        ASSERT_TRUE(readOnly ? disk.SetReadOnly(false) : disk.Resize(64 << 20));
        // Each Pump gives the failed group a chance to be retried, and WaitIdle lets the attempt
        // end before the state is read again.
        for (int frame = 0; frame < 200 && IO().GetGroupState() == State::Failed; ++frame) {
            plat::FrameQueue::Get().Pump();
            plat::files::SaveWriter::Get().WaitIdle();
        }
        CXFileIO fresh;
        fresh.OnLoadAll();
        EXPECT_EQ(Qs(fresh).m_XDaily[0].iState, 2);
        // 100 + 500; a claim that landed twice would give 1100.
        EXPECT_EQ(G(fresh).fGold, 600);
    }
}
