// A first start of the desktop program asks the age group; a tap on "18+" answers it for good.
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using desktop_test::Program;
using desktop_test::RunGame;

int64_t AgeGroup(const testing_support::TempDir& dir) {
    const auto bytes = dir.Read("save/xfileio_optionsext.xpp");
    int64_t v = -1;
    if (bytes.size() >= 368) std::memcpy(&v, bytes.data() + 360, sizeof v);
    return v;
}

} // namespace

TEST(DesktopPrivacyTest, TheFirstStartAsksTheAgeGroupAndATapOnEighteenPlusSavesIt) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    testing_support::TempDir dir;
    ASSERT_EQ(RunGame(dir, ""), 0);
    EXPECT_EQ(AgeGroup(dir), 0); // asked, not answered
    ASSERT_EQ(RunGame(dir, "--touch 663,470@150"), 0);
    EXPECT_EQ(AgeGroup(dir), 3);
}
