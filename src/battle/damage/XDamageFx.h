// The effect words that the hit and death paths set on the effects they make (the effect class reads them).
#pragma once

#include "battle/objects/CXFx.h"

#include <cstdint>

namespace damage_fx {

// Life after creation (0: until the motion ends), last-frame hold, end with the motion, fade on crowding.
inline void SetLife(CXPlayer* p, int64_t iLife, int bHold, int bEndWithMotion, int bDeleteAlpha) {
    auto* fx = ObjCast<CXFx>(p);
    if (!fx) return;
    fx->m_iDeleteTick = iLife;
    fx->m_bHoldLastFrame = bHold;
    fx->m_bDeleteAnimationEnd = bEndWithMotion;
    fx->m_bDeleteAlpha = bDeleteAlpha;
}

inline void SetVelocity(CXPlayer* p, PVRTVec3 v) {
    if (auto* fx = ObjCast<CXFx>(p))
        fx->SetFlight(v);
    else if (p)
        p->m_XMotionDamage.vJump = v;
}

} // namespace damage_fx
