// Text to number conversions used by the table parsers.
#include "render/CXSystemFiles.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// strtol/strtod need a NUL-terminated text; tokens are short, so copy to the stack when possible.
template <typename F> auto WithCString(std::string_view text, F convert) {
    char small[64];
    if (text.size() < sizeof small) {
        text.copy(small, text.size());
        small[text.size()] = '\0';
        return convert(small);
    }
    std::string copy(text);
    return convert(copy.c_str());
}

} // namespace

int CXSystemFiles::ToInt(std::string_view text) {
    if (text.empty()) return 0;
    long value = WithCString(text, [](const char* s) { return std::strtol(s, nullptr, 10); });
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return int(value);
}

float CXSystemFiles::ToFloat(std::string_view text) {
    if (text.empty()) return 0.0f;
    double value = WithCString(text, [](const char* s) { return std::strtod(s, nullptr); });
    // Out of the float range the narrowing gives an infinity, never an undefined value.
    if (value > FLT_MAX) return INFINITY;
    if (value < -FLT_MAX) return -INFINITY;
    return float(value);
}
