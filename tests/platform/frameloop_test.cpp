/*
 * Steps the application loop frame by frame without a window and checks what a game gets from it:
 * draws, touches, focus hooks, saves, screenshots and the replay clock. TestApp sets up a scene
 * that counts its draws and collects touches; StepLog adds a compact text log of them. Input
 * arrives either as gestures scheduled by frame number in the RunConfig or as SDL events pushed
 * before a step. Launch comes before the first StepFrame, while Run does the whole sequence where
 * a test needs no look between frames.
 */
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

// The count lives in the app, not in the layer, so it can still be read once the run is over and
// the scene may be gone.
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
    // These lists grow over the whole run and are not cleared, so a size is a total and back() is
    // the latest touch.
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
        // This gives up only the reference held since new; the scene keeps the layer from AddChild
        // on. The scene itself is handed over the same way below. Releasing before the hand-over
        // would destroy the object.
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
            // One and zero replace the target colour outright, so the corner pixel shows the
            // scene's exact colour unless another draw changed it. The default blend is put back
            // for whatever draws next.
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
    // The layer's colour in bytes: 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153.
    const std::array<unsigned char, 4> scene = {51, 102, 153, 255};
    for (int frame = 1; frame <= 4; ++frame) {
        // Cleared before each step, so the count checked below belongs to one frame.
        plat::gl::ResetStateCallCounts();
        ASSERT_TRUE(app.StepFrame());
        SCOPED_TRACE(frame);
        // The warm draws cover the bottom left pixel.
        std::array<unsigned char, 4> corner{};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(corner[size_t(k)], scene[size_t(k)], 1);
        // Frames 1 and 2 make the scene's draw and one warm draw; from frame 3 on only the scene's
        // is left.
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
    // A stopped animation doesn't end the loop: the step still returns true, so three steps give
    // two draws.
    EXPECT_TRUE(app.StepFrame());
    plat::Director::Get().StartAnimation();
    EXPECT_TRUE(app.StepFrame());
    EXPECT_EQ(app.draws, 2);
    plat::Director::Get().End();
    // Ten frames were allowed and only three used, so it is End that stops the loop, and without
    // another draw.
    EXPECT_FALSE(app.StepFrame());
    EXPECT_EQ(app.draws, 2);
}

TEST(FrameLoopTest, ScheduledTapReachesListenerInEngineCoordinates) {
    TestApp app;
    plat::RunConfig cfg;
    cfg.frames = 5;
    cfg.width = 2272; // twice the design size: the listener still sees design units
    cfg.height = 1280;
    // The tap is given in design units with y down, for frame 3. It isn't scaled by the window: x
    // stays 100 and y becomes 640 - 40 = 600.
    cfg.taps.push_back({100.0f, 40.0f, 3});
    ASSERT_TRUE(app.Launch(cfg));
    for (int i = 0; i < 2; ++i)
        app.StepFrame();
    EXPECT_TRUE(app.began.empty());
    app.StepFrame();
    // The press and the release of a tap both arrive in its one frame.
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
    // At twice the design size, pixel (200, 80) is (100, 40) from the top left, and the flip gives
    // y = 640 - 40 = 600.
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
    // Frames are numbered from one, so a step of three over six frames writes frames 3 and 6.
    EXPECT_TRUE(std::filesystem::exists(dir.File("frame_000003.png")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("frame_000006.png")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("frame_000004.png")));
    auto png = dir.Read("frame_000006.png");
    // The PNG signature is eight bytes long and has 'P' as its second.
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
    // The event only waits in SDL's queue; the next StepFrame polls it and calls the hook.
    ASSERT_EQ(SDL_PushEvent(&ev), 1);
    ASSERT_TRUE(app.StepFrame());
    // Nothing waits between the step and this check, so the full 8388608 bytes show that the step
    // itself did.
    EXPECT_EQ(plat::files::FileSize(app.path), 8 << 20);
    app.Shutdown();
}

TEST(FrameLoopTest, ScheduledDragPressesMovesTenFramesAlongTheLineAndReleases) {
    TestApp app;
    plat::RunConfig cfg;
    cfg.frames = 20;
    // Ten moves cover 300 units to the left and 20 down, so each is 30 by 2. With the press in
    // frame 2 the moves fill frames 3 to 12.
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
        // Frame 3 moves to 770 from 800 and frame 12 to 500 from 530, so each move starts where
        // the last one ended.
        EXPECT_FLOAT_EQ(t.x, 800.0f - 30.0f * (f - 2));
        EXPECT_FLOAT_EQ(t.prevX, 800.0f - 30.0f * (f - 3));
        EXPECT_TRUE(app.ended.empty());
    }
    app.StepFrame(); // frame 13: the release at the end point
    ASSERT_EQ(app.ended.size(), 1u);
    EXPECT_FLOAT_EQ(app.ended[0].x, 500.0f);
    EXPECT_FLOAT_EQ(app.ended[0].y, 320.0f);
    // One more frame shows that nothing follows the release.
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
    // Listening starts before the thread does, so a connection is queued even if accept hasn't
    // been reached yet.
    ASSERT_EQ(listen(listener, 1), 0);
    // The address was bound with port zero, which lets the system choose a free one; this reads
    // back the port for the request's URL.
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    std::thread slow([listener] {
        const int c = accept(listener, nullptr, nullptr);
        if (c < 0) return;
        char request[4096];
        (void)!recv(c, request, sizeof request, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // The declared length of 2 is that of "ok"; the send leaves out the array's closing null.
        const char reply[] = "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok";
        (void)!send(c, reply, sizeof reply - 1, 0);
        close(c);
    });

    plat::clock::StartReplay(7);
    const plat::clock::TimeOfDay start = plat::clock::GetTimeOfDay();
    // 86400 seconds make a day, so no remainder means midnight.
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
    // The handler runs inside a step, before that frame is counted, so one is added to name the
    // frame under way. Sent after frame 1, the request must be answered in frame 2.
    r.handler = [&](plat::HttpClient&, const plat::HttpResponse&) { answeredIn = app.GetFramesDrawn() + 1; };
    ASSERT_TRUE(app.StepFrame());
    plat::HttpClient::Get().Send(r);
    while (app.StepFrame()) {
    }
    // The thread uses the listening socket, so it has to finish before the socket is closed.
    slow.join();
    close(listener);
    // Read before the override is cleared, as the clock would no longer give replay time
    // afterwards.
    const plat::clock::TimeOfDay end = plat::clock::GetTimeOfDay();
    plat::clock::ClearOverride();
    EXPECT_FALSE(plat::clock::IsReplay());
    // The seed is cleared apart from the clock; either one left set would carry over into later
    // tests.
    plat::clock::ClearRandomSeed();
    app.Shutdown();
    EXPECT_EQ(answeredIn, 2) << "the reply landed in frame " << answeredIn;
    // A sixtieth of a second counts as 16667 microseconds, so 120 frames make 2000040: 2 seconds
    // and 40 microseconds. The start has no microseconds to subtract.
    EXPECT_EQ((end.seconds - start.seconds) * 1000000 + end.microseconds, 120 * 16667);
}

namespace {

// A mouse's events as SDL queues them: 'd' press, 'm' motion with the button held, 'u' release.
struct MouseEvent {
    char kind;
    int x, y;
};

void PushMouse(const MouseEvent& e) {
    SDL_Event ev{};
    if (e.kind == 'm') {
        ev.type = SDL_MOUSEMOTION;
        ev.motion.state = SDL_BUTTON_LMASK;
        ev.motion.x = e.x;
        ev.motion.y = e.y;
    } else {
        ev.type = e.kind == 'd' ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.state = e.kind == 'd' ? SDL_PRESSED : SDL_RELEASED;
        ev.button.x = e.x;
        ev.button.y = e.y;
    }
    // A failed assertion leaves only this function, not the test that called it.
    ASSERT_EQ(SDL_PushEvent(&ev), 1);
}

// The touches a frame's listener calls got, as "B800" (began at x 800), "M760<800" (moved to 760 from
// 800) and "E680"; frames apart by "|".
class StepLog : public TestApp {
public:
    std::string log;
    bool ApplicationDidFinishLaunching() override {
        // The base class builds the scene first; its own listener stays, so its touch lists fill
        // beside the log.
        TestApp::ApplicationDidFinishLaunching();
        plat::TouchListener l;
        // The listeners below keep copies of this lambda, which holds only the app's pointer, so
        // it may outlive this call.
        auto add = [this](const char* tag, const std::vector<plat::Touch>& touches, bool prev) {
            // A space parts touches of the same frame and is left out at the start and after a
            // bar, which gives "B100 E100|".
            for (const plat::Touch& t : touches)
                log += (log.empty() || log.back() == '|' ? "" : " ") + std::string(tag) + std::to_string(int(t.x)) +
                       (prev ? "<" + std::to_string(int(t.prevX)) : "");
        };
        l.onBegan = [add](const std::vector<plat::Touch>& t) { add("B", t, false); };
        l.onMoved = [add](const std::vector<plat::Touch>& t) { add("M", t, true); };
        l.onEnded = [add](const std::vector<plat::Touch>& t) { add("E", t, false); };
        plat::Director::Get().GetEventDispatcher().AddTouchListener(l, nullptr);
        return true;
    }
};

} // namespace

// A mouse in a window sends many motions a frame, and its press and release can share a poll with them:
// the game still sees one step a frame per pointer, each move from where the last step left it, so a
// mouse drag is a scripted drag's steps (a tap's press and release share their frame).
TEST(FrameLoopTest, MouseEventsReachTheGameAsOneStepAFrame) {
    // Each inner list holds the events queued before one step. In the long drag the first poll
    // carries the press and motions up to 760, yet frame 1 reports only B800. The move to 760
    // comes in frame 2, so the drag runs a frame behind and its release lands in frame 5, after
    // the mouse has stopped. In the last case the second click waits for the next frame in the
    // same way.
    const struct {
        const char* gesture;
        std::vector<std::vector<MouseEvent>> polls;
        const char* steps;
    } c_Cases[] = {
        {"a click", {{{'d', 100, 50}, {'u', 100, 50}}, {}}, "B100 E100||"},
        {"a drag whose press and release come with motions",
         {{{'d', 800, 300}, {'m', 795, 300}, {'m', 780, 301}, {'m', 760, 302}},
          {{'m', 750, 302}, {'m', 720, 302}},
          {{'m', 700, 302}, {'m', 680, 302}, {'u', 680, 302}},
          {},
          {}},
         "B800|M760<800|M720<760|M680<720|E680|"},
        {"small motions of one frame, after a still one",
         {{{'d', 500, 300}}, {}, {{'m', 501, 300}, {'m', 502, 300}, {'m', 503, 300}, {'m', 504, 300}}, {{'u', 504, 300}}},
         "B500||M504<500|E504|"},
        {"two clicks in one poll", {{{'d', 10, 50}, {'u', 10, 50}, {'d', 30, 50}, {'u', 30, 50}}, {}}, "B10 E10|B30 E30|"},
    };
    for (const auto& c : c_Cases) {
        StepLog app;
        plat::RunConfig cfg;
        cfg.frames = 20;
        ASSERT_TRUE(app.Launch(cfg));
        for (const auto& poll : c.polls) {
            for (const MouseEvent& e : poll) PushMouse(e);
            ASSERT_TRUE(app.StepFrame());
            // The bar is added after a step with no touches too, so the log shows idle frames and
            // delays.
            app.log += "|";
        }
        EXPECT_EQ(app.log, c.steps) << c.gesture;
        app.Shutdown();
    }
}

TEST(FrameLoopTest, TheProgramsMouseDragGivesTheScriptedDragsSteps) {
    std::string logs[2];
    // The first pass schedules the drag directly, the second as mouse events; all else is equal.
    for (int mouse = 0; mouse < 2; ++mouse) {
        StepLog app;
        plat::RunConfig cfg;
        cfg.frames = 16;
        (mouse ? cfg.mouseDrags : cfg.drags).push_back({800.0f, 300.0f, 400.0f, 300.0f, 2});
        ASSERT_TRUE(app.Launch(cfg));
        while (app.StepFrame()) app.log += "|";
        // Copied out because the app and its log end with this pass.
        logs[mouse] = app.log;
        app.Shutdown();
    }
    EXPECT_EQ(logs[1], logs[0]);
    // Two logs could agree and both be wrong, so one is also held against the full text. Frame 1
    // is idle, frame 2 presses, frames 3 to 12 move 40 each, frame 13 releases and three idle
    // frames follow.
    EXPECT_EQ(logs[0], "|B800|M760<800|M720<760|M680<720|M640<680|M600<640|M560<600|M520<560|M480<520|M440<480|"
                       "M400<440|E400||||");
}

TEST(FrameLoopTest, AWindowThatRegainsFocusComesBackToTheForeground) {
    struct FocusApp : TestApp {
        std::string hooks;
        void ApplicationDidEnterBackground() override { hooks += "background "; }
        void ApplicationWillEnterForeground() override { hooks += "foreground "; }
    } app;
    plat::RunConfig cfg;
    cfg.frames = 5;
    ASSERT_TRUE(app.Launch(cfg));
    for (Uint8 event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event ev{};
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = event;
        ASSERT_EQ(SDL_PushEvent(&ev), 1);
        // The step must go on returning true after the focus is lost, or the loop would never poll
        // the event that brings it back.
        ASSERT_TRUE(app.StepFrame());
    }
    EXPECT_EQ(app.hooks, "background foreground ");
    app.Shutdown();
}
