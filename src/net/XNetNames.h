// Names that the client puts into URLs, upload file names and form values.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace netnames {

// Every byte outside A-Z a-z 0-9 - . _ ~ as %XX.
std::string UrlEncode(std::string_view name);

enum class Use { Url, Form };
// Why a name may not name a server file (null when it may): empty, "." or "..", a "/" or "\", a
// control byte, and in an upload's form a double quote, which would end the quoted value.
const char* Refusal(std::string_view name, Use use);

// The text of a zero-terminated field; false when the field holds no terminator.
bool FieldText(const char* field, size_t size, std::string& out);
template <size_t N> bool FieldText(const char (&field)[N], std::string& out) {
    return FieldText(field, N, out);
}

// The player's user id (the device-id record read again from its file first when reload is set) and
// the cloud id typed into the download window; false without the record or when a field overflows.
bool UserID(bool reload, std::string& out);
bool CloudID(std::string& out);

} // namespace netnames
