#include "ui/battle/CXGameUIJoyPad.h"

void CXGameUIJoyPad::OnResetButtons() {
    *this = CXGameUIJoyPad();
}

void CXGameUIJoyPad::OnCheckFrame() {
    for (XAux& r : m_XRecords) {
        int32_t& timer = r.iWord[5];
        if (timer == 0) continue;
        if (timer++ >= 10)
            for (int k = 0; k < 5; ++k)
                r.iWord[k] = 0;
    }
    for (XButton& b : m_XButtons)
        b.bPressed = b.bReleased = 0;
}

int CXGameUIJoyPad::IsButtonEnviron(int mode, int button, int query) const {
    if (button < 0 || button >= c_iButtons) return 0;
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
