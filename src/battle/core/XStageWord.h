// A value the stage controller owns that battle code reads through the world record.
#pragma once

// Reads and writes go to the stage's member once one is attached, so the world and the stage never
// disagree; without a stage (a bare world) it keeps its own.
template <class T> struct XStageValue {
    T iOwn{};
    T* pStage = nullptr;
    operator T() const { return pStage ? *pStage : iOwn; }
    XStageValue& operator=(T v) {
        (pStage ? *pStage : iOwn) = v;
        return *this;
    }
    void Attach(T* p) { pStage = p; }
    // Keeps the last value so objects released after the stage still see it.
    void Detach(const T* p) {
        if (pStage != p) return;
        iOwn = *pStage;
        pStage = nullptr;
    }
};
using XStageWord = XStageValue<int>;
