/*
 * Keeps heap-allocated entries in layers and changes those lists only at fixed points of a frame:
 * additions and deletions are queued by the OBM_Send calls, OnTransform moves the additions into
 * their layer, and OnRender2D deletes what was marked. Only layer 0 has a list; for another layer
 * a queued addition is deleted and the other calls do nothing. The layer owns its entries, while
 * the deletion queue merely points at them. The timer arithmetic stands apart and uses none of
 * this state.
 */
#include "ui/lobby/CXGameUINPCManager.h"

#include "platform/Log.h"
#include "shell/CXMouse.h"
#include "shell/CXSystems.h"
#include "ui/lobby/dormant/CXGameUINPC.h"

#include <vector>

namespace {

// Deletes and unlinks the first entry of the list that is npc; false when absent.
bool DeleteFirst(std::list<CXGameUINPC*>& list, CXGameUINPC* npc) {
    const auto it = std::find(list.begin(), list.end(), npc);
    if (it == list.end()) return false;
    delete *it;
    list.erase(it);
    return true;
}

} // namespace

// With start 1000 and length 60, a clock of 1045 gives 15 and a clock of 1100 gives -40, hence 0.
// A clock set back to 990 gives 70, which is cut to 60.
int CXGameUINPCManager::GetRemainTime(int start, int length) {
    // Wrapping 32-bit sums, as the device computes them; unsigned so the wrap is defined.
    const uint32_t now = static_cast<uint32_t>(plat::clock::Time());
    const int left = static_cast<int>(static_cast<uint32_t>(start) + static_cast<uint32_t>(length) - now);
    if (left < 0) return 0;
    return left > length ? length : left;
}

CXGameUINPCManager::CXGameUINPCManager() {
    Release();
    m_iInputGuard = 0;
    SetNPCSort(0);
}

CXGameUINPCManager::~CXGameUINPCManager() {
    Release();
    m_listDelete.clear();
    m_listAdd.clear();
    m_listObjects.clear();
}

void CXGameUINPCManager::InputGuard() {
    // The counter grows once per OnRender2D, so the mouse is released while it stands at 0 to 19.
    // SetNPCList sets it back to 0.
    if (m_iInputGuard >= c_iGuardFrames) return;
    if (CXMouse* mouse = CXSystems::ms_pSingleton ? CXSystems::GetMouse() : nullptr) mouse->Release();
}

void CXGameUINPCManager::OnTransform() {
    OBM_ListAddProc();
    InputGuard();
}

void CXGameUINPCManager::OnRender2D() {
    OBM_MessageProc();
    ++m_iFrame;
    ++m_iInputGuard;
}

void CXGameUINPCManager::SetNPCList() {
    m_XScroll = XListScroll{};
    std::fill(std::begin(m_fScrollSpare), std::end(m_fScrollSpare), 0.0f);
    Release();
    m_iInputGuard = 0;
    SetNPCSort(0);
}

void CXGameUINPCManager::Release() {
    // Waiting additions join their layer first, so they are deleted with the rest.
    OBM_ListAddProc();
    Release(0);
    // These pointers lead to entries that are already deleted; OBM_MessageProc would read their
    // layer from freed memory.
    m_listDelete.clear();
}

void CXGameUINPCManager::Release(int layer) {
    std::list<CXGameUINPC*>* list = Layer(layer);
    if (!list) return;
    for (CXGameUINPC* npc : *list)
        delete npc;
    list->clear();
}

void CXGameUINPCManager::Erase(CXGameUINPC* npc) {
    if (!npc) return;
    if (std::list<CXGameUINPC*>* list = Layer(npc->m_iLayer)) DeleteFirst(*list, npc);
}

void CXGameUINPCManager::OBM_SendAddObjMsg(CXGameUINPC* npc) {
    if (npc) m_listAdd.push_back(npc);
}

void CXGameUINPCManager::OBM_SendDelObjMsg(CXGameUINPC* npc) {
    if (!npc) return;
    npc->m_iState = 3;
    m_listDelete.push_back(npc);
}

void CXGameUINPCManager::OBM_ListAddProc() {
    for (CXGameUINPC* npc : m_listAdd) {
        if (!npc) continue;
        if (std::list<CXGameUINPC*>* list = Layer(npc->m_iLayer)) {
            list->push_back(npc);
        } else {
            plat::LogWarning("CXGameUINPCManager: layer %d has no list; the entry is dropped", npc->m_iLayer);
            delete npc;
        }
    }
    m_listAdd.clear();
}

void CXGameUINPCManager::OBM_MessageProc() {
    for (CXGameUINPC* npc : m_listDelete) {
        if (!npc) continue;
        std::list<CXGameUINPC*>* list = Layer(npc->m_iLayer);
        if (!list || !DeleteFirst(*list, npc)) plat::LogWarning("CXGameUINPCManager: a deleted entry is in no layer");
    }
    m_listDelete.clear();
}

void CXGameUINPCManager::SetNPCSort(int layer) {
    std::list<CXGameUINPC*>* list = Layer(layer);
    if (!list) return;
    // std::stable_sort needs random access, which a list lacks, so the pointers are sorted in a
    // vector and written back.
    std::vector<CXGameUINPC*> sorted(list->begin(), list->end());
    std::stable_sort(sorted.begin(), sorted.end(), CXNPCSortList<CXGameUINPC>());
    list->assign(sorted.begin(), sorted.end());
    const float x = layer == 0 ? c_fAreaX + 3 : 3, y = layer == 0 ? c_fAreaY : 0;
    int i = 0;
    for (CXGameUINPC* npc : *list) {
        if (npc) {
            npc->m_fPosX = x;
            npc->m_fPosY = y + c_fRowHeight * static_cast<float>(i);
        }
        // A null entry still takes up a row.
        ++i;
    }
}

void CXGameUINPCManager::OnMove(int layer, PVRTVec4 area) {
    const std::list<CXGameUINPC*>* list = Layer(layer);
    if (!list || layer != 0) return;
    m_XScroll.OnMove(area, c_fRowHeight, static_cast<int>(list->size()));
}
