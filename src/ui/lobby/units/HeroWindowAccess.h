// What the hero window and its deck bar read and write of the save records, the stage and the UI host.
#pragma once

#include "render/PVRTVec.h"

#include <cstdint>
#include <string>
#include <vector>

class CXGameUIBattleMiniShop;
class CXGameUIScene;
class CXGameUIStage;
class CXGameUIScript;
class CXFileIOGameExt;
struct XBattleSlotExt;

namespace hero_window {

// The options-extension table entries the window reads (0 for any other entry or without the record).
int64_t OptionsEntry(int entry);
void SetOptionsEntry(int entry, int64_t value);
constexpr int c_iGuidedDeckEntry = 26; // 0 not started, 1 running, 3 done
constexpr int c_iLobbyIntroEntry = 29; // 1 the one-time hint shows

CXFileIOGameExt* GameExt();
// Slot s of saved deck group g (0 main, 1 and 2 the new decks); null without the record.
XBattleSlotExt* DeckSlot(int group, int s);
// The owned flag of unit record i of a family (0 heroes, 1..3 droids, bugs, devils).
bool IsOwned(int family, int index);
void SaveOptionsExt();
void SaveGameExt();

CXGameUIStage* Stage(const CXGameUIScene& scene);
CXGameUIScript* Script(const CXGameUIScene& scene);
// A fading message on the UI host's pop-up list (deleted when there is no host).
void PopUp(const std::string& text);
std::string Text(int table, int line);

// Deck slot k's place in the bar (the front page).
inline PVRTVec3 DeckPlace(int k) { return PVRTVec3(210.0f + 107.0f * static_cast<float>(k), 575, 0); }

} // namespace hero_window
