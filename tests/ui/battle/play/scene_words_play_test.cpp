// Campaign battles of the whole program in which the battle objects write words that the scene, its item
// manager and the parameter block keep: the bases' hit windows, the tip panel's hints and the item manager's
// current-item word, the combat score and the map camera's drag counter.
#include "ui/battle/CampaignFixture.h"

#include "battle/objects/CXBox.h"
#include "battle/objects/CXShoot.h"
#include "render/CXRenderCamera.h"
#include "render/CXSystemFiles.h"
#include "state/CXFileIOGame.h"
#include "ui/battle/CXGameUIItemManager.h"

#include <algorithm>

using campaign_test::CampaignTest;

namespace {

class SceneWordsPlay : public CampaignTest {
protected:
    using CampaignTest::CampaignTest;
};

// A hit base opens its side's 90-frame window in the scene (the production buttons restart their level
// cycle while it runs); a second hit inside the window does not start it again, and an ended battle
// closes it.
TEST_F(SceneWordsPlay, AHitBaseOpensItsSidesWindowForNinetyFrames) {
    ASSERT_TRUE(StepToHUD());
    CXPlayer* hero = MakeUnit(18, 3000);
    CXPlayer* foe = MakeUnit(124, 1600);
    ASSERT_TRUE(hero && foe);
    const CXObjLink heroLink(hero), foeLink(foe);
    auto* enemyBase = World()->pEnemyBase.As<CXBox>();
    auto* playerBase = World()->pPlayerBase.As<CXBox>();
    ASSERT_TRUE(enemyBase && playerBase);
    ASSERT_EQ(Scene()->m_iEnemyBaseHitTick, 0);
    ASSERT_EQ(Scene()->m_iBaseHitTick, 0);

    enemyBase->OnSendMessage(CXObj::MSG_HIT, heroLink.Get());
    EXPECT_EQ(Scene()->m_iEnemyBaseHitTick, 1);
    EXPECT_EQ(Scene()->m_iBaseHitTick, 0);
    Steps(40);
    const int running = Scene()->m_iEnemyBaseHitTick;
    EXPECT_GT(running, 30);
    enemyBase->m_XMotionDamage.Reset(); // the base's own short hit window is over
    enemyBase->OnSendMessage(CXObj::MSG_HIT, heroLink.Get());
    EXPECT_EQ(Scene()->m_iEnemyBaseHitTick, running) << "a running window goes on";
    EXPECT_TRUE(StepUntil([] { return Scene()->m_iEnemyBaseHitTick == 0; }, 60));

    playerBase->OnSendMessage(CXObj::MSG_HIT, foeLink.Get());
    EXPECT_EQ(Scene()->m_iBaseHitTick, 1);
    Step();
    EXPECT_EQ(Scene()->m_iBaseHitTick, 2);
    // Once the stage is cleared a hit on the player's base closes its window.
    Stage()->m_iStageClearFrame = 1;
    playerBase->m_XMotionDamage.Reset();
    playerBase->OnSendMessage(CXObj::MSG_HIT, foeLink.Get());
    EXPECT_EQ(Scene()->m_iBaseHitTick, 0);
    Stage()->m_iStageClearFrame = 0;
}

// The enemy's nuclear blast on the player's first base raises the base-under-attack tip on the scene's tip
// panel, once a battle; the panel shows its text.
TEST_F(SceneWordsPlay, ANuclearBlastOnThePlayersBaseShowsTheBaseUnderAttackTipOnce) {
    ASSERT_TRUE(StepToHUD());
    auto* base = World()->pPlayerBase.As<CXBox>();
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(Scene()->m_iTipTick, 0);
    auto blast = [&] {
        auto* shot = ObjCast<CXPlayer>(World()->fnCreateObj(426, -1));
        EXPECT_NE(shot, nullptr);
        if (!shot) return;
        shot->SetName("Shoot_ID_SPRITE_NUCLEARBOMB_Exp");
        shot->m_fAP = 1;
        shot->m_vTransform = base->m_vTransform;
        base->m_XMotionDamage.Reset();
        base->OnSendMessage(CXObj::MSG_HIT, shot);
    };
    blast();
    EXPECT_EQ(Scene()->m_iHintKind, 6);
    EXPECT_EQ(Scene()->m_iTipTick, 1);
    const std::string tip = CXSystemBasic::GetSystemFiles()->GetGameUIFileTXT(10, 15);
    ASSERT_FALSE(tip.empty());
    bool bShown = false;
    for (int i = 0; i < 40 && !bShown; ++i) {
        Step();
        bShown = std::any_of(campaign_test::Drawn().begin(), campaign_test::Drawn().end(),
                             [&](const campaign_test::DrawnText& t) { return t.strText == tip; });
    }
    EXPECT_TRUE(bShown) << "the panel draws the tip's text";
    // The panel closes by itself; the tip does not come again in this battle.
    ASSERT_TRUE(StepUntil([] { return Scene()->m_iTipTick == 0; }, 400));
    blast();
    EXPECT_EQ(Scene()->m_iTipTick, 0);
}

// A drag of the map camera leaves it moving on for a few frames; a zoom reset of the render camera ends that
// momentum at once.
TEST_F(SceneWordsPlay, AZoomResetEndsTheMapCamerasMomentum) {
    ASSERT_TRUE(StepToHUD());
    Scene()->m_iTutorialStep = 1; // past the drag hint
    Drag(800, 500, 300);
    ASSERT_NE(Scene()->m_iMapCameraDrag, 0) << "the drag's momentum runs";
    CXRenderCamera* cam = CXGames::GetRenderCamera();
    ASSERT_NE(cam, nullptr);
    cam->ResetCamZoom();
    EXPECT_EQ(Scene()->m_iMapCameraDrag, 0);
    Step();
    EXPECT_EQ(Scene()->m_iMapCameraDrag, 0);
    EXPECT_EQ(Scene()->m_fMapCameraSpeed, 0) << "the scroll speed goes with it";
}

// A player who has cleared stages: the battle items run.
class ItemsPlay : public SceneWordsPlay {
protected:
    ItemsPlay()
        : SceneWordsPlay(0, [] { CXSystemBasic::GetFileIO()->m_pXFileIOGame->GetClass()->m_XGameIO.fStage[0] = 3; }) {}
};

// While a nuclear bomb falls the item manager's current-item word is 7 for the rest of the frame's steps:
// the automatic camera of auto play leaves the free camera where it is until the bomb has gone.
TEST_F(ItemsPlay, AFallingNuclearBombHoldsTheAutomaticCamera) {
    ASSERT_TRUE(StepToHUD());
    Scene()->SetAutoPlayOption(1);
    ASSERT_NE(MakeUnit(18, 1200), nullptr);
    CXRenderCamera* cam = CXGames::GetRenderCamera();
    ASSERT_NE(cam, nullptr);
    CXObj* free = cam->m_pMainCamera[2].Get();
    ASSERT_NE(free, nullptr);
    auto* bomb = ObjCast<CXShoot>(World()->fnCreateObj(425, -1));
    ASSERT_NE(bomb, nullptr);
    bomb->SetName("Shoot-ID_SPRITE_NUCLEARBOMB");
    bomb->m_vTransform = PVRTVec3(1500, 200, 600);
    const CXObjLink bombLink(bomb);
    Step();
    ASSERT_NE(bombLink.Get(), nullptr);
    auto release = [&] {
        cam->SetCamera(free);
        cam->m_iHoldTick = 0;
        Scene()->m_iMapCameraDrag = 0;
    };
    release();
    for (int i = 0; i < 20 && bombLink.Get(); ++i) {
        Step();
        bombLink.As<CXShoot>()->m_vMoveDelta = PVRTVec3(); // it hangs in the air
        EXPECT_EQ(cam->m_pTarget.Get(), free) << "frame " << i;
    }
    ASSERT_NE(bombLink.Get(), nullptr);
    bombLink.Get()->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    Step();
    release();
    EXPECT_TRUE(StepUntil([&] { return cam->m_pTarget.Get() != free; }, 60)) << "without the bomb the camera takes a unit";
}

// Mode 5: a destroyed enemy base adds 1000 to the mode's score, the parameter block's that its result shows.
class CombatPlay : public SceneWordsPlay {
protected:
    CombatPlay() : SceneWordsPlay(0, [] { Params().m_iGameMode = 5; }) {}
};

TEST_F(CombatPlay, ADestroyedBaseAddsAThousandToTheCombatScore) {
    ASSERT_TRUE(StepToHUD());
    ASSERT_EQ(Params().m_iGameMode, 5);
    auto* base = World()->pEnemyBase.As<CXBox>();
    ASSERT_NE(base, nullptr);
    CXPlayer* hero = MakeUnit(18, base->m_vTransform.x - 200);
    ASSERT_NE(hero, nullptr);
    hero->m_fAP = 100000000;
    hero->m_pXStatePlayer = nullptr; // the hit takes the plain attack value
    base->m_fHP = base->m_fDP = 1;
    const int64_t before = Params().m_iCombatScore;
    base->m_XMotionDamage.Reset();
    base->OnSendMessage(CXObj::MSG_HIT, hero);
    ASSERT_EQ(base->m_fHP, 0);
    EXPECT_EQ(Params().m_iCombatScore, before + 1000);
}

} // namespace
