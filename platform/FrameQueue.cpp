#include "platform/FrameQueue.h"

#include <algorithm>
#include <pthread.h>

namespace plat {

FrameQueue& FrameQueue::Get() {
    static FrameQueue& queue = []() -> FrameQueue& {
        static FrameQueue made;
        // A fork never copies the lock while another thread posts: the child's frames pump as before.
        ::pthread_atfork([] { Get().m_mutex.lock(); }, [] { Get().m_mutex.unlock(); },
                         [] { Get().m_mutex.unlock(); });
        return made;
    }();
    return queue;
}

void FrameQueue::Post(std::function<void()> task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

int FrameQueue::AddHook(std::function<void()> hook) {
    int id = m_nextHookId++;
    m_hooks.push_back({id, std::move(hook)});
    return id;
}

void FrameQueue::RemoveHook(int id) {
    // Cleared rather than erased: Pump may be walking the list.
    for (Hook& h : m_hooks)
        if (h.id == id) h.fn = nullptr;
}

void FrameQueue::Pump() {
    m_pumpThread.store(std::this_thread::get_id());
    for (size_t i = 0; i < m_hooks.size(); ++i) {
        if (!m_hooks[i].fn) continue;
        auto fn = m_hooks[i].fn; // the hook may remove itself or add others
        fn();
    }
    std::erase_if(m_hooks, [](const Hook& h) { return !h.fn; });

    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        tasks.swap(m_tasks);
    }
    for (auto& task : tasks)
        task();
}

void FrameQueue::Reset() {
    m_hooks.clear();
    m_pumpThread.store(std::thread::id());
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.clear();
}

size_t FrameQueue::PendingTasks() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasks.size();
}

} // namespace plat
