// Textured quads, picture rectangles and primitives: vertex arrays and pixels in the headless frame.
#include "DrawFixture.h"

#include "render/CXRender2D.h"
#include "render/CXSpriteEngine.h"
#include "render/XRenderDESC.h"

using namespace draw_test;

namespace {

// Corners run top-left, bottom-left, bottom-right, top-right with y growing downwards. The last
// two numbers of each vertex are texel positions, not 0..1 coordinates; DrawTexture divides them
// by the texture size.
tpoint Rect(float x, float y, float w, float h, float tw, float th) {
    tpoint q;
    q.v[0] = {x, y, 0, 0, 0};
    q.v[1] = {x, y + h, 0, 0, th};
    q.v[2] = {x + w, y + h, 0, tw, th};
    q.v[3] = {x + w, y, 0, tw, 0};
    return q;
}

TEST(QuadArraysTest, StripOrderTexelsAndColourBytes) {
    tpoint q = Rect(100, 508, 64, 32, 64, 32); // already flipped: game (100, 100) at y 540 .. 508
    // Rect puts the larger y on the bottom corners, so the two pairs are swapped by hand to match
    // a y axis that grows upwards.
    q.v[0].y = q.v[3].y = 540;
    q.v[1].y = q.v[2].y = 508;
    float uv[8], pos[8];
    unsigned char col[16];
    CXSpriteEngine::DrawTexture(64, 32, 0, 0, &q, uv, pos, col, {1, 0.5f, 0, 2});
    // The strip takes the quad's corners in the order 1, 2, 0, 3. Corner 1 is (100, 508) with
    // texel (0, 32), which gives uv (0, 32 / 32) = (0, 1).
    const float expectPos[8] = {100, 508, 164, 508, 100, 540, 164, 540};
    const float expectUV[8] = {0, 1, 1, 1, 0, 0, 1, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(pos[i], expectPos[i]) << i;
        EXPECT_FLOAT_EQ(uv[i], expectUV[i]) << i;
    }
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(col[4 * v], 255);
        // 0.5 * 255 = 127.5 is truncated, not rounded.
        EXPECT_EQ(col[4 * v + 1], 127);
        EXPECT_EQ(col[4 * v + 2], 0);
        EXPECT_EQ(col[4 * v + 3], 255); // out-of-range component clamped
    }
    tpoint e = Rect(0, 0, 64, 64, 64, 64);
    // The third argument, 1, pushes the left and right texel edges outwards by one: (0 - 1) / 64
    // and (64 + 1) / 64.
    CXSpriteEngine::DrawTexture(64, 64, 1, 0, &e, uv, pos, col, {1, 1, 1, 1});
    EXPECT_FLOAT_EQ(uv[0], -1.0f / 64); // V1
    EXPECT_FLOAT_EQ(uv[2], 65.0f / 64); // V2
}

TEST_F(DrawTest, PictureRectangleFlipsCutsAndRotates) {
    // 4 x 1: red, green, blue, white texels.
    const std::vector<unsigned char> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    XRenderDESC desc;
    desc.pBitmap = MakeBitmap(rgba, 4, 1);
    Clear(0, 0, 0);
    // Four texels over 40 pixels make 10 pixels each, so x 105 samples the middle of the first and
    // x 135 the middle of the last.
    CXRender2D::DrawSprite(100, 100, 40, 10, 0, 0, 4, 1, &desc, {});
    EXPECT_EQ(At(105, 105), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(135, 105), (Pixel{255, 255, 255, 255}));

    desc.bFlip = 1;
    Clear(0, 0, 0);
    CXRender2D::DrawSprite(100, 100, 40, 10, 0, 0, 4, 1, &desc, {});
    EXPECT_EQ(At(105, 105), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(At(135, 105), (Pixel{255, 0, 0, 255}));

    // A source past the picture is cut at its edge: texels 2..4 stretched over the rectangle.
    desc.bFlip = 0;
    Clear(0, 0, 0);
    // Two texels remain at 20 pixels each: x 105 lies in blue (100..120) and x 135 in white
    // (120..140).
    CXRender2D::DrawSprite(100, 100, 40, 10, 2, 0, 10, 1, &desc, {});
    EXPECT_EQ(At(105, 105), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(At(135, 105), (Pixel{255, 255, 255, 255}));

    // 90 degrees clockwise about the centre (120, 105): the red end goes to the top.
    Clear(0, 0, 0);
    // The turned bar covers x 115..125 and y 85..125, so (105, 105), inside the unrotated one,
    // must stay black.
    CXRender2D::DrawSprite(100, 100, 40, 10, 0, 0, 4, 1, &desc, {0, 0, 90});
    EXPECT_EQ(At(120, 88), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(120, 122), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(At(105, 105), (Pixel{0, 0, 0, 255}));

    // Blend override 1 halves the picture over black.
    desc.iBlendEx = 1;
    Clear(0, 0, 0);
    CXRender2D::DrawSprite(100, 100, 40, 10, 0, 0, 4, 1, &desc, {});
    EXPECT_NEAR(At(135, 105)[0], 128, 1);

    // A descriptor without a bitmap and a null descriptor both draw nothing.
    XRenderDESC none;
    Clear(0, 0, 0);
    CXRender2D::DrawSprite(100, 100, 40, 10, 0, 0, 4, 1, &none, {});
    CXRender2D::DrawSprite(100, 100, 40, 10, 0, 0, 4, 1, nullptr, {});
    EXPECT_EQ(At(105, 105), (Pixel{0, 0, 0, 255}));
}

TEST_F(DrawTest, PrimitivesUseGameCoordinatesAndTheDescriptorsBlend) {
    Clear(0, 0, 0);
    CXRender2D::DrawRect(0, 0, 1136, 40, {0, 1, 0, 1}, nullptr);
    EXPECT_EQ(At(500, 0)[1], 255);
    EXPECT_EQ(At(500, 39)[1], 255);
    // Row 40 is the first one outside: the rectangle covers rows 0 to 39.
    EXPECT_EQ(At(500, 40)[1], 0);

    Clear(200, 200, 200);
    XRenderDESC half;
    // Blend 1 weights by the source alpha: 0 * 0.5 + 200 * 0.5 = 100.
    half.iBlend = 1;
    CXRender2D::DrawRectFull({0, 0, 0, 0.5f}, &half);
    EXPECT_NEAR(At(10, 10)[0], 100, 1);
    EXPECT_NEAR(At(1130, 630)[0], 100, 1);

    // No descriptor: the colour is taken as premultiplied (ONE, ONE_MINUS_SRC_ALPHA).
    Clear(200, 200, 200);
    CXRender2D::DrawRectFull({0.2f, 0, 0, 0.5f}, nullptr);
    // 0.2 * 255 = 51 is added unweighted to 200 * (1 - 0.5) = 100.
    EXPECT_NEAR(At(10, 10)[0], 151, 1);

    Clear(0, 0, 0);
    // The half puts the line through the centre of pixel row 300.
    CXRender2D::DrawLine(10, 300.5f, 200, 300.5f, {1, 1, 1, 1}, nullptr);
    EXPECT_EQ(At(100, 300)[0], 255);
    EXPECT_EQ(At(100, 310)[0], 0);

    Clear(0, 0, 0);
    // The slanted side is x + y = 700: (510, 110) sums to 620 and is inside, (590, 190) sums to
    // 780 and is outside.
    PVRTVec3 tri[3] = {{500, 100, 0}, {600, 100, 0}, {500, 200, 0}};
    CXRender2D::DrawPoly(tri, 3, {0, 0, 1, 1});
    // 640 - 100 = 540. The caller's array is changed, so it no longer holds game coordinates after
    // the call.
    EXPECT_FLOAT_EQ(tri[0].y, 540); // flipped in place
    EXPECT_EQ(At(510, 110)[2], 255);
    EXPECT_EQ(At(590, 190)[2], 0);

    Clear(0, 0, 0);
    CXRender2D::DrawRectGradient(0, 0, 10, 100, {1, 0, 0, 1}, {0, 0, 1, 1}, nullptr);
    EXPECT_GT(At(5, 1)[0], 240);
    EXPECT_GT(At(5, 98)[2], 240);
}

} // namespace
