// Text to number conversions used by the table parsers.
#include "render/CXSystemFilesText.h"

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

int CXSystemFilesText::ToInt(std::string_view text) {
    XNumberRead read;
    return ToInt(text, read);
}

int CXSystemFilesText::ToInt(std::string_view text, XNumberRead& read) {
    read = {};
    if (text.empty()) return 0;
    long value = WithCString(text, [&](const char* s) {
        char* stop = nullptr;
        errno = 0;
        const long v = std::strtol(s, &stop, 10);
        read.bNumber = stop != s;
        read.bInRange = errno != ERANGE;
        return v;
    });
    if (value > INT_MAX || value < INT_MIN) read.bInRange = false;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return int(value);
}

float CXSystemFilesText::ToFloat(std::string_view text) {
    XNumberRead read;
    return ToFloat(text, read);
}

float CXSystemFilesText::ToFloat(std::string_view text, XNumberRead& read) {
    read = {};
    if (text.empty()) return 0.0f;
    double value = WithCString(text, [&](const char* s) {
        char* stop = nullptr;
        const double v = std::strtod(s, &stop);
        read.bNumber = stop != s;
        return v;
    });
    // Out of the float range the narrowing gives an infinity, never an undefined value.
    read.bInRange = std::isfinite(value) && value <= FLT_MAX && value >= -FLT_MAX;
    if (value > FLT_MAX) return INFINITY;
    if (value < -FLT_MAX) return -INFINITY;
    return float(value);
}
