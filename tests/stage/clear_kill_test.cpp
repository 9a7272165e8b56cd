// A won battle's settlement that found no room on the disk stays held, in memory and with the writer, until a
// later save lands it whole: the game going to the background, or a group of the lobby naming its game record.
// Killed at any write of the way, and ended without a word after it, the next start holds the battle whole or
// not at all.
#include "ResultsFixture.h"

#include "platform/SaveFile.h"
#include "shell/CXApplication.h"
#include "stage/StageEndAccess.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOOptions.h"
#include "state/GameRecords.h"
#include "support/KilledChild.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <ostream>
#include <tuple>
#include <vector>

using namespace results_test;

namespace {

using testing_support::g_events;
using testing_support::g_killAt;
using testing_support::InChild;
using testing_support::KillAtEvent;

// What the settlement changes on disk: progress, gold and the battle count, in three records.
struct XClearMark {
    int64_t progress, gold, battles;
    auto Tie() const { return std::tie(progress, gold, battles); }
    bool operator==(const XClearMark& o) const { return Tie() == o.Tie(); }
};

std::ostream& operator<<(std::ostream& out, const XClearMark& m) {
    return out << "{progress " << m.progress << ", gold " << m.gold << ", battles " << m.battles << "}";
}

// What a fresh start reads (a journal left by a cut replayed first).
XClearMark FreshStart() {
    CXFileIO io;
    io.OnLoadAll();
    const XGameIO& game = io.m_pXFileIOGame->m_pClass->m_XGameIO;
    return {game.fStage[0], game.fGold, stage_end::BattleCount(*io.m_pXFileIOOptions->m_pClass)};
}

class ClearKillTest : public ResultsTest {
protected:
    // A first clear of stage 1 about to be settled, the records on disk as they are before it.
    void SetUp() override {
        ResultsTest::SetUp();
        Campaign(0, 0);
        Game().fGold = 1000;
        World().m_fGetGold = 50;
        std::vector<int32_t> all;
        for (int s = 0; s < CXFileIO::SLOT_COUNT; ++s) all.push_back(s);
        ASSERT_TRUE(host->IO().OnSaveGroup(all));
        plat::files::SaveWriter::Get().Wait();
        before = FreshStart();
    }
    // In a child killed at its killAt-th file event from then on: the settlement with its journal's way
    // blocked, then the way cleared and then(); 3 when it ran through, 5 when the settlement was not held.
    int Run(int killAt, const std::function<void(CXFileIO&)>& then) {
        return InChild([&] {
            const std::string journal = CXFileIO::GetGroupJournalPath();
            std::filesystem::create_directories(journal + "/in-the-way");
            S().OnSetStageClear(1);
            plat::files::SaveWriter::Get().Wait();
            if (host->IO().GetGroupState() != plat::files::SaveWriter::GroupState::Failed || FreshStart() != before)
                return 5;
            std::filesystem::remove_all(journal);
            g_events = 0;
            g_killAt = killAt;
            plat::files::SetWriteObserver(&KillAtEvent);
            then(host->IO());
            plat::files::SaveWriter::Get().Wait();
            return 3;
        });
    }
    XClearMark before{};
};

} // namespace

TEST_F(ClearKillTest, AClearThatFoundNoRoomLandsWholeLater) {
    struct Case {
        const char* what;
        std::function<void(CXFileIO&)> then;
    };
    const Case cases[] = {
        // The system may end a process it sent to the background without a word.
        {"the background", [](CXFileIO&) { CXApplication().ApplicationDidEnterBackground(); }},
        {"a group naming the game record", [](CXFileIO& io) { io.OnSaveGroup({CXFileIO::SLOT_GAME}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        ASSERT_EQ(Run(0, c.then), 3) << "5: the settlement was not held";
        const XClearMark after = FreshStart();
        EXPECT_EQ(after.progress, 1) << "the battle landed";
        EXPECT_EQ(after.battles, before.battles + 1);
        EXPECT_GT(after.gold, before.gold);
        bool ranThrough = false;
        for (int killAt = 1; killAt < 12 && !ranThrough; ++killAt) {
            SCOPED_TRACE(killAt);
            Fresh();
            const int run = Run(killAt, c.then);
            ranThrough = run == 3;
            if (!ranThrough) {
                ASSERT_EQ(run, -SIGKILL);
            }
            const XClearMark mark = FreshStart();
            EXPECT_TRUE(mark == before || mark == after) << mark << " is neither " << before << " nor " << after;
        }
        EXPECT_TRUE(ranThrough);
    }
}
