/*
 * Checks CXSurface's static helpers: the vertical flip, the scissor clip and the dice rolls. The
 * clip tests build a HeadlessGL first, because they read the result back from GL state or pixels.
 * The dice tests reseed the C generator, whose state the whole process shares, so their rolls
 * repeat from run to run.
 */
#include "render/CXSurface.h"
#include "support/TestSupport.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

using testing_support::HeadlessGL;

namespace {

std::array<GLint, 4> ScissorBox() {
    std::array<GLint, 4> box{};
    glGetIntegerv(GL_SCISSOR_BOX, box.data());
    return box;
}

} // namespace

// The flip is y = 640 - y, so a second call undoes the first: 0 becomes 640, then 0 again.
TEST(SurfaceTest, LandScapeFlipsYOnly) {
    PVRTVec2 p(12, 0);
    CXSurface::OnLandScape(p);
    EXPECT_EQ(p.x, 12);
    EXPECT_EQ(p.y, 640);
    CXSurface::OnLandScape(p);
    EXPECT_EQ(p.y, 0);

    float x = 3, y = 100;
    CXSurface::OnLandScape(x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 540);

    tpoint quad;
    for (int i = 0; i < 4; ++i)
        quad.v[i] = {float(i), float(10 * i), 0, 1, 2};
    CXSurface::OnLandScape(&quad);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(quad.v[i].x, i);
        EXPECT_EQ(quad.v[i].y, 640 - 10 * i);
        EXPECT_EQ(quad.v[i].u, 1);
    }
    CXSurface::OnLandScape(static_cast<tpoint*>(nullptr));
}

TEST(SurfaceTest, ClipScalesToTheFrame) {
    HeadlessGL gl(2272, 1280);
    ASSERT_TRUE(gl.Ok());
    CXSurface::OnBeginClip(PVRTVec4(100, 40, 200, 100));
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    // The frame is twice 1136 by 640, so all values double. GL measures from the bottom: (640 - 40
    // - 100) * 2 = 1000.
    EXPECT_EQ(ScissorBox(), (std::array<GLint, 4>{200, 1000, 400, 200}));
    CXSurface::OnEndClip(PVRTVec4(100, 40, 200, 100));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

TEST(SurfaceTest, ClipTruncatesAndDrawsOnlyInside) {
    HeadlessGL gl(1136, 640);
    ASSERT_TRUE(gl.Ok());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    CXSurface::OnBeginClip(PVRTVec4(10.7f, 20.9f, 30.5f, 40.2f));
    // The subtraction comes before the cut to whole numbers: 640 - 20.9 - 40.2 = 578.9 gives 578,
    // while cutting each part first would give 580.
    EXPECT_EQ(ScissorBox(), (std::array<GLint, 4>{10, 578, 30, 40}));
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    CXSurface::OnEndClip(PVRTVec4(10.7f, 20.9f, 30.5f, 40.2f));
    EXPECT_EQ(gl.Pixel(20, 40)[0], 255); // inside, y from the top
    EXPECT_EQ(gl.Pixel(5, 40)[0], 0);
    EXPECT_EQ(gl.Pixel(20, 70)[0], 0);
}

// If OnEndClip with an empty rectangle switched the scissor off, the enclosing clip would be lost.
TEST(SurfaceTest, EmptyClipLeavesAnotherClipAlone) {
    HeadlessGL gl(1136, 640);
    ASSERT_TRUE(gl.Ok());
    CXSurface::OnBeginClip(PVRTVec4(0, 0, 100, 100));
    const auto box = ScissorBox();
    for (const PVRTVec4& empty : {PVRTVec4(5, 5, 0, 50), PVRTVec4(5, 5, 50, 0)}) {
        CXSurface::OnBeginClip(empty);
        EXPECT_EQ(ScissorBox(), box);
        CXSurface::OnEndClip(empty);
        EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    }
    CXSurface::OnEndClip(PVRTVec4(0, 0, 100, 100));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

TEST(SurfaceTest, RandomEdgeRanges) {
    struct Case {
        float range, chance;
        int expectedTrue; // of 1000 rolls
    };
    const Case cases[] = {{100, 0, 0}, {100, -5, 0}, {100, 100, 1000}, {100, 250, 1000}, {1, 1, 1000}};
    for (const Case& c : cases) {
        std::srand(1234);
        int hits = 0;
        for (int i = 0; i < 1000; ++i)
            hits += CXSurface::IsRandom(c.range, c.chance);
        EXPECT_EQ(hits, c.expectedTrue) << c.range << " " << c.chance;
    }

    // The rolled value is the C generator's next value mod the range; a chance <= 0 rolls nothing.
    std::srand(77);
    // The same seed replays these two values. The roll with chance 0 takes none, so r1 belongs to
    // the second call and r2 to the third.
    const int r1 = std::rand(), r2 = std::rand();
    std::srand(77);
    float v = -1;
    EXPECT_FALSE(CXSurface::IsRandom(100, 0, &v));
    EXPECT_EQ(v, -1);
    EXPECT_EQ(CXSurface::IsRandom(100, 30, &v), r1 % 100 < 30);
    EXPECT_EQ(v, float(r1 % 100));
    // Range below 1 truncates to 0: the raw roll is the value, practically never below 50.
    EXPECT_EQ(CXSurface::IsRandom(0.5f, 50, &v), r2 < 50);
    EXPECT_EQ(v, float(r2));
}

// Rolls are whole numbers, so of 0 to 99 only 0 lies below 0.5.
TEST(SurfaceTest, FractionalChanceHitsOnlyOnZeroRemainder) {
    std::srand(99);
    for (int i = 0; i < 2000; ++i) {
        float v = 0;
        const bool hit = CXSurface::IsRandom(100, 0.5f, &v);
        EXPECT_EQ(hit, v == 0);
    }
}

TEST(SurfaceTest, BandDice) {
    std::srand(5);
    const int r = std::rand();
    std::srand(5);
    float v = 0;
    const float expected = std::fmod(float(r), 10.0f);
    // The band is half open: of the remainders 0 to 9, the hits are 2, 3 and 4.
    EXPECT_EQ(CXSurface::IsRandom(10, 2, 5, &v), expected >= 2 && expected < 5);
    EXPECT_EQ(v, expected);
}
