// Converts the scheduled stage files (stages 351 on) into src/stage/defs; the build does not run it.
#include "stagegen/StageScheduled.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: stagescheduled <tools/stagegen/schedules> <src/stage/defs>\n");
        return 2;
    }
    std::string error;
    if (!stagegen::ConvertScheduled(argv[1], argv[2], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
