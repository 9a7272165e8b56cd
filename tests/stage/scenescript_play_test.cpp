// The scene script's moments in whole campaign battles, headless, every frame drawn: stage 3's information
// panel and hero gift, stage 4's flyers and scripted clear, stage 8's choreography with its bubbles.
#include "ui/battle/CampaignFixture.h"

#include "render/CXRenderCamera.h"

#include <string>

namespace {

int CountNamed(const char* name) {
    int n = 0;
    if (CXObjManager* objects = CXGames::GetObjManager())
        for (const auto& list : objects->m_listObj)
            for (const CXObj* o : list)
                if (o && !o->IsDeactive() && o->m_szName == name) ++n;
    return n;
}

class Stage3Play : public campaign_test::CampaignTest {
protected:
    Stage3Play() : CampaignTest(2) {}
};

TEST_F(Stage3Play, InformationPanelThenTheGiftButton) {
    ASSERT_TRUE(StepUntil([] { return Scene()->m_XGameDrawUIBattleInformation.iSpriteSlot != 0; }, 1800))
        << "the information panel";
    EXPECT_GE(Scene()->m_iBattleFrame, 1170);
    Screenshot("stage3_information_panel.png");
    ASSERT_TRUE(StepUntil([] { return PlayerButton(CXGameUIBattleCreateButton::ID_TYPE_UNIT, 19) != nullptr; }, 120))
        << "hero 19 given in the first deck row";
    EXPECT_EQ(Stage()->m_bSceneStepDone, 1);
    Step();
    Screenshot("stage3_gift.png");
}

class Stage4Play : public campaign_test::CampaignTest {
protected:
    Stage4Play() : CampaignTest(3) {}
};

// The flyers come in from the right; once no enemy stands and no producer has rounds left, the battle is
// cleared thirty frames after everything froze, with the enemy base still up.
TEST_F(Stage4Play, FlyersAndTheScriptedClear) {
    ASSERT_TRUE(StepUntil([] { return CountNamed("Fx_Map_Back03_05") == 3; }, 300)) << "three flyers";
    Steps(20);
    Screenshot("stage4_flyers.png");
    ASSERT_TRUE(StepUntil(
        [] {
            for (CXGameUIBattleCreateButton* b : Scene()->m_vBattleUnitEnemy)
                if (b) b->m_iCount = 0;
            for (CXObj* o : Objects()->m_listObj[9])
                if (auto* u = dynamic_cast<CXPlayer*>(o); u && u != World()->pEnemyBase.Get() && u->m_fHP > 0)
                    u->m_fHP = 0;
            return Stage()->m_iSceneClearDelay != 0;
        },
        600));
    const int64_t frame = Scene()->m_iBattleFrame;
    ASSERT_TRUE(StepUntil([] { return World()->iStageClear != 0; }, 60));
    EXPECT_GE(Scene()->m_iBattleFrame - frame, 29);
    EXPECT_NE(World()->pEnemyBase.Get(), nullptr);
    Steps(30);
    Screenshot("stage4_scripted_clear.png");
}

// Stage 4 draws its front line at 95 % of the way to the enemy base; while it stands the enemy base stays
// at the level the battle's set-up gave it, frame after frame.
TEST_F(Stage4Play, TheFrontLineKeepsTheEnemyBaseAtItsLevel) {
    const float P = World()->pPlayerBase.Get()->m_vTransform.x;
    const float line = Stage()->m_fFrontLinePosX;
    ASSERT_GT(line, P);
    const int64_t level = Stage()->m_XSideStat[1][0].fLV;
    EXPECT_EQ(level, static_cast<int64_t>(Stage()->m_fEnemyBaseLevel));
    for (int i = 0; i < 120; ++i) {
        Step();
        ASSERT_EQ(Stage()->m_XSideStat[1][0].fLV, level) << "frame " << i;
    }
    EXPECT_NE(Scene()->m_iTick, 0);
}

// The view opens on the first flyer, which ends with its motion at the right end of the view; the first
// unit out then calls "Go! Go!" and the script lets go of its shot. At no frame is the view left with
// nothing to follow, and a drag moves the view both before any unit is out and once the unit has spoken.
TEST_F(Stage4Play, TheViewTakesTheDragAgainOnceTheOpeningShotsAreOver) {
    CXRenderCamera* camera = CXGames::GetRenderCamera();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(StepUntil([] { return CountNamed("Fx_Map_Back03_05") > 0; }, 300)) << "the flyers";
    bool bFlyerFollowed = false;
    int iFramesWithout = 0; // the frame an object goes ends with it; the next frame's camera rule takes over
    ASSERT_TRUE(StepUntil(
        [&] {
            const CXObj* t = camera->m_pTarget.Get();
            iFramesWithout = t ? 0 : iFramesWithout + 1;
            EXPECT_LE(iFramesWithout, 1) << "frame " << Scene()->m_iBattleFrame;
            if (t && t->m_szName == "Fx_Map_Back03_05") bFlyerFollowed = true;
            return CountNamed("Fx_Map_Back03_05") == 0;
        },
        900))
        << "the flyers end";
    EXPECT_TRUE(bFlyerFollowed);
    ASSERT_TRUE(StepToHUD());
    float before = camera->m_vPos.x;
    Drag(300, 900, 300);
    Steps(5);
    EXPECT_LT(camera->m_vPos.x, before - 100) << "with no unit out, a drag toward the base moves the view";

    ASSERT_NE(MakeUnit(18, World()->pPlayerBase.Get()->m_vTransform.x + 300), nullptr);
    ASSERT_TRUE(StepUntil([] { return Stage()->m_bSceneEventDone != 0; }, 300)) << "the first unit speaks";
    Steps(30);
    ASSERT_NE(camera->m_pTarget.Get(), nullptr);
    before = camera->m_vPos.x;
    Drag(900, 300, 300);
    Steps(5);
    EXPECT_GT(camera->m_vPos.x, before + 100) << "a drag toward the enemy moves the view";
}

class Stage8Play : public campaign_test::CampaignTest {
protected:
    Stage8Play() : CampaignTest(7) {}
};

TEST_F(Stage8Play, ChoreographyBubbles) {
    ASSERT_TRUE(StepUntil([] { return CountNamed("Fx_Particle03_SystemFont") > 0; }, 900)) << "the first bubble";
    EXPECT_NE(FindText("Here they come!"), nullptr);
    Screenshot("stage8_bubble.png");
    ASSERT_TRUE(StepUntil([] { return FindText("!!") != nullptr; }, 600)) << "the signs";
    Screenshot("stage8_signs.png");
}

} // namespace
