// A small battle scene drawn headless: a unit's damage number, a "DEAD" text and a wreck's rising smoke
// show on the screen after a few world frames.
#include "FxFixture.h"

#include "formats/SdfWriter.h"
#include "platform/FileUtils.h"
#include "platform/GLProgramCache.h"
#include "platform/GLState.h"
#include "platform/Screenshot.h"
#include "platform/Texture.h"
#include "render/CXFontManager.h"
#include "render/CXGeometry.h"
#include "render/CXRender2D.h"
#include "render/CXRenderCamera.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/CXSystemFont.h"
#include "render/MyBitmap.h"

#include <GLES2/gl2.h>

#include <cstdlib>
#include <memory>

using namespace fx_test;

namespace {

class FxScreenTest : public FxTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_gl.Ok());
        plat::gl::InvalidateStateCache();
        plat::files::SetSearchPaths({testing_support::PackageDir()});
        CXGeometry::Reset();
        m_fonts = std::make_unique<CXFontManager>();
        CXRender2D::m_pFontManager = m_fonts.get();
        m_bank.m_pvXSpriteIndex.assign(700, nullptr);
        m_bank.m_pvXSpriteIndex[604] = Solid(24, 24, 180, 180, 180, 20); // smoke puffs of 20 frames
        m_bank.m_pvXSpriteIndex[628] = Solid(24, 24, 180, 180, 180, 20);
        CXRender2D::m_pSpriteBank = &m_bank;
        m_camera.m_vPos = PVRTVec3(0, 1100, 0);
    }
    void TearDown() override {
        m_manager.Release();
        CXRender2D::m_pSpriteBank = nullptr;
        CXRender2D::m_pFontManager = nullptr;
        m_fonts.reset();
        for (VXSPRITE* s : m_sprites)
            CXSprite::ReleaseSDF(s);
        for (_MyBitmap* b : m_bitmaps) {
            b->pTexture->Release();
            delete b;
        }
        plat::files::Reset();
    }
    // A w x h sprite of one colour in one motion of that many frames.
    VXSPRITE* Solid(int w, int h, unsigned char r, unsigned char g, unsigned char b, int iFrames = 1) {
        std::vector<unsigned char> rgba(size_t(w) * h * 4);
        for (size_t i = 0; i < rgba.size(); i += 4)
            rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = 255;
        plat::Texture* t = plat::Texture::CreateWithRGBA(rgba.data(), w, h, true);
        t->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramPositionTextureColor));
        auto* bitmap = new _MyBitmap;
        bitmap->pTexture = t;
        m_bitmaps.push_back(bitmap);
        formats::SdfFile file = formats::SingleModuleSdf(w, h);
        file.motions[0].frames.resize(static_cast<size_t>(iFrames), file.motions[0].frames[0]);
        const auto bytes = formats::WriteSdf(file);
        auto* s = new VXSPRITE{};
        s->SetDefaults();
        s->pBitmap = bitmap;
        m_sprites.push_back(s);
        EXPECT_TRUE(CXTextureLoader::ParseSDF(bytes.data(), int(bytes.size()), s, "fixture", 0));
        return s;
    }
    // Pixels of the screen box near the colour.
    int Count(int x0, int y0, int x1, int y1, int r, int g, int b) const {
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, 640); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, 1136); ++x) {
                const auto p = m_gl.Pixel(x, y);
                if (std::abs(p[0] - r) < 30 && std::abs(p[1] - g) < 30 && std::abs(p[2] - b) < 30) ++n;
            }
        return n;
    }

    std::unique_ptr<CXFontManager> m_fonts;
    CXSprite m_bank;
    std::vector<VXSPRITE*> m_sprites;
    std::vector<_MyBitmap*> m_bitmaps;
};

} // namespace

TEST_F(FxScreenTest, DamageNumberDeadTextAndWreckSmokeAreDrawn) {
    std::srand(11);
    const float z = CXGeometry::PROJ_AXIS_Z;
    LoadRows(1, {player_test::UnitRow(1)});
    // An enemy unit takes a hit: its damage number rises over it.
    CXPlayer* e = AddUnit(106, 9, 250);
    e->m_vTransform = PVRTVec3(250, 1600, z);
    e->m_vCollide = PVRTVec3(40, 80, 0);
    e->m_fHP = e->m_fHPMax = 5000;
    e->m_iHitCountTick = 1;
    e->m_iCurTick = 12;
    XAttackDamage hit;
    hit.fAP = 1234;
    ASSERT_NE(e->OnCreateID(CXPlayer::ID_CREATE_FX_FONT_DAMAGE, &hit), nullptr);
    // A "DEAD" text over a fallen one.
    CXFx* dead = Make(619, PVRTVec3(600, 1350, z));
    dead->m_pXSprite = Solid(4, 4, 0, 0, 255);
    dead->SetName("Fx-ID_CREATE_FX_FONT_DEAD");
    dead->m_iDeleteTick = 0;
    dead->m_bDeleteAnimationEnd = 0;
    // A wreck on the ground, smoking.
    CXFx* wreck = Make(619, PVRTVec3(900, 1700, z));
    wreck->m_pXSprite = Solid(60, 30, 90, 60, 30);
    wreck->SetMotion(0);
    wreck->SetName("Fx_Boom_Base");
    wreck->m_vCollide = PVRTVec3(120, 60, 0);
    wreck->m_iDeleteTick = 0;
    wreck->m_bDeleteAnimationEnd = 0;
    wreck->m_bHoldLastFrame = 1;
    wreck->m_iJumpCountMax = 200;

    for (int i = 0; i < 8; ++i) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Frame();
    }
    // Cream digits near the unit's head (the number started 80 above it and drifts a little).
    EXPECT_GT(Count(150, 300, 400, 560, 248, 245, 228), 20);
    // White letters around the "DEAD" text's point (drawn at depth 599.7).
    const int dx = int(CXGeometry::PROJ_X(600, 599.7f)), dy = int(CXGeometry::PROJ_Y(1350 - 1100, 599.7f));
    EXPECT_GT(Count(dx - 80, dy - 40, dx + 80, dy + 40, 255, 255, 255), 20);
    // Grey smoke above the wreck.
    EXPECT_GT(Count(800, 450, 1000, 600, 180, 180, 180), 20);

    testing_support::TempDir out;
    EXPECT_TRUE(plat::SaveScreenshot(out.File("effects.png")));
    EXPECT_FALSE(out.Read("effects.png").empty());
}
