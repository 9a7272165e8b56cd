// Shared pieces of the label stage and the detail panels: saved unit reads, the tile box, the stat cells.
#pragma once

#include "constants/LayoutConstants.h"
#include "render/PVRTVec.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include <cstdint>
#include <string>

struct XStatePlayer;
struct VXSPRITE;
struct XRenderDESC;
struct XGameTableEntry;
class CXGameUIBattleMiniShop;

struct CXGameUIBattleMiniShop::XPanelValues {
    int64_t iLevel = 0;  // L: the level the panel writes
    int64_t iCap = 0;    // C
    int64_t iBuy = 0;    // P
    int64_t iLevelUp = 0; // U
    bool bOwned = false;
    bool bAtMax = false;
    bool bLockedByStage = false;
    int iUnlockStage = 0; // S of a hero locked by stage
    int iAnchor = 0;      // the menu button the shared texts go to
    float fPriceShift = 0;
    int64_t iMaxCap = 0; // the cap the maximum line shows
};

namespace minishop {

inline const PVRTVec4& kClipUnitList = c_vMenuListRect[0];
inline const PVRTVec4& kClipTools = c_vMenuListRect[2];

// Colours of the panels (out of 255 in the tables, here 0..1).
PVRTVec3 Rgb(int r, int g, int b);

// Hero number n's saved entry: owned flag and level; false and 0 without the record.
bool IsHeroOwned(int n);
int64_t HeroLevel(int n);
int64_t HeroWord(int n, int byte);
// A stat row of table kind `kind`; null without the loader or the row.
const XStatePlayer* StatRow(int kind, int id);
// The buy-price rule of a cost row (minimum and growth of the row, exponent x).
int64_t PriceRule(int row, float x);
// A box of w x h centred on p, cut to the clip: an edge that sticks out moves in, never below 0.1.
PVRTVec4 TileBox(PVRTVec3 p, float w, float h, const PVRTVec4& clip);
PVRTVec4 CutBox(PVRTVec4 box, const PVRTVec4& clip);
// Base k (id - 223): owned flag and level of the battleship record, and the base in use.
bool IsBaseOwned(int k);
int64_t BaseLevel(int k);
int BaseInUse();
// Saved tool, factory-item and defence-item entries (null without the record or outside).
const XGameTableEntry* FactoryEntry(int id);
const XGameTableEntry* DefenseEntry(int id);
int64_t ToolLevel(int id);
bool IsToolOwned(int id);
// Whether the battle's unit list (three pages of eight) holds unit `unit` with its used flag set.
bool IsBattleUnitUsed(int unit);
// The system font's settings for one text, put back by ResetFont.
void SetFontOutline(int size);
void SetFontLineSpacing(int spacing);
void SetFontAlpha(float alpha);
void ResetFont();
// The byte length and display length of a text.
int Bytes(const std::string& text);
int DisplayLength(const std::string& text);
// The stat formulas on one value: a record with the row, the level and one of AP, HP, DP set.
int64_t Levelled(const XStatePlayer* row, int64_t level, int64_t ap, int64_t hp, int64_t dp, int which);

// Hero n's icon picture: its costume (dropped when checkSize finds it unusable), else its body sheet, and the
// face sheet (slot 71, when loaded) over both; the descriptor's motion follows the sheet.
VXSPRITE* HeroPicture(int n, XRenderDESC& desc, bool checkSize);
// A costume picture wider or taller than 4095 pixels, or with a negative size, is not used.
bool IsSpriteUsable(const VXSPRITE* sprite);

// Item 268's timer start: the 32-bit word at byte 8 of its saved entry (seconds).
int32_t FactoryTimerStart(const XGameTableEntry& entry);
void SetFactoryTimerStart(XGameTableEntry& entry, int32_t start);
// The gain of a rate tool's next level as the tool panel writes it ("+2.0%"); "" for the other tools.
std::string ToolGainText(int id, int64_t level, int tab);

// The level gauge of the hero and base panels: frame, the bar of sheet 35 cut at level / divisor (its left edge
// fixed, never past its width), cover, the level + 1 and the percentage.
void DrawLevelGauge(PVRTVec2 centre, PVRTVec2 numberAt, int64_t level, float divisor);

// One stat cell of the item and base panels: its grid and sizes as arguments.
struct XStatCellStyle {
    float x0, dx, y0, dy;
    int columns;
    float bgScale;
    float iconX;
    PVRTVec3 iconScale;
    float textX;
    int valueFont;
    float valueSize, valueSizeLong; // the long size past 9 bytes
    float labelSize, labelSizeLong;
    int labelLongFrom; // display length from which the label takes the long size
};
void DrawStatCell(const XStatCellStyle& style, int k, const std::string& value, const std::string& label, int icon,
                  PVRTVec3 colour);

} // namespace minishop
