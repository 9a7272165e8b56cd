// The scene script's moments in whole campaign battles, headless, every frame drawn: stage 3's information
// panel and hero gift, stage 4's flyers and scripted clear, stage 8's choreography with its bubbles, and the
// flee rule of stages 81 and 90.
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

// What an actor keeps of itself at the frame before the flee rule turns it, and what the turn must leave.
struct XActorWords {
    int64_t fHP, fHPMax;
    float x;
    int bFlip, bAreaCheck, iProduceKind, iProduceKind2, bHoldPosition;
    bool bTarget, bCameraOn;
};

XActorWords Words(const CXPlayer& u) {
    const CXRenderCamera* camera = CXGames::GetRenderCamera();
    return {u.m_fHP, u.m_fHPMax, u.m_vTransform.x, u.IsFlip(), u.m_bAreaCheck, u.m_iProduceKind, u.m_iProduceKind2,
            u.m_bHoldPosition, u.m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get() != nullptr,
            camera && camera->m_pTarget.Get() == &u};
}

// The turn of the flee rule with share q and motion m: the actor's own AI stops, it is set going off to the
// right, and it keeps nothing of its attack, its event or its stay.
void ExpectFled(const CXPlayer& u, float q, int motion) {
    EXPECT_EQ(u.m_bScriptStop, 1);
    EXPECT_EQ(u.m_bAreaCheck, 0);
    EXPECT_EQ(u.m_fHP, static_cast<int64_t>(q * static_cast<float>(u.m_fHPMax)));
    EXPECT_EQ(u.GetMotion(), motion);
    EXPECT_EQ(u.IsFlip(), 0);
    EXPECT_EQ(u.m_fJumpSpeedUp, 10);
    EXPECT_EQ(u.m_fJumpSpeedDown, 10);
    EXPECT_EQ(u.m_iAttackMotion, 0);
    EXPECT_EQ(u.m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), nullptr);
    EXPECT_EQ(u.m_iAttackDelayInit, 0);
    EXPECT_EQ(u.m_iAttackPause, 0);
    EXPECT_EQ(u.m_iAttackDelayAfter, 0);
    EXPECT_EQ(u.m_iAttackDelayDone, 0);
    EXPECT_EQ(u.m_vMoveDelta.x, 10);
    EXPECT_EQ(u.m_vMoveDelta.y, 0);
    EXPECT_EQ(u.m_iProduceKind, 0);
    EXPECT_EQ(u.m_iProduceKind2, 0);
    EXPECT_EQ(u.m_bHoldPosition, 0);
    EXPECT_EQ(u.m_bSceneMove, 1);
}

class FleePlay : public campaign_test::CampaignTest {
protected:
    using CampaignTest::CampaignTest;
    // Frames until the actor in the scene's slot has been turned (its stop flag set); `before` keeps its
    // words of the frame before. False when it was not turned within limit or left the battle first.
    bool StepToTurn(int slot, XActorWords& before, int limit) {
        const CXObjLink link(Stage()->m_pScenePlayers[slot].Get());
        for (int i = 0; i < limit; ++i) {
            auto* u = link.As<CXPlayer>();
            if (!u || u->m_fHP <= 0) return false;
            before = Words(*u);
            Step();
            if ((u = link.As<CXPlayer>()) && u->m_bScriptStop) return true;
        }
        return false;
    }
};

class Stage81Flee : public FleePlay {
protected:
    Stage81Flee() : FleePlay(80) {}
};

// The player's side plays itself (the drag hint answered, the auto switch on). The stage's gate holds every
// enemy producer while more than three of its first machine bodies live, so the player's heroes must beat
// them before the producer of 128 can send its unit, once the gate's last window closes (frame 3693 in this
// roll; in the fixture's roll the bodies stand at the player's base and take it first). The script
// remembers the 128 as its speaker and the camera follows it from its lines on. The player's units beat it
// below half its HP before the squad's drop takes the camera; the first frame it stands again it turns, with
// half its HP, in motion 3, and the camera goes back to its own target.
TEST_F(Stage81Flee, TheSpeakerBeatenBelowHalfItsHPTurns) {
    std::srand(4);
    ASSERT_TRUE(StepToHUD());
    ASSERT_TRUE(StepUntil([] { return Scene()->m_bDragHintShown != 0; }, 900));
    Drag(800, 400, 300);
    Scene()->SetAutoPlayOption(1);
    ASSERT_TRUE(
        StepUntil([] { return Stage()->m_pScenePlayers[0].Get() != nullptr || Stage()->m_iGameOverFrame != 0; }, 4500));
    ASSERT_EQ(Stage()->m_iGameOverFrame, 0) << "the player's base fell before the speaker came";
    ASSERT_NE(Stage()->m_pScenePlayers[0].Get(), nullptr) << "the speaker";
    const CXObjLink link(Stage()->m_pScenePlayers[0].Get());
    auto* u = link.As<CXPlayer>();
    ASSERT_NE(u, nullptr);
    ASSERT_EQ(u->m_iType, 128);
    EXPECT_NE(u->m_iProduceKind2 + u->m_iProduceKind, 0) << "sent by its event producer";

    XActorWords before{};
    ASSERT_TRUE(StepToTurn(0, before, 3000)) << "the speaker never turned";
    ASSERT_TRUE(link.Get());
    const float baseX = World()->pPlayerBase.As<CXPlayer>()->m_vCheckAreaPos;
    EXPECT_LT(static_cast<float>(before.fHP), 0.5f * static_cast<float>(before.fHPMax)) << "turned by its HP";
    EXPECT_GE(before.x - baseX, 1000) << "not by its distance to the player's base";
    EXPECT_LE(u->m_iCurTick, 9000) << "nor by its age";
    EXPECT_EQ(before.bFlip, 1);
    EXPECT_TRUE(before.bTarget);
    EXPECT_EQ(before.bHoldPosition, 1);
    ExpectFled(*u, 0.5f, 3);
    ASSERT_TRUE(before.bCameraOn);
    const CXObj* home = CXGames::GetRenderCamera()->m_pMainCamera[2].Get();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->m_vTransform.x, u->m_vTransform.x) << "the camera's own target, where the speaker turned";
}

class Stage90Flee : public FleePlay {
protected:
    Stage90Flee() : FleePlay(89) {}
};

// Unopposed, the start unit 160 that the script keeps in slot 1 walks at the player's base in full health and
// turns as it comes within 2000 of it: its HP drops to half, and it walks back the way it came.
TEST_F(Stage90Flee, AStartUnitTurnsTwoThousandBeforeThePlayersBase) {
    ASSERT_TRUE(StepUntil([] { return Stage()->m_pScenePlayers[1].Get() != nullptr; }, 900)) << "slot 1";
    auto* u = Stage()->m_pScenePlayers[1].As<CXPlayer>();
    ASSERT_NE(u, nullptr);
    ASSERT_EQ(u->m_iType, 160);
    const CXObjLink link(u);
    XActorWords before{};
    ASSERT_TRUE(StepToTurn(1, before, 3000)) << "the unit never turned";
    ASSERT_TRUE(link.Get());
    const float baseX = World()->pPlayerBase.As<CXPlayer>()->m_vCheckAreaPos;
    EXPECT_EQ(before.fHP, before.fHPMax);
    EXPECT_GE(before.x - baseX, 2000);
    EXPECT_LT(u->m_vTransform.x - baseX, 2000);
    EXPECT_NE(before.iProduceKind2 + before.iProduceKind, 0) << "a start unit of its event producer";
    EXPECT_EQ(before.bAreaCheck, 1);
    ExpectFled(*u, 0.5f, 2);
    const float turned = u->m_vTransform.x;
    Steps(30);
    ASSERT_TRUE(link.Get());
    EXPECT_GT(u->m_vTransform.x, turned + 20) << "it walks off, away from the player's base";
}

} // namespace
