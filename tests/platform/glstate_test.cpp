/*
 * Draws shapes and makes state calls through the cached GL layer, then compares the results with
 * pixels read from the frame, with raw GL queries and with the layer's own call counters. The
 * cache skips a call whose value it believes is already set, so the tests check both that repeats
 * are skipped and that a needed call is not. Raw GL calls change the driver behind the cache's
 * back, and the code invalidates the cache where that matters. The later tests cover the
 * primitives: which pixels they fill and how much area they add to the fill counters.
 */
#include "RenderFixture.h"

#include "platform/Director.h"
#include "platform/GLProgram.h"
#include "platform/GLState.h"
#include "platform/GlyphAtlas.h"
#include "platform/Primitives.h"
#include "platform/Texture.h"

#include <GLES2/gl2.h>

using namespace render_test;
namespace gl = plat::gl;

class GLStateTest : public RenderTest {};

// Grey 100 under a source of (200, 0, 0) at alpha 0.5, as the colour program hands it to the blender.
TEST_F(GLStateTest, BlendFactorsGiveTheExpectedPixels) {
    // Each expected value is source times its factor plus 100 times the destination factor. For
    // red, premultiplied over gives 200 + 100 * 0.5 = 250 and straight alpha gives 200 * 0.5 + 50
    // = 150. The fourth number is a filler, as the loop compares three channels.
    struct Case {
        GLenum src, dst;
        Pixel expected; // r, g, b
    } cases[] = {
        {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, {250, 50, 50, 0}},       // premultiplied over
        {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, {150, 50, 50, 0}}, // straight alpha over
        {GL_SRC_ALPHA, GL_ONE, {200, 100, 100, 0}},               // additive
        {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA, {50, 50, 50, 0}},       // darken by alpha
        {GL_ONE, GL_ZERO, {200, 0, 0, 0}},                        // blending off
    };
    for (const Case& c : cases) {
        // The grey has to be restored for each case, or the next one would blend over the previous
        // result.
        Clear(100, 100, 100);
        gl::BlendFunc(c.src, c.dst);
        plat::draw::DrawSolidRect({10, 10}, {50, 50}, {200 / 255.f, 0, 0, 0.5f});
        // The middle of the rectangle, well away from its edges. The tolerance of 1 allows for
        // rounding to 8 bits.
        Pixel p = At(30, 30);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(p[size_t(k)], c.expected[size_t(k)], 1)
                << "factors " << c.src << "," << c.dst << " channel " << k;
    }
}

TEST_F(GLStateTest, RedundantCallsAreSkipped) {
    // Drops whatever was counted before this point, so the numbers below belong to this test
    // alone.
    gl::ResetStateCallCounts();
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE);
    gl::BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(gl::GetStateCallCounts().blendFunc, 2);
    // The counter shows that calls were skipped; asking the driver shows that the last pair really
    // arrived there.
    GLint src = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    EXPECT_EQ(src, GL_ONE);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));

    // Generated names become texture objects at their first bind, so no image is needed to test
    // binding.
    GLuint names[2];
    glGenTextures(2, names);
    gl::BindTexture2DN(0, names[0]);
    gl::BindTexture2DN(0, names[0]);
    gl::BindTexture2DN(1, names[1]);
    gl::BindTexture2DN(1, names[1]);
    gl::BindTexture2D(names[0]); // unit 0 already has it
    // Five binds, two of them new: one texture for each unit.
    EXPECT_EQ(gl::GetStateCallCounts().bindTexture, 2);
    GLint bound = 0;
    // The binding query answers for the active unit, so each unit is selected before it is asked.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), names[0]);
    glActiveTexture(GL_TEXTURE1);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), names[1]);
    gl::InvalidateStateCache(); // the raw calls above moved the active unit

    gl::ResetStateCallCounts();
    gl::EnableVertexAttribs(gl::kVertexAttribFlagPosColorTex);
    // How many arrays this call had to switch depends on what was enabled before, so the count is
    // taken as a base instead of being compared with a fixed number.
    int first = gl::GetStateCallCounts().vertexAttribArray;
    gl::EnableVertexAttribs(gl::kVertexAttribFlagPosColorTex);
    EXPECT_EQ(gl::GetStateCallCounts().vertexAttribArray, first);
    gl::EnableVertexAttribs(gl::kVertexAttribFlagPosition | gl::kVertexAttribFlagColor);
    // Position and colour stay on and the texture coordinate goes off, which is a single switch.
    EXPECT_EQ(gl::GetStateCallCounts().vertexAttribArray, first + 1);
    // Starts at the opposite of the expected answer, so a query that writes nothing fails the
    // test.
    GLint on = 1;
    glGetVertexAttribiv(plat::kAttribTexCoord, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &on);
    EXPECT_EQ(on, 0);
    glGetVertexAttribiv(plat::kAttribColor, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &on);
    EXPECT_EQ(on, 1);
    glDeleteTextures(2, names);
}

// A deleted texture's GL name may come back for a new texture; binding it must not be skipped.
TEST_F(GLStateTest, DeletedTextureNameIsBoundAgainWhenReused) {
    // Two images of 2 x 2 RGBA pixels, 16 bytes each. Pixel i starts at byte i * 4, with its alpha
    // at i * 4 + 3.
    std::vector<unsigned char> red(4 * 4, 0), green(4 * 4, 0);
    for (int i = 0; i < 4; ++i)
        red[size_t(i) * 4] = 255, red[size_t(i) * 4 + 3] = 255;
    for (int i = 0; i < 4; ++i)
        green[size_t(i) * 4 + 1] = 255, green[size_t(i) * 4 + 3] = 255;
    plat::Texture* a = plat::Texture::CreateWithRGBA(red.data(), 2, 2, true);
    GLuint name = a->GetName();
    // Makes the cache remember this name on unit 0 before the texture goes away.
    gl::BindTexture2D(name);
    a->Release();
    plat::Texture* b = plat::Texture::CreateWithRGBA(green.data(), 2, 2, true);
    gl::BindTexture2D(b->GetName());
    // Whether the driver hands the same name out again is its own choice; the check holds in both
    // cases.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), b->GetName());
    b->Release();
}

namespace {

// A texel of a texture, read through a framebuffer it is attached to.
Pixel Texel(GLuint texture, int x, int y) {
    // The frame under test need not be framebuffer 0, so the current binding is saved here and put
    // back after the read.
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    // Attaching the texture lets it be read without binding it to a texture unit, so the bindings
    // the test is about stay as they were.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Zeroed first: if the framebuffer is incomplete, glReadPixels raises an error and writes
    // nothing.
    Pixel p{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(screen));
    glDeleteFramebuffers(1, &fbo);
    return p;
}

// Asks the driver for a texture's minifying filter. This takes a raw bind on unit 0, which the
// cache does not see, so the cache is invalidated before returning.
GLint MinFilter(GLuint texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint f = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &f);
    gl::InvalidateStateCache();
    return f;
}

} // namespace

// Glyph uploads and filter changes bind on unit 0 and then call GL raw: after a bind on unit 1 they must
// still reach their own texture when unit 0 already holds it.
TEST_F(GLStateTest, RawCallsAfterABindOnUnitOneReachTheUnitZeroTexture) {
    // All zero, alpha included, so a glyph pixel that landed in this texture by mistake would show
    // up as alpha 255.
    const std::vector<unsigned char> black(64 * 64 * 4, 0);
    plat::Texture* other = plat::Texture::CreateWithRGBA(black.data(), 64, 64, true);
    plat::GlyphAtlas atlas;
    const unsigned char dot[4] = {255, 255, 255, 255};
    int page = -1, x = 0, y = 0;
    ASSERT_TRUE(atlas.Add(dot, 2, 2, 2, page, x, y)); // unit 0 holds the page now
    const GLuint pageName = atlas.GetPage(page)->GetName();
    // Leaves unit 1 active with another texture on it. If the next upload skipped its bind because
    // unit 0 already has the page, and did not select unit 0 either, it would write into this
    // texture.
    gl::BindTexture2DN(1, other->GetName());
    // Overwrites page, x and y, so the reads below look at the second glyph, the one added after
    // the bind on unit 1.
    ASSERT_TRUE(atlas.Add(dot, 2, 2, 2, page, x, y));
    EXPECT_EQ(Texel(pageName, x, y)[3], 255) << "the glyph is in its page";
    EXPECT_EQ(Texel(other->GetName(), x, y)[3], 0) << "the unit 1 texture is untouched";

    plat::Texture* sheet = plat::Texture::CreateWithRGBA(black.data(), 64, 64, true);
    // The same trap for filters: a filter change sent to the wrong unit would turn the atlas page
    // to nearest and leave the sheet as it was. Both textures are checked for that reason.
    gl::BindTexture2DN(1, pageName);
    sheet->SetFilter(plat::TextureFilter::Nearest);
    EXPECT_EQ(MinFilter(sheet->GetName()), GL_NEAREST);
    EXPECT_EQ(MinFilter(pageName), GL_LINEAR);
    sheet->Release();
    other->Release();
}

TEST_F(GLStateTest, ProjectionIsTheDesignScreenWithYUp) {
    float m[16];
    gl::MakeOrthographic(1136, 640, m);
    // (0, 0) to clip (-1, -1), (1136, 640) to (1, 1).
    EXPECT_FLOAT_EQ(m[0] * 0 + m[12], -1);
    // The matrix is column-major: m[0] and m[5] scale, m[12] and m[13] shift. With a scale of 2 /
    // 1136 and a shift of -1, x = 1136 lands on 2 - 1 = 1.
    EXPECT_FLOAT_EQ(m[0] * 1136 + m[12], 1);
    EXPECT_FLOAT_EQ(m[5] * 640 + m[13], 1);
    const float* current = gl::GetProjection();
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(current[i], m[i]);
}

// The box is in device pixels, origin bottom left (one pixel per design unit here); a negative size
// clips everything.
TEST_F(GLStateTest, ScissorClipsToItsBoxUntilDisabled) {
    gl::BlendFunc(GL_ONE, GL_ZERO);
    Clear(0, 0, 0);
    // Covers columns 100 to 149 and rows 200 to 239, so (99, 220) is just left of the box and
    // (120, 240) just above it.
    gl::EnableScissor(100, 200, 50, 40);
    plat::draw::DrawSolidRect({0, 0}, {1136, 640}, {1, 0, 0, 1});
    EXPECT_EQ(At(120, 220)[0], 255);
    EXPECT_EQ(At(99, 220)[0], 0);
    EXPECT_EQ(At(120, 240)[0], 0);

    // glScissor rejects a negative size and keeps the old box, which would let the green through.
    // The width must therefore reach GL as 0, as the query below confirms.
    gl::EnableScissor(100, 200, -5, 40);
    plat::draw::DrawSolidRect({0, 0}, {1136, 640}, {0, 1, 0, 1});
    EXPECT_EQ(At(120, 220)[1], 0);
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[2], 0);

    gl::DisableScissor();
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    plat::draw::DrawSolidRect({0, 0}, {1136, 640}, {0, 0, 1, 1});
    EXPECT_EQ(At(10, 10)[2], 255);
}

class PrimitivesTest : public RenderTest {};

TEST_F(PrimitivesTest, ShapesCoverTheirDesignRectangles) {
    Clear(0, 0, 0);
    gl::BlendResetToDefault();
    plat::draw::DrawSolidRect({0, 600}, {1136, 640}, {1, 0, 0, 1}); // the top 40 units
    // Rows count from the bottom: 639 is the top row, 600 the lowest one covered and 599 the first
    // one left black.
    EXPECT_EQ(At(0, 639)[0], 255);
    EXPECT_EQ(At(1135, 600)[0], 255);
    EXPECT_EQ(At(500, 599)[0], 0);

    // The half puts the line on the centre of pixel row 300, so rounding cannot move it to a
    // neighbouring row. The point below uses halves for the same reason.
    plat::draw::DrawLine({100, 300.5f}, {200, 300.5f}, {0, 1, 0, 1});
    EXPECT_EQ(At(150, 300)[1], 255);
    EXPECT_EQ(At(150, 302)[1], 0);
    EXPECT_EQ(At(250, 300)[1], 0);

    plat::draw::SetPointSize(1);
    plat::draw::DrawPoint({400.5f, 100.5f}, {0, 0, 1, 1});
    EXPECT_EQ(At(400, 100)[2], 255);
    EXPECT_EQ(At(401, 100)[2], 0);
    EXPECT_EQ(At(400, 101)[2], 0);

    // A right triangle: the corner side is filled, the far side of the diagonal is not.
    const plat::Vec2 tri[] = {{600, 100}, {700, 100}, {600, 200}};
    plat::draw::DrawSolidPoly(tri, 3, {1, 1, 0, 1});
    // The diagonal runs where (x - 600) + (y - 100) = 100. This pixel gives 20, inside; (690, 190)
    // gives 180, outside.
    EXPECT_EQ(At(610, 110), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(At(690, 190)[0], 0);
    plat::draw::DrawSolidPoly(tri, 2, {1, 1, 1, 1}); // too few points: nothing
    EXPECT_EQ(At(690, 190)[0], 0);
}

TEST_F(PrimitivesTest, HalfBlackOverTheScreenDimsByHalf) {
    Clear(200, 200, 200);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    plat::draw::DrawSolidRect({0, 0}, {1136, 640}, {0, 0, 0, 0.5f});
    // 0 * 0.5 + 200 * 0.5 = 100, read at opposite corners to show that the rectangle reaches the
    // whole screen.
    EXPECT_NEAR(At(0, 0)[0], 100, 1);
    EXPECT_NEAR(At(1135, 639)[1], 100, 1);
}

// Solid shapes and lines count in the fill figures as textured quads do: their on-screen area, and the
// blended part when blending is on.
TEST_F(PrimitivesTest, ShapesAndLinesCountTheirScreenAreaInTheFill) {
    const plat::Vec2 tri[] = {{600, 100}, {700, 100}, {600, 200}};
    const plat::Vec2 square[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture; the shared point lists come in
        // as arguments instead.
        void (*draw)(const plat::Vec2* tri, const plat::Vec2* square);
        bool blended;
        double area;
    } cases[] = {
        {"half the screen, blended", [](const plat::Vec2*, const plat::Vec2*) {
             plat::draw::DrawSolidRect({0, 0}, {1136, 320}, {0, 0, 0, 0.5f});
         }, true, 1136.0 * 320},
        {"a rectangle half off the screen", [](const plat::Vec2*, const plat::Vec2*) {
             // 200 units wide, but the half left of x = 0 is off the screen and must not count.
             plat::draw::DrawSolidRect({-100, 0}, {100, 50}, {1, 0, 0, 1});
         }, false, 100.0 * 50},
        {"a triangle", [](const plat::Vec2* t, const plat::Vec2*) { plat::draw::DrawSolidPoly(t, 3, {1, 1, 0, 1}); },
         false, 5000},
        {"a square as a fan", [](const plat::Vec2*, const plat::Vec2* s) { plat::draw::DrawSolidPoly(s, 4, {1, 1, 0, 1}); },
         true, 10000},
        {"a line 3 wide", [](const plat::Vec2*, const plat::Vec2*) {
             plat::draw::SetLineWidth(3);
             plat::draw::DrawLine({100, 300}, {200, 300}, {0, 1, 0, 1});
             // The width persists between draws, so it goes back to 1 for whatever is drawn next.
             // The area is 100 long times 3 wide.
             plat::draw::SetLineWidth(1);
         }, false, 300},
        {"two points", [](const plat::Vec2*, const plat::Vec2*) {
             plat::draw::SetPointSize(4);
             // Each point is a 4 x 4 square, so two make 2 * 16 = 32.
             const plat::Vec2 p[] = {{10, 10}, {50, 50}};
             plat::draw::DrawPoints(p, 2, {1, 1, 1, 1});
             plat::draw::SetPointSize(1);
         }, false, 32},
        {"too few points", [](const plat::Vec2* t, const plat::Vec2*) { plat::draw::DrawSolidPoly(t, 2, {1, 1, 1, 1}); },
         false, 0},
    };
    for (const Case& c : cases) {
        if (c.blended)
            gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        else
            gl::BlendFunc(GL_ONE, GL_ZERO);
        // Reset just before the draw, so each case measures its own shape and nothing from the one
        // before.
        gl::ResetStateCallCounts();
        c.draw(tri, square);
        EXPECT_NEAR(gl::GetStateCallCounts().quadFill, c.area, 0.01) << c.name;
        EXPECT_NEAR(gl::GetStateCallCounts().blendedQuadFill, c.blended ? c.area : 0, 0.01) << c.name;
    }
}
