// One production slot of a battle: a deck unit, a stage-table producer, a base or skill button, or a
// timed stage event. Drafted with the members the stage set-up writes; the production steps come with
// the battle UI.
#pragma once

#include "render/PVRTVec.h"

class CXGameUIBattleCreateButton {
public:
    enum {
        ID_TYPE_BASE = 0,
        ID_TYPE_UNIT = 1,
        ID_TYPE_STAGE = 2,
        ID_TYPE_SKILL = 3,
        ID_TYPE_GAMEPLAY = 5,
        ID_TYPE_PRODUCT = 6,
    };
    enum { ID_STATE_LIVE = 0, ID_STATE_FINISHED = 3 };

    virtual ~CXGameUIBattleCreateButton() = default;

    PVRTVec3 m_vPos;                 // stage-table buttons: words 5-7
    PVRTVec3 m_vScale{1, 1, 1};
    PVRTVec3 m_vIndexSaved;          // stage-table buttons: words 8-10
    PVRTVec3 m_vTickSaved;           // words 11-13
    PVRTVec3 m_vLevelSaved;          // words 14-16
    int m_iState = ID_STATE_LIVE;
    int m_iTick = 0;
    int m_iType = ID_TYPE_BASE;
    int m_iID = 0;   // unit id produced; event buttons: the event kind
    int m_iKind = 0; // word 4
    int m_bEnable = 1;
    int m_iTypeBase = 0; // side 0..5
    int m_bActive = 1;
    int m_bDraw = 1;
    int m_iStartTick = 0; // word 2
    int m_iEndTick = 0;   // word 3
    int m_iCount = 0;     // word 1
    // Two flag pairs the booster display raises on the player's producers at its thirtieth frame.
    int m_bBoosterUse[2] = {};
    int m_bBoosterUseShown[2] = {};
};
