// The FreeType steps that make a glyph, shared by the GL thread's faces and the glyph workers' own
// faces, so that either makes the same metrics and pixels. Platform internals only.
#pragma once

#include "platform/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace plat::glyph {

// A face without bitmap strikes loads one hinted outline for its metrics and all its glyphs.
bool SharesOutlines(FT_Face face);
// Loads c's hinted glyph into the face's slot at the face's current size, as the metrics want it
// (forMetrics) or as a glyph is made of it.
bool Load(FT_Face face, char32_t c, bool forMetrics);
Metrics MetricsOf(FT_GlyphSlot slot);
// Makes glyph (outline 0: the fill; outline > 0: the fill grown by outline units) into out, and frees
// it. False when it does not rasterise.
bool Rasterise(FT_Glyph glyph, int outline, FT_Stroker stroker, Bitmap& out);

} // namespace plat::glyph
