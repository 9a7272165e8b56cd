// The battleship page: the battleship buttons in their grid, the base table kept in step every frame, and
// on close the saved battleship remembered and the lobby view rebuilt when its base no longer matches it.
#include "ui/battle/CXGameUIScene.h"

#include "battle/core/CXObj.h"
#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXSpriteLoading.h"
#include "shell/CXEngine.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXViewEntry.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXGameUISingletons.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/upgrade/UpgradeWindowKit.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>

using namespace upgrade_window;

namespace {

// Runs the page from one flag, m_bOpenBattleShip: 0 is closed, 1 asks for opening, 2 queues the
// loads, and higher values count frames while the page is up. The move step handles loading,
// scrolling, the buttons and closing; the draw step reads the same flag and scroll offset and
// changes neither. Closing compares the player's base in the scene with the saved battleship, asks
// for a new view if they differ, and sets the selections back to the saved one.
constexpr int c_iBattleShipPage = 5, c_iBattleShipGrid = 3;
constexpr int c_iFirstBattleShip = 223, c_iFirstBaseType = 541;
constexpr int c_iBattleShipText = 46, c_iWeaponsText = 50, c_iBaseRoleText = 48;
constexpr int c_iBaseSheets[2] = {52, 53}; // "ui_base01", "ui_base02"

// A missing record counts as battleship 0, so the closing code then expects base type 541 and
// selects id 223.
int SavedBattleShip() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOBattleShip* ship = io && io->m_pXFileIOBattleShip ? io->m_pXFileIOBattleShip->GetClass() : nullptr;
    return ship ? ship->iBattleShip : 0;
}

void RebuildView() {
    if (CXViewEntry* view = CXEngine::GetCurrentView()) view->m_iNextViewID = 1;
}

} // namespace

void CXGameUIScene::OnMoveMainMenuBattleShip() {
    int& open = m_bOpenBattleShip;
    if (lobby_window::IsNextView() || open == 0) return;
    if (StartLobbyWindow(open)) return;
    if (open == 2 && !IsLobbyWindowLoading()) {
        QueueLobbyWindowLoads({66, 67, 68, 13, 32, 33, 34, 35}, {});
        // These two sheets need their own name, kind and count, so their jobs are built by hand; k
        // = 0 loads "ui_base01" into slot 52. A slot that is already filled is skipped, which
        // avoids loading it twice.
        for (int k = 0; k < 2; ++k) {
            const int slot = c_iBaseSheets[k];
            if (m_pXSpriteUI[slot]) continue;
            auto* job = new CXSpriteLoading;
            job->strName = "ui_base0" + std::to_string(k + 1);
            job->iKind = 10;
            job->iID = slot;
            job->iCount = 3;
            m_vLoadMenu.push_back(job);
        }
        QueueLobbyWindowLoads({}, {{"context_battleship%02d", 1, c_iBattleShipText},
                                   {"context_weapons%02d", 1, c_iWeaponsText},
                                   {"context_baserole%02d", 1, c_iBaseRoleText}});
    }
    // Past 2 the flag is a frame counter. Leaving 2 keeps the loading block from running again and
    // makes the drawn backdrop go from half to fully opaque.
    ++open;

    if (!IsLobbyWindowClosePressed()) {
        if (m_iMiniShopScreen == c_iBattleShipPage) {
            // The scroll range is 60 units upwards from rest: -75 becomes -60 and 12 becomes 0.
            // The clamp comes before the save, so the stored offset is within range.
            m_vMainMenuBattleShipScroll.y = std::clamp(m_vMainMenuBattleShipScroll.y, -60.0f, 0.0f);
            SaveGridOffset(c_iBattleShipGrid, m_vMainMenuBattleShipScroll);
        }
        MoveMenuButtons(*this, {377, 370});
        MoveList(m_vMiniShopBattleShip, m_vMainMenuBattleShipScroll);
        SetPlayerBaseLV();
        if (CXGameUIShop* shop = Shop()) shop->OnMoveMiniShop();
        return;
    }

    open = 0;
    if (m_pXGameUIStage) m_pXGameUIStage->SetBaseStatLV();
    const int saved = SavedBattleShip();
    // No rebuild is asked for while the UI is paused or when there is no player base to compare.
    if (m_bUIPause == 0) {
        if (const CXObj* base = GetBattleBasePlayer()) {
            // A pending rebuild request wins and is used up here. Otherwise the base type decides:
            // with battleship 2 saved, type 543 matches and the view is left alone.
            if (m_bBattleShipRebuild != 0) {
                m_bBattleShipRebuild = 0;
                RebuildView();
            } else if (base->m_iType != c_iFirstBaseType + saved) {
                RebuildView();
            }
        }
    }
    // A card that was picked but not saved is dropped here: with battleship 2 saved, both the
    // scene's and the shared selection return to id 225.
    m_iMainMenuBattleShipID = m_XSelection[c_iBattleShipPage].iSelectedID = c_iFirstBattleShip + saved;
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton)
        data->m_XLobbySelection[c_iBattleShipPage].iSelectedID = c_iFirstBattleShip + saved;
    BannerHook();
    // Of the sheets this page asked for, just the two base sheets are named for freeing; the eight
    // others are not in the list.
    CloseLobbyWindow(101, {c_iBaseSheets[0], c_iBaseSheets[1]}, {c_iBattleShipText, c_iWeaponsText, c_iBaseRoleText});
    if (m_iBattleShipMenuPending == 1) m_iBattleShipMenuPending = 0;
    ResetLobbyWindowLoads();
}

void CXGameUIScene::OnDrawMainMenuBattleShip() {
    const int open = m_bOpenBattleShip;
    if (lobby_window::IsNextView() || open == 0) return;
    VXSPRITE* ui = m_pXSpriteUI[32];
    CXRender2D::DrawRectFull(PVRTVec4(0.0196f, 0.1294f, 0.1804f, open == 2 ? 0.5f : 1.0f), nullptr);
    DrawPart(m_pXSpriteUI[67], 0, 0, PVRTVec3(568, 420, 0), 1);
    DrawPart(ui, 0, 0, PVRTVec3(630, 330, 0), 1, 3, 150);
    DrawLobbyWindowClose();
    lobby_window::DrawText(-999, "STATS", PVRTVec2(837, 110), 35, PVRTVec3(1, 1, 1), 0);
    DrawTitle(lobby_window::Text(12, 2), c_vListIconOffset.x);
    DrawMenuButtons(*this, {377, 370});
    DrawList(m_vMiniShopBattleShip, m_vMainMenuBattleShipScroll);
    DrawSelected(*this, m_vMainMenuBattleShipScroll);
    DrawPart(ui, 0, 2, PVRTVec3(254, 492, 0), 0.78f, 14);
    // This mark is drawn once the list has left its top position, while the one before it is drawn
    // at any scroll offset.
    if (m_vMainMenuBattleShipScroll.y != 0) DrawPart(ui, 0, 3, PVRTVec3(254, 99, 0), 0.78f, 14);
    if (CXGameUIShop* shop = Shop()) shop->OnDrawMiniShop();
    OnLoadingTextureMenu();
}

// The weapons page of the selected battleship: nothing in the lobby sets its flag, so both steps return
// at once.
void CXGameUIScene::OnMoveMainMenuWeapons() {}

void CXGameUIScene::OnDrawMainMenuWeapons() {}
