// One lobby or pause-menu button; the host reads its id, active state and reward values.
#pragma once

#include "render/PVRTVec.h"

#include <cstdint>

class CXGameUIBattleMiniShop {
public:
    virtual ~CXGameUIBattleMiniShop() = default;

    int m_iButtonID = 0;
    int m_bActive = 0;
    // Button 327: the free-gold reward and the reward waiting to be taken.
    int m_iReward = 0;
    int m_iRewardPending = 0;
    // The list index the lobby selections restore, and the button's frame steps (the lobby buttons'
    // work fills them).
    int m_iIndex = 0;
    // Highlight of the tutorial's menu buttons.
    int m_bVisible = 0;
    // Deck-slot buttons: the unit shown, its switches, its page's place (0 in front) and its slide words.
    int m_iUnitID = 0;
    int m_bEnable = 1;
    int m_bSlotOpen = 1;
    int m_iDeckRow = 0;
    PVRTVec3 m_vPos;
    PVRTVec3 m_vPosSaved;
    int m_bBobbing = 0;
    int m_iSlideMode = 0;
    int m_iSlideTick = 0;
    int m_iSlideWord = 0;
    // Item buttons: the item number, its availability word, count and level.
    int m_iItemNo = 0;
    int m_bAvailable = 0;
    int64_t m_iCount = 0;
    int64_t m_iLevel = 0;
    virtual void OnTransform() {}
    virtual void OnRender2D() {}
};
