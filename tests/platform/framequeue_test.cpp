/*
 * Checks the order in which FrameQueue runs hooks and posted tasks when it is pumped. The queue is
 * one shared object, so each test resets it before and after use.
 */
#include "platform/FrameQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using plat::FrameQueue;

TEST(FrameQueueTest, HooksRunFirstAndTasksPostedDuringAPumpWaitForTheNext) {
    FrameQueue& q = FrameQueue::Get();
    q.Reset();
    std::vector<std::string> order;
    int hook = q.AddHook([&] { order.push_back("hook"); });
    q.Post([&] {
        order.push_back("a");
        // Posted inside the first Pump, so one task is still pending after it.
        q.Post([&] { order.push_back("posted by a"); });
    });
    q.Post([&] { order.push_back("b"); });
    q.Pump();
    EXPECT_EQ(order, (std::vector<std::string>{"hook", "a", "b"}));
    EXPECT_EQ(q.PendingTasks(), 1u);
    order.clear();
    q.RemoveHook(hook);
    q.Pump();
    EXPECT_EQ(order, std::vector<std::string>{"posted by a"});
    q.Reset();
}

TEST(FrameQueueTest, AHookMayRemoveItselfAndTasksFromOtherThreadsKeepTheirOrder) {
    FrameQueue& q = FrameQueue::Get();
    q.Reset();
    int runs = 0, hook = 0;
    // Captured by reference, because the id is assigned only once AddHook has returned.
    hook = q.AddHook([&] {
        ++runs;
        q.RemoveHook(hook);
    });
    std::vector<int> seen;
    std::thread t([&] {
        for (int i = 0; i < 100; ++i)
            q.Post([&seen, i] { seen.push_back(i); });
    });
    // After the join all 100 tasks are queued, and only the pumping thread touches the vector.
    t.join();
    q.Pump();
    q.Pump();
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(seen[size_t(i)], i);
    q.Reset();
}

} // namespace
