// Converts the stage sheets (stages 101 on) into src/stage/defs; the build does not run it.
#include "stagegen/StageSheet.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: stagesheets <tools/stagegen/sheets> <src/stage/defs>\n");
        return 2;
    }
    std::string error;
    if (!stagegen::ConvertSheets(argv[1], argv[2], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
