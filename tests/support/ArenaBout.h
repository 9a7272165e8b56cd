// A bout of two demo-package units in the battlefield world: attacker A replays one attack motion each
// time it is free again, against target T. Used by the arena tool and by tests that need a real fight.
#pragma once

#include "battle/core/CXObj.h"

#include <cstdint>

class CXBattlefield;
class CXObjManager;
class CXPlayer;

namespace testing_support {

// Every attack of the unit counts as just used, so its AI starts none.
void HoldAttacks(CXPlayer& p);
// A unit of that type and group at x on the ground, facing the other side, its battle sprite registered for
// its side (the sprite list its first frame takes its sprite from).
CXPlayer* AddFieldUnit(int iType, int iGroup, float x);
// The side a unit type fights on: 10 for the player's heroes, the enemy-side hero copy 195 and the droid,
// bug and devil units (750-784), else 9.
int FieldGroup(int iType);

struct XArenaSetup {
    int iAttacker = 1, iTarget = 106, iMotion = 12;
    float fGap = 450;
    // The target fights back. Off, it keeps from starting attacks of its own. Either way both start level:
    // a swing begun in the frame the two appear is called off.
    bool bTargetFights = false;
};

class ArenaBout {
public:
    // Starts the battlefield on the package already on the search path; Ok() tells whether it runs.
    explicit ArenaBout(const XArenaSetup& s);
    ~ArenaBout();
    ArenaBout(const ArenaBout&) = delete;
    ArenaBout& operator=(const ArenaBout&) = delete;

    bool Started() const; // the battlefield runs
    bool Ok() const { return m_pA.Get() && m_pT.Get(); }
    // One frame (logic and draw). False once either unit is gone.
    bool Step();
    CXPlayer* A() const;
    CXPlayer* T() const;
    CXObjManager& Objects() const;
    // HP the target lost so far.
    int64_t TargetLoss() const { return m_iTargetHP0 - m_iTargetHP; }
    int64_t m_iTargetHP = 0;

private:
    XArenaSetup m_s;
    CXBattlefield* m_pField = nullptr;
    CXObjLink m_pA, m_pT;
    int64_t m_iTargetHP0 = 0;
};

} // namespace testing_support
