/*
 * Runs the lobby and battle view on top of the base view's loading and running steps. Initialize
 * builds a fresh CXSystems with the world, surface and touch store; InitializeBattle later adds
 * the UI host and the world's battle parts, and Release takes it all down. A running frame goes to
 * the first taker: pause menu, tutorial overlay, scene overlay, then the base step, which calls
 * back into OnTransform and OnRender2D. Loading cannot finish before InitializeBattle has made the
 * UI host, because OnLoadingTexture returns 0 without one.
 */
#include "shell/CXViewBattle.h"

#include "state/CXGameUINetWork.h"

#include "battle/core/CXObjManager.h"
#include "render/CXRenderCamera.h"
#include "shell/CXEngine.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIManager.h"
#include "ui/battle/CXGameUIScene.h"

namespace {

// Null while a link between the UI host and the manager is missing; the pause and overlay steps
// take that as nothing holding the view.
CXGameUIManager* Manager() {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host && host->m_pXGameUI ? host->m_pXGameUI->m_pXGameUIManager : nullptr;
}

// A battle overlay (the tutorial, a scene) holds the view while it is active; one that has ended is deleted.
template <class T> bool OverlayHolds(CXGameUIManager* manager, T* CXGameUIManager::*overlay,
                                     void (CXGameUIManager::*remove)()) {
    if (!manager || !(manager->*overlay)) return false;
    if ((manager->*overlay)->m_bActive) return true;
    (manager->*remove)();
    // The ended overlay has been removed, and false lets the same frame go on to the next branch.
    return false;
}

} // namespace

void CXViewBattle::Initialize() {
    CXViewEntry::Initialize();
    // A holder left by an earlier view must go first: the new constructor overwrites
    // ms_pSingleton, after which the old one could no longer be reached through it.
    DeleteSingleton<CXSystems>();
    CXSystems* systems = new CXSystems();
    systems->Create(CXSystems::SLOT_GAMES);
    systems->Create(CXSystems::SLOT_SURFACE);
    systems->Create(CXSystems::SLOT_MOUSE);
    systems->Create(3);
}

void CXViewBattle::InitializeBattle() {
    CXSystems* systems = CXSystems::ms_pSingleton;
    // Once per view: a view built with its battle half (a start-battle request) keeps it when the
    // first start's data call asks again, so its scene keeps the request it took.
    if (!systems || systems->m_pXRenderBattleUI) return;
    // The pointer set here is what the guard above tests, so later calls return early.
    systems->Create(CXSystems::SLOT_BATTLEUI);
    if (CXGames* games = systems->m_pXGames) {
        games->Create(CXGames::SLOT_CAMERA);
        games->Create(CXGames::SLOT_MAPLOADER);
        games->Create(CXGames::SLOT_GLOBAL);
        games->Create(CXGames::SLOT_OBJMANAGER);
    }
}

void CXViewBattle::Release() {
    if (CXEngine::GetCurrentViewID() != 1) {
        // Never the case with one view id: the kept bank and the link object go with this view.
        CXGames::ms_pXSprite = nullptr;
        if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) {
            host->ResetSaveBitmapAll();
            delete host->m_pXGameUINetWork;
            host->m_pXGameUINetWork = nullptr;
        }
        // The params object has a link pointer of its own, which must not outlive the object
        // deleted above.
        if (CXGameUIParams::ms_pSingleton) CXGameUIParams::ms_pSingleton->m_pXGameUINetWork = nullptr;
    }
    // The block above reaches the UI host through this holder, so it has to run before the
    // deletion.
    DeleteSingleton<CXSystems>();
    CXViewEntry::Release();
}

int CXViewBattle::OnPause() {
    CXGameUIManager* manager = Manager();
    CXGameUIScene* scene = manager ? manager->m_pXGameUIScene : nullptr;
    if (!scene || scene->m_bUIPause == 0) return 0;
    scene->OnMoveUIMiniShop();
    scene->OnDrawUIMiniShopPause();
    scene->OnDrawUIMiniShop();
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) host->OnCheckPopUp();
    // The flag is read again in case the steps above cleared it; 0 then lets the overlays and the
    // battle run in this same frame.
    return scene->m_bUIPause != 0 ? 1 : 0;
}

// Moves and draws only the UI host, so the world stands still under an overlay. OnState does not
// run either, but the tick advances: a view fade held at frame 10 for 15 frames goes on at frame
// 25.
void CXViewBattle::SetTutorial() {
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) {
        host->OnTransform();
        host->OnRender2D();
    }
    ++m_iCurTick;
}

int CXViewBattle::OnBattleTutorial() {
    if (!OverlayHolds(Manager(), &CXGameUIManager::m_pXGameUIBattleTutorial, &CXGameUIManager::OnDeleteBattleTutorial))
        return 0;
    SetTutorial();
    return 1;
}

int CXViewBattle::OnBattleScene() {
    if (!OverlayHolds(Manager(), &CXGameUIManager::m_pXGameUIBattleScene, &CXGameUIManager::OnDeleteBattleScene))
        return 0;
    SetTutorial();
    return 1;
}

void CXViewBattle::OnRunning() {
    if (OnPause()) {
        // OnPause leaves the tick alone, while the overlay branches advance it in SetTutorial, so
        // the paused frame is counted here.
        ++m_iCurTick;
        return;
    }
    if (OnBattleTutorial()) return;
    if (OnBattleScene()) return;
    CXViewEntry::OnRunning();
}

void CXViewBattle::OnTransform() {
    if (CXRenderCamera* camera = CXGames::GetRenderCamera()) camera->OnTransform();
    if (CXObjManager* objects = CXGames::GetObjManager()) objects->OnTransform();
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) host->OnTransform();
}

void CXViewBattle::OnRender2D() {
    CXObjManager* objects = CXGames::GetObjManager();
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    if (objects) objects->OnRender2D();
    if (host) host->OnRender2D();
    // Messages are handled after both draws, so what they change shows in the next frame's picture
    // at the earliest.
    if (objects) objects->OBM_MessageProc();
    if (host) host->IncCurTick();
}

int CXViewBattle::OnLoadTexture() {
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) host->OnLoadTexture();
    // Returns 1 even without a host, as the two reload steps do; the waiting is left to
    // OnLoadingTexture.
    return 1;
}

int CXViewBattle::OnReloadTexture() {
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) host->OnReloadTexture();
    return 1;
}

int CXViewBattle::OnReloadBattleTexture() {
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) host->OnReloadBattleTexture();
    return 1;
}

int CXViewBattle::OnLoadingTexture() {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host && host->OnLoadingTexture() != 0 ? 1 : 0;
}

void CXViewBattle::OnLoadParams() {
    // OnLoading calls this before its texture steps, so the host knows its view by the time it
    // loads.
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) host->SetView(this);
}

void CXViewBattle::OnDrawLoadingParams() {
    if (m_bDrawnLoadingParams) return;
    // Marked before the engine check, so the files are tried once per view even if no engine
    // exists yet.
    m_bDrawnLoadingParams = 1;
    if (CXEngine::ms_pSingleton) CXEngine::ms_pSingleton->InitializeFiles();
}
