// The temporary folders that runs of the tests leave when they are killed before their clean-up.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The id of a process that has ended.
pid_t EndedProcess() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    int status = 0;
    waitpid(pid, &status, 0);
    return pid;
}

TEST(TempFoldersTest, OnlyOldFoldersOfEndedRunsAreRemoved) {
    testing_support::TempDir root;
    const std::string ended = std::to_string(EndedProcess()), own = std::to_string(getpid()),
                      live = std::to_string(getppid());
    struct Case {
        std::string name;
        bool old, removed;
    } const cases[] = {
        {"battlegame-test-" + ended + "-a1b2c3", true, true},
        {"battlegame-test-" + ended + "-d4e5f6", false, false}, // touched within the hour
        {"battlegame-test-" + own + "-a1b2c3", true, false},
        {"battlegame-test-" + live + "-a1b2c3", true, false},
        {"battlegame-test-a1b2c3", true, false}, // no process id in the name
        {"other-" + ended + "-a1b2c3", true, false},
    };
    const auto hoursAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const Case& c : cases) {
        const fs::path p = fs::path(root.Path()) / c.name;
        fs::create_directories(p / "save");
        if (c.old) fs::last_write_time(p, hoursAgo);
    }
    testing_support::RemoveFoldersOfEndedRuns(root.Path());
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(fs::path(root.Path()) / c.name), !c.removed) << c.name;
}

TEST(TempFoldersTest, AFolderNamesItsProcess) {
    testing_support::TempDir dir;
    EXPECT_EQ(fs::path(dir.Path()).filename().string().rfind("battlegame-test-" + std::to_string(getpid()) + "-", 0), 0u);
}

} // namespace
