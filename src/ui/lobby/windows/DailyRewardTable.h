// The daily login reward's 21-day cycle and what each reward kind grants and shows.
#pragma once

#include <cstdint>

class CXFileIO;

namespace daily_reward {

struct XEntry {
    int32_t iKind;
    int32_t iAmount;
};
constexpr int c_iDays = 21;
// Entry k is calendar cell k ("DAY k + 1").
constexpr XEntry c_XEntries[c_iDays] = {
    {0, 1000}, {1, 5},  {3, 1},  {0, 2000}, {4, 1},  {1, 10}, {11, 1}, {0, 3000}, {1, 10}, {5, 2},  {0, 4000},
    {7, 1},    {1, 15}, {10, 1}, {0, 6000}, {1, 20}, {9, 1},  {0, 8000}, {8, 1},  {1, 25}, {13, 1},
};

// Kinds 0..2 are currencies (gold, gems, stones); 3..9 factory items and 10..13 defence items.
enum { ID_TABLE_NONE = 0, ID_TABLE_FACTORY = 1, ID_TABLE_DEFENSE = 2 };
struct XKind {
    int iTable;     // where the grant goes for an item kind
    int iItem;      // item index in that table
    int iSheet;     // icon sheet
    int iMotion;    // icon motion
    int iFrame;     // icon frame
    float fScale;   // icon scale in the claim window
    float fCell;    // icon scale in a calendar cell (0: the item rule)
};
constexpr int c_iKinds = 14;
constexpr XKind c_XKinds[c_iKinds] = {
    {ID_TABLE_NONE, 0, 68, 17, 4, 1, 1},         // 0 gold
    {ID_TABLE_NONE, 0, 68, 17, 5, 1, 1},         // 1 gems
    {ID_TABLE_NONE, 0, 68, 7, 2, 1, 0.7f},       // 2 stones
    {ID_TABLE_FACTORY, 0, 27, 0, 0, 0.7f, 0},    // 3 lobby entry 259
    {ID_TABLE_FACTORY, 2, 27, 1, 0, 0.7f, 0},    // 4 entry 261
    {ID_TABLE_FACTORY, 4, 27, 2, 0, 0.7f, 0},    // 5 entry 263
    {ID_TABLE_FACTORY, 6, 27, 9, 0, 0.7f, 0},    // 6 entry 265
    {ID_TABLE_FACTORY, 10, 27, 3, 0, 0.7f, 0},   // 7 entry 269
    {ID_TABLE_FACTORY, 11, 27, 4, 0, 0.7f, 0},   // 8 entry 270
    {ID_TABLE_FACTORY, 14, 27, 7, 0, 0.7f, 0},   // 9 entry 273
    {ID_TABLE_DEFENSE, 0, 28, 0, 0, 0.7f, 0},    // 10 entry 296
    {ID_TABLE_DEFENSE, 1, 28, 1, 0, 0.7f, 0},    // 11 entry 297
    {ID_TABLE_DEFENSE, 2, 28, 2, 0, 0.7f, 0},    // 12 entry 298
    {ID_TABLE_DEFENSE, 8, 28, 7, 0, 0.7f, 0},    // 13 entry 304
};

// Today's day number from the day counter N.
inline int64_t Today(int64_t n) { return (n > 1 ? n : 1) - 1; }

// Grants the reward of entry day mod 21 (amount of it) and, for claimed >= 0, sets the gift record's
// claimed counter, in one commit of the game, game-extension, equipment and gift records.
void Claim(CXFileIO& io, int64_t day, int64_t amount, int64_t claimed);

} // namespace daily_reward
