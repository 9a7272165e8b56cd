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

class Application::Events final : public GLViewEvents {
public:
    explicit Events(Application& app) : m_app(app) {}

    void OnPointer(int phase, int id, float px, float py) override {
        Touch t;
        t.id = id;
        Director::Get().PixelToDesign(px, py, t.x, t.y);
        Touch& last = m_last[id & 15];
        if (phase == 0) last = t;
        t.prevX = last.x;
        t.prevY = last.y;
        last = t;
        static const TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                             TouchPhase::Cancelled};
        Director::Get().GetEventDispatcher().DispatchTouches(kPhases[phase & 3], {t});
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

private:
    Application& m_app;
    Touch m_last[16];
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
    Events events(*this);
    m_view->PollEvents(events);
    if (m_quit) return false;

    long frame = m_framesDrawn + 1;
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
    m_launched = false;
    AudioEngine::End();
    HttpClient::Get().Shutdown();
    files::SaveWriter::Get().Wait();
}

} // namespace plat
