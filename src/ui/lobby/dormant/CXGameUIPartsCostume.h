// The costume-part list hooks that nothing builds; the type list overrides the two steps.
#pragma once

#include "render/PVRTVec.h"

class CXGameUIPartsCostume {
public:
    CXGameUIPartsCostume() = default;
    virtual ~CXGameUIPartsCostume() = default;
    virtual void OnMove() {}
    virtual void OnDraw() {}
    void DrawSelectedBack() {}
    void DrawParts() {}
    void DrawSelectedFront() {}

    int m_iValue[2] = {1, 1};
    PVRTVec3 m_vScale{1, 1, 1};
};

class CXGameUIPartsTypeList : public CXGameUIPartsCostume {
public:
    void OnMove() override { CXGameUIPartsCostume::OnMove(); }
    void OnDraw() override {}
};
