/*
 * Lays out text in lines and draws it as textured quads. Setters that affect glyph positions only
 * mark the label dirty; the size getters and Draw call Layout, which rebuilds m_lines and
 * m_contentSize when needed. Position, anchor, scale, colors, alignment and shadow are read at use
 * and need no new layout. Draw walks the stored lines once per pass (shadow, outline, text) and
 * feeds a QuadBatch. Layout and Draw use m_face unchecked, so a label must have come through
 * InitWithTTF successfully.
 */
#include "platform/Label.h"

#include "platform/FontCache.h"
#include "platform/FontFace.h"
#include "platform/GLProgram.h"
#include "platform/GLProgramCache.h"
#include "platform/GLState.h"
#include "platform/GlyphAtlas.h"
#include "platform/SpriteBatch.h"
#include "platform/Texture.h"

#include <cmath>
#include <limits>

namespace plat {

namespace {

// Malformed bytes become U+FFFD; the text is never read past its end.
std::u32string DecodeUTF8(const std::string& s) {
    std::u32string out;
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char b = (unsigned char)s[i];
        size_t extra = 0;
        char32_t c = b;
        if (b >= 0x80) {
            if ((b & 0xE0) == 0xC0)
                extra = 1, c = b & 0x1F;
            else if ((b & 0xF0) == 0xE0)
                extra = 2, c = b & 0x0F;
            else if ((b & 0xF8) == 0xF0)
                extra = 3, c = b & 0x07;
            else
                extra = 4; // not a lead byte
        }
        // The value 4 marks a byte that cannot lead. Otherwise the last continuation byte must lie
        // inside the text: with i = 5 and extra = 2, n must be at least 8.
        bool ok = extra < 4 && i + extra < n;
        for (size_t k = 1; ok && k <= extra; ++k) {
            unsigned char cb = (unsigned char)s[i + k];
            ok = (cb & 0xC0) == 0x80;
            c = (c << 6) | (cb & 0x3F);
        }
        if (!ok || c > 0x10FFFF) {
            out.push_back(0xFFFD);
            // Only the first byte is given up, so a valid character right after a broken sequence
            // is still found.
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Spaces never start a wrap and are trimmed from line ends. U+3000 is the full-width space of East
// Asian text.
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Interleaved as Flush describes it to GL, with this struct's size as the stride; a changed member
// type needs the matching attribute call changed too.
struct Vertex {
    float x, y, u, v;
    unsigned char color[4];
};

// Scales the color by its final alpha, as the blend factor ONE for the source expects. Alpha 128
// at opacity 128 gives 64, and a red of 255 then becomes 64. Division rounds down, so a very faint
// color can reach alpha 0, which Draw skips.
Color4B Premultiply(Color4B c, unsigned char opacity) {
    unsigned a = unsigned(c.a) * opacity / 255;
    return {(unsigned char)(c.r * a / 255), (unsigned char)(c.g * a / 255), (unsigned char)(c.b * a / 255),
            (unsigned char)a};
}

// Quads of one page go out together; a page change flushes, so drawing order is kept.
class QuadBatch {
public:
    QuadBatch() = default;
    // The last page's quads have no page change after them, so they go out when the batch leaves
    // scope at the end of Draw.
    ~QuadBatch() { Flush(); }
    // (x0, y0) is the bottom left and (x1, y1) the top right, y up, while v0 belongs to the
    // glyph's top edge. The flush must come before m_page changes, because Flush binds m_page for
    // the quads already collected.
    void Add(Texture* page, float x0, float y0, float x1, float y1, const GlyphInfo& g, Color4B c) {
        if (page != m_page) Flush();
        m_page = page;
        Vertex a{x0, y1, g.u0, g.v0, {c.r, c.g, c.b, c.a}}; // top left
        Vertex b{x0, y0, g.u0, g.v1, {c.r, c.g, c.b, c.a}};
        Vertex d{x1, y0, g.u1, g.v1, {c.r, c.g, c.b, c.a}};
        Vertex e{x1, y1, g.u1, g.v0, {c.r, c.g, c.b, c.a}};
        m_vertices.insert(m_vertices.end(), {a, b, d, a, d, e});
        const float corners[8] = {x0, y1, x0, y0, x1, y1, x1, y0};
        gl::CountQuadFill(corners, gl::IsBlendOn());
    }
    void Flush() {
        if (m_vertices.empty() || !m_page) return;
        // Sprites still waiting in the sprite batch were asked for earlier, so they have to be
        // drawn before this text.
        draw::FlushSpriteBatch();
        gl::BindTexture2DN(0, m_page->GetName());
        gl::EnableVertexAttribs(gl::kVertexAttribFlagPosColorTex);
        // The attribute pointers lead straight into the vector, so it must not change until the
        // draw call has been made.
        const Vertex* v = m_vertices.data();
        glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &v->x);
        glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &v->u);
        glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), v->color);
        gl::DrawArrays(GL_TRIANGLES, 0, GLsizei(m_vertices.size()));
        m_vertices.clear();
    }

private:
    Texture* m_page = nullptr;
    std::vector<Vertex> m_vertices;
};

} // namespace

Label* Label::CreateWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    Label* label = new Label;
    if (!label->InitWithTTF(text, fontFile, fontSize)) {
        delete label;
        return nullptr;
    }
    return label;
}

bool Label::InitWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    m_fontFile = fontFile;
    m_face = FontCache::Get().GetFace(fontFile);
    if (!m_face) return false;
    SetFontSize(fontSize);
    SetString(text);
    return true;
}

const std::string& Label::GetResolvedFontFile() const {
    // Gives the returned reference something lasting to refer to when there is no face.
    static const std::string none;
    return m_face ? m_face->GetPath() : none;
}

void Label::SetString(const std::string& utf8) {
    if (utf8 == m_text && !m_chars.empty()) return;
    m_text = utf8;
    m_chars = DecodeUTF8(utf8);
    MarkDirty();
}

void Label::SetFontSize(float size) {
    // Written as a negated comparison so that NaN is caught as well; infinity is caught by the
    // second test.
    if (!(size > 0) || !std::isfinite(size)) size = 1;
    if (size == m_fontSize) return;
    m_fontSize = size;
    MarkDirty();
}

// The font size in 1/64 units, the integer form in which the faces take it: 12.5 becomes 800.
// Never below 1.
int Label::Size64() const {
    return std::max(1, int(std::lround(double(m_fontSize) * 64.0)));
}

void Label::EnableOutline(Color4B color, int width) {
    if (width <= 0 || color.a == 0) {
        color = {0, 0, 0, 0};
        width = 0;
    }
    m_outlineColor = color;
    // Compared before the new width is stored. A change of color alone keeps the layout, since
    // Draw reads the color each time.
    if (width != m_outlineSize) MarkDirty();
    m_outlineSize = width;
}

// No new layout: the shadow counts neither in the content size nor in the bounding box.
void Label::EnableShadow(Color4B color, Vec2 offset) {
    m_shadow = true;
    m_shadowColor = color;
    m_shadowOffset = offset;
}

void Label::SetLineSpacing(float spacing) {
    if (spacing == m_lineSpacing) return;
    m_lineSpacing = spacing;
    MarkDirty();
}

void Label::SetMaxLineWidth(float width) {
    if (width < 0) width = 0;
    if (width == m_maxLineWidth) return;
    m_maxLineWidth = width;
    MarkDirty();
}

void Label::SetDimensions(float width, float height) {
    if (width == m_dimensions.x && height == m_dimensions.y) return;
    m_dimensions = {width, height};
    MarkDirty();
}

Size Label::GetContentSize() {
    Layout();
    return m_contentSize;
}

Rect Label::GetBoundingBox() {
    Layout();
    float w = m_contentSize.width * m_scale.x, h = m_contentSize.height * m_scale.y;
    Rect r{m_position.x - m_anchor.x * w, m_position.y - m_anchor.y * h, w, h};
    // A negative scale mirrors the box. Width 100 at scale -1, anchor 0.5 and position 0 gives x =
    // 50 and width -100, turned into x = -50 and width 100.
    if (r.width < 0) r.x += r.width, r.width = -r.width;
    if (r.height < 0) r.y += r.height, r.height = -r.height;
    return r;
}

int Label::GetLineCount() {
    Layout();
    return int(m_lines.size());
}

// Fills lines greedily: each character joins the current line unless its ink or advance would pass
// the wrap width, in which case the line is cut and the glyphs after the cut start the next one.
void Label::Layout() {
    if (!m_dirty) return;
    m_dirty = false;
    m_lines.clear();
    const int size64 = Size64();
    // The text's new glyphs are made side by side on the glyph workers; what they leave is made below.
    m_face->Prepare(m_chars, size64, m_outlineSize);
    const auto& fallbacks = FontCache::Get().GetFallbackFaces();
    // A fixed box width takes precedence over the line limit. With neither set the width is
    // infinite and the overflow test below never succeeds.
    float wrap = m_dimensions.x > 0 ? m_dimensions.x : m_maxLineWidth > 0 ? m_maxLineWidth : 0;
    if (wrap <= 0) wrap = std::numeric_limits<float>::infinity();

    Line line;
    int breakAt = -1;                  // glyph index where the line may be cut (first glyph of the next line)
    float lineLeft = 0, lineRight = 0; // the current line's extent from its pen start
    // Trailing spaces go before measuring, so they do not push centered or right-aligned text
    // aside. Empty lines are kept: "a\n" makes two lines, and an empty text makes one.
    auto finish = [&](Line& l) {
        while (!l.glyphs.empty() && IsSpace(l.glyphs.back().c))
            l.glyphs.pop_back();
        Measure(l);
        m_lines.push_back(std::move(l));
        l = Line{};
    };
    // The pen moves by the previous glyph's advance in that glyph's own face, which may be a
    // fallback. Glyphs carried to a new line get fresh positions from 0 this way.
    auto place = [&](Line& l, char32_t c, FontFace* face) {
        float x =
            l.glyphs.empty() ? 0 : l.glyphs.back().x + l.glyphs.back().face->GetAdvance(l.glyphs.back().c, size64);
        l.glyphs.push_back({c, face, x});
    };
    for (char32_t c : m_chars) {
        if (c == '\n') {
            finish(line);
            breakAt = -1;
            lineLeft = lineRight = 0;
            continue;
        }
        // Dropped, so that "\r\n" ends a line just once.
        if (c == '\r') continue;
        // The first fallback that has the character wins; if none has it, the label's own face
        // stays in charge.
        FontFace* face = m_face;
        if (!m_face->HasGlyph(c))
            for (FontFace* f : fallbacks)
                if (f->HasGlyph(c)) {
                    face = f;
                    break;
                }
        float x = line.glyphs.empty()
                      ? 0
                      : line.glyphs.back().x + line.glyphs.back().face->GetAdvance(line.glyphs.back().c, size64);
        // Ink can reach left of the pen or beyond the advance, so both count towards the line's
        // extent.
        float inkLeft = 0, inkRight = 0;
        face->GetInkSpan(c, size64, inkLeft, inkRight);
        float right = std::max({lineRight, x + face->GetAdvance(c, size64), inkRight > inkLeft ? x + inkRight : 0.f});
        float left = std::min(lineLeft, x + inkLeft);
        // An empty line accepts any character, so a wrap width narrower than one glyph still makes
        // progress, one glyph to a line.
        if (!IsSpace(c) && !line.glyphs.empty() && right - left > wrap) {
            // Cut at the last break, or before this character when the word alone is too long.
            size_t cut = breakAt > 0 ? size_t(breakAt) : line.glyphs.size();
            std::vector<Placed> rest(line.glyphs.begin() + long(cut), line.glyphs.end());
            line.glyphs.resize(cut);
            finish(line);
            for (const Placed& p : rest)
                place(line, p.c, p.face);
            Measure(line);
            // Turns the measured line back into extents from the pen start: offset 2 and width 32
            // mean -2 to 30. The break is reset too, as its old index belonged to the finished
            // line.
            lineLeft = -line.offset;
            lineRight = line.width - line.offset;
            breakAt = 0;
            x = line.glyphs.empty()
                    ? 0
                    : line.glyphs.back().x + line.glyphs.back().face->GetAdvance(line.glyphs.back().c, size64);
        }
        lineLeft = std::min(lineLeft, x + inkLeft);
        lineRight = std::max({lineRight, x + face->GetAdvance(c, size64), inkRight > inkLeft ? x + inkRight : 0.f});
        if (BreaksAnywhere(c) && !line.glyphs.empty()) breakAt = int(line.glyphs.size());
        place(line, c, face);
        // The break falls after this character, at the index the next glyph will get.
        if (IsSpace(c) || BreaksAnywhere(c)) breakAt = int(line.glyphs.size());
    }
    finish(line);

    float textWidth = 0;
    for (const Line& l : m_lines)
        textWidth = std::max(textWidth, l.width);
    float lineHeight = m_face->GetLineHeight(size64);
    float n = float(m_lines.size());
    // There is at least one line, so n - 1 is never negative. Three lines of 20 with spacing 4
    // make 68. A strongly negative spacing can take the sum below 0, hence the clamp for the
    // content height.
    float textHeight = n * lineHeight + (n - 1) * m_lineSpacing;
    float outline = float(m_outlineSize);
    m_contentSize.width = m_dimensions.x > 0 ? m_dimensions.x : textWidth + 2 * outline;
    m_contentSize.height = m_dimensions.y > 0 ? m_dimensions.y : std::max(0.f, textHeight) + 2 * outline;
}

// Both extents start at 0, so the pen start always lies within the line and an empty line has
// width 0. Ink starting at -2 with advances up to 30 gives offset 2 and width 32.
void Label::Measure(Line& line) const {
    const int size64 = Size64();
    float minX = 0, maxX = 0;
    for (const Placed& p : line.glyphs) {
        float left = 0, right = 0;
        p.face->GetInkSpan(p.c, size64, left, right);
        minX = std::min(minX, p.x + left);
        maxX = std::max({maxX, p.x + p.face->GetAdvance(p.c, size64), right > left ? p.x + right : 0.f});
    }
    line.offset = -minX;
    line.width = maxX - minX;
}

void Label::Draw() {
    Layout();
    if (m_chars.empty()) return;
    GLProgram* program = GLProgramCache::Get().GetProgram(kProgramPositionTextureColor);
    if (!program) return;
    program->SetUniformsForBuiltins();
    gl::BlendResetToDefault();

    const int size64 = Size64();
    const float outline = float(m_outlineSize);
    const float lineHeight = m_face->GetLineHeight(size64);
    const float ascender = m_face->GetAscender(size64);
    const float n = float(m_lines.size());
    const float textHeight = n * lineHeight + (n - 1) * m_lineSpacing + 2 * outline;
    const float boxW = m_contentSize.width, boxH = m_contentSize.height;
    // Height of the text block's upper edge above the box's bottom. A block of 40 centered in a
    // box of 100 starts at 70 and ends at 30; a block taller than the box overflows it.
    float top = m_vAlign == TextVAlignment::Top      ? boxH
                : m_vAlign == TextVAlignment::Center ? (boxH + textHeight) / 2
                                                     : textHeight;
    // Local (content box, y up) to design coordinates.
    const float ox = m_position.x - m_anchor.x * boxW * m_scale.x;
    const float oy = m_position.y - m_anchor.y * boxH * m_scale.y;
    // At scale 1 each quad's corner is rounded to whole design units; at other scales positions
    // stay fractional.
    const bool snap = m_scale.x == 1 && m_scale.y == 1;
    GlyphAtlas& atlas = FontCache::Get().GetAtlas();

    QuadBatch batch;
    // Draws all lines once in one color. glyphOutline selects the glyph images, 0 being the plain
    // ones; the positions are the same for every pass.
    auto pass = [&](int glyphOutline, Color4B color, Vec2 offset) {
        if (color.a == 0) return;
        float baseline = top - outline - ascender;
        for (const Line& l : m_lines) {
            // l.width leaves the outline out, so left and right alignment keep that margin
            // themselves.
            float left = m_hAlign == TextHAlignment::Left     ? outline
                         : m_hAlign == TextHAlignment::Center ? (boxW - l.width) / 2
                                                              : boxW - outline - l.width;
            const float base = baseline;
            for (const Placed& p : l.glyphs) {
                const GlyphInfo* g = p.face->GetGlyph(p.c, size64, glyphOutline, atlas);
                // A glyph without an image still takes up its advance, because positions were
                // settled in Layout.
                if (!g || g->page < 0) continue;
                // The line's offset moves ink that reaches left of the pen back inside the line.
                // The pass offset is added after scaling, so a shadow keeps its distance at any
                // scale.
                float gx = ox + (left + l.offset + p.x + float(g->bearingX)) * m_scale.x + offset.x;
                float gy = oy + (base + float(g->bearingY)) * m_scale.y + offset.y;
                if (snap) {
                    gx = std::round(gx);
                    gy = std::round(gy);
                }
                batch.Add(atlas.GetPage(g->page), gx, gy - float(g->height) * m_scale.y,
                          gx + float(g->width) * m_scale.x, gy, *g, color);
            }
            baseline -= lineHeight + m_lineSpacing;
        }
    };
    // Later passes cover earlier ones: the shadow lies at the bottom, then the outline, then the
    // text itself. With an outline, the shadow is cast by the widened glyphs too.
    if (m_shadow) {
        Color4B shadow = Premultiply(m_shadowColor, m_opacity);
        if (m_outlineSize > 0) pass(m_outlineSize, shadow, m_shadowOffset);
        pass(0, shadow, m_shadowOffset);
    }
    if (m_outlineSize > 0) pass(m_outlineSize, Premultiply(m_outlineColor, m_opacity), {});
    pass(0, Premultiply(m_textColor, m_opacity), {});
}

} // namespace plat
