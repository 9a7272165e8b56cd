// The thrown-and-falling step that effects and items share: the jump state's early answers, then the
// rise and fall of the jump vector into the move delta. They differ in the tick from which a fall
// gathers speed and in whether a fall scale applies.
#pragma once

#include "battle/core/XMotionDamage.h"
#include "render/PVRTVec.h"

#include <algorithm>

inline void StepJumpDamaged(XMotionDamage& j, PVRTVec3& vMoveDelta, int iFallGravityFrom, bool bFallScale) {
    if (j.iJumpState == 1 || j.iJumpState == 3 || j.iJumpState == 6) return;
    if (j.iJumpState == 7 || j.iJumpState == 8) {
        vMoveDelta.y = j.vJump.y;
        return;
    }
    if (j.vJump.y > 0) {
        j.fJumpGravity += 1;
        ++j.iJumpTick;
        j.vJump.y = std::min(j.vJump.y + j.fJumpGravity, 30.0f);
        vMoveDelta.y = bFallScale && j.fFallScale != 0 ? j.vJump.y * j.fFallScale : j.vJump.y;
    } else if (j.vJump.y < 0) {
        if (j.iJumpTick == 0) j.fJumpStartY = j.vJump.y;
        if (j.iJumpTick >= iFallGravityFrom) j.fJumpGravity += 1;
        ++j.iJumpTick;
        j.vJump.y += j.fJumpGravity;
        if (j.vJump.y >= 0) {
            j.fJumpGravity = 0;
            j.iJumpTick = 0;
            j.vJump.y = 0.1f;
            vMoveDelta.y = 0.1f;
        } else {
            vMoveDelta.y = j.vJump.y;
        }
    }
    if (j.vJump.x != 0) vMoveDelta.x = j.vJump.x;
    if (j.vJump.z != 0) vMoveDelta.z = j.vJump.z;
}
