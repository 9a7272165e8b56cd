// The on-screen button pad's records, read by the driven vehicle.
#pragma once

#include <cstdint>

class CXGameUIJoyPad {
public:
    static constexpr int c_iButtons = 17;
    struct XButton {
        int32_t iWord0 = 0;
        int32_t bHeld = 0;
        int32_t bPressed = 0;
        int32_t bReleased = 0;
        int32_t iWord4 = 0, iWord5 = 0, iWord6 = 0;
        float fTouchX = 0, fTouchY = 0;
    };
    struct XAux {
        int32_t iWord[6] = {};
    };
    static_assert(sizeof(XButton) == 9 * 4);

    // Clears every button's pressed and held state.
    void OnResetButtons() {
        for (XButton& b : m_XButtons) {
            b.bHeld = 0;
            b.bPressed = 0;
        }
    }

    XButton m_XButtons[c_iButtons];
    XAux m_XRecords[2];
    XAux m_XAux[5];
};
