// What boxes do in their draw step: the install bar and button, the base repair refill, the turret's
// loading, the HP bar's fill read back from the headless GL, and the animation rules.
#include "BoxFixture.h"

#include "platform/GLProgramCache.h"
#include "platform/GLState.h"
#include "platform/Texture.h"
#include "render/CXGeometry.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/MyBitmap.h"
#include "shell/CXButton.h"
#include "shell/CXMouse.h"
#include "shell/CXSystems.h"
#include "support/TestSupport.h"

#include <GLES2/gl2.h>

using namespace box_test;

namespace {

class BoxDrawTest : public BoxTest {
protected:
    void SetUp() override {
        LoadRows(2, {BaseRow(0, 10000), BaseRow(1, 10000)});
        LoadRows(3, {BoxRow(54, 500, 30, 100), BoxRow(62, 500, 0, 200)});
        m_world.fnPlayWave = [this](int wave, int, int, float) { m_waves.push_back(wave); };
        m_pBase = AddBase(541, 0, 1000);
        m_pBase->m_bClipping = 0;
        Frame();
    }
    CXBox* AddDrawnBox(int iType, float x) {
        CXBox* b = AddBox(iType, x);
        b->m_bClipping = 0;
        return b;
    }
    CXBox* m_pBase = nullptr;
    std::vector<int> m_waves;
};

TEST_F(BoxDrawTest, InstallBarOfTimeHundredCountsOneHundredFiftyFramesAndATenthMore) {
    CXBox* b = AddDrawnBox(493, 2000);
    for (int k = 1; k <= 165; ++k) {
        Frame();
        ASSERT_EQ(b->m_iItemMotion, k) << k;
        ASSERT_EQ(b->m_bEnable, 0) << k;
    }
    Frame(); // the 166th drawn frame: installed
    EXPECT_EQ(b->m_bEnable, 1);
    EXPECT_EQ(b->m_iItemMotion, 0);
    const int n = b->m_iItemMotion;
    Frame();
    EXPECT_EQ(b->m_iItemMotion, n); // no bar once installed
}

TEST_F(BoxDrawTest, InstallButtonPaysFromThePlayerSideOrShowsTheResourceTip) {
    // The button sheet's frames carry the touch box.
    for (VXSPRITEFRAME& f : m_frames) {
        f.rcBoxLeft[0] = -100;
        f.rcBoxTop[0] = -100;
        f.rcBoxRight[0] = 100;
        f.rcBoxBottom[0] = 100;
    }
    m_world.fnLoadSpriteGameBattle = [this](int) { return &m_sprite; };
    CXSystems systems;
    systems.Create(CXSystems::SLOT_MOUSE);
    CXBox* b = AddDrawnBox(493, 2000);
    Frame();
    b->m_iSideGroup = 9; // whatever the box's side, the player's resource pays
    b->m_iInstallCost = 30;
    b->m_bEnable = 1;
    // The player's count of item 296 in the parameter block's defence table.
    XGameBattleItem defense[2][XGAME_PLAYER_UNITS] = {};
    defense[0][0].SetCount(2);
    m_world.pDefenseItems = defense;
    int reset = 0;
    m_world.fnResetDefenseItem = [&](int item) { reset = item; };
    const auto Tap = [&] {
        delete[] b->m_pXInstallButton;
        b->m_pXInstallButton = new CXButton[1]();
        // The picture sits half the collision height above the box, at depth z - 0.1.
        const float z = b->m_vTransform.z - 0.1f;
        const float sx = CXGeometry::PROJ_X(b->m_vTransform.x - m_camera.m_vPos.x, z);
        const float sy = CXGeometry::PROJ_Y(b->m_vTransform.y - m_camera.m_vPos.y - 0.5f * b->m_vCollide.y, z);
        const PVRTVec2 at(sx, CXRenderCamera::c_fScreenH - sy);
        systems.m_pXMouse->Set(TOUCH_PHASE_BEGAN, at, at);
        systems.m_pXMouse->Set(TOUCH_PHASE_ENDED, at, at);
        Frame();
        systems.m_pXMouse->Release();
    };
    m_world.m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT] = 29;
    m_world.iStageIndex = 150;
    Tap();
    EXPECT_EQ(m_world.m_iHintKind, 0);
    EXPECT_NE(b->m_pXInstallButton, nullptr);
    m_world.iStageIndex = 50;
    Tap();
    EXPECT_EQ(m_world.m_iHintKind, 2);
    EXPECT_EQ(m_world.m_iTipTick, 1);
    EXPECT_EQ(m_waves.back(), 101);
    m_world.m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT] = 35;
    Tap();
    EXPECT_EQ(b->m_pXInstallButton, nullptr);
    EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT], 5);
    EXPECT_EQ(defense[0][0].Count(), 1);
    EXPECT_EQ(reset, 296);
    EXPECT_EQ(m_waves.back(), 54);
}

TEST_F(BoxDrawTest, RepairRefillClimbsTwoPercentAFrameAndRestoresHPAtTheEnd) {
    CXPlayer* foe = AddAttacker(9, 100);
    m_pBase->m_fHP = 4000;
    m_world.iBaseEnergy = 2;
    Frame();
    EXPECT_EQ(m_world.iBaseEnergy, 0);
    EXPECT_FLOAT_EQ(m_pBase->m_fHPBarTick, 21); // shows 42 %
    m_pBase->m_XMotionDamage.Reset();
    m_pBase->OnSendMessage(CXObj::MSG_HIT, foe); // ignored while the bar climbs
    EXPECT_EQ(m_pBase->m_fHP, 4000);
    for (int i = 0; i < 28; ++i)
        Frame();
    EXPECT_EQ(m_pBase->m_fHP, 4000);
    EXPECT_FLOAT_EQ(m_pBase->m_fHPBarTick, 49);
    Frame();
    EXPECT_EQ(m_pBase->m_fHP, 10000);
    EXPECT_FLOAT_EQ(m_pBase->m_fHPBarTick, 0);
}

TEST_F(BoxDrawTest, NoRefillForAWholeBaseOrWithoutFullHP) {
    struct Case {
        int64_t hp, full;
    };
    for (const Case& c : {Case{10000, 10000}, Case{500, 0}}) {
        m_pBase->m_fHP = c.hp;
        m_pBase->m_fHPMax = c.full;
        m_world.iBaseEnergy = 2;
        Frame();
        EXPECT_EQ(m_world.iBaseEnergy, 0);
        EXPECT_FLOAT_EQ(m_pBase->m_fHPBarTick, 0) << c.hp << "/" << c.full;
    }
    // A base at 0 HP starts none either (0 / full).
    m_pBase->m_fHP = 0;
    m_pBase->m_fHPMax = 10000;
    m_world.iBaseEnergy = 2;
    Frame();
    EXPECT_FLOAT_EQ(m_pBase->m_fHPBarTick, 0);
}

TEST_F(BoxDrawTest, LoadingTurretSlowsPastHalfAndWaitsAtNinetyPercentWithoutTroops) {
    CXBox* t = AddDrawnBox(501, 2000);
    Frame();
    t->m_bEnable = 1;
    t->m_bDraw = 1;
    t->SetMotion(13);
    t->m_iActionCount = 5;
    t->m_vecDropUnits = {{5, 0}, {5, 0}};
    const float T = 200;
    t->m_iItemMotion = static_cast<int>(0.5f * T) + 1;
    int advanced = 0;
    for (int i = 0; i < 20; ++i) {
        const int n = t->m_iItemMotion;
        Frame();
        advanced += t->m_iItemMotion - n;
    }
    EXPECT_EQ(advanced, 10); // half speed: held on 10 of 20 frames
    t->m_vecDropUnits.clear();
    t->m_iItemMotion = static_cast<int>(0.9f * T) + 1;
    Frame();
    Frame();
    EXPECT_EQ(t->m_iItemMotion, static_cast<int>(0.9f * T) + 1);
    EXPECT_EQ(t->m_iInstallCost, 0); // word 11 of its row
}

TEST_F(BoxDrawTest, AnimationRulesOfBasesTurretsAndTheTrap) {
    // A base walking forward takes its walk motion, and stands again when it stops.
    m_pBase->SetMotion(1);
    m_pBase->m_vMoveDelta = PVRTVec3(7, 0, 0);
    m_pBase->OnAnimation();
    EXPECT_EQ(m_pBase->GetMotion(), 2);
    m_pBase->m_vMoveDelta = PVRTVec3();
    m_pBase->OnAnimation();
    EXPECT_EQ(m_pBase->GetMotion(), 1);
    m_pBase->m_vMoveDelta = PVRTVec3(-7, 0, 0);
    m_pBase->OnAnimation();
    EXPECT_EQ(m_pBase->GetMotion(), 28);
    // A skill attack plays once: at its end the base stands again, or takes the motion queued for it. The
    // holding base, whose holds and throws run in these motions, plays them again.
    m_pBase->m_vMoveDelta = PVRTVec3();
    CXBox* holder = AddBase(549, 1, 3000);
    for (CXBox* b : {m_pBase, holder})
        for (const int motion : {10, 11})
            for (const int queued : {0, 32}) {
                SCOPED_TRACE(testing::Message() << b->m_iType << " motion " << motion << " queued " << queued);
                b->SetMotion(motion);
                b->m_iPoseKind = queued;
                b->SetFrame(b->m_iFrameCount);
                b->OnAnimation();
                EXPECT_EQ(b->GetMotion(), queued ? queued : b == holder ? motion : 1);
                EXPECT_EQ(b->GetFrame(), 0);
            }
    // A turret whose loading ended is ready with a release button; the camera turns to it.
    CXBox* t = AddBox(501, 2000);
    t->m_iBoxType = CXBox::ID_TYPE_BOX_DEFENCE;
    t->SetMotion(12);
    t->SetFrame(t->m_iFrameCount);
    t->OnAnimation();
    EXPECT_EQ(t->GetMotion(), 17);
    EXPECT_NE(t->m_pXInstallButton, nullptr);
    EXPECT_EQ(m_camera.m_pTarget.Get(), t);
    EXPECT_EQ(Named("Fx_ID_VIRTUAL_CAMERA").size(), 1u);
    // The trap stays idle once it has existed for more than 9000 ticks.
    CXBox* trap = AddBox(484, 2500);
    trap->m_iBoxType = CXBox::ID_TYPE_BOX_LASER;
    trap->m_iCurTick = 9001;
    trap->m_iActionTick = 500;
    trap->SetMotion(0);
    trap->SetFrame(trap->m_iFrameCount);
    trap->OnAnimation();
    EXPECT_EQ(trap->GetMotion(), 0);
    EXPECT_EQ(trap->GetFrame(), 0);
}

TEST_F(BoxDrawTest, ATowerThatLostItsTurretRebuildsOneWhenItsBarHasRun) {
    LoadRows(3, {BoxRow(61, 500, 40, 100)});
    CXBox* tower = AddDrawnBox(500, 2000);
    Frame();
    std::vector<CXBox*> turrets = Made<CXBox>(501);
    ASSERT_EQ(turrets.size(), 1u);
    EXPECT_EQ(tower->GetMaster(), turrets[0]);
    EXPECT_EQ(turrets[0]->GetOwner(), tower);
    EXPECT_EQ(turrets[0]->GetMotion(), 13);
    tower->m_bEnable = 1; // installed
    turrets[0]->m_iInstallCost = 40;
    turrets[0]->OnSendMessage(CXObj::MSG_REMOVE, AddAttacker(9, 10));
    EXPECT_EQ(tower->m_iBoxLevel, 1);
    EXPECT_EQ(tower->m_iInstallCost, 40);
    ASSERT_NE(tower->m_pXInstallButton, nullptr);
    Frame();
    EXPECT_TRUE(Made<CXBox>(501).empty());
    // The rebuild bar counts 150 frames and a tenth more, then a new turret stands at the start position.
    for (int i = 0; i < 165; ++i)
        Frame();
    turrets = Made<CXBox>(501);
    ASSERT_EQ(turrets.size(), 1u);
    EXPECT_EQ(tower->m_iBoxLevel, 0);
    EXPECT_FLOAT_EQ(turrets[0]->m_vTransform.x, tower->m_vTransformInit.x);
    EXPECT_FLOAT_EQ(turrets[0]->m_vTransform.y, tower->m_vTransformInit.y - 50);
}

class BoxHPBarPixelTest : public BoxDrawTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_gl.Ok());
        plat::gl::InvalidateStateCache();
        std::vector<unsigned char> rgba(200 * 10 * 4);
        for (size_t i = 0; i < rgba.size(); i += 4)
            rgba[i] = 0, rgba[i + 1] = 255, rgba[i + 2] = 0, rgba[i + 3] = 255;
        plat::Texture* tex = plat::Texture::CreateWithRGBA(rgba.data(), 200, 10, true);
        tex->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramPositionTextureColor));
        tex->SetFilter(plat::TextureFilter::Nearest);
        m_fill.pTexture = tex;
        m_bank.AppendSDF(&m_fill, "", 787, "", 1);
        m_bank.MakeAppendSdf(790);
        CXRender2D::m_pSpriteBank = &m_bank;
        m_camera.m_vPos = PVRTVec3(500, 1728 + 40 - 640, 0);
        BoxDrawTest::SetUp();
    }
    void TearDown() override {
        CXRender2D::m_pSpriteBank = nullptr;
        m_bank.Release();
        m_fill.pTexture->Release();
    }
    testing_support::HeadlessGL m_gl;
    CXSprite m_bank;
    _MyBitmap m_fill{};
};

TEST_F(BoxHPBarPixelTest, FillCoversThePictureWidthTimesTheHPShare) {
    CXBox* b = m_pBase;
    b->m_bProjection = 0;
    b->m_vTransform.x = 800; // screen x 300; bar centre y = 600 - 90 - 400
    b->m_fHP = b->m_fHPMax / 2;
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    m_manager.OnRender2D();
    using Pixel = std::array<unsigned char, 4>;
    const Pixel green{0, 255, 0, 255}, black{0, 0, 0, 255};
    // Full width 0.72 x 200 = 144 from x 228; half HP fills 72 of it.
    EXPECT_EQ(m_gl.Pixel(230, 110), green);
    EXPECT_EQ(m_gl.Pixel(296, 110), green);
    EXPECT_EQ(m_gl.Pixel(304, 110), black);
    EXPECT_EQ(m_gl.Pixel(226, 110), black);
}

} // namespace
