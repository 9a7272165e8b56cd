// The wall clock: time of day and its calendar breakdown, with a test override of "now".
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace plat::clock {

struct TimeOfDay {
    int64_t seconds = 0;      // since 1970-01-01 00:00 UTC
    int64_t microseconds = 0; // 0..999999
};

// Now, from the system clock or the override. Any thread.
TimeOfDay GetTimeOfDay();
// Seconds of GetTimeOfDay().
std::time_t Time();
// Milliseconds since the epoch (microseconds / 1000, truncated).
int64_t GetMillis();

// Calendar fields of t in the process's time zone (TZ is re-read on every call) or in UTC.
// False, with out untouched, when the conversion fails.
bool LocalTime(std::time_t t, std::tm& out);
bool GmTime(std::time_t t, std::tm& out);

// Tests: replace "now". SetFixedTime pins it; AdvanceTime moves a pinned clock (no effect otherwise); ClearOverride
// returns to the system clock. The source runs on the calling thread of GetTimeOfDay.
void SetOverride(std::function<TimeOfDay()> source);
void SetFixedTime(int64_t seconds, int64_t microseconds = 0);
void AdvanceTime(int64_t microseconds);
void ClearOverride();

// The seed the game gives the C generator where it would take the clock: the clock's seconds, or the
// seed fixed by SetRandomSeed (the desktop's --seed, so that a run can be replayed). Any thread.
unsigned RandomSeed();
void SetRandomSeed(unsigned seed);
void ClearRandomSeed();

// A run that replays frame for frame (the desktop's --seed): the seed fixed, and the clock pinned to
// 00:00 UTC of the day the run starts, moved from then on only by AdvanceTime (each frame by its
// interval), so that no timer of the game follows the machine's speed. Steps that wait for another
// thread ask IsReplay and then resume on a frame the frame count decides. ClearOverride or
// ClearRandomSeed ends it.
void StartReplay(unsigned seed);
bool IsReplay();

} // namespace plat::clock
