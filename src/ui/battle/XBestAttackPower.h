// One side's best production buttons by attack power; the scene recomputes it, the production steps read
// it and keep the charge of the best affordable button in its last two words.
#pragma once

#include <cstdint>

struct XBestAttackPower {
    float fBestAP = 0;       // best attack power among the buttons the side's capacity covers
    float fBestAPGAS = 0;    // its price
    float fBestAPAll = 0;    // best attack power of all the side's counted buttons
    float fBestAPAllGAS = 0; // its price
    int32_t iAttackRankMax = 0;
    float fBestHP = 0;     // charge of the best affordable button (written by the production steps)
    float fBestFullHP = 0; // its full charge
};
