// The battle actor: the base of units, bases, boxes, shots, effects, items and the camera object.
// This part carries the link slots and the record words that the object manager, the render camera and the
// camera object read; the rest of the actor record and its frame pipeline grow here with their own steps.
#pragma once

#include "battle/core/CXObj.h"

#include <cstdint>

struct XStatePlayer;

class CXPlayer : public CXObj {
public:
    // Link slots of m_ppTarget. Slot 1 holds the owner (for a shot or an effect its shooter), slot 9 the
    // object this one is attached to and follows.
    enum {
        ID_TARGET_TARGET = 0,
        ID_TARGET_MASTER = 1,
        ID_TARGET_SLAVE = 2,
        ID_TARGET_STAND = 3,
        ID_TARGET_SHIELD = 4,
        ID_TARGET_TOUCH = 5,
        ID_TARGET_HIT = 8,
        ID_TARGET_HOST = 9,
        ID_TARGET_SHOOT = 11,
        ID_TARGET_LINK = 12,
        ID_TARGET_GRAB = 13,
        ID_TARGET_BOX = 14,
        ID_TARGET_COUNT = 15,
    };

    CXPlayer() = default;
    ~CXPlayer() override = default;

    int OnRemoveLinked(CXObj* pOther) override;
    int IsListCounted() const override;

    virtual void Initialize() {}
    virtual void OnMove() {}
    // The hit point offset of heroes in some attack motions; other actors leave it unchanged.
    virtual void SetHitPosFromTools(PVRTVec3& /*vOffset*/) {}

    void SetTargetSlave();
    static int IsGroupShootOrFx(int iGroup) { return iGroup >= 11 && iGroup <= 13; }

    // Weak links: a slot whose object has been deleted reads null.
    CXObjLink m_ppTarget[ID_TARGET_COUNT];

    int m_iBattleTick = 0;
    int m_bSaveLevel = 0;
    int m_bCheckRelease = 0;
    PVRTVec3 m_vTransformSaved;
    // Object manager counts.
    int m_bInvincibleSuits = 0;
    int m_bShadowSuits = 0;
    int m_iRebirthAwakeTick = 0;
    int m_bNotCounted = 0;
    // Set-up from the stat tables.
    int m_iGroupOwner = 0;
    int m_iCreateType = 0; // 9 production unit, 0 default, 11 regenerated, 8 left out of GetListCount
    int m_iTypeOrigin = 0;
    int64_t m_fHPMax = 0;
    int64_t m_fHP = 0;
    float m_fAddScale = 0;
    int m_iBmpPartsID = 0;
    XStatePlayer* m_pXStatePlayer = nullptr; // not owned
    // Movement.
    float m_fJumpAngle = 0;
    float m_fFallAngle = 0;
    float m_fAir = 0; // flying height; a base stands at y = 1728 - this
    int m_iBusterSuitsState = 0;
    // Collision.
    int m_bCollideEnable = 1;
    int m_bCollideEnable2 = 1;
    int m_bGroundCollide = 1;
    int m_bBodyCollide = 1;
    // Drawing.
    int m_bVisible = 1;
    PVRTVec4 m_vColorBlink[2]; // the current colour pair that a selection effect makes blink
    PVRTVec4 m_vColorSaved;
    // Bases and camera.
    int m_iSideIndex = 0;      // side of the actor; the base index for bases
    PVRTVec3 m_vTransformInit; // a base's home position (x used)
    int m_bCameraMain = 0;     // set when a player unit becomes the render camera's main slot 0
    int m_bKeepLinked = 0;     // removing this object does not remove the objects linked to it
    float m_fGrabDepth = 0;    // depth saved while held in a grab
};
