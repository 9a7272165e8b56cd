// Crash-safe replacement of save files and keeping of originals that a save would replace.
#pragma once

#include <cstddef>
#include <string>

namespace plat::files {

// Writes size bytes to path + ".tmp" in the same folder, flushes and syncs it, then renames it
// over path. On any failure the old file at path is untouched, the temporary is removed, false is
// returned and error says why. GL thread (blocking).
bool WriteFileAtomic(const std::string& path, const void* data, size_t size, std::string& error);

// Keeps the current file at path under a free name path + ".bak", ".bak2" .. ".bak99" (a hard
// link, or a byte copy where links are not possible). Returns the name used, or "" on failure
// (error says why). A missing file is a failure. A link shares the bytes, so replace the file
// afterwards with WriteFileAtomic, never by writing it in place.
std::string PreserveFile(const std::string& path, std::string& error);

// Tests: called on the writing thread after every file that WriteFileAtomic has put in place (a
// test kills its process there to look at every state a crash can leave). Empty: none.
void SetWriteObserver(void (*observer)(const std::string& path));

// Size of the regular file at path, or -1 when it cannot be examined.
long long FileSize(const std::string& path);

} // namespace plat::files
