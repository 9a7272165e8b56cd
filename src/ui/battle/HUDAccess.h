// What the HUD, hints and pause drawing ask of the UI host, the view and the text tables.
#pragma once

#include <string>

namespace hud {

// A pop-up is on the host's stack.
bool IsPopUpOpen();
// The running view is changing to another.
bool IsViewChanging();
// The parameter block's game mode (0 without it).
int GameMode();
// Line `line` of text table `table` in the current language ("" when missing).
std::string Text(int table, int line);

} // namespace hud
