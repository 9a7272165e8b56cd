// The application object and the frame loop that drives the director.
#pragma once

#include "platform/GLView.h"

#include <memory>
#include <string>
#include <vector>

namespace plat {

class TouchScript;

// A tap scheduled by a script: began and ended at a design point (game coordinates, y down)
// just before the given frame (1-based) is drawn.
struct ScheduledTap {
    float x = 0, y = 0;
    long frame = 1;
};

// A scripted drag: pressed at (x1, y1) just before frame F, one moved touch a frame along the line to
// (x2, y2) on frames F + 1 .. F + kMoves, released there on frame F + kMoves + 1.
struct ScheduledDrag {
    static constexpr int kMoves = 10;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    long frame = 1;
};

struct RunConfig {
    bool headless = true;
    long frames = -1;        // stop after this many frames; -1 runs until the window closes
    int screenshotEvery = 0; // 0: none
    std::string screenshotDir = ".";
    std::vector<ScheduledTap> taps;
    std::vector<ScheduledDrag> drags;
    // The same drags as a mouse gives them in a window: button and motion events put into the window's
    // own event queue (GLView::PostMouse), eight motion events a frame along the line, the press in the
    // frame of the first ones and the release in the frame of the last ones. The pointer steps the game
    // then sees are a ScheduledDrag's.
    std::vector<ScheduledDrag> mouseDrags;
    // Taps and drags that wait on frames or log lines; an `end` step ends the run.
    std::shared_ptr<TouchScript> script;
    int width = 1136, height = 640;
    // Each frame starts once every server request asked so far is answered (a scripted run: its taps
    // then meet the same screens on any machine). A request unanswered after a minute no longer holds it.
    // A replayed run (clock::IsReplay) waits so whatever this says.
    bool waitReplies = false;
};

class Application {
public:
    Application();
    virtual ~Application();
    static Application* GetInstance();

    // The engine's hooks: launch finished (return false to stop), background, foreground. After the
    // background hook the frame waits until every save asked so far is on disk.
    virtual bool ApplicationDidFinishLaunching() = 0;
    virtual void ApplicationDidEnterBackground() {}
    virtual void ApplicationWillEnterForeground() {}
    // The run is ending (Shutdown): the GL context and the scene still exist.
    virtual void ApplicationWillTerminate() {}

    // Makes the GL view and launches. False when the view or the launch fails.
    bool Launch(const RunConfig& config);
    // One frame: events, scheduled taps, draw, screenshot, swap. False once the run is over.
    bool StepFrame();
    // Launch, then frames until the count is reached, the window closes or the director ends.
    // Returns 0 on a normal end.
    int Run(const RunConfig& config);
    // Ends the run: ApplicationWillTerminate, then the scene, the GL view, sound and HTTP are released,
    // then it waits for the saves still being written.
    // A derived class calls it before its own destruction, so that its hook still runs.
    void Shutdown();

    long GetFramesDrawn() const { return m_framesDrawn; }

private:
    class Events;
    void PostMouseDrags(long frame);

    RunConfig m_config;
    std::unique_ptr<GLView> m_view;
    // The window's events: lives with the view, since pointer steps and focus span frames.
    std::unique_ptr<Events> m_events;
    long m_framesDrawn = 0;
    bool m_quit = false;
    bool m_launched = false;
};

} // namespace plat
