// The marks of the tracked records: one bit a block, set once and kept.
#include "platform/SaveMarks.h"

#include "platform/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace plat::files {
namespace {

struct XTracked {
    std::atomic<const unsigned char*> pData{nullptr};
    std::atomic<size_t> uSize{0};
    std::atomic<uint64_t> uWholeWrite{0};
    // Kept when the record is untracked: a mark on its way may still read it. Another size is given new
    // words when the slot is tracked again.
    std::unique_ptr<std::atomic<uint64_t>[]> pBits;
    size_t uWords = 0;
};

constexpr int kSlots = 4;
XTracked g_slots[kSlots];
std::mutex g_mutex; // tracking and reading the marks; marking itself takes no lock
std::atomic<uint64_t> g_lastWholeWrite{0};

uint64_t NextWholeWrite() {
    return ++g_lastWholeWrite;
}

XTracked* Find(const void* data) {
    for (XTracked& t : g_slots)
        if (t.pData.load(std::memory_order_acquire) == data) return &t;
    return nullptr;
}

} // namespace

void TrackWrites(const void* data, size_t size) {
    if (!data || size == 0) return;
    std::lock_guard<std::mutex> lock(g_mutex);
    XTracked* t = Find(data);
    if (!t) t = Find(nullptr);
    if (!t) return;
    t->pData.store(nullptr, std::memory_order_release);
    const size_t words = (size + kMarkBlock * 64 - 1) / (kMarkBlock * 64);
    if (t->uWords != words) {
        t->pBits = std::make_unique<std::atomic<uint64_t>[]>(words);
        t->uWords = words;
    }
    for (size_t i = 0; i < words; ++i)
        t->pBits[i].store(0, std::memory_order_relaxed);
    t->uSize.store(size, std::memory_order_relaxed);
    t->uWholeWrite.store(NextWholeWrite(), std::memory_order_relaxed);
    t->pData.store(static_cast<const unsigned char*>(data), std::memory_order_release);
}

void UntrackWrites(const void* data) {
    if (!data) return;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (XTracked* t = Find(data)) t->pData.store(nullptr, std::memory_order_release);
}

void MarkWrites(const void* p, size_t n) {
    if (n == 0) return;
    const auto* at = static_cast<const unsigned char*>(p);
    for (XTracked& t : g_slots) {
        const unsigned char* data = t.pData.load(std::memory_order_acquire);
        if (!data || at < data) continue;
        const size_t size = t.uSize.load(std::memory_order_relaxed);
        const size_t from = static_cast<size_t>(at - data);
        if (from >= size) continue;
        const size_t last = (std::min(size, from + n) - 1) / kMarkBlock;
        for (size_t b = from / kMarkBlock; b <= last; ++b) {
            std::atomic<uint64_t>& word = t.pBits[b / 64];
            const uint64_t bit = uint64_t(1) << (b % 64);
            // Mostly marked already: a read first, so a part handed out each frame costs no locked store.
            if (!(word.load(std::memory_order_relaxed) & bit)) word.fetch_or(bit, std::memory_order_relaxed);
        }
        return;
    }
}

void MarkWholeWrite(const void* data) {
    if (!data) return;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (XTracked* t = Find(data)) t->uWholeWrite.store(NextWholeWrite(), std::memory_order_relaxed);
}

bool GetWriteMarks(const void* data, size_t size, uint64_t& uWholeWrite, std::vector<size_t>& blocks) {
    blocks.clear();
    if (!data) return false;
    std::lock_guard<std::mutex> lock(g_mutex);
    XTracked* t = Find(data);
    if (!t || t->uSize.load(std::memory_order_relaxed) != size) return false;
    uWholeWrite = t->uWholeWrite.load(std::memory_order_relaxed);
    const size_t count = (size + kMarkBlock - 1) / kMarkBlock;
    for (size_t w = 0; w < t->uWords; ++w) {
        uint64_t bits = t->pBits[w].load(std::memory_order_relaxed);
        while (bits) {
            const size_t b = w * 64 + static_cast<size_t>(__builtin_ctzll(bits));
            if (b < count) blocks.push_back(b);
            bits &= bits - 1;
        }
    }
    return true;
}

void CopyMarkedBlocks(unsigned char* to, const void* from, size_t size, const std::vector<size_t>& blocks) {
    const auto* src = static_cast<const unsigned char*>(from);
    for (size_t b : blocks) {
        const size_t at = b * kMarkBlock;
        if (at >= size) continue;
        const size_t n = std::min(kMarkBlock, size - at);
        if (std::memcmp(to + at, src + at, n) != 0) std::memcpy(to + at, src + at, n);
    }
#ifndef NDEBUG
    // A write that was not marked would be lost from the file: debug builds look for one at every save.
    if (std::memcmp(to, src, size) != 0) {
        size_t at = 0;
        while (to[at] == src[at]) ++at;
        LogError("SaveWriter: byte %zu of a tracked record changed without a mark", at);
        std::abort();
    }
#endif
}

} // namespace plat::files
