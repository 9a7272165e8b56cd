// The render camera: follow steps, the free camera, vertical targets, world checks per mode, shake, zoom.
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "render/CXGeometry.h"
#include "render/CXRenderCamera.h"
#include "state/StateFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Wires a world, a camera and an object manager together the way the camera needs them. The camera
// is built first with the world alone and gets the manager's pointer in the constructor body,
// because the manager's own constructor takes the camera.
class RenderCameraTest : public ::testing::Test {
protected:
    RenderCameraTest() : m_camera(&m_world), m_manager(&m_camera, &m_world) {
        // The projection axis and world position are static and outlive a test. Shake, zoom and
        // world checks change them, so each test has to start from the reset values.
        CXGeometry::ResetAll();
        CXGeometry::Reset();
        m_camera.m_pXObjManager = &m_manager;
    }
    // Creates an object, fills in group and position, and only then hands it to the manager. The
    // tests keep using the pointer and never delete it. The object is merely sent here; a test
    // that needs it in the manager's lists calls OBM_ListAddProc as well.
    CXPlayer* Obj(int group, PVRTVec3 pos) {
        auto* p = new CXPlayer;
        p->m_iGroup = group;
        p->m_vTransform = pos;
        m_manager.OBM_SendAddObjMsg(p);
        return p;
    }
    // Declaration order matters: the camera takes the world's address and the manager takes both,
    // and destruction runs the other way round.
    XBattleWorld m_world;
    CXRenderCamera m_camera;
    CXObjManager m_manager;
};

} // namespace

TEST_F(RenderCameraTest, TargetAtTheDesiredPositionMakesNoStep) {
    CXPlayer* t = Obj(3, PVRTVec3(2000, 1620, 600));
    m_camera.SetCamera(t);
    // SetCamera jumps straight to the target and centres it across the 1136 wide view: 2000 - 568
    // = 1432. The later steps use a different, shifted anchor, so the position is set again before
    // the first one.
    EXPECT_FLOAT_EQ(m_camera.m_vPos.x, 2000 - 568);
    EXPECT_FLOAT_EQ(m_camera.m_vPos.y, 1050);
    // Facing right, not a main slot: anchor (568 - 100, 320 + 250).
    m_camera.m_vPos = PVRTVec3(2000 - 468, 1620 - 570, 600);
    m_camera.OnMoveCamera();
    EXPECT_EQ(CXPVRTVec3(m_camera.m_vMoveDelta), PVRTVec3());
    EXPECT_FLOAT_EQ(m_camera.m_vPos.x, 1532);
    EXPECT_FLOAT_EQ(m_camera.m_vPos.y, 1050);
    // The focus is (2100, 1370), the target moved 100 ahead and 250 up. Seen from the camera at
    // (1532, 1050) that is (568, 320), the middle of the view.
    EXPECT_FLOAT_EQ(m_camera.m_vFocus.x, 1532 + 468 + 100);
    EXPECT_FLOAT_EQ(m_camera.m_vFocus.y, 1050 + 570 - 250);
    EXPECT_FLOAT_EQ(CXGeometry::PROJ_AXIS_X, 568);
}

TEST_F(RenderCameraTest, FollowEasesAtFivePercentAndTheFacingMovesTheAnchor) {
    CXPlayer* t = Obj(3, PVRTVec3(2000, 1620, 600));
    m_camera.SetCamera(t);
    t->m_XRenderDESC.bFlip = 1; // facing left: anchor x = 568 + 100
    m_camera.m_vPos = PVRTVec3(1000, 1050, 600);
    m_camera.OnMoveCamera();
    // The wanted x is 2000 - 668 = 1332, which is 332 away; five percent of that is 16.6, so the
    // camera ends at 1016.6.
    EXPECT_FLOAT_EQ(m_camera.m_vMoveDelta.x, (2000 - 668 - 1000) * 0.05f);
    EXPECT_FLOAT_EQ(m_camera.m_vPos.x, 1000 + (2000 - 668 - 1000) * 0.05f);
}

TEST_F(RenderCameraTest, FreeCameraTakesTheOutsideStepOnce) {
    CXPlayer* free = Obj(3, PVRTVec3(2000, 1620, 600));
    // Holding slot 2 while also being the target is what makes this the free camera.
    m_camera.SetMainCamera(free, 2);
    m_camera.SetCamera(free);
    m_camera.m_vPos = PVRTVec3(2000, 1050, 600);
    // The free camera does not follow the target's x. Its horizontal step is put into m_vMoveDelta
    // from outside, added once and then cleared, so the second call leaves x at 2030.
    m_camera.m_vMoveDelta.x = 30;
    m_camera.OnMoveCamera();
    EXPECT_FLOAT_EQ(m_camera.m_vPos.x, 2030);
    EXPECT_EQ(CXPVRTVec3(m_camera.m_vMoveDelta), PVRTVec3());
    m_camera.OnMoveCamera();
    EXPECT_FLOAT_EQ(m_camera.m_vPos.x, 2030);
    // A vertical step of at most 0.01 is not taken.
    free->m_vTransform.y = 1620 + 0.1f;
    // The wanted y is 1050.1, and five percent of the 0.1 difference is 0.005, below the
    // threshold.
    m_camera.OnMoveCamera();
    EXPECT_FLOAT_EQ(m_camera.m_vPos.y, 1050);
    // Lowers the floor first; with the default one the camera would be lifted from 900 and the
    // eased value could not be seen.
    m_camera.m_fMinY = 0;
    m_camera.m_vPos.y = 900;
    free->m_vTransform.y = 1720;
    m_camera.OnMoveCamera();
    // The target asks for 1720 - 570 = 1150, so the step is 250 * 0.05 = 12.5 and y becomes 912.5.
    EXPECT_FLOAT_EQ(m_camera.m_vPos.y, 900 + (1720 - 570 - 900) * 0.05f);
}

TEST_F(RenderCameraTest, HighCameraHeadsForTheGroundViewAndIsClamped) {
    CXPlayer* t = Obj(3, PVRTVec3(2000, 1620, 600));
    m_camera.SetCamera(t);
    m_camera.m_vPos = PVRTVec3(1532, 1200, 600);
    m_camera.OnMoveCamera();
    // The recorded step is the eased one, -15, although the clamp then moves the camera the whole
    // 150 down.
    EXPECT_FLOAT_EQ(m_camera.m_vMoveDelta.y, (1050 - 1200) * 0.1f);
    EXPECT_FLOAT_EQ(m_camera.m_vPos.y, 1050); // 1185 clamped into 800..1050
    // Low: clamped at 800, then raised to the lowest allowed y.
    t->m_vTransform.y = 1300;
    m_camera.m_vPos.y = 800;
    // The target now asks for 1300 - 570 = 730, so the step leads below 800 and both lower limits
    // come into play, the higher one last.
    m_camera.OnMoveCamera();
    EXPECT_FLOAT_EQ(m_camera.m_vPos.y, 1000);
}

// Each row starts at (2000, 900) with a world position of (X, 20). An expected x of 2000 means X
// did not act. Mode 3 uses X as an upper limit: 1500 pulls the camera back, 2500 leaves it. Mode 5
// uses it as a lower one: 0 leaves the camera, 2500 pushes it on. For y, 920 is 900 + 20, while
// 1000 is the usual floor.
TEST_F(RenderCameraTest, WorldCheckPerGameMode) {
    struct Case {
        int mode, stageType;
        float X;
        // Only differs in the two mode 4 rows: with a saved wave the limit at 1050 no longer holds
        // the camera.
        int savedWave;
        float expectX, expectY;
    } cases[] = {
        {0, 0, 1500, 0, 2000, 1000},  {0, 1, 1500, 0, 1500, 920},  {1, 0, 1500, 0, 2000, 1000},
        {2, 0, 1500, 0, 2000, 1000},  {3, 0, 1500, 0, 1500, 1000}, {3, 0, 2500, 0, 2000, 1000},
        {4, 0, 1050, 0, 1050, 920},   {4, 0, 1050, 1, 2000, 920},  {5, 0, 0, 0, 2000, 920},
        {5, 0, 2500, 0, 2500, 920},   {6, 5, 1500, 0, 1500, 920},  {6, 10, 2500, 0, 2000, 920},
        {6, 12, 1500, 0, 2000, 1000}, {6, 0, 1500, 0, 2000, 1000}, {7, 0, 2500, 0, 2000, 920},
        {7, 0, 960, 0, 960, 920},     {8, 0, 1500, 0, 2000, 1000},
    };
    CXPlayer* t = Obj(3, PVRTVec3(2000, 1620, 600));
    m_camera.SetCamera(t);
    // All rows share one camera and world, so the loop sets again everything a row or the check
    // itself may have changed.
    for (const Case& c : cases) {
        m_world.iGameMode = c.mode;
        m_world.iStageType = c.stageType;
        m_world.bSavedWave = c.savedWave;
        CXGeometry::m_fWorldPosX = c.X;
        CXGeometry::m_fWorldPosY = 20;
        m_camera.m_vPos = PVRTVec3(2000, 900, 600);
        m_camera.OnCheckWorld();
        EXPECT_FLOAT_EQ(m_camera.m_vPos.x, c.expectX) << "mode " << c.mode << " type " << c.stageType;
        EXPECT_FLOAT_EQ(m_camera.m_vPos.y, c.expectY) << "mode " << c.mode << " type " << c.stageType;
    }
}

TEST_F(RenderCameraTest, WorldLimitsSlotMarginBaseAdvanceAndGuards) {
    CXPlayer* t = Obj(3, PVRTVec3(2000, 1620, 600));
    m_camera.SetCamera(t);
    // Moves the right limit out by the same amount: 3564 + 540 = 4104. The left limit stays at
    // 972.
    m_world.fBattleAreaPosMaxX = 540;
    struct Case {
        float x;
        bool freeSlot;
        float expect;
        int hitLeft, hitRight;
    } cases[] = {
        {500, false, 972, 1, 0},   {5000, false, 3564 + 540, 0, 1},
        {500, true, 772, 1, 0},    {5000, true, 3564 + 200 + 540, 0, 1},
        {2000, false, 2000, 0, 0},
    };
    for (const Case& c : cases) {
        // An occupied slot 2 gives 200 more room on both sides: 972 becomes 772 and 4104 becomes
        // 4304.
        m_camera.m_pMainCamera[2] = c.freeSlot ? t : nullptr;
        // Cleared for each row so that the check below sees the count of a single call.
        m_camera.m_iEdgeHoldTick = 0;
        m_camera.m_vPos = PVRTVec3(c.x, 1050, 600);
        m_camera.OnCheckWorld();
        EXPECT_FLOAT_EQ(m_camera.m_vPos.x, c.expect) << c.x;
        EXPECT_EQ(m_camera.m_bHitLeft, c.hitLeft);
        EXPECT_EQ(m_camera.m_bHitRight, c.hitRight);
        // The hold counter needs both an occupied slot 2 and a touched edge; at x 2000 no edge is
        // touched.
        EXPECT_EQ(m_camera.m_iEdgeHoldTick, (c.freeSlot && (c.hitLeft || c.hitRight)) ? 1 : 0);
    }
    // A player base that advanced 250 beyond its home widens the left limit by that much (at most 300).
    m_camera.m_pMainCamera[2] = nullptr;
    CXPlayer* base = Obj(7, PVRTVec3(1050, 1628, 600));
    base->m_vTransformInit.x = 800;
    base->m_fHP = 10;
    m_world.pPlayerBase = base;
    m_camera.m_vPos.x = 1000;
    m_camera.OnCheckWorld();
    // The base stands 1050 - 800 = 250 past its home, so the left limit is 1222 and the camera at
    // 1000 is pushed right to it.
    EXPECT_FLOAT_EQ(m_camera.m_vPos.x, 972 + 250);
    // The right guard.
    m_camera.m_fGuardRight = 3000;
    m_camera.m_vPos.x = 2000;
    m_camera.OnCheckWorld();
    // The guard stops the camera at 1580, far short of the ordinary right limit, and still counts
    // as a hit on the right edge.
    EXPECT_FLOAT_EQ(m_camera.m_vPos.x, 3000 - 1420);
    EXPECT_EQ(m_camera.m_bHitRight, 1);
}

TEST_F(RenderCameraTest, ScrollingStageFramesThePlayerBase) {
    m_world.iGameMode = 0;
    m_world.iStageType = 12;
    CXPlayer* free = Obj(3, PVRTVec3(2000, 1620, 600));
    m_camera.SetMainCamera(free, 2);
    m_camera.SetCamera(free);
    CXPlayer* base = Obj(7, PVRTVec3(3000, 1628, 600));
    base->m_fHP = 10;
    m_world.pPlayerBase = base;
    m_camera.m_vPos.x = 1000;
    m_camera.OnCheckWorld();
    // The limits come from the base's position, not from the fixed stage edges: the lower one is
    // 2800, and the camera at 1000 is lifted to it.
    EXPECT_FLOAT_EQ(m_camera.m_fWorldMinX, 3000 - 300 + 100);
    EXPECT_FLOAT_EQ(m_camera.m_fWorldMaxX, 3400);
    EXPECT_FLOAT_EQ(m_camera.m_vPos.x, 2800);
    // In the battle's first frames the free camera is not held.
    m_world.iBattleFrame = 10;
    m_camera.m_vPos.x = 1000;
    m_camera.OnCheckWorld();
    EXPECT_EQ(m_camera.m_bWorldBounds, 0);
    // The same x that the previous check moved to 2800 now stays where it is.
    EXPECT_FLOAT_EQ(m_camera.m_vPos.x, 1000);
}

TEST_F(RenderCameraTest, ShakeJittersTenStepsAndTheAxisResetsThirtyStepsLater) {
    // A fixed seed repeats the same jitter on each run with the same C library, so the spread
    // checked below does not change by chance.
    std::srand(7);
    CXPlayer* t = Obj(3, PVRTVec3(2000, 1620, 600));
    m_camera.SetCamera(t);
    m_camera.m_vPos = PVRTVec3(1532, 1050, 600);
    m_camera.SetCamShake(10, PVRTVec3(30, 15, 0));
    // Starts from extremes that the first sample replaces. The samples are offsets from the
    // resting axis at (568, -60).
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 10; ++i) {
        m_camera.OnMoveCamera();
        // With factor 1 the axis lands on the jittered point itself.
        minX = std::min(minX, CXGeometry::PROJ_AXIS_X - 568);
        maxX = std::max(maxX, CXGeometry::PROJ_AXIS_X - 568);
        minY = std::min(minY, CXGeometry::PROJ_AXIS_Y + 60);
        maxY = std::max(maxY, CXGeometry::PROJ_AXIS_Y + 60);
    }
    EXPECT_GE(minX, -30);
    // The range is half open: an amplitude of 30 gives -30..29 and one of 15 gives -15..14.
    EXPECT_LE(maxX, 29);
    EXPECT_GE(minY, -15);
    EXPECT_LE(maxY, 14);
    EXPECT_LT(minX, maxX);
    // The tenth step ends the shake and already counts as the first settling step, so 29 more
    // bring the counter to 30 and the one after that resets it.
    EXPECT_EQ(m_camera.m_iShakeTick, 0);
    EXPECT_EQ(m_camera.m_iShakeSettleTick, 1);
    for (int i = 0; i < 29; ++i)
        m_camera.OnMoveCamera();
    EXPECT_EQ(m_camera.m_iShakeSettleTick, 30);
    m_camera.OnMoveCamera();
    EXPECT_EQ(m_camera.m_iShakeSettleTick, 0);
    // Reset snapped the axis, and the step that follows finds nothing to move.
    m_camera.OnMoveCamera();
    EXPECT_FLOAT_EQ(CXGeometry::PROJ_AXIS_X, 568);
    EXPECT_FLOAT_EQ(CXGeometry::PROJ_AXIS_Y, -60);
    EXPECT_FLOAT_EQ(CXGeometry::PROJ_AXIS_Z, CXGeometry::GetGameModeProjZ());
}

TEST_F(RenderCameraTest, ZoomOnlyOnTheTargetAndItsLifecycle) {
    CXPlayer* t = Obj(10, PVRTVec3(2000, 1620, 600));
    CXPlayer* other = Obj(10, PVRTVec3(2500, 1620, 600));
    // A zoom is accepted only for the object the camera is following, so this call and the one for
    // the other object leave the flag at 0.
    m_camera.SetCamZoom(PVRTVec3(0, -10, 50), t); // no target yet
    EXPECT_EQ(m_camera.m_bZoom, 0);
    m_camera.SetCamera(t);
    m_camera.SetCamZoom(PVRTVec3(0, -10, 50), other);
    EXPECT_EQ(m_camera.m_bZoom, 0);
    m_camera.SetCamZoom(PVRTVec3(0, -10, 50), t);
    m_camera.SetCamZoomDelta(PVRTVec3(0, 0.1f, 0.1f));
    EXPECT_EQ(m_camera.m_bZoom, 1);
    m_camera.OnMoveCamera();
    // The depth covers a tenth of the way to its target in one step: 400 + 50 * 0.1 = 405.
    EXPECT_FLOAT_EQ(CXGeometry::PROJ_AXIS_Z, 400 + 50 * 0.1f);
    m_camera.ResetCamZoom();
    EXPECT_EQ(m_camera.m_bZoom, 1); // cleared by the next step, once the depth target is back
    m_camera.OnMoveCamera();
    EXPECT_EQ(m_camera.m_bZoom, 0);
    // Only a move back from 405 is required here; the flag is already down in this first step.
    EXPECT_LT(CXGeometry::PROJ_AXIS_Z, 405);
}

TEST_F(RenderCameraTest, MainSlotZeroMarksAPlayerUnitAndHoldTimersRun) {
    CXPlayer* hero = Obj(10, PVRTVec3(2000, 1620, 600));
    CXPlayer* enemy = Obj(9, PVRTVec3(2000, 1620, 600));
    // Group 9 in slot 0 gets no mark, group 10 does. SetSaveLevel later reads that mark.
    m_camera.SetMainCamera(enemy, 0);
    EXPECT_EQ(enemy->m_bSaveLevel, 0);
    m_camera.SetMainCamera(hero, 0);
    EXPECT_EQ(hero->m_bSaveLevel, 1);
    // The marked hero is a saved one: its level goes to the save, the enemy's does not.
    std::vector<std::pair<int, int64_t>> saved;
    m_world.fnSaveHeroLevel = [&saved](int iType, int64_t iLV) { saved.emplace_back(iType, iLV); };
    hero->m_iType = 3;
    hero->m_fLV = 12;
    enemy->m_fLV = 9;
    // Without the mark this call saves nothing, which is why just one record, type 3 with level
    // 12, is expected.
    enemy->SetSaveLevel();
    hero->SetSaveLevel();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], std::make_pair(3, int64_t{12}));
    EXPECT_TRUE(m_camera.GetCameraGroup(10) == false); // no target yet
    m_camera.SetCamera(hero);
    EXPECT_TRUE(m_camera.GetCameraGroup(10));

    m_camera.m_iHoldTick = 1;
    m_world.iJoyIdle = 50;
    int steps = 0;
    // The timer starts at 1 and falls back to 0 on the 30th call. The limit of 100 ends the loop
    // if it never does.
    while (m_camera.m_iHoldTick != 0 && steps < 100) {
        m_camera.OnTransform();
        ++steps;
    }
    EXPECT_EQ(steps, 30);
    EXPECT_EQ(m_world.iJoyIdle, 0);
}

TEST_F(RenderCameraTest, ResetCamSavedEndsManualControlAndRemovesTheSelectionEffect) {
    CXPlayer* hero = Obj(10, PVRTVec3(2000, 1620, 600));
    CXPlayer* mark = Obj(13, PVRTVec3(2000, 1620, 600));
    CXPlayer* unrelated = Obj(13, PVRTVec3(2000, 1620, 600));
    // Has the effect's name but no master. Only the mark whose master is the saved hero may be
    // removed, so the name alone must not be enough.
    mark->SetName("Fx_UI_CamSelected");
    mark->m_ppTarget[CXPlayer::ID_TARGET_MASTER] = hero;
    unrelated->SetName("Fx_UI_CamSelected");
    // Takes the objects sent by Obj into the manager's lists before ResetCamSaved looks for the
    // mark there.
    m_manager.OBM_ListAddProc();
    hero->m_vColorSaved = PVRTVec4(1, 1, 1, 1);
    // Blinking has changed the colour to 0.5; the reset must bring back the saved 1.
    hero->m_vColorBlink[0] = PVRTVec4(0.5f, 0.5f, 0.5f, 1);
    int resets = 0;
    m_world.fnResetJoystick = [&] { ++resets; };
    m_camera.m_pCamSaved = hero;
    m_camera.m_bManualControl = 1;
    m_camera.ResetCamSaved();
    EXPECT_EQ(mark->IsDeactive(), 1);
    EXPECT_EQ(unrelated->IsDeactive(), 0);
    EXPECT_FLOAT_EQ(hero->m_vColorBlink[0].x, 1);
    EXPECT_EQ(m_camera.m_pCamSaved.Get(), nullptr);
    EXPECT_EQ(m_camera.m_bManualControl, 0);
    EXPECT_EQ(resets, 1);
}

TEST_F(RenderCameraTest, VibrationFollowsTheOptionsRecord) {
    std::vector<float> requests;
    m_world.fnVibrate = [&](float seconds) { requests.push_back(seconds); };
    m_camera.SetDeviceVibrate(0.2f); // no records: the new-record default, vibration on
    // The records take effect by being constructed; nothing is passed to the camera. The call
    // before this line therefore runs without any.
    StateRecords records;
    m_camera.SetDeviceVibrate(0.3f);
    records.Options().bVibrateOff = 1;
    m_camera.SetDeviceVibrate(0.4f);
    // The 0.4 request is missing because the option was switched off before it.
    EXPECT_EQ(requests, (std::vector<float>{0.2f, 0.3f}));
}
