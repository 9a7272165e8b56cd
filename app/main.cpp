// The desktop program: runs the library on the platform layer, in a window or headless.
#include "AppOptions.h"

#include "platform/DesktopJavaHost.h"
#include "platform/ScriptedJavaHost.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/JavaBridge.h"
#include "platform/Log.h"
#include "platform/Clock.h"
#include "platform/TouchScript.h"
#include "render/CXRender2D.h"
#include "render/CXStateLoader.h"
#include "render/CXSurface.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "shell/CXApplication.h"
#include "shell/CXBattlefield.h"
#include "shell/CXEngine.h"
#include "shell/CXNativeFunctions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>

namespace {

// The battle world alone, without the shell's views: one scene holding the battlefield layer.
class BattlefieldApp : public plat::Application {
public:
    explicit BattlefieldApp(bool bBaseWalk) : m_bBaseWalk(bBaseWalk) {}
    bool ApplicationDidFinishLaunching() override {
        plat::Director& director = plat::Director::Get();
        director.SetGLView(director.GetGLView());
        director.SetDesignResolution(CXSurface::m_vSize.x, CXSurface::m_vSize.y, plat::ResolutionPolicy::ExactFit);
        // The scale is frame pixels per design point, taken from the height: with a design height
        // of 640, a frame 1280 pixels high gives 2.
        director.SetContentScaleFactor(director.GetFrameSize().height / CXSurface::m_vSize.y);
        director.SetAnimationInterval(1.0f / 60.0f);
        auto* scene = new plat::Scene();
        scene->Autorelease();
        auto* field = new CXBattlefield();
        if (!field->Init()) {
            // The field has not been handed to the scene yet, so it is deleted directly here.
            delete field;
            return false;
        }
        field->SetBaseWalk(m_bBaseWalk);
        scene->AddChild(field);
        // The scene holds the field from AddChild on, so the reference that came with new is given
        // up only after that call; releasing earlier could destroy the field.
        field->Release();
        director.RunWithScene(scene);
        return true;
    }
    // Called here, while the object is still a whole BattlefieldApp: once the base destructor
    // runs, virtual calls no longer reach this class.
    ~BattlefieldApp() override { Shutdown(); }

private:
    bool m_bBaseWalk;
};

// --trace-draws: what a screen shows, line by line in the log.
void TraceText(int fontId, const std::string& text, PVRTVec2 pos, float size, PVRTVec3) {
    // Both watchers write debug lines, so these appear only where the terminal's or the file's
    // level lets debug through.
    plat::LogDebug("draw text: font %d at %.0f,%.0f size %.0f \"%s\"", fontId, pos.x, pos.y, size, text.c_str());
}
void TraceSprite(const VXSPRITE* sprite, PVRTVec3 pos, PVRTVec3, PVRTVec3 scale, const XRenderDESC& desc) {
    // The sheet name is "-" when the sprite, its bitmap or the file name is missing, so %s is not
    // handed a null pointer.
    plat::LogDebug("draw sprite: %p motion %d at %.0f,%.0f,%.2f scale %.2f frame %d sheet %s",
                   static_cast<const void*>(sprite), desc.iCurMotion, pos.x, pos.y, pos.z, scale.x, desc.iCurFrame,
                   sprite && sprite->pBitmap && !sprite->pBitmap->strFileName.empty()
                       ? sprite->pBitmap->strFileName.c_str()
                       : "-");
}

// The run's exit status after the dump is closed: 5 when it did not reach the disk whole.
int CloseTableDump(std::FILE* dump, const std::string& path, int rc) {
    if (!dump) return rc;
    // Cleared before the file is closed, so that a table read later cannot write to a closed
    // stream.
    CXStateLoader::ms_pDumpFile = nullptr;
    // The error flag belongs to the stream and must be read before fclose ends it.
    const bool failed = std::ferror(dump) != 0;
    errno = 0;
    // fclose stands first so that it runs even when a write had already failed; the other way
    // round the file would stay open. If only an earlier write failed, errno is still 0 and the
    // message falls back to "a write failed".
    if (std::fclose(dump) != 0 || failed) {
        plat::LogError("battlegame: the table dump %s could not be written whole: %s", path.c_str(),
                       errno != 0 ? std::strerror(errno) : "a write failed");
        // An earlier failure keeps its own status: 4 for a waiting script stays 4, and only 0
        // becomes 5.
        return rc == 0 ? 5 : rc;
    }
    return rc;
}

} // namespace

// Exit status: 2 for a bad option, 3 for a missing package folder, 4 for a script step still
// waiting, 5 for an incomplete table dump, and otherwise what the application's Run returned.
int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!ParseAppOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "battlegame: %s (--help lists the options)\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(AppUsage(), stdout);
        return 0;
    }
    std::error_code ec;
    // The overload with an error code does not throw; a folder that is missing or cannot be
    // examined simply counts as not found.
    if (!std::filesystem::is_directory(options.packageDir, ec)) {
        std::fprintf(stderr, "battlegame: package folder not found: %s (make it with scripts/run-game.sh)\n",
                     options.packageDir.c_str());
        return 3;
    }
    plat::files::SetSearchPaths({std::filesystem::absolute(options.packageDir).string()});
    // "build/package/../save" becomes build/save by text alone, without asking the disk, so if the
    // package folder is a link the save folder lies beside the link and not beside its target.
    plat::files::SetWritablePath(std::filesystem::absolute(options.saveDir).lexically_normal().string());
    // The terminal shows what a person must see; the log beside the save records what happened, and
    // the tables' dumps and traces only when asked for.
    plat::SetTerminalLevel(options.verbose ? plat::LogLevel::Debug : plat::LogLevel::Warning);
    // --verbose wins over --log-level. Both levels are set before the log is opened, so they
    // already hold for its first line.
    plat::SetFileLevel(options.verbose ? plat::LogLevel::Debug : options.fileLevel);
    std::string logPath = plat::files::GetWritablePath() + "battlegame.log";
    if (plat::OpenLogFile(logPath, error)) {
        // The text stays empty if the local time cannot be had. A date such as "2000-01-31
        // 12:00:00" takes 19 characters and a terminator, well within 32.
        char started[32] = "";
        std::time_t now = std::time(nullptr);
        std::tm local{};
        if (localtime_r(&now, &local)) std::strftime(started, sizeof started, "%Y-%m-%d %H:%M:%S", &local);
        plat::Log("battlegame: run started %s, package %s", started, options.packageDir.c_str());
    } else {
        plat::LogWarning("battlegame: no log file: %s", error.c_str());
    }

    std::FILE* tableDump = nullptr;
    if (!options.dumpTablesPath.empty()) {
        // Opened before the game is created, so that tables read during startup are dumped too. A
        // file that cannot be opened costs only a warning, and the run goes on without a dump.
        tableDump = std::fopen(options.dumpTablesPath.c_str(), "w");
        if (tableDump)
            CXStateLoader::ms_pDumpFile = tableDump;
        else
            plat::LogWarning("battlegame: no table dump: cannot write %s", options.dumpTablesPath.c_str());
    }
    // --trace-draws from the start, or a script's `trace` step from its frame on: the log then keeps the
    // debug lines the trace writes.
    auto traceDraws = [] {
        CXRender2D::m_pfnTextWatch = TraceText;
        CXRender2D::m_pfnSpriteWatch = TraceSprite;
    };
    if (options.traceDraws) traceDraws();
    if (options.run.script)
        options.run.script->SetTraceHandler([traceDraws] {
            traceDraws();
            plat::SetFileLevel(plat::LogLevel::Debug);
        });

    if (options.seedGiven) {
        // Started before the Java host and the application exist, so whatever they read from this
        // clock is the replay's from the beginning.
        plat::clock::StartReplay(options.seed);
        plat::Log("battlegame: random seed %u; the clock starts at 00:00 UTC and moves with the frames", options.seed);
    }

    // The Java side on the desktop: it answers the game's calls and calls the natives back.
    native::RegisterNatives();
    std::unique_ptr<plat::DesktopJavaHost> hostOwner;
    if (options.ads == AppOptions::Ads::Off) {
        hostOwner = std::make_unique<plat::DesktopJavaHost>();
    } else {
        // Ads are answered by script: offered, ready, and ending as the option says.
        auto scripted = std::make_unique<plat::ScriptedJavaHost>();
        using Outcome = plat::ScriptedJavaHost::AdOutcome;
        const Outcome outcome = options.ads == AppOptions::Ads::Completed   ? Outcome::Completed
                                : options.ads == AppOptions::Ads::Cancelled ? Outcome::Cancelled
                                                                             : Outcome::None;
        scripted->SetAdsAvailable(true);
        scripted->SetAdReady(true);
        scripted->SetAdOutcome(outcome, options.adFrames);
        hostOwner = std::move(scripted);
    }
    plat::DesktopJavaHost& javaHost = *hostOwner;
    // The bridge gets a plain pointer while hostOwner keeps the ownership, so both ways out of
    // main set the host back to null before it is destroyed.
    plat::JavaBridge::SetHost(&javaHost);
    javaHost.PostStartupCalls(30, "US");
    for (const AppOptions::Purchase& p : options.purchases)
        javaHost.AddPurchase(p.pack, p.frame);
    if (!options.storePath.empty()) javaHost.SetStorePath(std::filesystem::absolute(options.storePath).string());

    // This branch returns by itself, so a --battle given along with --battlefield has no effect.
    if (options.battlefield) {
        BattlefieldApp field(options.baseWalk);
        int rc = field.Run(options.run);
        plat::Log("battlegame: %ld frames", field.GetFramesDrawn());
        javaHost.SettlePurchases();
        // Only a run that ended well is turned into status 4; a failed run keeps its own code.
        if (rc == 0 && options.run.script && !options.run.script->Finished()) {
            plat::LogError("battlegame: the run ended at frame %ld with script %s %s still waiting",
                           field.GetFramesDrawn(), options.scriptPath.c_str(), options.run.script->Waiting().c_str());
            rc = 4;
        }
        plat::JavaBridge::SetHost(nullptr);
        rc = CloseTableDump(tableDump, options.dumpTablesPath, rc);
        plat::CloseLogFile();
        return rc;
    }

    // The stage is chosen before the application is created; with 0 nothing is set and the game
    // opens in the lobby.
    if (options.battle > 0) CXEngine::OpenCampaignBattle(options.battle);
    CXApplication* app = CreateApplication();
    int rc = app->Run(options.run);
    plat::Log("battlegame: %ld frames", app->GetFramesDrawn());
    if (rc == 0 && options.run.script && !options.run.script->Finished()) {
        plat::LogError("battlegame: the run ended at frame %ld with script %s %s still waiting",
                       app->GetFramesDrawn(), options.scriptPath.c_str(), options.run.script->Waiting().c_str());
        rc = 4;
    }
    // The frame count and the script report above need the application alive, so it is destroyed
    // after them. The host is detached later still, so calls made during the teardown find it in
    // place.
    DestroyApplication();
    javaHost.SettlePurchases();
    plat::JavaBridge::SetHost(nullptr);
    // Closed after the application is gone, so the dump covers the whole run, and before the log
    // is closed, so that a failed dump can still be logged.
    rc = CloseTableDump(tableDump, options.dumpTablesPath, rc);
    plat::CloseLogFile();
    return rc;
}
