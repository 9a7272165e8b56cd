#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/FrameQueue.h"
#include "formats/OggVorbisWriter.h"
#include "shell/CXMusic.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(MusicTest, FileNamesVolumeCurveAndMissingWaveIds) {
    EXPECT_EQ(CXMusic::GetWaveFileName(0), "wave01.ogg");
    EXPECT_EQ(CXMusic::GetWaveFileName(100), "wave101.ogg");
    struct {
        long long percent;
        float volume;
    } cases[] = {{9, 0.09f}, {10, 0.025f}, {39, 0.0975f}, {40, 0.4f}, {100, 1.0f}, {150, 1.0f}, {0, 0.0f}};
    for (auto c : cases)
        EXPECT_FLOAT_EQ(CXMusic::GetVolumeCurve(c.percent), c.volume) << c.percent;
    EXPECT_EQ(CXMusic::IsRemoveWaveID(84), 0);
    EXPECT_EQ(CXMusic::IsRemoveWaveID(85), 1);
    EXPECT_EQ(CXMusic::IsRemoveWaveID(99), 1);
    EXPECT_EQ(CXMusic::IsRemoveWaveID(100), 0);
    // The effect file list skips 86-100.
    EXPECT_EQ(CXMusic::GetWaveFileID(84), 84);
    EXPECT_EQ(CXMusic::GetWaveFileID(85), 100);
    EXPECT_EQ(CXMusic::GetWaveFileID(CXMusic::c_iWaveFileCount - 1), 103);
}

TEST(MusicTest, CopyLimitHoldsUntilTheFinishCallback) {
    testing_support::TempDir package;
    ASSERT_TRUE(formats::WriteOggTone(package.File("wave01.ogg"), 0.2));
    plat::files::SetSearchPaths({package.Path()});
    CXMusic music;
    int first = music.PlayWave(0, 0, 0, -1.0f);
    ASSERT_NE(first, plat::AudioEngine::kInvalidAudioId);
    // Copy limit 0: one copy at a time.
    EXPECT_EQ(music.PlayWave(0, 0, 0, -1.0f), plat::AudioEngine::kInvalidAudioId);
    EXPECT_EQ(music.m_mapPlayCount["wave01.ogg"], 1);
    // The finish arrives inside a frame once the sound has ended; the mixer plays in real time, so the
    // frames are paced, and the two minutes end only a hung run.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (music.m_mapPlayCount["wave01.ogg"] != 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        plat::FrameQueue::Get().Pump();
    }
    EXPECT_EQ(music.m_mapPlayCount["wave01.ogg"], 0);
    EXPECT_NE(music.PlayWave(0, 0, 0, -1.0f), plat::AudioEngine::kInvalidAudioId);
    plat::files::Reset();
}
