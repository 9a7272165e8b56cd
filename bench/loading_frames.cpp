// Cost of every frame of the first start (loading screen, load queue, first lobby), headless, each
// frame finished on the GL side before it is counted: the largest, the 95th percentile and which.
#include "platform/Application.h"
#include "platform/DesktopJavaHost.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/JavaBridge.h"
#include "platform/JavaNatives.h"
#include "platform/Log.h"
#include "shell/CXApplication.h"
#include "shell/CXNativeFunctions.h"
#include "support/TestSupport.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr long kFrames = 300;

// One first start as the desktop program makes it; the cost of each frame in milliseconds.
std::vector<double> FirstStart(bool logFile) {
    testing_support::TempDir save;
    plat::files::SetSearchPaths({testing_support::PackageDir()});
    plat::files::SetWritablePath(save.Path());
    plat::SetTerminalLevel(plat::LogLevel::Warning);
    std::string error;
    if (logFile) plat::OpenLogFile(plat::files::GetWritablePath() + "battlegame.log", error);
    native::RegisterNatives();
    plat::DesktopJavaHost javaHost;
    plat::JavaBridge::SetHost(&javaHost);
    javaHost.PostStartupCalls(30, "US");

    std::vector<double> costs;
    CXApplication* app = CreateApplication();
    plat::RunConfig config;
    config.frames = kFrames;
    config.taps.push_back(plat::ScheduledTap{568, 320, 40});
    if (app->Launch(config)) {
        using Clock = std::chrono::steady_clock;
        for (;;) {
            Clock::time_point start = Clock::now();
            bool more = app->StepFrame();
            glFinish();
            if (!more) break;
            costs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    DestroyApplication();
    plat::Director::Get().Reset();
    plat::JavaBridge::SetHost(nullptr);
    plat::JavaNatives::Reset();
    plat::CloseLogFile();
    plat::files::Reset();
    return costs;
}

// The game's process-wide state allows one first start a process: LOADING_FRAMES_LOG=0 measures it
// without the log file (warnings to the terminal only).
void BM_FirstStartFrames(benchmark::State& state) {
    const char* env = std::getenv("LOADING_FRAMES_LOG");
    const bool logFile = !(env && std::string(env) == "0");
    std::vector<double> costs;
    for (auto _ : state)
        costs = FirstStart(logFile);
    if (costs.empty()) {
        state.SkipWithError("the first start did not run (no package or no GL)");
        return;
    }
    std::vector<double> sorted = costs;
    std::sort(sorted.begin(), sorted.end());
    size_t worst = size_t(std::max_element(costs.begin(), costs.end()) - costs.begin());
    state.counters["frames"] = double(costs.size());
    state.counters["max_ms"] = costs[worst];
    state.counters["max_frame"] = double(worst + 1);
    state.counters["p95_ms"] = sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
    std::string over;
    int overCount = 0;
    for (size_t i = 0; i < costs.size(); ++i) {
        if (costs[i] <= kBudgetMs) continue;
        ++overCount;
        char item[48];
        std::snprintf(item, sizeof item, "%s%zu:%.1fms", over.empty() ? "" : " ", i + 1, costs[i]);
        over += item;
    }
    state.counters["over_16.7ms"] = overCount;
    state.SetLabel(std::string(logFile ? "log file" : "no log file") + (over.empty() ? "" : "; over: " + over));
}

} // namespace

BENCHMARK(BM_FirstStartFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
