// Owner of every battle-world object: 16 group lists, deferred add and delete queues, the fixed update
// order, culling, the three depth-sorted draw lists and the per-side unit counts.
#pragma once

#include "battle/core/XGroupIndex.h"
#include "render/PVRTVec.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

class CXMapLoader;
class CXObj;
class CXObjLink;
class CXRenderCamera;
struct XBattleWorld;

class CXObjManager {
public:
    static constexpr int GROUP_COUNT = 16;
    // The fixed order in which the world update visits the groups.
    static constexpr int c_iGroupOrder[GROUP_COUNT] = {5, 2, 7, 4, 6, 14, 8, 9, 10, 11, 12, 13, 0, 1, 3, 15};

    CXObjManager() = default;
    CXObjManager(CXRenderCamera* pCamera, XBattleWorld* pWorld) : m_pXRenderCamera(pCamera), m_pXWorld(pWorld) {}
    virtual ~CXObjManager();
    CXObjManager(const CXObjManager&) = delete;
    CXObjManager& operator=(const CXObjManager&) = delete;

    // Frame hooks.
    void OnTransform();
    void OnRender2D();
    void OBM_MessageProc();

    // Queues. The add queue takes ownership at once: an object handed to it is deleted by this manager
    // whatever happens next (it joins its group, or it is swept out or removed before it joins).
    void OBM_SendAddObjMsg(CXObj* pObj);
    void OBM_SendDelObjMsg(CXObj* pObj);
    void OBM_ListAddProc();
    void OBM_ResetListEnd() { m_listAddObj.clear(); }
    void OBM_ResetMsgEnd() { m_listDelObj.clear(); }
    void Erase(CXObj* pObj);
    void Release(CXObj* pObj);
    void SetEliminate(CXObj* pObj);
    void EraseAll();
    void OnCheckRelease();
    void ResetObject();
    void OnCreate();
    void Release();
    // Appends an actor to the release-check list (once per actor is the caller's rule).
    void AddCheckRelease(CXObj* pObj) { m_listCheckRelease.push_back(pObj); }

    // Queries.
    int IsEnableTransform(CXObj* pObj);
    void AddObject(CXObj* pObj);
    int GetListCount(int iGroup, PVRTVec2 vRange, CXObj* pUnused, int iMode);
    int IsClippingBackGnd(CXObj* pObj, PVRTVec3 vPos, PVRTVec2 vRange) const;
    int IsClipping(CXObj*, CXObj*) const { return 0; }
    int IsClipping(CXObj*, PVRTVec3, PVRTVec2, int) const { return 0; }
    void ExecuteObjectSort();
    // The depth order of two draw entries. Hidden, so that the draw sort beside it inlines it.
    [[gnu::visibility("hidden")]] static int ExecuteObjectSortCompareZ(const CXObj* pa, const CXObj* pb);
    void SetTileCameraDelta(float x, float y);
    void GetTileClipSize(int& x0, int& x1, int& y0, int& y1) const;
    void OnDrawBackGndFx() {}
    void ResetAllObjects() {}
    // Counts the objects of every group list (tests and the benchmark).
    int GetObjectTotal() const;

    // A copy of a group list as it stands when a scan starts: the scan's steps may add to the lists or take
    // from them. The copies' buffers are kept between scans, so the per-frame scans allocate nothing; scans
    // nest (a blow in one may start another), so each open copy holds a buffer of its own. A null manager
    // gives an empty copy.
    class XListCopy {
    public:
        XListCopy(CXObjManager* pManager, int iGroup);
        ~XListCopy();
        XListCopy(const XListCopy&) = delete;
        XListCopy& operator=(const XListCopy&) = delete;
        std::vector<CXObj*>::const_iterator begin() const { return m_pList->begin(); }
        std::vector<CXObj*>::const_iterator end() const { return m_pList->end(); }
        size_t size() const { return m_pList->size(); }
        const std::vector<CXObj*>& List() const { return *m_pList; }
        CXObj* operator[](size_t i) const { return (*m_pList)[i]; }

    private:
        CXObjManager* m_pManager;
        const std::vector<CXObj*>* m_pList;
    };

    // What a scan over a group list asks of its candidates before anything else, so that an index may pass
    // over those that would fail it: the whole list, the view-first test of CXPlayer_Attack from x over
    // fLimit, or the body test (IsBodyApartX) of a body of reach fLimit at x.
    struct XNearQuery {
        enum EKind { WHOLE, VIEW, BODY } eKind = WHOLE;
        float fX = 0;
        // The scanner's own x, when the scan moves it: the query follows it.
        const XWatchedFloat* pFollowX = nullptr;
        float fLimit = 0;
        // A link whose object is visited wherever it is (the view test keeps the current target).
        const CXObjLink* pAlways = nullptr;
        // For a view scan whose candidates out of reach only retarget (pAlways's link) in turn: the reach
        // along x, and the body reach, beyond which a candidate does nothing else. A run of such candidates
        // leaves only its last one as the target (the first one, once a choice ends the scan there), so of
        // each run between candidates in reach only the first and the last retargeting one are visited.
        // Negative: every candidate in view is visited.
        float fRetargetReach = -1;
        float fRetargetBody = 0;
        // For a view scan whose candidates surely behind the scanner do nothing (its behind test leaves them
        // out of view) while its target (pAlways's link) is not within fSpareWithin of it along x: those are
        // passed over until the target comes that near.
        XGroupIndex::XBehindCut behind;
        float fSpareWithin = 0;
    };

    // The candidates of a scan over a group list, as of the scan's start (as XListCopy), in list order: the
    // whole list, or, where the group's index can stand for it, only those its query may keep, gathered
    // again whenever an object has moved since. Null entries are passed over. Should the index be made again
    // during the scan, or a bound be lost, the rest of the list is visited whole.
    class XNearScan {
    public:
        XNearScan(CXObjManager* pManager, int iGroup, const XNearQuery& q);
        ~XNearScan();
        XNearScan(const XNearScan&) = delete;
        XNearScan& operator=(const XNearScan&) = delete;
        // The next candidate, null at the end.
        CXObj* Next();

    private:
        // Where a retargeting run stands: walked from its start to its first retargeting candidate, then
        // from its end back to its last one, then passed.
        enum class ERun { FORWARD, BACKWARD, PASSED };
        std::vector<int>* TakeBuffer();
        void Gather();
        int NextPlace();
        int NextInRun(bool bRetargeted);
        int RunEnd() const;
        // The first gathered view place after i and before iEnd, or the last one before iEnd and after i.
        int ViewAfter(int i, int iEnd) const;
        int ViewBefore(int iEnd, int i) const;
        float QueryX() const { return m_q.pFollowX ? static_cast<float>(*m_q.pFollowX) : m_q.fX; }
        // The target spares every candidate the behind test asks of: the cut no longer holds.
        bool IsBehindSpared() const;

        CXObjManager* m_pManager;
        // The list as of the scan's start: the index's own, or a copy where no index is used.
        std::shared_ptr<const std::vector<CXObj*>> m_pSnapshot;
        std::optional<XListCopy> m_copy;
        const std::vector<CXObj*>* m_pList = nullptr;
        XNearQuery m_q;
        uint64_t m_uChanges = 0;
        const XGroupIndex* m_pIndex = nullptr; // null: the whole list
        uint32_t m_uGeneration = 0;
        int m_iBuffers = 0;
        std::vector<int>* m_pPlaces = nullptr; // the gathered places after m_iDone, in list order
        bool m_bViewWhole = false;             // every place may be in view (m_pPlaces unused)
        bool m_bBehindCut = false;             // the places leave out those surely behind
        size_t m_iNext = 0;
        int m_iLast = -1; // the place last visited
        int m_iDone = -1; // every place up to here is visited or passed
        XGroupIndex::XMoves m_moves;
        float m_fGatherX = 0;
        const CXObj* m_pAlwaysSeen = nullptr;
        // Retargeting runs: the places in reach (in list order), the run's end, and its backward walk.
        std::vector<int>* m_pNear = nullptr;
        size_t m_iNearNext = 0;
        bool m_bRuns = false;
        ERun m_eRun = ERun::FORWARD;
        bool m_bFarVisited = false; // the place last visited is inside a run
        int m_iBackFrom = 0, m_iBackTo = 0;
    };

    // The group's index made for this frame and list, or null where none can stand for the list.
    const XGroupIndex* GetIndex(int iGroup);

    std::deque<CXObj*> m_listDelObj;
    std::deque<CXObj*> m_listAddObj;
    std::vector<CXObj*> m_listCheckRelease;
    PVRTVec2 m_vTileCameraDelta{200, 25};
    PVRTVec2 m_vClipMap{10800, 1350};
    PVRTVec2 m_vClipMap1{10692, 1242};
    PVRTVec2 m_vClipMap2{10584, 1134};
    PVRTVec2 m_vClipMap3{10476, 1026};
    PVRTVec2 m_vClipMap5{10260, 810};
    PVRTVec2 m_vClipRange{2160, 1080};
    int m_iPulseTick = 0;
    int m_iFrameToggle = 0;
    float m_fDepthNudge = 0;
    XObjList m_listObj[GROUP_COUNT];
    std::vector<CXObj*> m_vRenderListBack;
    std::vector<CXObj*> m_vRenderListMiddle;
    std::vector<CXObj*> m_vRenderList;
    std::vector<CXObj*> m_vSortScratch; // the draw sort's merge space, kept from frame to frame
    std::vector<CXObj*> m_vPlayerUnits;
    std::vector<CXObj*> m_vEnemyUnits;
    int m_bPlayerUnitsFull = 0;
    int m_bPlayerArmyAhead = 0; // the last full count: the player's army presses (the enemies' hold lets go)
    int m_bEnemyUnitsFull = 0;

    CXRenderCamera* m_pXRenderCamera = nullptr;
    XBattleWorld* m_pXWorld = nullptr;
    // The map loader whose tile store (size in cells and cell width) GetTileClipSize and the effects' area
    // check read; not owned, null = no tile map.
    const CXMapLoader* m_pXMapLoader = nullptr;

private:
    // The buffers of the open list copies (the first m_iOpenCopies are in use) and the spare ones.
    std::vector<std::unique_ptr<std::vector<CXObj*>>> m_vListCopies;
    size_t m_iOpenCopies = 0;
    // The same for the places the open near scans gathered.
    std::vector<std::unique_ptr<std::vector<int>>> m_vPlaceBuffers;
    size_t m_iOpenPlaces = 0;
    // The group indexes, made again in each frame (the frame count tells them apart).
    XGroupIndex m_XIndex[GROUP_COUNT];
    uint32_t m_uFrame = 0;

    void CountUnit(CXObj* pObj);
    void ResetFrameCounters();
    // Deletes one object that no list holds any more, after sweeping the add queue with it.
    void Destroy(CXObj* pObj);
    void SweepAddQueue(CXObj* pErased, std::vector<CXObj*>& swept);
    void Forget(CXObj* pObj);
};
