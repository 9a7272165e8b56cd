// Whether the deck on show can start a battle, and the pause menu's way back into the running one.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "platform/Log.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopMove.h"

#include <vector>

using Button = CXGameUIBattleMiniShop;
using ButtonList = std::vector<CXGameUIBattleMiniShop*>;

namespace {

// Per tab: the unit record block, how many records are looked at, the deck table, the first unit id.
struct XTabDeck {
    int block, records, table, firstUnit;
};
// Indexed by the unit tab, 0 to 3. Record j of a block belongs to unit id firstUnit + j, so on tab
// 0 the 62 records stand for ids 45 to 106.
constexpr XTabDeck c_XTabDecks[4] = {{0, 62, 0, 45}, {3, 2, 3, 10000}, {4, 2, 4, 20000}, {5, 2, 5, 30000}};

// Counts open slots whose unit record is open too. Records form the outer loop, so a slot pointing
// past the last record looked at is never counted, while two slots holding the same unit count
// twice.
int CountUsable(const CXFileIOGameExt& ext, const XTabDeck& t) {
    int n = 0;
    for (int j = 0; j < t.records; ++j) {
        if (ext.m_XUnits[t.block][j].bOpen == 0) continue;
        for (int k = 0; k < 8; ++k) {
            const XBattleSlotExt& s = ext.m_XBattleSlot[t.table][k];
            // A slot with a unit id names its record through that id; a slot without one falls
            // back to the record with its own number. On tab 0, slot 2 holding id 50 means record
            // 5, and slot 2 holding 0 means record 2.
            const int index = s.iType > 0 ? s.iType - t.firstUnit : k;
            if (index == j && s.bOpen) ++n;
        }
    }
    return n;
}

// Unlike CountUsable there is no fallback to the slot number and no look at the unit records: the
// slot must hold an id and be open.
int CountNewDeck(const CXFileIOGameExt& ext, int table) {
    int n = 0;
    for (int k = 0; k < 8; ++k)
        if (ext.m_XBattleSlot[table][k].iType >= 1 && ext.m_XBattleSlot[table][k].bOpen) ++n;
    return n;
}

// Closed entries of a new-deck row are flagged while the row is in front.
void FlagFront(ButtonList row) {
    for (Button* b : row) {
        if (!b) continue;
        // The first entry with a nonzero m_iNewDeck ends the walk, so the entries after it keep
        // their flag as it was.
        if (b->m_iNewDeck != 0) break;
        if (b->m_bOpen == 0) b->m_iAlertEmpty = 1;
    }
}

} // namespace

namespace minishop_move {

// Returns the number of usable slots, or -1 when the question does not apply: an unknown tab, a
// held battle, progress 0 or no extended save. Callers must keep -1 apart from 0, since only 0
// means an empty deck.
int DeckCount(int tab) {
    if (tab < 0 || tab > 3) return -1;
    const CXGameUISingletons* singletons = minishop::Singletons();
    if ((singletons && singletons->m_bBattleHold) || minishop::Progress() == 0) return -1;
    const CXFileIOGameExt* ext = minishop::GameExt();
    if (!ext) return -1;
    int n = CountUsable(*ext, c_XTabDecks[tab]);
    // The new-deck tables are consulted only when the tab's own deck gives nothing. Table 1 serves
    // every tab, table 2 only tab 0.
    if (n == 0) {
        n = CountNewDeck(*ext, 1);
        if (tab == 0) n += CountNewDeck(*ext, 2);
    }
    return n;
}

// Marks the closed slots the player could fill, following the same decks as DeckCount: the tab's
// own eight ids (45 to 52 on tab 0), then the new-deck rows, the second one only on tab 0.
void FlagEmptySlots(int tab) {
    CXGameUIScene* scene = minishop::Scene();
    if (!scene || tab < 0 || tab > 3) return;
    static constexpr int kFirstIDs[4] = {45, 10000, 20000, 30000};
    const ButtonList* decks[4] = {&scene->m_vMiniShopDeck, &scene->m_vMiniShopDeckDroids, &scene->m_vMiniShopDeckBugs,
                                  &scene->m_vMiniShopDeckDevils};
    for (Button* b : *decks[tab])
        if (b && b->m_iID >= kFirstIDs[tab] && b->m_iID < kFirstIDs[tab] + 8 && b->m_iNewDeck == 0 && b->m_bOpen == 0)
            b->m_iAlertEmpty = 1;
    FlagFront(scene->m_vMiniShopNewDeck);
    if (tab == 0) FlagFront(scene->m_vMiniShopNewDeck02);
}

} // namespace minishop_move

int CXGameUIBattleMiniShop::IsBattleStartReady() {
    CXGameUIScene* scene = minishop::Scene();
    const int tab = scene ? scene->m_iMiniShopUnitTab : 0;
    const int n = minishop_move::DeckCount(tab);
    if (tab == 0 && n >= 0) plat::LogDebug("iEnableBattle, %d", n);
    // The -1 of DeckCount passes as ready as well; only a count of exactly 0 stops the start.
    if (n != 0) return 1;
    minishop_move::Toast(minishop::Text(23, 9 + tab));
    if (!scene) return 0;
    minishop_move::FlagEmptySlots(tab);
    scene->m_bModeLobbyStart = 0;
    // A tick that is already running is left alone, so repeated presses do not restart the alert.
    if (scene->m_iMiniShopAlertTick == 0) scene->m_iMiniShopAlertTick = 1;
    return 0;
}
