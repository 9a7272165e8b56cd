// Contact tests of the battle code.
#include "battle/core/CXCollide.h"

#include "battle/core/CXObj.h"

#include <cmath>

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Vectors from the centre to the middle of two adjacent sides: u along the width, v along the
// height.
struct Edges {
    PVRTVec2 u, v;
};

// The vectors are perpendicular, and their lengths are half the sides. A 4 by 2 rectangle at 90
// degrees gives u = (0, 2) and v = (-1, 0).
Edges HalfEdges(const XRectOBB& r) {
    const float t = r.fAngle * kDegToRad;
    const float c = std::cos(t), s = std::sin(t);
    return {PVRTVec2(r.fWidth / 2 * c, r.fWidth / 2 * s), PVRTVec2(-r.fHeight / 2 * s, r.fHeight / 2 * c)};
}

// Turns a left-top box into a centred one with the object's rotation; a null object means no
// rotation.
XRectOBB Oriented(const CXObj* o, float x, float y, float w, float h) {
    XRectOBB r;
    r.fX = x + w / 2;
    r.fY = y + h / 2;
    r.fWidth = w;
    r.fHeight = h;
    const float z = o ? o->m_vRotate.z : 0;
    // Mirroring reverses the turn. A rectangle looks the same after half a turn, so 30 degrees
    // flipped to 150 has the outline of -30.
    r.fAngle = (o && o->IsFlip()) ? 180 - z : z;
    return r;
}

} // namespace

int CXCollide::IsRect2D(PVRTVec4 a, PVRTVec4 b) {
    return IsRect2D(a.x, a.y, a.z, a.w, b.x, b.y, b.z, b.w);
}

int CXCollide::IsRect2D(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
    if (w1 == 0 || h1 == 0 || w2 == 0 || h2 == 0) return 0;
    return (x2 + w2 >= x1 && x1 + w1 >= x2 && y2 + h2 >= y1 && y1 + h1 >= y2) ? 1 : 0;
}

int CXCollide::IsRect2D(const XRectOBB* a, const XRectOBB* b) {
    if (!a || !b) return 0;
    const Edges ea = HalfEdges(*a);
    const Edges eb = HalfEdges(*b);
    const PVRTVec2 d(a->fX - b->fX, a->fY - b->fY);
    // Each axis is tested against the other rectangle's half edges.
    const struct {
        PVRTVec2 e;
        const Edges& other;
    } axes[4] = {{eb.u, ea}, {eb.v, ea}, {ea.u, eb}, {ea.v, eb}};
    for (const auto& ax : axes) {
        const float L = ax.e.length();
        const PVRTVec2 n = L != 0 ? ax.e / L : PVRTVec2();
        // One separating axis is enough to end the test. Two level boxes 4 wide with centres 4
        // apart give 4 >= 2 + 2, so they are apart. A side of zero length gives 0 >= 0, so such a
        // rectangle never overlaps.
        if (std::fabs(d.dot(n)) >= L + std::fabs(ax.other.u.dot(n)) + std::fabs(ax.other.v.dot(n))) return 0;
    }
    return 1;
}

int CXCollide::IsRectOBB(const CXObj* o1, float x1, float y1, float w1, float h1, const CXObj* o2, float x2, float y2,
                         float w2, float h2) {
    const XRectOBB a = Oriented(o1, x1, y1, w1, h1);
    const XRectOBB b = Oriented(o2, x2, y2, w2, h2);
    return IsRect2D(&a, &b);
}

// The comparison is strict, so a length of 0 fails even for equal points.
int CXCollide::IsLength2D(PVRTVec2 p, PVRTVec2 q, float fLength) {
    return (p - q).length() < fLength ? 1 : 0;
}

int CXCollide::IsLength3D(PVRTVec3 p, PVRTVec3 q, float fLength) {
    return (p - q).length() < fLength ? 1 : 0;
}

// Ignores z and passes the squared distance on, which saves the square root.
int CXCollide::IsDistance(PVRTVec3 p, PVRTVec3 q, float fMin, float fMax) {
    const float dx = p.x - q.x, dy = p.y - q.y;
    return Ring(dx * dx + dy * dy, fMin, fMax);
}
