// The self-contained panels of the selected factory item or defence item.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "constants/LayoutConstants.h"
#include "render/CXSystemFilesText.h"
#include "render/XStatePlayer.h"
#include "stage/CXGameUIStage.h"
#include "state/XSaveTableEntry.h"
#include "ui/lobby/CXGameUINPCManager.h"
#include "ui/lobby/buttons/ItemTables.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopDraw.h"
#include "ui/lobby/buttons/MiniShopPanel.h"

#include <cstdio>
#include <cstring>

using namespace minishop;

namespace {

// Unused places in ids are 0, which no factory item id equals.
struct XFactoryCategory {
    int ids[4];
    const char* name;
};
constexpr XFactoryCategory c_strFactoryCategory[] = {
    {{259, 261, 263}, "BATTLE"}, {{265}, "COMMON"},          {{269, 270, 275, 277}, "ENGINE"}, {{271, 272}, "ITEMS"},
    {{273, 276}, "WEAPON"},      {{274}, "DEFENDER"},       {{278}, "RADAR"},                 {{279, 280}, "DEFENSE"},
};

// Ids missing from the table, such as 267 and 268, fall back to the same heading as 265.
const char* FactoryCategory(int id) {
    for (const XFactoryCategory& c : c_strFactoryCategory)
        for (int v : c.ids)
            if (v == id) return c.name;
    return "COMMON";
}

// Stat rows of the items that carry stats: table kind and row, and the attack multiplier (0: no attack cell).
struct XItemStats {
    int id;
    int kind, row;
    int multiplier;
};
constexpr XItemStats c_XDefenseStats[] = {{296, 3, 54, 4}, {297, 3, 57, 8}, {298, 3, 59, 1},
                                          {302, 3, 60, 0}, {303, 3, 61, 0}, {304, 4, 12, 100}};
constexpr XItemStats c_XFactoryStats[] = {{279, 3, 54, 4}, {280, 3, 57, 4}};

// The array's size is deduced, so a table can grow without a change here. Null means the item has
// no stats, and the panels then leave out the cells.
template <size_t N> const XItemStats* FindStats(const XItemStats (&table)[N], int id) {
    for (const XItemStats& s : table)
        if (s.id == id) return &s;
    return nullptr;
}

const PVRTVec3 kCategoryBlue = Rgb(6, 152, 230), kCaptionBlue = Rgb(118, 199, 255), kPaper = c_vColorCream,
               kWarning = c_vColorYellow;

const XStatCellStyle c_XDefenseCells = {803, 150, 310, 58, 2, 0.8f, 44, PVRTVec3(0.72f, 0.72f, 0.8f), 20, kFontBold,
                                        34.2f, 30.78f, 29.7f, 26.73f, 8};
const XStatCellStyle c_XFactoryCells = {795, 165, 305, 55, 2, 0.8f, 50, PVRTVec3(0.72f, 0.72f, 0.8f), 20, kFontBold,
                                        34.2f, 30.78f, 29.7f, 26.73f, 8};

// HP, DP, the attack times the multiplier (left out without one) and the mineral cost of an item's row.
void DrawItemCells(const XStatCellStyle& style, const XItemStats& s, int64_t level) {
    const XStatePlayer* row = StatRow(s.kind, s.row);
    const XAttack* a = row && row->iAttackMax > 0 ? row->GetAttack(0) : nullptr;
    const int64_t ap = a ? static_cast<int64_t>(a->fAP) : 0, hp = row ? static_cast<int64_t>(row->fHP) : 0,
                  dp = row ? static_cast<int64_t>(row->fDP) : 0;
    // k advances only with cells that are drawn: without an attack cell the cost moves up from
    // place 3 to place 2.
    int k = 0;
    DrawStatCell(style, k++, CXSystemFilesText::GetMKFont(Levelled(row, level, ap, hp, dp, 1)), Text(15, 13), 0, Rgb(69, 208, 178));
    DrawStatCell(style, k++, CXSystemFilesText::GetMKFont(Levelled(row, level, ap, hp, dp, 2)), Text(15, 44), 7, kCaptionBlue);
    // The multiplier is applied after levelling: a levelled attack of 25 on item 304 reads as
    // 2500.
    if (s.multiplier != 0)
        DrawStatCell(style, k++, CXSystemFilesText::GetMKFont(Levelled(row, level, ap, hp, dp, 0) * s.multiplier), Text(15, 14),
                     1, Rgb(209, 75, 57));
    // The cost is taken straight from the row and does not change with the level.
    DrawStatCell(style, k, CXSystemFilesText::GetMKFont(row ? static_cast<int64_t>(row->fBuildMineral) : 0), Text(15, 16), 4,
                 Rgb(98, 217, 26));
}

// The frame from sheet 33 goes first, as the item's picture is drawn over it in the same place.
// Sheet 28 serves the defence items and sheet 27 the factory items.
void DrawPlate(int sheet, int motion) {
    Draw(SceneSheet(33), PVRTVec3(770, 150, 0), PVRTVec3(1, 1, 1), FreshDesc(4, 0));
    Draw(SceneSheet(sheet), PVRTVec3(770, 150, 0), PVRTVec3(0.5f, 0.5f, 0.5f), FreshDesc(motion, 0));
}

void DrawName(const std::string& name) {
    Text(kFontPlain, name, 820, 165, DisplayLength(name) < 16 ? 45.0f : 36.0f, kWhite, 0, 1);
}

// Levels are stored from 0, so a stored 0 reads "LV 1".
void DrawLevel(int64_t level) { Text(kFontBold, "LV " + CXSystemFilesText::ToString(level + 1), 820, 115, 40, kWhite, 0, 1); }

void DrawPrice(int64_t price, float x) {
    Text(kFontBold, CXSystemFilesText::GetComma(price), x, 560, 45, kWhite, 0, 1);
    Draw(SceneSheet(12), PVRTVec3(x - 22, 560, 0), PVRTVec3(0.5f, 0.5f, 0.5f), FreshDesc(16, 1));
}

void DrawNotAvailable() { Text(kFontNormal, Text(15, 7), 742, 445, 45, kWarning, 1, 1); }

} // namespace

namespace minishop {

// Item 268's timer start: the 32-bit word at byte 8 of its entry (seconds).
int32_t FactoryTimerStart(const XGameTableEntry& entry) {
    // The bytes are copied instead of read through a cast pointer, which avoids trouble with
    // alignment and aliasing. The setter below must use the same offset.
    int32_t start = 0;
    std::memcpy(&start, reinterpret_cast<const char*>(&entry) + 8, sizeof start);
    return start;
}

// Overwrites bytes 8 to 11 of the entry, including whatever field of the type covers them, and
// leaves the rest as it was.
void SetFactoryTimerStart(XGameTableEntry& entry, int32_t start) {
    std::memcpy(reinterpret_cast<char*>(&entry) + 8, &start, sizeof start);
}

} // namespace minishop

// Description, price and stage lock are worked out for an unlocked item only, then everything is
// drawn. A price of 0 means no price line, which is how the stage lock makes room for its own
// text.
void CXGameUIBattleMiniShop::DrawDefensePanel() {
    const XGameTableEntry* entry = DefenseEntry(m_iID);
    const int64_t level = entry ? entry->iExtra : 0;
    const XItemStats* stats = FindStats(c_XDefenseStats, m_iID);
    std::string description;
    int64_t price = 0;
    int stageLimit = 0;
    bool lockedByStage = false;
    if (m_bUnlocked) {
        description = Text(20, m_iID - 296);
        const XStatePlayer* row = stats ? StatRow(stats->kind, stats->row) : nullptr;
        // Only items with a stat row have a price, derived from a 300th of the row's mineral cost.
        price = row ? PriceRule(4, row->fBuildMineral / 300) : 0;
        if (entry && entry->iKey == 0) {
            stageLimit = CXGameUIStage::GetDefenseBuyStageMax(m_iID);
            // A limit of 0 means no lock, and reaching the limit is enough to buy. The text prints
            // the limit plus 1, so a limit of 9 reads as 10.
            if (stageLimit != 0 && Progress() < stageLimit) {
                lockedByStage = true;
                price = 0;
            }
        }
    }
    DrawPlate(28, m_XRenderDESCBase.iCurMotion);
    const std::string name = Text(21, m_iID - 296);
    DrawName(name);
    // Items with stats share one heading; the others repeat their own name there.
    Text(kFontBoldPlain, stats ? std::string("DEFENSE") : name, 820, 140, 30, kCategoryBlue, 0, 1);
    DrawLevel(level);
    Text(kFontPlain, "Equipment Component.", 730, 210, 30, kCaptionBlue, 0, 1);
    Text(kFontPlain, description, 730, 447, 35, kPaper, 0, 1);
    if (stats) DrawItemCells(c_XDefenseCells, *stats, level);
    if (!m_bUnlocked)
        DrawNotAvailable();
    else if (price > 0)
        DrawPrice(price, 964);
    else if (lockedByStage)
        Text(kFontNormal, Text(12, 8) + " " + CXSystemFilesText::ToString(stageLimit + 1), 964, 560, 40, kWhite, 1, 1);
}

// Shares the plate, name and cell helpers with the defence panel, but the level and the cells
// appear only for 279 and 280, the items with stats.
void CXGameUIBattleMiniShop::DrawFactoryPanel() {
    const XGameTableEntry* entry = FactoryEntry(m_iID);
    const int64_t level = entry ? entry->iExtra : 0;
    const int k = m_iID - 259;
    std::string description;
    int64_t price = 0;
    if (m_bUnlocked) {
        description = Text(11, k);
        // Priced by rule 3 from the item table, not from a stat row, so items without stats have a
        // price too.
        price = PriceRule(3, static_cast<float>(item_tables::FactoryItemPriceBase(k)) / 300);
    }
    DrawPlate(27, m_XRenderDESCBase.iCurMotion);
    DrawName(Text(16, k));
    const XItemStats* stats = FindStats(c_XFactoryStats, m_iID);
    if (stats) DrawLevel(level);
    Text(kFontBoldPlain, FactoryCategory(m_iID), 820, 140, 30, kCategoryBlue, 0, 1);
    Text(kFontPlain, "Equipment Component.", 730, 210, 30, kCaptionBlue, 0, 1);
    // 267 and 268 show their bonus amount in place of a description. For 268 it sits lower, at y
    // 495, to leave room for the timer drawn at 475.
    if (m_iID == 267)
        Text(kFontPlain, "+" + CXSystemFilesText::GetComma(m_iBonusGoldADS), 760, 460, 35, kPaper, 0, 2);
    else if (m_iID == 268)
        Text(kFontPlain, CXSystemFilesText::GetComma(m_iBonusGoldADS), 790, 495, 35, kPaper, 0, 2);
    else
        Text(kFontPlain, description, 730, 460, 35, kPaper, 0, 2);
    // -1 means no note; otherwise it is the line of table 15 shown beside the small icon.
    int note = -1;
    if (m_iID == 259 || m_iID == 261 || m_iID == 263 || m_iID == 265 || m_iID == 270) note = 71;
    if (m_iID == 274 || m_iID == 275 || m_iID == 277) note = 72;
    if (note >= 0) {
        Text(kFontPlain, Text(15, note), 750, 240, 28, kPaper, 0, 1);
        Draw(SceneSheet(33), PVRTVec3(735, 240, 0), PVRTVec3(0.5f, 0.5f, 0.5f), FreshDesc(23, 0));
    }
    if (stats) DrawItemCells(c_XFactoryCells, *stats, level);
    if (m_iID == 268 && m_bUnlocked) {
        // A missing entry counts as a start of 0. Whole hours are dropped from the display: 3725
        // seconds leave 125 and read "TIME 02:05".
        const int r = CXGameUINPCManager::GetRemainTime(entry ? FactoryTimerStart(*entry) : 0, 60);
        char timer[32];
        std::snprintf(timer, sizeof timer, "TIME %02d:%02d", (r % 3600) / 60, (r % 3600) % 60);
        Text(kFontNormal, timer, 740, 475, 45, Rgb(247, 227, 222), 1, 1);
    }
    // An unlocked item whose price comes out as 0 gets neither a price nor the "not available"
    // text.
    if (m_bUnlocked && price > 0)
        DrawPrice(price, 880);
    else if (!m_bUnlocked)
        DrawNotAvailable();
}
