// The scene's battle start: one return to loading, the set-up once, the music, the HUD slide-in and the
// first mineral income on the frame the slide-in ends; the battle area by game mode.
#include "SceneFixture.h"

#include "render/CXGeometry.h"
#include "render/CXRenderCamera.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"

using scene_test::SceneTest;

namespace {

class BattleStartTest : public SceneTest {
protected:
    // A campaign battle of stage 1 requested before the scene is built; both main bases stand.
    void Start() {
        Params().m_iGameMode = 0;
        Params().m_iCurrentStage = 0;
        Params().m_iBattleStartRequest = 1;
        Base(0);
        Base(1);
        RebuildScene();
        ASSERT_EQ(Scene().m_iGameStartTick, 1);
        ASSERT_EQ(Params().m_iBattleStartRequest, 0);
    }
    // The view's loading after the first frame: the battle-texture hook, then the queue's last batch.
    void Load(bool bQueueFinishes = true) {
        host->OnReloadBattleTexture();
        // The queue's last batch moves the load step from 1 to 2 (the load queue's own tests cover it).
        if (bQueueFinishes && Scene().m_iBattleLoadStep == 1) Scene().m_iBattleLoadStep = 2;
        view.m_iState = 1;
    }
};

TEST_F(BattleStartTest, FirstFrameSendsTheViewBackToLoadingOnce) {
    Start();
    view.m_bFadeRect = 1;
    Frame();
    EXPECT_EQ(host->m_bReloadBattleTexture, 1);
    EXPECT_EQ(view.m_iState, 0);
    EXPECT_EQ(view.m_bFadeRect, 0);
    EXPECT_EQ(Scene().m_iBattleLoadStep, 1);
    EXPECT_EQ(Scene().m_iGameStartTick, 2);
    // Until the load queue is done nothing more is asked of the view.
    host->m_bReloadBattleTexture = 0;
    view.m_iState = 1;
    Scene().m_iBattleLoadStep = 1;
    EXPECT_EQ(host->m_bReloadBattleTexture, 0);
}

TEST_F(BattleStartTest, TimelineFromTheSetUpFrame) {
    Start();
    Frame(); // back to loading
    Load();
    ASSERT_EQ(Scene().m_iBattleLoadStep, 2);
    struct Seen {
        int tick, step, setUps, sequence, ready, slideIn;
        float top, bottom, minerals;
        std::string music;
    };
    std::vector<Seen> seen;
    for (int f = 0; f < 12; ++f) {
        Frame();
        const CXGameUIScene& s = Scene();
        seen.push_back({s.m_iGameStartTick, s.m_iBattleLoadStep, s.m_iBattleSetUps, s.m_iStartSequence,
                        s.m_bBattleReady, s.m_bUISlideIn, s.m_fUISlideTop.x, s.m_fUISlideBottom.x,
                        s.m_XBattleGAS[0].m_fGAS, CXMusic::ms_pSingleton->m_strMusic});
    }
    // F = seen[0]: the set-up ran once; the start tick reaches 3 on F + 1 and 4 with the music on F + 2.
    EXPECT_EQ(seen[0].setUps, 1);
    EXPECT_EQ(seen.back().setUps, 1);
    EXPECT_EQ(seen[0].tick, 2);
    EXPECT_EQ(seen[0].step, 4);
    EXPECT_EQ(seen[1].tick, 3);
    EXPECT_EQ(seen[1].step, 0);
    EXPECT_EQ(seen[1].music, "");
    EXPECT_EQ(seen[2].tick, 4);
    EXPECT_EQ(seen[2].music, "music01.ogg"); // background set 0 of stage 1
    EXPECT_EQ(seen[11].tick, 13);
    // The slide-in starts on F, moves from F + 2 and is in place on F + 9; ready on F + 3.
    EXPECT_EQ(seen[0].slideIn, 1);
    EXPECT_FLOAT_EQ(seen[1].top, -400);
    EXPECT_FLOAT_EQ(seen[2].top, -350);
    EXPECT_FLOAT_EQ(seen[2].bottom, 350);
    EXPECT_FLOAT_EQ(seen[8].top, -50);
    EXPECT_FLOAT_EQ(seen[9].top, 0);
    EXPECT_FLOAT_EQ(seen[9].bottom, 0);
    EXPECT_EQ(seen[9].slideIn, 0);
    EXPECT_EQ(seen[2].ready, 0);
    EXPECT_EQ(seen[3].ready, 1);
    EXPECT_EQ(Script().m_bIntro[0], 0);
    // Minerals: none before F + 9, then 0.2 + 4 x 0.04 a frame (campaign progress 0 adds 4 levels).
    for (int f = 0; f < 9; ++f)
        EXPECT_FLOAT_EQ(seen[f].minerals, 0) << "F + " << f;
    EXPECT_FLOAT_EQ(seen[9].minerals, 0.36f);
    EXPECT_FLOAT_EQ(seen[10].minerals, 0.72f);
    // The world objects see the same stock.
    EXPECT_FLOAT_EQ(World().m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT], seen[11].minerals);
    EXPECT_EQ(World().bBattleUI, 1);
}

TEST_F(BattleStartTest, SetUpRunsOnceWhenTheLoadStepStaysAtOne) {
    Start();
    Frame();
    Load(false);
    ASSERT_EQ(Scene().m_iBattleLoadStep, 1);
    for (int f = 0; f < 6; ++f)
        Frame();
    EXPECT_EQ(Scene().m_iBattleSetUps, 1);
    EXPECT_EQ(Scene().m_iGameStartTick, 7);
    EXPECT_EQ(Scene().m_iBattleLoadStep, 0);
}

TEST_F(BattleStartTest, LobbySceneStaysInTheLobby) {
    RebuildScene();
    for (int f = 0; f < 5; ++f)
        Frame();
    EXPECT_EQ(Scene().m_iGameStartTick, 0);
    EXPECT_EQ(Scene().m_iBattleSetUps, 0);
    EXPECT_EQ(host->m_bReloadBattleTexture, 0);
    EXPECT_EQ(Scene().m_bUISlide, 1);
}

TEST_F(BattleStartTest, SetUpFillsTheWorldFromTheSaves) {
    Options().bVibrateOff = 1;
    Ext().Word(752) = 1;
    CXFileIOGameExt& ext = *IO().m_pXFileIOGameExt->m_pClass;
    ext.m_XBattleSlot[0][0] = {1, 45, 0};
    ext.m_XBattleSlot[1][3] = {1, 777, 0};
    ext.m_XBattleSlot[3][0] = {1, 46, 0}; // base kind 1's first page
    Params().m_iStageType = 0;
    Start();
    Frame();
    Load();
    Frame();
    EXPECT_EQ(World().iGameMode, 0);
    EXPECT_EQ(World().bVibrateOff, 1);
    EXPECT_EQ(World().bLowModulesOff, 1);
    EXPECT_EQ(World().bReducedEffects, 1);
    ASSERT_TRUE(World().fnBattleUnitTotal);
    ASSERT_TRUE(World().fnIsNotDrawStatus);
    ASSERT_TRUE(World().fnSaveHeroLevel);
    EXPECT_TRUE(World().fnBattleshipHasNot(544));
    EXPECT_FALSE(World().fnBattleshipHasNot(542));
    // One copy: the world's unit limit and area limits are the scene's.
    EXPECT_EQ(World().iPlayerUnitLimit, 99);
    Scene().m_XBattleGAS[0].m_iUnitMax = 7;
    EXPECT_EQ(World().iPlayerUnitLimit, 7);
    World().fAreaLeft = 123;
    EXPECT_FLOAT_EQ(Scene().m_fBattleAreaMinX, 123);
    // The deck pages of base kind 0: blocks 0, 1 and 2.
    EXPECT_EQ(Params().m_XBattleDeckSlot[1][3].iType, 777);
    EXPECT_EQ(Params().m_XBattleDeckSlot[0][0].iType, 45);
    // A hero level reaches the extended game record.
    World().fnSaveHeroLevel(3, 42);
    EXPECT_EQ(IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][2].fUnitLV, 42);
    // No vibration with the option set.
    int vibrations = 0;
    World().fnVibrate = [&vibrations](float) { ++vibrations; };
    Options().bVibrateOff = 0; // the world's word alone holds it back
    CXSystems::GetGames()->Create(CXGames::SLOT_CAMERA);
    CXRenderCamera* camera = CXGames::GetRenderCamera();
    ASSERT_NE(camera, nullptr);
    camera->SetDeviceVibrate(0.2f);
    EXPECT_EQ(vibrations, 0);
    World().bVibrateOff = 0;
    camera->SetDeviceVibrate(0.2f);
    EXPECT_EQ(vibrations, 1);
}

TEST_F(BattleStartTest, ButtonQueuesApplyNextStepInOrder) {
    CXGameUIScene& s = RebuildScene();
    auto* a = new CXGameUIBattleCreateButton();
    auto* b = new CXGameUIBattleCreateButton();
    auto* c = new CXGameUIBattleCreateButton();
    s.m_vBattleCreateButton = {a, b};
    s.m_lAddBattleCreateButton.push_back(c);
    s.m_lDelBattleCreateButton.push_back(a);
    s.m_lDelBattleCreateButton.push_back(a); // queued twice: deleted once
    s.m_lDelBattleCreateButton.push_back(nullptr);
    s.m_iTick = 1; // past the first frame, which builds the battle's own buttons
    Frame();
    EXPECT_EQ(s.m_vBattleCreateButton, (std::vector<CXGameUIBattleCreateButton*>{b, c}));
    EXPECT_TRUE(s.m_lAddBattleCreateButton.empty());
    EXPECT_TRUE(s.m_lDelBattleCreateButton.empty());
    s.EraseBattleCreateButton(b);
    EXPECT_EQ(s.m_vBattleCreateButton, (std::vector<CXGameUIBattleCreateButton*>{c}));
}

TEST(ButtonSortTest, AscendingPowerAndEqualPowersUnordered) {
    CXGameUIBattleCreateButton a, b;
    a.m_fAttackPower = 10;
    b.m_fAttackPower = 20;
    EXPECT_TRUE(CompareGameUIBattleButtonSort(&a, &b));
    EXPECT_FALSE(CompareGameUIBattleButtonSort(&b, &a));
    b.m_fAttackPower = 10;
    EXPECT_FALSE(CompareGameUIBattleButtonSort(&a, &b));
    EXPECT_FALSE(CompareGameUIBattleButtonSort(&b, &a));
    EXPECT_FALSE(CompareGameUIBattleButtonSort(nullptr, &a));
}

// ---- Battle area by game mode ----

struct AreaRow {
    const char* name;
    int mode, type, request, versus;
    float extent, right, projZ, worldX, worldY;
};

class ModeStageAreaTest : public SceneTest, public ::testing::WithParamInterface<AreaRow> {};

TEST_P(ModeStageAreaTest, ExtentLimitsAndProjection) {
    const AreaRow& r = GetParam();
    Params().m_iGameMode = r.mode;
    Params().m_iStageType = r.type;
    Params().m_iBattleStartRequest = r.request;
    Params().m_iBattleSelectedStage = r.versus;
    CXGameUIScene& s = RebuildScene();
    EXPECT_FLOAT_EQ(Params().m_fBattleAreaPosMaxX, r.extent);
    EXPECT_FLOAT_EQ(s.m_fBattleAreaMinX, 400);
    EXPECT_FLOAT_EQ(s.m_fBattleAreaMaxX, r.right);
    EXPECT_FLOAT_EQ(CXGeometry::m_fWorldProjectionY, 250);
    EXPECT_FLOAT_EQ(CXGeometry::m_fWorldProjectionZ, r.projZ);
    EXPECT_FLOAT_EQ(CXGeometry::m_fWorldPosX, r.worldX);
    EXPECT_FLOAT_EQ(CXGeometry::m_fWorldPosY, r.worldY);
    EXPECT_EQ(s.m_iGameStartTick, r.request);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeStageAreaTest,
    ::testing::Values(AreaRow{"campaign", 0, 0, 0, 0, 0, 5020, 400, 0, 0},
                      AreaRow{"countdown", 0, 1, 1, 0, 0, 5020, 400, 2800, 0},
                      AreaRow{"survive", 0, 5, 1, 0, 0, 5020, 400, 2800, 0},
                      AreaRow{"type6", 0, 6, 1, 0, -810, 5020, 400, 0, 0},
                      AreaRow{"tutorial", 0, 10, 1, 0, 0, 5020, 400, 2800, 0},
                      AreaRow{"special", 0, 12, 1, 0, 0, 5020, 370, 0, -60},
                      AreaRow{"versus5", 1, 0, 1, 5, 2052, 5020, 400, 0, 0},
                      AreaRow{"versus6", 1, 0, 1, 6, 3348, 5020, 400, 0, 0},
                      AreaRow{"versus8", 1, 0, 1, 8, 3456, 5020, 400, 0, 0},
                      AreaRow{"versus10", 1, 0, 1, 10, 4752, 5020, 400, 0, 0},
                      AreaRow{"versus3", 1, 0, 1, 3, 756, 5020, 400, 0, 0},
                      AreaRow{"arcade3", 2, 0, 1, 3, 1296, 6316, 430, 0, 30},
                      AreaRow{"zoruzirazov", 3, 0, 1, 0, 0, 5020, 400, 2000, 0},
                      AreaRow{"waves", 4, 0, 1, 0, -1620, 5020, 340, 1050, -130},
                      AreaRow{"stagelike", 6, 0, 1, 0, -918, 4102, 400, 0, 0},
                      AreaRow{"stagelike6", 6, 6, 1, 0, -2052, 5020, 400, 0, 0},
                      AreaRow{"zombies", 7, 0, 1, 0, 0, 5020, 340, 2000, -130}),
    [](const ::testing::TestParamInfo<AreaRow>& info) { return std::string(info.param.name); });

TEST_F(SceneTest, BattleResetRequestMakesTheModeCampaign) {
    Params().m_iGameMode = 4;
    Params().m_iResetBattleRequest = 1;
    RebuildScene();
    EXPECT_EQ(Params().m_iGameMode, 0);
    EXPECT_EQ(Params().m_iResetBattleRequest, 0);
    EXPECT_FLOAT_EQ(CXGeometry::m_fWorldProjectionZ, 400);
    EXPECT_FLOAT_EQ(Params().m_fBattleAreaPosMaxX, 0);
}

TEST_F(SceneTest, VersusFirstFrameMakesItsTwoEventButtons) {
    for (int t : {1, 3, 7}) {
        Params().m_iGameMode = 1;
        Params().m_iBattleSelectedStage = t;
        CXGameUIScene& s = RebuildScene();
        Frame();
        // Among the battle's buttons, one event button a camp.
        auto Events = [](const std::vector<CXGameUIBattleCreateButton*>& list) {
            std::vector<CXGameUIBattleCreateButton*> found;
            for (CXGameUIBattleCreateButton* b : list)
                if (b->m_iType == CXGameUIBattleCreateButton::ID_TYPE_GAMEPLAY) found.push_back(b);
            return found;
        };
        const auto player = Events(s.m_vBattleCreateButton);
        const auto enemy = Events(s.m_vBattleCreateEnemy);
        ASSERT_EQ(player.size(), 1u);
        ASSERT_EQ(enemy.size(), 1u);
        EXPECT_EQ(player[0]->m_iKind, 16);
        EXPECT_EQ(enemy[0]->m_iKind, 3);
        EXPECT_EQ(enemy[0]->m_iTypeBase, 1);
        EXPECT_EQ(player[0]->m_iCount, t == 3 ? 2 : 0) << t;
        EXPECT_EQ(player[0]->m_bDraw, 0);
    }
}

} // namespace

namespace {

TEST_F(BattleStartTest, BackKeyPausesOnceTheHudIsInPlace) {
    Start();
    Frame();
    Load();
    view.m_bBackClicked = 1;
    Frame(); // set-up frame: the HUD is still away, the key waits
    EXPECT_EQ(Scene().m_bUIPause, 0);
    for (int f = 0; f < 9; ++f)
        Frame();
    EXPECT_EQ(Scene().m_bUIPause, 1);
    EXPECT_EQ(view.m_bBackClicked, 0);
    // The pause lock of a campaign stage holds the key.
    Scene().m_bUIPause = 0;
    Stage().m_iPauseLock = 1;
    view.m_bBackClicked = 1;
    Frame();
    EXPECT_EQ(Scene().m_bUIPause, 0);
}

} // namespace
