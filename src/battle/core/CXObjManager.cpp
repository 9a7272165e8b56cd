// The world frame: queued additions, the fixed group visit, routing into draw lists, the depth sort, drawing
// with the camera offset, and the end-of-frame deletions.
#include "battle/core/CXObjManager.h"

#include "battle/core/CXObj.h"
#include "battle/core/CXObjLink.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/core/XFrameCosts.h"
#include "platform/GLState.h"
#include "platform/Log.h"
#include "platform/SpriteBatch.h"
#include "render/CXGeometry.h"
#include "render/CXMapLoader.h"
#include "render/CXRenderCamera.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace {

// Adds the seconds from its making to its end to a total.
class XElapsed {
public:
    explicit XElapsed(double& total) : m_total(total), m_t0(std::chrono::steady_clock::now()) {}
    ~XElapsed() { m_total += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_t0).count(); }
    XElapsed(const XElapsed&) = delete;
    XElapsed& operator=(const XElapsed&) = delete;

private:
    double& m_total;
    std::chrono::steady_clock::time_point m_t0;
};

// An exact zero range is the mark for "no limit": AddObject, IsClippingBackGnd and GetListCount
// all test for it before they compare positions.
bool IsZero(PVRTVec2 v) {
    return v.x == 0 && v.y == 0;
}

template <class C> void EraseValue(C& c, CXObj* p) {
    c.erase(std::remove(c.begin(), c.end(), p), c.end());
}

// The entry is blanked instead of erased, so the list keeps its length and a draw loop walking it
// stays valid when an object is deleted under it.
void NullValue(std::vector<CXObj*>& v, CXObj* p) {
    std::replace(v.begin(), v.end(), p, static_cast<CXObj*>(nullptr));
}

} // namespace

XFrameCosts& GetFrameCosts() {
    static XFrameCosts costs;
    return costs;
}

CXObjManager::~CXObjManager() {
    // EraseAll deletes only what the group lists hold, so the queued additions are moved into the
    // groups first; left in the queue, they would never be freed.
    OBM_ListAddProc();
    EraseAll();
    m_listDelObj.clear();
}

void CXObjManager::Release() {
    OBM_ListAddProc();
    EraseAll();
    m_listDelObj.clear();
    ResetObject();
}

void CXObjManager::OBM_SendAddObjMsg(CXObj* pObj) {
    if (!pObj) return;
    // The back pointers are set on queuing, not on joining, so the object can use its manager and
    // camera before the next OBM_ListAddProc. Its group is not read here and may still be set
    // until that pass.
    pObj->m_pXObjManager = this;
    pObj->m_pXRenderCamera = m_pXRenderCamera;
    if (m_pXWorld)
        if (auto* p = ObjCast<CXPlayer>(pObj)) p->m_pXJoyStick = &m_pXWorld->XJoyInput;
    m_listAddObj.push_back(pObj);
}

void CXObjManager::OBM_SendDelObjMsg(CXObj* pObj) {
    if (!pObj || pObj->IsDeactive()) return;
    // The state doubles as the "already queued" mark: a second request returns above, so one
    // object is not queued twice. The object stays alive until OBM_MessageProc; until then updates
    // pass it over.
    pObj->m_iState = CXObj::STATE_DEACTIVE;
    m_listDelObj.push_back(pObj);
}

void CXObjManager::OBM_ListAddProc() {
    // Entries queued while this runs (none are expected) wait for the next pass.
    std::deque<CXObj*> queue;
    queue.swap(m_listAddObj);
    for (CXObj* pObj : queue) {
        if (!pObj) continue;
        if (pObj->m_iGroup < 0 || pObj->m_iGroup >= GROUP_COUNT) {
            // No list can hold it; freeing it here keeps the queue from leaking it.
            plat::LogWarning("CXObjManager::OBM_ListAddProc: group %d of type %d, object dropped", pObj->m_iGroup,
                             static_cast<int>(pObj->m_iType));
            Destroy(pObj);
            continue;
        }
        // The group is read once, here. An object that changes m_iGroup later stays in this list,
        // which is why Erase may have to search the others.
        m_listObj[pObj->m_iGroup].push_back(pObj);
    }
}

// Takes out of the add queue the entries that pErased claims through OnRemoveLinked, and hands
// them to the caller, who must free them. pErased must still be alive, since it is the one asked;
// its own entry is left for Forget.
void CXObjManager::SweepAddQueue(CXObj* pErased, std::vector<CXObj*>& swept) {
    for (size_t i = 0; i < m_listAddObj.size();) {
        CXObj* pEntry = m_listAddObj[i];
        if (!pEntry || (pEntry != pErased && pErased->OnRemoveLinked(pEntry) != 0)) {
            // The index stays put after an erase because the next entry slides into its place.
            // With {A, null, B} and only A claimed, A and then the null go at i = 0, and B is
            // asked at i = 0 too.
            m_listAddObj.erase(m_listAddObj.begin() + static_cast<long>(i));
            if (pEntry) swept.push_back(pEntry);
        } else {
            ++i;
        }
    }
}

// Clears each place that names the object except the group lists, which the caller must have dealt
// with already. It only compares pointers and deletes nothing.
void CXObjManager::Forget(CXObj* pObj) {
    EraseValue(m_listDelObj, pObj);
    EraseValue(m_listAddObj, pObj);
    EraseValue(m_listCheckRelease, pObj);
    EraseValue(m_vPlayerUnits, pObj);
    EraseValue(m_vEnemyUnits, pObj);
    NullValue(m_vRenderListBack, pObj);
    NullValue(m_vRenderListMiddle, pObj);
    NullValue(m_vRenderList, pObj);
}

void CXObjManager::Destroy(CXObj* pObj) {
    // Objects swept out of the add queue because their link owner went away are freed here as well: they are
    // in no list, and nobody else owns them.
    std::vector<CXObj*> pending{pObj};
    while (!pending.empty()) {
        CXObj* p = pending.back();
        pending.pop_back();
        // The order matters: the sweep calls into p, so p must be alive; Forget then drops p from
        // the queues and draw lists before its destructor runs. Swept objects join the pending
        // stack and are swept in turn, so a chain of links is freed without recursion.
        SweepAddQueue(p, pending);
        Forget(p);
        delete p;
    }
}

void CXObjManager::Erase(CXObj* pObj) {
    if (!pObj) return;
    auto take = [pObj](XObjList& list) {
        auto it = std::find(list.begin(), list.end(), pObj);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    };
    // The current group is tried first as the likely one; the range test guards the array index,
    // and the full search below runs only when this fails.
    bool bFound = pObj->m_iGroup >= 0 && pObj->m_iGroup < GROUP_COUNT && take(m_listObj[pObj->m_iGroup]);
    for (int g = 0; g < GROUP_COUNT && !bFound; ++g)
        bFound = take(m_listObj[g]); // its group changed after it joined a list
    if (!bFound) {
        // Removed before it joined its group: it still sits in the add queue, and is freed from there.
        auto it = std::find(m_listAddObj.begin(), m_listAddObj.end(), pObj);
        // An object found in no list and not in the queue is left undeleted. That covers one taken
        // out earlier by SetEliminate, which this manager no longer frees.
        if (it == m_listAddObj.end()) return;
        m_listAddObj.erase(it);
    }
    Destroy(pObj);
}

// Frees the queued objects linked to pObj, but not pObj itself, which stays in whatever list or
// queue holds it.
void CXObjManager::Release(CXObj* pObj) {
    if (!pObj) return;
    std::vector<CXObj*> swept;
    SweepAddQueue(pObj, swept);
    for (CXObj* p : swept)
        Destroy(p);
}

// Takes the object out of its group list without deleting it, so freeing it becomes the caller's
// task. Only the list of its current group is searched, and the draw and unit lists may still name
// it until the next ResetObject.
void CXObjManager::SetEliminate(CXObj* pObj) {
    if (!pObj || pObj->m_iGroup < 0 || pObj->m_iGroup >= GROUP_COUNT) return;
    auto& list = m_listObj[pObj->m_iGroup];
    auto it = std::find(list.begin(), list.end(), pObj);
    if (it != list.end()) list.erase(it);
}

void CXObjManager::EraseAll() {
    for (auto& list : m_listObj) {
        for (CXObj* p : list.TakeAll())
            delete p;
    }
    m_listCheckRelease.clear();
    // Nothing the deleted objects left behind may be read again.
    m_listDelObj.erase(std::remove_if(m_listDelObj.begin(), m_listDelObj.end(),
                                      [this](CXObj* p) {
                                          // A delete request survives only if its object still
                                          // waits in the add queue, since that object was not
                                          // deleted above. The test compares pointers and never
                                          // reads through them, as the others now dangle.
                                          return std::find(m_listAddObj.begin(), m_listAddObj.end(), p) ==
                                                 m_listAddObj.end();
                                      }),
                       m_listDelObj.end());
    ResetObject();
}

void CXObjManager::OnCheckRelease() {
    // Objects queued while these run wait for the next pass.
    const std::vector<CXObj*> list = m_listCheckRelease;
    m_listCheckRelease.clear();
    // An entry is asked once and then gone from the list, deactive or not; one that is still
    // active must be added again to be asked later.
    for (CXObj* p : list)
        if (p && p->IsDeactive()) p->OnCheckRelease();
}

// Empties the lists that are rebuilt in each update. They only borrow their objects, so nothing is
// deleted, and the vectors keep their storage for the next frame.
void CXObjManager::ResetObject() {
    m_vRenderListBack.clear();
    m_vRenderListMiddle.clear();
    m_vRenderList.clear();
    m_vPlayerUnits.clear();
    m_vEnemyUnits.clear();
}

void CXObjManager::OnCreate() {
    SetTileCameraDelta(200, 25);
}

void CXObjManager::SetTileCameraDelta(float x, float y) {
    m_vTileCameraDelta = PVRTVec2(x, y);
    // The deltas are counts of tiles and the results are distances. With (200, 25), size(0) gives
    // 200 * 54 = 10800 by 25 * 54 = 1350, and size(2) gives 198 * 54 = 10692 by 23 * 54 = 1242.
    // m_vClipRange does not depend on the arguments.
    auto size = [x, y](float less) { return PVRTVec2((x - less) * 54, (y - less) * 54); };
    m_vClipMap = size(0);
    m_vClipMap1 = size(2);
    m_vClipMap2 = size(4);
    m_vClipMap3 = size(6);
    m_vClipMap5 = size(10);
    m_vClipRange = PVRTVec2(2160, 1080);
}

void CXObjManager::GetTileClipSize(int& x0, int& x1, int& y0, int& y1) const {
    const int iTileX = m_pXMapLoader ? m_pXMapLoader->m_iTileX : 0;
    const int iTileY = m_pXMapLoader ? m_pXMapLoader->m_iTileY : 0;
    const float fTileSize = m_pXMapLoader ? m_pXMapLoader->m_fTileSize : 0;
    CXObj* pTarget = m_pXRenderCamera ? m_pXRenderCamera->m_pTarget.Get() : nullptr;
    // Without a target there is no centre to cut around, so the whole map is given. The size test
    // also keeps the divisions below from dividing by zero; with no map loader all four results
    // are 0.
    if (!pTarget || fTileSize == 0) {
        x0 = 0, x1 = iTileX, y0 = 0, y1 = iTileY;
        return;
    }
    const int tx = static_cast<int>(pTarget->m_vTransform.x / fTileSize);
    const int ty = static_cast<int>(pTarget->m_vTransform.y / fTileSize);
    const int hx = static_cast<int>(m_vTileCameraDelta.x);
    const int hy = static_cast<int>(m_vTileCameraDelta.y);
    // With a tile size of 50, a target at x 12500 stands in tile 250; a delta of 200 on a map 600
    // tiles wide gives 50 to 450. A target far off the map can leave the end below the start,
    // which callers must read as an empty range.
    x0 = std::max(0, tx - hx);
    x1 = std::min(hx + tx, iTileX);
    y0 = std::max(0, ty - hy);
    y1 = std::min(hy + ty, iTileY);
}

CXObjManager::XListCopy::XListCopy(CXObjManager* pManager, int iGroup) : m_pManager(pManager) {
    static const std::vector<CXObj*> kNone;
    if (!pManager || iGroup < 0 || iGroup >= GROUP_COUNT) {
        // A null manager tells the destructor that no buffer was taken, so the open count is not
        // lowered.
        m_pManager = nullptr;
        m_pList = &kNone;
        return;
    }
    auto& pool = pManager->m_vListCopies;
    if (pManager->m_iOpenCopies == pool.size()) pool.push_back(std::make_unique<std::vector<CXObj*>>());
    // The open copies use the pool as a stack, so they must be closed in the reverse order of
    // opening, as scoped objects are. Each buffer sits behind its own pointer: when a nested copy
    // makes the pool grow, the outer copy's m_pList stays valid.
    std::vector<CXObj*>& copy = *pool[pManager->m_iOpenCopies++];
    copy.assign(pManager->m_listObj[iGroup].begin(), pManager->m_listObj[iGroup].end());
    m_pList = &copy;
}

CXObjManager::XListCopy::~XListCopy() {
    if (m_pManager) --m_pManager->m_iOpenCopies;
}

const XGroupIndex* CXObjManager::GetIndex(int iGroup) {
    if (iGroup < 0 || iGroup >= GROUP_COUNT) return nullptr;
    return m_XIndex[iGroup].Refresh(m_listObj[iGroup], m_uFrame) ? &m_XIndex[iGroup] : nullptr;
}

CXObjManager::XNearScan::XNearScan(CXObjManager* pManager, int iGroup, const XNearQuery& q)
    : m_pManager(pManager), m_q(q) {
    // GetIndex checks the group number. A null manager, a bad group, a WHOLE query or an index
    // without usable bounds all end in the plain copy below, where Next visits every entry.
    if (pManager && q.eKind != XNearQuery::WHOLE) m_pIndex = pManager->GetIndex(iGroup);
    if (!m_pIndex || !m_pIndex->Moves(m_moves)) {
        m_pIndex = nullptr;
        m_copy.emplace(pManager, iGroup);
        m_pList = &m_copy->List();
        return;
    }
    // The shared pointer keeps this list alive for the whole scan, even if the index is made again
    // meanwhile, so places counted in it stay meaningful.
    m_pSnapshot = m_pIndex->List();
    m_pList = m_pSnapshot.get();
    // The change count and the generation are noted before gathering, so Next can tell later
    // whether the gathered places still hold.
    m_uChanges = XWatchRing::Changes();
    m_uGeneration = m_pIndex->Generation();
    m_pPlaces = TakeBuffer();
    m_bRuns = q.eKind == XNearQuery::VIEW && q.fRetargetReach >= 0 && q.pAlways && m_moves.fDead == 0;
    // The test of pAlways must stand before IsBehindSpared, which reads through it. If the target
    // is near already, the scan starts without the cut and never takes it up again.
    m_bBehindCut = q.eKind == XNearQuery::VIEW && q.behind.fRadii > 0 && q.pAlways && !IsBehindSpared();
    if (m_bRuns) m_pNear = TakeBuffer();
    Gather();
}

CXObjManager::XNearScan::~XNearScan() {
    // Gives back as many buffers as this scan took (none, one or two). As with the list copies,
    // nested scans must end before the outer one.
    if (m_pManager) m_pManager->m_iOpenPlaces -= static_cast<size_t>(m_iBuffers);
}

std::vector<int>* CXObjManager::XNearScan::TakeBuffer() {
    auto& pool = m_pManager->m_vPlaceBuffers;
    if (m_pManager->m_iOpenPlaces == pool.size()) pool.push_back(std::make_unique<std::vector<int>>());
    ++m_iBuffers;
    return pool[m_pManager->m_iOpenPlaces++].get();
}

// Collects the candidates past m_iDone for the present moves and x. It replaces the old places, so
// m_iNext starts at 0 again. It may also set m_pIndex to null, so callers must look at it again
// afterwards.
void CXObjManager::XNearScan::Gather() {
    std::vector<int>& places = *m_pPlaces;
    places.clear();
    m_iNext = 0;
    m_fGatherX = QueryX();
    // The cut widens with the moves at every gathering, so for a scanner that stays where it is, one that
    // leaves no one out now never will: it is dropped, and with it the target's check at every candidate.
    if (m_bBehindCut && !m_q.pFollowX && !m_pIndex->CutsAny(m_fGatherX, m_moves, m_q.behind)) m_bBehindCut = false;
    const XGroupIndex::XBehindCut cut = m_bBehindCut ? m_q.behind : XGroupIndex::XBehindCut{};
    const bool bGathered = m_q.eKind == XNearQuery::VIEW
                               ? m_pIndex->GatherView(m_fGatherX, m_q.fLimit, m_moves, cut, m_iDone, places)
                               : m_pIndex->GatherBody(m_fGatherX, m_q.fLimit, m_moves, m_iDone, places);
    m_bViewWhole = !bGathered;
    if (m_bRuns) {
        m_pNear->clear();
        m_iNearNext = 0;
        m_eRun = ERun::FORWARD;
        m_bFarVisited = false;
        // Runs pay only where some candidates are out of reach.
        m_bRuns =
            m_pIndex->GatherNear(m_fGatherX, m_q.fRetargetReach, m_q.fRetargetBody, m_moves, cut, m_iDone, *m_pNear);
    }
    if (m_bViewWhole && !m_bRuns) m_pIndex = nullptr; // the query spans the whole index: the rest is visited whole
    m_pAlwaysSeen = nullptr;                          // looked up again against the new places
}

// Each turn first checks that the gathered places still hold, then takes one. Any step that
// changes the places or drops the index goes back to the top, so the checks run again on the new
// state.
CXObj* CXObjManager::XNearScan::Next() {
    const int n = static_cast<int>(m_pList->size());
    for (;;) {
        if (m_pIndex) {
            XGroupIndex::XMoves moves = m_moves;
            const uint64_t uChanges = XWatchRing::Changes();
            // The change count is the cheap test: Moves is asked only when the count differs, and
            // otherwise the copy still equals m_moves. Once the index is dropped, the walk goes on
            // from m_iDone + 1 over the whole list.
            if (m_pIndex->Generation() != m_uGeneration || (uChanges != m_uChanges && !m_pIndex->Moves(moves))) {
                m_pIndex = nullptr; // no bound holds for the rest: visit it whole
                continue;
            }
            m_uChanges = uChanges;
            if (!(moves == m_moves) || !(QueryX() == m_fGatherX)) {
                // Something moved: the rest is gathered again, with no runs (a run's walk is half done).
                m_moves = moves;
                m_bRuns = false;
                Gather();
                continue;
            }
            if (m_bBehindCut && IsBehindSpared()) {
                // The target came near: the rest is gathered again with those behind.
                m_bBehindCut = false;
                m_bRuns = false;
                Gather();
                continue;
            }
            if (NextPlace() < 0) return nullptr;
        } else {
            if (m_iDone + 1 >= n) return nullptr;
            m_iLast = ++m_iDone;
        }
        // A null entry has already moved m_iLast on, so the loop simply goes to the next place.
        if (CXObj* p = (*m_pList)[static_cast<size_t>(m_iLast)]) return p;
    }
}

bool CXObjManager::XNearScan::IsBehindSpared() const {
    // As the behind test asks it, of the scanner's x.
    const CXObj* t = m_q.pAlways->Get();
    // With no target nothing is spared. The limit is inclusive: for fSpareWithin 300 and a scanner
    // at 1000, a target at 1300 spares those behind and one at 1301 does not.
    return t && std::fabs(t->m_vTransform.x - QueryX()) <= m_q.fSpareWithin;
}

// Gives the next place in the index's list, or -1 at the end. Before that it makes sure the
// current target is among the places still to come, since the scan's visits can change the target
// and the gathering may have left the new one out.
int CXObjManager::XNearScan::NextPlace() {
    const CXObj* pAlways = m_q.pAlways ? m_q.pAlways->Get() : nullptr;
    const bool bRetargeted = pAlways && m_iLast >= 0 && pAlways == (*m_pList)[static_cast<size_t>(m_iLast)];
    if (bRetargeted) m_pAlwaysSeen = pAlways; // the candidate just visited is passed already
    if (pAlways != m_pAlwaysSeen) {
        m_pAlwaysSeen = pAlways;
        const int i = pAlways ? m_pIndex->PositionOf(pAlways) : -1;
        // A target at or before m_iDone has been visited or passed already, and one not found
        // gives no place to add.
        if (i > m_iDone) {
            if (m_bRuns && m_eRun == ERun::BACKWARD && i < m_iBackFrom) {
                // Not a retarget a run makes: the rest is gathered again without runs.
                m_bRuns = false;
                Gather();
                // That gathering may have found that every place can be in view and dropped the
                // index; this then steps through the list as Next does without one.
                if (!m_pIndex) {
                    m_iLast = ++m_iDone;
                    return m_iDone < static_cast<int>(m_pList->size()) ? m_iDone : -1;
                }
            }
            // During runs the target goes among the places in reach, so it ends the run before it
            // and is visited in any case.
            std::vector<int>& into = m_bRuns ? *m_pNear : *m_pPlaces;
            const size_t from = m_bRuns ? m_iNearNext : m_iNext;
            // The search starts at the first place not yet taken, so the insert keeps the order
            // and never lands among those visited. With {3, 8, 12}, one taken and the target at
            // 10, the list becomes {3, 8, 10, 12}. A target gathered already is not added twice.
            auto it = std::lower_bound(into.begin() + static_cast<long>(from), into.end(), i);
            if (it == into.end() || *it != i) into.insert(it, i);
        }
    }
    if (m_bRuns) return NextInRun(bRetargeted);
    if (m_bViewWhole) {
        if (m_iDone + 1 >= static_cast<int>(m_pList->size())) return -1;
        m_iLast = ++m_iDone;
        return m_iDone;
    }
    if (m_iNext >= m_pPlaces->size()) return -1;
    m_iLast = m_iDone = (*m_pPlaces)[m_iNext++];
    return m_iLast;
}

int CXObjManager::XNearScan::RunEnd() const {
    // With no place in reach left, the last run ends at the end of the list.
    return m_iNearNext < m_pNear->size() ? (*m_pNear)[m_iNearNext] : static_cast<int>(m_pList->size());
}

// In a run, a view query that spans the whole index leaves the living (the dead do nothing in it).
int CXObjManager::XNearScan::ViewAfter(int i, int iEnd) const {
    const std::vector<int>& v = m_bViewWhole ? m_pIndex->Live() : *m_pPlaces;
    auto it = std::upper_bound(v.begin(), v.end(), i);
    return it != v.end() && *it < iEnd ? *it : -1;
}

int CXObjManager::XNearScan::ViewBefore(int iEnd, int i) const {
    const std::vector<int>& v = m_bViewWhole ? m_pIndex->Live() : *m_pPlaces;
    auto it = std::lower_bound(v.begin(), v.end(), iEnd);
    // Both bounds are exclusive. With places {2, 5, 9}, iEnd 9 and i 2, the result is 5; with i 5
    // it is -1.
    return it != v.begin() && *(it - 1) > i ? *(it - 1) : -1;
}

// For places {2, 4, 5, 7, 10} with only 10 in reach: 2 is visited and does not retarget, 4 does,
// so the walk jumps to the run's end and visits 7. If 7 retargets, 5 is never visited and 10 is
// next. If it does not, the walk goes back to 5.
int CXObjManager::XNearScan::NextInRun(bool bRetargeted) {
    // The candidate last visited in a run ends its forward walk, or its backward one, by retargeting.
    if (m_bFarVisited) {
        m_bFarVisited = false;
        if (bRetargeted && m_eRun == ERun::FORWARD) {
            m_eRun = ERun::BACKWARD;
            m_iBackTo = m_iLast;
            m_iBackFrom = RunEnd();
        } else if (bRetargeted) {
            m_eRun = ERun::PASSED;
        }
    }
    for (;;) {
        const int iEnd = RunEnd();
        if (m_eRun == ERun::FORWARD) {
            const int i = ViewAfter(m_iDone, iEnd);
            if (i < 0) {
                m_eRun = ERun::PASSED;
                continue;
            }
            m_iLast = m_iDone = i;
            m_bFarVisited = true;
            return i;
        }
        if (m_eRun == ERun::BACKWARD) {
            const int i = ViewBefore(m_iBackFrom, m_iBackTo);
            if (i < 0) {
                m_eRun = ERun::PASSED;
                continue;
            }
            // m_iDone stays at the run's first retargeting candidate during the backward walk.
            // Should the places be gathered again now, they therefore cover the rest of the run,
            // the places just walked included.
            m_iLast = m_iBackFrom = i;
            m_bFarVisited = true;
            return i;
        }
        // The run is passed: the candidate in reach after it is next, and a new run starts after that.
        m_eRun = ERun::FORWARD;
        if (iEnd >= static_cast<int>(m_pList->size())) {
            // Marks the whole list as done, so a further call gives -1 again.
            m_iDone = static_cast<int>(m_pList->size()) - 1;
            return -1;
        }
        ++m_iNearNext;
        m_iLast = m_iDone = iEnd;
        return iEnd;
    }
}

// Objects still waiting in the add queue are not counted.
int CXObjManager::GetObjectTotal() const {
    int n = 0;
    for (const auto& list : m_listObj)
        n += static_cast<int>(list.size());
    return n;
}

void CXObjManager::ResetFrameCounters() {
    if (!m_pXWorld) {
        m_iFrameToggle = (m_iFrameToggle + 1) % 2;
        return;
    }
    XBattleWorld& w = *m_pXWorld;
    w.iPlayerUnitCount = 0;
    w.iShotCount = 0;
    w.iEffectCount = 0;
    w.iFrameCounter[2] = 0;
    w.iFrameCounter[3] = 0;
    w.iEnemyUnitCount = 0;
    w.m_XBattleGAS[0][XBattleWorld::GAS_UNIT_ADVANCE] = 0;
    // The sub-counts are cleared only in every second call, while CountUnit adds to them in each
    // update. One unit wearing a suit thus reads 1 after the first frame of the pair and 2 after
    // the second.
    if (m_iFrameToggle == 0) {
        for (int i = 0; i < 3; ++i)
            w.iEnemySubCount[i] = w.iPlayerSubCount[i] = 0;
    }
    m_iFrameToggle = (m_iFrameToggle + 1) % 2;
}

void CXObjManager::OnTransform() {
    // A stopped world returns before ResetObject, so the draw lists of the last update stay and
    // OnRender2D can go on drawing them. Queued additions wait as well.
    if (m_pXWorld && !m_pXWorld->bWorldRun) return;
    const XElapsed elapsed(GetFrameCosts().fTransformSeconds);
    ResetObject();
    OBM_ListAddProc();
    ++m_uFrame; // the group indexes are made again at their first query

    if (m_pXWorld) {
        XBattleWorld& w = *m_pXWorld;
        const int n = w.fnBattleUnitTotal ? w.fnBattleUnitTotal() : 0;
        // The counter holds bBattleUnits up for at least 90 frames once units appear, even if they
        // vanish at once. It reads 2 after the first frame and goes from 91 back to 0 on the 90th;
        // with no units left, the flag falls in the 91st.
        if (n != 0 && w.iBattleUnitsLinger == 0) w.iBattleUnitsLinger = 1;
        if (n != 0 || w.iBattleUnitsLinger != 0) {
            w.bBattleUnits = 1;
            if (++w.iBattleUnitsLinger > 90) w.iBattleUnitsLinger = 0;
        } else {
            w.bBattleUnits = 0;
        }
        w.iFrameCounter[0] = w.iFrameCounter[1] = 0;
        if (w.bPulse) {
            // The first update with the pulse set only raises the tick to 1, so the objects see
            // the pulse in that update; the second one clears it before any object is visited.
            if (m_iPulseTick++ >= 1) {
                w.bPulse = 0;
                m_iPulseTick = 0;
            }
        }
    }
    // The counters must be cleared before the visits below, because IsEnableTransform counts each
    // object as it is visited.
    ResetFrameCounters();

    for (int g : c_iGroupOrder) {
        const XListCopy snapshot(this, g);
        for (CXObj* pObj : snapshot) {
            // The state is checked at the visit, not when the copy was made, so an object marked
            // for deletion by an earlier one is neither updated nor counted.
            if (!pObj || !IsEnableTransform(pObj)) continue;
            pObj->OnTransform();
            pObj->IncCurTick();
            // Routing comes after the object's own update, so culling uses its new position, and
            // an object that marked itself for deletion is left out of the draw lists.
            AddObject(pObj);
        }
    }
    ExecuteObjectSort();

    // These flags need the finished counts, so objects see the values of the previous update
    // during their visits. A limit of 0 means no limit; with a limit of 20, the flag is set from
    // 20 units on.
    m_bPlayerUnitsFull = m_bEnemyUnitsFull = m_bPlayerArmyAhead = 0;
    if (m_pXWorld) {
        const XBattleWorld& w = *m_pXWorld;
        m_bPlayerArmyAhead = w.IsPlayerArmyAhead() ? 1 : 0;
        m_bPlayerUnitsFull = (w.iPlayerUnitLimit != 0 && w.iPlayerUnitCount >= w.iPlayerUnitLimit) ? 1 : 0;
        m_bEnemyUnitsFull = (w.iEnemyUnitLimit != 0 && w.iEnemyUnitCount >= w.iEnemyUnitLimit) ? 1 : 0;
    }
}

// This is more than a question: it also counts the object, so a second call for the same object in
// one update would count it twice.
int CXObjManager::IsEnableTransform(CXObj* pObj) {
    if (!pObj || pObj->IsDeactive()) return 0;
    CountUnit(pObj);
    return 1;
}

void CXObjManager::CountUnit(CXObj* pObj) {
    const int g = pObj->m_iGroup;
    if (g == 9 || g == 10) {
        auto* p = ObjCast<CXPlayer>(pObj);
        if (!p) return;
        int* sub = nullptr;
        if (g == 10) {
            if (p->m_iCreateType == 9) m_vPlayerUnits.push_back(p);
            if (m_pXWorld) {
                ++m_pXWorld->iPlayerUnitCount;
                sub = m_pXWorld->iPlayerSubCount;
            }
        } else {
            // The unit list is filled even without a world and even for units with m_bNotCounted;
            // only the world's counters leave those out.
            if (p->m_iCreateType == 9 || p->m_iCreateType == 0) m_vEnemyUnits.push_back(p);
            if (m_pXWorld && !p->m_bNotCounted) {
                ++m_pXWorld->iEnemyUnitCount;
                sub = m_pXWorld->iEnemySubCount;
            }
        }
        // sub is null when there is no world or the unit is not counted. A unit with no HP left
        // still counts in the unit total, but not in the suit counts.
        if (sub && p->m_fHP != 0) {
            sub[0] += p->m_bInvincibleSuits ? 1 : 0;
            sub[1] += (p->m_iBusterSuitsState == 2 || p->m_iBusterSuitsState == 3) ? 1 : 0;
            sub[2] += p->m_bShadowSuits ? 1 : 0;
        }
    } else if (m_pXWorld && (g == 11 || g == 12)) {
        ++m_pXWorld->iShotCount;
    } else if (m_pXWorld && g == 13) {
        ++m_pXWorld->iEffectCount;
    }
}

void CXObjManager::AddObject(CXObj* pObj) {
    if (!pObj || pObj->IsDeactive()) return;
    const CXRenderCamera* cam = m_pXRenderCamera;
    const PVRTVec3 vCam = cam ? cam->m_vPos : PVRTVec3();
    switch (pObj->m_iGroup) {
    case 0:
    case 1: {
        PVRTVec2 r = m_vClipRange;
        if (pObj->m_iType == 601 || pObj->m_iType == 603) r *= 2.0f;
        // A zoomed camera gets a zero range, which switches culling off for groups 0 and 1.
        if (cam && cam->m_bZoom) r = PVRTVec2();
        if (pObj->m_bClipping && !IsZero(r)) {
            // The camera is scaled by the object's parallax, so a slow layer is culled around its
            // own centre. With camera x 1000, parallax 0.5, range 2160 and margin 100, objects
            // from -1760 to 2760 are kept. Only x is tested.
            const float c = vCam.x * pObj->m_vParallax.x;
            const float m = r.x + pObj->m_fClipMargin;
            if (pObj->m_vTransform.x < c - m || pObj->m_vTransform.x > c + m) return;
        }
        m_vRenderListBack.push_back(pObj);
        return;
    }
    case 2: {
        PVRTVec2 r = m_vClipRange;
        if (pObj->m_iType == 604 || pObj->m_iType == 605) r *= 2.0f;
        if (IsClippingBackGnd(pObj, PVRTVec3(vCam.x * pObj->m_vParallax.x, vCam.y, vCam.z), r)) return;
        m_vRenderListMiddle.push_back(pObj);
        return;
    }
    case 4:
        if (IsClippingBackGnd(pObj, vCam, m_vClipRange)) return;
        m_vRenderList.push_back(pObj);
        return;
    case 5:
        // Map tiles are drawn only when their draw flag is set; this game creates none.
        return;
    // These groups are not culled: each active object in them goes to the front list wherever it
    // stands.
    case 3:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: m_vRenderList.push_back(pObj); return;
    default: plat::LogDebug("CXObjManager::AddObject"); return;
    }
}

int CXObjManager::IsClippingBackGnd(CXObj* pObj, PVRTVec3 vPos, PVRTVec2 vRange) const {
    if (!pObj || !pObj->m_bClipping || IsZero(vRange)) return 0;
    // Only the x half of the range is used. An object exactly on the edge is kept.
    const float m = vRange.x + pObj->m_fClipMargin;
    return (pObj->m_vTransform.x > vPos.x + m || pObj->m_vTransform.x < vPos.x - m) ? 1 : 0;
}

int CXObjManager::ExecuteObjectSortCompareZ(const CXObj* pa, const CXObj* pb) {
    if (!pa || !pb) return 0;
    // A larger z sorts first and is drawn first, so smaller ones cover it: for z 30 against 10, d
    // is -20 and the result is -1. At equal z, the larger x comes first.
    float d = pb->m_vTransform.z - pa->m_vTransform.z;
    if (d == 0) d = pb->m_vTransform.x - pa->m_vTransform.x;
    return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

namespace {

// A merge sort that splits at n / 2 and keeps the left one of a tie: the order qsort's merge gives, made the
// same way, so even with empty entries (which compare equal to everything) the draw order stays as it was,
// and the comparison is inlined rather than called through a pointer.
void SortByZ(CXObj** b, size_t n, CXObj** tmp) {
    if (n <= 1) return;
    const size_t n1 = n / 2, n2 = n - n1;
    CXObj** b2 = b + n1;
    // Both halves share tmp, which works because each call has copied its result back before the
    // next one starts. tmp must hold at least n entries.
    SortByZ(b, n1, tmp);
    SortByZ(b2, n2, tmp);
    size_t i = 0, j = 0, k = 0;
    while (i < n1 && j < n2)
        tmp[k++] = CXObjManager::ExecuteObjectSortCompareZ(b[i], b2[j]) <= 0 ? b[i++] : b2[j++];
    while (i < n1)
        tmp[k++] = b[i++];
    // What is left of the right half is in its place already.
    std::copy(tmp, tmp + k, b);
}

} // namespace

void CXObjManager::ExecuteObjectSort() {
    auto sort = [this](std::vector<CXObj*>& list) {
        if (m_vSortScratch.size() < list.size()) m_vSortScratch.resize(list.size());
        SortByZ(list.data(), list.size(), m_vSortScratch.data());
    };
    // A list of fewer than two is in order.
    if (m_vRenderListBack.size() > 1) sort(m_vRenderListBack);
    if (m_vRenderListMiddle.size() > 1) sort(m_vRenderListMiddle);
    if (m_vRenderList.size() > 1) sort(m_vRenderList);
}

void CXObjManager::OnRender2D() {
    const XElapsed elapsed(GetFrameCosts().fRenderSeconds);
    const double fGLBefore = plat::gl::GetStateCallCounts().drawSeconds;
    CXRenderCamera* cam = m_pXRenderCamera;
    const PVRTVec3 p = cam ? cam->m_vPos + cam->m_vRenderOffset : PVRTVec3();
    PVRTVec3 vSaved;
    if (cam) {
        vSaved = cam->m_vPos;
        // The camera carries the render offset while the objects draw, so code that reads its
        // position then sees the shifted one. It is put back below; otherwise the offset would add
        // up from frame to frame.
        cam->m_vPos = p;
    }
    auto draw = [&p](std::vector<CXObj*>& list) {
        for (CXObj*& entry : list) {
            CXObj* pObj = entry;
            if (!pObj) continue;
            // Blanking the entry matters when the world is stopped and the lists are not rebuilt:
            // the object would otherwise be drawn again after its deletion was asked for.
            if (pObj->IsDeactive()) entry = nullptr; // drawn this once more
            const PVRTVec3 vPos = pObj->m_vTransform;
            // The object is moved into view space just for its draw call. With x 1500, camera x
            // 1000 and parallax 0.5, it draws at 1000; with parallax 1, at 500.
            pObj->m_vTransform.x = vPos.x - p.x * pObj->m_vParallax.x;
            pObj->m_vTransform.y = vPos.y - p.y * pObj->m_vParallax.y;
            pObj->OnRender2D();
            // The world position is restored before OnAnimation, which must not see the shifted
            // one. Any change OnRender2D made to m_vTransform is lost here.
            pObj->m_vTransform = vPos;
            pObj->OnAnimation();
        }
    };
    // Back, middle, front.
    if (!m_vRenderListBack.empty()) draw(m_vRenderListBack);
    if (!m_vRenderListMiddle.empty()) draw(m_vRenderListMiddle);
    if (!m_vRenderList.empty()) draw(m_vRenderList);
    if (cam) {
        if (CXObj* t = cam->m_pTarget.Get()) {
            cam->m_vProjectedPos = PVRTVec3(
                CXGeometry::PROJ_X(CXRenderCamera::c_fScreenW - (t->m_vTransform.x - p.x), CXGeometry::PROJ_AXIS_Z),
                CXGeometry::PROJ_Y(CXRenderCamera::c_fScreenH - (t->m_vTransform.y - p.y), CXGeometry::PROJ_AXIS_Z),
                t->m_vTransform.z);
            cam->m_vRenderPos = p;
        }
        cam->m_vPos = vSaved;
    }
    // The field's gathered quads are drawn here, so the GL work of the field is this step's own.
    plat::draw::FlushSpriteBatch();
    GetFrameCosts().fRenderGLSeconds += plat::gl::GetStateCallCounts().drawSeconds - fGLBefore;
}

int CXObjManager::GetListCount(int iGroup, PVRTVec2 vRange, CXObj* /*pUnused*/, int iMode) {
    if (iGroup < 0 || iGroup >= GROUP_COUNT) return 0;
    int n = 0;
    const std::vector<CXObj*> snapshot = m_listObj[iGroup];
    for (CXObj* p : snapshot) {
        // An object that changed its group after joining this list is not counted.
        if (!p || p->m_iGroup != iGroup) continue;
        bool bIn;
        // In mode 0 the range's x and y are the lower and upper bound along the x axis, both
        // exclusive, and a zero range counts everything. In other modes the same two numbers bound
        // the object's y, and zero has no special meaning.
        if (iMode == 0)
            bIn = IsZero(vRange) || (vRange.x < p->m_vTransform.x && p->m_vTransform.x < vRange.y);
        else
            bIn = vRange.x < p->m_vTransform.y && p->m_vTransform.y < vRange.y;
        if (bIn && p->IsListCounted()) ++n;
    }
    return n;
}

void CXObjManager::OBM_MessageProc() {
    // The release checks run first, while the objects in the delete queue are still alive.
    OnCheckRelease();
    while (!m_listDelObj.empty()) {
        CXObj* p = m_listDelObj.front();
        // The entry is popped before Erase, because Erase changes this queue through Forget. The
        // queue is tested anew each turn, so requests made by destructors are handled in the same
        // pass.
        m_listDelObj.pop_front();
        Erase(p);
    }
}
