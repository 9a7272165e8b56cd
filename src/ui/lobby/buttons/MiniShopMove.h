// The lobby buttons' move step: its per-call state, the stages the move files share, and the saved words
// they read.
#pragma once

#include "render/PVRTVec.h"

#include <cstdint>
#include <string>

class CXGameUIBattleMiniShop;
struct VXSPRITE;
struct XStatePlayer;

namespace minishop_move {

// Options-extension words. 88, 848, 920 and 928 are the record's own; the deck tutorial value and the
// shop-offer value take free words of the record's tail; -1 words are not placed and read 0.
enum : int {
    OFS_GUIDE_STEP = 88,     // the lobby guide step: 0 until the first battle was started
    OFS_ROW2_UNLOCK = 848,   // new deck 2 bought
    OFS_NEWDECK_GUIDE = 920, // the new-deck guide value (1..3)
    OFS_SWIPE_UNLOCK = 928,  // new deck 1 in use: rows swipe
    OFS_OFFER_TIME = 1224,   // the two shop offers' starts (seconds)
    OFS_OFFER_TIME02 = 1232,
    OFS_BONUS_COUNT = 1240,  // the ad-bonus counter
    OFS_DECK_TUTORIAL = 1296,
    OFS_SHOP_OFFER = 1304,
    OFS_LOBBY_HINT = 448,    // the settings hint step: 0 not shown, 1 showing, 2 done
    OFS_STAGE_ROUTE = 872,   // the stage-select mode: 0 the campaign track, 1 the second track
    OFS_STAGE_REACHED02 = 784, // the reached stage of the second track
    // Free words of the record's tail: the ranking type, the versus window's first-open flag and tips
    // count, the two tracks' saved stage choices and the all-suit-slots flag.
    OFS_RANKING_TYPE = 1424,
    OFS_PVP_FIRST_OPEN = 1432,
    OFS_PVP_TIPS = 1440,
    OFS_STAGE_CHOICE = 1448,
    OFS_STAGE_CHOICE02 = 1456,
    OFS_ALL_SLOTS = 1464,
    OFS_SHOP_VALUE1 = -1,    // the two values of the shop-flag rule of buttons 338 and 357
    OFS_SHOP_VALUE2 = -1,
};

// One move step's state.
struct XMove {
    bool bPaused = false;
    int iPress = 0;      // the button counts as pressed in this frame
    int iTouchPress = 1; // 0 when a hint, not a touch, pressed it
    bool bClicked = false;
    VXSPRITE* pSprite = nullptr;
    PVRTVec4 vBox; // the face's collide box: offset x, y, width, height
};

// Each stage answers false when the move step ends there.
bool Preamble(CXGameUIBattleMiniShop& b, XMove& m);
bool Gate(CXGameUIBattleMiniShop& b, XMove& m);
bool HeroPanel(CXGameUIBattleMiniShop& b, XMove& m);
bool Touch(CXGameUIBattleMiniShop& b, XMove& m);
bool PrePress(CXGameUIBattleMiniShop& b, XMove& m);
bool DeckRow(CXGameUIBattleMiniShop& b, XMove& m);
void Press(CXGameUIBattleMiniShop& b, XMove& m);

// The selected hero's power-up cells: button number (0 HP, 1 guard, 2..11 attacks 0..9, 12 and 13 the
// further pages) and the attack's motion, in the order they are laid out.
struct XPowerUpCell {
    int iButton = 0;
    int iMotion = 0;
};
constexpr int c_iPowerUpCells = 14;
// Fills cells from a stat row (null: only the four fixed pages); answers how many there are.
int GetPowerUpCells(const XStatePlayer* row, XPowerUpCell (&cells)[c_iPowerUpCells]);
// The place of cell c: two columns from (850, 155), 180 across and 68 down.
PVRTVec3 PowerUpCellPos(int c);
// The cells' touches of the selected hero's panel.
void PowerUpCells(CXGameUIBattleMiniShop& b, XMove& m);

// Shared small steps.
int64_t Word(int byte);
void SetWord(int byte, int64_t value);
void Sound(int wave);
// A message that fades by itself, and one with an OK button (kind 3).
void Toast(const std::string& text);
void Message(const std::string& text, int action = 0);
// A pop-up of a layout (3 one button, 4 two, 6 an offer) and an answer action; two texts use the
// four-line form. Answers the pop-up (queued, owned by the host) or null without a host.
class CXGameUIPopUp* PopUp(int layout, int action, const std::string& text, const std::string* second = nullptr);
void SaveGame();
void SaveGameExt();
void SaveOptionsExt();
bool IsCampaignTutorial(); // campaign mode with saved progress 1, 2, 5 or 6
// The face's rectangle on screen.
PVRTVec2 FaceAt(const CXGameUIBattleMiniShop& b, const XMove& m);
PVRTVec2 FaceSize(const XMove& m);
// The usable deck count of unit tab `tab` as the battle start tests it: -1 while the test is skipped
// (the kept no-deck flag, no progress), else the count. FlagEmptySlots marks the closed slots.
int DeckCount(int tab);
void FlagEmptySlots(int tab);
// Selects hero h as a deck entry or the panel does: selection, tab entry 0, kept entry 0.
void SelectHero(CXGameUIBattleMiniShop& b, int h);

} // namespace minishop_move
