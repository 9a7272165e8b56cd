// A battle's settlement changes several records (the quests, the game record's progress, gold and the
// boosters the battle used, the options' battle count); they land as one group, so whatever cuts the run
// at the end of a battle, won or lost, the records hold the settlement whole or not at all. A loss's reports
// land as a group of their own when they are made.
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameMenuQuest.h"
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What a settlement changes: progress, gold, gems, the battle count, the daily quests' counts and the
// boosters held (a battle uses one at its start; its settlement saves that).
struct XBattleMark {
    int64_t progress, gold, gems, battles, quests, boosters;
    auto Tie() const { return std::tie(progress, gold, gems, battles, quests, boosters); }
    bool operator==(const XBattleMark& o) const { return Tie() == o.Tie(); }
};

std::ostream& operator<<(std::ostream& out, const XBattleMark& m) {
    return out << "{progress " << m.progress << ", gold " << m.gold << ", gems " << m.gems << ", battles "
               << m.battles << ", quests " << m.quests << ", boosters " << m.boosters << "}";
}

XBattleMark Mark(const testing_support::TempDir& dir) {
    XBattleMark m{desktop_test::SavedWord(dir, "xfileio_game.xpp", 56), desktop_test::SavedWord(dir, "xfileio_game.xpp", 16),
                  desktop_test::SavedWord(dir, "xfileio_game.xpp", 8), desktop_test::SavedWord(dir, "xfileio_options.xpp", 128),
                  -1, -1};
    if (auto q = desktop_test::ReadRecord<CXFileIOGameMenuQuest>(dir, "xfileio_gamemenuquest.xpp")) {
        m.quests = 0;
        for (const XGameMenuQuestSlot& s : q->m_XDaily) m.quests += s.iCount;
    }
    if (auto g = desktop_test::ReadRecord<CXFileIOGame>(dir, "xfileio_game.xpp")) m.boosters = g->m_XGameIO.XTableA[0].fValue;
    return m;
}

std::string Script(const char* name) {
    return std::string(desktop_test::kSmallFrame) + " --seed 7 --frames 16000 --verbose --script " +
           testing_support::SourceDir() + "/tests/app/data/" + name;
}

std::string WinScript() { return Script("win-stage1.txt"); }

const std::string kJournal = "xfileio_groupjournal.xpp";

// A point on a settlement's way to the disk: a file put in place, or removed.
struct XWayPoint {
    const char* file;
    bool removed;
};

// A run of the program over a fresh save folder (filled by setUp) that plays a battle to its settlement by
// args, killed (SIGKILL) once it has logged line and then, one after the other, the files of way[0, point)
// were put in place or removed; the marks the next start reads, one per point up to the whole way.
std::vector<XBattleMark> KilledAlongTheWay(void (*setUp)(const testing_support::TempDir&), const std::string& args,
                                           const char* line, const std::vector<XWayPoint>& way) {
    std::vector<XBattleMark> marks;
    for (size_t point = 0; point <= way.size(); ++point) {
        SCOPED_TRACE(point);
        testing_support::TempDir dir;
        setUp(dir);
        desktop_test::RunningGame game(dir, args);
        EXPECT_TRUE(game.Started());
        EXPECT_TRUE(game.WaitForLine(line));
        game.SkipFileEvents();
        for (size_t step = 0; step < point; ++step) EXPECT_TRUE(game.WaitForFile(way[step].file, way[step].removed)) << step;
        game.Kill();
        EXPECT_EQ(desktop_test::RunGame(dir, "--frames 60"), 0);
        marks.push_back(Mark(dir));
        EXPECT_FALSE(fs::exists(dir.File("save/" + kJournal)));
    }
    return marks;
}

// The marks after a whole run of args over a fresh save folder (filled by setUp) to its end, and a start
// after it.
XBattleMark WholeRun(void (*setUp)(const testing_support::TempDir&), const std::string& args, const char* line) {
    testing_support::TempDir dir;
    setUp(dir);
    {
        desktop_test::RunningGame game(dir, args);
        EXPECT_TRUE(game.Started());
        EXPECT_TRUE(game.WaitForLine(line));
        const int status = game.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << game.Output().substr(0, 4000);
    }
    EXPECT_EQ(desktop_test::RunGame(dir, "--frames 60"), 0);
    return Mark(dir);
}

void EmptySave(const testing_support::TempDir&) {}
void DemoSave(const testing_support::TempDir& dir) { desktop_test::CopyDemoPlayer(dir); }

} // namespace

// Killed (SIGKILL) at each point of the settlement's way: at the win's line, its journal in place, each of
// its records in place. The next start holds the records as before the battle or as after it, never a part.
TEST(DesktopStageEndTest, AKillAtEachSaveOfAWinKeepsTheBattleWholeOrNotAtAll) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    const XBattleMark after = WholeRun(&EmptySave, WinScript(), "stage clear: saved whole");
    EXPECT_EQ(after.progress, 1);
    const std::vector<XBattleMark> marks =
        KilledAlongTheWay(&EmptySave, WinScript(), "battle won: stage 1",
                          {{kJournal.c_str(), false},
                           {"xfileio_gamemenuquest.xpp", false},
                           {"xfileio_game.xpp", false},
                           {"xfileio_options.xpp", false}}); // the last
    ASSERT_FALSE(marks.empty());
    const XBattleMark before = marks[0];
    EXPECT_EQ(before.progress, 0) << "killed before the group was queued";
    EXPECT_NE(before.gold, after.gold);
    EXPECT_NE(before.battles, after.battles);
    EXPECT_NE(before.quests, after.quests);
    for (const XBattleMark& mark : marks)
        EXPECT_TRUE(mark == before || mark == after) << mark << " is neither " << before << " nor " << after;
}

// Killed right as the first record file asked after the win's line is put in place (by the save writer's
// own seam, which needs no filesystem of its own): the group's journal is on disk by then, so the next
// start holds the whole battle. Records written one by one would leave that first record alone in it.
TEST(DesktopStageEndTest, AKillAtTheFirstRecordWrittenAfterTheWinKeepsTheWholeBattle) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    const XBattleMark after = WholeRun(&EmptySave, WinScript(), "stage clear: saved whole");
    testing_support::TempDir dir;
    {
        desktop_test::RunningGame game(dir, WinScript(), "GAME_SAVE_KILL_AFTER_LINE='battle won: stage 1'");
        ASSERT_TRUE(game.Started());
        const int status = game.Wait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << game.Output().substr(0, 4000);
        EXPECT_NE(game.Output().find("battle won: stage 1"), std::string::npos);
    }
    ASSERT_EQ(desktop_test::RunGame(dir, "--frames 60"), 0);
    EXPECT_EQ(Mark(dir), after);
    EXPECT_FALSE(fs::exists(dir.File("save/" + kJournal)));
}

// A lost battle reports to the quests on its first game-over frame, as a group of its own, and is settled (the
// boosters it used, half its gold) once the countdown retries it some 700 frames later, as the settlement's
// group. Killed at the battle's start, at either group's journal or at any of their records, the next start
// holds the battle as before it, with the loss reported, or with the loss settled, in that order and never a
// part of a group. The reports' group follows the loss's line at once: the way is watched from the start.
TEST(DesktopStageEndTest, AKillAtEachSaveOfALossKeepsEachGroupWholeAndTheReportsOnceMade) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    const std::string lose = Script("lose-stage2.txt") + " --battle 2";
    const XBattleMark after = WholeRun(&DemoSave, lose, "game over: saved whole");
    const std::vector<XBattleMark> marks =
        KilledAlongTheWay(&DemoSave, lose, "battle start: set-up done",
                          {{kJournal.c_str(), false},
                           {"xfileio_gamemenuquest.xpp", false},
                           {kJournal.c_str(), true},
                           {kJournal.c_str(), false},
                           {"xfileio_game.xpp", false},
                           {"xfileio_gameext.xpp", false},
                           {"xfileio_optionsext.xpp", false}}); // the last
    ASSERT_FALSE(marks.empty());
    const XBattleMark before = marks[0];
    EXPECT_EQ(before.quests + 1, after.quests) << "the loss counted once";
    EXPECT_EQ(before.boosters - 1, after.boosters) << "the booster the battle used";
    XBattleMark reported = before;
    reported.quests = after.quests;
    int stage = 0;
    for (const XBattleMark& mark : marks) {
        const int now = mark == before ? 0 : mark == reported ? 1 : mark == after ? 2 : -1;
        EXPECT_NE(now, -1) << mark << " is none of " << before << ", " << reported << ", " << after;
        EXPECT_GE(now, stage) << "a later kill lost the reports";
        stage = std::max(stage, now);
    }
    EXPECT_EQ(marks[3], reported) << "killed once the reports' group went: the reports alone";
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
