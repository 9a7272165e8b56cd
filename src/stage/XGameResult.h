// The battle's result: what the battle earned, the settled rewards and the result screen's rolling copies.
#pragma once

#include "state/SaturatingAdd.h"

#include <algorithm>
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

namespace game_result {

// The combo bonus of a settled result: 0.02% of its gold and bonus per hit of the best streak, at most 10%.
inline int ComboBonus(const XGameResult& r) {
    const float t = r.fGetBonus + r.fGetGold;
    return r.iMaxCombo == 0 ? 0 : static_cast<int>(std::min(t * r.iMaxCombo * 0.0002f, 0.1f * t));
}

// What the grant adds over the battle gold and the bonus: the kill bonus (already held to its cap), the
// untouched base's bonus and the combo bonus. The save gets it; the end screens' gold number does not
// show it.
inline int64_t ExtraGold(const XGameResult& r) {
    return SaturatingInt64(r.fKillHP) + r.iPerfectBonus + ComboBonus(r);
}

// The gold number an end screen shows while its copies roll: the battle gold and bonus shown so far.
inline int64_t ShownGold(const XGameResult& r) { return SaturatingInt64(r.fShowGetGold + r.fShowBonus); }

} // namespace game_result
