/*
 * Checks, in a temporary folder, that an atomic write leaves just the new bytes and no temporary
 * behind, and that preserving a file picks a backup name without disturbing an earlier backup.
 */
#include "platform/SaveFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using testing_support::TempDir;
namespace files = plat::files;

TEST(SaveFileTest, AtomicWriteReplacesTheWholeFile) {
    TempDir dir;
    std::string path = dir.File("rec.xpp");
    // Longer than the three bytes written next, so overwriting in place without truncating would
    // leave a tail and fail the comparison.
    dir.Write("rec.xpp", "old contents that are longer");
    std::string error;
    ASSERT_TRUE(files::WriteFileAtomic(path, "new", 3, error)) << error;
    auto bytes = dir.Read("rec.xpp");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_EQ(files::FileSize(path), 3);
    // A folder that does not exist: refused with a reason, nothing left behind.
    EXPECT_FALSE(files::WriteFileAtomic(dir.File("none/rec.xpp"), "x", 1, error));
    // The reason names the temporary, the path plus ".tmp", not the target itself.
    EXPECT_NE(error.find("none/rec.xpp.tmp"), std::string::npos) << error;
    EXPECT_EQ(files::FileSize(dir.File("none/rec.xpp")), -1);
}

TEST(SaveFileTest, PreserveTakesTheFirstFreeName) {
    TempDir dir;
    std::string path = dir.File("rec.xpp");
    std::string error;
    // With no file there yet, there is nothing to keep and the returned name is empty.
    EXPECT_EQ(files::PreserveFile(path, error), "");
    dir.Write("rec.xpp", "one");
    EXPECT_EQ(files::PreserveFile(path, error), path + ".bak");
    // Replaced by rename, as saves do, so the kept name keeps the old bytes.
    ASSERT_TRUE(files::WriteFileAtomic(path, "two", 3, error));
    // "one" already holds .bak, so the next name tried is .bak2; there is no .bak1.
    EXPECT_EQ(files::PreserveFile(path, error), path + ".bak2");
    auto first = dir.Read("rec.xpp.bak");
    auto second = dir.Read("rec.xpp.bak2");
    EXPECT_EQ(std::string(first.begin(), first.end()), "one");
    EXPECT_EQ(std::string(second.begin(), second.end()), "two");
}
