// What each record kind of a stage table means to its readers, as data: the scene's button creation,
// the load steps and the battle events look kinds up here instead of switching on them.
#pragma once

#include <cstdint>

struct XStageCreateInit;

// A run of words 5-16 that is copied to a button; iFirst 0 means none.
struct XStageWordRange {
    uint8_t iFirst = 0;
    uint8_t iLast = 0;
    bool Contains(int word) const { return iFirst && word >= iFirst && word <= iLast; }
};

// Event records (unit id 0).
struct XStageEventKind {
    int iKind;
    int8_t iSide;          // button side: 1 enemy-side list, 0 player-side list, -1 no button
    XStageWordRange vCopy; // words copied to the button
};

// Kinds that no table holds but that the battle makes as buttons of its own.
enum {
    ID_STAGEKIND_ZORUZIRAZOV_CUT = 9,
    ID_STAGEKIND_GAS_DEBT = 23,
    ID_STAGEKIND_LEVEL_BONUS = 72,
    ID_STAGEKIND_BOSS_DOWN = 77,
};

// Start-unit kinds of unit records (40-45, 59-63), placed when the battle phase begins.
enum XStageStartPos : uint8_t {
    ID_STARTPOS_FIXED,       // (word 5, 1728), depth word 7
    ID_STARTPOS_PLAYER_BASE, // player's first base + word 5, depth + word 7
    ID_STARTPOS_ENEMY_BASE,  // enemy's first base - word 5, depth + word 7
};

struct XStageStartKind {
    int iKind;
    int iGroup;  // 10 player, 9 enemy
    int iFacing; // written to facing and side value
    XStageStartPos ePos;
    uint8_t iPatternSlot; // 0 none, 1 first slot, 2 second slot
    int iPatternValue;    // value written to that slot
    uint8_t bProducer;    // kinds 59-63: the record also runs as a producer (its start unit is round one)
};

// The event kind of a record, null for a kind that no reader knows.
const XStageEventKind* FindStageEventKind(int kind);
// The start-unit kind, null for other kinds.
const XStageStartKind* FindStageStartKind(int kind);
// Kinds 46-49: product buttons; 46 and 48 on side 0, 47 and 49 on side 1.
bool IsStageProductKind(int kind);
int GetStageProductSide(int kind);
// Unit records of kinds 40-49 make no production button at the scene's first frame.
bool IsStageProducerKind(int kind);
// Words 5-16 that a production button takes from its unit record (word 10 alone for most kinds).
XStageWordRange GetStageProducerCopiedWords(int kind);
// Production rounds of a producer from word 10: -1 unlimited (word 10 = 0), else the rounds left;
// kinds 59-63 have used one on their start unit, so word 10 = 1 leaves 0 and the producer makes nothing.
constexpr int ID_STAGEROUNDS_UNLIMITED = -1;
int GetStageProducerRounds(const XStageCreateInit& record);
// Dormant producers (end tick -2 or -3) wait for an enemy-base danger event.
bool IsStageProducerDormant(const XStageCreateInit& record);
