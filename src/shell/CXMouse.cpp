// Touch store and hit tests.
#include "shell/CXMouse.h"

#include "platform/Input.h"
#include "render/CXSurface.h"

#include <cmath>

namespace {

// Largest drift between press and release, in game units, when the caller gives no positive
// radius; IsButtonEx uses it in every case.
constexpr float kDefaultReleaseRadius = 100;

// The touch is a 1 x 1 square at its position, overlapping the rectangle with closed edges.
bool IsRectHit(const XTouchControl& t, const PVRTVec2& pos, const PVRTVec2& size) {
    // An area without width or height is never hit; the closed edges below would otherwise still
    // accept touches on it.
    if (size.x == 0 || size.y == 0) return false;
    // With pos.x 100 and size.x 50, t.x hits from 99 to 150, both included.
    return pos.x - 1 <= t.x && t.x <= pos.x + size.x && pos.y - 1 <= t.y && t.y <= pos.y + size.y;
}

bool IsCircleHit(float x, float y, const PVRTVec2& centre, float radius) {
    return Distance(PVRTVec2(x, y), centre) < radius;
}

// Set files unknown phase values under began; this check keeps such records from matching a mask.
bool IsPhaseInMask(int phase, int mask) {
    return (phase == TOUCH_PHASE_BEGAN || phase == TOUCH_PHASE_MOVED || phase == TOUCH_PHASE_ENDED) &&
           (phase & mask) != 0;
}

// Takes the first hit in arrival order. A miss returns 5902, which is not zero, so callers have to
// compare with 1 to detect a hit.
template <typename Hit> int FirstHit(const std::vector<XTouchControl>& list, int mask, XTouchControl* out, Hit hit) {
    int result = 0;
    for (const XTouchControl& t : list) {
        if (!IsPhaseInMask(t.iPhase, mask)) continue;
        if (out) *out = t;
        if (hit(t)) return 1;
        result = _BUTTON_STATE_OUTOFRANGE_;
    }
    return result;
}

void EndPress(CXButton& b) {
    b.m_iPressed = 0;
    b.m_iExtra = 0;
}

} // namespace

void CXMouse::Set(int phase, const PVRTVec2& position, const PVRTVec2& previous) {
    PVRTVec2 pos = position, prev = previous;
    CXSurface::OnLandScape(pos);
    CXSurface::OnLandScape(prev);
    XTouchControl record{pos.x, pos.y, prev.x, prev.y, phase};
    if (phase == TOUCH_PHASE_MOVED)
        m_listMoved.push_back(record);
    else if (phase == TOUCH_PHASE_ENDED)
        m_listEnded.push_back(record);
    else
        m_listBegan.push_back(record);
}

void CXMouse::Release() {
    m_listBegan.clear();
    m_listMoved.clear();
    m_listEnded.clear();
}

// A mask should name a single phase: 3 searches the began list alone, and 6 also lands there,
// where no record matches it.
const std::vector<XTouchControl>& CXMouse::ListFor(int mask) const {
    if (mask == TOUCH_PHASE_MOVED) return m_listMoved;
    if (mask == TOUCH_PHASE_ENDED) return m_listEnded;
    return m_listBegan;
}

int CXMouse::IsTouched(int mask, const PVRTVec2& pos, const PVRTVec2& size, XTouchControl* out) const {
    // Settles on one list, so an ended touch is not tested in a frame that also has a began one.
    if (mask == TOUCH_PHASE_ANY) {
        if (!m_listBegan.empty())
            mask = TOUCH_PHASE_BEGAN;
        else if (!m_listMoved.empty())
            mask = TOUCH_PHASE_MOVED;
        else if (!m_listEnded.empty())
            mask = TOUCH_PHASE_ENDED;
        else
            return 0;
    }
    return FirstHit(ListFor(mask), mask, out, [&](const XTouchControl& t) { return IsRectHit(t, pos, size); });
}

int CXMouse::IsTouchedEx(int mask, const PVRTVec2& centre, float radius, XTouchControl* out) const {
    return FirstHit(ListFor(mask), mask, out,
                    [&](const XTouchControl& t) { return IsCircleHit(t.x, t.y, centre, radius); });
}

// The press lives in the button between frames, while the touch lists last one frame. Began
// touches are read before ended ones, so a tap that starts and ends within one frame clicks in a
// single call.
int CXMouse::IsButton(CXButton* button, const PVRTVec2& pos, const PVRTVec2& size, int, float radius) const {
    if (!button) return 0;
    CXButton& b = *button;
    const float release = radius > 0 ? radius : kDefaultReleaseRadius;
    const bool cancel = radius >= 0;

    // A click or a cancel in an earlier call set the lock. This call puts the button back to its
    // defaults, keeps just m_iExtra, and ignores the frame's touches.
    if (b.m_iLock) {
        const int extra = b.m_iExtra;
        b = CXButton{};
        b.m_iExtra = extra;
        return 0;
    }
    for (const XTouchControl& t : m_listBegan) {
        if (t.iPhase == TOUCH_PHASE_BEGAN && IsRectHit(t, pos, size)) {
            b.m_iTouched = 1;
            b.m_iClicked = 0;
            b.m_iPressed = 1;
            b.m_fPressX = t.x;
            b.m_fPressY = t.y;
            break;
        }
    }
    if (!b.m_iPressed || m_listEnded.empty()) return 0;

    int result = 0;
    for (const XTouchControl& t : m_listEnded) {
        if (t.iPhase != TOUCH_PHASE_ENDED) continue;
        // The release is measured from the press point, not from the rectangle. Pressed at (200,
        // 300) with radius 100, a release at (250, 350) is about 71 away and clicks; one at (260,
        // 380) is exactly 100 away and misses.
        if (IsCircleHit(t.x, t.y, PVRTVec2(b.m_fPressX, b.m_fPressY), release)) {
            b.m_iClicked = 1;
            EndPress(b);
            b.m_iLock = 1;
            return 1;
        }
        result = _BUTTON_STATE_OUTOFRANGE_;
    }
    // When the ended touches were all too far off, the press is given up and locked. With a
    // negative radius it stays, and a later release near the press point can still click.
    if (result == _BUTTON_STATE_OUTOFRANGE_ && cancel) {
        EndPress(b);
        b.m_iLock = 1;
    }
    return 0;
}

int CXMouse::IsButtonA(CXButton* button, const PVRTVec2& pos, const PVRTVec2& size) const {
    return IsButton(button, pos, size, 0, 0);
}

// The given radius applies to the press alone. Unlike IsButton it sets no lock and leaves
// m_iClicked untouched, so the return value is the one sign of a click; a far release drops the
// press.
int CXMouse::IsButtonEx(CXButton* button, const PVRTVec2& centre, float radius) const {
    if (!button) return 0;
    CXButton& b = *button;
    for (const XTouchControl& t : m_listBegan) {
        if (t.iPhase == TOUCH_PHASE_BEGAN && IsCircleHit(t.x, t.y, centre, radius)) {
            b.m_fPressX = t.x;
            b.m_fPressY = t.y;
            b.m_iPressed = 1;
            b.m_iTouched = 1;
            break;
        }
    }
    if (!b.m_iPressed || m_listEnded.empty()) return 0;

    bool anyEnded = false;
    for (const XTouchControl& t : m_listEnded) {
        if (t.iPhase != TOUCH_PHASE_ENDED) continue;
        anyEnded = true;
        if (IsCircleHit(t.x, t.y, PVRTVec2(b.m_fPressX, b.m_fPressY), kDefaultReleaseRadius)) {
            EndPress(b);
            b.m_fPressX = b.m_fPressY = 0;
            return 1;
        }
    }
    if (anyEnded) {
        EndPress(b);
        b.m_fPressX = b.m_fPressY = 0;
    }
    return 0;
}
