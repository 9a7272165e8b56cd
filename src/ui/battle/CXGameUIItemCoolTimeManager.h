// The cool-time gauges of both sides: the player's gauge row, their steps and drawing, the deferred
// queues and one timer per slot and side.
#pragma once

#include "ui/battle/CXGameUIItemCoolTime.h"

#include <list>

class CXGameUIItemCoolTimeManager {
public:
    static constexpr int c_iSlots = 8;

    CXGameUIItemCoolTimeManager() = default;
    virtual ~CXGameUIItemCoolTimeManager() { Release(); }
    CXGameUIItemCoolTimeManager(const CXGameUIItemCoolTimeManager&) = delete;
    CXGameUIItemCoolTimeManager& operator=(const CXGameUIItemCoolTimeManager&) = delete;

    void Initialize() {}
    void Release();
    void OnTransform();
    void OnRender2D();
    void OnDraw();
    void OnMove();
    void OnCheck();
    // Creators put a new gauge at the end of its side's list (takes ownership; null ignored).
    void AppendGauge(CXGameUIItemCoolTime* gauge);

    void OBM_ListAddProc();
    void OBM_SendDelObjMsg(CXGameUIItemCoolTime* gauge);
    void OBM_MessageProc();
    void Erase(CXGameUIItemCoolTime* gauge);
    void OBM_ResetMsgEnd() { m_listDel.clear(); }
    void OBM_ResetListEnd() { m_listAdd.clear(); }

    int m_iTick = 0;
    int m_iSlotTimePlayer[c_iSlots] = {};
    int m_iSlotTimeEnemy[c_iSlots] = {};
    std::list<CXGameUIItemCoolTime*> m_list[2]; // owned: 0 player side, 1 enemy side
    std::list<CXGameUIItemCoolTime*> m_listDel;
    std::list<CXGameUIItemCoolTime*> m_listAdd;
};
