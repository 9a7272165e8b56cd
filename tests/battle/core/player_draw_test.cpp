// Two actors of fixture sprites walk toward each other through real world frames and are drawn through the
// headless GL; the frame shows them standing in reach of each other.
#include "PlayerFixture.h"

#include "formats/SdfWriter.h"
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
    void TearDown() override {
        for (VXSPRITE* s : m_sprites)
            CXSprite::ReleaseSDF(s);
        for (_MyBitmap* b : m_bitmaps) {
            b->pTexture->Release();
            delete b;
        }
    }

    // A 40 x 80 figure of one colour standing on its origin, in 30 motions of 4 frames, with its body box.
    VXSPRITE* Figure(unsigned char r, unsigned char g, unsigned char b) {
        std::vector<unsigned char> rgba(40 * 80 * 4);
        for (size_t i = 0; i < rgba.size(); i += 4)
            rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = 255;
        plat::Texture* t = plat::Texture::CreateWithRGBA(rgba.data(), 40, 80, true);
        t->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramPositionTextureColor));
        t->SetFilter(plat::TextureFilter::Nearest);
        auto* bitmap = new _MyBitmap;
        bitmap->pTexture = t;
        m_bitmaps.push_back(bitmap);

        formats::SdfFile file;
        file.width = 40, file.height = 80;
        formats::SdfFrame frame;
        formats::SdfModule module;
        module.srcX2 = 40, module.srcY2 = 80, module.dstX = -20, module.dstY = -80;
        frame.modules.push_back(module);
        frame.boxes[2] = {-20, -80, 20, 0};
        formats::SdfMotion motion;
        motion.frames.assign(4, frame);
        file.motions.assign(30, motion);
        const auto bytes = formats::WriteSdf(file);
        auto* s = new VXSPRITE{};
        s->SetDefaults();
        s->pBitmap = bitmap;
        m_sprites.push_back(s);
        EXPECT_TRUE(CXTextureLoader::ParseSDF(bytes.data(), static_cast<int>(bytes.size()), s, "figure", 0));
        return s;
    }

    void Draw() {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        m_manager.OnRender2D();
    }

    testing_support::HeadlessGL m_gl;
    std::vector<_MyBitmap*> m_bitmaps;
    std::vector<VXSPRITE*> m_sprites;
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
