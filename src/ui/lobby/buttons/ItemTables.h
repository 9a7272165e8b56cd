// Price bases and level caps that both a press and the panel or face showing it read: one table each, so
// what a button charges and what it shows cannot drift apart.
#pragma once

namespace item_tables {

// Factory item price bases from id 259 (the price grows with base / 300).
constexpr int c_iFactoryItems = 36;
constexpr int c_iFactoryItemPriceBase[c_iFactoryItems] = {300, 0,   400, 0,   550, 0,   500, 0,   0, 0, 600, 800,
                                                          300, 300, 750, 700, 1000, 800, 900, 50, 0, 0, 0,   0,
                                                          5,   5,   5,   5,   3,   3,   3,   3,  4, 5, 3,   3};
static_assert(c_iFactoryItemPriceBase[275 - 259] == 1000 && c_iFactoryItemPriceBase[283 - 259] == 5 &&
              c_iFactoryItemPriceBase[294 - 259] == 3);
// The price base of factory item k = id - 259; 0 outside the table.
constexpr int FactoryItemPriceBase(int k) { return k >= 0 && k < c_iFactoryItems ? c_iFactoryItemPriceBase[k] : 0; }

// Level caps of the droid, bug and devil upgrade pages (the cap of pages 1 to 3 is one value per unit).
struct XUnitPageCaps {
    int first, count, block;
    int cap[16];
};
constexpr XUnitPageCaps c_XUnitPageCaps[3] = {
    {393, 12, 3, {9, 9, 9, 9, 9, 9, 9, 9, 5, 5, 5, 5}},
    {406, 12, 4, {9, 9, 9, 9, 9, 9, 9, 9, 5, 5, 5, 5}},
    {419, 16, 5, {5, 5, 5, 5, 5, 5, 5, 9, 9, 7, 7, 7, 7, 7, 7, 7}},
};
// The page cap of unit u of family f (0 droids, 1 bugs, 2 devils); 0 outside the tables.
constexpr int UnitPageCap(int f, int u) {
    return f >= 0 && f < 3 && u >= 0 && u < c_XUnitPageCaps[f].count ? c_XUnitPageCaps[f].cap[u] : 0;
}

// Level caps of the suits from entry 100145.
constexpr int c_iSuits = 27;
constexpr int c_iSuitsLevelUpMax[c_iSuits] = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 2, 5, 5, 5, 5, 4, 3};
constexpr int SuitLevelCap(int u) { return u >= 0 && u < c_iSuits ? c_iSuitsLevelUpMax[u] : 0; }

} // namespace item_tables
