// A touch button living in the battle world, attached to a base: it fires the base's weapons or walks the
// base, paid with the side's battle resource.
#pragma once

#include "battle/objects/CXBox.h"

#include <cstdint>

struct CXButton;

class CXUIButton : public CXBox {
public:
    CXUIButton();
    ~CXUIButton() override;

    void OnTransform() override;
    void OnRender2D() override;
    void OnAnimation() override {}
    void OnSendMessage(int iMsg, CXObj* pSender) override;
    void OnCheck() override;
    void Initialize() override;
    void OnMove() override;
    void Release() override;

    void OnDrawButton();
    void OnTouch();
    int GetBattleGunCount() const;
    void SetGroupBase(int iSide);

    // Record, in declaration order. m_iSide is the button's own side index.
    CXButton* m_pXButton = nullptr; // owned
    float m_fCoolTime = 0;
    float m_fCoolTimeFull = 0;
    float m_fCoolTimeStep = 0;
    int32_t m_iButtonKind = 0;
    int32_t m_iCost = 0;
    int32_t m_bReady = 0;
    int32_t m_iBlink = 0;
    int32_t m_bAuto = 0;
    int32_t m_iSide = 0;

    int32_t m_bGrey = 0; // the last drawn cost was grey (cooling, held or not affordable)

private:
    // The side's record holds a stop word (8 or 9), or the replay stop flag is set.
    bool IsHeld() const;
    int IsAutoPressed() const;
    void OnPress();
};
