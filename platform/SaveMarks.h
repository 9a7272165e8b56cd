// Large save records whose writable parts are marked as they are handed out, so that a save compares only
// those parts with the record's last image instead of the whole record.
//
// A tracked record's parts are marked when a reference or pointer to them that may be written through is
// handed out (the record's tables do it); a mark stays, since the holder may keep what it was given. A write
// over the whole record (a read from its file, a copy over it) is told with MarkWholeWrite: an image taken
// before it no longer stands for the record outside its marks. Reads need no mark.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat::files {

constexpr size_t kMarkBlock = 4096;

// GL thread. Tracks the record of size bytes at data, before any part of it is handed out; until
// UntrackWrites. At most a few records are tracked at once; past that a record is simply not tracked.
void TrackWrites(const void* data, size_t size);
void UntrackWrites(const void* data);

// The bytes [p, p + n) may be written from now on; nothing when they lie in no tracked record.
void MarkWrites(const void* p, size_t n);

// The tracked record at data was written whole.
void MarkWholeWrite(const void* data);

// The record of size bytes at data: false when it is not tracked; else its whole-write number (never 0,
// never given twice in the process, changed by every MarkWholeWrite) and the numbers of its marked blocks of
// kMarkBlock bytes, in order.
bool GetWriteMarks(const void* data, size_t size, uint64_t& uWholeWrite, std::vector<size_t>& blocks);

// Brings to, an image of the tracked record of size bytes at from taken since its last whole write, up to
// date: only the marked blocks (GetWriteMarks, read before) can differ, and only those that do are
// written. Debug builds stop at a change outside them.
void CopyMarkedBlocks(unsigned char* to, const void* from, size_t size, const std::vector<size_t>& blocks);

} // namespace plat::files
