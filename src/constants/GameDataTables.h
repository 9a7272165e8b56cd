// The shared game-data tables: hero unlocks, level caps and tiers, default quests, blood colours, pack contents,
// part and object parameters, the start formation, icon offsets and the battle item schedules.
// Compile-time values; readers copy rows by value.
#pragma once

#include "render/PVRTVec.h"

#include <cstdint>

// Row count of the tables indexed by hero type - 1, so types 1 to 64 have a row and type 0 would
// read before the start. The PVP hero formation table has 62 rows, so a range check against this
// count does not fit it.
inline constexpr int kHeroTypeTableCount = 64;
// Shared by the three tier tables and the two base tables, so raising it grows all five. Rows
// without an initialiser are filled with default values and give no compile error.
inline constexpr int kModeTierCount = 16;
// Pack numbers 0 to 29 index both pack tables directly. Packs 1, 4, 8, 19, 20, 21, 28 and 29 are
// zero in both, so they add nothing to the three counters.
inline constexpr int kPackCount = 30;
// First index of c_vItemsRate, the schedule. Within one schedule no two switched-on rows share the
// same second number; keep that in mind when moving an item to another frame count.
inline constexpr int kItemsRateTableCount = 5;
// Second index of c_vItemsRate, the item slot. A slot keeps its row number in all five schedules,
// so a row that is not used has to stay as {0, 0, 0} instead of being taken out. Rows 3, 8, 13, 14
// and 15 are off in every schedule.
inline constexpr int kItemsRateRowCount = 16;

// 1. Hero unlocks. Indexed by hero type - 1; x is the opening stage (0 = none).
inline constexpr PVRTVec3 c_vHeroOpenStage[kHeroTypeTableCount] = {
    {45, 0, 0}, {0, 0, 0}, {60, 0, 0}, {30, 0, 0}, {0, 0, 0},  {50, 0, 0}, {0, 0, 0},  {0, 0, 0},
    {0, 0, 0},  {0, 0, 0}, {0, 0, 0},  {0, 0, 0},  {6, 0, 0},  {8, 0, 0},  {35, 0, 0}, {75, 0, 0},
    {25, 0, 0}, {0, 0, 0}, {3, 0, 0},  {20, 0, 0}, {85, 0, 0}, {10, 0, 0}, {15, 0, 0}, {19, 0, 0},
    {24, 0, 0}, {0, 0, 0}, {0, 0, 0},  {0, 0, 0},  {0, 0, 0},  {0, 0, 0},  {0, 0, 0},  {0, 0, 0},
    {0, 0, 0},  {0, 0, 0}, {0, 0, 0},  {0, 0, 0},  {0, 0, 0},  {0, 0, 0},  {0, 0, 0},  {0, 0, 0},
    {0, 0, 0},  {0, 0, 0}, {0, 0, 0},  {0, 0, 0},  {0, 0, 0},  {0, 0, 0},  {0, 0, 0},  {34, 0, 0},
    {65, 0, 0}, {0, 0, 0}, {80, 0, 0}, {40, 0, 0}, {0, 0, 0},  {0, 0, 0},  {0, 0, 0},  {55, 0, 0},
    {0, 0, 0},  {0, 0, 0}, {0, 0, 0},  {70, 0, 0}, {0, 0, 0},  {0, 0, 0},  {0, 0, 0},  {0, 0, 0}};
// (stage number, hero type) in the order the stage result walks them.
inline constexpr int kStageRewardHeroCount = 19;
// Repeats the opening stages from the other side: {3, 19} matches row 18 of c_vHeroOpenStage,
// whose x is 3. A stage change has to be made in both tables. Types 24, 25 and 48 have opening
// stages there (19, 24 and 34) but no pair here. The pairs are sorted by rising stage and no stage
// occurs twice.
inline constexpr PVRTVec2 c_vStageRewardHero[kStageRewardHeroCount] = {
    {3, 19}, {6, 13}, {8, 14},  {10, 22}, {15, 23}, {20, 20}, {25, 17}, {30, 4},  {35, 15}, {40, 52},
    {45, 1}, {50, 6}, {55, 56}, {60, 3},  {65, 49}, {70, 60}, {75, 16}, {80, 51}, {85, 21}};

// 2. Level caps and tier tables of the PVP and challenge modes.
inline constexpr PVRTVec2 c_vHeroLevelCapOffset[kHeroTypeTableCount] = {};
// Empty braces give all 64 rows the default vector, so no hero has an entry of its own yet. The
// same holds for c_vHeroLevelCapOffset above.
inline constexpr PVRTVec3 c_vHeroModeTable[kHeroTypeTableCount] = {};
// Rows 0 to 7 hold 9 and rows 8 to 15 hold 5, the same number in all three columns.
inline constexpr PVRTVec3 c_vModeTierA[kModeTierCount] = {
    {9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9},
    {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}};
// Equal to c_vModeTierA row for row but a separate table, so a change meant for both has to be
// made twice.
inline constexpr PVRTVec3 c_vModeTierB[kModeTierCount] = {
    {9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9},
    {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}};
// Its steps fall elsewhere than in the other two: rows 0 to 6 hold 5, rows 7 and 8 hold 9, and
// rows 9 to 15 hold 7. Row 7 is thus 9 in all three tables, while row 8 is 5 in the first two and
// 9 here.
inline constexpr PVRTVec3 c_vModeTierC[kModeTierCount] = {
    {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {9, 9, 9},
    {9, 9, 9}, {7, 7, 7}, {7, 7, 7}, {7, 7, 7}, {7, 7, 7}, {7, 7, 7}, {7, 7, 7}, {7, 7, 7}};
// Indexed like the tier tables by row count, but all 16 rows are default vectors. The same goes
// for c_vBaseModeTable.
inline constexpr PVRTVec2 c_vBaseLevelCapOffset[kModeTierCount] = {};
inline constexpr PVRTVec2 c_vBaseModeTable[kModeTierCount] = {};

// 3. Default menu quests, the field order of the lobby's quest record. Each set is followed by its
// completion record (iComplete 1), which rewards finishing the set.
struct XGameMenuQuestDefault {
    // MenuQuest and MenuQuestAll fill this record by position, not by name. Inserting or moving a
    // field shifts the values behind it, often without a compile error because most fields are
    // integers, so both functions must be changed along with it.
    PVRTVec3 vPos;
    // The two reward fields are separate amounts. Each single quest below fills exactly one of
    // them and leaves the other 0; the completion records leave this one 0 and use iReward02.
    int32_t iReward = 0;
    int32_t iReward02 = 0;
    int32_t iReserved = 0;
    // For a single quest, the count to reach in its kind; for a completion record, the number of
    // quests of the set that must be finished.
    int32_t iGoal = 0;
    int32_t iSet = 0; // 0 daily, 1 weekly, 2 four-weekly
    // Test this before iKind: a completion record carries kind 0, which is also the kind of real
    // quests.
    int32_t iComplete = 0;
    // What is counted. The number means the same in all three sets: kind 2 has goal 300 daily,
    // 3000 weekly, and 1000, 10000 and 100000 in the four-weekly set.
    int32_t iKind = 0;
    int32_t iReserved02 = 0;
    // Empty in every record built here, so a shown title has to come from elsewhere.
    const char* strName = "";
    // An extra amount that only completion records can carry, since MenuQuest writes 0. It is 3000
    // for the daily set, 10000 for the weekly one and 0 for the four-weekly one.
    int64_t iBonus = 0;
};

// Every single quest gets this same position, so vPos cannot tell two of them apart; completion
// records sit at the same x but at y 550.
inline constexpr PVRTVec3 c_vMenuQuestPos{568, 219, 0};
inline constexpr PVRTVec3 c_vMenuQuestAllPos{568, 550, 0};

// The arguments are not in field order: the set comes first, although it is the sixth field.
// MenuQuest(1, 0, 80, 10, 1) is a weekly quest of kind 1 with goal 10 that pays 80 through
// iReward02.
constexpr XGameMenuQuestDefault MenuQuest(int set, int32_t reward, int32_t reward02, int32_t goal, int32_t kind) {
    return {c_vMenuQuestPos, reward, reward02, 0, goal, set, 0, kind, 0, "", 0};
}
// Takes no iReward and no kind. MenuQuestAll(0, 50, 5, 3000) is the daily completion record: five
// finished quests pay 50 through iReward02 and a bonus of 3000.
constexpr XGameMenuQuestDefault MenuQuestAll(int set, int32_t reward02, int32_t goal, int64_t bonus) {
    return {c_vMenuQuestAllPos, 0, reward02, 0, goal, set, 1, 0, 0, "", bonus};
}

// These counts size the arrays below. One quest too many is a compile error, but one too few
// leaves a default record at the end, with goal 0 and no reward.
inline constexpr int kMenuQuestDailyCount = 5;
inline constexpr int kMenuQuestWeeklyCount = 6;
inline constexpr int kMenuQuest4WeeklyCount = 14;
// Kinds 0 to 4, each once and in order, so here the row number equals the kind. That does not hold
// for the four-weekly set.
inline constexpr XGameMenuQuestDefault c_XGameMenuQuestDaily[kMenuQuestDailyCount] = {
    MenuQuest(0, 500, 0, 3, 0), MenuQuest(0, 700, 0, 1, 1), MenuQuest(0, 1000, 0, 300, 2), MenuQuest(0, 500, 0, 1, 3),
    MenuQuest(0, 500, 0, 1, 4)};
// The goal 5 is written out and not taken from kMenuQuestDailyCount, so it must be changed by hand
// when a daily quest is added or removed.
inline constexpr XGameMenuQuestDefault c_XGameMenuQuestDailyAll = MenuQuestAll(0, 50, 5, 3000);
// Kinds 0 to 5, each once and in order. Kinds 1 and 4 pay through iReward02, the other four
// through iReward.
inline constexpr XGameMenuQuestDefault c_XGameMenuQuestWeekly[kMenuQuestWeeklyCount] = {
    MenuQuest(1, 20000, 0, 30, 0), MenuQuest(1, 0, 80, 10, 1),  MenuQuest(1, 30000, 0, 3000, 2),
    MenuQuest(1, 20000, 0, 10, 3), MenuQuest(1, 0, 100, 10, 4), MenuQuest(1, 10000, 0, 5, 5)};
// Goal 5 of 6 quests, as the game has it.
inline constexpr XGameMenuQuestDefault c_XGameMenuQuestWeeklyAll = MenuQuestAll(1, 300, 5, 10000);
// One kind can fill several rows with rising goals: kind 0 asks for 10, 50 and 100, kind 2 for
// 1000, 10000 and 100000, kinds 5 and 1 for 10 and 100. Kinds 6 to 9 have one row each with goal
// 1, and kinds 3 and 4 do not occur. A kind alone therefore does not identify a row.
inline constexpr XGameMenuQuestDefault c_XGameMenuQuest4Weekly[kMenuQuest4WeeklyCount] = {
    MenuQuest(2, 0, 20, 10, 0),     MenuQuest(2, 0, 50, 50, 0),     MenuQuest(2, 10000, 0, 100, 0),
    MenuQuest(2, 0, 20, 1000, 2),   MenuQuest(2, 0, 50, 10000, 2),  MenuQuest(2, 15000, 0, 100000, 2),
    MenuQuest(2, 0, 30, 10, 5),     MenuQuest(2, 10000, 0, 100, 5), MenuQuest(2, 0, 20, 10, 1),
    MenuQuest(2, 10000, 0, 100, 1), MenuQuest(2, 0, 20, 1, 6),      MenuQuest(2, 0, 50, 1, 7),
    MenuQuest(2, 0, 100, 1, 8),     MenuQuest(2, 30000, 0, 1, 9)};
// Asks for all 14 quests, unlike the weekly record, and pays through iReward02 alone.
inline constexpr XGameMenuQuestDefault c_XGameMenuQuest4WeeklyAll = MenuQuestAll(2, 1000, 14, 0);

// 4. Blood colours (r, g, b bytes over 255, alpha 0.7).
inline constexpr int kBloodColorCount = 15;
// The float divisor keeps the division from being a whole-number one, which would turn every byte
// below 255 into 0. BloodColor(102, 255, 102) gives (0.4, 1, 0.4, 0.7). Nothing is clamped, so the
// arguments must stay within 0 to 255.
constexpr PVRTVec4 BloodColor(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 0.7f};
}
// Green is the strongest channel in every row. An index picked at random must stay within 0 to 14.
inline constexpr PVRTVec4 c_vBloodColor[kBloodColorCount] = {
    BloodColor(80, 255, 120),  BloodColor(170, 255, 80), BloodColor(40, 150, 80), BloodColor(120, 255, 100),
    BloodColor(100, 255, 180), BloodColor(0, 255, 128),  BloodColor(60, 100, 60), BloodColor(90, 120, 70),
    BloodColor(30, 60, 40),    BloodColor(80, 200, 120), BloodColor(0, 255, 64),  BloodColor(102, 255, 102),
    BloodColor(153, 255, 102), BloodColor(57, 255, 20),  BloodColor(50, 180, 60)};

// 5. Pack contents by pack number: two amounts here and the first number of c_vPackAmounts02, added to three
// consecutive 64-bit counters. Entries 30 and 31 of the second table are reached by no pack.
inline constexpr PVRTVec2 c_vPackAmounts[kPackCount] = {
    {300, 0},       {0, 0},         {500, 0},         {3000, 0},        {0, 0},    {1000, 0},    {700, 0},  {1500, 0},
    {0, 0},         {2000, 0},      {1000, 0},        {3000, 0},        {3000, 0}, {500, 50000}, {5000, 0}, {5000, 0},
    {500, 0},       {10000, 0},     {7000, 0},        {0, 0},           {0, 0},    {0, 0},       {7000, 0}, {10000, 0},
    {3500, 350000}, {1500, 150000}, {7000, 10000000}, {7000, 10000000}, {0, 0},    {0, 0}};
// Pack 3 adds 3000, 0 and 3000 to the three counters, pack 13 adds 500, 50000 and 0, pack 17 adds
// 10000, 0 and 7000. The amounts are floats, which hold whole numbers exactly up to 16777216; the
// largest here, 10000000, is below that, but a bigger one could be rounded before it reaches a
// 64-bit counter.
inline constexpr PVRTVec2 c_vPackAmounts02[kPackCount + 2] = {
    {0, 0},    {0, 0},    {0, 0}, {3000, 0}, {0, 0},    {0, 0}, {0, 0},    {0, 0},    {0, 0},  {3000, 0}, {0, 0},
    {2000, 0}, {2000, 0}, {0, 0}, {3000, 0}, {3000, 0}, {0, 0}, {7000, 0}, {5000, 0}, {0, 0},  {0, 0},    {0, 0},
    {5000, 0}, {7000, 0}, {0, 0}, {0, 0},    {0, 0},    {0, 0}, {0, 0},    {0, 0},    {0, 30}, {0, 0}};

// 6. Parts, boxes and special objects. A part object takes the row of its type number - 1000.
inline constexpr int kPartParamsCount = 35;
// Types 1000 to 1034 have a row; type 1026 takes row 26, {2.4, 5, 1.2, 1.2}. Rows 0 to 29 form
// five runs of six in which the first two numbers never fall, and rows 30 to 34 stand alone. The
// last two numbers are equal in every row. A new row in the middle would shift the type number of
// all rows after it.
inline constexpr PVRTVec4 c_vPartParams[kPartParamsCount] = {
    {2, 5, 1, 1},          {2.2f, 10, 1, 1},      {2.4f, 15, 1, 1},    {2.6f, 20, 1, 1},     {2.8f, 25, 1, 1},
    {3, 30, 1, 1},         {3, 4, 1, 1},          {3.2f, 4, 1, 1},     {3.4f, 5, 1, 1},      {3.6f, 5, 1, 1},
    {3.8f, 6, 1, 1},       {4, 6, 1, 1},          {0.7f, 10, 1, 1},    {0.8f, 10, 1, 1},     {0.9f, 20, 1, 1},
    {1, 20, 1, 1},         {1.1f, 30, 1, 1},      {1.2f, 30, 1, 1},    {0.4f, 40, 1, 1},     {0.5f, 40, 1, 1},
    {0.6f, 50, 1, 1},      {0.7f, 50, 1, 1},      {0.8f, 60, 1, 1},    {0.9f, 60, 1, 1},     {2, 4, 1, 1},
    {2.2f, 4, 1, 1},       {2.4f, 5, 1.2f, 1.2f}, {2.6f, 5, 1, 1},     {2.8f, 6, 1, 1},      {2.9f, 6, 1, 1},
    {20, 150, 0.8f, 0.8f}, {0, 800, 0.8f, 0.8f},  {0, 50, 0.7f, 0.7f}, {0, 500, 0.7f, 0.7f}, {0, 500, 0.7f, 0.7f}};
// Same four columns as the part rows, with the first number 0 throughout and the last two equal in
// each row.
inline constexpr PVRTVec4 c_vSpecialObjectParams[6] = {{0, 300, 1, 1},       {0, 50, 1, 1},       {0, 100, 0.7f, 0.7f},
                                                       {0, 100, 0.7f, 0.7f}, {0, 80, 0.7f, 0.7f}, {0, 120, 0.7f, 0.7f}};
// Eight positions against six parameter rows, so the two tables do not pair up by index, and a
// range check for one does not fit the other.
inline constexpr PVRTVec2 c_vSpecialObjectPos[8] = {{504, 10},  {908, 5},   {929, 132}, {921, 238},
                                                    {875, 389}, {869, 435}, {6, 862},   {13, 945}};
// Rows 3 and 4 share x 500 and differ in z, 60 against -80. The last row is the only one with a
// height other than 0.
inline constexpr PVRTVec3 c_vDefenseInstallPos[6] = {{1300, 0, 0}, {1100, 0, 80}, {800, 0, 0},
                                                     {500, 0, 60}, {500, 0, -80}, {100, 60, -1}};

// 7. Start formation: offsets of a stage's start units around their base.
inline constexpr PVRTVec3 c_vStartFormation[10] = {{255, 95, 0},   {80, 95, 0},   {-95, 95, 0},   {-260, -100, 0},
                                                   {-85, -100, 0}, {90, -100, 0}, {265, -100, 0}, {-280, 220, 0},
                                                   {-280, 65, 0},  {-285, 105, 0}};

// 8. Icon offsets of unit families (x, y, a third number). Rows the game's art fixes are exact; the rest are
// the common offset of their family.
inline constexpr PVRTVec3 c_vHeroIconOffset[kHeroTypeTableCount] = {
    {-20, 50, 0}, {-10, 40, 0}, {-5, 45, 0},   {-5, 48, 0}, {-5, 48, 0}, {-5, 48, 0}, {-5, 48, 0},   {-5, 48, 0},
    {-5, 48, 0},  {-5, 48, 0},  {-5, 48, 0},   {-5, 48, 0}, {-5, 48, 0}, {-5, 48, 0}, {-5, 48, 0},   {-5, 48, 0},
    {-5, 48, 0},  {-5, 48, 0},  {-5, 48, 0},   {-5, 48, 0}, {-5, 48, 0}, {-5, 48, 0}, {-7, 63, -20}, {-5, 48, 0},
    {-5, 48, 0},  {-5, 48, 0},  {-5, 48, 0},   {-5, 48, 0}, {-5, 48, 0}, {-5, 48, 0}, {-5, 48, 0},   {-5, 48, 0},
    {-5, 48, 0},  {-5, 48, 0},  {-5, 48, 0},   {-5, 48, 0}, {-5, 48, 0}, {-5, 48, 0}, {-5, 48, 0},   {-5, 48, 0},
    {-5, 48, 0},  {-5, 48, 0},  {-7, 63, -30}, {-5, 48, 0}, {-5, 48, 0}, {-5, 48, 0}, {0, 0, 0},     {-5, 48, 0},
    {-5, 48, 0},  {-5, 48, 0},  {-5, 48, 0},   {-5, 48, 0}, {-5, 48, 0}, {-5, 48, 0}, {-5, 48, 0},   {-5, 48, 0},
    {0, 0, 0},    {0, 0, 0},    {0, 0, 0},     {0, 0, 0},   {0, 0, 0},   {0, 0, 0},   {0, 0, 0},     {0, 0, 0}};
// Rows 0, 6 and 9 have offsets of their own; the other nine hold the family's common {-5, 40, 0}.
// Only rows 6 and 9 use the third number.
inline constexpr PVRTVec3 c_vDroidIconOffset[12] = {{-10, 30, 0}, {-5, 40, 0},   {-5, 40, 0}, {-5, 40, 0},
                                                    {-5, 40, 0},  {-5, 40, 0},   {0, 0, -60}, {-5, 40, 0},
                                                    {-5, 40, 0},  {-3, 75, -30}, {-5, 40, 0}, {-5, 40, 0}};
// The common offset is the same as the droids', but here rows 0 and 9 alone differ from it, so a
// droid row cannot stand in for the bug row of the same number.
inline constexpr PVRTVec3 c_vBugIconOffset[12] = {{-5, 20, 0}, {-5, 40, 0}, {-5, 40, 0}, {-5, 40, 0},
                                                  {-5, 40, 0}, {-5, 40, 0}, {-5, 40, 0}, {-5, 40, 0},
                                                  {-5, 40, 0}, {-7, 80, 0}, {-5, 40, 0}, {-5, 40, 0}};
// Sixteen rows, four more than for droids and bugs, so the families need separate range checks.
// Rows 0 to 4 are zero, rows 5 and 14 have offsets of their own, and the rest hold {-5, 40, 0}.
inline constexpr PVRTVec3 c_vDevilIconOffset[16] = {
    {0, 0, 0},   {0, 0, 0},   {0, 0, 0},   {0, 0, 0},   {0, 0, 0},   {-25, -10, 0}, {-5, 40, 0},   {-5, 40, 0},
    {-5, 40, 0}, {-5, 40, 0}, {-5, 40, 0}, {-5, 40, 0}, {-5, 40, 0}, {-5, 40, 0},   {-35, 100, 0}, {-5, 40, 0}};

// 9. Battle item schedules: 5 tables of 16 slot rows (a: 0 switches the row off; b, c: frame counts).
inline constexpr PVRTVec3 c_vItemsRate[kItemsRateTableCount][kItemsRateRowCount] = {{{5, 6600, 6000},
                                                                                     {2, 11100, 6000},
                                                                                     {0.1f, 17100, 12000},
                                                                                     {0, 0, 0},
                                                                                     {1, 12600, 12000},
                                                                                     {1, 15600, 6000},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0},
                                                                                     {1, 21600, 0},
                                                                                     {0.1f, 18600, 0},
                                                                                     {1, 14100, 6000},
                                                                                     {1, 24600, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0}},
                                                                                    {{5, 14100, 6000},
                                                                                     {2, 17100, 6000},
                                                                                     {0.1f, 15600, 12000},
                                                                                     {0, 0, 0},
                                                                                     {1, 11100, 12000},
                                                                                     {1, 6600, 6000},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0},
                                                                                     {0.1f, 21600, 0},
                                                                                     {1, 12600, 6000},
                                                                                     {1, 18600, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0}},
                                                                                    {{5, 14100, 6000},
                                                                                     {2, 17100, 6000},
                                                                                     {0.1f, 11100, 12000},
                                                                                     {0, 0, 0},
                                                                                     {1, 6600, 12000},
                                                                                     {1, 12600, 6000},
                                                                                     {0, 0, 0},
                                                                                     {1, 24600, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0},
                                                                                     {1, 15600, 6000},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0}},
                                                                                    {{5, 12600, 6000},
                                                                                     {2, 18600, 6000},
                                                                                     {0.1f, 21600, 12000},
                                                                                     {0, 0, 0},
                                                                                     {1, 15600, 9000},
                                                                                     {1, 11100, 6000},
                                                                                     {1, 23100, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0},
                                                                                     {1, 6600, 6000},
                                                                                     {1, 14100, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0}},
                                                                                    {{5, 15600, 6000},
                                                                                     {2, 12600, 6000},
                                                                                     {0.1f, 6600, 12000},
                                                                                     {0, 0, 0},
                                                                                     {1, 21600, 9000},
                                                                                     {1, 14100, 6000},
                                                                                     {1, 11100, 0},
                                                                                     {1, 20100, 0},
                                                                                     {0, 0, 0},
                                                                                     {1, 18600, 0},
                                                                                     {0.1f, 23100, 0},
                                                                                     {1, 17100, 6000},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0},
                                                                                     {0, 0, 0}}};

// PVP formation layout: per hero a formation offset; per droid, bug and devil (units 0 and 1) a formation
// offset and an icon offset; the droid and bug icon scales; the mechanic 140000 rider parts (source points
// of the rider entry, the shifted riders 37/42 and 38, and the nine further parts of the three looks:
// without a battle sprite, with the rider bitmap, for the shifted riders).
inline constexpr PVRTVec3 c_vPVPHeroFormationOffset[62] = {};
// The first index is the family (0 droid, 1 bug, 2 devil), the second the unit, 0 or 1. Both units
// of a family share one offset, and the devils have none.
inline constexpr PVRTVec3 c_vPVPFamilyFormationOffset[3][2] = {{{0, 10, 0}, {0, 10, 0}}, {{0, 5, 0}, {0, 5, 0}},
                                                               {{0, 0, 0}, {0, 0, 0}}};
// Indexed like the formation offsets above. These values are used for the PVP layout and differ
// from the family icon tables: a droid has y 20 here, against 30 or 40 for units 0 and 1 there.
inline constexpr PVRTVec3 c_vPVPFamilyIconOffset[3][2] = {{{-5, 20, 0}, {-5, 20, 0}}, {{0, 15, 0}, {0, 15, 0}},
                                                          {{0, 0, 0}, {0, 0, 0}}};
// Has rows for droids and bugs only. Family index 2, valid in the two tables above, would read
// past the end here, so devils must be handled before the lookup.
inline constexpr float c_fPVPIconScale[2][2] = {{0.45f, 0.4f}, {0.45f, 0.37f}};
inline constexpr PVRTVec2 c_vPVPMechanicRider{0, 0};
// Both entries hold the same point, so moving the shifted riders together takes two edits.
inline constexpr PVRTVec2 c_vPVPMechanicShifted[2] = {{8, 4}, {8, 4}};
// The first index is the look, in the order given above, and the second the part, 0 to 8. All 27
// points are default vectors.
inline constexpr PVRTVec2 c_vPVPMechanicParts[3][9] = {};
