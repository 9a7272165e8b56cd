/*
 * Owns the quests through raw pointers, frees them on reset and destruction, and passes the row
 * count to the shared drag scroll.
 */
#include "ui/lobby/dormant/CXGameUIMissionQuestManager.h"

#include "ui/lobby/dormant/CXGameUIMissionQuest.h"

CXGameUIMissionQuestManager::~CXGameUIMissionQuestManager() { Release(); }

void CXGameUIMissionQuestManager::Release() {
    for (CXGameUIMissionQuest* quest : m_vQuests)
        delete quest;
    m_vQuests.clear();
}

void CXGameUIMissionQuestManager::SetQuestParam() {
    m_XScroll = XListScroll{};
    Release();
}

void CXGameUIMissionQuestManager::OnMove(int list, PVRTVec4 area) {
    // Lists other than 0 leave the scroll untouched.
    if (list != 0) return;
    m_XScroll.OnMove(area, c_fRowHeight, static_cast<int>(m_vQuests.size()));
}
