#include "platform/Application.h"

#include "platform/AudioEngine.h"
#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/FontCache.h"
#include "platform/GLProgramCache.h"
#include "platform/GLState.h"
#include "platform/HttpClient.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Primitives.h"
#include "platform/SaveWriter.h"
#include "platform/Screenshot.h"
#include "platform/Texture.h"
#include "platform/TextureCache.h"
#include "platform/TouchScript.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>

namespace plat {

namespace {
Application* g_instance = nullptr;

// A software rasteriser builds its code for a draw state when a draw first meets it, and its first build
// also starts its compiler. The first loading picture's frame meets two states at once, a picture and a
// translucent rectangle over it: each is met here first, by an unseen draw (a pixel of nothing) at the
// end of one of the frames before, so that no loading frame builds both. Any other state is built where
// it is first drawn, for a few milliseconds.
constexpr long kWarmedStates = 2;

void WarmDrawState(long state) {
    if (state == 0) {
        // As a sheet's picture is drawn: premultiplied, a size not a power of two, filtered, clamped.
        const unsigned char rgba[3 * 3 * 4] = {};
        Texture* picture = Texture::CreateWithRGBA(rgba, 3, 3, true);
        if (!picture) return;
        picture->SetGLProgram(GLProgramCache::Get().GetProgram(kProgramPositionTextureColor));
        const float positions[8] = {0, 0, 1, 0, 0, 1, 1, 1};
        const float texCoords[8] = {0, 1, 1, 1, 0, 0, 1, 0};
        const unsigned char colors[16] = {};
        gl::BlendResetToDefault();
        draw::DrawTexturedQuad(picture, positions, texCoords, colors);
        picture->Release();
    } else {
        gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        draw::DrawSolidRect({0, 0}, {1, 1}, {0, 0, 0, 0});
        gl::BlendResetToDefault();
    }
}

} // namespace

// The window's events. Pointer events are handed to the game as pointer steps, a frame at a time, as a
// touch screen gives them and as a scripted tap or drag does: in one frame a pointer begins, moves once
// (every motion of a frame's events joined, from where the last step left it) or ends; a press and its
// release with no motion between make a tap in one frame. What does not fit a frame waits for the next in
// order, so the motions that come with a press move the pointer on the frame after it, and the release
// that comes after motions ends it on the frame after the last move.
class Application::Events final : public GLViewEvents {
public:
    explicit Events(Application& app) : m_app(app) {}

    void OnPointer(int phase, int id, float px, float py) override {
        Pending p;
        p.phase = phase & 3;
        p.id = id;
        p.batch = m_batch;
        Director::Get().PixelToDesign(px, py, p.x, p.y);
        m_pending.push_back(p);
    }
    void OnKey(bool pressed, int keyCode) override {
        Director::Get().GetEventDispatcher().DispatchKey(pressed, keyCode);
    }
    void OnFocus(bool gained) override {
        if (gained == m_focused) return;
        m_focused = gained;
        if (gained) {
            m_app.ApplicationWillEnterForeground();
        } else {
            m_app.ApplicationDidEnterBackground();
            // The system may end a process in the background without a word.
            files::SaveWriter::Get().Wait();
        }
    }
    void OnQuit() override { m_app.m_quit = true; }

    // After each poll: this frame's pointer steps to the listeners, the rest kept for later frames.
    void DeliverPointerSteps() {
        struct Frame {
            int id;
            bool began = false, moved = false, ended = false, blocked = false;
        };
        std::vector<Frame> frames;
        auto frameOf = [&frames](int id) -> Frame& {
            for (Frame& f : frames)
                if (f.id == id) return f;
            return frames.emplace_back(Frame{id});
        };
        for (size_t i = 0; i < m_pending.size();) {
            Pending step = m_pending[i];
            Frame& f = frameOf(step.id);
            // A began needs a frame of its own so far; a move follows no step of the frame; an end may
            // follow only its began (a tap).
            const bool fits = !f.blocked && !f.moved && !f.ended && !(f.began && step.phase != 2 && step.phase != 3);
            if (!fits) {
                f.blocked = true; // the pointer's later events keep their order behind this one
                ++i;
                continue;
            }
            m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
            if (step.phase == 1) {
                // The motions of one poll, up to the pointer's next press or release, are one move.
                for (size_t j = i; j < m_pending.size();) {
                    const Pending& q = m_pending[j];
                    if (q.id != step.id) {
                        ++j;
                        continue;
                    }
                    if (q.phase != 1 || q.batch != step.batch) break;
                    step.x = q.x;
                    step.y = q.y;
                    m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(j));
                }
            }
            (step.phase == 0 ? f.began : step.phase == 1 ? f.moved : f.ended) = true;
            Dispatch(step);
        }
        ++m_batch;
    }

private:
    struct Pending {
        int phase = 0; // 0 began, 1 moved, 2 ended, 3 cancelled
        int id = 0;
        float x = 0, y = 0; // design points, y up
        long batch = 0;     // the poll it came in
    };

    void Dispatch(const Pending& p) {
        Touch t;
        t.id = p.id;
        t.x = p.x;
        t.y = p.y;
        auto last = m_last.find(p.id);
        if (p.phase == 0 || last == m_last.end()) last = m_last.insert_or_assign(p.id, t).first;
        t.prevX = last->second.x;
        t.prevY = last->second.y;
        last->second = t;
        static const TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                             TouchPhase::Cancelled};
        Director::Get().GetEventDispatcher().DispatchTouches(kPhases[p.phase], {t});
    }

    Application& m_app;
    std::vector<Pending> m_pending;
    std::map<int, Touch> m_last; // where each pointer's last step left it
    long m_batch = 0;
    bool m_focused = true;
};

Application::Application() {
    g_instance = this;
}

Application::~Application() {
    Shutdown();
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::GetInstance() {
    return g_instance;
}

bool Application::Launch(const RunConfig& config) {
    m_config = config;
    m_framesDrawn = 0;
    m_quit = false;
    GLViewConfig vc;
    vc.width = config.width;
    vc.height = config.height;
    vc.headless = config.headless;
    m_view = GLView::Create(vc);
    if (!m_view) return false;
    m_events = std::make_unique<Events>(*this);
    Director::Get().SetGLView(m_view.get());
    // The built-in programs are compiled before the first frame rather than inside it. The rasteriser's
    // code for a state is built by the first draw that meets it: drawing every combination the game uses
    // ahead cost a second before the first frame (see WarmDrawState for the two it meets first).
    for (const char* key : {kProgramPositionTextureColor, kProgramETC1Alpha, kProgramPositionColor})
        GLProgramCache::Get().GetProgram(key);
    if (config.screenshotEvery > 0) {
        std::error_code ec;
        std::filesystem::create_directories(config.screenshotDir, ec);
    }
    m_launched = ApplicationDidFinishLaunching();
    if (!m_launched) LogError("Application: launch failed");
    return m_launched;
}

bool Application::StepFrame() {
    Director& director = Director::Get();
    if (!m_launched || m_quit || director.IsEnded()) return false;
    if (m_config.frames >= 0 && m_framesDrawn >= m_config.frames) return false;

    // A replayed run waits for its replies too: the frame a reply lands on is then the frame count's.
    if ((m_config.waitReplies || clock::IsReplay()) && !HttpClient::Get().WaitForReplies(60000))
        LogWarning("Application: a server request is still unanswered after a minute; frames go on");
    long frame = m_framesDrawn + 1;
    PostMouseDrags(frame);
    m_view->PollEvents(*m_events);
    if (m_quit) return false;
    m_events->DeliverPointerSteps();

    if (m_config.script && !m_config.script->BeforeFrame(frame, m_config.taps, m_config.drags)) return false;
    for (const ScheduledTap& tap : m_config.taps) {
        if (tap.frame != frame) continue;
        // Scripted taps are given in game coordinates (y down); the listener gets engine ones.
        Touch t;
        t.x = t.prevX = tap.x;
        t.y = t.prevY = director.GetDesignSize().height - tap.y;
        director.GetEventDispatcher().DispatchTouches(TouchPhase::Began, {t});
        director.GetEventDispatcher().DispatchTouches(TouchPhase::Ended, {t});
    }
    const float designH = director.GetDesignSize().height;
    for (const ScheduledDrag& drag : m_config.drags) {
        const long step = frame - drag.frame;
        if (step < 0 || step > ScheduledDrag::kMoves + 1) continue;
        auto At = [&](long k) {
            const float f = static_cast<float>(std::min<long>(k, ScheduledDrag::kMoves)) / ScheduledDrag::kMoves;
            return std::pair<float, float>(drag.x1 + (drag.x2 - drag.x1) * f, designH - (drag.y1 + (drag.y2 - drag.y1) * f));
        };
        Touch t;
        std::tie(t.x, t.y) = At(step);
        std::tie(t.prevX, t.prevY) = At(step > 0 ? step - 1 : 0);
        const TouchPhase phase = step == 0 ? TouchPhase::Began
                                 : step > ScheduledDrag::kMoves ? TouchPhase::Ended
                                                                : TouchPhase::Moved;
        director.GetEventDispatcher().DispatchTouches(phase, {t});
    }

    if (director.IsAnimating()) director.DrawScene();
    if (m_framesDrawn < kWarmedStates) WarmDrawState(m_framesDrawn);
    // A replay's clock moves by the frame as a window's run would in real time, never by the machine's.
    if (clock::IsReplay()) clock::AdvanceTime(std::llround(director.GetAnimationInterval() * 1e6));
    m_framesDrawn = frame;
    if (m_config.script) m_config.script->AfterFrame(frame);
    if (m_config.screenshotEvery > 0 && frame % m_config.screenshotEvery == 0) {
        char name[64];
        std::snprintf(name, sizeof name, "/frame_%06ld.png", frame);
        SaveScreenshot(m_config.screenshotDir + name);
    }
    m_view->SwapBuffers();
    return !director.IsEnded();
}

void Application::PostMouseDrags(long frame) {
    // Eight motions a frame, as a mouse reports a quick drag; pixel points of the frame's size.
    constexpr int kMotions = 8;
    const Size design = Director::Get().GetDesignSize();
    const float sx = static_cast<float>(m_view->GetFrameWidth()) / design.width;
    const float sy = static_cast<float>(m_view->GetFrameHeight()) / design.height;
    for (const ScheduledDrag& drag : m_config.mouseDrags) {
        const long step = frame - drag.frame;
        if (step < 0 || step >= ScheduledDrag::kMoves) continue;
        auto post = [&](int phase, float f) {
            const float x = drag.x1 + (drag.x2 - drag.x1) * f, y = drag.y1 + (drag.y2 - drag.y1) * f;
            m_view->PostMouse(phase, static_cast<int>(std::lround(x * sx)), static_cast<int>(std::lround(y * sy)));
        };
        if (step == 0) post(0, 0);
        for (int k = 1; k <= kMotions; ++k)
            post(1, (static_cast<float>(step) + static_cast<float>(k) / kMotions) / ScheduledDrag::kMoves);
        if (step == ScheduledDrag::kMoves - 1) post(2, 1);
    }
}

int Application::Run(const RunConfig& config) {
    if (!Launch(config)) {
        Shutdown();
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    while (StepFrame()) {
        if (m_config.headless) continue;
        // A window runs in real time at the director's frame interval.
        next += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(Director::Get().GetAnimationInterval()));
        auto now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;
    }
    Shutdown();
    return 0;
}

void Application::Shutdown() {
    if (!m_view) return;
    ApplicationWillTerminate();
    // The director's scene, listeners and end mark go with the run, so a later launch runs anew.
    Director::Get().Reset();
    // Textures, glyphs, programs and the state cache belong to this view's context, which goes with it;
    // a later launch in the process starts on a clean context.
    TextureCache::Get().RemoveAllTextures();
    FontCache::Get().Reset();
    GLProgramCache::Get().Reset();
    gl::InvalidateStateCache();
    gl::ResetProjection();
    Director::Get().SetGLView(nullptr);
    m_view.reset();
    m_events.reset();
    m_launched = false;
    AudioEngine::End();
    HttpClient::Get().Shutdown();
    files::SaveWriter::Get().Wait();
}

} // namespace plat
