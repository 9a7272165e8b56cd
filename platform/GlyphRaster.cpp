#include "platform/GlyphRaster.h"

#include <cstring>

namespace plat::glyph {

bool SharesOutlines(FT_Face face) {
    return !FT_HAS_FIXED_SIZES(face);
}

bool Load(FT_Face face, char32_t c, bool forMetrics) {
    // Hinting is most of a glyph's cost: where the face allows, one load serves the metrics and
    // every glyph made of it (fill and outlines).
    const FT_Int32 flags = forMetrics && !SharesOutlines(face) ? FT_LOAD_DEFAULT : FT_LOAD_NO_BITMAP;
    return FT_Load_Glyph(face, FT_Get_Char_Index(face, FT_ULong(c)), flags) == 0;
}

Metrics MetricsOf(FT_GlyphSlot slot) {
    Metrics m;
    const FT_Glyph_Metrics& g = slot->metrics;
    m.advance = float(slot->advance.x) / 64.f;
    if (g.width > 0) {
        m.inkLeft = float(g.horiBearingX) / 64.f;
        m.inkRight = float(g.horiBearingX + g.width) / 64.f;
    }
    return m;
}

bool Rasterise(FT_Glyph glyph, int outline, FT_Stroker stroker, Bitmap& out) {
    if (outline > 0 && stroker && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker_Set(stroker, FT_Fixed(outline) * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border of the stroke, filled: the glyph grown by the outline width.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
        FT_Done_Glyph(glyph);
        return false;
    }
    const FT_BitmapGlyph bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    out.width = int(bitmap.width);
    out.height = int(bitmap.rows);
    out.left = bitmapGlyph->left;
    out.top = bitmapGlyph->top;
    out.coverage.clear();
    if (out.width > 0 && out.height > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.pitch > 0) {
        out.coverage.resize(size_t(out.width) * size_t(out.height));
        for (int row = 0; row < out.height; ++row)
            std::memcpy(&out.coverage[size_t(row) * size_t(out.width)],
                        bitmap.buffer + size_t(row) * size_t(bitmap.pitch), size_t(out.width));
    }
    FT_Done_Glyph(glyph);
    return true;
}

} // namespace plat::glyph
