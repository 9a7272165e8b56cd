// A step that follows saves on disk: polled frame after frame, or in a replay resumed on the pump after
// its ask, however long the disk takes (here a writer held until a thread lets it go).
#include "platform/Clock.h"
#include "platform/SaveFile.h"
#include "platform/FrameQueue.h"
#include "platform/SaveWriter.h"
#include "state/CXSavePoll.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(SavePollTest, AReplayResumesOnThePumpAfterTheAskHoweverSlowTheDisk) {
    testing_support::TempDir dir;
    plat::files::SaveWriter& writer = plat::files::SaveWriter::Get();
    plat::FrameQueue::Get().Reset();
    const std::string bytes = "a record";
    int pumps = 0;
    for (const bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "a replay" : "a plain run");
        const std::string path = dir.File(replay ? "replayed" : "plain");
        if (replay) plat::clock::StartReplay(7);
        writer.HoldForTest(true);
        writer.Save(path, bytes.data(), bytes.size(), false);
        CXSavePoll poll;
        int doneAt = 0;
        bool ok = false;
        poll.AfterSaves([&](bool saved) {
            doneAt = pumps + 1; // the pump running it
            ok = saved;
        });
        if (replay) {
            std::thread release([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                writer.HoldForTest(false);
            });
            plat::FrameQueue::Get().Pump();
            ++pumps;
            release.join();
            EXPECT_EQ(doneAt, pumps) << "the step ran in the first pump after its ask";
        } else {
            plat::FrameQueue::Get().Pump();
            ++pumps;
            EXPECT_EQ(doneAt, 0) << "a plain run does not wait for a held writer";
            writer.HoldForTest(false);
            writer.WaitIdle();
            plat::FrameQueue::Get().Pump();
            ++pumps;
            EXPECT_EQ(doneAt, pumps);
        }
        EXPECT_TRUE(ok);
        EXPECT_EQ(plat::files::FileSize(path), static_cast<long long>(bytes.size()));
    }
    plat::clock::ClearOverride();
    plat::clock::ClearRandomSeed();
}
