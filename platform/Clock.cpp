// The wall clock over gettimeofday and the C library's calendar conversions.
#include "platform/Clock.h"

#include <mutex>
#include <sys/time.h>

namespace plat::clock {
namespace {

// Answers time and seed queries from one mutex-guarded state. A fixed time wins over a source
// function, which wins over the system clock; the seed is the pinned one or else the current
// second. A replay pins both, and its time then stands still until AdvanceTime or another setter
// changes it.
struct State {
    std::mutex mutex;
    std::function<TimeOfDay()> source;
    bool fixed = false;
    TimeOfDay fixedTime;
    bool seedFixed = false;
    unsigned seed = 0;
    bool replay = false;
};

// Keeps microseconds in 0..999999, carrying into the seconds (either sign).
TimeOfDay Normalise(int64_t seconds, int64_t microseconds) {
    int64_t carry = microseconds / 1000000;
    int64_t rest = microseconds % 1000000;
    // Division truncates toward zero, so a negative count leaves a negative rest: -1 gives carry 0
    // and rest -1, which becomes 999999 with a carry of -1.
    if (rest < 0) {
        rest += 1000000;
        --carry;
    }
    return {seconds + carry, rest};
}

State& GetState() {
    static State state;
    return state;
}

} // namespace

TimeOfDay GetTimeOfDay() {
    State& state = GetState();
    std::function<TimeOfDay()> source;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.fixed) return state.fixedTime;
        // Copied so that it runs after the lock is released; a source that calls back into this
        // clock would otherwise deadlock on the non-recursive mutex.
        source = state.source;
    }
    if (source) return source();
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return {static_cast<int64_t>(tv.tv_sec), static_cast<int64_t>(tv.tv_usec)};
}

std::time_t Time() {
    return static_cast<std::time_t>(GetTimeOfDay().seconds);
}

unsigned RandomSeed() {
    {
        State& state = GetState();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.seedFixed) return state.seed;
    }
    // Outside the locked block because Time() takes the same mutex. Unpinned calls within one
    // second get the same seed.
    return static_cast<unsigned>(Time());
}

void SetRandomSeed(unsigned seed) {
    State& state = GetState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.seedFixed = true;
    state.seed = seed;
}

// Ends the replay flag too, but a time fixed by StartReplay stays in force.
void ClearRandomSeed() {
    State& state = GetState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.seedFixed = false;
    state.replay = false;
}

void StartReplay(unsigned seed) {
    // Read from the system directly, so an installed source or fixed time does not shift the
    // replay's day.
    timeval tv{};
    gettimeofday(&tv, nullptr);
    State& state = GetState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.seedFixed = true;
    state.seed = seed;
    // A whole day: a timer's lapse then falls on the same frame whatever second the run began in.
    state.fixed = true;
    // Rounds down to midnight UTC: 1000000 % 86400 is 49600, giving 950400.
    state.fixedTime = {static_cast<int64_t>(tv.tv_sec) - static_cast<int64_t>(tv.tv_sec) % 86400, 0};
    state.replay = true;
}

bool IsReplay() {
    State& state = GetState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.replay;
}

int64_t GetMillis() {
    const TimeOfDay now = GetTimeOfDay();
    return now.seconds * 1000 + now.microseconds / 1000;
}

bool LocalTime(std::time_t t, std::tm& out) {
    // localtime_r need not reread the TZ setting itself.
    tzset();
    std::tm result{};
    // On failure the caller's struct stays untouched.
    if (!localtime_r(&t, &result)) return false;
    out = result;
    return true;
}

bool GmTime(std::time_t t, std::tm& out) {
    std::tm result{};
    if (!gmtime_r(&t, &result)) return false;
    out = result;
    return true;
}

void SetOverride(std::function<TimeOfDay()> source) {
    State& state = GetState();
    std::lock_guard<std::mutex> lock(state.mutex);
    // A fixed time left on would hide the source. An empty source brings back the system clock.
    state.fixed = false;
    state.source = std::move(source);
}

void SetFixedTime(int64_t seconds, int64_t microseconds) {
    State& state = GetState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.fixed = true;
    state.fixedTime = Normalise(seconds, microseconds);
}

void AdvanceTime(int64_t microseconds) {
    State& state = GetState();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Does nothing unless the time is fixed. From 5 s 900000, a step of 200000 gives 6 s 100000;
    // negative steps go back.
    if (state.fixed) state.fixedTime = Normalise(state.fixedTime.seconds, state.fixedTime.microseconds + microseconds);
}

// A pinned seed survives this; ClearRandomSeed drops it.
void ClearOverride() {
    State& state = GetState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.fixed = false;
    state.source = nullptr;
    state.replay = false;
}

} // namespace plat::clock
