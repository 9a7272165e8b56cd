#pragma once
// The info line of what an end screen granted, with the balances around it: scripted runs sum these.

#include <cstdint>

struct XGameIO;

void LogBattleReward(const XGameIO& game, int64_t oldGold, int64_t oldGems);
