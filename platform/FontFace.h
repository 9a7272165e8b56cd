// One TrueType font file opened with FreeType, with its glyphs rasterised into the shared atlas.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace plat {

class GlyphAtlas;

namespace glyph {
struct Metrics {
    float advance = 0, inkLeft = 0, inkRight = 0;
};
// A glyph as the atlas takes it: its box and, where it has ink FreeType gave as grey levels, one
// coverage byte a pixel in rows of width bytes.
struct Bitmap {
    int width = 0, height = 0;
    int left = 0, top = 0; // of the box, from the pen position on the baseline
    std::vector<unsigned char> coverage;
};
} // namespace glyph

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
    // Sizes are in 1/64 design units (FreeType's 26.6), so fractional sizes keep their own glyphs.
    // Line metrics: ascender above the baseline, descender below it (positive), line height.
    float GetAscender(int size64);
    float GetDescender(int size64);
    float GetLineHeight(int size64);
    // Pen advance of c, without touching GL.
    float GetAdvance(char32_t c, int size64);
    // Where c's ink starts and ends, from the pen position (the start may be negative), without GL.
    void GetInkSpan(char32_t c, int size64, float& left, float& right);
    // The glyph of c (outline 0: the fill; outline > 0: the fill grown by outline units), rasterised
    // into the atlas on first use. Null when the face cannot render it. Needs a current GL context.
    const GlyphInfo* GetGlyph(char32_t c, int size64, int outline, GlyphAtlas& atlas);
    // Has the glyph workers make the metrics and glyphs (the fill, and the outline when it is above 0)
    // of the characters of a text this face has and has not measured at this size, when there are
    // enough of them to be worth it. GL thread.
    void Prepare(const std::u32string& chars, int size64, int outline);

private:
    FontFace() = default;
    bool SetSize(int size64);

    std::string m_path;
    std::vector<unsigned char> m_bytes; // the file, where it could not be mapped
    const unsigned char* m_map = nullptr;
    size_t m_mapSize = 0;
    void* m_face = nullptr;    // FT_Face
    void* m_stroker = nullptr; // FT_Stroker
    int m_currentSize = 0;
    std::map<std::tuple<char32_t, int, int>, GlyphInfo> m_glyphs;
    // Glyphs the workers made that no draw has asked for yet.
    std::map<std::tuple<char32_t, int, int>, glyph::Bitmap> m_made;
    using Metrics = glyph::Metrics;
    const Metrics& GetMetrics(char32_t c, int size64);
    const GlyphInfo* Place(const std::tuple<char32_t, int, int>& key, const glyph::Bitmap& bitmap, float advance,
                           GlyphAtlas& atlas);
    // Loads c's hinted glyph into the face's slot; records its metrics and keeps its outline where
    // the face allows (forMetrics: loaded as the metrics want it). False when it cannot be loaded.
    bool LoadGlyph(char32_t c, int size64, bool forMetrics);
    void DropOutlines();
    std::map<std::pair<char32_t, int>, Metrics> m_metrics;
    std::map<std::pair<char32_t, int>, void*> m_outlines; // FT_Glyph: hinted outlines loaded
};

} // namespace plat
