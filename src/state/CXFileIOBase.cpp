// Whole-record reads and crash-safe writes of the save files.
#include "state/CXFileIOBase.h"

#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "platform/SaveMarks.h"
#include "platform/SaveWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace fileio {

namespace {
// The file at path holds the record's image now (or once its save queued now is on disk): the writer
// reads it for the first save's copy and, for a tracked record, for the first group's journal.
void Prepare(const std::string& path, const void* record, size_t size) {
    uint64_t wholeWrite = 0;
    std::vector<size_t> marked;
    if (plat::files::GetWriteMarks(record, size, wholeWrite, marked))
        plat::files::SaveWriter::Get().PrepareImage(path, size, wholeWrite, c_iJournalLead);
    else
        plat::files::SaveWriter::Get().PrepareImage(path, size);
}
} // namespace

bool LoadRecord(const std::string& fileName, void* record, size_t size, bool keepOriginal) {
    std::string path = plat::files::GetWritablePath() + fileName;
    // A save still on its way is what the file is about to hold: read that, without waiting.
    std::vector<unsigned char> pending;
    if (plat::files::SaveWriter::Get().Latest(path, pending)) {
        std::memcpy(record, pending.data(), std::min(size, pending.size()));
        plat::files::MarkWholeWrite(record);
        return keepOriginal;
    }
    if (plat::files::RemoveStaleTemporary(path))
        plat::Log("OnLoad: removed %s.tmp of a save that did not finish", path.c_str());
    long long fileSize = plat::files::FileSize(path);
    if (fileSize < 0) {
        SaveRecord(fileName, record, size, keepOriginal);
        // Read back once that save is on disk (the writer prepares only with nothing to write).
        Prepare(path, record, size);
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        plat::LogWarning("OnLoad failed: file exists but cannot be opened. %s", path.c_str());
        return true;
    }
    size_t got = std::fread(record, 1, size, f);
    plat::files::MarkWholeWrite(record);
    bool readError = std::ferror(f) != 0;
    std::fclose(f);
    if (readError) {
        plat::LogWarning("OnLoad: read error in %s after %zu bytes; the rest of the record keeps its values", path.c_str(),
                  got);
        return true;
    }
    if (static_cast<unsigned long long>(fileSize) != size) {
        // An older or foreign layout: take what is there, but keep the file before it is replaced.
        plat::LogWarning("OnLoad: %s holds %lld bytes, the record %zu; %zu bytes read, the rest keeps its values",
                  path.c_str(), fileSize, size, got);
        return true;
    }
    // The writer keeps the file's bytes ready for the first save's copy.
    Prepare(path, record, size);
    return keepOriginal;
}

namespace {
struct XGather {
    int depth = 0;
    std::vector<XGathered> records;
};
thread_local XGather t_gather;
} // namespace

bool SaveRecord(const std::string& fileName, const void* record, size_t size, bool keepOriginal) {
    if (IsGathering()) {
        NoteGathered(fileName, record, size);
        return false;
    }
    plat::files::SaveWriter::Get().Save(plat::files::GetWritablePath() + fileName, record, size, keepOriginal);
    return true;
}

void BeginGather() { ++t_gather.depth; }

bool IsGathering() { return t_gather.depth > 0; }

void NoteGathered(const std::string& fileName, const void* record, size_t size) {
    for (const XGathered& g : t_gather.records)
        if (g.fileName == fileName) return;
    t_gather.records.push_back({fileName, record, size});
}

std::vector<XGathered> EndGather() {
    if (t_gather.depth == 0 || --t_gather.depth > 0) return {};
    return std::exchange(t_gather.records, {});
}

void EndTracking(const void* record) {
    plat::files::UntrackWrites(record);
}

} // namespace fileio
