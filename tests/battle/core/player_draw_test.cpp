// Two actors of fixture sprites walk toward each other through real world frames and are drawn through the
// headless GL; the frame shows them standing in reach of each other.
#include "PlayerFixture.h"
#include "SolidSprites.h"

#include "formats/FigureSdf.h"
#include "platform/FileUtils.h"
#include "platform/FontCache.h"
#include "platform/GLProgramCache.h"
#include "platform/GLState.h"
#include "platform/Screenshot.h"
#include "platform/Texture.h"
#include "platform/TextureCache.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/MyBitmap.h"
#include "support/TestSupport.h"

#include <GLES2/gl2.h>

#include <cstdlib>

using namespace player_test;

namespace {

using Pixel = std::array<unsigned char, 4>;

class DrawnActorsTest : public PlayerTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_gl.Ok());
        plat::gl::InvalidateStateCache();
        LoadRows(0, {UnitRow(1)});
        LoadRows(1, {UnitRow(1)});
    }
    void TearDown() override { m_solid.Release(); }

    // A 40 x 80 figure of one colour standing on its origin, in 30 motions of 4 frames, with its body box.
    VXSPRITE* Figure(unsigned char r, unsigned char g, unsigned char b) {
        return m_solid.Sprite(formats::FigureSdf(40, 80, 30, 4), m_solid.Bitmap(40, 80, r, g, b));
    }

    void Draw() {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        m_manager.OnRender2D();
    }

    testing_support::HeadlessGL m_gl;
    SolidSprites m_solid;
};

} // namespace

TEST_F(DrawnActorsTest, TwoActorsWalkTowardEachOtherAndStopInReach) {
    // The camera shows world x 500..1636 and the ground line 40 points above the bottom edge.
    m_camera.m_vPos = PVRTVec3(500, 1728 + 40 - 640, 0);
    CXPlayer* p = AddActor(1, 10, 600);
    CXPlayer* e = AddActor(106, 9, 1500);
    p->m_pXSprite = Figure(255, 0, 0);
    e->m_pXSprite = Figure(0, 0, 255);
    for (CXPlayer* a : {p, e}) {
        a->m_bProjection = 0;
        a->m_bClipping = 0;
    }
    Frame();
    Draw();
    const Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};
    // At the start: red around screen x 100, blue around 1000, nothing between.
    EXPECT_EQ(m_gl.Pixel(100, 560), kRed);
    EXPECT_EQ(m_gl.Pixel(1000, 560), kBlue);
    EXPECT_EQ(m_gl.Pixel(550, 560), kBlack);

    for (int i = 0; i < 300; ++i)
        Frame();
    Draw();
    if (const char* dir = std::getenv("BATTLE_TEST_SHOTS"))
        plat::SaveScreenshot(std::string(dir) + "/walk_to_reach.png");
    const float gap = e->m_vTransform.x - p->m_vTransform.x;
    EXPECT_LT(gap, 20 + 150);
    EXPECT_GT(gap, 40);
    const int xp = static_cast<int>(p->m_vTransform.x) - 500, xe = static_cast<int>(e->m_vTransform.x) - 500;
    EXPECT_EQ(m_gl.Pixel(xp, 560), kRed);
    EXPECT_EQ(m_gl.Pixel(xe, 560), kBlue);
    EXPECT_EQ(m_gl.Pixel((xp + xe) / 2, 560), kBlack); // the gap of their reach stays open
    EXPECT_EQ(m_gl.Pixel(100, 560), kBlack);           // both have left their start
    EXPECT_EQ(m_gl.Pixel(1000, 560), kBlack);
}

// A dead unit waits out its delay darkened by up to a quarter: the figure draws at three quarters of its
// colour until the fade starts.
TEST_F(DrawnActorsTest, ADeadUnitDarkensWhileItWaitsToFade) {
    m_camera.m_vPos = PVRTVec3(500, 1728 + 40 - 640, 0);
    CXPlayer* p = AddActor(1, 10, 900);
    CXPlayer* e = AddActor(106, 9, 980);
    p->m_pXSprite = m_solid.Sprite(formats::FigureSdf(40, 80, 40, 4), m_solid.Bitmap(40, 80, 0, 0, 255));
    e->m_pXSprite = m_solid.Sprite(formats::FigureSdf(40, 80, 40, 4), m_solid.Bitmap(40, 80, 255, 0, 0));
    for (CXPlayer* a : {p, e}) {
        a->m_bProjection = 0;
        a->m_bClipping = 0;
    }
    Frame();
    p->m_fAP = 100000000;
    e->m_fHP = e->m_fHPMax = 50;
    e->OnSendMessage(CXObj::MSG_HIT, p);
    ASSERT_EQ(e->m_fHP, 0);
    int f = 0;
    for (; e->m_iDeadTick == 0 && f < 600; ++f)
        Frame();
    ASSERT_NE(e->m_iDeadTick, 0) << "the death is recorded";
    const CXObjLink link(e);
    auto red = [&] {
        Draw();
        return m_gl.Pixel(static_cast<int>(e->m_vTransform.x) - 500, 560)[0];
    };
    EXPECT_EQ(red(), 255) << "not darkened at its death";
    for (int i = 0; i < 40; ++i)
        Frame();
    ASSERT_NE(link.Get(), nullptr);
    ASSERT_EQ(e->m_bDisappear, 0) << "still waiting";
    EXPECT_NEAR(red(), 191, 3) << "darkened by a quarter";
}
