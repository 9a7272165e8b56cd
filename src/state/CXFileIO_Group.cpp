// Group commits of save records through a journal, and its replay at start.
#include "state/CXFileIO.h"

#include "platform/FileUtils.h"
#include "platform/FrameQueue.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "platform/SaveMarks.h"
#include "platform/SaveWriter.h"
#include "render/CityHash.h"
#include "state/CXSavePoll.h"
#include "state/SaveTextConstants.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <utility>

namespace {

// Layout: magic, version, count, then per record {int32 slot, uint32 0, uint64 size, image}, then the
// CityHash64 of every byte before it. An entry of slot c_iNotesSlot holds the notes the group names
// (lines of text) instead of a record: a store's purchases whose grant its records hold.
constexpr char c_szMagic[8] = {'X', 'G', 'R', 'O', 'U', 'P', 'J', '1'};
constexpr uint32_t c_iVersion = 1;
constexpr size_t c_iHeaderBytes = 16, c_iEntryBytes = 16, c_iHashBytes = 8;
constexpr int32_t c_iNotesSlot = -1;
static_assert(c_iHeaderBytes + c_iEntryBytes == fileio::c_iJournalLead);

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

// The end of a journal: the hash of every byte before it.
std::vector<unsigned char> Seal(const std::vector<unsigned char>& journal) {
    std::vector<unsigned char> end;
    Put<uint64_t>(end, Hash(journal.data(), journal.size()));
    return end;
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

void CXFileIO::OnSaveGroup(const std::vector<int32_t>& slots) {
    if (fileio::IsGathering()) {
        for (int32_t s : slots) {
            void* data = nullptr;
            size_t size = 0;
            std::string name;
            bool* keep = nullptr;
            if (GetSlotImage(s, data, size, name, keep)) fileio::NoteGathered(name, data, size);
        }
        return;
    }
    QueueGroup(slots);
}

void CXFileIO::QueueGroup(const std::vector<int32_t>& slots) {
    plat::files::SaveWriter& writer = plat::files::SaveWriter::Get();
    // The records of the last group go along until it is known written: its journal, which this one
    // replaces, may still be the only whole copy of them (a record it could not write, or a journal
    // that failed, leaves the change in memory only).
    std::vector<int32_t> group;
    if (m_iGroupLast != 0 && writer.GetGroupState(m_iGroupLast) != plat::files::SaveWriter::GroupState::Written)
        group = m_vGroupLast;
    for (int32_t s : slots)
        if (s >= 0 && s < SLOT_COUNT && std::find(group.begin(), group.end(), s) == group.end()) group.push_back(s);
    if (group.empty()) return;
    const std::string dir = plat::files::GetWritablePath();
    const std::vector<std::string> notes = writer.GetGroupNotes();
    std::string noteText;
    for (const std::string& n : notes)
        noteText += n + "\n";

    struct XEntry {
        int32_t slot;
        void* data;
        size_t size;
        std::string path;
        bool* keep;
        bool tracked = false; // its writes are marked (SaveMarks)
        uint64_t wholeWrite = 0;
        std::vector<size_t> marked;
        size_t offset = 0; // of its image in the journal
    };
    std::vector<XEntry> entries;
    size_t total = c_iHeaderBytes + c_iHashBytes;
    for (int32_t s : group) {
        XEntry e{s, nullptr, 0, {}, nullptr, false, 0, {}, 0};
        std::string name;
        if (!GetSlotImage(s, e.data, e.size, name, e.keep)) continue;
        e.path = dir + name;
        // The marks are read before the copy: a mark made after it only adds a block.
        e.tracked = plat::files::GetWriteMarks(e.data, e.size, e.wholeWrite, e.marked);
        total += c_iEntryBytes + e.size;
        entries.push_back(std::move(e));
    }
    if (!noteText.empty()) total += c_iEntryBytes + noteText.size();
    // The snapshot goes into the writer's last journal buffer, whose pages are mapped already and
    // mostly hold these images: only the blocks that differ are stored. A tracked record (the 9 MB
    // extension) comes first in the journal, where the last journal held it too, and only its marked
    // blocks are compared; the records are still written in the order asked.
    std::vector<plat::files::SaveWriter::GroupRecord> held;
    const bool tracked = std::any_of(entries.begin(), entries.end(), [](const XEntry& e) { return e.tracked; });
    std::vector<unsigned char> journal = writer.TakeJournalBuffer(tracked, &held);
    journal.resize(total - c_iHashBytes);
    size_t at = 0;
    auto place = [&](const void* from, size_t n) {
        constexpr size_t kBlock = 4096;
        const auto* src = static_cast<const unsigned char*>(from);
        for (size_t done = 0; done < n; done += kBlock) {
            const size_t part = std::min(kBlock, n - done);
            if (std::memcmp(journal.data() + at + done, src + done, part) != 0)
                std::memcpy(journal.data() + at + done, src + done, part);
        }
        at += n;
    };
    auto put = [&](auto value) { place(&value, sizeof value); };
    place(c_szMagic, sizeof c_szMagic);
    put(c_iVersion);
    put(static_cast<uint32_t>(entries.size() + (noteText.empty() ? 0 : 1)));
    std::vector<XEntry*> layout;
    for (XEntry& e : entries)
        if (e.tracked) layout.push_back(&e);
    for (XEntry& e : entries)
        if (!e.tracked) layout.push_back(&e);
    for (XEntry* e : layout) {
        put(static_cast<int32_t>(e->slot));
        put(static_cast<uint32_t>(0));
        put(static_cast<uint64_t>(e->size));
        e->offset = at;
        const bool sameImage = e->tracked && std::any_of(held.begin(), held.end(), [&](const auto& r) {
                                   return r.path == e->path && r.offset == at && r.size == e->size &&
                                          r.wholeWrite == e->wholeWrite;
                               });
        if (sameImage) {
            plat::files::CopyMarkedBlocks(journal.data() + at, e->data, e->size, e->marked);
            at += e->size;
        } else {
            place(e->data, e->size);
        }
    }
    if (!noteText.empty()) {
        put(c_iNotesSlot);
        put(static_cast<uint32_t>(0));
        put(static_cast<uint64_t>(noteText.size()));
        place(noteText.data(), noteText.size());
    }
    std::vector<plat::files::SaveWriter::GroupRecord> records;
    records.reserve(entries.size());
    for (XEntry& e : entries) {
        records.push_back({e.path, e.offset, e.size, *e.keep, e.tracked ? e.wholeWrite : 0});
        // The writer keeps the original first, and remembers to when that fails.
        *e.keep = false;
    }
    // The journal's hash, its write, the records and the syncs happen on the writer, behind every save
    // asked before.
    m_iGroupLast = writer.SaveGroup(GetGroupJournalPath(), std::move(journal), std::move(records), &Seal, notes);
    m_vGroupLast = group;
    // A group whose journal fails is written again on the frames' schedule until it lands.
    plat::FrameQueue& frames = plat::FrameQueue::Get();
    if (m_iRetryHook < 0 && frames.IsPumpThread())
        m_iRetryHook = frames.AddHook([] { plat::files::SaveWriter::Get().OnFrame(); });
}

plat::files::SaveWriter::GroupState CXFileIO::GetGroupState() const {
    return m_iGroupLast == 0 ? plat::files::SaveWriter::GroupState::Written
                             : plat::files::SaveWriter::Get().GetGroupState(m_iGroupLast);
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
    std::vector<std::string> notes;
    bool notesSeen = false;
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
            if (slot == c_iNotesSlot) {
                if (notesSeen) {
                    damage = "notes twice";
                } else if (end - at - c_iEntryBytes < size) {
                    damage = "notes do not fit";
                } else {
                    notesSeen = true;
                    const auto* text = reinterpret_cast<const char*>(bytes.data() + at + c_iEntryBytes);
                    std::string line;
                    for (size_t i = 0; i <= size; ++i) {
                        if (i < size && text[i] != '\n') {
                            line += text[i];
                        } else if (!line.empty()) {
                            notes.push_back(std::move(line));
                            line.clear();
                        }
                    }
                    at += c_iEntryBytes + size;
                }
                continue;
            }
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
    // What the group names landed with it, and its keeper hears so before the journal goes.
    if (!notes.empty() && !plat::files::SaveWriter::Get().TellNotesLanded(notes)) {
        plat::LogError("ReplayGroupJournal: what the group names could not be told landed; the journal stays");
        ok = false;
    }
    if (ok) plat::files::RemoveFileDurable(path);
    return written;
}

void CXFileIO::OnSaveGroupLogged(const std::vector<int32_t>& slots, const std::string& what) {
    if (fileio::IsGathering()) return OnSaveGroup(slots);
    std::vector<int32_t> group;
    for (int32_t s : slots)
        if (std::find(group.begin(), group.end(), s) == group.end()) group.push_back(s);
    if (group.empty()) return;
    QueueGroup(group);
    // One poll per group, kept until its outcome is logged; none is ever dropped while frames run.
    static std::list<CXSavePoll>& polls = *new std::list<CXSavePoll>;
    const auto it = polls.emplace(polls.end());
    const size_t count = group.size();
    it->AfterGroup(GetGroupID(), [it, what, count](bool ok) {
        if (ok)
            plat::Log("%s: saved whole (%zu record%s)", what.c_str(), count, count == 1 ? "" : "s");
        else
            plat::LogError("%s: not saved, no record of it changed; it is written again when the disk allows",
                           what.c_str());
        polls.erase(it);
    });
}

CXSaveGather::CXSaveGather(CXFileIO* io, const char* what) : m_pIO(io), m_szWhat(what) {
    fileio::BeginGather();
}

CXSaveGather::~CXSaveGather() {
    const std::vector<fileio::XGathered> gathered = fileio::EndGather();
    if (gathered.empty()) return;
    std::vector<int32_t> slots;
    for (const fileio::XGathered& g : gathered) {
        int32_t slot = -1;
        for (int32_t s = 0; s < CXFileIO::SLOT_COUNT && slot < 0; ++s)
            if (g.fileName == std::string(CXFileIO::GetSlotName(s)) + c_strFileIOSuffix) slot = s;
        if (slot >= 0 && m_pIO) {
            slots.push_back(slot);
        } else {
            // Not one of the group's records: saved on its own as it was asked.
            fileio::SaveRecord(g.fileName, g.record, g.size, false);
        }
    }
    if (slots.empty() || !m_pIO) return;
    m_pIO->OnSaveGroupLogged(slots, m_szWhat);
}
