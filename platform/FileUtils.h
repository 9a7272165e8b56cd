// Package search paths, the writable directory, whole-file reads and zlib/gzip inflate.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plat::files {

// Relative names are looked up in these folders, in order (the package folder first).
void SetSearchPaths(std::vector<std::string> paths);
const std::vector<std::string>& GetSearchPaths();

// Where save records live; created when missing. Returned with a trailing "/".
void SetWritablePath(const std::string& path);
const std::string& GetWritablePath();

// Absolute names are taken as they are; relative ones resolve against the search paths.
// Returns the first existing full path, or "" when the file is nowhere.
std::string GetFullPath(const std::string& name);
bool IsFileExist(const std::string& name);

// Reads a whole file found through GetFullPath. False (and out empty) when missing or unreadable.
bool ReadFile(const std::string& name, std::vector<unsigned char>& out);

// The most bytes one stream may inflate to (a setting; by default 64 MB, well above any package file).
void SetInflateLimit(size_t bytes);
size_t GetInflateLimit();

// Inflates one zlib or gzip stream (detected from its header) into out. A broken or
// truncated stream, or one that would inflate past limit bytes (logged), returns false and
// leaves out empty; it never reads past size.
bool Inflate(const unsigned char* data, size_t size, std::vector<unsigned char>& out, size_t limit = GetInflateLimit());

// Back to no search paths, no writable path and the default inflate limit (tests).
void Reset();

} // namespace plat::files
