// Suit and mechanic slots of the units: slot counts and the levels that unlock the last suit slot and the
// mechanic slot, shared by the equip presses, the card slots and the equipment windows.
#pragma once

namespace equip_slots {

constexpr int c_iHeroTable = 64; // the hero tables cover heroes 0..63; later heroes have no slots
constexpr int c_iHeroSuitSlots[c_iHeroTable] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                                                2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3,
                                                3, 3, 3, 3, 3, 3, 3, 3};
constexpr int c_iHeroSuitLevel[c_iHeroTable] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
                                                5, 5, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 3, 5, 5, 5};
constexpr int c_iUnitsSuitLevel[12] = {5, 5, 5, 5, 3, 3, 3, 3, 4, 5, 3, 3};
constexpr int c_iDevilsSuitLevel[21] = {5, 5, 5, 5, 5, 5, 5, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
constexpr int c_iHeroMechanicLevel[c_iHeroTable] = {44, 43, 42, 40, 38, 36, 34, 31, 25, 28, 37, 35, 30, 28, 33, 31, 18,
                                                    26, 30, 28, 29, 18, 13, 19, 16, 20, 15, 14, 10, 13, 9,  12, 7,  7,
                                                    7,  7,  7,  6,  6,  6,  6,  6,  6,  6,  7,  7,  6,  8,  8,  9};
static_assert(c_iHeroSuitSlots[35] == 2 && c_iHeroSuitSlots[51] == 3 && c_iHeroSuitSlots[52] == 0);
static_assert(c_iHeroSuitLevel[27] == 5 && c_iHeroSuitLevel[28] == 3 && c_iHeroSuitLevel[43] == 3 && c_iHeroSuitLevel[44] == 4 &&
              c_iHeroSuitLevel[46] == 3 && c_iHeroSuitLevel[49] == 5 && c_iHeroSuitLevel[50] == 0);
static_assert(c_iHeroMechanicLevel[49] == 9 && c_iHeroMechanicLevel[50] == 0);

// A hero's entry of a hero table; 0 for heroes past it.
constexpr int HeroTable(const int (&table)[c_iHeroTable], int h) { return h >= 0 && h < c_iHeroTable ? table[h] : 0; }

// The suit-slot count of unit n of family f (0 heroes, 1 droids, 2 bugs, 3 devils).
constexpr int SuitSlots(int f, int n) { return f == 0 ? HeroTable(c_iHeroSuitSlots, n) : 2; }
// The level that unlocks the last suit slot of unit n of family f; 0 outside the tables.
constexpr int SuitLevel(int f, int n) {
    if (f == 0) return HeroTable(c_iHeroSuitLevel, n);
    if (n < 0) return 0;
    if (f == 3) return n < 21 ? c_iDevilsSuitLevel[n] : 0;
    return n < 12 ? c_iUnitsSuitLevel[n] : 0;
}
constexpr int MechanicLevel(int n) { return HeroTable(c_iHeroMechanicLevel, n); }

} // namespace equip_slots
