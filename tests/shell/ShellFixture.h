// A small package with the two loading-screen sprites, a save folder, and the Java side scripted.
#pragma once

#include "formats/SdfWriter.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/JavaBridge.h"
#include "platform/JavaNatives.h"
#include "platform/ScriptedJavaHost.h"
#include "platform/Screenshot.h"
#include "shell/CXApplication.h"
#include "shell/CXEngine.h"
#include "shell/CXNativeFunctions.h"
#include "shell/CXViewEntry.h"
#include "support/TestSupport.h"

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

// The application launched as the phone starts it, stepped frame by frame; one per process.
class FirstStart {
public:
    explicit FirstStart(long frames = 400) : app(CreateApplication()) {
        plat::RunConfig cfg;
        cfg.frames = frames;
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

    CXApplication* app;
    bool launched = false;
};

} // namespace shell_test
