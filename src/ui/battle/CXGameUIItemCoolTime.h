// A unit card's cool-down gauge, and the per-side lists that hold them.
#pragma once

#include "render/PVRTVec.h"

#include <list>

struct VXSPRITE;

class CXGameUIItemCoolTime {
public:
    VXSPRITE* m_pXSprite = nullptr; // not owned
    PVRTVec2 m_vScale{1, 1};
    int m_iSide = 0;    // the card slot
    int m_iSideSub = 0; // picks the manager's list
    int m_iFamily = 0;  // 0 heroes, 1 droids, 2 bugs, 3 devils
    int m_iUnitID = 0;
    float m_fFull = 1.0f;
    float m_fValue = 0;
    float m_fLength = 0; // ticks
};

class CXGameUIItemCoolTimeManager {
public:
    static constexpr int c_iSides = 2;
    ~CXGameUIItemCoolTimeManager() {
        for (auto& l : m_list)
            for (CXGameUIItemCoolTime* p : l)
                delete p;
    }
    // Takes ownership; a side outside the lists drops the gauge.
    void AddFront(int iSide, CXGameUIItemCoolTime* p) {
        if (iSide < 0 || iSide >= c_iSides) {
            delete p;
            return;
        }
        m_list[iSide].push_front(p);
    }
    std::list<CXGameUIItemCoolTime*> m_list[c_iSides];
};
