// Faces of the menu buttons 365-386: currencies, defence upgrade, equip buttons, stage arrows and plate.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "constants/LayoutConstants.h"
#include "render/CXFontManager.h"
#include "render/CXSurface.h"
#include "render/CXSystemFiles.h"
#include "render/CXSystemFont.h"
#include "render/XStatePlayer.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXGameUIParams.h"
#include "state/XPlayerLevelIO.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneButtons.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopDraw.h"

#include <algorithm>

using namespace minishop;

namespace {

// Limits the number on the button; the saved amount is left as it is.
constexpr int64_t c_iShownMax = 9999999999LL;

// The width belongs to the shared system font, so it holds for later texts until it is set again.
// Without a font manager the call does nothing.
void Outline(int width) {
    if (CXFontManager* fonts = CXRender2D::m_pFontManager; fonts && fonts->m_pXSystemFont)
        fonts->m_pXSystemFont->m_iOutlineSize = width;
}

// The defence items with an upgrade button and their stat rows {kind, row}.
struct XDefenseRow {
    int id, kind, row;
};
constexpr XDefenseRow c_XDefenseRows[] = {{296, 3, 54}, {297, 3, 57}, {298, 3, 59}, {302, 3, 60}, {303, 3, 61}, {304, 4, 12}};

// Null for an id without an upgrade button, such as 299 to 301. DrawFaceBar relies on this before
// it calls DrawFaceDefenseUp, which dereferences the result unchecked.
const XDefenseRow* DefenseRow(int id) {
    for (const XDefenseRow& r : c_XDefenseRows)
        if (r.id == id) return &r;
    return nullptr;
}

// Options word 872 picks the route: 0 compares the main stage, any other value the second one.
// Without parameters both this test and the next report the end of the range, so neither arrow
// looks usable.
bool IsStageLowest() {
    const CXGameUIParams* p = Params();
    if (!p) return true;
    return OptionsExtWord(872) == 0 ? p->m_iCurrentStage == 0 : p->m_iCurrentStage02 == 0;
}

bool IsStageHighest() {
    const CXGameUIParams* p = Params();
    if (!p) return true;
    // The highest stage is the main progress on route 0 and options word 784 on the other.
    return OptionsExtWord(872) == 0 ? Progress() == p->m_iCurrentStage : OptionsExtWord(784) == p->m_iCurrentStage02;
}

} // namespace

// True does not mean that something was drawn: button 369 returns it with no defence item
// selected. False comes from the arrows and the stage plate in the pause menu, and from 385 when
// the new-version test fails.
bool CXGameUIBattleMiniShop::DrawFaceBar(XDrawContext& c) {
    const CXGameUIScene* scene = Scene();
    const int selected = scene ? scene->m_iSelectedID : 0;
    const bool paused = IsPauseMenu();
    switch (m_iID) {
    case 369:
        // The order of tests matters. Without a scene the selected id is 0, which has no row, so
        // the condition fails before scene is dereferenced.
        if (DefenseRow(selected) && scene->m_pMiniShopSelect && scene->m_pMiniShopSelect->m_bUnlocked) DrawFaceDefenseUp(c);
        return true;
    case 372:
    case 373: DrawFaceCurrency(c); return true;
    case 375:
    case 376: DrawFaceEquip(c); return true;
    case 377: {
        const CXFileIOBattleShip* ships = BattleShip();
        // The id must be checked before the index is formed, since 223 to 239 map to parts 0 to
        // 16.
        if (selected < 223 || selected > 239 || !ships || ships->m_XBattleShips[selected - 223].bOpen == 0) return true;
        // The ship in use is stored as an index from 0, so 3 matches entry 226.
        const bool chosen = ships->iBattleShip + 223 == selected;
        const bool grey = !chosen || c.bPauseMenu;
        if (grey) Tint(c.desc, 0.75f);
        DrawSelf(c, c.desc, c.pos, c.scale);
        const float colour = grey ? 0.75f : 1.0f;
        Text(kFontNormal, Text(15, chosen ? 7 : 8), c.pos.x, c.pos.y, chosen ? 24.0f : 30.0f, PVRTVec3(colour, colour, colour), 1, 1);
        return true;
    }
    case 379:
    case 380: {
        if (paused) return false;
        if (m_iID == 379 && c.bPauseMenu) return true;
        XRenderDESC d = c.desc;
        // An arrow that has reached its end is still drawn, but with blend mode 12.
        if (m_iID == 379 ? IsStageLowest() : IsStageHighest()) d.iBlend = 12;
        DrawSelf(c, d, c.pos, c.scale);
        CXGameUIScene* s = Scene();
        // The hands under the arrows show while options word 448 is 1, the hint step is 0 and no
        // pop-up is open.
        if (OptionsExtWord(448) == 1 && s && s->m_iStageArrowHint == 0 && !IsPopUpOpen()) {
            VXSPRITE* hand = BankSprite(760);
            XRenderDESC h = FreshDesc(31, AnimatedFrame(hand, 31, m_iTick));
            if (m_iID == 380) h.iBlend = 12;
            Draw(hand, PVRTVec3(c.pos.x, c.pos.y + 40, c.pos.z), PVRTVec3(0.7f, 0.7f, 0.7f), h);
            // Both arrows draw a hand, but 379 alone counts, so a frame is not counted twice. At
            // the 60th count the step leaves 0, which ends the hint for both.
            if (m_iID == 379 && ++s->m_iStageArrowHintFrames > 59) {
                s->m_iStageArrowHintFrames = 0;
                ++s->m_iStageArrowHint;
            }
        }
        return true;
    }
    case 382:
        if (paused) return false;
        if (OptionsExtWord(88) == 0) return true;
        DrawFaceStagePlate(c);
        return true;
    case 385:
        if (!CXGameUIShop::IsNewGameVersion()) return false;
        DrawFaceNewVersion(c);
        return true;
    default: return true; // 365, 366, 368 and the ids no button carries: no face
    }
}

void CXGameUIBattleMiniShop::DrawFaceDefenseUp(XDrawContext& c) {
    const CXGameUIScene* scene = Scene();
    // Valid because DrawFaceBar has already found a row for this id, and with it a scene.
    const XDefenseRow& r = *DefenseRow(scene->m_iSelectedID);
    const XStatePlayer* row = scene_buttons::StatRow(r.kind, r.row);
    const XGameIO* game = Game();
    // The table is indexed from id 296, so entry 304 reads slot 8.
    const XGameTableEntry* entry = game ? &game->XTableB[scene->m_iSelectedID - 296] : nullptr;
    const bool held = entry && entry->iKey != 0;
    const int64_t level = entry ? entry->iExtra : 0;
    const int64_t cost = row ? GetLevelUpHeroCost(c_XGameBuyUnitCost, 4, row->fBuildMineral / 300.0f, level) : 0;
    // Levels count from 0 and 29 is the last, so this is the exact complement of the "level < 29"
    // test below: a price or MAX is shown, not both.
    const bool maxed = level > 28;
    if (maxed || !held) Tint(c.desc, 0.5f);
    DrawSelf(c, c.desc, c.pos, c.scale);
    if (level < 29) {
        // Texts dim to 0.75 while the sprites dim to 0.5.
        const float v = held ? 1.0f : 0.75f;
        Text(kFontBold, CXSystemFiles::GetComma(cost), 786, 560, 40, PVRTVec3(v, v, v), 0, 1);
        XRenderDESC coin = FreshDesc(16, 0);
        if (!held) Tint(coin, 0.5f);
        Draw(SceneSheet(12), PVRTVec3(764, 560, 0), PVRTVec3(0.5f, 0.5f, 0.5f), coin);
    } else {
        Text(kFontNormal, Text(15, 11) + ": " + "MAX", 796, 560, 40, PVRTVec3(0.75f, 0.75f, 0.75f), 1, 1);
    }
    XRenderDESC plate = FreshDesc(5, 2);
    if (maxed || !held) Tint(plate, 0.5f);
    Draw(SceneSheet(32), PVRTVec3(c.pos.x, c.pos.y - 37, c.pos.z), PVRTVec3(1, 1, 1), plate);
    // The dim green is the normal one times 0.75, for example 0.501961 * 0.75 = 0.376471.
    const PVRTVec3 green = maxed || !held ? PVRTVec3(0.376471f, 0.670588f, 0.158824f) : PVRTVec3(0.501961f, 0.894118f, 0.211765f);
    Text(kFontNormal, c.strDefault, c.pos.x, c.pos.y - 37, 33, green, 1, 1);
    c.labelColour = green;
}

// Shows the saved amount, or a running count towards it while the scene's count-up is active. The
// count moves on here, once per draw, so its speed follows the number of draws.
void CXGameUIBattleMiniShop::DrawFaceCurrency(XDrawContext& c) {
    CXGameUIScene* scene = Scene();
    const XGameIO* game = Game();
    const int64_t saved = !game ? 0 : m_iID == 372 ? game->fGems : game->fGold;
    CXGameUIScene::XMoneyCountUp* count =
        scene ? &scene->m_XMoneyCountUp[m_iID == 372 ? CXGameUIScene::ID_MONEY_GEMS : CXGameUIScene::ID_MONEY_GOLD] : nullptr;
    const CXGameUIShop* shop = Shop();
    const bool shopPage = shop && shop->IsOpen();
    XRenderDESC d = c.desc;
    int64_t shown;
    const bool counting = count && count->bActive;
    if (counting) {
        // The sum is cut to a whole number and then held at the saved amount. From 490 with a step
        // of 25 and 500 saved, it gives 515 and is set to 500; the active flag is not cleared
        // here.
        count->fStart = static_cast<int64_t>(static_cast<float>(count->fStart) + count->fStep);
        if (saved < count->fStart) count->fStart = saved;
        d.iCurFrame += 2;
        shown = std::min(saved, count->fStart);
    } else {
        shown = saved;
        if (shopPage) d.iCurFrame += 2;
    }
    shown = std::min(shown, c_iShownMax);
    DrawSelf(c, d, c.pos, c.scale);
    // While counting or on the shop page GetComma formats the amount; elsewhere GetMKFont does.
    const std::string text = !shopPage && !counting ? CXSystemFiles::GetMKFont(shown) : CXSystemFiles::GetComma(shown);
    // Ten characters or more shrink the text to 0.8, so at scale 1 the size falls from 58.18 to
    // about 46.5.
    const float size = c.scale.x * 58.18f * (text.size() >= 10 ? 0.8f : 1.0f);
    Text(kFontBoldPlain, text, c.pos.x + 10, c.pos.y, size, kWhite, 1, 1);
}

void CXGameUIBattleMiniShop::DrawFaceEquip(XDrawContext& c) {
    const CXGameUIScene* scene = Scene();
    const int selected = scene ? scene->m_iSelectedID : 0;
    const bool suit = m_iID == 375;
    const int first = suit ? 100145 : 140000, last = suit ? 100171 : 140002;
    // Button 375 serves the suits and 376 the ids 140000 to 140002; for any other selection
    // neither face nor preview is drawn.
    if (selected < first || selected > last) return;
    const CXFileIOGameEquip* equip = Equip();
    // Records are 40 bytes long and the second block starts at 10240, which is 256 records in. Id
    // 140002 gives 10240 + 80 = 10320, with the owned flag there and the worn flag at 10336. A
    // change to the entry layout must be carried over to these offsets.
    const size_t byte = (suit ? 0 : 10240) + static_cast<size_t>(selected - first) * 40;
    const bool owned = ReadAt<int32_t>(equip, byte) != 0;
    const bool worn = ReadAt<int32_t>(equip, byte + 16) != 0;
    XRenderDESC d = c.desc;
    if (!owned) Tint(d, c_vColorGray70);
    DrawSelf(c, d, c.pos, c.scale);
    // An item owned but not worn glows for 6 ticks out of 12, to invite a press.
    if (owned && !worn && m_iTick % 12 <= 5) {
        XRenderDESC glow = d;
        glow.iBlend = 3;
        glow.fAlpha = 255;
        DrawSelf(c, glow, c.pos, c.scale);
    }
    Text(kFontPlain, Text(15, worn ? 7 : 8), c.pos.x, c.pos.y, 40, PVRTVec3(0, 0, 0), 1, 1);
    DrawEquipPreview();
    c.labelColour = PVRTVec3(0, 0, 0);
}

void CXGameUIBattleMiniShop::DrawEquipPreview() {
    // The unit of the shown tab, its level and name, and its power-up equipment.
    struct XFamilyPreview {
        int first, last, block, nameTable;
        float levelSize;
    };
    static constexpr XFamilyPreview kFamilies[4] = {
        {108, 170, 0, 65, 28}, {393, 395, 3, 66, 40}, {406, 408, 4, 67, 40}, {419, 421, 5, 68, 28}};
    const CXGameUIScene* scene = Scene();
    const int tab = scene ? scene->m_iMiniShopUnitTab : 0;
    // kFamilies has four rows, so the tab must be checked before it is used as an index.
    if (!scene || tab < 0 || tab > 3) return;
    const XFamilyPreview& f = kFamilies[tab];
    // A selection outside the tab's previewed range is pulled to its nearest end: on tab 1, id 400
    // becomes 395 and n is 2. The first tab keeps its selection in a field of its own.
    const int id = std::clamp(tab == 0 ? scene->m_iMiniShopSelectHero : scene->m_XSelection[tab].iSelectedID, f.first, f.last);
    const int n = id - f.first;
    const XPlayerLevelIO* unit = UnitRecord(f.block, n);
    const PVRTVec3 anchor(890, 360, 0);
    CXSurface::OnBeginClip(PVRTVec4());
    DrawShadow(anchor, PVRTVec3(1, 1, 1));
    XRenderDESC d = FreshDesc(tab == 0 ? 3 : 0, 0);
    // A unit that is not owned, or has no record, is still shown, but grey.
    if (!unit || unit->bOpen == 0) Tint(d, c_vColorGray70);
    const float zoom = scene->m_bPreviewZoom ? 1.1f : 1.0f;
    const PVRTVec3 scale(zoom, zoom, zoom);
    switch (tab) {
    case 0: DrawRenderPlayer(n, anchor, scale * 1.25f, d, 0, nullptr); break;
    case 1: DrawRenderPlayerDroids(n, anchor, scale * 2.5f, d); break;
    case 2: DrawRenderPlayerBugs(n, anchor, scale * 2.5f, d); break;
    default: DrawRenderPlayerDevils(n, anchor, scale, d); break;
    }
    const PVRTVec3 blue(0.462745f, 0.780392f, 1);
    const int64_t level = unit ? unit->fUnitLV : 0;
    // Stored levels count from 0, so level 0 reads as Lv1, as does a missing record.
    Text(kFontPlain, "Lv" + CXSystemFiles::GetComma(level + 1), 840, 130, f.levelSize, blue, 2, 1);
    const std::string name = Text(f.nameTable, n);
    Text(kFontPlain, name, 860, 130, name.size() >= 11 ? 36.0f : 40.0f, blue, 0, 1);
    // The call needs these four variables; nothing reads them afterwards.
    float a = 0, b = 0, e = 0, g = 0;
    DrawPowerUpEquip(PVRTVec3(812, 455, 75), tab, n, a, b, e, g);
}

void CXGameUIBattleMiniShop::DrawFaceStagePlate(XDrawContext& c) {
    const int64_t route = OptionsExtWord(872);
    const CXGameUIParams* params = Params();
    XRenderDESC d = c.desc;
    // Dimmed until progress reaches 11.
    if (Progress() <= 10) Tint(d, 0.75f);
    DrawSelf(c, d, c.pos, c.scale);
    Outline(3);
    if (route == 0 || route == 1) Text(kFontNormal, Text(12, route == 0 ? 8 : 21), c.pos.x, c.pos.y, 55, kWhite, 1, 2);
    // A route other than 0 or 1 gets no caption, and its number falls back to 0, shown as 1.
    const int64_t n = !params ? 0 : route == 0 ? params->m_iCurrentStage : route == 1 ? params->m_iCurrentStage02 : 0;
    Outline(3);
    // The size follows the stored index: 998 shows stage 999 at 60, and 999 shows the first
    // four-digit stage at 54.
    Text(kFontBold, CXSystemFiles::GetComma(n + 1), c.pos.x, c.pos.y, n >= 999 ? 54.0f : 60.0f, kWhite, 1, 0);
    // The width is shared by later texts, so it must not stay at 3.
    Outline(2);
}

void CXGameUIBattleMiniShop::DrawFaceNewVersion(XDrawContext& c) {
    XRenderDESC plate = c.desc;
    plate.iCurFrame = 3;
    // Frame 3 goes down first and the normal face covers it; swapping the two draws would hide the
    // face.
    DrawSelf(c, plate, c.pos, c.scale);
    DrawSelf(c, c.desc, c.pos, c.scale);
    Text(kFontNormal, Text(7, 18), c.pos.x, c.pos.y + 35, 33 * c.s, kWhite, 1, 2);
    // Starts from the button's own descriptor and not c.desc, so changes made to the context do
    // not reach the spinning part.
    XRenderDESC spin = m_XRenderDESC;
    spin.iCurFrame = 1;
    // It turns by 10 per tick around the z axis. At scale 1 it sits at y + 12 - 25, 13 above the
    // button's centre.
    Draw(GetSpriteID(), PVRTVec3(c.pos.x, c.pos.y + 12 - 25 * c.scale.x, c.pos.z), c.scale, spin,
         PVRTVec3(0, 0, static_cast<float>(m_iTick) * 10));
}
