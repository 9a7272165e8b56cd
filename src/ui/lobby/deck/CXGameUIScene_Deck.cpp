// The battle deck model: a bought or granted unit placed into the first free slot, the unit-family
// unlock tests and the small deck queries. The placement saves nothing: its callers save.
#include "ui/battle/CXGameUIScene.h"

#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include <vector>

using Button = CXGameUIBattleMiniShop;
using ButtonList = std::vector<CXGameUIBattleMiniShop*>;

namespace {

// Null when the file object, its extension or the class behind it is absent; the callers then go
// on without saved records.
CXFileIOGameExt* GameExt() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr;
}

// One row walked by the placement: its list, the ids it takes, its saved group, the battle record of an
// entry and where the walk stops.
struct XDeckRowWalk {
    ButtonList* list;
    // Both ends are included, and id - firstID is the slot index within the saved group.
    int firstID, lastID;
    int group;
    int recordBase; // battle record = id - recordBase
    int stopPage;   // the walk stops at an entry on this page (or, for -1, on any page but the front) ...
    bool stop;      // ... when this holds
};

// Null entries are not counted but still add to the list's size, so a row holding one compares as
// having room.
int Count(const ButtonList& l) {
    int n = 0;
    for (const Button* b : l)
        if (b && b->m_bOpen) ++n;
    return n;
}

// The placement over one row: the unit opens its own slot or takes the first closed one, and a second slot of it is
// cleared; true when the unit was placed.
bool Walk(const XDeckRowWalk& w, int unit, int allowed, bool paused, CXGameUIParams* params) {
    CXFileIOGameExt* ext = GameExt();
    bool placed = false;
    for (Button* b : *w.list) {
        if (!b) continue;
        const bool atStop = w.stopPage < 0 ? b->m_iNewDeck != 0 : b->m_iNewDeck == w.stopPage;
        if (atStop && w.stop) break;
        // Open entries are neither changed nor compared with the unit, so a unit that already
        // holds an open slot would be placed a second time.
        if (b->m_iID < w.firstID || b->m_iID > w.lastID || b->m_bOpen) continue;
        const int s = b->m_iID - w.firstID;
        // Without saved data each entry gets a fresh blank record: it reads as closed, and
        // whatever is written to it is lost.
        XBattleSlotExt empty{};
        XBattleSlotExt& r = ext ? ext->m_XBattleSlot[w.group][s] : empty;
        const int record = b->m_iID - w.recordBase; // 0..23 over the three rows of eight
        // Id 40010 with base 39992 gives record 18, which is row 2, slot 2. The battle copy is
        // written only while paused, and its iValue is carried over.
        XBattleSlotExt* battle = params && paused && record >= 0 && record < 24 ? &params->m_XBattleDeckSlot[record / 8][record % 8] : nullptr;
        if (b->m_iPlayerID == unit) {
            if (placed) {
                // An earlier closed slot can take the unit before its own entry is reached. That
                // later entry is emptied here, saved record included, so the walk does not leave
                // the unit in two slots.
                b->m_iPlayerID = -1;
                b->m_bOpen = 0;
                r.bOpen = 0;
            } else if (r.bOpen == 0) {
                // The saved record opens even when allowed is 0; only the button stays closed,
                // which keeps the slot reserved for the unit.
                r.bOpen = 1;
                b->m_bOpen = allowed;
                if (battle) *battle = XBattleSlotExt{allowed, unit, battle->iValue};
                placed = true;
            }
        } else if (!placed && r.bOpen == 0) {
            // Both the button and the saved record must be closed. A closed button over an open
            // record is a reserved slot and is not overwritten.
            b->m_iPlayerID = unit;
            r.bOpen = 1;
            r.iType = unit;
            b->m_bOpen = allowed;
            if (battle) *battle = XBattleSlotExt{allowed, unit, battle->iValue};
            placed = true;
        }
    }
    return placed;
}

// The first entry showing the unit but inactive forgets it.
void DropStale(ButtonList& l, int unit) {
    // Only the button forgets the unit; the saved record stays as it is.
    for (Button* b : l)
        if (b && b->m_iPlayerID == unit && b->m_bOpen == 0) {
            b->m_iPlayerID = -1;
            return;
        }
}

void CreatePlayer(int number) {
    if (CXGameUIPlayType* pt = CXGameUIPlayType::ms_pSingleton) pt->CreateBattlePlayer(0, number, 0);
}

// The record blocks and deck tables of the droid, bug and devil families.
struct XFamily {
    // firstUnit + n is the deck id and player + n the number given to CreatePlayer: bug 3 is unit
    // 20003 and number 763.
    int firstUnit, block, group, player, kind;
    ButtonList CXGameUIScene::*list;
};
// The placement methods index this table by position, so the rows must stay in this order.
const XFamily c_XFamilies[3] = {
    {10000, 3, 3, 750, 1, &CXGameUIScene::m_vMiniShopDeckDroids},
    {20000, 4, 4, 760, 2, &CXGameUIScene::m_vMiniShopDeckBugs},
    {30000, 5, 5, 770, 3, &CXGameUIScene::m_vMiniShopDeckDevils},
};

void PlaceFamily(CXGameUIScene& s, const XFamily& f, int n, int enabled) {
    const int unit = f.firstUnit + n;
    const bool paused = s.m_bUIPause != 0;
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    ButtonList& own = s.*f.list;
    int c1 = 0;
    // Counts open entries in the leading run of page 0 only; a null entry or another page ends the
    // count.
    for (const Button* b : s.m_vMiniShopNewDeck) {
        if (!b || b->m_iNewDeck != 0) break;
        if (b->m_bOpen) ++c1;
    }
    const bool room1 = static_cast<int>(s.m_vMiniShopNewDeck.size()) > c1;
    if (!s.m_vMiniShopNewDeck.empty() && s.m_vMiniShopNewDeck.front() && s.m_vMiniShopNewDeck.front()->m_iNewDeck == 0) {
        for (Button* b : own) {
            if (!b || b->m_iNewDeck == 0) break;
            if (b->m_iPlayerID == unit && b->m_bOpen == 0) {
                b->m_iPlayerID = -1;
                break;
            }
        }
    }
    // The own row passes no params, so it writes no battle record. With room in the new deck it
    // ends at the first entry off page 0, otherwise it covers the whole list.
    bool placed = Walk({&own, f.firstUnit, f.firstUnit + 7, f.group, f.firstUnit, -1, room1}, unit, 1, paused, nullptr);
    if (!placed && room1)
        Walk({&s.m_vMiniShopNewDeck, 40000, 40007, 1, 39992, -1, true}, unit, 1, paused, params);
    // This refresh runs whether or not a slot was found.
    if (paused) {
        CreatePlayer(f.player + n);
        s.ResetBattleCreateButtons(f.kind, f.player + n, enabled, 1);
        s.ResetBestAttackPower();
    }
}

XPlayerLevelIO* Unit(int block, int index) {
    CXFileIOGameExt* ext = GameExt();
    return ext ? &ext->m_XUnits[block][index] : nullptr;
}

// One open unit among the block's first two is enough. Otherwise progress must be strictly above
// the limit: with 198, progress 198 stays locked and 199 unlocks.
int IsUnlocked(int block, int64_t above) {
    for (int i = 0; i < 2; ++i)
        if (const XPlayerLevelIO* u = Unit(block, i); u && u->bOpen) return 1;
    return scene_records::GetCampaignProgress() > above ? 1 : 0;
}

} // namespace

int CXGameUIScene::SetBuyPlayerBattleSlotHeroes(int n, int enabled) {
    // n counts from 0: hero 0 is unit 45 in the deck but number 1 for the stage tests and
    // CreatePlayer.
    const int unit = 45 + n;
    const bool paused = m_bUIPause != 0;
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    // This drops to 0 only while paused, in mode 1 on stages 8 to 10 or in mode 2, when the stage
    // test rejects the hero.
    int allowed = 1;
    if (params && params->m_iGameMode == 1 && params->m_iBattleSelectedStage >= 8 && params->m_iBattleSelectedStage <= 10)
        allowed = CXGameUIStage::IsPlayerTypeMasterSlayer(n + 1, 0) || !paused ? 1 : 0;
    else if (params && params->m_iGameMode == 2)
        allowed = CXGameUIStage::IsPlayerTypeMaster(n + 1) || !paused ? 1 : 0;
    const bool room1 = static_cast<int>(m_vMiniShopNewDeck.size()) > Count(m_vMiniShopNewDeck);
    const bool room2 = static_cast<int>(m_vMiniShopNewDeck02.size()) > Count(m_vMiniShopNewDeck02);
    DropStale(m_vMiniShopNewDeck, unit);
    DropStale(m_vMiniShopNewDeck02, unit);
    // Each row is tried only if the earlier ones took nothing. The first ends at an entry off page
    // 0 while either new deck has room, the second at page 2 while the third row has room. The
    // third has stop false, so its 99 plays no part.
    bool placed = Walk({&m_vMiniShopDeck, 45, 52, 0, 45, -1, room1 || room2}, unit, allowed, paused, params);
    if (!placed && room1) placed = Walk({&m_vMiniShopNewDeck, 40000, 40007, 1, 39992, 2, room2}, unit, allowed, paused, params);
    if (!placed && room2) placed = Walk({&m_vMiniShopNewDeck02, 40008, 40015, 2, 39992, 99, false}, unit, allowed, paused, params);
    // A hero that is not allowed reports 0 even if a slot was reserved for it, and the battle
    // buttons are left alone.
    if (allowed == 0) return 0;
    if (paused) {
        CreatePlayer(n + 1);
        ResetBattleCreateButtons(0, n + 1, enabled, 1);
        ResetBestAttackPower();
        ResetNewDeckBattleCreateButtons();
        for (int row = 0; row < 3; ++row) SetNewDeckBattleCreateButtons(row);
        SetNewDeckBattlePosition();
    }
    return placed ? 1 : 0;
}

void CXGameUIScene::SetBuyPlayerBattleSlotDroids(int n, int enabled) { PlaceFamily(*this, c_XFamilies[0], n, enabled); }
void CXGameUIScene::SetBuyPlayerBattleSlotBugs(int n, int enabled) { PlaceFamily(*this, c_XFamilies[1], n, enabled); }
void CXGameUIScene::SetBuyPlayerBattleSlotDevils(int n, int enabled) { PlaceFamily(*this, c_XFamilies[2], n, enabled); }

int CXGameUIScene::IsPlayerDroidsUnlock() const { return IsUnlocked(3, 198); }
int CXGameUIScene::IsPlayerBugsUnlock() const { return IsUnlocked(4, 198); }
int CXGameUIScene::IsPlayerDevilzUnlock() const { return IsUnlocked(5, 298); }

// Tabs 1 to 3 give groups 3 to 5, as in c_XFamilies; other values fall back to 0, the first hero
// row.
int CXGameUIScene::GetBattleSlotFileIOGroup() {
    const int64_t tab = scene_records::OptionsExtWord(scene_records::OFS_ARMY_FAMILY);
    return tab >= 1 && tab <= 3 ? static_cast<int>(tab) + 2 : 0;
}

// Slots count from 0 and button ids from 1, so slot 4 is id 5. The lower bound keeps slot -1 from
// matching id 0.
void CXGameUIScene::SetBattleSlotEnable(int slot, int value) {
    for (CXGameUIBattleCreateButton* b : m_vBattleCreateButton)
        if (b && b->m_iID >= 1 && b->m_iID == slot + 1) {
            b->m_bEnable = value;
            return;
        }
}
