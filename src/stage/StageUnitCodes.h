// Decoders of the colour and tint codes of stage records, and the bonus rule of words 14-16, shared by
// the start units and the enemy production.
#pragma once

#include "render/PVRTVec.h"

class CXPlayer;
class CXGameUIStage;

struct XStageColorCode {
    int bCostume = 0; // codes of 10000 and more name a costume variant
    int iCostumeVariant = 0;
    int bTint = 0;    // alpha step non-zero: drawn in colour-blend mode 4
    PVRTVec3 vColour;
    float fAlpha = 0;
};

// Word 16 of unit records and of kinds 7 and 24-28. A negative code draws each colour digit at random
// (rand() % digit, red then green then blue), so seed rand where the result matters.
XStageColorCode DecodeStageColorCode(float fCode);
// Word 10 of kinds 33 and 34: a three-digit code; false for 0, which leaves the tint unchanged.
bool DecodeStageTintCode(float fCode, PVRTVec3& vTint);

// Applies a decoded colour code: the costume through the stage (when given), the colour pass to the unit.
void ApplyStageColorCode(CXPlayer& unit, float fCode, CXGameUIStage* pStage);

// The bonus rule of words 14-16 (level, size percent, colour code), once per unit: a unit that already
// carries its bonus words is left alone. Returns the size s (1 when the size was not changed); a
// producer scales its cost and cool-down by it the first time it differs from 1.
float ApplyStageUnitBonus(CXPlayer& unit, const PVRTVec3& vBonus, CXGameUIStage* pStage);

// The size part of that rule (word 15): HP, attack and size factors from the size per cent; the size.
float ApplyStageUnitSize(CXPlayer& unit, float b15);
