// What the scene reads of the save records and the parameter block, in one place.
#pragma once

#include <cstdint>

class CXGameUIParams;
class CXSystemFiles;

namespace scene_records {

// Byte offsets of the extended options record's words the scene reads. Those the record's layout does not
// place yet are -1 and read as 0 (no choice saved, default speed and play type).
enum : int {
    OFS_AGE_CHOICE = 360, // the age group of the privacy window
    OFS_PLAY_TYPE = -1,
    OFS_FIELD_SIZE = -1,
    OFS_SHARK = -1,
    OFS_COOLING_HINT = -1,
    OFS_VERSUS_DIFFICULTY = -1,
    OFS_FIELD_MODE_SAVED = -1,
    OFS_ARMY_FAMILY = 1368,   // the player's army family 0..3: one word with the battle deck's unit tab
    OFS_FIELD_POOL = -1,      // the field mode's pool choice 0..7
    OFS_FIELD_POOL_RATE = -1, // the pool multiplier choice
    OFS_DECK_PAGE = 1368,     // the battle deck's unit tab 0..3 (a free word of the tail)
    OFS_FACTORY_HOLD = 600,   // the booster page's battle switch: non-zero, the battle's factory items count 0
    OFS_DEFENSE_HOLD = 616,   // the defence page's switch
    // The production buttons' hint words and the camera-follow switch: the record's layout does not place
    // them, so they take words of the record's tail that nothing else uses.
    OFS_SWIPE_HINT = 1376, // the deck-row swipe hint counter
    OFS_SWIPE_HINT_FLAG = 1384,
    OFS_SKILL_HINT = 1392,   // the base-skill hint counter (0..3)
    OFS_BOOSTER_HINT = 1400, // the booster hint value
    OFS_CAMERA_FOLLOW = 1512, // set: no camera hand-over in the arcade
    OFS_GAME_SPEED = 544,
    OFS_WAVE_SAVE_MODE4 = 320,
    OFS_WAVE_SAVE_MODE7 = 376,
    OFS_DISPLAY_OPTION = 752,
    OFS_JOYSTICK_HINT = 1216, // the joystick hint step 0..3
    // The lobby flag (enables the lobby hint and the premium-pack window) and the lobby hint-done word: the
    // record's layout does not place them either.
    OFS_LOBBY_FLAG = 1520,
    OFS_LOBBY_HINT_DONE = 1528,
    // The timed speeds: x2 and x3 owned, and their seconds left from rewarded videos (x3's at 576, x2's at
    // 768, where the free-rewards page credits them).
    OFS_SPEED_X2 = 560,
    OFS_SPEED_X3 = 528,
    OFS_SPEED_X2_SECONDS = 768,
    OFS_SPEED_X3_SECONDS = 576,
    OFS_DECK_HINT = 1344, // the deck-hint counter (a free word; 1416 is the starter pack's value)
};
// The army the battle fields and the deck tab the lobby saves for battle are one choice.
static_assert(OFS_ARMY_FAMILY == OFS_DECK_PAGE);

// The 64-bit parameter record's two all-speed flags (bytes 8 and 40): either makes every speed available.
bool IsAllSpeedOwned();
// The game record's automatic-play word (byte 52) as 0 or 1; -1 without the record. The setter only
// writes memory (false without the record).
int GetAutoPlayWord();
bool SetAutoPlayWord(int on);
// Queues the game record for saving.
void SaveGame();

// The 64-bit word at a byte offset of the extended options record; 0 without the record or for -1.
int64_t OptionsExtWord(int offset);
// Writes the word (nothing without the record or for -1).
void SetOptionsExtWord(int offset, int64_t value);
// Queues the extended options record for saving.
void SaveOptionsExt();
// The saved campaign progress of the current campaign slot; 0 without the records.
int64_t GetCampaignProgress();
// The play type of side s's first deck record.
int DeckPlayType(const CXGameUIParams& params, int side);
CXSystemFiles* SystemFiles();
// Copies the player's saved deck pages into the parameter block's battle copy: page 1 from the slot
// block of the base kind (kinds 1..3 select blocks 3..5, any other block 0), pages 2 and 3 from
// blocks 1 and 2. Nothing without the extended game record.
void CopyBattleDeckSlots(CXGameUIParams& params, int baseKind);

} // namespace scene_records
