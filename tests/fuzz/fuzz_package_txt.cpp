// The package table lookup: the first byte picks the plain (even) or the compressed (odd) file form,
// the rest is the file.
#include "FuzzSupport.h"
#include "platform/FileUtils.h"
#include "render/PackageTXT.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::files::SetSearchPaths({fuzz::ScratchDir()});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool compressed = data[0] & 1;
    fuzz::RemoveScratchFile(compressed ? "table.txt" : "table.txt.ccz");
    fuzz::WriteScratchFile(compressed ? "table.txt.ccz" : "table.txt", data + 1, size - 1);
    std::string text;
    if (!LoadPackageTXT("table", text)) std::abort(); // the file is there
    // The parsers read a C string: the text must end at its first NUL.
    if (text.find('\0') != std::string::npos) std::abort();
    return 0;
}
