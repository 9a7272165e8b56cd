#include "platform/FontFace.h"

#include "platform/FileUtils.h"
#include "platform/GlyphAtlas.h"
#include "platform/Log.h"

#include <fcntl.h>
#include <ft2build.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace plat {

namespace {

// One FreeType library for all faces, freed with the last face.
FT_Library g_library = nullptr;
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
    const unsigned char* bytes = font->m_map ? font->m_map : font->m_bytes.data();
    size_t size = font->m_map ? font->m_mapSize : font->m_bytes.size();
    FT_Library library = AcquireLibrary();
    if (!library) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, bytes, FT_Long(size), 0, &face) != 0) {
        LogWarning("FontFace: %s is not a font FreeType can open", fullPath.c_str());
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
    return m_face && FT_Get_Char_Index(Face(m_face), FT_ULong(c)) != 0;
}

bool FontFace::SetSize(int size64) {
    if (size64 <= 0) return false;
    if (m_currentSize == size64) return true;
    if (FT_Set_Char_Size(Face(m_face), 0, size64, 72, 72) != 0) return false;
    m_currentSize = size64;
    return true;
}

float FontFace::GetAscender(int size64) {
    return SetSize(size64) ? float(Face(m_face)->size->metrics.ascender) / 64.f : 0.f;
}

float FontFace::GetDescender(int size64) {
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
    // A face without bitmap strikes loads the same hinted outline either way: the metrics and
    // every glyph made of it (fill and outlines) take one load, whose hinting is most of a glyph's cost.
    const bool shared = !FT_HAS_FIXED_SIZES(face);
    const FT_Int32 flags = forMetrics && !shared ? FT_LOAD_DEFAULT : FT_LOAD_NO_BITMAP;
    if (!SetSize(size64) || FT_Load_Glyph(face, FT_Get_Char_Index(face, FT_ULong(c)), flags) != 0) return false;
    const auto key = std::make_pair(c, size64);
    if (shared || forMetrics) {
        Metrics m;
        const FT_Glyph_Metrics& g = face->glyph->metrics;
        m.advance = float(face->glyph->advance.x) / 64.f;
        if (g.width > 0) {
            m.inkLeft = float(g.horiBearingX) / 64.f;
            m.inkRight = float(g.horiBearingX + g.width) / 64.f;
        }
        m_metrics.emplace(key, m);
    }
    if (!shared || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return true;
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return true;
    // Kept for the glyphs still to be made of it; a bound keeps a long run's texts from piling up.
    constexpr size_t kKeptOutlines = 4096;
    if (m_outlines.size() >= kKeptOutlines) DropOutlines();
    auto [at, added] = m_outlines.emplace(key, glyph);
    if (!added) {
        FT_Done_Glyph(static_cast<FT_Glyph>(at->second));
        at->second = glyph;
    }
    return true;
}

const FontFace::Metrics& FontFace::GetMetrics(char32_t c, int size64) {
    auto key = std::make_pair(c, size64);
    auto it = m_metrics.find(key);
    if (it != m_metrics.end()) return it->second;
    if (LoadGlyph(c, size64, true)) {
        it = m_metrics.find(key);
        if (it != m_metrics.end()) return it->second;
    }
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
    if (!SetSize(size64)) return nullptr;
    FT_Face face = Face(m_face);
    FT_Glyph glyph = nullptr;
    GlyphInfo info;
    auto kept = m_outlines.find(std::make_pair(c, size64));
    auto metrics = m_metrics.find(std::make_pair(c, size64));
    if (kept != m_outlines.end() && metrics != m_metrics.end()) {
        if (FT_Glyph_Copy(static_cast<FT_Glyph>(kept->second), &glyph) != 0) return nullptr;
        info.advance = metrics->second.advance;
    } else {
        if (!LoadGlyph(c, size64, false)) return nullptr;
        if (FT_Get_Glyph(face->glyph, &glyph) != 0) return nullptr;
        info.advance = float(face->glyph->advance.x) / 64.f;
    }
    if (outline > 0 && m_stroker && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = static_cast<FT_Stroker>(m_stroker);
        FT_Stroker_Set(stroker, FT_Fixed(outline) * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border of the stroke, filled: the glyph grown by the outline width.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
        FT_Done_Glyph(glyph);
        return nullptr;
    }
    FT_BitmapGlyph bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    info.width = int(bitmap.width);
    info.height = int(bitmap.rows);
    info.bearingX = bitmapGlyph->left;
    info.bearingY = bitmapGlyph->top;
    if (info.width > 0 && info.height > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.pitch > 0) {
        int x = 0, y = 0;
        if (atlas.Add(bitmap.buffer, info.width, info.height, bitmap.pitch, info.page, x, y)) {
            const float s = 1.f / float(GlyphAtlas::kPageSize);
            info.u0 = float(x) * s;
            info.v0 = float(y) * s;
            info.u1 = float(x + info.width) * s;
            info.v1 = float(y + info.height) * s;
        } else {
            LogWarning("FontFace: glyph U+%04X of %s does not fit the atlas", unsigned(c), m_path.c_str());
            info.page = -1;
        }
    }
    FT_Done_Glyph(glyph);
    return &(m_glyphs[key] = info);
}

} // namespace plat
