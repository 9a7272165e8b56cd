/*
 * Keeps press state for a fixed set of on-screen buttons. A press sets the held and pressed words
 * and stores the touch point, the follow step moves that point or turns the hold into a release,
 * and the query reads one word back. The frame step must run after the readers, because it wipes
 * the pressed and released words.
 */
#include "ui/battle/CXGameUIJoyPad.h"

#include "shell/CXMouse.h"

#include <cmath>

void CXGameUIJoyPad::OnResetButtons() {
    *this = CXGameUIJoyPad();
}

void CXGameUIJoyPad::OnCheckFrame() {
    for (XAux& r : m_XRecords) {
        int32_t& timer = r.iWord[5];
        if (timer == 0) continue;
        // A timer started at 1 reads 10 on the tenth call, which zeroes the five data words; 0
        // means idle.
        if (timer++ >= 10)
            for (int k = 0; k < 5; ++k)
                r.iWord[k] = 0;
    }
    for (XButton& b : m_XButtons)
        b.bPressed = b.bReleased = 0;
}

int CXGameUIJoyPad::IsButtonEnviron(int mode, int button, int query) const {
    if (button < 0 || button >= c_iButtons) return 0;
    // Direction 5 lets buttons 0 and 6 through, direction 8 buttons 1 and 9; other modes skip this
    // gate.
    if (mode == 0) {
        const int d = m_iDirection;
        if (button == 0 && !(d == 0 || d == 5 || d == 10)) return 0;
        if (button == 1 && !(d == 1 || d == 7 || d == 8)) return 0;
        if (button == 6 && !(d >= 5 && d <= 7)) return 0;
        if (button == 9 && !(d >= 8 && d <= 10)) return 0;
    }
    const XButton& b = m_XButtons[button];
    switch (query) {
    case 0: return b.bHeld;
    case 1: return b.bReleased;
    case 2: return b.bPressed;
    default: return 0;
    }
}

void CXGameUIJoyPad::OnPressButton(int i, const XTouchControl& t) {
    if (i < 0 || i >= c_iButtons) return;
    XButton& b = m_XButtons[i];
    b.fTouchX = t.x;
    b.fTouchY = t.y;
    b.bPressed = 1;
    b.bHeld = 1;
    if (i <= 1) {
        XButton& o = m_XButtons[1 - i];
        o.bHeld = 0;
        o.fTouchX = o.fTouchY = 0;
    }
}

void CXGameUIJoyPad::OnFollowButton(int i, const CXMouse& mouse) {
    if (i < 0 || i >= c_iButtons) return;
    XButton& b = m_XButtons[i];
    // Both loops measure from the point stored on entry, even after a move has updated it.
    const float x = b.fTouchX, y = b.fTouchY;
    auto near = [&](const XTouchControl& t) { return std::hypot(t.x - x, t.y - y) <= 300; };
    for (const XTouchControl& t : mouse.GetMoved())
        if (near(t)) {
            b.fTouchX = t.x;
            b.fTouchY = t.y;
        }
    for (const XTouchControl& t : mouse.GetEnded())
        if (near(t)) {
            b.bReleased = 1;
            b.bHeld = 0;
            b.fTouchX = b.fTouchY = 0;
        }
}
