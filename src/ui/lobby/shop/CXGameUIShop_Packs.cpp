// Granting numbered packs: heroes, devils, speeds, decks, bases, suits, discount days, currencies and
// factory items into the save records.
#include "ui/lobby/shop/CXGameUIShop.h"

#include "battle/core/CXObj.h"
#include "platform/Log.h"
#include "shell/CXEngine.h"
#include "shell/CXGames.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/GameRecords.h"
#include "state/CXGameUISingletons.h"
#include "state/SaturatingAdd.h"
#include "state/XGamePackLinks.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/shop/GamePackTables.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

// Options-extension words of the speeds and decks.
constexpr int OFS_SPEED3X = CXFileIOOptionsExt::OFS_SPEEDPACKB; // entry 33
constexpr int OFS_SPEED = CXFileIOOptionsExt::OFS_SPEEDOPTION;  // entry 34
constexpr int OFS_SPEED2X = CXFileIOOptionsExt::OFS_SPEEDPACKA; // entry 35
constexpr int OFS_DECK_SECOND = CXFileIOOptionsExt::OFS_DECK3;  // entry 53: the second new deck
constexpr int OFS_DECK_COUNT = CXFileIOOptionsExt::OFS_DECK2COUNT; // entry 57 iCount
constexpr int OFS_DECK_FIRST = CXFileIOOptionsExt::OFS_DECK2;      // entry 58: the first new deck

// Entry ids 108 to 182 become hero records 0 to 74 by subtracting 108, so id 116 is record 8.
constexpr int c_iFirstHeroEntry = 108, c_iLastHeroEntry = 182;
constexpr int c_iDevilBlock = 5, c_iDevils = 8;
// Suit ids are offset the same way: 100155 becomes index 10 in m_XEquipA[0].
constexpr int c_iFirstSuit = 100145;
constexpr int c_iFirstFactoryEntry = 259;
constexpr int c_iMineralHeroes = 62;

// The records one grant writes; absent records grant nothing.
struct XPackRecords {
    CXFileIO* io = nullptr;
    XGameIO* game = nullptr;
    CXFileIOGameExt* ext = nullptr;
    CXFileIOGameEquip* equip = nullptr;
    CXFileIOBattleShip* ships = nullptr;
    CXFileIOOptionsExt* options = nullptr;

    // Walks each save wrapper down to its record and leaves a pointer null where a link is
    // missing. Grants that need one record therefore test just that pointer, while SetBuyPlayer
    // asks for all of them through Complete().
    XPackRecords() {
        io = GetXFileIO();
        if (!io) return;
        if (io->m_pXFileIOGame && io->m_pXFileIOGame->m_pClass) game = &io->m_pXFileIOGame->m_pClass->m_XGameIO;
        if (io->m_pXFileIOGameExt) ext = io->m_pXFileIOGameExt->m_pClass;
        if (io->m_pXFileIOGameEquip) equip = io->m_pXFileIOGameEquip->m_pClass;
        if (io->m_pXFileIOBattleShip) ships = io->m_pXFileIOBattleShip->m_pClass;
        if (io->m_pXFileIOOptionsExt) options = io->m_pXFileIOOptionsExt->m_pClass;
    }
    // io needs no test of its own, because the other pointers can be set only after io was found.
    bool Complete() const { return game && ext && equip && ships && options; }
    // Hero() and Word() dereference without a test, so ext or options must be known to be present
    // before they are called.
    XPlayerLevelIO& Hero(int record) { return ext->m_XUnits[0][record]; }
    int64_t& Word(int byte) { return options->Word(byte); }
};

CXRenderBattleUI* Host() { return CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr; }

CXGameUIScene* Scene() {
    CXRenderBattleUI* host = Host();
    return host ? host->GetScene() : nullptr;
}

// Level at least L, then owned with its deck place; an owned hero keeps its place.
void GrantHero(XPackRecords& r, int record, int64_t level) {
    XPlayerLevelIO& hero = r.Hero(record);
    // The level is raised before the ownership test, so an owned hero still profits: with level 4,
    // a stored 1 becomes 4 and a stored 6 stays.
    if (hero.fUnitLV < level) hero.fUnitLV = level;
    if (hero.bOpen != 0) return;
    hero.bOpen = 1;
    XGamePackLinks::Get().SetBuyPlayerBattleSlotHeroes(record, 1);
}

// Unlike GrantHero this assigns no deck slot. With level 4 a stored 3 becomes 4, and a stored 4 or
// more is left alone.
void GrantUnit(XPlayerLevelIO& unit, int64_t level) {
    unit.bOpen = 1;
    if (unit.fUnitLV <= level - 1) unit.fUnitLV = level;
}

// Part values at bytes 40, 56, 72 and the discount word at 312 of a battleship record: at least 2.
void RaiseBattleShipParts(XPlayerLevelIO& ship) {
    for (int part : {0, 1, 2, XPlayerLevelIO::ID_PARTSMINERAL}) {
        int64_t& lv = ship.XPartsLevel[part].fLV;
        if (lv <= 1) lv = 2;
    }
}

// Counts add up over repeated grants: two grants of 20 on an empty entry leave 40. The indices are
// not checked, so the list must fit the table passed in.
void AddItems(XGameTableEntry* table, std::initializer_list<int> items, int64_t count) {
    for (int k : items) {
        table[k].iKey = 1;
        table[k].fValue = SaturatingAdd(table[k].fValue, count);
    }
}

void SetSpeed(int speed) {
    if (CXGameUIPlayType::ms_pSingleton) CXGameUIPlayType::ms_pSingleton->SetGameSpeed(speed);
}

// Only stores the next view id in the current view; nothing is rebuilt inside this call, so the
// grant that asked for it can run to its end.
void DeferLobbyRebuild() {
    if (CXViewEntry* view = CXEngine::GetCurrentView()) view->m_iSavedNextViewID = 1;
}

// The first step of the deck packs: an unowned deck opens the Hero window over a closed shop.
void OpenHeroWindowForNewDeck(CXGameUIShop& shop, bool ownedBefore) {
    CXGameUIScene* scene = Scene();
    const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    const bool tutorial = data && data->m_bButtonTutorial != 0;
    // Nothing opens for a deck already owned, during the button tutorial, without a scene, or when
    // the Hero window is already open. In those cases the shop is not reset either.
    if (ownedBefore || tutorial || !scene || scene->m_bOpenHero) return;
    shop.Reset();
    scene->m_bOpenHero = 1;
}

void ClearNewDeckView() {
    if (CXGameUIScene* scene = Scene()) scene->m_bNewDeckSecondRow = 0;
}

// Lifts zero or a negative count to 1 and leaves a higher one, so repeating a grant never lowers
// it.
void RaiseDeckCount(XPackRecords& r) {
    int64_t& count = r.Word(OFS_DECK_COUNT);
    if (count <= 0) count = 1;
}

void GrantBothDecks(CXGameUIShop& shop, XPackRecords& r) {
    // The second deck's word must be read before it is set to 1 below; read afterwards, the deck
    // would count as owned and the Hero window would not open.
    OpenHeroWindowForNewDeck(shop, r.Word(OFS_DECK_SECOND) != 0);
    ClearNewDeckView();
    RaiseDeckCount(r);
    r.Word(OFS_DECK_FIRST) = 1;
    r.Word(OFS_DECK_SECOND) = 1;
    // The deck words are set to 1, but the two speed words count up, so a second grant takes each
    // of them from 1 to 2.
    r.Word(OFS_SPEED2X) = SaturatingAdd(r.Word(OFS_SPEED2X), 1);
    r.Word(OFS_SPEED3X) = SaturatingAdd(r.Word(OFS_SPEED3X), 1);
    // These heroes become owned and get a deck slot. Their level is only lifted from below 0 to 0,
    // and that happens for owned heroes too.
    static constexpr int kOwned[] = {0, 2, 3, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 47, 48, 50, 51, 55, 59};
    for (int record : kOwned) {
        XPlayerLevelIO& hero = r.Hero(record);
        if (hero.fUnitLV < 0) hero.fUnitLV = 0;
        if (hero.bOpen != 0) continue;
        hero.bOpen = 1;
        XGamePackLinks::Get().SetBuyPlayerBattleSlotHeroes(record, 1);
    }
    // All ten records are in kOwned and so are already open here, which means GrantHero only
    // raises levels and asks for no second slot. Record 12 stored at -1 goes to 0 above and to 4
    // here, while record 16 stays at its level.
    for (int record : {12, 13, 14, 15, 17, 18, 19, 20, 21, 22})
        GrantHero(r, record, 4);
    for (int base : {3, 4, 5, 6, 13})
        GrantUnit(r.game->XUnitsB[base], 4);
    AddItems(r.game->XTableA, {0, 2, 4, 10, 11, 14, 15, 16, 17, 18}, 20);
    AddItems(r.game->XTableB, {0, 1, 2, 6, 7}, 20);
}

// The smaller counterpart of GrantBothDecks. It leaves the second deck and the 3X word untouched,
// tests the first deck's word before setting it, and lets GrantHero do both the opening and the
// levels.
void GrantFirstDeck(CXGameUIShop& shop, XPackRecords& r) {
    OpenHeroWindowForNewDeck(shop, r.Word(OFS_DECK_FIRST) != 0);
    ClearNewDeckView();
    RaiseDeckCount(r);
    r.Word(OFS_DECK_FIRST) = 1;
    r.Word(OFS_SPEED2X) = SaturatingAdd(r.Word(OFS_SPEED2X), 1);
    for (int record : {12, 13, 17, 18, 19, 20, 21, 22})
        GrantHero(r, record, 4);
    for (int base : {3, 4, 5, 6})
        GrantUnit(r.game->XUnitsB[base], 4);
    AddItems(r.game->XTableA, {0, 2, 4, 10, 11, 14}, 10);
    AddItems(r.game->XTableB, {0, 1, 2}, 10);
}

void GrantDevils(XPackRecords& r) {
    for (int n = 0; n < c_iDevils; ++n) {
        XPlayerLevelIO& devil = r.ext->m_XUnits[c_iDevilBlock][n];
        // An owned devil is skipped, so the slot call runs once per newly opened one and its
        // existing place is not disturbed.
        if (devil.bOpen != 0) continue;
        devil.bOpen = 1;
        XGamePackLinks::Get().SetBuyPlayerBattleSlotDevils(n, 1);
    }
    // Both wrappers are used without a test, which relies on SetBuyPlayer having checked
    // Complete(). Saving comes before the pop-up, so the grant is stored even when the text is
    // empty or there is no host.
    r.io->m_pXFileIOGame->OnSave();
    r.io->m_pXFileIOGameExt->OnSave();
    const std::string line = lobby_window::Text(35, 16);
    CXRenderBattleUI* host = Host();
    if (line.empty() || !host) return;
    auto* popUp = new CXGameUIPopUp();
    popUp->m_iType = CXGameUIPopUp::TYPE_OK;
    popUp->SetMessage(line, 0);
    host->OBM_SendAddObjMsg(popUp);
}

// Reads the pack's row directly: ids 116, 115, 127 and 121 become records 8, 7, 19 and 13. They
// all lie in the hero range, so no range test is made here, but an edited row must keep to it.
void GrantPack13(XPackRecords& r) {
    for (float entry : game_packs::c_fGamePackUnits[13 - game_packs::c_iFirstPack]) {
        const int id = static_cast<int>(entry);
        if (id == 0) continue;
        const int record = id - c_iFirstHeroEntry;
        GrantHero(r, record, 2);
        XPartsLevelEntry& costume = r.Hero(record).XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME];
        costume.SetValueFloat(1.0f);
        costume.fLV = 1;
    }
    r.io->m_pXFileIOGame->OnSave();
    r.io->m_pXFileIOGameExt->OnSave();
    DeferLobbyRebuild();
}

// The table row of this pack holds 224, which GrantRow would reject as no hero, so the contents
// are listed here instead.
void GrantPack25(XPackRecords& r) {
    for (int record : {17, 18, 21})
        GrantHero(r, record, 4);
    for (int base : {4, 5})
        GrantUnit(r.game->XUnitsB[base], 4);
    RaiseBattleShipParts(r.ships->m_XBattleShips[6]);
}

void GrantPack28(XPackRecords& r) {
    // Battleship entries start at 223, so ship 11 is entry 234.
    constexpr int kShip = 11, kEntry = 223 + kShip;
    XPlayerLevelIO& ship = r.ships->m_XBattleShips[kShip];
    ship.bOpen = 1;
    if (ship.fUnitLV <= 1) ship.fUnitLV = 2;
    // The new ship also becomes the chosen one. The save record keeps the ship index, while the
    // scene and the lobby selection keep the entry id, and all three have to name the same ship.
    r.ships->iBattleShip = kShip;
    CXGameUIScene* scene = Scene();
    if (scene) scene->SetMiniShopSelectID(5, kEntry);
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) data->m_XLobbySelection[5].iSelectedID = kEntry;
    // With the pause flag set the current view is left as it is; otherwise, or without a scene,
    // the next view id is stored.
    if (!scene || scene->m_bUIPause == 0) DeferLobbyRebuild();
    RaiseBattleShipParts(r.ships->m_XBattleShips[9]);
}

// Grants the heroes of a table row at level 2 or more. Pack 22 reads row 10, whose ids 111, 115,
// 113 and 114 become records 3, 7, 5 and 6. An all-zero row grants nothing.
void GrantRow(XPackRecords& r, int pack) {
    const int row = game_packs::UnitRow(pack);
    if (row < 0) return;
    for (float entry : game_packs::c_fGamePackUnits[row]) {
        const int id = static_cast<int>(entry);
        if (id == 0) continue;
        // The test guards the record index: id 224 would otherwise address record 116. A bad id is
        // logged and the rest of the row is still granted.
        if (id < c_iFirstHeroEntry || id > c_iLastHeroEntry) {
            plat::LogWarning("SetBuyPlayer, %d: entry %d is no hero", pack, id);
            continue;
        }
        GrantHero(r, id - c_iFirstHeroEntry, 2);
    }
}

// An amount truncated once, held inside the 64-bit range (not a number counts as 0).
int64_t WholeAmount(float amount) {
    // Lies just below 2^63, about 9.223e18, so the cast after the clamp is always in range;
    // converting a larger float to int64_t would be undefined.
    constexpr float kLimit = 9.2e18f;
    if (!(amount == amount)) return 0;
    return static_cast<int64_t>(std::clamp(amount, -kLimit, kLimit));
}

// True only while there is a stage and the battle world still has a player base.
bool InBattle() {
    CXRenderBattleUI* host = Host();
    CXGames* games = CXSystems::ms_pSingleton ? CXSystems::GetGames() : nullptr;
    return host && host->GetStage() && games && games->m_XBattleWorld.pPlayerBase.Get();
}

// The factory entries SetBuyFactoryItem may pick, in list order.
CXGameUIBattleMiniShop* FirstFactoryItemMissing(CXGameUIScene& scene, const XGameIO& game) {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    // The restricted mode leaves ids 259, 261, 263 and 265, which are table indices 0, 2, 4 and 6.
    const bool restricted = params && params->m_bRestrictedFactoryItems != 0;
    const std::vector<CXGameUIBattleMiniShop*> entries = scene.m_vMiniShopFactory;
    for (CXGameUIBattleMiniShop* b : entries) {
        if (!b || !b->m_bActive || !b->m_bEnable) continue;
        const int id = b->m_iID;
        if (restricted && id != 259 && id != 261 && id != 263 && id != 265) continue;
        const int k = id - c_iFirstFactoryEntry;
        // The index is checked before the table is read, and any stored amount other than 0 rules
        // the entry out.
        if (k < 0 || k >= 128 || game.XTableA[k].fValue != 0) continue;
        return b;
    }
    return nullptr;
}

} // namespace

// Gives out one pack. Packs with rules of their own have a case, and every other number goes
// through the unit table. A missing record stops the grant before anything is written, so no pack
// is granted in part.
void CXGameUIShop::SetBuyPlayer(int pack) {
    XPackRecords r;
    if (!r.Complete()) {
        plat::LogWarning("SetBuyPlayer, %d: no save records", pack);
        return;
    }
    switch (pack) {
    case 12:
        // The 2X word must be tested before the next line sets it. The first pack 12 opens 2X, and
        // a further one finds it set and opens 3X as well.
        if (r.Word(OFS_SPEED2X) != 0) r.Word(OFS_SPEED3X) = 1;
        r.Word(OFS_SPEED2X) = 1;
        r.Word(OFS_SPEED) = 1;
        SetSpeed(1);
        break;
    case 13: GrantPack13(r); break;
    case 14:
        r.Word(OFS_SPEED2X) = 1;
        r.Word(OFS_SPEED3X) = 1;
        r.Word(OFS_SPEED) = 2;
        SetSpeed(2);
        break;
    case 15: GrantDevils(r); break;
    case 25: GrantPack25(r); break;
    case 28: GrantPack28(r); break;
    case 36: GrantBothDecks(*this, r); break;
    case 37: GrantFirstDeck(*this, r); break;
    default: GrantRow(r, pack); break;
    }
    // Pack 22 has no case above, so its heroes come from the table first and these eight bases are
    // added afterwards.
    if (pack == 22)
        for (int base : {3, 4, 5, 6, 7, 9, 11, 12})
            GrantUnit(r.game->XUnitsB[base], 2);
}

// Opens the suits of a pack's row: pack 17 reads row 5, and suit 100155 becomes entry 10. Packs 40
// and 41 have a unit row but no suit row, so they return here with nothing granted.
void CXGameUIShop::SetBuySuits(int pack) {
    XPackRecords r;
    if (!r.equip) return;
    const int row = game_packs::SuitRow(pack);
    if (row < 0) return;
    for (float entry : game_packs::c_fGamePackSuits[row]) {
        const int suit = static_cast<int>(entry);
        if (suit == 0) continue;
        XEquipEntry& e = r.equip->m_XEquipA[0][suit - c_iFirstSuit];
        e.iKey = 1;
        // Suit 100158 starts at level 1 and the others at 2; a higher stored level is kept.
        const int64_t level = suit == 100158 ? 1 : 2;
        if (e.fValue < level) e.fValue = level;
    }
}

// Adds discount days to hero records 0 to 61 except the four skipped ones. Days stack: 3 days on a
// remaining 4 give 7.
void CXGameUIShop::GamePackMineral(int days, int notice) {
    XPackRecords r;
    if (!r.ext) return;
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    for (int record = 0; record < c_iMineralHeroes; ++record) {
        if (record == 17 || record == 18 || record == 21 || record == 23) continue;
        int64_t& left = r.Hero(record).XPartsLevel[XPlayerLevelIO::ID_PARTSMINERAL].fLV;
        left = SaturatingAdd(left, static_cast<int64_t>(days));
        // The live copy receives the new total, not the added days, so it matches the saved
        // counter even if the two differed before.
        if (params) params->m_XGameVSPlayer[0][record].MineralDown() = left;
    }
    if (CXGameUIScene* scene = Scene()) scene->ResetBattleCreateButtons();
    if (notice) SendPackNotice(2);
}

void CXGameUIShop::GamePackGold(float gold, float gems, float stone, int notice) {
    XPackRecords r;
    if (!r.game) return;
    CXGameUIScene* scene = Scene();
    // saved is a reference into the game record, so the last loop writes the balances themselves.
    // The order gold, gems, stone also picks the scene's counter, 0 to 2.
    const struct {
        float amount;
        int64_t& saved;
    } currencies[3] = {{gold, r.game->fGold}, {gems, r.game->fGems}, {stone, r.game->fStone}};
    // Has to run before the sums are added, because fStart takes the old balance. Without a scene
    // only the count-up is dropped; the currencies are still granted.
    for (int c = 0; c < 3; ++c) {
        if (!scene) break;
        CXGameUIScene::XMoneyCountUp& count = scene->m_XMoneyCountUp[c];
        // The count-up moves by a thirtieth of the amount, cut to a whole number: 1000 gives 33.
        // An amount of 20 would give 0 and never advance, so 1 is used instead.
        const float step = std::trunc(currencies[c].amount / 30.0f);
        count.fStart = currencies[c].saved;
        count.fStep = step > 0 ? step : 1.0f;
        count.bActive = 1;
    }
    // Whole sums: a single-precision sum would drop units above 16,777,216.
    for (const auto& c : currencies)
        c.saved = SaturatingAdd(c.saved, WholeAmount(c.amount));
    if (notice) SendPackNotice(3);
}

// Adds count to each of the fourteen listed items in the save record.
void CXGameUIShop::GamePackFactory(int count, int notice) {
    XPackRecords r;
    if (!r.game) return;
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const bool battle = InBattle();
    for (int k : {0, 2, 4, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
        AddItems(r.game->XTableA, {k}, count);
        // During a battle the item is also enabled in the live parameters, since the record alone
        // does not change those.
        if (battle && params) params->m_XFactoryItems[0][k].bEnable = 1;
    }
    if (notice) SendPackNotice(4);
}

// Shows an OK pop-up whose second line starts with k; the mineral, gold and factory grants pass 2,
// 3 and 4.
void CXGameUIShop::SendPackNotice(int k) {
    CXRenderBattleUI* host = Host();
    if (!host) return;
    auto* popUp = new CXGameUIPopUp();
    popUp->m_iType = CXGameUIPopUp::TYPE_OK;
    const std::string texts[4] = {"NOTICE", std::to_string(k) + ". " + lobby_window::Text(4, 5), "", ""};
    popUp->SetMessage(texts, 0);
    host->OBM_SendAddObjMsg(popUp);
}

// Buys nothing: it selects the first factory entry the player has none of, and writes that id to
// the scene, its mini shop and the lobby selection so they agree. It does nothing while a tutorial
// step is active.
void CXGameUIShop::SetBuyFactoryItem() {
    CXGameUIScene* scene = Scene();
    XPackRecords r;
    if (!scene || !r.game || scene->m_iTutorialStep != 0) return;
    CXGameUIBattleMiniShop* pick = FirstFactoryItemMissing(*scene, *r.game);
    if (!pick) return;
    const int id = pick->m_iID;
    scene->m_iSelectedID = id;
    scene->SetMiniShopSelectID(7, id);
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) data->m_XLobbySelection[7].iSelectedID = id;
    // The button is looked up again by id, so the first list entry with that id becomes the
    // selected one.
    for (CXGameUIBattleMiniShop* b : scene->m_vMiniShopFactory)
        if (b && b->m_iID == id) {
            scene->m_pMiniShopSelect = b;
            plat::LogDebug("2. XManager->m_pXGameUIScene->m_pMiniShopSelect->m_iNumber, %d", b->m_iNumber);
            break;
        }
}

// Grants no deck. The view flag is cleared even without save records, and only the deck count
// needs the options record.
void CXGameUIShop::SetBuyPlayerNewDeck() {
    XPackRecords r;
    ClearNewDeckView();
    if (r.options) RaiseDeckCount(r);
}

// Takes a record index, not an entry id, and rejects one outside the block.
void CXGameUIShop::SetBuyPlayerLV(int record, int level) {
    XPackRecords r;
    if (!r.ext || record < 0 || record >= CXFileIOGameExt::UNITS_PER_BLOCK) return;
    XPlayerLevelIO& hero = r.Hero(record);
    if (hero.fUnitLV < 0) hero.fUnitLV = 0;
    // Levels are stored one lower than passed in: level 5 stores 4. A higher stored level wins,
    // and level 0 gives -1, which loses to the 0 ensured above. Widening before the subtraction
    // keeps the smallest int from overflowing.
    hero.fUnitLV = std::max<int64_t>(hero.fUnitLV, static_cast<int64_t>(level) - 1);
    if (hero.bOpen != 0) return;
    hero.bOpen = 1;
    XGamePackLinks::Get().SetBuyPlayerBattleSlotHeroes(record, 1);
}

// Here record is the index itself, without the 100145 offset SetBuySuits subtracts. The level is
// again stored one lower, and a higher stored one is kept.
void CXGameUIShop::SetBuySuitsLV(int record, int level) {
    XPackRecords r;
    if (!r.equip || record < 0 || record >= CXFileIOGameEquip::ENTRIES) return;
    XEquipEntry& e = r.equip->m_XEquipA[0][record];
    e.iKey = 1;
    e.fValue = std::max<int64_t>(e.fValue, static_cast<int64_t>(level) - 1);
}

// Uses the same search as SetBuyFactoryItem, so 0 means an entry is left to pick. 1 means none is
// left, or that the scene or record is absent.
int CXGameUIShop::IsBuyFactory() const {
    CXGameUIScene* scene = Scene();
    XPackRecords r;
    if (!scene || !r.game) return 1;
    return FirstFactoryItemMissing(*scene, *r.game) ? 0 : 1;
}

namespace {

constexpr float c_fDrawGameMoneyGapX = 137;
const PVRTVec2 c_vMoneyMini(700, 30), c_vMoneyMiniSize(130, 40);

} // namespace

void CXGameUIShop::MoveGameMoneyMini() {
    // The fields follow the order DrawGameMoneyMini draws them: gems open tab 1, gold and stone
    // both open tab 2.
    static constexpr int kTabs[3] = {1, 2, 2};
    static const char* const kLogs[3] = {"1. c_fDrawGameMoneyGapX, ", "2. c_fDrawGameMoneyGapX, ",
                                         "3. c_fDrawGameMoneyGapX, "};
    for (int i = 0; i < 3; ++i) {
        // Turns a field's centre into its top left corner: centres at x 700, 837 and 974 give 635,
        // 772 and 909, with y at 10. Fields are 130 wide and 137 apart, so they do not overlap.
        const PVRTVec2 at(c_vMoneyMini.x + c_fDrawGameMoneyGapX * i - c_vMoneyMiniSize.x / 2,
                          c_vMoneyMini.y - c_vMoneyMiniSize.y / 2);
        if (!lobby_window::Touched(1, at, c_vMoneyMiniSize)) continue;
        plat::Log("%s", kLogs[i]);
        Set(kTabs[i]);
        CXMusic::OnPlayWave(100, -1, 0, -1);
        return;
    }
}

void CXGameUIShop::DrawGameMoneyMini() {
    XPackRecords r;
    if (!r.game) return;
    // Gems come first here, unlike the gold-first order of GamePackGold; this order has to match
    // kTabs above.
    const int64_t values[3] = {r.game->fGems, r.game->fGold, r.game->fStone};
    for (int i = 0; i < 3; ++i)
        lobby_window::DrawText(-1000, std::to_string(values[i]),
                               PVRTVec2(c_vMoneyMini.x + c_fDrawGameMoneyGapX * i, c_vMoneyMini.y), 30);
}
