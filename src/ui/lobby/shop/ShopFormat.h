// The shop's text formatting: printf formats into a 256-byte buffer, longer results cut there.
#pragma once

#include <string>

namespace shop_format {

[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

} // namespace shop_format
