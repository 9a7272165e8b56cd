// Whole-record reads and crash-safe writes of the save files.
#include "state/CXFileIOBase.h"

#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"

#include <cstdio>

namespace fileio {

void LoadRecord(const std::string& fileName, void* record, size_t size, bool& keepOriginal) {
    std::string path = plat::files::GetWritablePath() + fileName;
    long long fileSize = plat::files::FileSize(path);
    if (fileSize < 0) {
        SaveRecord(fileName, record, size, keepOriginal);
        return;
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        plat::Log("OnLoad failed: file exists but cannot be opened. %s", path.c_str());
        keepOriginal = true;
        return;
    }
    size_t got = std::fread(record, 1, size, f);
    bool readError = std::ferror(f) != 0;
    std::fclose(f);
    if (readError) {
        plat::Log("OnLoad: read error in %s after %zu bytes; the rest of the record keeps its values", path.c_str(),
                  got);
        keepOriginal = true;
    } else if (static_cast<unsigned long long>(fileSize) != size) {
        // An older or foreign layout: take what is there, but keep the file before it is replaced.
        plat::Log("OnLoad: %s holds %lld bytes, the record %zu; %zu bytes read, the rest keeps its values",
                  path.c_str(), fileSize, size, got);
        keepOriginal = true;
    }
}

bool SaveRecord(const std::string& fileName, const void* record, size_t size, bool& keepOriginal) {
    std::string path = plat::files::GetWritablePath() + fileName;
    std::string error;
    if (keepOriginal && plat::files::FileSize(path) >= 0) {
        std::string kept = plat::files::PreserveFile(path, error);
        if (kept.empty()) {
            plat::Log("OnSave failed: %s was not taken whole and could not be kept (%s); not replaced", path.c_str(),
                      error.c_str());
            return false;
        }
        plat::Log("OnSave: the earlier %s is kept as %s", path.c_str(), kept.c_str());
    }
    keepOriginal = false;
    if (!plat::files::WriteFileAtomic(path, record, size, error)) {
        plat::Log("OnSave failed: %s; the old file stays", error.c_str());
        return false;
    }
    return true;
}

} // namespace fileio
