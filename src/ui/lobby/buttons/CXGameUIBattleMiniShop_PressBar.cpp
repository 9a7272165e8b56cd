// Presses of the menu buttons 369-385: the defence level-up, the shop panel's buttons, equipping suits and
// mechanics, choosing the battleship part, the stage-select arrows and the new-version notice.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "platform/Log.h"
#include "render/CXSystemFilesText.h"
#include "render/XStatePlayer.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXGameUIParams.h"
#include "state/XPlayerLevelIO.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/EquipSlotTables.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopBuy.h"
#include "ui/lobby/buttons/MiniShopMove.h"
#include "ui/lobby/buttons/MiniShopPanel.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <algorithm>

using Button = CXGameUIBattleMiniShop;
using namespace minishop_move;
using minishop_buy::EquipWord;

namespace {

using namespace equip_slots;

// A unit that can wear equipment: its record, its row of eight slots, its slot count and level need.
struct XWearer {
    // 0 means that the id belongs to no wearer, and callers test this before they use the other
    // fields.
    int id = 0;
    XPlayerLevelIO* record = nullptr;
    // Points into the equipment data itself, so a write through it changes the unit's row at once
    // and SaveEquip has to follow; null when there is no equipment data.
    int32_t* slots = nullptr;
    int slotCount = 0;
    int levelNeed = 0;
};

XWearer Wearer(int id) {
    struct XFamily {
        int first, count, block;
    };
    // Each row holds the first id, the number of units and the block passed to UnitRecord. The
    // row's own index selects the family in m_XEquipB, so the order matters: id 395 is family 1,
    // unit 2, block 3.
    static constexpr XFamily kFamilies[4] = {{108, 75, 0}, {393, 12, 3}, {406, 12, 4}, {419, 21, 5}};
    XWearer w;
    CXFileIOGameEquip* equip = minishop::Equip();
    for (int f = 0; f < 4; ++f) {
        const int n = id - kFamilies[f].first;
        if (n < 0 || n >= kFamilies[f].count) continue;
        w.id = id;
        w.record = minishop::UnitRecord(kFamilies[f].block, n);
        if (equip) w.slots = reinterpret_cast<int32_t*>(&equip->m_XEquipB[f][n]);
        // Heroes take their slot count from a table by unit; the other three families have two
        // slots each.
        w.slotCount = f == 0 ? HeroTable(c_iHeroSuitSlots, n) : 2;
        w.levelNeed = f == 0 ? HeroTable(c_iHeroSuitLevel, n) : f == 3 ? c_iDevilsSuitLevel[n] : c_iUnitsSuitLevel[n];
        return w;
    }
    return w;
}

// A recorded slot comes from the save: one outside the row clears nothing.
void ClearSlot(const XWearer& w, int slot) {
    if (w.slots && slot >= 0 && slot < 8) w.slots[slot] = 0;
}

void SaveEquip() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (io && io->m_pXFileIOGameEquip) io->m_pXFileIOGameEquip->OnSave();
}

void Notice(const std::string& text) { Toast(text); }

void PauseNotice() {
    Notice(minishop::Text(3, 1));
    // The stage flag is raised along with the toast, which sets this apart from a plain Notice.
    if (CXGameUIStage* stage = minishop::Stage()) stage->m_bStageNotice = 1;
}

// Takes the level as players count it, from 1. Stored unit levels count from 0, which is why the
// callers compare fUnitLV with the need less one.
void LevelNeedNotice(int level) {
    CXGameUIParams* params = minishop::Params();
    const bool korean = params && params->GetLanguageCode() == 1;
    Notice(minishop::Text(0, 12) + CXSystemFilesText::GetComma(level) + (korean ? " 이상." : " or later."));
}

const char* SlotLog(int id) {
    if (id >= 108 && id <= 182) return "1. XGameSlot, iSlot %d";
    if (id >= 393 && id <= 404) return "2. XGameSlot, iSlot %d";
    return "3. XGameSlot, iSlot %d";
}

void PressDefenceLevelUp(const CXGameUIScene& scene) {
    static constexpr int kIds[] = {296, 297, 298, 302, 303, 304};
    const int s = scene.m_iSelectedID;
    // Only these six defence items can be levelled here; the check also keeps s - 296 between 0
    // and 8 for the table below.
    if (std::find(std::begin(kIds), std::end(kIds), s) == std::end(kIds)) return;
    XGameIO* game = minishop::Game();
    if (!game) return;
    XGameTableEntry& e = game->XTableB[s - 296];
    if (e.iKey == 0) return Notice(minishop::Text(3, 24));
    // Stored levels stop at 29: a press at 28 makes the last step, and a press at 29 does nothing,
    // without a notice.
    if (e.iExtra >= 29) return;
    // Each row pairs a defence id with the two arguments that find its stat row.
    static constexpr int kRows[][3] = {{296, 3, 54}, {297, 3, 57}, {298, 3, 59}, {302, 3, 60}, {303, 3, 61}, {304, 4, 12}};
    const XStatePlayer* row = nullptr;
    for (const auto& r : kRows)
        if (r[0] == s) row = minishop::StatRow(r[1], r[2]);
    // The price comes from the level before the raise, so it must be worked out ahead of the
    // increment below. A missing stat row gives a price of 0, which skips the shortage test.
    const int64_t price =
        row ? Button::GetLevelUpHeroCost(Button::c_XGameBuyUnitCost, 4, row->fBuildMineral / 300, e.iExtra) : 0;
    if (price != 0 && price > game->fGold) return minishop_buy::Shortage(2);
    ++e.iExtra;
    Button::SetDefenseUpgradeLevelUp(s);
    game->fGold -= price;
    minishop_buy::LogPurchase(s, 0, price, 0);
    SaveGame();
    SaveGameExt();
}

void PressShopTab(int tab) {
    if (CXGameUIShop* shop = minishop::Shop()) shop->Set(tab);
    if (CXGameUIScene* scene = minishop::Scene()) scene->ResetGetColonyBonus();
    Sound(100);
}

// Works as a toggle: a worn suit comes off, whichever unit wears it, and an unworn one goes onto
// the unit selected in the current tab. The link has two sides, the suit's id in the unit's slot
// and the unit's id and slot in the suit's words 16 and 20, and both are changed before saving.
void PressSuit(CXGameUIScene& scene, bool paused) {
    Sound(103);
    // Suits 100145 to 100171 become 0 to 26.
    const int s = scene.m_iSelectedID, u = s - 100145;
    CXFileIOGameEquip* equip = minishop::Equip();
    if (u < 0 || u > 26 || !equip) return;
    if (paused) return PauseNotice();
    XEquipEntry& suit = equip->m_XEquipA[0][u];
    if (suit.iKey == 0) {
        if (EquipWord(suit, 24) != 0)
            Notice(minishop::Text(2, 1));
        else if (minishop_buy::SuitUnlock(u) != 0)
            Notice(minishop::Text(2, 0));
        return;
    }
    // Wearer returns id 0 for a recorded id outside its four families, so such a suit counts as
    // unworn and its record is overwritten when it is next put on.
    if (XWearer worn = Wearer(EquipWord(suit, 16)); worn.id != 0) {
        ClearSlot(worn, EquipWord(suit, 20));
        EquipWord(suit, 16) = EquipWord(suit, 20) = 0;
        SaveEquip();
        return;
    }
    const int tab = scene.m_iMiniShopUnitTab;
    // Tab 2 reads m_iMiniShopFamilySelect[1], which is family 2. Any other tab gives 0, for which
    // Wearer finds no unit, and the press ends silently.
    const int unit = tab == 0 ? scene.m_iMiniShopSelectHero : tab >= 1 && tab <= 3 ? scene.m_iMiniShopFamilySelect[tab - 1] : 0;
    const XWearer w = Wearer(unit);
    if (w.id == 0 || !w.slots) return;
    int usable = w.slotCount;
    // Below the needed level the last slot stays shut, unless the OFS_ALL_SLOTS word is 1. With
    // two slots and a need of 10, a stored level of 8 leaves only slot 0, and a stored level of 9
    // opens both.
    const bool unmet = minishop::OptionsExtWord(OFS_ALL_SLOTS) != 1 && w.record && w.record->fUnitLV < w.levelNeed - 1;
    if (unmet) --usable;
    if (!w.record || w.record->bOpen == 0) return Notice(minishop::Text(3, 0));
    // Looking for the suit itself comes before looking for an empty slot; otherwise a suit whose
    // record was lost could end up in two slots of the same unit.
    for (int k = 0; k < usable; ++k) {
        if (w.slots[k] != s) continue;
        // Already worn there: the suit only records it.
        EquipWord(suit, 16) = w.id;
        EquipWord(suit, 20) = k;
        SaveEquip();
        plat::LogDebug(SlotLog(w.id), s);
        return;
    }
    for (int k = 0; k < usable; ++k) {
        if (w.slots[k] != 0) continue;
        w.slots[k] = s;
        EquipWord(suit, 16) = w.id;
        EquipWord(suit, 20) = k;
        SaveEquip();
        return;
    }
    scene.m_bSuitsSlotFull = 1;
    // The shut slot may be the reason no room was found, so the level that opens it is named too.
    if (unmet) LevelNeedNotice(w.levelNeed);
}

void PressMechanic(CXGameUIScene& scene, bool paused) {
    const int s = scene.m_iSelectedID, m = s - 140000;
    CXFileIOGameEquip* equip = minishop::Equip();
    if (m < 0 || m > 2 || scene.m_iMiniShopUnitTab != 0 || !equip) return;
    XEquipEntry& mech = equip->m_XEquipA[1][m];
    const XWearer worn = Wearer(EquipWord(mech, 16));
    // A pause refuses only putting a mechanic on; taking one off still works, whereas PressSuit
    // refuses both.
    if (paused && worn.id == 0) {
        Sound(100);
        return PauseNotice();
    }
    if (mech.iKey == 0) return;
    if (worn.id != 0) {
        Sound(100);
        // Mechanics live in slot 4, so a smaller recorded slot is raised to 4: a record of 0
        // clears slot 4 and leaves the suit in slot 0 alone.
        ClearSlot(worn, std::max(EquipWord(mech, 20), 4));
        EquipWord(mech, 16) = EquipWord(mech, 20) = 0;
        SaveEquip();
        return;
    }
    Sound(101);
    const XWearer w = Wearer(scene.m_iMiniShopSelectHero);
    // Ids above 182 belong to the other wearer families; mechanics go on heroes only.
    if (w.id == 0 || w.id > 182 || !w.slots) return;
    if (!w.record || w.record->bOpen == 0) return Notice(minishop::Text(3, 0));
    const int need = HeroTable(c_iHeroMechanicLevel, w.id - 108);
    // Unlike the last suit slot, this level need has no OFS_ALL_SLOTS exception.
    if (w.record->fUnitLV < need - 1) {
        scene.m_bMechanicSlotFull = 1;
        return LevelNeedNotice(need);
    }
    // The slot already holds this mechanic, so its own record is rewritten to agree with the slot.
    if (w.slots[4] == s) {
        EquipWord(mech, 16) = w.id;
        EquipWord(mech, 20) = 4;
        SaveEquip();
        plat::LogDebug("1. XGameSlot, iSlot %d", s);
    }
    if (w.slots[4] == 0) {
        w.slots[4] = s;
        EquipWord(mech, 16) = w.id;
        EquipWord(mech, 20) = 4;
        SaveEquip();
    } else {
        scene.m_bMechanicSlotFull = 1;
    }
}

void PressBattleShipChoice(const CXGameUIScene& scene, bool paused) {
    const int b = scene.m_iSelectedID - 223;
    CXFileIOBattleShip* ship = minishop::BattleShip();
    // Parts 223 to 239 become 0 to 16. A part that is not open or is already chosen ends the press
    // before the pause test, so it brings no notice.
    if (b < 0 || b > 16 || !ship || ship->m_XBattleShips[b].bOpen == 0 || ship->iBattleShip == b) return;
    if (paused) return PauseNotice();
    ship->iBattleShip = b;
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (io && io->m_pXFileIOBattleShip) io->m_pXFileIOBattleShip->OnSave();
    Sound(101);
}

void PressStageArrow(Button& b, bool up) {
    const CXGameUIScene* scene = minishop::Scene();
    CXGameUIParams* params = minishop::Params();
    if (!params || (scene && scene->m_bUIPause)) return;
    const int64_t route = minishop::OptionsExtWord(OFS_STAGE_ROUTE);
    // Only the first tick of a hold makes a sound; the repeats while the arrow is held are silent.
    const bool first = b.m_iHoldTick == 0;
    if (route != 0 && route != 1) {
        if (first) Sound(103);
        return;
    }
    // A reference, so the steps below change the current stage of the chosen route directly.
    int64_t& stage = route == 0 ? params->m_iCurrentStage : params->m_iCurrentStage02;
    const int choice = route == 0 ? OFS_STAGE_CHOICE : OFS_STAGE_CHOICE02;
    const int64_t limit = route == 0 ? minishop::Progress() : minishop::OptionsExtWord(OFS_STAGE_REACHED02);
    // The step grows the longer the arrow is held: 1 for ticks 0 to 29, 2 for 30 to 59, 3 from 60.
    const int64_t step = b.m_iHoldTick / 30 + 1;
    if (!up) {
        // The unclamped value is kept for the sound test: at stage 0 it becomes -1, so the stage
        // stays at 0 and no sound plays.
        const int64_t next = stage - step;
        stage = std::max<int64_t>(0, next);
        SetWord(choice, stage);
        if (first && next >= 0) Sound(103);
    } else {
        stage += step;
        if (stage > limit) {
            stage = limit;
            // At the limit the choice is stored as 0, and PressStageSelect restores only a
            // non-zero choice. With a limit of 12, a step of 2 from stage 11 is cut back to 12,
            // stores 0 and stays silent.
            SetWord(choice, 0);
        } else {
            SetWord(choice, stage == limit ? 0 : stage);
            if (first) Sound(103);
        }
    }
    SaveOptionsExt();
}

void PressNewVersion() {
    if (!CXGameUIShop::IsNewGameVersion()) return;
    auto* p = new CXGameUIPopUp();
    p->m_iType = 4;
    p->m_iID = 13;
    const std::string lines[4] = {minishop::Text(19, 16), minishop::Text(19, 17), minishop::Text(19, 18), ""};
    p->SetMessage(lines, 0);
    // The host takes over the popup; without a host it has to be deleted here or it would leak.
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI())
        host->OBM_SendAddObjMsg(p);
    else
        delete p;
    Sound(100);
}

} // namespace

// The arrows are not given the pause state: PressStageArrow tests the scene's m_bUIPause itself.
void CXGameUIBattleMiniShop::OnPressBar(int) {
    CXGameUIScene* scene = minishop::Scene();
    if (!scene) return;
    const bool paused = minishop::IsPauseMenu();
    switch (m_iID) {
    case 369: PressDefenceLevelUp(*scene); break;
    case 372: PressShopTab(1); break;
    case 373: PressShopTab(2); break;
    case 375: PressSuit(*scene, paused); break;
    case 376: PressMechanic(*scene, paused); break;
    case 377: PressBattleShipChoice(*scene, paused); break;
    case 379: PressStageArrow(*this, false); break;
    case 380: PressStageArrow(*this, true); break;
    case 385: PressNewVersion(); break;
    default: break;
    }
}
