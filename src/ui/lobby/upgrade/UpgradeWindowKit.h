// What the upgrade pages (power-up, boosters and defence items, labs, battleships, costume) share: the
// page list steps with their offset, the held grid offset, the menu buttons by id, the pause tutorial's end.
#pragma once

#include "constants/LayoutConstants.h"
#include "render/PVRTVec.h"

#include <initializer_list>
#include <string>
#include <vector>

class CXGameUIBattleMiniShop;
class CXGameUIScene;
class CXGameUIShop;
struct VXSPRITE;

namespace upgrade_window {

using ButtonList = std::vector<CXGameUIBattleMiniShop*>;

inline PVRTVec3 Rgb(int r, int g, int b) { return PVRTVec3(r / 255.0f, g / 255.0f, b / 255.0f); }
inline constexpr PVRTVec3 c_vTitleColour = c_vColorCream;

// (motion, frame) of a sheet with a blend mode and alpha; nothing for a null sheet.
void DrawPart(VXSPRITE* sheet, int motion, int frame, PVRTVec3 pos, float scale, int blend = 0, float alpha = 255);
CXGameUIShop* Shop();
void BannerHook();
int CountVisible(const ButtonList& list);
// The grid rule of the item pages: the offset kept within [184 - 82 x max(rows, 8), 0] with
// rows = RoundUp((visible - 1) / 3); true when it had to be corrected.
bool HoldGridOffset(PVRTVec3& offset, int visible);
// The offset into the singletons' copy of page k (0 boosters, 1 defence, 2 labs, 3 battleships).
void SaveGridOffset(int page, const PVRTVec3& offset);
// Each button of the list run (input accepted) or drawn with the offset added and restored.
void MoveList(ButtonList& list, PVRTVec3 offset);
void DrawList(ButtonList& list, PVRTVec3 offset);
// The selection frame of the scene's selected button, drawn with the offset.
void DrawSelected(CXGameUIScene& scene, PVRTVec3 offset);
// The menu buttons of these ids, in the order of the scene's menu list.
void MoveMenuButtons(CXGameUIScene& scene, std::initializer_list<int> ids);
void DrawMenuButtons(CXGameUIScene& scene, std::initializer_list<int> ids);
// In the campaign a pause tutorial of -2, -1 or 1 ends with the page.
void EndPauseTutorial(CXGameUIScene& scene);
// A page's title in the title colour at (x, 40), size 55, left-aligned.
void DrawTitle(const std::string& text, float x);
// "ALL" over the grid and the grid's border pieces.
void DrawGridFrame(CXGameUIScene& scene);
bool IsCampaign();

} // namespace upgrade_window
