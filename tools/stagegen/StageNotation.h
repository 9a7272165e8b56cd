// Small readers that the stage notations share: trimming, cutting, numbers and table cells.
#pragma once

#include "stage/XStageCreateInit.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace stagegen::notation {

// Only spaces and tabs go. The result is a view into the caller's text and must not outlive it.
inline std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Keeps empty pieces: "a,,b" gives three, and empty text gives one. sep must not be empty, or at
// would never advance.
inline std::vector<std::string_view> SplitOn(std::string_view s, std::string_view sep) {
    std::vector<std::string_view> out;
    for (size_t at = 0;;) {
        const size_t next = s.find(sep, at);
        out.push_back(s.substr(at, next == std::string_view::npos ? next : next - at));
        if (next == std::string_view::npos) return out;
        at = next + sep.size();
    }
}

inline bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// The whole text must be the number: "12x", empty text and overflow all fail. After "12x" v
// already holds 12, so use it only on true.
inline bool Int(std::string_view s, int& v) {
    s = Trim(s);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

inline bool Float(std::string_view s, float& v) {
    s = Trim(s);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// word must be 5-16, as nothing is checked here. Word 13 gives 8 / 3 = 2 and 8 % 3 = 2, so
// vStepTick.z.
inline float* FloatWord(XStageCreateInit& r, int word) {
    PVRTVec3* vecs[] = {&r.vParam, &r.vStep, &r.vStepTick, &r.vBonus};
    PVRTVec3& v = *vecs[(word - 5) / 3];
    float* f[] = {&v.x, &v.y, &v.z};
    return f[(word - 5) % 3];
}

// Empty inner cells are kept, so cells stay in line with their columns. A line without both outer
// bars gives no cells.
inline std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> cells;
    line = Trim(line);
    if (line.size() < 2 || line.front() != '|' || line.back() != '|') return cells;
    for (std::string_view c : SplitOn(line.substr(1, line.size() - 2), "|")) cells.push_back(Trim(c));
    return cells;
}

} // namespace stagegen::notation
