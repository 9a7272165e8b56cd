/*
 * Turns the touch phases over the list area into a per-frame velocity, adds it to the offset and
 * clamps the result. A press stops the motion, a drag sets the velocity, and a release decides
 * whether it coasts.
 */
#include "ui/lobby/dormant/XListScroll.h"

#include "shell/CXMouse.h"
#include "shell/CXSystems.h"

#include <cmath>

namespace {

constexpr float c_fDragFactor = 1.65f, c_fDeadZone = 5.0f, c_fDecel = 1.5f;

} // namespace

void XListScroll::OnMove(PVRTVec4 area, float rowHeight, int items) {
    const CXMouse* mouse = CXSystems::ms_pSingleton ? CXSystems::GetMouse() : nullptr;
    const PVRTVec2 at(area.x, area.y), size(area.z, area.w);
    const auto touched = [&](int phase, XTouchControl* out) { return mouse && mouse->IsTouched(phase, at, size, out) == 1; };
    if (touched(1, nullptr)) {
        fVelocity = 0;
        fCoasting = 0;
    }
    XTouchControl moved;
    if (touched(2, &moved)) {
        fVelocity = (moved.y - moved.prevY) * c_fDragFactor;
        if (std::fabs(fVelocity) > c_fDeadZone) {
            fCoasting = 0;
            fHold = 1;
            fOffset += fVelocity;
        }
    }
    bool coast = fCoasting != 0;
    if (touched(4, nullptr)) {
        fCoasting = 1;
        coast = true;
        // A release at velocity 4 stops at once; at 6 the list coasts.
        if (std::fabs(fVelocity) < c_fDeadZone) {
            fVelocity = 0;
            fCoasting = 0;
            coast = false;
        }
    }
    if (coast) {
        if (fVelocity > 0)
            fVelocity -= c_fDecel;
        else if (fVelocity < 0)
            fVelocity += c_fDecel;
        // Ends the coast instead of swinging around zero: 2 becomes 0.5, which is below the step
        // and is set to 0.
        if (std::fabs(fVelocity) < c_fDecel) fVelocity = 0;
        fOffset += fVelocity;
    } else if (fHold != 0) {
        fHold += 1;
        if (fHold > 3) fHold = fVelocity = fCoasting = 0;
    }
    // The lower bound last: an empty list ends there even above the upper bound.
    const float top = area.y + rowHeight / 2;
    if (fOffset > top) fOffset = top;
    // With 5 rows of 100 the lowest offset is 50 - 400 = -350.
    const float bottom = rowHeight / 2 + (1 - items) * rowHeight;
    if (fOffset < bottom) fOffset = bottom;
}
