// The map camera's drag, detach, momentum and return; the production buttons' turn and the button row's
// deletion pace.
#include "SceneFixture.h"

#include "battle/core/CXObjManager.h"
#include "render/CXRender2D.h"
#include "render/CXRenderCamera.h"
#include "render/CXSprite.h"
#include "render/XRenderDESC.h"
#include "shell/CXMouse.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIJoyStick.h"

#include <memory>

using scene_test::SceneTest;

namespace {

using Button = CXGameUIBattleCreateButton;

class CameraTest : public SceneTest {
protected:
    CameraTest() {
        CXSystems::GetGames()->Create(CXGames::SLOT_CAMERA);
        CXSystems::GetGames()->Create(CXGames::SLOT_OBJMANAGER);
        camera = CXGames::GetRenderCamera();
        for (int i = 0; i < 3; ++i) {
            slots[i].m_vTransform = PVRTVec3(1000, 1620, 600);
            camera->SetMainCamera(&slots[i], i);
        }
        camera->SetCamera(&slots[2]);
        Scene().m_iGameStartTick = 50;
    }
    ~CameraTest() override {
        for (auto& list : CXGames::GetObjManager()->m_listObj)
            list.clear();
        camera->m_pTarget.Reset();
        for (CXObjLink& l : camera->m_pMainCamera)
            l.Reset();
        World().pJoyControl.Reset();
        camera->m_bManualControl = 0;
    }
    // The unit the joystick steers, as its take-control step leaves it.
    void Steer(CXObj& unit) {
        Scene().m_pXBattleWorld = &World();
        World().pJoyControl = &unit;
        camera->m_bManualControl = 1;
    }
    // A live unit of group 9 or 10 at x, listed in the object manager.
    CXPlayer& Unit(int group, float x) {
        units.push_back(std::make_unique<CXPlayer>());
        CXPlayer& u = *units.back();
        u.m_iGroup = group;
        u.m_fHP = 100;
        u.m_vTransform = PVRTVec3(x, 1728, 600);
        CXGames::GetObjManager()->m_listObj[group].push_back(&u);
        return u;
    }
    void Follow(CXObj& unit) {
        camera->m_pTarget = &unit;
        camera->SetMainCamera(&unit, 0);
    }
    // Touches in game coordinates (y down); the store takes engine ones.
    void Press(float x, float y) { Mouse().Set(1, PVRTVec2(x, 640 - y), PVRTVec2(x, 640 - y)); }
    void Move(float x, float y, float dx) { Mouse().Set(2, PVRTVec2(x + dx, 640 - y), PVRTVec2(x, 640 - y)); }
    CXMouse& Mouse() { return *CXSystems::GetMouse(); }
    void Step() {
        Scene().OnMoveUIMapCamera(1);
        Mouse().Release();
    }
    CXRenderCamera* camera = nullptr;
    CXObj slots[3];
    std::vector<std::unique_ptr<CXPlayer>> units;
};

TEST_F(CameraTest, FreeCameraDragGivesTheScrollSpeedAndStartsTheTutorial) {
    Move(600, 300, -4); // d = -6.6
    Step();
    EXPECT_FLOAT_EQ(Scene().m_fMapCameraSpeed, 19); // -(d x 3) truncated
    EXPECT_FLOAT_EQ(camera->m_fScrollSpeed, 19);
    EXPECT_EQ(Scene().m_iMapCameraDrag, 1);
    EXPECT_EQ(Scene().m_iTutorialStep, 1);
    // Three points (4.95) is no drag; outside the band neither.
    RebuildScene().m_iGameStartTick = 50;
    Move(600, 300, 3);
    Move(600, 560, 40);
    Step();
    EXPECT_EQ(Scene().m_iMapCameraDrag, 0);
    EXPECT_FLOAT_EQ(Scene().m_fMapCameraSpeed, 0);
    // The camera's next step takes the speed (its own limits decide where it ends).
    camera->m_fScrollSpeed = 19;
    const float x = camera->m_vPos.x;
    camera->OnMoveCamera();
    EXPECT_GT(camera->m_vPos.x, x);
    EXPECT_FLOAT_EQ(camera->m_fScrollSpeed, 0);
}

TEST_F(CameraTest, SmallDragsWaitWhileTheSecondRowSlides) {
    Button slide;
    slide.m_iSlideStep = 4;
    Scene().m_vNewDeckButton[1].push_back(&slide);
    Move(600, 300, 10); // a step of 16.5: ignored
    Step();
    EXPECT_EQ(Scene().m_iMapCameraDrag, 0);
    Move(600, 300, 20); // 33
    Step();
    EXPECT_EQ(Scene().m_iMapCameraDrag, 1);
    Scene().m_vNewDeckButton[1].clear();
}

TEST_F(CameraTest, FollowingCameraDetachesOnlyAfterAnArmedPress) {
    CXPlayer& hero = Unit(10, 1500);
    Follow(hero);
    Move(600, 300, 4);
    Step();
    EXPECT_EQ(camera->m_pTarget.Get(), &hero);
    Press(100, 300);
    Step();
    EXPECT_EQ(Scene().m_bMapCameraTouch, 1);
    Move(100, 300, 4);
    Step();
    EXPECT_EQ(camera->m_pTarget.Get(), &slots[2]);
    EXPECT_FLOAT_EQ(slots[2].m_vTransform.x, 1500);
    EXPECT_EQ(Scene().m_bMapCameraTouch, 0);
    EXPECT_EQ(Scene().m_iMapCameraDrag, 1); // the detach frame also drags
}

TEST_F(CameraTest, ControlledUnitNeedsTheCentreAndMoreThanFifteen) {
    CXPlayer& hero = Unit(10, 1500);
    Follow(hero);
    Steer(hero);
    Press(100, 300); // outside the centre zone: not armed
    Step();
    EXPECT_EQ(Scene().m_bMapCameraTouch, 0);
    Press(500, 300);
    Step();
    ASSERT_EQ(Scene().m_bMapCameraTouch, 1);
    Move(500, 300, 9); // a step of 14.85
    Step();
    EXPECT_EQ(camera->m_pTarget.Get(), &hero);
    Move(500, 300, 10); // a step of 16.5
    Step();
    EXPECT_EQ(camera->m_pTarget.Get(), &slots[2]);
}

TEST_F(CameraTest, TheSteeringStickKeepsTheCameraAndADetachResetsItsHold) {
    CXPlayer& hero = Unit(10, 1500);
    Follow(hero);
    Steer(hero);
    CXGameUIJoyStick* stick = Manager().m_pXGameUIJoyStick;
    ASSERT_NE(stick, nullptr);
    Scene().m_bMapCameraTouch = 1;
    stick->m_pXController[CXGameUIJoyStick::STICK].m_iPressed = 1;
    Move(500, 300, 20);
    Step();
    EXPECT_EQ(Scene().m_bMapCameraTouch, 0);
    EXPECT_EQ(camera->m_pTarget.Get(), &hero);
    stick->m_pXController[CXGameUIJoyStick::STICK].m_iPressed = 0;
    stick->m_iTouchedTick = 7;
    Scene().m_bMapCameraTouch = 1;
    Move(500, 300, 20);
    Step();
    EXPECT_EQ(camera->m_pTarget.Get(), &slots[2]);
    EXPECT_EQ(stick->m_iTouchedTick, 0);
    EXPECT_EQ(stick->m_iTouchedDelay, 30);
}

TEST_F(CameraTest, MomentumHoldsTheFreeCameraThenAutoPlayReturns) {
    Scene().SetAutoPlayOption(1);
    Unit(9, camera->GetViewCentreX() + 3000);
    CXPlayer& near = Unit(9, camera->GetViewCentreX() + 300);
    for (int extra : {0, 10}) {
        camera->m_pTarget = &slots[2];
        Scene().m_iMapCameraDragExtra = extra;
        Move(600, 300, 10);
        Step();
        int frames = 0;
        while (camera->m_pTarget.Get() == &slots[2] && frames < 100) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, 20 + extra) << extra;
        // The unit within 500 of the view centre wins over the first one found.
        EXPECT_EQ(camera->m_pTarget.Get(), &near);
    }
    // With auto play off a dragged camera stays free.
    Scene().SetAutoPlayOption(0);
    camera->m_pTarget = &slots[2];
    for (int f = 0; f < 40; ++f)
        Step();
    EXPECT_EQ(camera->m_pTarget.Get(), &slots[2]);
}

// Auto play's picks: each rule chooses by the slot-0 unit, and the view stays on a unit the rules chose
// while that unit lives (a pick rewrites slot 0, which would choose the other side's unit on the next frame).
TEST_F(CameraTest, AutoPlayFollowsEachPickWhileItLives) {
    Scene().SetAutoPlayOption(1);
    CXPlayer& rearEnemy = Unit(9, 3000);
    CXPlayer& enemy = Unit(9, 2000);
    CXPlayer& rear = Unit(10, 500);
    CXPlayer& front = Unit(10, 900);
    auto Steps = [&](int n) {
        for (int i = 0; i < n; ++i)
            Step();
        return camera->m_pTarget.Get();
    };
    // Slot 0 an enemy that is the target: the rearmost player unit, kept.
    Follow(enemy);
    EXPECT_EQ(Steps(1), &rear);
    EXPECT_EQ(camera->m_pMainCamera[0].Get(), &rear);
    EXPECT_EQ(Steps(5), &rear);
    // It falls, its body still fading: the enemy with the largest x, kept.
    rear.m_fHP = 0;
    rear.m_iDisappearTick = 1;
    EXPECT_EQ(Steps(1), &rearEnemy);
    EXPECT_EQ(Steps(5), &rearEnemy);
    // An enemy pick that falls: the next enemy; with none left, the rearmost player unit.
    rearEnemy.m_fHP = 0;
    EXPECT_EQ(Steps(1), &enemy);
    enemy.m_fHP = 0;
    EXPECT_EQ(Steps(3), &front);
    // A unit the view was given by something else takes the rules at once: a player unit, the enemy's.
    CXPlayer& fresh = Unit(9, 2500);
    Follow(Unit(10, 700));
    EXPECT_EQ(Steps(1), &fresh);
}

TEST_F(CameraTest, MarchStagesReturnToTheBaseUntilItReachesItsTarget) {
    Scene().SetAutoPlayOption(1);
    Params().m_iGameMode = 0;
    Params().m_iStageType = 12;
    Scene().m_pXBattleWorld = &World();
    CXBox& base = Base(0);
    CXPlayer& enemy = Unit(9, camera->GetViewCentreX() + 100);
    for (int reached : {0, 1}) {
        World().iStage12Switch = reached;
        camera->m_pTarget = &slots[2];
        for (int f = 0; f < 30 && camera->m_pTarget.Get() == &slots[2]; ++f)
            Step();
        EXPECT_EQ(camera->m_pTarget.Get(), reached ? static_cast<CXObj*>(&enemy) : &base) << "reached " << reached;
    }
}

// ---- Controls nothing draws in the battle: the ladder and potion buttons ----

struct SeenSprite {
    const VXSPRITE* sprite;
    int frame, blend;
    float scaleX, y;
    bool operator==(const SeenSprite&) const = default;
};
std::vector<SeenSprite>& Seen() {
    static std::vector<SeenSprite> seen;
    return seen;
}
void WatchSprites() {
    Seen().clear();
    CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE* s, PVRTVec3 pos, PVRTVec3, PVRTVec3 scale, const XRenderDESC& d) {
        Seen().push_back({s, d.iCurFrame, d.iBlend, scale.x, pos.y});
    };
}

TEST_F(CameraTest, LadderButtonsShowForAClimbingUnitAndBrightenWhilePressed) {
    CXSprite* bank = CXGames::GetSprite();
    bank->AppendSDF(nullptr, "", 748, "", 1);
    bank->MakeAppendSdf(800);
    const VXSPRITE* ladder = bank->GetAppendSDF(748);
    WatchSprites();
    CXPlayer& unit = Unit(10, 1000);
    Steer(unit);
    Scene().OnDrawUIButtonUpDown();
    EXPECT_TRUE(Seen().empty()) << "a unit that may not climb has no ladder buttons";
    unit.m_bFloorClimb = 1;
    Scene().OnDrawUIButtonUpDown();
    EXPECT_EQ(Seen(), (std::vector<SeenSprite>{{ladder, 11, 0, 1, 457}, {ladder, 12, 0, 1, 597}}));
    Seen().clear();
    Press(220, 620);
    Scene().OnDrawUIButtonUpDown();
    Mouse().Release();
    EXPECT_EQ(Seen(), (std::vector<SeenSprite>{{ladder, 11, 0, 1, 457}, {ladder, 12, 0, 1, 597}, {ladder, 12, 3, 1, 597}}))
        << "the pressed down button is drawn brighter";
    Seen().clear();
    camera->m_bManualControl = 0;
    Scene().OnDrawUIButtonUpDown();
    EXPECT_TRUE(Seen().empty()) << "only for the unit the player controls";
    CXRender2D::m_pfnSpriteWatch = nullptr;
}

TEST_F(CameraTest, PotionButtonsBarEmptiesWithItsCoolDown) {
    CXSprite* bank = CXGames::GetSprite();
    bank->AppendSDF(nullptr, "", 760, "", 1);
    bank->AppendSDF(nullptr, "", 761, "", 1);
    bank->MakeAppendSdf(800);
    const VXSPRITE* frame = bank->GetAppendSDF(760);
    const VXSPRITE* bar = bank->GetAppendSDF(761);
    static int labels = 0;
    labels = 0;
    CXRender2D::m_pfnTextWatch = [](int, const std::string& text, PVRTVec2, float, PVRTVec3) { labels += text == "X"; };
    WatchSprites();
    Scene().OnDrawUIButtonPotion(0.5f);
    EXPECT_EQ(Seen(), (std::vector<SeenSprite>{{frame, 0, 0, 0.6f, 575}, {bar, 0, 0, 0.3f, 615}}));
    EXPECT_EQ(labels, 1);
    Seen().clear();
    Scene().OnDrawUIButtonPotion(0);
    EXPECT_EQ(Seen(), (std::vector<SeenSprite>{{frame, 0, 0, 0.6f, 575}})) << "an ended cool-down leaves no bar";
    CXRender2D::m_pfnSpriteWatch = nullptr;
    CXRender2D::m_pfnTextWatch = nullptr;
}

// ---- The buttons' turn and the row's deletions ----

class CountingButton : public Button {
public:
    explicit CountingButton(std::vector<int>* log, int id, bool stop = false) : m_log(log), m_bStop(stop) { m_iID = id; }
    void OnTransform() override {
        m_log->push_back(m_iID);
        if (m_bStop) m_bStopLoop = 1;
    }
    void OnRender2D() override {}
    std::vector<int>* m_log;
    bool m_bStop;
};

class TurnTest : public SceneTest {
protected:
    TurnTest() {
        Scene().m_bBattleReady = 1;
        Scene().m_bUISlide = 0;
    }
    ~TurnTest() override { Scene().ReleaseBattleCreateButton(); }
    std::vector<int> log;
};

// A fresh scene is the first campaign battle before its drag (mode 0, nothing won, step 0): the hint holds
// no button's turn, the enemy's included.
TEST_F(TurnTest, BackRowsFirstThenTheRowUntilAnEventFires) {
    CXGameUIScene& s = Scene();
    auto* front = new CountingButton(&log, 1);
    auto* fired = new CountingButton(&log, 2, true);
    auto* after = new CountingButton(&log, 3);
    auto* back = new CountingButton(&log, 4);
    back->m_iType = Button::ID_TYPE_UNIT;
    back->m_iRowSlot = 1;
    auto* enemy = new CountingButton(&log, 5);
    enemy->m_iTypeBase = 1;
    s.m_vBattleCreateButton = {front, fired, after, back};
    s.m_vBattleCreateEnemy = {enemy};
    s.OnMoveUICreateButton(1);
    EXPECT_EQ(log, (std::vector<int>{4, 1, 2}));
    EXPECT_EQ(fired->m_bStopLoop, 0);
    log.clear();
    fired->m_bStop = false;
    s.OnMoveUICreateButton(0);
    EXPECT_EQ(log, (std::vector<int>{4, 1, 2, 3, 5}));
    EXPECT_EQ(front->m_iPressed, -1); // without touches the press latch is -1
    // Nothing while the HUD slides in.
    log.clear();
    s.m_bUISlide = s.m_bUISlideIn = 1;
    s.OnMoveUICreateButton(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(TurnTest, OneFinishedButtonLeavesEachListAFrame) {
    CXGameUIScene& s = Scene();
    s.m_iGameStartTick = 50;
    std::vector<CountingButton*> player;
    for (int i = 0; i < 3; ++i) {
        player.push_back(new CountingButton(&log, i));
        player.back()->m_iState = Button::ID_STATE_FINISHED;
        s.m_vBattleCreateButton.push_back(player.back());
        s.m_vBattleUnitPlayer.push_back(player.back());
    }
    auto* enemy = new CountingButton(&log, 9);
    enemy->m_iTypeBase = 1;
    enemy->m_iState = Button::ID_STATE_FINISHED;
    s.m_vBattleCreateEnemy = {enemy};
    s.OnDrawUICreateButton();
    EXPECT_EQ(s.m_lDelBattleCreateButton.size(), 1u);
    EXPECT_EQ(s.m_lDelBattleCreateEnemy.size(), 1u);
    EXPECT_EQ(s.m_vBattleUnitPlayer.size(), 2u);
    s.OBM_MessageProc();
    EXPECT_EQ(s.m_vBattleCreateButton.size(), 2u);
    EXPECT_TRUE(s.m_vBattleCreateEnemy.empty());
    EXPECT_EQ(s.m_vBattleUnitPlayer.size(), 2u);
    // Nothing is drawn or deleted while the HUD slides.
    s.m_fUISlideBottom.x = 50;
    s.OnDrawUICreateButton();
    EXPECT_TRUE(s.m_lDelBattleCreateButton.empty());
}

} // namespace
