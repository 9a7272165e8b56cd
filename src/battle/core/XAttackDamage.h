// The record of one hit, handed from the hit entry to the damage test, the hit motion and the creation
// events; the same record is the parameter block of the creation events.
#pragma once

#include "render/PVRTVec.h"

#include <cstdint>

class CXObj;

struct XAttackDamage {
    int32_t bDamageMin = 0; // the roll came out at the bottom of the attacker's spread
    int32_t bDamageMax = 0; // at the top (tested only when bDamageMin did not apply)
    int32_t bCritical = 0;  // 1: doubled; for event 3 it adds the critical label
    int32_t bMiss = 0;      // a shot with the miss rule missed: fAP is 0 and the hit applies nothing
    int32_t bDownHit = 0;   // may strike a victim that lies on the ground
    int32_t bShootLinked = 0;
    int32_t iMessage = 0; // 1 hit by an attacker, 2 environment damage (deferred amount)
    int32_t iParam = 0;   // parameter of a creation event; 0 in hit records
    float fAP = 0;
    CXObj* pAttacker = nullptr; // borrowed; null for environment damage
    PVRTVec3 vHitOffset;        // offset of the hit point from the victim: x, y (down), depth

    void Reset() { *this = XAttackDamage(); }

    // Turns the hit critical once: a record that is already critical is never doubled again.
    void SetCritical() {
        if (bCritical != 0) return;
        bCritical = 1;
        bDamageMin = 0;
        fAP *= 2;
    }
};
