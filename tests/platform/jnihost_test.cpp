#include "platform/DesktopJavaHost.h"
#include "platform/DesktopJniEnv.h"
#include "platform/FrameQueue.h"
#include "platform/JavaBridge.h"
#include "platform/JniJavaHost.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using plat::FrameQueue;
using plat::JniJavaHost;

// Stands for the env a VM hands an export; never dereferenced on the way to the GL thread.
JNIEnv* VmEnv() {
    static JNIEnv env{};
    return &env;
}

TEST(JniHostTest, VmCallsWaitForTheGLThreadsFrameAndDesktopCallsRunAtOnce) {
    FrameQueue& q = FrameQueue::Get();
    q.Reset();
    std::vector<std::string> ran;
    // No frame yet: the GL thread is not known, so even this thread waits for the first one.
    JniJavaHost::RunOnGLThread(VmEnv(), [&] { ran.push_back("before the first frame"); });
    JniJavaHost::RunOnGLThread(plat::DesktopJniEnv::Get(), [&] { ran.push_back("desktop"); });
    EXPECT_EQ(ran, std::vector<std::string>{"desktop"});
    EXPECT_FALSE(q.IsPumpThread());
    q.Pump();
    EXPECT_TRUE(q.IsPumpThread());
    EXPECT_EQ(ran.back(), "before the first frame");

    JniJavaHost::RunOnGLThread(VmEnv(), [&] { ran.push_back("on the GL thread"); });
    EXPECT_EQ(ran.back(), "on the GL thread");
    std::thread::id ranOn;
    std::thread other([&] {
        EXPECT_FALSE(q.IsPumpThread());
        JniJavaHost::RunOnGLThread(VmEnv(), [&] { ranOn = std::this_thread::get_id(); });
    });
    other.join();
    EXPECT_EQ(q.PendingTasks(), 1u);
    q.Pump();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    q.Reset();
}

TEST(JniHostTest, WithoutAVmTheBridgeUsesTheDesktopHost) {
    EXPECT_EQ(JniJavaHost::GetVM(), nullptr);
    EXPECT_EQ(JniJavaHost::CurrentEnv(), nullptr);
    EXPECT_NE(dynamic_cast<plat::DesktopJavaHost*>(&plat::JavaBridge::GetHost()), nullptr);
    JniJavaHost host; // a host without a VM finds and calls nothing
    EXPECT_FALSE(host.HasStaticMethod(plat::DesktopJavaHost::kClassPath, "IsConnectedNetwork", "()Z"));
    EXPECT_FALSE(host.CallStatic({plat::DesktopJavaHost::kClassPath, "IsConnectedNetwork", "()Z"}, {}));
}

} // namespace
