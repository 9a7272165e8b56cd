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
    // The writer of the process; its thread starts with the first save. At exit it writes what is
    // still waiting before the process ends.
    static SaveWriter& Get();

    // Any thread. Copies size bytes and queues their crash-safe replacement of path (WriteFileAtomic),
    // after keeping the current file first when keepOriginal is set (PreserveFile; when that fails
    // the file is not replaced and the next save of path keeps it first). Writes happen in the order
    // asked; a save of a path whose earlier save is still waiting replaces that one in its place.
    // A stale temporary of path is removed first. Failures are logged; the old file stays.
    void Save(const std::string& path, const void* data, size_t size, bool keepOriginal);

    // Any thread. Returns once every save asked so far is on disk or has failed; false when a save
    // failed since the previous Wait.
    bool Wait();
    // Any thread. Returns once no save of path waits or is being written, so a read sees the last one.
    void WaitFor(const std::string& path);

    ~SaveWriter();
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
    // On the writer thread; false when the file was not replaced.
    bool Write(Job& job);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::deque<Job> m_jobs;
    std::string m_inHand;         // path being written, or ""
    std::set<std::string> m_keep; // paths whose original could not be kept yet
    std::vector<unsigned char> m_spare;
    bool m_failed = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace plat::files
