/*
 * Turns the packed numbers of stage records into costume, colour, level and size changes on a
 * unit. ApplyStageUnitBonus handles a whole bonus: it marks the unit, then passes the size word to
 * ApplyStageUnitSize and the colour word to ApplyStageColorCode, which decodes it first. The rates
 * are added to in place, so that mark is what keeps a second bonus from stacking.
 */
#include "stage/StageUnitCodes.h"

#include "battle/core/CXPlayer.h"
#include "render/XStatePlayer.h"
#include "stage/CXGameUIStage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Reads decimal digits from the right: 57392 gives costume variant 2, then 5739 gives red 0.5,
// green 0.7, blue 0.3 and alpha 1.0.
XStageColorCode DecodeStageColorCode(float fCode) {
    XStageColorCode out;
    int v = static_cast<int>(std::fabs(fCode));
    if (v == 0) return out;
    if (v >= 10000) {
        out.bCostume = 1;
        out.iCostumeVariant = v % 10;
        v /= 10;
    }
    int red = v / 1000;
    int green = (v % 1000) / 100;
    int blue = (v % 100) / 10;
    const int alpha = v % 10;
    // Alpha digit 0 means no tint, yet a costume found above is still returned: 10003 is variant 3
    // alone.
    if (alpha == 0) return out;
    if (fCode < 0) {
        // Each digit is tested first because a remainder by zero is undefined; a digit of 5 draws
        // 0 to 4.
        if (red > 0) red = std::rand() % red;
        if (v % 1000 >= 100) green = std::rand() % green;
        if (v % 100 >= 10) blue = std::rand() % blue;
    }
    out.bTint = 1;
    out.vColour = PVRTVec3(0.1f * red, 0.1f * green, 0.1f * blue);
    out.fAlpha = std::min(0.1f * alpha + 0.1f, 1.0f);
    return out;
}

bool DecodeStageTintCode(float fCode, PVRTVec3& vTint) {
    const int d = static_cast<int>(fCode);
    if (d == 0) return false;
    vTint = PVRTVec3(0.1f * (d / 100), 0.1f * ((d % 100) / 10), 0.1f * (d % 10));
    return true;
}

void ApplyStageColorCode(CXPlayer& unit, float fCode, CXGameUIStage* pStage) {
    const XStageColorCode code = DecodeStageColorCode(fCode);
    if (code.bCostume && pStage) pStage->SetEnemyBattleCostumeStage(&unit, unit.m_iType, code.iCostumeVariant);
    if (!code.bTint) return;
    // A second colour pass over the core, in blend 4.
    unit.m_iColourBlend = 4;
    unit.m_vColourPass = PVRTVec4(code.vColour.x, code.vColour.y, code.vColour.z, code.fAlpha);
}

float ApplyStageUnitBonus(CXPlayer& unit, const PVRTVec3& vBonus, CXGameUIStage* pStage) {
    if (unit.m_bKeepParams) return 1.0f;
    const float b14 = vBonus.x, b15 = vBonus.y, b16 = vBonus.z;
    // An all-zero bonus leaves the unit unmarked, so a later non-zero one still applies.
    if (b14 == 0 && b15 == 0 && b16 == 0) return 1.0f;
    unit.m_vStageParams = vBonus;
    unit.m_bKeepParams = 1;
    float size = 1.0f;
    if (b14 != 0) {
        unit.m_fLV = static_cast<int64_t>(b14);
        if (b14 < 0) {
            unit.m_fHPRate += 0.01f * b15;
            unit.m_fAPRate += 0.01f * b15;
        } else {
            unit.m_fHPRate += 0.01f * b14;
            // From 50 on the level counts six times over: 50 adds 0.5 and then 2.5.
            if (b14 > 49) unit.m_fHPRate += 0.05f * b14;
        }
    }
    if (b15 != 0) size = ApplyStageUnitSize(unit, b15);
    if (b16 != 0) ApplyStageColorCode(unit, b16, pStage);
    return size;
}

float ApplyStageUnitSize(CXPlayer& unit, float b15) {
    unit.m_fAPRate += 0.01f * b15;
    unit.m_fSizeAdd += 0.01f * b15;
    unit.m_fHPRate += 0.01f * b15;
    if (b15 > 49) unit.m_fHPRate += 0.05f * b15;
    const float size = unit.m_fSizeAdd + 1.0f;
    // Only the drawn scale and the speed divisors are clamped, which keeps the divisions away from
    // zero; collision, attack range and the returned size use the raw value.
    const float clamped = std::clamp(size, 0.5f, 5.0f);
    unit.m_fSizeScale = clamped;
    if (const XStatePlayer* row = unit.m_pXStatePlayer) {
        unit.m_fSpeedWalk = unit.m_fSpeedWalkBase = row->fSpeed / clamped;
        unit.m_fSpeedRun = unit.m_fSpeedRunBase = row->fRun / clamped;
        unit.m_vCollide = PVRTVec3(row->vCollide.x * size, row->vCollide.y * size, row->vCollide.z * size);
    }
    unit.m_fAttackRangeScale = size;
    if (size < 1.0f) {
        unit.m_fAttackRangeScale = 0.8f * size;
        unit.m_fAir *= size;
    }
    return size;
}
