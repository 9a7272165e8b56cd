// Holder of one save record mirrored by a raw file in the writable directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace fileio {
// Where a group's journal holds the image of its first record, a tracked one when it has one
// (CXFileIO::OnSaveGroup): the writer prepares a journal buffer with that image there at the load.
constexpr size_t c_iJournalLead = 32;
// Reads the record file over the record (writes it when missing, keeping the original first when
// keepOriginal is set). Returns whether the next save must first keep the file under another name: true
// when the file could not be taken as a whole record, false once it has been written, else keepOriginal.
bool LoadRecord(const std::string& fileName, void* record, size_t size, bool keepOriginal);
// Hands a copy of the record to the save writer, which replaces the file atomically (a failure is
// logged there and the old file stays) and, with keepOriginal, first keeps the old file. False while a
// gather is open on this thread: the record then joins the group the gather makes (CXSaveGather).
bool SaveRecord(const std::string& fileName, const void* record, size_t size, bool keepOriginal);
// A record a gather took instead of saving it.
struct XGathered {
    std::string fileName;
    const void* record;
    size_t size;
};
// Gathers on this thread (CXSaveGather): while one is open SaveRecord and OnSaveGroup only note the
// record. EndGather of the outermost answers what was noted since it began (once per record, in order).
void BeginGather();
bool IsGathering();
void NoteGathered(const std::string& fileName, const void* record, size_t size);
std::vector<XGathered> EndGather();
// The record's writes are no longer tracked (nothing when they were not): it is about to go.
void EndTracking(const void* record);
} // namespace fileio

template <class T> class CXFileIOBase {
    static_assert(std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T>,
                  "a save record's memory image is its file image");

public:
    CXFileIOBase() = default;
    // A holder of the record file of that name (in the writable directory), save slot iIndex.
    CXFileIOBase(std::string strFileName, int32_t iIndex) : m_strFileName(std::move(strFileName)), m_iIndex(iIndex) {}
    CXFileIOBase(const CXFileIOBase&) = delete;
    CXFileIOBase& operator=(const CXFileIOBase&) = delete;
    virtual ~CXFileIOBase() {
        fileio::EndTracking(m_pClass);
        delete m_pClass;
        m_pClass = nullptr;
    }

    // Re-reads the record from its file; a missing file is written from the record as it is. With
    // unreadOnly, only when it was never read.
    void OnLoad(bool unreadOnly = false) {
        if (!m_pClass || (unreadOnly && m_bLoaded)) return;
        m_bKeepOriginal = fileio::LoadRecord(m_strFileName, m_pClass, sizeof(T), m_bKeepOriginal);
        m_bLoaded = true;
    }
    // Queues a copy of the whole record for the save writer; returns without waiting for the disk.
    bool OnSave() {
        if (!m_pClass) return false;
        // The writer keeps the original, and remembers to when that fails; a gathered record keeps
        // the flag for its group.
        if (fileio::SaveRecord(m_strFileName, m_pClass, sizeof(T), m_bKeepOriginal)) m_bKeepOriginal = false;
        return true;
    }
    T* GetClass() const { return m_pClass; }

    T* m_pClass = nullptr;
    std::string m_strFileName;
    int32_t m_iIndex = 0;
    bool m_bKeepOriginal = false;
    bool m_bLoaded = false; // read from its file (or written from its defaults) at least once
};
