#include "platform/FontFace.h"

#include "platform/GlyphAtlas.h"

namespace plat {

FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Open(const std::string&) {
    return nullptr;
}

bool FontFace::HasGlyph(char32_t) const {
    return false;
}
float FontFace::GetAscender(float size) {
    return size;
}
float FontFace::GetDescender(float) {
    return 0;
}
float FontFace::GetLineHeight(float size) {
    return size;
}
const GlyphInfo* FontFace::GetGlyph(char32_t, int, int, GlyphAtlas&) {
    return nullptr;
}
bool FontFace::SetSize(int) {
    return false;
}

} // namespace plat
