// Threads that make glyphs for the GL thread, each with a FreeType library, faces and stroker of its
// own (FreeType objects serve one thread at a time): a label's new glyphs are hinted and rasterised
// side by side while the GL thread waits, which then only places them in the atlas.
#pragma once

#include "platform/FontFace.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace plat {

// One character at one size: its metrics and its glyph at each outline width asked.
struct GlyphJob {
    char32_t c = 0;
    int size64 = 0;
    std::vector<int> outlines;
    bool loaded = false; // false: FreeType could not load it (the GL thread's own path tries it again)
    glyph::Metrics metrics;
    std::vector<bool> made; // per outline: false when it did not rasterise
    std::vector<glyph::Bitmap> bitmaps;
};

class GlyphWorkers {
public:
    // GL thread only. The threads start at the first Count or Make.
    static GlyphWorkers& Get();
    // Threads there are to make glyphs (none on a machine with one core, or in a child process).
    int Count();
    // Makes every job with the font whose file bytes these are (they stay valid while the font
    // lives), returning when all are made. The font identifies the workers' own faces of it.
    void Make(const void* font, const unsigned char* bytes, size_t size, std::vector<GlyphJob>& jobs);
    // The workers' faces of a font that goes.
    void Forget(const void* font);

private:
    GlyphWorkers() = default;
    struct Worker;
    void Start();
    void Loop(Worker& worker);

    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::vector<std::unique_ptr<Worker>> m_workers;
    bool m_started = false;
    long m_pid = 0; // the process the threads run in
    // The run in progress.
    unsigned m_run = 0;
    const void* m_font = nullptr;
    const unsigned char* m_bytes = nullptr;
    size_t m_size = 0;
    std::vector<GlyphJob>* m_jobs = nullptr;
    size_t m_next = 0;
    int m_busy = 0;
};

} // namespace plat
