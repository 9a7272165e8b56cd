// An entry of the older quest list that nothing builds: two texts, a life state and a frame counter.
#pragma once

#include <string>

class CXGameUIMissionQuest {
public:
    CXGameUIMissionQuest() = default;
    virtual ~CXGameUIMissionQuest() = default;
    void Initialize() {}
    void OnTransform() {}
    void OnMove() {}
    void OnDraw() {}
    void OnRender2D() { ++m_iFrame; }
    int IsDeactive() const { return m_iState == 3 ? 1 : 0; }

    int m_iFrame = 0;
    std::string m_strTitle, m_strText;
    int m_iState = 0; // 3: removed
};
