// Where game-state code reaches the eleven save records (slot 1 of the run-lifetime slot factory).
#pragma once

#include <cstdint>

class CXFileIO;
class CXFileIOOptionsExt;

// The record container in use; null before the save records exist.
CXFileIO* GetXFileIO();
// Registers the container (the slot factory at start-up, tests). Not owned; null unregisters.
void SetXFileIO(CXFileIO* io);

// Byte of the options-extension record that holds the chosen language + 1 (0: the device's).
constexpr int OFS_OPTIONSEXT_LANGUAGE = 248;
// Byte of the options-extension flag that gates the lobby's server requests and offer windows.
constexpr int OFS_OPTIONSEXT_SERVER_START = 88;

// Options-extension words of the pack grant (free words of the record).
constexpr int OFS_OPTIONSEXT_STARTER_COUNT = 1408; // the starter pack's delivery counter
constexpr int OFS_OPTIONSEXT_STARTER_VALUE = 1416; // grows by 18,000 with the starter pack
constexpr int OFS_OPTIONSEXT_VIP = 1424;
constexpr int OFS_OPTIONSEXT_HERO_PACK_25 = 1432; // purchase counters of the hero packs 25, 36, 37
constexpr int OFS_OPTIONSEXT_HERO_PACK_36 = 1440;
constexpr int OFS_OPTIONSEXT_HERO_PACK_37 = 1448;

// Words the end screens keep. The options record's finished-battle count is its free word at byte 128
// (iValue88[5]); the review answer and the ad-free (VIP) flag are bReviewOpened and bVIP.
// Options-extension record: PVP wins are byte 112; the others free words.
constexpr int OFS_OPTIONSEXT_PVP_WINS = 112;
constexpr int OFS_OPTIONSEXT_PVP_GAMEOVERS = 1456;
constexpr int OFS_OPTIONSEXT_CONTINUE_ADS_TIME = 1464;
constexpr int OFS_OPTIONSEXT_BEST_DAMAGED_WAVE = 1472;
constexpr int OFS_OPTIONSEXT_BEST_DAMAGED_ZOMBIES = 1480;
constexpr int OFS_OPTIONSEXT_BEST_ARCADE_PLAYS = 1488;
constexpr int OFS_OPTIONSEXT_WAVE_FLAG = 1496;    // cleared by a finished wave run
constexpr int OFS_OPTIONSEXT_ZOMBIES_FLAG = 1504; // cleared by a finished zombies battle
// The PVP standing: the score is the exchanged rating (840), the tier floor the exchanged tier (824),
// the best score the exchanged best rating (1000); the tier 0-6 and the best floor take free words.
constexpr int OFS_OPTIONSEXT_PVP_SCORE = 840;
constexpr int OFS_OPTIONSEXT_PVP_TIER_FLOOR = 824;
constexpr int OFS_OPTIONSEXT_PVP_BEST_SCORE = 1000;
constexpr int OFS_OPTIONSEXT_PVP_OPTION = 1008; // 0 and 1: the rating divisor 20 or 4
constexpr int OFS_OPTIONSEXT_PVP_TIER = 1016;
constexpr int OFS_OPTIONSEXT_PVP_BEST_TIER_FLOOR = 1024;
constexpr int OFS_OPTIONSEXT_BEST_WAVE_ZORUZIRAZOV = 1032;
constexpr int OFS_OPTIONSEXT_BEST_SCORE_ZORUZIRAZOV = 1040;
// Ranking windows: the scope (0 all players, 1 own nation), the player's nation and the tab.
constexpr int OFS_OPTIONSEXT_RANKING_SCOPE = 1048;
constexpr int OFS_OPTIONSEXT_NATION = 80;
constexpr int OFS_OPTIONSEXT_RANKING_TAB = 728;
// The shark rankings' tutorial notice was shown (a free word of the tail).
constexpr int OFS_OPTIONSEXT_SHARK_TUTORIAL_SEEN = 1176;

// Entries of the 64-bit parameters record that hold the start times (device seconds) of the timed offers.
enum {
    ID_PARAMS64_OFFER_SPEED3_30DAY = 16,
    ID_PARAMS64_OFFER_FACTORY_30DAY,
    ID_PARAMS64_OFFER_GOLD_30DAY,
    ID_PARAMS64_OFFER_SPEED2_1DAY,
    ID_PARAMS64_OFFER_FACTORY_1DAY,
    ID_PARAMS64_OFFER_GOLD_1DAY,
    ID_PARAMS64_OFFER_HALFPRICE_1DAY,
};

struct XGameIO;

// Adds entry k (0..29) of the pack goods table (gems, gold, third currency) to the game record and
// the gems and gold to *gems and *gold when given. An entry outside the table is refused with a log line.
bool AddPackGoods(XGameIO& game, int k, int64_t* gems = nullptr, int64_t* gold = nullptr);

// The options-extension record re-read from its file; null without records.
CXFileIOOptionsExt* LoadOptionsExt();
// The saved game speed (0, 1 or 2); 0 without records.
int64_t GetSavedSpeedOption();
