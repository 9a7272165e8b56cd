// TrueType text drawing: three reusable text nodes, one per font, set up and drawn at once per text.
#pragma once

#include "constants/LayoutConstants.h"
#include "render/PVRTVec.h"

#include <string>

namespace plat {
class Label;
}

class CXSystemFont {
public:
    CXSystemFont() = default;
    virtual ~CXSystemFont();
    CXSystemFont(const CXSystemFont&) = delete;
    CXSystemFont& operator=(const CXSystemFont&) = delete;

    // Creates the three nodes at size 45 (fonts under "fonts/"); Lilita One gets a black outline of 2.
    void Initialize();

    // Draws now with node, or with the language's node when node is null. Positions are game
    // coordinates; colour components 0..1; alignments 0 left/top, 1 centre, 2 right/bottom.
    void DrawString(std::string text, PVRTVec2 pos, float size, PVRTVec3 color, int hAlign, int vAlign,
                    plat::Label* node = nullptr);
    void DrawString_NoOutline(std::string text, PVRTVec2 pos, float size, PVRTVec3 color, int hAlign, int vAlign,
                              plat::Label* node = nullptr);
    void DrawString_Bold(std::string text, PVRTVec2 pos, float size, PVRTVec3 color, int hAlign, int vAlign);
    void DrawString_Bold_NoOutline(std::string text, PVRTVec2 pos, float size, PVRTVec3 color, int hAlign, int vAlign);
    // Back to the per-draw defaults, and the last node to its neutral state.
    void ResetSystemFont();

    // The node a language slot draws with: Nanum Gothic for 1, Noto Sans for 2, 4, 5, Lilita One otherwise.
    plat::Label* GetLanguageLabel(int language) const;

    // The player's language slot; set by the owner of the UI parameters. Null reads slot 0.
    static int (*m_pfnGetLanguageCode)();
    static int GetLanguageCode() { return m_pfnGetLanguageCode ? m_pfnGetLanguageCode() : 0; }

    plat::Label* m_pTextLilita = nullptr;
    plat::Label* m_pTextNanum = nullptr;
    plat::Label* m_pTextNoto = nullptr;
    plat::Label* m_pTextBold = nullptr;
    plat::Label* m_pTextLast = nullptr;
    float m_fOpacity = 0;
    PVRTVec2 m_vFontSize;
    int m_iMaxLineWidth = 0;
    int m_iLineSpacing = 0;
    int m_iLabelMaxLineWidth = 0;
    int m_iLabelLineSpacing = 0;
    int m_iOutlineSize = 2;
    PVRTVec3 m_vOutlineColor = c_vZero; // 0..255 each
    PVRTVec2 m_vDimensions;   // width below 0: the text's own width
    PVRTVec2 m_vScale{1, 1};

private:
    void Draw(plat::Label* node, const std::string& text, PVRTVec2 pos, float size, PVRTVec3 color, int hAlign,
              int vAlign, bool outline);
    // Language choice and the size rule of DrawString; a caller's node replaces the chosen one.
    plat::Label* Choose(plat::Label* node, float& size);
};
