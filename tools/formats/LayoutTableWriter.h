// Writes the global layout table: sets of 56 values, "#" after the last set.
#pragma once

#include "render/CXStateGlobalLoader.h"

#include <array>
#include <string>
#include <vector>

namespace formats {

struct LayoutSet {
    XClipping clipping{};
    XJoyStick joyStick{};           // rectangle 6 is not written
    std::array<float, 3> group03{}; // the first, second and fourth float of the group
    std::array<float, 4> group04{};
    float fadeFrames = 30.0f;
    std::array<float, 9> group06{};
};

// With bHeadings each group is preceded by a letter-only heading, which the reader skips.
std::string WriteLayoutTable(const std::vector<LayoutSet>& sets, bool bHeadings = true);

} // namespace formats
