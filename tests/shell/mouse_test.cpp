#include "platform/Input.h"
#include "shell/CXMouse.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Reports a touch at a game point, as the engine would (y up).
void Touch(CXMouse& mouse, int phase, float x, float y) {
    mouse.Set(phase, {x, 640 - y}, {x, 640 - y});
}

// A press inside (10, 10, 100, 50) in one frame, a release at (x, y) in the next.
int PressThenRelease(CXMouse& mouse, CXButton& button, float x, float y, float radius) {
    const PVRTVec2 pos(10, 10), size(100, 50);
    Touch(mouse, 1, 20, 20);
    mouse.IsButton(&button, pos, size, 0, radius);
    mouse.Release();
    Touch(mouse, 4, x, y);
    const int result = mouse.IsButton(&button, pos, size, 0, radius);
    mouse.Release();
    return result;
}

} // namespace

TEST(MouseTest, StoresGameCoordinatesByPhase) {
    CXMouse mouse;
    mouse.Set(1, {10, 600}, {8, 610});
    mouse.Set(2, {11, 0}, {10, 600});
    mouse.Set(4, {12, 640}, {11, 0});
    mouse.Set(7, {13, 320}, {13, 320}); // an unknown phase goes to the began list
    ASSERT_EQ(mouse.GetBegan().size(), 2u);
    ASSERT_EQ(mouse.GetMoved().size(), 1u);
    ASSERT_EQ(mouse.GetEnded().size(), 1u);
    EXPECT_EQ(mouse.GetBegan()[0].y, 40);
    EXPECT_EQ(mouse.GetBegan()[0].prevY, 30);
    EXPECT_EQ(mouse.GetBegan()[0].x, 10);
    EXPECT_EQ(mouse.GetBegan()[1].iPhase, 7);
    EXPECT_EQ(mouse.GetMoved()[0].y, 640);
    EXPECT_EQ(mouse.GetEnded()[0].y, 0);
    mouse.Release();
    EXPECT_TRUE(mouse.GetBegan().empty() && mouse.GetMoved().empty() && mouse.GetEnded().empty());
}

TEST(MouseTest, RectangleEdges) {
    const PVRTVec2 pos(100, 200), size(50, 40);
    struct Case {
        float x, y;
        int result;
    };
    const Case cases[] = {
        {150, 220, 1},       {125, 240, 1},       {99, 220, 1},        {125, 199, 1}, {98.5f, 220, 5902},
        {125, 198.5f, 5902}, {150.5f, 220, 5902}, {125, 240.5f, 5902}, {125, 220, 1},
    };
    for (const Case& c : cases) {
        CXMouse mouse;
        Touch(mouse, 1, c.x, c.y);
        EXPECT_EQ(mouse.IsTouched(1, pos, size, nullptr), c.result) << c.x << "," << c.y;
    }
    CXMouse mouse;
    Touch(mouse, 1, 100, 200);
    EXPECT_EQ(mouse.IsTouched(1, pos, PVRTVec2(0, 40), nullptr), 5902);
    EXPECT_EQ(mouse.IsTouched(1, pos, PVRTVec2(50, 0), nullptr), 5902);
}

TEST(MouseTest, TouchedResultsAndOut) {
    const PVRTVec2 pos(0, 0), size(100, 100);
    CXMouse mouse;
    XTouchControl out{-1, -1, -1, -1, -1};
    // All lists empty: 0 and out untouched, also for the any-phase mask.
    EXPECT_EQ(mouse.IsTouched(16, pos, size, &out), 0);
    EXPECT_EQ(out.iPhase, -1);

    Touch(mouse, 2, 300, 300);
    Touch(mouse, 2, 400, 400);
    EXPECT_EQ(mouse.IsTouched(16, pos, size, &out), 5902);
    EXPECT_EQ(out.x, 400); // the last record of the phase
    EXPECT_EQ(mouse.IsTouched(1, pos, size, &out), 0);
    Touch(mouse, 2, 50, 50);
    Touch(mouse, 2, 60, 60);
    EXPECT_EQ(mouse.IsTouched(16, pos, size, &out), 1);
    EXPECT_EQ(out.x, 50); // the first hit

    // A began record outside the three phases is never tested.
    CXMouse odd;
    Touch(odd, 3, 50, 50);
    EXPECT_EQ(odd.IsTouched(1, pos, size, nullptr), 0);
    EXPECT_EQ(odd.IsTouched(16, pos, size, nullptr), 0);
    // Mask bits select phases within the chosen list.
    Touch(odd, 1, 50, 50);
    EXPECT_EQ(odd.IsTouched(1 | 4, pos, size, nullptr), 1);
    EXPECT_EQ(odd.IsTouched(8, pos, size, nullptr), 0);
}

TEST(MouseTest, TouchedExUsesStrictRadius) {
    CXMouse mouse;
    Touch(mouse, 4, 110, 0);
    EXPECT_EQ(mouse.IsTouchedEx(4, {100, 0}, 10, nullptr), 5902);
    EXPECT_EQ(mouse.IsTouchedEx(4, {100, 0}, 10.5f, nullptr), 1);
    // 16 is not special here: it reads the began list.
    EXPECT_EQ(mouse.IsTouchedEx(16, {100, 0}, 50, nullptr), 0);
}

TEST(MouseTest, ButtonReleaseRadius) {
    struct Case {
        float radius, releaseX;
        int result, pressed, lock;
    };
    const Case cases[] = {
        {0, 20 + 99, 1, 0, 1},   // within 100 of the press point: click
        {0, 20 + 100, 0, 0, 1},  // 100 away: cancel
        {-1, 20 + 150, 0, 1, 0}, // no cancel: still pressed
        {30, 20 + 29, 1, 0, 1},  {30, 20 + 31, 0, 0, 1},
    };
    for (const Case& c : cases) {
        CXMouse mouse;
        CXButton button;
        button.m_iExtra = 9;
        EXPECT_EQ(PressThenRelease(mouse, button, c.releaseX, 20, c.radius), c.result) << c.radius << " " << c.releaseX;
        EXPECT_EQ(button.m_iClicked, c.result);
        EXPECT_EQ(button.m_iPressed, c.pressed);
        EXPECT_EQ(button.m_iLock, c.lock);
        EXPECT_EQ(button.m_iTouched, 1);
        EXPECT_EQ(button.m_iExtra, c.lock ? 0 : 9);
        EXPECT_EQ(button.m_fPressX, 20);
    }
}

TEST(MouseTest, HeldButtonClicksOnLaterNearRelease) {
    CXMouse mouse;
    CXButton button;
    EXPECT_EQ(PressThenRelease(mouse, button, 500, 500, -1), 0);
    Touch(mouse, 4, 25, 25);
    EXPECT_EQ(mouse.IsButton(&button, {10, 10}, {100, 50}, 0, -1), 1);
}

TEST(MouseTest, OneClickPerPress) {
    CXMouse mouse;
    CXButton button;
    const PVRTVec2 pos(10, 10), size(100, 50);
    Touch(mouse, 1, 20, 20);
    Touch(mouse, 4, 21, 21);
    EXPECT_EQ(mouse.IsButton(&button, pos, size), 1); // press and release in one frame
    mouse.Release();
    Touch(mouse, 1, 20, 20);
    Touch(mouse, 4, 21, 21);
    EXPECT_EQ(mouse.IsButton(&button, pos, size), 0); // only the lock reset
    EXPECT_EQ(button.m_iClicked, 0);
    EXPECT_EQ(button.m_iTouched, 0);
    EXPECT_EQ(button.m_iLock, 0);
    EXPECT_EQ(button.m_fPressX, 0);
    EXPECT_EQ(mouse.IsButton(&button, pos, size), 1); // a fresh press in a later call
    EXPECT_EQ(mouse.IsButton(nullptr, pos, size), 0);
    EXPECT_EQ(mouse.IsButtonA(nullptr, pos, size), 0);
}

TEST(MouseTest, ButtonEx) {
    CXMouse mouse;
    CXButton button;
    Touch(mouse, 1, 100, 100);
    EXPECT_EQ(mouse.IsButtonEx(&button, {105, 100}, 10), 0);
    EXPECT_EQ(button.m_iPressed, 1);
    mouse.Release();
    Touch(mouse, 4, 199, 100);
    EXPECT_EQ(mouse.IsButtonEx(&button, {105, 100}, 10), 1);
    EXPECT_EQ(button.m_iPressed, 0);
    EXPECT_EQ(button.m_fPressX, 0);
    EXPECT_EQ(button.m_iLock, 0);
    EXPECT_EQ(button.m_iClicked, 0);
    mouse.Release();

    // A far release ends the press without a click.
    Touch(mouse, 1, 100, 100);
    Touch(mouse, 4, 300, 100);
    EXPECT_EQ(mouse.IsButtonEx(&button, {100, 100}, 10), 0);
    EXPECT_EQ(button.m_iPressed, 0);
    EXPECT_EQ(mouse.IsButtonEx(nullptr, {100, 100}, 10), 0);
}
