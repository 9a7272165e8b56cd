/*
 * Gives the battle items one way to reach the scene, the world, the drawing objects and the mode
 * words, looked up anew at each call. The scene comes from the object factory's view, and the
 * managers, side records and bases hang from it. Where a second source exists, the view or scene
 * is asked first and the shared one only when that has none.
 */
#include "ui/battle/ItemAccess.h"

#include "battle/core/CXObj.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "shell/CXGames.h"
#include "shell/CXMusic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "stage/CXGameUIScript.h"
#include "stage/StageAccess.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"

namespace item_access {

CXGameUIScene* Scene() { return CXCreateObj::GetScene(); }

CXGameUIItemManager* Manager() {
    CXGameUIScene* s = Scene();
    return s ? s->m_pXGameUIItemManager : nullptr;
}

CXGameUIItemCoolTimeManager* CoolTimeManager() {
    CXGameUIScene* s = Scene();
    return s ? s->m_pXGameUIItemCoolTimeManager : nullptr;
}

CXGameUIStage* Stage() {
    CXGameUIScene* s = Scene();
    return s ? s->m_pXGameUIStage : nullptr;
}

// The world attached to the scene wins, so items work on the same record the scene exchanges its
// words with.
XBattleWorld* World() {
    if (CXGameUIScene* s = Scene(); s && s->m_pXBattleWorld) return s->m_pXBattleWorld;
    return stage_access::GetWorld();
}

CXObjManager* Objects() {
    if (const XCreateView* v = CXCreateObj::GetView(); v && v->pXObjManager) return v->pXObjManager;
    return CXGames::GetObjManager();
}

CXRenderCamera* Camera() {
    if (const XCreateView* v = CXCreateObj::GetView(); v && v->pXRenderCamera) return v->pXRenderCamera;
    return CXGames::GetRenderCamera();
}

CXSprite* Bank() {
    // The UI host's bank, or else the kept bank the world draws with.
    if (CXSprite* bank = CXGames::GetSprite()) return bank;
    return CXRender2D::m_pSpriteBank;
}

VXSPRITE* AppendSprite(int id) {
    CXSprite* bank = Bank();
    return bank ? bank->GetAppendSDF(id) : nullptr;
}

XBattleGAS* SideGAS(int side) {
    CXGameUIScene* s = Scene();
    if (!s || side < 0 || side >= ID_GROUP_BASE_COUNT) return nullptr;
    return &s->m_XBattleGAS[side];
}

// The range test is left to the link table; SideGAS indexes the scene's array directly and so must
// test the side first.
CXObj* SideBase(int side) {
    CXGameUIScene* s = Scene();
    return s ? s->m_pBattleBase.Get(side) : nullptr;
}

int GameMode() {
    const CXGameUIParams* p = CXGameUIParams::ms_pSingleton;
    return p ? p->m_iGameMode : 0;
}

int StageType() {
    const CXGameUIParams* p = CXGameUIParams::ms_pSingleton;
    return p ? p->m_iStageType : 0;
}

int64_t StageIndex() {
    const CXGameUIParams* p = CXGameUIParams::ms_pSingleton;
    return p ? p->GetCurrentStage() : 0;
}

// A negative progress is raised to 0, so callers can compare stage indices with it directly.
int64_t Progress() {
    const int64_t p = stage_access::GetCampaignProgress();
    return p < 0 ? 0 : p;
}

bool AutoPlay() {
    const XBattleWorld* w = World();
    return w && w->bAutoToggle != 0;
}

// True once the stage has ended or while a script scene plays; without a scene nothing holds.
bool StageHolds() {
    CXGameUIScene* s = Scene();
    if (!s) return false;
    if (s->m_pXGameUIStage && s->m_pXGameUIStage->IsGameStageEnd()) return true;
    return s->m_pXGameUIScript && s->m_pXGameUIScript->m_bScenePlaying != 0;
}

int QuestType() {
    const CXGameUIStage* st = Stage();
    return st ? st->m_XStageQuest.iType : 0;
}

bool IsLive(const CXObj* obj) {
    const auto* p = ObjCast<const CXPlayer>(obj);
    return p && !p->IsDeactive() && p->m_fHP != 0;
}

int NameID(const CXObj* obj) {
    CXGameUISingletons* s = CXGameUISingletons::ms_pSingleton;
    return s && obj ? s->GetObjectNameID(obj->m_szName) : 0;
}

// Setting the tick to 1 starts the tip's count again even if another is showing. The world's hint
// words are attached to these same fields, so the latest hint replaces the earlier one. The sound
// plays even without a scene.
void Notice(int id) {
    if (CXGameUIScene* s = Scene()) {
        s->m_iHintKind = id;
        s->m_iTipTick = 1;
    }
    CXMusic::OnPlayWave(102, -1, 0, -1.0f);
}

} // namespace item_access
