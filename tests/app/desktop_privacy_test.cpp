// A first start of the desktop program asks the age group; a tap on "18+" answers it for good.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Program() {
    const char* bin = std::getenv("GAME_BINARY_DIR");
    return (fs::path(bin ? bin : ".") / "app" / "battlegame").string();
}

int RunGame(const testing_support::TempDir& dir, const std::string& extra) {
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + Program() + " --package " + testing_support::PackageDir() +
                            " --save " + dir.File("save") + " --headless --frames 200 --touch 568,320@40 " + extra +
                            " > " + dir.File("out.txt") + " 2> " + dir.File("err.txt");
    return std::system(cmd.c_str());
}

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
