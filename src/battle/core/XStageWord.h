// A value another battle part owns that battle code reads through the world record.
#pragma once

// Reads and writes go to the owner's member once one is attached, so the world and the owner never
// disagree; without an owner (a bare world) it keeps its own.
template <class T> struct XOwnedWord {
    T iOwn{};
    T* pStage = nullptr;
    operator T() const { return pStage ? *pStage : iOwn; }
    XOwnedWord& operator=(T v) {
        (pStage ? *pStage : iOwn) = v;
        return *this;
    }
    void Attach(T* p) { pStage = p; }
    // Keeps the last value so objects released after the owner still see it.
    void Detach(const T* p) {
        if (pStage != p) return;
        iOwn = *pStage;
        pStage = nullptr;
    }
};
using XStageWord = XOwnedWord<int>;
