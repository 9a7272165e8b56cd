// The quest window in the lobby: its lists, scrolling, tabs, claims in the draw pass, the reward panel
// and its bonus video over the scripted ad side.
#include "QuestFixture.h"

#include "render/CXFontManager.h"
#include "render/CXSystemFont.h"
#include "ui/battle/CXGameUIScene.h"

#include <map>

using quest_test::QuestTest;

namespace {

const PVRTVec3 c_vRow(0.75f, 0.75f, 0.75f), c_vOne(1, 1, 1);

class QuestWindowTest : public QuestTest {
protected:
    void Open() {
        Scene().m_iGameMenuQuest = 1;
        Frames(2);
        ASSERT_EQ(Scene().m_vGameMenuQuest[0].size(), 6u);
    }
    // The claim button of ordinary row k of the shown tab, or of the summary row for k = -1.
    PVRTVec2 ClaimButton(int k) {
        const int tab = Q().iTab;
        const float y = k < 0 ? 550 : 219 + 82.0f * k + Scene().m_XGameMenuQuestScroll[tab].fOffset;
        return Centre(45, 3, 0, c_vRow, PVRTVec3(568 + 260, y, 0));
    }
    void Drag(float x, float from, float to) {
        Touch(TOUCH_PHASE_BEGAN, x, from);
        Frame1();
        CXSystems::GetMouse()->Set(TOUCH_PHASE_MOVED, PVRTVec2(x, 640 - to), PVRTVec2(x, 640 - from));
        Frame1();
        Touch(TOUCH_PHASE_ENDED, x, to);
        Frame1();
    }
    void AllDaily() {
        static const int kTargets[5] = {3, 1, 300, 1, 1};
        for (int i = 0; i < 5; ++i) Scene().SetGameMenuQuestLv(0, i, kTargets[i], 0);
    }
};

TEST_F(QuestWindowTest, TheLobbyButtonOpensTheListOverAPlainWindow) {
    // The press of the lobby's QUESTS button.
    for (CXGameUIBattleMiniShop* b : Scene().m_vMiniShopLobby)
        if (b && b->m_iID == 358) b->OnPressMenu(1);
    ASSERT_NE(Scene().m_iGameMenuQuest, 0);
    Frames(3);
    ASSERT_EQ(Scene().m_vGameMenuQuest[0].size(), 6u);
    // Between the rows, from the icons to the claim buttons, only the window picture shows: one colour,
    // as at its left edge beside the list. A stray picture over the list breaks the run.
    const auto window = m_gl.Pixel(100, 300);
    for (int gap : {260, 342, 424})
        for (int x = 250; x <= 890; x += 5) {
            const auto p = m_gl.Pixel(x, gap);
            for (int c = 0; c < 3; ++c) ASSERT_NEAR(p[c], window[c], 6) << x << "," << gap;
        }
}

TEST_F(QuestWindowTest, ClaimingAVideoQuestPaysOnceAndSavesTheClaim) {
    // The away window's video finishes daily quest 4.
    Params().m_iOfflineTime = 1800;
    Scene().m_iGameVideoTimer = 1;
    Frame1();
    java.SetAdOutcome(plat::ScriptedJavaHost::AdOutcome::Completed, 3);
    TapAt(Centre(14, 3, 1, c_vOne, PVRTVec3(568 + 105, 505, 0)));
    Frames(6);
    ASSERT_EQ(Scene().m_iGameVideoTimer, 0);
    ASSERT_EQ(Slot(0, 4).iState, 1);
    DismissPopUps();

    Game().fGold = 1000;
    Open();
    // Row 4 lies below the list's claim band until the list is scrolled up.
    TapAt(ClaimButton(4));
    EXPECT_EQ(Game().fGold, 1000);
    Drag(300, 450, 300);
    Frames(40);
    TapAt(ClaimButton(4));
    EXPECT_EQ(Game().fGold, 1500);
    EXPECT_EQ(Slot(0, 4).iState, 2);
    EXPECT_EQ(Scene().m_iGameMenuQuestReward, 2) << "the reward panel";
    Frames(100);
    TapAt(ClaimButton(4));
    EXPECT_EQ(Game().fGold, 1500) << "claimed once";
    ReloadFromDisk();
    EXPECT_EQ(Game().fGold, 1500);
    EXPECT_EQ(Slot(0, 4).iState, 2);
}

TEST_F(QuestWindowTest, ADragEndsWithoutAClaimAndShortListsNeverScroll) {
    Scene().SetGameMenuQuestLv(0, 0, 3, 0);
    Open();
    const PVRTVec2 b = ClaimButton(0);
    Drag(b.x, b.y, b.y - 20);
    EXPECT_EQ(Slot(0, 0).iState, 1);
    EXPECT_NE(Scene().m_XGameMenuQuestScroll[0].fOffset, 0);

    auto& list = Scene().m_vGameMenuQuest[0];
    list.erase(list.begin() + 1, list.begin() + 3); // four rows left
    Frames(30);
    Drag(300, 450, 300);
    EXPECT_EQ(Scene().m_XGameMenuQuestScroll[0].fOffset, 0);
    EXPECT_EQ(Scene().m_XGameMenuQuestScroll[0].fDrag, 0);
}

TEST_F(QuestWindowTest, AchievementSummaryPanelClosesByItselfAfterNinetyFrames) {
    Q().iTab = 2;
    static const int kTargets[14] = {10, 50, 100, 1000, 10000, 100000, 10, 100, 10, 100, 1, 1, 1, 1};
    for (int i = 0; i < 14; ++i) Scene().SetGameMenuQuestLv(2, i, kTargets[i], 0);
    Game().iValue32[1] = 100000;
    Ext().Word(CXFileIOOptionsExt::OFS_PVPWIN) = 100;
    Ext().Word(CXFileIOOptionsExt::OFS_PVPRATING) = 2600;
    Game().fStage[0] = 120;
    Open();
    Game().fGems = 0;
    TapAt(ClaimButton(-1));
    EXPECT_EQ(Game().fGems, 1000);
    Frames(80);
    EXPECT_NE(Scene().m_iGameMenuQuestReward, 0);
    Frames(15);
    EXPECT_EQ(Scene().m_iGameMenuQuestReward, 0);
    EXPECT_EQ(Scene().m_pGameMenuQuestReward, nullptr);
}

TEST_F(QuestWindowTest, TheBonusVideoPaysOnceWhenWatchedAndNothingWhenCancelled) {
    for (auto outcome : {plat::ScriptedJavaHost::AdOutcome::Completed, plat::ScriptedJavaHost::AdOutcome::Cancelled}) {
        const bool watched = outcome == plat::ScriptedJavaHost::AdOutcome::Completed;
        SCOPED_TRACE(watched);
        for (int i = -1; i < 5; ++i) Slot(0, i) = XGameMenuQuestSlot{};
        Slot(1, 4) = XGameMenuQuestSlot{};
        AllDaily();
        Game().fGold = 0;
        Open();
        TapAt(ClaimButton(-1));
        ASSERT_EQ(Scene().m_iGameMenuQuestReward, 2);
        EXPECT_EQ(Game().fGems, 50);
        Game().fGems = 0;
        Frames(40);
        EXPECT_NE(Scene().m_iGameMenuQuestReward, 0) << "a bonus offer waits";
        java.SetAdOutcome(outcome, 3);
        TapAt(Centre(45, 8, 0, c_vOne, PVRTVec3(568, 490, 0)));
        EXPECT_EQ(Scene().m_bGameMenuQuestAds, 1);
        Frames(10);
        EXPECT_EQ(Game().fGold, watched ? 3000 : 0);
        EXPECT_EQ(Slot(1, 4).iCount, watched ? 1 : 0) << "the video counts for the video quests";
        EXPECT_EQ(Scene().m_iGameMenuQuestReward != 0, !watched);
        Frames(100);
        EXPECT_EQ(Game().fGold, watched ? 3000 : 0) << "granted once";
        if (watched) {
            DismissPopUps();
            ReloadFromDisk();
            EXPECT_EQ(Game().fGold, 3000);
            EXPECT_EQ(Slot(1, 4).iCount, 1);
        } else {
            EXPECT_NE(Scene().m_iGameMenuQuestReward, 0) << "a requested video keeps the panel";
            TapAt(PVRTVec2(100, 100));
            EXPECT_EQ(Scene().m_iGameMenuQuestReward, 0);
        }
        Back();
        Frame1();
        ASSERT_EQ(Scene().m_iGameMenuQuest, 0);
    }
}

TEST_F(QuestWindowTest, LargeTargetsShowTheCountAloneAndTheTabIsSaved) {
    Game().iValue32[1] = 5;
    Q().iTab = 2;
    Open();
    Frame1();
    EXPECT_TRUE(Drawn("5/1,000"));
    EXPECT_TRUE(Drawn("5")) << "target 10,000";
    EXPECT_FALSE(Drawn("5/10,000"));

    const PVRTVec2 daily = Centre(45, 1, 0, c_vOne, PVRTVec3(568, 320, 0));
    Touch(TOUCH_PHASE_BEGAN, daily.x, daily.y);
    Frame1();
    EXPECT_EQ(Q().iTab, 0);
    Back();
    Frame1();
    EXPECT_EQ(Scene().m_iGameMenuQuest, 0);
    EXPECT_TRUE(Scene().m_vGameMenuQuest[0].empty());
    ReloadFromDisk();
    EXPECT_EQ(Q().iTab, 0);
}

TEST_F(QuestWindowTest, ResetsWhileOpenChangeOnlyTheRecord) {
    AllDaily();
    Open();
    Scene().ResetGameMenuQuestDailyIO();
    EXPECT_EQ(Slot(0, 0).iState, 0);
    EXPECT_EQ(Scene().m_vGameMenuQuest[0][0]->iState, 1) << "the open rows stay";
}

// The row button's caption comes from a text table in the player's language: it is drawn smaller from 7
// characters on, however many bytes they take.
TEST_F(QuestWindowTest, CaptionSizesCountCharactersNotBytes) {
    // Six characters in eighteen bytes.
    const std::string wide = "\xEB\xB0\x9B\xEA\xB8\xB0\xEB\xB0\x9B\xEA\xB8\xB0\xEB\xB0\x9B\xEA\xB8\xB0";
    Open();
    std::string body = "{\n";
    for (int l = 0; l < 13; ++l)
        body += (l == 4 ? wide : l == 5 ? "collect" : "line " + std::to_string(l)) + "\n";
    CXSystemBasic::GetSystemFiles()->ResetGameUIFileTXT(40);
    CXSystemBasic::GetSystemFiles()->LoadFileTXTData(body + "}\n#\n", 40);
    Scene().SetGameMenuQuestLv(0, 1, 1, 0); // daily quest 1 claimable: its button reads line 5
    Frames(2);
    const auto sizeOf = [&](const std::string& text) {
        for (const auto& t : m_texts)
            if (t.text == text) return t.size;
        return 0.0f;
    };
    EXPECT_EQ(sizeOf(wide), 35);
    EXPECT_EQ(sizeOf("collect"), 31.5f);
}

// The reward panel's texts have their own outline widths, in the font's black even when something before left
// another outline colour set.
TEST_F(QuestWindowTest, RewardPanelOutlinesHaveTheirWidthsInBlack) {
    struct Outline {
        int width;
        PVRTVec3 colour;
    };
    static std::map<std::string, Outline> outlines;
    outlines.clear();
    CXSystemBasic::ms_pSingleton->Create(CXSystemBasic::SLOT_FONTMANAGER);
    AllDaily();
    Open();
    TapAt(ClaimButton(-1));
    ASSERT_EQ(Scene().m_iGameMenuQuestReward, 2) << "the summary's panel, with its bonus offer";
    CXSystemFont* font = CXSystemBasic::GetFontManager()->m_pXSystemFont;
    font->m_vOutlineColor = PVRTVec3(255, 0, 0);
    CXRender2D::m_pfnTextWatch = [](int, const std::string& text, PVRTVec2, float, PVRTVec3) {
        const CXSystemFont* f = CXSystemBasic::GetFontManager()->m_pXSystemFont;
        outlines[text] = {f->m_iOutlineSize, f->m_vOutlineColor};
    };
    Frame1();
    CXRender2D::m_pfnTextWatch = nullptr;
    // The window's words of the demo package: lines 7, 9, 10 and 12 of its table.
    const struct {
        std::string text;
        int width;
    } cases[] = {{"REWARD", 4}, {"x50", 3}, {"GEMS", 3}, {"+3,000", 1}, {"WATCH", 1}, {"Double the reward", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(outlines.count(c.text), 1u);
        EXPECT_EQ(outlines[c.text].width, c.width);
        EXPECT_EQ(outlines[c.text].colour.x + outlines[c.text].colour.y + outlines[c.text].colour.z, 0);
    }
}

} // namespace
