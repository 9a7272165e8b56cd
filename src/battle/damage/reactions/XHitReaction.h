// The hit-reaction families as data: a member is its attacker ids and one row per attack motion; one
// executor runs every member's shape over its rows.
#pragma once

#include "battle/core/CXPlayer.h"
#include "battle/core/XRowTables.h"

#include <array>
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
    ELEC_E,      // the shock without effects or lethal rule
    ELEC_S,      // the shock whose air step comes first, with one spark
    FIRE_L,      // the burn without the knock-down gate, with the lethal rule
    BURN,        // the burn with its FX-C pair and the lethal rule
    DOWN7,       // knocked down from the seventh hit in a row
    ICE,         // the freeze that always takes
    FREEZE,      // the freeze that takes one hit in five
    SHOCK,       // the shock of the late frames
    KNOCK_A,     // the blow that knocks down one hit in ten
    CRIT_ROLL,   // the blow that may make the next hit critical
    GRAB_FRAME,  // a grab on the attacker's frame iFrame, a blow on the others
};

enum FxKind : uint8_t {
    FX_NONE,
    FX_A,     // at the attacker, when its frame tick is 1
    FX_B,     // at the victim, when the victim's frame tick is 1
    FX_HERO4, // hero 04's three-piece blow
    FX_C,     // at the victim or the shot, when the attacker's frame tick is iTick
    FLASH13,  // hero 13's flash, three sparks and the rising mark
    BURST13,  // hero 13's burst on its frames 4 and 8
};

// Flags of an effect.
enum : uint8_t {
    FX_DIR = 1 << 0,     // FX-A's x sign is the knock-back direction, not the attacker's facing
    FX_NO_SPIN = 1 << 1, // the first effect keeps rotation 0
};

// Flags of a row.
enum : uint32_t {
    ROLL = 1u << 0,        // the knock-down roll with the attack motion
    COMBO_KNOCK = 1u << 1, // the victim's frame iComboFrame knocks down (attacker in group 9 or 10)
    SHOT_TARGET = 1u << 2, // the shot takes the victim as its target first
    CHANGE16 = 1u << 3,    // the attacker's blow-landed step and sound 16 first
    PRE = 1u << 4,         // the attacker's blow-landed step and the row's pre sound first
    FX_LIFE0 = 1u << 5,    // ENDING: the first FX-A effect lives until its motion ends
    EVEN = 1u << 6,        // the hit count grows only on even reaction ticks
    KIND2 = 1u << 7,       // hit kind 2 in place of 1
    CRIT1 = 1u << 8,       // 1 in 100 marks the hit critical
    DOWNGATE = 1u << 9,    // the knock-down gate after the restart gate
    ROLL44 = 1u << 10,     // the attacker's record of motion 10 rolls the low knock-down
    YZ0 = 1u << 11,        // knock-back y and z cleared before the air step
    FINISHER = 1u << 12,   // a refused hit may still land the finishing blow
    GUARDBREAK = 1u << 13, // a drawn attack in reach breaks the guard first
    RUSH = 1u << 14,       // the attacker counts the hit and bounces on the victim first
    LAUNCH = 1u << 15,     // FX-C's rising mark may launch the victim
    LAUNCH_DOWN = 1u << 16, // the launch also knocks down, and a shield stops it
    LAUNCH51 = 1u << 17,   // the launch roll of the body-box blow, up to the attacker's tick iFrame
    GRABBER = 1u << 18,    // the grab's catch test is told the grabber
    GRAB_FALL = 1u << 19,  // every release of the ground grab falls as the air grab's does
    LEAVE39 = 1u << 20,    // a burning victim is left alone before anything else
    BURN46 = 1u << 21,     // the fire shot of hero 46 may burn first
    SPARK = 1u << 22,      // the rising spark of the seventh-hit members
    TICKS120 = 1u << 23,   // the seventh-hit knock-down lasts 120 ticks
    HOP = 1u << 24,        // the attacker hops back after the sound on its frame 8, with hero 13's spark
};

inline constexpr uint32_t ENDING = FX_LIFE0;

struct XHitFx {
    FxKind kind = FX_NONE;
    int8_t iMotion = 0, iMotion2 = 0;
    int16_t dx = 0, dy = 0, ex = 0, ey = 0;
    int8_t iTick = 0;        // FX-C: the attacker's frame tick that allows it
    int8_t iChance = 1;      // FX-C: chance of the second effect
    int8_t iChanceLaunch = 0; // FX-C: that chance for a victim that can be launched
    uint8_t flags = 0;
};

// The attacker's own throw-back: x = k away from its facing, y.
struct XRecoil {
    int8_t k = 0, y = 0;
    int8_t iFrame = -1;   // only on this attacker frame (-1 any)
    int8_t bGravity = 0;  // also clears the gravity step
};

struct XHitRow {
    int16_t iAttackMotion = 0;
    Block block = STD;
    float k = 7;         // knock-back x = dir x k
    float y = -20;       // KNOCK's knock-back y
    int8_t iAir = 0;     // flag of the air step
    uint32_t flags = 0;  //
    int16_t iSound = -1; // -1 none
    int8_t iSoundLimit = 0;
    float fSoundVolume = 0.5f; // times the sound-effect volume
    int16_t iPreSound = -1;
    XHitFx fx;
    int8_t iStun = 0;        // stun chance of the knock-down roll
    int8_t iKnock = 0;       // "35 at N%" after the air step (KNOCKROLL's p)
    int8_t iKnockAll = 0;    // KNOCKROLL's q, when the attacker attacks with all
    int8_t iKnockFrom = -1;  // the attacker frames that allow it (-1: any)
    int8_t iKnockTo = -1;
    int8_t iKnockAt44 = 0;   // the chance on the attacker's frame 44 instead (0: the same)
    int16_t iKnockType = 0;  // only for this attacker type (0: any)
    int8_t iComboFrame = 2;  // COMBO-KNOCK's victim frame
    int8_t iFrame = 0;       // GRAB_FRAME's attacker frame; LAUNCH51's last attacker tick
    int8_t iGateFrame = -1;  // on this attacker frame the restart gate takes the target rule only
    int8_t iPreSoundLimit = 0;
    float fPreSoundVolume = 0.5f;
    XRecoil recoil; // before the case
    XRecoil hop;    // HOP: after the sound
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
    int bEnemy;    // the enemy standard hit also clears fGravityStep
    int bNoCommon; // the member never runs the common step
};

constexpr XHitMember MakeMember(const int16_t* ids, int nIds, Check c, const XHitRow* rows, int nRows, int bEnemy,
                                int bNoCommon) {
    return XHitMember{ids, nIds, c, rows, nRows, bEnemy, bNoCommon};
}
template <size_t I, size_t R>
constexpr XHitMember Member(const int16_t (&ids)[I], Check c, const XHitRow (&rows)[R], int bEnemy, int bNoCommon = 0) {
    return MakeMember(ids, static_cast<int>(I), c, rows, static_cast<int>(R), bEnemy, bNoCommon);
}
template <size_t I, size_t R>
constexpr XHitMember Member(const int16_t (&ids)[I], Check c, const std::array<XHitRow, R>& rows, int bEnemy,
                            int bNoCommon = 0) {
    return MakeMember(ids, static_cast<int>(I), c, rows.data(), static_cast<int>(R), bEnemy, bNoCommon);
}

// Rows of one member made of shared parts.
using row_tables::Join;

// Runs a member on the victim: entry test, attack motion, its row's block, the common step.
void Run(CXPlayer& V, const XHitMember& member, CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion,
         int iCheck);

} // namespace hit_reaction
