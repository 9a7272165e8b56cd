// The picture decoder (PNG and PKM, told apart by their bytes); built twice, as fuzz_png and fuzz_pkm,
// each starting from seeds of its own format.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::DecodePicture(data, size);
    return 0;
}
