#include "formats/OggVorbisWriter.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/FrameQueue.h"
#include "platform/Log.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

using plat::AudioEngine;
using Clock = std::chrono::steady_clock;

constexpr double kSeconds = 0.1;
constexpr double kHungSeconds = 120;

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(formats::WriteOggTone(dir.File("wave01.ogg"), kSeconds));
        ASSERT_TRUE(formats::WriteOggTone(dir.File("music01.ogg"), kSeconds, 220));
        dir.Write("wave02.ogg", "not a sound at all");
        // Long enough that a loaded machine cannot mix it to its end before the next call.
        ASSERT_TRUE(formats::WriteOggTone(dir.File("wave03.ogg"), kSeconds * 10));
        plat::files::SetSearchPaths({dir.Path()});
        plat::FrameQueue::Get().Reset();
        ASSERT_TRUE(AudioEngine::IsAvailable());
    }
    void TearDown() override {
        AudioEngine::End();
        AudioEngine::SetMaxInstances(AudioEngine::kDefaultMaxInstances);
        plat::FrameQueue::Get().Reset();
        plat::files::Reset();
    }

    // Frames (pumps of the frame queue) until done() holds. The mixer plays in real time and reports
    // into the queue, so the frames are paced, not counted; `limit` ends only a hung run.
    bool Frames(const std::function<bool()>& done, double limit = kHungSeconds) {
        auto deadline = Clock::now() + std::chrono::duration<double>(limit);
        while (!done()) {
            if (Clock::now() > deadline) return false;
            inFrame = true;
            plat::FrameQueue::Get().Pump();
            inFrame = false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Frames for a while, for what must not happen in it (a slow machine only makes the check weaker).
    void Wait(double seconds) {
        Frames([] { return false; }, seconds);
    }
    // Until the mixer has reported something into the queue, no frame running meanwhile.
    static bool UntilReported() {
        auto deadline = Clock::now() + std::chrono::duration<double>(kHungSeconds);
        while (plat::FrameQueue::Get().PendingTasks() == 0) {
            if (Clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    testing_support::TempDir dir;
    bool inFrame = false;
};

TEST_F(AudioTest, SoundPlaysAndItsFinishCallbackArrivesInsideALaterFrame) {
    int id = AudioEngine::Play2d("wave01.ogg", false, 0.5f);
    ASSERT_NE(id, AudioEngine::kInvalidAudioId);
    EXPECT_TRUE(AudioEngine::IsPlaying(id));
    EXPECT_FLOAT_EQ(AudioEngine::GetVolume(id), 0.5f);
    int calls = 0;
    bool calledInFrame = false;
    std::string file;
    AudioEngine::SetFinishCallback(id, [&](int finished, const std::string& f) {
        ++calls;
        calledInFrame = inFrame;
        EXPECT_EQ(finished, id);
        file = f;
    });
    // Without frames the callback waits, even once the mixer has reported the end.
    ASSERT_TRUE(UntilReported());
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(Frames([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(calledInFrame);
    EXPECT_EQ(file, "wave01.ogg");
    EXPECT_FALSE(AudioEngine::IsPlaying(id));
    EXPECT_EQ(AudioEngine::GetPlayCount(), 1);
    EXPECT_EQ(AudioEngine::GetFinishCount(), 1);
    EXPECT_EQ(AudioEngine::GetInstanceCount(), 0);
}

TEST_F(AudioTest, InstanceLimitHoldsAndFreesAsSoundsEnd) {
    ASSERT_TRUE(AudioEngine::SetMaxInstances(2));
    EXPECT_FALSE(AudioEngine::SetMaxInstances(0));
    int a = AudioEngine::Play2d("wave01.ogg");
    int b = AudioEngine::Play2d("music01.ogg");
    ASSERT_NE(a, AudioEngine::kInvalidAudioId);
    ASSERT_NE(b, AudioEngine::kInvalidAudioId);
    EXPECT_NE(a, b);
    {
        plat::LogCapture log;
        EXPECT_EQ(AudioEngine::Play2d("wave01.ogg"), AudioEngine::kInvalidAudioId);
        EXPECT_TRUE(log.Contains("not played"));
    }
    // Stop frees a slot at once, without a finish.
    int stoppedCalls = 0;
    AudioEngine::SetFinishCallback(b, [&](int, const std::string&) { ++stoppedCalls; });
    AudioEngine::Stop(b);
    int c = AudioEngine::Play2d("wave01.ogg");
    EXPECT_NE(c, AudioEngine::kInvalidAudioId);
    EXPECT_EQ(AudioEngine::Play2d("wave01.ogg"), AudioEngine::kInvalidAudioId);
    ASSERT_TRUE(Frames([] { return AudioEngine::GetInstanceCount() == 0; }));
    EXPECT_EQ(stoppedCalls, 0);
    EXPECT_EQ(AudioEngine::GetPlayCount(), 3);
    EXPECT_EQ(AudioEngine::GetFinishCount(), 2);
    EXPECT_NE(AudioEngine::Play2d("wave01.ogg"), AudioEngine::kInvalidAudioId);
}

TEST_F(AudioTest, MissingFilesGiveTheInvalidIdAndABrokenOneIsLoggedOnce) {
    plat::LogCapture log;
    EXPECT_FALSE(AudioEngine::Preload("wave99.ogg"));
    EXPECT_EQ(AudioEngine::Play2d("wave99.ogg"), AudioEngine::kInvalidAudioId);
    EXPECT_TRUE(log.Contains("wave99.ogg not found"));

    // Whether a file decodes is found on the worker: the queue goes on past it at once. A long
    // sound ahead keeps the worker busy, so the play below comes before the broken one is tried.
    ASSERT_TRUE(formats::WriteOggTone(dir.File("wave04.ogg"), 30));
    EXPECT_TRUE(AudioEngine::Preload("wave04.ogg"));
    EXPECT_TRUE(AudioEngine::Preload("wave02.ogg"));
    EXPECT_TRUE(AudioEngine::Preload("wave01.ogg"));
    int broken = AudioEngine::Play2d("wave02.ogg");
    ASSERT_NE(broken, AudioEngine::kInvalidAudioId);
    int finishes = 0;
    AudioEngine::SetFinishCallback(broken, [&](int, const std::string&) { ++finishes; });
    int good = AudioEngine::Play2d("wave01.ogg");
    int goodFinishes = 0;
    AudioEngine::SetFinishCallback(good, [&](int, const std::string&) { ++goodFinishes; });
    // The play that waited for it ends as if it had sounded; the next sound plays to its end.
    ASSERT_TRUE(Frames([&] { return finishes == 1 && goodFinishes == 1; }));
    EXPECT_FALSE(AudioEngine::IsPlaying(broken));
    // Known broken now: refused at once, and not decoded or logged again.
    EXPECT_FALSE(AudioEngine::Preload("wave02.ogg"));
    EXPECT_EQ(AudioEngine::Play2d("wave02.ogg"), AudioEngine::kInvalidAudioId);
    Wait(kSeconds);
    EXPECT_EQ(log.Count("cannot decode"), 1);
    EXPECT_EQ(log.Count("wave02.ogg"), 1);
    // Calls with ids that do not exist are harmless.
    AudioEngine::SetVolume(12345, 1);
    AudioEngine::SetLoop(12345, true);
    AudioEngine::Stop(12345);
    EXPECT_FALSE(AudioEngine::IsLoop(12345));
}

// Preload returns before the file is decoded; a play in the same frame waits for it, holding its
// instance, and sounds to its end.
TEST_F(AudioTest, SoundPreloadedAndPlayedInTheSameFramePlays) {
    ASSERT_TRUE(AudioEngine::Preload("wave03.ogg"));
    ASSERT_TRUE(AudioEngine::Preload("wave01.ogg"));
    ASSERT_TRUE(AudioEngine::SetMaxInstances(1));
    int id = AudioEngine::Play2d("wave01.ogg", false, 0.25f);
    ASSERT_NE(id, AudioEngine::kInvalidAudioId);
    EXPECT_TRUE(AudioEngine::IsPlaying(id));
    EXPECT_FLOAT_EQ(AudioEngine::GetVolume(id), 0.25f);
    EXPECT_EQ(AudioEngine::GetInstanceCount(), 1);
    EXPECT_EQ(AudioEngine::Play2d("wave03.ogg"), AudioEngine::kInvalidAudioId); // the limit counts it
    int calls = 0;
    AudioEngine::SetFinishCallback(id, [&](int, const std::string& file) {
        ++calls;
        EXPECT_EQ(file, "wave01.ogg");
    });
    // Only the mixer reports an end: it played.
    ASSERT_TRUE(Frames([&] { return calls > 0; }));
    EXPECT_EQ(AudioEngine::GetPlayCount(), 1);
    EXPECT_EQ(AudioEngine::GetFinishCount(), 1);

    // Stopped or uncached while waiting: it never starts; an uncached file decodes again.
    ASSERT_TRUE(AudioEngine::SetMaxInstances(4));
    int stopped = AudioEngine::Play2d("music01.ogg");
    AudioEngine::Stop(stopped);
    EXPECT_FALSE(AudioEngine::IsPlaying(stopped));
    int dropped = AudioEngine::Play2d("wave03.ogg");
    AudioEngine::Uncache("wave03.ogg");
    EXPECT_FALSE(AudioEngine::IsPlaying(dropped));
    int fresh = AudioEngine::Play2d("wave03.ogg");
    ASSERT_TRUE(Frames([&] { return !AudioEngine::IsPlaying(fresh); }));
    EXPECT_EQ(AudioEngine::GetFinishCount(), 2);
    EXPECT_EQ(AudioEngine::GetInstanceCount(), 0);
}

TEST_F(AudioTest, LoopKeepsSoundingUntilSwitchedOffThenFinishesOnce) {
    int id = AudioEngine::Play2d("wave01.ogg", true);
    ASSERT_NE(id, AudioEngine::kInvalidAudioId);
    int calls = 0;
    AudioEngine::SetFinishCallback(id, [&](int, const std::string&) { ++calls; });
    Wait(kSeconds * 4);
    EXPECT_TRUE(AudioEngine::IsPlaying(id));
    EXPECT_TRUE(AudioEngine::IsLoop(id));
    AudioEngine::SetLoop(id, false);
    EXPECT_FALSE(AudioEngine::IsLoop(id));
    ASSERT_TRUE(Frames([&] { return calls > 0; }));
    Wait(kSeconds);
    EXPECT_EQ(calls, 1);

    // A one-shot switched to looping starts over at its end.
    int once = AudioEngine::Play2d("wave01.ogg");
    AudioEngine::SetLoop(once, true);
    Wait(kSeconds * 4);
    EXPECT_TRUE(AudioEngine::IsPlaying(once));
}

TEST_F(AudioTest, PauseHoldsEverySoundAndStopAllOrUncacheEndThemWithoutFinishes) {
    int a = AudioEngine::Play2d("wave03.ogg");
    int calls = 0;
    AudioEngine::SetFinishCallback(a, [&](int, const std::string&) { ++calls; });
    AudioEngine::PauseAll();
    Wait(kSeconds * 4);
    EXPECT_TRUE(AudioEngine::IsPlaying(a));
    EXPECT_EQ(calls, 0);
    AudioEngine::ResumeAll();
    ASSERT_TRUE(Frames([&] { return calls == 1; }));

    int loop = AudioEngine::Play2d("wave01.ogg", true);
    int music = AudioEngine::Play2d("music01.ogg", true);
    AudioEngine::SetFinishCallback(loop, [&](int, const std::string&) { ++calls; });
    AudioEngine::Uncache("music01.ogg");
    EXPECT_FALSE(AudioEngine::IsPlaying(music));
    EXPECT_TRUE(AudioEngine::IsPlaying(loop));
    AudioEngine::StopAll();
    EXPECT_EQ(AudioEngine::GetInstanceCount(), 0);
    Wait(kSeconds * 2);
    EXPECT_EQ(calls, 1);
    // An uncached file loads again on demand.
    EXPECT_NE(AudioEngine::Play2d("music01.ogg"), AudioEngine::kInvalidAudioId);
}

} // namespace
