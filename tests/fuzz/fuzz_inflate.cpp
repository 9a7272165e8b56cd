// The inflate function on any bytes: every compressed package table and sprite file goes through it.
#include "platform/FileUtils.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<unsigned char> out;
    // A broken stream must leave nothing behind that a caller could take for the text.
    if (!plat::files::Inflate(data, size, out) && !out.empty()) std::abort();
    return 0;
}
