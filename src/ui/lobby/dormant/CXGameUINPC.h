// One entry of the layered lobby list that nothing builds: a position the list lays out, a sort
// value and a life state.
#pragma once

#include <string>

class CXGameUINPC {
public:
    CXGameUINPC() = default;
    virtual ~CXGameUINPC() = default;

    void Initialize() {}
    void Release() {}
    void OnTransform() {}
    void OnRender2D() { ++m_iFrame; }
    int IsDeactive() const { return m_iState == 3 ? 1 : 0; }

    float m_fPosX = 0;
    float m_fPosY = 0;
    int m_iFrame = 0;
    float m_fSort = 0; // the key of the list's sort
    std::string m_strName;
    int m_iLayer = 0;
    int m_iState = 0; // 3: removed
};
