// A piece of equipment that floats beside its master unit, faces its way and, with an attack period, strikes
// by contact; the three bird kinds add shots or a sound.
#pragma once

#include "battle/core/CXPlayer.h"

#include <cstdint>

class CXPlayerEquipment : public CXPlayer {
public:
    CXPlayerEquipment();
    ~CXPlayerEquipment() override;

    void OnTransform() override;
    void OnRender2D() override;
    void OnAnimation() override;
    void OnSendMessage(int iMsg, CXObj* pSender) override;
    void Initialize() override;
    void OnMove() override;
    void OnAttackCollide() override;
    void Release() override;
    void OnArmsPlayer() override;

    void OnCheckAnimation();
    float SetAttackAP();
    void SetAttackBirds();
    void SetAbility() {}
    void SetEnchants(int /*i*/) {}

    // Record, in declaration order. m_fAPRate is the equipment's own multiplier of its master's attack.
    int32_t m_iEquipKind = 0;
    int32_t m_iEquipTick = 0;
    int32_t m_iEquipPeriod = 0;
    PVRTVec2 m_vAttackOffset;
    int32_t m_iEquipSpare = 0; // cleared by SetAttackBirds only
    float m_fAPRate = 0;
};
