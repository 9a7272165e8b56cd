// The selected hero's power-up cells: each opens a page of the power-up window; the further page first
// checks the base's capacity and may send the player to the tools instead.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "render/CXRender2D.h"
#include "render/CXSystemFilesText.h"
#include "render/XStatePlayer.h"
#include "shell/CXButton.h"
#include "shell/CXMouse.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIPlayType.h"
#include "state/XPlayerLevelIO.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneButtons.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopMove.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

using Button = CXGameUIBattleMiniShop;

namespace minishop_move {

// Fills the cells in display order and returns their count. There are at most 14: two fixed ones,
// ten attacks and two more fixed ones, so the array must hold that many. A null row gives just the
// four fixed cells.
int GetPowerUpCells(const XStatePlayer* row, XPowerUpCell (&cells)[c_iPowerUpCells]) {
    int n = 0;
    cells[n++] = {0, 0};
    cells[n++] = {1, 0};
    const int attacks = row ? row->iAttackMax : 0;
    for (int a = 0; a < 10 && a < attacks && row->pXAttack; ++a) {
        const int motion = row->pXAttack[a].iMotion;
        // A skipped attack leaves a gap in the button numbers but none on screen. With attacks 0,
        // 1 and 2, where attack 1 has motion 16, the cells get buttons 2 and 4 and sit next to
        // each other.
        if ((motion >= 16 && motion <= 22) || (motion == 12 && attacks > 7)) continue;
        cells[n++] = {2 + a, motion};
    }
    cells[n++] = {12, 0};
    cells[n++] = {13, 0};
    return n;
}

PVRTVec3 PowerUpCellPos(int c) {
    // Two columns, filled row by row. Cell 5 is in column 1 of row 2, at x = 850 + 180 = 1030 and
    // y = 155 + 136 = 291.
    return PVRTVec3(850.0f + 180.0f * static_cast<float>(c % 2), 155.0f + 68.0f * static_cast<float>(c / 2), 0);
}

namespace {

constexpr int c_iToolJump = 188;

// Turns a cell into the value kept in m_bOpenPowerUp, which is a page number and not a plain flag;
// 0 means the window is closed.
int Page(const XPowerUpCell& cell) {
    switch (cell.iButton) {
    case 0: return 1;
    case 1: return 17;
    case 12: return 18;
    case 13: return 19;
    // Attack cells take their page from the motion, not from the button number: motion 11 opens
    // page 2, the first page PrepareHeroPanel treats as an attack.
    default: return cell.iMotion - 9;
    }
}

// The capacity check of the further page: true when the touch became the jump to the tools.
bool JumpToTools(Button& b, CXGameUIScene& s) {
    const int capacity = CXGameUIStage::GetBaseMineralPlayers();
    // A sort value of 0 means no requirement, and a capacity equal to the value is enough. Only a
    // smaller capacity causes the jump.
    if (b.m_fSortValue == 0 || static_cast<float>(capacity) >= b.m_fSortValue) return false;
    // The labs open on the capacity tool and, when they close, hand back to this hero's further page.
    s.m_iMiniShopKeptSelectID = b.m_iID;
    // Must be kept before the screen is set to 0 below, or the way back would be lost.
    s.m_iMiniShopKeptScreen = s.m_iMiniShopScreen;
    s.SetMiniShopSelectID(4, c_iToolJump);
    s.m_iSelectedID = c_iToolJump;
    s.m_iMiniShopScreen = 0;
    s.m_bOpenLabs = 1;
    s.m_iMainMenuLabsReturn = 1;
    lobby_window::ReleaseTouches();
    Sound(103);
    Toast(minishop::Text(3, 20) + "\n\n" + minishop::Text(4, 18) + ": " + CXSystemFilesText::GetComma(capacity));
    return true;
}

// Sets the page first, then moves the tutorial on, then makes this hero the selection, so the
// panel drawn for the selected id shows the chosen page.
void OpenPage(Button& b, XMove& m, CXGameUIScene& s, const XPowerUpCell& cell) {
    for (float& v : s.m_fPowerUpScroll) v = 0;
    s.m_bOpenPowerUp = Page(cell);
    // The map holds one attack at a time. Button 2 with motion 11 leaves the single entry 10 -> 1.
    if (cell.iButton >= 2 && cell.iButton <= 11) {
        s.m_mPowerUpAttackIndex.clear();
        s.m_mPowerUpAttackIndex[cell.iMotion - 1] = cell.iButton - 1;
    }
    CXGameUIStage* stage = minishop::Stage();
    // Step 6 moves to 7 only when the cell fits the progress: 2 with button 1, 5 with button 12, 6
    // with button 13. Step 7 with the window open is what the second line of c_XTutorialHints
    // waits for.
    if (minishop::GameMode() == 0 && stage && stage->m_bTutorialFlag && s.m_iLobbyTutorialStep == 6) {
        const int64_t p = minishop::Progress();
        if ((p == 6 && cell.iButton == 13) || (p == 5 && cell.iButton == 12) || (p == 2 && cell.iButton == 1))
            s.m_iLobbyTutorialStep = 7;
    }
    // The cost page reached: the result screen's hint on this hero's cost row has done its work.
    if (minishop::GameMode() == 0 && stage && minishop::Progress() == 7 && cell.iButton == 12 &&
        s.m_iTutorialStep == 2007 && stage->m_iNewHeroIndex != 0 && stage->m_iNewHeroIndex + 108 == b.m_iID)
        stage->m_iNewHeroIndex = 0;
    s.m_pMiniShopSelect = &b;
    s.m_iSelectedID = s.m_iMiniShopSelectHero = b.m_iID;
    s.m_iMiniShopScrollRequest = s.m_iMiniShopScrollTarget = 0;
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) host->ResetCostumeLVID();
    Sound(103);
    // Skipped in pause, so opening a page then does not create a battle player.
    if (!m.bPaused)
        if (CXGameUIPlayType* pt = CXGameUIPlayType::ms_pSingleton) pt->CreateBattlePlayer(0, b.m_iID - 107, 0);
}

} // namespace

// Tests the same cell list and positions that GetPowerUpCells and PowerUpCellPos give, and acts on
// at most one cell per call.
void PowerUpCells(Button& b, XMove& m) {
    CXGameUIScene* s = minishop::Scene();
    const XPlayerLevelIO* unit = minishop::UnitRecord(0, b.m_iID - 108);
    VXSPRITE* sheet = minishop::SceneSheet(32);
    const CXMouse* mouse = CXSystems::GetMouse();
    if (!s || !sheet || !mouse) return;
    XPowerUpCell cells[c_iPowerUpCells];
    const int n = GetPowerUpCells(scene_buttons::StatRow(0, b.m_iID - 107), cells);
    // Cells are still tested for a hero that is not open or has level 0, but their touches do
    // nothing.
    const bool counts = unit && unit->bOpen && unit->fUnitLV != 0;
    for (int c = 0; c < n; ++c) {
        PVRTVec2 at, size;
        if (!lobby_window::ElementRect(sheet, 17, 0, PVRTVec3(1, 1, 1), PowerUpCellPos(c), at, size)) continue;
        // The first cell goes through the hero's own button object 3; the others are plain touch
        // areas without one.
        const bool hit = cells[c].iButton == 0 ? mouse->IsButton(&b.m_pXButton[3], at, size, 1, 0) == 1
                                               : mouse->IsTouched(1, at, size, nullptr) == 1;
        if (!hit || !counts) continue;
        // Only button 12 has the capacity check. When it jumps, no page may be opened, because
        // OpenPage would overwrite the tool selection just made.
        if (cells[c].iButton == 12 && JumpToTools(b, *s)) return;
        OpenPage(b, m, *s, cells[c]);
        return;
    }
}

} // namespace minishop_move
