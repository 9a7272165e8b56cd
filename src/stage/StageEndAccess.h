// What the end screens (clear, result, new hero, game over) reach of the running game: records, the
// scene and its sheets, the input, sounds, texts and pop-ups. Every getter answers null without its owner.
#pragma once

#include <cstdint>
#include <string>

#include "render/PVRTVec.h"

class CXGameUIParams;
class CXGameUIScene;
class CXGameUIScript;
class CXRenderBattleUI;
class CXViewEntry;
class CXMouse;
class CXObj;
class CXPlayer;
class CXFileIO;
class CXFileIOGameExt;
class CXFileIOOptions;
class CXFileIOOptionsExt;
struct CXButton;
struct VXSPRITE;
struct XGameIO;
struct XBattleWorld;

namespace stage_end {

CXGameUIParams* Params();
int Mode(); // the game mode, -1 without a parameter block
// The save records (null before they exist).
CXFileIO* IO();
XGameIO* Game();
CXFileIOGameExt* GameExt();
CXFileIOOptions* Options();
CXFileIOOptionsExt* OptionsExt();
void SaveGame();
void SaveGameExt();
void SaveOptions();
void SaveOptionsExt();
void SaveMenuQuest();
// Saved campaign progress of the current slot (0 without records); the setter ignores a missing record.
int64_t Progress();
void SetProgress(int64_t iProgress);
// The options record's finished-battle count.
int64_t& BattleCount(CXFileIOOptions& o);

CXGameUIScene* Scene();
CXGameUIScript* Script();
CXRenderBattleUI* Host();
CXViewEntry* View();
CXMouse* Mouse();
XBattleWorld* World();
// The player's first base (null when gone).
CXPlayer* PlayerBase();
// Kills of the player's side in this battle.
int64_t PlayerKills();

// Text slot line ("" without text tables).
std::string Text(int iSlot, int iLine);
void ReleaseText(int iSlot);
void LoadText(const std::string& name, int iSlot);
void PlayWave(int iID);
void PlayWaveAtMusicVolume(int iID);
void PauseAllSounds();
void ReleaseTouches();
// The view asks for its restart (next view 1).
void RequestNextView();
bool IsNextView();

// UI sheet n of the scene, loaded on first use.
VXSPRITE* Sheet(int n);
void DrawSheet(int n, int iMotion, int iFrame, float x, float y, float fScale, int iBlend = 0, float fAlpha = 255);
// A button whose touch area is collision box 0 of the frame at scale, moved by the point.
int IsSheetButton(CXButton& b, int n, int iMotion, int iFrame, PVRTVec2 vPoint, float fScale = 1);
// A touch of the phase began inside the frame's box at scale, moved by the point.
bool IsSheetTouched(int n, int iMotion, int iFrame, PVRTVec2 vPoint, float fScale);
// A touch of the phase anywhere on the screen.
bool IsScreenTouched(int iPhase);
// An end-screen button: its record of the stage's ten, its frame of sheet 32 motion 10, its point.
struct XEndButton {
    int iRecord, iFrame;
    PVRTVec2 vPoint;
};
int IsEndButton(CXButton* pButtons, const XEndButton& b);
// The picture (1.1 while pressed, a second blinking copy when asked) and its label 67 below.
void DrawEndButton(const CXButton* pButtons, const XEndButton& b, const std::string& label, bool bBlink, int iFrameCount);
// A menu-quest report; the campaign's win or loss reports (kind 0 and the quest-boss kills).
void Quest(int iList, int iKind, int64_t iAmount);
void CampaignQuests(int iBossDownCount);
// A rewarded advertisement the platform reports available and completed, and the clearing of both flags.
bool IsRewardedAdDone();
void ClearRewardedAdFlags();
// A watched advertisement advances the daily and weekly menu quests of kind 4 (the record is saved).
void VideoQuests();

void DrawText(int iFont, const std::string& text, float x, float y, float fSize, PVRTVec3 vColor, int iAlign);
// The system font back to its per-draw defaults.
void ResetFont();
void DrawBlack(float fAlpha);
// The UI host shows a pop-up now.
bool IsPopUpShowing();
// A pop-up of a kind and id with up to four lines, handed to the UI host.
void AddPopUp(int iType, int iID, const std::string* pLines, int iCount);

} // namespace stage_end
