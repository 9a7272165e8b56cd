// A background layer piece: drawn behind the units with parallax, tinted by the stage light, optionally
// animated, and tiled seamlessly when it scrolls.
#pragma once

#include "battle/core/CXObj.h"

class CXBackGnd : public CXObj {
public:
    CXBackGnd() = default;
    ~CXBackGnd() override = default;

    void OnTransform() override;
    void OnRender2D() override;
    void OnAnimation() override;
    void OnCheck() override;
    virtual void Initialize();
    virtual void OnMove();

    void SetMotionBackGnd(int iMotion) { m_iMotionBackGnd = iMotion; }
    void SetSpriteBackGnd();
    void SetCollideBox();

    int m_iBackGndIndex = 0;
    int m_iMotionBackGnd = 0;
    int m_bVisible = 1;
    int m_iAppearTick = 0;
    PVRTVec3 m_vColor;

private:
    bool IsScrollingStage() const;
    void TileBehindSiblings(bool bHorizontal, bool bVertical, float b);
    void ReplaceByCopy();
};
