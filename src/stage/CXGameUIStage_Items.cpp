// Battle items at the battle's start: the charges the selection uses up, the booster queue and the item
// objects of both sides; the single-charge consumers the battle calls later.
#include "stage/CXGameUIStage.h"

#include "platform/Log.h"
#include "render/CXStateLoader.h"
#include "render/XStatePlayer.h"
#include "shell/CXSystemBasic.h"
#include "stage/StageAccess.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Turns the items chosen for a battle into their effects at its start: saved charges are spent,
// boosters queued, and item objects appended to the scene's item manager for both sides. Two id
// families, factory and defence, share the helpers through a flag, and an id's offset in its
// family finds both its saved entry and its selection per side. SetUseFactoryItems and
// SetUseDefenseItems spend charges first, then walk a constant table that builds the objects and
// requests their sprites. The later methods load mechanic and suit sheets, set a side's base level
// and read a saved count.
constexpr int c_iFactoryFirst = 259;
constexpr int c_iFactoryCount = 36; // 259-294
constexpr int c_iDefenseFirst = 296;
constexpr int c_iDefenseCount = 30; // 296-325

// While the hold flag is set, the methods that test it return before they change anything. Without
// the singleton the battle counts as not held.
bool IsHeld() {
    const CXGameUISingletons* s = CXGameUISingletons::ms_pSingleton;
    return s && s->m_bBattleHold;
}

// Null when any link from the file object to the loaded record is absent. The pointer goes into
// the live record, so UseCharge changes the player's data in place.
XGameIO* GameRecord() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOGame && io->m_pXFileIOGame->m_pClass ? &io->m_pXFileIOGame->m_pClass->m_XGameIO : nullptr;
}

// The save entry of an item id of a family, null outside the family's table.
XGameTableEntry* SavedEntry(int id, bool bDefense) {
    XGameIO* game = GameRecord();
    const int first = bDefense ? c_iDefenseFirst : c_iFactoryFirst;
    const int count = bDefense ? c_iDefenseCount : c_iFactoryCount;
    // Id 259 gives index 0 of the factory table and 294 gives index 35; 295 lies between the two
    // families and gives null for either.
    if (!game || id < first || id >= first + count) return nullptr;
    return bDefense ? &game->XTableB[id - first] : &game->XTableA[id - first];
}

// The battle's selection of an id for a side (0 player, 1 enemy): an int state and a 64-bit count.
XGameBattleItem* Selection(int id, int side, bool bDefense) {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const int first = bDefense ? c_iDefenseFirst : c_iFactoryFirst;
    // The upper bound is XGAME_PLAYER_UNITS, not the family's item count, so an id's selection and
    // its saved entry are range-checked separately.
    if (!params || side < 0 || side > 1 || id < first || id - first >= XGAME_PLAYER_UNITS) return nullptr;
    return bDefense ? &params->m_XDefenseItems[side][id - first] : &params->m_XFactoryItems[side][id - first];
}

// Takes the null that Selection returns, so callers can test a count without checking the id, the
// side or the parameters first. A non-zero result therefore proves the pointer is not null.
int64_t SelectedCount(const XGameBattleItem* item) {
    return item ? item->Count() : 0;
}

// One charge of an owned entry; the last one takes the owned flag with it.
void UseCharge(XGameTableEntry& e) {
    // The key doubles as the owned flag. With a count of 2 the entry drops to 1 and stays owned;
    // with 1 it drops to 0 and the key is cleared, so a further call stops here and the count
    // never goes below zero.
    if (e.iKey == 0) return;
    --e.fValue;
    if (e.fValue <= 0) {
        e.fValue = 0;
        e.iKey = 0;
    }
}

CXGameUIItemManager* ItemManager() {
    CXGameUIScene* scene = stage_access::GetScene();
    return scene ? scene->m_pXGameUIItemManager : nullptr;
}

// Returns null when there is no scene or item manager, so callers check before they fill in more
// fields. The returned item already sits in the manager's list and must not be deleted by the
// caller.
CXGameUIItem* AddItem(int side, int iClass, int kind, float factor, float coolStep, float coolLength, int64_t uses) {
    CXGameUIItemManager* manager = ItemManager();
    if (!manager) return nullptr;
    auto* item = new CXGameUIItem;
    item->m_iType = kind;
    item->m_iSide = side;
    item->m_iSource = iClass;
    item->m_fPower = 100.0f;
    item->m_fParam = factor;
    item->m_XCoolTime.fRate = coolStep;
    item->m_XCoolTime.fFullHP = coolLength;
    item->m_iUseCount = uses;
    // The list is the item manager's: a new item joins the end of its side.
    manager->AppendItem(item);
    return item;
}

struct XFactoryItemRow {
    int iID, iKind;
    float fFactor, fCoolStep, fCoolLength;
    bool bLimitC; // uses up to the mode's limit c, else 1
};
// Factory items that become item objects.
constexpr XFactoryItemRow c_FactoryItems[] = {
    {269, 14, 0.35f, 0, 0, false},   {270, 15, 0.1f, 0, 0, false},    {273, 16, 0.3f, 1.0f, 750, true},
    {274, 17, 0.45f, 1.0f, 1200, true}, {275, 18, 0.25f, 1.0f, 1800, true}, {276, 19, 0.4f, 1.0f, 900, true},
    {277, 20, 0.2f, 1.0f, 2400, true}, {279, 23, 0, 0, 0, false},     {280, 24, 0, 0, 0, false},
};

// The box number and the statistics row are separate columns because they are not the same number:
// item 296 uses box 53 but reads its price from row 54.
struct XDefenseItemRow {
    int iID, iKind;
    float fFactor;
    int iBox;     // box number (type 440 + n), -1 for the shot item
    int iStatRow; // box table row, or the shot table row
    bool bEnemyOnly;
};
constexpr XDefenseItemRow c_DefenseItems[] = {
    {296, 23, 0, 53, 54, false}, {297, 24, 0, 56, 57, false}, {298, 25, 0, 58, 59, false},
    {299, 23, 0, 54, 55, true},  {300, 25, 0, 55, 56, true},  {301, 24, 0, 57, 58, true},
    {302, 26, 0, 59, 60, false}, {303, 27, 0, 60, 61, false}, {304, 28, 0.15f, -1, 12, false},
};
constexpr int c_SupportHeroes[] = {18, 22, 19, 23, 20, 21};

// Sprite n and its two variants (n + 1) x 1000 + 1, + 2.
template <class F> void LoadTriple(F load, int n) {
    // For n = 53 this loads 53, 54001 and 54002; for n = 11 it loads 11, 12001 and 12002.
    load(n);
    load((n + 1) * 1000 + 1);
    load((n + 1) * 1000 + 2);
}

} // namespace

void CXGameUIStage::SetUseFactoryItems() {
    if (IsHeld()) return;
    // Charges are spent before the mode checks below, so a COMBAT battle still uses them up
    // although it gets no item objects.
    SetFactoryItemsResult();
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const int mode = params ? params->m_iGameMode : 0;
    if (mode == ID_BATTLEMODE_COMBAT || mode == ID_BATTLEMODE_COMBATBASE) m_iContinueCount = 0;
    // Upper limit on uses for the rows marked bLimitC. Five selected of item 273 become 3 uses in
    // these three modes and 1 in the others; item 269 is not marked and gets 1 everywhere.
    const int64_t c = mode == ID_BATTLEMODE_ZORUZIRAZOV || mode == ID_BATTLEMODE_WAVE || mode == ID_BATTLEMODE_ZOMBIES ? 3 : 1;
    if (mode == ID_BATTLEMODE_COMBAT) return;
    // These two ids get no item object; a chosen one is marked with state 2 in the selection
    // itself, for each side.
    for (int id : {271, 272})
        for (int side = 0; side < 2; ++side)
            if (XGameBattleItem* sel = Selection(id, side, false); SelectedCount(sel) != 0) sel->bEnable = 2;
    CXGameUIScene* scene = stage_access::GetScene();
    for (const XFactoryItemRow& r : c_FactoryItems) {
        if (r.iID == 270 && (mode == ID_BATTLEMODE_PVP || mode == ID_BATTLEMODE_ARCADE)) continue;
        for (int side = 0; side < 2; ++side) {
            const int64_t selected = SelectedCount(Selection(r.iID, side, false));
            if (selected == 0) continue;
            CXGameUIItem* item =
                AddItem(side, 1, r.iKind, r.fFactor, r.fCoolStep, r.fCoolLength, std::min(selected, r.bLimitC ? c : 1));
            // The sheets are requested even when AddItem returned null, since this depends on the
            // scene and not on the item.
            if (scene && (r.iID == 273 || r.iID == 274 || r.iID == 276))
                for (int sheet : {1, 3, 5}) scene->LoadSpriteGameBattle(sheet);
            if (r.iID == 279 || r.iID == 280) {
                if (scene) LoadTriple([scene](int n) { scene->SetLoadSpriteBox(n); }, r.iID == 279 ? 53 : 56);
                // The player's two box items start disabled, while the enemy's keep the state they
                // were constructed with.
                if (item && side == 0) item->m_bEnable = 0;
            }
        }
    }
}

// Looks at side 0 alone, because the saved entries are the player's: an enemy selection costs
// nothing here. One call takes one charge per chosen id, however many were selected.
void CXGameUIStage::SetFactoryItemsResult() {
    for (int id = c_iFactoryFirst; id < c_iFactoryFirst + c_iFactoryCount; ++id) {
        const XGameTableEntry* e = SavedEntry(id, false);
        if (!e || e->iKey == 0) continue;
        if (((id >= 259 && id <= 266) || id == 278) && SelectedCount(Selection(id, 0, false)) != 0)
            ResetFactoryItemsResult(id);
    }
}

// Repeats the hold and ownership checks of its caller because it can also be called for one id on
// its own. Each early return below leaves the charge unspent.
void CXGameUIStage::ResetFactoryItemsResult(int id) {
    if (IsHeld()) return;
    XGameTableEntry* e = SavedEntry(id, false);
    if (!e || e->iKey == 0) return;
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const int mode = params ? params->m_iGameMode : 0;
    const bool bVersus = mode == ID_BATTLEMODE_PVP || mode == ID_BATTLEMODE_ARCADE;
    if (id == 259 || id == 261 || id == 263) {
        CXGameUIItemManager* manager = ItemManager();
        // These three boosters need an item manager that currently allows use and a mode other
        // than PVP or ARCADE. Otherwise they are neither queued nor charged, so the queue and the
        // saved count stay in step.
        if (!manager || !manager->IsEnableItemUse() || bVersus) return;
        m_vBoosterUse.push_back(id);
    }
    if ((id == 265 || id == 266) && bVersus) return;
    if (id == 278)
        if (CXGameUIScene* scene = stage_access::GetScene()) scene->m_bBoosterItem278 = 1;
    // Reached by every id that was not turned away above; item 278 is charged even if no scene was
    // there to take its flag.
    UseCharge(*e);
}

void CXGameUIStage::SetUseDefenseItems() {
    if (IsHeld()) return;
    SetDefenseItemsResult();
    SetUseDefenseItemsPlayer();
    SetUseDefenseItemsEnemy();
}

void CXGameUIStage::SetDefenseItemsResult() {
    if (SelectedCount(Selection(326, 0, true)) == 0 || IsHeld()) return;
    // 326 has no entry in the defence table: nothing to take (said once).
    if (!SavedEntry(326, true)) {
        if (!m_bItem326Logged) plat::LogWarning("battle item 326 has no saved charges: none taken");
        m_bItem326Logged = 1;
        return;
    }
    ResetDefenseItemsResult(326);
}

void CXGameUIStage::ResetDefenseItemsResult(int id) {
    if (IsHeld()) return;
    // An id outside 296 to 325 has no saved entry, and the call then does nothing.
    if (XGameTableEntry* e = SavedEntry(id, true)) UseCharge(*e);
}

void CXGameUIStage::SetUseDefenseItemsPlayer() { SetUseDefenseItemsSide(0); }
void CXGameUIStage::SetUseDefenseItemsEnemy() { SetUseDefenseItemsSide(1); }

// Builds one item object per chosen row with a single use, whatever count was selected. A missing
// loader or table row gives a price of 0 instead of stopping the set-up.
void CXGameUIStage::SetUseDefenseItemsSide(int side) {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const int mode = params ? params->m_iGameMode : 0;
    CXGameUIScene* scene = stage_access::GetScene();
    const CXStateLoader* tables = CXStateLoader::ms_pSingleton;
    for (const XDefenseItemRow& r : c_DefenseItems) {
        if (SelectedCount(Selection(r.iID, side, true)) == 0) continue;
        CXGameUIItem* item = AddItem(side, 2, r.iKind, r.fFactor, 0, 0, 1);
        if (!item) continue;
        item->m_iDefenseID = r.iID;
        // 299-301 are enemy-side boxes: selected by the player they get no object, price or sprites.
        const bool bObject = !r.bEnemyOnly || side == 1;
        if (bObject && r.iBox >= 0) {
            // Box 53 becomes type 493. The row's sprites are loaded under the same box number, so
            // type and pictures must change together.
            item->m_iCreateID = 440 + r.iBox;
            const XStatePlayer* row = tables ? tables->GetXState(3, r.iStatRow) : nullptr;
            item->m_fBattleGAS = row ? row->fBuildMineral : 0;
            if (scene) LoadTriple([scene](int n) { scene->SetLoadSpriteBox(n); }, r.iBox);
        } else if (r.iBox < 0) {
            item->m_iCreateID = 439;
            const XStatePlayer* row = tables ? tables->GetXState(4, r.iStatRow) : nullptr;
            item->m_fBattleGAS = row ? row->fBuildMineral : 0;
            if (scene) LoadTriple([scene](int n) { scene->SetLoadSpriteShoot(n); }, 11);
        }
        // Covers the table's rows except 299 to 301. The player's items of these ids start
        // disabled in every mode, the enemy's in the campaign alone.
        const bool bCleared = r.iID == 296 || r.iID == 297 || r.iID == 298 || r.iID >= 302;
        if (bCleared && (side == 0 || mode == ID_BATTLEMODE_CAMPAIGN)) item->m_bEnable = 0;
        if (r.iID == 303) LoadSupportHeroes(side);
    }
}

// Prepares the heroes that item 303 brings. The enemy side gets all six; the player's side gets
// those already open in the save, and none if that record is missing.
void CXGameUIStage::LoadSupportHeroes(int side) {
    CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    if (!playType) return;
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOGameExt* ext = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr;
    for (int hero : c_SupportHeroes) {
        // Hero numbers start at 1 and the unit array at 0, so hero 18 is read at index 17.
        if (side == 0 && (!ext || ext->m_XUnits[0][hero - 1].bOpen == 0)) continue;
        playType->CreateBattlePlayer(side, hero, 0);
    }
}

int CXGameUIStage::GetHeroMechanicID(int hero) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOGameEquip* equip = io && io->m_pXFileIOGameEquip ? io->m_pXFileIOGameEquip->m_pClass : nullptr;
    if (!equip || hero < 0 || hero >= CXFileIOGameEquip::ENTRIES) return 0;
    int32_t slots[8];
    // Copies the first 32 bytes of the row and reads them as eight 32-bit words; the result is the
    // fifth word, at byte 16. The row must hold at least that many bytes.
    std::memcpy(slots, equip->m_XEquipB[0][hero].iValues, sizeof slots);
    return static_cast<int>(slots[4]);
}

// Collects the mechanics that the stage's enemies and the heroes use, then loads the sheets
// needed. Ids count from 140000, and the 0 that GetHeroMechanicID gives for no data falls outside
// the window.
void CXGameUIStage::SetUseMechanicItems() {
    if (IsHeld()) return;
    constexpr int c_iFirst = 140000;
    bool noted[64] = {};
    auto note = [&](int id) {
        if (id >= c_iFirst && id < c_iFirst + 64) noted[id - c_iFirst] = true;
    };
    for (int id : m_iStageEnemyMechanic)
        note(id);
    for (int hero = 0; hero < 62; ++hero)
        note(GetHeroMechanicID(hero));
    CXGameUIScene* scene = stage_access::GetScene();
    if (!scene) return;
    for (int m = 0; m < 3; ++m) {
        const int slot = CXGameUIScene::c_iSpriteMechanicSlot + m;
        // Skips a sheet nobody needs or one already in its slot, so a repeated call does not load
        // it twice. Id 140000 maps to m = 0 and the name mechanic01.
        if (!noted[m] || scene->m_pXSpriteUI[slot]) continue;
        char name[32];
        std::snprintf(name, sizeof name, "mechanic%02d", m + 1);
        plat::LogDebug("mechanic loading, %d, %s", m + 1, name);
        if (!scene->SetSpriteUI(slot, name))
            plat::LogWarning("mechanic sheet %s is missing: its riders go on foot", name);
    }
}

void CXGameUIStage::SetUseSuitsItems() {
    if (IsHeld()) return;
    CXGameUIScene* scene = stage_access::GetScene();
    if (!scene) return;
    // Both sides' suit levels are set before the sheet check, so they are refreshed even when the
    // sheet is already loaded.
    scene->SetPlayerSuitsLV();
    scene->SetEnemySuitsLV(1, 6);
    constexpr int c_iSuitsSheetSlot = 7;
    if (!m_iStageEnemySuitFlag || scene->m_pXSpriteUI[c_iSuitsSheetSlot]) return;
    char name[32];
    std::snprintf(name, sizeof name, "shoot%02d", 9);
    if (!scene->SetSpriteUI(c_iSuitsSheetSlot, name)) plat::LogWarning("suit sheet %s is missing", name);
}

// Gives all 13 statistics of a side the same level, cut to a whole number (12.9 becomes 12), then
// caps entry 6 by mode. A level of 1500 leaves entry 6 at 1000 in ZORUZIRAZOV or ZOMBIES and at
// 300 in WAVE; the other entries keep 1500.
void CXGameUIStage::SetGameBaseLV(int side, float level) {
    if (side < 0 || side >= XSideStat::ID_SIDES) return;
    const int64_t lv = static_cast<int64_t>(level);
    for (int i = 0; i < 13; ++i)
        m_XSideStat[side][i].fLV = lv;
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const int mode = params ? params->m_iGameMode : 0;
    int64_t& stat6 = m_XSideStat[side][6].fLV;
    if ((mode == ID_BATTLEMODE_ZORUZIRAZOV || mode == ID_BATTLEMODE_ZOMBIES) && stat6 > 1000) stat6 = 1000;
    if (mode == ID_BATTLEMODE_WAVE && stat6 > 300) stat6 = 300;
}

// Reads the count without testing the key; an id outside the table or a missing save gives 0.
int64_t CXGameUIStage::GetDefenseItemCount(int id) {
    const XGameTableEntry* e = SavedEntry(id, true);
    return e ? e->fValue : 0;
}
