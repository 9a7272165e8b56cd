// Where the battle items find the scene, the stage, the world objects and the saved words they read.
#pragma once

#include <cstdint>

class CXGameUIScene;
class CXGameUIStage;
class CXGameUIItemManager;
class CXGameUIItemCoolTimeManager;
class CXObj;
class CXObjManager;
class CXPlayer;
class CXRenderCamera;
class CXSprite;
struct VXSPRITE;
struct XBattleGAS;
struct XBattleWorld;

namespace item_access {

// The running scene (the factory's view first, then the UI host's); null without one.
CXGameUIScene* Scene();
CXGameUIItemManager* Manager();
CXGameUIItemCoolTimeManager* CoolTimeManager();
CXGameUIStage* Stage();
XBattleWorld* World();
CXObjManager* Objects();
CXRenderCamera* Camera();
CXSprite* Bank();
VXSPRITE* AppendSprite(int id);
// The side's economy record (null outside 0..5 or without a scene).
XBattleGAS* SideGAS(int side);
// The scene's base of a side (null when missing).
CXObj* SideBase(int side);

int GameMode();
int StageType();
int64_t StageIndex();
// The saved campaign progress of the current slot (0 without a save record).
int64_t Progress();
// The saved automatic-play flag.
bool AutoPlay();
// The stage's game-over or clear counter runs, or a scripted scene holds the field.
bool StageHolds();
// The stage's quest type (0 without a stage).
int QuestType();

// A unit that takes part: not finished and with HP.
bool IsLive(const CXObj* obj);
// The object name id of the object's name (0 unknown).
int NameID(const CXObj* obj);
// A HUD refusal notice: hint kind and tip timer, and sound 102.
void Notice(int id);

} // namespace item_access
