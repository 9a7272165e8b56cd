// Saves leave the GL thread as a copy of their bytes; the disk's waits happen here.
#include "platform/SaveWriter.h"

#include "platform/Log.h"
#include "platform/SaveFile.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <pthread.h>

namespace plat::files {

SaveWriter& SaveWriter::Get() {
    // Never destroyed: a save asked by a static's destructor during exit still finds it.
    static SaveWriter* writer = [] {
        auto* w = new SaveWriter;
        std::atexit([] { Get().Finish(); });
        // A fork never copies the lock while the writer thread holds it.
        ::pthread_atfork([] { Get().m_mutex.lock(); }, [] { Get().m_mutex.unlock(); },
                         [] { Get().StartOverInChild(); });
        return w;
    }();
    return *writer;
}

void SaveWriter::StartOverInChild() {
    // The condition variables still count the parent's waiters (its writer thread among them), and a
    // signal in the child would wait for them for ever; the thread handle names a thread the child
    // does not have. Neither is destroyed: that too would wait for the waiters. What was waiting or
    // being written is the parent's to write.
    ::new (&m_wake) std::condition_variable;
    ::new (&m_done) std::condition_variable;
    ::new (&m_thread) std::thread;
    m_jobs.clear();
    m_current = Job{};
    m_busy = false;
    m_failed = false;
    m_held = false;
    m_mutex.unlock();
}

void SaveWriter::HoldForTest(bool held) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held = held;
    }
    m_wake.notify_all();
}

void SaveWriter::Finish() {
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_held = false;
        m_wake.notify_all();
        // What the game asked to save reaches the disk before the process ends.
        m_done.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
        m_finished = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void SaveWriter::Save(const std::string& path, const void* data, size_t size, bool keepOriginal) {
    // The copy is made outside the lock, into a buffer the writer has given back when one fits.
    std::vector<unsigned char> bytes;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_spare.capacity() >= size && m_spare.capacity() <= size * 2) bytes.swap(m_spare);
    }
    const unsigned char* from = static_cast<const unsigned char*>(data);
    bytes.assign(from, from + size);
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_finished) {
        // The thread has ended with the process: write here, in order with what came before.
        Job job{path, std::move(bytes), keepOriginal || m_keep.erase(path) > 0};
        lock.unlock();
        Write(job);
        return;
    }
    auto waiting = std::find_if(m_jobs.begin(), m_jobs.end(), [&](const Job& j) { return j.path == path; });
    if (waiting != m_jobs.end()) {
        waiting->bytes.swap(bytes);
        waiting->keepOriginal = waiting->keepOriginal || keepOriginal;
        if (bytes.capacity() > m_spare.capacity()) m_spare.swap(bytes);
    } else {
        m_jobs.push_back(Job{path, std::move(bytes), keepOriginal});
    }
    if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    lock.unlock();
    m_wake.notify_one();
}

bool SaveWriter::Wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
    bool ok = !m_failed;
    m_failed = false;
    return ok;
}

void SaveWriter::WaitIdle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

bool SaveWriter::Latest(const std::string& path, std::vector<unsigned char>& bytes) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto waiting = std::find_if(m_jobs.begin(), m_jobs.end(), [&](const Job& j) { return j.path == path; });
    if (waiting != m_jobs.end()) {
        bytes = waiting->bytes;
        return true;
    }
    if (m_busy && m_current.path == path) {
        bytes = m_current.bytes;
        return true;
    }
    return false;
}

void SaveWriter::Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_finished || (!m_jobs.empty() && !m_held); });
        if (m_jobs.empty()) return;
        m_current = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_current.keepOriginal = m_keep.erase(m_current.path) > 0 || m_current.keepOriginal;
        m_busy = true;
        lock.unlock();

        bool ok = Write(m_current);

        lock.lock();
        if (!ok) m_failed = true;
        // The largest buffer is kept for the next copy: a fresh one costs a page fault a page.
        if (m_current.bytes.capacity() > m_spare.capacity()) m_spare.swap(m_current.bytes);
        m_current = Job{};
        m_busy = false;
        m_done.notify_all();
    }
}

bool SaveWriter::Write(Job& job) {
    std::string error;
    if (job.keepOriginal && FileSize(job.path) >= 0) {
        std::string kept = PreserveFile(job.path, error);
        if (kept.empty()) {
            LogError("OnSave failed: %s was not taken whole and could not be kept (%s); not replaced",
                     job.path.c_str(), error.c_str());
            std::lock_guard<std::mutex> lock(m_mutex);
            m_keep.insert(job.path);
            return false;
        }
        Log("OnSave: the earlier %s is kept as %s", job.path.c_str(), kept.c_str());
    }
    if (!WriteFileAtomic(job.path, job.bytes.data(), job.bytes.size(), error)) {
        LogError("OnSave failed: %s; the old file stays", error.c_str());
        return false;
    }
    return true;
}

} // namespace plat::files
