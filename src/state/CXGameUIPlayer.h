// The stat formulas: where a unit's level turns into its attack, hit and defence points.
// A singleton without state of its own.
#pragma once

#include "shell/CXSingleton.h"

#include <cstdint>

class CXObj;
class CXPlayer;
struct XStatePlayer;

// In/out record of SetAbilities: the caller fills it, the call levels the three stats in place.
struct XStateAbilities {
    int64_t fAP = 0;
    float fAPAdd = 0;
    float fAPRate = 0; // factor: 0.25 = +25 %
    int64_t fHP = 0;
    float fHPAdd = 0;
    float fHPRate = 0;
    int64_t fDP = 0;
    int64_t iCarried[3] = {}; // the caller's; the formulas neither read nor write them
    const XStatePlayer* pXStatePlayer = nullptr;
    int64_t fLV = 0;
};

class CXGameUIPlayer : public CXSingleton<CXGameUIPlayer> {
public:
    enum { ID_GROUP_ENEMY = 9, ID_GROUP_PLAYER = 10 };

    CXGameUIPlayer() { ms_pSingleton = this; }

    static float GetExp(float level) { return 2 * level * level + 500; }
    static int GetCost(int, float, int) { return 0; }
    static float GetEnemyExp(float a, float b, float c);
    // Growth x n of the row (0 without a row); the third argument is ignored.
    static float GetHP(const XStatePlayer* row, int64_t n, float);
    static float GetDP(const XStatePlayer* row, int64_t n, float);
    static float GetAP(const XStatePlayer* row, int64_t n, float);
    // The actor's levelled attack value from v (at least 0.5); stays a float.
    static void SetAP(const CXPlayer* actor, float& v);
    static void SetAP(float& v, float minimum) {
        if (v < minimum) v = minimum;
    }
    static void SetStrength(XStateAbilities&) {}
    // Levels fAP, fHP and fDP in place; a zero input stays zero, a null row changes nothing.
    static void SetAbilities(XStateAbilities& a);
    // Attack points of the attack the actor maps to motion `slot` (a negative slot: its current
    // motion's attack); 0 for a null actor.
    static float GetAbilitiesAP(CXPlayer* actor, int slot);
    static float GetAbilitiesHP(const CXPlayer* actor);
    // Re-levels the player's battleship in a running battle: the stage's side stats, then the ship's
    // AP, HP and DP at the level, its shot-off parts back and the base skill buttons charged.
    static void ResetBattleShipLV(CXObj* ship, float level, int);
    static void GetAbilityBirdsAP(float a, float& b) { b = 2 * a + b; }
    static float GetPartsLVCoef(float a, float b);
    static float GetAbilityLV(int) { return 0; }
    static void SetPlayerLevelUpMax(XStateAbilities&, int) {}
    static void SetBaseLevelUpMax(float, int) {}
    static void SetBattleShipLV(float, int, int) {}
    static void SetBattleShipLVEX(float, int, int, float) {}
    static void SetBattleShipLevelUpMax(float& v, int i);
    static void SetWeaponsLevelUpMax(float& v, int, int);
};
