/*
 * Keeps a gift's progress on disk in two parts: a small journal text and a byte copy of each save
 * record the merge changes. Keep queues the copies and PutBack reads them into memory, while
 * EachRecord gives keeping, restoring and dropping the same record list. A record added to the
 * merge therefore has to be added there too. Writes go through the save writer, reads and removals
 * straight to the files.
 */
#include "net/CXGiftJournal.h"

#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "platform/SaveMarks.h"
#include "platform/SaveWriter.h"
#include "state/CXFileIO.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kKept = ".giftkept";

template <class T> bool Keep(CXFileIOBase<T>* holder) {
    if (!holder || !holder->m_pClass) return false;
    plat::files::SaveWriter::Get().Save(plat::files::GetWritablePath() + holder->m_strFileName + kKept,
                                        holder->m_pClass, sizeof(T), false);
    return true;
}

template <class T> bool PutBack(CXFileIOBase<T>* holder) {
    if (!holder || !holder->m_pClass) return false;
    const std::string path = plat::files::GetWritablePath() + holder->m_strFileName + kKept;
    std::vector<unsigned char> bytes;
    // The copy is the raw record, so its length must equal sizeof(T); anything else is refused
    // before memory is touched.
    if (!plat::files::ReadFile(path, bytes) || bytes.size() != sizeof(T)) {
        plat::Log("CXGiftJournal: the kept %s is missing or cut", path.c_str());
        return false;
    }
    std::memcpy(static_cast<void*>(holder->m_pClass), bytes.data(), sizeof(T));
    plat::files::MarkWholeWrite(holder->m_pClass);
    return holder->OnSave();
}

template <class T> void Drop(CXFileIOBase<T>* holder) {
    if (holder) std::remove((plat::files::GetWritablePath() + holder->m_strFileName + kKept).c_str());
}

// Every record the merge (and the store step after it) writes.
template <class F> bool EachRecord(CXFileIO& io, F&& f) {
    // f stands left of && so that it runs for each record even after a failure; with "ok &&
    // f(...)" the first missing record would skip the rest.
    bool ok = true;
    ok = f(io.m_pXFileIODeviceID) && ok;
    ok = f(io.m_pXFileIOOptions) && ok;
    ok = f(io.m_pXFileIOOptionsExt) && ok;
    ok = f(io.m_pXFileIOGame) && ok;
    ok = f(io.m_pXFileIOGameExt) && ok;
    ok = f(io.m_pXFileIOGameEquip) && ok;
    ok = f(io.m_pXFileIOBattleShip) && ok;
    ok = f(io.m_pXFileIOGameParamsUint64) && ok;
    ok = f(io.m_pXFileIOGameGift) && ok;
    return ok;
}

} // namespace

std::string CXGiftJournal::Path() {
    return plat::files::GetWritablePath() + "xfileio_giftjournal";
}

CXGiftJournal::State CXGiftJournal::Load(std::string& text) {
    std::vector<unsigned char> bytes;
    // Layout: a state digit, a line feed, then the reply text. "1\nabc" loads as RECEIVED with
    // "abc"; at NONE the caller's text stays as it was.
    if (!plat::files::ReadFile(Path(), bytes) || bytes.size() < 2 || bytes[1] != '\n') return NONE;
    if (bytes[0] != '1' && bytes[0] != '2') return NONE;
    text.assign(bytes.begin() + 2, bytes.end());
    return bytes[0] == '1' ? RECEIVED : APPLIED;
}

void CXGiftJournal::Save(State state, const std::string& text) {
    const std::string bytes = std::string(state == RECEIVED ? "1\n" : "2\n") + text;
    plat::files::SaveWriter::Get().Save(Path(), bytes.data(), bytes.size(), false);
}

void CXGiftJournal::Remove(CXFileIO* io) {
    // The journal first: kept records without a journal are never read.
    std::remove(Path().c_str());
    if (io)
        EachRecord(*io, [](auto* holder) {
            Drop(holder);
            return true;
        });
}

bool CXGiftJournal::KeepRecords(CXFileIO& io) {
    return EachRecord(io, [](auto* holder) { return Keep(holder); });
}

bool CXGiftJournal::RestoreRecords(CXFileIO& io) {
    return EachRecord(io, [](auto* holder) { return PutBack(holder); });
}
