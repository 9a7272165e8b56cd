/*
 * Holds the contents of the numbered packs in two constant tables and turns a pack number into a
 * row of either one. Both tables start at pack 12, but the suit table ends two packs earlier, so a
 * pack can have a unit row and no suit row. Both lookups share one helper, and callers must test
 * for -1 before they index a table.
 */
#include "ui/lobby/shop/GamePackTables.h"

#include "platform/Log.h"

namespace game_packs {

// The position is the pack number minus 12, so an unused pack keeps its zero row; removing one
// would shift every later pack.
const float c_fGamePackUnits[c_iUnitRows][4] = {
    {108, 0, 0, 0},         // 12 (granted by its own rule)
    {116, 115, 127, 121},   // 13
    {0, 0, 0, 0},           // 14
    {0, 0, 0, 0},           // 15
    {132, 133, 0, 0},       // 16
    {144, 0, 0, 0},         // 17
    {140, 141, 0, 0},       // 18
    {142, 143, 0, 0},       // 19
    {130, 129, 131, 0},     // 20
    {145, 0, 0, 0},         // 21
    {111, 115, 113, 114},   // 22
    {146, 0, 0, 0},         // 23
    {147, 0, 0, 0},         // 24
    {224, 0, 0, 0},         // 25 (own rule)
    {148, 0, 0, 0},         // 26
    {149, 0, 0, 0},         // 27
    {225, 0, 0, 0},         // 28 (own rule)
    {150, 0, 0, 0},         // 29
    {151, 0, 0, 0},         // 30
    {0, 0, 0, 0},           // 31
    {0, 0, 0, 0},           // 32
    {0, 0, 0, 0},           // 33
    {152, 0, 0, 0},         // 34
    {153, 0, 0, 0},         // 35
    {0, 0, 0, 0},           // 36
    {0, 0, 0, 0},           // 37
    {0, 0, 0, 0},           // 38
    {0, 0, 0, 0},           // 39
    {0, 0, 0, 0},           // 40
    {0, 0, 0, 0},           // 41
};

// Several rows share a line here, so count the braces: 100155 is the sixth, row 5, pack 17. Ids of
// this size are exact in a float.
const float c_fGamePackSuits[c_iSuitRows][2] = {
    {0, 0},      {0, 0}, {0, 0}, {0, 0}, {0, 0},      // 12..16
    {100155, 0},                                      // 17
    {0, 0},      {0, 0}, {0, 0},                      // 18..20
    {100156, 0},                                      // 21
    {0, 0},                                           // 22
    {100157, 0}, {100158, 0},                         // 23, 24
    {0, 0},                                           // 25
    {100159, 0}, {100160, 0},                         // 26, 27
    {0, 0},                                           // 28
    {100161, 0}, {100162, 0},                         // 29, 30
    {0, 0},      {0, 0}, {0, 0},                      // 31..33
    {100164, 0}, {100163, 0},                         // 34, 35
    {0, 0},      {0, 0}, {0, 0}, {0, 0},              // 36..39
};

namespace {

// Pack 13 gives row 1. Pack 40 gives row 28 in the unit table, but -1 in the suit table with its
// 28 rows.
int Row(int pack, int rows, const char* table) {
    if (pack < c_iFirstPack + 1) return 0;
    if (pack - c_iFirstPack < rows) return pack - c_iFirstPack;
    plat::LogWarning("%s: pack %d lies past the table (%d rows); nothing read", table, pack, rows);
    return -1;
}

} // namespace

int UnitRow(int pack) { return Row(pack, c_iUnitRows, "c_fGamePackUnits"); }
int SuitRow(int pack) { return Row(pack, c_iSuitRows, "c_fGamePackSuits"); }

} // namespace game_packs
