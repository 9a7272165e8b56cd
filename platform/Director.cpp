/*
 * Holds the process-wide state of a run and draws one frame at a time. A frame clears the window,
 * lets queued work reach the game, visits the running scene and then drains the autorelease pool.
 * The director holds one reference to its scene, taken in RunWithScene and given back when the
 * scene is replaced or purged.
 */
#include "platform/Director.h"

#include "platform/FrameQueue.h"
#include "platform/GLView.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/SpriteBatch.h"

#include <GLES2/gl2.h>

namespace plat {

Director& Director::Get() {
    static Director director;
    return director;
}

void Director::Reset() {
    Purge();
    m_dispatcher.RemoveAll();
    m_designSize = {1136, 640};
    m_contentScale = 1;
    m_interval = 1.0 / 60.0;
    m_frameCount = 0;
    m_paused = false;
    m_animating = true;
    m_ended = false;
}

Size Director::GetFrameSize() const {
    if (!m_glView) return m_designSize;
    return {float(m_glView->GetFrameWidth()), float(m_glView->GetFrameHeight())};
}

void Director::SetDesignResolution(float width, float height, ResolutionPolicy) {
    if (width <= 0 || height <= 0) {
        LogWarning("Director: design resolution %gx%g ignored", width, height);
        return;
    }
    m_designSize = {width, height};
}

void Director::SetAnimationInterval(double seconds) {
    if (seconds > 0) m_interval = seconds;
}

void Director::RunWithScene(Scene* scene) {
    if (scene == m_scene) return;
    // The new scene is retained before the old one is released, since the old one may hold the
    // last other reference to it. A null scene just drops the current one.
    if (scene) scene->Retain();
    if (m_scene) m_scene->Release();
    m_scene = scene;
}

void Director::SetDepthTest(bool on) {
    // Sprites already queued must be drawn under the depth state they were queued with.
    draw::FlushSpriteBatch();
    if (on)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
}

void Director::ClearFrame() {
    draw::FlushSpriteBatch();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Director::DrawScene() {
    Size frame = GetFrameSize();
    glViewport(0, 0, GLsizei(frame.width), GLsizei(frame.height));
    ClearFrame();
    // Replies, finished sounds and calls from the Java side reach the game here, on the GL thread.
    FrameQueue::Get().Pump();
    if (m_scene) {
        // Consecutive sprites of one texture, program, blend and clip go out in one draw call.
        draw::SpriteBatchScope batch;
        m_scene->Visit();
    }
    DrainAutoreleasePool();
    ++m_frameCount;
}

void Director::PixelToDesign(float px, float py, float& x, float& y) const {
    Size frame = GetFrameSize();
    float fw = frame.width > 0 ? frame.width : m_designSize.width;
    float fh = frame.height > 0 ? frame.height : m_designSize.height;
    // With a 1136x640 design and a 2272x1280 frame, pixel (568, 320) becomes x = 284 and y = 640 -
    // 160 = 480.
    x = px * m_designSize.width / fw;
    y = m_designSize.height - py * m_designSize.height / fh;
}

void Director::Purge() {
    if (m_scene) {
        Scene* s = m_scene;
        // Cleared before the release, so code run by the scene's destruction finds no running
        // scene.
        m_scene = nullptr;
        s->Release();
    }
    DrainAutoreleasePool();
}

} // namespace plat
