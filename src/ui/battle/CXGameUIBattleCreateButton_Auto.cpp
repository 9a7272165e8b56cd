#include "ui/battle/CXGameUIBattleCreateButton.h"

// Filled by its own work; the dispatch calls it already.
int CXGameUIBattleCreateButton::SetBattlePVPAttackMode(CXObj*, XBattlePlayType*, int, int) { return 0; }
