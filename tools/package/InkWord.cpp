/*
 * Turns a word into two coverage planes of equal size, the letters and their edge, and paints them
 * in two colours. RasteriseWord opens the font with FreeType, Lay sets the glyphs side by side
 * into both planes, and Crop cuts both to one shared box, so an index means the same pixel in
 * either. BlockWord fills the same structure from the canvas's own lettering, and PaintWord takes
 * both kinds. If the font cannot be opened, a default InkWord comes back.
 */
#include "InkWord.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>

namespace demo {

namespace {

// A coverage plane of w x h that glyph bitmaps are merged into (the larger coverage wins where they overlap).
struct Plane {
    int w, h;
    std::vector<std::uint8_t> v;
    Plane(int width, int height) : w(width), h(height), v(size_t(width) * size_t(height), 0) {}

    void Merge(const FT_Bitmap& b, int left, int top) {
        for (unsigned row = 0; row < b.rows; ++row)
            for (unsigned col = 0; col < b.width; ++col) {
                const int x = left + int(col), y = top + int(row);
                // Ink that falls outside the plane is dropped, since a write there would land in
                // another row or past the vector.
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                std::uint8_t& to = v[size_t(y) * size_t(w) + size_t(x)];
                to = std::max(to, b.buffer[size_t(row) * size_t(b.pitch) + col]);
            }
    }
};

// glyph made into a bitmap and merged with its pen position at (penX, baseline); glyph is freed.
void MergeGlyph(FT_Glyph glyph, Plane& into, int penX, int baseline) {
    // On success the call frees the outline and puts the bitmap glyph in its place; on failure
    // glyph is unchanged. Either way one FT_Done_Glyph below is right.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        const FT_BitmapGlyph b = reinterpret_cast<FT_BitmapGlyph>(glyph);
        // Merge steps through rows with an unsigned pitch, so bitmaps stored bottom up are left
        // out. b->top counts upwards from the baseline, hence the minus.
        if (b->bitmap.pitch >= 0) into.Merge(b->bitmap, penX + b->left, baseline - b->top);
    }
    FT_Done_Glyph(glyph);
}

InkWord Crop(const Plane& fill, const Plane& edge) {
    // The box starts inside out; x1 is still -1 after the loop when neither plane has ink.
    int x0 = fill.w, y0 = fill.h, x1 = -1, y1 = -1;
    for (int y = 0; y < fill.h; ++y)
        for (int x = 0; x < fill.w; ++x) {
            const size_t i = size_t(y) * size_t(fill.w) + size_t(x);
            if (fill.v[i] == 0 && edge.v[i] == 0) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    InkWord word;
    if (x1 < 0) return word;
    word.width = x1 - x0 + 1;
    word.height = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const size_t i = size_t(y) * size_t(fill.w) + size_t(x);
            word.fill.push_back(fill.v[i]);
            word.edge.push_back(edge.v[i]);
        }
    return word;
}

InkWord Lay(FT_Face face, FT_Stroker stroker, const std::string& text, int px, int edgePx) {
    // Room for the advances and for ink that reaches past them (bearings, the edge) on every side.
    const int margin = px + edgePx;
    int room = 2 * margin;
    for (unsigned char c : text)
        if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0) room += int(face->glyph->advance.x >> 6);
    // With px = 20 and edgePx = 2 the margin is 22, the planes are 84 tall and the baseline is at
    // 42.
    Plane fill(room, 2 * px + 2 * margin), edge(room, 2 * px + 2 * margin);
    const int baseline = px + margin;
    FT_Pos pen = FT_Pos(margin) * 64;
    FT_UInt previous = 0;
    for (unsigned char c : text) {
        const FT_UInt index = FT_Get_Char_Index(face, c);
        // A character the font lacks takes no space, and previous stays, so kerning pairs the
        // letters on either side of it.
        if (index == 0) continue;
        if (previous != 0 && FT_HAS_KERNING(face)) {
            FT_Vector kern{};
            if (FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kern) == 0) pen += kern.x;
        }
        previous = index;
        FT_Glyph glyph = nullptr;
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0 || FT_Get_Glyph(face->glyph, &glyph) != 0) continue;
        // The pen counts 64ths of a pixel, and adding 32 rounds to the nearest: 1440, or 22.5,
        // gives 23. The pen itself stays unrounded, so errors do not build up along the word.
        const int penX = int((pen + 32) >> 6);
        pen += face->glyph->advance.x;
        FT_Glyph border = nullptr;
        // A copy is stroked, because the letter itself is still needed for the fill plane.
        if (edgePx > 0 && FT_Glyph_Copy(glyph, &border) == 0 && FT_Glyph_StrokeBorder(&border, stroker, 0, 1) == 0)
            MergeGlyph(border, edge, penX, baseline);
        MergeGlyph(glyph, fill, penX, baseline);
    }
    return Crop(fill, edge);
}

} // namespace

InkWord RasteriseWord(const std::string& fontPath, const std::string& text, int px, int edgePx) {
    InkWord word;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return word;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    // Each step needs the one before. Handles not reached stay null, so the clean-up frees just
    // what was made, the library last.
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) == 0 && FT_Set_Pixel_Sizes(face, 0, FT_UInt(px)) == 0 &&
        FT_Stroker_New(library, &stroker) == 0) {
        FT_Stroker_Set(stroker, FT_Fixed(edgePx) * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        word = Lay(face, stroker, text, px, edgePx);
    }
    if (stroker) FT_Stroker_Done(stroker);
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return word;
}

InkWord BlockWord(const std::string& text, int scale) {
    PixelCanvas p(PixelCanvas::TextWidth(text, scale), 5 * scale);
    p.DrawText(0, 0, text, scale, {255, 255, 255, 255});
    InkWord word;
    word.width = p.Width();
    word.height = p.Height();
    word.fill = p.Alpha();
    // No edge, but zeros of the same size, because PaintWord reads both planes at every index.
    word.edge.assign(word.fill.size(), 0);
    return word;
}

void PaintWord(PixelCanvas& p, int x, int y, const InkWord& word, Rgba fill, Rgba edgeColour) {
    for (int row = 0; row < word.height; ++row)
        for (int col = 0; col < word.width; ++col) {
            const size_t i = size_t(row) * size_t(word.width) + size_t(col);
            // Edge first, so the letter's soft rim blends into the edge colour and not into the
            // background.
            p.Blend(x + col, y + row, edgeColour, word.edge[i]);
            p.Blend(x + col, y + row, fill, word.fill[i]);
        }
}

} // namespace demo
