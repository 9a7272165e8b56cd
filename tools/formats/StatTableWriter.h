// Writes unit stat tables: rows of number tokens, "#" after the last row.
#pragma once

#include "render/XStatePlayer.h"

#include <string>
#include <vector>

namespace formats {

// One row as the game reads it; the list pointers and counts of `row` are ignored (the vectors
// give them). fAttackMin and fAttackMax are fractions, written as percent.
struct StatRow {
    XStatePlayer row{};
    std::vector<XParts> parts;
    std::vector<XAniFrameDelay> frameDelays;
    std::vector<XAttack> attacks;
};

// A number as a token the table reads back: no exponent, shortest exact form.
std::string FormatStatNumber(float value);
std::string FormatStatNumber(int value);

// Rows one per line with letter-only headings between the sections (letters are delimiters).
std::string WriteStatTable(const std::vector<StatRow>& rows);

} // namespace formats
