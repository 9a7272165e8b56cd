/*
 * Checks the perspective arithmetic of CXGeometry: projection about an axis point, its inverse,
 * and rotation about a pivot. The axis and pivot are static values, so the fixture calls ResetAll
 * and then Reset before each test, which gives the axis (568, -60) at depth 400. Tests that need
 * another axis or pivot set it themselves.
 */
#include "render/CXGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

class GeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        CXGeometry::ResetAll();
        CXGeometry::Reset();
    }
    void TearDown() override { CXGeometry::ResetAll(); }
};

} // namespace

TEST_F(GeometryTest, ResetTakesTheModeDepth) {
    CXGeometry::ResetAll();
    // ResetAll leaves the depth at 0 until Reset takes it from m_fWorldProjectionZ, so the mode's
    // depth has to be set between the two calls.
    EXPECT_EQ(CXGeometry::PROJ_AXIS_Z, 0);
    CXGeometry::m_fWorldProjectionZ = 340;
    CXGeometry::Reset();
    EXPECT_EQ(CXGeometry::PROJ_AXIS_X, 568);
    EXPECT_EQ(CXGeometry::PROJ_AXIS_Y, -60);
    EXPECT_EQ(CXGeometry::PROJ_AXIS_Z, 340);
    EXPECT_EQ(CXGeometry::m_fLocalRotate_AxisZ, 340);
    EXPECT_EQ(CXGeometry::m_fLocalRotate_AxisX, 0);
    EXPECT_EQ(CXGeometry::GetGameModeProjZ(), 340);
    EXPECT_EQ(CXGeometry::GetGameModeProjY(), 250);
}

TEST_F(GeometryTest, Projection) {
    struct Case {
        bool isX;
        float in, z, out;
    };
    // Distance from the axis is scaled by 400 / z: x 768 at depth 800 gives 568 + 200 * 0.5 = 668.
    // Depths of 0, below 0 and NaN count as 1, so x 569 gives 568 + 1 * 400 = 968.
    const Case cases[] = {
        {true, 768, 800, 668},           {false, 540, 800, 240}, {true, 569, 0, 968},   {true, 569, -20, 968},
        {true, 569, std::nanf(""), 968}, {true, 568, 200, 568},  {true, 668, 200, 768},
    };
    for (const Case& c : cases) {
        const float out = c.isX ? CXGeometry::PROJ_X(c.in, c.z) : CXGeometry::PROJ_Y(c.in, c.z);
        EXPECT_FLOAT_EQ(out, c.out) << c.in << " at " << c.z;
    }
    // At the axis depth the input comes back whatever the axis is.
    CXGeometry::SetProj(12345, 7, 400);
    // Compared exactly, because (700.3 - 12345) + 12345 in float would lose low digits of the
    // input.
    EXPECT_EQ(CXGeometry::PROJ_X(700.3f, 400), 700.3f);
    EXPECT_EQ(CXGeometry::PROJ_Y(-1.1f, 400), -1.1f);
}

TEST_F(GeometryTest, UnprojectionUndoesProjection) {
    for (float z : {100.0f, 399.0f, 800.0f, 1234.5f}) {
        EXPECT_NEAR(CXGeometry::UNPROJ_X(CXGeometry::PROJ_X(900, z), z), 900, 1e-3) << z;
        EXPECT_NEAR(CXGeometry::UNPROJ_Y(CXGeometry::PROJ_Y(-300, z), z), -300, 1e-3) << z;
    }
    // With an axis depth of 0 the projection puts points on the axis and has no inverse; the
    // result is 0 instead of a division by zero.
    CXGeometry::SetProj(568, -60, 0);
    EXPECT_EQ(CXGeometry::UNPROJ_X(900, 800), 0);
    EXPECT_EQ(CXGeometry::UNPROJ_Y(900, 800), 0);
}

TEST_F(GeometryTest, Rotation) {
    const float cx = 100, cy = 50, cz = 400;
    CXGeometry::SetRotationAxis(cx, cy, cz);
    float x = 123, y = -4, z = 390;
    CXGeometry::OnRotationf(x, y, z, 0, 0, 0);
    EXPECT_EQ(x, 123);
    EXPECT_EQ(y, -4);
    EXPECT_EQ(z, 390);

    const float quarter = std::numbers::pi_v<float> / 2;
    struct Case {
        float ax, ay, az;
        float in[3], out[3];
    };
    // In the last case the y turn takes +x to +z and the x turn then takes +z to +y. In the other
    // order the x turn would leave the point alone and it would end at cz + 10.
    const Case cases[] = {
        {0, 0, quarter, {cx + 10, cy, cz}, {cx, cy + 10, cz}},
        {0, quarter, 0, {cx + 10, cy, cz}, {cx, cy, cz + 10}},
        {quarter, 0, 0, {cx, cy + 10, cz}, {cx, cy, cz - 10}},
        // Y then X: the x turn sees the depth the y turn produced.
        {quarter, quarter, 0, {cx + 10, cy, cz}, {cx, cy + 10, cz}},
    };
    for (const Case& c : cases) {
        float p[3] = {c.in[0], c.in[1], c.in[2]};
        CXGeometry::OnRotationf(p[0], p[1], p[2], c.ax, c.ay, c.az);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(p[i], c.out[i], 1e-4) << c.ax << " " << c.ay << " " << c.az << " [" << i << "]";
    }
    EXPECT_NEAR(CXGeometry::MulSinf(3, quarter), 3, 1e-6);
    EXPECT_NEAR(CXGeometry::MulCosf(3, 0), 3, 1e-6);
}
