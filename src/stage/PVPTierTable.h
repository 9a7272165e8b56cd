// The PVP tiers, one table for the lobby and the battle result: each tier's floor, the warned floor
// (floor + 1), the points of a win and of a loss, and the gold of reaching the tier.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace pvp_tiers {

struct XPVPTier {
    int iFloor;
    int iFloorWarned;
    int iWin;
    int iLoss;
};

inline constexpr XPVPTier c_XPVPTiers[] = {
    {0, 1, 35, -10},      // 0
    {500, 501, 30, -15},  // 1
    {1000, 1001, 25, -20}, // 2
    {1500, 1501, 22, -22}, // 3
    {2000, 2001, 20, -25}, // 4
    {2600, 2601, 15, -30}, // 5
    {3200, 3201, 10, -35}, // 6
};
inline constexpr int c_iTierCount = static_cast<int>(std::size(c_XPVPTiers));
static_assert(c_iTierCount == 7);

// Gold granted once when a win reaches a new best tier, by tier.
inline constexpr int c_iTierUpGold[] = {0, 200, 300, 500, 700, 1000, 1500};
static_assert(std::size(c_iTierUpGold) == c_iTierCount);

// The highest value a tier floor is kept at (tier 6's warned floor).
inline constexpr int64_t c_iFloorMax = 3201;

inline bool IsTier(int64_t t) { return t >= 0 && t < c_iTierCount; }

// A value outside the table reads as its nearest row.
inline const XPVPTier& Tier(int64_t t) { return c_XPVPTiers[std::clamp<int64_t>(t, 0, c_iTierCount - 1)]; }

// The score below which a loss warns and then demotes: floor - win points; tier 0 has none.
inline int DemotionLine(int64_t t) { return t <= 0 ? 0 : Tier(t).iFloor - Tier(t).iWin; }

// The score a league asks for: a tier league its floor; the special leagues (8..10), the random league
// (11) and the unused 7 ask for none.
inline int LeagueFloor(int64_t league) { return IsTier(league) ? c_XPVPTiers[league].iFloor : 0; }

// The row whose points a battle in a league is worth: a tier league's own row; any other league plays
// for the points of the player's own tier.
inline const XPVPTier& LeagueRow(int64_t league, int playerTier) { return IsTier(league) ? c_XPVPTiers[league] : Tier(playerTier); }

inline int TierUpGold(int64_t t) { return IsTier(t) ? c_iTierUpGold[t] : 0; }

} // namespace pvp_tiers
