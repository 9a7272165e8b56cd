// The empty battlefield drawn headless: a background layer, the two bases and the camera over the free map
// camera, through the map set-up, one world frame and the object manager's drawing.
#include "DrawFixture.h"

#include "battle/core/CXBackGnd.h"
#include "battle/core/CXCamera.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "platform/Screenshot.h"
#include "render/CXGeometry.h"
#include "render/CXMapLoader.h"
#include "render/CXRenderCamera.h"

using namespace draw_test;

namespace {

const Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

class BattlefieldTest : public DrawTest {
protected:
    BattlefieldTest() : m_camera(&m_world), m_manager(&m_camera, &m_world), m_loader(&m_camera, &m_world) {}

    void SetUp() override {
        DrawTest::SetUp();
        CXGeometry::ResetAll();
        CXGeometry::Reset();
        m_camera.m_pXObjManager = &m_manager;
        m_playerSprite = MakeSprite(formats::SingleModuleSdf(2, 2), MakeBitmap(Solid(2, 2, 255, 0, 0), 2, 2));
        m_enemySprite = MakeSprite(formats::SingleModuleSdf(2, 2), MakeBitmap(Solid(2, 2, 0, 0, 255), 2, 2));
        m_skySprite = MakeSprite(formats::SingleModuleSdf(2, 2), MakeBitmap(Solid(2, 2, 0, 255, 0), 2, 2));
        m_view.pXObjManager = &m_manager;
        m_view.pXRenderCamera = &m_camera;
        CXCreateObj::SetView(&m_view);
        // The game's factory; the bases then take this test's plain sprites and size.
        m_world.fnCreateObj = [this](int type, int group) -> CXObj* {
            auto* p = dynamic_cast<CXPlayer*>(group == -1 ? CXCreateObj::Set(type) : CXCreateObj::SetGroup(type, group));
            if (p && p->m_iGroup == 7) {
                p->m_fAir = 200;
                p->m_vScale = PVRTVec3(100, 100, 1); // 200 x 200 points
                p->Create2D(m_bases++ == 0 ? m_playerSprite : m_enemySprite);
            }
            return p;
        };
    }
    void TearDown() override {
        CXCreateObj::SetView(nullptr);
        m_manager.Release();
        DrawTest::TearDown();
    }

    XBattleWorld m_world;
    CXRenderCamera m_camera;
    CXObjManager m_manager;
    CXMapLoader m_loader;
    XCreateView m_view;
    VXSPRITE *m_playerSprite = nullptr, *m_enemySprite = nullptr, *m_skySprite = nullptr;
    int m_bases = 0;
};

} // namespace

TEST_F(BattlefieldTest, EmptyBattlefieldShowsTheSkyAndThePlayerBase) {
    m_loader.SetMap();
    // A far layer fixed to the screen (parallax 0) at the projection depth, so it is drawn unscaled.
    auto* sky = new CXBackGnd;
    sky->m_iType = 601;
    sky->m_iGroup = 0;
    sky->m_vParallax = PVRTVec2(0, 0);
    sky->m_vTransform = PVRTVec3(0, 0, CXGeometry::GetGameModeProjZ());
    sky->m_vScale = PVRTVec3(568, 320, 1);
    sky->m_bClipping = 0;
    sky->Create2D(m_skySprite);
    m_manager.OBM_SendAddObjMsg(sky);

    Clear(0, 0, 0);
    m_camera.OnTransform();
    m_manager.OnTransform();
    m_manager.OnRender2D();
    m_manager.OBM_MessageProc();

    // The free camera starts left of the battlefield's limit and is held at it.
    EXPECT_FLOAT_EQ(m_camera.m_vPos.x, 972 - 200);
    EXPECT_FLOAT_EQ(m_camera.m_vPos.y, 1050);
    // The player base's 200 x 200 picture stands on the ground at x 810, projected from depth 600.
    const float x0 = 810 - m_camera.m_vPos.x, y0 = 1728 - 200 - m_camera.m_vPos.y;
    const int cx = int(CXGeometry::PROJ_X(x0 + 100, 600));
    const int cy = int(CXGeometry::PROJ_Y(y0 + 100, 600));
    EXPECT_EQ(At(cx, cy), kRed);
    EXPECT_EQ(At(int(CXGeometry::PROJ_X(x0 - 10, 600)), cy), kGreen);
    EXPECT_EQ(At(100, 40), kGreen);
    // The enemy base at 4833 is far outside this view.
    for (int x = 0; x < 1136; x += 16)
        EXPECT_NE(At(x, cy), kBlue);

    testing_support::TempDir out;
    EXPECT_TRUE(plat::SaveScreenshot(out.File("battlefield.png")));
    EXPECT_FALSE(out.Read("battlefield.png").empty());
}

TEST_F(BattlefieldTest, ShotsBelowTheLowLineHideWhileUnitsAreOnTheField) {
    auto shot = [&](float z, int hideLow) {
        auto* p = new CXPlayer;
        p->m_iGroup = 12;
        p->m_vScale = PVRTVec3(20, 20, 1);
        p->m_vTransform = PVRTVec3(500, 300, z);
        p->m_bProjection = 0;
        p->m_bHideLow = hideLow;
        p->Create2D(m_playerSprite);
        m_manager.OBM_SendAddObjMsg(p);
        return p;
    };
    struct Case {
        int units;
        float z;
        int hideLow, full;
        bool drawn;
    } cases[] = {
        {1, 650, 1, 0, false},                        // at or beyond the line of 640
        {1, 639, 1, 0, true},  {1, 600, 1, 1, false}, // the player side is full: the line moves to 560
        {0, 650, 1, 0, true},                         // no units on the field: no low-line rules
        {1, 650, 0, 0, true},
    };
    for (const Case& c : cases) {
        m_world.bBattleUnits = c.units;
        m_manager.m_bPlayerUnitsFull = c.full;
        CXPlayer* p = shot(c.z, c.hideLow);
        Clear(0, 0, 0);
        p->DrawSprite();
        EXPECT_EQ(At(510, 310) == kRed, c.drawn) << "z " << c.z << " units " << c.units << " full " << c.full;
    }
}
