/*
 * Steps, draws and deletes the cool-time gauges of both sides. OnTransform moves queued gauges
 * into their side's list, places and steps them, and restarts the slot timer of each gauge.
 * OnRender2D draws the lists and only then deletes the gauges queued by OBM_SendDelObjMsg, so a
 * gauge that ends during its step stays valid until the frame is drawn. The lists own the gauges,
 * while the delete queue only points at them.
 */
#include "ui/battle/CXGameUIItemCoolTimeManager.h"

#include "platform/Log.h"

#include <algorithm>
#include <vector>

void CXGameUIItemCoolTimeManager::Release() {
    // Gauges still waiting in m_listAdd move into the owned lists first, so the loop below deletes
    // them too.
    OBM_ListAddProc();
    for (auto& list : m_list) {
        for (CXGameUIItemCoolTime* g : list)
            delete g;
        list.clear();
    }
    m_listDel.clear();
}

void CXGameUIItemCoolTimeManager::OnTransform() {
    OBM_ListAddProc();
    OnMove();
}

void CXGameUIItemCoolTimeManager::OnRender2D() {
    OnDraw();
    OBM_MessageProc();
    ++m_iTick;
}

void CXGameUIItemCoolTimeManager::OnDraw() {
    for (const auto& list : m_list) {
        const std::vector<CXGameUIItemCoolTime*> copy(list.begin(), list.end());
        for (CXGameUIItemCoolTime* g : copy)
            g->OnRender2D();
    }
}

void CXGameUIItemCoolTimeManager::OnMove() {
    // A stable sort keeps the creation order among equal slots.
    if (!m_list[0].empty()) m_list[0].sort(CXGameUIItemSortList<CXGameUIItemCoolTime>());
    for (int side = 0; side < 2; ++side) {
        const std::vector<CXGameUIItemCoolTime*> copy(m_list[side].begin(), m_list[side].end());
        const int n = static_cast<int>(copy.size());
        for (int j = 0; j < n; ++j) {
            CXGameUIItemCoolTime* g = copy[j];
            // The row is centred on x 568 with 64 between gauges: three gauges stand at 504, 568
            // and 632.
            g->m_vPos = PVRTVec3(568.0f - 32.0f * (n - 1) + 64.0f * j, 486, 0);
            g->OnTransform();
            int s = g->m_iSlot;
            if (s < 0) {
                plat::Log("1. CXGameUIItemCoolTimeManager::OnMove %d, %d", g->m_iSide, s);
                s = 0;
            } else if (s >= c_iSlots) {
                plat::Log("2. CXGameUIItemCoolTimeManager::OnMove %d, %d", g->m_iSide, s);
                s = c_iSlots - 1;
            }
            if (g->m_iSide == 0) {
                m_iSlotTimePlayer[s] = 1;
            } else {
                plat::LogDebug("e-CXGameUIItemCoolTime %d", s);
                m_iSlotTimeEnemy[s] = 1;
            }
        }
    }
    OnCheck();
}

void CXGameUIItemCoolTimeManager::OnCheck() {
    // A living gauge resets its timer to 1 before this step, so it reads 2 after each frame. Once
    // the gauge is gone the timer runs up to 3600 and then falls to 0, which means idle.
    for (int* timers : {m_iSlotTimePlayer, m_iSlotTimeEnemy})
        for (int s = 0; s < c_iSlots; ++s) {
            int& t = timers[s];
            if (t == 0) continue;
            t = t >= 3600 ? 0 : t + 1;
        }
}

void CXGameUIItemCoolTimeManager::AppendGauge(CXGameUIItemCoolTime* gauge) {
    if (gauge) m_list[gauge->m_iSide == 1 ? 1 : 0].push_back(gauge);
}

void CXGameUIItemCoolTimeManager::OBM_ListAddProc() {
    for (CXGameUIItemCoolTime* g : m_listAdd)
        if (g) m_list[g->m_iSide == 1 ? 1 : 0].push_back(g);
    m_listAdd.clear();
}

void CXGameUIItemCoolTimeManager::OBM_SendDelObjMsg(CXGameUIItemCoolTime* gauge) {
    if (!gauge) return;
    gauge->m_iState = CXGameUIItemCoolTime::ID_STATE_DEACTIVE;
    m_listDel.push_back(gauge);
}

void CXGameUIItemCoolTimeManager::OBM_MessageProc() {
    // A gauge queued twice (it repeats its end until deleted) goes once.
    m_listDel.sort();
    // unique drops only neighbouring duplicates, so it relies on the sort by address; a duplicate
    // left in would be read after its delete.
    m_listDel.unique();
    for (CXGameUIItemCoolTime* g : m_listDel) {
        auto& list = m_list[g->m_iSide == 1 ? 1 : 0];
        auto it = std::find(list.begin(), list.end(), g);
        if (it == list.end()) continue;
        list.erase(it);
        delete g;
    }
    m_listDel.clear();
}

void CXGameUIItemCoolTimeManager::Erase(CXGameUIItemCoolTime* gauge) {
    if (!gauge) return;
    auto& list = m_list[gauge->m_iSide == 1 ? 1 : 0];
    auto it = std::find(list.begin(), list.end(), gauge);
    if (it == list.end()) return;
    list.erase(it);
    // The queue must forget the gauge before the delete, because OBM_MessageProc reads m_iSide of
    // each queued pointer.
    m_listDel.remove(gauge);
    delete gauge;
}
