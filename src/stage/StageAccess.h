// Where the stage code finds the scene, the battle world and the campaign progress of the running game.
#pragma once

#include <cstdint>

class CXGameUIScene;
class CXObj;
struct XBattleWorld;

namespace stage_access {

// The scene of the running battle UI, null without one.
CXGameUIScene* GetScene();
// The world record of the running games container, null without one.
XBattleWorld* GetWorld();
// Campaign stages cleared in the current slot, -1 without a save record.
int64_t GetCampaignProgress();
// The first base of a side: with two or three bases the first non-empty slot, else slot 0.
CXObj* GetFirstBase(const XBattleWorld& w, bool bPlayer);

} // namespace stage_access
