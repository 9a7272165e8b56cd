/*
 * Connects the platform to the game through a layer that builds the engine, takes input and runs
 * the current view once per drawn frame. Init replaces an engine left over from before and
 * registers the listeners. Between frames these store touches in the mouse and raise the back flag
 * on the view; Draw then handles an exit or a view change, runs the view and empties the touch
 * store.
 */
#include "shell/CXGamesMain.h"

#include "platform/Director.h"
#include "platform/Log.h"
#include "render/PVRTVec.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"

#include <new>

plat::Scene* CXGamesMain::CreateScene() {
    auto* scene = new plat::Scene();
    scene->Autorelease();
    auto* layer = new (std::nothrow) CXGamesMain();
    if (layer) {
        // AddChild holds the layer, so Release drops the reference from new; a layer whose Init
        // failed was not added and is deleted directly. The scene is returned in either case, if
        // need be without a child.
        if (layer->Init()) {
            scene->AddChild(layer);
            layer->Release();
        } else {
            delete layer;
        }
    }
    plat::LogDebug("CXGamesMain::CreateScene");
    return scene;
}

CXGamesMain::~CXGamesMain() {
    // The engine may by now belong to a newer layer, whose Init replaced it; that one must stay.
    if (CXEngine::ms_pSingleton && CXEngine::ms_pSingleton->m_pGamesMain == this) DeleteSingleton<CXEngine>();
}

bool CXGamesMain::Init() {
    if (!plat::Layer::Init()) return false;
    DeleteSingleton<CXEngine>();
    CXEngine* engine = new CXEngine();
    engine->m_pGamesMain = this;
    engine->OnCreateNetwork();
    engine->Initialize();
    if (CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->OnCreateBannerView();

    plat::TouchListener touch;
    touch.onBegan = [this](const std::vector<plat::Touch>& t) { OnTouchesBegan(t); };
    touch.onMoved = [this](const std::vector<plat::Touch>& t) { OnTouchesMoved(t); };
    touch.onEnded = [this](const std::vector<plat::Touch>& t) { OnTouchesEnded(t); };
    touch.onCancelled = [this](const std::vector<plat::Touch>& t) { OnTouchesCancelled(t); };
    plat::EventDispatcher& dispatcher = plat::Director::Get().GetEventDispatcher();
    dispatcher.AddTouchListener(touch, this);
    plat::KeyListener key;
    key.onPressed = [this](int code) { OnKeyPressed(code); };
    key.onReleased = [this](int code) { OnKeyReleased(code); };
    dispatcher.AddKeyListener(key, this);
    plat::LogDebug("CXGamesMain::Init. listeners");
    plat::LogDebug("CXGamesMain::Init. end");
    return true;
}

void CXGamesMain::ExitProgram() {
    if (CXMusic::ms_pSingleton) CXMusic::ms_pSingleton->PauseAll();
    plat::Director::Get().End();
    DeleteSingleton<CXEngine>();
}

void CXGamesMain::Draw() {
    CXViewEntry* view = CXEngine::GetCurrentView();
    if (!view) return;
    // ExitProgram deletes the engine, so the frame ends here and the view is not touched again.
    if (view->m_bExit) {
        ExitProgram();
        return;
    }
    if (view->m_bChangeView) {
        CXEngine::ms_pSingleton->CreateView(view->m_iViewID, 1);
        // CreateView may replace the view, so the pointer is fetched again before use.
        view = CXEngine::GetCurrentView();
    }
    if (view->m_iState == 0)
        view->OnLoading();
    else if (view->m_iState == 1)
        view->OnRunning();
    if (CXMouse* mouse = CXSystems::GetMouse()) mouse->Release();
}

void CXGamesMain::StoreTouches(int phase, const std::vector<plat::Touch>& touches) {
    CXViewEntry* view = CXEngine::GetCurrentView();
    // Touches that arrive without a view, or while IsNextView holds, are dropped rather than
    // stored for a later screen.
    if (!view || view->IsNextView()) return;
    CXMouse* mouse = CXSystems::GetMouse();
    if (!mouse) return;
    for (const plat::Touch& t : touches)
        mouse->Set(phase, PVRTVec2(t.x, t.y), PVRTVec2(t.prevX, t.prevY));
}

void CXGamesMain::OnKeyReleased(int keyCode) {
    CXViewEntry* view = CXEngine::GetCurrentView();
    if (!view) return;
    // The flag is raised once and then left for the view to clear; a release during loading (state
    // 0) is ignored.
    if (keyCode == plat::kKeyBack && view->m_iState != 0 && view->m_bBackClicked == 0) view->m_bBackClicked = 1;
}
