// One unit of one player slot in the parameter block: level, upgrade levels, costume and deck words.
#pragma once

#include "state/XPlayerLevelIO.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

struct XGameVSUpgrade {
    int32_t bUpgrade;
    int32_t iPad;
    int64_t fLV;
};

struct XGameVSPlayer {
    int32_t iFamily; // 0 heroes and enemies, 1 droids, 2 bugs, 3 devils
    int32_t iPad0;
    int64_t iLV;
    // Pair 0 is the unit's own upgrade, pair k + 1 the upgrade level of attack index k.
    XGameVSUpgrade XUpgrade[8];
    int64_t iLobby[32];
    int32_t iCostume;
    int32_t iPad1;
    int64_t iCostumeID;
    // Deck flags and further words of the lobby screens.
    int32_t iDeck[36];

    // The deck words the battle's button set-up reads: the unit id (0 = the family's default) in the
    // first deck word; the price-cut flag, the cool-down-cut flag and the third part count in the first
    // three lobby words.
    int32_t& UnitID() { return iDeck[0]; }
    int32_t UnitID() const { return iDeck[0]; }
    int64_t& MineralDown() { return iLobby[0]; }
    int64_t MineralDown() const { return iLobby[0]; }
    int64_t& CoolTimeDown() { return iLobby[1]; }
    int64_t CoolTimeDown() const { return iLobby[1]; }
    int64_t& ThirdParts() { return iLobby[2]; }

    // The nineteen part levels 0..18 of a generated or loaded unit: parts 0..7 are the upgrade pairs,
    // parts 8..18 lobby words 8..18, but for the mineral part (17), whose level is the price-cut flag: the
    // pack of discount days writes a hero's days there, and the buttons and the price rule read it. Part 0
    // outside.
    int64_t& PartLV(int part) {
        if (part == XPlayerLevelIO::ID_PARTSMINERAL) return MineralDown();
        if (part >= 8 && part <= 18) return iLobby[part];
        return XUpgrade[part >= 0 && part < 8 ? part : 0].fLV;
    }
    int64_t PartLV(int part) const { return const_cast<XGameVSPlayer*>(this)->PartLV(part); }
    // The battleship flag of a combat side, in its record 0.
    int32_t& BattleShipFlag() { return iPad0; }
    // The play type of a side, in its record 0.
    int32_t& PlayType() { return iDeck[1]; }
    int32_t PlayType() const { return iDeck[1]; }

    // The PVP lobby's words: the costume value of a generated hero, the mechanic a hero rides
    // (140000..140002, 0 none) and the formation key the army drawing writes.
    float CostumeValue() const { return FloatAt(2); }
    void SetCostumeValue(float v) { SetFloatAt(2, v); }
    int32_t& Mechanic() { return iDeck[3]; }
    int32_t Mechanic() const { return iDeck[3]; }
    float SortKey() const { return FloatAt(4); }
    void SetSortKey(float v) { SetFloatAt(4, v); }
    // The equipped-suit word of a hero that the arcade's set-up copies from its deck button.
    int32_t& EquippedSuit() { return iDeck[5]; }
    int32_t EquippedSuit() const { return iDeck[5]; }
    float FloatAt(int k) const {
        float f;
        std::memcpy(&f, &iDeck[k], sizeof f);
        return f;
    }
    void SetFloatAt(int k, float f) { std::memcpy(&iDeck[k], &f, sizeof f); }

    // Upgrade level of attack index k (0..6); 0 outside.
    int64_t GetAttackUpgradeLV(int k) const { return k >= 0 && k < 7 ? XUpgrade[k + 1].fLV : 0; }
};
static_assert(sizeof(XGameVSPlayer) == 560);
static_assert(offsetof(XGameVSPlayer, iLV) == 8);
static_assert(offsetof(XGameVSPlayer, XUpgrade) == 16);

// Per-player tables: 8 player slots of 128 units (hero type id - 1, or enemy type id - 106).
constexpr int XGAME_PLAYER_SLOTS = 8;
constexpr int XGAME_PLAYER_UNITS = 128;

// The 22 suit factors of one suit entry.
struct XGameSuitFactors {
    float k[22];
};

// One enemy suit entry: eight header words, the factors, one word.
struct XGameEnemySuit {
    int32_t iHeader[8];
    XGameSuitFactors XFactors;
    int32_t iTail;
};

// One item of the factory and defence item tables.
struct XGameBattleItem {
    int32_t bEnable;
    int32_t iValue[4];
    int32_t iTail;
    int32_t iPad[2];

    // The selected count: the 64-bit word at byte 8, not aligned to 8.
    int64_t Count() const {
        int64_t c;
        std::memcpy(&c, &iValue[1], sizeof c);
        return c;
    }
    void SetCount(int64_t c) { std::memcpy(&iValue[1], &c, sizeof c); }
};
static_assert(sizeof(XGameBattleItem) == 32);
