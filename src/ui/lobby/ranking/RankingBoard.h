// The rankings board's rules that its input and its drawing both apply.
#pragma once

#include <initializer_list>
#include <list>

class CXGameUIScene;
class CXGameUIGameServer;

namespace ranking_board {

// The board works with what it has once its state reaches this.
inline constexpr int c_iReadyTimeout = 150;
// The uploads, list requests and per-player requests of the four rankings.
inline constexpr std::initializer_list<int> c_iWatchedRequests = {139, 140, 141, 142, 40, 41, 42, 43, 45, 46, 47, 48};

// None of the watched requests pending and download lists 0..3 empty, or the time-out reached.
bool IsReady(int state);
// Ready, unless a found focus entry has gone before the time-out.
bool IsEnabled(const CXGameUIScene& scene);
// The saved tab (0 stage, 1 PVP, 2 arcade, 3 Zoruzirazov).
int Tab();
// The ranking list of the saved tab; null for a tab outside the lists.
std::list<CXGameUIGameServer*>* TabList(CXGameUIScene& scene);
// The rows the list scrolls over: the rows the last draw placed in the nation scope, else listSize.
int RowCount(CXGameUIScene& scene, int listSize);

} // namespace ranking_board
