// The texts of the demo package's tables: UI text tables, unit stat tables, the global layout table.
#pragma once

#include "PackageManifest.h"

#include <string>

namespace demo {

// Placeholder line n of a text table in language slot s ("shop 1 line 3"; Korean in slot 1).
std::string PlaceholderLine(const TextEntry& entry, int slot, int line);
std::string MakeTextTable(const TextEntry& entry);
std::string MakeStatTable(const StatEntry& entry);
std::string MakeLayoutTable();

} // namespace demo
