// The suits and mechanic windows' drawing: panels, captions, the list, the unit arrows, the deck caption,
// the take-all-off button and the wearer marker with the wearer's icon.
#include "ui/lobby/equip/EquipWindow.h"

#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXGameUIPlayType.h"
#include "state/XBattleSlotExt.h"
#include "state/XPlayerLevelIO.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopBuy.h"
#include "ui/lobby/buttons/MiniShopPanel.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/units/HeroWindowAccess.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>

using Scene = CXGameUIScene;
using Button = CXGameUIBattleMiniShop;
using namespace equip_window;
using minishop_buy::EquipWord;

namespace {

const PVRTVec3 c_vBlue(0.4627f, 0.7804f, 1.0f);
const PVRTVec3 c_vWhite(1, 1, 1);

void DrawPart(VXSPRITE* sheet, int motion, int frame, PVRTVec3 pos, float scale) {
    lobby_window::DrawFrame(sheet, motion, frame, pos, PVRTVec3(scale, scale, scale));
}

void Caption(const std::string& text, float x, float y, float size, PVRTVec3 colour, int h, int v = 1) {
    CXRender2D::DrawString(-1000, text, PVRTVec2(x, y), size, colour, h, v, nullptr);
}

// The shown unit as a deck unit id.
int DeckUnit(int tab, int id) {
    if (tab == 0) return id - 63;
    return tab * 10000 + (id - FirstUnit(tab));
}

// In the first eight slots of new deck 1, or of the tab's own deck while the tab is the saved one.
bool IsInDeck(int tab, int id) {
    // A saved tab outside 0 to 3 answers false before any deck is read.
    const int saved = SavedUnitTab();
    if (saved < 0 || saved > 3) return false;
    const int u = DeckUnit(tab, id);
    const auto holds = [u](int group) {
        for (int s = 0; s < 8; ++s) {
            const XBattleSlotExt* slot = hero_window::DeckSlot(group, s);
            // Closed slots and slots with a type below 1 do not count, even when a unit id is left
            // in them.
            if (slot && slot->bOpen != 0 && slot->iType >= 1 && slot->iType == u) return true;
        }
        return false;
    };
    if (holds(1)) return true;
    // Tab 0 has its own deck in group 0, while tabs 1 to 3 use groups 3 to 5.
    return tab == saved && holds(tab == 0 ? 0 : tab + 2);
}

int OwnedUnits(int tab) {
    int n = 0;
    for (int i = 0; i < UnitCount(tab); ++i)
        if (IsUnitOwned(tab, i)) ++n;
    return n;
}

} // namespace

void CXGameUIScene::OnDrawMainMenuSuits() { OnDrawEquipWindow(c_XSuitsWindow); }
void CXGameUIScene::OnDrawMainMenuMechanic() { OnDrawEquipWindow(c_XMechanicWindow); }
void CXGameUIScene::OnDrawEquippedSuits() { OnDrawEquipped(c_XSuitsWindow); }
void CXGameUIScene::OnDrawEquippedMechanic() { OnDrawEquipped(c_XMechanicWindow); }
void CXGameUIScene::OnDrawResetSuits() { OnDrawResetEquip(c_XSuitsWindow); }
void CXGameUIScene::OnDrawResetMechanic() { OnDrawResetEquip(c_XMechanicWindow); }

// Draws from back to front: panels and captions, the list, the marks and arrows over it, then the
// buttons, the shop panel and the loading picture. Moving a step changes what covers what.
void CXGameUIScene::OnDrawEquipWindow(const XEquipWindow& w) {
    const int open = this->*w.open;
    if (lobby_window::IsNextView() || open == 0) return;
    // In the first frame of the costume reload the loading picture replaces the whole window,
    // unless the hero window is open.
    if (m_iMainMenuHoldCount == 1 && m_bOpenHero == 0) {
        DrawMiniShopLoading();
        return;
    }
    // In the opening frame the loading picture is drawn behind the window as well as over it at
    // the end.
    if (m_iMainMenuHoldCount == 0 && open == 1) DrawMiniShopLoading();
    DrawLobbyWindowClose();
    VXSPRITE* panel = m_pXSpriteUI[32];
    DrawPart(panel, 0, 0, PVRTVec3(w.previewPanelX, 264, 0), 1);
    if (w.secondPanel) DrawPart(panel, 0, 0, PVRTVec3(430, 380, 0), 1);
    DrawPart(panel, 0, 1, PVRTVec3(w.listPanelX, 312, 0), 0.75f);

    const int tab = m_iMiniShopUnitTab;
    Caption(lobby_window::Text(12, w.titleLine), 85, 40, 55, c_vWhite, 0);
    Caption("SELECT", w.selectX, 95, 30, c_vBlue, 0);
    if (!w.kindCaptionHeroesOnly || tab == 0) Caption(w.kindCaption, w.kindCaptionX, 405, 30, c_vBlue, 0);
    if (w.statTexts) {
        // Row numbers start at 1 for item 140000. The caption gives way when the selected item's
        // row has an iAttackMax above 2; without a selection or a row it is drawn.
        const XStatePlayer* row = m_pMiniShopSelect ? minishop::StatRow(5, m_pMiniShopSelect->m_iID - 139999) : nullptr;
        if (!row || row->iAttackMax <= 2) Caption("STATS", 610, 95, 30, c_vBlue, 0);
        Caption(lobby_window::Text(18, 0), 22, 520, 25, c_vBlue, 0, 0);
        Caption(lobby_window::Text(18, 1), 1114, 520, 25, c_vBlue, 2, 0);
    }

    for (Button* b : m_vMiniShopMenu)
        if (b && (b->m_iID == w.menuButtons[0] || b->m_iID == w.menuButtons[1])) b->OnRender2D();
    const PVRTVec3 scroll = this->*w.scroll;
    for (Button* b : this->*w.entries)
        if (b) DrawLobbyListButton(*b, scroll);
    if (m_pMiniShopSelect) {
        Button& b = *m_pMiniShopSelect;
        const PVRTVec3 pos = b.m_vPos, home = b.m_vPosBase;
        // DrawSelectedRect takes no offset, so the button itself is moved by the scroll and put
        // back afterwards. Without the restore the button would drift by the scroll offset in each
        // frame.
        b.m_vPos += scroll;
        b.m_vPosBase += scroll;
        b.DrawSelectedRect();
        b.m_vPos = pos;
        b.m_vPosBase = home;
    }
    // Drawn after the list, so these two pieces cover rows that scroll past its lower and upper
    // edges.
    DrawPart(panel, 0, 2, PVRTVec3(w.scrollMarkX, 508, 0), 0.76f);
    DrawPart(panel, 0, 3, PVRTVec3(w.scrollMarkX, 114, 0), 0.76f);
    // With a single owned unit there is nothing to step to, so the arrows are left out.
    if (OwnedUnits(tab) != 1)
        for (int i = 0; i < 2; ++i)
            DrawPart(m_pXSpriteUI[68], 3, 1 + i, PVRTVec3(w.arrowX + 200.0f * static_cast<float>(i), 270, 0), 0.7f);
    const bool inDeck = tab >= 0 && tab <= 3 && IsInDeck(tab, ShownUnit(*this, tab));
    Caption(lobby_window::Text(15, inDeck ? 20 : 10), w.deckCaptionX, 370, 35, c_vWhite, 1);

    OnDrawResetEquip(w);
    OnDrawEquipped(w);
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI(); host && host->m_pXGameUIShop) host->m_pXGameUIShop->OnDrawMiniShop();
    // Covers the window while the costume reload runs and while the opening counter is at 1 or 2.
    if (m_iMainMenuHoldCount != 0 || open == 1 || open == 2) DrawMiniShopLoading();
    OnLoadingTextureMenu();
}

void CXGameUIScene::OnDrawResetEquip(const XEquipWindow& w) {
    if (lobby_window::IsNextView() || IsShopPanelOpen() || m_bUIPause) return;
    const CXButton& record = m_XEquipButton[w.buttons][2];
    // The point and the 0.7 scale repeat those OnMoveResetEquip uses for the touch area. Change
    // them together, or the button is drawn away from where it reacts.
    lobby_window::DrawFrame(m_pXSpriteUI[32], 2, 1, PVRTVec3(300, 575, 0), lobby_window::PressedScale(record, PVRTVec3(0.7f, 0.7f, 0.7f)));
    Caption(lobby_window::Text(15, 28), 300, 575, 25, c_vWhite, 1);
}

void CXGameUIScene::OnDrawEquipped(const XEquipWindow& w) {
    const int open = this->*w.open;
    if (lobby_window::IsNextView() || IsShopPanelOpen() || m_bUIPause || m_iMainMenuHoldCount || open == 1 || open == 2) return;
    CXFileIOGameEquip* equip = minishop::Equip();
    // Picks the record exactly as OnMoveEquipped does, so the marker drawn and the marker pressed
    // belong to the same item.
    const int k = std::clamp(this->*w.selected, w.firstItem, w.lastShownItem) - w.firstItem;
    if (!equip || k >= w.records) return;
    const int wearer = EquipWord(equip->m_XEquipA[w.recordBlock][k], 16);
    if (wearer == 0) return;
    const CXButton& record = m_XEquipButton[w.buttons][1];
    const PVRTVec3 scale = lobby_window::PressedScale(record, PVRTVec3(1, 1, 1));
    lobby_window::DrawFrame(m_pXSpriteUI[32], 2, 1, w.marker, scale);
    // The highest and the first unit id of each kind. The rows must stay in rising order, since
    // the first row whose last id is not below the wearer wins: 394 is above 182 but not above
    // 404, so it is kind 1, index 1. A wearer above 439 gets no icon.
    static constexpr struct {
        int last, first;
    } kKinds[4] = {{182, 108}, {404, 393}, {417, 406}, {439, 419}};
    for (int kind = 0; kind < 4; ++kind) {
        if (wearer > kKinds[kind].last) continue;
        // The icon follows the marker's pressed scale at half its size.
        OnDrawGameEquipPlayerIcon(kind, wearer - kKinds[kind].first, w.marker, scale * 0.5f, PVRTVec3(), XRenderDESC());
        break;
    }
}

// Draws a unit's figure cut to a square around the given point. The descriptor is a copy, so the
// changes made to it for a hero stay in this call. Indexes are clamped per kind, so an id beyond
// the known units shows the last one.
void CXGameUIScene::OnDrawGameEquipPlayerIcon(int kind, int index, PVRTVec3 pos, PVRTVec3 iconScale, PVRTVec3, XRenderDESC desc) {
    const float s = iconScale.x;
    // The square grows by a tenth, from 55 to 60.5, while the marker of either window is pressed,
    // to go with the enlarged button.
    const float side = m_XEquipButton[0][1].m_iPressed || m_XEquipButton[1][1].m_iPressed ? 60.5f : 55.0f;
    const PVRTVec4 clip(pos.x - side * 0.5f, pos.y - side * 0.5f, side, side);
    const PVRTVec3 scale(s, s, s);
    switch (kind) {
    case 0: {
        const int n = std::clamp(index, 0, 61);
        const int costume = minishop::ReadAt<int32_t>(minishop::UnitRecord(0, n), 344);
        VXSPRITE* sprite = nullptr;
        if (const CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton) types->GetBattleCostume(desc, 0, n, costume, sprite);
        // A costume sprite that is not usable yet is dropped together with its bitmap, so that the
        // body sheet below is not drawn with the costume's bitmap.
        if (sprite && !minishop::IsSpriteUsable(sprite)) {
            sprite = nullptr;
            desc.pBitmap = nullptr;
        }
        if (!sprite) {
            int id = 0;
            // The body lookup also sets the id, which becomes the motion to draw.
            sprite = GetSpritePlayerBodyID(n, id);
            desc.iCurMotion = id;
        }
        // Every hero's figure, body or costume sheet, stands on its point and is 112 high: lifted by this much
        // more than the marker's 25 its middle is the square's.
        constexpr float c_fHeroMarkerOffsetY = 31;
        // At the marker's normal icon scale of 0.5 the figure is moved by 56 * 0.5 = 28.
        DrawRenderPlayerIcon(n, PVRTVec3(pos.x, pos.y + (c_fHeroMarkerOffsetY + 25) * s, pos.z), scale, desc, clip, m_iTick, 1, 0, 0,
                             0, sprite);
        break;
    }
    case 1:
        // The other kinds have offsets and scales of their own to fit the same square; at scale
        // 0.5 this one moves by 5.
        DrawRenderDroidsIcon(std::clamp(index, 0, 1), PVRTVec3(pos.x, pos.y + 10 * s, pos.z), scale * 1.44f * 0.45f, desc, clip,
                             m_iTick, 1, 0, 0);
        break;
    case 2:
        DrawRenderBugsIcon(std::clamp(index, 0, 1), PVRTVec3(pos.x, pos.y + 20 * s, pos.z), scale * 1.44f * 0.4f, desc, clip,
                           m_iTick, 1, 0, 0);
        break;
    case 3:
        DrawRenderDevilsIcon(std::clamp(index, 0, 1), pos, scale * 0.73f, desc, clip, m_iTick, 1, 0, 0);
        break;
    default: break;
    }
}
