// A script of taps and drags that waits on frames or on log lines: one step a line, run in order.
// The format is described in docs/playing.md.
#pragma once

#include "platform/Log.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plat {

struct ScheduledTap;
struct ScheduledDrag;

class TouchScript {
public:
    // Trace starts the draw trace (SetTraceHandler) and acts on nothing else.
    enum class Action { Touch, Drag, Wait, End, Trace };
    // When a step acts: on a frame, some frames after the step before it, or some frames after a log
    // line holding one of its texts.
    enum class When { Frame, After, Line };

    struct Step {
        int line = 0;           // in the script file, for messages
        std::string source;     // the step as written
        Action action = Action::Wait;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // A touch of several points taps them in turn, one an act: x1,y1 first, then these.
        std::vector<std::pair<float, float>> more;
        When when = When::Frame;
        long frame = 0;                 // When::Frame
        long delay = 0;                 // When::After, When::Line: frames later
        std::vector<std::string> texts; // When::Line: any of them
        long every = 0;                 // > 0: acts again every `every` frames ...
        std::vector<std::string> until; // ... until a line holding one of these shows,
        long span = 0;                  // ... or for this many frames after its first act
    };

    // Parses script text; false with "line N: ..." in error on a bad line.
    static bool Parse(const std::string& text, std::vector<Step>& steps, std::string& error);
    // Reads and parses a script file: a regular file of at most kMaxBytes, read without waiting on a
    // pipe or a device; anything else, or a read that fails, is an error.
    static constexpr long kMaxBytes = 1 << 20;
    static std::shared_ptr<TouchScript> Load(const std::string& path, std::string& error);

    explicit TouchScript(std::vector<Step> steps);

    // Before frame `frame` (1-based) is drawn: appends the taps and drags that act on it. False when an
    // `end` step ends the run here.
    bool BeforeFrame(long frame, std::vector<ScheduledTap>& taps, std::vector<ScheduledDrag>& drags);
    // After the frame is drawn: reads the lines logged since the last call.
    void AfterFrame(long frame);

    // What a `trace` step calls when it acts: the program turns its draw trace on.
    void SetTraceHandler(std::function<void()> handler) { m_onTrace = std::move(handler); }

    bool Finished() const { return m_next >= m_steps.size(); }
    // The step still waiting, as "line N (step)"; empty when finished.
    std::string Waiting() const;

private:
    void Begin(long frame);
    bool Matches(const std::vector<std::string>& texts, long& atFrame);

    std::vector<Step> m_steps;
    size_t m_next = 0;
    long m_startFrame = 0; // the frame the current step started waiting from
    long m_dueFrame = -1;  // the frame the current step acts on, once known
    long m_repeatNext = -1;
    long m_repeatEnd = -1; // `for N`: the frame the repeat ends on
    bool m_repeating = false;
    size_t m_turn = 0; // the point of a several-point touch that acts next
    // Lines logged since the current step started waiting, with the frame that logged them.
    std::vector<std::pair<long, std::string>> m_seen;
    LogCapture m_capture;
    std::function<void()> m_onTrace;
};

} // namespace plat
