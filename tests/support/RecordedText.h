// A text the code builds, compared line by line with a recording kept beside the test (data/<name>), so a
// failure shows the first line that differs. With the record variable set, the run writes the current
// code's text to the recording instead and compares nothing; the next run compares.
#pragma once

#include "support/SourcePath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

inline void ExpectRecordedText(const std::string& text, const char* testFile, const char* name,
                               const char* recordVariable) {
    const std::filesystem::path path = SourceFolder(testFile) / "data" / name;
    if (std::getenv(recordVariable)) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        GTEST_SKIP() << "recording written to " << path.string();
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "recording " << path.string() << " missing (" << recordVariable << "=1 writes it)";
    std::istringstream got(text);
    std::string want, have;
    int line = 0;
    while (std::getline(in, want)) {
        ++line;
        ASSERT_TRUE(std::getline(got, have)) << name << " ends early at line " << line << ": " << want;
        ASSERT_EQ(have, want) << "first difference from " << name << " at line " << line;
    }
    EXPECT_FALSE(std::getline(got, have)) << name << " runs longer than the recording: " << have;
}

} // namespace testing_support
