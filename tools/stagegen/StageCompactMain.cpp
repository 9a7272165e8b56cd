// Converts the compact stage files (stages 201 on) into src/stage/defs; the build does not run it.
#include "stagegen/StageCompact.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: stagecompact <tools/stagegen/compact> <src/stage/defs>\n");
        return 2;
    }
    std::string error;
    if (!stagegen::ConvertCompact(argv[1], argv[2], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
