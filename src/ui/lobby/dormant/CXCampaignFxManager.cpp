/*
 * Keeps the effects in an owning object list fed by an add queue and emptied through a delete
 * queue. CreateObj fills the add queue, OnTransform merges it before moving the effects, and
 * OnRender2D works off the delete queue once the drawing is over. Both passes walk a copy of the
 * list, so a change to the list cannot invalidate their iterators.
 */
#include "ui/lobby/dormant/CXCampaignFxManager.h"

#include "platform/Log.h"
#include "ui/lobby/dormant/CXCampaignFx.h"

#include <algorithm>
#include <vector>

namespace {

// Matches by pointer value and deletes only what it finds, so a second request for the same effect
// answers false without touching freed memory.
bool DeleteFirst(std::list<CXCampaignFx*>& list, CXCampaignFx* fx) {
    const auto it = std::find(list.begin(), list.end(), fx);
    if (it == list.end()) return false;
    delete *it;
    list.erase(it);
    return true;
}

} // namespace

CXCampaignFxManager::~CXCampaignFxManager() {
    Release();
    m_listDelete.clear();
    m_listAdd.clear();
}

CXCampaignFx* CXCampaignFxManager::CreateObj(int kind) {
    auto* fx = new CXCampaignFx();
    fx->m_iKind = kind;
    m_listAdd.push_back(fx);
    return fx;
}

void CXCampaignFxManager::OnTransform() {
    OBM_ListAddProc();
    const std::vector<CXCampaignFx*> copy(m_listObjects.begin(), m_listObjects.end());
    for (CXCampaignFx* fx : copy)
        if (fx) fx->OnTransform();
}

void CXCampaignFxManager::OnRender2D() {
    const std::vector<CXCampaignFx*> copy(m_listObjects.begin(), m_listObjects.end());
    for (CXCampaignFx* fx : copy)
        if (fx) fx->OnRender2D();
    // Deletion waits for the end of the loop, because the copy still holds the raw pointers.
    OBM_MessageProc();
    ++m_iFrame;
}

void CXCampaignFxManager::OBM_SendDelObjMsg(CXCampaignFx* fx) {
    if (!fx) return;
    fx->m_iState = 3;
    m_listDelete.push_back(fx);
}

void CXCampaignFxManager::OBM_ListAddProc() {
    for (CXCampaignFx* fx : m_listAdd)
        if (fx) m_listObjects.push_back(fx);
    m_listAdd.clear();
}

void CXCampaignFxManager::OBM_MessageProc() {
    // An effect queued twice (it finished in its move and its draw) is deleted once.
    for (CXCampaignFx* fx : m_listDelete)
        if (fx && !DeleteFirst(m_listObjects, fx)) plat::LogDebug("CXCampaignFxManager: a deleted effect is in no list");
    m_listDelete.clear();
}

void CXCampaignFxManager::Erase(CXCampaignFx* fx) {
    if (fx) DeleteFirst(m_listObjects, fx);
}

void CXCampaignFxManager::Release() {
    // Merged first, so effects still waiting in the add queue are deleted too.
    OBM_ListAddProc();
    for (CXCampaignFx* fx : m_listObjects)
        delete fx;
    m_listObjects.clear();
    m_listDelete.clear();
}
