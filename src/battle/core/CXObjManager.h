// Owner of every battle-world object: 16 group lists, deferred add and delete queues, the fixed update
// order, culling, the three depth-sorted draw lists and the per-side unit counts.
#pragma once

#include "render/PVRTVec.h"

#include <deque>
#include <memory>
#include <vector>

class CXMapLoader;
class CXObj;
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
    static int ExecuteObjectSortCompareZ(const void* a, const void* b);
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

    private:
        CXObjManager* m_pManager;
        const std::vector<CXObj*>* m_pList;
    };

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
    std::vector<CXObj*> m_listObj[GROUP_COUNT];
    std::vector<CXObj*> m_vRenderListBack;
    std::vector<CXObj*> m_vRenderListMiddle;
    std::vector<CXObj*> m_vRenderList;
    std::vector<CXObj*> m_vPlayerUnits;
    std::vector<CXObj*> m_vEnemyUnits;
    int m_bPlayerUnitsFull = 0;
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

    void CountUnit(CXObj* pObj);
    void ResetFrameCounters();
    // Deletes one object that no list holds any more, after sweeping the add queue with it.
    void Destroy(CXObj* pObj);
    void SweepAddQueue(CXObj* pErased, std::vector<CXObj*>& swept);
    void Forget(CXObj* pObj);
};
