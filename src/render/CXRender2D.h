// Immediate drawing in game coordinates: sprite frames, picture rectangles, textured quads, primitives, text.
#pragma once

#include "render/PVRTVec.h"
#include "render/tpoint.h"

#include <string>

struct VXSPRITE;
struct XRenderDESC;
class CXSprite;
class CXFontManager;

class CXRender2D {
public:
    // One frame of a sprite, module by module (a frame's sprite batch joins modules of one GL state into one
    // draw call). desc is copied, never changed.
    static void DrawSpriteSDF(VXSPRITE* sprite, PVRTVec3 pos, PVRTVec3 rot, PVRTVec3 scale, XRenderDESC* desc);
    // Bank sprite id at (x, y), frame chosen by tick and the motion's delay; desc may be null.
    static void DrawSprite(int id, float x, float y, float sx, float sy, int motion, int tick, XRenderDESC* desc);
    static void DrawSprite(CXSprite* bank, int id, float x, float y, float sx, float sy, int motion, int tick,
                           XRenderDESC* desc);
    // Box index (0..7) of a frame as (x, y, width, height) relative to the sprite origin; box unchanged
    // when the motion or frame does not exist.
    static void GetCollideBox(VXSPRITE* sprite, int motion, int frame, PVRTVec3 scale, PVRTVec4& box, int index);
    static void GetBoxPos(PVRTVec3& pos, PVRTVec3& size, PVRTVec4 box);

    // GL blend factors of desc's blend mode (null: ONE, ONE_MINUS_SRC_ALPHA).
    static void SetBlendFunc(XRenderDESC* desc);
    // The colour rule of desc's blend mode applied to its own vColor.
    static void SetAlpha(XRenderDESC& desc);
    static void ReleaseBlendFunc(XRenderDESC*) {}
    // The colour a blend mode draws with: 0 white, 1 half white, 3 white at alpha / 255, 5..19 white at
    // (mode - 5) / 15; every other mode keeps color.
    static PVRTVec4 GetBlendColor(int mode, PVRTVec4 color, float alpha);

    // Draws a prepared quad (game coordinates, texels in pixels) with desc's bitmap, colour and blend mode.
    // The quad is changed in place (flipped y, expanded texels).
    static void DrawTexture(tpoint* quad, XRenderDESC* desc);
    // Picture rectangle (srcX, srcY, srcW, srcH) of desc's bitmap into (x, y, w, h); rot.z rotation,
    // rot.x tilt, both in degrees.
    static void DrawSprite(float x, float y, float w, float h, float srcX, float srcY, float srcW, float srcH,
                           XRenderDESC* desc, PVRTVec3 rot);

    static void DrawRect(float x, float y, float w, float h, PVRTVec4 color, XRenderDESC* desc);
    static void DrawLine(float x1, float y1, float x2, float y2, PVRTVec4 color, XRenderDESC* desc);
    static void DrawRectFull(PVRTVec4 color, XRenderDESC* desc);
    static void DrawRectLine(float x, float y, float w, float h, PVRTVec4 color, XRenderDESC* desc);
    static void DrawPoint(float x, float y, PVRTVec4 color, XRenderDESC* desc);
    // Flips the y of the caller's points in place.
    static void DrawPoly(PVRTVec3* points, int count, PVRTVec4 color);
    static void DrawCircle(float cx, float cy, float radius, int step, PVRTVec4 color, XRenderDESC* desc);
    static void DrawRectGradient(float x, float y, float w, float h, PVRTVec4 from, PVRTVec4 to, XRenderDESC* desc);
    // Handed unchanged to the font manager.
    static void DrawString(int fontId, std::string text, PVRTVec2 pos, float size, PVRTVec3 color, int hAlign,
                           int vAlign, XRenderDESC* desc);

    // The sprite bank that DrawSprite by id reads (the battle world's kept bank) and the font manager
    // that DrawString hands to; set by their owners, not owned here. Null draws nothing.
    static CXSprite* m_pSpriteBank;
    static CXFontManager* m_pFontManager;
    // Told of every text DrawString draws (font, text, position, size, colour); null in the game, set by
    // tools that check what a screen shows.
    static void (*m_pfnTextWatch)(int fontId, const std::string& text, PVRTVec2 pos, float size, PVRTVec3 color);
    // Told of every sprite frame DrawSpriteSDF is asked to draw (a sprite and a descriptor given); null in
    // the game, set by tools that check what a screen shows.
    static void (*m_pfnSpriteWatch)(const VXSPRITE* sprite, PVRTVec3 pos, PVRTVec3 rot, PVRTVec3 scale,
                                    const XRenderDESC& desc);
};
