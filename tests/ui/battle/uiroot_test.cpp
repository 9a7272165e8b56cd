// The battle UI root and its hub: display layers and queues, combo windows, the end-of-frame checks and
// the two overlays' life cycle.
#include "UIRootFixture.h"

#include "battle/core/XBattleWorld.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXViewBattle.h"
#include "stage/CXGameUIStage.h"
#include "ui/battle/CXGameUIManager.h"
#include "ui/battle/CXGameUIJoyPad.h"

using uiroot_test::UIRootTest;

namespace {

class LayersTest : public UIRootTest {
protected:
    std::list<CXGameUIDamageDisplay*>& Layer(int n) { return Manager().m_lDamageDisplay[n]; }
};

TEST_F(LayersTest, IndexTable) {
    const int expected[][2] = {{-1, 0}, {0, 1}, {1, 2}, {2, 0}, {3, 3}, {4, 4}, {5, 0}};
    for (const auto& row : expected) {
        EXPECT_EQ(CXGameUIManager::GetLayerOfIndex(row[0]), row[1]) << row[0];
        CXGameUIDamageDisplay* d = Manager().CreateObj(row[0]);
        Manager().OBM_ListAddProc();
        EXPECT_EQ(Layer(row[1]).back(), d) << row[0];
    }
}

TEST_F(LayersTest, MadeInTheWorldStepJoinsAndIsDrawnThatFrame) {
    // The world runs before the UI: a display its unit code makes joins in the same frame.
    Objects().OnTransform();
    CXGameUIDamageDisplay* d = Manager().CreateObj(1);
    d->m_fFullHP = d->m_fHP = 10;
    UI().OnTransform();
    UI().OnRender2D();
    ASSERT_EQ(Layer(2).size(), 1u);
    EXPECT_EQ(d->m_iTick, 1);
    // Made after the add step (by the drawing, say): not drawn until the next frame.
    CXGameUIDamageDisplay* late = Manager().CreateObj(3);
    UI().OnRender2D();
    EXPECT_EQ(late->m_iTick, 0);
    UIFrame();
    EXPECT_EQ(late->m_iTick, 1);
}

TEST_F(LayersTest, QueuedInTheLogicStepIsDrawnOnceMoreThenDeleted) {
    CXGameUIDamageDisplay* d = Manager().CreateObj(0);
    d->m_iFadeStart = 0;
    UIFrame();
    UI().OnTransform();
    Manager().OBM_SendDelObjMsg(d);
    EXPECT_TRUE(d->IsDeactive());
    Manager().OnRender2D();
    EXPECT_EQ(d->m_iTick, 2); // drawn in its dying state
    Manager().OBM_MessageProc();
    EXPECT_TRUE(Layer(1).empty());
    Manager().OBM_SendDelObjMsg(nullptr);
    Manager().OBM_MessageProc(); // a null and an already gone entry are skipped
}

TEST_F(LayersTest, DeleteObjThenCreateObjLeavesOneInLayer2) {
    CXGameUIDamageDisplay* a = Manager().CreateObj(1);
    Manager().CreateObj(1);
    UIFrame();
    ASSERT_EQ(Layer(2).size(), 2u);
    EXPECT_EQ(Manager().DeleteObj(nullptr, 2), 1);
    EXPECT_TRUE(Layer(2).empty()); // at once, not after the drawing
    CXGameUIDamageDisplay* b = Manager().CreateObj(1);
    EXPECT_NE(a, nullptr);
    UIFrame();
    ASSERT_EQ(Layer(2).size(), 1u);
    EXPECT_EQ(Layer(2).front(), b);
}

class ComboTest : public UIRootTest {
protected:
    CXGameUI::XCombo& Attack() { return UI().m_XAttackCombo; }
    CXGameUI::XCombo& Skill() { return UI().m_XSkillCombo; }
};

TEST_F(ComboTest, HitsFortyFramesApartKeepCountingAndAFiftyFrameGapEndsIt) {
    for (int hit = 0; hit < 4; ++hit) {
        UI().SetAttackCombo();
        UIFrames(40);
    }
    EXPECT_EQ(Attack().iCount, 4);
    UIFrames(10);
    EXPECT_EQ(Attack().iCount, 4);
    UIFrame();
    EXPECT_EQ(Attack().iCount, 0);
    EXPECT_EQ(Attack().iPulse, 0);
}

TEST_F(ComboTest, TheWorldsHitHookCountsAttackHitsAndTheResultKeepsTheBestStreak) {
    World().fnAttackCombo();
    World().fnAttackCombo();
    EXPECT_EQ(Attack().iCount, 2);
    EXPECT_EQ(Attack().iPulse2, 1);
    const int& best = UI().m_pXGameUIManager->m_pXGameUIStage->m_XGameResult.iMaxCombo;
    EXPECT_EQ(best, 2);
    UIFrames(60); // the streak ends
    World().fnAttackCombo();
    EXPECT_EQ(Attack().iCount, 1);
    EXPECT_EQ(best, 2) << "a shorter streak keeps the best";
    for (int i = 0; i < 3; ++i)
        World().fnAttackCombo();
    EXPECT_EQ(best, 4);
}

TEST_F(ComboTest, ASkillComboOfTwoKeepsTheAttackComboAlive) {
    UI().SetAttackCombo();
    UI().SetSkillCombo();
    UIFrames(45);
    EXPECT_EQ(Attack().iCount, 1);
    UI().SetSkillCombo(); // two skill hits: from here the attack window is held
    UIFrames(50);
    EXPECT_EQ(Attack().iCount, 1);
    EXPECT_EQ(Skill().iCount, 2);
    UIFrame();
    EXPECT_EQ(Skill().iCount, 0);
    UIFrames(50);
    EXPECT_EQ(Attack().iCount, 1);
    UIFrame();
    EXPECT_EQ(Attack().iCount, 0);
}

TEST_F(ComboTest, SizesAndFadeByPulseAndCounter) {
    struct Row {
        int pulse, pulse2, tick;
        float label, number;
        int fade;
    };
    const Row rows[] = {
        {1, 1, 0, 35 + 10 * std::sin(4.5f * 3.14159265f / 180), 60 + 20 * std::sin(9 * 3.14159265f / 180), 0},
        {10, 10, 36, 40, 80, 0},  // the sines peak above the caps
        {40, 20, 37, 35, 60, 18}, // the ends of both pulses
        {0, 0, 45, 35, 60, 10},
        {41, 21, 52, 35, 60, 5},  // past the pulses, and the fade floor
    };
    for (const Row& r : rows) {
        const CXGameUI::XComboLook look = CXGameUI::GetComboLook({3, r.tick, r.pulse, r.pulse2});
        EXPECT_NEAR(look.fLabelSize, r.label, 1e-3) << r.pulse;
        EXPECT_NEAR(look.fNumberSize, r.number, 1e-3) << r.pulse2;
        EXPECT_EQ(look.iFade, r.fade) << r.tick;
    }
    UI().SetAttackCombo();
    UI().DrawAttackCombo(); // below 3 hits nothing is drawn; with 3 the texts are
    UI().SetAttackCombo();
    UI().SetAttackCombo();
    UI().DrawAttackCombo();
}

class CheckTest : public UIRootTest {};

TEST_F(CheckTest, HeroPadRegionsHoldFollowAndRelease) {
    CXGameUIJoyPad& pad = Scene().m_XGameUIJoyPad;
    CXPlayer* hero = Unit(1, 10);
    auto step = [&](int phase, float x, float y) {
        Touch(phase, x, y);
        hero->OnMoveControlButtons();
        Mouse().Release();
    };
    // The left half, then the right half: each takes the other's hold away.
    step(TOUCH_PHASE_BEGAN, 20, 300);
    EXPECT_EQ(pad.m_XButtons[0].bHeld, 1);
    EXPECT_FLOAT_EQ(pad.m_XButtons[0].fTouchX, 20);
    step(TOUCH_PHASE_BEGAN, 290, 520);
    EXPECT_EQ(pad.m_XButtons[1].bHeld, 1);
    EXPECT_EQ(pad.m_XButtons[0].bHeld, 0);
    EXPECT_FLOAT_EQ(pad.m_XButtons[0].fTouchX, 0);
    // Round buttons: inside their radius only (46 for the first, 34 for the others).
    step(TOUCH_PHASE_BEGAN, 1000 + 45, 460);
    step(TOUCH_PHASE_BEGAN, 1080 + 35, 380);
    step(TOUCH_PHASE_BEGAN, 965, 360 - 33);
    EXPECT_EQ(pad.m_XButtons[2].bHeld, 1);
    EXPECT_EQ(pad.m_XButtons[3].bHeld, 0);
    EXPECT_EQ(pad.m_XButtons[4].bHeld, 1);
    // A held region follows a move within 300 points and lets go on an end that near; a far end is ignored.
    step(TOUCH_PHASE_MOVED, 700, 460);
    EXPECT_FLOAT_EQ(pad.m_XButtons[2].fTouchX, 1000 + 45);
    step(TOUCH_PHASE_MOVED, 900, 460);
    EXPECT_FLOAT_EQ(pad.m_XButtons[2].fTouchX, 900);
    step(TOUCH_PHASE_ENDED, 500, 460);
    EXPECT_EQ(pad.m_XButtons[2].bHeld, 1);
    pad.m_XButtons[2].bReleased = 0;
    step(TOUCH_PHASE_ENDED, 1000, 470);
    EXPECT_EQ(pad.m_XButtons[2].bHeld, 0);
    EXPECT_EQ(pad.m_XButtons[2].bReleased, 1);
    EXPECT_FLOAT_EQ(pad.m_XButtons[2].fTouchX, 0);
}

TEST_F(CheckTest, JoypadRecordsAgeAndOneFrameWordsClear) {
    CXGameUIJoyPad& pad = *Manager().m_pXGameUIJoyPad;
    EXPECT_EQ(&pad, &Scene().m_XGameUIJoyPad); // one pad: the vehicle reads the same records
    pad.m_XRecords[0].iWord[0] = 7;
    pad.m_XRecords[0].iWord[5] = 10;
    pad.m_XRecords[1].iWord[0] = 7;
    pad.m_XRecords[1].iWord[5] = 3;
    pad.m_XButtons[4].bHeld = pad.m_XButtons[4].bPressed = pad.m_XButtons[4].bReleased = 1;
    UIFrame();
    EXPECT_EQ(pad.m_XRecords[0].iWord[0], 0);
    EXPECT_EQ(pad.m_XRecords[0].iWord[5], 11);
    EXPECT_EQ(pad.m_XRecords[1].iWord[0], 7);
    EXPECT_EQ(pad.m_XRecords[1].iWord[5], 4);
    EXPECT_EQ(pad.m_XButtons[4].bHeld, 1);
    EXPECT_EQ(pad.m_XButtons[4].bPressed + pad.m_XButtons[4].bReleased, 0);
    pad.m_iDirection = 2;
    pad.m_XButtons[0].bHeld = pad.m_XButtons[3].bHeld = 1;
    EXPECT_EQ(pad.IsButtonEnviron(0, 0, 0), 0); // button 0 answers only for directions 0, 5, 10
    EXPECT_EQ(pad.IsButtonEnviron(1, 0, 0), 1);
    EXPECT_EQ(pad.IsButtonEnviron(0, 3, 0), 1);
    pad.OnResetButtons();
    EXPECT_EQ(pad.m_XRecords[0].iWord[5], 0);
    EXPECT_EQ(pad.m_iDirection, 0);
}

TEST_F(CheckTest, NetworkReplyFlagsAreClearedEachFrame) {
    shell_test::EngineWithNetwork net;
    net.Network().m_bRecvBattleUpload = 1;
    net.Network().m_bRecvBattleUpload02 = 1;
    UIFrame();
    EXPECT_EQ(net.Network().m_bRecvBattleUpload, 0);
    EXPECT_EQ(net.Network().m_bRecvBattleUpload02, 0);
}

class OverlayTest : public UIRootTest {};

TEST_F(OverlayTest, TheLockWordBlocksBothOverlays) {
    Params().m_bOverlayLock = 1;
    Manager().OnCreateBattleTutorial(2);
    Manager().OnCreateBattleScene(1);
    EXPECT_EQ(Manager().m_pXGameUIBattleTutorial, nullptr);
    EXPECT_EQ(Manager().m_pXGameUIBattleScene, nullptr);
    Params().m_bOverlayLock = 0;
    Script().m_bIntro[0] = Script().m_bIntro[1] = 1;
    Manager().OnCreateBattleTutorial(2);
    ASSERT_NE(Manager().m_pXGameUIBattleTutorial, nullptr);
    EXPECT_EQ(Manager().m_pXGameUIBattleTutorial->m_iType, 2);
    EXPECT_EQ(Script().m_bIntro[0] + Script().m_bIntro[1], 0);
}

TEST_F(OverlayTest, TheInactiveTutorialCoversOneFrameAndGoesOnTheNextRunningFrame) {
    Manager().OnCreateBattleTutorial(3);
    const int sceneTick = Scene().m_iTick;
    UIFrame(); // inactive: the rest of the UI still runs and draws over the black cover
    EXPECT_EQ(Scene().m_iTick, sceneTick + 1);
    CXViewBattle view;
    EXPECT_EQ(view.OnBattleTutorial(), 0);
    EXPECT_EQ(Manager().m_pXGameUIBattleTutorial, nullptr);
}

TEST_F(OverlayTest, AnActiveOverlayHoldsTheFrameUntilItsFadeEnds) {
    Manager().OnCreateBattleTutorial(1);
    CXGameUIBattleTutorial& t = *Manager().m_pXGameUIBattleTutorial;
    t.m_bActive = 1;
    const int sceneTick = Scene().m_iTick;
    UIFrames(3);
    EXPECT_EQ(Scene().m_iTick, sceneTick);
    EXPECT_EQ(t.m_iTick, 3);
    t.Disable();
    EXPECT_EQ(t.m_bActive, 0);
    for (int i = 0; i < 16; ++i)
        t.DrawFade();
    EXPECT_EQ(t.m_iFadeTick, 17);
}

TEST_F(OverlayTest, DeletingTheTutorialHandsTheFollowedUnitBackForTypesUpToFive) {
    for (int type : {5, 6}) {
        CXPlayer* unit = Unit(1, 10);
        ASSERT_NE(unit, nullptr);
        unit->m_bMoveStop = 1;
        Camera().m_pTarget = unit;
        Camera().m_iHoldTick = 0;
        Camera().m_iHoldTicks = 30;
        Manager().OnCreateBattleTutorial(type);
        Manager().OnDeleteBattleTutorial();
        EXPECT_EQ(Manager().m_pXGameUIBattleTutorial, nullptr);
        EXPECT_EQ(unit->m_bMoveStop, type <= 5 ? 0 : 1) << type;
        EXPECT_EQ(Camera().m_iHoldTicks, type <= 5 ? 150 : 30) << type;
    }
}

TEST_F(OverlayTest, TheSceneOverlayRunsTheScriptAndFadesFromTheScriptsDrawing) {
    Manager().OnCreateBattleScene(4);
    ASSERT_NE(Manager().m_pXGameUIBattleScene, nullptr);
    EXPECT_EQ(Manager().m_pXGameUIBattleScene->m_iSceneID, 4);
    Manager().m_pXGameUIBattleScene->m_iFadeTick = 1;
    UIFrame();
    EXPECT_EQ(Manager().m_pXGameUIBattleScene->m_iFadeTick, 3); // the script drew twice: overlay's and its own
    Manager().OnDeleteBattleScene();
    EXPECT_EQ(Manager().m_pXGameUIBattleScene, nullptr);
}

} // namespace
