// Where the production buttons find the running battle: scene, stage, world, parameter block and bases.
#pragma once

#include <cstdint>

class CXBox;
class CXGameUIScene;
class CXGameUIStage;
class CXGameUIParams;
class CXGameUIJoyStick;
class CXObjManager;
struct XBattleGAS;
struct XBattleWorld;

namespace create_button {

CXGameUIScene* Scene();
CXGameUIStage* Stage();
XBattleWorld* World();
CXObjManager* ObjManager();
CXGameUIParams* Params();
int GameMode();
// Saved campaign progress of the current slot (0 without the records).
int64_t CampaignProgress();
// The side's economy record, null for a side outside 0..5 or without a scene.
XBattleGAS* Side(int side);
// The side's base object; null when there is none. Live tests its HP too.
CXBox* Base(int side);
CXBox* LiveBase(int side);
// A UI sound at the effect volume of the options (scale 0.5: half of it).
void PlaySound(int id, float scale = 1.0f);
// The battle UI's joystick, null without one.
CXGameUIJoyStick* JoyStick();
// The saved automatic-play option.
bool IsAutoPlay();

// A timer word: counts up while non-zero and returns to 0 at its limit.
inline void RunTimer(int& counter, int limit) {
    if (counter == 0) return;
    counter = counter >= limit ? 0 : counter + 1;
}
// A 1..60 flash counter.
inline void RunFlash(int& counter) {
    if (counter != 0) counter = counter > 59 ? 0 : counter + 1;
}

} // namespace create_button
