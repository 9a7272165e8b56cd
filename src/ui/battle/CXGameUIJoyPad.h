// The second button pad: press records the driven vehicle reads, aged and cleared by the battle UI root.
#pragma once

#include <cstdint>

class CXMouse;
struct XTouchControl;

class CXGameUIJoyPad {
public:
    static constexpr int c_iButtons = 17;
    struct XButton {
        int32_t iWord0 = 0;
        int32_t bHeld = 0;
        int32_t bPressed = 0;  // word 2: one frame
        int32_t bReleased = 0; // word 3: one frame
        int32_t iWord4 = 0, iWord5 = 0, iWord6 = 0;
        float fTouchX = 0, fTouchY = 0;
    };
    // Five data words and a frame counter.
    struct XAux {
        int32_t iWord[6] = {};
    };
    static_assert(sizeof(XButton) == 9 * 4);

    virtual ~CXGameUIJoyPad() = default;

    // Every word of the pad to 0.
    void OnResetButtons();
    // The root's end-of-frame step: the two timed records age (cleared from their tenth frame) and the
    // one-frame words of the press records clear.
    void OnCheckFrame();
    // Held (query 0), released (2) or pressed (1) state of a button; in mode 0 some buttons answer only
    // for certain directions. Nothing calls it.
    int IsButtonEnviron(int mode, int button, int query) const;

    // Touch steps shared by the pads' drivers. A touch begun on button i holds it and stores its point;
    // buttons 0 and 1 (the two direction halves) take each other's hold away.
    void OnPressButton(int i, const XTouchControl& t);
    // A held button follows a moved touch within 300 points of its point; an ended touch that near
    // releases it (one-frame release word) and clears the point.
    void OnFollowButton(int i, const CXMouse& mouse);

    XButton m_XButtons[c_iButtons];
    XAux m_XRecords[2];
    int32_t m_iDirection = 0;
    int32_t m_bPad = 0;
    XAux m_XAux[5];
};
