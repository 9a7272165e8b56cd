// The font-id map: negative ids select a style of the TrueType drawer; ids 0..4 the bitmap-font slots.
#pragma once

#include "render/PVRTVec.h"

#include <string>

namespace plat {
class Label;
}
class CXSystemFont;
struct VXSPRITE;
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

    // The loading screen, once per loading frame of a view; the first one of a run is also the
    // hand-shake with the Java side (data may load, the player's touch, then go on).
    void DrawLoading();
    // Starts the loading pictures' reads on workers, a frame before OnLoadSprite takes them.
    void PrefetchSprite();
    // Loads the two loading-screen sprites into their empty slots.
    void OnLoadSprite();
    void ReleaseSprite();
    void ReleaseSpriteLogo();
    // Once per run: the configuration request and the platform version query.
    void InitializePacket();

    CXSystemFont* m_pXSystemFont = nullptr;
    CXRenderFont* m_pXRenderFont[5] = {}; // bitmap-font slots; nothing fills them
    VXSPRITE* m_pXSpriteLoading[2] = {};  // "ui_loading01" (picture, motions 0-2) and "ui_loading02" (the bar)
    VXSPRITE* m_pXSpriteLogo = nullptr;   // nothing fills it
    int m_bInitializeNetwork = 0;
    int m_bInitializePacket = 0;
    int m_bLoadingRelease = 0;
    int m_iTouchCount = 0;
    int m_iLoadingFrame = 0;
    int m_bLoadingNoPicture = 0; // the first load went on without "ui_loading01" (logged once)

private:
    void DrawFirstLoading(VXSPRITE* picture, VXSPRITE* bar, int k);
    void DrawLaterLoading();
};
