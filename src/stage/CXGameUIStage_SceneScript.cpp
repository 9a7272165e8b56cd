// The scene script's frame step: gates, the PVP battle objects, the map-scene rule, the load pass, the
// dispatch on the stage index and the stage-type-2 step; the move stop and the release of scripted units.
#include "stage/SceneScriptRows.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "render/CXRenderCamera.h"
#include "render/CXSurface.h"
#include "shell/CXGames.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIScript.h"
#include "stage/StageAccess.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIScene.h"

#include <cstring>
#include <vector>

using namespace scene_script;

namespace {

// The saved PVP option of the options-extension record: 1 gives the objects a chance of 50, another value
// 30, and 0 keeps them to maps 8 to 10.
constexpr int c_iPvpOptionByte = 1008;

// Falls back to 0 when the file IO object, the record or its class is absent, so a missing record
// acts like a saved 0 and keeps the objects to maps 8 to 10.
int64_t SavedPvpOption() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOOptionsExt* ext =
        io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->m_pClass : nullptr;
    return ext ? ext->Word(c_iPvpOptionByte) : 0;
}

bool IsObjectMap(int map) { return map >= 8 && map <= 10; }

// Stage numbers 10, 12, 15, 17, 20, ... from index 7 on: (n mod 5) AND 5 is 0.
bool IsMapStage(int64_t index) { return index >= 7 && (((index + 1) % 5) & 5) == 0; }

} // namespace

// Serves two passes. With m_bSceneScriptLoading set, a campaign stage without a case has its index
// stored and nothing is run; otherwise the frame's script runs. PVP and arcade leave for the
// battle objects before the campaign rules are looked at.
void CXGameUIStage::SetSceneScript() {
    CXGameUIScene* scene = stage_access::GetScene();
    XBattleWorld* w = stage_access::GetWorld();
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!scene || !w || !params) return;
    if (scene->m_bBattleRunning == 0 && m_bSceneScriptLoading == 0) return;
    XSceneFrame f{*w, *scene, *params};
    f.objects = CXGames::GetObjManager();
    f.camera = CXGames::GetRenderCamera();
    f.pPlayerBase = w->pPlayerBase.As<CXPlayer>();
    f.pEnemyBase = w->pEnemyBase.As<CXPlayer>();
    f.iFrame = scene->m_iBattleFrame;
    // A stage clear or a game over silences the script, for PVP and arcade as well, because this
    // test stands before the mode branch.
    if (m_iStageClearFrame != 0 || m_iGameOverFrame != 0) return;
    const int mode = params->m_iGameMode;
    if (mode == ID_BATTLEMODE_PVP || mode == ID_BATTLEMODE_ARCADE) {
        SetSceneScriptBattleObjects(f);
        return;
    }
    if (mode != ID_BATTLEMODE_CAMPAIGN) return;
    // Frame 0 counts as not started, so timed actions can first fire on frame 1. The load pass may
    // go on at frame 0.
    if (f.iFrame == 0 && m_bSceneScriptLoading == 0) return;
    const int64_t i = params->GetCurrentStage();
    if (i < 7) scene->m_bStageTitleDone = 1;
    CXGameUIScript* panel = scene->m_pXGameUIScript;
    // Index 9 is stage 10: 10 mod 5 is 0, so it loads a map. Index 10 gives 1, and 1 AND 5 is 1,
    // so it needs the panel's force flag. Below index 7 that flag has no effect.
    if (i >= 7 && (IsMapStage(i) || (panel && panel->m_bMapSceneForced))) {
        if (m_bSceneScriptLoading) return;
        // A result of 0 stops the battle before any case runs. Another result, or no panel at all,
        // falls through to the dispatch below.
        if (panel && panel->LoadSceneGameMap() == 0) {
            scene->m_bBattleRunning = 0;
            return;
        }
    }
    // A stage without a case ends here on a normal frame too, so it never reaches the stage-type-2
    // step.
    if (GetSceneCase(i) == CASE_NONE) {
        if (m_bSceneScriptLoading) m_fScriptDefaultStage = i;
        return;
    }
    if (m_bSceneScriptLoading) return;
    // Must be set before the dispatch: the object and set-piece steps take their stage number from
    // f.iIndex + 1.
    f.iIndex = static_cast<int>(i);
    RunSceneStage(f, f.iIndex);
}

void CXGameUIStage::RunSceneStage(XSceneFrame& f, int iIndex) {
    const int n = iIndex + 1;
    const ESceneCase c = GetSceneCase(iIndex);
    // The cases use both bases without testing them again everywhere. CASE_PLAIN_NOBASE may go on
    // because the step after the switch tests the enemy base itself.
    if (c != CASE_PLAIN_NOBASE && (!f.pPlayerBase || !f.pEnemyBase)) return;
    switch (c) {
    case CASE_SETPIECE: RunSetPiece(*this, f, n); break;
    case CASE_OBJECTS: RunObjectRequest(*this, f, n); break;
    case CASE_SCRIPTED:
        if (const XScriptStage* s = FindScriptStage(n)) {
            // A gate hero who is already owned mutes the timed actions, while the steps below
            // still run. A gate of 0 means no gate.
            if (s->iGateHero == 0 || !IsHeroOwned(s->iGateHero))
                for (const XTimed& t : s->timed)
                    if (t.iFrame == f.iFrame) RunFrameAction(*this, f, t.action);
            // Steps run on each frame that gets here, so anything meant to happen once has to
            // guard itself with a stage flag or a unit tick.
            for (const XStep& step : s->steps) RunStep(*this, f, step);
        }
        break;
    default: break;
    }
    SetSceneScriptStageType2(f);
}

// m_iStageTypeFrame is both the start frame and the armed flag, with 0 meaning off. With 300 the
// step waits through frame 300 and fires on 301, then disarms itself.
void CXGameUIStage::SetSceneScriptStageType2(XSceneFrame& f) {
    CXGameUIParams& p = f.params;
    if (p.m_iStageType != 2 || !f.pEnemyBase || p.m_iStageTypeFrame == 0 || f.iFrame <= p.m_iStageTypeFrame) return;
    // The loop walks a copy, so a change to the scene's list during SetUpgradeBaseLV cannot
    // invalidate its iterators.
    const std::vector<CXGameUIBattleCreateButton*> buttons = f.scene.m_vBattleUnitEnemy;
    for (CXGameUIBattleCreateButton* b : buttons) {
        if (!b || b->m_iTypeBase != 1 || b->m_iType != CXGameUIBattleCreateButton::ID_TYPE_BASE) continue;
        for (int k = 0; k < p.m_iStageTypeCount; ++k) b->SetUpgradeBaseLV(f.pEnemyBase);
        f.scene.m_XBattleGAS[1].m_fGAS = f.scene.m_XBattleGAS[1].m_fGASMax;
    }
    // Cleared even if no base button matched, so the upgrade is not tried again.
    p.m_iStageTypeFrame = 0;
}

void CXGameUIStage::SetSceneScriptBattleObjects(XSceneFrame& f) {
    if (!f.pPlayerBase || !f.pEnemyBase) return;
    const int64_t option = SavedPvpOption();
    const int map = f.params.m_iBattleSelectedStage;
    const float chance = option == 1 ? 50.0f : 30.0f;
    // With option 0, map 9 goes on with a chance of 30 and map 7 stops here.
    if (option == 0 && !IsObjectMap(map)) return;
    const int set = m_iBackGndStageID;
    // Once the objects are placed the records are no longer drawn; later frames pass e as 0 and
    // hand over f.vParams without filling it here.
    if (m_bStageObjectsPlaced) {
        SetBattleStageObjects(set, chance, 0, f.vParams);
        return;
    }
    // The draw comes last, so it is made only on maps 8 to 10 with fewer than two bases per side.
    const int e = IsObjectMap(map) && f.params.m_iBasesPerSide < 2 && CXSurface::IsRandom(100, 10) ? 1 : 0;
    std::memset(static_cast<void*>(f.vParams), 0, sizeof f.vParams);
    auto present = [&](int k, float x, float y) {
        f.vParams[k].bPresent = 1;
        f.vParams[k].vOffset[0] = x;
        f.vParams[k].vOffset[1] = y;
        f.vParams[k].fDepth = 0;
    };
    switch (set) {
    case 0:
        // A record is marked when the draw fails, not when it succeeds. The index of the record
        // depends on the background set.
        if (!CXSurface::IsRandom(100, 70)) present(4, 0, -1);
        break;
    case 1:
    case 3:
        if (!CXSurface::IsRandom(100, 70)) present(0, f.pEnemyBase->m_vTransform.x + 1000, 0);
        break;
    case 2:
        if (!CXSurface::IsRandom(100, 70)) present(1, 0, -1);
        break;
    case 4:
    case 5:
        if (!CXSurface::IsRandom(100, 70)) present(0, 0, -1);
        break;
    default: break;
    }
    // The call is made even when nothing was marked; the records are then all zero.
    SetBattleStageObjects(set, chance, e, f.vParams);
}

void CXGameUIStage::SetObjectMoveStop(int value) {
    CXObjManager* objects = CXGames::GetObjManager();
    if (!objects) return;
    for (int group : {10, 9, 7}) {
        // Each group is copied before the walk, and ObjCast drops the members that are not
        // CXPlayer.
        const std::vector<CXObj*> list = objects->m_listObj[group];
        for (CXObj* o : list)
            if (auto* p = ObjCast<CXPlayer>(o)) p->m_bMoveStop = value;
    }
}

// Frees the script's slots from units that died or strayed, and gives the camera back if it was
// following one of them.
void CXGameUIStage::ReleaseScenePlayer(CXObj* pPlayerBase, CXObj* pEnemyBase) {
    if (!pPlayerBase) return;
    CXRenderCamera* camera = CXGames::GetRenderCamera();
    for (CXObjLink& slot : m_pScenePlayers) {
        auto* unit = slot.As<CXPlayer>();
        if (!unit || unit->m_iCurTick == 0) continue;
        // Read before the HP is set to 0 below, since the last line must still tell a dead unit
        // from a living stray.
        const bool dead = unit->m_fHP < 1;
        const float x = unit->m_vTransform.x;
        // With bases at x 500 and 4000, a unit is away below -500 or above 5000. Units holding
        // position are exempt, and without an enemy base only the lower bound counts.
        const bool away = !unit->m_bHoldPosition &&
                          (x < pPlayerBase->m_vTransform.x - 1000 || (pEnemyBase && x > pEnemyBase->m_vTransform.x + 1000));
        if (!dead && !away) continue;
        ReleaseSceneBattleButton(unit);
        unit->m_fHP = 0;
        unit->m_iHitCountTick = 0;
        slot.Reset();
        if (camera && camera->m_pTarget.Get() == unit && camera->m_pMainCamera[2].Get() != unit) {
            if (CXObj* home = camera->m_pMainCamera[2].Get()) {
                // The home object takes over the unit's place before it becomes the target, so the
                // view does not jump.
                home->m_vTransform = unit->m_vTransform;
                camera->m_pTarget = home;
            }
            camera->ResetCamZoom();
            camera->OnMoveCamera();
        }
        // A living stray is told to leave; a dead unit gets no message from here.
        if (!dead) unit->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    }
}
