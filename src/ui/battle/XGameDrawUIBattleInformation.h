// The battle-information panel of the scene: where it stands and slides to, its sprite slot and its texts.
#pragma once

#include <cstdint>
#include <string>

struct XGameDrawUIBattleInformation {
    float fX = 0, fY = 0, fDepth = 0;
    float fHiddenX = 0; // where the panel slides out to
    int32_t iSpare[2] = {};
    float fScale = 0;
    int32_t iSprite = 0; // sprite slot, 0 = panel off
    int32_t iTick = 0;
    int32_t iSpare2 = 0;
    int32_t iShownTicks = 0;
    int32_t iSlide = 0; // 1 in, -1 out
    std::string strTitle;
    std::string strBody;

    void Reset();
};
