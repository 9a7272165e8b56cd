// Parse speed of the package's stat and text tables, in bytes of table text per second.
#include "formats/StatTableWriter.h"
#include "formats/TextTableWriter.h"
#include "render/CXStateLoader.h"
#include "platform/Log.h"
#include "render/CXSystemFiles.h"
#include "support/TestSupport.h"

#include <benchmark/benchmark.h>

namespace {

std::string StatTable(int rows) {
    std::vector<formats::StatRow> table;
    for (int id = 0; id < rows; ++id) {
        formats::StatRow r;
        r.row.iID = id;
        // Steps of an eighth, from 1.0 to 1.75, are exact in binary floating point.
        r.row.fScale = 1.0f + float(id % 7) * 0.125f;
        r.row.vCollide = {40.0f, 90.0f, 12.0f};
        r.row.fHP = 1000.0f + float(id);
        r.row.fSpeed = 2.25f;
        r.row.fAttackMin = 0.9f;
        r.row.fAttackMax = 1.1f;
        // Row lengths vary: 0 to 2 parts, 0 to 3 delays and 2 to 6 attacks. Row 11 has 2 parts, 3
        // delays and 3 attacks; the mix of counts repeats every 60 rows.
        r.parts.resize(size_t(id % 3), XParts{1, 2.5f, -4.0f, 50.0f});
        r.frameDelays.resize(size_t(id % 4), XAniFrameDelay{3, 120.0f});
        r.attacks.resize(size_t(2 + id % 5), XAttack{11, 150.0f, 0, 100, 0, 320, 5, 10, 0, 20, 40, 90, 30, 0, 0, 0, 1});
        table.push_back(r);
    }
    return formats::WriteStatTable(table);
}

std::string TextTable(int lines) {
    std::vector<std::vector<std::string>> blocks(5);
    for (int i = 0; i < lines; ++i)
        blocks[size_t(i % 5)].push_back("Caption number " + std::to_string(i) + " of the window //note");
    return formats::WriteTextTable(blocks);
}

// Arg 1: a log file takes every level, as in the desktop program, so the dump and the traces are made.
struct LogFileWhile {
    // Members are initialised before this body runs, so dir exists here although it is declared
    // below.
    explicit LogFileWhile(bool on) {
        std::string error;
        if (on) plat::OpenLogFile(dir.File("bench.log"), error);
    }
    // The body runs before dir is destroyed, so the log is closed before its folder object goes.
    ~LogFileWhile() { plat::CloseLogFile(); }
    testing_support::TempDir dir;
};

void BM_StatTable1000Rows(benchmark::State& state) {
    const std::string text = StatTable(1000);
    LogFileWhile log(state.range(0) != 0);
    for (auto _ : state) {
        // A fresh loader each time keeps rows of the last parse out of this one; its construction
        // and destruction are timed too.
        CXStateLoader loader;
        loader.LoadData(text, 0);
        benchmark::DoNotOptimize(loader.GetXStateCount(0));
    }
    // Text size times iterations gives bytes per second, comparable between tables of different
    // lengths.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_StatTable1000Rows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TextTable10000Lines(benchmark::State& state) {
    const std::string text = TextTable(10000);
    LogFileWhile log(state.range(0) != 0);
    for (auto _ : state) {
        // As with the stat table, every pass parses into an empty object.
        CXSystemFiles files;
        files.LoadFileTXTData(text, 0);
        benchmark::DoNotOptimize(files.GetGameUIFileTXTCount(0, 0));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_TextTable10000Lines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
