#include "platform/Label.h"

#include "platform/FontCache.h"
#include "platform/FontFace.h"

namespace plat {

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
    m_fontSize = fontSize;
    m_text = text;
    return true;
}

const std::string& Label::GetResolvedFontFile() const {
    static const std::string none;
    return m_face ? m_face->GetPath() : none;
}

void Label::SetString(const std::string& utf8) {
    m_text = utf8;
    MarkDirty();
}
void Label::SetFontSize(float size) {
    m_fontSize = size;
    MarkDirty();
}
void Label::EnableOutline(Color4B color, int width) {
    m_outlineColor = color;
    m_outlineSize = width;
    MarkDirty();
}
void Label::EnableShadow(Color4B color, Vec2 offset) {
    m_shadow = true;
    m_shadowColor = color;
    m_shadowOffset = offset;
}
void Label::SetLineSpacing(float spacing) {
    m_lineSpacing = spacing;
    MarkDirty();
}
void Label::SetMaxLineWidth(float width) {
    m_maxLineWidth = width;
    MarkDirty();
}
void Label::SetDimensions(float width, float height) {
    m_dimensions = {width, height};
    MarkDirty();
}
Size Label::GetContentSize() {
    Layout();
    return m_contentSize;
}
Rect Label::GetBoundingBox() {
    return {};
}
int Label::GetLineCount() {
    Layout();
    return int(m_lines.size());
}
void Label::Layout() {
    m_dirty = false;
}
void Label::Draw() {}

} // namespace plat
