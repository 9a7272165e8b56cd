// The lobby and pause-menu buttons: fourteen creation passes, the saved-deck repair and the first selection.
#include "ui/battle/CXGameUIScene.h"

#include "platform/Log.h"
#include "constants/LayoutConstants.h"
#include "render/XStatePlayer.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using Button = CXGameUIBattleMiniShop;
using ButtonList = std::vector<CXGameUIBattleMiniShop*>;
using namespace scene_buttons;

namespace {

// Deck tables of the extended game record, and the unit record block of each army family.
enum { ID_DECK_MAIN = 0, ID_DECK_NEW1 = 1, ID_DECK_NEW2 = 2, ID_DECK_DROIDS = 3 };
constexpr int c_iUnitBlocks[4] = {0, 3, 4, 5};
// Per family: the first deck unit id, the highest record index and the first stat row (table).
struct XFamilyUnits {
    int iFirstID, iMaxIndex, iTable, iFirstRow;
};
constexpr XFamilyUnits c_XFamilies[4] = {{45, 62, 0, 1}, {10000, 2, 1, 10002}, {20000, 2, 1, 10201}, {30000, 2, 1, 10301}};

constexpr int c_iSlots = 8;
const PVRTVec4 c_vGrey(0.4f, 0.4f, 0.4f, 0.4f);

CXFileIOGameExt* GameExt() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr;
}

XBattleSlotExt* Slots(int deck) {
    CXFileIOGameExt* ext = GameExt();
    return ext ? ext->m_XBattleSlot[deck].begin() : nullptr;
}

const XPlayerLevelIO* UnitRecord(int family, int index) {
    const CXFileIOGameExt* ext = GameExt();
    if (!ext || index < 0 || index >= CXFileIOGameExt::UNITS_PER_BLOCK) return nullptr;
    return &ext->m_XUnits[c_iUnitBlocks[family]][index];
}

int UnitIndex(int family, int unitID) { return std::clamp(unitID - c_XFamilies[family].iFirstID, 0, c_XFamilies[family].iMaxIndex); }

bool IsOwned(int family, int unitID) {
    const XPlayerLevelIO* unit = UnitRecord(family, UnitIndex(family, unitID));
    return unit && unit->bOpen != 0;
}

void ClearSlot(XBattleSlotExt& slot) {
    slot.bOpen = 0;
    slot.iType = -1;
}

bool IsActiveEntry(const XBattleSlotExt* deck, int unitID) {
    if (!deck) return false;
    for (int s = 0; s < c_iSlots; ++s)
        if (deck[s].bOpen != 0 && deck[s].iType >= 1 && deck[s].iType == unitID) return true;
    return false;
}

// A later slot showing a unit an earlier slot already counts is emptied; `owned` adds the owned test.
struct XDeckCheck {
    int deck;
    int family; // -1: no owned test
    const char* check;
    const char* reset;
};

void RepairDeck(const XDeckCheck& c) {
    XBattleSlotExt* slots = Slots(c.deck);
    if (!slots) return;
    for (int l = 0; l < c_iSlots; ++l) {
        const int u = slots[l].iType;
        if (u < 1 || (c.family >= 0 && !IsOwned(c.family, u))) continue;
        for (int m = l + 1; m < c_iSlots; ++m) {
            plat::LogDebug(c.check, l, m, u, slots[m].iType);
            if (slots[m].iType != u) continue;
            ClearSlot(slots[m]);
            plat::LogDebug("%s", c.reset);
        }
    }
}

void LogFirstSlot(int stage) {
    const XBattleSlotExt* slots = Slots(ID_DECK_MAIN);
    const XBattleSlotExt first = slots ? slots[0] : XBattleSlotExt{};
    plat::LogDebug("%d. XBattleSlotExt, %d, %d, %d", stage, first.iType, first.bOpen, first.iValue);
}

Button* NewButton(ButtonList& list, int id) {
    auto* b = new Button();
    b->m_iID = id;
    list.push_back(b);
    return b;
}

// The face: bank sprite or scene sheet slot, then the descriptor's motion and frame (the base copy is
// filled first and copied into the working one).
void SetPicture(Button& b, int sprite, int slot, int motion, int frame) {
    b.m_iSpriteID = sprite;
    b.m_iSpriteSlot = slot;
    b.m_XRenderDESCBase.iCurMotion = motion;
    b.m_XRenderDESCBase.iCurFrame = frame;
    b.m_XRenderDESCBase.fAlpha = 255;
    b.m_XRenderDESC = b.m_XRenderDESCBase;
}

void SetScale(Button& b, float scale, float rest) {
    b.m_vScale = PVRTVec3(scale, scale, 1);
    b.m_vScaleBase = PVRTVec3(rest, rest, 1);
}

// The rest place: the button starts there and both places are kept.
void SetRest(Button& b, PVRTVec3 pos) {
    b.m_vPos = b.m_vPosBase = pos;
    b.m_vPosOrigin = b.m_vPosBaseOrigin = pos;
}

void SetGrey(Button& b) {
    b.m_XRenderDESCBase.iBlend = b.m_XRenderDESC.iBlend = 2;
    b.m_XRenderDESCBase.vColor = b.m_XRenderDESC.vColor = c_vGrey;
}

// One button of a grid of five columns 120 points apart (tools, factory and defence items). The face is the
// plate; the kept descriptor's motion is the item number, the item's picture on its family's sheet, which the
// label and the selected item's panel draw over the plate.
void SetItemGrid(Button& b, int place, int itemNo, bool locked) {
    b.m_iNumber = place;
    b.m_iItemNo = itemNo;
    SetRest(b, PVRTVec3(133.0f + static_cast<float>(place % 5) * 120, 217.0f + static_cast<float>(place / 5) * 120, 0));
    SetPicture(b, 0, 33, 4, 0);
    b.m_XRenderDESCBase.iCurMotion = itemNo;
    SetScale(b, 1.3f, 0.65f);
    if (locked) {
        b.m_bUnlocked = 0;
        SetPicture(b, 0, 32, 6, 0);
        b.m_vScale = PVRTVec3(1.2f, 1.2f, 1);
    }
}

// A row of the menu and lobby tables.
struct XMenuRow {
    int id;
    float x, y, scale;
    int sprite, motion, frame, frameSub;
    float rest;
    int itemNo;
};

Button* NewTableButton(ButtonList& list, const XMenuRow& r) {
    Button* b = NewButton(list, r.id);
    SetRest(*b, PVRTVec3(r.x, r.y, 0));
    SetScale(*b, r.scale, r.rest);
    SetPicture(*b, r.sprite, r.motion, r.frame, r.frameSub);
    b->m_iItemNo = r.itemNo;
    b->m_bSelectable = 0;
    return b;
}

// Menu buttons 359..378 except 374; 359 and 370 are the hero panel and the button panel origins moved
// down by 80 and 90.
constexpr XMenuRow c_XMenuRows[] = {
    {359, c_vMenuHeroPanelPos.x, c_vMenuHeroPanelPos.y + 80, 1, 0, 32, 5, 0, 1, 0},     {360, 568, 470, 1, 0, 32, 5, 1, 1, 0},
    {361, 673, 575, 1, 0, 32, 5, 0, 1, 0},     {362, 673, 575, 1, 0, 32, 5, 0, 1, 0},
    {363, 880, 560, 1, 0, 32, 5, 0, 1, 0},     {364, 880, 560, 1, 0, 32, 5, 0, 1, 0},
    {365, 796, 560, 0.95f, 0, 32, 9, 1, 1, 0}, {366, 796, 560, 0.95f, 0, 32, 9, 1, 1, 0},
    {367, 964, 560, 0.95f, 0, 32, 9, 0, 1, 0}, {368, 796, 560, 0.95f, 0, 32, 9, 1, 1, 0},
    {369, 796, 560, 0.95f, 0, 32, 9, 1, 1, 0}, {370, c_vMenuPanelPos.x, c_vMenuPanelPos.y + 90, 1, 0, 32, 5, 0, 1, 0},
    {371, 568, 470, 1, 0, 22, 30, 1, 1, 0},    {372, 1020, 35, 0.8f, 0, 12, 0, 1, 1, 0},
    {373, 790, 35, 0.8f, 0, 12, 0, 0, 1, 0},   {375, 463, 575, 1, 0, 32, 5, 1, 1, 0},
    {376, 463, 575, 1, 0, 32, 5, 1, 1, 0},     {377, 445, 121, 0.6f, 0, 32, 9, 3, 1, 0},
    {378, 820, 485, 1, 0, 32, 5, 1, 1, 0},
};

// Lobby entries of pass 11 (331, the arcade's 333 and the combat's 335 only from campaign progress 1, 335
// only while the combat mode is offered; 352 locked below it).
constexpr XMenuRow c_XLobbyRows[] = {
    {327, 180, 195, 0.9f, 0, 12, 47, 0, 1, 2}, {328, 70, 290, 0.9f, 0, 12, 11, 0, 1, 2},
    {330, 70, 195, 0.9f, 0, 12, 12, 0, 1, 2},  {331, 975, 400, 1, 0, 33, 22, 0, 1, 2},
    {332, 980, 570, 1, 0, 12, 5, 0, 1, 2},     {338, 440, 565, 1.1f, 0, 12, 2, 0, 1, 2},
    {339, 590, 565, 1.1f, 0, 12, 3, 0, 1, 2},  {340, 740, 565, 1.1f, 0, 12, 4, 0, 1, 2},
    {341, 140, 565, 1.1f, 0, 12, 33, 0, 1, 2}, {343, 408, 355, 1, 0, 32, 10, 2, 1, 2},
    {344, 568, 355, 1, 0, 32, 10, 5, 1, 2},    {345, 728, 355, 1, 0, 32, 10, 1, 1, 2},
    {346, 180, 100, 0.9f, 0, 12, 22, 0, 1, 2}, {349, 70, 100, 0.9f, 0, 12, 27, 0, 1, 2},
    {352, 905, 505, 0.75f, 0, 12, 5, 4, 1, 2}, {357, 290, 565, 1.1f, 0, 12, 48, 0, 1, 2},
    {358, 180, 290, 0.9f, 0, 12, 49, 0, 1, 2},
    {333, 975, 290, 0.8f, 0, 33, 23, 0, 1, 2}, // the arcade, beside the versus button
    {335, 975, 180, 0.8f, 0, 33, 24, 0, 1, 2}, // the combat mode, above the arcade
};
// Passes 12 and 13: the three shown-only entries, then 385.
constexpr XMenuRow c_XLobbyExtraRows[] = {
    {379, 458, 315, 0.6f, 0, 12, 14, 0, 1.5f, 0},
    {380, 678, 315, 0.6f, 0, 12, 14, 1, 1.5f, 0},
    {382, 568, 315, 1, 0, 12, 41, 0, 1.5f, 0},
    {385, 70, 385, 0.9f, 0, 12, 41, 0, 1, 0},
};
constexpr XMenuRow c_XVersionRow = {392, 70, 120, 0.7f, 760, 0, 11, 0, 1, 2};

// Deck pages: first id, row, first x, y, frame sub-word and group of each page.
struct XDeckPage {
    int deck, firstID, row;
    float x, y;
    int frameSub, group;
    int others[2]; // the decks whose active entries the page gives way to
};
constexpr XDeckPage c_XDeckPages[3] = {
    {ID_DECK_MAIN, 45, 0, 210, 575, 9, -1, {ID_DECK_NEW1, ID_DECK_NEW2}},
    {ID_DECK_NEW1, 40000, 1, 200, 565, 5, 8, {ID_DECK_MAIN, ID_DECK_NEW2}},
    {ID_DECK_NEW2, 40008, 2, 190, 555, 3, 9, {ID_DECK_MAIN, ID_DECK_NEW1}},
};
// The suggested hero of each main-deck slot while it is empty.
constexpr int c_iSuggestedHeroes[c_iSlots] = {62, 63, 66, 67, 64, 65, 57, 58};

// Factory items (q = id - 259): item numbers and places of the open ones, -1 where none is created.
constexpr int c_iFactoryItemNo[20] = {0, -1, 1, -1, 2, -1, 9, -1, -1, -1, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14};
constexpr int c_iFactoryPlace[20] = {0, -1, 1, -1, 2, -1, 5, -1, -1, -1, 3, 4, 7, 8, 9, 10, 13, 11, 12, 6};
// Defence items (r = id - 296) 0..8: item numbers of the open ones (-1 locked) and places.
constexpr int c_iDefenseItemNo[9] = {0, 1, 2, -1, -1, -1, 3, 4, 7};
constexpr int c_iDefensePlace[9] = {0, 1, 2, 6, 7, 8, 3, 4, 5};

// Tools: places of the open ids 187..197 (-1: not created); 198..221 are locked and numbered on.
int ToolPlace(int id) {
    switch (id) {
    case 187: return 0;
    case 188: return 1;
    case 189: return 2;
    case 190: return 4;
    case 195: return 5;
    case 197: return 3;
    default: return -1;
    }
}

// The base buttons keep the order of their sort values; values closer than 0.0001 count as equal.
bool CompareHeroesSort(const Button* a, const Button* b) {
    return a && b && a->m_fSortValue < b->m_fSortValue && std::fabs(a->m_fSortValue - b->m_fSortValue) >= 0.0001f;
}

} // namespace

void CXGameUIScene::SetMiniShopSelectID(int slot, int id) {
    if (slot < 0 || slot >= c_iSelectionSlots) return;
    XGameUISelection& s = m_XSelection[slot];
    s.iSelectedID = s.iSelectedKept = id;
    if (slot <= 3) s.iSelectedCopy = id;
}

int CXGameUIScene::GetSelectedBestLVID(int family) {
    if (family < 0 || family > 3) return 0;
    const XFamilyUnits& f = c_XFamilies[family];
    const XBattleSlotExt* slots = Slots(family == 0 ? ID_DECK_MAIN : ID_DECK_DROIDS + family - 1);
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    float best = 0;
    int bestIndex = -1;
    for (int s = 0; slots && s < c_iSlots; ++s) {
        if (slots[s].bOpen == 0) continue;
        const int id = slots[s].iType < 1 ? f.iFirstID + s : slots[s].iType;
        const int index = UnitIndex(family, id);
        const XPlayerLevelIO* unit = UnitRecord(family, index);
        if (!unit || unit->bOpen == 0) continue;
        float v[8] = {AttackPowerAt(StatRow(f.iTable, f.iFirstRow + index), 0, unit->fUnitLV), 0, 0, 0, 0, 0, 0, 0};
        if (params) params->SetEquipSuits(family, index, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        if (bestIndex < 0 || v[0] > best) {
            best = v[0];
            bestIndex = index;
        }
    }
    if (family != 0) return bestIndex > 0 ? 1 : 0;
    return std::clamp(bestIndex, 0, 61);
}

void CXGameUIScene::CreateMiniShop() {
    const int64_t progress = scene_records::GetCampaignProgress();
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const int mode = params ? params->m_iGameMode : 0;

    float coolDown = 0;
    for (int n = 1; n <= 62; ++n)
        if (const XStatePlayer* row = StatRow(0, n)) coolDown = std::max(coolDown, row->fBuildCoolDown);
    m_iMaxBuildCoolDown = static_cast<int>(coolDown);
    LogFirstSlot(1);

    // Pass 1: menu buttons.
    for (const XMenuRow& r : c_XMenuRows)
        NewTableButton(m_vMiniShopMenu, r);

    // Pass 2: heroes; up to 169 only the types the stage has.
    int k = 0;
    for (int id = 108; id <= 182; ++id) {
        if (id <= 169 && CXGameUIStage::IsPlayerTypeHasNot(id - 107)) continue;
        Button* b = NewButton(m_vMiniShopHeroes, id);
        SetRest(*b, PVRTVec3(63.0f + static_cast<float>(k % 3) * 90, 145.0f + static_cast<float>(k / 3) * 90, 0));
        SetPicture(*b, 0, 33, 4, 0);
        b->m_iItemNo = 3;
        SetScale(*b, 0.95f, 0.95f);
        if (id >= 170) {
            // Never listed: neither drawn nor counted in the list's height.
            b->m_bVisible = 0;
            b->m_bUnlocked = 0;
            SetGrey(*b);
        } else {
            b->m_iGroup = 0;
        }
        m_vMiniShopUnits[0].push_back(b);
        ++k;
    }

    // The saved decks: a unit shown twice keeps its first slot (the record is saved by its next save).
    static constexpr XDeckCheck kChecks[] = {
        {ID_DECK_MAIN, 0, "Hero Slot Check %d, %d, %d, (%d)", "Heroes Slot position reset!! error"},
        {ID_DECK_DROIDS, 1, "Hero Slot Check %d, %d, %d, (%d)", "Heroes Slot position reset!! error"},
        {ID_DECK_DROIDS + 1, 2, "Hero Slot Check %d, %d, %d, (%d)", "Heroes Slot position reset!! error"},
        {ID_DECK_DROIDS + 2, 3, "Hero Slot Check %d, %d, %d, (%d)", "Heroes Slot position reset!! error"},
        {ID_DECK_NEW1, -1, "new deck Check, %d, %d, %d, (%d)", "Heroes Slot01 position reset!! error"},
        {ID_DECK_NEW2, -1, "new deck02 Check, %d, %d, %d, (%d)", "Heroes Slot02 position reset!! error"},
    };
    RepairDeck(kChecks[0]);
    LogFirstSlot(2);
    for (int c = 1; c <= 3; ++c)
        RepairDeck(kChecks[c]);
    LogFirstSlot(3);
    RepairDeck(kChecks[4]);
    RepairDeck(kChecks[5]);
    LogFirstSlot(4);

    // The first selection: the strongest deck hero, and the saved base.
    const int best = GetSelectedBestLVID(0);
    static constexpr int kFirstCards[4] = {108, 393, 406, 419};
    for (int slot = 0; slot < 4; ++slot)
        SetMiniShopSelectID(slot, best + kFirstCards[slot]);
    const int army = static_cast<int>(scene_records::OptionsExtWord(scene_records::OFS_ARMY_FAMILY));
    if (army >= 0 && army <= 3) m_iSelectedID = m_XSelection[army].iSelectedID;
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const int chosenBase = io && io->m_pXFileIOBattleShip ? io->m_pXFileIOBattleShip->GetClass()->iBattleShip : 0;
    SetMiniShopSelectID(5, chosenBase + 223);

    // Passes 3 to 5: the three deck pages.
    for (const XDeckPage& page : c_XDeckPages) {
        ButtonList& list = page.row == 0 ? m_vMiniShopDeck : page.row == 1 ? m_vMiniShopNewDeck : m_vMiniShopNewDeck02;
        XBattleSlotExt* slots = Slots(page.deck);
        for (int s = 0; s < c_iSlots; ++s) {
            Button* b = NewButton(list, page.firstID + s);
            b->m_iSlotIndex = s;
            b->m_iNewDeck = page.row;
            b->m_iGroup = page.group;
            SetRest(*b, PVRTVec3(page.x + 107.0f * static_cast<float>(s), page.y, 0));
            SetPicture(*b, 749, 0, 0, page.frameSub);
            SetScale(*b, 1, 1);
            XBattleSlotExt empty{0, -1, 0};
            XBattleSlotExt& slot = slots ? slots[s] : empty;
            if (slot.iType >= 1) {
                b->m_iPlayerID = slot.iType;
                if (page.row == 0 && !IsOwned(0, slot.iType)) slot.bOpen = 0;
            } else if (page.row == 0) {
                const int suggested = c_iSuggestedHeroes[s];
                b->m_iPlayerID = IsOwned(0, suggested) ? -1 : suggested;
                slot.bOpen = 0;
            } else {
                b->m_iPlayerID = -1;
                slot.bOpen = 0;
            }
            if (b->m_iPlayerID >= 1 && (IsActiveEntry(Slots(page.others[0]), b->m_iPlayerID) ||
                                      IsActiveEntry(Slots(page.others[1]), b->m_iPlayerID))) {
                ClearSlot(slot);
                b->m_iPlayerID = -1;
            }
            b->m_bOpen = slot.bOpen;
        }
    }
    if (m_vMiniShopDeck.size() >= c_iSlots) {
        m_fDeckLeftX = m_vMiniShopDeck.front()->m_vPosBase.x;
        m_fDeckRightX = m_vMiniShopDeck[c_iSlots - 1]->m_vPosBase.x;
    }

    // Pass 6: tools.
    int created = 0;
    for (int id = 184; id <= 221; ++id) {
        const bool locked = id >= 198;
        const int place = locked ? created : ToolPlace(id);
        if (place < 0) continue;
        Button* b = NewButton(m_vMiniShopTools, id);
        SetItemGrid(*b, place, locked ? id - 184 : place, locked);
        ++created;
    }

    // Pass 7: bases, placed after a sort by their price.
    for (int id = 223; id <= 239; ++id) {
        const int n = id - 223;
        const bool open = n <= 2 || n == 6;
        Button* b = NewButton(m_vMiniShopBattleShip, id);
        if (open) {
            const XStatePlayer* row = StatRow(2, n + 1);
            b->m_fPrice = row ? row->fBuildMineral : 0;
        } else {
            b->m_bUnlocked = 0;
            SetGrey(*b);
            b->m_fPrice = 1000000;
        }
        b->m_fSortValue = b->m_fPrice;
        plat::LogDebug("1. m_bEnableShop, %d, %d, %d", id, open ? 1 : 0, n + 1);
        SetPicture(*b, 0, 33, 4, 3);
        b->m_iItemNo = 3;
        SetScale(*b, 0.95f, 0.95f);
        b->m_iGroup = 0;
    }
    std::stable_sort(m_vMiniShopBattleShip.begin(), m_vMiniShopBattleShip.end(), CompareHeroesSort);
    for (size_t i = 0; i < m_vMiniShopBattleShip.size(); ++i)
        SetRest(*m_vMiniShopBattleShip[i],
                PVRTVec3(163.0f + static_cast<float>(i % 3) * 90, 145.0f + static_cast<float>(i / 3) * 90, 0));

    // Pass 8: factory items; from q 20 on locked and numbered on.
    created = 0;
    for (int q = 0; q <= 35; ++q) {
        const bool locked = q >= 20;
        if (!locked && c_iFactoryPlace[q] < 0) continue;
        Button* b = NewButton(m_vMiniShopFactory, 259 + q);
        SetItemGrid(*b, locked ? created : c_iFactoryPlace[q], locked ? 16 : c_iFactoryItemNo[q], locked);
        ++created;
    }

    // Pass 9: defence items.
    for (int r = 0; r <= 29; ++r) {
        const bool open = r < 9 && c_iDefenseItemNo[r] >= 0;
        Button* b = NewButton(m_vMiniShopDefense, 296 + r);
        SetItemGrid(*b, r < 9 ? c_iDefensePlace[r] : r, open ? c_iDefenseItemNo[r] : 16, !open);
    }

    // Pass 10: the paired entries, off screen until their window scrolls them in.
    for (int c = 0; c < 84; ++c) {
        Button* b = NewButton(m_vMiniShopPairs, 120000 + c);
        SetRest(*b, PVRTVec3(-300, 200.0f + 110.0f * static_cast<float>(c % 2), 0));
        b->m_iItemNo = c / 2;
        b->m_iItemSub = c % 2;
        SetPicture(*b, 744, 0, 1, 0);
        SetScale(*b, 0.6f, 1.0f);
    }
    // They are the costume window's buttons: it moves and draws them with its scroll added.
    m_vMiniShopCostume = m_vMiniShopPairs;

    // Passes 11 to 13: the lobby entries.
    for (const XMenuRow& r : c_XLobbyRows) {
        if ((r.id == 331 || r.id == 333 || r.id == 335) && progress < 1) continue;
        if (r.id == 335 && !minishop::IsCombatOpen()) continue; // no combat button while the mode is not offered
        Button* b = NewTableButton(m_vMiniShopLobby, r);
        b->m_vPosBase = b->m_vPosBaseOrigin = PVRTVec3(53, 48, 78);
        if (r.id == 352 && progress < 1) b->m_bUnlocked = b->m_bActive = 0;
    }
    for (const XMenuRow& r : c_XLobbyExtraRows) {
        Button* b = NewTableButton(m_vMiniShopLobby, r);
        if (r.id != 385) b->m_bActive = 0;
    }

    // A pending request opens the bases window on the base selection.
    if (CXGameUISingletons* singletons = CXGameUISingletons::ms_pSingleton; singletons && singletons->m_bOpenBattleShipRequest) {
        singletons->m_bOpenBattleShipRequest = 0;
        m_bOpenBattleShip = 1;
        SetMiniShopSelectID(5, 225);
        m_iSelectedID = 225;
        m_iMiniShopSelectSlot = 5;
    }

    // Pass 14: the in-battle lobby entry of the campaign.
    if (mode == 0 && progress >= 10) {
        Button* b = NewTableButton(m_vMiniShopVersion, c_XVersionRow);
        if (!CXGameUIShop::IsPlayGameVersion()) b->m_bUnlocked = b->m_bActive = 0;
    }
}

int CXGameUIScene::IsEnableMainMenuHero(int id) const {
    if (id >= 170 && id <= 182) return 1;
    return CXGameUIStage::IsPlayerTypeHasNot(id - 107) ? 0 : 1;
}
