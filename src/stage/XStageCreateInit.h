// One record of a stage's creation table: a unit producer, a set-up value or a timed battle event.
#pragma once

#include "render/PVRTVec.h"

#include <cstddef>
#include <cstdint>

// Seventeen 32-bit words; words 5-16 are floats that readers truncate where they need an int.
struct XStageCreateInit {
    int32_t iUnitID = 0;    // unit type of a producer; 0 for an event record
    int32_t iCount = 0;     // cap, units, levels, item object id or amount
    int32_t iTickStart = 0; // start tick or a threshold
    int32_t iTickEnd = 0;   // end tick (0 none) or a second value; negative codes on producers
    int32_t iKind = 0;
    PVRTVec3 vParam;    // words 5-7
    PVRTVec3 vStep;     // words 8-10
    PVRTVec3 vStepTick; // words 11-13
    PVRTVec3 vBonus;    // words 14-16: level, size percent, colour code (quest reward on kind 36)
};

static_assert(sizeof(XStageCreateInit) == 17 * 4);
static_assert(offsetof(XStageCreateInit, iUnitID) == 0 * 4);
static_assert(offsetof(XStageCreateInit, iCount) == 1 * 4);
static_assert(offsetof(XStageCreateInit, iTickStart) == 2 * 4);
static_assert(offsetof(XStageCreateInit, iTickEnd) == 3 * 4);
static_assert(offsetof(XStageCreateInit, iKind) == 4 * 4);
static_assert(offsetof(XStageCreateInit, vParam) == 5 * 4);
static_assert(offsetof(XStageCreateInit, vStep) == 8 * 4);
static_assert(offsetof(XStageCreateInit, vStepTick) == 11 * 4);
static_assert(offsetof(XStageCreateInit, vBonus) == 14 * 4);
