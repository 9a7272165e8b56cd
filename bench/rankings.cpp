// The arcade ranking built from served save texts: time per reply (parse, entry, sort) while the list
// grows to 500 entries, and the process's peak memory (an entry is about 380 KB).
#include "platform/SaveWriter.h"
#include "formats/StatTableWriter.h"
#include "net/CXNetwork.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "render/CXStateLoader.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "support/TestSupport.h"
#include "ui/battle/CXGameUIScene.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The members' order matters: they are destroyed in reverse after the destructor's body, so the
// save folder outlives the view and the network object.
struct World {
    testing_support::TempDir save;
    CXViewEntry view;
    std::unique_ptr<CXNetwork> net;
    std::vector<std::string> texts;

    World() {
        // The last argument 0 keeps a GAME_PACKAGE_DIR already set in the environment; the
        // built-in default only fills a gap.
        setenv("GAME_PACKAGE_DIR", GAME_PACKAGE_DIR_DEFAULT, 0);
        plat::files::SetWritablePath(save.Path());
        auto* basic = MakeSingleton<CXSystemBasic>();
        basic->Create(CXSystemBasic::SLOT_FILEIO);
        basic->Create(CXSystemBasic::SLOT_SYSTEMFILES);
        MakeSingleton<CXGameUIParams>();
        MakeSingleton<CXGameUISingletons>();
        MakeSingleton<CXGameUIPlayType>();
        auto* systems = new CXSystems();
        systems->Create(CXSystems::SLOT_GAMES);
        systems->Create(CXSystems::SLOT_BATTLEUI);
        // CXSystems gets a pointer to a member here, which stays valid because the destructor
        // deletes CXSystems before the members go.
        CXSystems::GetBattleUI()->SetView(&view);
        auto* loader = MakeSingleton<CXStateLoader>();
        loader->SetDumpOutput(nullptr);
        std::vector<formats::StatRow> rows;
        // Ids 1 to 62 get HP 501 to 562, each with four attacks in motions 1 to 4 of AP 20, 40, 60
        // and 80.
        for (int id = 1; id <= 62; ++id) {
            formats::StatRow r;
            r.row.iID = id;
            r.row.fHP = 500.0f + id;
            r.row.fAPParam = 0.05f;
            for (int a = 0; a < 4; ++a) {
                XAttack attack{};
                attack.iMotion = a + 1;
                attack.fAP = 20.0f * (a + 1);
                r.attacks.push_back(attack);
            }
            rows.push_back(r);
        }
        loader->LoadData(formats::WriteStatTable(rows), 0);
        net = std::make_unique<CXNetwork>();
        // The demo server folder's players, as the server serves them.
        const fs::path update = fs::path(testing_support::PackageDir()).parent_path() / "server" /
                                "gameserver/zezorararavirezivid/update";
        // With the error code, a folder that can't be opened gives an empty range instead of an
        // exception; texts then stays empty and the benchmark skips.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(update, ec)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // The zero byte counts in the string's size: a file of 10 bytes becomes a text of 11.
            texts.push_back(text.str() + '\0');
        }
    }
    ~World() {
        // Teardown runs backwards through the constructor: the network object first, then the
        // singletons, last made first deleted.
        net.reset();
        DeleteSingleton<CXStateLoader>();
        DeleteSingleton<CXSystems>();
        DeleteSingleton<CXGameUIPlayType>();
        DeleteSingleton<CXGameUISingletons>();
        DeleteSingleton<CXGameUIParams>();
        DeleteSingleton<CXSystemBasic>();
        // Waits in the body, while the save folder still exists.
        plat::files::SaveWriter::Get().Wait();
    }
};

// Built on the first call, which comes before the timed loop, and kept until the process exits.
World& Shared() {
    static World world;
    return world;
}

void BM_ArcadeEntryPerReply(benchmark::State& state) {
    World& w = Shared();
    if (w.texts.empty()) {
        state.SkipWithError("no demo server folder");
        return;
    }
    plat::LogCapture quiet(plat::LogLevel::Error);
    CXGameUIScene* scene = CXSystems::GetBattleUI()->GetScene();
    const size_t entries = static_cast<size_t>(state.range(0));
    size_t i = 0;
    for (auto _ : state) {
        // Checked before the reply is added and with the clock paused, so freeing a full list is
        // not counted as reply time.
        if (scene && scene->m_tGameRankingList[2].size() >= entries) {
            state.PauseTiming();
            scene->ReleaseRanking(2);
            state.ResumeTiming();
        }
        // The texts are reused in turn: three files give 0, 1, 2, 0 and so on, so a few players
        // can fill a long list.
        w.net->OnDownloadUserIDGameArcade(w.texts[i++ % w.texts.size()]);
    }
    // Linux gives ru_maxrss in kilobytes, so 204800 reads as 200 MB; it is the whole process's
    // peak, set-up included.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    // The world outlives this run, so the list is emptied for the next one.
    if (scene) scene->ReleaseRanking(2);
}
// The count is fixed because the cost depends on the list's length: another count would average
// over other lengths.
BENCHMARK(BM_ArcadeEntryPerReply)->Arg(500)->Iterations(500)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
