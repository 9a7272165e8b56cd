// Group commits of save records through a journal, and its replay at start.
#include "state/CXFileIO.h"

#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "platform/SaveWriter.h"
#include "render/CityHash.h"
#include "state/SaveTextConstants.h"

#include <algorithm>
#include <cstring>

namespace {

// Layout: magic, version, count, then per record {int32 slot, uint32 0, uint64 size, image}, then the
// CityHash64 of every byte before it.
constexpr char c_szMagic[8] = {'X', 'G', 'R', 'O', 'U', 'P', 'J', '1'};
constexpr uint32_t c_iVersion = 1;
constexpr size_t c_iHeaderBytes = 16, c_iEntryBytes = 16, c_iHashBytes = 8;

template <class T> void Put(std::vector<unsigned char>& out, T value) {
    unsigned char b[sizeof(T)];
    std::memcpy(b, &value, sizeof(T));
    out.insert(out.end(), b, b + sizeof(T));
}

template <class T> T Get(const unsigned char* p) {
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

uint64_t Hash(const unsigned char* data, size_t size) {
    return CityHash64(reinterpret_cast<const char*>(data), size);
}

template <class T> bool Image(CXFileIOBase<T>* holder, void*& data, size_t& size, std::string& name, bool*& keep) {
    if (!holder || !holder->m_pClass) return false;
    data = holder->m_pClass;
    size = sizeof(T);
    name = holder->m_strFileName;
    keep = &holder->m_bKeepOriginal;
    return true;
}

} // namespace

std::string CXFileIO::GetGroupJournalPath() {
    return plat::files::GetWritablePath() + "xfileio_groupjournal" + c_strFileIOSuffix;
}

bool CXFileIO::GetSlotImage(int32_t iSlot, void*& data, size_t& size, std::string& fileName, bool*& keep) {
    switch (iSlot) {
    case SLOT_GAME: return Image(m_pXFileIOGame, data, size, fileName, keep);
    case SLOT_GAMEEXT: return Image(m_pXFileIOGameExt, data, size, fileName, keep);
    case SLOT_GAMEEQUIP: return Image(m_pXFileIOGameEquip, data, size, fileName, keep);
    case SLOT_OPTIONS: return Image(m_pXFileIOOptions, data, size, fileName, keep);
    case SLOT_OPTIONSEXT: return Image(m_pXFileIOOptionsExt, data, size, fileName, keep);
    case SLOT_GAMEGIFTSERVER: return Image(m_pXFileIOGameGiftServer, data, size, fileName, keep);
    case SLOT_GAMEPARAMSUINT64: return Image(m_pXFileIOGameParamsUint64, data, size, fileName, keep);
    case SLOT_DEVICEID: return Image(m_pXFileIODeviceID, data, size, fileName, keep);
    case SLOT_GAMEGIFT: return Image(m_pXFileIOGameGift, data, size, fileName, keep);
    case SLOT_BATTLESHIP: return Image(m_pXFileIOBattleShip, data, size, fileName, keep);
    case SLOT_GAMEMENUQUEST: return Image(m_pXFileIOGameMenuQuest, data, size, fileName, keep);
    default: return false;
    }
}

bool CXFileIO::OnSaveGroup(const std::vector<int32_t>& slots) {
    std::vector<int32_t> group = m_vGroupUnfinished;
    for (int32_t s : slots)
        if (s >= 0 && s < SLOT_COUNT && std::find(group.begin(), group.end(), s) == group.end()) group.push_back(s);
    if (group.empty()) return true;
    // A plain save of one of these records still queued would land after the group and undo it.
    plat::files::SaveWriter::Get().WaitIdle();
    const std::string dir = plat::files::GetWritablePath();

    struct XEntry {
        int32_t slot;
        void* data;
        size_t size;
        std::string path;
        bool* keep;
    };
    std::vector<XEntry> entries;
    std::vector<unsigned char> journal(c_szMagic, c_szMagic + sizeof c_szMagic);
    Put<uint32_t>(journal, c_iVersion);
    Put<uint32_t>(journal, static_cast<uint32_t>(group.size()));
    for (int32_t s : group) {
        XEntry e{s, nullptr, 0, {}, nullptr};
        std::string name;
        if (!GetSlotImage(s, e.data, e.size, name, e.keep)) continue;
        e.path = dir + name;
        Put<int32_t>(journal, s);
        Put<uint32_t>(journal, 0);
        Put<uint64_t>(journal, e.size);
        const auto* bytes = static_cast<const unsigned char*>(e.data);
        journal.insert(journal.end(), bytes, bytes + e.size);
        entries.push_back(std::move(e));
    }
    const uint32_t count = static_cast<uint32_t>(entries.size());
    std::memcpy(journal.data() + 12, &count, sizeof count);
    Put<uint64_t>(journal, Hash(journal.data(), journal.size()));

    std::string error;
    // A record that could not be read whole is kept before anything replaces it.
    for (XEntry& e : entries) {
        if (!*e.keep || plat::files::FileSize(e.path) < 0) continue;
        const std::string kept = plat::files::PreserveFile(e.path, error);
        if (kept.empty()) {
            plat::LogError("OnSaveGroup: %s cannot be kept (%s); nothing saved", e.path.c_str(), error.c_str());
            return false;
        }
        plat::Log("OnSaveGroup: the earlier %s is kept as %s", e.path.c_str(), kept.c_str());
        *e.keep = false;
    }
    const std::string journalPath = GetGroupJournalPath();
    if (!plat::files::WriteFileAtomic(journalPath, journal.data(), journal.size(), error)) {
        plat::LogError("OnSaveGroup failed: %s; no record changed", error.c_str());
        return false;
    }
    bool written = true;
    for (const XEntry& e : entries) {
        if (plat::files::WriteFileAtomic(e.path, e.data, e.size, error)) continue;
        plat::LogError("OnSaveGroup: %s; the journal stays for the next start", error.c_str());
        written = false;
    }
    if (written && plat::files::RemoveFileDurable(journalPath)) {
        m_vGroupUnfinished.clear();
    } else {
        m_vGroupUnfinished = group;
    }
    return true;
}

int CXFileIO::ReplayGroupJournal() {
    const std::string path = GetGroupJournalPath();
    // A journal whose write was cut never named a group: its temporary goes, as a record's does.
    if (plat::files::RemoveStaleTemporary(path))
        plat::Log("ReplayGroupJournal: removed %s.tmp of a journal write that did not finish", path.c_str());
    if (plat::files::FileSize(path) < 0) return 0;
    std::vector<unsigned char> bytes;
    if (!plat::files::ReadFile(path, bytes)) {
        plat::LogWarning("ReplayGroupJournal: %s cannot be read; left as it is", path.c_str());
        return 0;
    }
    plat::files::SaveWriter::Get().WaitIdle();
    const std::string dir = plat::files::GetWritablePath();
    struct XEntry {
        int32_t slot;
        const unsigned char* data;
        size_t size;
    };
    std::vector<XEntry> entries;
    const char* damage = nullptr;
    if (bytes.size() < c_iHeaderBytes + c_iHashBytes || std::memcmp(bytes.data(), c_szMagic, sizeof c_szMagic) != 0 ||
        Get<uint32_t>(bytes.data() + 8) != c_iVersion) {
        damage = "no journal header";
    } else if (Get<uint64_t>(bytes.data() + bytes.size() - c_iHashBytes) !=
               Hash(bytes.data(), bytes.size() - c_iHashBytes)) {
        damage = "hash mismatch";
    } else {
        const size_t end = bytes.size() - c_iHashBytes;
        size_t at = c_iHeaderBytes;
        const uint32_t count = Get<uint32_t>(bytes.data() + 12);
        for (uint32_t i = 0; i < count && !damage; ++i) {
            if (end - at < c_iEntryBytes) {
                damage = "cut entry";
                break;
            }
            const int32_t slot = Get<int32_t>(bytes.data() + at);
            const uint64_t size = Get<uint64_t>(bytes.data() + at + 8);
            void* data = nullptr;
            size_t expected = 0;
            std::string name;
            bool* keep = nullptr;
            if (!GetSlotImage(slot, data, expected, name, keep) || size != expected ||
                end - at - c_iEntryBytes < size) {
                damage = "entry does not fit its record";
            } else if (std::any_of(entries.begin(), entries.end(), [&](const XEntry& e) { return e.slot == slot; })) {
                damage = "record twice";
            } else {
                entries.push_back({slot, bytes.data() + at + c_iEntryBytes, static_cast<size_t>(size)});
                at += c_iEntryBytes + size;
            }
        }
        if (!damage && at != end) damage = "bytes after the last entry";
    }
    if (damage) {
        plat::LogWarning("ReplayGroupJournal: %s is damaged (%s); dropped, the records stay as they are", path.c_str(),
                         damage);
        plat::files::RemoveFileDurable(path);
        return 0;
    }
    int written = 0;
    bool ok = true;
    for (const XEntry& e : entries) {
        std::string error;
        const std::string recordPath = dir + GetSlotName(e.slot) + c_strFileIOSuffix;
        if (plat::files::WriteFileAtomic(recordPath, e.data, e.size, error)) {
            ++written;
        } else {
            plat::LogError("ReplayGroupJournal: %s; the journal stays", error.c_str());
            ok = false;
        }
    }
    plat::Log("ReplayGroupJournal: %d records of a cut group written", written);
    if (ok) plat::files::RemoveFileDurable(path);
    return written;
}
