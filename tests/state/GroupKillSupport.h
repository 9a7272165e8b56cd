// Shared steps of the tests that kill a process amid a group of saves: an old state of two records on
// disk, the change to them, a child process killed at its n-th file event, and what a fresh start reads.
#pragma once

#include "platform/FileUtils.h"
#include "platform/SaveWriter.h"
#include "state/CXFileIO.h"

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace group_kill {

inline constexpr int64_t kOldGold = 100, kNewGold = 1100;
inline constexpr int64_t kOldAmount = 5, kNewAmount = 0;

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

inline int64_t& Gold(CXFileIO& io) { return io.m_pXFileIOGame->m_pClass->m_XGameIO.fGold; }
inline XGameGiftBook& Book(CXFileIO& io) { return io.m_pXFileIOGameGift->m_pClass->m_XBook; }

// The state before the change, saved by plain saves and on disk.
inline void SaveOldState(CXFileIO& io) {
    io.OnLoadAll();
    Gold(io) = kOldGold;
    Book(io) = XGameGiftBook{1, 1, 0, 0, kOldAmount, 0, 0, 0};
    io.m_pXFileIOGame->OnSave();
    io.m_pXFileIOGameGift->OnSave();
    plat::files::SaveWriter::Get().Wait();
}

// What a fresh start reads: 0 all old, 1 all new, 2 mixed.
inline int FreshStartState(const std::string& dir) {
    plat::files::SetWritablePath(dir);
    CXFileIO io;
    io.OnLoadAll();
    const bool newGold = Gold(io) == kNewGold, newBook = Book(io).fRewardAmount == kNewAmount;
    if (newGold != newBook) return 2;
    return newGold ? 1 : 0;
}

} // namespace group_kill
