// A won battle's settlement changes several records (the quests, the game record's progress and gold, the
// options' battle count); they land as one group, so whatever cuts the run at the win the records hold
// the battle whole or not at all.
#include "state/CXFileIOGameMenuQuest.h"
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>

namespace fs = std::filesystem;

namespace {

// What the stage-1 clear changes: progress, gold, gems, the battle count and the daily quests' counts.
struct XBattleMark {
    int64_t progress, gold, gems, battles, quests;
    auto Tie() const { return std::tie(progress, gold, gems, battles, quests); }
    bool operator==(const XBattleMark& o) const { return Tie() == o.Tie(); }
};

std::ostream& operator<<(std::ostream& out, const XBattleMark& m) {
    return out << "{progress " << m.progress << ", gold " << m.gold << ", gems " << m.gems << ", battles "
               << m.battles << ", quests " << m.quests << "}";
}

XBattleMark Mark(const testing_support::TempDir& dir) {
    XBattleMark m{desktop_test::SavedWord(dir, "xfileio_game.xpp", 56), desktop_test::SavedWord(dir, "xfileio_game.xpp", 16),
                  desktop_test::SavedWord(dir, "xfileio_game.xpp", 8), desktop_test::SavedWord(dir, "xfileio_options.xpp", 128),
                  -1};
    if (auto q = desktop_test::ReadRecord<CXFileIOGameMenuQuest>(dir, "xfileio_gamemenuquest.xpp")) {
        m.quests = 0;
        for (const XGameMenuQuestSlot& s : q->m_XDaily) m.quests += s.iCount;
    }
    return m;
}

std::string WinScript() {
    return std::string(desktop_test::kSmallFrame) + " --seed 7 --frames 16000 --verbose --script " +
           testing_support::SourceDir() + "/tests/app/data/win-stage1.txt";
}

} // namespace

// Killed (SIGKILL) at each point of the settlement's way: at the win's line, its journal in place, each of
// its records in place, the journal gone. The next start holds the records as before the battle or as after
// it, never a part.
TEST(DesktopStageEndTest, AKillAtEachSaveOfAWinKeepsTheBattleWholeOrNotAtAll) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    const std::string journal = "xfileio_groupjournal.xpp";
    testing_support::TempDir whole;
    {
        desktop_test::RunningGame game(whole, WinScript());
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.WaitForLine("stage clear: saved whole"));
        const int status = game.Wait();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << game.Output().substr(0, 4000);
    }
    ASSERT_EQ(desktop_test::RunGame(whole, "--frames 60"), 0);
    const XBattleMark after = Mark(whole);
    EXPECT_EQ(after.progress, 1);
    const struct {
        const char* file; // null: the win's line
        bool removed;
    } way[] = {{nullptr, false},
               {journal.c_str(), false},
               {"xfileio_gamemenuquest.xpp", false},
               {"xfileio_game.xpp", false},
               {"xfileio_options.xpp", false}, // the last
               };
    XBattleMark before{};
    for (size_t point = 0; point < std::size(way); ++point) {
        SCOPED_TRACE(point);
        testing_support::TempDir dir;
        desktop_test::RunningGame game(dir, WinScript());
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.WaitForLine("battle won: stage 1"));
        game.SkipFileEvents();
        for (size_t step = 1; step <= point; ++step) {
            ASSERT_TRUE(game.WaitForFile(way[step].file, way[step].removed)) << step;
        }
        game.Kill();
        ASSERT_EQ(desktop_test::RunGame(dir, "--frames 60"), 0);
        const XBattleMark mark = Mark(dir);
        if (point == 0) {
            before = mark;
            EXPECT_EQ(before.progress, 0) << "killed before the group was queued";
            EXPECT_NE(before.gold, after.gold);
            EXPECT_NE(before.battles, after.battles);
            EXPECT_NE(before.quests, after.quests);
        }
        EXPECT_TRUE(mark == before || mark == after) << mark << " is neither " << before << " nor " << after;
        EXPECT_FALSE(fs::exists(dir.File("save/" + journal)));
    }
}

// A disk with no room for the settlement's group at the win: the log says it was not saved, and no record
// holds any of the battle; the next start with room has the records as before it.
TEST(DesktopStageEndTest, AWinOnAFullDiskSavesNoneOfTheBattle) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    // The records take about 10 MB, the group about 10 MB more.
    constexpr size_t kRecords = 14u << 20, kRoomy = 40u << 20;
    testing_support::TempDir dir;
    testing_support::SmallDisk disk(dir.File("save"), kRecords);
    if (!disk.Ok()) {
        GTEST_SKIP() << "no right to mount a small filesystem here";
    }
    {
        desktop_test::RunningGame game(dir, WinScript());
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.WaitForLine("stage clear: not saved"));
        const int status = game.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << game.Output().substr(0, 4000);
    }
    ASSERT_TRUE(disk.Resize(kRoomy));
    ASSERT_EQ(desktop_test::RunGame(dir, "--frames 60"), 0);
    const XBattleMark mark = Mark(dir);
    EXPECT_EQ(mark.progress, 0);
    EXPECT_EQ(mark.battles, 0);
    EXPECT_EQ(mark.quests, 0);
}
