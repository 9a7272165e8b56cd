// The battle-information banner of the scene: the support events fill it, the HUD slides it in and out.
#pragma once

#include <cstdint>
#include <string>

struct XGameDrawUIBattleInformation {
    float x = 0, y = 0, z = 0;
    float fHiddenX = 0; // where the banner slides out to
    int32_t iSpare[2] = {};
    float fScale = 0;
    int32_t iSpriteSlot = 0; // a battle sprite sheet number; 0 = off
    int32_t iTick = 0;
    int32_t iSpare2 = 0;
    int32_t iShowTick = 0;
    int32_t iDirect = 0; // 1 in, -1 out
    std::string strTitle;
    std::string strBody;

    void Reset() { *this = XGameDrawUIBattleInformation(); }
};
