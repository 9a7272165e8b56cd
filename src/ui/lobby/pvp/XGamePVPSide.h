// One battle side as the VS lobbies show it: rank, commander, league, points, nation and record.
#pragma once

#include <cstdint>

struct XGamePVPSide {
    int64_t iRank = 0;
    int32_t iIconID = 0;  // the commander's unit index within its family
    int32_t iLV = 0;      // the commander's level
    int64_t iEntry = 0;   // the commander's record in the side's unit group
    int32_t iLeague = 0;
    int64_t iPoint = 0;   // PVP points: the score word of a loaded opponent
    int32_t iNation = 0;
    int32_t iWin = 0;
    int32_t iLose = 0;
    int32_t bKeep = 0;    // a rank set by a friend load survives one build
};
