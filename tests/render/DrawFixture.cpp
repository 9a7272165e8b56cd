/*
 * Builds bitmaps and sprites for drawing tests and keeps a list of what it made, so tests use the
 * pointers without freeing them. TearDown releases the sprites before the bitmaps they point to,
 * then resets the file paths that SetUp installed.
 */
#include "DrawFixture.h"

#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"

#include "platform/FileUtils.h"
#include "platform/FontCache.h"
#include "platform/GLProgramCache.h"
#include "platform/GLState.h"
#include "platform/Texture.h"
#include "platform/TextureCache.h"

#include <GLES2/gl2.h>

namespace draw_test {

void DrawTest::SetUp() {
    ASSERT_TRUE(m_gl.Ok());
    // GL state may have changed outside the cache, as Clear does with the scissor test, so
    // remembered values are dropped before each test.
    plat::gl::InvalidateStateCache();
    plat::files::SetSearchPaths({m_dir.Path(), testing_support::PackageDir()});
}

void DrawTest::TearDown() {
    for (VXSPRITE* s : m_sprites)
        CXSprite::ReleaseSDF(s);
    for (_MyBitmap* b : m_bitmaps) {
        // The bitmap holds the reference from CreateWithRGBA, and deleting the struct alone would
        // not give it back.
        b->pTexture->Release();
        delete b;
    }
    plat::files::Reset();
}

void DrawTest::Clear(unsigned char r, unsigned char g, unsigned char b) {
    // glClear respects the scissor box, so one left enabled would clear only part of the frame.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(float(r) / 255.f, float(g) / 255.f, float(b) / 255.f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

_MyBitmap* DrawTest::MakeBitmap(const std::vector<unsigned char>& rgba, int width, int height) {
    plat::Texture* t = plat::Texture::CreateWithRGBA(rgba.data(), width, height, true);
    t->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramPositionTextureColor));
    t->SetFilter(plat::TextureFilter::Nearest);
    auto* b = new _MyBitmap;
    b->pTexture = t;
    m_bitmaps.push_back(b);
    return b;
}

VXSPRITE* DrawTest::MakeSprite(const formats::SdfFile& file, _MyBitmap* bitmap) {
    const auto bytes = formats::WriteSdf(file);
    auto* s = new VXSPRITE{};
    s->SetDefaults();
    s->pBitmap = bitmap;
    // Listed before parsing, so TearDown releases the sprite even when ParseSDF fails.
    m_sprites.push_back(s);
    EXPECT_TRUE(CXTextureLoader::ParseSDF(bytes.data(), int(bytes.size()), s, "fixture", 0));
    return s;
}

std::vector<unsigned char> Solid(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4)
        rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = 255;
    return rgba;
}

} // namespace draw_test
