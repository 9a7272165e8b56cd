// A floating HP bar bound to one battle object; in the battle the live one is the boss bar.
#pragma once

#include "battle/core/CXObjLink.h"
#include "render/PVRTVec.h"

class CXPlayer;

class CXGameUIDamageDisplay {
public:
    enum { KIND_PLAYER = 0, KIND_BOSS = 1, KIND_ENEMY = 2, KIND_OBJECT = 3, KIND_NPC = 4, KIND_COUNT = 5 };
    enum { STATE_DEACTIVE = 3 };

    // One band of the boss bar: the append sprite and the part of its texture width it covers (0..1).
    struct XBand {
        int iSprite = 0;
        float fFill = 0;
    };

    CXGameUIDamageDisplay() = default;
    virtual ~CXGameUIDamageDisplay() = default;

    void Initialize() {}
    // Life and fade; queues the display for deletion once its fade has run.
    void OnTransform();
    void OnRender2D();
    void OnDraw();
    void OnDrawCheck();
    void OnDeactive() { OnTransform(); }
    int IsDeactive() const { return m_iState == STATE_DEACTIVE ? 1 : 0; }

    void DrawPlayer();
    void DrawBoss();
    void DrawEnemy();
    void DrawObject();
    void DrawNPC();
    // Back sprite at pos over 410 x 48 source points, then the fill cut to hp / fullHP of its width.
    void DrawHP(int backSprite, int fillSprite, float hp, float fullHP, float scaleX, float scaleY, PVRTVec3 pos);
    void DrawLevelUp(int, float, float, PVRTVec3) {}

    // The bands the boss bar shows for HP h of full f at drawn frame tick (entrance first); returns their count.
    static int GetBossBands(float h, float f, int tick, XBand (&bands)[2]);

    // The target, or null once it is gone (dead, or deleted while shown: the link is weak).
    CXPlayer* GetTarget() const;
    void SetTarget(CXPlayer* p);

    PVRTVec3 m_vPos;
    float m_vScale[4] = {1, 1, 1, 1};
    float m_fFullHP = 0;
    float m_fHP = 0;
    float m_fLV = 0;
    CXObjLink m_pTarget;
    int m_iKind = 0;
    int m_iLayer = 0;
    int m_iFade = 0;
    int m_iTick = 0;
    int m_bVisible = 1;
    int m_iFadeStart = 90;
    int m_iLevelUpTick = 0;
    int m_iState = 0;

private:
    // Whether the live target counts as gone by its kind's rule.
    bool IsTargetGone(const CXPlayer& t) const;
    // The target's HP at the last step that still saw it: what a deleted target leaves behind.
    float m_fSeenHP = 0;
    bool m_bBound = false;
};
