// Font ids to text drawers.
#include "render/CXFontManager.h"

#include "render/CXGeometry.h"
#include "render/CXSystemFont.h"
#include "render/XRenderDESC.h"

namespace {

// The TrueType font ids.
enum FontId {
    // DrawString rejects ids outside the span from the first to the last of these before its
    // switch, so an id added beyond either end also needs that test widened.
    kFontLanguage = -1000,
    kFontBold = -999,
    kFontBoldNoOutline = -998,
    kFontLanguageNoOutline = -997,
    kFontNoto = -996,
    kFontNotoNoOutline = -995,
};

} // namespace

CXFontManager::CXFontManager() : m_pXSystemFont(new CXSystemFont) {
    m_pXSystemFont->Initialize();
}

CXFontManager::~CXFontManager() {
    delete m_pXSystemFont;
    ReleaseSprite();
}

void CXFontManager::DrawString(int fontId, std::string text, PVRTVec2 pos, float size, PVRTVec3 color, int hAlign,
                               int vAlign, XRenderDESC* desc) {
    if (fontId < kFontLanguage || fontId > kFontNotoNoOutline) return; // bitmap fonts: no slot is ever filled
    // Only the position is projected; the text size does not change with depth.
    if (desc && desc->fProjectionZ > 0) {
        pos.x = CXGeometry::PROJ_X(pos.x, desc->fProjectionZ);
        pos.y = CXGeometry::PROJ_Y(pos.y, desc->fProjectionZ);
    }
    CXSystemFont& f = *m_pXSystemFont;
    // A requested size of 40 reaches the drawer as 22.
    size *= 0.55f;
    switch (fontId) {
    case kFontLanguage: f.DrawString(text, pos, size, color, hAlign, vAlign); break;
    case kFontBold: f.DrawString_Bold(text, pos, size, color, hAlign, vAlign); break;
    case kFontBoldNoOutline: f.DrawString_Bold_NoOutline(text, pos, size, color, hAlign, vAlign); break;
    case kFontLanguageNoOutline: f.DrawString_NoOutline(text, pos, size, color, hAlign, vAlign); break;
    // The Noto styles reuse the ordinary outline and no-outline calls and differ only in the label
    // passed.
    case kFontNoto: f.DrawString(text, pos, size, color, hAlign, vAlign, f.m_pTextNoto); break;
    case kFontNotoNoOutline: f.DrawString_NoOutline(text, pos, size, color, hAlign, vAlign, f.m_pTextNoto); break;
    default: break;
    }
}

void CXFontManager::DrawStringEx(int fontId, std::string text, PVRTVec2 pos, float size, PVRTVec3 color, int hAlign,
                                 int vAlign, XRenderDESC* desc, PVRTVec3 color2) {
    // The shadow goes first so that the text covers it. The offset is added before projection, so
    // it scales with depth: with a projection depth of 400 and the text at 800, the 2 units become
    // 1.
    DrawString(fontId, text, {pos.x + 2, pos.y + 2}, size, color2, hAlign, vAlign, desc);
    DrawString(fontId, text, pos, size, color, hAlign, vAlign, desc);
}

// The outlined and plain ids of a style return the same node, so a change made through one shows
// in the other. The language label is looked up by the current language code at each call.
plat::Label* CXFontManager::GetLabel(int fontId) const {
    const CXSystemFont& f = *m_pXSystemFont;
    switch (fontId) {
    case kFontLanguage:
    case kFontLanguageNoOutline: return f.GetLanguageLabel(CXSystemFont::GetLanguageCode());
    case kFontBold:
    case kFontBoldNoOutline: return f.m_pTextBold;
    case kFontNoto:
    case kFontNotoNoOutline: return f.m_pTextNoto;
    default: return nullptr;
    }
}
