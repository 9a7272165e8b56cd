// The desktop program's command line: every bad option ends the program with status 2 and one line.
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

// A file that can't be opened reads as an empty string, the same as an empty file.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(DesktopOptions, ABadOptionExitsWithTwoAndOneLine) {
    // Each row is pasted into a shell command as it stands, so it carries its own quotes: ''
    // reaches the program as an empty argument. 4294967297 is 2^32 + 1, which would pass as 1 if
    // it were cut to 32 bits.
    const char* rows[] = {
        "--save ''",
        "--frames 99999999999999999999",
        "--frames -1",
        "--frames 12x",
        "--screenshot-every 4294967297",
        "--screenshot-every 99999999999999999999",
        "--screenshot-every 0",
        "--battle 99999999999999999999",
        "--touch nan,100@5",
        "--touch 100,inf@5",
        "--touch 1e40,100@5",
        "--touch 100,100@99999999999999999999",
        "--drag '10,10>nan,20@5'", // quoted: the shell would take > as a redirection
        "--drag '-inf,10>20,20@5'",
        "--mouse-drag '10,10>20,20'",
        "--purchase 1@99999999999999999999",
        "--ads completed:99999999999999999999",
        "--frames",
        "--frame-size 568",
        "--frame-size 8x8",
        "--frame-size 568x99999999999999999999",
        "--no-such-option",
    };
    // One folder serves every row: the shell's > empties both files at each run, so no row reads
    // an earlier one's output.
    testing_support::TempDir dir;
    for (const char* row : rows) {
        SCOPED_TRACE(row);
        const std::string cmd = desktop_test::Program() + " --package " + testing_support::PackageDir() +
                                " --headless " + row + " > " + dir.File("out.txt") + " 2> " + dir.File("err.txt");
        const int status = std::system(cmd.c_str());
        // WEXITSTATUS means something only after a normal exit; otherwise the test stops here,
        // leaving the later rows unrun.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        const std::string err = Read(dir.File("err.txt"));
        // Searching back from position 0 can match only at the start, so this checks the prefix.
        EXPECT_EQ(err.rfind("battlegame: ", 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(Read(dir.File("out.txt")), "");
    }
}
