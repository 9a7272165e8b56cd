/*
 * Splits a server listing into names for a callback, and copies or compares such names for
 * requests.
 */
#include "net/XNameList.h"

#include "net/XServerText.h"
#include "platform/Log.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace netlists {

bool ReadNames(std::string_view body, const std::function<bool(std::string_view)>& each) {
    std::string text(body.substr(0, body.find('\0')));
    std::replace(text.begin(), text.end(), '/', '\n');
    // The added "#" gives the loop an end token of its own: "a/b" becomes "a", "b", "#", so both
    // names are reported before it stops.
    text += "\n#";
    plat::LogDebug("strText, %s", text.c_str());
    static constexpr CXDelimiters kNames{"\t\n\r\b"};
    CXTokenizer tokens(text);
    std::string_view name;
    if (!tokens.Next(kNames, name)) return false;
    do {
        if (name == "#") {
            plat::LogDebug("#end ");
            break;
        }
        if (!each(name)) break;
    } while (tokens.Next(kNames, name));
    return true;
}

void CopyName(char* field, size_t size, std::string_view name) {
    std::memset(field, 0, size);
    if (size == 0) return;
    // Equal size is refused too, since the end mark needs a byte: a 64-byte field takes at most
    // 63.
    if (name.size() >= size) {
        plat::Log("CXNetwork: a listed name of %zu bytes does not fit its field; asked as empty", name.size());
        return;
    }
    std::memcpy(field, name.data(), name.size());
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    // Lengths are compared first because this std::equal reads b for the whole length of a.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace netlists
