// The life of an entry of the older lobby lists that nothing builds: empty steps, a frame counter that
// the drawing advances and a life state.
#pragma once

class CXDormantListEntry {
public:
    CXDormantListEntry() = default;
    virtual ~CXDormantListEntry() = default;
    void Initialize() {}
    void OnTransform() {}
    void OnMove() {}
    void OnDraw() {}
    void OnRender2D() { ++m_iFrame; }
    int IsDeactive() const { return m_iState == 3 ? 1 : 0; }

    int m_iFrame = 0;
    int m_iState = 0; // 3: removed
};
