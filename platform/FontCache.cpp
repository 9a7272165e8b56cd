/*
 * Resolves font names to opened faces in two steps and remembers both. A name maps to a face in
 * m_byName, and m_byPath owns the faces by full path, so several names can share one open file.
 * Failures are remembered as well, so a font that appears later under a name already asked for is
 * not noticed before Reset.
 */
#include "platform/FontCache.h"

#include "platform/FileUtils.h"
#include "platform/FontFace.h"
#include "platform/GlyphAtlas.h"
#include "platform/Log.h"

#include <algorithm>

namespace plat {

FontCache& FontCache::Get() {
    static FontCache cache;
    return cache;
}

FontCache::FontCache() = default;
FontCache::~FontCache() = default;

const std::vector<std::string>& FontCache::GetFallbackFiles() {
    static const std::vector<std::string> files = {
        "fonts/NotoSans-Regular.ttf",
        "fonts/NanumGothicBold.ttf",
        "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
        "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
    };
    return files;
}

FontFace* FontCache::OpenFile(const std::string& fullPath) {
    if (fullPath.empty()) return nullptr;
    auto it = m_byPath.find(fullPath);
    if (it != m_byPath.end()) return it->second.get();
    std::unique_ptr<FontFace> face = FontFace::Open(fullPath);
    FontFace* raw = face.get();
    m_byPath[fullPath] = std::move(face); // a failure is remembered as null, so it is tried once
    return raw;
}

FontFace* FontCache::GetFace(const std::string& fontFile) {
    auto it = m_byName.find(fontFile);
    if (it != m_byName.end()) return it->second;
    FontFace* face = OpenFile(files::GetFullPath(fontFile));
    if (!face) {
        for (const std::string& name : GetFallbackFiles())
            if ((face = OpenFile(files::GetFullPath(name)))) break;
        if (m_loggedMissing.insert(fontFile).second)
            LogWarning("Label: font %s is missing, using %s", fontFile.c_str(), face ? face->GetPath().c_str() : "nothing");
    }
    m_byName[fontFile] = face;
    return face;
}

const std::vector<FontFace*>& FontCache::GetFallbackFaces() {
    if (!m_fallbacksLoaded) {
        // A flag of its own, since an empty list is also a valid result and should not be searched
        // for again.
        m_fallbacksLoaded = true;
        for (const std::string& name : GetFallbackFiles()) {
            FontFace* face = OpenFile(files::GetFullPath(name));
            // Keeps a face from being asked twice if two names resolve to one path.
            if (face && std::find(m_fallbacks.begin(), m_fallbacks.end(), face) == m_fallbacks.end())
                m_fallbacks.push_back(face);
        }
    }
    return m_fallbacks;
}

GlyphAtlas& FontCache::GetAtlas() {
    if (!m_atlas) m_atlas = std::make_unique<GlyphAtlas>();
    return *m_atlas;
}

void FontCache::Reset() {
    // The raw pointers go before m_byPath, which owns the faces. Face pointers handed out earlier
    // are dead after this call, and the glyph places cached in the faces go together with the
    // atlas they refer to.
    m_byName.clear();
    m_fallbacks.clear();
    m_fallbacksLoaded = false;
    m_byPath.clear();
    m_loggedMissing.clear();
    m_atlas.reset();
}

} // namespace plat
