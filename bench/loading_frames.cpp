// Cost of every frame of two starts, headless, each frame finished on the GL side before it is counted:
// the largest, the 95th percentile and which, and the largest of the battle set-up's frames (from the
// view's return to loading to the set-up's end, as the info lines tell). The first start: loading
// screen, load queue, the age window, the first battle's set-up and its first seconds. The demo
// player's start: its lobby, then a battle from the lobby's BATTLE, whose set-up loads the sheets of a
// whole deck. Wall time is what a player sees; the GL thread's CPU time is the same cost without the
// waits of a machine that others share. Each start also gives the time from its beginning to the end of
// its first frame, and the cost of the lobby's first frame (the one its set-up runs in).
// KEEPLOG=FILE keeps the run's log there, with a line for each frame.
#include "platform/Application.h"
#include "platform/DesktopJavaHost.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/JavaBridge.h"
#include "platform/JavaNatives.h"
#include "platform/Log.h"
#include "shell/CXApplication.h"
#include "shell/CXNativeFunctions.h"
#include "shell/CXRenderBattleUI.h"
#include "support/TestSupport.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr long kFrames = 700;

struct FrameCost {
    double wallMs = 0, cpuMs = 0;
    double sinceStartMs = 0; // from the start's beginning to this frame's end
    bool setUp = false;      // one of the battle set-up's frames
    bool lobbyFirst = false; // the lobby's first frame
};

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

struct Start {
    bool demoSave = false; // the demo player's save, else an empty folder
    std::vector<plat::ScheduledTap> taps;
};

// One start as the desktop program makes it; the cost of each frame.
std::vector<FrameCost> RunStart(const Start& start, bool logFile, long& logLines) {
    const auto begun = std::chrono::steady_clock::now();
    setenv("GAME_PACKAGE_DIR", GAME_PACKAGE_DIR_DEFAULT, 0);
    std::string error;
    testing_support::TempDir save;
    if (start.demoSave) {
        const std::filesystem::path demo = std::filesystem::path(testing_support::PackageDir()).parent_path() / "demo_save";
        std::filesystem::copy(demo, save.Path(), std::filesystem::copy_options::recursive);
    }
    if (getenv("KEEPLOG")) {
        plat::OpenLogFile(getenv("KEEPLOG"), error);
        plat::SetFileLevel(plat::LogLevel::Debug); // the frame lines and what each frame did
    }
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
    config.taps = start.taps;
    plat::LogCapture info(plat::LogLevel::Info); // info lines are few: this costs the frames nothing
    if (app->Launch(config)) {
        using Clock = std::chrono::steady_clock;
        bool setUp = false, lobbySeen = false;
        for (;;) {
            Clock::time_point start = Clock::now();
            double cpu = ThreadCpuMs();
            bool more = app->StepFrame();
            glFinish();
            if (!more) break;
            const Clock::time_point end = Clock::now();
            FrameCost c{std::chrono::duration<double, std::milli>(end - start).count(), ThreadCpuMs() - cpu,
                        std::chrono::duration<double, std::milli>(end - begun).count()};
            c.lobbyFirst = CXRenderBattleUI::m_bLoadGameInitialize != 0 && !lobbySeen;
            lobbySeen = lobbySeen || c.lobbyFirst;
            bool setUpEnds = false;
            for (const std::string& line : info.Take()) {
                if (line.find("battle start: the view returns to loading") != std::string::npos) setUp = true;
                if (line.find("battle start: set-up done") != std::string::npos) setUpEnds = true;
            }
            c.setUp = setUp;
            if (setUpEnds) setUp = false;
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

// The game's process-wide state allows one start a process: each runs in a child of its own, which
// hands back its frames' costs and the log's lines.
std::vector<FrameCost> StartInChild(const Start& start, bool logFile, long& logLines) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        long lines = 0;
        const std::vector<FrameCost> costs = RunStart(start, logFile, lines);
        const size_t n = costs.size();
        bool ok = write(fds[1], &lines, sizeof lines) == sizeof lines && write(fds[1], &n, sizeof n) == sizeof n;
        if (ok && n) ok = write(fds[1], costs.data(), n * sizeof(FrameCost)) == ssize_t(n * sizeof(FrameCost));
        _exit(ok ? 0 : 1);
    }
    close(fds[1]);
    std::vector<FrameCost> costs;
    size_t n = 0;
    FILE* in = fdopen(fds[0], "rb");
    if (in && std::fread(&logLines, sizeof logLines, 1, in) == 1 && std::fread(&n, sizeof n, 1, in) == 1) {
        costs.resize(n);
        if (n && std::fread(costs.data(), sizeof(FrameCost), n, in) != n) costs.clear();
    }
    if (in) std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    return costs;
}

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

// LOADING_FRAMES_LOG=0 measures without the log file (warnings to the terminal only).
void Measure(benchmark::State& state, const Start& start) {
    const char* env = std::getenv("LOADING_FRAMES_LOG");
    const bool logFile = !(env && std::string(env) == "0");
    std::vector<FrameCost> costs;
    long logLines = 0;
    for (auto _ : state)
        costs = StartInChild(start, logFile, logLines);
    if (costs.empty()) {
        state.SkipWithError("the start did not run (no package or no GL)");
        return;
    }
    state.counters["frames"] = double(costs.size());
    if (logFile) state.counters["log_lines"] = double(logLines);
    Report(state, costs, &FrameCost::wallMs, "wall");
    Report(state, costs, &FrameCost::cpuMs, "cpu");
    double setUpWall = 0, setUpCpu = 0;
    for (const FrameCost& c : costs)
        if (c.setUp) setUpWall = std::max(setUpWall, c.wallMs), setUpCpu = std::max(setUpCpu, c.cpuMs);
    state.counters["setup_wall_max_ms"] = setUpWall;
    state.counters["setup_cpu_max_ms"] = setUpCpu;
    state.counters["first_frame_ms"] = costs.front().sinceStartMs;
    for (const FrameCost& c : costs)
        if (c.lobbyFirst) {
            state.counters["lobby_first_wall_ms"] = c.wallMs;
            state.counters["lobby_first_cpu_ms"] = c.cpuMs;
            state.counters["lobby_first_since_start_ms"] = c.sinceStartMs;
        }
    // Every frame past the budget on the GL thread's CPU (the wall time of a shared machine is in the
    // counters).
    std::string over;
    for (size_t i = 0; i < costs.size(); ++i) {
        if (costs[i].cpuMs <= kBudgetMs) continue;
        char item[64];
        std::snprintf(item, sizeof item, " %zu:%.1f/%.1fms", i + 1, costs[i].wallMs, costs[i].cpuMs);
        over += item;
    }
    state.SetLabel(std::string(logFile ? "log file" : "no log file") + (over.empty() ? "" : "; over (wall/cpu):" + over));
}

void BM_FirstStartFrames(benchmark::State& state) {
    // The loading prompt, then the age window over the first battle, whose answer starts its set-up.
    Measure(state, Start{false, {{568, 320, 40}, {663, 470, 200}}});
}

void BM_DemoBattleFrames(benchmark::State& state) {
    // The loading prompt to the lobby, then BATTLE.
    Measure(state, Start{true, {{568, 320, 40}, {980, 570, 300}}});
}

} // namespace

BENCHMARK(BM_FirstStartFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoBattleFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
