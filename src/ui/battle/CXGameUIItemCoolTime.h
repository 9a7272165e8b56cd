// One cool-time gauge: for a limited time one unit type of one side is under a timed item effect.
#pragma once

#include "render/PVRTVec.h"

struct VXSPRITE;

class CXGameUIItemCoolTime {
public:
    static constexpr int ID_STATE_DEACTIVE = 3;

    CXGameUIItemCoolTime() = default;
    virtual ~CXGameUIItemCoolTime() = default;

    void Initialize() {}
    void OnMove() {}
    void OnMovePlayer() {}
    void OnMoveEnemy() {}
    void OnTransform() { OnCheck(); }
    // Advances the time; at its end the gauge goes and the side's buttons of the unit lose their booster.
    void OnCheck();
    void OnRender2D();
    void OnDraw();
    void DrawMechanicIcon();
    int IsDeactive() const { return m_iState == ID_STATE_DEACTIVE ? 1 : 0; }

    VXSPRITE* m_pXSprite = nullptr; // the creating pick-up's sprite; carried; not owned
    PVRTVec3 m_vPos;
    float m_fScale = 1.0f;
    PVRTVec2 m_vScale{1, 1};
    int m_iTick = 0;
    int m_iSlot = 0;
    int m_iSide = 0; // 0 player (drawn), 1 enemy
    int m_iUnitID = 0;
    int m_iUnitFamily = 0; // 0 hero, 1 droid, 2 bug, 3 devil
    int m_bMechanic = 0;
    int m_bVisible = 1;
    float m_fTime = 0;
    float m_fTimeMax = 0;
    float m_fTimeRate = 0;
    int m_iState = 0;
};

// Orders the player's gauge row by slot.
template <class T> struct CXGameUIItemSortList {
    bool operator()(const T* a, const T* b) const { return a && b && a->m_iSlot < b->m_iSlot; }
};
