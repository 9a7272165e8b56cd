// Untextured primitives in game coordinates, and the hand-over of text to the font manager.
#include "render/CXRender2D.h"

#include "render/CXFontManager.h"
#include "render/CXSurface.h"

#include "platform/Primitives.h"

#include <cmath>
#include <vector>

namespace {

// Game point to engine point.
plat::Vec2 Flip(float x, float y) {
    // Game y grows downward and engine y upward: on a surface 640 high, y 100 becomes 540.
    return {x, CXSurface::m_vSize.y - y};
}
plat::Color4F Color(const PVRTVec4& c) {
    return {c.x, c.y, c.z, c.w};
}

} // namespace

void CXRender2D::DrawRect(float x, float y, float w, float h, PVRTVec4 color, XRenderDESC* desc) {
    SetBlendFunc(desc);
    // The corners are flipped one by one, so with a positive h the first corner ends up with the
    // larger engine y.
    plat::draw::DrawSolidRect(Flip(x, y), Flip(x + w, y + h), Color(color));
}

void CXRender2D::DrawLine(float x1, float y1, float x2, float y2, PVRTVec4 color, XRenderDESC* desc) {
    SetBlendFunc(desc);
    plat::draw::DrawLine(Flip(x1, y1), Flip(x2, y2), Color(color));
}

void CXRender2D::DrawRectFull(PVRTVec4 color, XRenderDESC* desc) {
    DrawRect(0, 0, CXSurface::m_vSize.x, CXSurface::m_vSize.y, color, desc);
}

void CXRender2D::DrawRectLine(float x, float y, float w, float h, PVRTVec4 color, XRenderDESC* desc) {
    DrawLine(x, y, x, y + h, color, desc);
    DrawLine(x, y + h, x + w, y + h, color, desc);
    DrawLine(x + w, y, x + w, y + h, color, desc);
    DrawLine(x, y, x + w, y, color, desc);
}

void CXRender2D::DrawPoint(float x, float y, PVRTVec4 color, XRenderDESC* desc) {
    SetBlendFunc(desc);
    plat::draw::DrawPoint(Flip(x, y), Color(color));
}

void CXRender2D::DrawPoly(PVRTVec3* points, int count, PVRTVec4 color) {
    // A negative count has to stop here, since the cast to size_t below would turn it into a huge
    // size.
    if (!points || count < 1) return;
    std::vector<plat::Vec2> flipped(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Works on the caller's array, so drawing the same points again without refilling them
        // would flip them back.
        CXSurface::OnLandScape(points[i].x, points[i].y);
        flipped[static_cast<size_t>(i)] = {points[i].x, points[i].y};
    }
    // No descriptor comes in, so unlike the rectangles and lines this sets no blend factors.
    plat::draw::DrawSolidPoly(flipped.data(), count, Color(color));
}

void CXRender2D::DrawCircle(float cx, float cy, float radius, int step, PVRTVec4 color, XRenderDESC* desc) {
    // step points evenly round the ring (at least 8), with the descriptor's blend factors.
    const int n = step < 8 ? 8 : step;
    std::vector<plat::Vec2> ring(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Dividing by n rather than n - 1 stops the last point one step short of the first: 8
        // points lie 45 degrees apart with none doubled.
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        ring[static_cast<size_t>(i)] = Flip(cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    SetBlendFunc(desc);
    plat::draw::DrawPoints(ring.data(), n, Color(color));
}

void CXRender2D::DrawRectGradient(float x, float y, float w, float h, PVRTVec4 from, PVRTVec4 to, XRenderDESC* desc) {
    // Strips one unit high, colour linear from the top strip to the bottom one, all at the second alpha.
    const int strips = static_cast<int>(h);
    // The fraction of h is dropped: 10.7 gives 10 strips, and a height below 1 draws nothing.
    for (int i = 0; i < strips; ++i) {
        // Dividing by strips - 1 lets the last strip reach the second colour exactly: 5 strips
        // give 0, 0.25, 0.5, 0.75, 1. A single strip would divide by zero, so it takes the first
        // colour.
        const float t = strips > 1 ? static_cast<float>(i) / static_cast<float>(strips - 1) : 0.0f;
        const PVRTVec4 c{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t,
                         to.w};
        DrawRect(x, y + static_cast<float>(i), w, 1, c, desc);
    }
}

void CXRender2D::DrawString(int fontId, std::string text, PVRTVec2 pos, float size, PVRTVec3 color, int hAlign,
                            int vAlign, XRenderDESC* desc) {
    // Must come before the hand-over, which moves text away; it also reports text when no font
    // manager is set.
    if (m_pfnTextWatch) m_pfnTextWatch(fontId, text, pos, size, color);
    if (m_pFontManager) m_pFontManager->DrawString(fontId, std::move(text), pos, size, color, hAlign, vAlign, desc);
}

void (*CXRender2D::m_pfnTextWatch)(int, const std::string&, PVRTVec2, float, PVRTVec3) = nullptr;
