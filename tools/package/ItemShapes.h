// Shapes the item pictures share (the battle items', the boosters', the tools' and the defence items'): the ink
// their edges are drawn in, an ink-edged polygon and the lightning bolt.
#pragma once

#include "PixelCanvas.h"

#include <vector>

namespace demo {

inline constexpr Rgba c_ItemInk{16, 18, 26, 255};

// The polygon in fill, edged in ink that the fill leaves only outside it.
void Outlined(PixelCanvas& p, const std::vector<Point>& pts, Rgba fill, int edge = 3);

// A bolt from its top (bx, by) down to about h below it.
std::vector<Point> Bolt(double bx, double by, double h);

} // namespace demo
