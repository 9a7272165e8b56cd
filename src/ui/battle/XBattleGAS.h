// One side's mineral economy, and the cool-time record of buttons and items that shares its layout.
#pragma once

#include <cstddef>
#include <cstdint>

// Sides of a battle: even indexes are the player's camp, odd the enemy's.
enum {
    ID_GROUP_BASE_PLAYER01 = 0,
    ID_GROUP_BASE_ENEMY01 = 1,
    ID_GROUP_BASE_PLAYER02 = 2,
    ID_GROUP_BASE_ENEMY02 = 3,
    ID_GROUP_BASE_PLAYER03 = 4,
    ID_GROUP_BASE_ENEMY03 = 5,
    ID_GROUP_BASE_COUNT = 6
};
constexpr int c_iCampPlayerMask = 0x15;
constexpr int c_iCampEnemyMask = 0x2a;
inline bool IsSidePlayer(int side) { return side >= 0 && side < ID_GROUP_BASE_COUNT && ((1 << side) & c_iCampPlayerMask); }
inline bool IsSideEnemy(int side) { return side >= 0 && side < ID_GROUP_BASE_COUNT && ((1 << side) & c_iCampEnemyMask); }

struct XBattleGAS {
    float m_fGAS = 0;     // stock; clamped to [0, m_fGASMax] after each income step
    float m_fGASMax = 0;  // capacity
    float m_fGASRate = 0; // income per frame before bonuses
    int32_t m_iUnitMax = 0;      // unit limit of the side (0 = none)
    int32_t iUnitTotal = 0;      // live units, recounted every frame by the object manager
    int32_t m_iUnitTotalA = 0;   // further per-frame counts of the object manager
    int32_t m_iUnitTotalB = 0;
    int32_t m_iUnitTotalC = 0;
    int32_t m_iHalt = 0;         // halt timer the base counts; halts the side's buttons
    int32_t m_iStunTick = 0;     // stun timer of the lightning item's shots
    int32_t m_iNotReady = 0;     // the side's buttons are not ready while it runs
    int32_t m_iCoolingTick = 0;  // cooling item timer (sides 0 and 1)
    int32_t m_bGASStop = 0;      // the side earns nothing
    int32_t m_iFrameWord = 0;    // cleared every frame by the object manager
    int32_t m_bUnitAdvance = 0;  // side 0: a player unit is beyond the front line or x 4000

    bool IsHalted() const { return m_iHalt != 0 || m_iStunTick != 0; }
};

// The cool-time record of production buttons and items: charge, full charge and charge per frame; the
// other twelve words are carried along unchanged.
struct XCoolTime {
    float fHP = 0;
    float fFullHP = 0;
    float fRate = 0;
    int32_t iWords[12] = {};
    bool IsReady() const { return fHP >= fFullHP; }
};

static_assert(sizeof(XBattleGAS) == 15 * 4, "fifteen 32-bit words");
static_assert(sizeof(XCoolTime) == sizeof(XBattleGAS), "the cool-time record shares the economy layout");
static_assert(offsetof(XBattleGAS, m_fGASRate) == 8 && offsetof(XCoolTime, fRate) == 8);
static_assert(offsetof(XBattleGAS, m_iUnitMax) == 12 && offsetof(XBattleGAS, iUnitTotal) == 16);
static_assert(offsetof(XBattleGAS, m_iHalt) == 32 && offsetof(XBattleGAS, m_iStunTick) == 36);
static_assert(offsetof(XBattleGAS, m_iNotReady) == 40 && offsetof(XBattleGAS, m_iCoolingTick) == 44);
static_assert(offsetof(XBattleGAS, m_bGASStop) == 48 && offsetof(XBattleGAS, m_bUnitAdvance) == 56);
