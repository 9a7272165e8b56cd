#include "formats/OggVorbisWriter.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "render/CXRender2D.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXViewEntry.h"
#include "state/CXFileIO.h"
#include "support/TestSupport.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

namespace {

// A view alone: no layout table, so the fade length is the default 30 frames.
struct FadeView : CXViewEntry {
    // One running frame's fade over a white screen; returns the red of a pixel and whether it ended.
    int Step(testing_support::HeadlessGL& gl, int direction, int& ended) {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        ended = DrawFade(direction);
        ++m_iCurTick;
        return gl.Pixel(500, 300)[0];
    }
};

} // namespace

TEST(FadeTest, FadeInThinsTheCoverOverTheFadeLength) {
    testing_support::HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    FadeView view;
    view.m_iCurTick = 1;
    int ended = 0;
    // t = 0 is full black; alpha (30 - t) / 30 after that; the fade ends at the first t with alpha < 0.
    EXPECT_LE(view.Step(gl, 0, ended), 1);
    for (int t = 1; t <= 30; ++t) {
        int red = view.Step(gl, 0, ended);
        EXPECT_NEAR(red, 255.0 * t / 30.0, 2.0) << t;
        EXPECT_EQ(ended, 0) << t;
    }
    EXPECT_EQ(view.Step(gl, 0, ended), 255);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(view.m_bFade, 0);
    EXPECT_EQ(view.m_iFadeTick, 0);
}

TEST(FadeTest, NextViewDuringFadeInKeepsTheStartAndSwitchesAfterTheLength) {
    FadeView view;
    view.m_bFadeRect = 0; // the state machine alone
    view.m_iCurTick = 1;
    int frames = 0;
    for (; frames < 10; ++frames) {
        view.OnState();
        ++view.m_iCurTick;
    }
    view.m_iNextViewID = 1;
    while (!view.m_bChangeView && frames < 100) {
        view.OnState();
        ++view.m_iCurTick;
        ++frames;
    }
    // Counted from the start of the fade-in: the first frame with t > 30.
    EXPECT_EQ(frames, 32);
    EXPECT_EQ(view.m_iViewID, 1);
    EXPECT_EQ(view.IsNextView(), 1);
}

TEST(FadeTest, FadeOutAndBackInRunsASecondCompleteFadeOutBeforeTheSwitch) {
    FadeView view;
    view.m_bFadeRect = 0;
    view.m_bFade = 0;
    view.m_iCurTick = 1;
    // A script scene starts a fade out and back in.
    view.m_iFadeTick = 0;
    view.m_bFade = 1;
    view.m_iFadeMode = 1;
    int frames = 0;
    for (; frames < 5; ++frames) {
        view.OnState();
        ++view.m_iCurTick;
    }
    view.m_iNextViewID = 1;
    while (!view.m_bChangeView && frames < 200) {
        view.OnState();
        ++view.m_iCurTick;
        ++frames;
    }
    // The first fade-out ends at t = 31 and resets; the second takes 32 more frames.
    EXPECT_EQ(frames, 32 + 32);
}

TEST(FadeTest, FadeOutRampsTheMusicFromTheOptionCurveAndEndsWithTheLoopStopped) {
    testing_support::TempDir package, save;
    ASSERT_TRUE(formats::WriteOggTone(package.File("wave01.ogg"), 3.0));
    plat::files::SetSearchPaths({package.Path()});
    plat::files::SetWritablePath(save.Path());
    CXSystemBasic* basic = MakeSingleton<CXSystemBasic>();
    basic->Create(CXSystemBasic::SLOT_FILEIO);
    CXFileIOOptions& options = *basic->m_pXFileIO->m_pXFileIOOptions->m_pClass;
    CXMusic* music = MakeSingleton<CXMusic>();

    // The ramp starts at the volume the option gives through the curve, above 100 % too.
    struct {
        int64_t percent;
        float start;
    } cases[] = {{150, 1.0f}, {100, 1.0f}, {50, 0.5f}, {20, 0.05f}};
    for (auto c : cases) {
        options.fMusicVolume = c.percent;
        FadeView view;
        view.m_bFadeRect = 0;
        view.m_iCurTick = 1;
        view.DrawFade(1);
        EXPECT_FLOAT_EQ(music->m_fVolumeMusic, c.start) << c.percent;
        view.m_iCurTick += 15;
        view.DrawFade(1);
        EXPECT_FLOAT_EQ(music->m_fVolumeMusic, c.start * 0.5f) << c.percent;
    }

    int loop = music->PlayWave(0, -1, 1, -1.0f);
    ASSERT_NE(loop, plat::AudioEngine::kInvalidAudioId);
    // Option 0: no volume changes, the loop keeps sounding.
    options.fMusicVolume = 0;
    music->m_fVolumeMusic = 0.7f;
    {
        FadeView view;
        view.m_bFadeRect = 0;
        view.m_iCurTick = 1;
        for (int t = 0; t <= 40; ++t, ++view.m_iCurTick)
            view.DrawFade(1);
    }
    EXPECT_FLOAT_EQ(music->m_fVolumeMusic, 0.7f);
    EXPECT_EQ(music->m_iLoopID, loop);

    options.fMusicVolume = 50;
    FadeView view;
    view.m_bFadeRect = 0;
    view.m_iCurTick = 1;
    int ended = 0;
    for (int t = 0; t <= 30; ++t, ++view.m_iCurTick) {
        ended = view.DrawFade(1);
        EXPECT_EQ(ended, 0) << t;
    }
    EXPECT_FLOAT_EQ(plat::AudioEngine::GetVolume(loop), 0.0f);
    EXPECT_EQ(music->m_iLoopID, loop);
    // t = 31: past the length, the fade ends with the loop stopped.
    EXPECT_EQ(view.DrawFade(1), 1);
    EXPECT_EQ(music->m_iLoopID, plat::AudioEngine::kInvalidAudioId);

    DeleteSingleton<CXMusic>();
    DeleteSingleton<CXSystemBasic>();
    plat::files::Reset();
}

TEST(ViewTest, BackClickIsReportedOnce) {
    CXViewEntry view;
    view.m_bBackClicked = 1;
    int a = 0, b = 0;
    view.GetBackClicked(a);
    view.GetBackClicked(b);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    view.SetViewID(3, 1);
    EXPECT_EQ(view.m_bChangeView, 1);
    EXPECT_EQ(view.m_iViewID, 3);
    EXPECT_EQ(view.IsNextView(), 1);
}
