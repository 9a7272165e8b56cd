// Opened font files, the fallback order for missing ones, and the glyph atlas they share.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace plat {

class FontFace;
class GlyphAtlas;

class FontCache {
public:
    // GL thread only.
    static FontCache& Get();

    // The face for a font file name ("fonts/NotoSans-Regular.ttf"), found through the search paths.
    // A missing or broken file falls back to the first present of GetFallbackFiles (logged once per
    // name). Null when nothing can be opened. Owned by the cache.
    FontFace* GetFace(const std::string& fontFile);
    // Faces to ask, in order, for a character the label's own face lacks.
    const std::vector<FontFace*>& GetFallbackFaces();
    // Names tried after a missing font: the package fonts, then the system's copies.
    static const std::vector<std::string>& GetFallbackFiles();

    GlyphAtlas& GetAtlas();
    // Closes every font and drops the atlas (tests; before the context goes).
    void Reset();

private:
    FontCache();
    ~FontCache();
    FontFace* OpenFile(const std::string& fullPath);

    std::map<std::string, FontFace*> m_byName;                 // name asked for -> face
    std::map<std::string, std::unique_ptr<FontFace>> m_byPath; // full path -> face
    std::set<std::string> m_loggedMissing;
    std::vector<FontFace*> m_fallbacks;
    bool m_fallbacksLoaded = false;
    std::unique_ptr<GlyphAtlas> m_atlas;
};

} // namespace plat
