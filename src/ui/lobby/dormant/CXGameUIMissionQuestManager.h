// The older quest list that nothing builds: an owning array of quests with the lists' drag scroll.
#pragma once

#include "constants/LayoutConstants.h"
#include "render/PVRTVec.h"
#include "ui/lobby/dormant/XListScroll.h"

#include <vector>

class CXGameUIMissionQuest;

class CXGameUIMissionQuestManager {
public:
    // The rows stand the y of the list's button point apart.
    static constexpr float c_fRowHeight = c_vMissionQuestListButtonPos.y;

    CXGameUIMissionQuestManager() = default;
    virtual ~CXGameUIMissionQuestManager();
    CXGameUIMissionQuestManager(const CXGameUIMissionQuestManager&) = delete;
    CXGameUIMissionQuestManager& operator=(const CXGameUIMissionQuestManager&) = delete;

    void Initialize() {}
    void OnReset() {}
    void OnTransform() {}
    void OnMove() {}
    void OnDraw() {}
    void SetMissionQuest() {}
    void OnRender2D() { ++m_iFrame; }
    // Deletes every quest; the array keeps its storage.
    void Release();
    void SetQuestParam();
    // The drag scroll of list 0 over the touch area (x, y, width, height).
    void OnMove(int list, PVRTVec4 area);

    int m_iFrame = 0;
    XListScroll m_XScroll;
    float m_fScrollSpare[5] = {};
    std::vector<CXGameUIMissionQuest*> m_vQuests; // owned
};
