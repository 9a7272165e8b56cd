// The result screen over a settled battle: rolling, the gold row, the countdown, each exit's flags for the
// next view, the advertisement bonus, the review question, the new-hero card and the tutorial's pointer;
// every frame is updated and drawn.
#include "ResultsFixture.h"

#include "formats/TextTableWriter.h"
#include "platform/Image.h"
#include "render/CXStateLoader.h"
#include "state/CXGameUIPlayType.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXSystemFiles.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "shell/CXGameInBilling.h"
#include "state/CXFileIOOptions.h"
#include "stage/StageEndAccess.h"
#include "stage/XStageCreateInit.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace results_test;

namespace {

class ResultScreenTest : public ResultsTest {
protected:
    // A settled battle, run up to its first live input frame.
    void Settle() {
        S().OnSetStageClear(1);
        for (int i = 0; i < 400 && S().m_iGameResultButtonFrame == 0; ++i) Frame();
        ASSERT_NE(S().m_iGameResultButtonFrame, 0);
    }
    void TearDown() override {
        CXGameInBilling::m_bRewardedAdUse = CXGameInBilling::m_bRewardedAdCompleted = 0;
        ResultsTest::TearDown();
    }
};

TEST_F(ResultScreenTest, NumbersRollFromHalfInAbout50Frames) {
    Campaign(20, 30);
    World().m_fScore = 1000; // 300 after the replay's 30 %
    World().m_fGetGold = 400;
    S().OnSetStageClear(1);
    const XGameResult& r = S().m_XGameResult;
    ASSERT_FLOAT_EQ(r.fResultScore, 300);
    EXPECT_FLOAT_EQ(r.fShowScore, 150);
    int frames = 0;
    while (S().m_iGameResultDoneFrame == 0 && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 50) << "3 points a frame from 150";
    Frame();
    EXPECT_FLOAT_EQ(r.fShowGetGold, r.fGetGold);
    EXPECT_EQ(r.iShowGold, r.iResultGold) << "every copy at its value once the score is done";
    EXPECT_FLOAT_EQ(r.fShowBonus, r.fGetBonus);
}

// The gold row rolls up to the battle gold and its bonus; the save also gets the kill and untouched-base
// bonuses, which the row leaves out.
TEST_F(ResultScreenTest, TheGoldRowShowsTheBattleGoldAndBonus) {
    static std::vector<std::string> s_row;
    CXRender2D::m_pfnTextWatch = [](int font, const std::string& text, PVRTVec2 pos, float, PVRTVec3) {
        if (font == -999 && pos.y == 260 && !text.empty() && text[0] == 'x') s_row.push_back(text);
    };
    s_row.clear();
    Campaign(20, 30);
    Game().fGold = 0;
    AddPlayerBase(800);
    World().m_fGetGold = 1000;
    World().m_fKillBonus = 1e6f; // held to 20 %: 206
    S().OnSetStageClear(1);
    for (int i = 0; i < 200 && S().m_iGameResultDoneFrame == 0; ++i) Frame();
    Frame();
    CXRender2D::m_pfnTextWatch = nullptr;
    EXPECT_EQ(Game().fGold, 30 + 1000 + 206 + 103) << "the replay's 30 % bonus, the gold, the kill and base bonuses";
    ASSERT_FALSE(s_row.empty()) << "no gold row drawn";
    EXPECT_EQ(s_row.back(), "x1,030");
}

TEST_F(ResultScreenTest, CampaignCountdownGoesOnByItselfOnThe600thInputFrame) {
    Campaign(0, 0);
    Settle();
    int frames = 0;
    while (View().m_iNextViewID == 0 && frames < 1000) {
        Frame();
        ++frames;
        if (frames == 540) {
            EXPECT_EQ(S().m_iCountDown, 0);
        }
    }
    EXPECT_EQ(frames, 600);
    EXPECT_EQ(P().m_iBattleStartRequest, 1);
    EXPECT_EQ(P().m_iResetBattleRequest, 0);
    EXPECT_EQ(P().m_iCurrentStage, 1) << "the next stage";
    EXPECT_EQ(Game().fStage[0], 1);
}

// Stage 4's first win points at the labs: the screen's buttons and countdown wait under the pointer, so
// the next stage never starts before the player follows it; a tap on the labs' plate below does not.
TEST_F(ResultScreenTest, TheStage4PointerHoldsTheCountdownUntilItOpensTheLabs) {
    // The pointer's picture and touch box, as the game's sprite bank holds it.
    CXSprite* bank = CXGames::GetSprite();
    bank->Load("ui_battle12", 749, nullptr, "", 0, 0);
    bank->MakeAppendSdf(750);
    ASSERT_NE(bank->GetAppendSDF(749), nullptr);
    Campaign(3, 3);
    S().OnSetStageClear(1);
    ASSERT_EQ(Game().fStage[0], 4);
    Frames(800); // past the 600 input frames of the countdown
    EXPECT_EQ(Scene().m_iTutorialStep, 1004);
    EXPECT_EQ(View().m_iNextViewID, 0) << "no stage starts under the pointer";
    EXPECT_EQ(P().m_iBattleStartRequest, 0);
    EXPECT_EQ(Scene().m_bOpenLabs, 0);
    Tap(568, 400); // the labs' plate under the caption
    EXPECT_EQ(Scene().m_bOpenLabs, 0) << "the plate is a picture";
    EXPECT_EQ(Scene().m_iTutorialStep, 1004);
    Tap(35, 35);
    EXPECT_EQ(Scene().m_bOpenLabs, 1) << "the pointer opens the labs";
    EXPECT_EQ(Scene().m_iTutorialStep, 2004);
    EXPECT_EQ(View().m_iNextViewID, 0);
}

TEST_F(ResultScreenTest, EachExitLeavesItsFlagsForTheNextView) {
    struct Case {
        const char* name;
        int mode;
        int64_t stage, progress;
        PVRTVec2 tap;
        int start, leave;
        int64_t stageAfter;
    } cases[] = {
        {"next", ID_BATTLEMODE_CAMPAIGN, 4, 4, {698, 525}, 1, 0, 5},
        {"retry", ID_BATTLEMODE_CAMPAIGN, 4, 4, {568, 525}, 1, 1, 4},
        {"lobby", ID_BATTLEMODE_CAMPAIGN, 4, 4, {438, 525}, 0, 1, 5},
        {"main menu (replay)", ID_BATTLEMODE_CAMPAIGN, 2, 9, {438, 525}, 0, 1, 3},
        {"retry outside the campaign", ID_BATTLEMODE_WAVE, 4, 4, {568, 525}, 1, 0, 4},
        {"next outside the campaign does nothing", ID_BATTLEMODE_ZOMBIES, 4, 4, {698, 525}, 0, 1, 4},
    };
    for (const Case& c : cases) {
        Fresh();
        Campaign(c.stage, c.progress);
        P().m_iGameMode = c.mode;
        P().m_iMissionStage = 0;
        Settle();
        Tap(c.tap.x, c.tap.y);
        const bool left = c.start != 0 || std::string(c.name) == "lobby" || c.mode == ID_BATTLEMODE_CAMPAIGN;
        EXPECT_EQ(View().m_iNextViewID, left ? 1 : 0) << c.name;
        EXPECT_EQ(P().m_iBattleStartRequest, c.start) << c.name;
        EXPECT_EQ(P().m_iResetBattleRequest, c.leave) << c.name;
        EXPECT_EQ(P().m_iCurrentStage, c.stageAfter) << c.name;
    }
    EXPECT_EQ(S().m_bRetryRequested, 0);
    Fresh();
    Campaign(4, 4);
    Settle();
    Tap(568, 525);
    EXPECT_EQ(S().m_bRetryRequested, 1);
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_bGameMainMenuOpen, 0);
    Fresh();
    Campaign(2, 9);
    Settle();
    Tap(438, 525);
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_bGameMainMenuOpen, 1) << "the main-menu offer of a replay";
}

TEST_F(ResultScreenTest, BonusHoldsTheCountdownAndIsPaidOnceOnTheCompletionFlags) {
    Campaign(20, 30);
    Settle();
    S().m_iAdsBonusGold = 700;
    const int64_t gold = Game().fGold;
    Frames(30);
    Tap(908, 525);
    EXPECT_EQ(S().m_iCountDown, 99);
    EXPECT_EQ(CXGameInBilling::m_bRewardedAdUse, 1);
    Frames(100); // closed early: nothing reported
    EXPECT_EQ(Game().fGold, gold);
    EXPECT_GE(S().m_iCountDown, 97) << "held near 99 seconds";
    EXPECT_TRUE(S().IsAdsBonusOffered());
    CXGameInBilling::m_bRewardedAdCompleted = 1;
    Frame();
    EXPECT_EQ(Game().fGold, gold + 700);
    EXPECT_EQ(S().m_bAdsBonusTaken, 1);
    EXPECT_EQ(CXGameInBilling::m_bRewardedAdUse, 0);
    CXGameInBilling::m_bRewardedAdUse = CXGameInBilling::m_bRewardedAdCompleted = 1;
    Frames(2);
    EXPECT_EQ(Game().fGold, gold + 700) << "paid once";

    // Progress 1: never offered.
    Fresh();
    Campaign(0, 1);
    Settle();
    S().m_iAdsBonusGems = 10;
    EXPECT_FALSE(S().IsAdsBonusOffered());
}

TEST_F(ResultScreenTest, ReviewQuestionConditions) {
    struct Case {
        int64_t battles, reviewed;
        int version, asked;
    } cases[] = {{8, 0, 9, 1}, {7, 0, 9, 0}, {8, 0, 8, 0}, {8, 1, 9, 0}};
    for (const Case& c : cases) {
        Fresh();
        Campaign(20, 30);
        stage_end::BattleCount(host->Options()) = c.battles; // the settlement adds this battle
        host->Options().bReviewOpened = c.reviewed;
        P().m_iGameVersion[1] = c.version;
        Settle();
        Frame();
        int found = 0;
        for (CXGameUIPopUp* p : host->host->m_vecPopUp) found += p->m_iID == 14;
        EXPECT_EQ(found, c.asked) << c.battles << " " << c.reviewed << " " << c.version;
        EXPECT_EQ(S().m_bGameReviewAsked, 1);
    }
}

TEST_F(ResultScreenTest, HeroCardWaitsTheScreenAndProgress3StartsTheHeroTutorial) {
    Campaign(2, 2);
    S().OnSetStageClear(1);
    ASSERT_EQ(S().m_bNewHero, 1);
    Frames(60);
    EXPECT_EQ(S().m_iGameResultButtonFrame, 0) << "the screen's input waits for the card";
    Tap(398, 485);
    EXPECT_EQ(S().m_bNewHero, 0);
    EXPECT_EQ(Scene().m_iTutorialStep, 1003);
    EXPECT_EQ(Scene().m_bOpenHero, 0) << "the tutorial in place of the hero window";
    EXPECT_EQ(Scene().m_iMainMenuHeroFromBattle, 0);
    EXPECT_EQ(Scene().m_bUIPause, 0);
    EXPECT_EQ(Scene().m_iSelectedID, 18 + 108);
    EXPECT_EQ(S().m_iNewHeroID, 19) << "kept below progress 90";
}

// The result screen with the package's hero stat rows loaded, as the program loads them: a hero's portrait
// is drawn only for a hero with a row.
class HeroCardTest : public ResultScreenTest {
protected:
    void SetUp() override {
        ResultScreenTest::SetUp();
        MakeSingleton<CXStateLoader>()->LoadPlayer();
    }
    void TearDown() override {
        DeleteSingleton<CXStateLoader>();
        ResultScreenTest::TearDown();
    }
};

// The card of hero 19 after stage 3's first clear shows the hero's battle figure, standing over its point
// (400, 340) as its sheet places it, where it once showed nothing: a figure's worth of the sheet's own colour
// (the standing cell's points of that colour, times the area its sheet's frame enlarges them by) on the
// card's upper left.
TEST_F(HeroCardTest, TheCardShowsTheHerosFigure) {
    const std::string sheet = CXGameUIPlayType::GetBattlePlayerName(19);
    std::ifstream in((std::filesystem::path(testing_support::PackageDir()) / (sheet + ".png")).string(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    plat::Image texture;
    ASSERT_TRUE(texture.InitWithData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), sheet, true));
    const unsigned char* body = &texture.GetData()[(static_cast<size_t>(45) * texture.GetWidth() + 20) * 4]; // the chest
    VXSPRITE* frames = new VXSPRITE{};
    frames->SetDefaults();
    ASSERT_TRUE(CXTextureLoader::SDF(sheet, frames, 0, 0));
    const VXSPRITEMODULE& m = frames->pMotion[0].pFrame[0].pModule[0];
    const float area = (100.0f + static_cast<float>(m.iScaleW)) / 100 * (100.0f + static_cast<float>(m.iScaleH)) / 100;
    CXSprite::ReleaseSDF(frames);
    auto isBody = [&](const unsigned char* p) {
        return std::abs(p[0] - body[0]) + std::abs(p[1] - body[1]) + std::abs(p[2] - body[2]) <= 9;
    };
    int cell = 0; // the standing cell, 64 x 112 at the texture's top left
    for (size_t y = 0; y < 112; ++y)
        for (size_t x = 0; x < 64; ++x)
            cell += texture.GetData()[(y * texture.GetWidth() + x) * 4 + 3] == 255 &&
                    isBody(&texture.GetData()[(y * texture.GetWidth() + x) * 4]);
    Campaign(2, 2);
    S().OnSetStageClear(1);
    ASSERT_EQ(S().m_iNewHeroID, 19);
    Clear(0, 0, 0);
    Frames(3);
    int figure = 0;
    for (int y = 60; y < 340; ++y)
        for (int x = 330; x < 470; ++x) {
            const draw_test::Pixel p = At(x, y);
            figure += isBody(p.data());
        }
    EXPECT_GT(figure, 0.75f * cell * area) << "points in the figure's colour";
    EXPECT_LT(figure, 1.25f * cell * area) << "one figure at scale 1";
}

TEST_F(ResultScreenTest, HeroCardOpensTheHeroWindowOnItsHero) {
    Campaign(40, 40);
    S().OnSetStageClear(1);
    S().m_bNewHero = 1;
    S().m_iNewHeroIndex = 30; // outside the layout table
    Frames(3);
    Tap(867, 80); // the close mark
    EXPECT_EQ(S().m_bNewHero, 0);
    EXPECT_EQ(Scene().m_bUIPause, 1);
    EXPECT_EQ(Scene().m_bOpenHero, 1) << "the lobby's hero window, not a flag nothing reads";
    EXPECT_EQ(Scene().m_iMainMenuHeroFromBattle, 1) << "its close ends the pause (the deck bar's tests)";
    EXPECT_EQ(Scene().m_iMiniShopUnitTab, 0);
    EXPECT_EQ(Scene().m_iSelectedID, 138) << "on the hero's card";
    EXPECT_EQ(Scene().m_XSelection[0].iSelectedID, 138);
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_XLobbySelection[0].iSelectedID, 138) << "kept for the next lobby";
}

TEST_F(ResultScreenTest, LongClassTextMovesTheLowerRowsDown) {
    for (bool bLong : {false, true}) {
        Fresh();
        std::vector<std::string> lines(12, "a");
        lines[8] = bLong ? std::string(31, 'w') : "short"; // line e + 8 of the default row (e 0)
        CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
        files->ResetGameUIFileTXT(54);
        files->LoadFileTXTData(formats::WriteTextTable({lines}), 54);
        S().m_bNewHero = 1;
        S().m_iNewHeroIndex = 30; // outside the layout table: stars 0, text base line 0
        S().m_bGameResultSet = 1;
        S().m_iGameResultFrame = 1;
        Clear(0, 0, 0);
        Frame();
        // The attack rating's second star (scale 0.5, 20 points high, centred 11 left of x 770) stands at y 327,
        // or 347 for a long class text: at its middle it differs from the card's face above it.
        const draw_test::Pixel p = At(759, 327), face = At(759, 300);
        const bool lit = std::abs(p[0] - face[0]) + std::abs(p[1] - face[1]) + std::abs(p[2] - face[2]) > 60;
        EXPECT_EQ(lit, !bLong) << (bLong ? "long" : "short");
        EXPECT_EQ(S().m_bNewHero, 1) << "still showing";
    }
}

TEST_F(ResultScreenTest, GotNewHeroPanelClosesAfter360Frames) {
    S().m_bGotNewHero = 1;
    S().m_iGameResultFrame = 1;
    S().m_bGameResultSet = 1;
    int frames = 0;
    while (S().m_bGotNewHero && frames < 500) {
        EXPECT_EQ(S().DrawGotNewHero(), 1);
        ++frames;
    }
    EXPECT_EQ(frames, 361);
    EXPECT_EQ(S().DrawGotNewHero(), 0);
}

} // namespace

TEST_F(ResultScreenTest, QuestRewardPanelHoldsTheInputUntilItCloses) {
    Campaign(0, 0);
    XStageCreateInit quest;
    quest.iKind = 36;
    quest.vParam = PVRTVec3(29, 1, 0); // cleared unless failed, reward shown
    quest.vStep = PVRTVec3(500, 0, 0);
    S().SetStageQuestFromTable(quest);
    S().OnSetStageClear(1);
    ASSERT_EQ(S().IsStageQuestRewardPending(), 1) << "the first clear settles the quest";
    Frames(200);
    EXPECT_EQ(S().m_iGameResultButtonFrame, 0) << "no input under the panel";
    Tap(568, 525); // on the retry button: the touch closes the panel only
    EXPECT_EQ(S().IsStageQuestRewardPending(), 0);
    EXPECT_EQ(S().m_bRetryRequested, 0);
    EXPECT_EQ(View().m_iNextViewID, 0);
    for (int i = 0; i < 400 && S().m_iGameResultButtonFrame == 0; ++i) Frame();
    ASSERT_NE(S().m_iGameResultButtonFrame, 0) << "the input comes back once it closed";
    Tap(568, 525);
    EXPECT_EQ(S().m_bRetryRequested, 1);
}
