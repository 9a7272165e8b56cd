/*
 * Checks the resets and payouts that the battle UI host applies to the saved records: date keys
 * from the server, wave results, VIP rewards, suit values, the device list and the mineral
 * count-down. Most tests put values into the records, call one host method and compare the result.
 * Where saving matters they load the records again first, so that a change made in memory alone
 * would fail.
 */
#include "UIHostFixture.h"

#include "net/CXNetwork.h"
#include "shell/CXGameDeviceIDLoader.h"
#include "shell/RecordBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using shell_test::EngineWithNetwork;
using shell_test::UIHostFixture;

namespace {

class ResetsTest : public ::testing::Test, public UIHostFixture {
protected:
    // The keys of a server date reply.
    void DateReply(int32_t daily, int32_t weekly, int32_t fourWeekly) { host->SetGameDateReset(daily, weekly, fourWeekly); }
    // Points at the live counters, so a later reply shows through it: index 0 counts daily resets,
    // 1 weekly and 2 four-weekly ones.
    const int* Quests() { return Scene().m_iMenuQuestResets; }
};

} // namespace

TEST(DailyRewardTest, AmountGrowsByItsBaseEvery210DaysUpToThreeTimes) {
    struct Case {
        int64_t day, amount;
    };
    // Days 0, 21, 210 and 420 share the base 1000, which grows by day / 210 of itself: day 21
    // gives 1000 + 100 = 1100 and day 210 gives 2000. Day 4200 would reach 21000 but stops at
    // three times the base. On day 41 the growth of a base of 1 is below a whole unit, so the
    // amount stays 1.
    const Case cases[] = {{0, 1000}, {1, 5}, {21, 1100}, {210, 2000}, {420, 3000}, {4200, 3000}, {20, 1}, {41, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(CXRenderBattleUI::GetGameGoldEventDaily(c.day), c.amount) << c.day;
}

TEST(FourWeeklyScoreTest, WinShareInPercentPlusPoints) {
    EXPECT_FLOAT_EQ(CXRenderBattleUI::GetGameGold4WeeklyScore(1, 0, 40), 140.0f);
    // No games played must count as a share of 0, not divide by zero.
    EXPECT_FLOAT_EQ(CXRenderBattleUI::GetGameGold4WeeklyScore(0, 0, 40), 40.0f);
    // Three wins and one loss: 3 / (3 + 1) = 75 percent, with no points added.
    EXPECT_FLOAT_EQ(CXRenderBattleUI::GetGameGold4WeeklyScore(3, 1, 0), 75.0f);
}

TEST_F(ResetsTest, EachKeyRunsItsResetWhenItPassesTheKeptOne) {
    DateReply(100, 14, 3); // first reply: every key passes the kept 0
    EXPECT_EQ(Quests()[0], 1);
    EXPECT_EQ(Quests()[1], 1);
    // Outside the opponent search the four-weekly key is left alone, so its 3 still counts as new
    // when the search begins below.
    EXPECT_EQ(Quests()[2], 0);
    EXPECT_EQ(Ext().Word(168), 1);
    EXPECT_EQ(Scene().m_iGameEventDaily, 1);
    EXPECT_EQ(Ext().Word(152), 100);
    EXPECT_EQ(Ext().Word(176), 14);
    DateReply(100, 14, 3); // the same keys: nothing
    DateReply(99, 13, 9);  // older keys: nothing
    EXPECT_EQ(Quests()[0], 1);
    EXPECT_EQ(Quests()[1], 1);
    // Just the daily key moves on, so the weekly count must stay at 1.
    DateReply(101, 14, 3);
    EXPECT_EQ(Quests()[0], 2);
    EXPECT_EQ(Quests()[1], 1);
    // While the PVP lobby's opponent search counts only the four-weekly key is looked at.
    Scene().SetBattleVSmodeMatch();
    DateReply(200, 20, 3);
    // The repeat finds 3 already kept, so the count stops at 1.
    DateReply(200, 20, 3);
    EXPECT_EQ(Quests()[2], 1);
    DateReply(200, 20, 4);
    EXPECT_EQ(Quests()[2], 2);
    EXPECT_EQ(Ext().Word(192), 4);
    EXPECT_EQ(Quests()[0], 2);
    // The daily 200 was passed over during the search without being kept. That leaves 101 in the
    // record, and the same 200 can still run its reset afterwards.
    EXPECT_EQ(Ext().Word(152), 101);
    // The search over, the day keys count again.
    Scene().m_iBattleVSmodeMatch = 0;
    DateReply(200, 20, 4);
    EXPECT_EQ(Quests()[0], 3);
    EXPECT_EQ(Ext().Word(152), 200);
}

TEST_F(ResetsTest, HoldFlagStopsTheResetsForOneReply) {
    CXGameUISingletons::ms_pSingleton->m_bGameDateResetHold = 1;
    DateReply(100, 14, 3);
    EXPECT_EQ(Quests()[0], 0);
    // One reply uses up the hold, so it has to be raised again for another.
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_bGameDateResetHold, 0);
    // A newer daily key is sent, so this reset is due whether or not the held reply kept 100.
    DateReply(101, 14, 3);
    EXPECT_EQ(Quests()[0], 1);
}

TEST_F(ResetsTest, ANewWeeklyKeySurvivesAKill) {
    // Held resets save nothing themselves; the key is saved all the same.
    CXGameUISingletons::ms_pSingleton->m_bGameDateResetHold = 1;
    DateReply(0, 15, 0);
    Ext().Word(176) = 0; // what a kill would leave in memory: the file decides
    IO().m_pXFileIOOptionsExt->OnLoad();
    EXPECT_EQ(Ext().Word(176), 15);
    DateReply(0, 15, 0);
    // The hold was used up by the first reply, so what stops the reset here is the loaded key 15.
    // A held weekly reset is therefore skipped, not postponed.
    EXPECT_EQ(Quests()[1], 0);
}

TEST_F(ResetsTest, PendingWaveResultIsPaidOnceWithANotice) {
    // Word 320 marks a result as waiting; 328 holds the damage, 336 the gold and 344 the gems.
    Ext().Word(320) = 1;
    Ext().Word(328) = 12345;
    Ext().Word(336) = 500;
    Ext().Word(344) = 7;
    const int64_t gold = Game().fGold, gems = Game().fGems;
    host->SetGameWaveModeSaved();
    // The second call finds the mark taken down, so it neither pays nor queues another notice.
    host->SetGameWaveModeSaved();
    EXPECT_EQ(Game().fGold, gold + 500);
    EXPECT_EQ(Game().fGems, gems + 7);
    EXPECT_EQ(Params().m_iDamagedWave, 12345);
    ASSERT_EQ(host->m_listPopUpAdd.size(), 1u);
    EXPECT_EQ(host->m_listPopUpAdd.front()->m_strText, "Damage: 12,345\nGold +500\nGems +7");
}

// A right-size record may hold any payout: gold and gems stay in range and are saved so.
TEST_F(ResetsTest, DamagedWaveResultKeepsGoldAndGemsInRange) {
    // The sum is limited at both ends, as a plain signed addition could overflow. For example,
    // kMax - 5 plus 500 stays at kMax, and 1000 plus kMin ends at 0. An amount already below zero
    // is not lowered further: -40 stays -40.
    constexpr int64_t kMax = INT64_MAX, kMin = INT64_MIN;
    const struct {
        int64_t before, paid, after;
    } cases[] = {{1000, kMax, kMax}, {kMax - 5, 500, kMax}, {1000, kMin, 0}, {1000, -300, 700}, {-40, kMin, -40}};
    for (const auto& c : cases) {
        Ext().Word(320) = 1;
        Ext().Word(336) = Ext().Word(344) = c.paid;
        Game().fGold = Game().fGems = c.before;
        host->SetGameWaveModeSaved();
        // Reading the file back proves that the limited amount was saved, not just held in memory.
        IO().m_pXFileIOGame->OnLoad();
        EXPECT_EQ(Game().fGold, c.after) << c.before << " + " << c.paid;
        EXPECT_EQ(Game().fGems, c.after) << c.before << " + " << c.paid;
    }
    // A fixed seed repeats the same sequence on a given C library, so a failing pair can be
    // reproduced.
    std::srand(20);
    for (int i = 0; i < 50; ++i) {
        const auto word = [] {
            // Built byte by byte because rand() may give as few as 15 bits, and unsigned because
            // the shifts push bits through the sign position.
            uint64_t w = 0;
            for (int b = 0; b < 8; ++b)
                w = (w << 8) | uint64_t(std::rand() & 0xff);
            return int64_t(w);
        };
        // The mask clears the sign bit, so the starting amount is never negative while the payout
        // may be.
        const int64_t before = word() & kMax, paid = word();
        Ext().Word(320) = 1;
        Ext().Word(336) = paid;
        Game().fGold = before;
        host->SetGameWaveModeSaved();
        IO().m_pXFileIOGame->OnLoad();
        // A payout of zero or more must land between the old amount and kMax, a negative one
        // between 0 and the old amount.
        EXPECT_GE(Game().fGold, paid >= 0 ? before : 0) << before << " + " << paid;
        EXPECT_LE(Game().fGold, paid >= 0 ? kMax : before) << before << " + " << paid;
    }
    // A daily reward on a saved amount at the limit stays there too.
    Game().fGold = kMax - 5;
    // The reward is 10,000 gold, far more than the 5 left below the limit.
    host->SetGameGoldVIPDaily();
    IO().m_pXFileIOGame->OnLoad();
    EXPECT_EQ(Game().fGold, kMax);
}

TEST_F(ResetsTest, NationByDeviceLanguage) {
    EXPECT_EQ(CXRenderBattleUI::GetNationCode(CXRenderBattleUI::GetDeviceLanguageNumber("ko")), 191);
    EXPECT_EQ(CXRenderBattleUI::GetNationCode(CXRenderBattleUI::GetDeviceLanguageNumber("zh-TW")), 45);
    EXPECT_EQ(CXRenderBattleUI::GetNationCode(CXRenderBattleUI::GetDeviceLanguageNumber("ar")), 178);
    EXPECT_EQ(CXRenderBattleUI::GetNationCode(CXRenderBattleUI::GetDeviceLanguageNumber("en")), 221);
    // Language number 13, passed in directly, gives the same nation as English.
    EXPECT_EQ(CXRenderBattleUI::GetNationCode(13), 221);
}

TEST_F(ResetsTest, SuitResetClearsOnlyOwnedSuitValues) {
    CXFileIOGameEquip& equip = *IO().m_pXFileIOGameEquip->m_pClass;
    // Suit records lie 40 bytes apart, with the owned flag at offset 0 and the value at 16, so the
    // value of record 1 is at 40 + 16 = 56.
    record::Set32(equip, 0, 1);
    record::Set64(equip, 16, 9);
    record::Set64(equip, 40 + 16, 9); // record 1 not owned: kept
    // This entry and the 32-bit value below lie outside the 40-byte records and are cleared too,
    // though the test raises no owned flag except that of record 0.
    record::Set64(equip, 81920 + 32 * 61, 9);
    record::Set32(equip, 106496 + 40, 9);
    host->ResetEquipSuits();
    EXPECT_EQ(record::Get64(equip, 16), 0);
    EXPECT_EQ(record::Get64(equip, 56), 9);
    EXPECT_EQ(record::Get64(equip, 81920 + 32 * 61), 0);
    EXPECT_EQ(record::Get32(equip, 106496 + 40), 0);
}

TEST_F(ResetsTest, DeviceIDListReplacesTheCurrenciesOnceForAListedDevice) {
    EXPECT_EQ(host->OnNetLoadGameDeviceID(), 0); // no loader
    host->SetLoadDeviceID();
    CXGameDeviceIDLoader* loader = CXGameDeviceIDLoader::ms_pSingleton;
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->m_pXGameDeviceIDLoad, nullptr);
    Game().fGems = 5;
    Game().fGold = 6;

    // An empty device id never matches, not even the empty id a short list repeats.
    loader->LoadGameDeviceID("1\t1\t5\t6\t0");
    EXPECT_EQ(host->OnNetLoadGameDeviceID(), 0);
    std::strcpy(DeviceID().strUserID, "idB");
    // The first field switches the list on, the third is the new gems and the fourth the new gold;
    // the ids follow the fifth. The cases run in order on the same save, so the last one is
    // refused because the third was applied.
    const struct {
        const char* list;
        int applied;
    } cases[] = {
        {"0/2/100/200/0/idA/idB/#", 0}, // the list does not apply
        {"1/2/100/200/0/idA/idC/#", 0}, // not listed
        {"1/2/100/200/0/idA/idB/#", 1},
        {"1/2/300/400/0/idB/#", 0}, // applied once only
    };
    for (const auto& c : cases) {
        loader->Release();
        loader->LoadGameDeviceID(c.list);
        EXPECT_EQ(host->OnNetLoadGameDeviceID(), c.applied) << c.list;
    }
    IO().OnLoadAll(); // saved
    EXPECT_EQ(Game().fGems, 100);
    EXPECT_EQ(Game().fGold, 200);
    // This saved word marks the replacement as done, which keeps a later list from applying again.
    EXPECT_EQ(Ext().Word(16), 1);

    // The loader pointer taken above must not be used after this call.
    host->SetLoadDeviceID(); // a fresh loader in place of the old one
    EXPECT_EQ(CXGameDeviceIDLoader::ms_pSingleton->m_pXGameDeviceIDLoad, nullptr);
    DeleteSingleton<CXGameDeviceIDLoader>();
}

TEST_F(ResetsTest, VIPDailyRewardsAndTheOnlineIDRequest) {
    Game().fGold = 1;
    Game().fGems = 2;
    host->SetGameGoldVIPDaily();
    host->SetGameGemsVIPDaily();
    IO().OnLoadAll();
    // 1 + 10,000 gold and 2 + 90 gems: the rewards add to the balance and both are saved.
    EXPECT_EQ(Game().fGold, 10001);
    EXPECT_EQ(Game().fGems, 92);
    ASSERT_EQ(host->m_listPopUpAdd.size(), 2u);
    EXPECT_EQ(host->m_listPopUpAdd.front()->m_strTitle, "V.I.P Rewards");
    EXPECT_EQ(host->m_listPopUpAdd.front()->m_strText, "Gold +10,000");
    EXPECT_EQ(host->m_listPopUpAdd.back()->m_strText, "Gems +90");

    host->SetOnlineGameID(); // no server client: nothing to send, nothing breaks
    EngineWithNetwork net;
    // Cleared first, so the flag read below can only come from this call.
    net.Network().m_XRequest[71].bSend = 0;
    host->SetOnlineGameID();
    EXPECT_EQ(net.Network().m_XRequest[71].bSend, 1);
}

TEST_F(ResetsTest, MineralCountDownStopsAtZeroAndSavesOnlyOnChange) {
    CXFileIOGameExt& ext = *IO().m_pXFileIOGameExt->m_pClass;
    // Returns a reference, so the test sets and reads the days through the same call.
    auto days = [&](int hero) -> int64_t& {
        return ext.m_XUnits[0][hero].XPartsLevel[XPlayerLevelIO::ID_PARTSMINERAL].fLV;
    };
    days(0) = 2;
    days(61) = 1;
    days(62) = 5; // not a hero record of the count-down
    host->SetGamePowerUpMineralDaily();
    // Two days pass: hero 0 goes 2, 1, 0, while hero 61 reaches 0 on the first and must not drop
    // to -1 on the second.
    host->SetGamePowerUpMineralDaily();
    IO().OnLoadAll();
    EXPECT_EQ(days(0), 0);
    EXPECT_EQ(days(61), 0);
    EXPECT_EQ(days(62), 5);
    EXPECT_EQ(days(1), 0);

    // The 9 serves as a probe: had the count-down saved the record, the reload would bring back 9
    // instead of the stored 5.
    days(62) = 9; // unsaved; a count-down with every hero at 0 writes nothing
    host->SetGamePowerUpMineralDaily();
    IO().OnLoadAll();
    EXPECT_EQ(days(62), 5);
}
