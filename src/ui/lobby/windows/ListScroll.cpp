/*
 * Turns one frame's touches into a new list offset. A touch beginning in the area stops the list,
 * a move drags it and a release lets it coast; then the coast slows, and the offset is clamped and
 * sprung back. The state lives in the caller's XListScroll between calls, so the function runs
 * once a frame.
 */
#include "ui/lobby/windows/ListScroll.h"

#include "shell/CXMouse.h"

#include <algorithm>
#include <cmath>

namespace list_scroll {

void Scroll(CXGameUIScene::XListScroll& s, const CXMouse& mouse, int rows, const XListScrollRule& rule) {
    const PVRTVec4& a = rule.vArea;
    auto inArea = [&](const XTouchControl& t) { return t.x >= a.x && t.x < a.x + a.z && t.y >= a.y && t.y < a.y + a.w; };
    s.bTouch = 0;
    for (const XTouchControl& t : mouse.GetBegan())
        if (inArea(t)) {
            s.bTouch = 1;
            s.fSpeed = s.fCoast = s.fDrag = 0;
        }
    for (const XTouchControl& t : mouse.GetMoved())
        if (inArea(t)) {
            s.bTouch = 1;
            s.fSpeed = rule.fDragFactor * (t.y - t.prevY);
            s.fMove = 1;
            if (rule.bMoveEndsCoast) s.fCoast = 0;
            if (std::fabs(s.fSpeed) > rule.fDeadZone) {
                s.fOffset += s.fSpeed;
                s.fDrag = 1;
            }
        }
    for (const XTouchControl& t : mouse.GetEnded())
        if (inArea(t)) {
            s.fCoast = 1;
            if (std::fabs(s.fSpeed) < rule.fDeadZone) s.fSpeed = s.fCoast = 0;
        }
    if (s.fCoast == 0) {
        // The count goes from 1 to 2 in the frame of the move itself, so after two more frames
        // without a move the speed is dropped and a later release does not coast.
        if (s.fMove != 0 && ++s.fMove > 3) s.fSpeed = s.fMove = s.fDrag = 0;
    } else {
        // Friction takes 1.5 a frame: a speed of 4 becomes 2.5, then 1, then 0.
        s.fSpeed = std::fabs(s.fSpeed) < 1.5f ? 0 : s.fSpeed - std::copysign(1.5f, s.fSpeed);
        s.fOffset += s.fSpeed;
    }
    // Held within the list, then sprung back to its ends once no finger is on it.
    const float n = static_cast<float>(rows);
    const float bottom = (1 - n) * rule.fRowStep + rule.fTop;
    // The clamp is wider than the resting range, which leaves room to pull past the ends. With 5
    // rows, a step of 102 and a top of 200, the offset may reach -306 to 200 but rests between
    // -208 and 0.
    s.fOffset = std::clamp(s.fOffset, (2 - n) * rule.fRowStep, rule.fTop);
    if (s.bTouch == 0) {
        if (s.fOffset > 0) {
            // The max stops the last step of 15 exactly at the end instead of past it.
            s.fOffset = std::max(s.fOffset - 15, 0.0f);
            s.fSpeed = 0;
        } else if (s.fOffset < bottom) {
            s.fOffset = std::min(s.fOffset + 15, bottom);
            s.fSpeed = 0;
        }
    }
}

} // namespace list_scroll
