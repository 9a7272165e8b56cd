// Mix_LoadWAV only reads the opened device's format, so it may run beside the mixer on its own thread.
#include "platform/SoundDecoder.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace plat {

// The thread starts in the body, once the mutex, queues and flags are constructed, because Run may
// use them before this constructor returns.
SoundDecoder::SoundDecoder(std::function<void()> onDone) : m_onDone(std::move(onDone)) {
    m_thread = SDL_CreateThread(
        [](void* self) {
            static_cast<SoundDecoder*>(self)->Run();
            return 0;
        },
        "sound decoder", this);
    if (!m_thread) LogError("AudioEngine: no decoder thread: %s", SDL_GetError());
}

SoundDecoder::~SoundDecoder() {
    // Cancel leaves the worker idle with no jobs, so after m_stop is set it only has to wake and
    // return before the join.
    Cancel();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread) SDL_WaitThread(m_thread, nullptr);
}

void SoundDecoder::Queue(const std::string& key, unsigned ticket, const std::string& path) {
    if (!m_thread) {
        // No worker: the sound still loads, late rather than never.
        Mix_Chunk* chunk = Decode(path);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_results.push_back(Result{key, ticket, chunk});
        }
        // Without a worker this runs on the caller's thread before Queue returns, with the mutex
        // released so that the callback may call Take.
        m_onDone();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(Job{key, ticket, path});
    }
    m_wake.notify_one();
}

Mix_Chunk* SoundDecoder::Decode(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) LogWarning("AudioEngine: cannot decode %s: %s", path.c_str(), Mix_GetError());
    return chunk;
}

void SoundDecoder::Hurry(unsigned ticket) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = std::find_if(m_jobs.begin(), m_jobs.end(), [&](const Job& j) { return j.ticket == ticket; });
    // Nothing moves when the ticket is already first, already taken by the worker or unknown.
    if (it == m_jobs.end() || it == m_jobs.begin()) return;
    Job job = std::move(*it);
    m_jobs.erase(it);
    m_jobs.push_front(std::move(job));
}

std::vector<SoundDecoder::Result> SoundDecoder::Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Result> out;
    out.swap(m_results);
    return out;
}

void SoundDecoder::Cancel() {
    std::vector<Result> dropped;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_jobs.clear();
        // The wait releases the mutex so the worker can store its last result, which is why the
        // swap comes after it. Calling Cancel from m_onDone on the worker would wait forever, as
        // m_busy is still set there.
        m_idle.wait(lock, [this] { return !m_busy; });
        dropped.swap(m_results);
    }
    for (Result& r : dropped)
        if (r.chunk) Mix_FreeChunk(r.chunk);
}

void SoundDecoder::Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_stop) return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Set under the same lock as the pop, so Cancel cannot find an empty queue and an idle
        // worker while a job is in hand.
        m_busy = true;
        lock.unlock();

        Mix_Chunk* chunk = Decode(job.path);

        lock.lock();
        m_results.push_back(Result{std::move(job.key), job.ticket, chunk});
        lock.unlock();
        // Called unlocked so it may call Take, and before m_busy clears, so no callback is still
        // running once Cancel returns.
        m_onDone();
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
}

} // namespace plat
