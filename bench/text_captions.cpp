// Caption formatting that runs for every drawn number each frame.
#include "render/CXSystemFilesText.h"

#include <benchmark/benchmark.h>

#include <string>

static void BM_GetComma(benchmark::State& state) {
    int64_t v = 1234567890123LL;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CXSystemFilesText::GetComma(v));
        // Flipping the sign makes calls alternate between positive and negative numbers, so both
        // are timed.
        v = -v;
    }
}
BENCHMARK(BM_GetComma);

static void BM_GetMKFont(benchmark::State& state) {
    int64_t v = 98765432109LL;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CXSystemFilesText::GetMKFont(v));
        // Toggling the lowest bit alternates between 98765432109 and 98765432108, which keeps the
        // input changing but its length constant.
        v ^= 1;
    }
}
BENCHMARK(BM_GetMKFont);

static void BM_GetConvertStringLength(benchmark::State& state) {
    // Multi-byte UTF-8 sequences are mixed with plain ASCII.
    const std::string text = "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 Commander_1a2b3c \xF0\x9F\x98\x80";
    for (auto _ : state)
        benchmark::DoNotOptimize(CXSystemFilesText::GetConvertStringLength(text));
}
BENCHMARK(BM_GetConvertStringLength);

BENCHMARK_MAIN();
