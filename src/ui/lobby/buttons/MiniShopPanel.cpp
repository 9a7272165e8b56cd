/*
 * Gives the label stage and the detail panels their checked reads of saved heroes, bases, tools
 * and items, and the shared drawing of clip boxes, gauges and stat cells. The reads turn a missing
 * record or an index out of range into null, false, 0 or -1, so a panel needs no checks of its
 * own. Ids become array indexes by subtracting the first id of their group. The font setters write
 * to one shared system font, so a setting stays in force for later texts until ResetFont is
 * called.
 */
#include "ui/lobby/buttons/MiniShopPanel.h"

#include "render/CXFontManager.h"
#include "render/CXRender2D.h"
#include "render/CXStateLoader.h"
#include "render/MyBitmap.h"
#include "platform/Texture.h"
#include "render/CXSystemFont.h"
#include "render/CXSystemFilesText.h"
#include "render/XStatePlayer.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOGame.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayer.h"
#include "state/XPlayerLevelIO.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopDraw.h"

#include <algorithm>
#include <cstdio>

namespace minishop {

namespace {

CXSystemFont* SystemFont() {
    CXFontManager* fonts = CXRender2D::m_pFontManager;
    return fonts ? fonts->m_pXSystemFont : nullptr;
}

} // namespace

PVRTVec3 Rgb(int r, int g, int b) { return PVRTVec3(r / 255.0f, g / 255.0f, b / 255.0f); }

bool IsHeroOwned(int n) {
    const XPlayerLevelIO* u = UnitRecord(0, n);
    return u && u->bOpen != 0;
}

int64_t HeroLevel(int n) {
    const XPlayerLevelIO* u = UnitRecord(0, n);
    return u ? u->fUnitLV : 0;
}

int64_t HeroWord(int n, int byte) {
    // An attack kind below 8 names a byte before the entry: nothing is saved there.
    return byte < 0 ? 0 : ReadAt<int64_t>(UnitRecord(0, n), static_cast<size_t>(byte));
}

const XStatePlayer* StatRow(int kind, int id) {
    const CXStateLoader* stats = CXStateLoader::ms_pSingleton;
    return stats ? stats->GetXState(kind, id) : nullptr;
}

int64_t PriceRule(int row, float x) {
    return CXGameUIBattleMiniShop::GetBuyHeroCost(CXGameUIBattleMiniShop::c_XGameBuyUnitCost, row, x, -1);
}

// The left and top edges are cut first, because the right and bottom tests use the moved corner
// and the reduced size. With a clip of x 100, width 100, a box at x 90, width 50 becomes x 100,
// width 40: its right edge stays at 140.
PVRTVec4 CutBox(PVRTVec4 b, const PVRTVec4& clip) {
    if (b.x < clip.x) {
        b.z -= clip.x - b.x;
        b.x = clip.x;
    }
    if (b.y < clip.y) {
        b.w -= clip.y - b.y;
        b.y = clip.y;
    }
    if (b.x + b.z > clip.x + clip.z) b.z -= b.x + b.z - (clip.x + clip.z);
    if (b.y + b.w > clip.y + clip.w) b.w -= b.y + b.w - (clip.y + clip.w);
    // A box wholly outside the clip ends with a negative size here; the floor of 0.1 keeps it
    // positive.
    return PVRTVec4(b.x, b.y, std::max(b.z, 0.1f), std::max(b.w, 0.1f));
}

PVRTVec4 TileBox(PVRTVec3 p, float w, float h, const PVRTVec4& clip) {
    return CutBox(PVRTVec4(p.x - w / 2, p.y - h / 2, w, h), clip);
}

namespace {

const XPlayerLevelIO* BaseRecord(int k) {
    const CXFileIOBattleShip* ships = BattleShip();
    if (!ships || k < 0 || k >= static_cast<int>(std::size(ships->m_XBattleShips))) return nullptr;
    return &ships->m_XBattleShips[k];
}

// Tool ids start at 184, so id 186 reads entry 2; a smaller id gives a negative index and answers
// null.
const XPlayerLevelIO* ToolRecord(int id) {
    XGameIO* game = Game();
    const int k = id - 184;
    return game && k >= 0 && k < static_cast<int>(std::size(game->XUnitsB)) ? &game->XUnitsB[k] : nullptr;
}

} // namespace

bool IsBaseOwned(int k) {
    const XPlayerLevelIO* b = BaseRecord(k);
    return b && b->bOpen != 0;
}

int64_t BaseLevel(int k) {
    const XPlayerLevelIO* b = BaseRecord(k);
    return b ? b->fUnitLV : 0;
}

// Without the record the answer is -1, which equals no base index, so no base shows as in use.
int BaseInUse() {
    const CXFileIOBattleShip* ships = BattleShip();
    return ships ? ships->iBattleShip : -1;
}

const XGameTableEntry* FactoryEntry(int id) {
    XGameIO* game = Game();
    const int k = id - 259;
    return game && k >= 0 && k < static_cast<int>(std::size(game->XTableA)) ? &game->XTableA[k] : nullptr;
}

const XGameTableEntry* DefenseEntry(int id) {
    XGameIO* game = Game();
    const int k = id - 296;
    return game && k >= 0 && k < static_cast<int>(std::size(game->XTableB)) ? &game->XTableB[k] : nullptr;
}

int64_t ToolLevel(int id) {
    const XPlayerLevelIO* t = ToolRecord(id);
    return t ? t->fUnitLV : 0;
}

bool IsToolOwned(int id) {
    const XPlayerLevelIO* t = ToolRecord(id);
    return t && t->bOpen != 0;
}

// A negative type counts as unit 0, so an open slot with type -1 makes unit 0 count as used.
bool IsBattleUnitUsed(int unit) {
    const CXGameUIParams* params = Params();
    if (!params) return false;
    for (const auto& page : params->m_XBattleDeckSlot)
        for (const XBattleSlotExt& e : page)
            if (e.bOpen != 0 && std::max(e.iType, 0) == unit) return true;
    return false;
}

void SetFontOutline(int size) {
    if (CXSystemFont* f = SystemFont()) f->m_iOutlineSize = size;
}

void SetFontLineSpacing(int spacing) {
    if (CXSystemFont* f = SystemFont()) f->m_iLineSpacing = spacing;
}

void SetFontAlpha(float alpha) {
    if (CXSystemFont* f = SystemFont()) f->m_fOpacity = alpha;
}

void ResetFont() {
    if (CXSystemFont* f = SystemFont()) f->ResetSystemFont();
}

int Bytes(const std::string& text) { return static_cast<int>(text.size()); }
int DisplayLength(const std::string& text) { return CXSystemFilesText::GetConvertStringLength(text); }

// Runs the game's own formulas on a scratch record, strength first and then abilities, both
// changing it in place. The value read back is AP for 0, HP for 1 and DP for anything else.
int64_t Levelled(const XStatePlayer* row, int64_t level, int64_t ap, int64_t hp, int64_t dp, int which) {
    XStateAbilities a;
    a.pXStatePlayer = row;
    a.fLV = level;
    a.fAP = ap;
    a.fHP = hp;
    a.fDP = dp;
    CXGameUIPlayer::SetStrength(a);
    CXGameUIPlayer::SetAbilities(a);
    return which == 0 ? a.fAP : which == 1 ? a.fHP : a.fDP;
}

// The order of the draws is the layering: frame, bar, cover, then the two texts on top. The
// divisor must not be 0, as both the bar and the percentage divide by it.
void DrawLevelGauge(PVRTVec2 centre, PVRTVec2 numberAt, int64_t level, float divisor) {
    const float L = static_cast<float>(level);
    const PVRTVec3 at(centre.x, centre.y, 0), scale(0.75f, 0.75f, 0.75f);
    VXSPRITE* frame = SceneSheet(33);
    Draw(frame, at, scale, FreshDesc(7, 4));
    VXSPRITE* bar = SceneSheet(35);
    if (bar && bar->pBitmap && bar->pBitmap->pTexture) {
        const float w = static_cast<float>(bar->pBitmap->pTexture->GetPixelWidth());
        const float h = static_cast<float>(bar->pBitmap->pTexture->GetPixelHeight());
        // The same cut width is used for the source and, times 0.75, for the screen, so the bar is
        // cropped and not squeezed. For a 400 pixel bar, level 20 of 50 gives 160, drawn 120 wide;
        // level 60 stops at 400.
        const float b = std::min(w, w * L / divisor);
        XRenderDESC d = FreshDesc();
        d.pBitmap = bar->pBitmap;
        CXRender2D::DrawSprite(centre.x - 0.375f * w, centre.y - 0.375f * h, 0.75f * b, 0.75f * h, 0, 0, b, h, &d, PVRTVec3());
    }
    Draw(frame, at, scale, FreshDesc(7, 5));
    // Levels are saved from 0 and shown from 1.
    Text(kFontBold, CXSystemFilesText::ToString(level + 1), numberAt.x, numberAt.y, 35, kWhite, 1, 1);
    char pct[32];
    // The percentage is not limited as the bar is: level 60 of 50 writes 120.0%.
    std::snprintf(pct, sizeof pct, "%.1f%%", static_cast<double>(L) * 100 / static_cast<double>(divisor));
    Text(kFontBold, pct, centre.x, centre.y, 30, kWhite, 1, 1);
}

void DrawStatCell(const XStatCellStyle& st, int k, const std::string& value, const std::string& label, int icon,
                  PVRTVec3 colour) {
    // At least one column is assumed, as the count is a divisor below. With two columns, cell 5
    // lands in column 1 of row 2.
    const int cols = std::max(st.columns, 1);
    const float x = st.x0 + st.dx * static_cast<float>(k % cols);
    const float y = st.y0 + st.dy * static_cast<float>(k / cols);
    VXSPRITE* sheet = SceneSheet(32);
    Draw(sheet, PVRTVec3(x, y, 0), PVRTVec3(st.bgScale, st.bgScale, st.bgScale), FreshDesc(17, 0));
    // The icon number wraps at 12, so icon 14 shows frame 2.
    Draw(sheet, PVRTVec3(x - st.iconX, y, 0), st.iconScale, FreshDesc(4, icon % 12));
    Text(st.valueFont, value, x - st.textX, y + 9, Bytes(value) <= 9 ? st.valueSize : st.valueSizeLong, kWhite, 0, 1);
    Text(kFontNormal, label, x - st.textX, y - 12,
         DisplayLength(label) < st.labelLongFrom ? st.labelSize : st.labelSizeLong, colour, 0, 1);
}

} // namespace minishop
