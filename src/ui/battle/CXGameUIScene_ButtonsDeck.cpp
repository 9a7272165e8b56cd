// The player's deck buttons rebuilt from the saved decks, single units switched on or off, the versus
// master rule, and the deck-change sequence the loader, the pause menu and the buy steps run.
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "render/CXSurface.h"
#include "render/XStatePlayer.h"
#include "shell/CXGames.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayer.h"

#include <algorithm>
#include <cstring>

using Button = CXGameUIBattleCreateButton;
using namespace scene_buttons;

namespace {

// Deck tables of the extended game record: the main hero deck, new decks 1 and 2, droids, bugs, devils.
enum { ID_DECK_MAIN = 0, ID_DECK_NEW1 = 1, ID_DECK_NEW2 = 2, ID_DECK_DROIDS = 3 };
// Unit record blocks: heroes, then the droid, bug and devil variants.
constexpr int kUnitBlocks[4] = {0, 3, 4, 5};
// The valid id range of a family's deck slots, the variant-1 id and the stat row of variant 0.
struct XFamilyDeck {
    int iMax, iVariant1, iRow;
};
// For families 1 to 3 a slot id at or above iVariant1 means variant 1 and a lower one variant 0,
// and the stat row is iRow plus the variant: droid slot 10003 gives variant 1 and row 10003. The
// hero row's last two numbers go unread, because heroes map their ids through HeroIndex.
constexpr XFamilyDeck kFamilies[4] = {{106, 0, 0}, {10009, 10001, 10002}, {20009, 20001, 10201}, {30014, 30001, 10301}};

CXFileIOGameExt* GameExt() {
    // Null when the file layer or its extended record holder is absent; Slot and Unit turn that
    // into an empty slot or a null unit, so the rebuild can run without a save.
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr;
}

XBattleSlotExt EmptySlot() { return XBattleSlotExt{}; }

XBattleSlotExt Slot(int deck, int slot) {
    // Hands back a copy, so changing the result does not change the save. `slot` is range-checked
    // here but `deck` is not: callers must pass a valid table index, 0 to 5 in this file.
    const CXFileIOGameExt* ext = GameExt();
    return ext && slot >= 0 && slot < 8 ? ext->m_XBattleSlot[deck][slot] : EmptySlot();
}

XPlayerLevelIO* Unit(int family, int index) {
    // Points into the live record rather than at a copy. Family picks the block through
    // kUnitBlocks, so bugs (family 2) read block 4; a bad family or index gives null, which
    // callers test before reading.
    CXFileIOGameExt* ext = GameExt();
    if (!ext || family < 0 || family > 3 || index < 0 || index >= CXFileIOGameExt::UNITS_PER_BLOCK) return nullptr;
    return &ext->m_XUnits[kUnitBlocks[family]][index];
}

// The mechanic hero j rides: word 4 of its equipment row (0 none).
int HeroMechanic(int j) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOGameEquip* equip = io && io->m_pXFileIOGameEquip ? io->m_pXFileIOGameEquip->m_pClass : nullptr;
    if (!equip || j < 0 || j >= CXFileIOGameEquip::ENTRIES) return 0;
    // Copies 32 bytes, eight 32-bit words, out of the row, so word 4 can be read whatever element
    // type iValues is declared with.
    int32_t words[8];
    std::memcpy(words, equip->m_XEquipB[0][j].iValues, sizeof words);
    return words[4];
}

// The open flag of the first lobby slot button that shows `unitID` (the flag the deck bar's clear, the hero
// panel's join and a bought hero's placement write); false when none does.
bool LobbyEnable(const std::vector<CXGameUIBattleMiniShop*>& page, int unitID, int& enable) {
    // Without a match `enable` is left untouched. The rebuild ignores the return value and relies
    // on this: a button whose hero is on no lobby button keeps its previous flag.
    for (const CXGameUIBattleMiniShop* b : page)
        if (b && b->m_iPlayerID == unitID) {
            enable = b->m_bOpen;
            return true;
        }
    return false;
}

// Slot ids 45 to 106 map to hero indices 0 to 61, so 50 gives 5; ids below 45 all fall on hero 0.
int HeroIndex(int id) { return id < 45 ? 0 : std::min(id - 45, 61); }

} // namespace

// Walks the three deck rows, reads the saved slot behind each player unit button and refills the
// button and its battle record from the stat row and the saved unit. In battle the slot's own open
// flag decides whether a button is enabled; in the pause menu the lobby pages decide for heroes
// and a family button keeps the flag it has.
void CXGameUIScene::ResetBattleCreateButtons() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) return;
    // Picks how row 0 is read: 0 for heroes, 1 to 3 for droids, bugs and devils. The two new-deck
    // rows are read as hero decks whatever this word says.
    const int army = static_cast<int>(scene_records::OptionsExtWord(scene_records::OFS_ARMY_FAMILY));
    const bool bPause = m_bUIPause != 0;
    XGameVSPlayer* group0 = params->m_XGameVSPlayer[0];
    // Looked up once, since the same best-unit price goes into each hero button filled by this
    // call; without a row it is 0.
    const XStatePlayer* bestRow = StatRow(0, GetSelectedBestLVID(0) + 1);
    const float bestGAS = bestRow ? bestRow->fBuildMineral : 0;

    // A hero deck button filled from hero h's stat row and saved record; `record` gets the deck entry.
    auto FillHero = [&](Button& b, int h, XGameVSPlayer& record, bool bNewDeck) {
        const XPlayerLevelIO* unit = Unit(0, h);
        const XStatePlayer* row = StatRow(0, h + 1);
        b.m_iUnitFamily = 0;
        b.m_iIndex = h;
        b.m_iID = h + 1;
        b.m_XCoolTime.fRate = 1.0f;
        // Without a stat row the identity fields are already set, but cool-down, price, attack
        // power and the record keep their old values.
        if (!row) {
            LogMissingRow(0, h + 1, b);
            return;
        }
        // A nonzero iValue16 in the unit's record cuts the cool-down by a fifth: a row value of 10
        // becomes 8.
        b.m_XCoolTime.fFullHP = row->fBuildCoolDown * (unit && unit->iValue16 != 0 ? 0.8f : 1.0f);
        SaveCoolTime(b);
        b.m_fBestUnitGAS = bestGAS;
        float price = row->fBuildMineral;
        // A nonzero iValue08 takes a fifth off the price, 100 becoming 80, and just this reduced
        // price goes through the rounding; the full price is used as the row gives it.
        if (unit && unit->iValue08 != 0) {
            price *= 0.8f;
            CXGameUIStage::GetUnitMineralRoundDown(price);
        }
        b.m_fBattleGAS = price;
        const int64_t level = unit ? unit->fUnitLV : 0;
        // Types that IsPlayerTypeHero accepts weigh 50 times their mean attack power, which
        // carries into the best-attack-power records built from this field.
        b.m_fAttackPower = MeanAttackPower(row, level) * (CXGameUIStage::IsPlayerTypeHero(h + 1) ? 50.0f : 1.0f);
        const bool bOwned = unit && unit->bOpen != 0;
        // An owned hero still at level 0 is recorded as level 1, because the closing pass treats a
        // level of 0 as an absent unit; a hero that is not owned stays at 0.
        record.iLV = level < 1 && bOwned ? 1 : level;
        record.iFamily = 0;
        // New-deck records are indexed by slot, so the unit id has to be stored. Main-deck records
        // are indexed by hero, and the closing pass can derive a missing id from the index.
        if (bNewDeck) record.UnitID() = b.m_iID;
        if (!bPause && b.m_bEnable == 0) record.iLV = 0;
        b.m_fBattleGASMechanic = 0;
        const int j = std::min(b.m_iID - 1, 61);
        b.m_bDeckOpen = Unit(0, j) && Unit(0, j)->bOpen != 0 ? 1 : 0;
        if (params->m_XPlayerSuits[0][j].k[14] != 0) SetLoadSpriteSuitsZombies(0, 0, j);
        b.m_iMechanicID = HeroMechanic(j);
        group0[j].iFamily = 0;
        group0[0].iFamily = 0;
    };

    for (int row = 0; row < 3; ++row) {
        int k = 0;
        for (Button* b : m_vNewDeckButton[row]) {
            if (!b || b->m_iTypeBase != 0 || b->m_iType != Button::ID_TYPE_UNIT) continue;
            // Counts matching buttons, not vector positions, so skipped entries use up no slot.
            // From the ninth match on, the buttons share slot 7.
            const int s = std::min(k++, 7);
            if (row == 0 && army == 0) {
                group0[0].iFamily = 0;
                b->m_iUnitFamily = 0;
                const XBattleSlotExt slot = Slot(ID_DECK_MAIN, s);
                if (slot.iType < 1 || slot.iType > 106) {
                    b->m_bEnable = 0;
                } else {
                    const int h = HeroIndex(slot.iType);
                    bool bDone = false;
                    if (bPause) {
                        // In the pause menu the lobby page's open flag replaces the saved one, and
                        // a switched-off hero's record is left as it is instead of being zeroed.
                        LobbyEnable(m_vMiniShopDeck, slot.iType, b->m_bEnable);
                    } else {
                        b->m_bEnable = slot.bOpen != 0;
                        if (!b->m_bEnable) {
                            // Zeroing the level takes the hero out of the closing pass, and bDone
                            // skips the fill that would write a level again.
                            group0[h].iLV = 0;
                            bDone = true;
                        }
                    }
                    if (!bDone && b->m_bEnable) FillHero(*b, h, group0[h], false);
                }
            } else if (row == 0 && army >= 1 && army <= 3) {
                const XFamilyDeck& f = kFamilies[army];
                b->m_iUnitFamily = army;
                group0[0].iFamily = army;
                // Family tables follow one another from ID_DECK_DROIDS, so army 2 reads table 3 +
                // 2 - 1 = 4.
                const XBattleSlotExt slot = Slot(ID_DECK_DROIDS + army - 1, s);
                bool bDone = false;
                if (!bPause) {
                    b->m_bEnable = slot.bOpen != 0;
                    bDone = !b->m_bEnable;
                }
                if (!bDone) {
                    // An id outside the family's range disables the button but does not stop the
                    // fill; the variant is still worked out and its fields written, so the button
                    // holds consistent data while off.
                    if (slot.iType < 1 || slot.iType > f.iMax) b->m_bEnable = 0;
                    const int v = slot.iType >= f.iVariant1 ? 1 : 0;
                    const XStatePlayer* stat = StatRow(1, f.iRow + v);
                    const XPlayerLevelIO* unit = Unit(army, v);
                    b->m_iIndex = v;
                    // The button makes the variant's unit and charges and costs as its stat row says, as a
                    // hero button does; with no unit id, no cool-down and no price it could never produce.
                    b->m_iID = FamilyUnitID(army, v);
                    b->m_XCoolTime.fRate = 1.0f;
                    b->m_XCoolTime.fFullHP = stat ? stat->fBuildCoolDown : 0;
                    b->m_iBaseLVMax = 0;
                    b->m_iHoldTimerLimit = 0;
                    SaveCoolTime(*b);
                    b->m_fBattleGAS = b->m_fBestUnitGAS = 0;
                    const int64_t level = unit ? unit->fUnitLV : 0;
                    // SetEquipSuits receives these eight values and may change them. Slot 1
                    // carries the attack power, cut to a whole number, and slot 7 the price; both
                    // are read back below, so the button must be filled after the call.
                    float w[8] = {0, static_cast<float>(static_cast<int64_t>(MeanAttackPower(stat, level))), 0, 0, 0, 0, 0,
                                  stat ? stat->fBuildMineral : 0};
                    params->SetEquipSuits(army, v, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
                    b->m_fBattleGAS = w[7];
                    b->m_fAttackPower = static_cast<float>(static_cast<int64_t>(w[1]));
                    if (!stat) LogMissingRow(1, f.iRow + v, *b);
                    const bool bOwned = unit && unit->bOpen != 0;
                    group0[v].iLV = level < 1 && bOwned ? 1 : level;
                    group0[v].iFamily = army;
                    // In battle a disabled family button also clears its variant's level, as a
                    // closed hero slot does, and the closing pass then passes over it.
                    if (!bPause && b->m_bEnable == 0) group0[v].iLV = 0;
                    b->m_fBattleGASMechanic = 0;
                    b->m_bDeckOpen = bOwned ? 1 : 0;
                }
            } else if (row > 0) {
                const int deck = row == 1 ? ID_DECK_NEW1 : ID_DECK_NEW2;
                const XBattleSlotExt slot = Slot(deck, s);
                // The record is picked by deck and slot, not by hero, which is why FillHero is
                // told to store the unit id.
                XGameVSPlayer& record = (row == 1 ? params->m_XGameNewDeck : params->m_XGameNewDeck02)[0][s];
                if (slot.iType < 1 || slot.iType >= 30015) {
                    b->m_bEnable = 0;
                } else if (slot.iType <= 106) {
                    bool bDone = false;
                    if (bPause) {
                        LobbyEnable(row == 1 ? m_vMiniShopNewDeck : m_vMiniShopNewDeck02, slot.iType, b->m_bEnable);
                    } else {
                        b->m_bEnable = slot.bOpen != 0;
                        if (!b->m_bEnable) {
                            record.iLV = 0;
                            bDone = true;
                        }
                    }
                    if (!bDone && b->m_bEnable) FillHero(*b, HeroIndex(slot.iType), record, true);
                }
            }
            // Drops the cached state and sprite of each unit button visited, enabled or not, since
            // the slot may now stand for another unit.
            b->m_pXState = nullptr;
            b->m_pSprite = nullptr;
            if (b->m_iTick == 0) b->m_iTick = 1;
        }
    }
    // Closing pass: the family defaults of the unit ids and the third part counts.
    for (int x = 0; x < 62; ++x) {
        XGameVSPlayer& r = group0[x];
        if (r.iLV == 0) continue;
        static constexpr int kBases[4] = {1, 750, 760, 770};
        // Fills an id that is still 0 and keeps one already set. The base depends on the family:
        // hero record 4 gets 1 + 4 = 5, droid variant 1 gets 750 + 1 = 751.
        if (r.UnitID() == 0 && r.iFamily >= 0 && r.iFamily <= 3) r.UnitID() = kBases[r.iFamily] + x;
        if (const XPlayerLevelIO* unit = Unit(0, x); unit && unit->iValue24 != 0) r.ThirdParts() = unit->iValue24;
    }
    // Kept last, after the loops have written the buttons' prices.
    GetBattlePlayerMineralMin();
}

void CXGameUIScene::ResetBattleCreateButtons(int family, int id, int enable, int rebuild) {
    // The rebuild has to come first: it rewrites the enable flags from the decks and would undo
    // the one set below.
    if (rebuild) ResetBattleCreateButtons();
    if (family < 0 || family > 3) return;
    for (int row = 0; row < 3; ++row) {
        for (Button* b : m_vNewDeckButton[row]) {
            // `id` is compared with m_iID, the stat id (hero index + 1), not with the lobby id
            // that starts at 45. Buttons whose unit is not open are passed over, and a hero
            // standing in several rows is switched in all of them.
            if (!b || b->m_iTypeBase != 0 || b->m_iType != Button::ID_TYPE_UNIT || b->m_iID != id || !b->m_bDeckOpen)
                continue;
            b->m_bEnable = enable;
            // Bugs act on the first match only in the new-deck rows, and stop there.
            if (family == 2 && row > 0) return;
        }
    }
}

void CXGameUIScene::SetBattlePVPMasterMode() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) return;
    const int mode = params->m_iGameMode;
    const int t = params->m_iBattleSelectedStage;
    // The rule applies in mode 2 and in mode 1 on stages 8 to 10, each with its own test of who
    // may stay. ResetNewDeckBattleCreateButtons repeats the same condition, so change both
    // together.
    if (mode == 2 || (mode == 1 && t >= 8 && t <= 10)) {
        for (int n = 1; n <= 62; ++n) {
            const bool bKeep = mode == 2 ? CXGameUIStage::IsPlayerTypeHeroMaster(n) != 0
                                         : CXGameUIStage::IsPlayerTypeMasterSlayer(n, 0) != 0;
            if (bKeep) continue;
            // The last argument is 0 because a rebuild here would switch back on the heroes that
            // earlier turns of this loop took out.
            ResetBattleCreateButtons(0, n, 0, 0);
            for (auto* page : {&m_vMiniShopDeck, &m_vMiniShopNewDeck, &m_vMiniShopNewDeck02})
                for (CXGameUIBattleMiniShop* b : *page)
                    if (b && b->m_iPlayerID - 45 == n - 1) {
                        b->m_bOpen = 0; // so a paused rebuild keeps the hero out
                        break;
                    }
        }
    } else if (mode == 0 && m_pXGameUIStage && m_pXGameUIStage->m_XStageQuest.iType == 6) {
        // The option is stored before it is cleared; in the other order the player's setting would
        // be lost.
        m_bAutoPlayQuest = GetAutoPlayOption() != 0 ? 1 : 0;
        SetAutoPlayOption(0);
    }
}

void CXGameUIScene::SetDeckChanged() {
    // The order matters. The rebuild sets the enable flags, the next call removes heroes the
    // master rule bars, the loop counts what is left and shows or hides the new rows, and the
    // layout then needs both the draw flags and the counts.
    ResetBattleCreateButtons();
    ResetNewDeckBattleCreateButtons();
    for (int row = 0; row < 3; ++row)
        SetNewDeckBattleCreateButtons(row);
    SetNewDeckBattlePosition();
}

void CXGameUIScene::SetBattlePlayerDeck() {
    if (m_pPVPHeroLV)
        for (int deck : {ID_DECK_MAIN, ID_DECK_NEW1, ID_DECK_NEW2})
            for (int s = 0; s < 8; ++s) {
                const XBattleSlotExt slot = Slot(deck, s);
                // Takes open slots holding hero ids 45 to 106. Lower ids, which HeroIndex would
                // send to hero 0, are left out so they cannot overwrite that hero's level.
                if (slot.bOpen == 0 || slot.iType < 45 || slot.iType > 106) continue;
                const XPlayerLevelIO* unit = Unit(0, slot.iType - 45);
                // Stored one above the saved level, so a level of 0, or a missing unit record,
                // gives 1.
                m_pPVPHeroLV[slot.iType - 45] = static_cast<float>(unit ? unit->fUnitLV : 0) + 1;
            }
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (m_pPVPBaseLV && io && io->m_pXFileIOGame && io->m_pXFileIOGame->m_pClass) {
        const XGameIO& game = io->m_pXFileIOGame->m_pClass->m_XGameIO;
        // A saved level of 0 is not copied, so m_pPVPBaseLV keeps the value it had for that entry.
        for (int k = 0; k < 14; ++k)
            if (game.XUnitsB[k].fUnitLV != 0) m_pPVPBaseLV[k] = static_cast<float>(game.XUnitsB[k].fUnitLV);
    }
}

namespace {

// The saved item record of a factory (259..280) or defence (296..304) item.
XGameTableEntry* SavedItem(int id, bool bDefense) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    XGameIO* game = io && io->m_pXFileIOGame ? &io->m_pXFileIOGame->m_pClass->m_XGameIO : nullptr;
    const int first = bDefense ? 296 : 259;
    // Both tables are indexed from their first item id: factory item 270 is XTableA[11] and
    // defence item 298 is XTableB[2]. The limit of 128 bounds the index.
    if (!game || id < first || id - first >= 128) return nullptr;
    return bDefense ? &game->XTableB[id - first] : &game->XTableA[id - first];
}

// One lobby item button from its saved record; side 0's battle table entry outside the pause menu.
void SetItemLV(CXGameUIBattleMiniShop& b, bool bDefense, bool bPause, int64_t hold) {
    XGameTableEntry* saved = SavedItem(b.m_iID, bDefense);
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!saved || !params) return;
    // These two take their count from iKey and stop here, before the lock test, so they get
    // neither a level nor a battle table entry.
    if (!bDefense && (b.m_iID == 267 || b.m_iID == 268)) {
        b.m_iItemCount = saved->iKey;
        return;
    }
    if (!b.m_bUnlocked) return; // a locked item button takes no part
    if (saved->fValue < 0) {
        // A negative count is repaired at once, in both records.
        saved->fValue = 0;
        saved->iKey = 0;
        // Needs no null test of its own: SavedItem returned an entry, which proves that both the
        // file layer and m_pXFileIOGame exist.
        CXFileIO* io = CXSystemBasic::GetFileIO();
        io->m_pXFileIOGame->OnSave();
        if (io->m_pXFileIOGameExt) io->m_pXFileIOGameExt->OnSave();
    }
    // A defence button shows its count from its own word.
    (bDefense ? b.m_iDefenseCount : b.m_iItemCount) = saved->fValue;
    b.m_iItemLevel = saved->iExtra;
    // While paused the button is refreshed but the battle table keeps its counts and levels.
    if (bPause) return;
    XGameBattleItem& entry = (bDefense ? params->m_XDefenseItems : params->m_XFactoryItems)[0][b.m_iID - (bDefense ? 296 : 259)];
    // A nonzero hold word empties the item for the battle alone: with 5 saved, the button still
    // shows 5 while the battle entry gets 0.
    SetBattleItemCount(entry, hold != 0 ? 0 : saved->fValue);
    SetBattleItemLevel(entry, saved->iExtra);
}

} // namespace

void CXGameUIScene::OnSetFactoryLV() {
    const int64_t hold = scene_records::OptionsExtWord(scene_records::OFS_FACTORY_HOLD);
    for (CXGameUIBattleMiniShop* b : m_vMiniShopFactory)
        if (b && b->m_iID >= 259 && b->m_iID <= 280) SetItemLV(*b, false, m_bUIPause != 0, hold);
}

void CXGameUIScene::OnSetDefenseLV() {
    const int64_t hold = scene_records::OptionsExtWord(scene_records::OFS_DEFENSE_HOLD);
    for (CXGameUIBattleMiniShop* b : m_vMiniShopDefense) {
        if (!b) continue;
        const int id = b->m_iID;
        // Ids 299 to 301 lie inside the defence range but are not refreshed here.
        if (id == 296 || id == 297 || id == 298 || id == 302 || id == 303 || id == 304) SetItemLV(*b, true, m_bUIPause != 0, hold);
    }
}

int CXGameUIScene::SetBattleHeroLVMax(float& v, int hero, int add, int) {
    // The per-hero cap table of the versus lobby: all zero until that lobby fills it.
    static float s_fCaps[62] = {};
    // With a table entry of 0 and `add` 0 the cap is 49: a level of 60 is cut to 49 and the result
    // is 1, while 49 or 0 passes unchanged with result 0.
    const float cap = s_fCaps[std::clamp(hero, 0, 61)] + 49 + static_cast<float>(add);
    if (v == 0 || v <= cap) return 0;
    v = cap;
    return 1;
}

void CXGameUIScene::SetTimeOverGameLevel(float& v, int limit) {
    if (!m_bBattleStarted) return;
    // Overtime starts at tick 108000 + 10 * limit, so a limit of 60 gives 108600. The 10LL keeps
    // the product in 64 bits.
    const int64_t t = static_cast<int64_t>(m_iGameStartTick) - (10LL * limit + 108000);
    // Grows by 0.001 a tick up to a factor of 20: 100 ticks over gives 1.1, and from 19000 on it
    // stays at 20. `v` is multiplied in place, so callers must pass an unscaled value or the
    // factor compounds.
    if (t >= 0) v *= 1.0f + std::min(0.001f * static_cast<float>(t), 19.0f);
}

void CXGameUIScene::CreateBattleCombat() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params || m_iGameStartTick < 5) return;
    const CXGameUIStage* stage = m_pXGameUIStage;
    XBattleWorld* w = m_pXBattleWorld ? m_pXBattleWorld : (CXSystems::GetGames() ? &CXSystems::GetGames()->m_XBattleWorld : nullptr);
    for (int camp = 0; camp < 2; ++camp) {
        // The side's level speeds up charging: level 0 gives 1, level 3 gives 7 times fStep per
        // call.
        const float k = 1 + 2 * static_cast<float>(stage ? stage->m_XSideStat[camp][6].fLV : 0);
        CXObjLink* slot = w ? w->GetBaseSlot(camp) : nullptr;
        const auto* base = slot ? slot->As<CXPlayer>() : nullptr;
        for (CXGameUIParams::XCombatSpawner& e : params->m_XCombatTable[camp]) {
            const float next = e.fGauge + e.fStep * k;
            if (next < e.fMax) {
                e.fGauge = next;
                continue;
            }
            // A full gauge is held at its maximum while the base is missing or dead or no units
            // are left, so a spawn follows at once when the conditions are met.
            e.fGauge = e.fMax;
            if (!base || base->m_fHP <= 0 || e.iLeft <= 0) continue;
            CXObj* unit = camp == 0 ? CXCreateObj::Set(e.iType) : CXCreateObj::SetGroup(e.iType, 9);
            if (!unit) continue;
            unit->m_vTransform = base->m_vTransform;
            // Counted down after the unit exists; a failed creation costs nothing and is tried
            // again on the next call.
            --e.iLeft;
            e.fGauge = 0; // the next unit of the entry charges from empty
        }
    }
}

void CXGameUIScene::SetUnitsEnableLV01(int level, float& v) {
    static constexpr float kChances[7] = {1, 2, 3, 4, 5, 6, 9};
    // The chance out of 100 rises with the level, from 1 at level 1 to 9 at level 7; a hit clears
    // `v`. Other levels leave it alone.
    if (level >= 1 && level <= 7 && CXSurface::IsRandom(100, kChances[level - 1])) v = 0;
}

void CXGameUIScene::SetUnitsEnableLV02(int level, float& v) {
    static constexpr float kChances[8] = {8, 7, 6, 5, 4, 3, 2, 1};
    // Here the chance falls as the level rises, from 8 at level 0 to 1 at level 7, and level 0
    // takes part, so the table is indexed without the - 1.
    if (level >= 0 && level <= 7 && CXSurface::IsRandom(100, kChances[level])) v = 0;
}
