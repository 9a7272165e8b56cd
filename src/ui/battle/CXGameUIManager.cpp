// The UI hub's frame steps, its display layers and the overlays' creation and deletion.
#include "ui/battle/CXGameUIManager.h"

#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "constants/LayoutConstants.h"
#include "render/CXRenderCamera.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIScript.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIDamageDisplay.h"
#include "ui/battle/CXGameUIJoyPad.h"
#include "ui/battle/CXGameUIJoyStick.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <vector>

namespace {

// The live UI root (hooks look it up at call time: the world may outlive the view's UI).
CXGameUI* LiveUI() {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host ? host->m_pXGameUI : nullptr;
}

// Returns null when any link of the chain is missing, and the hooks below then do nothing.
CXGameUIJoyStick* LiveJoyStick() {
    CXGameUI* ui = LiveUI();
    return ui && ui->m_pXGameUIManager ? ui->m_pXGameUIManager->m_pXGameUIJoyStick : nullptr;
}

// The world's calls into the battle UI: combo counts and the joystick's resets.
void WireWorldHooks() {
    // The hooks capture nothing and look up their object on each call. The manager's destructor
    // leaves them installed, so a captured pointer here would outlive its object.
    CXGames* games = CXSystems::GetGames();
    if (!games) return;
    XBattleWorld& w = games->m_XBattleWorld;
    w.fnAttackCombo = [] {
        CXGameUI* ui = LiveUI();
        if (!ui) return;
        // Runs before the count is read below, so the best streak is compared with the count as
        // this call leaves it.
        ui->SetAttackCombo();
        // The battle's result keeps the best streak, for the combo row and the combo bonus.
        if (CXGameUIStage* stage = ui->m_pXGameUIManager ? ui->m_pXGameUIManager->m_pXGameUIStage : nullptr) {
            int& best = stage->m_XGameResult.iMaxCombo;
            best = std::max(best, ui->m_XAttackCombo.iCount);
        }
    };
    w.fnSkillCombo = [] {
        CXGameUIJoyStick* stick = LiveJoyStick();
        // While the pulse is nonzero further calls are dropped, so one pulse adds one to the count
        // at most. The pulse has to return to 0 before the next skill counts.
        if (!stick || stick->m_iComboPulse != 0) return;
        ++stick->m_iComboCount;
        stick->m_iComboTick = stick->m_iComboPulse = 1;
    };
    w.fnResetJoystick = [] {
        if (CXGameUIJoyStick* stick = LiveJoyStick()) stick->ResetButtons();
    };
    w.fnCreateBossBar = [](CXPlayer* unit) {
        CXGameUI* ui = LiveUI();
        if (!ui || !ui->m_pXGameUIManager || !unit) return;
        CXGameUIManager& m = *ui->m_pXGameUIManager;
        // Empties layer 2 before the new bar is made. The unit passed here does not narrow the
        // deletion to its own displays.
        m.DeleteObj(unit, 2);
        // The new display only waits in the add queue, so its fields can be filled in below before
        // it is moved or drawn for the first time.
        CXGameUIDamageDisplay* d = m.CreateObj(CXGameUIDamageDisplay::KIND_BOSS);
        d->m_vPos = c_vPlayerCreateVec;
        // Level and HP are copied as starting values; SetTarget below gives the display its link
        // to the unit itself.
        d->m_fLV = static_cast<float>(unit->m_fLV);
        d->m_fFullHP = static_cast<float>(unit->m_fHPMax);
        d->m_fHP = static_cast<float>(unit->m_fHP);
        d->SetTarget(unit);
        d->m_iFadeStart = 0;
    };
    w.fnJoystickHandBack = [] {
        if (CXGameUIJoyStick* stick = LiveJoyStick()) stick->OnHandBack();
    };
}

} // namespace

// Display indices and layers are numbered differently: 0 goes to layer 1, 1 to layer 2 and 2 to
// layer 0, while 3 and 4 keep their number. An index such as 9 ends up in layer 0.
int CXGameUIManager::GetLayerOfIndex(int index) {
    static constexpr int kLayer[c_iLayers] = {1, 2, 0, 3, 4};
    return index >= 0 && index < c_iLayers ? kLayer[index] : 0;
}

CXGameUIManager::CXGameUIManager() {
    // The scene comes first: its constructor does not use the stage.
    m_pXGameUIScene = new CXGameUIScene();
    m_pXGameUIStage = new CXGameUIStage();
    m_pXGameUIScript = new CXGameUIScript();
    // The pad is a member of the scene, so this pointer lives exactly as long as the scene and
    // must never be deleted.
    m_pXGameUIJoyPad = &m_pXGameUIScene->m_XGameUIJoyPad;
    m_pXGameUIJoyStick = new CXGameUIJoyStick();
    // The scene only borrows stage and script; the manager owns both. They are handed over before
    // anything steps the scene.
    m_pXGameUIScene->m_pXGameUIStage = m_pXGameUIStage;
    m_pXGameUIScene->m_pXGameUIScript = m_pXGameUIScript;
    // Ties the scene's word to the address of the stage's word, so the destructor has to detach it
    // while both objects still exist.
    m_pXGameUIScene->m_iBackGndStageID.Attach(&m_pXGameUIStage->m_iBackGndStageID);
    WireWorldHooks();
    // The equipment, the vehicle and the units obey the script's hold words.
    if (CXGames* games = CXSystems::GetGames()) {
        XBattleWorld& w = games->m_XBattleWorld;
        // The world now refers to words inside the script. It can outlive this manager, so each
        // Attach here needs its matching Detach in the destructor.
        w.bStopEnemy.Attach(&m_pXGameUIScript->m_bStopEnemy);
        w.bStopPlayer.Attach(&m_pXGameUIScript->m_bStopPlayer);
        w.iBossScriptTick.Attach(&m_pXGameUIScript->m_iBossScriptTick);
        w.vAnimationHold.Attach(&m_pXGameUIScript->m_vAnimationHold);
    }
}

CXGameUIManager::~CXGameUIManager() {
    // The detaching comes before any delete, because it takes addresses inside the stage and the
    // script.
    if (m_pXGameUIScene) m_pXGameUIScene->m_iBackGndStageID.Detach(&m_pXGameUIStage->m_iBackGndStageID);
    if (CXGames* games = CXSystems::GetGames(); games && m_pXGameUIScript) {
        XBattleWorld& w = games->m_XBattleWorld;
        w.bStopEnemy.Detach(&m_pXGameUIScript->m_bStopEnemy);
        w.bStopPlayer.Detach(&m_pXGameUIScript->m_bStopPlayer);
        w.iBossScriptTick.Detach(&m_pXGameUIScript->m_iBossScriptTick);
        w.vAnimationHold.Detach(&m_pXGameUIScript->m_vAnimationHold);
    }
    // Stage and script go before the scene, which still holds raw pointers to them; the scene's
    // destructor must therefore not touch either.
    delete m_pXGameUIStage;
    m_pXGameUIStage = nullptr;
    delete m_pXGameUIScript;
    m_pXGameUIScript = nullptr;
    delete m_pXGameUIScene;
    m_pXGameUIScene = nullptr;
    // Only cleared: the pad was destroyed together with the scene.
    m_pXGameUIJoyPad = nullptr;
    delete m_pXGameUIJoyStick;
    m_pXGameUIJoyStick = nullptr;
    delete m_pXGameUIBattleTutorial;
    m_pXGameUIBattleTutorial = nullptr;
    delete m_pXGameUIBattleScene;
    m_pXGameUIBattleScene = nullptr;
    Release();
}

void CXGameUIManager::Release() {
    // Displays still waiting in the add queue are moved into their layers first, so the loop below
    // deletes them too instead of leaking them.
    OBM_ListAddProc();
    for (auto& layer : m_lDamageDisplay) {
        for (CXGameUIDamageDisplay* d : layer)
            delete d;
        layer.clear();
    }
    // The queue may hold pointers to displays that were just deleted, so it is emptied without
    // being walked.
    m_lDelDamageDisplay.clear();
}

// The manager keeps ownership of the returned display. The layer is fixed from the index here and
// read again when the display leaves the add queue.
CXGameUIDamageDisplay* CXGameUIManager::CreateObj(int index) {
    auto* d = new CXGameUIDamageDisplay();
    d->m_iKind = index;
    d->m_iLayer = GetLayerOfIndex(index);
    m_lAddDamageDisplay.push_back(d);
    return d;
}

int CXGameUIManager::DeleteObj(CXObj* /*asker*/, int layer) {
    if (layer < 0 || layer >= c_iLayers) return 1;
    // The loop only marks and queues. Deleting here would change the list being walked, since
    // Erase removes entries from it.
    for (CXGameUIDamageDisplay* d : m_lDamageDisplay[layer]) {
        d->m_pTarget.Reset();
        d->m_iState = CXGameUIDamageDisplay::STATE_DEACTIVE;
        m_lDelDamageDisplay.push_back(d);
    }
    // Flushes the whole delete queue, including displays of other layers that were queued earlier.
    // The displays are gone on return, so a display must not call this from its own step;
    // OBM_SendDelObjMsg is the deferred way.
    OBM_MessageProc();
    return 1;
}

void CXGameUIManager::OBM_SendDelObjMsg(CXGameUIDamageDisplay* display) {
    if (!display) return;
    // The state stops further moving at once, while the object itself stays valid until the queue
    // is processed. A display can therefore end itself from within its own step.
    display->m_iState = CXGameUIDamageDisplay::STATE_DEACTIVE;
    m_lDelDamageDisplay.push_back(display);
}

void CXGameUIManager::OBM_ListAddProc() {
    for (CXGameUIDamageDisplay* d : m_lAddDamageDisplay) {
        if (!d) continue;
        // The layer is checked again because the field is public and may have changed since
        // CreateObj: a value of 7 falls back to layer 0. Displays join in the order they were
        // created, and that is also their drawing order within the layer.
        const int layer = d->m_iLayer >= 0 && d->m_iLayer < c_iLayers ? d->m_iLayer : 0;
        m_lDamageDisplay[layer].push_back(d);
    }
    m_lAddDamageDisplay.clear();
}

void CXGameUIManager::OBM_MessageProc() {
    // A display queued twice, or already gone, is found once at most.
    std::list<CXGameUIDamageDisplay*> queue;
    // Taking the queue over first means that a message sent while a display is being deleted lands
    // in the member list for the next pass, not in the list being walked.
    queue.swap(m_lDelDamageDisplay);
    for (CXGameUIDamageDisplay* d : queue)
        Erase(d);
}

void CXGameUIManager::Erase(CXGameUIDamageDisplay* display) {
    if (!display) return;
    // Compares addresses only and does not read the display until it is found in a layer, so a
    // queue entry whose display is already deleted does no harm.
    for (auto& layer : m_lDamageDisplay) {
        auto it = std::find(layer.begin(), layer.end(), display);
        if (it == layer.end()) continue;
        // Erasing invalidates the iterator, and the display can be in one layer only, so the
        // search ends right after the delete.
        layer.erase(it);
        delete display;
        return;
    }
}

void CXGameUIManager::OnTransform() {
    // Done ahead of the overlay checks, so new displays join their layers even while an overlay
    // holds the rest of the UI still.
    OBM_ListAddProc();
    if (m_pXGameUIBattleTutorial) {
        m_pXGameUIBattleTutorial->OnTransform();
        // An active tutorial stops everything below it, the battle scene overlay included.
        if (m_pXGameUIBattleTutorial->m_bActive) return;
    }
    if (m_pXGameUIBattleScene) {
        m_pXGameUIBattleScene->OnTransform();
        // The script keeps running under an active battle scene overlay, while stage, scene and
        // damage displays stand still.
        if (m_pXGameUIScript) m_pXGameUIScript->OnTransform();
        // The pointer is tested again because the steps just made may have removed the overlay.
        if (m_pXGameUIBattleScene && m_pXGameUIBattleScene->m_bActive) return;
    }
    if (m_pXGameUIStage) m_pXGameUIStage->OnTransform();
    if (m_pXGameUIScript) m_pXGameUIScript->OnTransform();
    if (m_pXGameUIScene) m_pXGameUIScene->OnTransform();
    // Displays created by the steps above are still in the add queue, so they move for the first
    // time in the next frame.
    OnMoveDamageDisplay();
}

void CXGameUIManager::OnRender2D() {
    // Unlike in OnTransform the two overlays exclude each other here: while a tutorial exists,
    // active or not, the battle scene overlay is not drawn.
    if (m_pXGameUIBattleTutorial) {
        m_pXGameUIBattleTutorial->OnRender2D();
        if (m_pXGameUIBattleTutorial->m_bActive) return;
    } else if (m_pXGameUIBattleScene) {
        m_pXGameUIBattleScene->OnRender2D();
        if (m_pXGameUIScript) m_pXGameUIScript->OnRender2D();
        if (m_pXGameUIBattleScene->m_bActive) return;
    }
    if (m_pXGameUIStage) m_pXGameUIStage->OnRender2D();
    if (m_pXGameUIScript) m_pXGameUIScript->OnRender2D();
    if (m_pXGameUIScene) m_pXGameUIScene->OnRender2D();
    OnDrawDamageDisplay();
}

void CXGameUIManager::OnMoveDamageDisplay() {
    for (const auto& layer : m_lDamageDisplay) {
        // Walks a copy, so a display's step may change the layer's list without breaking the loop.
        const std::vector<CXGameUIDamageDisplay*> walk(layer.begin(), layer.end());
        for (CXGameUIDamageDisplay* d : walk)
            if (!d->IsDeactive()) d->OnTransform();
    }
}

void CXGameUIManager::OnDrawDamageDisplay() {
    // A cut scene hides the displays only; OnMoveDamageDisplay has no such test and goes on moving
    // them.
    if (m_pXGameUIScene && m_pXGameUIScene->IsCutScene()) return;
    for (const auto& layer : m_lDamageDisplay) {
        const std::vector<CXGameUIDamageDisplay*> walk(layer.begin(), layer.end());
        // A display queued for deletion in this frame's logic is drawn once more (its own drawings
        // need its visible word), then deleted after the drawing.
        for (CXGameUIDamageDisplay* d : walk)
            d->OnRender2D();
    }
}

void CXGameUIManager::ClearIntro() {
    if (CXSystems::GetBattleUI() && m_pXGameUIScript) m_pXGameUIScript->m_bIntro[0] = m_pXGameUIScript->m_bIntro[1] = 0;
}

void CXGameUIManager::OnCreateBattleTutorial(int type) {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    // While the lock is set the request is dropped and an overlay that already exists stays as it
    // is.
    if (params && params->m_bOverlayLock) return;
    ClearIntro();
    delete m_pXGameUIBattleTutorial;
    m_pXGameUIBattleTutorial = new CXGameUIBattleTutorial();
    // The type is set before OnCreate runs, and the manager already points to the new tutorial by
    // then.
    m_pXGameUIBattleTutorial->m_iType = type;
    m_pXGameUIBattleTutorial->OnCreate();
}

void CXGameUIManager::OnDeleteBattleTutorial() {
    ClearIntro();
    CXRenderCamera* cam = CXGames::GetRenderCamera();
    CXPlayer* followed = cam ? cam->m_pTarget.As<CXPlayer>() : nullptr;
    // Applies to tutorial types up to 5 only. It has to come before the delete because it reads
    // the type, and a non-null followed also proves that cam is not null.
    if (followed && m_pXGameUIBattleTutorial && m_pXGameUIBattleTutorial->m_iType <= 5) {
        // The followed unit goes back to the battle; the camera keeps it for 150 frames.
        followed->OnResetParam();
        cam->m_iHoldTick = 1;
        cam->m_iHoldTicks = 150;
        followed->SetAttackMoveStop(0);
    }
    delete m_pXGameUIBattleTutorial;
    m_pXGameUIBattleTutorial = nullptr;
}

void CXGameUIManager::OnCreateBattleScene(int type) {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (params && params->m_bOverlayLock) return;
    ClearIntro();
    delete m_pXGameUIBattleScene;
    m_pXGameUIBattleScene = new CXGameUIBattleScene();
    // As with the tutorial, the scene id has to be in place before OnCreate.
    m_pXGameUIBattleScene->m_iSceneID = type;
    m_pXGameUIBattleScene->OnCreate();
}

void CXGameUIManager::OnDeleteBattleScene() {
    // Deleting null does nothing, so this may be called with no overlay present.
    delete m_pXGameUIBattleScene;
    m_pXGameUIBattleScene = nullptr;
    ClearIntro();
}
