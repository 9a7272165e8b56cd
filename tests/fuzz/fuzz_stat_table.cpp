// The unit stat-table reader on any text (with its value dump on), then every row and list read back.
#include "FuzzSupport.h"
#include "render/CXStateLoader.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Opened once and kept for the whole run, so the dump code runs on every input without output
    // piling up.
    static std::FILE* const devNull = std::fopen("/dev/null", "w");
    CXStateLoader loader;
    loader.SetDumpOutput(devNull);
    loader.LoadData(std::string_view(reinterpret_cast<const char*>(data), size), 2);
    float sum = 0.0f;
    for (int i = 0; i < loader.GetXStateCount(2); ++i) {
        const XStatePlayer* row = loader.GetXStateAt(2, i);
        // With a repeated iID the lookup may give another row; only finding none is a failure.
        if (!row || loader.GetXState(2, row->iID) == nullptr) std::abort();
        for (int k = 0; k < row->iPartsMax; ++k)
            sum += row->pXParts[k].fHP;
        for (int k = 0; k < row->iAniFrameDelayMax; ++k)
            sum += row->pXAniFrameDelay[k].fDelay;
        for (int k = 0; k < row->iAttackMax; ++k)
            sum += row->pXAttack[k].fAP;
    }
    // The bits are kept because a NaN or huge sum has no defined conversion to int32_t.
    fuzz::Keep(std::bit_cast<int32_t>(sum));
    loader.Release();
    return 0;
}
