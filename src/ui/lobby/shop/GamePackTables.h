// The numbered packs' contents: heroes and bases (lobby entry ids) and suits, by pack number.
#pragma once

namespace game_packs {

constexpr int c_iFirstPack = 12;
constexpr int c_iUnitRows = 30; // packs 12..41
constexpr int c_iSuitRows = 28; // packs 12..39

// Entry ids as the tables store them (floats, read by truncation); 0 means none.
extern const float c_fGamePackUnits[c_iUnitRows][4];
extern const float c_fGamePackSuits[c_iSuitRows][2];

// Row of pack n (numbers below the first read row 0); -1 past the table, with a log line.
int UnitRow(int pack);
int SuitRow(int pack);

} // namespace game_packs
