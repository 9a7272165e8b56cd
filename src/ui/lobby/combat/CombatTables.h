// The combat mode's constant tables: level caps, references, bonus items, upgrade caps, base and
// battleship caps, mechanic levels, suit caps and the options words the combat lobby keeps.
#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>

namespace combat_tables {

// Options-extension words (64-bit, byte offsets). The reward level sits on a free word: byte 848 already
// holds the second new deck's flag.
constexpr int OFS_COMBAT_VSMODE = 904;
constexpr int OFS_COMBAT_DIFFICULTY = 864;
constexpr int OFS_COMBAT_REWARD_LEVEL = 880;
constexpr int OFS_PVP_NATION_SEEN = 856;

constexpr int c_iCombatCapDroid[] = {43, 41, 36, 33, 26, 25, 23, 21, 20, 20, 20, 20};
constexpr int c_iCombatCapBug[] = {47, 40, 38, 32, 27, 25, 21, 19, 20, 20, 20, 20};
constexpr int c_iCombatCapExtra[] = {13, 13, 13, 13, 13, 13, 13, 23, 10, 10, 10, 10};
constexpr int c_iCombatCapDevil[] = {40, 38, 36, 34, 26, 24, 21, 19, 20, 20, 20, 20, 20, 20, 20, 19};
constexpr int c_iCombatCapDevilExtra[] = {10, 10, 10, 10, 10, 12, 12, 12, 12, 11, 11, 11, 11, 11, 10, 12};
constexpr int c_iCombatRefDroid[] = {4, 5, 15, 19, 21, 16, 16, 22};
constexpr int c_iCombatRefBug[] = {2, 11, 14, 19, 21, 16, 22, 22};
// Hero entries 5..27.
constexpr int c_iCombatRefHero[] = {1, 2, 2, 3, 3, 1, 1, 2, 3, 2, 2, 5, 2, 2, 3, 3, 4, 7, 4, 4, 4, 5, 6};
constexpr int c_iCombatRefHero02[] = {1, 2, 2, 3, 3, 1, 1, 2, 3, 2, 2, 5, 2, 2, 3, 3, 4, 7, 4, 4, 4, 5, 5};
// Opponent family bonus by family.
constexpr int c_iCombatFamilyBonus[4] = {2, 5, 4, 1};

constexpr int c_iCombatBaseCap[14] = {0, 0, 0, 20, 30, 30, 30, 0, 0, 0, 0, 30, 30, 20};
constexpr int c_iCombatBattleShipCap[16] = {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 0, 0, 0, 0};
constexpr int c_iCombatMechanicLV[50] = {44, 43, 42, 40, 38, 36, 34, 31, 25, 28, 37, 35, 30, 28, 33, 31, 18,
                                         26, 30, 28, 29, 18, 13, 19, 16, 20, 15, 14, 10, 13, 9,  12, 7,  7,
                                         7,  7,  7,  6,  6,  6,  6,  6,  6,  6,  7,  7,  6,  8,  8,  9};
constexpr int c_iCombatSuitCap[20] = {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 2, 7, 7, 7, 7, 6, 3};
constexpr int c_iCombatUnitBase[4] = {1, 750, 760, 770};
constexpr int c_iCombatUnitsPerFamily[4] = {62, 2, 2, 2};
constexpr int64_t c_iCombatRewardLevelFigure[3] = {1000000, 500000, 300000};

template <typename T, size_t N>
constexpr T At(const T (&table)[N], int i) {
    return table[std::clamp(i, 0, static_cast<int>(N) - 1)];
}

// Reference hero of a droid, bug or devil entry: the table, then entry + 14 up to 61.
constexpr int RefHero(const int (&table)[8], int e) { return e < 8 ? table[std::max(e, 0)] : std::min(e + 14, 61); }

// The level cap of entry e of family f with cap bonus b.
constexpr int64_t LevelCap(int f, int e, int b) {
    switch (f) {
    case 1: return At(c_iCombatCapDroid, e) + At(c_iCombatCapExtra, e) + b - 1;
    case 2: return At(c_iCombatCapBug, e) + At(c_iCombatCapExtra, e) + b - 1;
    case 3: return At(c_iCombatCapDevil, e) + At(c_iCombatCapDevilExtra, e) + b - 1;
    default: return 49 + b;
    }
}

// The bonus item value of entry e of family f (heroes by hero index).
constexpr int BonusItem(int f, int e) {
    if (f == 0) return e == 17 || e == 18 || e == 21 || e == 23 ? 0 : 1;
    if (f == 3) return e >= 6 && e <= 14 ? 1 : 0;
    if (e == 15) return 20;
    return e >= 7 && e <= 11 ? 1 : 0;
}

// The cap of each of the three upgrade levels of entry e of family f.
constexpr int UpgradeCap(int f, int e) {
    if (f == 0) return 0;
    if (f == 3) return e <= 6 ? 5 : e <= 8 ? 9 : 7;
    return e <= 7 ? 9 : 5;
}

// The battleship level cap of the player's battleship type: a type without a row (16) has none.
constexpr int BattleShipCap(int type) {
    return type >= 0 && type < static_cast<int>(std::size(c_iCombatBattleShipCap)) ? c_iCombatBattleShipCap[type] : 0;
}

} // namespace combat_tables
