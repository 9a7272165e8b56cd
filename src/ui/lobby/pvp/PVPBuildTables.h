// The tables of the PVP build: league parameters, upgrade and thinning chances, battleship and base
// rules, item chances and prices, points, rewards. Data only; the build walks them.
#pragma once

#include "state/GameRecords.h"

#include <cstdint>

class CXGameUIParams;

namespace pvp_build {

// Options-extension words the build reads: league group, VS mode, the chosen league, the nation
// filter and the reward mode (the last three in free words of the record).
constexpr int OFS_PVP_LEAGUE_GROUP = 160;
constexpr int OFS_PVP_VSMODE = 184;
constexpr int OFS_PVP_SELECTED_LEAGUE = OFS_OPTIONSEXT_PVP_TIER; // the battle result's stored tier
constexpr int OFS_PVP_NATION_FILTER = 1064;
constexpr int OFS_PVP_REWARD_MODE = 1072;

// Level base and range, base-level base and range, the over-cap factor, the locked-slot drop chance
// (raised to iDropRaised by a 30 % roll when set) and the enemy cap bonuses.
struct XLeagueParams {
    int iA, iR, iBA, iBR, iOverBase, iOverRange, iDrop, iDropRaised, iHeroBonus, iBaseBonus;
};

// A row applies to group G and leagues first..last (first -1: any league); the first match holds.
struct XLeagueRow {
    int iG, iFirst, iLast;
    XLeagueParams t;
};
inline constexpr XLeagueRow c_XLeagueRows[] = {
    {0, 8, 8, {75, 60, 80, 65, 100, 40, 70, 0, 3, 3}},
    {0, 1, 1, {60, 65, 65, 70, 90, 25, 95, 99, 1, 2}},
    {0, -1, -1, {55, 60, 60, 65, 85, 20, 95, 99, 1, 1}},
    {1, 9, 9, {85, 30, 85, 30, 110, 50, 70, 0, 6, 6}},
    {1, 3, 3, {68, 33, 68, 33, 93, 33, 70, 0, 2, 2}},
    {1, -1, -1, {65, 30, 65, 30, 90, 30, 70, 0, 2, 2}},
    {2, 4, 4, {76, 21, 76, 31, 105, 45, 50, 0, 2, 4}},
    {2, 5, 5, {78, 23, 78, 33, 110, 50, 50, 0, 3, 5}},
    {2, 6, 6, {81, 26, 81, 36, 120, 60, 50, 0, 4, 6}},
    {2, 10, 10, {105, 30, 110, 30, 140, 70, 50, 0, 6, 7}},
    {2, -1, -1, {75, 20, 75, 30, 100, 40, 50, 0, 2, 3}},
};
inline constexpr XLeagueParams c_XLeagueOther{0, 0, 0, 0, 85, 20, 50, 0, 1, 1};

// The raise of VS modes 2 and 3: A and BA, the cap bonuses and the over-cap factor.
struct XLeagueRaise {
    int iG, iFirst, iLast, iLevel, iHeroBonus, iBaseBonus, iOverBase, iOverRange;
};
inline constexpr XLeagueRaise c_XLeagueRaises[] = {
    {0, 8, 8, 75, 2, 2, 0, 0},     {0, -1, -1, 10, 0, 0, 0, 0},     {1, 9, 9, 95, 5, 7, 0, 0},
    {1, -1, -1, 30, 0, 0, 0, 0},   {2, 4, 4, 55, 5, 5, 15, 5},      {2, 5, 5, 55, 10, 10, 30, 10},
    {2, 6, 6, 55, 15, 15, 35, 15}, {2, 10, 10, 120, 12, 12, 30, 10}, {2, -1, -1, 55, 0, 0, 0, 0},
};

constexpr bool Matches(int G, int L, int g, int first, int last) {
    return G == g && (first < 0 || (L >= first && L <= last));
}

constexpr XLeagueParams GetLeagueParams(int G, int L, int vs) {
    XLeagueParams t = c_XLeagueOther;
    for (const XLeagueRow& r : c_XLeagueRows)
        if (Matches(G, L, r.iG, r.iFirst, r.iLast)) {
            t = r.t;
            break;
        }
    if (vs != 2 && vs != 3) return t;
    for (const XLeagueRaise& r : c_XLeagueRaises)
        if (Matches(G, L, r.iG, r.iFirst, r.iLast)) {
            t.iA += r.iLevel;
            t.iBA += r.iLevel;
            t.iHeroBonus += r.iHeroBonus;
            t.iBaseBonus += r.iBaseBonus;
            t.iOverBase += r.iOverBase;
            t.iOverRange += r.iOverRange;
            break;
        }
    return t;
}

// Upgrade words: the chance of 1 when the player owns the upgrade and otherwise; words from
// iSecondRollFrom get a second 50 % roll, words from iForcedFrom are always 1 (19: none).
struct XUpgradeRule {
    int iOwned, iOther, iSecondRollFrom, iForcedFrom;
};
constexpr XUpgradeRule GetUpgradeRule(int G, int L) {
    if (G == 1 && L == 3) return {10, 5, 19, 19};
    if (G == 1 && L == 2) return {5, 5, 19, 19};
    if (G == 2 && L == 4) return {80, 30, 17, 19};
    if (G == 2 && (L == 5 || L == 6)) return {99, 50, 19, 17};
    if (G == 2 && L == 10) return {99, 99, 19, 16};
    return {0, 0, 19, 19};
}

// Hero thinning: a first roll for owned heroes (0: none), then the chance when owned and otherwise.
struct XThinRule {
    int iOwnedFirst, iOwned, iOther;
};
constexpr bool IsSpecial(int L) { return L >= 8 && L <= 10; }
constexpr XThinRule GetThinRule(int G, int L, int i, bool master) {
    constexpr XThinRule never{0, 0, 0};
    switch (G) {
    case 2:
        if (!master) return i == 16 ? XThinRule{0, 5, 5} : XThinRule{0, 5, 50};
        if (!IsSpecial(L)) return i == 0 ? never : XThinRule{0, 5, 80};
        if (i >= 1 && i <= 7) return {0, 5, 80};
        return {0, 5, 5};
    case 1:
        if (master) {
            if (L == 8 || L == 10 || i == 0) return never;
            return i <= 7 ? XThinRule{0, 5, 90} : XThinRule{0, 5, 5};
        }
        if (i >= 15 && i <= 17) return {0, 5, 5};
        return {i >= 56 && !IsSpecial(L) ? 95 : 0, 25, 90};
    case 0:
        if (master) {
            if (L == 9 || L == 10 || i == 0) return never;
            if (i == 1) return {0, 10, 95};
            return i <= 7 ? XThinRule{0, 50, 95} : XThinRule{0, 50, 50};
        }
        if (i >= 12 && i <= 16) return {0, 5, 5};
        return {i >= 44 && !IsSpecial(L) ? 95 : 0, 50, 95};
    default: return never;
    }
}

// Group 2's battleship turn: the chance of type 2, else the chance of type 0, by league.
struct XShipRoll {
    int iL, iToTwo, iToZero;
};
inline constexpr XShipRoll c_XShipRolls[] = {{6, 15, 60}, {5, 7, 40}, {4, 3, 20}};
constexpr const XShipRoll* GetShipRoll(int L) {
    for (const XShipRoll& s : c_XShipRolls)
        if (s.iL == L) return &s;
    return nullptr;
}

// The base records' level headroom; a record's cap is this - 1 (+ the bonus on enemy sides).
inline constexpr int c_iBaseLVAdd[14] = {0, 0, 0, 20, 30, 30, 30, 0, 0, 0, 0, 30, 30, 20};
enum class XBaseCap { Battleship, Free, OverCap, WithBonus, NoBonus };
inline constexpr XBaseCap c_XBaseCaps[14] = {
    XBaseCap::Battleship, XBaseCap::Free,    XBaseCap::Free,    XBaseCap::OverCap, XBaseCap::WithBonus,
    XBaseCap::WithBonus,  XBaseCap::NoBonus, XBaseCap::Free,    XBaseCap::Free,    XBaseCap::Free,
    XBaseCap::Free,       XBaseCap::OverCap, XBaseCap::OverCap, XBaseCap::OverCap,
};
constexpr XBaseCap GetBaseCapRule(int r) { return c_XBaseCaps[r]; }

// Factory and defence items: base chance by group (-1: none), price factors, the league factor.
constexpr int FactoryBase(int G, int L) {
    return G == 0 ? (L == 1 ? 7 : 5) : G == 1 ? (L == 3 ? 10 : 8) : G == 2 ? (L == 5 ? 12 : L == 6 ? 13 : 11) : -1;
}
constexpr int DefenseBase(int G, int L) {
    return G == 0 ? (L == 1 ? 7 : 5) : G == 1 ? (L == 3 ? 10 : 8) : G == 2 ? (L == 5 ? 13 : L == 6 ? 15 : 11) : -1;
}
constexpr float FactoryFactor(int G, int L) {
    if ((G == 0 && L == 1) || (G == 1 && L == 2)) return 0.8f;
    if (G == 1 && L == 3) return 0.85f;
    if (G == 2 && L == 4) return 0.9f;
    if (G == 2 && L == 6) return 1.1f;
    return 1.0f;
}
struct XItemPrice {
    int iItem;
    float fFactor;
};
inline constexpr XItemPrice c_XFactoryItemsFirst[] = {{0, 1.0f}, {2, 4.0f / 3}, {4, 11.0f / 6}, {6, 5.0f / 3}};
inline constexpr XItemPrice c_XFactoryItemsSecond[] = {
    {10, 600.0f / 300}, {11, 800.0f / 300}, {12, 300.0f / 300}, {13, 300.0f / 300}, {14, 750.0f / 300},
    {15, 700.0f / 300}, {16, 1000.0f / 300}, {17, 800.0f / 300}, {18, 900.0f / 300}, {19, 50.0f / 300},
};
// Defence items and the stat rows (kind, id) whose build mineral prices them.
struct XDefenseItem {
    int iItem, iKind, iRow;
};
inline constexpr XDefenseItem c_XDefenseItems[] = {{0, 3, 54}, {1, 3, 57}, {2, 3, 59},
                                                   {6, 3, 60}, {7, 3, 61}, {8, 4, 12}};
struct XDefenseRule {
    float fFactor;
    bool bAddVS;
    int iLevelBase, iLevelRange;
};
constexpr XDefenseRule GetDefenseRule(int G, int L) {
    if (G == 2 && L == 6) return {3, true, 10, 20};
    if (G == 2 && L == 5) return {3, true, 5, 10};
    if (G == 2 && L == 4) return {2, true, 4, 5};
    if (G == 1 && L == 3) return {1, true, 3, 5};
    if (G == 1 && L == 2) return {0.8f, true, 2, 5};
    if (G == 0 && L == 1) return {0.8f, true, 0, 3};
    return {1, false, 0, 0};
}
// Items 6 and 8: the level lowered by iDrop on a hit (on a miss when bOnMiss), by league.
struct XLevelDrop {
    int iL, iChance, iDrop;
    bool bOnMiss;
};
inline constexpr XLevelDrop c_XLevelDrops[] = {{4, 60, 8, false}, {5, 50, 12, false}, {6, 40, 15, false},
                                               {1, 90, 1, true},  {2, 80, 3, false},  {3, 70, 4, false}};
constexpr const XLevelDrop* GetLevelDrop(int L) {
    for (const XLevelDrop& d : c_XLevelDrops)
        if (d.iL == L) return &d;
    return nullptr;
}

// The gold reward: the league factor and the minimum by league.
constexpr float LeagueRewardFactor(int L) {
    constexpr float kSpecial[3] = {0.7f, 0.8f, 0.8f};
    return IsSpecial(L) ? kSpecial[L - 8] : 1.0f + 0.1f * static_cast<float>(L - 8);
}
constexpr int LeagueRewardMinimum(int L) {
    constexpr int kMinimum[7] = {30, 40, 50, 60, 70, 90, 120};
    return L >= 0 && L <= 6 ? kMinimum[L] : IsSpecial(L) ? 90 : 0;
}


// Shown points (x = first + rand() mod range; 0 when range is 0; capped at floor + span, or to
// 0..span), rank, wins and losses of a generated side (rank range 0: the rank stays, no wins).
struct XPointsRule {
    int iFirst, iRange, iSpan;
    bool bClampZero;
    int iRankFirst, iRankRange, iWinFirst, iWinRange, iLoseFirst, iLoseRange;
    float fLoseFactor;
};
inline constexpr XPointsRule c_XPointsG2[] = {
    {3200, 1800, 1799, false, 1, 300, 1000, 10000, 1000, 10000, 0.2f},
    {2600, 600, 599, false, 1, 300, 1000, 10000, 1000, 10000, 0.2f},
    {2000, 600, 599, false, 1, 300, 1000, 10000, 1000, 10000, 0.2f},
    {0, 0, 0, false, 1, 300, 1000, 10000, 1000, 10000, 0.2f},
};
inline constexpr XPointsRule c_XPointsG1[] = {
    {1500, 500, 499, false, 500, 1000, 100, 1000, 100, 1000, 0.5f},
    {1000, 500, 499, false, 500, 1000, 100, 1000, 100, 1000, 0.5f},
    {0, 0, 0, false, 500, 1000, 100, 1000, 100, 1000, 0.5f},
};
inline constexpr XPointsRule c_XPointsG0[] = {
    {500, 500, 499, false, 10000, 10000, 0, 100, 0, 100, 1.0f},
    {0, 500, 499, true, 10000, 10000, 0, 100, 0, 100, 1.0f},
    {0, 0, 0, false, 10000, 10000, 0, 100, 0, 100, 1.0f},
};
inline constexpr XPointsRule c_XPointsOther{0, 0, 0, false, 0, 0, 0, 0, 0, 0, 0};
constexpr const XPointsRule& GetPointsRule(int G, int L) {
    switch (G) {
    case 2: return c_XPointsG2[L == 6 ? 0 : L == 5 ? 1 : L == 4 ? 2 : 3];
    case 1: return c_XPointsG1[L == 3 ? 0 : L == 2 ? 1 : 2];
    case 0: return c_XPointsG0[L == 1 ? 0 : L == 0 ? 1 : 2];
    default: return c_XPointsOther;
    }
}

// Win and loss rewards by league, the win-streak percentages and the difference bonus.
struct XLeagueReward {
    int iPrize, iMultipleBelow, iMultipleAbove, iLoseGold;
};
inline constexpr XLeagueReward c_XLeagueRewards[7] = {
    {120, 0, 0, 40}, {180, 0, 0, 60}, {260, 0, 1, 80}, {380, 6, 7, 120},
    {520, 12, 13, 150}, {750, 18, 19, 200}, {1000, 24, 25, 250},
};
inline constexpr XLeagueReward c_XLeagueRewardOther{120, 0, 0, 40};
constexpr const XLeagueReward& GetLeagueReward(int L) {
    return L >= 0 && L <= 6 ? c_XLeagueRewards[L] : c_XLeagueRewardOther;
}
inline constexpr int c_iStreakPercent[8] = {0, 0, 10, 20, 25, 35, 40, 50};
constexpr int DifferenceBonus(int64_t d) {
    return d < -299 ? 0 : d < -99 ? 20 : d < 100 ? 40 : d < 200 ? 60 : 80;
}

// The enemy's trophy value from side 1's factory and defence items and the sides' battleship types.
int TrophyValue(const CXGameUIParams& p, int vs, int L);

} // namespace pvp_build
