// Time of saving and loading each of the eleven save records (about 10 MB in all).
#include "platform/FileUtils.h"
#include "state/CXFileIO.h"
#include "support/TestSupport.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

struct Records {
    testing_support::TempDir dir;
    std::unique_ptr<CXFileIO> io;
    Records() {
        plat::files::SetWritablePath(dir.Path());
        io = std::make_unique<CXFileIO>();
        io->OnSaveAll();
    }
};

Records& Shared() {
    static Records records;
    return records;
}

// Save (or load) of one slot, by slot number.
std::function<bool()> SlotCall(CXFileIO& io, int slot, bool save) {
    auto call = [save](auto* holder) -> std::function<bool()> {
        if (save) return [holder] { return holder->OnSave(); };
        return [holder] {
            holder->OnLoad();
            return true;
        };
    };
    switch (slot) {
    case 0: return call(io.m_pXFileIOGame);
    case 1: return call(io.m_pXFileIOGameExt);
    case 2: return call(io.m_pXFileIOGameEquip);
    case 3: return call(io.m_pXFileIOOptions);
    case 4: return call(io.m_pXFileIOOptionsExt);
    case 5: return call(io.m_pXFileIOGameGiftServer);
    case 6: return call(io.m_pXFileIOGameParamsUint64);
    case 7: return call(io.m_pXFileIODeviceID);
    case 8: return call(io.m_pXFileIOGameGift);
    case 9: return call(io.m_pXFileIOBattleShip);
    default: return call(io.m_pXFileIOGameMenuQuest);
    }
}

void BM_SaveRecord(benchmark::State& state) {
    int slot = static_cast<int>(state.range(0));
    std::function<bool()> save = SlotCall(*Shared().io, slot, true);
    state.SetLabel(CXFileIO::GetSlotName(slot));
    for (auto _ : state)
        if (!save()) state.SkipWithError("save failed");
}

void BM_LoadRecord(benchmark::State& state) {
    int slot = static_cast<int>(state.range(0));
    std::function<bool()> load = SlotCall(*Shared().io, slot, false);
    state.SetLabel(CXFileIO::GetSlotName(slot));
    for (auto _ : state)
        load();
}

void BM_SaveAll(benchmark::State& state) {
    for (auto _ : state)
        if (!Shared().io->OnSaveAll()) state.SkipWithError("save failed");
}

void BM_LoadAll(benchmark::State& state) {
    for (auto _ : state)
        Shared().io->OnLoadAll();
}

} // namespace

BENCHMARK(BM_SaveRecord)->DenseRange(0, CXFileIO::SLOT_COUNT - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadRecord)->DenseRange(0, CXFileIO::SLOT_COUNT - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
