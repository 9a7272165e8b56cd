// Contact tests: rectangles, oriented rectangles, distances.
#include "battle/core/CXCollide.h"
#include "battle/core/CXObj.h"

#include <gtest/gtest.h>

// Pins the edge rules of the contact tests with tables of inputs and expected answers. The
// rectangle tables run each pair both ways round, so a result that depends on argument order
// fails. Plain rectangles count a shared edge or corner as contact, while oriented ones count
// touching as apart; a zero size never hits in either. The later tests cover boxes attached to
// objects, then distances.
TEST(CollideTest, RectanglesOverlapWithClosedEdgesAndNeverWithZeroSizes) {
    struct Case {
        // Held as x, y, width, height: {0, -5, 10, 4.99} ends at y = -0.01, just short of the
        // other box's edge at 0.
        PVRTVec4 a, b;
        int hit;
    } cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, 1},      {{0, 0, 10, 10}, {10, 0, 10, 10}, 1}, // shared edge
        {{0, 0, 10, 10}, {10, 10, 5, 5}, 1},                                            // shared corner
        {{0, 0, 10, 10}, {10.01f, 0, 10, 10}, 0}, {{0, 0, 10, 10}, {0, -5, 10, 4.99f}, 0},
        {{0, 0, 0, 10}, {0, 0, 10, 10}, 0},    // zero width
        {{0, 0, 10, 10}, {2, 2, 5, 0}, 0},     // zero height, even inside
        {{0, 0, 10, 10}, {-5, -5, 30, 30}, 1}, // containment
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CXCollide::IsRect2D(c.a, c.b), c.hit) << c.b.x << "," << c.b.y;
        EXPECT_EQ(CXCollide::IsRect2D(c.b, c.a), c.hit);
    }
}

TEST(CollideTest, OrientedRectanglesSeparateOnTouchAndOverlapWhenTurned) {
    // x and y are the centre and the angle is in degrees. A 10 x 10 box turned by 45 has a half
    // diagonal of 7.07, so from x = 12 its corner reaches 4.93, inside the other's edge at 5.
    auto obb = [](float x, float y, float w, float h, float angle) {
        XRectOBB r;
        r.fX = x, r.fY = y, r.fWidth = w, r.fHeight = h, r.fAngle = angle;
        return r;
    };
    struct Case {
        XRectOBB a, b;
        int hit;
    } cases[] = {
        {obb(0, 0, 10, 10, 0), obb(10, 0, 10, 10, 0), 0}, // touching is apart
        {obb(0, 0, 10, 10, 0), obb(9.9f, 0, 10, 10, 0), 1},
        {obb(0, 0, 10, 10, 0), obb(12, 0, 10, 10, 45), 1}, // the turned corner reaches across
        {obb(0, 0, 10, 10, 0), obb(12.1f, 0, 10, 10, 0), 0},
        {obb(0, 0, 0, 10, 0), obb(0, 0, 10, 10, 0), 0}, // zero width
        {obb(0, 0, 40, 2, 90), obb(0, 15, 4, 4, 0), 1}, // a bar turned upright
        {obb(0, 0, 40, 2, 0), obb(0, 15, 4, 4, 0), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CXCollide::IsRect2D(&c.a, &c.b), c.hit) << c.b.fX << " angle " << c.b.fAngle;
        EXPECT_EQ(CXCollide::IsRect2D(&c.b, &c.a), c.hit);
    }
}

TEST(CollideTest, ObjectBoxesTurnByRotationMirroredWhenFacingLeft) {
    CXObj a, b;
    // A long thin box: flat it misses a box above its end; turned 30 degrees (150 facing left) it reaches.
    a.m_vRotate.z = -30;
    // Here x and y are a corner. Turned about its centre (50, 2), the long box has its far end
    // near (93, -23), inside b's 84..94 by -26..-16.
    EXPECT_EQ(CXCollide::IsRectOBB(&a, 0, 0, 100, 4, &b, 84, -26, 10, 10), 1);
    a.m_vRotate.z = 0;
    EXPECT_EQ(CXCollide::IsRectOBB(&a, 0, 0, 100, 4, &b, 84, -26, 10, 10), 0);
    // Facing left changes the angle but not the offset: the box still covers the same side, since
    // it hits the same b.
    a.m_XRenderDESC.bFlip = 1;
    a.m_vRotate.z = 30; // 180 - 30 = 150: the same line as -30
    EXPECT_EQ(CXCollide::IsRectOBB(&a, 0, 0, 100, 4, &b, 84, -26, 10, 10), 1);
}

TEST(CollideTest, DistancesAndRings) {
    const PVRTVec3 o(0, 0, 0), p(30, 40, 999);
    // 30 and 40 make a distance of exactly 50, and the limit itself is outside.
    EXPECT_EQ(CXCollide::IsLength2D(PVRTVec2(0, 0), PVRTVec2(30, 40), 50), 0);
    EXPECT_EQ(CXCollide::IsLength2D(PVRTVec2(0, 0), PVRTVec2(30, 40), 50.01f), 1);
    EXPECT_EQ(CXCollide::IsLength3D(o, PVRTVec3(0, 0, 10), 10.5f), 1);
    // The minimum is inclusive and the maximum exclusive, so at distance 50 the range 50..60 hits
    // and 10..50 does not. A maximum of 0 sets no upper limit, except that 0 for both never hits.
    struct Case {
        float mn, mx;
        int hit;
    } cases[] = {{0, 0, 0}, {100, 0, 0}, {50, 0, 1}, {40, 60, 1}, {50, 60, 1}, {10, 50, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CXCollide::IsDistance(o, p, c.mn, c.mx), c.hit) << c.mn << ".." << c.mx; // z is not used
    // Only the x gap of 30 counts here, with the same inclusive minimum.
    EXPECT_EQ(CXCollide::IsDistanceX(o, p, 30, 31), 1);
    EXPECT_EQ(CXCollide::IsDistanceX(o, p, 31, 0), 0);
}
