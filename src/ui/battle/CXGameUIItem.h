// One entry of a side's item bar: a battle item taken in the field, waiting to be used.
#pragma once

#include "render/XRenderDESC.h"

#include <cstdint>

struct VXSPRITE;

class CXGameUIItem {
public:
    VXSPRITE* m_pXSprite = nullptr; // not owned
    XRenderDESC m_XRenderDESC;      // copy of the item's draw descriptor
    int m_iKind = 0;                // 7 and 15 are the automatic base items
    int m_iSide = 0;                // 0 = player
    float m_fStrength = 0;
    int64_t m_fLV = 0; // kind 9
    float m_fRate = 0; // 0.5 for kind 13
    int m_iUseCount = 0;
    int64_t m_iCount = 0;
    int m_bFiring = 0;
    int m_bUsed = 0;
    // Set at the battle's start from the selection.
    int m_iClass = 0;  // 1 factory item, 2 defence item
    int m_iItemID = 0; // defence items
    float m_fValue = 0;
    float m_fFactor = 0;
    float m_fCoolStep = 0;
    float m_fCoolLength = 0; // ticks
    int m_iCreateType = 0;   // box 440 + n or shot 428 + n
    float m_fPrice = 0;
    int m_bFlag = 1;         // cleared for some items

    // An entry of the same kind taken again.
    void AddCount() {
        ++m_iCount;
        ++m_iUseCount;
    }

    // A defence item placed by the stage waits until its release event enables it.
    int m_bEnable = 1;
};
