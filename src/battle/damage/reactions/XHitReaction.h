// The hit-reaction families as data: a member is its attacker ids and one row per attack motion; one
// executor runs every member's shape over its rows.
#pragma once

#include "battle/core/CXPlayer.h"

#include <cstdint>

namespace hit_reaction {

enum Block : uint8_t {
    STD,         // the standard hit
    KNOCK,       // the knock-down blow
    GRAB_GROUND, // a grab of units on the ground
    GRAB_AIR,    // a grab of units in the air
    FIRE,        // the burn
    ELEC,        // the electric shock
    LOWHIT,      // the low knock-down
};

enum FxKind : uint8_t {
    FX_NONE,
    FX_A,     // at the attacker, when its frame tick is 1
    FX_B,     // at the victim, when the victim's frame tick is 1
    FX_HERO4, // hero 04's three-piece blow
};

// Flags of a row.
enum : uint16_t {
    ROLL = 1 << 0,        // the knock-down roll with the attack motion
    COMBO_KNOCK = 1 << 1, // the third frame of the blow knocks down
    SHOT_TARGET = 1 << 2, // the shot takes the victim as its target first
    CHANGE16 = 1 << 3,    // the attacker's blow-landed step and sound 16 first
    PRE = 1 << 4,         // the attacker's blow-landed step and the row's pre sound first
    FX_LIFE0 = 1 << 5,    // FX-A lives until its motion ends (hero 04)
};

struct XHitFx {
    FxKind kind = FX_NONE;
    int8_t iMotion = 0, iMotion2 = 0;
    int16_t dx = 0, dy = 0, ex = 0, ey = 0;
};

struct XHitRow {
    int16_t iAttackMotion;
    Block block;
    float k = 7;         // knock-back x = dir x k
    float y = -20;       // KNOCK's knock-back y
    int8_t iAir = 0;     // flag of the air step
    uint16_t flags = 0;  //
    int16_t iSound = -1; // -1 none
    int8_t iSoundLimit = 0;
    float fSoundVolume = 0.5f; // times the sound-effect volume
    int16_t iPreSound = -1;
    XHitFx fx;
};

enum Check : uint8_t {
    FIXED, // always tests the attacker's type id
    ON,    // tests it while the dispatch passes the id check
};

struct XHitMember {
    const int16_t* pIds;
    int nIds;
    Check check;
    const XHitRow* pRows;
    int nRows;
    int bEnemy; // the enemy standard hit also clears fGravityStep
};

template <size_t I, size_t R>
constexpr XHitMember Member(const int16_t (&ids)[I], Check c, const XHitRow (&rows)[R], int bEnemy) {
    return XHitMember{ids, static_cast<int>(I), c, rows, static_cast<int>(R), bEnemy};
}

// Runs a member on the victim: entry test, attack motion, its row's block, the common step.
void Run(CXPlayer& V, const XHitMember& member, CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion,
         int iCheck);

} // namespace hit_reaction
