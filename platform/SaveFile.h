// Crash-safe replacement of save files and keeping of originals that a save would replace.
#pragma once

#include <cstddef>
#include <string>

namespace plat::files {

// Writes size bytes to a new path + ".tmp" in the same folder (a stale one is removed first), syncs
// it, then renames it over path and syncs the folder. On any failure the old file at path is
// untouched, the temporary is removed, false is returned and error says why. Blocks on the disk:
// the game saves through SaveWriter, which calls it on its own thread.
bool WriteFileAtomic(const std::string& path, const void* data, size_t size, std::string& error);

// Keeps the current file at path under a free name path + ".bak", ".bak2" .. ".bak99" (a hard
// link, or a byte copy where links are not possible or path is a symbolic link). Returns the name used, or "" on failure
// (error says why). A missing file is a failure. A link shares the bytes, so replace the file
// afterwards with WriteFileAtomic, never by writing it in place.
std::string PreserveFile(const std::string& path, std::string& error);

// Removes path + ".tmp" left by a save that did not finish (not a folder of that name); true when
// one was there.
bool RemoveStaleTemporary(const std::string& path);

// Tests: called on the writing thread after every file that WriteFileAtomic has put in place and
// after every RemoveFileDurable (a test kills its process there to look at every state a crash can
// leave). Empty: none.
void SetWriteObserver(void (*observer)(const std::string& path));

// Removes the file at path and syncs its folder, so that the removal survives a crash; true when the
// file is gone (also when it was not there).
bool RemoveFileDurable(const std::string& path);

// Size of the regular file at path, or -1 when it cannot be examined.
long long FileSize(const std::string& path);

} // namespace plat::files
