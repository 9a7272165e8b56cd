// SDL2 backend of the GL view: EGL-backed GLES 2 in a window, or on the offscreen driver.
#include "platform/GLView.h"
#include "platform/GLState.h"

#include "platform/Image.h"

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/TextInput.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <cstdlib>
#include <set>

namespace plat {

namespace {

// Turns SDL's window, GL context and event queue into the GLView interface. Create brings up the
// video driver, window and context in that order and hands the last two to the view, whose
// destructor frees them. PollEvents drains SDL's queue on the caller's thread and calls the sink
// from inside that loop, passing text and editing keys to TextInput instead. PostMouse feeds the
// same queue, so posted events pass the same filters as real ones. Button and text-key state is
// kept between polls to match each release with its press.
class SDLGLView final : public GLView {
public:
    SDLGLView(SDL_Window* window, SDL_GLContext context, bool headless)
        : m_window(window), m_context(context), m_headless(headless) {}

    ~SDLGLView() override {
        // The context goes first, while the window it was made for still exists.
        SDL_GL_DeleteContext(m_context);
        SDL_DestroyWindow(m_window);
        // The video subsystem stays up for the process: quitting it unloads the GL driver,
        // and a later view in the same process would load it again.
    }

    int GetFrameWidth() const override {
        int w = 0, h = 0;
        // Asked of SDL on each call rather than cached, so a user's resize shows up without any
        // event handling here.
        SDL_GL_GetDrawableSize(m_window, &w, &h);
        return w;
    }
    int GetFrameHeight() const override {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(m_window, &w, &h);
        return h;
    }
    void SetFrameSize(int width, int height) override { SDL_SetWindowSize(m_window, width, height); }
    bool IsHeadless() const override { return m_headless; }
    void SwapBuffers() override {
        // The offscreen driver defers rasterising until a read-back; finishing here keeps each headless
        // frame's cost in that frame.
        if (m_headless) glFinish();
        SDL_GL_SwapWindow(m_window);
    }

    void PollEvents(GLViewEvents& sink) override {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            switch (ev.type) {
            case SDL_QUIT: sink.OnQuit(); break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events that SDL synthesises from touches are skipped, since the finger
                // cases report those touches themselves. Otherwise one tap would arrive as two
                // pointers.
                if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID) {
                    m_mouseDown = true;
                    sink.OnPointer(0, 0, float(ev.button.x), float(ev.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only between a left press and its release, so hovering never
                // reaches the sink.
                if (m_mouseDown && ev.motion.which != SDL_TOUCH_MOUSEID)
                    sink.OnPointer(1, 0, float(ev.motion.x), float(ev.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                // A release is passed on only if its press was, so the sink gets no end without a
                // beginning.
                if (ev.button.button == SDL_BUTTON_LEFT && m_mouseDown && ev.button.which != SDL_TOUCH_MOUSEID) {
                    m_mouseDown = false;
                    sink.OnPointer(2, 0, float(ev.button.x), float(ev.button.y));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int phase = ev.type == SDL_FINGERDOWN ? 0 : ev.type == SDL_FINGERMOTION ? 1 : 2;
                int w = 0, h = 0;
                SDL_GetWindowSize(m_window, &w, &h);
                // SDL gives finger positions as fractions of the window, so they are scaled to
                // pixels: x 0.5 in a window 1136 wide becomes 568. The id is shifted by one
                // because pointer 0 is the mouse; finger 0 becomes pointer 1.
                sink.OnPointer(phase, int(ev.tfinger.fingerId) + 1, ev.tfinger.x * float(w), ev.tfinger.y * float(h));
                break;
            }
            case SDL_TEXTINPUT: TextInput::DispatchText(ev.text.text); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // While a text field has the keyboard, its editing keys (and their releases) stay with it.
                if (HandleTextKey(ev)) break;
                if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK)
                    sink.OnKey(ev.type == SDL_KEYDOWN, kKeyBack);
                break;
            case SDL_WINDOWEVENT:
                // Losing focus and being minimised both report a loss, and may both come from one
                // user action, so the sink can see the same state twice in a row.
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST || ev.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    sink.OnFocus(false);
                else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || ev.window.event == SDL_WINDOWEVENT_RESTORED)
                    sink.OnFocus(true);
                break;
            default: break;
            }
        }
    }

    void PostMouse(int phase, int px, int py) override {
        // Zeroed, so the which field is 0 and not SDL_TOUCH_MOUSEID; PollEvents would drop the
        // event otherwise.
        SDL_Event ev{};
        if (phase == 1) {
            ev.type = SDL_MOUSEMOTION;
            ev.motion.windowID = SDL_GetWindowID(m_window);
            ev.motion.state = SDL_BUTTON_LMASK;
            ev.motion.x = px;
            ev.motion.y = py;
            // SDL does not work out relative motion for pushed events. After a press at (100,
            // 200), a move to (130, 190) carries the step (30, -10).
            ev.motion.xrel = px - m_postedX;
            ev.motion.yrel = py - m_postedY;
        } else {
            ev.type = phase == 0 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            ev.button.windowID = SDL_GetWindowID(m_window);
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.state = phase == 0 ? SDL_PRESSED : SDL_RELEASED;
            ev.button.clicks = 1;
            ev.button.x = px;
            ev.button.y = py;
        }
        m_postedX = px;
        m_postedY = py;
        // SDL_PushEvent returns 1 when queued, 0 when an event filter dropped it and a negative
        // value on error, so anything but 1 is reported.
        if (SDL_PushEvent(&ev) != 1) LogWarning("GLView: a mouse event was not queued: %s", SDL_GetError());
    }

private:
    // Returns true when the event belongs to text input and must not go on to the sink.
    bool HandleTextKey(const SDL_Event& ev) {
        SDL_Keycode sym = ev.key.keysym.sym;
        bool editing = sym == SDLK_BACKSPACE || sym == SDLK_RETURN || sym == SDLK_KP_ENTER || sym == SDLK_ESCAPE;
        if (!editing) return false;
        // Decided by who took the press, not by whether a field is active now. If Escape closes
        // the field on its press, the release is still swallowed here and no lone back-key release
        // reaches the sink. Erasing also forgets the key, ready for its next press.
        if (ev.type == SDL_KEYUP) return m_textKeys.erase(sym) > 0;
        if (!TextInput::GetTarget()) return false;
        // Recorded before the dispatch, which may end the editing. Auto-repeat presses of a held
        // key leave a single entry, which its one release removes.
        m_textKeys.insert(sym);
        TextInput::DispatchKey(sym == SDLK_BACKSPACE ? TextKey::Backspace
                               : sym == SDLK_ESCAPE  ? TextKey::Escape
                                                     : TextKey::Return);
        return true;
    }

    std::set<SDL_Keycode> m_textKeys; // pressed while a text field had the keyboard

    SDL_Window* m_window;
    SDL_GLContext m_context;
    bool m_headless;
    bool m_mouseDown = false;
    int m_postedX = 0, m_postedY = 0; // the last posted mouse point, for the motions' relative steps
};

} // namespace

bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (d && *d) || (w && *w);
}

std::unique_ptr<GLView> GLView::Create(const GLViewConfig& config) {
    // GLX gives no GLES context here; EGL does, on X11 and offscreen alike.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads the driver hint only while video starts. Once the subsystem is up, later views
    // keep the driver that the first one chose.
    if (config.headless && !SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogError("GLView: video init (%s) failed: %s", config.headless ? "offscreen" : "default", SDL_GetError());
        return nullptr;
    }
    // The attributes have to be set before the window is made, because SDL picks the window's
    // pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | (config.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          config.width, config.height, flags);
    if (!window) {
        LogError("GLView: window failed: %s", SDL_GetError());
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        LogError("GLView: GLES 2 context failed: %s", SDL_GetError());
        // No view owns the window yet, so this failure path has to destroy it by hand.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    // A new context starts in GL's defaults, whatever the state cache last saw.
    gl::InvalidateStateCache();
    // Headless frames run back to back; a window follows the frame loop's own pacing.
    SDL_GL_SetSwapInterval(0);
    GLint maxTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    // The limit can be queried only with a context current. If the query leaves 0, the image code
    // keeps the limit it had.
    if (maxTexture > 0) Image::SetMaxTextureSize(maxTexture);
    Log("GLView: %s, %s (%s)", config.headless ? "headless" : "window",
        reinterpret_cast<const char*>(glGetString(GL_RENDERER)), SDL_GetCurrentVideoDriver());
    return std::make_unique<SDLGLView>(window, context, config.headless);
}

} // namespace plat
