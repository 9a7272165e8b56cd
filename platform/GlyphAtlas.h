// Pages of glyph bitmaps (premultiplied white, alpha = coverage) packed in shelves.
#pragma once

#include <vector>

namespace plat {

class Texture;

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    GlyphAtlas() = default;
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Copies a coverage bitmap (one byte per pixel, rows of pitch bytes) into a page; writes the page
    // and the pixel position of its top left corner. False when it is larger than a page.
    bool Add(const unsigned char* coverage, int width, int height, int pitch, int& page, int& x, int& y);
    Texture* GetPage(int page) const;
    int GetPageCount() const { return int(m_pages.size()); }

private:
    struct Page {
        Texture* texture = nullptr;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    bool NewPage();
    std::vector<Page> m_pages;
};

} // namespace plat
