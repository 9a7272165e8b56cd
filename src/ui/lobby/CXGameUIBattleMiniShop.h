// One lobby or pause-menu button; the host reads its id, active state and reward values.
#pragma once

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
    virtual void OnTransform() {}
    virtual void OnRender2D() {}
};
