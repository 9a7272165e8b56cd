// The guard start that the hit paths share: both the hit effects and the hit motion open a guard the same way.
#pragma once

#include "battle/core/CXPlayer.h"

#include <algorithm>

namespace guard_start {

// A guard lasts 3.5 runs of the current motion, kept within 30..150 ticks.
inline int Length(const CXPlayer& p) {
    return std::clamp(static_cast<int>(p.m_fMotionDelay * 3.5f * static_cast<float>(p.m_iFrameCount)), 30, 150);
}

// Raises the guard for its full length.
inline void Open(CXPlayer& p) {
    p.m_bGuard = 1;
    p.m_iGuardTicks = Length(p);
}

// A guardable hit starts a guard unless a guard break holds it off; a no-guard time drops the guard
// instead. True when a guard was started.
inline bool Start(CXPlayer& p, bool bGuardable) {
    if (p.m_iNoGuardTick != 0) {
        p.m_bGuard = 0;
        return false;
    }
    if (p.m_fGuardBreak != 0 || !bGuardable) return false;
    Open(p);
    return true;
}

} // namespace guard_start
