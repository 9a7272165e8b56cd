// An index of one group list's actors by x, for the per-unit scans that act only on actors near a point
// (in view, in body reach, in front). Made at a frame's first query, and again whenever the list differs.
// Actors move one another within a frame, so the index watches what its bounds read (x, the scale's x,
// the flying height, the body reach, the floor, the type, the sheet, the HP of the dead) and widens every
// query by the largest change since it was made: a query gathers a superset of the actors the full scan
// would act on, in list order, and the scans run their unchanged tests on them.
#pragma once

#include "battle/core/XObjList.h"
#include "battle/core/XWatched.h"

#include <cstdint>
#include <memory>
#include <vector>

class CXObj;
class CXPlayer;

class XGroupIndex {
public:
    struct XEntry {
        float fX = 0; // x when placed
        int iPos = 0; // place in the list
        CXPlayer* pObj = nullptr;
    };
    // The largest moves since the index was made, of x, |scale x|, flying height, body reach, floor, type
    // and sheet (a sheet that changed is an infinite move: then no bound holds).
    struct XMoves {
        float fX = 0, fScale = 0, fAir = 0, fReach = 0, fFloor = 0, fType = 0, fSheet = 0, fDead = 0;
        bool operator==(const XMoves&) const = default;
    };

    // Candidates surely behind a scanner, which do nothing in its scan: on the side of larger x or of smaller
    // x, beyond fRadii times the scanner's radius fRadius plus theirs. Off while fRadii is 0.
    struct XBehindCut {
        float fRadii = 0;
        bool bLarger = false;
        float fRadius = 0;
    };

    // Makes the index again unless it was made in this frame from the list unchanged since. False when no
    // index can stand for the list (an x that is not finite): the caller scans the whole list.
    bool Refresh(const XObjList& list, uint32_t uFrame);
    // Bumped at each making, so a scan can tell that the index it gathered from was made again.
    uint32_t Generation() const { return m_uGeneration; }
    // False once a move is not a finite number or a watch was lost: no bound holds.
    bool Moves(XMoves& m) const;

    // Appends, in list order, the places after iAfter of every actor whose view test from x over fView
    // could keep it (CXPlayer_Attack's view-first test): the flying, those whose motion carries no edge
    // bound, and those whose bounded edge may come within fView of x, less those bounded as behind by the
    // cut. False, with nothing appended, when that may be every actor: the caller visits the list whole.
    bool GatherView(float x, float fView, const XMoves& m, const XBehindCut& cut, int iAfter,
                    std::vector<int>& out) const;
    // The same for the body test (IsBodyApartX) with a body reach fReach at x.
    bool GatherBody(float x, float fReach, const XMoves& m, int iAfter, std::vector<int>& out) const;
    // The places after iAfter of every actor that may be within fNear of x along x, the body edge and the
    // largest moves added, or whose body may touch one of reach fBody at x; and of every actor that these
    // bounds do not hold for (flying, unbounded edges, aim points off the body, box tops, not a unit, no
    // body reach); those the cut bounds as behind left out. False, with nothing appended, where that may be
    // every actor.
    bool GatherNear(float x, float fNear, float fBody, const XMoves& m, const XBehindCut& cut, int iAfter,
                    std::vector<int>& out) const;
    // Whether the cut leaves out any actor for a scanner at x.
    bool CutsAny(float x, const XMoves& m, const XBehindCut& cut) const;
    // A bound of every actor's body radius (CXPlayer::GetBodyRadius) whatever frame it shows, given the
    // moves since the index was made; negative when some sheet carries no bound.
    float RadiusBound(const XMoves& m) const {
        return m_fWidthBound < 0 ? -1 : (m_fRadiusBound + 0.5f * m.fScale * m_fWidthBound) * 1.001f + 1;
    }
    // The place of an object in the list, -1 when it is not in it.
    int PositionOf(const CXObj* p) const;

    const std::shared_ptr<std::vector<CXObj*>>& List() const { return m_pList; }
    // The actors sorted by x when placed; those alive when placed, while no dead one's HP has changed.
    const std::vector<XEntry>& ByX() const { return m_vByX; }
    const std::vector<XEntry>& ByX(const XMoves& m) const { return m.fDead == 0 ? m_vByXLive : m_vByX; }
    // The places of the actors alive when placed (HP above 0), in list order: the attack scan passes over
    // the others while no dead actor's HP has changed (XMoves::fDead).
    const std::vector<int>& Live() const { return m_vLive; }

private:
    bool Gather(const std::vector<XEntry>& byX, float fLo, float fHi, const std::vector<int>& always, int iAfter,
                std::vector<int>& out) const;
    float ViewReach(const XMoves& m) const { return (m_fViewReach + m.fScale * m_fEdgeBound) * 1.001f + 1; }
    float BodyReach(const XMoves& m) const { return (m_fBodyReach + m.fReach) * 1.001f + 1; }
    // Narrows [fLo, fHi] around x by the cut.
    void Cut(float x, const XMoves& m, const XBehindCut& cut, float& fLo, float& fHi) const;

    // The list as the index was made from it; shared with the scans open on it, which keep it should the
    // index be made again meanwhile.
    std::shared_ptr<std::vector<CXObj*>> m_pList;
    uint32_t m_uFrame = 0;
    uint64_t m_uListChanges = 0; // the list's change count when made
    uint32_t m_uGeneration = 0;
    bool m_bMade = false, m_bUsable = false;
    uint32_t m_uWatchX = 0, m_uWatchScale = 0, m_uWatchAir = 0, m_uWatchReach = 0, m_uWatchFloor = 0;
    uint32_t m_uWatchType = 0, m_uWatchSheet = 0, m_uWatchDead = 0;
    std::vector<XEntry> m_vByX, m_vByXLive;
    std::vector<std::pair<const CXObj*, int>> m_vByPointer;
    std::vector<int> m_vAlwaysView, m_vAlwaysBody, m_vAlwaysNear; // places visited whatever the bound
    std::vector<int> m_vLive;
    float m_fViewReach = 0;   // the widest edge bound of the bounded ground actors
    float m_fEdgeBound = 0;   // the widest unscaled edge bound among them
    float m_fBodyReach = 0;   // the widest body reach
    float m_fRadiusBound = 0; // the largest |scale x| times half the widest body box, over the actors
    float m_fWidthBound = 0;  // the widest body box over the actors' sheets; negative when one is not known
};
