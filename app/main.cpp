// The desktop program: runs the library on the platform layer, in a window or headless.
#include "AppOptions.h"

#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/Node.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <filesystem>

namespace {

// Until the game shell runs here, the scene is one layer that clears the screen.
class ClearLayer : public plat::Layer {
public:
    void Draw() override {
        glClearColor(0.05f, 0.08f, 0.12f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

class DesktopApplication : public plat::Application {
public:
    bool ApplicationDidFinishLaunching() override {
        plat::Director& d = plat::Director::Get();
        d.SetDesignResolution(1136, 640, plat::ResolutionPolicy::ExactFit);
        d.SetContentScaleFactor(d.GetFrameSize().height / 640.0f);
        d.SetAnimationInterval(1.0 / 60.0);
        auto* scene = new plat::Scene;
        auto* layer = new ClearLayer;
        scene->AddChild(layer);
        layer->Release();
        d.RunWithScene(scene);
        scene->Release();
        return true;
    }
};

} // namespace

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!ParseAppOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "battlegame: %s\n%s", error.c_str(), AppUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(AppUsage(), stdout);
        return 0;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(options.packageDir, ec)) {
        std::fprintf(stderr, "battlegame: package folder not found: %s (make it with scripts/run-game.sh)\n",
                     options.packageDir.c_str());
        return 3;
    }
    plat::files::SetSearchPaths({std::filesystem::absolute(options.packageDir).string()});
    plat::files::SetWritablePath(std::filesystem::absolute(options.saveDir).lexically_normal().string());

    DesktopApplication app;
    int rc = app.Run(options.run);
    plat::Log("battlegame: %ld frames", app.GetFramesDrawn());
    return rc;
}
