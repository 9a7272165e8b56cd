// The label stage of the tools, bases, factory items and defence items: icons, stock counts and base marks.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "render/CXSystemFilesText.h"
#include "render/XStatePlayer.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopDraw.h"
#include "ui/lobby/buttons/MiniShopPanel.h"

#include <algorithm>

using namespace minishop;

namespace {

// The options-extension record's mark flags of the two item pages; its layout does not place them, so they
// take free words of the record's tail.
constexpr int OFS_FACTORY_MARK = 1352;
constexpr int OFS_DEFENSE_MARK = 1360;

// The icon of the unit tab button (tool 184) by tab: bank sprite, scale and its drop below P.
struct XTabIcon {
    int frame, sprite;
    float scale, dy;
};
// The row is picked by the unit tab, which DrawLabelTool clamps to 0..3 first, so the table needs
// one row for each tab.
constexpr XTabIcon c_XTabIcons[4] = {{2, 531, 0.2f, 20}, {3, 539, 0.2f, 25}, {4, 533, 0.2f, 20}, {4, 534, 0.1904f, 25}};

// A base's picture: scene sheet (0: bank sprite 760 in frame 2), motion, stat row and scale, offset and factor.
struct XBaseLabel {
    int first, last;
    int sheet;
    // Id 225 plays motion 225 - 222 = 3 of sheet 52, and id 234 plays motion 234 - 232 = 2 of
    // sheet 53.
    int motionBase; // motion = id - motionBase (a fixed motion when first == last)
    int rowBase;    // stat row = id - rowBase
    float scale;    // times the row's scale
};
// The ranges must not overlap, since BaseLabel takes the first hit. An id left out, such as 230,
// gets the bank sprite instead.
constexpr XBaseLabel c_XBaseLabels[] = {
    {223, 223, 52, 222, 222, 0.3f},       {224, 229, 52, 222, 222, 0.3f},       {232, 232, 52, 222, 222, 0.15f},
    {233, 234, 53, 232, 222, 0.15f},
};
struct XBaseAdjust {
    int id;
    float dx, dy, factor;
};
// The offsets are added to the button's position as they stand, without the button's scale. The
// factor multiplies the picture's scale.
constexpr XBaseAdjust c_XBaseAdjust[] = {{223, -20, 50, 0.8f}, {224, -15, 50, 0.8f}, {225, -5, 90, 1},
                                         {226, 0, 20, 1},       {232, 0, 20, 1},       {233, 0, 20, 1},
                                         {234, 0, 20, 1},       {229, 0, 45, 0.7f}};

const XBaseLabel* BaseLabel(int id) {
    for (const XBaseLabel& b : c_XBaseLabels)
        if (id >= b.first && id <= b.last) return &b;
    // Null sends DrawLabelBase to its bank sprite branch.
    return nullptr;
}

XBaseAdjust BaseAdjust(int id) {
    for (const XBaseAdjust& a : c_XBaseAdjust)
        if (a.id == id) return a;
    // The neutral entry: no shift and factor 1, as for id 227.
    return {id, 0, 0, 1};
}

} // namespace

void CXGameUIBattleMiniShop::DrawLabelTool(XDrawContext& c) {
    if (!m_bUnlocked) return;
    const CXGameUIScene* scene = Scene();
    if (m_iID == 184) {
        // Without a scene the icon falls back to tab 0.
        const int tab = std::clamp(scene ? scene->m_iMiniShopUnitTab : 0, 0, 3);
        const XTabIcon& icon = c_XTabIcons[tab];
        CXSurface::OnBeginClip(kClipTools);
        // The frame is changed on a copy, so the caller's draw state stays as it was.
        XRenderDESC d = c.desc;
        d.iCurFrame = icon.frame;
        Draw(BankSprite(760), c.pos, c.scale, d);
        CXSurface::OnEndClip(kClipTools);
        VXSPRITE* sprite = BankSprite(icon.sprite);
        // The animated icon is held to a 65 by 63 box around the button, itself cut with the tools
        // area.
        const PVRTVec4 box = CutBox(PVRTVec4(c.pos.x - 32.5f, c.pos.y - 34, 65, 63), kClipTools);
        CXSurface::OnBeginClip(box);
        Draw(sprite, PVRTVec3(c.pos.x, c.pos.y + icon.dy, 0), PVRTVec3(icon.scale, icon.scale, icon.scale),
             FreshDesc(1, AnimatedFrame(sprite, 1, m_iTick)));
        CXSurface::OnEndClip(box);
        return;
    }
    CXSurface::OnBeginClip(c.clip);
    Draw(SceneSheet(31), c.pos, c.scale, c.desc);
    CXSurface::OnEndClip(c.clip);
}

// Draws from back to front inside one clip box: the picture, the veil for a base that can't be
// used now or isn't picked, then the in-use mark, which stays clear of the veil.
void CXGameUIBattleMiniShop::DrawLabelBase(XDrawContext& c) {
    const CXGameUIScene* scene = Scene();
    if (!m_bUnlocked || !scene) return;
    const int k = m_iID - 223;
    const bool owned = IsBaseOwned(k);
    const bool inUse = owned && k == BaseInUse();
    const bool selected = scene->m_iSelectedID == m_iID;
    const XBaseAdjust adj = BaseAdjust(m_iID);
    const PVRTVec3 at(c.pos.x + adj.dx, c.pos.y + adj.dy, 0);
    const float tile = 70 * c.s;
    const PVRTVec4 box = TileBox(c.pos, tile, tile, kClipUnitList);
    CXSurface::OnBeginClip(box);
    if (const XBaseLabel* b = BaseLabel(m_iID)) {
        const XStatePlayer* row = StatRow(2, m_iID - b->rowBase);
        // For id 224 on a row scale of 1 with c.s at 1 this gives 1 * 0.3 * 0.8 = 0.24. A missing
        // stat row gives scale 0.
        const float v = (row ? row->fScale : 0) * b->scale * adj.factor * c.s;
        const int motion = m_iID - b->motionBase;
        VXSPRITE* sheet = SceneSheet(b->sheet);
        // The picture runs on the tick for a base that is owned and selected. The others pass tick
        // 0 and hold one frame.
        Draw(sheet, at, PVRTVec3(v, v, v), FreshDesc(motion, AnimatedFrame(sheet, motion, owned && selected ? m_iTick : 0)));
    } else {
        XRenderDESC d = c.desc;
        d.iCurFrame = 2;
        Draw(BankSprite(760), at, c.scale, d);
    }
    // An owned base picked in selection 5 and the base in use go without the veil. An unowned base
    // fails both tests, so it reaches the extra layers below.
    if (!(owned && m_iID == scene->m_XSelection[5].iSelectedID) && !inUse) {
        XRenderDESC veil = m_XRenderDESC;
        veil.iCurMotion = 21;
        veil.iBlend = 17;
        const PVRTVec3 vs = PVRTVec3(1, 1, 1) * (0.99f * c.s);
        VXSPRITE* sheet = SceneSheet(13);
        Draw(sheet, c.pos, vs, veil);
        // Two more layers on top, the last with blend 0, set an unowned base apart from one that
        // is owned but idle.
        if (!owned) {
            Draw(sheet, c.pos, vs, veil);
            veil.iBlend = 0;
            Draw(sheet, c.pos, vs, veil);
        }
    }
    if (inUse)
        Draw(SceneSheet(32), PVRTVec3(c.pos.x + 25 * c.s, c.pos.y + 25 * c.s, 0), PVRTVec3(1, 1, 1) * (0.5f * c.s),
             FreshDesc(21, 0));
    CXSurface::OnEndClip(box);
}

void CXGameUIBattleMiniShop::DrawLabelItem(XDrawContext& c) {
    if (!m_bUnlocked) return;
    const bool factory = m_iID <= 294;
    CXSurface::OnBeginClip(c.clip);
    XRenderDESC d = c.desc;
    VXSPRITE* sheet = SceneSheet(factory ? 27 : 28);
    // Item 268 alone is animated here. The rest keep the frame they came with.
    if (m_iID == 268) d.iCurFrame = AnimatedFrame(sheet, d.iCurMotion, m_iTick);
    Draw(sheet, c.pos, c.scale, d);
    // One word serves a whole page, so the mark shows on each item of that page or on none.
    if (scene_records::OptionsExtWord(factory ? OFS_FACTORY_MARK : OFS_DEFENSE_MARK) != 0) {
        XRenderDESC mark = m_XRenderDESC;
        mark.iCurMotion = 6;
        mark.iCurFrame = 0;
        mark.iBlend = 13;
        Draw(SceneSheet(32), c.pos, m_vScale, mark);
    }
    // A stock of 1500 is drawn as 999. The stored count is not changed.
    const int64_t count = std::min<int64_t>(factory ? m_iItemCount : m_iDefenseCount, 999);
    SetFontOutline(4);
    XRenderDESC text = FreshDesc();
    // A count of zero is drawn through its own descriptor with blend 14. Other counts pass null.
    if (count == 0) text.iBlend = 14;
    CXRender2D::DrawString(kFontBold, CXSystemFilesText::GetComma(count), PVRTVec2(c.pos.x + 40, c.pos.y + 24), 70, kWhite,
                           2, 1, count == 0 ? &text : nullptr);
    // Undoes the outline set above before later text is drawn.
    ResetFont();
    CXSurface::OnEndClip(c.clip);
}
