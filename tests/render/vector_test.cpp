/*
 * Checks the vector types and the CXTransform helpers against numbers worked out by hand. Many
 * helpers change their first argument in place, so the tests seed a variable, call, and read it
 * back; the rounding and comparison helpers return their result. The tests share no state and can
 * run in any order. Exact comparison is used where a result must come out to the bit, and
 * EXPECT_FLOAT_EQ where rounding may creep in.
 */
#include "render/CXTransform.h"
#include "render/PVRTVec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(VectorTest, ArithmeticAndDistance) {
    PVRTVec3 p(10, 20, 400);
    p += PVRTVec3(1, 2, 3);
    p -= PVRTVec3(0, 2, 0);
    EXPECT_EQ(p.x, 11);
    EXPECT_EQ(p.y, 20);
    EXPECT_EQ(p.z, 403);
    // Building a 2D vector from a 3D one drops z.
    const PVRTVec2 screen(p);
    EXPECT_EQ(screen.x, 11);
    EXPECT_EQ(screen.y, 20);
    // Position minus camera times a parallax pair.
    const PVRTVec2 par = (PVRTVec2(100, 50) - PVRTVec2(40, 10)) * PVRTVec2(0.5f, 2);
    // Vectors multiply component by component: (100 - 40) x 0.5 = 30 and (50 - 10) x 2 = 80.
    EXPECT_EQ(par.x, 30);
    EXPECT_EQ(par.y, 80);
    EXPECT_FLOAT_EQ(Distance(PVRTVec2(0, 0), PVRTVec2(3, 4)), 5);
    EXPECT_FLOAT_EQ(Distance(PVRTVec3(1, 1, 1), PVRTVec3(1, 4, 5)), 5);
    const PVRTVec4 zero;
    EXPECT_EQ(zero.w, 0);
    EXPECT_EQ((-PVRTVec4(1, -2, 3, -4) * 2).w, 8);
}

TEST(VectorTest, WrappersCompareExactly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparison follows float rules, not bytes: -0 equals 0, and NaN differs even from itself.
    EXPECT_TRUE(CXPVRTVec2(0, -0.0f) == CXPVRTVec2(0, 0));
    EXPECT_TRUE(CXPVRTVec2(0, 0) == PVRTVec2());
    EXPECT_FALSE(CXPVRTVec2(nan, 0) == CXPVRTVec2(nan, 0));
    EXPECT_TRUE(CXPVRTVec2(nan, 0) != CXPVRTVec2(nan, 0));
    EXPECT_TRUE(CXPVRTVec3(1, 1, 1) != PVRTVec3(1, 1, 0.999999f));
    EXPECT_FALSE(CXPVRTVec3(1, 1, 1) != PVRTVec3(1, 1, 1));
    EXPECT_TRUE(CXPVRTVec4(PVRTVec4(1, 2, 3, 4)) == PVRTVec4(1, 2, 3, 4));
    EXPECT_TRUE(CXPVRTVec4(1, 2, 3, 4) != PVRTVec4(1, 2, 3, nan));
}

// The step becomes (target - current) x rate, as in (10 - 0) x 0.25 = 2.5. Equal ends leave the
// old step alone instead of setting it to 0.
TEST(TransformTest, DeltaEasesAndKeepsStepWhenEqual) {
    float step = 5;
    CXTransform::Delta(step, 10, 10, 0.5f);
    EXPECT_EQ(step, 5);
    CXTransform::Delta(step, 0, 10, 0.25f);
    EXPECT_FLOAT_EQ(step, 2.5f);
    CXTransform::Delta(step, 10, 0, 0.25f);
    EXPECT_FLOAT_EQ(step, -2.5f);
    // NaN is neither above nor below the target, so the step stays; a plain "not equal" test would
    // have made it NaN.
    CXTransform::Delta(step, std::nanf(""), 0, 0.25f);
    EXPECT_FLOAT_EQ(step, -2.5f);

    PVRTVec3 v(7, 7, 7);
    CXTransform::Delta(v, PVRTVec3(0, 5, 10), PVRTVec3(10, 5, 0), 0.1f);
    EXPECT_FLOAT_EQ(v.x, 1);
    EXPECT_EQ(v.y, 7);
    EXPECT_FLOAT_EQ(v.z, -1);
}

TEST(TransformTest, Rounding) {
    struct Case {
        float in, off, down, up;
    };
    // Halves round towards positive infinity, so -2.5 gives -2 where std::round would give -3.
    const Case cases[] = {{-0.5f, 0, -1, -0.0f}, {2.5f, 3, 2, 3}, {-2.5f, -2, -3, -2}, {1.2f, 1, 1, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(CXTransform::RoundOff(c.in), c.off) << c.in;
        EXPECT_EQ(CXTransform::RoundDown(c.in), c.down) << c.in;
        EXPECT_EQ(CXTransform::RoundUp(c.in), c.up) << c.in;
    }
}

TEST(TransformTest, EpsilonInSinglePrecision) {
    struct Case {
        float in, out;
    };
    // Only values within a few float steps of a whole number snap to it: 2.9999995 does, 2.99999
    // does not.
    const Case snaps[] = {{2.9999995f, 3}, {2.99999f, 2.99999f}, {-4.0000004f, -4}, {0.5f, 0.5f}};
    for (const Case& c : snaps) {
        float x = c.in;
        CXTransform::SetEpsilon(x);
        EXPECT_EQ(x, c.out) << c.in;
    }
    // In single precision 1.0001f - 1 is about 0.00010002, just over the 0.0001 limit.
    EXPECT_FALSE(CXTransform::IsEpsilonCompare(1, 1.0001f));
    EXPECT_TRUE(CXTransform::IsEpsilonCompare(1, 1.00009f));
    EXPECT_TRUE(CXTransform::IsEpsilonCompare(-3, -3));
    EXPECT_FALSE(CXTransform::IsEpsilonCompare(std::nanf(""), 0));
}

TEST(TransformTest, FloorsAndLimits) {
    float f = -1;
    CXTransform::SetZeroCount(f, 0.0f);
    EXPECT_EQ(f, 0);
    int i = 3;
    CXTransform::SetZeroCount(i, 5);
    EXPECT_EQ(i, 5);
    // Five thousand million does not fit in 32 bits, so an overload that narrowed the value would
    // fail here.
    int64_t big = -5000000000LL;
    CXTransform::SetZeroCount(big, 0);
    EXPECT_EQ(big, 0);
    big = 5000000000LL;
    CXTransform::SetZeroCount(big, 0);
    EXPECT_EQ(big, 5000000000LL);
    big = -10;
    CXTransform::SetZeroCount(big, -3);
    EXPECT_EQ(big, -3);

    struct Case {
        int in, min, max, out;
    };
    // The upper bound is exclusive: 62 in the range 0 to 62 becomes 61, while the lower bound
    // itself is allowed.
    const Case cases[] = {{62, 0, 62, 61}, {-3, 0, 62, 0},       {61, 0, 62, 61},
                          {0, 0, 62, 0},   {749, 750, 752, 750}, {752, 750, 752, 751}};
    for (const Case& c : cases) {
        int v = c.in;
        CXTransform::GetLimitedParams(v, c.min, c.max);
        EXPECT_EQ(v, c.out) << c.in;
    }
}
