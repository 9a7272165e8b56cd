// The shared numeric constants: screen points, rectangles, colours, camera and world values.
// All are compile-time values (no static initialisation at all). Points are (x, y, z) on the 1136 x 640 virtual
// screen, y downward; rectangles are (x, y, width, height); colours are 0..1.
#pragma once

#include "constants/SceneConstants.h"
#include "render/PVRTVec.h"

// A rectangle holds p when x <= p.x <= x + width and y <= p.y <= y + height (edges included).
constexpr bool IsInsideRect(const PVRTVec4& rect, float px, float py) {
    return rect.x <= px && px <= rect.x + rect.z && rect.y <= py && py <= rect.y + rect.w;
}
// A rectangle's corner and size, for the touch tests that take the two apart.
constexpr PVRTVec2 RectAt(const PVRTVec4& rect) { return {rect.x, rect.y}; }
constexpr PVRTVec2 RectSize(const PVRTVec4& rect) { return {rect.z, rect.w}; }

// 1. Shared screen points.
inline constexpr PVRTVec3 c_vZero{0, 0, 0};
inline constexpr PVRTVec3 c_vPopUpPos[7] = {{568, 425, 0}, {568, 425, 0}, {658, 425, 0}, {478, 425, 0},
                                            {745, 445, 0}, {568, 320, 0}, {300, 200, 0}};

// 2. Lobby menu panels. Rect 0 hero/battleship/mechanic, 1 suits, 2 labs and weapons, 3 booster, 4 defence.
inline constexpr PVRTVec4 c_vMenuListRect[5] = {
    {0, 98, 450, 392}, {110, 120, 250, 380}, {70, 112, 610, 528}, {70, 130, 610, 510}, {70, 130, 610, 510}};
inline constexpr PVRTVec3 c_vMenuPanelPos{620, 440, 0};
inline constexpr PVRTVec3 c_vMenuInfoPos{920, 155, 0};

// 3. Battle controls.
inline constexpr PVRTVec4 c_vJoystickTouchRect{300, 100, 536, 400};
inline constexpr PVRTVec3 c_vControlButtonPos[4] = {{140, 400, 0}, {1000, 460, 0}, {1080, 380, 0}, {965, 360, 0}};
// Start and span of the depth band new battle objects are placed in.
inline constexpr PVRTVec2 c_vBattleBand{-50, 100};
inline constexpr PVRTVec3 c_vButtonOffset{10, -10, 0};

// 4. Head-up display and lobby points.
inline constexpr PVRTVec3 c_vInfoButtonPos{35, 35, 0};
inline constexpr PVRTVec3 c_vSpeedAutoPos{1104, 33, 0};
inline constexpr PVRTVec3 c_vPotionButtonPos{618, 575, 0};
inline constexpr PVRTVec2 c_vPotionButtonSize{50, 50};
inline constexpr PVRTVec3 c_vUpDownButtonPos[2] = {{200, 457, 0}, {200, 597, 0}};
inline constexpr PVRTVec2 c_vUpDownButtonSize{50, 50};
// Placement records: frame, variant, position, scale. The nation button closes the nation window; the
// ranking-create button belongs to a ranking window the lobby never opens.
inline constexpr XSceneSpriteRecord c_vNationButton{19, 2, {945, 75, 0}, {0.8f, 0.8f, 0.8f}};
inline constexpr XSceneSpriteRecord c_vRankingCreateButton{52, 0, {1095, 35, 0}, {1.2f, 1.2f, 1.2f}};
// Origin and step of the nation list.
inline constexpr PVRTVec3 c_vNationListPos[2] = {{267, 85, 0}, {60, 47, 0}};
inline constexpr PVRTVec3 c_vVideoOfferPos{568, 350, 0};
// z is the button's scale.
inline constexpr PVRTVec3 c_vSpeedButtonPos{1090, 40, 0.55f};
inline constexpr PVRTVec3 c_vOptionButtonPos[4] = {{366, 270, 0}, {501, 270, 0}, {636, 270, 0}, {771, 270, 0}};
inline constexpr PVRTVec3 c_vOptionLinkPos[4] = {{335, 455, 0}, {440, 458, 0}, {665, 455, 0}, {780, 455, 0}};
// The speed page's video button.
inline constexpr PVRTVec3 c_vSpeed3XButtonPos{297, 465, 180};
inline constexpr PVRTVec3 c_vTutorialSkillPos[5] = {
    {488, 100, 0}, {648, 100, 0}, {448, 100, 0}, {568, 100, 0}, {688, 100, 0}};
inline constexpr PVRTVec3 c_vFactoryIconPos[3] = {{1050, 440, 0}, {1050, 100, 0}, {1050, 100, 0}};

// 5. Damage display panels.
inline constexpr PVRTVec3 c_vDamagePlayerPos[9] = {{52, 88, 0},   {5, 5, 0},     {104, 14, 0},
                                                   {164, 49, 0},  {132, 78, 0},  {80, 19, 0},
                                                   {149, 107, 0}, {149, 132, 0}, {149, 157, 0}};
inline constexpr PVRTVec3 c_vDamageObjectPos[3] = {{0, 110, 0}, {68, 118, 0}, {26, 135, 0}};
inline constexpr PVRTVec3 c_vDamageBossPos[2] = {{568, 80, 0}, {352, 64, 0}};

// 6. Colours. Whole bytes over 255, as the readers compute them, so a colour turns back into the same byte.
inline constexpr PVRTVec3 c_vColorCream{248 / 255.0f, 245 / 255.0f, 228 / 255.0f};
inline constexpr PVRTVec3 c_vColorYellow{1, 217 / 255.0f, 0};
inline constexpr PVRTVec3 c_vColorPink{254 / 255.0f, 145 / 255.0f, 254 / 255.0f};
inline constexpr PVRTVec3 c_vColorGreen{21 / 255.0f, 252 / 255.0f, 98 / 255.0f};
inline constexpr PVRTVec3 c_vColorLightGray{240 / 255.0f, 240 / 255.0f, 240 / 255.0f};
inline constexpr PVRTVec4 c_vColorBlack{0, 0, 0, 1};
inline constexpr PVRTVec4 c_vColorMinusAlpha{0, 0, 0, -1};
inline constexpr PVRTVec4 c_vColorDarkRed{0.3f, 0.17f, 0.17f, 1};
inline constexpr PVRTVec4 c_vColorDarkRed2{0.33f, 0.2f, 0.2f, 1};
inline constexpr PVRTVec4 c_vColorDarkGray{0.15f, 0.15f, 0.15f, 1};
inline constexpr PVRTVec4 c_vColorDeathRed{0.2f, 0.07f, 0.07f, 1};
inline constexpr PVRTVec4 c_vColorDarkRed3{0.23f, 0.1f, 0.1f, 1};
inline constexpr PVRTVec4 c_vColorGrayHalf{0.27f, 0.27f, 0.27f, 0.5f};
inline constexpr PVRTVec4 c_vColorGray50{0.5f, 0.5f, 0.5f, 1};
inline constexpr PVRTVec4 c_vColorGray46{0.46f, 0.46f, 0.46f, 0};
inline constexpr PVRTVec4 c_vColorGray31{0.31f, 0.31f, 0.31f, 0};
inline constexpr PVRTVec4 c_vColorGray70{0.7f, 0.7f, 0.7f, 1};
inline constexpr PVRTVec4 c_vColorGray90{0.9f, 0.9f, 0.9f, 1};
inline constexpr PVRTVec4 c_vColorGray10{0.1f, 0.1f, 0.1f, 1};
inline constexpr PVRTVec4 c_vColorUnit[6] = {{0, 12 / 255.0f, 12 / 255.0f, 1},
                                             {21 / 255.0f, 2 / 255.0f, 0, 1},
                                             {21 / 255.0f, 26 / 255.0f, 2 / 255.0f, 1},
                                             {45 / 255.0f, 30 / 255.0f, 30 / 255.0f, 1},
                                             {60 / 255.0f, 30 / 255.0f, 30 / 255.0f, 1},
                                             {66 / 255.0f, 50 / 255.0f, 37 / 255.0f, 1}};

// 7. Camera and world values.
inline constexpr PVRTVec3 c_vProjectionAxis{568, -60, 400};
inline constexpr PVRTVec3 c_vCameraFrame{-100, 250, 400};
inline constexpr PVRTVec3 c_vPlayerCreateVec{400, 20, 0};
inline constexpr PVRTVec2 c_vMoveDeltaMax{50, 50};
inline constexpr float c_vVehiclePartOffset[12] = {15, 5, 193, 192, 20, 338, 124, 132, 475, 350, 83, 53};

// 8. Lobby sprite placements read by shared code. Record 14 of the lobby block: the battle set-up takes
// its scale for the allied bases' buttons.
inline constexpr XSceneSpriteRecord c_vBattleButtonPlacement{26, 0, {225, 450, 0}, {1, 1, 1}};

// 9. UI block shared by the lobby source files.
inline constexpr PVRTVec4 c_vColorGray20{0.2f, 0.2f, 0.2f, 1};
inline constexpr PVRTVec4 c_vColorGray40{0.4f, 0.4f, 0.4f, 1};
inline constexpr PVRTVec4 c_vColorGray60{0.6f, 0.6f, 0.6f, 1};
inline constexpr PVRTVec3 c_vListNameOffset{20, 43, 0.44f};
inline constexpr PVRTVec3 c_vListIconOffset{100, 40, 0};
inline constexpr PVRTVec3 c_vMenuHeroPanelPos{580, 360, 0};
inline constexpr PVRTVec3 c_vColorGold{246 / 255.0f, 181 / 255.0f, 1 / 255.0f};

// 10. Constants of single sources.
inline constexpr PVRTVec3 c_vEditBoxTextColor{80, 80, 80};
inline constexpr PVRTVec3 c_vEditBoxPos{340, 339, 0};

// The joystick's points and scales: the stick (its knob's scale), buttons A, B and C, a point nothing
// reads (1012, 320), the hand-back button and the follow toggle. Each scale is (s, s, 0).
struct XJoystickLayout {
    PVRTVec3 vPos;
    PVRTVec3 vScale;
};
inline constexpr XJoystickLayout c_vJoystickLayout[7] = {
    {{130, 390, 0}, {0.8f, 0.8f, 0}},  {{962, 460, 0}, {1, 1, 0}},        {{1072, 430, 0}, {0.9f, 0.9f, 0}},
    {{1012, 340, 0}, {0.9f, 0.9f, 0}}, {{1012, 320, 0}, {0.9f, 0.9f, 0}}, {{35, 150, 0}, {0.75f, 0.75f, 0}},
    {{100, 150, 0}, {0.56f, 0.56f, 0}}};
enum XJoystickLayoutRow { JOY_STICK, JOY_BUTTON_A, JOY_BUTTON_B, JOY_BUTTON_C, JOY_SPARE, JOY_HANDBACK, JOY_FOLLOW };

inline constexpr PVRTVec3 c_vInventoryPos[9] = {{568, 373, 0}, {137, 277, 0}, {80, 80, 0},   {96, 96, 0}, {395, 150, 0},
                                                {252, 420, 0}, {675, 385, 0}, {342, 180, 0}, {170, 0, 0}};
// The mission-quest windows' placements (nothing draws a mission-quest window): frame 2 in its three
// variants and frame 4.
inline constexpr XSceneSpriteRecord c_vMissionQuestPlacement[4] = {{2, 0, {823, 73, 0}, {0.8f, 0.8f, 0.8f}},
                                                                   {2, 1, {823, 73, 0}, {0.8f, 0.8f, 0.8f}},
                                                                   {2, 2, {823, 73, 0}, {0.8f, 0.8f, 0.8f}},
                                                                   {4, 0, {148, 56, 0}, {1, 1, 1}}};
// The older NPC and mission-quest lists: the NPC rows start at the list's point, and each list's rows stand
// the y of its button point apart (195 and 150).
inline constexpr PVRTVec3 c_vNPCListPos{78, 107, 0};
inline constexpr PVRTVec2 c_vNPCListSize{1136, 490};
inline constexpr PVRTVec4 c_vNPCListRect{578, 170, 615, 405};
inline constexpr PVRTVec3 c_vNPCListButtonPos{977, 195, 0};
inline constexpr PVRTVec3 c_vMissionQuestListButtonPos{977, 150, 0};
