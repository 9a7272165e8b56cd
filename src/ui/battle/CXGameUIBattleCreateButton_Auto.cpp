#include "ui/battle/CXGameUIBattleCreateButton.h"

// Filled by its own work; the dispatch calls it already.
int CXGameUIBattleCreateButton::SetBattlePVPAttackMode(CXObj*, XBattlePlayType*, int, int) { return 0; }

// The automatic decisions go on until their rules are filled in.
int CXGameUIBattleCreateButton::IsAutoUnitPressHeld(XAutoPress&) { return 0; }
int CXGameUIBattleCreateButton::IsAutoUnitProduceHeld(XAutoPress&) { return 0; }
int CXGameUIBattleCreateButton::IsAutoBaseUpgradeHeld(XAutoPress&) { return 0; }
int CXGameUIBattleCreateButton::IsAutoSkillHeld(XAutoPress&) { return 0; }
