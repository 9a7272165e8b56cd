#include "battle/core/XGroupIndex.h"

#include "battle/core/CXObj.h"
#include "battle/core/CXPlayer.h"
#include "render/VXSPRITE.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// What a sheet's motions bound, whatever motion the actor turns to later in the frame: the widest edge
// bound (BodyExtentBoundX before the scale) and the widest body box (the radius's boxes 2-4) over every
// motion; each negative when a motion with frames carries none.
struct XSheetBounds {
    const VXSPRITE* pSheet = nullptr;
    float fEdge = 0, fWidth = 0;
};

XSheetBounds SheetBounds(const VXSPRITE* s) {
    XSheetBounds b{s};
    if (!s || !s->pMotion) return b;
    int iEdge = 0, iWidth = 0;
    for (int m = 0; m < s->nSprCount; ++m) {
        const VXSPRITEMOTION& mo = s->pMotion[m];
        if (!mo.pFrame) continue;
        if (mo.iBodyEdgeBound <= 0) b.fEdge = -1;
        if (mo.iBodyWidthBound <= 0) b.fWidth = -1;
        iEdge = std::max(iEdge, mo.iBodyEdgeBound - 1);
        iWidth = std::max(iWidth, mo.iBodyWidthBound - 1);
    }
    if (b.fEdge == 0) b.fEdge = static_cast<float>(iEdge);
    if (b.fWidth == 0) b.fWidth = static_cast<float>(iWidth);
    return b;
}

// How far from x an actor placed at some x may be and still pass a test that keeps it within fLimit (the
// bound and the body tests: both allow 1 + 1e-4 of the magnitudes as room), plus the largest move since
// it was placed. Generous against float rounding; infinite when nothing bounds it.
float Window(float x, float fLimit, float fMove) {
    const float fNear = fLimit + 1 + 1e-4f * (2 * std::fabs(x) + fLimit);
    const float w = fNear * 1.001f + 1 + fMove * 1.001f + 1 + 1e-6f * std::fabs(x);
    return std::isfinite(w) ? w : std::numeric_limits<float>::infinity();
}

} // namespace

bool XGroupIndex::Refresh(const XObjList& objects, uint32_t uFrame) {
    auto alive = [](uint32_t u) { return XWatchRing::LargestMove(u) >= 0; };
    if (m_bMade && m_uFrame == uFrame && m_uListChanges == objects.Changes() && alive(m_uWatchX) &&
        alive(m_uWatchScale) && alive(m_uWatchAir) && alive(m_uWatchReach) && alive(m_uWatchFloor) &&
        alive(m_uWatchType) && alive(m_uWatchSheet) && alive(m_uWatchDead))
        return m_bUsable;
    m_bMade = true;
    m_uFrame = uFrame;
    m_uListChanges = objects.Changes();
    ++m_uGeneration;
    const std::vector<CXObj*>& list = objects.Items();
    if (!m_pList || m_pList.use_count() > 1)
        m_pList = std::make_shared<std::vector<CXObj*>>(list);
    else
        *m_pList = list;
    m_uWatchX = XWatchRing::OpenWatch();
    m_uWatchScale = XWatchRing::OpenWatch();
    m_uWatchAir = XWatchRing::OpenWatch();
    m_uWatchReach = XWatchRing::OpenWatch();
    m_uWatchFloor = XWatchRing::OpenWatch();
    m_uWatchType = XWatchRing::OpenWatch();
    m_uWatchSheet = XWatchRing::OpenWatch();
    m_uWatchDead = XWatchRing::OpenWatch();
    m_vByX.clear();
    m_vByXLive.clear();
    m_vByPointer.clear();
    m_vAlwaysView.clear();
    m_vAlwaysBody.clear();
    m_vAlwaysNear.clear();
    m_vLive.clear();
    m_fViewReach = m_fEdgeBound = m_fBodyReach = m_fRadiusBound = m_fWidthBound = 0;
    m_bUsable = true;
    std::vector<XSheetBounds> sheets; // made once a making
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        auto* p = ObjCast<CXPlayer>(list[i]);
        // Nothing but an actor acts in the scans.
        if (!p) continue;
        m_vByPointer.emplace_back(p, i);
        p->m_vTransform.x.Watch(m_uWatchX);
        p->m_vScale.x.Watch(m_uWatchScale);
        p->m_fAir.Watch(m_uWatchAir);
        p->m_fBodyReachX.Watch(m_uWatchReach);
        p->m_iFloor.Watch(m_uWatchFloor);
        p->m_iType.Watch(m_uWatchType);
        p->m_pXSprite.Watch(m_uWatchSheet);
        // Only the dead are watched for HP: the living take hits all the time.
        const bool bAlive = p->m_fHP > 0;
        p->m_fHP.Watch(bAlive ? 0 : m_uWatchDead);
        if (bAlive) m_vLive.push_back(i);
        const float x = p->m_vTransform.x;
        if (!std::isfinite(x)) m_bUsable = false;
        m_vByX.push_back({x, i, p});

        auto it = std::find_if(sheets.begin(), sheets.end(),
                               [&](const XSheetBounds& e) { return e.pSheet == p->m_pXSprite; });
        if (it == sheets.end()) it = sheets.insert(sheets.end(), SheetBounds(p->m_pXSprite));
        const float fEdge = it->fEdge, fScale = std::fabs(p->m_vScale.x);
        if (it->fWidth < 0 || !std::isfinite(fScale) || m_fWidthBound < 0) {
            m_fWidthBound = -1;
        } else {
            m_fWidthBound = std::max(m_fWidthBound, it->fWidth);
            m_fRadiusBound = std::max(m_fRadiusBound, 0.5f * fScale * it->fWidth);
        }
        // Tool-pointed types aim off their body; a box top may split an attack; only units in the units'
        // groups are units to the scans.
        const int t = p->m_iType;
        const bool bToolAim = (t >= 46 && t <= 57) || (t >= 59 && t <= 62);
        const bool bOffBound = p->m_fAir != 0 || fEdge < 0 || !std::isfinite(fScale);
        if (bOffBound || bToolAim || p->m_iFloor == 1 || !p->IsGroupPlayer() || !std::isfinite(p->m_fBodyReachX))
            m_vAlwaysNear.push_back(i);
        if (bOffBound) {
            m_vAlwaysView.push_back(i);
        } else {
            m_fEdgeBound = std::max(m_fEdgeBound, fEdge);
            m_fViewReach = std::max(m_fViewReach, fScale * fEdge);
        }
        const float fReach = p->m_fBodyReachX;
        if (std::isfinite(fReach))
            m_fBodyReach = std::max(m_fBodyReach, std::fabs(fReach));
        else
            m_vAlwaysBody.push_back(i);
    }
    std::stable_sort(m_vByX.begin(), m_vByX.end(), [](const XEntry& a, const XEntry& b) { return a.fX < b.fX; });
    for (const XEntry& e : m_vByX)
        if (e.pObj->m_fHP > 0) m_vByXLive.push_back(e);
    std::sort(m_vByPointer.begin(), m_vByPointer.end(),
              [](const auto& a, const auto& b) { return std::less<const CXObj*>()(a.first, b.first); });
    return m_bUsable;
}

bool XGroupIndex::Moves(XMoves& m) const {
    m.fX = XWatchRing::LargestMove(m_uWatchX);
    m.fScale = XWatchRing::LargestMove(m_uWatchScale);
    m.fAir = XWatchRing::LargestMove(m_uWatchAir);
    m.fReach = XWatchRing::LargestMove(m_uWatchReach);
    m.fFloor = XWatchRing::LargestMove(m_uWatchFloor);
    m.fType = XWatchRing::LargestMove(m_uWatchType);
    m.fSheet = XWatchRing::LargestMove(m_uWatchSheet);
    m.fDead = XWatchRing::LargestMove(m_uWatchDead);
    for (float f : {m.fX, m.fScale, m.fAir, m.fReach, m.fFloor, m.fType, m.fSheet, m.fDead})
        if (!(f >= 0) || !std::isfinite(f)) return false;
    return true;
}

void XGroupIndex::Cut(float x, const XMoves& m, const XBehindCut& cut, float& fLo, float& fHi) const {
    const float fBound = RadiusBound(m);
    if (!(cut.fRadii > 0) || !(cut.fRadius >= 0) || fBound < 0) return;
    // The behind test reads only x and the radii, so no other move matters.
    const float w = Window(x, cut.fRadii * (cut.fRadius + fBound), m.fX);
    if (cut.bLarger)
        fHi = std::min(fHi, x + w);
    else
        fLo = std::max(fLo, x - w);
}

bool XGroupIndex::CutsAny(float x, const XMoves& m, const XBehindCut& cut) const {
    if (m_vByX.empty()) return false;
    float fLo = -std::numeric_limits<float>::infinity(), fHi = std::numeric_limits<float>::infinity();
    Cut(x, m, cut, fLo, fHi);
    return fLo > m_vByX.front().fX || fHi < m_vByX.back().fX;
}

bool XGroupIndex::GatherView(float x, float fView, const XMoves& m, const XBehindCut& cut, int iAfter,
                             std::vector<int>& out) const {
    // A flying height that changed may have grounded or lifted anyone: every actor is gathered.
    const float w =
        m.fAir != 0 ? std::numeric_limits<float>::infinity() : Window(x, std::fabs(fView) + ViewReach(m), m.fX);
    float fLo = x - w, fHi = x + w;
    Cut(x, m, cut, fLo, fHi);
    // The dead do nothing in the attack scan: passed over while they stay dead.
    return Gather(ByX(m), fLo, fHi, m_vAlwaysView, iAfter, out);
}

bool XGroupIndex::GatherBody(float x, float fReach, const XMoves& m, int iAfter, std::vector<int>& out) const {
    const float w = Window(x, std::fabs(fReach) + BodyReach(m), m.fX);
    // The body test takes a negative HP as alive: every actor is gathered.
    return Gather(m_vByX, x - w, x + w, m_vAlwaysBody, iAfter, out);
}

bool XGroupIndex::GatherNear(float x, float fNear, float fBody, const XMoves& m, const XBehindCut& cut, int iAfter,
                             std::vector<int>& out) const {
    // A changed height, floor or type may have made anyone an exception.
    const bool bAll = m.fAir != 0 || m.fFloor != 0 || m.fType != 0;
    const float w = bAll ? std::numeric_limits<float>::infinity()
                         : std::max(Window(x, std::fabs(fNear) + ViewReach(m), m.fX),
                                    Window(x, std::fabs(fBody) + BodyReach(m), m.fX));
    float fLo = x - w, fHi = x + w;
    Cut(x, m, cut, fLo, fHi);
    return Gather(ByX(m), fLo, fHi, m_vAlwaysNear, iAfter, out);
}

bool XGroupIndex::Gather(const std::vector<XEntry>& byX, float fLo, float fHi, const std::vector<int>& always,
                         int iAfter, std::vector<int>& out) const {
    if (!m_vByX.empty() && !(fLo > m_vByX.front().fX) && !(fHi < m_vByX.back().fX)) return false;
    const size_t n0 = out.size();
    auto lo = std::lower_bound(byX.begin(), byX.end(), fLo, [](const XEntry& e, float v) { return e.fX < v; });
    for (auto it = lo; it != byX.end() && it->fX <= fHi; ++it)
        if (it->iPos > iAfter) out.push_back(it->iPos);
    for (int i : always)
        if (i > iAfter) out.push_back(i);
    std::sort(out.begin() + static_cast<long>(n0), out.end());
    out.erase(std::unique(out.begin() + static_cast<long>(n0), out.end()), out.end());
    return true;
}

int XGroupIndex::PositionOf(const CXObj* p) const {
    auto it = std::lower_bound(m_vByPointer.begin(), m_vByPointer.end(), p,
                               [](const auto& e, const CXObj* v) { return std::less<const CXObj*>()(e.first, v); });
    return it != m_vByPointer.end() && it->first == p ? it->second : -1;
}
