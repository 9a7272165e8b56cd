// Effect texts and drawing rules: the pop text's sizes, the fixed texts, the combo counter, the see-through
// ramp and the defence readout, all through world frames with the draw pass.
#include "FxFixture.h"

#include "render/CXGeometry.h"
#include "render/CXRenderCamera.h"
#include "shell/CXButton.h"
#include "shell/CXMouse.h"
#include "shell/CXSystems.h"

using namespace fx_test;

namespace {

// Adds one maker for text effects to the fixture. The tests then step whole frames, because sizes,
// fades and touches change as frames pass.
class FxDrawTest : public FxTest {
protected:
    // The font type picks the motion: 1 pops and shrinks, 2 only grows. The base size goes into
    // both the current and the initial size. Clearing the delete tick and the end-of-animation
    // flag keeps the text alive for as long as a test steps frames.
    CXFx* Text(const char* szBody, int iFontType, float fBase) {
        CXFx* fx = Make();
        fx->SetFont(szBody);
        fx->m_iFontType = iFontType;
        fx->m_fFontSize = fx->m_fFontSizeInit = fBase;
        fx->m_iDeleteTick = 0;
        fx->m_bDeleteAnimationEnd = 0;
        return fx;
    }
};

} // namespace

TEST_F(FxDrawTest, PopTextJumpsToItsLimitThenShrinksAndRises) {
    CXFx* fx = Text("1,234", 1, 50);
    std::vector<float> sizes;
    for (int i = 0; i < 20; ++i) {
        Frame();
        sizes.push_back(fx->m_fFontSize);
    }
    // Sizes are taken at draw ticks 1, 2, 3, ...
    EXPECT_FLOAT_EQ(sizes[0], 58);
    // The growth steps are 8 times the draw tick: 50 + 8 = 58, then 58 + 16 = 74. The third step
    // would give 98, but the limit of 1.6 times the base stops it at 80.
    EXPECT_FLOAT_EQ(sizes[1], 74);
    EXPECT_FLOAT_EQ(sizes[2], 80);
    EXPECT_FLOAT_EQ(sizes[10], 80);
    // Shrinking starts at draw tick 12 and takes 0.7 times the tick: 0.7 * 12 = 8.4 here, then 0.7
    // * 13 = 9.1 in the next frame.
    EXPECT_NEAR(sizes[11], 80 - 8.4f, 1e-4);
    EXPECT_NEAR(sizes[12], 80 - 8.4f - 9.1f, 1e-4);
    EXPECT_NEAR(fx->m_vScale.x, fx->m_fFontSize / 100, 1e-6);
    EXPECT_FLOAT_EQ(fx->m_vMoveDelta.y, -10); // rising from tick 18
    // The grow motion only grows, up to 1.6 times its base.
    CXFx* grow = Text("7", 2, 40);
    Frames(30);
    // 40 * 1.6 = 64. Thirty frames are far more than the growth needs, so this also shows that the
    // size holds at its limit.
    EXPECT_FLOAT_EQ(grow->m_fFontSize, 64);
    EXPECT_FLOAT_EQ(grow->m_vMoveDelta.y, -2);
}

TEST_F(FxDrawTest, BombCountdownAndFixedTexts) {
    struct Case {
        int iTick;
        const char* szText;
    };
    // Each digit lasts thirty ticks and the count starts at tick 1: ticks 1 to 30 give 5, tick 31
    // gives 4 and tick 150 is the last one to give 1. Tick 0 has no text yet.
    for (const Case c : {Case{0, ""}, Case{1, "5"}, Case{30, "5"}, Case{31, "4"}, Case{150, "1"}})
        EXPECT_EQ(CXFx::GetBombCountText(c.iTick), c.szText) << c.iTick;
    // The countdown owns its picture while it has a master, even with nothing to show.
    CXPlayer* unit = AddActor(1, 10, 500);
    CXFx* count = Make();
    count->SetName("Fx-ID_CREATE_FX_BOMB_COUNT");
    // Nothing is attached yet, so there is no master and the countdown does not claim the drawing.
    EXPECT_FALSE(count->OnRenderCount());
    unit->SetFxAttach(count, PVRTVec3());
    EXPECT_TRUE(count->OnRenderCount());
    // "DEAD" goes once it is more than ten ticks old.
    CXFx* dead = Make();
    dead->SetName("Fx-ID_CREATE_FX_FONT_DEAD");
    // With no delete tick and no end-of-animation delete, only the rule tied to the name can end
    // this text: it survives ten frames and goes in the eleventh.
    dead->m_iDeleteTick = 0;
    dead->m_bDeleteAnimationEnd = 0;
    Frames(10);
    EXPECT_TRUE(Alive(dead));
    Frame();
    EXPECT_FALSE(Alive(dead));
}

TEST_F(FxDrawTest, ComboCounterFollowsTheComboThenDetachesRisesAndFades) {
    CXPlayer* unit = AddActor(1, 10, 500);
    unit->m_fHP = unit->m_fHPMax = 100;
    unit->m_bComboRun = 1;
    unit->m_iComboCount = 7;
    CXFx* fx = Make();
    fx->SetName("Fx_Particle03_ComboCount");
    fx->SetFontTitle("combo");
    fx->m_bDeleteAnimationEnd = 0;
    fx->SetDeleteAlpha(19);
    // Attaching makes the unit the counter's master, and from there the counter copies
    // m_iComboCount and watches m_bComboRun.
    unit->SetFxAttach(fx, PVRTVec3(0, -100, 0));
    Frames(40); // the life is renewed every frame while the combo runs
    EXPECT_TRUE(Alive(fx));
    EXPECT_EQ(fx->m_iComboCount, 7);
    // The renewed life always ends at the current tick, so once the combo stops nothing has to run
    // down before the fade begins.
    EXPECT_EQ(fx->m_iDeleteTick, fx->m_iCurTick);
    unit->m_bComboRun = 0;
    Frame();
    EXPECT_EQ(fx->GetMaster(), nullptr);
    EXPECT_EQ(fx->m_bDeactive, 1);
    Frame(); // the detached counter's velocity is set in this draw and moves it from the next frame
    const float y = fx->m_vTransform.y;
    Frame();
    EXPECT_FLOAT_EQ(fx->m_vTransform.y, y - 2);
    // The last count is kept after the detach, so the number does not change while the counter
    // rises and fades.
    EXPECT_EQ(fx->m_iComboCount, 7);
    int n = 0;
    // The bound of 40 ends the loop even if the counter never goes, and the check below then fails
    // instead of the test hanging.
    while (Alive(fx) && n < 40) {
        Frame();
        ++n;
    }
    EXPECT_LT(n, 20);
}

TEST_F(FxDrawTest, SeeThroughRampFollowsAUnitInFront) {
    CXFx* fx = Make();
    fx->m_bCollideBoxAlpha = 1;
    fx->m_bDeleteAnimationEnd = 0;
    fx->m_vCollide = PVRTVec3(200, 200, 0);
    CXPlayer* unit = AddActor(1, 10, 500, 1600);
    unit->m_fHP = unit->m_fHPMax = 100;
    unit->m_vCollide = PVRTVec3(50, 100, 0);
    unit->m_vTransform.z = 1;
    std::vector<int> levels;
    for (int i = 0; i < 7; ++i) {
        Frame();
        levels.push_back(fx->m_XRenderDESC.iBlendEx);
    }
    // The level falls by one each frame from 19 and stops at 14, so the last two frames are equal.
    EXPECT_EQ(levels, (std::vector<int>{19, 18, 17, 16, 15, 14, 14}));
    // Moves the unit far off to the side, so that it no longer covers the effect and the ramp runs
    // back.
    unit->m_vTransform.x = 3000;
    levels.clear();
    for (int i = 0; i < 7; ++i) {
        Frame();
        levels.push_back(fx->m_XRenderDESC.iBlendEx);
    }
    // The way back starts from the held 14 and climbs to 19. The next level is 0, not 20, and it
    // stays there.
    EXPECT_EQ(levels, (std::vector<int>{15, 16, 17, 18, 19, 0, 0}));
}

TEST_F(FxDrawTest, DefenceReadoutInPercent) {
    CXFx fx;
    fx.m_fDP = 1;
    fx.m_fDPMax = 3;
    // 1 / 3 is 33.3 percent, and the readout shows no fraction.
    EXPECT_EQ(fx.GetDPReadout(), "33%");
    fx.m_fDP = 3;
    EXPECT_EQ(fx.GetDPReadout(), "100%");
}

TEST_F(FxDrawTest, InstallButtonAsksForResourceThenPaysInstallsAndProtectsTheBase) {
    CXSystems systems;
    systems.Create(CXSystems::SLOT_MOUSE);
    CXMouse* mouse = CXSystems::GetMouse();
    // The touch area is set by hand to 100 by 100 around the button's centre, so a click on the
    // centre lands inside it.
    VXSPRITEFRAME& box = m_motions[7].pFrame[0]; // the button picture's touch area
    box.rcBoxLeft[0] = box.rcBoxTop[0] = -50;
    box.rcBoxRight[0] = box.rcBoxBottom[0] = 50;
    m_world.fnLoadSpriteGameBattle = [this](int g) { return g == 28 ? &m_sprite : nullptr; };
    CXPlayer* base = AddActor(541, 10, 200);
    base->m_fHP = base->m_fHPMax = 100;
    m_world.pPlayerBase = base;
    // Half of the install cost of 100 set below, so the first click must be refused.
    m_world.m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT] = 50;
    // The player's count of item 304 in the parameter block's defence table.
    XGameBattleItem defense[2][XGAME_PLAYER_UNITS] = {};
    // The table row starts at item 296, so item 304 is entry 8. A count of 2 lets the test see
    // that one install uses up exactly one.
    defense[0][304 - 296].SetCount(2);
    m_world.pDefenseItems = defense;
    int reset = 0;
    m_world.fnResetDefenseItem = [&reset](int item) { reset = item; };
    CXFx* fx = Make(439, PVRTVec3(500, 300, CXGeometry::PROJ_AXIS_Z));
    fx->m_vCollide = PVRTVec3(100, 100, 0);
    fx->m_fHP = fx->m_fHPMax = 10;
    fx->m_iDeleteTick = 0;
    fx->m_bDeleteAnimationEnd = 0;
    fx->m_pXInstallButton = new CXButton[1];
    fx->m_iInstallCost = 100;
    // Press and lift each get a frame of their own, because the button sees the mouse only while a
    // frame runs. Release drops the old touch before the next phase is set.
    auto click = [&] {
        // The button is drawn 50 above the effect's y of 300, at 250. Engine y counts from the
        // bottom of a 640 high screen, so the touch goes to 390.
        const PVRTVec2 p(500, 640 - 250); // the button's centre, in engine coordinates
        mouse->Set(TOUCH_PHASE_BEGAN, p, p);
        Frame();
        mouse->Release();
        mouse->Set(TOUCH_PHASE_ENDED, p, p);
        Frame();
        mouse->Release();
        Frame(); // the button's lock clears
    };
    click();
    EXPECT_NE(fx->m_pXInstallButton, nullptr); // too poor: the resource hint shows
    EXPECT_EQ(m_world.m_iHintKind, 2);
    EXPECT_EQ(m_world.m_iTipTick, 1);
    m_world.m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT] = 150;
    click();
    EXPECT_EQ(fx->m_pXInstallButton, nullptr);
    // 150 - 100 = 50: the cost is taken once, and the button is gone, so it can't be paid again.
    EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT], 50);
    EXPECT_EQ(fx->GetMotion(), 4);
    EXPECT_EQ(m_camera.m_pTarget.Get(), fx);
    EXPECT_EQ(base->m_bInvincible, 1);
    EXPECT_EQ(base->m_iInvincibleMax, 360);
    EXPECT_EQ(defense[0][304 - 296].Count(), 1);
    EXPECT_EQ(reset, 304);
}

TEST_F(FxDrawTest, DroppedCrateOpensItsChuteAndLandsWithADustCloud) {
    CXFx* crate = Make(619, PVRTVec3(800, 1400, 0));
    crate->SetName("BoxItem_Supply01");
    crate->m_iDeleteTick = 0;
    crate->m_bDeleteAnimationEnd = 0;
    crate->m_vMoveDelta.y = 20;
    Frame();
    EXPECT_EQ(crate->GetMotion(), 1); // falling: the chute opens
    // Counted after the chute has opened, so that the dust cloud is the only new effect in the
    // difference below.
    const int before = Count();
    // y grows downward. At 20 a frame from 1400, eight steps reach 1560 and nine reach 1580, so
    // the crate passes 1578 within these frames.
    Frames(9); // below 1578 now
    EXPECT_EQ(crate->GetMotion(), 2);
    EXPECT_FLOAT_EQ(crate->m_vMoveDelta.y, 10);
    EXPECT_FLOAT_EQ(crate->m_vMoveDelta.x, -3);
    EXPECT_EQ(Count(), before + 1);
    // The dust is only queued when it is made; this step puts it at the end of list 13, where
    // back() finds it.
    m_manager.OBM_ListAddProc();
    const CXFx* dust = dynamic_cast<const CXFx*>(m_manager.m_listObj[13].back());
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->GetMotion(), 6);
    EXPECT_EQ(dust->m_iDeleteTick, 40);
    EXPECT_EQ(dust->m_iDeleteAlpha, 19);
}

TEST_F(FxDrawTest, ExplainLabelClosesOnATouchOnceElevenTicksOld) {
    CXSystems systems;
    systems.Create(CXSystems::SLOT_MOUSE);
    CXMouse* mouse = CXSystems::GetMouse();
    VXSPRITEFRAME& box = m_motions[0].pFrame[0];
    box.rcBoxLeft[0] = box.rcBoxTop[0] = -40;
    box.rcBoxRight[0] = box.rcBoxBottom[0] = 40;
    CXFx* label = Make(619, PVRTVec3(500, 300, CXGeometry::PROJ_AXIS_Z));
    label->SetName("Fx_Particle_Explain");
    label->SetFontTitle("Tap to close");
    label->m_bTouchClose = 1;
    label->m_bAnimationEnable = 0;
    // A life far in the future, so a change of the delete tick can only come from the touch.
    label->m_iDeleteTick = 1000;
    label->m_bDeleteAnimationEnd = 0;
    const PVRTVec2 p(500, 640 - 300);
    auto touch = [&] {
        mouse->Set(TOUCH_PHASE_BEGAN, p, p);
        Frame();
        mouse->Release();
    };
    Frames(4);
    // This touch falls in the label's fifth frame and the next one in its fourteenth, one on each
    // side of the age limit.
    touch(); // too young
    EXPECT_EQ(label->m_bTouchClose, 1);
    EXPECT_EQ(label->m_iDeleteTick, 1000);
    Frames(8);
    // The touch helper is not used here: it releases the mouse, and the last check could then not
    // tell whether the label had taken the touch.
    mouse->Set(TOUCH_PHASE_BEGAN, p, p);
    Frame();
    EXPECT_EQ(label->m_bTouchClose, 0);
    EXPECT_EQ(label->m_iDeleteTick, label->m_iCurTick);
    EXPECT_TRUE(mouse->GetBegan().empty()); // the touch is used up
}
