// Shared steps of the tests that kill a process amid a group of saves: an old state of two records on
// disk, the change to them, and what a fresh start reads.
#pragma once

#include "platform/FileUtils.h"
#include "platform/SaveWriter.h"
#include "state/CXFileIO.h"
#include "support/KilledChild.h"

#include <string>

namespace group_kill {

inline constexpr int64_t kOldGold = 100, kNewGold = 1100;
inline constexpr int64_t kOldAmount = 5, kNewAmount = 0;

using testing_support::g_events;
using testing_support::g_killAt;
using testing_support::InChild;
using testing_support::KillAtEvent;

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
