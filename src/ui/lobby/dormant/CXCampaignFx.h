// A small effect of the campaign map that nothing creates: a sprite flying to its target, or a
// one-shot animation.
#pragma once

#include "render/PVRTVec.h"

struct VXSPRITE;

class CXCampaignFx {
public:
    enum { ID_KIND_ANIMATION = 3 };

    CXCampaignFx() = default;
    virtual ~CXCampaignFx() = default;

    // Kinds 0-2 move toward the target; arrived, they end.
    void OnTransform();
    // Draws the effect, then the frame counter grows; a finished animation ends instead of drawing.
    void OnRender2D();
    int IsDeactive() const { return m_iState == 3 ? 1 : 0; }

    int m_iState = 0; // 3: removed
    int m_iKind = 0;
    int m_iLayer = 0;
    int m_iFrame = 0;
    int m_iDelay = 0; // frames before it moves and shows
    VXSPRITE* m_pSprite = nullptr; // the animation of kind 3; not owned
    PVRTVec3 m_vPos{0, 0, 0};
    PVRTVec3 m_vStep{0, 0, 0};
    PVRTVec3 m_vTarget{0, 0, 0};

private:
    // Removed, and queued for deletion on the scene's campaign effect manager when it has one.
    void Finish();
};
