// The battle's result: what the battle earned, the settled rewards and the result screen's rolling copies.
#pragma once

#include <cstdint>

struct XGameResult {
    float fResultScore = 0; // the score the result screen shows
    int64_t iResultGold = 0; // the saved gold after this battle's credit
    float fGetBonus = 0;     // bonus gold (score formula or the PVP-type reward)
    float fKillScore = 0;    // 40 or 100 per enemy of certain kinds
    float fCurrentScore = 0; // the battle score: kills, boxes and pick-ups
    float fGetGold = 0;      // gold earned in the battle
    float fGetKills = 0;     // enemies killed
    float fKillHP = 0;       // sum of 1% of every killed enemy's full HP
    int iPerfectBonus = 0;   // bonus for an untouched base
    int iMaxCombo = 0;       // best hit streak
    float fShowScore = 0;
    int64_t iShowGold = 0;
    float fShowBonus = 0, fShowKillScore = 0, fShowCurrentScore = 0, fShowGetGold = 0;
    float fShowGems = 0;
    float fShowKills = 0;
    int iGetGems = 0; // gems earned in the battle
};
