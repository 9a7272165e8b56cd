// Server name lists (the folder listings that opponents, rankings and the friend check read) and
// the request field the listed names go into.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace netlists {

// Reads a listing as the server writes it: every "/" is a line break, names are cut at tab, line
// feed, carriage return and backspace, and "#" ends the list. each(name) runs for the names in
// order until it answers false. False when the text holds no token at all.
bool ReadNames(std::string_view body, const std::function<bool(std::string_view)>& each);

// A name in a request's 64-byte field. One that does not fit with its end mark is refused whole,
// never cut (a cut name names another player's file): the field is left empty.
void CopyName(char* field, size_t size, std::string_view name);
template <size_t N> void CopyName(char (&field)[N], std::string_view name) {
    CopyName(field, N, name);
}

// Letter case ignored (ASCII, as the server's file names are compared).
bool EqualNoCase(std::string_view a, std::string_view b);

} // namespace netlists
