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
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/MyBitmap.h"
#include "support/TestSupport.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstdlib>
#include <vector>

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

// A dead unit waits out its delay darkened by up to a quarter. The draw trace of it beside a living one of
// its type: each figure is drawn in one pass, the dying one with its shade, the living one without, and no
// black pass is laid over either; the screen shows three quarters of the colour until the fade starts.
TEST_F(DrawnActorsTest, ADyingUnitIsDrawnDarkerThanALivingOneOfItsTypeInOnePass) {
    m_camera.m_vPos = PVRTVec3(500, 1728 + 40 - 640, 0);
    CXPlayer* p = AddActor(1, 10, 900);
    CXPlayer* dying = AddActor(106, 9, 980);
    CXPlayer* living = AddActor(106, 9, 1500);
    // 40 motions: the death motions too.
    p->m_pXSprite = m_solid.Sprite(formats::FigureSdf(40, 80, 40, 4), m_solid.Bitmap(40, 80, 0, 0, 255));
    VXSPRITE* red = m_solid.Sprite(formats::FigureSdf(40, 80, 40, 4), m_solid.Bitmap(40, 80, 255, 0, 0));
    for (CXPlayer* e : {dying, living})
        e->m_pXSprite = red;
    for (CXPlayer* a : {p, dying, living}) {
        a->m_bProjection = 0;
        a->m_bClipping = 0;
    }
    Frame();
    p->m_fAP = 100000000;
    dying->m_fHP = dying->m_fHPMax = 50;
    dying->OnSendMessage(CXObj::MSG_HIT, p);
    living->m_fHP = living->m_fHPMax = 1e9f;
    for (int f = 0; dying->m_iDeadTick == 0 && f < 600; ++f)
        Frame();
    ASSERT_NE(dying->m_iDeadTick, 0) << "the death is recorded";
    const int x = static_cast<int>(dying->m_vTransform.x) - 500, yRow = 560;
    Draw();
    EXPECT_EQ(m_gl.Pixel(x, yRow)[0], 255) << "not darkened at its death";
    for (int i = 0; i < 40; ++i)
        Frame();
    ASSERT_EQ(dying->m_bDisappear, 0) << "still waiting to fade";
    ASSERT_NE(living->m_fHP, 0);

    struct Drawn {
        float x, darken;
        int blend;
    };
    static std::vector<Drawn> drawn;
    drawn.clear();
    static const VXSPRITE* watched;
    watched = red;
    CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE* s, PVRTVec3 pos, PVRTVec3, PVRTVec3, const XRenderDESC& d) {
        if (s == watched) drawn.push_back({pos.x, d.fDarken, d.iBlend});
    };
    Draw();
    CXRender2D::m_pfnSpriteWatch = nullptr;
    auto of = [&](const CXPlayer* e) {
        std::vector<Drawn> mine;
        for (const Drawn& d : drawn)
            if (std::abs(d.x - (e->m_vTransform.x - m_camera.m_vPos.x)) < 1) mine.push_back(d);
        return mine;
    };
    const std::vector<Drawn> shaded = of(dying), plain = of(living);
    ASSERT_EQ(shaded.size(), 1u) << "the dying figure is drawn once, no pass over it";
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_NEAR(shaded[0].darken, 0.25f, 1e-4f) << "a quarter darker";
    EXPECT_EQ(plain[0].darken, 0) << "the living one keeps its colour";
    EXPECT_EQ(shaded[0].blend, plain[0].blend) << "with the figure's own blend";
    EXPECT_NEAR(m_gl.Pixel(x, yRow)[0], 191, 3) << "darkened by a quarter";
    EXPECT_EQ(m_gl.Pixel(static_cast<int>(living->m_vTransform.x) - 500, yRow)[0], 255);
}
