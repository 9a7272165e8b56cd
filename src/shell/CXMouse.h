// The frame's touch points in game coordinates, in three phase lists, and the hit tests screens poll.
#pragma once

#include "render/PVRTVec.h"
#include "shell/CXButton.h"

#include <cstdint>
#include <vector>

// One touch event in game coordinates (y down).
struct XTouchControl {
    float x = 0, y = 0;
    float prevX = 0, prevY = 0;
    int32_t iPhase = 0; // 1 began, 2 moved, 4 ended (a cancelled touch is stored as 4)
};

// There were touches of the wanted phase but none inside the area.
inline constexpr int _BUTTON_STATE_OUTOFRANGE_ = 5902;

inline constexpr int TOUCH_PHASE_BEGAN = 1;
inline constexpr int TOUCH_PHASE_MOVED = 2;
inline constexpr int TOUCH_PHASE_ENDED = 4;
// IsTouched only: the first non-empty list of began, moved, ended.
inline constexpr int TOUCH_PHASE_ANY = 16;

class CXMouse {
public:
    CXMouse() = default;
    CXMouse(const CXMouse&) = delete;
    CXMouse& operator=(const CXMouse&) = delete;

    // Fed by the main game layer's touch listener (CXGamesMain), one record per touch.
    // Positions in engine coordinates (y up); stored flipped to game coordinates. Phase 2 moved, 4 ended,
    // any other value began.
    void Set(int phase, const PVRTVec2& position, const PVRTVec2& previous);
    // Empties the three lists (end of frame, or a screen consuming the frame's touches).
    void Release();

    // 1 when a touch of the masked phase hits the rectangle (pos, size), 5902 when such touches exist but all
    // miss, else 0. out receives the hitting record, or the last record of the phase on a miss.
    int IsTouched(int mask, const PVRTVec2& pos, const PVRTVec2& size, XTouchControl* out) const;
    // The same with a circle (distance strictly below radius); 16 has no special meaning here.
    int IsTouchedEx(int mask, const PVRTVec2& centre, float radius, XTouchControl* out) const;

    // 1 on a click. radius > 0: release distance radius with cancel; 0: 100 with cancel; < 0: 100 without cancel.
    int IsButton(CXButton* button, const PVRTVec2& pos, const PVRTVec2& size, int unused = 0, float radius = 0) const;
    int IsButtonA(CXButton* button, const PVRTVec2& pos, const PVRTVec2& size) const;
    int IsButtonEx(CXButton* button, const PVRTVec2& centre, float radius) const;

    const std::vector<XTouchControl>& GetBegan() const { return m_listBegan; }
    const std::vector<XTouchControl>& GetMoved() const { return m_listMoved; }
    const std::vector<XTouchControl>& GetEnded() const { return m_listEnded; }

private:
    const std::vector<XTouchControl>& ListFor(int mask) const;

    std::vector<XTouchControl> m_listBegan;
    std::vector<XTouchControl> m_listMoved;
    std::vector<XTouchControl> m_listEnded;
};
