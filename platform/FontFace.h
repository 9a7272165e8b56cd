// One TrueType font file opened with FreeType, with its glyphs rasterised into the shared atlas.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace plat {

class GlyphAtlas;

// A glyph's place in the atlas and its metrics, in pixels of its size (= design units).
struct GlyphInfo {
    int page = -1; // atlas page; -1 for a glyph without ink (space)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int width = 0, height = 0;
    int bearingX = 0, bearingY = 0; // left and top of the bitmap from the pen position on the baseline
    float advance = 0;
};

class FontFace {
public:
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Opens a font file by full path. Null (logged) when it is missing or no font.
    static std::unique_ptr<FontFace> Open(const std::string& fullPath);

    const std::string& GetPath() const { return m_path; }
    bool HasGlyph(char32_t c) const;
    // Line metrics at a size: ascender above the baseline, descender below it (positive), line height.
    float GetAscender(float size);
    float GetDescender(float size);
    float GetLineHeight(float size);
    // The glyph of c at size (outline 0: the fill; outline > 0: the stroked outline of that width),
    // rasterised into the atlas on first use. Null when the face cannot render it.
    const GlyphInfo* GetGlyph(char32_t c, int pixelSize, int outline, GlyphAtlas& atlas);

private:
    FontFace() = default;
    bool SetSize(int pixelSize);

    std::string m_path;
    std::vector<unsigned char> m_bytes;
    void* m_face = nullptr;    // FT_Face
    void* m_stroker = nullptr; // FT_Stroker
    int m_currentSize = 0;
    std::map<std::tuple<char32_t, int, int>, GlyphInfo> m_glyphs;
};

} // namespace plat
