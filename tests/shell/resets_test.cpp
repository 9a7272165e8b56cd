#include "UIHostFixture.h"

#include "net/CXNetwork.h"
#include "shell/RecordBytes.h"

#include <gtest/gtest.h>

using shell_test::UIHostFixture;

namespace {

class ResetsTest : public ::testing::Test, public UIHostFixture {
protected:
    // The keys of a server date reply.
    void DateReply(int32_t daily, int32_t weekly, int32_t fourWeekly) { host->SetGameDateReset(daily, weekly, fourWeekly); }
    const int* Quests() { return Scene().m_iMenuQuestResets; }
};

} // namespace

TEST(DailyRewardTest, AmountGrowsByItsBaseEvery210DaysUpToThreeTimes) {
    struct Case {
        int64_t day, amount;
    };
    const Case cases[] = {{0, 1000}, {1, 5}, {21, 1100}, {210, 2000}, {420, 3000}, {4200, 3000}, {20, 1}, {41, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(CXRenderBattleUI::GetGameGoldEventDaily(c.day), c.amount) << c.day;
}

TEST(FourWeeklyScoreTest, WinShareInPercentPlusPoints) {
    EXPECT_FLOAT_EQ(CXRenderBattleUI::GetGameGold4WeeklyScore(1, 0, 40), 140.0f);
    EXPECT_FLOAT_EQ(CXRenderBattleUI::GetGameGold4WeeklyScore(0, 0, 40), 40.0f);
    EXPECT_FLOAT_EQ(CXRenderBattleUI::GetGameGold4WeeklyScore(3, 1, 0), 75.0f);
}

TEST_F(ResetsTest, EachKeyRunsItsResetWhenItPassesTheKeptOne) {
    DateReply(100, 14, 3); // first reply: every key passes the kept 0
    EXPECT_EQ(Quests()[0], 1);
    EXPECT_EQ(Quests()[1], 1);
    EXPECT_EQ(Quests()[2], 0);
    EXPECT_EQ(Ext().Word(168), 1);
    EXPECT_EQ(Scene().m_bDailyOffer[0], 1);
    EXPECT_EQ(Ext().Word(152), 100);
    EXPECT_EQ(Ext().Word(176), 14);
    DateReply(100, 14, 3); // the same keys: nothing
    DateReply(99, 13, 9);  // older keys: nothing
    EXPECT_EQ(Quests()[0], 1);
    EXPECT_EQ(Quests()[1], 1);
    DateReply(101, 14, 3);
    EXPECT_EQ(Quests()[0], 2);
    EXPECT_EQ(Quests()[1], 1);
    // While the PVP-mode counter is set only the four-weekly key is looked at.
    Scene().m_b4WeeklySwitch = 1;
    DateReply(200, 20, 3);
    DateReply(200, 20, 3);
    EXPECT_EQ(Quests()[2], 1);
    DateReply(200, 20, 4);
    EXPECT_EQ(Quests()[2], 2);
    EXPECT_EQ(Ext().Word(192), 4);
    EXPECT_EQ(Quests()[0], 2);
    EXPECT_EQ(Ext().Word(152), 101);
}

TEST_F(ResetsTest, HoldFlagStopsTheResetsForOneReply) {
    CXGameUISingletons::ms_pSingleton->m_bGameDateResetHold = 1;
    DateReply(100, 14, 3);
    EXPECT_EQ(Quests()[0], 0);
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_bGameDateResetHold, 0);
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
    EXPECT_EQ(Quests()[1], 0);
}

TEST_F(ResetsTest, PendingWaveResultIsPaidOnceWithANotice) {
    Ext().Word(320) = 1;
    Ext().Word(328) = 12345;
    Ext().Word(336) = 500;
    Ext().Word(344) = 7;
    const int64_t gold = Game().fGold, gems = Game().fGems;
    host->SetGameWaveModeSaved();
    host->SetGameWaveModeSaved();
    EXPECT_EQ(Game().fGold, gold + 500);
    EXPECT_EQ(Game().fGems, gems + 7);
    EXPECT_EQ(Params().m_iDamagedWave, 12345);
    ASSERT_EQ(host->m_listPopUpAdd.size(), 1u);
    EXPECT_EQ(host->m_listPopUpAdd.front()->m_strText, "Damage: 12,345\nGold +500\nGems +7");
}

TEST_F(ResetsTest, NationByDeviceLanguage) {
    EXPECT_EQ(CXRenderBattleUI::GetNationCode(CXRenderBattleUI::GetDeviceLanguageNumber("ko")), 191);
    EXPECT_EQ(CXRenderBattleUI::GetNationCode(CXRenderBattleUI::GetDeviceLanguageNumber("zh-TW")), 45);
    EXPECT_EQ(CXRenderBattleUI::GetNationCode(CXRenderBattleUI::GetDeviceLanguageNumber("ar")), 178);
    EXPECT_EQ(CXRenderBattleUI::GetNationCode(CXRenderBattleUI::GetDeviceLanguageNumber("en")), 221);
    EXPECT_EQ(CXRenderBattleUI::GetNationCode(13), 221);
}

TEST_F(ResetsTest, SuitResetClearsOnlyOwnedSuitValues) {
    CXFileIOGameEquip& equip = *IO().m_pXFileIOGameEquip->m_pClass;
    record::Set32(equip, 0, 1);
    record::Set64(equip, 16, 9);
    record::Set64(equip, 40 + 16, 9); // record 1 not owned: kept
    record::Set64(equip, 81920 + 32 * 61, 9);
    record::Set32(equip, 106496 + 40, 9);
    host->ResetEquipSuits();
    EXPECT_EQ(record::Get64(equip, 16), 0);
    EXPECT_EQ(record::Get64(equip, 56), 9);
    EXPECT_EQ(record::Get64(equip, 81920 + 32 * 61), 0);
    EXPECT_EQ(record::Get32(equip, 106496 + 40), 0);
}
