// The log lines by which loaders, the object factory and the stage code say that something a battle
// needs is missing or broken. Tests that open whole battles fail on any of them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Substrings; a line holding one of them is a failure line.
std::span<const std::string_view> FailurePatterns();

// The lines among `lines` that hold a failure pattern, in order.
std::vector<std::string> FailureLines(const std::vector<std::string>& lines);

} // namespace testing_support
