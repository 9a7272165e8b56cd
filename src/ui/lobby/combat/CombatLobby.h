// The combat lobby's controls as rows, and its nickname step.
#pragma once
#include "render/PVRTVec.h"

#include <string>

class CXGameUIScene;
struct VXSPRITE;

namespace combat_lobby {

// One control: sheet (-1 the shared UI sheet, 700 and up a bank sprite id, else a UI slot), motion
// (-1: the player's flag), frame, scale, point, press record (-1: a touch control).
struct XControl {
    enum {
        ID_CLOSE,
        ID_ONE_VS_ONE,
        ID_FLAG,
        ID_NICKNAME,
        ID_NEW_OPPONENTS,
        ID_DIFFICULTY,
        ID_REWARD_DOWN,
        ID_REWARD_UP,
        ID_START,
        ID_COUNT
    };
    int iID;
    int iSheet, iMotion, iFrame;
    PVRTVec3 vScale, vPos;
    int iButton;
};
extern const XControl c_XControls[XControl::ID_COUNT];
const XControl& Control(int id);
VXSPRITE* ControlSheet(CXGameUIScene& scene, const XControl& c);
// The control's press released (button controls) or touched down inside (touch controls).
bool Released(CXGameUIScene& scene, int id);
bool Touched(CXGameUIScene& scene, int id);

// Stores the nickname (at most 127 bytes, never a split character) and saves the device-id record.
void StoreNickname(const std::string& text);

} // namespace combat_lobby
