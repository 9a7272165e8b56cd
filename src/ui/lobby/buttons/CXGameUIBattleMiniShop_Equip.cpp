// The suits and mechanics a unit wears: the card's slot row, the hero card's mechanic slot, and the wearer
// marker's jump to the wearer with the check that repairs records and slots that disagree.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFilesText.h"
#include "render/VXSPRITE.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "state/XPlayerLevelIO.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/EquipSlotTables.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopBuy.h"
#include "ui/lobby/buttons/MiniShopMove.h"

#include <algorithm>

using Button = CXGameUIBattleMiniShop;
using namespace equip_slots;
using minishop_buy::EquipWord;

namespace {

// Suits span 27 ids, but the picture sheet is used only up to 100164, so the seven later suits
// share the last picture.
constexpr int c_iFirstSuit = 100145, c_iLastSuit = 100171, c_iLastSuitPicture = 100164;
constexpr int c_iFirstMechanic = 140000, c_iLastMechanic = 140002;
// The mechanic sits in the same block of words as the suits. The suit row stops at four slots, so
// it never reaches this one.
constexpr int c_iMechanicSlot = 4;
// Places in an item's record: the lobby id of its wearer, 0 for nobody, and the slot word that is
// cleared along with it.
constexpr int c_iWearerWord = 16, c_iWearerSlotWord = 20;
const PVRTVec3 c_vSlotBlue(0.4627f, 0.7804f, 1.0f);

// A family of wearers: its lobby ids, its unit-record block and the number of its error line.
struct XWearerFamily {
    // The id range is inclusive. The block number is for the unit records only; the equip table is
    // indexed by the family's position, 0 to 3.
    int first, last, block;
};
constexpr XWearerFamily c_XWearerFamilies[4] = {{108, 182, 0}, {393, 404, 3}, {406, 417, 4}, {419, 439, 5}};

int WearerFamily(int id) {
    // Ids 405 and 418 fall between the ranges and give -1, as does 0. Id 420 gives family 3, where
    // it is entry 420 - 419 = 1.
    for (int f = 0; f < 4; ++f)
        if (id >= c_XWearerFamilies[f].first && id <= c_XWearerFamilies[f].last) return f;
    return -1;
}

// Returns the live slot words of a wearer, not a copy: a write through the pointer changes the
// equip record and lasts only if SaveEquip follows. Callers must expect null for a bad family or
// entry.
int32_t* SlotBlock(int family, int n) {
    CXFileIOGameEquip* equip = minishop::Equip();
    if (!equip || family < 0 || family > 3 || n < 0 || n >= CXFileIOGameEquip::ENTRIES) return nullptr;
    return reinterpret_cast<int32_t*>(&equip->m_XEquipB[family][n]);
}

const XPlayerLevelIO* Unit(int family, int n) {
    // Translates the family to its record block, so family 1 reads block 3.
    return family >= 0 && family <= 3 ? minishop::UnitRecord(c_XWearerFamilies[family].block, n) : nullptr;
}

void SaveEquip() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (io && io->m_pXFileIOGameEquip) io->m_pXFileIOGameEquip->OnSave();
}

// The slots that may hold the item: the first c suit slots of a hero, slots 0 and 1 of the others, slot 4
// for a mechanic.
struct XSlotRange {
    int first, count;
};
XSlotRange WearerSlots(int family, int n, bool mechanic) {
    if (mechanic) return {c_iMechanicSlot, 1};
    // A negative slot count becomes 0, which makes the loops over the range do nothing.
    return {0, std::max(0, SuitSlots(family, n))};
}

void DrawSheet(VXSPRITE* sheet, int motion, int frame, PVRTVec3 pos, float scale) {
    if (!sheet) return;
    XRenderDESC d;
    d.iCurMotion = motion;
    d.iCurFrame = frame;
    CXRender2D::DrawSpriteSDF(sheet, pos, PVRTVec3(), PVRTVec3(scale, scale, scale), &d);
}

void DrawSlotText(const std::string& text, float x, float y) {
    CXRender2D::DrawString(-1000, text, PVRTVec2(x, y), 28, c_vSlotBlue, 1, 1, nullptr);
}

// One slot's background: 0 filled and usable, 2 locked, 1 otherwise; an empty one names itself.
void DrawSlotFrame(PVRTVec3 at, bool filled, bool owned, bool locked, int level) {
    // The lock wins over the content, and a suit on a unit that is not owned still gets frame 1.
    const int frame = locked ? 2 : filled && owned ? 0 : 1;
    DrawSheet(minishop::SceneSheet(32), 2, frame, at, 1);
    if (filled) return;
    if (locked)
        DrawSlotText("Lv" + CXSystemFilesText::GetComma(level), at.x, at.y + 16);
    else
        DrawSlotText(minishop::Text(15, 8), at.x, at.y);
}

} // namespace

void CXGameUIBattleMiniShop::DrawPowerUpEquip(PVRTVec3 pos, int kind, int index, float&, float&, float&, float&) {
    if (!CXGameUIScene::IsMainMenuUnlocked(337)) return;
    DrawEquipSuitSlots(pos, kind, index);
}

void CXGameUIBattleMiniShop::DrawEquipMechanic(PVRTVec3 pos, int kind, int index) {
    if (!CXGameUIScene::IsMainMenuUnlocked(355)) return;
    DrawEquipMechanicSlot(pos, kind, index);
}

// Draws the slots from left to right. pos.z is not a depth here but the distance between two
// slots, so slot 2 stands at pos.x + 2 * pos.z.
void CXGameUIBattleMiniShop::DrawEquipSuitSlots(PVRTVec3 pos, int kind, int index) {
    if (kind < 0 || kind > 3) return;
    const int slots = SuitSlots(kind, index), level = SuitLevel(kind, index);
    const XPlayerLevelIO* unit = Unit(kind, index);
    const bool owned = unit && unit->bOpen != 0;
    const int64_t stored = unit ? unit->fUnitLV : 0;
    const int32_t* block = SlotBlock(kind, index);
    const CXGameUIScene* scene = minishop::Scene();
    const bool allSlots = minishop::OptionsExtWord(minishop_move::OFS_ALL_SLOTS) == 1;
    // Remembered from the first pass so that the blink below skips locked slots.
    bool unlocked[4] = {};
    // The limit of 4 keeps the loop inside the unlocked array and off the mechanic's slot.
    for (int i = 0; i < slots && i < 4; ++i) {
        const PVRTVec3 at(pos.x + static_cast<float>(i) * pos.z, pos.y, 0);
        const int suit = block ? block[i] : 0;
        // Only the last suit slot can be locked, and the all-slots option lifts that. With level
        // 10 a stored value of 8 keeps it locked and 9 opens it. A missing unit counts as 0.
        const bool locked = !allSlots && i == slots - 1 && stored < level - 1;
        unlocked[i] = !locked;
        DrawSlotFrame(at, suit != 0, owned, locked, level);
        if (suit == 0) continue;
        // The motion is the distance from the first suit, held to 0 to 19: suit 100150 gives 5 and
        // suit 100170 gives 19.
        DrawSheet(minishop::BankSprite(762), std::clamp(suit, c_iFirstSuit, c_iLastSuitPicture) - c_iFirstSuit,
                  0, PVRTVec3(at.x, at.y + 2, 0), 0.8f);
        // The steady ring needs both selection ids to name this suit, and gives way to the blink
        // while the slot-full flag is set.
        if (scene && scene->m_bSuitsSlotFull == 0 && scene->m_iSelectedID == suit && scene->m_iSelectSuitsID == suit)
            DrawSheet(minishop::SceneSheet(13), 19, 0, at, 0.33f);
    }
    // A refused equip makes the usable slots blink while the suits list is up.
    const bool selected = scene && scene->m_iSelectedID >= c_iFirstSuit && scene->m_iSelectedID <= c_iLastSuit;
    // The blink shows on ticks 0 to 7 of each 15 and rests on 8 to 14.
    if (!owned || !selected || scene->m_iMiniShopScreen != 3 || scene->m_bSuitsSlotFull == 0 || m_iTick % 15 > 7) return;
    for (int i = 0; i < slots && i < 4; ++i)
        if (unlocked[i]) DrawSheet(minishop::SceneSheet(13), 19, 0, PVRTVec3(pos.x + static_cast<float>(i) * pos.z, pos.y, 0), 0.33f);
}

// Only heroes, family 0, have a mechanic slot. Its lock follows the same level - 1 rule as the
// last suit slot, but the all-slots option does not lift it.
void CXGameUIBattleMiniShop::DrawEquipMechanicSlot(PVRTVec3 pos, int kind, int index) {
    if (kind != 0) return;
    static constexpr float kScales[3] = {0.5f, 0.5f, 0.45f}; // the three pictures' sizes in a slot
    const XPlayerLevelIO* unit = Unit(0, index);
    const bool owned = unit && unit->bOpen != 0;
    const int level = MechanicLevel(index);
    const bool locked = (unit ? unit->fUnitLV : 0) < level - 1;
    const int32_t* block = SlotBlock(0, index);
    const int mechanic = block ? block[c_iMechanicSlot] : 0;
    // Any value outside the three mechanics counts as empty, which also keeps the index into
    // kScales within 0 to 2.
    const bool filled = mechanic >= c_iFirstMechanic && mechanic <= c_iLastMechanic;
    const PVRTVec3 at(pos.x, pos.y, 0);
    DrawSlotFrame(at, filled, owned, locked, level);
    const CXGameUIScene* scene = minishop::Scene();
    if (filled && scene) {
        const int m = mechanic - c_iFirstMechanic;
        DrawSheet(scene->m_pXSpriteUI[60], m, 0, at, kScales[m]);
    }
    // Unlike the suit slots, the mechanic slot draws no blink: a refused equip only runs its counter.
}

// Works in two halves: it first brings the wearer of the selected item into view, then checks that
// the item's record and the wearer's slots agree. Without a held item or a valid wearer it leaves
// before changing anything.
void CXGameUIBattleMiniShop::MovePowerUpEquipPlayer() {
    CXGameUIScene* scene = minishop::Scene();
    CXFileIOGameEquip* equip = minishop::Equip();
    if (!scene || !equip) return;
    const int id = scene->m_iSelectedID;
    XEquipEntry* item = nullptr;
    bool mechanic = false;
    if (id >= c_iFirstSuit && id <= c_iLastSuit) {
        item = &equip->m_XEquipA[0][id - c_iFirstSuit];
    } else if (id >= c_iFirstMechanic && id <= c_iLastMechanic) {
        item = &equip->m_XEquipA[1][id - c_iFirstMechanic];
        mechanic = true;
    }
    if (!item || item->iKey == 0) return;
    const int wearer = EquipWord(*item, c_iWearerWord);
    const int kind = WearerFamily(wearer);
    // A mechanic whose recorded wearer is not a hero is ignored, since only family 0 has the slot
    // for it.
    if (wearer == 0 || kind < 0 || (mechanic && kind != 0)) return;
    // The entry within the family: wearer 395 is family 1, entry 2.
    const int n = wearer - c_XWearerFamilies[kind].first;

    // The wearer's tab and unit come up; the deck rows mark where it stands.
    const int savedTab = static_cast<int>(scene_records::OptionsExtWord(scene_records::OFS_ARMY_FAMILY));
    scene->m_iMiniShopUnitTab = kind;
    const auto onFront = [](const std::vector<Button*>& row) { return !row.empty() && row.front() && row.front()->m_iNewDeck == 0; };
    // The highlight is needed only when the wearer's family differs from the saved one; -1 turns
    // it off. The second row is touched for heroes alone.
    if (onFront(scene->m_vMiniShopNewDeck)) scene->m_iMainMenuDeckRowHighlight[0] = kind == savedTab ? -1 : kind;
    if (kind == 0 && onFront(scene->m_vMiniShopNewDeck02)) scene->m_iMainMenuDeckRowHighlight[1] = kind == savedTab ? -1 : kind;
    scene->SetMiniShopSelectID(kind, wearer);
    // Heroes have a selection field of their own; families 1 to 3 share an array that starts at 0,
    // hence kind - 1.
    if (kind == 0)
        scene->m_iMiniShopSelectHero = wearer;
    else
        scene->m_iMiniShopFamilySelect[kind - 1] = wearer;
    if (CXGameUISingletons* data = minishop::Singletons()) data->m_XLobbySelection[kind].iSelectedID = wearer;
    if (CXGameUIParams* params = minishop::Params()) params->m_iMainMenuUnitTabPending = kind;
    // Only families 0 and 3 ask their list to scroll. The target is the card's number in the list,
    // not its id, and if no card matches no scroll is requested.
    if (kind == 0 || kind == 3) {
        for (const Button* card : scene->m_vMiniShopUnits[kind]) {
            if (!card || card->m_iID != wearer) continue;
            if (kind == 0) {
                scene->m_iMiniShopScrollRequest = 1;
                scene->m_iMiniShopScrollTarget = card->m_iNumber;
            } else {
                scene->m_iMainMenuDevilzScrollTo[0] = 1;
                scene->m_iMainMenuDevilzScrollTo[1] = card->m_iNumber;
            }
            break;
        }
    }

    // The record and the wearer's slots must agree.
    const XPlayerLevelIO* unit = Unit(kind, n);
    int32_t* block = SlotBlock(kind, n);
    const XSlotRange range = WearerSlots(kind, n, mechanic);
    // For an open unit the slots decide. If one holds the item, all is well and nothing is saved;
    // otherwise the item is freed by clearing its wearer and slot words, and the slots stay as
    // they are.
    if (unit && unit->bOpen != 0) {
        for (int k = range.first; block && k < range.first + range.count; ++k)
            if (block[k] == id) return;
        EquipWord(*item, c_iWearerWord) = EquipWord(*item, c_iWearerSlotWord) = 0;
        SaveEquip();
        return;
    }
    // A unit that is not open may wear nothing, so both sides are cleared before the save. The
    // range covers only the item's own sort: a suit never empties slot 4, and a mechanic empties
    // only that one.
    EquipWord(*item, c_iWearerWord) = EquipWord(*item, c_iWearerSlotWord) = 0;
    for (int k = range.first; block && k < range.first + range.count; ++k) block[k] = 0;
    SaveEquip();
    // The leading number is the family plus one, so a hero's line begins with 1.
    const std::string line = std::to_string(kind + 1) + ". Error Check, ID_SHOP_EQUIP_01";
    plat::LogWarning("%s", line.c_str());
    plat::MessageBox::Show(line + ".", "Alert");
}
