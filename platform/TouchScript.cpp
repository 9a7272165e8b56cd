/*
 * Turns script text into steps and plays them against the frame counter. Load reads the file and
 * hands its text to Parse, which gives the step lines to ParseStep; the steps then run one at a
 * time, with m_next naming the current one. BeforeFrame acts on steps that are due, and AfterFrame
 * searches the lines logged meanwhile to set a due frame or end a repeat. The two belong in turn,
 * with rising frame numbers, and Begin clears the waiting state between steps.
 */
#include "platform/TouchScript.h"

#include "platform/Application.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <sstream>
#include <unistd.h>
#include <charconv>
#include <cmath>

namespace plat {
namespace {

// The runner's own lines start so; it never waits on them.
constexpr std::string_view kPrefix = "script: ";

// Reads the step text left to right.
class Reader {
public:
    explicit Reader(std::string_view s) : m_s(s) {}
    bool AtEnd() {
        SkipSpaces();
        return m_p >= m_s.size();
    }
    void SkipSpaces() {
        while (m_p < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[m_p])))
            ++m_p;
    }
    bool Take(char c) {
        SkipSpaces();
        if (m_p < m_s.size() && m_s[m_p] == c) {
            ++m_p;
            return true;
        }
        return false;
    }
    // A letter right after w means a longer word, so "touching" is not "touch"; a digit may
    // follow, so "touch10,20" reads.
    bool Word(std::string_view w) {
        SkipSpaces();
        if (m_s.substr(m_p, w.size()) != w) return false;
        const size_t end = m_p + w.size();
        if (end < m_s.size() && std::isalpha(static_cast<unsigned char>(m_s[end]))) return false;
        m_p = end;
        return true;
    }
    // from_chars skips no blanks, hence the skip first. It does accept "inf" and "nan", which
    // isfinite turns away.
    bool Number(float& out) {
        SkipSpaces();
        const char* first = m_s.data() + m_p;
        const auto [ptr, ec] = std::from_chars(first, m_s.data() + m_s.size(), out);
        if (ec != std::errc() || !std::isfinite(out)) return false;
        m_p += size_t(ptr - first);
        return true;
    }
    // In "@2.5" this reads 2 and leaves ".5" behind, which ParseStep then refuses as unexpected
    // text.
    bool Whole(long& out) {
        SkipSpaces();
        const char* first = m_s.data() + m_p;
        const auto [ptr, ec] = std::from_chars(first, m_s.data() + m_s.size(), out);
        if (ec != std::errc() || out < 0) return false;
        m_p += size_t(ptr - first);
        return true;
    }
    bool Point(float& x, float& y) { return Number(x) && Take(',') && Number(y); }
    // "A"|"B"|...: at least one non-empty text.
    bool Texts(std::vector<std::string>& out) {
        do {
            if (!Take('"')) return false;
            const size_t close = m_s.find('"', m_p);
            // An empty text is refused because find would match it in any line. There is no
            // escape, so a text cannot contain a quote.
            if (close == std::string_view::npos || close == m_p) return false;
            out.emplace_back(m_s.substr(m_p, close - m_p));
            m_p = close + 1;
        } while (Take('|'));
        return true;
    }
    bool Peek(char c) {
        SkipSpaces();
        return m_p < m_s.size() && m_s[m_p] == c;
    }
    bool PeekQuote() { return Peek('"'); }

private:
    std::string_view m_s;
    size_t m_p = 0;
};

bool ParseStep(std::string_view text, TouchScript::Step& step, std::string& why) {
    using Action = TouchScript::Action;
    using When = TouchScript::When;
    Reader r(text);
    if (r.Word("touch")) {
        step.action = Action::Touch;
        if (!r.Point(step.x1, step.y1)) return (why = "touch takes X,Y"), false;
        // Stops at @ or at the first thing that is no point, so a missing @ is reported here as a
        // bad point. "touch 10,20 30,40 @5" puts 10,20 in x1,y1 and 30,40 in more.
        while (!r.Peek('@')) {
            float x = 0, y = 0;
            if (!r.Point(x, y)) return (why = "touch takes X,Y points separated by blanks"), false;
            step.more.emplace_back(x, y);
        }
    } else if (r.Word("drag")) {
        step.action = Action::Drag;
        if (!r.Point(step.x1, step.y1) || !r.Take('>') || !r.Point(step.x2, step.y2))
            return (why = "drag takes X1,Y1>X2,Y2"), false;
    } else if (r.Word("wait")) {
        step.action = Action::Wait;
    } else if (r.Word("end")) {
        step.action = Action::End;
    } else if (r.Word("trace")) {
        step.action = Action::Trace;
    } else {
        return (why = "a step starts with touch, drag, wait, trace or end"), false;
    }
    if (!r.Take('@')) return (why = "no @ and when"), false;
    if (r.Take('+')) {
        // @+0 is allowed: the step can act on the very frame the step before it acted on.
        step.when = When::After;
        if (!r.Whole(step.delay)) return (why = "@+ takes a whole number of frames"), false;
    } else if (r.PeekQuote()) {
        step.when = When::Line;
        // Lines are read after a frame is drawn, so the next frame is the earliest that can
        // answer; +N replaces this default.
        step.delay = 1;
        if (!r.Texts(step.texts)) return (why = "a text to wait for is \"TEXT\", alternatives joined by |"), false;
        if (r.Take('+') && (!r.Whole(step.delay) || step.delay < 1))
            return (why = "frames after a line take +N, N >= 1"), false;
    } else {
        step.when = When::Frame;
        if (!r.Whole(step.frame) || step.frame < 1) return (why = "@F takes a frame number >= 1"), false;
    }
    if (r.Word("every")) {
        if (step.action != Action::Touch && step.action != Action::Drag)
            return (why = "only a touch or drag repeats"), false;
        if (!r.Whole(step.every) || step.every < 1) return (why = "every takes a whole number >= 1"), false;
        if (r.Word("for")) {
            if (!r.Whole(step.span) || step.span < 1) return (why = "for takes a whole number of frames >= 1"), false;
        } else if (!r.Word("until") || !r.Texts(step.until)) {
            return (why = "every K takes until \"TEXT\" or for N"), false;
        }
    }
    if (!r.AtEnd()) return (why = "unexpected text at the end"), false;
    return true;
}

bool HasAny(std::string_view line, const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
        if (line.find(t) != std::string_view::npos) return true;
    return false;
}

} // namespace

bool TouchScript::Parse(const std::string& text, std::vector<Step>& steps, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    steps.clear();
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so the number matches the one an editor shows.
        ++number;
        std::string_view s(raw);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
            s.remove_suffix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
            s.remove_prefix(1);
        if (s.empty() || s.front() == '#') continue;
        Step step;
        step.line = number;
        step.source = std::string(s);
        std::string why;
        if (!ParseStep(s, step, why)) {
            error = "line " + std::to_string(number) + ": " + why + ": " + step.source;
            // The steps read so far stay in the vector, so only the result tells whether it is
            // complete.
            return false;
        }
        steps.push_back(std::move(step));
    }
    return true;
}

std::shared_ptr<TouchScript> TouchScript::Load(const std::string& path, std::string& error) {
    // Without a wait: a pipe with no writer answers at once, and fails the regular-file check below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    std::string text;
    struct stat st{};
    // Asked of the open descriptor and not of the path, so the file checked is the one read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = path + " is not a regular file";
    } else if (st.st_size > kMaxBytes) {
        error = path + " is larger than " + std::to_string(kMaxBytes) + " bytes";
    } else {
        // One byte past the limit tells a file that grew meanwhile.
        text.resize(static_cast<size_t>(kMaxBytes) + 1);
        size_t got = 0;
        // read may return fewer bytes than asked for, so it is repeated until end of file or a
        // full buffer. A file of exactly 1048576 bytes leaves one byte of the buffer unused and
        // passes.
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = "cannot read " + path + ": " + std::strerror(errno);
                break;
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        if (error.empty() && got > static_cast<size_t>(kMaxBytes))
            error = path + " is larger than " + std::to_string(kMaxBytes) + " bytes";
        text.resize(got);
    }
    ::close(fd);
    // error also serves as the failure flag, so it must be empty when Load is called.
    if (!error.empty()) return nullptr;
    std::vector<Step> steps;
    if (!Parse(text, steps, error)) {
        error = path + ": " + error;
        return nullptr;
    }
    return std::make_shared<TouchScript>(std::move(steps));
}

namespace {
// n frames after frame; a step so far off that the sum passes a long never comes.
long Later(long frame, long n) {
    long due = 0;
    return __builtin_add_overflow(frame, n, &due) ? std::numeric_limits<long>::max() : due;
}
} // namespace

TouchScript::TouchScript(std::vector<Step> steps) : m_steps(std::move(steps)), m_capture(LogLevel::Debug) {
    // Waiting starts from frame 0, so a first step with @+5 acts on frame 5.
    Begin(0);
}

// Here -1 stands for not known yet. m_next is left alone: outside the constructor, callers advance
// it first.
void TouchScript::Begin(long frame) {
    m_startFrame = frame;
    m_dueFrame = -1;
    m_repeatNext = -1;
    m_repeatEnd = -1;
    m_repeating = false;
    m_turn = 0;
}

std::string TouchScript::Waiting() const {
    if (Finished()) return {};
    const Step& s = m_steps[m_next];
    return "line " + std::to_string(s.line) + " (" + s.source + ")";
}

bool TouchScript::BeforeFrame(long frame, std::vector<ScheduledTap>& taps, std::vector<ScheduledDrag>& drags) {
    // Loops so that several steps can act on one frame: after a touch @5, a touch @+0 is due at
    // once. A step not yet due leaves the loop and blocks those behind it.
    while (!Finished()) {
        const Step& s = m_steps[m_next];
        auto act = [&] {
            if (s.action == Action::Touch) {
                // With three points, turns 0, 1, 2 and 3 give x1,y1, more[0], more[1] and x1,y1
                // again. Begin sets m_turn to 0, so a touch that does not repeat uses just its
                // first point.
                const size_t turn = m_turn++ % (s.more.size() + 1);
                const auto [x, y] = turn == 0 ? std::pair(s.x1, s.y1) : s.more[turn - 1];
                taps.push_back({x, y, frame});
            }
            if (s.action == Action::Drag) drags.push_back({s.x1, s.y1, s.x2, s.y2, frame});
            if (s.action == Action::Trace) {
                Log("script: line %d traces the draws from frame %ld", s.line, frame);
                if (m_onTrace) m_onTrace();
            }
        };
        // The end frame is excluded, so this test comes before the repeat below. "every 10 for 30"
        // first acting on frame 100 acts on 100, 110 and 120; at 130 the next step takes over,
        // counting from 130.
        if (m_repeating && m_repeatEnd >= 0 && frame >= m_repeatEnd) {
            ++m_next;
            Begin(m_repeatEnd);
            continue;
        }
        if (m_repeating) {
            if (frame >= m_repeatNext) {
                act();
                // Counted from the frame it really acted on, so skipped frames cause no burst of
                // catching up.
                m_repeatNext = Later(frame, s.every);
            }
            return true;
        }
        long due = -1;
        switch (s.when) {
        case When::Frame:
            due = s.frame;
            if (due < frame)
                LogWarning("script: line %d: frame %ld had passed when its turn came; acting on frame %ld", s.line,
                           s.frame, frame);
            break;
        case When::After: due = Later(m_startFrame, s.delay); break;
        case When::Line: due = m_dueFrame; break;
        }
        if (due < 0 || due > frame) return true;
        if (s.action == Action::End) {
            Log("script: line %d ends the run at frame %ld", s.line, frame);
            ++m_next;
            return false;
        }
        act();
        if (s.every > 0) {
            m_repeating = true;
            m_repeatNext = Later(frame, s.every);
            // Here -1 leaves the end open for an until step, which AfterFrame ends.
            m_repeatEnd = s.span > 0 ? Later(frame, s.span) : -1;
            return true;
        }
        ++m_next;
        Begin(frame);
    }
    return true;
}

void TouchScript::AfterFrame(long frame) {
    // Taken even when no step waits on a line, so a later step does not see lines from before its
    // turn.
    const std::vector<std::string> lines = m_capture.Take();
    // A step that ends on this frame's lines hands them to the next one, which may wait on the same line.
    for (bool moved = true; moved && !Finished();) {
        moved = false;
        const Step& s = m_steps[m_next];
        const bool untilWait = m_repeating && !s.until.empty();
        // Once the due frame is set, further matching lines do not move it.
        const bool lineWait = !m_repeating && s.when == When::Line && m_dueFrame < 0;
        if (!untilWait && !lineWait) break;
        for (const std::string& line : lines) {
            // The message below quotes the matched line and could otherwise satisfy a later wait.
            if (std::string_view(line).substr(0, kPrefix.size()) == kPrefix) continue;
            if (!HasAny(line, untilWait ? s.until : s.texts)) continue;
            Log("script: line %d saw \"%s\" at frame %ld", s.line, line.c_str(), frame);
            if (untilWait) {
                ++m_next;
                Begin(frame);
                moved = true;
            } else {
                m_dueFrame = Later(frame, s.delay);
            }
            break;
        }
    }
}

} // namespace plat
