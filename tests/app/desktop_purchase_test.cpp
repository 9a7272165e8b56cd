// A purchase the desktop host reports (--purchase) is delivered once and saved whole, its bonus gift
// stored in the gift record; a later run without it changes nothing of it. A hero pack bought in a battle's
// pause menu shows its notice.
#include "state/CXFileIOGameGift.h"
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

using desktop_test::Program;
using desktop_test::RunGame;

int64_t BoughtGems(const testing_support::TempDir& dir) {
    return desktop_test::SavedWord(dir, "xfileio_options.xpp", 80);
}

// Gift slots holding a pack bonus of `amount` gems.
int BonusGifts(const testing_support::TempDir& dir, int64_t amount) {
    const auto bytes = dir.Read("save/xfileio_gamegift.xpp");
    if (bytes.size() != sizeof(CXFileIOGameGift)) return -1;
    CXFileIOGameGift gifts;
    std::memcpy(static_cast<void*>(&gifts), bytes.data(), sizeof gifts);
    int n = 0;
    for (const XGameGiftSlot& s : gifts.m_XSlots)
        n += s.bUsed && s.iCurrency == 1 && s.fAmount == amount && s.iSource == 8 ? 1 : 0;
    return n;
}

} // namespace

TEST(DesktopPurchaseTest, AReportedPurchaseIsGrantedOnceWithItsGiftStored) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    testing_support::TempDir dir;
    ASSERT_EQ(RunGame(dir, "--purchase 3@170"), 0);
    EXPECT_EQ(BoughtGems(dir), 3500);
    EXPECT_EQ(BonusGifts(dir, 350), 1);
    EXPECT_FALSE(fs::exists(dir.File("save/xfileio_groupjournal.xpp")));
    ASSERT_EQ(RunGame(dir, ""), 0);
    EXPECT_EQ(BoughtGems(dir), 3500);
    EXPECT_EQ(BonusGifts(dir, 350), 1);
}

TEST(DesktopPurchaseTest, ABadPurchaseOptionExitsWithTwo) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    testing_support::TempDir dir;
    for (const char* bad : {"--purchase 3", "--purchase x@5", "--purchase 3@0", "--purchase -1@5"})
        EXPECT_EQ(WEXITSTATUS(RunGame(dir, bad)), 2) << bad;
}

// On a save folder that runs out of space, or one that is read-only, the pack's records cannot land:
// the store keeps the purchase (its file lies elsewhere), and the next start with room delivers it
// again and consumes it, so that the pack is granted once and never lost.
TEST(DesktopPurchaseTest, APurchaseWhoseRecordsNeverLandedIsDeliveredAgainAtTheNextStart) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    // The records take about 10 MB and the pack's group as much again.
    constexpr size_t kRecords = 14u << 20, kRoomy = 40u << 20;
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        testing_support::TempDir dir;
        testing_support::SmallDisk disk(dir.File("save"), readOnly ? kRoomy : kRecords);
        if (!disk.Ok()) {
            GTEST_SKIP() << "no right to mount a small filesystem here";
        }
        const std::string store = " --store " + dir.File("store.txt");
        const std::string frames = " --frames 60"; // the purchase and a redelivery (frame 10) come early
        if (readOnly) {
            ASSERT_EQ(RunGame(dir, store + frames), 0);
            ASSERT_TRUE(disk.SetReadOnly(true));
        }
        // Late enough that the first run has written every record.
        ASSERT_EQ(RunGame(dir, "--purchase 3@170" + store), 0);
        EXPECT_NE(BoughtGems(dir), 3500);
        auto owned = dir.Read("store.txt");
        EXPECT_TRUE(std::regex_match(std::string(owned.begin(), owned.end()), std::regex("3 [0-9a-f]{16}\n")));

        ASSERT_TRUE(readOnly ? disk.SetReadOnly(false) : disk.Resize(kRoomy));
        ASSERT_EQ(RunGame(dir, store + frames), 0);
        EXPECT_EQ(BoughtGems(dir), 3500);
        EXPECT_EQ(BonusGifts(dir, 350), 1);
        EXPECT_TRUE(dir.Read("store.txt").empty()) << "consumed once its records landed";
        if (readOnly) continue; // a run after a consumed purchase is the full folder's to show
        ASSERT_EQ(RunGame(dir, store + frames), 0);
        EXPECT_EQ(BoughtGems(dir), 3500);
        EXPECT_EQ(BonusGifts(dir, 350), 1);
    }
}

// On a save folder that is full when the pack is delivered, its group cannot land then; once room is made
// later in the same run the group lands on a retry, and the store lets the purchase go with it: the pack is
// granted once, and no line is left for the next start to deliver again.
TEST(DesktopPurchaseTest, APurchaseWhoseGroupLandsLateInTheRunIsConsumed) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    constexpr size_t kRecords = 14u << 20, kRoomy = 40u << 20;
    testing_support::TempDir dir;
    testing_support::SmallDisk disk(dir.File("save"), kRecords);
    if (!disk.Ok()) {
        GTEST_SKIP() << "no right to mount a small filesystem here";
    }
    const std::string store = " --store " + dir.File("store.txt");
    dir.Write("end.txt", "end@\"the purchase of pack 3 is consumed\"\n");
    // Ended by the script once the pack is consumed; the frames only bound a run that never gets there.
    desktop_test::RunningGame game(dir, "--purchase 3@170 --frames 20000 --verbose --script " + dir.File("end.txt") + store);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForLine("SetCompleteInApps, 3"));
    ASSERT_TRUE(game.WaitForLine("OnSaveGroup failed")) << "the pack's group finds no room";
    ASSERT_TRUE(disk.Resize(kRoomy));
    const int status = game.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << game.Output().substr(0, 4000);
    EXPECT_EQ(BoughtGems(dir), 3500);
    EXPECT_EQ(BonusGifts(dir, 350), 1);
    EXPECT_TRUE(dir.Read("store.txt").empty()) << "consumed once its group landed";
    EXPECT_FALSE(fs::exists(dir.File("save/xfileio_groupjournal.xpp")));
    ASSERT_EQ(RunGame(dir, store + " --frames 60"), 0);
    EXPECT_EQ(BoughtGems(dir), 3500) << "not delivered again";
    EXPECT_EQ(BonusGifts(dir, 350), 1);
}

namespace {

// The gems of the game record.
int64_t Gems(const testing_support::TempDir& dir) {
    return desktop_test::SavedWord(dir, "xfileio_game.xpp", 8);
}

std::string StoreLines(const testing_support::TempDir& dir) {
    return desktop_test::Text(dir, "save/desktop_store.txt");
}

// The gem pack granted once over a first start's records (no gems of their own): its gems, the bought
// total, one bonus gift, and the store holding nothing more.
void ExpectGrantedOnce(const testing_support::TempDir& dir) {
    EXPECT_EQ(Gems(dir), 3500);
    EXPECT_EQ(BoughtGems(dir), 3500);
    EXPECT_EQ(BonusGifts(dir, 350), 1);
    EXPECT_EQ(StoreLines(dir), "");
}

} // namespace

// The program killed (SIGKILL) at each point of a purchase's way, each one a file the run puts in place or
// removes after the one before: the store keeps it, before its records; its journal is down; its records
// are written, before the store lets it go; the store's release is written, the journal still down; the
// journal is gone. The start after it grants the pack exactly once and the store lets it go.
TEST(DesktopPurchaseTest, AKillAtEachPointOfAPurchaseGrantsItOnce) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    const std::string journal = "xfileio_groupjournal.xpp";
    const struct {
        const char* file;
        bool removed;
    } way[] = {{"desktop_store.txt", false},
               {journal.c_str(), false},
               {"xfileio_gamegift.xpp", false}, // the last record of the pack's group
               {"desktop_store.txt", false},
               {journal.c_str(), true}};
    testing_support::TempDir first;
    ASSERT_EQ(RunGame(first, ""), 0);
    for (size_t point = 0; point < std::size(way); ++point) {
        SCOPED_TRACE(point);
        testing_support::TempDir dir;
        fs::copy(first.File("save"), dir.File("save"));
        desktop_test::RunningGame game(dir, "--purchase 3@170 --frames 400");
        ASSERT_TRUE(game.Started());
        for (size_t step = 0; step <= point; ++step) {
            ASSERT_TRUE(game.WaitForFile(way[step].file, way[step].removed)) << step;
        }
        const int killed = game.Kill();
        EXPECT_TRUE(WIFSIGNALED(killed) || WEXITSTATUS(killed) == 0);
        ASSERT_EQ(RunGame(dir, "--frames 60"), 0); // delivered again on frame 10 where it must be
        ExpectGrantedOnce(dir);
        EXPECT_FALSE(fs::exists(dir.File("save/" + journal)));
    }
}

// On a save folder with no room at all, or a read-only one, the store cannot keep its line: the purchase
// waits with it, neither delivered nor consumed, until the store can; then it is granted once.
TEST(DesktopPurchaseTest, AStoreThatCannotKeepItsLineKeepsThePurchasePending) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    constexpr size_t kRoomy = 40u << 20;
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        testing_support::TempDir dir;
        testing_support::SmallDisk disk(dir.File("save"), kRoomy);
        if (!disk.Ok()) {
            GTEST_SKIP() << "no right to mount a small filesystem here";
        }
        ASSERT_EQ(RunGame(dir, "--frames 60"), 0);
        const std::string filler = dir.File("save/filler");
        if (readOnly) {
            ASSERT_TRUE(disk.SetReadOnly(true));
        } else {
            // Not a page left.
            std::ofstream fill(filler, std::ios::binary);
            const std::string block(1 << 16, 'x');
            while (fill.write(block.data(), std::streamsize(block.size())).flush()) {
            }
            for (char c = 'a'; c <= 'z'; ++c)
                std::ofstream(filler + c) << c;
        }
        dir.Write("end.txt", "end@\"the purchase of pack 3 is consumed\"\n");
        // Ended by the script once the pack is consumed; the frames only bound a run that never gets there.
        desktop_test::RunningGame game(dir, "--purchase 3@170 --frames 20000 --verbose --script " + dir.File("end.txt"));
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.WaitForLine("the purchase of pack 3 waits until the store can keep it"));
        if (readOnly) {
            ASSERT_TRUE(disk.SetReadOnly(false));
        } else {
            for (char c = 'a'; c <= 'z'; ++c)
                fs::remove(filler + c);
            fs::remove(filler);
        }
        const int status = game.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << game.Output().substr(0, 4000);
        const std::string& out = game.Output();
        const size_t waits = out.find("waits until the store can keep it"), kept = out.find("the store keeps its purchases again"),
                     granted = out.find("SetCompleteInApps, 3"), consumed = out.find("the purchase of pack 3 is consumed");
        ASSERT_NE(consumed, std::string::npos);
        EXPECT_LT(waits, kept);
        EXPECT_LT(kept, granted) << "not granted before the store kept it";
        EXPECT_LT(granted, consumed);
        ExpectGrantedOnce(dir);
        ASSERT_EQ(RunGame(dir, "--frames 60"), 0);
        ExpectGrantedOnce(dir);
    }
}

// A purchase a store kept from an earlier run (in the older one-number line) is delivered again early in
// the start, before the lobby has read most records: it goes into the player's records, and the rest of
// their progress stays as it was.
TEST(DesktopPurchaseTest, APurchaseDeliveredAgainGoesIntoThePlayersRecords) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    dir.Write("save/desktop_store.txt", "3\n");
    const int64_t gems = Gems(dir), bought = BoughtGems(dir);
    const auto ext = dir.Read("save/xfileio_gameext.xpp");
    ASSERT_EQ(RunGame(dir, "--frames 60"), 0);
    EXPECT_EQ(Gems(dir), gems + 3500);
    EXPECT_EQ(BoughtGems(dir), bought + 3500);
    EXPECT_EQ(BonusGifts(dir, 350), 1);
    EXPECT_TRUE(dir.Read("save/xfileio_gameext.xpp") == ext) << "the units, decks and stages the player had";
    EXPECT_EQ(desktop_test::SavedWord(dir, "xfileio_optionsext.xpp", 88), 1) << "the lobby guide the player had passed";
    EXPECT_EQ(StoreLines(dir), "");
}

namespace {

// A first start's records (no gems of their own) in dir, with the store file holding text.
void FirstStartWithStore(const testing_support::TempDir& dir, const std::string& text) {
    ASSERT_EQ(RunGame(dir, "--frames 60"), 0);
    dir.Write("save/desktop_store.txt", text);
}

} // namespace

// 150 purchases waiting in the store (more than the store once kept) are all delivered, a few a frame,
// each granted once, and the store lets every one go.
TEST(DesktopPurchaseTest, ManyWaitingPurchasesAreEachGrantedOnce) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    constexpr int kWaiting = 150;
    testing_support::TempDir dir;
    std::string lines;
    for (int i = 0; i < kWaiting; ++i) {
        char id[17];
        std::snprintf(id, sizeof id, "%016x", 0xa000 + i);
        lines += "3 " + std::string(id) + "\n";
    }
    FirstStartWithStore(dir, lines);
    {
        desktop_test::RunningGame game(dir, "--frames 20000 --verbose");
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.WaitForLine("150 purchases not consumed yet are delivered again"));
        for (int i = 0; i < kWaiting; ++i)
            ASSERT_TRUE(game.WaitForLine("the purchase of pack 3 is consumed")) << i;
        game.Kill();
    }
    ASSERT_EQ(RunGame(dir, "--frames 60"), 0);
    EXPECT_EQ(BoughtGems(dir), kWaiting * 3500);
    EXPECT_EQ(StoreLines(dir), "");
}

// Lines the store once misread: an id named twice is one purchase, granted once; a pack the game does not
// sell stays in the store with one warning a run, not consumed; a line ended by CR is the purchase it names.
TEST(DesktopPurchaseTest, StoreLinesAreReadAsThePurchasesTheyName) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    testing_support::TempDir dir;
    const std::string unknown = "999 00000000000000bb\n1000 00000000000000cc\n";
    FirstStartWithStore(dir, "3 00000000000000aa\n3 00000000000000aa\n" + unknown + "3 00000000000000dd\r\n");
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_EQ(RunGame(dir, "--frames 200"), 0);
        EXPECT_EQ(Gems(dir), 2 * 3500);
        EXPECT_EQ(BoughtGems(dir), 2 * 3500);
        EXPECT_EQ(StoreLines(dir), unknown);
        const std::string log = desktop_test::Text(dir, "save/battlegame.log");
        size_t warned = 0;
        for (size_t at = log.find("the game has no pack 999"); at != std::string::npos;
             at = log.find("the game has no pack 999", at + 1))
            ++warned;
        EXPECT_EQ(warned, 1u);
        if (run == 1) {
            EXPECT_NE(log.find("purchase 00000000000000aa is named twice"), std::string::npos);
        }
    }
}

// A hero pack the store reports while a battle's pause menu is open: its notice tells the player, in the
// package's words, that the pack's heroes sit this battle out.
TEST(DesktopPurchaseTest, AHeroPackBoughtInThePauseMenuShowsItsNotice) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    fs::create_directories(dir.File("shots"));
    dir.Write("steps.txt", "touch 568,320@41\n"
                           "touch 35,35@300\n" // the pause menu
                           "end@+80\n");
    ASSERT_EQ(desktop_test::RunSession(dir, 400, "--battle 1 --seed 7 --trace-draws --log-level debug --frame-size 284x160 "
                                                 "--purchase 25@340 --script " + dir.File("steps.txt")),
              0)
        << "see " << dir.File("err.txt");
    const std::vector<std::string> lines = desktop_test::LogLines(desktop_test::Text(dir, "save/battlegame.log"));
    EXPECT_TRUE(desktop_test::Drawn(lines, "Not in this battle\\nChange the saved deck after the battle."));
}
