// The owner of the campaign map's effects that nothing builds: deferred additions and deletions.
#pragma once

#include <list>

class CXCampaignFx;

class CXCampaignFxManager {
public:
    CXCampaignFxManager() = default;
    ~CXCampaignFxManager();
    CXCampaignFxManager(const CXCampaignFxManager&) = delete;
    CXCampaignFxManager& operator=(const CXCampaignFxManager&) = delete;

    // A new effect of the kind, queued to join the list at the next OnTransform.
    CXCampaignFx* CreateObj(int kind);
    void OnTransform();
    // Every effect draws, then the finished ones are deleted.
    void OnRender2D();
    void OBM_SendDelObjMsg(CXCampaignFx* fx);
    void OBM_ListAddProc();
    void OBM_MessageProc();
    void Erase(CXCampaignFx* fx);
    void Release();
    void OBM_ResetMsgEnd() { m_listDelete.clear(); }
    void OBM_ResetListEnd() { m_listAdd.clear(); }

    int m_iFrame = 0;
    std::list<CXCampaignFx*> m_listObjects; // owned
    std::list<CXCampaignFx*> m_listDelete;
    std::list<CXCampaignFx*> m_listAdd;
};
