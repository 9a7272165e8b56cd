// The timers of the lobby's offers (seconds left of a period on the device clock), and the older layered
// list of NPC entries that nothing builds: deferred additions and deletions, a sort and a row layout.
#pragma once

#include "constants/LayoutConstants.h"
#include "platform/Clock.h"
#include "render/PVRTVec.h"
#include "ui/lobby/dormant/XListScroll.h"

#include <algorithm>
#include <cstdint>
#include <list>

class CXGameUINPC;

// Orders NPC entries by descending sort value; a null entry is equal to every entry.
template <class T> class CXNPCSortList {
public:
    virtual ~CXNPCSortList() = default;
    bool operator()(const T* a, const T* b) const { return a && b && a->m_fSort > b->m_fSort; }
};

class CXGameUINPCManager {
public:
    // The rows stand the y of the list's button point apart; the area starts at the list's point.
    static constexpr float c_fRowHeight = c_vNPCListButtonPos.y;
    static constexpr float c_fAreaX = c_vNPCListPos.x, c_fAreaY = c_vNPCListPos.y;
    static constexpr int c_iGuardFrames = 20;

    // Seconds left of a device-clock timer of length seconds started at start: start + length - now in
    // 32-bit arithmetic (the saved times are 32-bit on the device), limited to 0..length. 0: run out.
    static int GetRemainTime(int start, int length);

    CXGameUINPCManager();
    virtual ~CXGameUINPCManager();
    CXGameUINPCManager(const CXGameUINPCManager&) = delete;
    CXGameUINPCManager& operator=(const CXGameUINPCManager&) = delete;

    void Initialize() { InputGuard(); }
    // Additions first, then the input guard.
    void OnTransform();
    // Deletions after drawing; the frame and guard counters grow.
    void OnRender2D();
    void OnReset() {}
    void OnMove() {}
    void OnDraw() {}
    void OnCheck() {}
    void SetNPCRandom(int, int) {}
    void SetNPC(int) {}
    void SetComputer() {}
    void SetNPC_PlayerCopy(int, int) {}
    void SetNPC_PlayerCopy() {}
    void SetNPCList();
    void Release();
    void Release(int layer);
    // Deletes the first match in its layer.
    void Erase(CXGameUINPC* npc);
    // Queued to join the end of its layer at the next additions.
    void OBM_SendAddObjMsg(CXGameUINPC* npc);
    // Marked removed (life state 3) and queued for deletion.
    void OBM_SendDelObjMsg(CXGameUINPC* npc);
    void OBM_ListAddProc();
    void OBM_MessageProc();
    void OBM_ResetMsgEnd() { m_listDelete.clear(); }
    void OBM_ResetListEnd() { m_listAdd.clear(); }
    // Sorts the layer by descending sort value (stable) and lays its rows out.
    void SetNPCSort(int layer);
    // The drag scroll of the layer over the touch area (x, y, width, height).
    void OnMove(int layer, PVRTVec4 area);

    int m_iFrame = 0;
    int m_iInputGuard = 0;
    XListScroll m_XScroll;
    float m_fScrollSpare[18] = {};
    std::list<CXGameUINPC*> m_listObjects; // layer 0, owned
    std::list<CXGameUINPC*> m_listDelete;
    std::list<CXGameUINPC*> m_listAdd;

private:
    // Touches of the first frames are dropped.
    void InputGuard();
    std::list<CXGameUINPC*>* Layer(int layer) { return layer == 0 ? &m_listObjects : nullptr; }
};
