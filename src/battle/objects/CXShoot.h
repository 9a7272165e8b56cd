// Every projectile: bullets, arrows, missiles, beams, bombs, thrown objects. Its creator writes the fields
// below right after the factory made it; from the next frame the shot flies, hits and ends by itself.
#pragma once

#include "battle/core/CXPlayer.h"

#include <cstdint>

class CXShoot : public CXPlayer {
public:
    CXShoot();
    ~CXShoot() override;

    // ---- Virtual protocol (the actor's slots that a shot replaces) ----
    void OnTransform() override;
    void OnRender2D() override;
    void OnAnimation() override;
    void OnSendMessage(int iMsg, CXObj* pSender) override;
    void OnCheck() override;
    float SetMotion(int iMotion) override;
    void ResetMoveDelta() override {} // a shot keeps its velocity from frame to frame
    void DestroyTargetSlave() override {}
    void Initialize() override;
    void OnMove() override;
    void OnAttack() override;
    void OnCollide() override;
    void Release() override;
    void OnCollideTile() override;
    void OnCollideBox() override;
    void OnCollideLanding(CXObj* pObj) override;
    void OnCollideWall(CXObj* pObj) override;
    void OnRotate() override;
    void OnMoveJumpDamaged() override;
    // End of life, run in every frame's draw pass.
    virtual void OnDeactive();
    // A shot flies on without its shooter, and ends with the object it follows.
    int OnOwnerRemoved() override { return 0; }
    int OnFollowedRemoved() override;
    void OnCheckRelease() override;

    // ---- Interface ----
    void SetDeleteAlpha(int iValue);
    void SetInitialAlpha(int iValue);
    void SetShootTargetHierarchy();
    static float GetBattleShootRateHP(float fAP, int n);
    void SetShootDeactiveHit(CXObj* pShooter);
    void CreateDestroyBoxItems();

    // =====================================================================================================
    // Record, in declaration order. Members that share a name with an actor word are the shot's own.
    int32_t m_iHitType = 0;
    int32_t m_bHitOwnSide = 0;
    int32_t m_bHitEnemySide = 1;
    int32_t m_bDeactive = 0;
    int32_t m_bLaunchArc = 0;
    int32_t m_bMissile = 0;
    int32_t m_bMissileHoming = 0;
    int32_t m_iMissileEndTick = 0;
    int32_t m_iActiveTick = 0;
    int32_t m_bMissileStraight = 0;
    int32_t m_bMissileDrop = 0;
    float m_fLaunchSpeed = 0;
    int32_t m_bTrace = 0;
    int32_t m_bTraceArrive = 1;
    int32_t m_iTraceTick = 0;
    float m_fTraceTurn = 0;
    int32_t m_bAnimationHold = 0;
    int32_t m_bAnimationEnd = 1;
    float m_fRange = 0;
    int32_t m_iRangeWait = 0;
    int32_t m_bExpired = 0;
    int32_t m_bAddFlatAP = 0;
    int32_t m_iStartTick = 0;
    int32_t m_bNoDamageNumber = 0;
    int32_t m_iHPRateGroup = 0;
    int32_t m_bHitEndFirst = 0;
    int32_t m_bFollowUp = 0;
    int32_t m_iHitFilter = 0;
    float m_fHitHPRate = 0;
    int64_t m_iLifeTick = 0;
    float m_fTraceMissileDir = 0;
    float m_fLaunchAngleScale = 0;
    float m_fLaunchAngle = 0;
    float m_fTraceMissileY = 0;
    PVRTVec3 m_vMissileAim;
    PVRTVec3 m_vFollowMaster{1, 1, 1};
    float m_fFollowFlip = 1;
    float m_fKeepSpeedSign = 0;
    PVRTVec3 m_vRotateDelta;
    PVRTVec3 m_vRotateDeltaInit;
    PVRTVec3 m_vAccelSpeed;
    PVRTVec3 m_vAccel;
    PVRTVec2 m_vAccelLimit;
    float m_fMissileTurn = 0.05f;
    float m_fRotateLimit = 0;
    int32_t m_iRotateTick = 0;
    int32_t m_iGhostKind = 0;
    int32_t m_iItemsState = 0;
    int32_t m_iShooterGroup = 0;
    int32_t m_bHitEndType4 = 0;
    int32_t m_bCollideTile = 1;
    int32_t m_bHide = 0;
    int32_t m_bReleaseFX = 1;
    int32_t m_bBounce = 0;
    int32_t m_bHitShoots = 1;
    int32_t m_iShootMotion = 0;
    int32_t m_iJumpCount = 0;
    int32_t m_iJumpCountMax = 5;
    int32_t m_bJumpCount = 1;
    float m_fSlideSpeed = 0;
    PVRTVec2 m_vJumpReduce{1, 1};
    PVRTVec3 m_vJumpSpeed;
    PVRTVec3 m_vStartMoveDelta;
    int32_t m_iInitialAlphaMode = 0;
    int32_t m_iInitialAlpha = 0;
    int32_t m_iDeleteAlpha = 0;
    int32_t m_iDeleteAlphaMode = 0;
    float m_fDeleteAlphaWork = 0;
    int32_t m_bReleaseSpark = 1;
    float m_fHPCostPerDamage = 0;
    int32_t m_bKeepShadow = 0;
    int32_t m_iHitTick = 0;
    int32_t m_bTwist = 0;
    float m_fTwistRadius = 0;
    float m_fTwistAngle = 0;
    float m_fTwistDelta = 0;
    float m_fStunRate = 100;

    // ---- Words the factory and the box rewards add ----
    float m_fBoxReward = 0; // the reward rate of a destroyed box's items (percent)
};
