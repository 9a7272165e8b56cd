// Words rasterised from a TrueType font with antialiasing, for the art whose captions have to read as type
// rather than as the block font of PixelCanvas.
#pragma once

#include "PixelCanvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace demo {

// A word's coverage (0 to 255 a pixel, rows top first), cropped to its ink: the letters and the edge
// around them.
struct InkWord {
    int width = 0, height = 0;
    std::vector<std::uint8_t> fill, edge;
};

// text at px pixels with an edge of edgePx around its letters. Empty (width 0) when the font file cannot be
// opened at that size or draws none of the text.
InkWord RasteriseWord(const std::string& fontPath, const std::string& text, int px, int edgePx);
// The block font's text at scale in the same form, for when no font file can be read: no edge.
InkWord BlockWord(const std::string& text, int scale);
// The edge in edgeColour, then the letters in fill over it, with the word's top left at (x, y).
void PaintWord(PixelCanvas& p, int x, int y, const InkWord& word, Rgba fill, Rgba edgeColour);

} // namespace demo
