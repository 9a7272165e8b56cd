// Press-and-release state of one on-screen button, kept by the screen that owns the button.
#pragma once

#include <cstdint>

struct CXButton {
    int32_t m_iClicked = 0; // 1 after a completed click; the caller reads it
    int32_t m_iPressed = 0; // between a press inside and its release or cancel
    int32_t m_iTouched = 0; // set with pressed; cleared only by the lock reset
    int32_t m_iReserved01 = 0;
    int32_t m_iReserved02 = 0;
    int32_t m_iLock = 0;  // after a click or cancel: the next test only clears the record
    int32_t m_iExtra = 0; // cleared at a click or a cancel
    float m_fPressX = 0;  // game coordinates of the pressing touch
    float m_fPressY = 0;
};
static_assert(sizeof(CXButton) == 36, "nine 32-bit fields");
