/*
 * Owns the one application object and answers the platform's launch, background, foreground and
 * terminate calls. Launch configures the director and runs the main scene. Going to the background
 * stops the frames and the music and pauses a running battle; coming back restarts the frames, and
 * the music only if no paused battle is on view.
 */
#include "shell/CXApplication.h"

#include "platform/Director.h"
#include "platform/GLView.h"
#include "platform/Log.h"
#include "platform/SaveWriter.h"
#include "render/CXSurface.h"
#include "shell/CXEngine.h"
#include "shell/CXGamesMain.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIManager.h"
#include "ui/battle/CXGameUIScene.h"
#include "stage/CXGameUIStage.h"

#include <memory>

namespace {

// A function-local static is built on first use, so the owner exists however early the create hook
// is called.
std::unique_ptr<CXApplication>& Owner() {
    static std::unique_ptr<CXApplication> owner;
    return owner;
}

void ApplyDesignResolution() {
    plat::Director::Get().SetDesignResolution(CXSurface::m_vSize.x, CXSurface::m_vSize.y,
                                              plat::ResolutionPolicy::ExactFit);
}

// Walks from the battle UI host down to its scene and gives null as soon as a link is missing.
CXGameUIScene* Scene() {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    if (!host || !host->m_pXGameUI || !host->m_pXGameUI->m_pXGameUIManager) return nullptr;
    return host->m_pXGameUI->m_pXGameUIManager->m_pXGameUIScene;
}

} // namespace

CXApplication* CreateApplication() {
    plat::LogDebug("CreateApplication");
    Owner() = std::make_unique<CXApplication>();
    return Owner().get();
}

CXApplication* GetApplication() {
    return Owner().get();
}

void DestroyApplication() {
    // Shutdown runs while the object is still whole; the reset then deletes it, and GetApplication
    // gives null from there on.
    if (Owner()) Owner()->Shutdown();
    Owner().reset();
}

void CXApplication::ApplicationWillTerminate() {
    DeleteSingleton<CXEngine>();
}

bool CXApplication::ApplicationDidFinishLaunching() {
    plat::Director& director = plat::Director::Get();
    director.SetGLView(director.GetGLView());
    plat::Size frame = director.GetFrameSize();
    ApplyDesignResolution();
    // The scale follows the height alone: a frame twice as high as the design size gives 2.
    // ExactFit stretches width and height separately to fill the frame.
    director.SetContentScaleFactor(frame.height / CXSurface::m_vSize.y);
    director.SetDisplayStats(false);
    director.SetAnimationInterval(1.0f / 60.0f);
    director.RunWithScene(CXGamesMain::CreateScene());
    return true;
}

void CXApplication::ApplicationDidEnterBackground() {
    plat::Director& director = plat::Director::Get();
    director.StopAnimation();
    director.Pause();
    if (CXMusic::ms_pSingleton) CXMusic::ms_pSingleton->PauseAll();
    // The system may end the process in the background without a word: a group that found no room (a
    // battle's settlement, say) is tried once more now, as the next frames would.
    plat::files::SaveWriter::Get().RetryHeldNow();

    CXViewEntry* view = CXEngine::GetCurrentView();
    // From here on the code only decides whether to pause a battle. It needs the battle view with
    // no change of view under way, a stage that has not ended, no battle hold and a non-zero start
    // tick.
    if (!view || view->m_iViewID != 1 || view->IsNextView()) return;
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    if (!host || !host->m_pXGameUI) return;
    CXGameUIManager* manager = host->m_pXGameUI->m_pXGameUIManager;
    CXGameUIStage* stage = manager ? manager->m_pXGameUIStage : nullptr;
    if (stage && stage->IsGameStageEnd()) return;
    if (CXGameUISingletons::ms_pSingleton && CXGameUISingletons::ms_pSingleton->m_bBattleHold) return;
    CXGameUIScene* scene = Scene();
    if (!scene || scene->m_iGameStartTick == 0) return;
    scene->SetUIPause();
    // Marks this pause as one made by leaving the app, apart from the pause state that SetUIPause
    // sets.
    scene->m_bUIPauseBackground = 1;
}

void CXApplication::ApplicationWillEnterForeground() {
    plat::Director& director = plat::Director::Get();
    director.StopAnimation();
    director.Resume();
    director.StartAnimation();

    CXMusic* music = CXMusic::ms_pSingleton;
    CXViewEntry* view = CXEngine::GetCurrentView();
    if (view && view->m_iViewID == 1) {
        if (view->IsNextView()) return;
        CXGameUIScene* scene = Scene();
        // A started battle that is paused stays silent on return; its music is paused again
        // instead of resumed.
        if (scene && scene->m_iGameStartTick != 0 && scene->m_bUIPause != 0) {
            if (music) music->PauseAll();
        } else if (music) {
            music->ResumeAll();
        }
    } else if (music) {
        music->ResumeAll();
    }
    CXMusic::InitVolume();
    if (plat::GLView* glView = director.GetGLView()) {
        // The frame size is read before the design resolution is applied again and then set back,
        // so the view is laid out anew at the same size.
        int w = glView->GetFrameWidth(), h = glView->GetFrameHeight();
        ApplyDesignResolution();
        glView->SetFrameSize(w, h);
    }
}
