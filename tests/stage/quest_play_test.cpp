// Stage 1's side goal in the whole program, headless, every frame drawn: the first clear credits the
// quest's 5 gems and shows the reward panel ahead of the result screen; a replayed stage 1 has no quest.
#include "ui/battle/CampaignFixture.h"

#include "state/CXFileIOGame.h"

namespace {

XGameIO& Game() {
    return CXSystemBasic::GetFileIO()->m_pXFileIOGame->GetClass()->m_XGameIO;
}

class QuestPlay : public campaign_test::CampaignTest {
protected:
    using CampaignTest::CampaignTest;
    // The reward panel: its caption and the amount of its one reward.
    static bool PanelShows(const char* amount) {
        return FindText(amount) != nullptr && FindText("CLEAR!") != nullptr;
    }
};

class QuestFirstClear : public QuestPlay {};

TEST_F(QuestFirstClear, CreditsTheGemsAndShowsThePanelBeforeTheResult) {
    CXGameUIStage* stage = Stage();
    ASSERT_EQ(stage->m_XStageQuest.iType, 29);
    ASSERT_EQ(stage->m_XStageQuest.fGems, 5);
    const int gems = stage->m_XGameResult.iGetGems;
    ASSERT_TRUE(BeatDown(true));
    ASSERT_TRUE(StepUntil([&] { return stage->m_XStageQuest.bRewardGot != 0; }, 300));
    // The settlement first raises the gems to the clear's share of the gold, then adds the quest's.
    const XGameResult& r = stage->m_XGameResult;
    EXPECT_GE(r.iGetGems, static_cast<int>(r.fGetGold / 100) + 5);
    EXPECT_GE(r.iGetGems, gems + 5);
    ASSERT_TRUE(StepUntil([] { return PanelShows("+5"); }, 300)) << "the reward panel";
    Screenshot("stage1_quest_reward.png");
    // The panel holds the result screen back until a touch after result frame 89 closes it.
    ASSERT_TRUE(StepUntil([&] { return stage->m_iGameResultFrame > 90; }, 300));
    EXPECT_TRUE(PanelShows("+5"));
    Tap(568, 320);
    ASSERT_TRUE(StepUntil([&] { return stage->m_XStageQuest.iType == 0; }, 5));
    Steps(3);
    EXPECT_FALSE(PanelShows("+5"));
    Screenshot("stage1_quest_result.png");
}

class QuestReplay : public QuestPlay {
protected:
    QuestReplay() : QuestPlay(0, [] { Game().fStage[0] = 1; }) {}
};

TEST_F(QuestReplay, HasNoQuestAndNoPanel) {
    CXGameUIStage* stage = Stage();
    EXPECT_EQ(stage->m_XStageQuest.iType, 0);
    const int gems = stage->m_XGameResult.iGetGems;
    ASSERT_TRUE(BeatDown(true));
    bool bPanel = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            bPanel = bPanel || PanelShows("+5");
            return stage->m_iGameResultFrame > 120;
        },
        400));
    EXPECT_FALSE(bPanel);
    EXPECT_EQ(stage->m_XStageQuest.bRewardGot, 0);
    EXPECT_EQ(stage->m_XGameResult.iGetGems, gems);
}

} // namespace
