// Virtual screen conversions, scissor clipping against the GL frame and the percent dice.
#include "render/CXSurface.h"

#include "platform/Director.h"
#include "platform/GLState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

PVRTVec2 CXSurface::m_vSize{1136.0f, 640.0f};

// Only y changes: with a height of 640, y = 100 becomes 540, and converting again returns 100.
void CXSurface::OnLandScape(float& x, float& y) {
    (void)x;
    y = m_vSize.y - y;
}

void CXSurface::OnLandScape(PVRTVec2& point) {
    OnLandScape(point.x, point.y);
}

void CXSurface::OnLandScape(tpoint* quad) {
    if (!quad) return;
    for (tvertex& vertex : quad->v)
        OnLandScape(vertex.x, vertex.y);
}

void CXSurface::OnBeginClip(const PVRTVec4& rect) {
    // OnEndClip makes the same zero test, so a rect that enabled nothing also disables nothing.
    if (rect.z == 0 || rect.w == 0) return;
    const plat::Size frame = plat::Director::Get().GetFrameSize();
    const float sx = frame.width / m_vSize.x;
    const float sy = frame.height / m_vSize.y;
    // The GL scissor box starts at its lower-left corner. For y 100 and height 50 that is 640 -
    // 100 - 50 = 490, or 980 on a frame 1280 high.
    plat::gl::EnableScissor(static_cast<int>(rect.x * sx), static_cast<int>((m_vSize.y - rect.y - rect.w) * sy),
                            static_cast<int>(rect.z * sx), static_cast<int>(rect.w * sy));
}

void CXSurface::OnEndClip(const PVRTVec4& rect) {
    if (rect.z != 0 && rect.w != 0) plat::gl::DisableScissor();
}

bool CXSurface::IsRandom(float range, float chance, float* value) {
    if (!(chance > 0)) return false;
    const int r = std::rand();
    // A range outside int (or NaN) cannot be truncated safely; it counts as 0, the raw roll.
    const int n = (range > -2147483648.0f && range < 2147483648.0f) ? static_cast<int>(range) : 0;
    // A range that truncates to 0 would make the modulo divide by zero.
    const int m = n == 0 ? r : r % n;
    const float v = std::min(chance, 1.0f) * static_cast<float>(m);
    if (value) *value = v;
    // With range 100 and chance 30 the factor is 1, so rolls 0 to 29 succeed.
    return v < chance;
}

bool CXSurface::IsRandom(float range, float low, float high, float* value) {
    // A range of 0 makes fmod return NaN, which fails both comparisons.
    const float v = std::fmod(static_cast<float>(std::rand()), range);
    if (value) *value = v;
    return low <= v && v < high;
}
