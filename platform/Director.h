// The director: design resolution, frame interval, the running scene and the per-frame draw.
#pragma once

#include "platform/Input.h"

#include <cstdint>

namespace plat {

class GLView;
class Scene;

enum class ResolutionPolicy { ExactFit };

struct Size {
    float width = 0, height = 0;
};

class Director {
public:
    // The one director of the process. GL-thread only.
    static Director& Get();
    // Drops the scene, listeners and settings; tests call it between runs in one process.
    void Reset();

    // Not owned; the frame loop sets it before launching.
    void SetGLView(GLView* view) { m_glView = view; }
    GLView* GetGLView() const { return m_glView; }
    Size GetFrameSize() const;

    // Exact fit: the design rectangle is stretched over the whole frame.
    void SetDesignResolution(float width, float height, ResolutionPolicy policy);
    Size GetDesignSize() const { return m_designSize; }
    void SetContentScaleFactor(float scale) { m_contentScale = scale; }
    float GetContentScaleFactor() const { return m_contentScale; }
    void SetDisplayStats(bool on) { m_displayStats = on; }

    // Seconds per frame; in a window the loop paces frames by it, headless it is the fixed frame time.
    void SetAnimationInterval(double seconds);
    double GetAnimationInterval() const { return m_interval; }

    // Takes a reference to the scene and draws it every frame.
    void RunWithScene(Scene* scene);
    Scene* GetRunningScene() const { return m_scene; }

    void Pause() { m_paused = true; }
    void Resume() { m_paused = false; }
    bool IsPaused() const { return m_paused; }
    // While stopped the loop draws no frames.
    void StopAnimation() { m_animating = false; }
    void StartAnimation() { m_animating = true; }
    bool IsAnimating() const { return m_animating; }
    // Ends the run after the current frame; the scene is released then.
    void End() { m_ended = true; }
    bool IsEnded() const { return m_ended; }
    void SetDepthTest(bool on);

    EventDispatcher& GetEventDispatcher() { return m_dispatcher; }

    // One frame: viewport, clear, pump the frame queue, visit the scene, drain the autorelease pool.
    // Frame count + 1.
    void DrawScene();
    // The clear alone (black, depth), for drivers that draw a world without a scene (the arena tool).
    void ClearFrame();
    uint64_t GetFrameCount() const { return m_frameCount; }

    // Window pixel (y down) to engine design coordinates (y up).
    void PixelToDesign(float px, float py, float& x, float& y) const;

    // Releases the running scene (end of the run).
    void Purge();

private:
    Director() = default;
    GLView* m_glView = nullptr;
    Scene* m_scene = nullptr;
    Size m_designSize{1136, 640};
    float m_contentScale = 1;
    double m_interval = 1.0 / 60.0;
    uint64_t m_frameCount = 0;
    bool m_displayStats = false;
    bool m_paused = false;
    bool m_animating = true;
    bool m_ended = false;
    EventDispatcher m_dispatcher;
};

} // namespace plat
