/*
 * Gives each rendering test a known starting state and turns GL pixels into values a test can
 * compare. SetUp needs a working context before it drops the cached GL state and points file
 * lookup at the temp folder, ahead of the package folder; TearDown undoes the file setup. InkBox
 * scans the pixels Frame reads back, flipping rows into y-up design coordinates.
 */
#include "RenderFixture.h"

#include "platform/FileUtils.h"
#include "platform/FontCache.h"
#include "platform/GLProgramCache.h"
#include "platform/GLState.h"
#include "platform/Primitives.h"
#include "platform/Screenshot.h"
#include "platform/TextureCache.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace render_test {

void RenderTest::SetUp() {
    // A failed fatal assertion returns from SetUp, so nothing below runs without a context.
    ASSERT_TRUE(m_gl.Ok());
    plat::gl::InvalidateStateCache();
    plat::files::SetSearchPaths({m_dir.Path(), testing_support::PackageDir()});
}

void RenderTest::TearDown() {
    plat::files::Reset();
}

void RenderTest::Clear(unsigned char r, unsigned char g, unsigned char b) {
    // glClear obeys the scissor box, so one left enabled would keep old pixels outside it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(float(r) / 255.f, float(g) / 255.f, float(b) / 255.f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<unsigned char> RenderTest::Frame() const {
    int w = 0, h = 0;
    return plat::ReadFramePixels(w, h);
}

plat::Rect RenderTest::InkBox(Pixel background) const {
    std::vector<unsigned char> frame = Frame();
    int minX = 1136, minY = 640, maxX = -1, maxY = -1;
    for (int row = 0; row < 640; ++row)
        for (int x = 0; x < 1136; ++x) {
            const unsigned char* p = &frame[(size_t(row) * 1136 + size_t(x)) * 4];
            if (p[0] == background[0] && p[1] == background[1] && p[2] == background[2]) continue;
            // Row 0 is the top, so a lone differing pixel at x 10, row 600 gives y 39 and the box
            // {10, 39, 1, 1}.
            int y = 639 - row;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    if (maxX < 0) return {};
    return {float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1)};
}

void RenderTest::WritePNG(const std::string& name, const std::vector<unsigned char>& rgba, int width,
                          int height) const {
    ASSERT_TRUE(plat::WritePNG(m_dir.File(name), rgba.data(), width, height));
}

void DrawWholeTexture(const plat::Texture* texture, float x0, float y0, float x1, float y1, plat::Color4B color) {
    const float positions[8] = {x0, y0, x1, y0, x0, y1, x1, y1};
    // The bottom corners take v = 1, so the texture's v = 0 edge lands on y1.
    const float texCoords[8] = {0, 1, 1, 1, 0, 0, 1, 0};
    unsigned char colors[16];
    for (int i = 0; i < 4; ++i) {
        colors[i * 4] = color.r;
        colors[i * 4 + 1] = color.g;
        colors[i * 4 + 2] = color.b;
        colors[i * 4 + 3] = color.a;
    }
    plat::draw::DrawTexturedQuad(texture, positions, texCoords, colors);
}

} // namespace render_test
