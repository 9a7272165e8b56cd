// The window and its OpenGL ES 2.0 context; headless it is an offscreen surface of the same size.
#pragma once

#include <memory>
#include <string>

namespace plat {

struct GLViewConfig {
    int width = 1136; // frame size in pixels
    int height = 640;
    bool headless = false;
    std::string title = "Battle";
};

// What PollEvents reports back to the frame loop; positions in window pixels, y down.
class GLViewEvents {
public:
    virtual ~GLViewEvents() = default;
    virtual void OnPointer(int phase, int id, float px, float py) = 0; // phase: 0 began, 1 moved, 2 ended, 3 cancelled
    virtual void OnKey(bool pressed, int keyCode) = 0;
    virtual void OnFocus(bool gained) = 0;
    virtual void OnQuit() = 0;
};

class GLView {
public:
    // Makes the window (or offscreen surface) and a current GLES 2 context. Null on failure,
    // with the reason logged. One view at a time.
    static std::unique_ptr<GLView> Create(const GLViewConfig& config);
    virtual ~GLView() = default;

    virtual int GetFrameWidth() const = 0;
    virtual int GetFrameHeight() const = 0;
    virtual void SetFrameSize(int width, int height) = 0;
    virtual bool IsHeadless() const = 0;
    virtual void SwapBuffers() = 0;
    // Delivers pending window events; returns immediately.
    virtual void PollEvents(GLViewEvents& sink) = 0;
    // Puts a left-button mouse event into the window's event queue, as the mouse would: phase 0 pressed,
    // 1 moved (with the button held), 2 released, at window pixel (px, py). The next PollEvents delivers it.
    virtual void PostMouse(int phase, int px, int py) = 0;
};

// True when a window can be shown (a display is set); the desktop program defaults to headless otherwise.
bool HasDisplay();

} // namespace plat
