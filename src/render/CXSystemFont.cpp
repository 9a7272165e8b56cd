// TrueType text drawing through the platform's text nodes.
#include "render/CXSystemFont.h"

#include "render/CXSurface.h"

#include "platform/Label.h"

// Draws text with three reusable labels, one per font file, which Initialize creates and the
// destructor releases. The plain draw calls let Choose pick a label and adjust the size by
// language, the bold ones use a fixed label, and all of them end in Draw. Outline, spacing, width,
// scale and opacity are members that stay in force from draw to draw until changed or put back by
// ResetSystemFont. Labels keep their settings too, so Draw sets or undoes what an earlier draw
// left behind.
int (*CXSystemFont::m_pfnGetLanguageCode)() = nullptr;

namespace {

constexpr float kScreenWidth = 1136;

plat::Label* MakeNode(const char* file) {
    // The size given here is just a start; Draw sets the font size on every call.
    plat::Label* node = plat::Label::CreateWithTTF("", std::string("fonts/") + file, 45);
    return node;
}

void DropNode(plat::Label*& node) {
    if (!node) return;
    // Detached before Release, since the label may be gone once this reference is given up.
    node->RemoveFromParent();
    node->Release();
    node = nullptr;
}

unsigned char Byte(float c) {
    // Written as a negation so that NaN gives 0 too. Converting a float outside the range of the
    // target type would be undefined.
    if (!(c > 0)) return 0;
    return c >= 255 ? 255 : static_cast<unsigned char>(c);
}

} // namespace

CXSystemFont::~CXSystemFont() {
    DropNode(m_pTextLilita);
    DropNode(m_pTextNanum);
    DropNode(m_pTextNoto);
    // Another name for m_pTextLilita, dropped above, so it is cleared and not released a second
    // time.
    m_pTextBold = nullptr;
    m_pTextLast = nullptr;
}

void CXSystemFont::Initialize() {
    m_pTextLilita = MakeNode("LilitaOne-Regular.ttf");
    if (m_pTextLilita) m_pTextLilita->EnableOutline({0, 0, 0, 255}, 2);
    m_pTextNanum = MakeNode("NanumGothicBold.ttf");
    m_pTextNoto = MakeNode("NotoSans-Regular.ttf");
    m_pTextBold = m_pTextLilita;
}

plat::Label* CXSystemFont::GetLanguageLabel(int language) const {
    if (language == 1) return m_pTextNanum;
    if (language == 2 || language == 4 || language == 5) return m_pTextNoto;
    return m_pTextLilita;
}

plat::Label* CXSystemFont::Choose(plat::Label* node, float& size) {
    const int language = GetLanguageCode();
    plat::Label* chosen = GetLanguageLabel(language);
    const float given = size;
    // Applies to a label passed by the caller as well. For language 1 a size of 50 becomes 46 and
    // m_vFontSize becomes {46, 60}; otherwise both stay 50.
    if (language == 1) size = given * 0.92f;
    m_vFontSize = {size, language == 1 ? given * 1.2f : given};
    return node ? node : chosen;
}

void CXSystemFont::DrawString(std::string text, PVRTVec2 pos, float size, PVRTVec3 color, int hAlign, int vAlign,
                              plat::Label* node) {
    node = Choose(node, size);
    Draw(node, text, pos, size, color, hAlign, vAlign, true);
}

void CXSystemFont::DrawString_NoOutline(std::string text, PVRTVec2 pos, float size, PVRTVec3 color, int hAlign,
                                        int vAlign, plat::Label* node) {
    node = Choose(node, size);
    Draw(node, text, pos, size, color, hAlign, vAlign, false);
}

void CXSystemFont::DrawString_Bold(std::string text, PVRTVec2 pos, float size, PVRTVec3 color, int hAlign, int vAlign) {
    // Goes past Choose, so the size is used as given and m_vFontSize is not updated.
    Draw(m_pTextBold, text, pos, size, color, hAlign, vAlign, true);
}

void CXSystemFont::DrawString_Bold_NoOutline(std::string text, PVRTVec2 pos, float size, PVRTVec3 color, int hAlign,
                                             int vAlign) {
    Draw(m_pTextBold, text, pos, size, color, hAlign, vAlign, false);
}

void CXSystemFont::Draw(plat::Label* node, const std::string& text, PVRTVec2 pos, float size, PVRTVec3 color,
                        int hAlign, int vAlign, bool outline) {
    if (!node) return;
    // Remembered for ResetSystemFont. A label passed in by a caller must therefore stay alive
    // until another one is drawn or no more resets come.
    m_pTextLast = node;
    CXSurface::OnLandScape(pos);
    const float anchorX = hAlign == 1 ? 0.5f : hAlign == 2 ? 1.0f : 0.0f;
    const float anchorY = vAlign == 0 ? 1.0f : vAlign == 1 ? 0.5f : 0.0f;

    node->SetFontSize(size);
    node->SetPosition({pos.x, pos.y});
    // Text colour runs from 0 to 1 and is scaled here, while m_vOutlineColor below is already in 0
    // to 255.
    node->SetTextColor({Byte(color.x * 255), Byte(color.y * 255), Byte(color.z * 255), 255});
    node->SetAnchorPoint({anchorX, anchorY});
    node->SetHorizontalAlignment(hAlign == 1   ? plat::TextHAlignment::Center
                                 : hAlign == 2 ? plat::TextHAlignment::Right
                                               : plat::TextHAlignment::Left);
    node->SetVerticalAlignment(vAlign == 1   ? plat::TextVAlignment::Center
                               : vAlign == 2 ? plat::TextVAlignment::Bottom
                                             : plat::TextVAlignment::Top);
    if (outline)
        node->EnableOutline({Byte(m_vOutlineColor.x), Byte(m_vOutlineColor.y), Byte(m_vOutlineColor.z), 255},
                            m_iOutlineSize);
    else
        node->EnableOutline({0, 0, 0, 0}, 0);

    // Read before the changes below: a member of 0 means nothing was asked for, and the label is
    // then touched only if an earlier value is still on it.
    m_iLabelMaxLineWidth = static_cast<int>(node->GetMaxLineWidth());
    m_iLabelLineSpacing = static_cast<int>(node->GetLineSpacing());
    if (m_iLineSpacing != 0) {
        node->SetLineSpacing(static_cast<float>(m_iLineSpacing));
    } else if (m_iLabelLineSpacing != 0) {
        node->SetLineSpacing(0);
        m_iLabelLineSpacing = 0;
    }
    if (m_iMaxLineWidth != 0) {
        node->SetMaxLineWidth(static_cast<float>(m_iMaxLineWidth));
    } else if (m_iLabelMaxLineWidth != 0) {
        node->SetMaxLineWidth(kScreenWidth);
        m_iLabelMaxLineWidth = static_cast<int>(kScreenWidth);
    }
    node->SetScale(m_vScale.x, m_vScale.y);
    node->SetString(text);
    // A negative width means as wide as the text, so this has to follow SetString.
    const float width = m_vDimensions.x < 0 ? node->GetContentWidth() : m_vDimensions.x;
    node->SetDimensions(width, m_vDimensions.y);
    // 0 stands for "not set", not for invisible: the label keeps the opacity it has.
    if (m_fOpacity != 0) {
        node->SetCascadeOpacityEnabled(true);
        node->SetOpacity(Byte(m_fOpacity * 255));
    }
    node->Draw();
}

void CXSystemFont::ResetSystemFont() {
    m_iOutlineSize = 2;
    m_iMaxLineWidth = 0;
    m_iLineSpacing = 0;
    m_vOutlineColor = c_vZero;
    m_vDimensions = {0, 0};
    m_vScale = {1, 1};
    m_fOpacity = 0;
    // The members are reset in any case, but just the last drawn label is put back. Reset before
    // changing to another label if opacity was set.
    if (!m_pTextLast) return;
    m_pTextLast->SetMaxLineWidth(kScreenWidth);
    m_pTextLast->SetLineSpacing(0);
    m_pTextLast->SetDimensions(0, 0);
    m_pTextLast->SetScale(1, 1);
    m_pTextLast->SetCascadeOpacityEnabled(false);
    m_pTextLast->SetOpacity(255);
}
