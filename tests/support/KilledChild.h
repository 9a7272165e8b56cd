// A child process that a test kills amid its saves: the write observer that raises SIGKILL at the n-th
// file event, and the run of a body in a forked child.
#pragma once

#include "platform/SaveWriter.h"

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// The write observer kills the process at file event g_killAt (counted in g_events).
inline int g_killAt = 0, g_events = 0;
inline void KillAtEvent(const std::string&) {
    if (++g_events == g_killAt) std::raise(SIGKILL);
}

// Runs body in a child process; its exit code, or minus the signal that ended it.
template <class F> int InChild(F&& body) {
    plat::files::SaveWriter::Get().Wait(); // no writer job holds its lock across the fork
    const pid_t pid = fork();
    if (pid == 0) {
        const int code = body();
        // As an exit does: what the writer holds reaches the disk first.
        plat::files::SaveWriter::Get().Wait();
        std::_Exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace testing_support
