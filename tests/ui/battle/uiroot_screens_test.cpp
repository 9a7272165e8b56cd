// The battle UI root in the whole program, headless, every frame updated and drawn: a boss bar fills and
// fades, a picked hero is steered and attacks on a tap of button A, and the lobby's exit question is
// drawn with both buttons and answered by a tap. Screenshots go to GAME_TEST_SHOTS when it is set.
#include "shell/ShellFixture.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "platform/Image.h"
#include "platform/Screenshot.h"
#include "render/CXRenderCamera.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIDamageDisplay.h"
#include "ui/battle/CXGameUIJoyStick.h"
#include "ui/battle/CXGameUIManager.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

CXGameUIManager* Manager() {
    CXRenderBattleUI* ui = CXSystems::GetBattleUI();
    return ui && ui->m_pXGameUI ? ui->m_pXGameUI->m_pXGameUIManager : nullptr;
}
XBattleWorld* World() {
    CXGames* games = CXSystems::GetGames();
    return games ? &games->m_XBattleWorld : nullptr;
}

class ScreensTest : public ::testing::Test {
protected:
    void Start(bool battle) {
        CXEngine::ms_fnBeforeFirstView = [battle] {
            CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
            params->m_iGameMode = 0;
            params->m_iCurrentStage = 0;
            params->m_iBattleStartRequest = battle ? 1 : 0;
        };
        start = std::make_unique<shell_test::FirstStart>(20000);
        ASSERT_TRUE(start->launched);
        ASSERT_TRUE(start->StepTo(41));
        shell_test::FirstStart::Tap();
        ASSERT_NE(start->StepToRunning(400), 0);
        std::srand(11);
    }
    ~ScreensTest() override {
        start.reset();
        CXEngine::ms_fnBeforeFirstView = nullptr;
    }
    template <typename F> bool StepUntil(F cond, int limit) { return start->StepUntil(cond, limit); }
    void Steps(int n) { start->Steps(n); }
    void Touch(plat::TouchPhase phase, float x, float y) { shell_test::FirstStart::Touch(phase, x, y); }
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

TEST_F(ScreensTest, BossBarFillsAndFadesAndASteeredHeroAttacksOnButtonA) {
    Start(true);
    ASSERT_TRUE(StepUntil([] { return World() && World()->pPlayerBase.Get() && World()->pEnemyBase.Get(); }, 600));
    Steps(30);
    XBattleWorld& w = *World();
    CXObj* base = w.pPlayerBase.Get();

    // The boss, as the stage's events spawn it, shows its bar.
    auto* boss = dynamic_cast<CXPlayer*>(w.fnCreateObj(106, 9));
    ASSERT_NE(boss, nullptr);
    boss->m_vTransform = PVRTVec3(base->m_vTransform.x + 900, 1728, 600);
    boss->m_fHP = boss->m_fHPMax = 5000000;
    boss->m_iCreateType = 11;
    boss->OnCreateID(CXPlayer::ID_CREATE_UI_BATTLE_HP, nullptr);
    Steps(30);
    CXGameUIDamageDisplay* bar = Manager()->m_lDamageDisplay[2].front();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_iTick, 30);
    const auto filling = Screenshot("uiroot_bossbar_filling.png", 400, 70);
    Steps(40);
    const auto full = Screenshot("uiroot_bossbar_full.png", 400, 90);
    EXPECT_NE(full, (std::array<int, 3>{0, 0, 0})); // the bar's band covers the top of the screen

    // A hero picked for control: the panel slides in greyed, a tap on A takes control and attacks.
    w.fnCreateBattlePlayer(0, 1);
    auto* hero = dynamic_cast<CXPlayer*>(w.fnCreateObj(1, 10));
    ASSERT_NE(hero, nullptr);
    hero->m_vTransform = PVRTVec3(base->m_vTransform.x + 300, 1728, 600);
    hero->SetMotion(1);
    hero->SetLanding();
    hero->OnResetParam();
    CXRenderCamera* cam = CXGames::GetRenderCamera();
    cam->m_pTouchedPlayer = hero;
    Steps(15);
    CXGameUIJoyStick& stick = *Manager()->m_pXGameUIJoyStick;
    EXPECT_EQ(stick.m_bVisible, 1);
    EXPECT_EQ(stick.IsControlPlayer(hero), 0);
    Touch(plat::TouchPhase::Began, 962, 460);
    start->app->StepFrame();
    Touch(plat::TouchPhase::Ended, 962, 460);
    start->app->StepFrame();
    EXPECT_EQ(stick.IsControlPlayer(hero), 1);
    // Every attack of the hero open, as for a levelled hero (the factory alone gives it no unlocked attack).
    hero->m_iBuffUnlock = 1;
    bool attacked = false;
    for (int i = 0; i < 3 && !attacked; ++i) {
        Touch(plat::TouchPhase::Began, 962, 460);
        start->app->StepFrame();
        Touch(plat::TouchPhase::Ended, 962, 460);
        for (int k = 0; k < 10 && !attacked; ++k) {
            start->app->StepFrame();
            attacked = hero->GetMotion() == 10;
        }
    }
    EXPECT_TRUE(attacked) << "motion " << hero->GetMotion();
    Screenshot("uiroot_joystick_controlled.png", 130, 390);

    // The boss dies: the bar fades out and goes.
    boss->m_fHP = 0;
    Steps(22);
    if (!Manager()->m_lDamageDisplay[2].empty()) {
        EXPECT_GT(Manager()->m_lDamageDisplay[2].front()->m_iFade, 0);
        Screenshot("uiroot_bossbar_fading.png", 400, 70);
    }
    ASSERT_TRUE(StepUntil([] { return Manager()->m_lDamageDisplay[2].empty(); }, 40));
    (void)filling;
}

TEST_F(ScreensTest, TheLobbysExitQuestionIsDrawnAndAnsweredByATap) {
    Start(false);
    Steps(120); // the view's fade from black is over
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    // A fresh save has no age choice: its window holds the lobby until the player answers it.
    ASSERT_NE(host->GetScene()->m_bOpenGamePersonality, 0); // open, counting its frames
    host->GetScene()->m_bOpenGamePersonality = 0;
    // Past the first battle, which a fresh save's lobby would start on its own.
    CXSystemBasic::GetFileIO()->m_pXFileIOOptionsExt->m_pClass->Word(CXFileIOOptionsExt::OFS_LOBBY_STEP) = 1;
    CXViewEntry* view = CXEngine::GetCurrentView();
    view->m_bBackClicked = 1; // the device back key
    ASSERT_TRUE(StepUntil([&] { return !host->m_vecPopUp.empty(); }, 5));
    CXGameUIPopUp* question = host->m_vecPopUp.back();
    EXPECT_EQ(question->m_iID, 22);
    CXGameUIPopUp::XButtonPlace first, second;
    ASSERT_TRUE(question->GetButtonPlace(0, first));
    ASSERT_TRUE(question->GetButtonPlace(1, second));
    Steps(3);
    Screenshot("uiroot_exit_question.png", first.vPos.x, first.vPos.y);
    Tap(first.vPos.x, first.vPos.y);
    EXPECT_EQ(view->m_bExit, 1);
}

} // namespace
