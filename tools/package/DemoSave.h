// A demo player's save records: far enough into the campaign that the lobby shows its buttons.
#pragma once

#include <string>

namespace demo {

// Writes every save record into dir (created when absent); false with a message when a record fails.
bool WriteDemoSave(const std::string& dir);

} // namespace demo
