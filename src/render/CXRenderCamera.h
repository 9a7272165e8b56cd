// The battle camera: follows one object at a screen anchor, keeps inside the battlefield and the per-mode
// limits, zooms and shakes through the projection axis, and runs the hold timers.
#pragma once

#include "battle/core/CXObjLink.h"
#include "render/PVRTVec.h"

class CXObj;
class CXObjManager;
struct XBattleWorld;

class CXRenderCamera {
public:
    static constexpr float c_fScreenW = 1136;
    static constexpr float c_fScreenH = 640;
    static constexpr float c_fGroundY = 1728;

    CXRenderCamera() = default;
    explicit CXRenderCamera(XBattleWorld* pWorld) : m_pXWorld(pWorld) {}
    virtual ~CXRenderCamera() = default;

    void OnTransform();
    void OnMoveCamera();
    void OnCheckWorld();
    // The camera returns to its own object, placed at pos (where the followed unit was), without a jump.
    void ReturnToSaved(const PVRTVec3& pos);
    void ResetCamZoom();
    void SetCamera(CXObj* pObj);
    void SetMainCamera(CXObj* pObj, int iSlot);
    void SetCamZoom(PVRTVec3 vZoom, CXObj* pObj);
    void SetCamZoomDelta(PVRTVec3 vDelta);
    void ResetCamSaved();
    void SetCamShake(int iTicks, PVRTVec3 vShake);
    void SetDeviceVibrate(float fSeconds);
    bool GetCameraGroup(int iGroup) const;
    void OnCheck();

    // Which main slot the target is (-1: none of them).
    int GetTargetSlot() const;
    bool IsTargetSlot(int iSlot) const;

    PVRTVec3 m_vPos;
    PVRTVec3 m_vWorldInit;
    PVRTVec3 m_vRenderOffset;
    PVRTVec3 m_vMoveDelta;
    PVRTVec3 m_vScreenAnchor;
    PVRTVec3 m_vFocus;
    float m_fFixedX = 0;
    PVRTVec3 m_vDesired;
    PVRTVec3 m_vWorldClamp{1, 1, 1};
    PVRTVec3 m_vTargetOffset;
    PVRTVec3 m_vRenderPos;
    PVRTVec3 m_vZoom;
    PVRTVec3 m_vZoomDelta;
    PVRTVec3 m_vProjectedPos;
    float m_fGuardLeft = 0;
    float m_fGuardRight = 0;
    float m_fMinY = 1000;
    float m_fProjDepthAdd = 0;
    float m_fObjectRate = 0;
    float m_fWorldMinX = 0, m_fWorldMaxX = 0;
    float m_fWorldMarginLeft = 0, m_fWorldMarginRight = 0;
    float m_fFollowRateX = 0;
    CXObjLink m_pTarget; // weak: a deleted target leaves the camera idle
    int m_bCheckWorld = 1;
    PVRTVec3 m_vStepOn{1, 1, 1};
    int m_iShakeTick = 0;
    int m_iShakeTicks = 30;
    PVRTVec3 m_vShake{80, 80, 80};
    int m_iShakeSettleTick = 0;
    int m_bZoom = 0;
    int m_bHitLeft = 0, m_bHitRight = 0;
    int m_bManualControl = 0;
    int m_iManualControlTick = 0;
    int m_bWorldBounds = 1;
    int m_iHoldTick = 0;
    int m_iHoldTicks = 30;
    int m_iEdgeHoldTick = 0;
    int m_iZoomTick = 0, m_iZoomTicks = 0;
    CXObjLink m_pMainCamera[3];
    CXObjLink m_pCamSaved; // the hero selected for manual control; it carries the selection sign
    // Effects: the focus object (install buttons and supply crates take it).
    CXObjLink m_pFocus;
    // The hero picked for joystick control (weak: a deleted hero is no pick).
    CXObjLink m_pTouchedPlayer;
    // Set when an entering enemy base takes the camera for its walk-in.
    int m_bIntro = 0;

    // The map camera's words: a lock counter (the map camera rests while it runs, 30 frames), the scroll
    // speed a drag gives the free camera (moved by it on the next step) and the hero under the user's
    // control.
    int m_iLockTick = 0;
    float m_fScrollSpeed = 0;
    CXObjLink m_pControlPlayer;
    // Team following: how many player units follow the steered hero (counted by the hero's team step).
    int m_iTeamFollowers = 0;
    float GetViewCentreX() const { return m_vPos.x + c_fScreenW / 2; }

    XBattleWorld* m_pXWorld = nullptr;
    CXObjManager* m_pXObjManager = nullptr; // for ResetCamSaved's walk over the effects group

private:
    void HoldTimers();
};
