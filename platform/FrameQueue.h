// Work handed to the GL thread: tasks posted from any thread and per-frame hooks, run inside the frame.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace plat {

class FrameQueue {
public:
    // The one queue of the process; the director pumps it at the start of every frame.
    static FrameQueue& Get();

    // Any thread. The task runs once, on the GL thread, inside the next pump.
    void Post(std::function<void()> task);

    // GL thread. A hook runs at every pump, before the posted tasks; returns an id for RemoveHook.
    int AddHook(std::function<void()> hook);
    // GL thread; a hook may remove itself while it runs.
    void RemoveHook(int id);

    // GL thread: runs the hooks, then every task posted before this call, in posting order.
    // Tasks posted while it runs wait for the next pump.
    void Pump();

    // Drops hooks and waiting tasks and forgets the GL thread until the next pump (tests, end of run).
    void Reset();

    size_t PendingTasks() const;

    // Any thread: true on the thread that pumped last, the GL thread; false before the first pump.
    bool IsPumpThread() const { return m_pumpThread.load() == std::this_thread::get_id(); }

private:
    FrameQueue() = default;
    struct Hook {
        int id;
        std::function<void()> fn;
    };
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
    std::vector<Hook> m_hooks;
    int m_nextHookId = 1;
    std::atomic<std::thread::id> m_pumpThread{};
};

} // namespace plat
