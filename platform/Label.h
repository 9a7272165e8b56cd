// A text node: UTF-8 text in a TrueType font, laid out in lines and drawn at once as textured quads
// from a glyph atlas. Never needs to join a scene: Visit (or Draw) draws it where it is called.
#pragma once

#include "platform/Director.h"
#include "platform/Node.h"
#include "platform/Types.h"

#include <string>
#include <vector>

namespace plat {

class FontFace;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    // A label of fontFile (found through the search paths; a missing file falls back to a font that
    // is present, logged once per file name) at size in design units. Holds one reference. Null only
    // when no font at all can be opened.
    static Label* CreateWithTTF(const std::string& text, const std::string& fontFile, float fontSize);

    void SetString(const std::string& utf8);
    const std::string& GetString() const { return m_text; }

    // The font file asked for, and the one in use (differs after a fallback).
    const std::string& GetFontFile() const { return m_fontFile; }
    const std::string& GetResolvedFontFile() const;
    void SetFontSize(float size);
    float GetFontSize() const { return m_fontSize; }

    // Position of the anchor point, design units, y up.
    void SetPosition(Vec2 position) { m_position = position; }
    Vec2 GetPosition() const { return m_position; }
    // (0, 0) bottom left of the content box, (1, 1) top right.
    void SetAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
    Vec2 GetAnchorPoint() const { return m_anchor; }

    void SetTextColor(Color4B color) { m_textColor = color; }
    Color4B GetTextColor() const { return m_textColor; }
    // Multiplies the alpha of everything the label draws (text, outline, shadow).
    void SetOpacity(unsigned char opacity) { m_opacity = opacity; }
    unsigned char GetOpacity() const { return m_opacity; }
    // Kept for callers that switch it; a label has no children whose opacity it could pass on.
    void SetCascadeOpacityEnabled(bool on) { m_cascadeOpacity = on; }
    bool IsCascadeOpacityEnabled() const { return m_cascadeOpacity; }

    // Alignment of the lines inside the content box.
    void SetHorizontalAlignment(TextHAlignment a) { m_hAlign = a; }
    TextHAlignment GetHorizontalAlignment() const { return m_hAlign; }
    void SetVerticalAlignment(TextVAlignment a) { m_vAlign = a; }
    TextVAlignment GetVerticalAlignment() const { return m_vAlign; }

    // An outline of width units around every glyph; width <= 0 or alpha 0 switches it off. The
    // outline widens the content box by width on every side.
    void EnableOutline(Color4B color, int width);
    void DisableOutline() { EnableOutline({0, 0, 0, 0}, 0); }
    int GetOutlineSize() const { return m_outlineSize; }
    Color4B GetOutlineColor() const { return m_outlineColor; }

    // A copy of the text drawn first, moved by offset (design units, y up), in color.
    void EnableShadow(Color4B color = {0, 0, 0, 128}, Vec2 offset = {2, -2});
    void DisableShadow() { m_shadow = false; }
    bool IsShadowEnabled() const { return m_shadow; }

    // Extra space between lines (negative brings them closer).
    void SetLineSpacing(float spacing);
    float GetLineSpacing() const { return m_lineSpacing; }
    // Lines longer than this wrap (at spaces, or between any two characters when a word is too
    // long or has no spaces); 0 means no limit.
    void SetMaxLineWidth(float width);
    float GetMaxLineWidth() const { return m_maxLineWidth; }
    // A fixed content box; a width above 0 also wraps at that width, a height above 0 fixes the
    // height (lines are placed by the vertical alignment and may overflow it). 0 means the text's own.
    void SetDimensions(float width, float height);
    Size GetDimensions() const { return {m_dimensions.x, m_dimensions.y}; }

    void SetScale(float scaleX, float scaleY) { m_scale = {scaleX, scaleY}; }
    float GetScaleX() const { return m_scale.x; }
    float GetScaleY() const { return m_scale.y; }

    // The unscaled content box size, outline included.
    Size GetContentSize();
    // Width of the laid-out text (the widest line), outline included, unscaled.
    float GetContentWidth() { return GetContentSize().width; }
    // The content box on the screen after anchor, position and scale (design units, y up).
    Rect GetBoundingBox();
    int GetLineCount();

    // Draws the label now with the current projection; blend factors (ONE, ONE_MINUS_SRC_ALPHA).
    void Draw() override;

private:
    Label() = default;
    ~Label() override = default;
    bool InitWithTTF(const std::string& text, const std::string& fontFile, float fontSize);

    // One laid-out glyph: the face that has it and its pen position on the line.
    struct Placed {
        char32_t c;
        FontFace* face;
        float x;
    };
    struct Line {
        std::vector<Placed> glyphs;
        float width = 0;  // from the leftmost ink (or pen start) to the last advance or ink end
        float offset = 0; // pen start from the line's left edge (ink that reaches left of the pen)
    };
    // Width and offset of a line from its glyphs' advances and ink.
    void Measure(Line& line) const;
    void Layout();
    int Size64() const;
    void MarkDirty() { m_dirty = true; }

    std::string m_text;
    std::u32string m_chars;
    std::string m_fontFile;
    FontFace* m_face = nullptr; // owned by the font cache
    float m_fontSize = 12;
    Vec2 m_position;
    Vec2 m_anchor{0.5f, 0.5f};
    Color4B m_textColor;
    unsigned char m_opacity = 255;
    bool m_cascadeOpacity = false;
    TextHAlignment m_hAlign = TextHAlignment::Left;
    TextVAlignment m_vAlign = TextVAlignment::Top;
    Color4B m_outlineColor{0, 0, 0, 0};
    int m_outlineSize = 0;
    bool m_shadow = false;
    Color4B m_shadowColor{0, 0, 0, 128};
    Vec2 m_shadowOffset{2, -2};
    float m_lineSpacing = 0;
    float m_maxLineWidth = 0;
    Vec2 m_dimensions;
    Vec2 m_scale{1, 1};

    bool m_dirty = true;
    std::vector<Line> m_lines;
    Size m_contentSize;
};

} // namespace plat
