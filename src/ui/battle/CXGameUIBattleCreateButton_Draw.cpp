#include "ui/battle/CXGameUIBattleCreateButton.h"

// Filled by its own work; the dispatch calls it already.
void CXGameUIBattleCreateButton::OnDrawPlayer() {}
