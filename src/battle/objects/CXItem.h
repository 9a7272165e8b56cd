// A pick-up lying on the battlefield: coins, gems, battle items, supply boxes, rewards, the chest and unit
// cards. Taken by a unit walking into it, by flying to the item bar, or by a touch.
#pragma once

#include "battle/objects/CXBox.h"

#include <cstdint>
#include <string>

class CXItem : public CXBox {
public:
    // Class tag for ObjCast.
    using XClassTagOwner = CXItem;
    static constexpr uint32_t c_uClassTag = 1u << 4;

    // Item kinds, kept in the box kind word.
    enum {
        ID_TYPE_GOLD = 0,
        ID_TYPE_BASESHIELD = 7,
        ID_TYPE_METEOR = 16,
        ID_TYPE_LIGHTNING = 17,
        ID_TYPE_STIMPACKS = 20,
        ID_TYPE_WEAPONS = 21,
        ID_TYPE_SUPPLYBOX = 22,
        ID_TYPE_GEMS = 30,
        ID_TYPE_BULLETBOX = 31,
        ID_TYPE_SCORE = 32,
        ID_TYPE_GOLDBAG = 33,
        ID_TYPE_COOLTIME = 34,
        ID_TYPE_CHEST = 35,
    };

    CXItem();
    ~CXItem() override;

    void OnTransform() override;
    void OnRender2D() override;
    void OnAnimation() override;
    void OnSendMessage(int iMsg, CXObj* pSender) override;
    void OnCheck() override;
    void Initialize() override;
    void OnMove() override;
    void OnAttackCollide() override;
    void Release() override;
    void OnCollideLanding(CXObj* pObj) override;
    void OnMoveJumpDamaged() override;
    virtual void OnDeactive();

    void SetDeleteAlpha(int iValue);
    void SetCollide();
    void OnTouch();
    void OnTrace();
    void OnMoveTarget();
    void OnRenderFontFront();
    void OnDrawCoolTime();

    // Record, in declaration order.
    int32_t m_bDeactive = 0;
    int32_t m_iDeleteAlphaValue = 0;
    int32_t m_iDeleteAlpha = 0;
    float m_fDeleteAlphaStart = 0;
    int32_t m_bHoldLastFrame = 0;
    int32_t m_bDeleteAnimationEnd = 0;
    int32_t m_iEatState = 3;
    int32_t m_bTouchEat = 0;
    int32_t m_bAutoEat = 0;
    int32_t m_bDrawCoolTime = 0;
    int32_t m_iChestCount = 0;
    float m_fDropRunX = 0;
    int32_t m_bShadow = 1;
    int64_t m_iItemLife = 0;
    PVRTVec3 m_vEatSize;
    std::string m_strFontFront;

private:
    PVRTVec4 m_vFadeColor; // the colour a colour fade starts from

    // Message 1: the reward of the item's kind.
    void OnTaken();
    // The camera follows its main object again when it still follows this item.
    void ReturnCamera();
    // The chest's frame count in motion 1 and its spill of coins.
    void OnCheckChest();
    // Pick-up by units: who may take it, and the takes by kind.
    int IsTakenBy(CXPlayer* pUnit, int bCampaign) const;
    int OnTakeWeapon(CXPlayer* pUnit);
    void OnTakeSupplyBox(CXPlayer* pUnit);
    void OnTakeBulletBox(CXPlayer* pUnit);
};
