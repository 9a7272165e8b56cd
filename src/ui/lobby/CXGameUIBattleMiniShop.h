// One lobby or pause-menu button: its id, picture, place and switches as the scene creates them.
#pragma once

#include "render/PVRTVec.h"

#include <array>
#include <cstdint>
#include <memory>

class CXGameUIBattleMiniShop {
public:
    static constexpr int c_iWorkWords = 45;

    // Draws the bob speed (5..9) then the bob direction (-1 or 1) from rand(), in that order.
    CXGameUIBattleMiniShop();
    virtual ~CXGameUIBattleMiniShop() = default;
    CXGameUIBattleMiniShop(const CXGameUIBattleMiniShop&) = delete;
    CXGameUIBattleMiniShop& operator=(const CXGameUIBattleMiniShop&) = delete;

    virtual void OnTransform() {}
    virtual void OnRender2D() {}

    // The unit id limited to a family's range: 45 -> 45..106; 10000, 20000, 30000 -> group..group + 1;
    // any other group leaves it.
    int GetPlayerID(int group) const;

    int m_iID = 0;
    int m_iGroup = -1;
    int m_iUnitID = 0;
    int m_iDeckRow = 0; // the place of a deck page: 0 in front, 1 and 2 behind
    int m_iSprite = 0;
    int m_iMotion = 0;
    int m_iFrame = 0;
    int m_iFrameSub = 0;
    int m_bActive = 1;     // touchable
    int m_bSelectable = 1; // a press makes it the lobby's selection
    float m_fPrice = 0;
    int m_iSlot = 0;
    int m_iNumber = 0; // place in its grid; restored into a lobby selection slot
    int m_bSlotOpen = 1;
    int m_bEnable = 1; // 0: locked
    PVRTVec3 m_vPos;
    PVRTVec3 m_vPosTarget;
    PVRTVec3 m_vPosSaved;
    PVRTVec3 m_vPosTargetSaved;
    PVRTVec3 m_vScale{1, 1, 1};
    PVRTVec3 m_vScaleInit{1, 1, 1};
    int m_iColourMode = 0;
    PVRTVec4 m_vColour{1, 1, 1, 1};
    // The saved state block: item number and its second word.
    int m_iItemNo = 0;
    int m_iItemSub = 0;
    float m_fSortKey = 0; // the base grid's sort value
    // Item buttons: availability word, count and level.
    int m_bAvailable = 0;
    int64_t m_iCount = 0;
    int64_t m_iLevel = 0;
    // Non-zero adds the bob offset to the drawn y.
    int m_bBobbing = 0;
    int m_iBobSpeed = 0;
    int m_iBobDirect = 0;
    int m_iSlideMode = 0;
    int m_iSlideTick = 0;
    int m_iSlideWord = 0;
    // Lobby entry 352: its state word darkens the lobby, its two show words make it the hint target.
    int m_iState = 0;
    int m_bShow[2] = {};
    int m_bDrawFlag[2] = {1, 1};
    float m_fAlpha[2] = {255.0f, 255.0f};
    // Button 327: the free-gold reward and the reward waiting to be taken.
    int m_iReward = 0;
    int m_iRewardPending = 0;
    // Highlight of the tutorial's menu buttons.
    int m_bVisible = 0;
    std::unique_ptr<std::array<int64_t, c_iWorkWords>> m_pWork;
};
