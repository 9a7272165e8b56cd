// The on-screen pad of a directly controlled hero: two direction halves and three round buttons.
#include "battle/core/CXPlayer.h"

#include "battle/objects/CXCreateObj.h"
#include "constants/LayoutConstants.h"
#include "shell/CXMouse.h"
#include "shell/CXSystems.h"
#include "ui/battle/CXGameUIJoyPad.h"
#include "ui/battle/CXGameUIScene.h"

namespace {

// The direction halves: 190 x 280 each, their centres 140 apart about the first layout point.
constexpr float c_fHalfW = 190, c_fHalfH = 280, c_fHalfGap = 140;
// Radii of the round buttons at layout points 1..3 (pad buttons 2..4).
constexpr float c_fButtonRadius[3] = {46, 34, 34};

} // namespace

void CXPlayer::OnMoveControlButtons() {
    CXGameUIScene* scene = CXCreateObj::GetScene();
    const CXMouse* mouse = CXSystems::GetMouse();
    if (!scene || !mouse) return;
    CXGameUIJoyPad& pad = scene->m_XGameUIJoyPad;
    const PVRTVec3& c = c_vControlButtonPos[0];
    for (int i = 0; i < 5; ++i) {
        if (pad.m_XButtons[i].bHeld) {
            pad.OnFollowButton(i, *mouse);
            continue;
        }
        XTouchControl t{};
        int hit = 0;
        if (i <= 1) {
            const float cx = c.x + (i == 0 ? -0.5f : 0.5f) * c_fHalfGap;
            hit = mouse->IsTouched(TOUCH_PHASE_BEGAN, PVRTVec2(cx - c_fHalfW / 2, c.y - c_fHalfH / 2),
                                   PVRTVec2(c_fHalfW, c_fHalfH), &t);
        } else {
            const PVRTVec3& p = c_vControlButtonPos[i - 1];
            hit = mouse->IsTouchedEx(TOUCH_PHASE_BEGAN, PVRTVec2(p.x, p.y), c_fButtonRadius[i - 2], &t);
        }
        if (hit == 1) pad.OnPressButton(i, t);
    }
}
