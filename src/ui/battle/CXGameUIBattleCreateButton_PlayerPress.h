// What one call of the player-side production step works on (the steps of the _Player files share it).
#pragma once

#include "state/XBattlePlayType.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"

class CXBox;
class CXGameUIScene;

// The base's skill 0..2 may fire in game modes 0..3 (the drawing asks it too).
bool IsBaseSkillUsable(const CXBox* base, int skill);

struct CXGameUIBattleCreateButton::XPress {
    CXGameUIScene* pScene = nullptr;
    CXBox* pBase = nullptr;
    XBattleGAS* pGAS = nullptr; // the side's economy entry
    XCoolTime cool;             // working copy of m_XCoolTime, written back at the end
    float fPrice = 0;
    int bVersus = 0;
    int bPressed = 0; // this frame counts as a press
    int bFinger = 0;  // the press came from a finger on a player button
    int bManual = 0;  // no automatic decisions this frame
    XBattlePlayType profile{};
    XAutoPress autoPress;

    bool IsAutomatic() const { return !bManual && !bFinger; }
};
