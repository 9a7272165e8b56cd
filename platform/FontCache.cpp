#include "platform/FontCache.h"

#include "platform/FontFace.h"
#include "platform/GlyphAtlas.h"

namespace plat {

FontCache& FontCache::Get() {
    static FontCache cache;
    return cache;
}

FontCache::FontCache() = default;
FontCache::~FontCache() = default;

FontFace* FontCache::GetFace(const std::string&) {
    return nullptr;
}
const std::vector<FontFace*>& FontCache::GetFallbackFaces() {
    return m_fallbacks;
}

const std::vector<std::string>& FontCache::GetFallbackFiles() {
    static const std::vector<std::string> files = {"fonts/NotoSans-Regular.ttf", "fonts/NanumGothicBold.ttf"};
    return files;
}

GlyphAtlas& FontCache::GetAtlas() {
    if (!m_atlas) m_atlas = std::make_unique<GlyphAtlas>();
    return *m_atlas;
}

void FontCache::Reset() {
    m_byName.clear();
    m_byPath.clear();
    m_loggedMissing.clear();
    m_fallbacks.clear();
    m_fallbacksLoaded = false;
    m_atlas.reset();
}

FontFace* FontCache::OpenFile(const std::string&) {
    return nullptr;
}

} // namespace plat
