#include "platform/GlyphAtlas.h"

#include "platform/GLState.h"
#include "platform/SpriteBatch.h"
#include "platform/Texture.h"

#include <cstdlib>
#include <memory>

namespace plat {

namespace {
constexpr int kPadding = 1; // keeps linear filtering from bleeding between glyphs
}

GlyphAtlas::~GlyphAtlas() {
    for (Page& p : m_pages)
        if (p.texture) p.texture->Release();
}

bool GlyphAtlas::NewPage() {
    // calloc hands out pages the system has zeroed, which the upload only reads: no 4 MB memset
    // inside the frame that first draws a face.
    std::unique_ptr<unsigned char, void (*)(void*)> clear(
        static_cast<unsigned char*>(std::calloc(size_t(kPageSize) * kPageSize, 4)), std::free);
    if (!clear) return false;
    Texture* t = Texture::CreateWithRGBA(clear.get(), kPageSize, kPageSize, true, true);
    if (!t) return false;
    m_pages.push_back({t, kPadding, kPadding, 0});
    return true;
}

bool GlyphAtlas::Add(const unsigned char* coverage, int width, int height, int pitch, int& page, int& x, int& y) {
    if (width <= 0 || height <= 0 || width + 2 * kPadding > kPageSize || height + 2 * kPadding > kPageSize)
        return false;
    if (m_pages.empty() && !NewPage()) return false;
    Page* p = &m_pages.back();
    if (p->shelfX + width + kPadding > kPageSize) { // next shelf
        p->shelfX = kPadding;
        p->shelfY += p->shelfHeight + kPadding;
        p->shelfHeight = 0;
    }
    if (p->shelfY + height + kPadding > kPageSize) {
        if (!NewPage()) return false;
        p = &m_pages.back();
    }
    x = p->shelfX;
    y = p->shelfY;
    page = int(m_pages.size()) - 1;
    p->shelfX += width + kPadding;
    if (height > p->shelfHeight) p->shelfHeight = height;

    // Premultiplied white: every channel carries the coverage.
    std::vector<unsigned char> rgba(size_t(width) * size_t(height) * 4);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            unsigned char c = coverage[size_t(row) * size_t(pitch) + size_t(col)];
            unsigned char* out = &rgba[(size_t(row) * size_t(width) + size_t(col)) * 4];
            out[0] = out[1] = out[2] = out[3] = c;
        }
    draw::FlushSpriteBatch(); // gathered quads may sample this page
    gl::BindTexture2D(p->texture->GetName());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return true;
}

Texture* GlyphAtlas::GetPage(int page) const {
    return page >= 0 && page < int(m_pages.size()) ? m_pages[size_t(page)].texture : nullptr;
}

} // namespace plat
