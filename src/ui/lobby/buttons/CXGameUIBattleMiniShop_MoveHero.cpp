// The selected hero's panel: its picture selects, its deck button takes the hero into or out of the deck
// rows, and its power-up cells open the power-up pages.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "render/CXSystemFiles.h"
#include "shell/CXButton.h"
#include "shell/CXMouse.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIScript.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopMove.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <vector>

using Button = CXGameUIBattleMiniShop;
using ButtonList = std::vector<CXGameUIBattleMiniShop*>;

namespace minishop_move {

namespace {

// Looks at the deck slots of the running battle, not at the lobby rows. DeckButton uses it to let
// a paused press count only for a hero already fighting, so a slot that names the hero but is
// closed does not match.
bool IsOpenInBattleDeck(int u) {
    const CXGameUIParams* params = minishop::Params();
    if (!params) return false;
    for (const auto& row : params->m_XBattleDeckSlot)
        for (const XBattleSlotExt& s : row)
            if (s.iType == u && s.bOpen) return true;
    return false;
}

// Rows may hold null entries, which are skipped. A button that still carries the hero but is
// closed does not count as holding it.
bool IsOpenIn(const ButtonList& row, int u) {
    for (const Button* e : row)
        if (e && e->m_iPlayerID == u && e->m_bOpen) return true;
    return false;
}

// The mode rules of the running battle refuse heroes outside their type.
bool IsRefusedByMode(int u) {
    const CXGameUIParams* params = minishop::Params();
    if (!params) return false;
    const int mode = params->m_iGameMode;
    const int sub = params->m_iBattleSelectedStage;
    // The check functions number heroes from 1, while u starts at 45: button 108 gives u = 45 and
    // here 45 - 44 = 1. Outside these modes and stages, or without parameters, nothing is refused.
    if (mode == 1 && sub >= 8 && sub <= 10) return CXGameUIStage::IsPlayerTypeMasterSlayer(u - 44, 0) == 0;
    if (mode == 2) return CXGameUIStage::IsPlayerTypeHeroMaster(u - 44) == 0;
    return false;
}

// The toggle over one row; false when a mode rule refused the hero (the panel step ends).
bool ToggleRow(CXGameUIScene& s, ButtonList& row, int table, int u, bool paused, bool openElsewhere) {
    // The first pass only counts and finds the first button holding the hero. The second pass
    // needs totals for the whole row before it changes a button.
    int closed = 0, empty = 0;
    Button* holder = nullptr;
    for (Button* e : row) {
        if (!e) continue;
        if (e->m_bOpen == 0) ++closed;
        if (e->m_iPlayerID < 0) ++empty;
        if (!holder && e->m_iPlayerID == u) holder = e;
    }
    CXFileIOGameExt* ext = minishop::GameExt();
    // The row is full: the hero is not in it and no button is empty or closed. The result is still
    // true, so DeckButton goes on to the next row.
    if (!holder && empty == 0 && closed == 0) {
        if (paused || openElsewhere) return true;
        for (Button* e : row)
            if (e && e->m_iNewDeck == 0 && e->m_bOpen && e->m_iBlinkTick == 0) e->m_iBlinkTick = 1;
        s.m_bMiniShopDeckFull = 1;
        return true;
    }
    Button* closedHolder = nullptr;
    for (Button* e : row) {
        if (!e) continue;
        if (e == holder) {
            // A closed button of a new deck is not reopened outside pause. The slot index must be
            // 0 to 7 because it indexes the saved table below. When this skips the holder, the
            // whole row stays as it was, since a known holder also bars the placing branch.
            if (!(e->m_iNewDeck == 0 || e->m_bOpen || paused) || e->m_iSlotIndex < 0 || e->m_iSlotIndex > 7) continue;
            // Asked before the flip, so a refusal leaves this row unchanged. It applies to closing
            // as well as opening.
            if (IsRefusedByMode(u)) {
                Message(minishop::Text(3, 17));
                return false;
            }
            e->m_bOpen = e->m_bOpen ? 0 : 1;
            // Paused, the hero only leaves or rejoins this battle's production: the saved deck stays.
            if (!paused && ext) ext->m_XBattleSlot[table][e->m_iSlotIndex].bOpen = e->m_bOpen;
            // Must follow the flip, because it passes on the new open state.
            s.ResetBattleCreateButtons(0, u - 44, e->m_bOpen, 1);
            s.ResetBestAttackPower();
            e->m_iBlinkTick = 0;
            if (e->m_bOpen == 0) closedHolder = e;
            break;
        }
        // From here on a hero the row does not hold is placed. The first closed button takes it,
        // even if that button still carries another id, which is overwritten.
        if (holder || e->m_iNewDeck != 0 || paused) continue;
        if (empty == 0 && closed == 0) continue;
        if (e->m_bOpen) continue;
        e->m_iPlayerID = u;
        e->m_bOpen = 1;
        e->m_iBlinkTick = 0;
        // The button changes in any case; the saved slot follows only when the record exists and
        // the index fits.
        if (ext && e->m_iSlotIndex >= 0 && e->m_iSlotIndex <= 7) {
            XBattleSlotExt& slot = ext->m_XBattleSlot[table][e->m_iSlotIndex];
            slot.bOpen = 1;
            slot.iType = u;
        }
        break;
    }
    // The button forgets the hero once closed, while the saved slot keeps its iType, as only bOpen
    // was written. The next unpaused press therefore finds no holder and goes through the placing
    // branch.
    if (closedHolder) closedHolder->m_iPlayerID = -1;
    return true;
}

// The deck button; false when the panel step ends.
bool DeckButton(Button& b, XMove& m, CXGameUIScene& s) {
    // Deck rows store heroes as button id minus 63, so button 108 is 45 in every row comparison
    // below.
    const int u = b.m_iID - 63;
    CXGameUIStage* stage = minishop::Stage();
    VXSPRITE* sheet = minishop::SceneSheet(32);
    if (!lobby_window::Button(b.m_pXButton[1], sheet, 9, 3, PVRTVec3(0.5f, 0.5f, 1), PVRTVec3(345, 118, 0))) return true;
    const int64_t progress = minishop::Progress();
    const int mode = minishop::GameMode();
    const int step = s.m_iLobbyTutorialStep;
    const bool counts = !m.bPaused || IsOpenInBattleDeck(u) || (mode == 0 && progress == 1 && step == 7);
    if (!counts) return true;
    // In the campaign tutorial step 6 blocks the button outright; other non-zero steps block it
    // while the stage's lobby tutorial value is non-zero.
    if (IsCampaignTutorial() && (step == 6 || (step != 0 && stage && stage->m_iStageLobbyTutorial != 0))) return true;
    Sound(103);
    if (mode >= 0 && mode <= 2 && progress == 1 && step == 7 && stage && stage->m_iStageLobbyTutorial == 0) {
        stage->m_bTutorialFlag = 1;
        s.m_iLobbyTutorialStep = 8;
        stage->SetStageGameTutorialDrawMiniShop(1);
    }
    // Read before the rows are toggled, so the hint below depends on where the hero stood when the
    // button was pressed.
    const bool openInRow = IsOpenIn(s.m_vMiniShopDeck, u) || IsOpenIn(s.m_vMiniShopNewDeck, u) || IsOpenIn(s.m_vMiniShopNewDeck02, u);
    if (m.bPaused && s.m_pXGameUIScript && s.m_iLobbyTutorialStep == 0 && openInRow) {
        int& hints = s.m_pXGameUIScript->m_iDeckHintCount;
        if (hints == 0) {
            Toast(minishop::Text(3, 22) + "\n" + minishop::Text(3, 16));
            ++hints;
        }
    }
    ButtonList* rows[3] = {&s.m_vMiniShopDeck, &s.m_vMiniShopNewDeck, &s.m_vMiniShopNewDeck02};
    for (int r = 0; r < 3; ++r) {
        // Worked out afresh for each row, so it sees what the earlier rows just did. For r = 1 it
        // looks at rows 2 and 0.
        const bool elsewhere = IsOpenIn(*rows[(r + 1) % 3], u) || IsOpenIn(*rows[(r + 2) % 3], u);
        if (!ToggleRow(s, *rows[r], r, u, m.bPaused, elsewhere)) return false;
    }
    // Reached only when no row was refused; a refusal leaves the loop before both saves.
    SaveGame();
    SaveGameExt();
    return true;
}

} // namespace

// Runs the deck button first and the power-up cells after it. Every path returns true, so a
// refused deck press shows only in the cells being skipped for this step.
bool HeroPanel(Button& b, XMove& m) {
    CXGameUIScene* s = minishop::Scene();
    if (!s || Word(OFS_GUIDE_STEP) == 0 || b.m_bUnlocked == 0 || s->m_iMiniShopSelectHero != b.m_iID) return true;
    if (lobby_window::Touched(4, PVRTVec2(160, 90), PVRTVec2(170, 170))) s->m_iSelectedID = b.m_iID;
    s->m_bMiniShopHeroPick = 1;
    const XPlayerLevelIO* unit = minishop::UnitRecord(0, b.m_iID - 108);
    if (unit && unit->bOpen) {
        if (!DeckButton(b, m, *s)) return true;
        const int u = b.m_iID - 63;
        // Checked after DeckButton, so the pick flag set above is dropped in the same step in
        // which the hero leaves its last row.
        if (!IsOpenIn(s->m_vMiniShopDeck, u) && !IsOpenIn(s->m_vMiniShopNewDeck, u) && !IsOpenIn(s->m_vMiniShopNewDeck02, u))
            s->m_bMiniShopHeroPick = 0;
    }
    PowerUpCells(b, m);
    m.pSprite = b.GetSpriteID();
    return true;
}

} // namespace minishop_move
