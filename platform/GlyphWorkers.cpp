#include "platform/GlyphWorkers.h"

#include "platform/GlyphRaster.h"

#include <algorithm>
#include <map>
#include <sched.h>
#include FT_SIZES_H
#include <unistd.h>

namespace plat {

namespace {
// Beyond a few threads the waits for the last job outgrow what they save on a label's few glyphs.
constexpr int kMaxWorkers = 3;
} // namespace

struct GlyphWorkers::Worker {
    struct Face {
        FT_Face face = nullptr;
        std::map<int, FT_Size> sizes; // one a size: each runs the font's size program once
    };
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::map<const void*, Face> faces;
    unsigned run = 0; // the last run it took part in
    std::thread thread;

    FT_Face FaceAt(const void* font, const unsigned char* bytes, size_t size, int size64) {
        Face& f = faces[font];
        if (!f.face) {
            if (FT_New_Memory_Face(library, bytes, FT_Long(size), 0, &f.face) != 0) {
                f.face = nullptr;
                faces.erase(font);
                return nullptr;
            }
            FT_Select_Charmap(f.face, FT_ENCODING_UNICODE);
        }
        auto at = f.sizes.find(size64);
        if (at == f.sizes.end()) {
            FT_Size s = nullptr;
            if (FT_New_Size(f.face, &s) != 0) return nullptr;
            FT_Activate_Size(s);
            if (FT_Set_Char_Size(f.face, 0, size64, 72, 72) != 0) return nullptr;
            f.sizes.emplace(size64, s);
        } else {
            FT_Activate_Size(at->second);
        }
        return f.face;
    }
    void Drop(const void* font) {
        auto at = faces.find(font);
        if (at == faces.end()) return;
        FT_Done_Face(at->second.face); // its sizes go with it
        faces.erase(at);
    }
};

GlyphWorkers& GlyphWorkers::Get() {
    // Never destroyed: fonts closed by other statics at exit still reach it.
    static GlyphWorkers* workers = new GlyphWorkers;
    return *workers;
}

int GlyphWorkers::Count() {
    if (!m_started) Start();
    // Threads do not cross a fork: a child makes its glyphs itself.
    return m_pid == long(::getpid()) ? int(m_workers.size()) : 0;
}

void GlyphWorkers::Start() {
    m_started = true;
    m_pid = long(::getpid());
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    const int cores = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
    const int n = std::min(kMaxWorkers, cores - 1);
    for (int i = 0; i < n; ++i) {
        auto worker = std::make_unique<Worker>();
        if (FT_Init_FreeType(&worker->library) != 0) break;
        if (FT_Stroker_New(worker->library, &worker->stroker) != 0) worker->stroker = nullptr;
        m_workers.push_back(std::move(worker));
    }
    for (auto& worker : m_workers)
        worker->thread = std::thread([this, w = worker.get()] { Loop(*w); });
}

void GlyphWorkers::Make(const void* font, const unsigned char* bytes, size_t size, std::vector<GlyphJob>& jobs) {
    if (jobs.empty() || Count() == 0) return;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_font = font;
    m_bytes = bytes;
    m_size = size;
    m_jobs = &jobs;
    m_next = 0;
    m_busy = int(m_workers.size());
    ++m_run;
    m_wake.notify_all();
    m_done.wait(lock, [this] { return m_busy == 0; });
    m_jobs = nullptr;
}

void GlyphWorkers::Forget(const void* font) {
    // Runs are made and fonts closed on the GL thread: no worker is inside a run here.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& worker : m_workers)
        worker->Drop(font);
}

void GlyphWorkers::Loop(Worker& worker) {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_run != worker.run; });
        worker.run = m_run;
        while (m_next < m_jobs->size()) {
            GlyphJob& job = (*m_jobs)[m_next++];
            const void* font = m_font;
            const unsigned char* bytes = m_bytes;
            const size_t size = m_size;
            lock.unlock();
            FT_Face face = worker.FaceAt(font, bytes, size, job.size64);
            if (face && glyph::Load(face, job.c, true)) {
                job.loaded = true;
                job.metrics = glyph::MetricsOf(face->glyph);
                job.made.assign(job.outlines.size(), false);
                job.bitmaps.resize(job.outlines.size());
                for (size_t k = 0; k < job.outlines.size(); ++k) {
                    FT_Glyph g = nullptr;
                    if (FT_Get_Glyph(face->glyph, &g) != 0) continue;
                    job.made[k] = glyph::Rasterise(g, job.outlines[k], worker.stroker, job.bitmaps[k]);
                }
            }
            lock.lock();
        }
        if (--m_busy == 0) m_done.notify_one();
    }
}

} // namespace plat
