#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/HttpClient.h"
#include "platform/GLState.h"
#include "platform/Node.h"
#include "platform/Primitives.h"
#include "platform/SaveFile.h"
#include "platform/SaveWriter.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

class CountingLayer : public plat::Layer {
public:
    explicit CountingLayer(int* draws) : m_draws(draws) {}
    void Draw() override { ++*m_draws; }

private:
    int* m_draws;
};

class TestApp : public plat::Application {
public:
    int draws = 0;
    std::vector<plat::Touch> began, moved, ended;
    int launches = 0;

    bool ApplicationDidFinishLaunching() override {
        ++launches;
        auto& d = plat::Director::Get();
        d.SetDesignResolution(1136, 640, plat::ResolutionPolicy::ExactFit);
        auto* scene = new plat::Scene;
        auto* layer = new CountingLayer(&draws);
        scene->AddChild(layer, 0, 7);
        plat::TouchListener l;
        l.onBegan = [this](const std::vector<plat::Touch>& t) { began.insert(began.end(), t.begin(), t.end()); };
        l.onMoved = [this](const std::vector<plat::Touch>& t) { moved.insert(moved.end(), t.begin(), t.end()); };
        l.onEnded = [this](const std::vector<plat::Touch>& t) { ended.insert(ended.end(), t.begin(), t.end()); };
        d.GetEventDispatcher().AddTouchListener(l, layer);
        layer->Release();
        d.RunWithScene(scene);
        scene->Release();
        return true;
    }
};

} // namespace

TEST(FrameLoopTest, HeadlessRunStepsExactlyNFrames) {
    TestApp app;
    plat::RunConfig cfg;
    cfg.frames = 37;
    EXPECT_EQ(app.Run(cfg), 0);
    EXPECT_EQ(app.launches, 1);
    EXPECT_EQ(app.draws, 37);
    EXPECT_EQ(app.GetFramesDrawn(), 37);
}

// The first frames end with a draw each that builds the rasteriser's code for a state the loading
// screen meets: unseen on the scene's picture, and leaving the blend as a frame starts with it.
TEST(FrameLoopTest, TheFirstFramesWarmDrawStatesUnseen) {
    class OpaqueLayer : public plat::Layer {
    public:
        void Draw() override {
            plat::gl::BlendFunc(GL_ONE, GL_ZERO);
            plat::draw::DrawSolidRect({0, 0}, {1136, 640}, {0.2f, 0.4f, 0.6f, 1});
            plat::gl::BlendResetToDefault();
        }
    };
    class OpaqueApp : public plat::Application {
        bool ApplicationDidFinishLaunching() override {
            auto& d = plat::Director::Get();
            d.SetDesignResolution(1136, 640, plat::ResolutionPolicy::ExactFit);
            auto* scene = new plat::Scene;
            auto* layer = new OpaqueLayer;
            scene->AddChild(layer, 0, 1);
            layer->Release();
            d.RunWithScene(scene);
            scene->Release();
            return true;
        }
    } app;
    plat::RunConfig cfg;
    cfg.frames = 4;
    ASSERT_TRUE(app.Launch(cfg));
    const std::array<unsigned char, 4> scene = {51, 102, 153, 255};
    for (int frame = 1; frame <= 4; ++frame) {
        plat::gl::ResetStateCallCounts();
        ASSERT_TRUE(app.StepFrame());
        SCOPED_TRACE(frame);
        // The warm draws cover the bottom left pixel.
        std::array<unsigned char, 4> corner{};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(corner[size_t(k)], scene[size_t(k)], 1);
        EXPECT_EQ(plat::gl::GetStateCallCounts().drawCalls, frame <= 2 ? 2 : 1);
        EXPECT_TRUE(plat::gl::IsBlendOn());
    }
}

TEST(FrameLoopTest, StoppedAnimationDrawsNothingAndEndStopsTheRun) {
    TestApp app;
    plat::RunConfig cfg;
    cfg.frames = 10;
    ASSERT_TRUE(app.Launch(cfg));
    EXPECT_TRUE(app.StepFrame());
    plat::Director::Get().StopAnimation();
    EXPECT_TRUE(app.StepFrame());
    plat::Director::Get().StartAnimation();
    EXPECT_TRUE(app.StepFrame());
    EXPECT_EQ(app.draws, 2);
    plat::Director::Get().End();
    EXPECT_FALSE(app.StepFrame());
    EXPECT_EQ(app.draws, 2);
}

TEST(FrameLoopTest, ScheduledTapReachesListenerInEngineCoordinates) {
    TestApp app;
    plat::RunConfig cfg;
    cfg.frames = 5;
    cfg.width = 2272; // twice the design size: the listener still sees design units
    cfg.height = 1280;
    cfg.taps.push_back({100.0f, 40.0f, 3});
    ASSERT_TRUE(app.Launch(cfg));
    for (int i = 0; i < 2; ++i)
        app.StepFrame();
    EXPECT_TRUE(app.began.empty());
    app.StepFrame();
    ASSERT_EQ(app.began.size(), 1u);
    ASSERT_EQ(app.ended.size(), 1u);
    EXPECT_FLOAT_EQ(app.began[0].x, 100.0f);
    EXPECT_FLOAT_EQ(app.began[0].y, 600.0f); // y up
}

TEST(FrameLoopTest, PixelToDesignFlipsAndScales) {
    testing_support::HeadlessGL gl(2272, 1280);
    ASSERT_TRUE(gl.Ok());
    auto& d = plat::Director::Get();
    d.SetDesignResolution(1136, 640, plat::ResolutionPolicy::ExactFit);
    float x = 0, y = 0;
    d.PixelToDesign(200, 80, x, y);
    EXPECT_FLOAT_EQ(x, 100);
    EXPECT_FLOAT_EQ(y, 600);
    d.PixelToDesign(0, 1280, x, y);
    EXPECT_FLOAT_EQ(y, 0);
}

TEST(FrameLoopTest, ScreenshotsAreWrittenEveryKFrames) {
    testing_support::TempDir dir;
    TestApp app;
    plat::RunConfig cfg;
    cfg.frames = 6;
    cfg.screenshotEvery = 3;
    cfg.screenshotDir = dir.Path();
    EXPECT_EQ(app.Run(cfg), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.File("frame_000003.png")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("frame_000006.png")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("frame_000004.png")));
    auto png = dir.Read("frame_000006.png");
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
}

// A save asked in the background hook is on disk when the frame that saw the focus go ends: the
// system may end a process in the background at any moment.
TEST(FrameLoopTest, BackgroundWaitsForTheSavesItAsked) {
    testing_support::TempDir dir;
    struct SavingApp : TestApp {
        std::string path;
        void ApplicationDidEnterBackground() override {
            std::vector<unsigned char> bytes(8 << 20, 0x5A);
            plat::files::SaveWriter::Get().Save(path, bytes.data(), bytes.size(), false);
        }
    } app;
    app.path = dir.File("record");
    plat::RunConfig cfg;
    cfg.frames = 5;
    ASSERT_TRUE(app.Launch(cfg));
    ASSERT_TRUE(app.StepFrame());
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    ASSERT_EQ(SDL_PushEvent(&ev), 1);
    ASSERT_TRUE(app.StepFrame());
    EXPECT_EQ(plat::files::FileSize(app.path), 8 << 20);
    app.Shutdown();
}

TEST(FrameLoopTest, ScheduledDragPressesMovesTenFramesAlongTheLineAndReleases) {
    TestApp app;
    plat::RunConfig cfg;
    cfg.frames = 20;
    cfg.drags.push_back({800.0f, 300.0f, 500.0f, 320.0f, 2});
    ASSERT_TRUE(app.Launch(cfg));
    app.StepFrame();
    EXPECT_TRUE(app.began.empty());
    app.StepFrame(); // frame 2: the press
    ASSERT_EQ(app.began.size(), 1u);
    EXPECT_FLOAT_EQ(app.began[0].x, 800.0f);
    EXPECT_FLOAT_EQ(app.began[0].y, 340.0f); // y up
    for (int f = 3; f <= 12; ++f) {
        app.StepFrame();
        ASSERT_EQ(app.moved.size(), static_cast<size_t>(f - 2));
        const plat::Touch& t = app.moved.back();
        EXPECT_FLOAT_EQ(t.x, 800.0f - 30.0f * (f - 2));
        EXPECT_FLOAT_EQ(t.prevX, 800.0f - 30.0f * (f - 3));
        EXPECT_TRUE(app.ended.empty());
    }
    app.StepFrame(); // frame 13: the release at the end point
    ASSERT_EQ(app.ended.size(), 1u);
    EXPECT_FLOAT_EQ(app.ended[0].x, 500.0f);
    EXPECT_FLOAT_EQ(app.ended[0].y, 320.0f);
    app.StepFrame();
    EXPECT_EQ(app.moved.size(), 10u);
    EXPECT_EQ(app.ended.size(), 1u);
}

// A replay (--seed): the clock starts at a whole day and moves by the frame interval alone, and a
// reply the server is slow to send lands in the frame after its request, as it would on a fast
// machine. The server here answers only after 200 ms, which headless frames outrun many times over.
TEST(FrameLoopTest, AReplayMovesTheClockByFramesAndWaitsForReplies) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    std::thread slow([listener] {
        const int c = accept(listener, nullptr, nullptr);
        if (c < 0) return;
        char request[4096];
        (void)!recv(c, request, sizeof request, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const char reply[] = "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok";
        (void)!send(c, reply, sizeof reply - 1, 0);
        close(c);
    });

    plat::clock::StartReplay(7);
    const plat::clock::TimeOfDay start = plat::clock::GetTimeOfDay();
    EXPECT_EQ(start.seconds % 86400, 0);
    EXPECT_EQ(start.microseconds, 0);
    EXPECT_EQ(plat::clock::RandomSeed(), 7u);
    TestApp app;
    plat::RunConfig cfg;
    cfg.frames = 120;
    ASSERT_TRUE(app.Launch(cfg));
    plat::Director::Get().SetAnimationInterval(1.0 / 60.0);
    long answeredIn = 0;
    plat::HttpRequest r;
    r.url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/slow";
    r.handler = [&](plat::HttpClient&, const plat::HttpResponse&) { answeredIn = app.GetFramesDrawn() + 1; };
    ASSERT_TRUE(app.StepFrame());
    plat::HttpClient::Get().Send(r);
    while (app.StepFrame()) {
    }
    slow.join();
    close(listener);
    const plat::clock::TimeOfDay end = plat::clock::GetTimeOfDay();
    plat::clock::ClearOverride();
    EXPECT_FALSE(plat::clock::IsReplay());
    plat::clock::ClearRandomSeed();
    app.Shutdown();
    EXPECT_EQ(answeredIn, 2) << "the reply landed in frame " << answeredIn;
    EXPECT_EQ((end.seconds - start.seconds) * 1000000 + end.microseconds, 120 * 16667);
}
