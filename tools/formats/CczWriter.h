// The compressed form of a package table: the whole text as one zlib (or gzip) stream.
#pragma once

#include <string>
#include <vector>

namespace formats {

std::vector<unsigned char> WriteCcz(const std::string& text, bool bGzip = false);

} // namespace formats
