// The deck sort order: active slots first, cheapest first; free and inactive slots after them.
#pragma once

#include "stage/CXGameUIStage.h"

template <class T> class CXGameBattleDeckSortList {
public:
    virtual ~CXGameBattleDeckSortList() = default;
    // A null entry sorts neither before nor after anything.
    bool operator()(const T* a, const T* b) const { return a && b && Key(*a) < Key(*b); }
    static float Key(const T& e) {
        const float m = static_cast<float>(static_cast<int>(CXGameUIStage::GetUnitMineralPlayers(e.m_iPlayerID - 45)));
        if (e.m_bOpen) return m;
        return m == 0 ? 1000000.0f : m * 1000.0f;
    }
};
