// The worker that decodes sound files for the audio engine, so that no frame waits for a decoder.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct Mix_Chunk;
struct SDL_Thread;

namespace plat {

class SoundDecoder {
public:
    struct Result {
        std::string key;
        unsigned ticket = 0;
        Mix_Chunk* chunk = nullptr; // null: the file did not decode (logged once by the worker)
    };

    // onDone runs on the worker after each result is ready (the engine posts itself a frame task).
    explicit SoundDecoder(std::function<void()> onDone);
    // Drops waiting jobs, waits for the one in hand and frees every result not taken.
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // GL thread. Decodes path in the order asked; the result carries key and ticket back.
    void Queue(const std::string& key, unsigned ticket, const std::string& path);
    // GL thread. A job still waiting moves to the front (a play is waiting for it).
    void Hurry(unsigned ticket);
    // GL thread. The results finished since the last call; the caller owns their chunks.
    std::vector<Result> Take();
    // GL thread. Drops waiting jobs, waits for the one in hand and frees every result not taken;
    // the device may close afterwards.
    void Cancel();

private:
    struct Job {
        std::string key;
        unsigned ticket;
        std::string path;
    };
    void Run();
    static Mix_Chunk* Decode(const std::string& path); // logs a file that does not decode

    std::function<void()> m_onDone;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::deque<Job> m_jobs;
    std::vector<Result> m_results;
    bool m_busy = false;
    bool m_stop = false;
    SDL_Thread* m_thread = nullptr; // an SDL thread, so SDL frees what it keeps per thread at its end
};

} // namespace plat
