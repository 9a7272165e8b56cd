// The battle's effect object: explosions, sparks, debris, auras, banners, floating texts, behaviour
// carriers and the one hittable obstacle (type 439). Its kind is told by its type id and its object name.
#pragma once

#include "battle/core/CXPlayer.h"

#include <cstdint>
#include <string>

struct CXButton;

class CXFx : public CXPlayer {
public:
    CXFx();
    ~CXFx() override;

    // ---- Virtual protocol (the actor's slots that an effect replaces) ----
    void OnTransform() override;
    void OnRender2D() override;
    void OnAnimation() override;
    void OnSendMessage(int iMsg, CXObj* pSender) override;
    void OnCheck() override;
    void OnCheckRelease() override;
    void ResetMoveDelta() override {} // an effect keeps its velocity between frames
    void Initialize() override;
    void OnMove() override;
    void OnAttackCollide() override;
    void OnCollide() override;
    void Release() override;
    void OnCollideBox() override;
    void OnCollideLanding(CXObj* pObj) override;
    void OnCollideWall(CXObj* pObj) override;
    void OnRotate() override;
    void OnMoveJumpDamaged() override;
    void OnAnimationPlayer() override;
    void OnDrawDuplicate() override;
    void SetParticleMotionHit(int& iOut, CXObj* pAttacker, XAttackDamage& damage) override;
    // Life end and fade-out, after the drawing.
    virtual void OnDeactive();

    // ---- Interface ----
    void SetDeleteAlpha(int iValue);
    void SetInitialAlpha(int iValue);
    void SetAlpha(const XRenderDESC& desc) { m_XRenderDESC = desc; }
    void SetAlphaFX(const XRenderDESC& desc);
    void SetFont(const std::string& s) { m_strFont = s; }
    void SetFontTitle(const std::string& s) { m_strFontTitle = s; }
    void OnCheckBackGnd() {}
    static int IsPlayerDrawHideWhileEffect(int iUnitType);
    void OnReleaseClip();
    void OnCollideBoxAlpha() {}
    void ReleaseBoxState() {}
    void SetBoxDestroyPartsHP(int /*bDefenceBroken*/) {}

    // =====================================================================================================
    // Record, in declaration order. Members that share a name with an actor word are the effect's own.
    CXObj* m_pReleaseObj = nullptr;        // not owned; read only during the release
    CXButton* m_pXInstallButton = nullptr; // owned
    int64_t m_iDeleteTick = 0;
    int32_t m_bHoldLastFrame = 0;
    int32_t m_bDeleteAnimationEnd = 1;
    int32_t m_bDeleteTickAnimationEnd = 0;
    int32_t m_bDeactive = 0;
    int32_t m_iInitialAlpha = 0;
    int32_t m_iInitialAlphaValue = 0;
    int32_t m_iDeleteAlphaValue = 0;
    int32_t m_iDeleteAlpha = 0;
    float m_fDeleteAlphaStart = 0;
    float m_fShadowOffsetY = 0;
    int32_t m_iTickDelta = 0;
    int32_t m_iMoveTargetValue = 0;
    PVRTVec3 m_vRotateDelta;
    PVRTVec3 m_vRotateDeltaInit;
    PVRTVec4 m_vFollowTarget{1, 1, 1, 1};
    float m_fFollowScale = 1;
    float m_fCollideAttack = 1;
    PVRTVec3 m_vTargetDelta;
    int32_t m_iTargetDeltaTick = 0;
    int32_t m_iTargetDeltaSlowTick = 0;
    int32_t m_bFollowTargetNoFlip = 0;
    std::string m_strFont;
    std::string m_strFontTitle;
    float m_fFontSize = 50;
    float m_fFontSizeInit = 50;
    int32_t m_iFontType = 0;
    int32_t m_iFontID = 0;
    int32_t m_iItemType = 0;
    PVRTVec3 m_vFontColor{1, 1, 1};
    float m_fBarScale = 0;
    XRenderDESC m_XRenderDESCFX;
    int32_t m_bRenderDESCFX = 0;
    int32_t m_bCollideEffect = 0;
    int32_t m_iPlayerIndex = 0;
    int32_t m_iCollideGroup = 0;
    int32_t m_iJumpCount = 0;
    int32_t m_iJumpCountMax = 2;
    int32_t m_bJumpCount = 1;
    int32_t m_bTargetDeadRelease = 0;
    int32_t m_bDeleteAlpha = 0;
    int32_t m_bCrowdedDepth = 0;
    int32_t m_bReleaseMasterData = 0;
    int32_t m_bCollideBoxAlpha = 0;
    int32_t m_iPartsState = 0;
    int32_t m_iCollideBoxAlpha = 0;
    int32_t m_bNoDeactive = 0;
    float m_fSlideSpeed = 0;
    PVRTVec2 m_vJumpFactor{1, 1};
    PVRTVec3 m_vJumpSpeed;
    PVRTVec3 m_vAppearDelta;
    PVRTVec3 m_vDeltaSpeed;
    PVRTVec3 m_vDeltaAccel;
    PVRTVec2 m_vDeltaLimit;
    PVRTVec3 m_vTickDelta;
    PVRTVec4 m_vDuplicateColor;
    int32_t m_bCollideLanding = 0;
    int32_t m_bTouchClose = 0;
    int32_t m_iSpriteID = 0;
    int32_t m_iShakeTick = 0;
    float m_fMoveTargetRange = 0;
    int32_t m_iAppearTick = 0;
    int32_t m_iComboCount = 0;
    int32_t m_iInstallCost = 0;
    float m_fInstallAutoHP = 0;
};
