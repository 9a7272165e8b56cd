#include "RenderFixture.h"

#include "platform/GLProgramCache.h"
#include "platform/GLState.h"
#include "platform/Label.h"
#include "platform/Primitives.h"
#include "platform/SpriteBatch.h"
#include "platform/Texture.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace render_test;
namespace gl = plat::gl;
namespace draw = plat::draw;

namespace {

// What a scene does between (or instead of) quads.
enum class Op { Apart, OnLast, QuadA, QuadB, QuadMany, QuadMasked, QuadOtherMask, BlendAdd, BlendOver, BlendOff, Clip, NoClip, Rect, Text };

// A gradient picture, so a texel off anywhere in a quad shows.
plat::Texture* Gradient(int seed) {
    std::vector<unsigned char> rgba(32 * 16 * 4);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            unsigned char* p = &rgba[size_t(y * 32 + x) * 4];
            p[0] = (unsigned char)(x * 8 + seed * 40);
            p[1] = (unsigned char)(y * 16);
            p[2] = (unsigned char)(seed * 90);
            p[3] = (unsigned char)(128 + (x + y) * 3);
        }
    plat::Texture* t = plat::Texture::CreateWithRGBA(rgba.data(), 32, 16, false);
    t->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramPositionTextureColor));
    return t;
}

class SpriteBatchTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        m_a = Gradient(0);
        m_b = Gradient(1);
        m_maskA = Gradient(2);
        m_maskB = Gradient(3);
        m_masked = Gradient(4);
        m_masked->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramETC1Alpha));
        m_masked->SetAlphaTexture(m_maskA);
        for (int i = 0; i < kMany; ++i)
            m_many.push_back(Gradient(5 + i));
        m_label = plat::Label::CreateWithTTF("Wave 3", "fonts/NotoSans-Regular.ttf", 30);
        ASSERT_NE(m_label, nullptr);
    }
    void TearDown() override {
        for (plat::Texture* t : {m_a, m_b, m_maskA, m_maskB, m_masked})
            t->Release();
        for (plat::Texture* t : m_many)
            t->Release();
        m_label->Release();
        RenderTest::TearDown();
    }

    // Quad i of a scene: rotated, overlapping its neighbours (apart: clear of them), its corners of
    // different colours; on the last: at the place of the quad before.
    void Quad(const plat::Texture* t, int i) {
        const int at = m_at = std::exchange(m_onLast, false) ? m_at : i;
        const float cx = m_apart ? 80.f + float(at % 8) * 140 : 120.f + float(at % 12) * 70;
        const float cy = m_apart ? 90.f + float(at / 8) * 160 : 140.f + float(at / 12) * 90;
        const float a = 0.3f * float(i);
        const float dx[4] = {-60, 60, -60, 60}, dy[4] = {-35, -35, 35, 35};
        float pos[8];
        for (int k = 0; k < 4; ++k) {
            pos[2 * k] = cx + dx[k] * std::cos(a) - dy[k] * std::sin(a);
            pos[2 * k + 1] = cy + dx[k] * std::sin(a) + dy[k] * std::cos(a);
        }
        const float uv[8] = {0.1f, 0.9f, 0.9f, 0.9f, 0.1f, 0.1f, 0.9f, 0.1f};
        unsigned char colours[16];
        for (int k = 0; k < 16; ++k)
            colours[k] = (unsigned char)(255 - ((i * 37 + k * 23) % 120));
        draw::DrawTexturedQuad(t, pos, uv, colours);
    }

    // The scene drawn with one call a quad, then batched: the two frames and the counts of each.
    struct TwoWays {
        std::vector<unsigned char> frames[2];
        gl::StateCallCounts counts[2];
    };
    template <class Scene> TwoWays UnbatchedThenBatched(Scene scene) {
        TwoWays out;
        for (int batched = 0; batched < 2; ++batched) {
            Clear(30, 60, 90);
            gl::BlendResetToDefault();
            gl::ResetStateCallCounts();
            {
                draw::SpriteBatchScope batch;
                if (!batched) draw::SetSpriteBatchEnabled(false);
                scene();
            }
            draw::SetSpriteBatchEnabled(true);
            gl::DisableScissor();
            out.counts[batched] = gl::GetStateCallCounts();
            out.frames[batched] = Frame();
        }
        return out;
    }

    void Run(const std::vector<Op>& scene) {
        Clear(30, 60, 90);
        gl::BlendResetToDefault();
        int quad = 0;
        m_apart = m_onLast = false;
        for (Op op : scene)
            switch (op) {
            case Op::Apart: m_apart = true; break;
            case Op::OnLast: m_onLast = true; break;
            case Op::QuadMany: Quad(m_many[size_t(quad % kMany)], quad), ++quad; break;
            case Op::QuadA: Quad(m_a, quad++); break;
            case Op::QuadB: Quad(m_b, quad++); break;
            case Op::QuadMasked: m_masked->SetAlphaTexture(m_maskA), Quad(m_masked, quad++); break;
            case Op::QuadOtherMask: m_masked->SetAlphaTexture(m_maskB), Quad(m_masked, quad++); break;
            case Op::BlendAdd: gl::BlendFunc(GL_SRC_ALPHA, GL_ONE); break;
            case Op::BlendOver: gl::BlendResetToDefault(); break;
            case Op::BlendOff: gl::BlendFunc(GL_ONE, GL_ZERO); break;
            case Op::Clip: gl::EnableScissor(100, 100, 500, 300); break;
            case Op::NoClip: gl::DisableScissor(); break;
            case Op::Rect: draw::DrawSolidRect({200, 150}, {420, 260}, {0.8f, 0.2f, 0.1f, 0.6f}); break;
            case Op::Text: m_label->SetPosition({300, 200 + 10.f * float(quad)}), m_label->Draw(); break;
            }
        gl::DisableScissor();
    }

    // The frame and the number of draw calls the scene takes.
    std::vector<unsigned char> Draw(const std::vector<Op>& scene, bool batched, int& calls) {
        gl::ResetStateCallCounts();
        if (batched) {
            draw::SpriteBatchScope batch;
            Run(scene);
        } else {
            Run(scene);
        }
        calls = gl::GetStateCallCounts().drawCalls;
        return Frame();
    }

    static constexpr int kMany = 10;
    plat::Texture *m_a = nullptr, *m_b = nullptr, *m_maskA = nullptr, *m_maskB = nullptr, *m_masked = nullptr;
    std::vector<plat::Texture*> m_many;
    bool m_apart = false, m_onLast = false;
    int m_at = 0;
    plat::Label* m_label = nullptr;
};

} // namespace

// Batched, a scene reads back the very pixels it does one call a quad; its calls are one per run of
// quads that share texture, alpha texture, program, blend and clip, plus one per shape and label page;
// within a run of plain pictures, a quad joins the earliest call of its picture and blend that no later
// call holds a quad it overlaps.
TEST_F(SpriteBatchTest, ScenesDrawTheSamePixelsInOneCallPerStateRun) {
    using enum Op;
    struct Case {
        const char* name;
        std::vector<Op> scene;
        int batchedCalls;
    } cases[] = {
        {"one texture", std::vector<Op>(30, QuadA), 1},
        {"texture changes", {QuadA, QuadA, QuadB, QuadB, QuadB, QuadA, QuadB}, 4},
        {"textures apart", {Apart, QuadA, QuadB, QuadA, QuadB, QuadA, QuadB, QuadA}, 2},
        {"a picture on the last of another", {Apart, QuadA, QuadB, QuadA, QuadB, OnLast, QuadA, QuadB}, 3},
        {"many pictures apart", [] {
             std::vector<Op> s{Apart};
             s.insert(s.end(), 30, QuadMany);
             return s;
         }(), 10},
        {"apart across state changes", {Apart, QuadA, QuadB, QuadA, BlendAdd, QuadB, QuadMasked, QuadA, QuadB}, 6},
        {"blend changes",
         {QuadA, QuadA, BlendAdd, QuadA, QuadA, BlendAdd, QuadA, BlendOff, QuadA, BlendOver, QuadA},
         4},
        {"blends apart",
         {Apart, QuadA, BlendAdd, QuadA, BlendOver, QuadA, BlendAdd, QuadA, BlendOff, QuadA, BlendOver, QuadA},
         3},
        {"textures and blends apart", {Apart, QuadA, BlendAdd, QuadB, BlendOver, QuadB, QuadA, BlendAdd, QuadA, QuadB},
         4},
        // Quad 2 shares its texture and blend with quad 0 but lies on quad 1: it must stay after it.
        {"a quad of another blend on the last",
         {Apart, QuadA, BlendAdd, QuadA, BlendOver, OnLast, QuadA, BlendAdd, QuadA},
         3},
        {"overlapping blends", {QuadA, BlendAdd, QuadA, BlendOver, QuadA, BlendAdd, QuadA, BlendOff, QuadB}, 5},
        // Three layers a place (add, over, add), places apart: one call a layer.
        {"layers of two blends", [] {
             std::vector<Op> s{Apart};
             for (int i = 0; i < 4; ++i)
                 s.insert(s.end(), {BlendAdd, QuadA, BlendOver, OnLast, QuadA, BlendAdd, OnLast, QuadA});
             return s;
         }(), 3},
        // The shape after the run is drawn with the blend set last, not the last group's.
        {"blend set last draws what follows", {Apart, QuadA, BlendAdd, QuadB, BlendOver, QuadA, BlendOff, Rect}, 3},
        {"clips", {QuadA, QuadA, Clip, QuadA, QuadA, NoClip, QuadA, Clip, Clip, QuadA}, 4},
        {"primitive between", {QuadA, QuadA, Rect, QuadA, QuadA, Rect, Rect}, 5},
        {"label between", {QuadA, QuadA, Text, QuadA, QuadA, Text}, 4},
        {"program and alpha texture",
         {QuadA, QuadMasked, QuadMasked, QuadOtherMask, QuadOtherMask, QuadA, QuadMasked},
         5},
    };
    for (const Case& c : cases) {
        int unbatchedCalls = 0, batchedCalls = 0;
        const std::vector<unsigned char> one = Draw(c.scene, false, unbatchedCalls);
        const std::vector<unsigned char> batched = Draw(c.scene, true, batchedCalls);
        int differ = 0;
        for (size_t i = 0; i < one.size(); ++i)
            differ += one[i] != batched[i];
        EXPECT_EQ(differ, 0) << c.name;
        EXPECT_EQ(batchedCalls, c.batchedCalls) << c.name;
        int quads = 0;
        for (Op op : c.scene)
            quads += op == QuadA || op == QuadB || op == QuadMany || op == QuadMasked || op == QuadOtherMask;
        EXPECT_GE(unbatchedCalls, quads) << c.name;
    }
}

// A read-back, a switch-off and a freed texture draw what was gathered first.
TEST_F(SpriteBatchTest, GatheredQuadsAreDrawnBeforeReadBacksAndFrees) {
    Clear(0, 0, 0);
    {
        draw::SpriteBatchScope batch;
        gl::BlendFunc(GL_ONE, GL_ZERO);
        Quad(m_a, 0);
        const Pixel p = At(120, 140);
        EXPECT_GT(p[0] + p[1], 0) << "read back inside the batch";

        gl::ResetStateCallCounts();
        Quad(m_b, 12); // at (120, 230)
        plat::Texture* doomed = Gradient(1);
        Quad(doomed, 24);
        doomed->Release(); // drawn before its name goes
        EXPECT_EQ(gl::GetStateCallCounts().drawCalls, 2);

        draw::SetSpriteBatchEnabled(false);
        gl::ResetStateCallCounts();
        Quad(m_a, 1);
        Quad(m_a, 2);
        EXPECT_EQ(gl::GetStateCallCounts().drawCalls, 2) << "switched off, one call a quad";
        draw::SetSpriteBatchEnabled(true);
    }
    EXPECT_GT(At(120, 230)[0] + At(120, 230)[1], 0);
}

// An opaque picture over-blended at full vertex alpha draws unblended, with the very pixels blending gives;
// a translucent picture, a faded quad or another blend stays blended.
TEST_F(SpriteBatchTest, OpaqueQuadsDrawUnblendedWithTheSamePixels) {
    std::vector<unsigned char> rgba(32 * 16 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4)
        rgba[i] = (unsigned char)(i * 7), rgba[i + 1] = (unsigned char)(i / 3), rgba[i + 2] = 90, rgba[i + 3] = 255;
    plat::Texture* opaque = plat::Texture::CreateWithRGBA(rgba.data(), 32, 16, true);
    opaque->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramPositionTextureColor));
    EXPECT_TRUE(opaque->IsOpaque());
    EXPECT_FALSE(m_a->IsOpaque());

    auto quad = [](const plat::Texture* t, float x, float y, unsigned char alpha) {
        const float pos[8] = {x, y, x + 200, y + 10, x - 10, y + 120, x + 190, y + 130};
        const float uv[8] = {0, 1, 1, 1, 0, 0, 1, 0};
        unsigned char colours[16];
        for (int k = 0; k < 16; ++k)
            colours[k] = k % 4 == 3 ? alpha : (unsigned char)(255 - k * 9);
        draw::DrawTexturedQuad(t, pos, uv, colours);
    };
    struct Case {
        const char* name;
        GLenum src, dst;
        unsigned char alpha;
        bool unblended;
    } cases[] = {
        {"over, premultiplied", GL_ONE, GL_ONE_MINUS_SRC_ALPHA, 255, true},
        {"over, straight", GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, 255, true},
        {"faded", GL_ONE, GL_ONE_MINUS_SRC_ALPHA, 200, false},
        {"additive", GL_SRC_ALPHA, GL_ONE, 255, false},
    };
    for (const Case& c : cases) {
        const TwoWays drawn = UnbatchedThenBatched([&] {
            quad(m_a, 100, 100, 255);
            gl::BlendFunc(c.src, c.dst);
            quad(opaque, 150, 140, c.alpha);
            quad(m_a, 220, 180, 255);
        });
        EXPECT_TRUE(drawn.frames[0] == drawn.frames[1]) << c.name;
        const double quadArea = drawn.counts[1].quadFill / 3;
        EXPECT_NEAR(drawn.counts[0].blendedQuadFill, 3 * quadArea, 1) << c.name << ": unbatched, every quad blends";
        EXPECT_NEAR(drawn.counts[1].blendedQuadFill, c.unblended ? 2 * quadArea : 3 * quadArea, 1) << c.name;
    }
    opaque->Release();
}

// A picture with wholly clear margins, drawn large under blends that keep the destination for a clear
// source, is drawn scissored to its content: the pixels are those of one call a quad, under a clip too,
// and a quad that samples only clear texels draws nothing. Rotated quads and the unblended stay whole.
TEST_F(SpriteBatchTest, ClearMarginsAreLeftOutWithTheSamePixels) {
    // 64 x 32, content in columns 20..43 and rows 10..21 (a gradient, some of it at alpha 0 with colour).
    std::vector<unsigned char> rgba(64 * 32 * 4, 0);
    for (int y = 10; y < 22; ++y)
        for (int x = 20; x < 44; ++x) {
            unsigned char* p = &rgba[size_t(y * 64 + x) * 4];
            p[0] = (unsigned char)(x * 5), p[1] = (unsigned char)(y * 11), p[2] = 70;
            p[3] = (unsigned char)(x == 30 ? 0 : 100 + (x + y) * 2);
        }
    plat::Texture* framed = plat::Texture::CreateWithRGBA(rgba.data(), 64, 32, false);
    framed->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramPositionTextureColor));

    auto upright = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
        const float pos[8] = {x0, y0, x1, y0, x0, y1, x1, y1};
        const float uv[8] = {u0, v1, u1, v1, u0, v0, u1, v0};
        const unsigned char colours[16] = {255, 255, 255, 255, 200, 255, 255, 255,
                                           255, 180, 255, 255, 255, 255, 160, 255};
        draw::DrawTexturedQuad(framed, pos, uv, colours);
    };
    struct Case {
        const char* name;
        GLenum src, dst;
        bool clip;
        bool trims;
    } cases[] = {
        {"over, premultiplied", GL_ONE, GL_ONE_MINUS_SRC_ALPHA, false, true},
        {"over, straight, clipped", GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, true, true},
        {"additive", GL_SRC_ALPHA, GL_ONE, false, true},
        {"unblended writes the clear texels", GL_ONE, GL_ZERO, false, false},
    };
    for (const Case& c : cases) {
        const TwoWays drawn = UnbatchedThenBatched([&] {
            if (c.clip) gl::EnableScissor(130, 90, 700, 400);
            Quad(m_a, 0);
            gl::BlendFunc(c.src, c.dst);
            upright(40, 30, 680, 350, 0, 0, 1, 1);            // magnified about ten times
            upright(1100, 620, 700, 420, 0.1f, 0.2f, 0.9f, 1); // mirrored both ways, part of the picture
            upright(300, 400, 332, 416, 0, 0, 1, 1);           // shrunk: texels smaller than pixels
            upright(800, 100, 1000, 300, 0, 0, 0.25f, 1);      // only clear columns
            Quad(m_b, 1);
            Quad(framed, 2); // rotated: drawn whole
            upright(-500, -300, 900, 500, 0, 0, 1, 1);         // past the screen's corner
        });
        int differ = 0;
        for (size_t i = 0; i < drawn.frames[0].size(); ++i)
            differ += drawn.frames[0][i] != drawn.frames[1][i];
        EXPECT_EQ(differ, 0) << c.name;
        const double unbatched = drawn.counts[0].quadFill, batched = drawn.counts[1].quadFill;
        if (c.trims)
            EXPECT_LT(batched, 0.6 * unbatched) << c.name << ": the margins are not filled";
        else
            EXPECT_DOUBLE_EQ(batched, unbatched) << c.name;
    }
    framed->Release();
}
