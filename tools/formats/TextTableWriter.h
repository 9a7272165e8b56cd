// Writes UI text tables: one brace block of lines per language slot, then "#".
#pragma once

#include <string>
#include <vector>

namespace formats {

// blocks[b] are the lines of language slot b. A line feed inside a line is written as a
// backslash. Lines must not be empty, hold a tab, a carriage return, a backspace, "{" or be
// exactly "}"; the first line of a block after the first must not be "#" or hold "}"; an empty
// block must not come before a non-empty one (all refused). Trailing empty blocks are left out,
// and a table of no lines is the empty text. A "//" after a line's first character is written as
// it is and read as a comment.
// bCrLf writes CR LF line ends.
std::string WriteTextTable(const std::vector<std::vector<std::string>>& blocks, bool bCrLf = false);

} // namespace formats
