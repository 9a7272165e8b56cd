// The hero cards' order: ascending strength key.
#pragma once

template <class T> class CXGameHeroesSortList {
public:
    virtual ~CXGameHeroesSortList() = default;
    // A strict order on the key alone (a null entry is never before anything), so that a stable sort
    // keeps equal keys in list order.
    bool operator()(const T* a, const T* b) const { return a && b && a->m_fSortPower < b->m_fSortPower; }
};
