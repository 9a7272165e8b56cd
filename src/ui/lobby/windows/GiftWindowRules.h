// The gift window's rules apart from its drawing: list geometry and scrolling, the review counter and
// the receive-all grant.
#pragma once

#include "ui/battle/CXGameUIScene.h"

#include <cstdint>

class CXFileIO;
class CXFileIOOptions;
class CXMouse;

namespace gift_window {

// Title line (text table 1) of a gift source; -1 for a source without one.
int TitleLine(int source);
// The list length scrolling works with: 50 for an empty list, else at least 3.
int ScrollRows(int used);
// The centre y of row w.
inline float RowY(int row, float offset) { return 260.0f + 102.0f * static_cast<float>(row) + offset; }
// The review counter of the options record (closings that cleared a new gift).
int64_t& ReviewCounter(CXFileIOOptions& options);
// One frame of the list's scrolling over the frame's touches.
void Scroll(CXGameUIScene::XListScroll& s, const CXMouse& mouse, int rows);
// Every stored gift into its currency (currencies 3 and above are dropped), the slots freed, in one
// commit of the game, game-extension, equipment and gift records. False when nothing was stored.
bool ReceiveAll(CXFileIO& io);

} // namespace gift_window
