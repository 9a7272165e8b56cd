// The font-id map: negative ids select a style of the TrueType drawer; ids 0..4 the bitmap-font slots.
#pragma once

#include "render/PVRTVec.h"

#include <string>

namespace plat {
class Label;
}
class CXSystemFont;
class CXRenderFont;
struct XRenderDESC;

class CXFontManager {
public:
    // Makes and initialises the TrueType drawer.
    CXFontManager();
    ~CXFontManager();
    CXFontManager(const CXFontManager&) = delete;
    CXFontManager& operator=(const CXFontManager&) = delete;

    // Draws at once with the style of fontId at size x 0.55; a descriptor with fProjectionZ above 0
    // projects the position first. Unknown ids and empty bitmap-font slots draw nothing.
    void DrawString(int fontId, std::string text, PVRTVec2 pos, float size, PVRTVec3 color, int hAlign, int vAlign,
                    XRenderDESC* desc);
    // The text, first at pos + (2, 2) in color2 (a drop shadow), then at pos in color.
    void DrawStringEx(int fontId, std::string text, PVRTVec2 pos, float size, PVRTVec3 color, int hAlign, int vAlign,
                      XRenderDESC* desc, PVRTVec3 color2);
    // The text node behind a TrueType id; null for the others. Not owned by the caller.
    plat::Label* GetLabel(int fontId) const;

    CXSystemFont* m_pXSystemFont = nullptr;
    CXRenderFont* m_pXRenderFont[5] = {}; // bitmap-font slots; nothing fills them
};
