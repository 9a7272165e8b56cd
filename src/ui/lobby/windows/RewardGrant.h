// The rewards window's grant as save-record changes: a pending reward is saved with the record that
// marks its source used, and collected with the currency in one group commit, so it lands exactly once.
#pragma once

#include <cstdint>
#include <initializer_list>

class CXFileIO;

namespace reward_grant {

// Stores the pending reward in the gift record and commits it together with sourceSlots. False when
// there is no gift record (nothing changed).
bool SavePending(CXFileIO& io, int kind, int64_t amount, std::initializer_list<int32_t> sourceSlots);
// The saved pending reward; false when none waits.
bool GetPending(const CXFileIO& io, int& kind, int64_t& amount);
// Adds the reward to its currency (kinds 0 gold, 1 gems, 2 stones; other kinds add nothing) and clears
// the pending reward, in one commit of the game, gift and (stones) equipment records. before is the
// currency's value before the grant; answered.
int64_t Collect(CXFileIO& io, int kind, int64_t amount);

} // namespace reward_grant
