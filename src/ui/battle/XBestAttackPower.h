// One side's best-attack-power record: what the deck rows fold in and the production steps read.
#pragma once

struct XBestAttackPower {
    float fBestAP = 0;       // best attack power within the side's capacity
    float fBestAPGAS = 0;    // its price
    float fBestAPAll = 0;    // best attack power of all the side's buttons
    float fBestAPAllGAS = 0; // its price
    int iAttackRankMax = 0;
    float fBestHP = 0;     // charge of the best affordable button (the production steps write it)
    float fBestFullHP = 0; // its full charge
};
