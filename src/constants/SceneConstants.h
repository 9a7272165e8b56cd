// Constants of the UI scene source: the loading dots and the lobby windows' layout table.
#pragma once

#include "render/PVRTVec.h"

#include <cstdint>

// Appended to "Now Loading" by (frame counter / 20) mod 3.
inline constexpr const char* c_strLoadingDots[3] = {".", "..", "..."};

// A sprite-bank frame drawn at a position with three factors (scale x, scale y, a third factor).
struct XSceneSpriteRecord {
    // The tables here fill a record by position, so the order of the four members is part of their
    // meaning: {73, 1, {585, 540, 0}, {0.7f, 1, 0}} is sprite 73, frame 1, at (585, 540), with
    // factors 0.7, 1 and 0.
    int32_t iSprite = 0;
    int32_t iFrame = 0;
    PVRTVec3 vPos;
    // The third factor does not follow the two scales: it is 0 in the arrow rows, equals them in
    // the ranking buttons, and is 0.5 beside 0.4 in the VS mode rows. Set it on its own when
    // adding a row.
    PVRTVec3 vFactor;
};

inline constexpr PVRTVec3 c_vSceneWeaponsMenuPos{338, 148, 0};
inline constexpr PVRTVec3 c_vSceneSpeedAutoPos{1043, 33, 0};
inline constexpr PVRTVec3 c_vSceneHeroMenuPos{568, 440, 0};
inline constexpr PVRTVec3 c_vSceneMiniShopPos[2] = {{163, 145, 0}, {90, 90, 0}};
inline constexpr PVRTVec3 c_vSceneEquippedSuitsPos{615, 169, 0};
inline constexpr PVRTVec3 c_vSceneEquippedSuitsFactor{1, 0, 1};
inline constexpr PVRTVec3 c_vSceneEquippedMechanicPos{490, 131, 0};
inline constexpr PVRTVec3 c_vSceneEquippedMechanicFactor{1, 0, 1};
inline constexpr PVRTVec3 c_vScenePowerUpPos{568, 320, 1};
inline constexpr PVRTVec3 c_vSceneSuitsMenuPos{786, 270, 200};
inline constexpr PVRTVec3 c_vSceneMechanicMenuPos{886, 270, 200};
inline constexpr PVRTVec3 c_vSceneServerGiftPos{855, 163, 0};
// Spans x 160 to 1136, the right edge of the virtual screen, and y 205 to 585.
inline constexpr PVRTVec4 c_vSceneServerGiftRect{160, 205, 976, 380};
// Two slots on one row, 65 units apart; the new-deck point below shares their y of 572.
inline constexpr PVRTVec3 c_vSceneBattleSlotPos[2] = {{48, 572, 0}, {113, 572, 0}};
inline constexpr PVRTVec3 c_vSceneBattleSlotFactor{0.7f, 0.7f, 1};
inline constexpr PVRTVec3 c_vSceneNewDeckPos{1076, 572, 0};
inline constexpr PVRTVec3 c_vSceneNewDeckFactor{0.95f, 0.95f, 1};
inline constexpr PVRTVec3 c_vSceneResetPos{300, 575, 0};
inline constexpr PVRTVec3 c_vSceneResetFactor{0.7f, 0.7f, 1};
// The bottom edge is 80 + 440 = 520, so the three ranking sprites at y 540 have their points 20
// units below the rectangle.
inline constexpr PVRTVec4 c_vSceneRankingRect{227, 80, 680, 440};
inline constexpr XSceneSpriteRecord c_vSceneRankingSprite[3] = {{73, 0, {363, 540, 0}, {0.9f, 1, 0}},
                                                                {73, 1, {585, 540, 0}, {0.7f, 1, 0}},
                                                                {5, 0, {855, 540, 0}, {0.45f, 0.45f, 0.45f}}};
inline constexpr PVRTVec4 c_vSceneFriendListRect{0, 140, 1136, 500};
inline constexpr PVRTVec3 c_vSceneSharkRankingsFactor{0.65f, 0.585f, 0.65f};
// The rows are not in frame order: index 3 holds frame 6, and indices 4 to 6 hold frames 3 to 5.
// An array index therefore cannot stand in for iFrame. Around the first button at x 568 the others
// form mirrored pairs, 130, 70 and 170 units to each side.
inline constexpr XSceneSpriteRecord c_vSceneRankingButton[7] = {
    {30, 0, {568, 330, 0}, {0.7f, 0.7f, 0.7f}}, {30, 1, {438, 250, 0}, {0.7f, 0.7f, 0.7f}},
    {30, 2, {498, 440, 0}, {0.7f, 0.7f, 0.7f}}, {30, 6, {638, 440, 0}, {0.7f, 0.7f, 0.7f}},
    {30, 3, {698, 250, 0}, {0.7f, 0.7f, 0.7f}}, {30, 4, {398, 360, 0}, {0.7f, 0.7f, 0.7f}},
    {30, 5, {738, 360, 0}, {0.7f, 0.7f, 0.7f}}};
// One sprite and frame three times, stacked 55 units apart (130, 185, 240), so only the position
// tells the rows apart.
inline constexpr XSceneSpriteRecord c_vSceneVSModeButton[3] = {{4, 0, {50, 130, 0}, {0.4f, 0.4f, 0.5f}},
                                                               {4, 0, {50, 185, 0}, {0.4f, 0.4f, 0.5f}},
                                                               {4, 0, {50, 240, 0}, {0.4f, 0.4f, 0.5f}}};
// Mirrored about the screen centre: 120 from the left edge and 1136 - 1016 = 120 from the right,
// at half the height of 640.
inline constexpr XSceneSpriteRecord c_vSceneNationArrow[2] = {{3, 1, {120, 320, 0}, {0.75f, 0.75f, 0}},
                                                              {3, 2, {1016, 320, 0}, {0.75f, 0.75f, 0}}};
inline constexpr PVRTVec3 c_vSceneServerDownloadPos{568, 200, 0};
inline constexpr PVRTVec3 c_vSceneServerDownloadFactor{0.6f, 0.6f, 1};
inline constexpr PVRTVec4 c_vSceneQuestRect{0, 175, 1136, 345};
inline constexpr PVRTVec3 c_vSceneArcadePos[2] = {{343, 360, 0}, {0, -10, 0}};
// The ninth entry is the origin, so a loop over the whole array ends on (0, 0, 0).
inline constexpr PVRTVec3 c_vSceneArcadeList[9] = {{830, 150, 0}, {888, 60, 0},  {745, 95, 0},
                                                   {630, 105, 0}, {650, 190, 0}, {330, 80, 0},
                                                   {375, 155, 0}, {380, 240, 0}, {0, 0, 0}};
inline constexpr XSceneSpriteRecord c_vSceneCloseButton{44, 1, {1080, 75, 0}, {1.2f, 1.2f, 1.2f}};
inline constexpr XSceneSpriteRecord c_vSceneFullScreenAd{0, 0, {568, 320, 0}, {1.5f, 1.5f, 0}};
inline constexpr XSceneSpriteRecord c_vSceneTutorialSprite[2] = {{1, 0, {118, 320, 0}, {0.65f, 0.65f, 0.65f}},
                                                                 {1, 1, {1018, 320, 0}, {0.65f, 0.65f, 0.65f}}};
// Two columns (x 710 and 940) on three rows. The first two pairs run left to right, but the last
// is reversed: index 4 is at x 940 and index 5 at x 710. A column worked out from index % 2 would
// swap those two.
inline constexpr XSceneSpriteRecord c_vSceneSettingsSwitch[6] = {
    {19, 1, {710, 210, 0}, {0.75f, 0.75f, 0}}, {19, 1, {940, 210, 0}, {0.75f, 0.75f, 0}},
    {19, 1, {710, 300, 0}, {0.75f, 0.75f, 0}}, {19, 1, {940, 300, 0}, {0.75f, 0.75f, 0}},
    {19, 1, {940, 390, 0}, {0.75f, 0.75f, 0}}, {19, 1, {710, 390, 0}, {0.75f, 0.75f, 0}}};
// Rows 90 units apart. The first three share their y with the switch rows above; the fourth, at
// 480, has no entry in that table.
inline constexpr PVRTVec3 c_vSceneSettingsPos[4] = {{120, 210, 0}, {120, 300, 0}, {120, 390, 0}, {120, 480, 0}};
inline constexpr PVRTVec3 c_vSceneHeroSortPos[2] = {{63, 145, 0}, {90, 90, 0}};
inline constexpr PVRTVec3 c_vScenePersonalityPos{568, 320, 0};
inline constexpr PVRTVec3 c_vSceneZombiesModePos{230, 210, 676};
