// Effects drawn headless: the effect world with a sprite bank of solid sprites, fonts and pixel counts.
#pragma once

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

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace fx_test {

// Solid() records each sprite and bitmap it builds in m_sprites and m_bitmaps. The bank and the
// drawn effects only borrow them, and TearDown() frees them.
class FxScreenTest : public FxTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_gl.Ok());
        plat::gl::InvalidateStateCache();
        plat::files::SetSearchPaths({testing_support::PackageDir()});
        CXGeometry::Reset();
        m_fonts = std::make_unique<CXFontManager>();
        CXRender2D::m_pFontManager = m_fonts.get();
        // The table covers ids 0 to 699 and starts out null, so only 604 and 628 have a sprite
        // until a test adds its own.
        m_bank.m_pvXSpriteIndex.assign(700, nullptr);
        m_bank.m_pvXSpriteIndex[604] = Solid(24, 24, 180, 180, 180, 20); // smoke puffs of 20 frames
        m_bank.m_pvXSpriteIndex[628] = Solid(24, 24, 180, 180, 180, 20);
        CXRender2D::m_pSpriteBank = &m_bank;
        m_camera.m_vPos = PVRTVec3(0, 1100, 0);
    }
    void TearDown() override {
        // The objects go first, while the bank, fonts and sprites they may still point to exist.
        // The static pointers are cleared next, so they never outlive what they point to.
        m_manager.Release();
        CXRender2D::m_pSpriteBank = nullptr;
        CXRender2D::m_pFontManager = nullptr;
        m_fonts.reset();
        for (VXSPRITE* s : m_sprites)
            CXSprite::ReleaseSDF(s);
        // Bitmaps come after the sprites, whose pBitmap points at them.
        for (_MyBitmap* b : m_bitmaps) {
            b->pTexture->Release();
            delete b;
        }
        plat::files::Reset();
    }
    // A w x h sprite of one colour in one motion of that many frames.
    VXSPRITE* Solid(int w, int h, unsigned char r, unsigned char g, unsigned char b, int iFrames = 1, int iMotions = 1) {
        std::vector<unsigned char> rgba(size_t(w) * h * 4);
        for (size_t i = 0; i < rgba.size(); i += 4)
            rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = 255;
        plat::Texture* t = plat::Texture::CreateWithRGBA(rgba.data(), w, h, true);
        t->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramPositionTextureColor));
        auto* bitmap = new _MyBitmap;
        bitmap->pTexture = t;
        m_bitmaps.push_back(bitmap);
        formats::SdfFile file = formats::SingleModuleSdf(w, h);
        // Frames are multiplied before motions, so each copied motion already has the full frame
        // count. Solid(24, 24, 180, 180, 180, 20) gives one motion of 20 identical frames.
        file.motions[0].frames.resize(static_cast<size_t>(iFrames), file.motions[0].frames[0]);
        file.motions.resize(static_cast<size_t>(iMotions), file.motions[0]);
        // The description is written to bytes and parsed back, so the sprite is filled by the real
        // loader rather than by hand.
        const auto bytes = formats::WriteSdf(file);
        auto* s = new VXSPRITE{};
        s->SetDefaults();
        s->pBitmap = bitmap;
        // Recorded before the parse check, which does not stop the test on failure, so TearDown()
        // frees the sprite either way.
        m_sprites.push_back(s);
        EXPECT_TRUE(CXTextureLoader::ParseSDF(bytes.data(), int(bytes.size()), s, "fixture", 0));
        return s;
    }
    // Pixels of the screen box near the colour.
    int Count(int x0, int y0, int x1, int y1, int r, int g, int b) const {
        int n = 0;
        // The box is clipped to the 1136 x 640 screen, and x1 and y1 are exclusive. A box wholly
        // outside counts 0.
        for (int y = std::max(y0, 0); y < std::min(y1, 640); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, 1136); ++x) {
                const auto p = m_gl.Pixel(x, y);
                // Each channel may differ by at most 29, so 180 matches 151 to 209. Alpha is not
                // compared.
                if (std::abs(p[0] - r) < 30 && std::abs(p[1] - g) < 30 && std::abs(p[2] - b) < 30) ++n;
            }
        return n;
    }

    std::unique_ptr<CXFontManager> m_fonts;
    CXSprite m_bank;
    std::vector<VXSPRITE*> m_sprites;
    std::vector<_MyBitmap*> m_bitmaps;
};

} // namespace fx_test
