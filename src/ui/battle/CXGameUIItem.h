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

    // An entry of the same kind taken again.
    void AddCount() {
        ++m_iCount;
        ++m_iUseCount;
    }
};
