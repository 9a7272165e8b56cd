// The cut scenes in the whole program, headless, every frame updated and drawn: the story of stage 7 and
// the map scene with its dialogue in stage 10, each started by the stage's scene script,
// the battle clock standing while they play and running again after. Screenshots go to GAME_TEST_SHOTS
// when it is set.
#include "shell/ShellFixture.h"

#include "battle/core/XBattleWorld.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIScript.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIManager.h"
#include "ui/battle/CXGameUIScene.h"

#include <gtest/gtest.h>

#include <array>

namespace {

CXGameUIManager* Manager() {
    CXRenderBattleUI* ui = CXSystems::GetBattleUI();
    return ui && ui->m_pXGameUI ? ui->m_pXGameUI->m_pXGameUIManager : nullptr;
}
XBattleWorld* World() {
    CXGames* games = CXSystems::GetGames();
    return games ? &games->m_XBattleWorld : nullptr;
}
CXGameUIStage* Stage() {
    CXRenderBattleUI* ui = CXSystems::GetBattleUI();
    return ui ? ui->GetStage() : nullptr;
}
// The battle time, which counts only while the battle clock runs.
int BattleTime() {
    return Stage()->m_iBattleTimeFrame;
}
CXGameUIScene* Scene() {
    CXRenderBattleUI* ui = CXSystems::GetBattleUI();
    return ui ? ui->GetScene() : nullptr;
}

class ScenePlayTest : public ::testing::Test {
protected:
    // The program up to a campaign battle of a stage index whose scene script has started its scene.
    template <typename F> void Start(int stage, F started) {
        CXEngine::ms_fnBeforeFirstView = [stage] {
            CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
            params->m_iGameMode = 0;
            params->m_iCurrentStage = stage;
            params->m_iBattleStartRequest = 1;
        };
        start = std::make_unique<shell_test::FirstStart>(20000);
        ASSERT_TRUE(start->launched);
        ASSERT_TRUE(start->StepTo(41));
        shell_test::FirstStart::Tap();
        ASSERT_NE(start->StepToRunning(400), 0);
        std::srand(11);
        ASSERT_TRUE(StepUntil([&] { return World() && World()->pPlayerBase.Get() && Scene() && Stage() && Panel() && started(*Panel()); },
                              900));
        // The script stops the battle clock for the scene.
        EXPECT_EQ(Scene()->m_bBattleRunning, 0);
    }
    static CXGameUIScript* Panel() { return Manager() ? Manager()->m_pXGameUIScript : nullptr; }
    ~ScenePlayTest() override {
        start.reset();
        CXEngine::ms_fnBeforeFirstView = nullptr;
    }
    template <typename F> bool StepUntil(F cond, int limit) { return start->StepUntil(cond, limit); }
    void Steps(int n) { start->Steps(n); }
    void Tap(float x, float y) { start->TapAt(x, y); }
    // The screenshot, and its pixel at a screen point (y down) as r, g, b.
    std::array<int, 3> Screenshot(const char* name, float x, float y) {
        const std::array<int, 3> pixel = shell_test::ScreenshotPixel(fixture.save.File(name), x, y);
        EXPECT_NE(pixel[0], -1) << name;
        return pixel;
    }

    shell_test::ShellFixture fixture;
    std::unique_ptr<shell_test::FirstStart> start;
};

constexpr std::array<int, 3> c_Black{0, 0, 0};

TEST_F(ScenePlayTest, TheStoryOfStageSevenPlaysOverAStoppedBattleAndHandsItBack) {
    Start(6, [](const CXGameUIScript& p) { return p.m_bStoryScene == 1; });
    CXGameUIScript& panel = *Panel();
    const int frame = BattleTime();
    Steps(120);
    EXPECT_EQ(panel.m_bStoryScene, 1);
    EXPECT_GT(panel.m_iTyped, 0);
    EXPECT_NE(Screenshot("scene_story.png", 568, 320), c_Black); // the page picture
    EXPECT_EQ(BattleTime(), frame);
    Tap(1040, 55); // the skip button
    EXPECT_NE(panel.m_iSceneExit, 0);
    ASSERT_TRUE(StepUntil([] { return Scene()->m_bBattleRunning != 0; }, 200));
    EXPECT_EQ(panel.m_bStoryScene, 0);
    Steps(10);
    EXPECT_GT(BattleTime(), frame);
}

TEST_F(ScenePlayTest, TheMapOfStageTenShowsItsDialogueThenThePathAndHandsTheBattleBack) {
    // The stage's kind-35 record asks for the map with dialogue 1; the scene script starts it.
    Start(9, [](const CXGameUIScript& p) { return p.m_bMapScene == 1; });
    CXGameUIScript& panel = *Panel();
    EXPECT_EQ(panel.m_bMapSceneForced, 1);
    EXPECT_EQ(panel.m_iDialogue, 1);
    const int frame = BattleTime();
    Steps(60);
    EXPECT_NE(Screenshot("scene_map_dialogue.png", 568, 600), c_Black); // the text box
    // Touches hurry the dialogue on and end it once its end count runs.
    for (int i = 0; i < 40 && panel.m_iDialogue != 0; ++i) {
        Tap(568, 320);
        Steps(8);
    }
    ASSERT_EQ(panel.m_iDialogue, 0);
    ASSERT_TRUE(StepUntil([&] { return panel.m_iMapAfterPath > 0; }, 200));
    EXPECT_NE(Screenshot("scene_map_path.png", 690, 340), c_Black); // the marker of the stage now starting
    EXPECT_EQ(BattleTime(), frame);
    Tap(568, 320);
    ASSERT_TRUE(StepUntil([] { return Scene()->m_bBattleRunning != 0; }, 200));
    EXPECT_EQ(panel.m_bMapScene, 0);
    Steps(10);
    EXPECT_GT(BattleTime(), frame);
}

} // namespace
