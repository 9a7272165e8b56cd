// An entry of an older lobby list that nothing builds: a text, a life state and a frame counter.
#pragma once

#include <string>

class CXGameUIPVSP {
public:
    CXGameUIPVSP() = default;
    virtual ~CXGameUIPVSP() = default;
    void Initialize() {}
    void OnTransform() {}
    void OnMove() {}
    void OnDraw() {}
    void OnRender2D() { ++m_iFrame; }
    int IsDeactive() const { return m_iState == 3 ? 1 : 0; }

    int m_iFrame = 0;
    std::string m_strText;
    int m_iState = 0;
};
