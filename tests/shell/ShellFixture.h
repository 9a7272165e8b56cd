// A small package with the two loading-screen sprites, a save folder, and the Java side scripted.
#pragma once

#include "formats/SdfWriter.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Image.h"
#include "platform/JavaBridge.h"
#include "platform/JavaNatives.h"
#include "platform/ScriptedJavaHost.h"
#include "platform/Screenshot.h"
#include "shell/CXApplication.h"
#include "shell/CXEngine.h"
#include "shell/CXNativeFunctions.h"
#include "shell/CXViewEntry.h"
#include "support/TestSupport.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace shell_test {

inline void WriteSolidPNG(const std::string& path, int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = 255;
    }
    plat::WritePNG(path, rgba.data(), w, h);
}

class ShellFixture {
public:
    ShellFixture() {
        // ui_loading01: the picture, motions 0 (idle), 1 (loading) and 2 (the touch prompt, 2 frames).
        formats::SdfFile picture = formats::SingleModuleSdf(64, 32);
        picture.motions.push_back(picture.motions[0]);
        formats::SdfMotion prompt = picture.motions[0];
        prompt.frames.push_back(prompt.frames[0]);
        picture.motions.push_back(prompt);
        WriteSolidPNG(package.File("ui_loading01.png"), 64, 32, 200, 40, 40);
        formats::SaveSdf(package.File("ui_loading01.sdf"), picture, false);
        WriteSolidPNG(package.File("ui_loading02.png"), 100, 10, 40, 200, 40);
        formats::SaveSdf(package.File("ui_loading02.sdf"), formats::SingleModuleSdf(100, 10), false);
        plat::files::SetSearchPaths({package.Path(), testing_support::PackageDir()});
        plat::files::SetWritablePath(save.Path());
        native::RegisterNatives();
        plat::JavaBridge::SetHost(&java);
    }
    ~ShellFixture() {
        plat::JavaBridge::SetHost(nullptr);
        plat::JavaNatives::Reset();
        plat::files::Reset();
    }

    testing_support::TempDir package;
    testing_support::TempDir save;
    plat::ScriptedJavaHost java;
};

// A frame of a sixteenth of the pixels, for a long run that reads none: the rasteriser fills most of
// such a run's time, and the game's state does not depend on the frame's size.
struct FrameSize {
    int width = 1136, height = 640;
};
constexpr FrameSize kSmallFrame{284, 160};

// The application launched as the phone starts it, stepped frame by frame; one per process.
class FirstStart {
public:
    explicit FirstStart(long frames = 400, FrameSize frame = {}) : app(CreateApplication()) {
        plat::RunConfig cfg;
        cfg.frames = frames;
        cfg.width = frame.width;
        cfg.height = frame.height;
        launched = app->Launch(cfg);
    }
    ~FirstStart() {
        DestroyApplication();
        plat::Director::Get().Reset();
    }
    FirstStart(const FirstStart&) = delete;
    FirstStart& operator=(const FirstStart&) = delete;

    // Steps until frame n has been drawn; false when the loop stopped first.
    bool StepTo(long n) {
        while (app->GetFramesDrawn() < n)
            if (!app->StepFrame()) return false;
        return true;
    }
    // Steps until the view runs (the load queue spreads the first load over frames); the frame
    // reached, or 0 when it did not by frame limit.
    long StepToRunning(long limit = 200) {
        while (app->GetFramesDrawn() < limit && CXEngine::GetCurrentView()->m_iState != 1)
            if (!app->StepFrame()) return 0;
        return CXEngine::GetCurrentView()->m_iState == 1 ? app->GetFramesDrawn() : 0;
    }
    // A tap at the screen's centre.
    static void Tap() {
        plat::Touch t;
        t.x = t.prevX = 568;
        t.y = t.prevY = 320;
        plat::Director::Get().GetEventDispatcher().DispatchTouches(plat::TouchPhase::Began, {t});
        plat::Director::Get().GetEventDispatcher().DispatchTouches(plat::TouchPhase::Ended, {t});
    }

    // Frames until the condition holds (checked before each); false when it did not within limit.
    template <typename F> bool StepUntil(F cond, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (cond()) return true;
            if (!app->StepFrame()) return false;
        }
        return cond();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            app->StepFrame();
    }
    // A touch of a phase at a game point (y down).
    static void Touch(plat::TouchPhase phase, float x, float y) {
        plat::Touch t;
        t.x = t.prevX = x;
        t.y = t.prevY = 640 - y;
        plat::Director::Get().GetEventDispatcher().DispatchTouches(phase, {t});
    }
    // A press and a release at a game point, one frame each.
    void TapAt(float x, float y) {
        Touch(plat::TouchPhase::Began, x, y);
        app->StepFrame();
        Touch(plat::TouchPhase::Ended, x, y);
        app->StepFrame();
    }

    CXApplication* app;
    bool launched = false;
};

// The frame's screenshot saved as path (and copied into GAME_TEST_SHOTS when set); its pixel at a game
// point (y down) as r, g, b, or -1s when it cannot be read back.
inline std::array<int, 3> ScreenshotPixel(const std::string& path, float x, float y) {
    if (!plat::SaveScreenshot(path)) return {-1, -1, -1};
    if (const char* dir = std::getenv("GAME_TEST_SHOTS"))
        std::filesystem::copy_file(path, std::string(dir) + "/" + std::filesystem::path(path).filename().string(),
                                   std::filesystem::copy_options::overwrite_existing);
    plat::Image image;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!image.InitWithData(bytes.data(), bytes.size(), path) || image.GetFormat() != plat::Image::Format::RGBA8888)
        return {-1, -1, -1};
    const int px = static_cast<int>(x * image.GetWidth() / 1136), py = static_cast<int>(y * image.GetHeight() / 640);
    const unsigned char* p = &image.GetData()[(static_cast<size_t>(py) * image.GetWidth() + px) * 4];
    return {p[0], p[1], p[2]};
}

} // namespace shell_test
