// Everything in the field that is neither a fighting unit, a shot nor an effect: bases, defence objects,
// mechanics, weapon and item boxes, map obstacles. The box kind selects the behaviour.
#pragma once

#include "battle/core/CXPlayer.h"

#include <cstdint>
#include <vector>

struct CXButton;

class CXBox : public CXPlayer {
public:
    // Box kinds (m_iBoxType).
    enum {
        ID_TYPE_BOX_PLAIN = 0,
        ID_TYPE_BOX_ITEM_SPRITE = 1,
        ID_TYPE_BOX_ITEM_SHEET = 2,
        ID_TYPE_BOX_STAND07 = 7,
        ID_TYPE_BOX_STAND12 = 12,
        ID_TYPE_BOX_STAND15 = 15,
        ID_TYPE_BOX_STAND17 = 17,
        ID_TYPE_BOX_RANDOM_FRAME = 22,
        ID_TYPE_BOX_INDEXED = 23,
        ID_TYPE_BOX_WEAPON = 28,
        ID_TYPE_BOX_37 = 37,
        ID_TYPE_BOX_ROW = 38,
        ID_TYPE_BOX_DEADLINE = 46,
        ID_TYPE_BOX_MOVING = 48,
        ID_TYPE_BOX_SCALED = 49,
        ID_TYPE_BOX_50 = 50,
        ID_TYPE_BOX_51 = 51,
        ID_TYPE_BOX_52 = 52,
        ID_TYPE_BOX_BASE = 53,
        ID_TYPE_BOX_MECHANIC = 54,
        ID_TYPE_BOX_LASER = 55,
        ID_TYPE_BOX_DEFENCE = 56,
    };

    // One attack distance window of a base.
    struct XAttackRange {
        float fMin = 0;
        float fMax = 0;
        int32_t bInRange = 0;
    };
    // A unit carried by the box and dropped when it breaks (not owned).
    struct XDropUnit {
        int32_t iType = 0;
        int32_t iCount = 0;
    };

    CXBox();
    ~CXBox() override;

    // ---- Virtual protocol (the actor's slots that a box replaces) ----
    void OnTransform() override;
    void OnRender2D() override;
    void OnAnimation() override;
    void OnSendMessage(int iMsg, CXObj* pSender) override;
    void OnCheck() override;
    float SetMotion(int iMotion) override;
    void AddMoveDelta() override;
    void ResetMoveDelta() override;
    void Initialize() override;
    void OnMove() override;
    void OnAttack() override;
    void OnAttackCollide() override;
    void OnCollide() override;
    void Release() override;
    void OnCollideBox() override;
    void OnCollideLanding(CXObj* pObj) override;
    void OnCollideWall(CXObj* pObj) override;
    void OnMoveBase() override;
    void OnMoveJump() override;
    void OnGetMsgHit(int iMsg, CXObj* pSender) override;
    void OnRotate() override;
    void OnMoveAnimation() override;
    void OnMoveAI() override;
    void OnDrawPlayerHPBar() override;
    void SetParticleMotionHit(int& iOut, CXObj* pAttacker, XAttackDamage& damage) override;

    // ---- Set-up and helpers ----
    void InitObjectState() {}
    void InitBoxState();
    void ResetBoxParamObjects();
    void CreateBoxObject();
    void SetBaseIndex(int iIndex);
    void SetBaseGroup();
    float GetHP() const { return static_cast<float>(m_fLV) * 5; }
    float GetAP() const { return static_cast<float>(m_fLV) / 2; }
    int ResetCreateBase(int bKeepFlag);
    void SetAvilitiesEnemyBase();

    // =====================================================================================================
    // Record, in declaration order. Members that share a name with an actor word are the box's own; the
    // base attack patterns' loop counter is the actor's m_iAttackLoopCount.
    CXObj* m_pReleaseObj = nullptr; // not owned; read only during the release
    CXButton* m_pXInstallButton = nullptr; // owned
    PVRTVec3 m_vFollowTarget{1, 1, 1};
    PVRTVec3 m_vRotateDelta;
    PVRTVec3 m_vRotateDeltaInit;
    PVRTVec3 m_vCollideSizeInit;
    PVRTVec3 m_vFXOffset;
    int32_t m_bKeepOnRemove = 0;
    int32_t m_bRiderFall = 1;
    int32_t m_iItemMotion = 0;
    int32_t m_iBoxType = 0;
    int32_t m_iBoxIndex = 0;
    int32_t m_bHitDebris = 0;
    int32_t m_iDebrisMotion = 0;
    int32_t m_bBoxAttack = 0;
    int32_t m_bThrowDebris = 0;
    int32_t m_iTargetGroup = 0;
    int32_t m_iHitShootGroup = 0;
    int32_t m_iStandCount = 0;
    int32_t m_bStandWait = 0;
    int32_t m_iStandTick = 0;
    int32_t m_bCollideAlpha = 0;
    int32_t m_bRecreated = 0;
    int32_t m_iBoxParam1 = 0;
    int32_t m_iBoxParam2 = 0;
    int32_t m_iAlphaTick = 0;
    int32_t m_iInstallCost = 0;
    int32_t m_bReleaseFX = 1;
    int32_t m_bBaseActive = 0;
    PVRTVec3 m_vItemScale;
    float m_fDamageMax = 0;
    int32_t m_iLinkedType = 0;
    int32_t m_bMoveForward = 0;
    int32_t m_bMoveBack = 0;
    int32_t m_bMoveArrived = 0;
    int32_t m_iJumpCount = 0;
    int32_t m_iJumpCountMax = 5;
    int32_t m_bJumpStop = 1;
    float m_fSlideSpeed = 0;
    float m_fBounceRate = 1.0f;
    float m_fBounceSpeed = 0;
    PVRTVec3 m_vColorInit;
    int32_t m_bDrawHPBar = 1;
    int32_t m_bStopOnLand = 0;
    int32_t m_iAttackPeriod = 0;
    int32_t m_bHitShake = 1;
    int32_t m_iShakeTick = 0;
    int32_t m_iShakeSize = 10;
    int32_t m_bSkipRiderReset = 1;
    int32_t m_iBoxLevel = 0;
    int32_t m_iBoxLevelMax = 0;
    int32_t m_iAnimTick = 0;
    float m_fMoveDistance = 0;
    float m_fHPBarTick = 0;
    int32_t m_iFlashBlend = 0;
    int32_t m_iFlashTick = 0;
    int32_t* m_pXData = nullptr; // owned; nothing in the box classes fills it
    int32_t m_iSideGroup = 10;
    int32_t m_bPartsDestroyed = 0;
    int32_t m_bNoShake = 0;
    std::vector<XDropUnit> m_vecDropUnits;
    int32_t m_iUpgradeLimit[3] = {};
    float m_fBaseAttackAP[4] = {};
    XAttackRange m_XAttackRange[4];
    int32_t m_iCheckTick1 = 0;
    int32_t m_iCheckTick2 = 0;

    // ---- Words the factory writes that the record above lacks ----
    int32_t m_bBlockSide = 0;  // the shot scan's blocking switch (the factory's "block units")
    int32_t m_bCollideTop = 0; // units collide with the top of the box only
};
