// Cost of every frame of the first start (loading screen, load queue, first lobby), headless, each
// frame finished on the GL side before it is counted: the largest, the 95th percentile and which.
// Wall time is what a player sees; the GL thread's CPU time is the same cost without the waits of a
// machine that others share. KEEPLOG=FILE keeps the run's log there, with a line for each frame.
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
#include <ctime>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr long kFrames = 300;

struct FrameCost {
    double wallMs = 0, cpuMs = 0;
};

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// One first start as the desktop program makes it; the cost of each frame.
std::vector<FrameCost> FirstStart(bool logFile, long& logLines) {
    setenv("GAME_PACKAGE_DIR", GAME_PACKAGE_DIR_DEFAULT, 0);
    std::string error;
    testing_support::TempDir save;
    if (getenv("KEEPLOG")) plat::OpenLogFile(getenv("KEEPLOG"), error);
    plat::files::SetSearchPaths({testing_support::PackageDir()});
    plat::files::SetWritablePath(save.Path());
    plat::SetTerminalLevel(plat::LogLevel::Warning);
    if (logFile && !getenv("KEEPLOG")) plat::OpenLogFile(plat::files::GetWritablePath() + "battlegame.log", error);
    native::RegisterNatives();
    plat::DesktopJavaHost javaHost;
    plat::JavaBridge::SetHost(&javaHost);
    javaHost.PostStartupCalls(30, "US");

    std::vector<FrameCost> costs;
    CXApplication* app = CreateApplication();
    plat::RunConfig config;
    config.frames = kFrames;
    config.taps.push_back(plat::ScheduledTap{568, 320, 40});
    if (app->Launch(config)) {
        using Clock = std::chrono::steady_clock;
        for (;;) {
            Clock::time_point start = Clock::now();
            double cpu = ThreadCpuMs();
            bool more = app->StepFrame();
            glFinish();
            if (!more) break;
            FrameCost c{std::chrono::duration<double, std::milli>(Clock::now() - start).count(), ThreadCpuMs() - cpu};
            costs.push_back(c);
            plat::LogDebug("bench: frame %zu took %.2f ms (%.2f ms on the GL thread)", costs.size(), c.wallMs,
                           c.cpuMs);
        }
    }
    DestroyApplication();
    plat::Director::Get().Reset();
    plat::JavaBridge::SetHost(nullptr);
    plat::JavaNatives::Reset();
    plat::CloseLogFile();
    // What a start leaves in the log file at its default level.
    logLines = 0;
    if (logFile && !getenv("KEEPLOG")) {
        std::ifstream log(save.File("battlegame.log"));
        for (std::string line; std::getline(log, line);)
            ++logLines;
    }
    plat::files::Reset();
    return costs;
}

// The game's process-wide state allows one first start a process: LOADING_FRAMES_LOG=0 measures it
// without the log file (warnings to the terminal only).
void Report(benchmark::State& state, const std::vector<FrameCost>& costs, double FrameCost::*field,
            const std::string& name) {
    std::vector<double> v;
    for (const FrameCost& c : costs)
        v.push_back(c.*field);
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    size_t worst = size_t(std::max_element(v.begin(), v.end()) - v.begin());
    state.counters[name + "_max_ms"] = v[worst];
    state.counters[name + "_max_frame"] = double(worst + 1);
    state.counters[name + "_p95_ms"] = sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
    state.counters[name + "_over"] = double(std::count_if(v.begin(), v.end(), [](double x) { return x > kBudgetMs; }));
}

// The game's process-wide state allows one first start a process: LOADING_FRAMES_LOG=0 measures it
// without the log file (warnings to the terminal only).
void BM_FirstStartFrames(benchmark::State& state) {
    const char* env = std::getenv("LOADING_FRAMES_LOG");
    const bool logFile = !(env && std::string(env) == "0");
    std::vector<FrameCost> costs;
    long logLines = 0;
    for (auto _ : state)
        costs = FirstStart(logFile, logLines);
    if (costs.empty()) {
        state.SkipWithError("the first start did not run (no package or no GL)");
        return;
    }
    state.counters["frames"] = double(costs.size());
    if (logFile) state.counters["log_lines"] = double(logLines);
    Report(state, costs, &FrameCost::wallMs, "wall");
    Report(state, costs, &FrameCost::cpuMs, "cpu");
    // Every frame past the budget, by either measure.
    std::string over;
    for (size_t i = 0; i < costs.size(); ++i) {
        if (costs[i].wallMs <= kBudgetMs && costs[i].cpuMs <= kBudgetMs) continue;
        char item[64];
        std::snprintf(item, sizeof item, " %zu:%.1f/%.1fms", i + 1, costs[i].wallMs, costs[i].cpuMs);
        over += item;
    }
    state.SetLabel(std::string(logFile ? "log file" : "no log file") + (over.empty() ? "" : "; over (wall/cpu):" + over));
}

} // namespace

BENCHMARK(BM_FirstStartFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
