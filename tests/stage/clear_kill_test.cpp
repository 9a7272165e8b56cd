// A won battle's settlement that found no room on the disk stays held, in memory and with the writer, until a
// later save lands it whole: the game going to the background, or a group of the lobby naming its game record;
// a view built meanwhile runs on the held records. So does one whose journal landed but not its game record,
// whose journal the next one must not replace without it. Killed at any write of the way, and ended without a
// word after it, the next start holds the battle whole or not at all.
#include "ResultsFixture.h"

#include "platform/SaveFile.h"
#include "shell/CXApplication.h"
#include "stage/StageEndAccess.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOOptions.h"
#include "state/GameRecords.h"
#include "support/KilledChild.h"
#include "support/RecordOnDisk.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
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

// What the files hold now, whatever this process's writer still holds.
XClearMark OnDisk(CXFileIO& io) {
    const auto game = testing_support::RecordOnDisk(*io.m_pXFileIOGame);
    const auto options = testing_support::RecordOnDisk(*io.m_pXFileIOOptions);
    return {game->m_XGameIO.fStage[0], game->m_XGameIO.fGold, stage_end::BattleCount(*options)};
}

// What a fresh start reads: the files once a journal left by a cut is replayed.
XClearMark FreshStart() {
    CXFileIO io;
    return OnDisk(io);
}

// What the game runs on.
XClearMark InMemory(CXFileIO& io) {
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
        host->IO().OnSaveGroup(all);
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
    // A view built as the main layer builds one; it goes as the engine lets a view go.
    struct XViewGoes {
        void operator()(CXViewEntry* view) const {
            view->Release();
            delete view;
        }
    };
    using XBuiltView = std::unique_ptr<CXViewEntry, XViewGoes>;
    // The fade after an exit of the result screen, its frames run and drawn, then the next view as the main
    // layer builds it; the fixture's own view is the engine's again once it is built.
    XBuiltView NextView() {
        for (int frame = 0; frame < 100 && View().m_bChangeView == 0; ++frame) {
            Frame();
            View().OnRunning();
        }
        EXPECT_EQ(View().m_bChangeView, 1);
        // What the exit saved has ended too: nothing but the held group has the settlement.
        plat::files::SaveWriter::Get().WaitIdle();
        net->engine->m_pViewEntry = nullptr; // not the engine's to delete
        net->engine->CreateView(View().m_iViewID, 1);
        XBuiltView built(net->engine->m_pViewEntry);
        net->engine->m_pViewEntry = &View();
        return built;
    }
    // The game record cannot be written (a folder in the place of its temporary); its file stays readable.
    std::string BlockGameRecord() {
        const std::string tmp = plat::files::GetWritablePath() + host->IO().m_pXFileIOGame->m_strFileName + ".tmp";
        std::filesystem::create_directories(tmp + "/in-the-way");
        return tmp;
    }
    // Back to the lobby from the result screen, and the lobby's view built.
    XBuiltView ToTheLobby() {
        for (int i = 0; i < 400 && S().m_iGameResultButtonFrame == 0; ++i) Frame();
        Tap(438, 525);
        EXPECT_EQ(View().m_iNextViewID, 1);
        return NextView();
    }
    // The settlement landed: progress, a battle more and its gold.
    void ExpectSettled(const XClearMark& mark) const {
        EXPECT_EQ(mark.progress, 1) << mark;
        EXPECT_EQ(mark.battles, before.battles + 1) << mark;
        EXPECT_GT(mark.gold, before.gold) << mark;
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

// A view built while the settlement is held (its journal found a folder in the way) reads the records the
// writer holds, not the older files: the game runs on with the battle, a save of the game record from memory
// meanwhile keeps it, and once the way is clear the retry as the game goes to the background lands it whole.
TEST_F(ClearKillTest, AViewBuiltWhileTheClearIsHeldKeepsIt) {
    struct Case {
        const char* what;
        float exitX; // of the result screen's button
        bool saveMeanwhile;
    };
    const Case cases[] = {
        {"back to the lobby", 438, false},
        {"a retry, then a save of the game record", 568, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const std::string journal = CXFileIO::GetGroupJournalPath();
        std::filesystem::create_directories(journal + "/in-the-way");
        S().OnSetStageClear(1);
        plat::files::SaveWriter::Get().Wait();
        ASSERT_EQ(host->IO().GetGroupState(), plat::files::SaveWriter::GroupState::Failed);
        ASSERT_EQ(FreshStart(), before) << "nothing of it on disk";
        const XClearMark settled = InMemory(host->IO());
        ASSERT_EQ(settled.progress, 1);
        for (int i = 0; i < 400 && S().m_iGameResultButtonFrame == 0; ++i) Frame();
        Tap(c.exitX, 525);
        ASSERT_EQ(View().m_iNextViewID, 1);
        const XBuiltView next = NextView();
        ASSERT_NE(CXSystems::GetBattleUI(), nullptr);
        EXPECT_EQ(InMemory(host->IO()), settled) << "the new view read the older files";
        if (c.saveMeanwhile) {
            host->IO().m_pXFileIOGame->OnSave();
            plat::files::SaveWriter::Get().Wait();
            EXPECT_EQ(FreshStart(), before) << "the way is still blocked";
        }
        std::filesystem::remove_all(journal);
        {
            CXApplication app;
            app.ApplicationDidEnterBackground();
            app.ApplicationWillEnterForeground();
        }
        plat::files::SaveWriter::Get().Wait();
        EXPECT_NE(host->IO().GetGroupState(), plat::files::SaveWriter::GroupState::Failed) << "landed";
        EXPECT_EQ(FreshStart(), settled);
        EXPECT_EQ(InMemory(host->IO()), settled);
    }
}

// A settlement whose journal landed but whose game record file could not be written is still to land: a view
// built meanwhile reads the journal's image, not the older file, a later save or group from memory keeps the
// battle, and once the way is clear a retry writes the file and the journal goes.
TEST_F(ClearKillTest, AClearWhoseGameRecordFailedAfterItsJournalLandsLater) {
    struct Case {
        const char* what;
        std::function<void(CXFileIO&)> then;
        std::function<void()> land;
    };
    const auto background = [] { CXApplication().ApplicationDidEnterBackground(); };
    const auto frames = [] {
        for (int frame = 0; frame < 200; ++frame) plat::files::SaveWriter::Get().OnFrame();
    };
    const Case cases[] = {
        {"a group of another record, then the background",
         [](CXFileIO& io) { io.OnSaveGroup({CXFileIO::SLOT_GAMEGIFT}); }, background},
        {"a plain save of the game record, then the frames' retry", [](CXFileIO& io) { io.m_pXFileIOGame->OnSave(); },
         frames},
        {"a plain save of another record, then the frames' retry",
         [](CXFileIO& io) { io.m_pXFileIOGameGift->OnSave(); }, frames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const std::string blocked = BlockGameRecord();
        S().OnSetStageClear(1);
        plat::files::SaveWriter::Get().Wait();
        ASSERT_EQ(host->IO().GetGroupState(), plat::files::SaveWriter::GroupState::Durable) << "the journal landed";
        const XClearMark settled = InMemory(host->IO());
        ExpectSettled(settled);
        ASSERT_EQ(OnDisk(host->IO()).progress, before.progress) << "the game record is not written";
        const XBuiltView next = ToTheLobby();
        EXPECT_EQ(InMemory(host->IO()), settled) << "the new view read the older file";
        c.then(host->IO());
        plat::files::SaveWriter::Get().Wait();
        EXPECT_EQ(InMemory(host->IO()), settled);
        EXPECT_EQ(OnDisk(host->IO()).progress, before.progress) << "the way is still blocked";
        std::filesystem::remove_all(blocked);
        c.land();
        plat::files::SaveWriter::Get().Wait();
        EXPECT_EQ(OnDisk(host->IO()), settled);
        EXPECT_FALSE(std::filesystem::exists(CXFileIO::GetGroupJournalPath())) << "its records are all written";
        EXPECT_EQ(InMemory(host->IO()), settled);
    }
}

// Killed at any write after that failure (the lobby's view built, then a save from memory), or ended without a
// word, the next start replays a journal that still holds the battle, and what was saved after it once it landed.
TEST_F(ClearKillTest, AKillAfterTheGameRecordFailedFindsTheClearInTheJournal) {
    struct Case {
        const char* what;
        std::function<void(CXFileIO&)> then;
        int64_t volume; // the options' music volume once the run went through
    };
    const int64_t volume = host->IO().m_pXFileIOOptions->GetClass()->fMusicVolume;
    const Case cases[] = {
        {"a group of another record", [](CXFileIO& io) { io.OnSaveGroup({CXFileIO::SLOT_GAMEGIFT}); }, volume},
        // Alone, the options would land under a journal whose replay puts the settlement's options back.
        {"a plain save of another of its records",
         [](CXFileIO& io) {
             io.m_pXFileIOOptions->GetClass()->fMusicVolume = 3;
             io.m_pXFileIOOptions->OnSave();
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool ranThrough = false;
        for (int killAt = 1; killAt < 40 && !ranThrough; ++killAt) {
            SCOPED_TRACE(killAt);
            Fresh();
            const std::string blocked = BlockGameRecord();
            const int run = InChild([&] {
                S().OnSetStageClear(1);
                plat::files::SaveWriter::Get().Wait();
                if (host->IO().GetGroupState() != plat::files::SaveWriter::GroupState::Durable) return 5;
                g_events = 0;
                g_killAt = killAt;
                plat::files::SetWriteObserver(&KillAtEvent);
                const XBuiltView next = ToTheLobby();
                c.then(host->IO());
                plat::files::SaveWriter::Get().Wait();
                return 3;
            });
            ranThrough = run == 3;
            if (!ranThrough) {
                ASSERT_EQ(run, -SIGKILL) << "5: the journal did not land";
            }
            std::filesystem::remove_all(blocked);
            ExpectSettled(FreshStart());
            if (ranThrough) {
                EXPECT_EQ(testing_support::RecordOnDisk(*host->IO().m_pXFileIOOptions)->fMusicVolume, c.volume);
            }
        }
        EXPECT_TRUE(ranThrough);
    }
}
