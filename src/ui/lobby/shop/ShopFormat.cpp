/*
 * Builds printf-style text in a fixed stack buffer and returns it as a std::string.
 */
#include "ui/lobby/shop/ShopFormat.h"

#include <cstdarg>
#include <cstdio>

namespace shop_format {

std::string Format(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // A negative count means formatting failed, so the buffer is not used.
    return n < 0 ? std::string() : std::string(buffer);
}

} // namespace shop_format
