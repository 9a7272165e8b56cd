/*
 * Opens a font through FreeType and turns characters into metrics and atlas glyphs, caching the
 * results of each stage. Prepare can have workers make bitmaps ahead of drawing; GetGlyph takes
 * such a bitmap, or a kept outline, or loads the glyph itself, and Place puts the result into the
 * atlas. Caches are keyed by character and size in 1/64 units, with the outline width added for
 * bitmaps and placed glyphs. FreeType keeps one current size and one glyph slot per face, so
 * SetSize and a load must come before reading them.
 */
#include "platform/FontFace.h"

#include "platform/FileUtils.h"
#include "platform/GlyphAtlas.h"
#include "platform/GlyphRaster.h"
#include "platform/GlyphWorkers.h"
#include "platform/Log.h"

#include <fcntl.h>
#include <algorithm>
#include <set>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

// One FreeType library for all faces, freed with the last face.
FT_Library g_library = nullptr;
// Counts successful AcquireLibrary calls; each needs one ReleaseLibrary, or the library is freed
// too early or not at all.
int g_faces = 0;

FT_Library AcquireLibrary() {
    if (!g_library && FT_Init_FreeType(&g_library) != 0) {
        LogError("FontFace: FreeType does not start");
        g_library = nullptr;
        return nullptr;
    }
    ++g_faces;
    return g_library;
}

void ReleaseLibrary() {
    if (--g_faces == 0 && g_library) {
        FT_Done_FreeType(g_library);
        g_library = nullptr;
    }
}

FT_Face Face(void* f) {
    return static_cast<FT_Face>(f);
}

} // namespace

FontFace::~FontFace() {
    // Prepare gives the workers this face and its bytes, so they let go first. The outlines and
    // the stroker go before ReleaseLibrary, which may shut FreeType down, and the mapping goes
    // last because the face reads from it.
    GlyphWorkers::Get().Forget(this);
    DropOutlines();
    if (m_stroker) FT_Stroker_Done(static_cast<FT_Stroker>(m_stroker));
    if (m_face) {
        FT_Done_Face(Face(m_face));
        ReleaseLibrary();
    }
    if (m_map) ::munmap(const_cast<unsigned char*>(m_map), m_mapSize);
}

std::unique_ptr<FontFace> FontFace::Open(const std::string& fullPath) {
    std::unique_ptr<FontFace> font(new FontFace);
    font->m_path = fullPath;
    // Mapped, FreeType touches only the tables and glyphs it uses: a font of megabytes opens inside
    // a frame without reading it whole.
    std::string resolved = files::GetFullPath(fullPath);
    if (int fd = resolved.empty() ? -1 : ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
            // The mapping outlives its descriptor, which can be closed right after.
            void* map = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (map != MAP_FAILED) {
                font->m_map = static_cast<const unsigned char*>(map);
                font->m_mapSize = size_t(st.st_size);
            }
        }
        ::close(fd);
    }
    if (!font->m_map && (!files::ReadFile(fullPath, font->m_bytes) || font->m_bytes.empty())) {
        LogWarning("FontFace: cannot read %s", fullPath.c_str());
        return nullptr;
    }
    // FreeType does not copy a memory font, so these bytes must live as long as the face; both
    // sources are members.
    const unsigned char* bytes = font->m_map ? font->m_map : font->m_bytes.data();
    size_t size = font->m_map ? font->m_mapSize : font->m_bytes.size();
    FT_Library library = AcquireLibrary();
    if (!library) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, bytes, FT_Long(size), 0, &face) != 0) {
        LogWarning("FontFace: %s is not a font FreeType can open", fullPath.c_str());
        // m_face is still null here, so the destructor will not give the library back; it is done
        // by hand.
        ReleaseLibrary();
        return nullptr;
    }
    font->m_face = face;
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) == 0) font->m_stroker = stroker;
    return font;
}

bool FontFace::HasGlyph(char32_t c) const {
    // Index 0 is FreeType's missing-glyph entry.
    return m_face && FT_Get_Char_Index(Face(m_face), FT_ULong(c)) != 0;
}

bool FontFace::SetSize(int size64) {
    if (size64 <= 0) return false;
    if (m_currentSize == size64) return true;
    // At 72 dpi a point is a pixel, so 1280 means 20 pixels. The size is remembered after success,
    // so a failed call is tried again.
    if (FT_Set_Char_Size(Face(m_face), 0, size64, 72, 72) != 0) return false;
    m_currentSize = size64;
    return true;
}

float FontFace::GetAscender(int size64) {
    return SetSize(size64) ? float(Face(m_face)->size->metrics.ascender) / 64.f : 0.f;
}

float FontFace::GetDescender(int size64) {
    // FreeType gives a descender below the baseline as a negative number; -320 comes back as 5.
    return SetSize(size64) ? -float(Face(m_face)->size->metrics.descender) / 64.f : 0.f;
}

float FontFace::GetLineHeight(int size64) {
    return SetSize(size64) ? float(Face(m_face)->size->metrics.height) / 64.f : 0.f;
}

void FontFace::DropOutlines() {
    for (auto& kept : m_outlines)
        FT_Done_Glyph(static_cast<FT_Glyph>(kept.second));
    m_outlines.clear();
}

bool FontFace::LoadGlyph(char32_t c, int size64, bool forMetrics) {
    FT_Face face = Face(m_face);
    const bool shared = glyph::SharesOutlines(face);
    if (!SetSize(size64) || !glyph::Load(face, c, forMetrics)) return false;
    const auto key = std::make_pair(c, size64);
    // GetMetrics relies on forMetrics storing the entry; a load for drawing stores it just for
    // faces that share outlines.
    if (shared || forMetrics) m_metrics.emplace(key, glyph::MetricsOf(face->glyph));
    if (!shared || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return true;
    FT_Glyph glyph = nullptr;
    // Failing to keep a copy is no failure of the load: the slot still holds the glyph for the
    // caller.
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return true;
    // Kept for the glyphs still to be made of it; a bound keeps a long run's texts from piling up.
    constexpr size_t kKeptOutlines = 4096;
    if (m_outlines.size() >= kKeptOutlines) DropOutlines();
    auto [at, added] = m_outlines.emplace(key, glyph);
    // The map owns its outlines, so an older one under the same key is freed before being
    // replaced.
    if (!added) {
        FT_Done_Glyph(static_cast<FT_Glyph>(at->second));
        at->second = glyph;
    }
    return true;
}

void FontFace::Prepare(const std::u32string& chars, int size64, int outline) {
    GlyphWorkers& workers = GlyphWorkers::Get();
    if (!m_face || size64 <= 0 || !glyph::SharesOutlines(Face(m_face)) || workers.Count() == 0) return;
    std::vector<GlyphJob> jobs;
    std::set<char32_t> asked;
    for (char32_t c : chars) {
        // A repeated character is skipped: "Hello" asks for four characters, not five. Characters
        // the font lacks are left out too.
        if (c == '\n' || c == '\r' || !asked.insert(c).second || !HasGlyph(c)) continue;
        GlyphJob job;
        job.c = c;
        job.size64 = size64;
        auto want = [&](int k) {
            const auto key = std::make_tuple(c, size64, k);
            if (!m_glyphs.count(key) && !m_made.count(key)) job.outlines.push_back(k);
        };
        want(0);
        if (outline > 0) want(outline);
        // A job with no bitmap to make still goes out when its metrics are missing.
        if (!job.outlines.empty() || !m_metrics.count(std::make_pair(c, size64))) jobs.push_back(std::move(job));
    }
    // A glyph or two cost less than waking the workers.
    constexpr size_t kFewest = 3;
    if (jobs.size() < kFewest) return;
    workers.Make(this, m_map ? m_map : m_bytes.data(), m_map ? m_mapSize : m_bytes.size(), jobs);
    // Made glyphs wait here for their first draw; a bound keeps texts laid out and never drawn from piling up.
    constexpr size_t kKeptMade = 4096;
    // A job makes at most two bitmaps, the plain and the outlined one. With 4000 waiting, 60 jobs
    // could reach 4120, so the waiting ones are dropped; GetGlyph makes them again when needed.
    if (m_made.size() + jobs.size() * 2 > kKeptMade) m_made.clear();
    for (GlyphJob& job : jobs) {
        // A job that did not load leaves no entry, so GetMetrics and GetGlyph try that character
        // themselves.
        if (!job.loaded) continue;
        m_metrics.emplace(std::make_pair(job.c, size64), job.metrics);
        for (size_t k = 0; k < job.outlines.size(); ++k)
            if (job.made[k]) m_made.emplace(std::make_tuple(job.c, size64, job.outlines[k]), std::move(job.bitmaps[k]));
    }
}

const FontFace::Metrics& FontFace::GetMetrics(char32_t c, int size64) {
    auto key = std::make_pair(c, size64);
    auto it = m_metrics.find(key);
    if (it != m_metrics.end()) return it->second;
    if (LoadGlyph(c, size64, true)) {
        it = m_metrics.find(key);
        if (it != m_metrics.end()) return it->second;
    }
    // The default metrics are stored too, so a glyph that fails to load is not tried at each
    // layout.
    return m_metrics[key] = Metrics{};
}

float FontFace::GetAdvance(char32_t c, int size64) {
    return GetMetrics(c, size64).advance;
}

void FontFace::GetInkSpan(char32_t c, int size64, float& left, float& right) {
    const Metrics& m = GetMetrics(c, size64);
    left = m.inkLeft;
    right = m.inkRight;
}

const GlyphInfo* FontFace::GetGlyph(char32_t c, int size64, int outline, GlyphAtlas& atlas) {
    auto key = std::make_tuple(c, size64, outline);
    auto it = m_glyphs.find(key);
    if (it != m_glyphs.end()) return &it->second;
    auto metrics = m_metrics.find(std::make_pair(c, size64));
    auto made = m_made.find(key);
    // The bitmap carries no advance, so it is usable just when the metrics are there as well.
    if (made != m_made.end() && metrics != m_metrics.end()) {
        const glyph::Bitmap bitmap = std::move(made->second);
        m_made.erase(made);
        return Place(key, bitmap, metrics->second.advance, atlas);
    }
    if (!SetSize(size64)) return nullptr;
    FT_Face face = Face(m_face);
    FT_Glyph glyph = nullptr;
    float advance = 0;
    auto kept = m_outlines.find(std::make_pair(c, size64));
    if (kept != m_outlines.end() && metrics != m_metrics.end()) {
        // Works on a copy, so the kept outline stays for other outline widths.
        if (FT_Glyph_Copy(static_cast<FT_Glyph>(kept->second), &glyph) != 0) return nullptr;
        advance = metrics->second.advance;
    } else {
        if (!LoadGlyph(c, size64, false)) return nullptr;
        if (FT_Get_Glyph(face->glyph, &glyph) != 0) return nullptr;
        advance = float(face->glyph->advance.x) / 64.f;
    }
    glyph::Bitmap bitmap;
    if (!glyph::Rasterise(glyph, outline, static_cast<FT_Stroker>(m_stroker), bitmap)) return nullptr;
    return Place(key, bitmap, advance, atlas);
}

const GlyphInfo* FontFace::Place(const std::tuple<char32_t, int, int>& key, const glyph::Bitmap& bitmap, float advance,
                                 GlyphAtlas& atlas) {
    GlyphInfo info;
    info.advance = advance;
    info.width = bitmap.width;
    info.height = bitmap.height;
    info.bearingX = bitmap.left;
    info.bearingY = bitmap.top;
    // A glyph without ink, such as a space, takes no atlas room but keeps its advance.
    if (!bitmap.coverage.empty()) {
        int x = 0, y = 0;
        if (atlas.Add(bitmap.coverage.data(), info.width, info.height, info.width, info.page, x, y)) {
            const float s = 1.f / float(GlyphAtlas::kPageSize);
            info.u0 = float(x) * s;
            info.v0 = float(y) * s;
            info.u1 = float(x + info.width) * s;
            info.v1 = float(y + info.height) * s;
        } else {
            LogWarning("FontFace: glyph U+%04X of %s does not fit the atlas", unsigned(std::get<0>(key)),
                       m_path.c_str());
            // The entry is still stored below with its advance, so later calls find it without a
            // new attempt or warning, and the text keeps its spacing.
            info.page = -1;
        }
    }
    return &(m_glyphs[key] = info);
}

} // namespace plat
