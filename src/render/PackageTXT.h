// The one rule by which a loader turns a table name into text: "name.txt", else "name.txt.ccz".
#pragma once

#include <string>

// Fills text with the table's bytes (the plain file, or the inflated compressed file; a compressed
// file that does not inflate is taken as it is). When neither form exists, logs
// "2-2. TXT is null (%s)" with the ".txt.ccz" name, leaves text untouched and returns false.
// The text ends at its first NUL byte, as the parsers read it.
bool LoadPackageTXT(const std::string& name, std::string& text);
