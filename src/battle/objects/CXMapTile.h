// A static piece of grid scenery: draws one frame of a sprite, takes no damage, and is hidden for good once
// the boss fight's locked area has moved past it.
#pragma once

#include "battle/core/CXPlayer.h"

#include <cstdint>

class CXMapTile : public CXPlayer {
public:
    CXMapTile();
    ~CXMapTile() override;

    void OnTransform() override;
    void OnRender2D() override;
    void OnAnimation() override {}
    void OnSendMessage(int iMsg, CXObj* pSender) override;
    float SetMotion(int iMotion) override;
    void Initialize() override;
    void OnVector() override;
    void Release() override;

    void OnVisible();

    int32_t m_bHidden = 0;
    int32_t m_bDrawEnable = 1; // while set the manager keeps the tile in its second draw list
};
