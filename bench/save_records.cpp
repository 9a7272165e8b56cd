// Time of saving and loading each of the eleven save records (about 10 MB in all), and of group commits.
// The extension record's save compares only what its tables handed out for writing: BM_SaveRecord/1 saves it
// with nothing handed out, BM_SaveExtAfterHandOuts after a session's worth. A save's or a
// group's time is the calling thread's (the copy handed to the writer); writer_ms is the wait for the writer after it.
#include "platform/SaveWriter.h"
#include "platform/FileUtils.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameExt.h"
#include "support/TestSupport.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct Records {
    testing_support::TempDir dir;
    std::unique_ptr<CXFileIO> io;
    Records() {
        plat::files::SetWritablePath(dir.Path());
        io = std::make_unique<CXFileIO>();
        // As a run's start has them: loaded, here written from their defaults into the empty folder.
        io->OnLoadAll();
        plat::files::SaveWriter::Get().Wait();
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

// Times save() on the calling thread as the iteration's time, and the wait for the writer after it.
void TimeSaves(benchmark::State& state, const std::function<bool()>& save) {
    using Clock = std::chrono::steady_clock;
    double writer = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        bool queued = save();
        Clock::time_point handed = Clock::now();
        if (!plat::files::SaveWriter::Get().Wait() || !queued) state.SkipWithError("save failed");
        writer += std::chrono::duration<double, std::milli>(Clock::now() - handed).count();
        state.SetIterationTime(std::chrono::duration<double>(handed - start).count());
    }
    state.counters["writer_ms"] = benchmark::Counter(writer, benchmark::Counter::kAvgIterations);
}

void BM_SaveRecord(benchmark::State& state) {
    int slot = static_cast<int>(state.range(0));
    state.SetLabel(CXFileIO::GetSlotName(slot));
    TimeSaves(state, SlotCall(*Shared().io, slot, true));
}

// The extension record's save after a session has handed out its whole hero row (the lobby's hero pages
// walk it; a screen walk hands out about 70 of its 2,211 blocks), one unit changed before each save.
void BM_SaveExtAfterHandOuts(benchmark::State& state) {
    CXFileIOBase<CXFileIOGameExt>* holder = Shared().io->m_pXFileIOGameExt;
    XPlayerLevelIO* heroes = holder->GetClass()->m_XUnits[0];
    int64_t n = 0;
    TimeSaves(state, [&] {
        ++n;
        heroes[n % CXFileIOGameExt::UNITS_PER_BLOCK].fUnitLV = n;
        return holder->OnSave();
    });
}

void BM_LoadRecord(benchmark::State& state) {
    int slot = static_cast<int>(state.range(0));
    std::function<bool()> load = SlotCall(*Shared().io, slot, false);
    state.SetLabel(CXFileIO::GetSlotName(slot));
    for (auto _ : state)
        load();
}

void BM_SaveAll(benchmark::State& state) {
    CXFileIO& io = *Shared().io; // made before the first timed call
    TimeSaves(state, [&io] { return io.OnSaveAll(); });
}

void BM_LoadAll(benchmark::State& state) {
    for (auto _ : state)
        Shared().io->OnLoadAll();
}

// The records a grant from the rewards window commits, and those a granted pack changes.
const std::vector<int32_t> kRewardGroup = {CXFileIO::SLOT_GAME, CXFileIO::SLOT_GAMEGIFT};
const std::vector<int32_t> kPackGroup = {CXFileIO::SLOT_GAME,    CXFileIO::SLOT_GAMEEXT,    CXFileIO::SLOT_GAMEEQUIP,
                                         CXFileIO::SLOT_OPTIONS, CXFileIO::SLOT_OPTIONSEXT, CXFileIO::SLOT_BATTLESHIP,
                                         CXFileIO::SLOT_GAMEGIFT};
const std::vector<int32_t>& Group(int n) { return n == 0 ? kRewardGroup : kPackGroup; }

// A group commit: the iteration's time is the calling thread's (the images taken into the journal),
// writer_ms the wait for the writer to put the journal and the records on disk after it.
void BM_SaveGroup(benchmark::State& state) {
    const std::vector<int32_t>& slots = Group(static_cast<int>(state.range(0)));
    state.SetLabel(state.range(0) == 0 ? "game+gift" : "pack records");
    CXFileIO& io = *Shared().io; // made before the first timed call
    TimeSaves(state, [&slots, &io] {
        io.OnSaveGroup(slots);
        return true;
    });
}

// The same records by plain saves, until the writer has put them on disk.
void BM_SavePlainUntilOnDisk(benchmark::State& state) {
    const std::vector<int32_t>& slots = Group(static_cast<int>(state.range(0)));
    state.SetLabel(state.range(0) == 0 ? "game+gift" : "pack records");
    std::vector<std::function<bool()>> saves;
    for (int32_t slot : slots)
        saves.push_back(SlotCall(*Shared().io, slot, true));
    for (auto _ : state) {
        for (const auto& save : saves)
            save();
        if (!plat::files::SaveWriter::Get().Wait()) state.SkipWithError("save failed");
    }
}

} // namespace

// Manual time is the calling thread's, far shorter than the disk's: fixed counts keep runs short.
BENCHMARK(BM_SaveRecord)
    ->DenseRange(0, CXFileIO::SLOT_COUNT - 1)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveExtAfterHandOuts)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadRecord)->DenseRange(0, CXFileIO::SLOT_COUNT - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveAll)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveGroup)->DenseRange(0, 1)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePlainUntilOnDisk)->DenseRange(0, 1)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
