// Writes the demo package: every content file the library reads, in the real formats,
// with plain generated art. Deterministic: two runs give identical files.
#include "PackageWriter.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_package OUTPUT_DIR\n");
        return 2;
    }
    demo::PackageWriter writer(argv[1]);
    demo::WriteFonts(writer);
    if (!writer.Ok()) {
        std::fprintf(stderr, "make_package: %s\n", writer.Error().c_str());
        return 1;
    }
    std::printf("make_package: %d files in %s\n", writer.FileCount(), argv[1]);
    return 0;
}
