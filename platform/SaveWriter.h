// The one writer thread of save files: the caller hands over a copy of the bytes and goes on.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace plat::files {

class SaveWriter {
public:
    // The writer of the process; its thread starts with the first save. When the process exits it
    // first writes what is still waiting; a save asked after that is written on the calling thread.
    static SaveWriter& Get();

    // Any thread. Copies size bytes and queues their crash-safe replacement of path (WriteFileAtomic),
    // after keeping the current file first when keepOriginal is set (PreserveFile; when that fails
    // the file is not replaced and the next save of path keeps it first). Writes happen in the order
    // asked; a save of a path whose earlier save is still waiting replaces that one in its place.
    // Failures are logged; the old file stays.
    void Save(const std::string& path, const void* data, size_t size, bool keepOriginal);

    // Any thread. Returns once every save asked so far is on disk or has failed; false when a save
    // failed since the previous Wait.
    bool Wait();

    // Any thread. Like Wait, but leaves a failure to be reported by the next Wait.
    void WaitIdle();

    // Any thread. The bytes of the last save of path that is not on disk yet (waiting or being
    // written), which is what the file is about to hold; false when there is none.
    bool Latest(const std::string& path, std::vector<unsigned char>& bytes) const;

    // Test seam: while held the writer takes no next save, as if a slow disk kept it busy, so a test
    // can queue saves behind each other. The game never holds it; exit writes through a hold.
    void HoldForTest(bool held);

    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

private:
    SaveWriter() = default;
    struct Job {
        std::string path;
        std::vector<unsigned char> bytes;
        bool keepOriginal = false;
    };
    void Run();
    // Writes what waits, then ends the thread (at exit).
    void Finish();
    // False when the file was not replaced; logs why.
    bool Write(Job& job);
    // In a forked child, which has only the forking thread: a writer anew.
    void StartOverInChild();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::deque<Job> m_jobs;
    Job m_current;                // being written; its bytes are only read while that lasts
    bool m_busy = false;          // m_current is being written
    std::set<std::string> m_keep; // paths whose original could not be kept yet
    std::vector<unsigned char> m_spare;
    bool m_failed = false;
    bool m_finished = false;
    bool m_held = false;
    std::thread m_thread;
};

} // namespace plat::files
