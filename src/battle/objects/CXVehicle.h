// A player-driven battle actor: walks, curve-jumps and starts two ground and two air attacks rationed by
// two charge counters. It ignores hits; only the remove message ends it.
#pragma once

#include "battle/core/CXPlayer.h"

#include <cstdint>

class CXVehicle : public CXPlayer {
public:
    CXVehicle();
    ~CXVehicle() override;

    void OnTransform() override;
    void OnRender2D() override;
    void OnSendMessage(int iMsg, CXObj* pSender) override;
    void Initialize() override;
    void OnMove() override;
    void OnAttack() override {}
    void Release() override;
    void OnCollideLanding(CXObj* /*pObj*/) override {}
    void OnMoveJump() override;
    void OnMoveAnimation() override {}
    void OnMovePlayer() override;
    void OnMoveControl() override;
    void OnMoveController() override;
    void OnAnimationPlayer() override {}
    void OnMotionDead(CXObj* /*pAttacker*/, XAttackDamage& /*damage*/) override {}
    int IsAttackEnable(int iIndex, int& bEnabled) override;

    void OnMoveAIVehicle() {}
    void OnAnimationVehicle() {}
    void OnMotionRidingParts() {}

    // Record, in declaration order.
    int32_t m_iExitTick = 450;
    int32_t m_iCharge01 = 0;
    int32_t m_iChargeMax01 = 0;
    int32_t m_iChargeTick01 = 0;
    int32_t m_iCharge02 = 0;
    int32_t m_iChargeMax02 = 0;
    int32_t m_iChargeTick02 = 0;
};
