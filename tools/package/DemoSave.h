// A demo player's save records: far enough into the campaign that the lobby shows its buttons.
#pragma once

#include <cstdint>
#include <string>

namespace demo {

// Campaign stages the demo player beside the package has cleared.
constexpr int64_t c_iDemoProgress = 20;

// Writes every save record into dir (created when absent), the campaign cleared up to progress stages and the
// player holding what that progress opens (boosters and lab tools past stage 2, a defence item and a battleship
// past stage 8); false with a message when a record fails.
bool WriteDemoSave(const std::string& dir, int64_t progress = c_iDemoProgress);

} // namespace demo
