// The joystick: direction ranges, taking control of a picked hero, the action buttons, drags and far
// releases, the hand-back during the hint and what the actors read.
#include "UIRootFixture.h"

#include "battle/core/XBattleWorld.h"
#include "constants/LayoutConstants.h"
#include "platform/SaveWriter.h"
#include "render/CXRender2D.h"
#include "render/XStatePlayer.h"
#include "state/CXFileIOOptionsExt.h"
#include "ui/battle/SceneRecords.h"

#include <algorithm>
#include <tuple>
#include <vector>

using uiroot_test::UIRootTest;

namespace {

class JoyStickTest : public UIRootTest {
protected:
    CXButton& Rec(int k) { return Stick().m_pXController[k]; }
    // A hero picked for control (as a production button picks it).
    CXPlayer* Picked() {
        CXPlayer* hero = Unit(1, 10);
        Camera().m_pTouchedPlayer = hero;
        return hero;
    }
    CXPlayer* Controlled() {
        CXPlayer* hero = Picked();
        Camera().m_pTarget = hero;
        World().pJoyControl = hero;
        Camera().m_bManualControl = 1;
        UIFrame();
        return hero;
    }
    // A controlled hero with one skill attack (motion 11) on a sprite of 20 motions of 4 frames, unlocked.
    CXPlayer* SkilledHero() {
        CXPlayer* hero = Controlled();
        static std::vector<VXSPRITEFRAME> frames(20 * 4);
        static std::vector<VXSPRITEMOTION> motions(20);
        for (int m = 0; m < 20; ++m) {
            motions[m].nFrameCount = 4;
            motions[m].fDelay = 1;
            motions[m].pFrame = &frames[static_cast<size_t>(m) * 4];
        }
        static VXSPRITE sprite{};
        sprite.pMotion = motions.data();
        sprite.nSprCount = 20;
        static XAttack skill{};
        skill.iMotion = 12;
        static XStatePlayer row{};
        row.iAttackMax = 1;
        row.pXAttack = &skill;
        hero->m_pXSprite = &sprite;
        hero->m_pXStatePlayer = &row;
        hero->CreateAttackAction();
        hero->m_iBuffUnlock = 1;
        return hero;
    }
    // A press and its release at a point, one frame each.
    void Tap(float x, float y, float releaseX = -1, float releaseY = -1) {
        Touch(TOUCH_PHASE_BEGAN, x, y);
        UIFrame();
        Touch(TOUCH_PHASE_ENDED, releaseX < 0 ? x : releaseX, releaseY < 0 ? y : releaseY);
        UIFrame();
    }
};

TEST_F(JoyStickTest, DirectionRanges) {
    struct Row {
        float angle;
        unsigned directions; // bit d: direction d answers 1
    };
    const Row rows[] = {
        {0, 1u << 1},   {45, 1u << 5},  {90, 1u << 3}, {135, 1u << 4},
        {225, 0},       {270, 1u << 2}, {315, 0},      {200, 1u << 0}, {100, 1u << 3 | 1u << 4}, {300, 1u << 2 | 1u << 7},
    };
    EXPECT_EQ(Stick().IsControllerDirect(1, 0), 0); // nothing while the stick is not held
    Rec(0).m_iPressed = 1;
    for (const Row& r : rows) {
        for (int d = 0; d < 9; ++d)
            EXPECT_EQ(Stick().IsControllerDirect(d, r.angle), (r.directions >> d) & 1u) << r.angle << " d" << d;
        // The actors' copy of the test agrees.
        XJoyStickInput in;
        in.bPressed = 1;
        in.fAngle = r.angle;
        for (int d = 0; d < 8; ++d)
            EXPECT_EQ(in.IsControllerDirect(d), Stick().IsControllerDirect(d, r.angle)) << r.angle << " d" << d;
    }
}

TEST_F(JoyStickTest, AStickPushedUpReadsTwoSeventyAndReachesTheActors) {
    CXPlayer* hero = Controlled();
    Touch(TOUCH_PHASE_BEGAN, 130, 365);
    UIFrame();
    EXPECT_FLOAT_EQ(Stick().m_fAngle, 270);
    EXPECT_EQ(Stick().IsControllerDirect(2, Stick().m_fAngle), 1);
    ASSERT_EQ(hero->m_pXJoyStick, &World().XJoyInput);
    EXPECT_EQ(hero->m_pXJoyStick->bPressed, 1);
    EXPECT_FLOAT_EQ(hero->m_pXJoyStick->fAngle, 270);
    UIFrames(3);
    EXPECT_EQ(hero->m_pXJoyStick->iHoldCount, 4); // frames in the same quarter
}

// With the panels in place every control draws at its point of the layout: the stick's base at full size
// and its knob at 0.8, the action buttons at 0.9, the hand-back button at 0.75 and the follow
// toggle at 0.56; a held button grows by a tenth.
TEST_F(JoyStickTest, TheControlsDrawWhereTheLayoutPlacesThem) {
    SetJoyStickHintStep(3, false);
    Controlled();
    for (int i = 0; i < 30 && !Stick().m_bVisible; ++i) UIFrame();
    ASSERT_EQ(Stick().m_bVisible, 1);
    Touch(TOUCH_PHASE_BEGAN, 962, 460); // button A held
    UIFrame();
    static std::vector<std::tuple<int, int, PVRTVec3, float>> drawn;
    drawn.clear();
    static const VXSPRITE* sheet = nullptr;
    sheet = Scene().LoadSpriteGameBattle(37);
    ASSERT_NE(sheet, nullptr);
    CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE* sp, PVRTVec3 pos, PVRTVec3, PVRTVec3 scale, const XRenderDESC& d) {
        if (sp == sheet) drawn.emplace_back(d.iCurMotion, d.iCurFrame, pos, scale.x);
    };
    Stick().OnDrawJoyStick();
    CXRender2D::m_pfnSpriteWatch = nullptr;
    struct Row {
        int motion, frame, layout;
        float scale;
    };
    const Row rows[] = {{0, 0, JOY_STICK, 1.0f},  {0, 1, JOY_STICK, 0.8f},    {1, 0, JOY_BUTTON_A, 0.99f},
                        {2, 0, JOY_BUTTON_B, 0.9f}, {3, 0, JOY_BUTTON_C, 0.9f}, {6, 0, JOY_HANDBACK, 0.75f},
                        {7, 1, JOY_FOLLOW, 0.56f}};
    for (const Row& r : rows) {
        const auto it = std::find_if(drawn.begin(), drawn.end(), [&](const auto& t) {
            return std::get<0>(t) == r.motion && std::get<1>(t) == r.frame;
        });
        ASSERT_NE(it, drawn.end()) << "motion " << r.motion << " frame " << r.frame;
        EXPECT_FLOAT_EQ(std::get<2>(*it).x, c_vJoystickLayout[r.layout].vPos.x) << r.motion;
        EXPECT_FLOAT_EQ(std::get<2>(*it).y, c_vJoystickLayout[r.layout].vPos.y) << r.motion;
        EXPECT_NEAR(std::get<3>(*it), r.scale, 1e-6) << r.motion;
    }
}

TEST_F(JoyStickTest, APickedHeroComesUnderControlAfterSixtyIdleFrames) {
    CXPlayer* hero = Picked();
    UIFrames(60);
    EXPECT_EQ(Camera().m_bManualControl, 0);
    EXPECT_EQ(Stick().m_bVisible, 1); // the panels slid in greyed meanwhile
    UIFrame();
    EXPECT_EQ(Camera().m_bManualControl, 1);
    EXPECT_EQ(World().pJoyControl.Get(), hero);
    EXPECT_EQ(Camera().m_pTarget.Get(), hero);
    EXPECT_EQ(Stick().IsControlPlayer(hero), 1);
    EXPECT_EQ(Stick().IsControlPlayer(nullptr), 0);
}

TEST_F(JoyStickTest, ATapOnAnActionButtonTakesControlAtOnce) {
    CXPlayer* hero = Picked();
    Tap(962, 460);
    EXPECT_EQ(Stick().IsControlPlayer(hero), 1);
    EXPECT_EQ(Stick().m_iReleaseTick, 0);
}

TEST_F(JoyStickTest, ButtonBOfAHeroWithoutASkillIsClearedAndNeverReports) {
    Controlled(); // a hero without a stat row has no skill attack
    Touch(TOUCH_PHASE_BEGAN, 1072, 430);
    UIFrame();
    EXPECT_EQ(Rec(2).m_iPressed, 0);
    EXPECT_EQ(World().XJoyInput.bButton[1], 0);
    Touch(TOUCH_PHASE_BEGAN, 962, 460);
    UIFrame();
    EXPECT_EQ(Rec(1).m_iPressed, 1);
    EXPECT_EQ(World().XJoyInput.bButtonDown[0], 1);
}

TEST_F(JoyStickTest, ADragPastThreeHundredPointsNoLongerMovesTheStickButItStaysHeld) {
    Controlled();
    Touch(TOUCH_PHASE_BEGAN, 150, 390);
    UIFrame();
    ASSERT_EQ(Rec(0).m_iPressed, 1);
    Touch(TOUCH_PHASE_MOVED, 250, 390, 150, 390); // within 300: the point follows
    UIFrame();
    EXPECT_FLOAT_EQ(Rec(0).m_fPressX, 250);
    Touch(TOUCH_PHASE_MOVED, 600, 390, 250, 390); // 350 away
    UIFrame();
    EXPECT_FLOAT_EQ(Rec(0).m_fPressX, 250);
    Touch(TOUCH_PHASE_ENDED, 600, 390);
    UIFrame();
    EXPECT_EQ(Rec(0).m_iPressed, 1);
    Touch(TOUCH_PHASE_ENDED, 260, 390);
    UIFrame();
    EXPECT_EQ(Rec(0).m_iPressed, 0);
    EXPECT_EQ(Rec(0).m_iReserved01, 1); // touch-ended
}

TEST_F(JoyStickTest, APressOnAReleasedFarAwayLeavesAHeld) {
    Controlled();
    Tap(962, 460, 962 + 150, 460);
    EXPECT_EQ(Rec(1).m_iPressed, 1);
    EXPECT_EQ(Rec(1).m_iClicked, 0);
    UIFrames(5);
    EXPECT_EQ(Rec(1).m_iPressed, 1);
    EXPECT_EQ(Rec(0).m_iExtra, 0); // a held button keeps the stick's quarter counter at 0
    Tap(962, 460);
    EXPECT_EQ(Rec(1).m_iPressed, 0);
}

TEST_F(JoyStickTest, HandBackDuringHintStepTwoSavesStepThree) {
    SetJoyStickHintStep(2, false);
    CXPlayer* hero = Controlled();
    Tap(35, 150);
    EXPECT_EQ(Camera().m_bManualControl, 0);
    EXPECT_EQ(Camera().m_pTouchedPlayer.Get(), nullptr);
    EXPECT_EQ(Stick().IsControlPlayer(hero), 0);
    EXPECT_EQ(Stick().m_iReleaseTick, 1);
    EXPECT_EQ(GetJoyStickHintStep(), 3);
    plat::files::SaveWriter::Get().Wait();
    Ext().Word(scene_records::OFS_JOYSTICK_HINT) = 0;
    IO().m_pXFileIOOptionsExt->OnLoad();
    EXPECT_EQ(Ext().Word(scene_records::OFS_JOYSTICK_HINT), 3);
    UIFrames(40);
    EXPECT_EQ(Stick().m_iReleaseTick, 0); // counted to 30 and back
    EXPECT_EQ(Stick().m_bVisible, 0);     // the panels slid out
}

TEST_F(JoyStickTest, ResetButtonsClearsEveryRecordAndTheCounters) {
    Controlled();
    Touch(TOUCH_PHASE_BEGAN, 962, 460);
    UIFrame();
    Stick().m_iTeamMode = 1;
    World().fnResetJoystick();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Rec(k).m_iPressed, 0) << k;
    EXPECT_EQ(Stick().m_iTeamMode, 0);
    EXPECT_EQ(Stick().m_iTouchedTick, 0);
}

TEST_F(JoyStickTest, TheFollowToggleReachesTheUnitsEveryFrame) {
    CXPlayer* hero = Controlled();
    EXPECT_EQ(World().XJoyInput.iTeamMode, 0);
    Stick().m_iTeamMode = 1;
    UIFrame();
    EXPECT_EQ(World().XJoyInput.iTeamMode, 1);
    // The steered hero leads: its team step counts the units that follow it.
    CXPlayer* mate = Unit(1, 10);
    mate->m_fTeamOffset = 50;
    static XStatePlayer row{};
    hero->m_pXStatePlayer = &row;
    EXPECT_EQ(hero->OnMoveTeam(), 0);
    EXPECT_EQ(Camera().m_iTeamFollowers, 1);
    World().fnResetJoystick();
    UIFrame();
    EXPECT_EQ(World().XJoyInput.iTeamMode, 0);
}

TEST_F(JoyStickTest, AnEnemyBehindIsSeen) {
    CXPlayer* hero = Unit(1, 10);
    CXPlayer* enemy = Unit(106, 9);
    enemy->m_vTransform.x = 1200;
    Objects().OnTransform();
    EXPECT_EQ(Stick().IsExistEnemyBack(hero), 0);
    enemy->m_vTransform.x = 500;
    Objects().OnTransform();
    EXPECT_EQ(Stick().IsExistEnemyBack(hero), 1);
    hero->m_fHP = 0;
    EXPECT_EQ(Stick().IsExistEnemyBack(hero), 0);
}

TEST_F(JoyStickTest, PortraitPlacementByUnitID) {
    struct Row {
        int id;
        CXGameUIJoyStick::XPortrait look;
    };
    const Row rows[] = {{1, {-6, 186, 0.6f}},  {5, {-6, 186, 0.6f}},   {47, {-10, 177, 0.45f}},
                        {54, {-10, 180, 0.33f}}, {62, {-5, 195, 0.6f}}, {2, {-7, 188, 0.6f}},
                        {63, {-7, 188, 0.6f}}};
    for (const Row& r : rows) {
        const CXGameUIJoyStick::XPortrait p = CXGameUIJoyStick::GetPortrait(r.id);
        EXPECT_EQ(p.fOffsetX, r.look.fOffsetX) << r.id;
        EXPECT_EQ(p.fY, r.look.fY) << r.id;
        EXPECT_FLOAT_EQ(p.fScale, r.look.fScale) << r.id;
    }
}

} // namespace

TEST_F(JoyStickTest, TwoSkillMovesWithinTheWindowCountATwoSkillCombo) {
    CXPlayer* hero = SkilledHero();
    auto skillMove = [&] {
        hero->SetMotion(1);
        UIFrame();
        Touch(TOUCH_PHASE_BEGAN, 1072, 430); // button B
        UIFrame();
        Touch(TOUCH_PHASE_ENDED, 1072, 430);
        UIFrame();
    };
    skillMove();
    ASSERT_EQ(hero->GetMotion(), 11) << "button B started the skill";
    EXPECT_EQ(UI().m_XSkillCombo.iCount, 1);
    UIFrames(5);
    EXPECT_EQ(UI().m_XSkillCombo.iCount, 1) << "one skill counts once however long it plays";
    skillMove();
    EXPECT_EQ(UI().m_XSkillCombo.iCount, 2) << "a second skill within the window adds to the combo";
    // 50 drawn frames after the last move the combo ends; the next skill starts it again.
    hero->SetMotion(1);
    UIFrames(60);
    EXPECT_EQ(UI().m_XSkillCombo.iCount, 0);
    skillMove();
    EXPECT_EQ(UI().m_XSkillCombo.iCount, 1);
}

TEST_F(JoyStickTest, AFreshPressOpensItsTapWindowUntilItAgesOutOrAFollowUpTakesIt) {
    CXPlayer* hero = SkilledHero();
    const XJoyStickInput& in = World().XJoyInput;
    hero->SetMotion(1);
    UIFrame();
    Tap(1072, 430); // button B
    ASSERT_EQ(hero->GetMotion(), 11);
    EXPECT_GE(in.iComboStep[1], 1);
    EXPECT_LE(in.iComboStep[1], 9) << "the skill's step counter runs after the press";
    EXPECT_EQ(in.iComboStep[0], 0);
    UIFrames(16);
    EXPECT_EQ(in.iComboStep[1], 0) << "the window closes after fifteen frames";
    // Within the window, the attack button held on the ground takes the pending skill request.
    hero->SetMotion(1);
    UIFrame();
    Tap(1072, 430);
    hero->SetMotion(1);
    UIFrame();
    ASSERT_NE(in.iComboStep[1], 0);
    Touch(TOUCH_PHASE_BEGAN, 962, 460); // button A, held
    UIFrame();
    UIFrame();
    EXPECT_EQ(in.iComboStep[1], 0) << "taken by the follow-up";
}
